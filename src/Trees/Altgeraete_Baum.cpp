/*
 * Builds tree branches for data files of older devices by turning positions in the file's memory
 * image into labelled values. Each device loader hands lade its device numbers, the place of the
 * node byte and a step method; lade reads two description files, creates the file's item and runs
 * the step. The steps share one Ladung, which carries the image, the description lines and the
 * current function, and append values through scan, driven by the object lines, or wert, given its
 * index directly. Errors are thrown as string literals; lade catches them, removes the branch and
 * returns the text, so null means success.
 */
#include "Trees/Altgeraete_Baum.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/Meldungsbox.h"
#include "Basis/uebersetzt.h"
#include "DalvinDatDatei/DatDatei.h"
#include "Trees/Baumobjekte.h"
#include "Trees/Definitionsdateien.h"
#include "Verschlusselung/CryptTextFile.h"
#include "Verschlusselung/Schluesselmaterial.h"
#include "registry/Registry.h"
#include <wx/filename.h>

namespace {
// Data-file items and branches; locked values show the picture two further on.
constexpr int DATEI = 3;

// The blank in front lets the number be joined straight to a word: "Eingang" and 3 give "Eingang
// 3".
wxString Zahl(int n)
{
    return wxString::Format(" %d", n);
}
}  // namespace

Katalogitem Altgeraete_Baum::gruppe(const Katalogitem& eltern, const wxString& text, int bild)
{
    const Katalogitem g = AppendItem(eltern, text, bild, bild);
    SetItemBold(g, true);
    return g;
}

namespace {
// The columns of a bus-object line: index bytes at 7-10, picture digit at
// 60, text from 70. False for a line too short or with fields that are no
// hex digits.
bool lies_Objektzeile(const wxString& zeile, int& index, int& bild, wxString& text)
{
    int hi = 0, lo = 0, d = 0;
    // The length test has to come first, as it keeps zeile[60] inside the string. A line of
    // exactly 70 characters passes and gives an empty text.
    if (zeile.length() < 70 || !parse_hex_byte(zeile.Mid(7, 2), &hi) || !parse_hex_byte(zeile.Mid(9, 2), &lo) ||
        !parse_hex_digit(zeile[60], &d))
        return false;
    // The digits "20" and "21" give 0x20 * 256 + 0x21 = 0x2021.
    index = hi * 256 + lo;
    // The list has pictures for the digits 0 and 1 only; higher ones show as 1.
    bild = DATEI + 2 * std::min(d, 1);
    text = zeile.Mid(70);
    return true;
}

// The byte at a character position of an image line; false when the image
// ends before it.
bool bildbyte(const DatDatei& dat, int zeile, int spalte, int& wert)
{
    return parse_hex_byte(dat.get_Eeprom().get_hex_line(zeile).Mid(spalte, 2), &wert);
}

// The character at a position, or a blank past the end: fixed columns of a
// short line or image then fail their conversion instead of reading beyond.
wxUniChar zeichen(const wxString& s, size_t i)
{
    return i < s.length() ? s[i] : wxUniChar(' ');
}

bool hexziffer(const wxString& s, size_t i, int& wert)
{
    return parse_hex_digit(zeichen(s, i), &wert);
}
// Needs no help from zeichen, because Mid cuts itself off at the end of the string.
bool hexbyte(const wxString& s, size_t i, int& wert)
{
    return parse_hex_byte(s.Mid(i, 2), &wert);
}

// Image lines von to bis joined.
wxString hexzeilen(const DatDatei& dat, int von, int bis)
{
    // Both ends are included. A full line adds 64 characters, so a record can be cut out with one
    // Mid even where it lies across two lines.
    wxString s;
    for (int z = von; z <= bis; ++z)
        s += dat.get_Eeprom().get_hex_line(z);
    return s;
}

// The old controller's user designations: 13 bytes each, a few bytes for
// the characters its display has beyond ASCII.
wxUniChar Benutzerzeichen(int b)
{
    // Codes 127 to 130 become the degree sign, ä, ö and ü; higher ones show as a question mark.
    switch (b) {
    case 1: return ' ';
    case 127: return wxUniChar(0xB0);
    case 128: return wxUniChar(0xE4);
    case 129: return wxUniChar(0xF6);
    case 130: return wxUniChar(0xFC);
    default: return b > 130 ? wxUniChar('?') : wxUniChar(b);
    }
}
}  // namespace

