/*
 * Builds the catalogue from which logger texts are dragged onto a page. The constructor adds the
 * free text, both Trell buses, the CAN logging, the network inputs and the special objects in the
 * order they appear. Small helpers compose each value's code and numbering, and variable() wraps
 * the result into a Quendel_Obj prototype attached to its item. Ordinary values carry two codes
 * that differ only in the case of the source letter, while bus values get an address instead and
 * build their code later.
 */
#include "Familien/Quendel/Quendel_Tree.h"
#include "Basis/uebersetzt.h"
#include "DalvinDatDatei/DatDatei.h"
#include "Familien/Quendel/Quendel_Obj.h"
#include "Trees/Baumbilder.h"
#include "Trees/Baumobjekte.h"
#include "Trees/Spezialobjekte.h"
#include "Verschlusselung/CryptTextFile.h"
#include "Verschlusselung/Schluesselmaterial.h"
#include "registry/Registry.h"
#include <wx/filename.h>

namespace {
// The digits of a number not below zero. Every project builds the catalogue,
// whose several hundred items are named and coded with numbers: the
// toolkit's formatting of them took most of the time the tree took.
wxString Ziffern(int n, int basis)
{
    // Filled from the back, so no reversing is needed. Sixteen characters are ample for an int in
    // base 10 or 16, the bases used here.
    char puffer[16];
    char* const ende = puffer + sizeof puffer;
    char* p = ende;
    // Runs at least once, so that 0 gives "0" and not an empty text.
    do {
        *--p = "0123456789abcdef"[n % basis];
        n /= basis;
    } while (n > 0);
    // The length is passed along because the buffer has no terminating zero.
    return wxString::FromAscii(p, size_t(ende - p));
}

// A value code: "$", source letter, number digit, kind letter, index.
wxString Code(char quelle, int nummer, char art, const wxString& index)
{
    // Ziffern works only from zero upwards, so a negative number goes through the formatter.
    // Otherwise 'd', 1, 'e' and "0" give "$d1e0".
    if (nummer < 0)
        return wxString::Format("$%c%d%c", quelle, nummer, art) + index;
    wxString s('$');
    s += quelle;
    s += Ziffern(nummer, 10);
    s += art;
    s += index;
    return s;
}

// The same code with the source letter in upper case: the value with its unit.
wxString mit_Einheit(const wxString& code)
{
    // Position 1 is the letter behind "$": "$d1e0" becomes "$D1e0". The code has to be at least
    // two characters long, and the kind letter keeps its case.
    wxString s = code;
    s[1] = wxToupper(s[1]);
    return s;
}

// Index characters that count from "0": the number minus one as one hex digit.
wxString Hexindex(int nummer)
{
    // 1 gives "0", 10 gives "9", 11 gives "a" and 16 gives "f". One digit is enough only up to 16,
    // the largest number used in this tree.
    return nummer >= 1 ? Ziffern(nummer - 1, 16) : wxString::Format("%x", nummer - 1);
}

// The blank in front belongs to the result, so callers append it directly: "Eingang" and 3 give
// "Eingang 3".
wxString Zahl(int n)
{
    if (n < 0)
        return wxString::Format(" %d", n);
    wxString s(' ');
    s += Ziffern(n, 10);
    return s;
}

const wxString& Analogbeispiel()
{
    // Built once at the first call and shared afterwards. The degree sign needs the conversion
    // from UTF-8.
    static const wxString s = wxString::FromUTF8("20,0°C");
    return s;
}
}  // namespace

const char* const Quendel_Tree::Bildnamen[7] = {"tree_root",        "tree_text",        "tree_quendel_dl",
                                                "tree_quendel_dat", "tree_quendel_can", "tree_quendel_dat",
                                                "tree_quendel_nw"};

Quendel_Tree::Quendel_Tree(TreeVerwaltung* verwaltung) : Altgeraete_Baum(verwaltung)
{
    Quendel_Obj* text = Quendel_Obj::Quendel_Obj_syntax(uebersetzt("Text"), "XXX", wxString(), wxString());
    // Set before the item is attached. The type makes the export write the text itself; both codes
    // are empty, so no value is added behind it.
    text->set_Sondertype(Quendel_Obj::FREITEXT);
    const Katalogitem root = AddRoot(uebersetzt("Elemente"), WURZEL, WURZEL);
    AppendItem(root, text->get_Bezeichnung(), TEXT, TEXT, text);

    add_Trell(1);
    add_Trell(2);
    add_CAN_Datenlogging();
    add_Netzwerk_Eingaenge();
    add_Spezialobjekte();
    Expand(root);
}

