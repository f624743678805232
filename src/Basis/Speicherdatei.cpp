/*
 * Builds in-memory files and chains them in a list where each node owns its successor and a raw
 * tail pointer spares appends the walk.
 */
#include "Basis/Speicherdatei.h"

Speicherdatei::Speicherdatei()
{
    auto leer = std::make_shared<std::vector<unsigned char>>();
    leer->reserve(1024);
    Daten = std::move(leer);
}

Speicherdatei::Speicherdatei(const wxString& name, Bytes bytes) : Name(name), Daten(std::move(bytes))
{
    if (!Daten)
        Daten = std::make_shared<const std::vector<unsigned char>>();
}

Speicherdatei::Speicherdatei(const wxString& name, Bytes bytes, int l, int r, int o, int u)
    : Speicherdatei(name, std::move(bytes))
{
    links = l;
    rechts = r;
    oben = o;
    unten = u;
}

void Speicherdateiliste::uebernehme(Speicherdateiliste& andere) noexcept
{
    // Frees this list's own nodes first, so passing the list itself would empty it.
    leeren();
    kopf = std::move(andere.kopf);
    letzte = andere.letzte;
    andere.letzte = nullptr;
}

Speicherdatei* Speicherdateiliste::add(std::unique_ptr<Speicherdatei> datei)
{
    if (!datei)
        return nullptr;
    Speicherdatei* neu = datei.get();
    // A node arriving with a successor would lose it at the next append.
    if (letzte)
        letzte->set_next(std::move(datei));
    else
        kopf = std::move(datei);
    letzte = neu;
    return neu;
}

// Node by node: a long list must not unwind through one destructor call per node.
void Speicherdateiliste::leeren() noexcept
{
    // The old head's link is already empty when it is destroyed, so no destructor recurses.
    while (kopf)
        kopf = kopf->take_next();
    letzte = nullptr;
}
