#include "Anzeigeseite/Familie.h"
#include <wx/debug.h>
#include <algorithm>
#include <map>

namespace {

std::map<int, Familie>& familien()
{
    static std::map<int, Familie> f;
    return f;
}

}  // namespace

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
    const auto it = familien().find(nummer);
    return it == familien().end() ? nullptr : &it->second;
}

std::vector<const Familie*> Familie::alle()
{
    std::vector<const Familie*> r;
    for (const auto& [nummer, f] : familien())
        r.push_back(&f);
    std::stable_sort(r.begin(), r.end(),
                     [](const Familie* a, const Familie* b) { return a->reihenfolge < b->reihenfolge; });
    return r;
}

std::vector<int> Familie::Exportbefehle_von(int familie)
{
    std::vector<int> r;
    for (const Familie* f : alle())
        if (familie == ALLE || f->nummer == familie)
            for (const Exportbefehl& b : f->export_befehle)
                r.push_back(b.id);
    return r;
}

Familien_Eintrag::Familien_Eintrag(const Familie& f) : nummer(f.nummer)
{
    wxASSERT_MSG(!familien().count(f.nummer), "one row per family");
    familien()[f.nummer] = f;
    if (f.typ)
        seitenklasse = std::make_unique<Seitentyp_Eintrag>(f.typ, f.nummer, f.lader, f.erzeuger);
}

Familien_Eintrag::~Familien_Eintrag()
{
    familien().erase(nummer);
}
