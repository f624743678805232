// The import of a current-generation controller's function data: the driver,
// the lists built from the two description files, and the sections of the
// inputs, the CAN bus, the functions, the user designations, settings and
// version, and the outputs. Failures are thrown as C strings and caught by
// import_Reglerdaten, which keeps what was added before.
#include "Trees/Reglerdaten_Import.h"
#include "Basis/Meldungsbox.h"
#include "Basis/uebersetzt.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/Datenschluessel.h"
#include "DalvinDatDatei/EepromLayout.h"
#include "Objekt/Gruppe_Obj.h"
#include "Trees/Baumobjekte.h"
#include "Trees/Definitionsdateien.h"
#include "Trees/Klemmenplan.h"
#include "Trees/Reglerimport.h"
#include "Trees/Reglerdaten_Ziel.h"
#include "Trees/myTrees.h"
#include "Vantrel/ReglerModell.h"
#include "registry/Registry.h"
#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <array>
#include <vector>

namespace {

// Lists of the designation file by marker, in the order the markers are tested.
struct Marke
{
    // A line of the file belongs to the entry when it contains a or, where b is not null, b. The
    // test is for the marker anywhere in the line, not just at its start.
    const char* a;
    const char* b;
    // Index into bezeichner, so the number must stay in step with the list numbers the lookups
    // use, such as 1 for inputs and 2 for outputs.
    int liste;
};
// The first matching entry wins, so the order counts. "TrellEing_" contains "Eing_" and must stand
// before it, or its lines would land in list 1 instead of list 5.
const Marke Marken[] = {
    {"Fkt_", "Funktion ", 0}, {"CANDE_", nullptr, 3}, {"CANAE_", nullptr, 4},   {"TrellEing_", nullptr, 5},
    {"Fixw_", nullptr, 6},    {"Eing_", nullptr, 1},  {"Ausg_", nullptr, 2},    {"Mirsa_", "Mirsa ", 7},
    {"NWANA_", nullptr, 8},   {"NWDIG_", nullptr, 9}, {"NWAllg_", nullptr, 10},
};

// Effective quantity of an input of type 2 with quantity 3 to 5, by sensor code.
int Sensorgroesse(int code, int gruppe)
{
    // The result becomes the two-digit part of the label keys for sensors. Code 8 gives 7 and so
    // leads to keys with "_07_". Only code 6 also looks at the group. Codes that are not listed
    // give 0.
    switch (code) {
    case 4: return 1;
    case 5: return 2;
    case 6: return gruppe == 0 ? 33 : 8;
    case 7: return 8;
    case 8: return 7;
    case 13:
    case 14: return 13;
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20: return 6;
    case 21: return 21;
    case 24: return 3;
    case 25: return 4;
    case 26: return 5;
    case 28:
    case 29: return 28;
    case 32: return 32;
    case 33: return 4;
    case 34:
    case 35: return 7;
    case 36: return 34;
    case 38: return 35;
    case 39: return 21;
    case 51: return 34;
    default: return 0;
    }
}

// Leading decimal digits of a text (0 when it starts with none).
int fuehrende_Zahl(const wxString& s)
{
    // The digits are converted by hand so that the text may go on after the number: "12_x" gives
    // 12. The test on n comes before the multiplication, so the result cannot pass 1000009 and an
    // int cannot overflow.
    int n = 0;
    for (wxUniChar c : s) {
        if (c < '0' || c > '9' || n > 100000)
            break;
        n = n * 10 + int(c.GetValue() - '0');
    }
    return n;
}

}  // namespace

bool ist_altes_Geraet(int dev_id)
{
    return dev_id == 128 || dev_id == 130 || dev_id == 131 || dev_id == 132 || dev_id == 133;
}

// Just the last extension is replaced: "/d/a.b.dat" gives "/d/a.b.txt".
wxString Listingpfad(const wxString& dat_pfad)
{
    const wxFileName f(dat_pfad);
    return f.GetPathWithSep() + f.GetName() + ".txt";
}

// ---------------------------------------------------------------------------

Reglerimport::Reglerimport(const Reglerdaten_Auftrag& a, std::string& l)
    : auftrag(a), dat(*a.dat), bild(a.dat->get_Eeprom()), liste(l)
{
    // A tree that does not take this data is stored as null, so the loops further down skip it
    // without asking again.
    for (int t = 0; t < a.baeume.size(); ++t) {
        myTrees* b = a.baeume[size_t(t)];
        baeume[size_t(t)] = b && b->takes_Reglerdaten() ? b : nullptr;
    }
    // Both arrays use the same tree index, and a target is set only from a tree that is present.
    // The later loops rely on this when they test ziele[t] alone and then use baeume[t].
    for (int t = 0; t < baeume.size(); ++t)
        if (auto* z = dynamic_cast<Reglerdaten_Ziel*>(baeume[t]))
            ziele[size_t(t)] = z;
    dev_id = dat.get_Device();
    modell = dat.get_Model();
    version = int(bild.get_Layoutversion());
    voll = wxFileName(a.pfad).GetFullName();
    dat_numb = a.dat_numb;
    init_Eeprom_Layout(bloecke);
}

