/*
 * Builds the function objects of one controller data file through registered factories, lets them
 * evaluate their parameters and hangs them into the device trees. load_Modell creates inputs,
 * outputs and external inputs, then calls load_Funktionen, where set_FKT picks the functions by
 * program number. add_to_Trees has to come after loading, because it walks those objects and
 * passes on the CAN node read there. The model owns what the factories return and deletes it in
 * its destructors.
 */
#include "Vantrel/ReglerModell.h"
#include "Vantrel/Vantrel_FKT.h"
#include "DalvinDatDatei/DatDatei.h"
#include "Basis/uebersetzt.h"
#include <wx/debug.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <algorithm>
#include <map>
#include <utility>

// ---- registration table ----

namespace {
// The map is a local static, built on first call. Registrars are static objects in other source
// files and may run before this file's own statics, so a namespace-scope map might not exist yet.
std::map<std::pair<int, int>, FKT_Erzeuger>& tabelle_ReglerModell()
{
    static std::map<std::pair<int, int>, FKT_Erzeuger> t;
    return t;
}
// A single slot without a key, null until an output class registers; local static for the same
// reason as the table.
FKT_OUT_Erzeuger& ausgang()
{
    static FKT_OUT_Erzeuger e = nullptr;
    return e;
}
}

// A second registration under the same key silently replaces the first.
void FKT_Klassen::registriere(Sorte sorte, int schluessel, FKT_Erzeuger erzeuger)
{
    tabelle_ReglerModell()[{sorte, schluessel}] = erzeuger;
}
void FKT_Klassen::registriere_Ausgang(FKT_OUT_Erzeuger erzeuger) { ausgang() = erzeuger; }
void FKT_Klassen::entferne(Sorte sorte, int schluessel)
{
    tabelle_ReglerModell().erase({sorte, schluessel});
}
void FKT_Klassen::entferne_Ausgang() { ausgang() = nullptr; }
FKT_Erzeuger FKT_Klassen::finde(Sorte sorte, int schluessel)
{
    // find instead of operator[], so that asking for an unknown key adds no null entry. Callers
    // must test the result for null.
    auto it = tabelle_ReglerModell().find({sorte, schluessel});
    return it == tabelle_ReglerModell().end() ? nullptr : it->second;
}
FKT_OUT_Erzeuger FKT_Klassen::finde_Ausgang() { return ausgang(); }

// ---- the model ----

ReglerModell::ReglerModell(DatDatei* d, const Baumfeld<ReglerBaum*>& b, const wxString& name, int numb)
    : baeume(b), dat(d), datei_name(name), dat_name(wxFileName(name).GetName()), dat_numb(numb),
      geraet(d ? d->get_Device() : 0)
{
    // Without a data file geraet is 0, which yields an invalid layout, and the load methods then
    // refuse to run.
    layout = ReglerEepromLayout::fuer_Geraet(geraet);
}

// Runs after ~ReglerModell_Fest, so inputs and outputs are already deleted here and a function's
// destructor must not use them.
ReglerModell::~ReglerModell()
{
    delete programm;
    for (Vantrel_FKT*& f : s_fkt) {
        delete f;
        f = nullptr;
    }
    for (Vantrel_FKT*& f : p_fkt) {
        delete f;
        f = nullptr;
    }
}

const DatEeprom& ReglerModell::get_Eeprom() const
{
    // A static object, because the method returns a reference that must outlive the call.
    static const DatEeprom leer;
    return dat ? dat->get_Eeprom() : leer;
}

bool ReglerModell::nimmt_Funktionen(int i) const
{
    ReglerBaum* b = get_Baum(i);
    return b && b->takes_Funktionen();
}

wxString ReglerModell::get_Platzhaltertext(int i) const
{
    ReglerBaum* b = get_Baum(i);
    return b ? b->Platzhaltertext() : wxString();
}

// Null means either a number outside both ranges or a function that was not created for this
// program.
Vantrel_FKT* ReglerModell::get_Funktion(int n) const
{
    if (n >= ERSTE_S_FKT && n < ERSTE_S_FKT + ANZAHL_S_FKT)
        return s_fkt[n - ERSTE_S_FKT];
    if (n >= ERSTE_P_FKT && n < ERSTE_P_FKT + ANZAHL_P_FKT)
        return p_fkt[n - ERSTE_P_FKT];
    return nullptr;
}

// The number is not range-checked: everything below ERSTE_P_FKT indexes s_fkt, so pass only
// numbers from the two ranges.
void ReglerModell::erzeuge_Funktion(int n)
{
    FKT_Erzeuger e = FKT_Klassen::finde(FKT_Klassen::FUNKTION, n);
    if (!e)
        return;  // class not part of this build
    Vantrel_FKT*& platz = (n >= ERSTE_P_FKT) ? p_fkt[n - ERSTE_P_FKT] : s_fkt[n - ERSTE_S_FKT];
    // Delete and clear before the factory runs: a constructor that asks the model for this number
    // then gets null and not the deleted object.
    delete platz;
    platz = nullptr;
    platz = e(this, n);
}

