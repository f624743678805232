/*
 * Builds and evaluates the program functions from tables instead of one hand-written class per
 * program. Helper functions supply the list shapes, type runs and rule groups that tables share,
 * and melde checks a table and enters it under its base number. The constructor expands a table's
 * list into parameter records, and evaluate_parameter then runs the rules in table order, each one
 * first tested by gilt and then carried out by fuehre_aus. Rules address records by list index, so
 * list, type runs and rules of a table must be changed together.
 */
#include "Vantrel/Vantrel_F_FKT_Programm.h"
#include "Basis/uebersetzt.h"
#include <wx/debug.h>
#include <map>

// ---- list shapes ----

namespace {
const char* const AUS = "Aus";
const char* const EIN = "Ein";

// Off comes before on, so a pair starting at index i has "Aus" at i and "Ein" at i + 1.
void paar(Parameterliste& l, const char* name) { l.insert(l.end(), {{name, AUS}, {name, EIN}}); }

Parameterliste schwellen_Paare()
{
    // Two entries per name: Min2 is the fifth name and takes indices 8 and 9, and the Diff pairs
    // fill 12 to 17, which is where the type runs change.
    Parameterliste l;
    for (const char* n : {"Max1", "Max2", "Max3", "Min1", "Min2", "Min3", "Diff1", "Diff2", "Diff3"})
        paar(l, n);
    return l;
}

void schalter(Parameterliste& l, std::initializer_list<const char*> namen)
{
    for (const char* n : namen)
        l.push_back({n, nullptr});
}

void neun_Schalter(Parameterliste& l)
{
    schalter(l, {"Max1", "Max2", "Max3", "Min1", "Min2", "Min3", "Diff1", "Diff2", "Diff3"});
}

void min4(Parameterliste& l)
{
    // The switch comes before its pair here, unlike in the base shapes, where all pairs precede
    // the switches.
    schalter(l, {"Min4 S6"});
    paar(l, "Min4");
}

Parameterliste gemischt_Paare()
{
    Parameterliste l;
    paar(l, "Max1");
    paar(l, "Max2");
    // This pair holds two alternatives rather than off and on: index 4 is "Max3", index 5 is
    // "Min3".
    l.insert(l.end(), {{"Min3/Max3", "Max3"}, {"Min3/Max3", "Min3"}});
    for (const char* n : {"Min1", "Min2", "Diff1", "Diff2", "Diff3"})
        paar(l, n);
    return l;
}

void gemischte_Schalter(Parameterliste& l)
{
    // "Min3/Max3" stands last among the switches although its pair is third, so switch and pair
    // positions do not run in parallel.
    schalter(l, {"Max1", "Max2", "Min1", "Min2", "Diff1", "Diff2", "Diff3", "Min3/Max3"});
}
}

Parameterliste Listenform::schwellen_27()
{
    Parameterliste l = schwellen_Paare();
    neun_Schalter(l);
    return l;
}

Parameterliste Listenform::schwellen_28()
{
    Parameterliste l = schwellen_Paare();
    schalter(l, {"Vorrangvergabe"});
    neun_Schalter(l);
    return l;
}

Parameterliste Listenform::schwellen_30()
{
    Parameterliste l = schwellen_27();
    min4(l);
    return l;
}

Parameterliste Listenform::gemischt_24()
{
    Parameterliste l = gemischt_Paare();
    gemischte_Schalter(l);
    return l;
}

Parameterliste Listenform::gemischt_25()
{
    Parameterliste l = gemischt_Paare();
    schalter(l, {"Vorrangvergabe"});
    gemischte_Schalter(l);
    return l;
}

Parameterliste Listenform::gemischt_27()
{
    Parameterliste l = gemischt_24();
    min4(l);
    return l;
}

// These runs end with the base shapes. A table whose list adds the three Min4 entries needs a
// further run for them, or ist_stimmig rejects it.
std::vector<Typlauf> Typen::schwellen_27() { return {{0, 11, 10}, {12, 17, 2}, {18, 26, 41}}; }
std::vector<Typlauf> Typen::schwellen_27_Vorzeichen() { return {{0, 17, 2}, {18, 26, 41}}; }
std::vector<Typlauf> Typen::schwellen_28_Vorrang() { return {{0, 11, 10}, {12, 17, 2}, {18, 18, 169}, {19, 27, 41}}; }
std::vector<Typlauf> Typen::gemischt_24() { return {{0, 9, 10}, {10, 15, 2}, {16, 23, 41}}; }
std::vector<Typlauf> Typen::gemischt_25() { return {{0, 9, 10}, {10, 15, 2}, {16, 24, 41}}; }