// Built afresh for each call because knoten gets its value only during lauf; a copy made in the
// constructor would carry the wrong node number.
Reglerdaten_Stand Reglerimport::stand() const
{
    Reglerdaten_Stand s;
    s.knoten = knoten;
    s.dev_id = dev_id;
    s.dat_numb = dat_numb;
    s.voll = voll;
    return s;
}

void Reglerimport::schreibe(const wxString& text)
{
    if (auftrag.listing)
        liste += text.utf8_string();
}

int Reglerimport::adresse(int art, int index) const
{
    return get_Eeprom_Adresse(bloecke, dev_id, modell, art, index, version);
}

// Reads one value of a record and gives 0 for whatever cannot be read, so callers need no error
// path. A missing record therefore looks like one filled with zeros, and the sections pass over it
// as unused.
int Reglerimport::lies(int adr, int offset, int typ, int satzgroesse) const
{
    static const int breite[] = {1, 1, 2, 2, 4, 4};
    // The range test on typ must come before breite is indexed; the short-circuit takes care of
    // that. A two-byte value at offset 127 of a 128-byte record ends at 129 and gives 0 instead of
    // a byte of the next record.
    if (adr < 0 || offset < 0 || typ < 0 || typ > 5 || offset + breite[typ] > satzgroesse)
        return 0;
    // The record limit says nothing about the size of the image, so a record cut off at the end of
    // the data is caught here.
    if (bild.get_Rest(adr + offset) < size_t(breite[typ]))
        return 0;
    return bild.GetEepromData(adr + offset, typ);
}

// The record's first four bytes have the same meaning for CAN entries and outputs. The kind is
// read as signed, the other three as unsigned. The record size serves only as the limit for lies.
Bussatz Reglerimport::bussatz(int art, int index, int satzgroesse) const
{
    Bussatz s;
    s.adresse = adresse(art, index);
    s.gruppe = lies(s.adresse, 0, DatEeprom::U8, satzgroesse);
    s.index = lies(s.adresse, 1, DatEeprom::U8, satzgroesse);
    s.nummer = lies(s.adresse, 2, DatEeprom::U8, satzgroesse);
    s.art = lies(s.adresse, 3, DatEeprom::S8, satzgroesse);
    return s;
}

// The index comes from the data file and may point past the list; such an index gives an empty
// text.
wxString Reglerimport::benutzer(int index) const
{
    return index >= 0 && size_t(index) < benutzerbezeichnungen.size() ? benutzerbezeichnungen[size_t(index)]
                                                                      : wxString();
}

// Matches the key anywhere in the line and returns the first hit, so the order of lines in the
// description file decides between several. The pointer leads into bezeichner and is valid only
// while that list does not change.
const wxString* Reglerimport::erste(int l, const wxString& schluessel) const
{
    for (const wxString& z : bezeichner[size_t(l)])
        if (z.Contains(schluessel))
            return &z;
    return nullptr;
}

// Cuts the label out by position, assuming that the key starts the line. Two characters after the
// key and the last character of the line are dropped: with a key of 14 characters and a line of
// 21, the label is the 4 characters from position 16. Shorter lines than key plus three give an
// empty text.
wxString Reglerimport::label(const wxString& zeile, const wxString& schluessel)
{
    const size_t k = schluessel.length();
    if (zeile.length() < k + 3)
        return wxString();
    return zeile.Mid(k + 2, zeile.length() - k - 3);
}

wxString Reglerimport::suche_Label(int l, const wxString& schluessel) const
{
    const wxString* z = erste(l, schluessel);
    return z ? uebersetzt_Qztech(label(*z, schluessel)) : wxString();
}

// Number 0 means that there is none, so the name stays as it is; with 2, "X" becomes "X 2".
wxString Reglerimport::mit_Nummer(wxString bez, int nummer)
{
    if (nummer != 0)
        bez += wxString::Format(" %i", nummer);
    return bez;
}

// Reads how many groups the description file names, from a fixed position in the count line. In
// decimal mode two digits are read and 0 counts as a failure; otherwise it is one hexadecimal
// digit, where "A" gives 10 and 0 is accepted. The text in fehler is thrown as a pointer and kept
// by import_Reglerdaten, so it must be a string literal.
int Reglerimport::anzahl(int l, const wxString& zaehlschluessel, size_t pos, bool dezimal, const char* fehler) const
{
    const wxString* z = erste(l, zaehlschluessel);
    if (!z)
        throw fehler;
    int n = 0;
    if (dezimal) {
        // Both digits have to be there; a line that ends after the first one counts as having no
        // number.
        n = pos + 2 <= z->length() ? fuehrende_Zahl(z->Mid(pos, 2)) : 0;
        if (n == 0)
            throw fehler;
    } else if (pos >= z->length() || !parse_hex_digit((*z)[pos], &n)) {
        throw fehler;
    }
    return n;
}

