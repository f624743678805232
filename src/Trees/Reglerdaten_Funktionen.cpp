// The function loop of the controller data import: one item per configured
// function with its designation value, input variables, parameters, output
// variables, buttons and value groups, and the parameter choice of the kinds
// 1 to 14. The blocks of the further kinds join through the table below.
#include "Basis/uebersetzt.h"
#include "Basis/Datenverzeichnis.h"
#include "DalvinDatDatei/DatDatei.h"
#include "Objekt/Gruppe_Obj.h"
#include "Trees/Baumobjekte.h"
#include "Trees/Definitionsdateien.h"
#include "Trees/Reglerimport.h"
#include "Trees/Reglerdaten_Ziel.h"
#include "Trees/myTrees.h"
#include "Objekt/Objektfabrik.h"
#include <wx/filesys.h>
#include <wx/log.h>
#include <wx/xml/xml.h>
#include <algorithm>
#include <memory>

namespace {
// Passed with every record read in feld and eingangsvariablen, so offsets into a function's record
// count from its start and belong below 1024.
constexpr int FKT_SATZ = 1024;
constexpr int DESIGNATION_INDEX = 0x280F;

// The size of the kind-11 block before its count and mode bytes.
int groesse_Art_11(int version)
{
    // 13 entries of 11 bytes make 143, 23 make 253. art_2_bis_14 adds the 16 bytes in front of the
    // entries, so the block ends at 159 before version 16 and at 269 from then on.
    return version < 16 ? 13 * 11 : 23 * 11;
}

}  // namespace

// Makes a value group that already holds its label as a child. werteplaetze_anbieten relies on
// this: a count of one means that the group got no values. The caller owns the group until a tree
// item takes it.
Gruppe_Obj* Werteplatz_mit(Objekt* label)
{
    auto* g = new Gruppe_Obj("Gruppe");
    g->set_IsTemp(3);
    g->add_Child(label, false);
    return g;
}

int Reglerimport::feld(const Funktion& f, int offset, int typ) const
{
    return lies(f.adresse, offset, typ, FKT_SATZ);
}

// Offers the lines of the function's kind that contain the key. A negative limit passes instance
// -1 and takes every match; 0 numbers the matches from 1 without a limit; a limit of 3 passes
// instances 1, 2 and 3 and then stops. The kind indexes the template lists directly, so it must
// have passed the range check in funktionen.
void Reglerimport::parameterscan(Funktion& f, const wxString& schluessel, const Ids& eltern, int grenze)
{
    int nr = 0;
    for (const wxString& z : wertvorlagen[size_t(f.art)]) {
        if (!z.Contains(schluessel))
            continue;
        int instanz = -1;
        if (grenze >= 0)
            instanz = ++nr;
        parameter_Items(z, f.i, f.name, eltern, &f.plaetze, instanz, f.fkt_id, f.art);
        if (grenze > 0 && nr == grenze)
            break;
    }
}

// Decides whether an input line is offered, and may change it. The flag position counts from the
// start of the line, so it meets the digit behind the code only where the code opens the line. A
// connected input (source not 0) is offered unchanged.
bool Reglerimport::eingabe_anbieten(wxString& zeile, int quelle, size_t flagstelle)
{
    int flag = 0;
    // A character that is no hex digit reads as 0: the line is not offered.
    if (zeile.length() <= flagstelle || !parse_hex_digit(zeile[flagstelle], &flag) || flag == 0)
        return false;
    if (quelle != 0)
        return true;
    // Not connected: offered only as a settable value of a value group.
    const size_t letzter = zeile.rfind('\t');
    // The digit just before the last tab marks a line that may go into a value group. If it is
    // missing, no hex digit or 0, an unconnected input is dropped.
    int platz = 0;
    if (letzter == wxString::npos || letzter == 0 || !parse_hex_digit(zeile[letzter - 1], &platz) || platz == 0)
        return false;
    const size_t erster = zeile.find('\t');
    const size_t zweiter = zeile.find('\t', erster + 1);
    // Only the first character after the second tab is overwritten: "a<tab>b<tab>1c" becomes
    // "a<tab>b<tab>0c". A line with a single tab stays as it is and is still offered.
    if (zweiter != wxString::npos && zweiter + 1 < zeile.length())
        zeile[zweiter + 1] = '0';
    return true;
}