// State of one load, created by lade and passed by reference to the step methods. name, fkt_id and
// fkt_typ change while the functions are walked through, so what scan and wert build depends on
// when they are called.
struct Altgeraete_Baum::Ladung
{
    DatDatei* dat = nullptr;
    wxString dateiname;
    // May be null; get_dat_numb then reports -1.
    int* dat_numb = nullptr;
    int knoten = 0;
    int geraet = 0;
    Katalogitem datei;
    std::vector<wxString> objekte;  // the bus-object file's lines after its header
    std::vector<wxString> namen;    // the function-name file's lines after its header
    // Filled by regler before it first calls bezeichnung; the other steps leave it empty.
    wxString benutzer[16];
    wxString name;  // of the old controller's current function or message
    // -1 marks a value that belongs to no function, as with inputs, outputs and messages.
    int fkt_id = -1, fkt_typ = -1;  // of the old controller's current function

    int get_dat_numb() const { return dat_numb ? *dat_numb : -1; }

    // The first function-name line that holds the key.
    bool finde(const wxString& key, wxString& zeile) const
    {
        // A substring search in file order: the first hit wins, so a key must not also turn up in
        // an earlier line. On a miss zeile stays as it was.
        for (const wxString& z : namen)
            if (z.Contains(key)) {
                zeile = z;
                return true;
            }
        return false;
    }
    // A designation: user designation (v - 1) / 10, or the text of the
    // line with the key (between the key's length + 2 and the last
    // character); a number past a multiple of ten adds its rest as a suffix.
    wxString bezeichnung(bool von_benutzer, int v, const wxString& key) const
    {
        wxString name, zeile;
        if (von_benutzer) {
            // 161 is the first number past the sixteen designations, since (161 - 1) / 10 = 16
            // would lie outside benutzer. It stands for the row of dashes, and a higher number
            // stops the load.
            if (v > 161)
                throw "Error Benutzerbz";
            // v = 23 picks benutzer[(23 - 1) / 10] = benutzer[2]; the rest 2 is appended below as
            // " 2".
            name = v == 161 ? wxString("------------") : benutzer[std::max(v - 1, 0) / 10];
        } else if (finde(key, zeile)) {
            name = zeile.Mid(key.length() + 2);
            // A line that ends right after the key leaves an empty text, from which no last
            // character can be taken.
            if (!name.empty())
                name.RemoveLast();
        }
        // The suffix is added even when no line held the key, so a name can consist of the number
        // alone.
        if ((v - 1) % 10 != 0)
            name += wxString::Format(" %i", (v - 1) % 10);
        return name;
    }
};

const Altgeraete_Regeln& Altgeraete_Baum::get_Regeln() const
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Altgeraete_Regeln standard;
    return standard;
}

bool Altgeraete_Baum::load_Funktionsdaten(DatDatei* dat, const wxString& pfad, int* dat_numb)
{
    // The loaders return null on success, so || stops at the first one that takes the file. Their
    // device numbers do not overlap: a file that fails in its own loader is turned down by the
    // others without a second message.
    return !load_Regler(dat, pfad, dat_numb) || !load_IO_Modul(dat, pfad, dat_numb) ||
           !load_Energiezaehler(dat, pfad, dat_numb) || !load_Buskonverter(dat, pfad, dat_numb);
}

const char* Altgeraete_Baum::load_Regler(DatDatei* dat, const wxString& pfad, int* dat_numb)
{
    return lade(dat, pfad, dat_numb, {128}, 209, 0, &Altgeraete_Baum::regler);
}

const char* Altgeraete_Baum::load_IO_Modul(DatDatei* dat, const wxString& pfad, int* dat_numb)
{
    return lade(dat, pfad, dat_numb, {130, 131}, 5, 32, &Altgeraete_Baum::io_Modul);
}

const char* Altgeraete_Baum::load_Energiezaehler(DatDatei* dat, const wxString& pfad, int* dat_numb)
{
    return lade(dat, pfad, dat_numb, {133}, 2, 32, &Altgeraete_Baum::energiezaehler);
}

const char* Altgeraete_Baum::load_Buskonverter(DatDatei* dat, const wxString& pfad, int* dat_numb)
{
    return lade(dat, pfad, dat_numb, {132}, 5, 0, &Altgeraete_Baum::buskonverter);
}