// ---- tree operations ----

Ids Reglerimport::anhaengen(const Ids& eltern, const wxString& text, int bild_nr, bool fett, Objekt* vorlage)
{
    // A tree that gets no item keeps an invalid id in the result. When that result serves as the
    // parent later, the tree is skipped again, so a whole branch drops out without further tests.
    Ids r;
    for (int t = 0; t < baeume.size(); ++t) {
        if (!baeume[t] || !eltern[size_t(t)].IsOk())
            continue;
        // A tree control owns and deletes the data of its items, so each tree needs its own clone.
        // The template stays with the caller and may live on the stack.
        r[size_t(t)] =
            baeume[t]->AppendItem(eltern[size_t(t)], text, bild_nr, bild_nr, vorlage ? vorlage->clone() : nullptr);
        if (fett)
            baeume[t]->SetItemBold(r[size_t(t)], true);
    }
    return r;
}

void Reglerimport::bezeichnung_Items(const wxString& bez, const Ids& ids)
{
    const wxString name = bez + " " + uebersetzt("Bezeichnung");
    // The target decides whether its tree shows the designation: a null object means no item. A
    // new object passes to the tree with AppendItem.
    for (int t = 0; t < ziele.size(); ++t)
        if (ziele[size_t(t)] && ids[size_t(t)].IsOk())
            if (Objekt* o = ziele[size_t(t)]->Bezeichnungstext(name, bez))
                baeume[t]->AppendItem(ids[size_t(t)], name, 2, 2, o);
}

// Lets each target add its items for one description line and stores what it returns in aus. A
// further call with the same aus overwrites the slots, so the last matching line is the one that
// remains.
void Reglerimport::wert_Items(const wxString& zeile, const wxString& bez, int subindex, const Ids& eltern, bool flag,
                              Prototypen& aus)
{
    const Reglerdaten_Stand st = stand();
    for (int t = 0; t < ziele.size(); ++t)
        if (ziele[size_t(t)] && eltern[size_t(t)].IsOk())
            aus[size_t(t)] = ziele[size_t(t)]->Wert_Items(st, zeile, bez, subindex, eltern[size_t(t)], flag);
    // The listing line is written once, outside the loop over the trees, and so also appears when
    // there are no trees at all.
    if (auftrag.listing) {
        // Empty fields must be kept, or the fields behind an empty one would move up and f[1]
        // would no longer be the index column.
        const wxArrayString f = wxStringTokenize(zeile, "\t", wxTOKEN_RET_EMPTY_ALL);
        schreibe(wxString::Format("Knoten: %i,\tIndex: %s,\tSubindex: %i,\tBezeichnung: %s %s\n", knoten,
                                  f.size() > 1 ? f[1] : wxString(), subindex, bez,
                                  uebersetzt_Qztech(zeile.AfterLast('\t'))));
    }
}

wxString Reglerimport::listingname(const wxString& name) const
{
    // The rest is stored only when the prefix matches; otherwise n keeps the full name. With the
    // file "x.dat", "x.dat: CAN" becomes "CAN ", while "x.dat" alone has no colon and stays, with
    // a space added.
    wxString n = name;
    n.StartsWith(voll + ": ", &n);
    return n.empty() ? n : n + " ";
}

// The value slots are optional: without plaetze the targets receive null. An instanz of -1 means
// that there is none and leaves the number out of the listing.
void Reglerimport::parameter_Items(const wxString& zeile, int subindex, const wxString& name, const Ids& eltern,
                                   Werteplaetze* plaetze, int instanz, int fkt_id, int art)
{
    const Reglerdaten_Stand st = stand();
    for (int t = 0; t < ziele.size(); ++t)
        if (ziele[size_t(t)] && eltern[size_t(t)].IsOk())
            ziele[size_t(t)]->Parameter_Items(st, zeile, subindex, name, eltern[size_t(t)],
                                              plaetze ? plaetze->g[size_t(t)].data() : nullptr, instanz, fkt_id, art);
    if (auftrag.listing) {
        const wxArrayString f = wxStringTokenize(zeile, "\t", wxTOKEN_RET_EMPTY_ALL);
        wxString z = wxString::Format("Knoten: %i,\tIndex: %s,\tSubindex: %i,\tBezeichnung: ", knoten,
                                      f.size() > 1 ? f[1] : wxString(), subindex);
        z += listingname(name) + uebersetzt_Qztech(zeile.AfterLast('\t'));
        if (instanz != -1)
            z += wxString::Format(" %i", instanz);
        schreibe(z + "\n");
    }
}