// ---- shared rule groups ----

std::vector<Regel> Regeln::namen_nach(Varianten v, int k, int a, int b, const char* label, const char* sonst)
{
    // The two masks are complements, so exactly one of the rules applies in each variant.
    return {wenn(v, setze_Name(k, a, b, label)), wenn(ohne(v), setze_Name(k, a, b, sonst))};
}

std::vector<Regel> Regeln::min3max3_Paar(int schalter, const char* text5, Varianten v, const char* text4,
                                         const char* text4_sonst)
{
    // The outer condition is written into every rule of the block and replaces any stored-value
    // test already there; the variant masks inside survive and must hold as well.
    return wenn_nicht_null(schalter, {aktiviere_mit_Text(5, text5), wenn(v, setze_Text(4, text4)),
                                      wenn(ohne(v), setze_Text(4, text4_sonst)), aktiviere(4)});
}

std::vector<Regel> Regeln::mischer(int m) { return {aktiviere(m), wenn_gleich(m, 1, aktiviere(m + 1, m + 2, m + 3))}; }

// ---- tables ----

int Programmtabelle::get_Anzahl() const
{
    int n = 0;
    // Counts of zero or below add nothing, which matches the constructor's loop and keeps this
    // total equal to the number of records built.
    for (const Listeneintrag& e : liste)
        n += e.anzahl > 0 ? e.anzahl : 0;
    return n;
}

uint32_t Programmtabelle::get_Typ(int i) const
{
    for (const Typlauf& t : typen)
        if (i >= t.von && i <= t.bis)
            return t.typ;
    return 0;
}

bool Programmtabelle::ist_stimmig() const
{
    const int n = get_Anzahl();
    // The next index a run has to start at. Runs 0-11, 12-17 and 18-26 move it to 12, 18 and 27,
    // which fits a list of 27 entries; a gap, an overlap or unsorted runs fail.
    int naechster = 0;
    for (const Typlauf& t : typen) {
        if (t.von != naechster || t.bis < t.von)
            return false;
        naechster = t.bis + 1;
    }
    if (naechster != n)
        return false;
    // -1 marks an unused index and passes, except for k, which every rule needs.
    auto drin = [n](int i) { return i >= -1 && i < n; };
    for (const Regel& r : regeln) {
        if (r.k < 0 || !drin(r.k) || !drin(r.wert_index))
            return false;
        // For stages b is a count, not an index: with 27 entries, a = 20 allows at most b = 7.
        if (r.art == Regel::STUFEN) {
            if (r.a < 0 || r.b < 0 || r.a + r.b > n)
                return false;
        } else if (!drin(r.a) || !drin(r.b)) {
            return false;
        }
    }
    return true;
}

namespace {
std::map<int, const Programmtabelle*>& tabellen()
{
    // Created on first call, so tables can be entered from constructors of static objects in
    // whatever order those run.
    static std::map<int, const Programmtabelle*> t;
    return t;
}
}

void Programmtabellen::melde(const Programmtabelle& t)
{
    wxASSERT_MSG(t.ist_stimmig(), "Programmtabelle");
    // Only the address is kept, so the table must outlive the map. A second table with the same
    // base number replaces the first.
    tabellen()[t.basis] = &t;
}

const Programmtabelle* Programmtabellen::finde(int basis)
{
    // Matches the exact base number: 50 does not find the table of 48, and further registration
    // keys are not entered here.
    auto it = tabellen().find(basis);
    return it == tabellen().end() ? nullptr : it->second;
}

std::vector<const Programmtabelle*> Programmtabellen::alle()
{
    std::vector<const Programmtabelle*> v;
    for (const auto& [basis, t] : tabellen())
        v.push_back(t);
    return v;
}

// ---- the program function ----

namespace {
// A table text in the function-data catalog; an empty text stays empty.
wxString vantrel_Text(const char* s) { return (s && *s) ? tr8(s, "vantrel") : wxString(); }
}