// The input entries of a function's record begin at byte 16. The digit picks which of the kind's
// input lines are offered: funktion asks for 1, the kind methods for 2 and 3 when their conditions
// hold.
void Reglerimport::eingabescan(Funktion& f, int ziffer, const Ids& eltern)
{
    eingangsvariablen(f.art, "FKT_IN_" + f.kk, ziffer, f.adresse, 16, FKT_SATZ, f.i, f.name, eltern, &f.plaetze, f.fkt_id,
                      f.art);
}

// Pairs the n-th line that contains the code with the n-th 11-byte entry of the record, whose
// first byte is the source. With a base of 16 the sources lie at 16, 27, 38, 49 and so on. The
// order of the template lines is therefore part of the record layout.
void Reglerimport::eingangsvariablen(int liste, const wxString& code, int ziffer, int adr, int basis, int satzgroesse,
                                     int subindex, const wxString& name, const Ids& eltern, Werteplaetze* plaetze,
                                     int fkt_id, int art)
{
    const wxString stamm = code + "_";
    const wxString eigen = stamm + wxString::Format("%d", ziffer);
    int j = 0;
    for (const wxString& z : wertvorlagen[size_t(liste)]) {
        if (!z.Contains(stamm))
            continue;
        const int quelle = lies(adr, basis + 11 * j, DatEeprom::S8, satzgroesse);
        // Counted before the digit and the flag are checked, because a line that is not offered
        // still occupies its entry. Counting only the offered lines would make later inputs read
        // the wrong source.
        ++j;
        wxString zeile = z;
        if (!z.Contains(eigen) || !eingabe_anbieten(zeile, quelle, stamm.length()))
            continue;
        parameter_Items(zeile, subindex, name, eltern, plaetze, -1, fkt_id, art);
    }
}

// Walks the function records in order. The first record of kind 0 ends the list, so nothing behind
// it is read, while a kind outside the table skips just that record. The kind is read as a signed
// byte, so values above 127 turn negative and are skipped too.
void Reglerimport::funktionen()
{
    const Ids kopf = anhaengen(wurzel, uebersetzt("Funktionen"), 17, true);
    for (int i = 0; i < bloecke[2]; ++i) {
        Funktion f;
        f.i = i;
        f.adresse = adresse(EEP_FUNKTION, i);
        f.art = feld(f, 0, DatEeprom::S8);
        if (f.art == 0)
            break;
        // Kinds outside the table have no lines to offer.
        if (f.art < 0 || f.art >= ANZAHL_FKT_LISTEN)
            continue;
        f.F = kopf;  // parent until the function item exists
        funktion(f);
    }
}