void ReglerModell::set_FKT()
{
    programmnummer = get_Eeprom().GetEepromData(layout.programm_adresse, DatEeprom::U32);
    const int32_t p = programmnummer;
    // Integer division rounds down to a multiple of 16: program 695 gives 43 * 16 = 688 and uses
    // the class registered for 688.
    const int32_t p16 = p / 16 * 16;
    delete programm;
    programm = nullptr;
    problem.clear();
    FKT_Erzeuger e = FKT_Klassen::finde(FKT_Klassen::PROGRAMM, p16);
    if (e) {
        programm = e(this, 0);
        programm->set_Name(tr8("Programm", "vantrel") + wxString::Format(" %d", p));
    } else {
        // The model's reasons are messages of the program, in its own catalogs.
        problem = wxString::Format(uebersetzt("Das Programm %d wird nicht unterstützt."), int(p));
        // Execution continues after this debug alert. The functions below are still created, and
        // load_Funktionen reports the missing program by returning false.
        wxFAIL_MSG("set_FKT");
    }
    // Time functions.
    erzeuge_Funktion(48);
    if (p <= 799)
        erzeuge_Funktion(49);
    erzeuge_Funktion(50);
    // Fixed functions, by the program number.
    static const int ENTLEERUNG[] = {0, 80, 112, 144, 320, 352, 368, 384, 400, 432, 464, 496, 512, 528, 544, 560, 640};
    static const int SOLARVORRANG[] = {48, 176, 192, 208, 224, 240, 336, 624};
    auto in = [p16](const int* a, size_t n) { return std::find(a, a + n, p16) != a + n; };
    // The order of these numbers does not matter for loading or display, since each function is
    // stored by its number and later walked in slot order.
    std::vector<int> nummern{28};
    if (p16 == 688) {
        nummern.insert(nummern.end(), {25, 26, 27});
    } else if (p >= 800) {
        nummern.insert(nummern.end(), {21, 25, 26, 27, 29, 30, 31, 34, 32});
    } else {
        nummern.insert(nummern.end(), {16, 17, 18, 19, 20, 21, 32});
        // Program 85 rounds to 80, which is in ENTLEERUNG but not in SOLARVORRANG, so it gets
        // function 33 and no 24.
        if (in(ENTLEERUNG, sizeof ENTLEERUNG / sizeof *ENTLEERUNG))
            nummern.push_back(33);
        nummern.insert(nummern.end(), {22, 23});
        if (in(SOLARVORRANG, sizeof SOLARVORRANG / sizeof *SOLARVORRANG))
            nummern.push_back(24);
        nummern.insert(nummern.end(), {25, 26, 27, 29, 30, 31});
    }
    for (int n : nummern)
        erzeuge_Funktion(n);
}

bool ReglerModell::load_Funktionen()
{
    const DatEeprom& e = get_Eeprom();
    problem.clear();
    if (!layout.gueltig) {
        problem = uebersetzt("Die Funktionsdaten haben kein bekanntes Speicherlayout.");
        return false;
    }
    const unsigned version = static_cast<unsigned>(e.GetEepromData(layout.version_adresse, DatEeprom::U16));
    if (version >= 8) {
        problem = wxString::Format(uebersetzt("Die Version %u der Funktionsdaten wird nicht unterstützt."), version);
        return false;
    }
    // Read before set_FKT so that the constructors can already query the node.
    can_knoten = e.GetEepromData(layout.knoten_adresse, DatEeprom::U8);
    set_FKT();
    if (!programm)
        return false;
    // All functions exist before the first one is evaluated, so one may look up another. The
    // results are ignored: a function that rejects its parameters does not fail the load.
    programm->evaluate_parameter();
    for (Vantrel_FKT* f : s_fkt)
        if (f)
            f->evaluate_parameter();
    for (Vantrel_FKT* f : p_fkt)
        if (f)
            f->evaluate_parameter();
    return true;
}

bool ReglerModell::add_item_to_Trees(Baumfeld<Katalogitem>& ids, const Baumfeld<Katalogitem>& eltern,
                                     const wxString& text, int bild, bool fett, const Wert_Vorlage* vorlage)
{
    for (int t = 0; t < baeume.size(); ++t) {
        // A skipped tree leaves its place in ids empty, so items added later under ids skip that
        // tree as well.
        if (!nimmt_Funktionen(t) || !eltern[t].IsOk())
            continue;
        // A fresh copy per tree keeps the caller's template unchanged. It dies at the end of the
        // pass, so append_Item must not keep the pointer.
        Wert_Vorlage v;
        if (vorlage) {
            v = *vorlage;
            v.baum = t;
        }
        ids[t] = baeume[t]->append_Item(eltern[t], text, bild, fett, vorlage ? &v : nullptr);
    }
    return true;
}

