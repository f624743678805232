#pragma once
// The picture object: a raster picture or an SVG drawing shown in a rectangle,
// turned in steps of 90 degrees and mirrored. It keeps the encoded bytes it
// was decoded from, so projects, the clipboard and drag documents carry the
// picture without its file; a project keeps its pictures in
// "<project folder>/HV-Vazarizi/Symbols".
#include "Basis/XmlZiel.h"
#include "Objekt/Bildnummer.h"
#include "Objekt/Objektfaehigkeiten.h"
#include "Objekt/Objekt.h"
#include "Objekt/Zusammensetzung_Deklaration.h"
#include <wx/image.h>
#include <memory>
#include <vector>

class wxBitmap;
class wxInputStream;

using Bilddaten = std::shared_ptr<const std::vector<unsigned char>>;

class Pic_Obj : public Objekt, public Bildobjekt, public Eckenmarke
{
public:
    wxImage image;
    int32_t orig_width = 0;
    int32_t orig_height = 0;
    // Corner dragged with the aspect ratio kept (1..4), applied by the next draw.
    int32_t fit_corner = 0;
    wxString Pfad;
    wxString AlternativPfad;
    wxString memory;
    // 0 ordinary, 1 "Auf/Ab" prototype, 2 up, 3 down, 4 message, 5 always keeps its aspect.
    int32_t Type = 0;
    int32_t Rotation = 0;
    int32_t MirrorH = 0;
    int32_t MirrorV = 0;
    bool is_svg = false;
    Bilddaten image_data;

    Pic_Obj() = default;
    Pic_Obj(const Pic_Obj&) = default;
    // Pic_Obj_file: rectangle (0, 0, 0, 0); loads nothing.
    Pic_Obj(const wxString& pfad, const wxString& name, int32_t type);
    // Pic_Obj_bitmap: a pasted bitmap, kept as PNG.
    explicit Pic_Obj(const wxBitmap& bitmap);
    ~Pic_Obj() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    int hit_handles(int x, int y) override;
    // The own part of the binary form: "Type", then "Pfad".
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    Objekt* clone() override;
    int get_Position_mode() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;
    virtual void draw_Frame(wxDC& dc, bool selected, bool shift, bool alt_oder_raster);

    // ---- decoding and kept bytes ----
    // Any raster format the image handlers read, quietly; false leaves bild.
    static bool decode_raster(const std::vector<unsigned char>& bytes, wxImage& bild);
    // Raster handlers first (quietly), then SVG rendered at the rectangle's size.
    bool load_Image_bytes(const std::vector<unsigned char>& bytes, wxImage& bild, bool* svg, bool keep,
                          Bilddaten* slot);
    bool load_Image_stream(wxInputStream& stream, wxImage& bild, bool* svg, bool keep, Bilddaten* slot);
    // By the ending ".svg" (exactly) an SVG document, else a raster picture.
    // `innerhalb` not empty: the file is read only when it lies inside that
    // folder with no symbolic link on the way (a project's own copy).
    bool load_Image_file(wxImage& bild, bool* svg, const wxString& pfad, bool keep, Bilddaten* slot,
                         const wxString& innerhalb = wxString());
    void store_Image_data_buffer(const std::vector<unsigned char>& bytes, int w, int h, Bilddaten* slot);

    // While one lives, a raster file whose bytes equal those of one read
    // before is not decoded again: the objects share that picture and those
    // bytes (every value-dependent picture keeps its own copy file of the
    // same picture). It keeps a bounded number of pictures; runs nest, and
    // the last one's end lets go of them. For the main thread's reads only.
    class Dekodierrunde
    {
    public:
        Dekodierrunde();
        ~Dekodierrunde();
        Dekodierrunde(const Dekodierrunde&) = delete;
        Dekodierrunde& operator=(const Dekodierrunde&) = delete;
    };
    void store_Image_png(const wxImage& bild, Bilddaten* slot);
    void apply_Rotation_Mirror(wxImage& bild) const;
    void set_Size(int a, int b, int anchor);
    bool fit_Size(int w, int h, bool force, int anchor);

    // ---- turning and handles ----
    void rotate_right() override;
    void rotate_left() override;
    void mirror_horizontal() override;
    void mirror_vertical() override;
    bool has_Bildbefehle() override { return Type == 0; }
    // The new picture keeps this one's top-left corner, at most its size and
    // its stored name.
    Objekt* create_Austauschbild(const wxString& pfad, const wxString& name) override;
    // Ctrl held, or a Type 5 picture: the next draw restores the aspect ratio.
    void set_Eckenmarke(int ecke, bool strg) override { fit_corner = (strg || Type == 5) ? ecke : 0; }

    // ---- lookup and storage ----
    // 0 found, -1 placeholder (80 x 80 black, message 1.052 when asked).
    int32_t load_Image(bool show_message, const wxString& basis_pfad, Vorlagendaten* vorlage);
    // The folder the project's pictures go to.
    static wxString Bildordner(const wxString& basis_pfad);
    // The data directory with the installed symbol folders.
    static void set_Datenverzeichnis(const wxString& pfad);
    static wxString get_Datenverzeichnis();
    // Puts bytes into the in-memory file system as "memory:" + name, in
    // place of an older file of that name.
    static void in_Speicher_ablegen(const wxString& name, const std::vector<unsigned char>& bytes);
    // Decodes the in-memory file "memory:" + name and keeps its bytes in the
    // slot; false when it is missing or no picture.
    bool load_Image_memory(const wxString& name, wxImage& bild, bool* svg, Bilddaten* slot);
    // Text of message 1.052 for a file name part and a stored name.
    static wxString Meldung_nicht_geladen(const wxString& original, const wxString& alternativ);

    // The number in the names of the copies a save makes of the pictures.
    // It is taken at the first save (the object's address, unless a live
    // object holds that) or from the stored name a load reads.
    mutable Bildnummer nummer;
    size_t get_Bildnummer() const { return nummer.get(reinterpret_cast<size_t>(this)); }

    // The XML form: the Objekt part, the in-memory file's name "memory" (only
    // when the picture is kept there), "Pfad", "Type", the stored name
    // "AlternativPfad", "Rotation", "MirrorH", "MirrorV"; at top level
    // "Objekt_Typ" "Pic_Obj". Read, the picture is loaded (unless `flag`) and
    // the stored rectangle kept. The binary form: the Objekt part, then the
    // own part.
    ZUSAMMENSETZUNG_DEKLARATIONEN(Pic_Obj);

    // The name the last save stored the picture under, for the "AlternativPfad"
    // it writes after the fields before it.
    wxString gespeicherter_Name;

    void turned_orig(double& W, double& H) const;
    // A quarter turn of the picture and its rectangle, to the right or left.
    void turn_90(bool rechts);
    // Stores the kept bytes for a save (into the template's symbol files when
    // one is given); returns the "AlternativPfad" value.
    wxString store_for_save(XmlZiel element, const wxString& basis_pfad, Vorlagendaten* vorlage);
    // PNG of the kept bytes (raster) or the bytes themselves (SVG); the
    // decoded picture's PNG when no bytes are kept.
    bool bytes_to_write(std::vector<unsigned char>& out) const;
};