// The frame common to all loaders. It returns null on success and otherwise the thrown text; only
// const char* is caught, so an exception of another type leaves the method.
const char* Altgeraete_Baum::lade(DatDatei* dat, const wxString& pfad, int* dat_numb, std::initializer_list<int> geraete,
                               int knoten_zeile, int knoten_spalte, Ladeschritt schritt)
{
    Ladung l;
    l.dat = dat;
    l.dateiname = wxFileName(pfad).GetFullName();
    wxString objektdatei;
    bool erkannt = false;  // the file is of this loader's device
    try {
        const wxString passwort = get_Definitionsdatei_Passwort();
        // The password decides which set of description files is opened: .txt without one, .cry
        // with one.
        const wxString endung = passwort.empty() ? ".txt" : ".cry";
        const wxString sprache = Sprachcode();
        CryptTextFile fkt, objekte;
        l.dat_numb = dat_numb;
        fkt.open(Datenverzeichnis + "Fkt_Bez_" + sprache + endung, passwort, 0);
        objektdatei = "Can_Objekte2_" + sprache + endung;
        objekte.open(Datenverzeichnis + objektdatei, passwort, 0);
        l.geraet = dat->get_Device();
        // Thrown before erkannt is set, so a file of another device is refused silently and the
        // next loader can try it.
        if (std::find(geraete.begin(), geraete.end(), l.geraet) == geraete.end())
            throw "invalid File";
        // A packet that fails its check reads as an empty text: say so rather
        // than show the device with empty groups.
        if (!passwort.empty() && objekte.get_line_count() == 0 &&
            wxFileName::GetSize(Datenverzeichnis + objektdatei) > 0)
            zeige_Meldung(wxString::Format(uebersetzt("Die Beschreibungsdatei \"%s\" konnte nicht entschlüsselt "
                                                      "werden: das Passwort ist falsch oder die Datei ist beschädigt. "
                                                      "Die Werte von \"%s\" fehlen im Baum des %s."),
                                           objektdatei, l.dateiname, get_Baumname()),
                          Meldungstitel("3.009"), wxOK | wxICON_WARNING);
        const int n = objekte.get_line_count();
        // Fetched only to step over the header, which must not be taken for an object line.
        objekte.get_first_line();
        for (int i = 0; i < n; ++i)
            l.objekte.push_back(objekte.get_next_line());
        const int m = fkt.get_line_count();
        fkt.get_first_line();
        for (int i = 0; i < m; ++i)
            l.namen.push_back(fkt.get_next_line());
        // From here on a failure concerns a file of this loader's own device, and the handler
        // reports it.
        erkannt = true;
        int knoten = 0;
        // The byte is read in either case; an unreadable one stops the load only when the rules
        // demand a node.
        if (!bildbyte(*dat, knoten_zeile, knoten_spalte, knoten) && get_Regeln().knoten_pflicht)
            throw "Error";
        // The top bit is not part of the node number: 0x85 gives node 5.
        l.knoten = knoten & 0x7F;
        auto* d = new datObjekt(pfad, l.dateiname, dat_numb ? *dat_numb : -1, l.knoten, l.geraet);
        l.datei = AppendItem(GetRootItem(), l.dateiname, DATEI, DATEI, d);
        SetItemBold(l.datei, true);
        (this->*schritt)(l);
    } catch (const char* fehler) {
        if (erkannt) {
            // A half-built branch would offer values of a file the tree does
            // not know: it goes, and the user learns why.
            if (l.datei.IsOk())
                Delete(l.datei);
            zeige_Meldung(wxString::Format(uebersetzt("Die Funktionsdaten \"%s\" konnten nicht in den Baum des "
                                                      "%s geladen werden (%s)."),
                                           l.dateiname, get_Baumname(), wxString(fehler)),
                          Meldungstitel("3.008"), wxOK | wxICON_WARNING);
        }
        return fehler;
    }
    // Reached only after a complete load, so a failed one adds no device.
    if (!has_Device(l.geraet, true))
        add_Device(l.geraet);
    return nullptr;
}

bool Altgeraete_Baum::ausgeschlossen(const char* code, int index) const
{
    // A rule's code counts as a prefix: one written "Fkt_" would shut out its index for every
    // function type, a full code only for that group.
    for (const Altgeraete_Regeln::Ausschluss& a : get_Regeln().ausschluesse)
        if (a.index == index && wxString(code).StartsWith(a.code))
            return true;
    return false;
}

// Appends one value under eltern for each object line that holds the code, in file order. The same
// lines serve several inputs, outputs or functions; subindex tells their values apart.
void Altgeraete_Baum::scan(Ladung& l, const char* code, const Katalogitem& eltern, int subindex, const wxString& label)
{
    for (const wxString& zeile : l.objekte) {
        int index = 0, bild = DATEI;
        wxString text;
        // The exclusion test has to come last, because index is known only once lies_Objektzeile
        // has succeeded.
        if (!zeile.Contains(code) || !lies_Objektzeile(zeile, index, bild, text) || ausgeschlossen(code, index))
            continue;
        // bild is 3 or 5 here, so the fifth argument becomes 0 for a changeable value and 10 for a
        // locked one.
        Objekt* o = neuer_Wert(l.knoten, index, subindex, l.dateiname + ": " + label + text, 10 * ((bild - DATEI) / 2), l.geraet, l.get_dat_numb(), l.fkt_id, l.fkt_typ);
        // The item text leaves out the file name, up to the name's first colon.
        AppendItem(eltern, o->get_Bezeichnung().AfterFirst(':'), bild, bild, o);
    }
}