void Reglerimport::schalter_Items(const wxString& zeile, const wxString& text2, int subindex, const wxString& name,
                                  const Ids& eltern, Werteplaetze* plaetze, int typ, int fkt_id, int art)
{
    const Reglerdaten_Stand st = stand();
    for (int t = 0; t < ziele.size(); ++t)
        if (ziele[size_t(t)] && eltern[size_t(t)].IsOk())
            ziele[size_t(t)]->Schalter_Items(st, zeile, text2, subindex, name, eltern[size_t(t)],
                                             plaetze ? plaetze->g[size_t(t)].data() : nullptr, typ, fkt_id, art);
    if (auftrag.listing) {
        const wxArrayString f = wxStringTokenize(zeile, "\t", wxTOKEN_RET_EMPTY_ALL);
        const wxString eigen = uebersetzt_Qztech(zeile.AfterLast('\t'));
        wxString z = wxString::Format("Knoten: %i,\tIndex: %s,\tSubindex: %i,\tBezeichnung: ", knoten,
                                      f.size() > 1 ? f[1] : wxString(), subindex);
        z += listingname(name) + eigen;
        // The second text is listed only when it adds something: not for typ 1, and not when it
        // equals the line's own label.
        if (typ != 1 && text2 != eigen)
            z += "\tBezeichnung 2: " + text2;
        schreibe(z + "\n");
    }
}

// Has to run after the value and designation items of the record were made, since it hands their
// prototypes on to the record's node.
void Reglerimport::setze_Objekte(const Ids& ids, const Prototypen& werte, const Prototypen& bezeichnungen)
{
    for (int t = 0; t < ziele.size(); ++t)
        if (ziele[size_t(t)] && ids[size_t(t)].IsOk())
            ziele[size_t(t)]->setze_Satz(ids[size_t(t)], werte[size_t(t)], bezeichnungen[size_t(t)]);
}

// Goes through the whole of list 0, so one code can produce several items. When no line contains
// the code, aus stays unchanged.
void Reglerimport::wertcode(const wxString& code, const wxString& bez, int subindex, const Ids& eltern, bool flag,
                            Prototypen& aus)
{
    for (const wxString& z : wertvorlagen[0])
        if (z.Contains(code))
            wert_Items(z, bez, subindex, eltern, flag, aus);
}

// Fills a record's node by codes formed from the stem: "EIN" leads to "EIN_01", "EIN_00",
// "EIN_SPEZ_00" and "EIN_BEZ_00". Items are appended in this order. What "_01" and "_BEZ_00"
// return goes on to setze_Objekte; the results of the other codes land in schmier and are not used
// further.
void Reglerimport::wert_Satz(const Ids& satz, const wxString& stamm, const wxString& spez, int subindex,
                             const wxString& bez)
{
    Prototypen werte{}, bezeichnungen{}, schmier{};
    wertcode(stamm + "_01", bez, subindex, satz, false, werte);
    wertcode(stamm + "_00", bez, subindex, satz, false, schmier);
    if (spezial && !spez.empty())
        wertcode(spez + "_SPEZ_00", bez, subindex, satz, false, schmier);
    wertcode(stamm + "_BEZ_00", bez, subindex, satz, true, bezeichnungen);
    setze_Objekte(satz, werte, bezeichnungen);
}

// n is the number shown to the user and counts from 1, unlike the subindex, which counts from 0.
Ids Reglerimport::satzknoten(const Ids& kopf, int n, const wxString& bez, int bild_nr)
{
    const Ids r = anhaengen(kopf, wxString::Format("%d: ", n) + bez, bild_nr, false);
    bezeichnung_Items(bez, r);
    return r;
}

// ---- driver ----

void Reglerimport::listen_lesen()
{
    const std::vector<wxString> objekte = lies_Definitionsdatei(auftrag.verzeichnis, auftrag.can_objekte);
    const std::vector<wxString> namen = lies_Definitionsdatei(auftrag.verzeichnis, auftrag.fkt_bez);
    for (const wxString& z : objekte) {
        // The key is the text before the first tab. Lines without a tab or with an empty key are
        // dropped.
        const int tab = z.Find('\t');
        if (tab <= 0)
            continue;
        const wxString key = z.Left(size_t(tab));
        // Slot 0 takes the lines that belong to no function; this is the list that wertcode and
        // the CAN, settings and version sections search.
        if (!key.Contains("FKT_")) {
            wertvorlagen[0].push_back(z);
            continue;
        }
        // The function number stands behind the key's second underscore.
        const int u1 = key.Find('_');
        const size_t u2 = u1 < 0 ? wxString::npos : key.find('_', size_t(u1) + 1);
        if (u1 < 1 || u2 == wxString::npos)
            continue;
        // The number is as many characters long as the first underscore's position less one. For
        // "FKT_A_07_x" the underscores stand at 3 and 5, so two characters from position 6 are
        // read: "07" gives 7. No digits give 0, which is dropped and cannot get into slot 0.
        const int n = fuehrende_Zahl(key.Mid(u2 + 1, size_t(u1 - 1)));
        // Numbers above the table are ignored.
        if (n > 0 && n < ANZAHL_FKT_LISTEN)
            wertvorlagen[size_t(n)].push_back(z);
    }
    for (const wxString& z : namen)
        for (const Marke& m : Marken)
            if (z.Contains(m.a) || (m.b && z.Contains(m.b))) {
                bezeichner[size_t(m.liste)].push_back(z);
                // Keeps a line out of the lists of later markers. A line without any marker ends
                // up in no list.
                break;
            }
}