// Builds one function's item and everything below it. The order matters: the value groups must
// exist before the scans that receive them, and they are handed over or deleted only after the
// last scan.
void Reglerimport::funktion(Funktion& f)
{
    f.fkt_id = feld(f, 1, DatEeprom::S32);
    const int quelle = feld(f, 5, DatEeprom::U8);
    const int bez_index = feld(f, 6, DatEeprom::U8);
    const int bez_nummer = feld(f, 7, DatEeprom::U8);
    f.kk = wxString::Format("%02d", f.art);

    const wxString pruef = wxString::Format("Funktion %i, # Spez. Bezeichner: ", f.art);
    const wxString* z = erste(0, pruef);
    // Both throws pass a string literal, so a handler has to catch const char*. They come before
    // the value groups are created, so no group is left without an owner.
    if (!z)
        throw "Unbekannte Fkt";
    int h = 0, l = 0;
    const size_t p = pruef.length();
    if (z->length() < p + 2 || !parse_hex_digit((*z)[p], &h) || !parse_hex_digit((*z)[p + 1], &l))
        throw "Error";
    // The two hex digits stand in as the designation when the source is 0 and the list has no line
    // for the index. They are kept as text; the parsed values serve only as a check.
    f.bez = z->Mid(p, 2);
    wxString simple = *z;
    if (quelle != 0) {
        f.bez = benutzer(bez_index);
    } else {
        const wxString key = wxString::Format("Fkt_%i_%i", f.art, bez_index);
        if (const wxString* d = erste(0, key)) {
            f.bez = uebersetzt_Qztech(label(*d, key));
            simple = *d;
        }
    }
    f.bez = mit_Nummer(f.bez, bez_nummer);
    f.name = voll + ": " + f.bez;
    schreibe("Funktion: " + f.bez + "\n");

    // The value groups, each with its label at (10, 10).
    for (int k = 0; k < 5; ++k)
        for (int t = 0; t < ziele.size(); ++t)
            if (ziele[size_t(t)])
                f.plaetze.g[size_t(t)][k] = ziele[size_t(t)]->Werteplatz();

    fktObjekt fo(f.bez, voll, dat_numb, f.fkt_id, f.art, f.i, knoten, dev_id);
    // f.F comes in as the "Funktionen" header and leaves as the function's own item. Everything
    // below that hangs from f.F depends on this change. The shown number is one higher than the
    // record index, so record 0 reads "1: ".
    f.F = anhaengen(f.F, wxString::Format("%d: ", f.i + 1) + f.bez, 17, false, &fo);

    bezeichnungswert(f.F, f.bez, f.i, simple, f.fkt_id, f.art);

    f.IN = anhaengen(f.F, uebersetzt("Eingangsvariablen"), 11, false);
    f.PAR = anhaengen(f.F, uebersetzt("Parameter"), 13, false);
    f.OUT = anhaengen(f.F, uebersetzt("Ausgangsvariablen"), 12, false);
    eingabescan(f, 1, f.IN);
    parameterscan(f, "FKT_PAR_" + f.kk + "_1", f.PAR);

    // A kind without a case here still gets its designation, the inputs with digit 1, the
    // parameters with "_1", its outputs and its buttons.
    switch (f.art) {
    case 1: art_1(f); break;
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 11:
    case 12:
    case 14: art_2_bis_14(f); break;
    case 15: art_15(f); break;
    case 16:
    case 17:
    case 20:
    case 21:
    case 22:
    case 25: art_16_bis_25(f); break;
    case 23: art_23(f); break;
    case 27:
    case 28:
    case 29:
    case 33:
    case 34:
    case 35:
    case 38:
    case 39:
    case 40:
    case 41:
    case 42: art_27_bis_42(f); break;
    default: break;
    }
    ausgaenge_und_Schalter(f);

    // The names belong to the value groups by index and must be set before werteplaetze_anbieten,
    // which uses them for the label and for the tree item.
    f.platzname[0] = f.bez;
    switch (f.art) {
    case 1: f.platzname[1] = uebersetzt("Heizkurve"); break;
    case 12:
    case 17:
    case 26: f.platzname[1] = uebersetzt("Beträge"); break;
    case 23: f.platzname[1] = uebersetzt("Betriebsstunden"); break;
    case 25:
        for (int k = 1; k <= 3; ++k)
            f.platzname[k] = uebersetzt("Sollwert") + wxString::Format(" %d", k);
        break;
    default: break;
    }
    werteplaetze_anbieten(f);
    vorlagen(f);
    schreibe("\n\n");
}

// Adds the designation as a value of its own under the item F in each tree that has a target and a
// valid item. The target makes the object, so each tree gets one of its own class.
void Reglerimport::bezeichnungswert(const Ids& F, const wxString& bez, int subindex, const wxString& simple,
                                    int fkt_id, int art)
{
    const wxString B = uebersetzt("Bezeichnung");
    const wxString protoname = voll + " " + bez + " " + B;
    const Reglerdaten_Stand st = stand();
    for (int t = 0; t < ziele.size(); ++t)
        if (ziele[size_t(t)] && F[size_t(t)].IsOk())
            baeume[t]->AppendItem(F[size_t(t)], bez + " " + B, 5, 5,
                                  ziele[size_t(t)]->Bezeichnungswert(
                                      {st, DESIGNATION_INDEX, subindex, protoname, bez, simple, fkt_id, art}));
}