void Altgeraete_Baum::io_Modul(Ladung& l)
{
    // Device 131 gets two analog outputs and two controllers but no input 2; device 130 gets one
    // of each and all four inputs.
    const int analog = l.geraet == 131 ? 2 : 1;
    const Katalogitem ein = gruppe(l.datei, uebersetzt("Eingänge"), DATEI);
    const wxString eingang = uebersetzt("Eingang");
    for (int n = 1; n <= 4; ++n)
        if (n != 2 || l.geraet != 131)
            scan(l, "IO_INP", ein, n, eingang + Zahl(n));
    const Katalogitem aus = gruppe(l.datei, uebersetzt("Ausgänge"), DATEI);
    const wxString schalt = uebersetzt("Schaltausgang"), ana = uebersetzt("Analogausgang");
    for (int n = 1; n <= 3; ++n)
        scan(l, "IO_OUT", aus, n, schalt + Zahl(n));
    for (int n = 1; n <= analog; ++n)
        scan(l, "IO_ANA", aus, n, ana + Zahl(n));

    // An optional group shows when its condition byte (with or without its
    // top bit) is 0; an unreadable byte stops the load.
    auto bedingung = [&](int zeile, int spalte, bool maske) {
        // With the mask a byte of 0x80 counts as 0 and shows the group; without it the same byte
        // hides the group.
        int b = 0;
        if (!bildbyte(*l.dat, zeile, spalte, b))
            throw "Error";
        return (maske ? b & 0x7F : b) == 0;
    };
    const Katalogitem mischer = gruppe(l.datei, uebersetzt("Mischer"), DATEI);
    const wxString m = uebersetzt("Mischer");
    if (bedingung(9, 6, true))
        scan(l, "IO_M01", mischer, 1, m);
    if (bedingung(9, 10, true))
        scan(l, "IO_M02", mischer, 1, m);
    // Depends on no condition byte, so the mixer item gets these values even when both optional
    // groups are hidden.
    scan(l, "IO_M00", mischer, 1, m);

    // The second controller reads the same condition bytes as the first.
    for (int p = 1; p <= analog; ++p) {
        const Katalogitem pid = gruppe(l.datei, uebersetzt("PID") + Zahl(p), DATEI);
        const wxString label = uebersetzt("PID") + Zahl(p) + " ";
        struct Gruppe
        {
            const char* code;
            int spalte;
            bool maske;
        };
        for (const Gruppe& g : {Gruppe{"IO_P01", 6, true}, Gruppe{"IO_P02", 12, false}, Gruppe{"IO_P03", 24, false},
                                Gruppe{"IO_P04", 32, false}})
            if (bedingung(10, g.spalte, g.maske))
                scan(l, g.code, pid, p, label);
        scan(l, "IO_P00", pid, p, label);
    }
}

void Altgeraete_Baum::energiezaehler(Ladung& l)
{
    const Katalogitem ein = gruppe(l.datei, uebersetzt("Eingänge"), DATEI);
    const wxString eingang = uebersetzt("Eingang");
    for (int n = 1; n <= 6; ++n)
        scan(l, "EZ_INP", ein, n, eingang + Zahl(n));
    // Input 7 has a code of its own but carries on the numbering of the six above.
    scan(l, "EZ_IPW", ein, 7, eingang + " 7");

    const Katalogitem fkt = gruppe(l.datei, uebersetzt("Funktionen"), DATEI);
    // May be null, which leaves the label empty; the test below keeps a null pointer away from
    // uebersetzt.
    const char* az = get_Regeln().arbeitszahl_wort;
    scan(l, "EZ_AZ", AppendItem(fkt, uebersetzt("Arbeitszahl"), DATEI, DATEI), 1, az ? uebersetzt(az) : wxString());
    const wxString zaehler = uebersetzt("Zähler");
    for (int k = 1; k <= 4; ++k)
        scan(l, "EZ_WMZ", AppendItem(fkt, zaehler + Zahl(k), DATEI, DATEI), k, zaehler + Zahl(k));

    // Not strict: an unreadable node byte leaves out that one input and the load goes on.
    nw_Eingaenge(l, "EZ_NWD", "EZ_NWA", 3, 4, false);
}