void Reglerimport::benutzer_lesen()
{
    // An entry is added for each index, even when its text is empty or unreadable, because records
    // refer to these texts by position. Skipping one would shift all names after it.
    for (int i = 0; i < bloecke[15]; ++i) {
        const int adr = adresse(EEP_BENUTZERBEZ, i);
        const size_t rest = std::min<size_t>(50, adr >= 0 ? bild.get_Rest(adr) : 0);
        const uint8_t* p = rest ? bild.get_Eeprom_ptr(adr) : nullptr;
        size_t n = 0;
        // The text is UTF-16 in little-endian order, so it ends at a pair of zero bytes, not at a
        // single one. A text that fills all 50 bytes has no terminator and gives 25 code units.
        // With rest at 0 the loop does not start and the null pointer is not touched.
        while (n + 1 < rest && (p[n] || p[n + 1]))
            n += 2;
        benutzerbezeichnungen.push_back(n ? wxString(reinterpret_cast<const char*>(p), wxMBConvUTF16LE(), n)
                                          : wxString());
    }
}

// Runs the import in a fixed order: the layout comes before any address is computed, the node
// number before the root item that carries it, and the user designations and description lists
// before the sections that look names up in them. A throw on the way leaves the items and listing
// made so far in place.
void Reglerimport::lauf()
{
    // Without the registry switch, or for another device, plan stays null, and the input and
    // output sections then record no terminals.
    if (Registry().read_string("d_a_p") == "1" && (dev_id == 135 || dev_id == 136)) {
        plan = std::make_unique<WiringPlan>(dev_id);
        plan->datei = voll;
    }
    if (!set_Eeprom_Layout(dev_id, modell, version, bloecke))
        throw "invalid File";
    // These two devices go to their own model and return before the version check, so its limits
    // do not apply to them.
    if (dev_id == 142 || dev_id == 146) {
        import_Festregler();
        return;
    }
    // Accepts layout versions 2 to 21 except 8.
    if (version < 2 || version == 8 || version > 21) {
        zeige_Meldung(
            wxString::Format(_("Die Datei %s konnte nicht geladen werden.\nDas Dateiformat ist fehlerhaft "
                               "oder wird nicht unterstützt.\nMöglicherweise ist eine neuere Version von "
                               "HV-Vazarizi erforderlich.\nStellen Sie bitte sicher, dass Sie die aktuelle "
                               "Version von HV-Vazarizi verwenden."),
                             wxFileName(dat.get_Pfad().empty() ? auftrag.pfad : dat.get_Pfad()).GetFullName()),
            Meldungstitel("1.069"), wxOK);
        // Set before the throw so that import_Reglerdaten can tell its caller that the user has
        // already seen a message.
        fehler_gemeldet = true;
        throw "invalid File";
    }
    schreibe(wxString::Format("DEV_ID %d\n\n", dev_id));
    knoten = lies(adresse(EEP_CAN_KNOTEN, 0), 0, DatEeprom::S8, 1);

    // The leading tree's device list says whether the device is new to the trees.
    myTrees* fuehrend = nullptr;
    // The first tree that keeps the device list decides for all. If it does not know the device,
    // the device is added to every target's tree; if no tree keeps the list, nothing is added.
    for (int t = 0; t < ziele.size() && !fuehrend; ++t)
        if (ziele[size_t(t)] && ziele[size_t(t)]->fuehrt_Geraeteliste())
            fuehrend = baeume[t];
    if (fuehrend && !fuehrend->has_Device(dev_id, true))
        for (int t = 0; t < ziele.size(); ++t)
            if (ziele[size_t(t)])
                baeume[t]->add_Device(dev_id);
    Ids wurzeln;
    for (int t = 0; t < baeume.size(); ++t)
        if (baeume[t])
            wurzeln[size_t(t)] = baeume[t]->GetRootItem();
    // Lives on the stack as a template only; anhaengen gives each tree a clone.
    datObjekt d(auftrag.pfad, voll, dat_numb, knoten, dev_id);
    wurzel = anhaengen(wurzeln, voll, 26, true, &d);

    benutzer_lesen();
    spezial = Registry().read_string("S_C_O") == "1";
    listen_lesen();

    eingaenge();
    for (int t = 0; t < ziele.size(); ++t)
        if (ziele[size_t(t)] && ziele[size_t(t)]->oeffnet_Wurzel() && baeume[t]->GetRootItem().IsOk())
            baeume[t]->Expand(baeume[t]->GetRootItem());
    can_Bus();
    busse();
    fixwerte();
    systemwerte();
    mirsa_Geraete();
    funktionen();
    benutzer_Einstellungen_Version();
    ausgaenge();
    schreibe("\n\n");
    // Comes last because the input and output sections have to enter their names in the plan
    // first.
    plan_anbieten();
}