bool ReglerModell::add_Funktionen_to_Trees(const Baumfeld<Katalogitem>& eltern)
{
    Baumfeld<Katalogitem> knoten;
    bool ok = add_item_to_Trees(knoten, eltern, tr8("Funktionen", "vantrel"), 17, true);
    if (!ok)
        return false;
    if (programm)
        programm->add_to_Trees(knoten, 17);
    for (Vantrel_FKT* f : s_fkt)
        if (f)
            f->add_to_Trees(knoten, 17);
    for (Vantrel_FKT* f : p_fkt)
        if (f)
            f->add_to_Trees(knoten, 17);
    return ok;
}

// ---- device types 142 and 146 ----

ReglerModell_Fest::~ReglerModell_Fest()
{
    // Slots that were never filled are null, and deleting null does nothing.
    for (int i = 0; i < 16; ++i) {
        delete eingaenge[i];
        delete ausgaenge[i];
        delete ext_eingaenge[i];
    }
}

wxString ReglerModell_Fest::lese_Name(int satz) const
{
    // NUL-terminated UTF-16LE text at record offset 6, never beyond the record.
    const DatEeprom& e = get_Eeprom();
    const int start = satz + 6;
    wxString s;
    // Offsets 6, 8 and so on up to 62 allow at most 29 characters.
    for (int a = start; a + 1 < satz + 64; a += 2) {
        int c = e.GetEepromData(a, DatEeprom::U16);
        if (c == 0)
            break;
        // Each 16-bit unit is converted alone, and half a surrogate pair is no valid character; a
        // full pair becomes two replacement characters.
        if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        s += wxUniChar(static_cast<unsigned>(c));
    }
    // A zero byte at offset 4 sends the name through the message catalog; otherwise it stays as
    // stored.
    if (e.GetEepromData(satz + 4, DatEeprom::U8) == 0)
        s = wxGetTranslation(s, "vantrel");
    return s;
}

// Call it once per model: the slots are filled without deleting earlier objects. A kind whose
// class is not registered is left out without failing the load.
bool ReglerModell_Fest::load_Modell()
{
    if (!layout.gueltig)
        return false;
    if (FKT_Erzeuger e = FKT_Klassen::finde(FKT_Klassen::EINGANG, 0))
        for (int i = 0; i < layout.ein_anzahl && i < 16; ++i) {
            eingaenge[i] = e(this, i);
            eingaenge[i]->set_Name(lese_Name(layout.ein_basis + i * layout.ein_groesse));
            eingaenge[i]->evaluate_parameter();
        }
    if (FKT_OUT_Erzeuger e = FKT_Klassen::finde_Ausgang())
        for (int j = 0; j < layout.aus_anzahl && j < 16; ++j) {
            ausgaenge[j] = e(this, j);
            ausgaenge[j]->set_Name(lese_Name(layout.aus_basis + j * layout.aus_groesse));
            // With device type 142, outputs 0 to 2 pass false and those from 3 on pass true.
            ausgaenge[j]->evaluate_parameter_Ausgang(j >= get_obere_Ausgangsgruppe());
        }
    if (FKT_Erzeuger e = FKT_Klassen::finde(FKT_Klassen::EXT_EINGANG, 0))
        for (int k = 0; k < layout.ext_anzahl && k < 16; ++k) {
            ext_eingaenge[k] = e(this, k);
            ext_eingaenge[k]->set_Name(lese_Name(layout.ext_basis + k * layout.ext_groesse));
            ext_eingaenge[k]->evaluate_parameter();
        }
    return load_Funktionen();
}

bool ReglerModell_Fest::add_to_Trees()
{
    Baumfeld<Katalogitem> wurzeln, regler;
    for (int t = 0; t < baeume.size(); ++t)
        if (nimmt_Funktionen(t))
            wurzeln[t] = baeume[t]->get_Root();
    Wert_Vorlage datei;
    datei.art = Wert_Vorlage::DATEI;
    datei.datei = dat;
    datei.pfad = dat ? dat->get_Pfad() : wxString();
    datei.dat_numb = dat_numb;
    datei.dev_id = geraet;
    datei.can_knoten = can_knoten;
    bool ok = add_item_to_Trees(regler, wurzeln, datei_name, 26, true, &datei);
    // The generic pointer parameter lets one lambda serve both the Vantrel_FKT and the
    // Vantrel_OUT_Basis arrays. Empty slots are skipped, so a group node can end up without
    // children.
    auto gruppe = [&](const char* titel, int bild, auto* const* funktionen, int anzahl) {
        Baumfeld<Katalogitem> knoten;
        if (!add_item_to_Trees(knoten, regler, tr8(titel, "vantrel"), bild, true))
            return false;
        for (int i = 0; i < anzahl && i < 16; ++i)
            if (funktionen[i])
                funktionen[i]->add_to_Trees(knoten, 3);
        return true;
    };
    // The order of these calls is the order of the groups in the tree.
    if (ok)
        ok = gruppe("Eingänge", 14, eingaenge, layout.ein_anzahl);
    if (ok)
        ok = gruppe("EXT-Eingänge", 14, ext_eingaenge, layout.ext_anzahl);
    if (ok)
        ok = add_Funktionen_to_Trees(regler);
    if (ok)
        ok = gruppe("Ausgänge", 15, ausgaenge, layout.aus_anzahl);
    return ok;
}