void Altgeraete_Baum::nw_Eingaenge(Ladung& l, const char* code_digital, const char* code_analog, int zeile_digital,
                                int zeile_analog, bool streng)
{
    // A network input is in use when its node (without the top bit) is 1 to
    // 62. The old controller stops at a node byte it cannot read.
    const Katalogitem netz = gruppe(l.datei, uebersetzt("Netzwerk-Eingänge"), DATEI);
    struct Art_Altgeraete_Baum
    {
        const wxString wort;
        const char* code;
        int zeile, versatz;
    };
    const Art_Altgeraete_Baum arten[] = {{uebersetzt("NW-Eingang digital "), code_digital, zeile_digital, 0},
                                         {uebersetzt("NW-Eingang analog "), code_analog, zeile_analog, 16}};
    for (const Art_Altgeraete_Baum& a : arten) {
        const Katalogitem g = AppendItem(netz, a.versatz ? uebersetzt("Analog") : uebersetzt("Digital"), DATEI, DATEI);
        for (int n = 1; n <= 16; ++n) {
            int b = 0;
            // An entry is two bytes, or four characters, so sixteen fill one line; input 3 is read
            // at column 8.
            if (!bildbyte(*l.dat, a.zeile, 4 * (n - 1), b)) {
                if (streng)
                    throw "Error";
                continue;
            }
            // 0x85 is node 5 and is listed; 0x80 is node 0 and 0x3F is node 63, so both are passed
            // over.
            if ((b & 0x7F) < 1 || (b & 0x7F) > 62)
                continue;
            const wxString nr = wxString::Format("%d", n);
            // Analog inputs continue the digital subindexes: analog input 3 is labelled 3 but has
            // subindex 3 + 16 = 19.
            scan(l, a.code, AppendItem(g, nr + ": " + a.wort + nr, DATEI, DATEI), n + a.versatz, a.wort + nr + " ");
        }
    }
}

// The order matters: the user designations come first because bezeichnung takes names from them,
// and the functions come after inputs and outputs, whose values must still carry the function id
// -1.
void Altgeraete_Baum::regler(Ladung& l)
{
    // Sixteen user designations of 13 bytes from 0x1900.
    const wxString bz = hexzeilen(*l.dat, 201, 206) + l.dat->get_Eeprom().get_hex_line(207).Left(32);
    for (int k = 0; k < 16; ++k)
        for (int i = 0; i < 13; ++i) {
            int b = 0;
            if (!hexbyte(bz, 26 * k + 2 * i, b))
                throw "Error";
            l.benutzer[k] += Benutzerzeichen(b);
        }

    const Altgeraete_Regeln& regeln = get_Regeln();
    // The registry is asked only when the rules name both a setting and a code; the extra values
    // then need the setting to be exactly "1".
    const bool zusatz = regeln.zusatz_einstellung && regeln.zusatz_code &&
                        Registry().read_string(regeln.zusatz_einstellung) == "1";

    // Inputs: kind, quantity, mode, designation group and number from 0x1B00.
    const Katalogitem ein = gruppe(l.datei, uebersetzt("Eingänge"), DATEI);
    const wxString eingaenge = hexzeilen(*l.dat, 217, 224);
    for (int n = 1; n <= 16; ++n) {
        // A record is 16 bytes, or 32 characters, so the eight lines hold exactly sixteen inputs.
        const wxString r = eingaenge.Mid(32 * (n - 1), 32);
        int art = 0, menge = 0, m = 0, g = 0, b = 0;
        // The high digit of a byte comes first in the text: a first byte "31" means quantity 3 and
        // kind 1.
        if (!hexziffer(r, 1, art) || !hexziffer(r, 0, menge) || !hexziffer(r, 2, m) || !hexziffer(r, 9, g) ||
            !hexbyte(r, 6, b))
            throw "Interner Error, Eingangsdefinitionen";
        if (art == 0)
            continue;
        // The mode is bits 1 to 3 of the digit: 0xA gives 5, while 0xD gives 6, which is out of
        // range and becomes 1.
        int modus = (m >> 1) & 7;
        if (modus > 5)
            modus = 1;
        // For the quantities 3 to 5 the mode selects the designation count, otherwise the quantity
        // itself does.
        const int zweite = menge >= 3 && menge <= 5 ? modus : menge;
        wxString zeile;
        int gruppen = 0;
        if (!l.finde(wxString::Format("Eing_Anzahl_Bez_%d_%d", art, zweite), zeile) || !hexziffer(zeile, 20, gruppen))
            throw "Error #Bezeichner";
        // A group number equal to the count means the user designations, another one a line of the
        // function-name file. b = 23 looks for a key ending in _03, as (23 + 9) / 10 = 3, and
        // bezeichnung adds " 2".
        const wxString name = l.bezeichnung(
            g == gruppen, b,
            wxString::Format("Eing_%d_%d_%d_%02d", art, regeln.eingang_bez_wie_anzahl ? zweite : menge, g, (b + 9) / 10));
        const Katalogitem e = AppendItem(ein, wxString::Format("%d: ", n) + name, DATEI, DATEI);
        scan(l, "Ein_00", e, n, name);
        if (zusatz)
            scan(l, regeln.zusatz_code, e, n, name);
    }
    Expand(GetRootItem());

    // Switching outputs from 0x1C00; a kind 3 output takes the next one too.
    const Katalogitem aus = gruppe(l.datei, uebersetzt("Ausgänge"), DATEI);
    const wxString ausgaenge = hexzeilen(*l.dat, 225, 231);
    // The loop header has no step because the width varies: if output 4 is of kind 3, output 5 is
    // not read and 6 comes next.
    for (int n = 1; n <= 14;) {
        const wxString r = ausgaenge.Mid(32 * (n - 1), 32);
        int art = 0, g = 0, b = 0;
        if (!hexziffer(r, 1, art) || !hexziffer(r, 9, g) || !hexbyte(r, 6, b))
            throw "Interner Error, Ausgangsdefinitionen";
        if (art == 0 || art == 4) {
            // continue skips the step at the loop's end, so without this line the loop would never
            // finish.
            ++n;
            continue;
        }
        wxString zeile;
        int gruppen = 0;
        if (!l.finde(wxString::Format("Ausg_Anzahl_Bez_%d", art), zeile) || !hexziffer(zeile, 18, gruppen))
            throw "Error #AusBezeichner";
        const wxString name = l.bezeichnung(g == gruppen, b, wxString::Format("Ausg_%d_%d_%02d", art, g, (b + 9) / 10));
        scan(l, "Aus_00", AppendItem(aus, wxString::Format("%d: ", n) + name, DATEI, DATEI), n, name);
        n += art == 3 ? 2 : 1;
    }
    // The two analog outputs have fixed names, so no record is read for them.
    for (int n = 15; n <= 16; ++n) {
        const wxString name = uebersetzt("Ausgang ") + wxString::Format("%d", n) + uebersetzt(" (analog)");
        scan(l, "Ana_00", AppendItem(aus, wxString::Format("%d: ", n) + name, DATEI, DATEI), n, name + " ");
    }

    // Both kinds share one code, so only the subindex, 17 and up for analog, separates their
    // values. Strict: an unreadable node byte stops the load.
    nw_Eingaenge(l, "Nwe_00", "Nwe_00", 215, 216, true);
    regler_Funktionen(l);
    regler_Meldungen(l);
}