void Reglerimport::plan_anbieten()
{
    // The question needs someone to answer it and a project folder to write into.
    if (!plan || auftrag.projektordner.empty() || is_ohne_Fenster())
        return;
    plan->ordner = auftrag.projektordner;
    if (zeige_Meldung(_("Plan zeichnen?"), "Debug Message", wxYES_NO | wxICON_EXCLAMATION) != wxYES)
        return;
    if (!plan->draw_Plan())
        zeige_Meldung(wxString::Format(_("Der Klemmenplan %s konnte nicht gespeichert werden."), plan->Zielpfad()),
                      "Debug Message", wxOK | wxICON_ERROR);
}

void Reglerimport::import_Festregler()
{
    Baumfeld<ReglerBaum*> rb;
    // Takes the trees as the caller passed them, not the filtered list in baeume.
    for (int t = 0; t < auftrag.baeume.size(); ++t)
        rb[size_t(t)] = auftrag.baeume[size_t(t)];
    std::unique_ptr<ReglerModell_Fest> m;
    if (dev_id == 142)
        m = std::make_unique<ReglerModell_142>(&dat, rb, voll, dat_numb);
    else
        m = std::make_unique<ReglerModell_146>(&dat, rb, voll, dat_numb);
    // Whatever the model makes of the file, the import counts as done; the
    // model's reason for not showing it goes to the caller.
    if (m->load_Modell())
        m->add_to_Trees();
    else
        hinweis = m->get_Problem();
}

// ---- inputs ----

void Reglerimport::eingaenge()
{
    const Ids kopf = anhaengen(wurzel, uebersetzt("Eingänge"), 14, true);
    for (int i = 0; i < bloecke[0]; ++i) {
        const int adr = adresse(EEP_EINGANG, i);
        const int gruppe = lies(adr, 0, DatEeprom::U8, 128);
        const int index = lies(adr, 1, DatEeprom::U8, 128);
        const int nummer = lies(adr, 2, DatEeprom::U8, 128);
        const int typ = lies(adr, 3, DatEeprom::S8, 128);
        const int groesse = lies(adr, 4, DatEeprom::S8, 128);
        // Type 0 marks an unused input. A record that cannot be read also gives 0 and is skipped
        // here.
        if (typ == 0)
            continue;
        schreibe(wxString::Format("Eingang %d\n", i + 1));
        Eingangsdaten e;
        e.typ = typ;
        e.groesse = groesse;
        e.code = lies(adr, 13, DatEeprom::S8, 128);
        e.gruppe = gruppe;
        e.index = index;
        e.nummer = nummer;
        // For type 3 with quantity 3 the byte at offset 46 picks the label variant: 25 to 27 give
        // 2, 10 gives 1, anything else 0. In the label key this value takes the place of the
        // group.
        if (typ == 3 && groesse == 3) {
            const int unterart = lies(adr, 46, DatEeprom::S8, 128);
            e.wahl = (unterart >= 25 && unterart <= 27) ? 2 : unterart == 10 ? 1 : 0;
        }
        wxString bez;
        // An input whose type and quantity have no count line is left out and the import goes on,
        // whereas an output without one ends it.
        if (!eingangsbezeichnung(e, bez))
            continue;
        if (plan)
            plan->set_Eingang_Bezeichnung(i, 1, bez);
        const Ids satz = satzknoten(kopf, i + 1, bez, 5);
        wert_Satz(satz, "EIN", "EIN", i, bez);
        schreibe("\n\n");
    }
}

// Finds the name in two steps: the count line for type and quantity tells how many groups the
// description file names, and the group then decides between its label and a user designation.
// Returns false when there is no count line.
bool Reglerimport::eingangsbezeichnung(const Eingangsdaten& e, wxString& bez) const
{
    const bool sensor = e.typ == 2 && e.groesse >= 3 && e.groesse <= 5;
    // Type 1 has no quantity in its keys and uses 0. Type 2 with quantity 3 gets its value from
    // the sensor code: code 8 gives 7, so the key is "Eing_Anzahl_Bez_2_07".
    const int q = e.typ == 1 ? 0 : sensor ? Sensorgroesse(e.code, e.gruppe) : e.groesse;
    const wxString zaehl = wxString::Format("Eing_Anzahl_Bez_%i_%02i", e.typ, q);
    int n = -1;
    // With one-digit types the key has 20 characters. For a key that starts the line, position 20
    // is the separator and position 21 the hexadecimal count.
    for (const wxString& z : bezeichner[1])
        if (z.Contains(zaehl) && z.length() > 21 && parse_hex_digit(z[21], &n))
            break;
    if (n < 0)
        return false;
    int g = e.gruppe;
    bool benutzt = false;
    // For code 6 the group is already part of the quantity, 33 for group 0 and 8 for group 1, so
    // both look up group 0. From group 2 on the name is a user designation.
    if (sensor && e.code == 6) {
        if (e.gruppe >= 2)
            benutzt = true;
        else
            g = 0;
    } else {
        // Groups from the count on are user designations: with a count of 3, groups 0 to 2 use the
        // file's labels and group 3 the user's list.
        benutzt = e.gruppe >= n;
    }
    if (benutzt)
        bez = benutzer(e.index);
    else
        bez = suche_Label(1, wxString::Format("Eing_%i_%02i_%i_%02d", e.typ, q, e.wahl >= 0 ? e.wahl : g, e.index));
    bez = mit_Nummer(bez, e.nummer);
    return true;
}

