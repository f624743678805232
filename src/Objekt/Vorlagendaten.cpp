#include "Objekt/Vorlagendaten.h"
#include <wx/xml/xml.h>

Speicherdatei::Speicherdatei(const wxString& name, Bytes bytes) : Name(name), Daten(std::move(bytes))
{
    if (!Daten)
        Daten = std::make_shared<const std::vector<unsigned char>>();
}

Vorlagendaten::Vorlagendaten() = default;

Vorlagendaten::~Vorlagendaten()
{
    leeren(Symboldateien);
    leeren(Bilddateien);
}

// Node by node: a long list must not unwind through one destructor call per node.
void Vorlagendaten::leeren(std::unique_ptr<Speicherdatei>& kopf)
{
    while (kopf)
        kopf = kopf->take_next();
}

void Vorlagendaten::uebernehme(Vorlagendaten& andere)
{
    leeren(Symboldateien);
    leeren(Bilddateien);
    Beschreibung = andere.Beschreibung;
    Dokument = std::move(andere.Dokument);
    Symboldateien = std::move(andere.Symboldateien);
    Bilddateien = std::move(andere.Bilddateien);
    letzte[0] = andere.letzte[0];
    letzte[1] = andere.letzte[1];
    andere.Beschreibung.clear();
    andere.letzte[0] = andere.letzte[1] = nullptr;
}

void Vorlagendaten::add_Datei(std::unique_ptr<Speicherdatei> datei, int art)
{
    if (!datei || (art != SYMBOLE && art != BILDER))
        return;
    Speicherdatei* neu = datei.get();
    if (letzte[art])
        letzte[art]->set_next(std::move(datei));
    else
        (art == SYMBOLE ? Symboldateien : Bilddateien) = std::move(datei);
    letzte[art] = neu;
}

const Speicherdatei* Vorlagendaten::find_Datei(const wxString& name, int art) const
{
    if (art != SYMBOLE && art != BILDER)
        return nullptr;
    for (const Speicherdatei* d = art == SYMBOLE ? Symboldateien.get() : Bilddateien.get(); d; d = d->get_next())
        if (d->get_Name() == name)
            return d;
    return nullptr;
}
