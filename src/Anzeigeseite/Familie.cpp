/*
 * Keeps the family rows and the tools' extras in two maps keyed by family number, and answers
 * every query from them. The entry objects fill both maps while they live, and each copies a
 * family's extras into its row, whichever of the two comes first. Queries hand out pointers into
 * the rows, which hold until that family's entry is destroyed.
 */
#include "Anzeigeseite/Familie.h"
#include <wx/debug.h>
#include <algorithm>
#include <map>

namespace {

// Created at first use, so static entries in other files can register during start-up in any
// order. Both entry constructors touch both maps, which therefore outlive static entries at exit.
std::map<int, Familie>& zeilen()
{
    static std::map<int, Familie> f;
    return f;
}

// The tools' extras per family, kept apart from the rows: a row and its
// extras register from different layers in either order.
std::map<int, std::vector<Werkzeugzusatz>>& zusaetze()
{
    static std::map<int, std::vector<Werkzeugzusatz>> z;
    return z;
}

// The families with a place, ordered by it (a stable order among equal places).
template <typename Platz>
std::vector<const Familie*> nach_Platz(Platz platz)
{
    std::vector<const Familie*> r;
    // A negative place leaves the family out; equal places keep the export-run order of alle().
    for (const Familie* f : Familie::alle())
        if (platz(*f) >= 0)
            r.push_back(f);
    std::stable_sort(r.begin(), r.end(), [&](const Familie* a, const Familie* b) { return platz(*a) < platz(*b); });
    return r;
}

}  // namespace

Familie::Familie(const Kopf& kopf)
    : nummer(kopf.nummer), name(kopf.name), baum(kopf.baum), typ(kopf.typ), lader(kopf.lader), erzeuger(kopf.erzeuger),
      baum_erzeuger(kopf.baum_erzeuger)
{
}

// A pointer to an empty list means the command exports this family but replaces nothing; null
// means it doesn't export it.
const std::vector<Altdateien>* Familie::altdateien(int befehl) const
{
    if (export_befehle.empty())
        return nullptr;
    if (befehl == EXPORT_ALLE)
        return &export_befehle.front().ersetzt;
    for (const Exportbefehl& b : export_befehle)
        if (b.id == befehl)
            return &b.ersetzt;
    return nullptr;
}

const Familie* Familie::finde(int nummer)
{
    const auto it = zeilen().find(nummer);
    return it == zeilen().end() ? nullptr : &it->second;
}

std::vector<const Familie*> Familie::alle()
{
    std::vector<const Familie*> r;
    for (const auto& [nummer, f] : zeilen())
        r.push_back(&f);
    // Rows of equal reihenfolge stay in ascending family number, the order of the map.
    std::stable_sort(r.begin(), r.end(),
                     [](const Familie* a, const Familie* b) { return a->reihenfolge < b->reihenfolge; });
    return r;
}

std::vector<int> Familie::Exportbefehle_von(int familie)
{
    std::vector<int> r;
    for (const Familie* f : alle())
        if (familie == familien::ALLE || f->nummer == familie)
            for (const Exportbefehl& b : f->export_befehle)
                r.push_back(b.id);
    return r;
}

std::vector<const Familie*> Familie::im_Dialog()
{
    return nach_Platz([](const Familie& f) { return f.dialoggruppe.platz; });
}

std::vector<const Familie*> Familie::im_Fenster()
{
    // fensterplatz defaults to 0, a valid place, so families without export commands are given -1
    // here to drop out.
    return nach_Platz([](const Familie& f) { return f.export_befehle.empty() ? -1 : f.fensterplatz; });
}

const Werkzeugzusatz* Familie::werkzeugzusatz(int befehl)
{
    for (const Familie* f : alle())
        for (const Werkzeugzusatz& z : f->werkzeugzusaetze)
            if (z.befehl == befehl)
                return &z;
    return nullptr;
}

Familien_Eintrag::Familien_Eintrag(const Familie& f) : nummer(f.nummer)
{
    wxASSERT_MSG(!zeilen().count(f.nummer), "one row per family");
    zeilen()[f.nummer] = f;
    // Picks up extras attached before the row came, replacing any list the passed row carried.
    zeilen()[f.nummer].werkzeugzusaetze = zusaetze()[f.nummer];
    if (f.typ)
        seitenklasse = std::make_unique<Seitentyp_Eintrag>(f.typ, f.nummer, f.lader, f.erzeuger);
}

Familien_Eintrag::~Familien_Eintrag()
{
    // The extras stay in their own map, so a row registered again later gets them back.
    zeilen().erase(nummer);
}

const Familie& Familien_Eintrag::familie() const
{
    return zeilen().at(nummer);
}

Werkzeugzusatz_Eintrag::Werkzeugzusatz_Eintrag(int familie, const Werkzeugzusatz& zusatz)
    : familie(familie), befehl(zusatz.befehl)
{
    zusaetze()[familie].push_back(zusatz);
    if (const auto it = zeilen().find(familie); it != zeilen().end())
        it->second.werkzeugzusaetze = zusaetze()[familie];
}

Werkzeugzusatz_Eintrag::~Werkzeugzusatz_Eintrag()
{
    std::vector<Werkzeugzusatz>& z = zusaetze()[familie];
    z.erase(std::remove_if(z.begin(), z.end(), [this](const Werkzeugzusatz& w) { return w.befehl == befehl; }),
            z.end());
    // Looked up with find because the row may already be gone, and operator[] would create an
    // empty one.
    if (const auto it = zeilen().find(familie); it != zeilen().end())
        it->second.werkzeugzusaetze = z;
}