// Gives the five value groups to the trees or deletes them. For each index the first tree that
// calls itself the measure and has a group decides for all trees; if there is none, no tree gets
// that group.
void Reglerimport::werteplaetze_anbieten(Funktion& f)
{
    for (int k = 0; k < 5; ++k) {
        Gruppe_Obj* massstab = nullptr;
        for (int t = 0; t < ziele.size() && !massstab; ++t)
            if (ziele[size_t(t)] && ziele[size_t(t)]->Werteplatz_Massstab())
                massstab = f.plaetze.g[size_t(t)][k];
        // Two children mean the label and at least one value. The answer is fixed before the loop
        // below, which deletes or hands over the very group it was taken from.
        const bool angeboten = massstab && massstab->count_Childs() >= 2;
        for (int t = 0; t < ziele.size(); ++t) {
            Gruppe_Obj*& g = f.plaetze.g[size_t(t)][k];
            if (!g)
                continue;
            if (angeboten && baeume[t] && f.F[size_t(t)].IsOk()) {
                ziele[size_t(t)]->Werteplatz_benennen(*g, f.platzname[k]);
                baeume[t]->AppendItem(f.F[size_t(t)], f.platzname[k], 27, 27, g);
            } else {
                delete g;
            }
            // After this the group belongs to a tree item or no longer exists, so the function
            // must not keep a pointer to it.
            g = nullptr;
        }
    }
}

// Byte 215 chooses between two sets: 0 gives only "_B", anything else gives "_8" plus "_9" or "_A"
// by byte 216. With spezial set, both "_9" and "_A" are offered.
void Reglerimport::art_1(Funktion& f)
{
    const wxString p = "FKT_PAR_01";
    if (feld(f, 215) != 0) {
        parameterscan(f, p + "_8", f.PAR);
        if (feld(f, 216) == 0 || spezial)
            parameterscan(f, p + "_9", f.PAR);
        if (feld(f, 216) != 0 || spezial)
            parameterscan(f, p + "_A", f.PAR);
    } else {
        parameterscan(f, p + "_B", f.PAR);
    }
    const Ids abs = anhaengen(f.PAR, uebersetzt("Abschaltbedingungen"), 3, false);
    // Offsets 60, 71 and 82 are 16 + 11 * 4, 5 and 6, the source bytes of the fifth to seventh
    // input. Shut-off parameters tied to such an input appear only if it is connected; "_4" and
    // "_E" need none.
    if (feld(f, 60) != 0)
        for (const char* s : {"_2", "_C", "_3", "_D"})
            parameterscan(f, p + s, abs);
    for (const char* s : {"_4", "_E"})
        parameterscan(f, p + s, abs);
    if (feld(f, 71) != 0)
        for (const char* s : {"_5", "_F"})
            parameterscan(f, p + s, abs);
    if (feld(f, 82) != 0)
        for (const char* s : {"_6", "_G", "_7", "_H"})
            parameterscan(f, p + s, abs);
    if (feld(f, 159) != 0)
        eingabescan(f, 2, f.IN);
}

void Reglerimport::art_2_bis_14(Funktion& f)
{
    const wxString p = "FKT_PAR_" + f.kk;
    // Without a limit the lines go out with instance -1; with one, even 0, they are numbered from
    // 1.
    auto par = [&](const wxString& s, int grenze = -1) { parameterscan(f, p + s, f.PAR, grenze); };
    switch (f.art) {
    case 2:
        if (feld(f, 82) != 0) {
            par("_2");
            eingabescan(f, 2, f.IN);
        }
        if (feld(f, 38) == 0) {
            par("_3");
        } else {
            par("_4");
            eingabescan(f, 3, f.IN);
        }
        break;
    case 3:
        if (feld(f, 38) == 0) {
            par("_2");
        } else {
            par("_3");
            eingabescan(f, 2, f.IN);
        }
        break;
    case 5:
        if (feld(f, 82) != 0)
            par("_2");
        if (feld(f, 71) != 0)
            par("_3");
        break;
    case 6:
        if (feld(f, 49) != 0) {
            par("_2");
            eingabescan(f, 2, f.IN);
        }
        break;
    // The clamp also keeps the numbering: a negative limit would make parameterscan pass instance
    // -1 for every line.
    case 7:
        // A negative count byte reads as no limit.
        par("_3", std::max(0, feld(f, 38)));
        if (feld(f, 27) != 0)
            par("_4");
        break;
    case 11: {
        // Before version 16 the count is at byte 163 and the mode at 164; from version 16 on they
        // are at 273 and 274.
        const int basis = 16 + groesse_Art_11(version);
        int n = feld(f, basis + 4);
        const int m = feld(f, basis + 5);
        if (m != 4 && m != 6)
            par("_2");
        // The mode can overrule the count that was read: 4 and 6 set it to 1, 7 sets it to 3, and
        // the others keep it. It then limits the "_6" lines, so mode 7 offers up to three of them.
        if (m == 4) {
            par("_3");
            n = 1;
        }
        if (m == 5 || m == 6) {
            par("_4");
            if (m == 6) {
                par("_5");
                n = 1;
            }
        }
        if (m == 7) {
            par("_7");
            n = 3;
        }
        par("_6", std::max(0, n));
        break;
    }
    case 12:
        if (feld(f, 71) == 0)
            par("_2");
        break;
    case 14: {
        const int c = feld(f, 71);
        if (c == 0)
            par("_2");
        // Values 0 to 4 select one more set, from "_4" for 0 up to "_8" for 4. Value 5 uses the
        // fourth and fifth input instead, and higher values add nothing.
        if (c <= 4) {
            par("_3");
            par(wxString::Format("_%d", c + 4));
        } else if (c == 5) {
            // The source is tested here, so the input lines go through parameterscan, which does
            // not look at the flag digit or the source again. Without a connection a parameter
            // takes the input's place.
            if (feld(f, 49) != 0)
                parameterscan(f, "FKT_IN_" + f.kk + "_2", f.IN);
            else
                par("_9");
            if (feld(f, 60) != 0)
                parameterscan(f, "FKT_IN_" + f.kk + "_3", f.IN);
            else
                par("_A");
        }
        break;
    }
    default: break;
    }
}

