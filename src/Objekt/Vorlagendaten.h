#pragma once
// A page template in memory: its description, its document and the picture
// files its pages show. Picture objects add their files while their pages are
// saved into a template, and look them up by name while a template's pages
// are read back; the template file (Verwaltung/Vorlagendatei.h) stores all of
// it in one archive.
#include <wx/string.h>
#include <memory>
#include <vector>

class wxXmlDocument;

// One picture file of a template: a plain file name and its bytes, which it
// may share with the picture object it came from.
class Speicherdatei
{
public:
    using Bytes = std::shared_ptr<const std::vector<unsigned char>>;

    Speicherdatei(const wxString& name, Bytes bytes);
    const wxString& get_Name() const { return Name; }
    const Bytes& get_Bytes() const { return Daten; }
    Speicherdatei* get_next() const { return next.get(); }
    void set_next(std::unique_ptr<Speicherdatei> n) { next = std::move(n); }
    std::unique_ptr<Speicherdatei> take_next() { return std::move(next); }

private:
    wxString Name;
    Bytes Daten;
    std::unique_ptr<Speicherdatei> next;
};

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
    std::unique_ptr<wxXmlDocument> Dokument;

    // Appends to the symbol list (0) or the image list (1) and owns the node;
    // any other kind leaves both lists as they are and the node is dropped.
    void add_Datei(std::unique_ptr<Speicherdatei> datei, int art);
    Speicherdatei* get_Symboldateien() const { return Symboldateien.get(); }
    Speicherdatei* get_Bilddateien() const { return Bilddateien.get(); }
    // The first node of that name in the list of that kind; null when none.
    const Speicherdatei* find_Datei(const wxString& name, int art) const;

private:
    static void leeren(std::unique_ptr<Speicherdatei>& kopf);

    std::unique_ptr<Speicherdatei> Symboldateien;
    std::unique_ptr<Speicherdatei> Bilddateien;
    Speicherdatei* letzte[2] = {nullptr, nullptr};
};