// Creates one catalogue item with its prototype. `text` is what the tree shows, `bezeichnung` the
// longer name the object carries, and the same picture number is passed for both picture
// arguments.
void Quendel_Tree::variable(const Katalogitem& eltern, const wxString& text, const wxString& bezeichnung,
                            const wxString& beispiel, const wxString& syntax, const wxString& syntax2, int bild)
{
    AppendItem(eltern, text, bild, bild, Quendel_Obj::Quendel_Obj_syntax(bezeichnung, beispiel, syntax, syntax2));
}

// Both buses get the same branches; the number goes into the names and into each code, for example
// "$d1e0" and "$d2e0" for the first input.
void Quendel_Tree::add_Trell(int bus)
{
    const wxString b = wxString::Format("%d", bus);
    const Katalogitem zweig = gruppe(GetRootItem(), "Trell" + b, TRELL);
    // Time and date are named with the bus word and digit joined, after a blank.
    const wxString praefix = " Trell" + b + " - ";
    auto name = [&](const wxString& wort, int k) { return "Trell " + b + " - " + wort + Zahl(k); };

    const wxString zeit = uebersetzt("Zeit"), datum = uebersetzt("Datum");
    // Time and date have no unit, so one code serves in both places: "$d1z1" and "$d1t1" for bus
    // 1.
    const wxString zc = Code('d', bus, 'z', "1"), tc = Code('d', bus, 't', "1");
    variable(zweig, zeit, praefix + zeit, "15:34", zc, zc, TRELL);
    variable(zweig, datum, praefix + datum, "20.01.2011", tc, tc, TRELL);

    const wxString eingang = uebersetzt("Eingang");
    const Katalogitem eg = gruppe(zweig, uebersetzt("Eingänge"), TRELL);
    // Shown numbers start at 1 and index digits at 0: input 16 of bus 2 becomes "$d2ef", with unit
    // "$D2ef".
    for (int k = 1; k <= 16; ++k) {
        const wxString c = Code('d', bus, 'e', Hexindex(k));
        variable(eg, eingang + Zahl(k), name(eingang, k), Analogbeispiel(), c, mit_Einheit(c), TRELL);
    }
    const wxString ausgang = uebersetzt("Ausgang"), aus = uebersetzt("AUS");
    const Katalogitem ag = gruppe(zweig, uebersetzt("Ausgänge"), TRELL);
    for (int k = 1; k <= 13; ++k) {
        const wxString c = Code('d', bus, 'a', Hexindex(k));
        variable(ag, ausgang + Zahl(k), name(ausgang, k), aus, c, mit_Einheit(c), TRELL);
    }
    // Only the second bus translates the step letter: both show "A" untranslated.
    const wxString stufe = uebersetzt("Drehzahlstufe");
    const wxString a = bus == 1 ? wxString(" A") : uebersetzt(" A");
    const Katalogitem dg = gruppe(zweig, uebersetzt("Drehzahlstufen"), TRELL);
    // Just these four steps exist in the catalogue, and their number goes into the code unchanged:
    // step 6 of bus 1 is "$d1d6", not "$d1d5".
    for (int k : {1, 2, 6, 7}) {
        const wxString c = Code('d', bus, 'd', wxString::Format("%d", k));
        variable(dg, stufe + a + wxString::Format("%d", k), name(stufe, k), "20", c, c, TRELL);
    }
    const wxString leistung = uebersetzt("Leistung");
    const Katalogitem lg = gruppe(zweig, leistung, TRELL);
    struct Zeile
    {
        char art;
        const char* einheit;  // null: power, named with the translated word
        int k;
        const char* beispiel;
    };
    // The kind letter separates power from the two energy units. Here, too, the index counts from
    // 1: the second kWh value of bus 1 has the code "$d1k2".
    static const Zeile zeilen[] = {{'l', nullptr, 1, "45kW"}, {'l', nullptr, 2, "47kW"}, {'k', "kWh", 1, "450kWh"},
                                   {'k', "kWh", 2, "450kWh"}, {'m', "MWh", 1, "2MWh"},   {'m', "MWh", 2, "3MWh"}};
    for (const Zeile& z : zeilen) {
        const wxString c = Code('d', bus, z.art, wxString::Format("%d", z.k));
        // The tree shows "Leistung kWh 2", while the object's name uses just the unit word: "Trell
        // 1 - kWh 2".
        const wxString text = z.einheit ? leistung + " " + z.einheit + Zahl(z.k) : leistung + Zahl(z.k);
        const wxString wort = z.einheit ? wxString(z.einheit) : leistung;
        variable(lg, text, name(wort, z.k), z.beispiel, c, mit_Einheit(c), TRELL);
    }
}

