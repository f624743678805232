#pragma once
#include "Basis/XmlKnoten.h"
#include "Basis/XmlZiel.h"
// Texts, font, colours and alignment of a text-bearing object, with the three
// family bases: Qztech (controller and text pages: bitmap fonts, RGB565),
// Lirvo (touch display: bitmap fonts in five sizes, RGB565, active style) and
// Pontor (interface device and web pages: TrueType, 24-bit RGB).
#include "Objekt/Objekt.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Zusammensetzung_Deklaration.h"
#include <variant>

class wxDC;

// RGB565 background value that means transparent (the RGB colour 248, 204, 248).
constexpr uint32_t FARBE_RGB565_TRANSPARENT = 65151;

class Text_attributes
{
public:
    wxString Text;
    wxString VorText;
    wxString NachText;
    Schriftwert font;
    uint32_t back_colour = FARBE_RGB565_TRANSPARENT;
    uint32_t font_colour = 0;
    uint32_t align = 0;  // 0 left, 1 right, 2 centre
    uint32_t invisible = 1;
    int32_t max_Text_length = -1;

    Text_attributes() = default;
    Text_attributes(const wxString& text, uint32_t font_nr);
    Text_attributes(const wxString& text, const wxString& font_desc);
    virtual ~Text_attributes() = default;

    virtual void scatter(Objektpuffer& buffer);
    virtual void gather(const Objektpuffer& buffer, size_t& cursor);
    virtual void save_xml(XmlZiel element, bool top_level, const wxString& basis_pfad,
                          Vorlagendaten* vorlage);
    virtual void load_xml(XmlKnoten element, const wxString& basis_pfad, bool flag,
                          Objekt_Ladekontext* kontext);
    // A field of the part as a property, by its XML name (see Objekt::Eigenschaft).
    std::optional<Eigenschaftswert> Eigenschaft(const char* name) const;
    bool setze_Eigenschaft(const char* name, const Eigenschaftswert& wert);

    bool has_font_number() const { return std::holds_alternative<uint32_t>(font); }
    bool has_font_desc() const { return std::holds_alternative<wxString>(font); }
    // The number; 6 when the part holds a description.
    uint32_t get_pixel_font() const;
    // The number; 0 when the part holds a description.
    uint32_t get_pixel_font_or_0() const;
    // The description; empty when the part holds a number.
    wxString get_font_desc() const;
    // Only when the part holds a number.
    void set_font_number(uint32_t nr);
    // Only when the part holds a description.
    void set_font_desc(const wxString& desc);
    // VorText + Text + NachText.
    wxString get_Anzeigetext() const;
};

class Text_Basis_Pontor;
class Text_Basis_Lirvo;

class Text_Basis_Qztech : public Text_attributes
{
public:
    Text_Basis_Qztech();

    // The XML form of the controller text part: "back_colour", "font_colour",
    // the font number under "font_size", "VorText", "Text", "NachText",
    // "align"; neither "invisible" nor "font". Its style fields carry the
    // controller text's format-transfer keys "CAN_Qztech_Text_prop_*".
    static const Feldliste<Text_attributes> xml_felder;

    void convert_from_Pontor(const Text_Basis_Pontor& src);
    void convert_from_Lirvo(const Text_Basis_Lirvo& src);
    // Draws VorText + Text + NachText in the controller bitmap font at (x, y)
    // and reports the extent: left, right (twice: for shown_x_r and x_r), bottom.
    void draw_pixel_text(wxDC& dc, int x, int y, int* left, int* right, int* right2,
                         int* bottom);
};

class Text_Basis_Lirvo : public Text_attributes
{
public:
    // Style of the active state; stored by the touch-display classes themselves.
    uint32_t font_size_a = 0;
    uint32_t back_colour_a = FARBE_RGB565_TRANSPARENT;
    uint32_t font_colour_a = 0;

    Text_Basis_Lirvo();
    void convert_from_Qztech(const Text_Basis_Qztech& src);
    void convert_from_Pontor(const Text_Basis_Pontor& src);
    static uint32_t font_from_Qztech(uint32_t nr);
    static uint32_t font_from_TrueType(const wxString& desc);
    // As the controller family, in the touch fonts; the anchor is read through pointers.
    void draw_pixel_text(wxDC& dc, const int* x, const int* y, int* left, int* right,
                         int* right2, int* bottom);
};

class Text_Basis_Pontor : public Text_attributes
{
public:
    Text_Basis_Pontor();
    void convert_from_Qztech(const Text_Basis_Qztech& src);
    void convert_from_Lirvo(const Text_Basis_Lirvo& src);
    // TrueType text; a description that makes no valid font is replaced by the
    // fallback font's description.
    void draw_TrueType_text(wxDC& dc, int x, int y, int* left, int* right, int* right2,
                            int* bottom);
};

// Draws an object's text part T at the object's anchor (x_l, y_o) with the
// family's drawing function and takes the drawn extent: shown_x_l and
// shown_x_r, the right edge x_r and the bottom edge y_u.
template <class T>
void zeichne_Text_am_Anker(wxDC& dc, Objekt& o, T& text, void (T::*zeichne)(wxDC&, int, int, int*, int*, int*, int*))
{
    int left = o.x_l, right = o.x_l, right2 = o.x_l, bottom = o.y_o;
    (text.*zeichne)(dc, o.x_l, o.y_o, &left, &right, &right2, &bottom);
    o.shown_x_l = left;
    o.shown_x_r = right;
    o.x_r = right2;
    o.y_u = bottom;
}

// The native description of the TrueType font of a bitmap font number's pixel
// height: DejaVu Sans (bold when the bitmap font is), else Calibri, else the
// default family; empty when none can be made.
wxString truetype_for_pixel_font(uint32_t nr);

// Glyph sizes of a 16-bit character code in a bitmap font; 0 for a missing glyph.
int get_glyph_width_Qztech(int font_nr, uint16_t zeichen);
int get_glyph_height_Qztech(int font_nr, uint16_t zeichen);
int get_glyph_width_Lirvo(int font_nr, uint16_t zeichen);
int get_glyph_height_Lirvo(int font_nr, uint16_t zeichen);