// Adds the outputs, then the buttons: first the "_2" lines one by one, then the "_1" lines in
// pairs where they match, and last the step buttons of kind 45.
void Reglerimport::ausgaenge_und_Schalter(Funktion& f)
{
    const std::vector<wxString>& zeilen = wertvorlagen[size_t(f.art)];
    parameterscan(f, "FKT_OUT_" + f.kk + "_1", f.OUT);
    const Ids knoepfe = anhaengen(f.F, uebersetzt("Schaltflächen"), 25, false);
    auto sammle = [&](const wxString& code) {
        // The lists grow as needed.
        std::vector<wxString> r;
        for (const wxString& z : zeilen)
            if (z.Contains(code))
                r.push_back(uebersetzt_Qztech(z));
        return r;
    };
    for (const wxString& e : sammle("FKT_BUT_" + f.kk + "_2"))
        schalter_Items(e, e.AfterLast('\t'), f.i, f.name, knoepfe, &f.plaetze, 4, f.fkt_id, f.art);
    const std::vector<wxString> eins = sammle("FKT_BUT_" + f.kk + "_1");
    for (size_t j = 0; j < eins.size();) {
        // Neighbours with the same character at index 18 form one switch of two texts; the length
        // test keeps that index valid. With A, A, B there the first two make a pair and the third
        // stands alone. Three equal ones also give a pair and a single.
        if (eins.size() - j >= 2 && eins[j].length() > 18 && eins[j + 1].length() > 18 &&
            eins[j][18] == eins[j + 1][18]) {
            schalter_Items(eins[j], uebersetzt_Qztech(eins[j + 1].AfterLast('\t')), f.i, f.name, knoepfe,
                           &f.plaetze, 0, f.fkt_id, f.art);
            j += 2;
        } else {
            schalter_Items(eins[j], "Error", f.i, f.name, knoepfe, &f.plaetze, 1, f.fkt_id, f.art);
            j += 1;
        }
    }
    if (f.art != 45)
        return;
    const int x = feld(f, 27, DatEeprom::U8);
    int n = 0;
    bool stufen = true;
    // The step count moved with the version: byte 75 from version 20 on, byte 72 before. Only the
    // newer layout can turn the step buttons off, by a nonzero byte 84.
    if (version >= 20) {
        n = feld(f, 75, DatEeprom::U8);
        stufen = feld(f, 84, DatEeprom::U8) == 0;
    } else {
        n = feld(f, 72, DatEeprom::U8);
    }
    auto knopfcode = [&](const wxString& code) {
        for (const wxString& z : zeilen)
            if (z.Contains(code))
                schalter_Items(z, wxString(), f.i, f.name, knoepfe, &f.plaetze, 1, f.fkt_id, f.art);
    };
    // The bound is included: a count of 2 asks for s0, s1 and s2, and a count of 0 still asks for
    // s0.
    if (stufen)
        for (int s = 0; s <= n; ++s)
            knopfcode("FKT_BUT_" + wxString::Format("%02d_s%d", 45, s));
    if (x != 0)
        knopfcode("FKT_BUT_" + wxString::Format("%02d_h1", 45));
}

