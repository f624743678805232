#pragma once
// The value-dependent picture of the controller and interface-device pages:
// up to ten pictures, of which the device shows the one whose value range
// holds the current bus value; the designer shows the preview entry. Each
// entry keeps the bytes of its picture file, shared with the object's copies
// and the undo snapshots. The entries and thresholds travel in the XML form
// (their bytes as files of the project's "HV-Vazarizi/Images", of a template
// or of the in-memory file system) and in copies, not in the binary (drag)
// form.
#include "Basis/XmlZiel.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/Toggle_Basis.h"
#include "Objekt/Zusammensetzung_Deklaration.h"

class Gruppe_Obj;
class Objektliste;

// What the picture's dialog needs of the page of a list: whether its device
// shows no GIF pictures (the controller pages) and the project folder, where
// changed pictures are read again; the page layer provides it.
struct Wertbild_Seite
{
    bool ohne_gif = false;
    wxString projektordner;
};
using Wertbild_Seitenabfrage = Wertbild_Seite (*)(Objektliste* liste);
void set_Wertbild_Seitenabfrage(Wertbild_Seitenabfrage abfrage);
// What the picture's dialog needs of the list's page; GIF pictures allowed
// and no project folder while no page layer provides it.
Wertbild_Seite get_Wertbild_Seite(Objektliste* liste);

class Toggle_Img_Obj : public Pic_Obj, public CAN_attributes, public Toggle_Basis
{
public:
    Bilddaten Bilder[MAX_EINTRAEGE];
    wxString Pfad[MAX_EINTRAEGE];
    wxString APfad[MAX_EINTRAEGE];
    wxString memory[MAX_EINTRAEGE];
    bool is_SVG[MAX_EINTRAEGE] = {};
    bool rerender = false;

    // Named "animiertes Bild", rectangle (0, 0, 0, 0), the picture part's
    // path the placeholder "transp.png" of the data directory.
    Toggle_Img_Obj();
    Toggle_Img_Obj(const Toggle_Img_Obj&) = default;
    Toggle_Img_Obj& operator=(const Toggle_Img_Obj&) = default;
    ~Toggle_Img_Obj() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    // The stored forms' parts are written by the composition alone.
    void scatter(Objektpuffer& buffer) override {}
    void gather(const Objektpuffer& buffer, size_t& cursor) override {}
    Objekt* clone() override;
    int get_Position_mode() override { return 1; }
    // The base entries, 23 and 25; not the picture commands 18 to 22.
    bool has_Menuepunkt(Menuepunkt punkt) override;
    bool has_Bildbefehle() override { return false; }

    // ---- pictures ----
    // Every entry in use, then the preview entry becomes the shown picture.
    virtual void load_Images(const wxString& basis_pfad, Vorlagendaten* vorlage);
    // Entry i from the template, the in-memory file, the project copy or the
    // chosen file, in that order (the chosen file before the copy with
    // `datei_zuerst`: a picture just chosen in the dialog); the placeholder
    // (and message 1.068 when a path was given) when none decodes. With
    // `dekodiert` the decoded picture, invalid when the placeholder was taken.
    void load_Img(int i, const wxString& basis_pfad, Vorlagendaten* vorlage, bool datei_zuerst = false,
                  wxImage* dekodiert = nullptr);
    // Entry i's bytes become the shown picture (the placeholder when they do
    // not decode); `dekodiert`, when valid, is that picture already decoded.
    void show_Img(int i, const wxImage& dekodiert = wxImage());
    // Whether the preview entry has a picture to draw (else the object draws
    // an empty frame).
    bool zeigt_Bild() const;

    // The file an export takes entry n's picture from (base: the project
    // folder): the chosen file, else the project copy; when neither exists
    // but the entry has bytes, the chosen file's bare name (the caller then
    // takes the bytes); empty otherwise.
    wxString get_Img_Pfad(unsigned n, const wxString& basis) const;

    // The picture of the trees' ready-made switch groups: digital, the
    // pictures "Wert_aus.png" and "Wert_ein.png" of the symbol set
    // "Schaltflächen_2017", the switch's bus address.
    static Toggle_Img_Obj* Schalterbild(const CAN_attributes& adresse);
    // The ready-made switch group (special 5) named `name`: that picture and
    // the textless button `knopf` over it, both breite x hoehe at (0, 0).
    static Gruppe_Obj* Schaltergruppe(const wxString& name, const CAN_attributes& adresse, Objekt* knopf,
                                      int breite, int hoehe);

    // The folder of the project's copies of value-dependent pictures.
    static wxString Bildordner(const wxString& basis_pfad);
    // The name of entry i's copy: "<i>_<the object's picture number><extension
    // of the chosen file's name>"; empty without a chosen file.
    wxString Kopiename(int i) const;
    // The picture that stands for an entry without one: 80 x 80, transparent
    // but for two pixels, as PNG bytes.
    static Bilddaten Platzhalter_PNG();
    static wxImage Platzhalterbild();

    // Binary: Objekt part, bus address, state part, the picture part's Type
    // and path; entries empty and thresholds those of a new object read
    // back. XML: Objekt, CAN_attributes and Toggle_Basis attributes,
    // "Objekt_Typ" at top level, then "Images" with "Img_0" ... for the
    // states in use; each picture goes to the project folder, the template
    // or the in-memory file system (see Toggle_Img_Obj.cpp). Reading loads
    // the pictures unless `flag` (skip pictures) is set; the stored
    // rectangle wins over the pictures' sizes.
    ZUSAMMENSETZUNG_DEKLARATIONEN(Toggle_Img_Obj);

    // The entry list "Images" and the pictures.
    void save_xml_Bilder(XmlZiel element, const wxString& basis_pfad, Vorlagendaten* vorlage);
    void load_xml_Bilder(XmlKnoten element, const wxString& basis_pfad, bool flag, Objekt_Ladekontext* kontext);
};