Vantrel_F_FKT_Programm::Vantrel_F_FKT_Programm(ReglerModell* o, int n, const Programmtabelle& t)
    : Vantrel_F_FKT(o, n), tabelle(t)
{
    // The index runs on across repeated entries, giving each record its own bus index: entry 18
    // gets 0x2822. Copies of a repeated entry share name and text.
    int i = 0;
    for (const Listeneintrag& e : t.liste) {
        const wxString name = vantrel_Text(e.name);
        const wxString text = vantrel_Text(e.text);
        for (int w = 0; w < e.anzahl; ++w, ++i)
            parameter.Add(FKT_Parameter(0x2810 + i, name, text, t.get_Typ(i)));
    }
    int k = 0;
    for (const Listeneintrag& e : t.ergebnisse) {
        const wxString name = vantrel_Text(e.name);
        const wxString text = vantrel_Text(e.text);
        for (int w = 0; w < e.anzahl; ++w, ++k)
            ergebnisse.Add(FKT_Parameter(0x2D01 + 2 * k, name, text, 0));
    }
}

int Vantrel_F_FKT_Programm::get_Variante() const
{
    // Program number 53 belongs to base 48 and gives variant 5.
    return owner ? static_cast<int>(owner->get_Programmnummer() & 15) : 0;
}

void Vantrel_F_FKT_Programm::benenne(int index, const char* label)
{
    if (index >= 0 && label)
        parameter[index].name = vantrel_Text(label);
}

void Vantrel_F_FKT_Programm::aktiviere(int index)
{
    if (index >= 0)
        parameter[index].aktiv = true;
}

bool Vantrel_F_FKT_Programm::gilt(const Regel& r)
{
    const bool variante = (r.varianten >> get_Variante()) & 1u;
    if (r.vergleich == Vergleich::KEINER)
        return variante;
    // An either-or rule is already decided by a matching variant, and a plain rule by a failing
    // one, so neither reads the stored value in that case.
    if (r.oder && variante)
        return true;
    if (!r.oder && !variante)
        return false;
    const int32_t w = get_parameter_from_dat(static_cast<unsigned>(r.wert_index));
    switch (r.vergleich) {
    case Vergleich::NICHT_NULL: return w != 0;
    case Vergleich::GLEICH: return w == r.wert;
    case Vergleich::KEINER: break;
    }
    return false;
}

void Vantrel_F_FKT_Programm::fuehre_aus(const Regel& r)
{
    switch (r.art) {
    case Regel::AKTIVIERE:
        benenne(r.k, r.name);
        // A null text leaves the list text standing here, whereas a TEXT rule with null empties
        // it.
        if (r.text)
            parameter[r.k].text = vantrel_Text(r.text);
        for (int i : {r.k, r.a, r.b})
            aktiviere(i);
        break;
    case Regel::DEAKTIVIERE:
        for (int i : {r.k, r.a, r.b})
            if (i >= 0)
                parameter[i].aktiv = false;
        break;
    case Regel::SCHALTER:
        benenne(r.k, r.name);
        aktiviere(r.k);
        // The switch itself is offered whatever it holds; only a stored value other than 0 opens a
        // and b. With k = 18, a = 0, b = 1, the switch Max1 opens the Max1 pair.
        if (get_parameter_from_dat(static_cast<unsigned>(r.k)) != 0)
            for (int i : {r.a, r.b}) {
                benenne(i, r.text);
                aktiviere(i);
            }
        break;
    case Regel::NAME:
        for (int i : {r.k, r.a, r.b})
            benenne(i, r.name);
        break;
    case Regel::TEXT:
        parameter[r.k].text = vantrel_Text(r.text);
        break;
    case Regel::STUFEN: {
        // The stored count may exceed the stage entries; the loop stops at the last one.
        const wxString stufe = tr8("Stufe", "vantrel");
        // With a = 10, b = 4 and a stored count of 2, entries 10 and 11 become stages 1 and 2; a
        // count of 0 or less activates none.
        for (int i = 0; i < r.b && i < get_parameter_from_dat(static_cast<unsigned>(r.k)); ++i) {
            parameter[r.a + i].name = stufe + wxString::Format(" %d", i + 1);
            aktiviere(r.a + i);
        }
        break;
    }
    }
}

bool Vantrel_F_FKT_Programm::evaluate_parameter()
{
    if (!check_parametercount(tabelle.get_Anzahl()))
        return false;
    // Order matters: a later rule can rename or deactivate what an earlier one set. Flags are not
    // reset first, so the rules build on the state the records already have.
    for (const Regel& r : tabelle.regeln)
        if (gilt(r))
            fuehre_aus(r);
    return true;
}