void Reglerimport::vorlagen(Funktion& f)
{
    // Kept as a call of its own because it returns early in several cases, and the loop below has
    // to run regardless.
    seitenvorlagen(f);
    // Some trees' groups are built in code, once per function,
    // whether or not page templates were preloaded.
    const Reglerdaten_Stand st = stand();
    for (int t = 0; t < ziele.size(); ++t)
        if (ziele[size_t(t)] && f.F[size_t(t)].IsOk())
            ziele[size_t(t)]->Funktionsgruppen(st, f.F[size_t(t)], f.i, f.fkt_id, f.art);
}

// Offers the page templates of the function's kind to the trees that take them, ordered by the
// number at the end of the file name. A template that cannot be loaded, or whose first object is
// no group, is skipped and the rest go on.
void Reglerimport::seitenvorlagen(Funktion& f)
{
    // The templates are in memory only when the program preloaded them.
    std::vector<int> nehmende;
    for (int t = 0; t < ziele.size(); ++t)
        if (ziele[size_t(t)] && ziele[size_t(t)]->nimmt_Seitenvorlagen())
            nehmende.push_back(t);
    if (nehmende.empty())
        return;
    Vorladen_sicherstellen();
    if (!wxFileSystem::HasHandlerForPath("memory:x"))
        return;
    // Silences wxWidgets' log messages until the method returns, so an unreadable template raises
    // no message.
    wxLogNull still;
    wxFileSystem fs;
    std::vector<std::pair<long, wxString>> dateien;
    const wxString kennung = wxString::Format("%02i_", f.art);
    for (wxString n = fs.FindFirst("memory:Vorlagen/*.xml", wxFILE); !n.empty(); n = fs.FindNext()) {
        const wxString name = n.AfterLast('/');
        long nr = 0;
        // The number is what stands between the last underscore and the extension: "01_a_10.xml"
        // gives 10. A name without a number there is left out.
        if (name.Contains(kennung) && name.BeforeLast('.').AfterLast('_').ToLong(&nr))
            dateien.emplace_back(nr, name);
    }
    // Sorting by number puts 2 before 10, which sorting by name would not. Equal numbers keep the
    // order in which they were found.
    std::stable_sort(dateien.begin(), dateien.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& d : dateien) {
        std::unique_ptr<wxFSFile> datei(fs.OpenFile("memory:Vorlagen/" + d.second));
        wxXmlDocument doc;
        if (!datei || !datei->GetStream() || !doc.Load(*datei->GetStream(), "UTF-8") || !doc.GetRoot())
            continue;
        // The first object of the document's object list.
        XmlKnoten liste = doc.GetRoot()->GetChildren();
        // Text and comment nodes can stand between the elements, so both levels step on to the
        // first real element.
        while (liste && liste->GetType() != wxXML_ELEMENT_NODE)
            liste = liste->GetNext();
        XmlKnoten e = liste ? liste->GetChildren() : nullptr;
        while (e && e->GetType() != wxXML_ELEMENT_NODE)
            e = e->GetNext();
        // The loaded object stays owned here and is freed at the end of each pass, also when it is
        // no group; the trees get clones only.
        std::unique_ptr<Objekt> o(e ? create_Objekt_from_xml(e, wxString(), false, nullptr) : nullptr);
        auto* gruppe = dynamic_cast<Gruppe_Obj*>(o.get());
        if (!gruppe)
            continue;
        // Each tree takes a copy of the group.
        for (int t : nehmende)
            if (f.F[size_t(t)].IsOk())
                baeume[t]->add_Gruppen_Items(dynamic_cast<Gruppe_Obj*>(gruppe->clone()), d.second, f.F[size_t(t)],
                                             dat_numb, knoten, f.i, f.fkt_id, f.art, dev_id);
    }
}
