#pragma once
// A page template in memory: its description, its document and the picture
// files its pages show. Picture objects add their files while their pages are
// saved into a template, and look them up by name while a template's pages
// are read back; the template file (Verwaltung/Vorlagendatei.h) stores all of
// it in one archive.
#include "Basis/Speicherdatei.h"
#include "Basis/XmlKnoten.h"
#include <wx/string.h>
#include <memory>

class wxXmlDocument;

class Vorlagendaten
{
public:
    enum Art { SYMBOLE = 0, BILDER = 1 };

    Vorlagendaten();
    ~Vorlagendaten();
    Vorlagendaten(const Vorlagendaten&) = delete;
    Vorlagendaten& operator=(const Vorlagendaten&) = delete;
    // Takes everything of the other record, which is left empty.
    void uebernehme(Vorlagendaten& andere);

    wxString Beschreibung;
    // Made from a project for the file, or as the file was read.
    std::unique_ptr<XmlDokument> Dokument;

    // Appends to the symbol list (0) or the image list (1) and owns the node;
    // any other kind leaves both lists as they are and the node is dropped.
    void add_Datei(std::unique_ptr<Speicherdatei> datei, int art);
    Speicherdatei* get_Symboldateien() const { return Symboldateien.get_erste(); }
    Speicherdatei* get_Bilddateien() const { return Bilddateien.get_erste(); }
    // The first node of that name in the list of that kind; null when none.
    const Speicherdatei* find_Datei(const wxString& name, int art) const;

private:
    Speicherdateiliste Symboldateien;
    Speicherdateiliste Bilddateien;
};