// Counterpart of scan for values whose index the caller works out. No object line is consulted and
// the exclusion rules do not apply; l.name must already hold the function's name.
void Altgeraete_Baum::wert(Ladung& l, const Katalogitem& eltern, int subindex, const wxString& worte, int index,
                           int bild)
{
    Objekt* o = neuer_Wert(l.knoten, index, subindex, l.dateiname + ": " + l.name + " " + worte, 10 * ((bild - DATEI) / 2), l.geraet, l.get_dat_numb(), l.fkt_id, l.fkt_typ);
    AppendItem(eltern, o->get_Bezeichnung().AfterFirst(':'), bild, bild, o);
}

void Altgeraete_Baum::regler_Funktionen(Ladung& l)
{
    const Katalogitem fkt = gruppe(l.datei, uebersetzt("Funktionen"), DATEI);
    const wxString tabelle = hexzeilen(*l.dat, 233, 243);
    auto nr = [](int i) { return wxString::Format(" %i ", i); };
    for (int k = 0; k < 44; ++k) {
        // An entry has 8 bytes: the type in byte 0, the designation number in byte 1 and the id in
        // byte 3. The eleven lines hold 44 of them.
        const wxString e = tabelle.Mid(16 * k, 16);
        int t = 0, d = 0, id = 0;
        if (!hexbyte(e, 0, t))
            throw "Error";
        // Type 0 ends the table; entries behind it are not looked at.
        if (t == 0)
            break;
        if (!hexbyte(e, 2, d) || !hexbyte(e, 6, id))
            throw "Error";
        // The standard designations of the type come first, user designations above them.
        const wxString zaehl = wxString::Format("Funktion %i, # Spez. Bezeichner: ", t);
        wxString zeile;
        int s = 0;
        if (!l.finde(zaehl, zeile))
            throw "Unbekannte Fkt";
        // The count of standard designations, in tens, stands as two hex digits right behind the
        // key.
        if (!hexbyte(zeile, zaehl.length(), s))
            throw "Error";
        // With s = 3 the numbers up to 30 are standard ones; d = 34 becomes user number 4, which
        // is benutzer[0] with the suffix " 3".
        const bool von_benutzer = d > 10 * s;
        const int v = von_benutzer ? d - 10 * s : d;
        // Name, id and type must be set before the calls below, since scan and wert read them from
        // l.
        l.name = l.bezeichnung(von_benutzer, v, wxString::Format("Fkt_%i_%i", t, (d + 9) / 10));
        l.fkt_id = id;
        l.fkt_typ = t;
        const int n = k + 1;
        const Katalogitem f =
            AppendItem(fkt, l.name, DATEI, DATEI,
                       new fktObjekt(l.name, l.dateiname, l.dat_numb ? *l.dat_numb : -1, id, t, n, l.knoten, 128));
        // The temporary string lives until scan has returned, so the pointer into it stays valid
        // for the whole call.
        scan(l, wxString::Format("Fkt_%02d", t).c_str(), f, n, l.name);

        // Values the parameter block gives, by family of the function type.
        const wxString block = hexzeilen(*l.dat, 9 + 4 * k, 12 + 4 * k);
        // Bytes 0 and 6 of the function's 128-byte block, which starts at address 0x100 + 128 * k.
        int b0 = 0, b6 = 0;
        hexbyte(block, 0, b0);
        hexbyte(block, 12, b6);
        if (t == 1 || t == 3 || t == 5 || t == 15) {
            const wxString prog = uebersetzt("Zeitprog"), fenster = uebersetzt("Zeitfenster");
            // b0 = 0xA3 means two programs with three windows each; its top bit adds a target
            // temperature to each window.
            const int programme = (b0 >> 4) & 7, fenster_anzahl = b0 & 0xF;
            for (int i = 1; i <= programme; ++i) {
                // Each program is given three indices: program 2, window 1 has o = 3, so its
                // switch-on time lies at 0x2030 + 3 + 1 = 0x2034.
                const int o = 3 * (i - 1);
                wert(l, f, n, prog + nr(i) + uebersetzt("Wochentagszuordnung"), 0x2020 + i, DATEI);
                for (int w = 1; w <= fenster_anzahl; ++w) {
                    const wxString p = prog + nr(i) + fenster + nr(w);
                    wert(l, f, n, p + uebersetzt("Ein"), 0x2030 + o + w, DATEI);
                    wert(l, f, n, p + uebersetzt("Aus"), 0x2040 + o + w, DATEI);
                    if (b0 & 0x80)
                        wert(l, f, n, p + uebersetzt("Solltemp"), 0x2050 + o + w, DATEI);
                }
            }
        } else if (t == 11) {
            const wxString ergebnis = uebersetzt("Ergebnis wenn Freigabe=Aus");
            // A non-zero byte 6 locks the result and adds an offset to change instead; with 0 the
            // result itself is changeable.
            wert(l, f, n, ergebnis, 0x350D, b6 ? DATEI + 2 : DATEI);
            if (b6)
                wert(l, f, n, ergebnis + " " + uebersetzt("Offset"), 0x350F, DATEI);
            const wxString a = uebersetzt("Analogeingang");
            const bool nach_offsetbyte = get_Regeln().analogeingang_nach_offsetbyte;
            for (int i = 1; i <= b0; ++i) {
                const wxString offset = a + nr(i) + uebersetzt("Offset") + " ",
                               bez = a + nr(i) + uebersetzt("Bezeichnung"), w = a + nr(i) + uebersetzt("Wert"),
                               summe = a + nr(i) + uebersetzt("Wert+Offset") + " ";
                // Without this rule the offset byte is not consulted: each input shows a
                // changeable offset and three locked values.
                if (!nach_offsetbyte) {
                    wert(l, f, n, offset, 0x3520 + i, DATEI);
                    wert(l, f, n, bez, 0x3550 + i, DATEI + 2);
                    wert(l, f, n, w, 0x3560 + i, DATEI + 2);
                    wert(l, f, n, summe, 0x3570 + i, DATEI + 2);
                    continue;
                }
                // Byte 62 + 2i of the block: without an offset the value itself is changeable.
                const int adresse = 0x100 + 128 * k + 62 + 2 * i;
                int mit_offset = 0;
                bildbyte(*l.dat, adresse / 32 + 1, 2 * (adresse % 32), mit_offset);
                wert(l, f, n, bez, 0x3550 + i, DATEI + 2);
                if (mit_offset) {
                    wert(l, f, n, w, 0x3560 + i, DATEI + 2);
                    wert(l, f, n, offset, 0x3520 + i, DATEI);
                    wert(l, f, n, summe, 0x3570 + i, DATEI + 2);
                } else {
                    wert(l, f, n, w, 0x3560 + i, DATEI);
                }
            }
        } else if (t == 10 || t == 17) {
            const wxString e2 = t == 10 ? uebersetzt("Digitaleingang") : uebersetzt("Zählereingang");
            // The status lies 0x10 above the designation: input 1 of type 10 uses 0x34D1 and
            // 0x34E1.
            const int basis = t == 10 ? 0x34D0 : 0x3850;
            for (int i = 1; i <= b0; ++i) {
                wert(l, f, n, e2 + nr(i) + uebersetzt("Bezeichnung"), basis + i, DATEI + 2);
                wert(l, f, n, e2 + nr(i) + uebersetzt("Status"), basis + 0x10 + i, DATEI + 2);
            }
        } else if (t == 21) {
            const wxString fe = uebersetzt("Fenster"), ein = uebersetzt("Einschaltzeit"),
                           aus = uebersetzt("Ausschaltzeit");
            // The low three bits allow at most seven windows. The four times lie 0x10 apart, for
            // window 2 at 0x3A32, 0x3A42, 0x3A52 and 0x3A62.
            for (int i = 1; i <= (b0 & 7); ++i) {
                wert(l, f, n, fe + nr(i) + ein + " 1", 0x3A30 + i, DATEI);
                wert(l, f, n, fe + nr(i) + ein + " 2", 0x3A40 + i, DATEI);
                wert(l, f, n, fe + nr(i) + aus + " 1", 0x3A50 + i, DATEI);
                wert(l, f, n, fe + nr(i) + aus + " 2", 0x3A60 + i, DATEI);
            }
        } else if (t == 22) {
            for (int i = 1; i <= b0; ++i)
                wert(l, f, n, uebersetzt("Stufe") + wxString::Format(" %i", i), 0x3AB0 + i, DATEI);
        }
    }
}