// ---- CAN bus ----

void Reglerimport::can_Bus()
{
    const Ids kopf = anhaengen(wurzel, uebersetzt("CAN-Bus"), 20, true);
    schreibe("CAN-Einstellungen\n");
    // A fixed label: the settings belong to no input.
    const wxString name = voll + ": " + uebersetzt("CAN-Einstellungen");
    for (const wxString& z : wertvorlagen[0])
        if (z.Contains("CAN_00"))
            parameter_Items(z, 0, name, kopf, nullptr, -1, -1, -1);
    schreibe("\n\n");

    struct Familie
    {
        const char* kopftext;  // German, UTF-8
        int art, groesse, eintrag;
        bool ausgang;
        const char* zeile;
        Bezeichnerform form;
        const char* code;
        const char* spez;
    };
    // The two output families must stay last, because the loop stops at the first of them for
    // older layouts. wxTRANSLATE only marks the texts for the catalogue; uebersetzt translates
    // them when the heading is made.
    static const Familie familien[] = {
        {wxTRANSLATE("CAN-Digitaleingänge"), EEP_CAN_DIGITAL_EIN, 32, 6, false, "CAN-Eingang Digital %d\n",
         Bezeichner_CANDE, "CAND", ""},
        {wxTRANSLATE("CAN-Analogeingänge"), EEP_CAN_ANALOG_EIN, 64, 7, false, "CAN-Eingang Analog %d\n",
         Bezeichner_CANAE, "CANA", "CANA"},
        {wxTRANSLATE("CAN-Digitalausgänge"), EEP_CAN_DIGITAL_AUS, 48, 8, true, "CAN-Digitalausgang %d\n",
         Bezeichner_NWDIG, "CAND_OUT", ""},
        {wxTRANSLATE("CAN-Analogausgänge"), EEP_CAN_ANALOG_AUS, 48, 9, true, "CAN-Analogausgang %d\n",
         Bezeichner_NWANA, "CANA_OUT", "CANA_OUT"},
    };
    for (const Familie& f : familien) {
        // Layouts before version 16 get no CAN output sections, not even empty headings.
        if (f.ausgang && version < 16)
            break;
        const Ids fkopf = anhaengen(kopf, uebersetzt(f.kopftext), 5, false);
        for (int i = 0; i < bloecke[f.eintrag]; ++i) {
            const Bussatz s = bussatz(f.art, i, f.groesse);
            // An input is unused as soon as its kind is 0. An output of kind 0 is still shown when
            // group, index or number is set, so one with index 5 alone appears.
            if (s.art == 0 && (!f.ausgang || (s.gruppe == 0 && s.index == 0 && s.nummer == 0)))
                continue;
            bus_Satz(fkopf, i, s, &f.form, f.zeile, f.code, f.spez);
        }
    }
}

// ---- user designations, basic settings, version ----

void Reglerimport::benutzer_Einstellungen_Version()
{
    Prototypen schmier{};
    Ids kopf = anhaengen(wurzel, uebersetzt("Benutzerdefinierte Bezeichnungen"), 3, true);
    schreibe("Benutzerdefinierte Bezeichnungen\n");
    // The position in the list is passed on as subindex, so empty designations are skipped without
    // renumbering the others.
    for (int g = 0; g < bloecke[15]; ++g)
        if (!benutzer(g).empty())
            wertcode("BEN_BEZ_00", benutzer(g), g, kopf, true, schmier);
    schreibe("\n\n");

    kopf = anhaengen(wurzel, uebersetzt("Grundeinstellungen", "Qztech"), 3, true);
    schreibe("Grundeinstellungen\n");
    for (const wxString& z : wertvorlagen[0])
        if (z.Contains("SET_00"))
            parameter_Items(z, 3, voll, kopf, nullptr, -1, -1, -1);
    schreibe("\n\n");

    kopf = anhaengen(wurzel, uebersetzt("Version"), 5, true);
    schreibe("Version\n");
    // Counts the matching lines, so the first version line gets subindex 0, the next 1 and so on.
    int c = 0;
    for (const wxString& z : wertvorlagen[0])
        if (z.Contains("VER_00"))
            wert_Items(z, wxString(), c++, kopf, true, schmier);
    schreibe("\n\n");
}

