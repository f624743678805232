/*
 * Moves a template's contents between records and keeps its picture files in two lists, chosen by
 * kind.
 */
#include "Objekt/Vorlagendaten.h"
#include <wx/xml/xml.h>

Vorlagendaten::Vorlagendaten() = default;

Vorlagendaten::~Vorlagendaten() = default;

void Vorlagendaten::uebernehme(Vorlagendaten& andere)
{
    Beschreibung = andere.Beschreibung;
    Dokument = std::move(andere.Dokument);
    Symboldateien.uebernehme(andere.Symboldateien);
    Bilddateien.uebernehme(andere.Bilddateien);
    // The description was copied, not moved, so it needs emptying here.
    andere.Beschreibung.clear();
}

void Vorlagendaten::add_Datei(std::unique_ptr<Speicherdatei> datei, int art)
{
    if (art == SYMBOLE)
        Symboldateien.add(std::move(datei));
    else if (art == BILDER)
        Bilddateien.add(std::move(datei));
}

const Speicherdatei* Vorlagendaten::find_Datei(const wxString& name, int art) const
{
    // Without this test the choice below would search the image list for an unknown kind.
    if (art != SYMBOLE && art != BILDER)
        return nullptr;
    for (const Speicherdatei* d = art == SYMBOLE ? get_Symboldateien() : get_Bilddateien(); d; d = d->get_next())
        if (d->get_Name() == name)
            return d;
    return nullptr;
}