void Altgeraete_Baum::regler_Meldungen(Ladung& l)
{
    // regler_Funktionen leaves the last function's id and type in l; without the reset the
    // messages would be tied to that function.
    l.fkt_id = l.fkt_typ = -1;
    const Katalogitem meld = gruppe(l.datei, uebersetzt("Meldungen"), DATEI);
    const wxString tabelle = hexzeilen(*l.dat, 197, 200);
    for (int m = 1; m <= 8; ++m) {
        const wxString r = tabelle.Mid(32 * (m - 1), 32);
        int d = 0, flags = 0;
        // Bytes 12 and 13 of the 16-byte record.
        if (!hexbyte(r, 24, d) || !hexbyte(r, 26, flags))
            throw "Interner Error, Ausgangsdefinitionen";
        if ((flags & 0x1F) == 0)
            continue;
        // flags = 0x25 is listed, as its low five bits are not 0, and gives (0x25 >> 5) & 3 = 1,
        // the user designations.
        const int c = (flags >> 5) & 3;
        l.name = l.bezeichnung(c == 1, d, wxString::Format("Meld_%i_%02d", c, (d + 9) / 10));
        scan(l, "Mel_00", AppendItem(meld, l.name, DATEI, DATEI), m, l.name + " ");
    }
}

void Altgeraete_Baum::buskonverter(Ladung& l)
{
    const Katalogitem mbus = gruppe(l.datei, uebersetzt("M-Bus"), DATEI);
    const wxString adresse = uebersetzt("Adresse");
    for (int j = 1; j <= 3; ++j)
        scan(l, "BC_M-B", AppendItem(mbus, adresse + Zahl(j), DATEI, DATEI), j, adresse + Zahl(j));

    // An output is listed when the first two bytes of its entry are not both 0.
    const Katalogitem netz = gruppe(l.datei, uebersetzt("Netzwerkausgänge"), DATEI);
    auto ausgaenge = [&](const Katalogitem& g, const char* code, const wxString& wort, auto stelle) {
        for (int n = 1; n <= 16; ++n) {
            int zeile = 0, spalte = 0, a = 0, b = 0;
            stelle(n, zeile, spalte);
            // An entry that cannot be read is passed over like an empty one, so a short image does
            // not stop this load.
            if (!bildbyte(*l.dat, zeile, spalte, a) || !bildbyte(*l.dat, zeile, spalte + 2, b) || (a == 0 && b == 0))
                continue;
            const wxString nr = wxString::Format("%d", n);
            scan(l, code, AppendItem(g, nr + ": " + wort + nr, DATEI, DATEI), n, wort + nr + " ");
        }
    };
    ausgaenge(AppendItem(netz, uebersetzt("Digital"), DATEI, DATEI), "BC_NWD", uebersetzt("NW-Ausgang digital "),
              [](int n, int& zeile, int& spalte) {
                  // Digital entries take two bytes, so all sixteen fit into one line.
                  zeile = 21;
                  spalte = 4 * (n - 1);
              });
    ausgaenge(AppendItem(netz, uebersetzt("Analog"), DATEI, DATEI), "BC_NWA", uebersetzt("NW-Ausgang analog "),
              [](int n, int& zeile, int& spalte) {
                  zeile = n <= 8 ? 17 : 18;
                  spalte = 8 * ((n - 1) % 8);
              });
}