// ---- outputs ----

void Reglerimport::ausgaenge()
{
    const Ids kopf = anhaengen(wurzel, uebersetzt("Ausgänge"), 15, true);
    // The loop index is the terminal, and an output of kind 3 moves it on by one more: if it
    // stands at i = 2 it is shown as output 3, and the next one looked at is output 5.
    for (int i = 0; i < bloecke[1]; ++i) {
        const Bussatz s = bussatz(EEP_AUSGANG, i, 128);
        if (s.art == 0)
            continue;
        schreibe(wxString::Format("Ausgang %d\n", i + 1));
        const wxString bez = ausgangsbezeichnung(s.art, s.gruppe, s.index, s.nummer);
        if (plan) {
            // A three-wire output (kind 3) takes two terminals; kinds from 4 on stand on the input side.
            if (s.art == 1 || s.art == 2) {
                plan->set_Ausgang_Bezeichnung(i, 1, bez);
            } else if (s.art == 3) {
                plan->set_Ausgang_Bezeichnung(i, 2, bez);
                plan->set_Ausgang_Bezeichnung(i + 1, 2, bez);
            } else if (s.art >= 4) {
                plan->set_Ausgang_Bezeichnung(i, 3, bez);
            }
        }
        const Ids satz = satzknoten(kopf, i + 1, bez, 3);
        Prototypen werte{}, bezeichnungen{}, schmier{};
        // The kind is part of each code: kind 2 uses "AUS_12" for the values handed to the node,
        // and "AUS_02" and "AUS_BEZ_02" for the rest.
        wertcode(wxString::Format("AUS_1%d", s.art), bez, i, satz, false, werte);
        wertcode(wxString::Format("AUS_%02d", s.art), bez, i, satz, false, schmier);
        wertcode(wxString::Format("AUS_BEZ_%02d", s.art), bez, i, satz, true, bezeichnungen);
        if (spezial)
            wertcode(wxString::Format("AUS_SPEZ_%02d", s.art), bez, i, satz, false, schmier);
        setze_Objekte(satz, werte, bezeichnungen);
        // An output of kind 3 takes the next terminal as well.
        if (s.art == 3)
            ++i;
        schreibe("\n\n");
    }
}

wxString Reglerimport::ausgangsbezeichnung(int art, int gruppe, int index, int nummer) const
{
    // A missing count line throws and so ends the whole import. The count is read at position 18,
    // two characters after the last one of the 17-character key.
    const int n = anzahl(2, wxString::Format("Ausg_Anzahl_Bez_%i", art), 18, false);
    // Only the group equal to the count means a user designation: with a count of 3 that is group
    // 3, and any other group is looked up in the description file.
    return mit_Nummer(gruppe == n ? benutzer(index) : suche_Label(2, wxString::Format("Ausg_%i_%i_%02d", art, gruppe, index)),
                      nummer);
}

// ---------------------------------------------------------------------------

Reglerdaten_Ergebnis import_Reglerdaten(const Reglerdaten_Auftrag& auftrag)
{
    Reglerdaten_Ergebnis e;
    if (!auftrag.dat) {
        e.fehler = "invalid File";
        return e;
    }
    // The importer writes straight into e.listing, so the text collected before a failure is still
    // there after the throw. e must therefore outlive imp.
    Reglerimport imp(auftrag, e.listing);
    try {
        imp.lauf();
    } catch (const char* text) {
        // Keeping the bare pointer works because the thrown texts are string literals. Exceptions
        // of other types are not caught here.
        e.fehler = text;
        e.gemeldet = imp.gemeldet();
    }
    e.hinweis = imp.modellhinweis();
    return e;
}

bool entschluessle_Reglerdaten(DatDatei& dat, const wxString& schluessel, bool anzeigen)
{
    if (!ist_Reglergeneration(dat.get_Device()))
        return true;
    DatEeprom& e = dat.get_Eeprom();
    // Stays true for data that are not encrypted, so that they do not count as a failed
    // decryption.
    bool entschluesselt = true;
    if (e.verschluesselt)
        entschluesselt = apply_Datenschluessel(1, anzeigen, &dat, schluessel, wxEmptyString);
    // Data that do not inflate are named (1.058); after a failed decryption the
    // key's message has already said why.
    if (e.komprimiert && !(entschluesselt ? entpacke_Daten(dat, anzeigen) : e.decompress()))
        return false;
    // The lock is checked last, on data that have been decrypted and unpacked as far as possible.
    if (e.is_locked() && !apply_Datenschluessel(0, anzeigen, &dat, schluessel, wxEmptyString))
        return false;
    // After a failed decryption the result is false even when the later steps went through.
    return entschluesselt;
}