// Goes down four levels: device, data set, analog or digital, and the single value. That makes 8 x
// 2 x (16 + 13) = 464 values besides time and date.
void Quendel_Tree::add_CAN_Datenlogging()
{
    const Katalogitem zweig = gruppe(GetRootItem(), uebersetzt("CAN-Datenlogging"), CAN);
    const wxString zeit = uebersetzt("Zeit"), datum = uebersetzt("Datum");
    // One time and one date for the whole logging, under the first device's digit.
    variable(zweig, zeit, zeit + " CAN", "15:34", "$c1z1", "$c1z1", CAN);
    variable(zweig, datum, datum + " CAN", "20.01.2011", "$c1t1", "$c1t1", CAN);

    const wxString geraet = uebersetzt("Gerät"), datensatz = uebersetzt("Datensatz");
    const wxString analog = uebersetzt("Analog"), digital = uebersetzt("Digital"), aus = uebersetzt("AUS");
    // The device and data-set groups are set bold once all of a level stand.
    Katalogitem geraete[8];
    // The items are kept in the array because the later loop hangs the data sets below them.
    for (int k = 1; k <= 8; ++k)
        geraete[k - 1] = AppendItem(zweig, geraet + Zahl(k), CAN, CAN);
    for (const Katalogitem& g : geraete)
        SetItemBold(g, true);
    for (int k = 1; k <= 8; ++k) {
        Katalogitem saetze[2];
        for (int s = 1; s <= 2; ++s)
            saetze[s - 1] = AppendItem(geraete[k - 1], datensatz + Zahl(s), CAN, CAN);
        for (const Katalogitem& s : saetze)
            SetItemBold(s, true);
        for (int s = 1; s <= 2; ++s) {
            // Holds references, not copies; the words live in the enclosing function and the
            // sample text is static, so both outlast the table.
            struct Art
            {
                const wxString& wort;
                char buchstabe;
                int anzahl;
                const wxString& beispiel;
            };
            // The data set shows only in the case of the kind letter.
            const Art arten[] = {{analog, s == 1 ? 'a' : 'A', 16, Analogbeispiel()},
                                 {digital, s == 1 ? 'd' : 'D', 13, aus}};
            for (const Art& art : arten) {
                const Katalogitem g = gruppe(saetze[s - 1], art.wort, CAN);
                const wxString vorne = "CAN " + geraet + Zahl(k) + " - " + datensatz + Zahl(s) + " - ";
                for (int i = 1; i <= art.anzahl; ++i) {
                    // Device 3, data set 2, analog value 16 gives "$c3Af", and with unit "$C3Af";
                    // the first data set has "$c3af".
                    const wxString c = Code('c', k, art.buchstabe, Hexindex(i));
                    const wxString wort = art.wort + Zahl(i);
                    variable(g, wort, vorne + wort, art.beispiel, c, mit_Einheit(c), CAN);
                }
            }
        }
    }
}

// Analog and digital inputs share one loop and differ in word, kind letter and sample. The number
// in the code is always 1, so the codes run from "$n1a0" to "$n1af" and from "$n1d0" to "$n1df".
void Quendel_Tree::add_Netzwerk_Eingaenge()
{
    const Katalogitem zweig = gruppe(GetRootItem(), uebersetzt("Netzwerk-Eingänge"), NETZWERK);
    const wxString eingang = uebersetzt("Netzwerk-Eingang");
    const wxString analog = uebersetzt("Analog"), digital = uebersetzt("Digital"), aus = uebersetzt("AUS");
    for (int d = 0; d < 2; ++d) {
        const wxString& wort = d ? digital : analog;
        const Katalogitem g = gruppe(zweig, wort, NETZWERK);
        for (int k = 1; k <= 16; ++k) {
            const wxString c = Code('n', 1, d ? 'd' : 'a', Hexindex(k));
            variable(g, wort + Zahl(k), eingang + " - " + wort + Zahl(k), d ? aus : Analogbeispiel(), c, mit_Einheit(c),
                     NETZWERK);
        }
    }
}

const char* Quendel_Tree::add_Spezialobjekte()
{
    // The shared helper supplies the entries and calls back for each object, so this tree only
    // decides the class: bus values with an address and "XXX" as sample text.
    return haenge_Spezialobjekte_an(*this, DATEI, [](const Spezialobjekt& z) {
        return CAN_Quendel_Obj::CAN_Quendel_Obj_tree(z.knoten, z.index, z.subindex, z.name, "XXX");
    });
}


// The logger's values carry no lock level, device or function.
Objekt* Quendel_Tree::neuer_Wert(int knoten, int index, int subindex, const wxString& bezeichnung, int, int, int, int,
                                 int)
{
    // The unnamed arguments are dropped; address and name are all that the new value takes over.
    return CAN_Quendel_Obj::CAN_Quendel_Obj_tree(knoten, index, subindex, bezeichnung, "XXX");
}
