/*
 * Stores and loads the texts, font, colours and alignment of a text part, and converts such parts
 * between the Qztech, Lirvo and Pontor families. One field table, text_liste, drives the buffer
 * form, the XML form and access by property name. The convert_from_* methods copy texts and
 * alignment, translate colours where one side uses RGB565 and the other 24-bit RGB, and choose a
 * font of the target family. A font is either a number or a description, and the setters keep that
 * kind, so a conversion relies on the target already holding the right one.
 */
#include "Objekt/Text_attributes.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Pixelglyphen.h"
#include "font/Geraetefarben.h"
#include "Basis/Datenverzeichnis.h"
#include <wx/font.h>
#include <wx/xml/xml.h>
#include <cmath>

namespace {
// The two forms order the part's fields differently: the XML form starts with
// the colours and ends with the font, the binary form starts with the texts.
// The misspelt "invisble" gives way to "invisible"; the other older names win
// over the current ones, the later over the earlier. A font read under an
// older name is converted as one read under "font".
const Feld<Text_attributes> text_felder[] = {
    {"back_colour", &Text_attributes::back_colour, Ablage::nur_XML, Altnamen::danach("Hintergrund", "colour")},
    {"font_colour", &Text_attributes::font_colour, Ablage::nur_XML, Altnamen::danach("Schriftfarbe")},
    {"Text", &Text_attributes::Text, Altnamen::danach("txt")},
    {"VorText", &Text_attributes::VorText},
    {"NachText", &Text_attributes::NachText},
    {"invisible", &Text_attributes::invisible, Ablage::nur_XML, Altnamen::davor("invisble")},
    {"font", &Text_attributes::font, Ablage::nur_Puffer},
    {"back_colour", &Text_attributes::back_colour, Ablage::nur_Puffer},
    {"font_colour", &Text_attributes::font_colour, Ablage::nur_Puffer},
    {"align", &Text_attributes::align, Altnamen::danach("allign", "ausrichtung")},
    {"invisible", &Text_attributes::invisible, Ablage::nur_Puffer},
    {"max_Text_length", &Text_attributes::max_Text_length, Ablage::nur_Puffer},
    {"font", &Text_attributes::font, Ablage::nur_XML, Altnamen::danach("font_size", "Schriftart")},
};
// Must stay below text_felder: static objects of one source file are initialised in the order of
// their definitions. The same holds for xml_felder and its table.
const Feldliste<Text_attributes> text_liste(text_felder);

// The controller text's format transfer: the alignment, the colours, the
// font number (6 for a part that holds a description), each number cut to
// 32 bits.
const Feld<Text_attributes> qztech_xml_felder[] = {
    {"back_colour", &Text_attributes::back_colour,
     Formatschluessel("CAN_Qztech_Text_prop_back_colour", Formatzahl::abgeschnitten)},
    {"font_colour", &Text_attributes::font_colour,
     Formatschluessel("CAN_Qztech_Text_prop_font_colour", Formatzahl::abgeschnitten)},
    {"font_size", &Text_attributes::font,
     Formatschluessel("CAN_Qztech_Text_prop_font_size", Schriftart::Nummer, 6, Formatzahl::abgeschnitten)},
    {"VorText", &Text_attributes::VorText},
    {"Text", &Text_attributes::Text},
    {"NachText", &Text_attributes::NachText},
    {"align", &Text_attributes::align, Formatschluessel("CAN_Qztech_Text_prop_align", Formatzahl::abgeschnitten).an(-1)},
};
}

const Feldliste<Text_attributes> Text_Basis_Qztech::xml_felder(qztech_xml_felder);

// The overload called decides whether font starts as a number or a description, and so which of
// the two font setters has an effect later.
Text_attributes::Text_attributes(const wxString& text, uint32_t font_nr) : Text(text), font(font_nr)
{
}

Text_attributes::Text_attributes(const wxString& text, const wxString& font_desc)
    : Text(text), font(font_desc)
{
}

void Text_attributes::scatter(Objektpuffer& buffer)
{
    text_liste.scatter(buffer, *this);
}

void Text_attributes::gather(const Objektpuffer& buffer, size_t& cursor)
{
    text_liste.gather(buffer, *this, cursor);
}

void Text_attributes::save_xml(XmlZiel element, bool, const wxString&, Vorlagendaten*)
{
    text_liste.save_xml(element, *this);
}

void Text_attributes::load_xml(XmlKnoten element, const wxString&, bool, Objekt_Ladekontext*)
{
    text_liste.load_xml(element, *this);
}

std::optional<Eigenschaftswert> Text_attributes::Eigenschaft(const char* name) const
{
    return Eigenschaft_in(text_liste, *this, name);
}

bool Text_attributes::setze_Eigenschaft(const char* name, const Eigenschaftswert& wert)
{
    return setze_Eigenschaft_in(text_liste, *this, name, wert);
}

uint32_t Text_attributes::get_pixel_font() const
{
    // get_if yields null when the part holds a description. The fallback 6 is also the font a new
    // Text_Basis_Qztech starts with.
    const uint32_t* nr = std::get_if<uint32_t>(&font);
    return nr ? *nr : 6;
}

uint32_t Text_attributes::get_pixel_font_or_0() const
{
    const uint32_t* nr = std::get_if<uint32_t>(&font);
    return nr ? *nr : 0;
}

wxString Text_attributes::get_font_desc() const
{
    const wxString* desc = std::get_if<wxString>(&font);
    return desc ? *desc : wxString();
}

void Text_attributes::set_font_number(uint32_t nr)
{
    // Without this check the assignment would switch the variant from a description to a number. A
    // call on the wrong kind of part therefore changes nothing and reports nothing.
    if (has_font_number())
        font = nr;
}

void Text_attributes::set_font_desc(const wxString& desc)
{
    if (has_font_desc())
        font = desc;
}

wxString Text_attributes::get_Anzeigetext() const
{
    // No separator is added, so spacing must be in the parts themselves: "T:", "21" and "C" give
    // "T:21C".
    return VorText + Text + NachText;
}

namespace {

void copy_texts(Text_attributes& to, const Text_attributes& from)
{
    to.Text = from.Text;
    to.VorText = from.VorText;
    to.NachText = from.NachText;
}

// Colours of an RGB part in an RGB565 family.
void colours_from_rgb(Text_attributes& to, const Text_attributes& from)
{
    // An RGB part keeps transparency in a separate flag, an RGB565 part in the background value
    // itself. An invisible background thus becomes 65151 and its former colour is lost. The
    // target's own invisible field is left alone.
    to.font_colour = RGB_Wort_zu_rgb565(from.font_colour);
    to.back_colour =
        from.invisible != 0 ? FARBE_RGB565_TRANSPARENT : RGB_Wort_zu_rgb565(from.back_colour);
}

}  // namespace

// Interface-device font for a bitmap font number: same pixel height, DejaVu
// Sans (bold when the device font is), else Calibri, else the default family.
wxString truetype_for_pixel_font(uint32_t nr)
{
    int h = 0;
    bool bold = false;
    pixelschrift().get_font_pixel_size(static_cast<int>(nr), &h, &bold);
    // Pixels to points at 96 pixels per inch: a height of 16 gives 16 * 72 / 96 = 12 points.
    // font_from_TrueType reverses this with the same factor, so change both together.
    const double points = h * 72.0 / 96.0;
    wxFont f(wxFontInfo(points).FaceName("DejaVu Sans").Bold(bold));
    if (!f.IsOk())
        f = wxFont(wxFontInfo(points).FaceName("Calibri"));
    // Both fallbacks keep the size but not the bold flag.
    if (!f.IsOk())
        f = wxFont(wxFontInfo(points).Family(wxFONTFAMILY_DEFAULT));
    return f.IsOk() ? f.GetNativeFontInfoDesc() : wxString();
}

namespace {

// Shared by both conversions into the Pontor family. The caller passes the font number because the
// families differ in their fallback for a part without one: 6 for Qztech, 0 for Lirvo.
void from_rgb565_family(Text_Basis_Pontor& to, const Text_attributes& from, uint32_t font_nr)
{
    copy_texts(to, from);
    to.align = from.align;
    to.font_colour = rgb565_zu_RGB_Wort(static_cast<uint16_t>(from.font_colour));
    to.back_colour = rgb565_zu_RGB_Wort(static_cast<uint16_t>(from.back_colour));
    // The flag comes from the background value alone; the source's own invisible field is not
    // read. 65151 gives 1, any other value 0.
    to.invisible = from.back_colour == FARBE_RGB565_TRANSPARENT ? 1 : 0;
    to.set_font_desc(truetype_for_pixel_font(font_nr));
}

}

Text_Basis_Qztech::Text_Basis_Qztech() : Text_attributes(wxS("XXX"), uint32_t(6))
{
}

void Text_Basis_Qztech::convert_from_Pontor(const Text_Basis_Pontor& src)
{
    copy_texts(*this, src);
    align = src.align;
    colours_from_rgb(*this, src);
    set_font_number(6);
}

void Text_Basis_Qztech::convert_from_Lirvo(const Text_Basis_Lirvo& src)
{
    copy_texts(*this, src);
    // Both families use RGB565, so the colours carry over unchanged, the transparent value 65151
    // included.
    back_colour = src.back_colour;
    font_colour = src.font_colour;
    align = src.align;
    // Indexed by touch font number: 0 gives 8, 3 gives 5. Numbers above 4 would run past the table
    // and are passed on as they are. A source holding a description counts as 0 and so gives 8.
    static const uint32_t touch_to_controller[] = {8, 6, 9, 5, 10};
    const uint32_t s = src.get_pixel_font_or_0();
    set_font_number(s <= 4 ? touch_to_controller[s] : s);
}

Text_Basis_Lirvo::Text_Basis_Lirvo() : Text_attributes(wxS("XXX"), uint32_t(0))
{
}

// Several controller fonts share one touch size, so the mapping cannot be undone exactly: 5, 6 and
// 7 all give 3. Numbers not listed, such as 23, give 4.
uint32_t Text_Basis_Lirvo::font_from_Qztech(uint32_t nr)
{
    switch (nr) {
    case 5:
    case 6:
    case 7:
        return 3;
    case 8:
    case 21:
        return 1;
    case 9:
    case 22:
        return 0;
    case 10:
    case 11:
        return 2;
    default:
        return 4;
    }
}

uint32_t Text_Basis_Lirvo::font_from_TrueType(const wxString& desc)
{
    wxFont f;
    double points = 0;
    // An empty or unreadable description leaves points at 0, which ends in the smallest class,
    // font 3.
    if (!desc.empty() && f.SetNativeFontInfo(desc) && f.IsOk())
        points = f.GetFractionalPointSize();
    const long p = std::lround(points * 96.0 / 72.0);
    // Touch font numbers do not follow size: from small to large they run 3, 1, 0, 2, 4. A
    // 12-point font is 16 pixels and gives 3; 24 points are 32 pixels and give 0.
    if (p < 19)
        return 3;
    if (p < 28)
        return 1;
    if (p < 38)
        return 0;
    if (p < 55)
        return 2;
    return 4;
}

// Only the normal style is converted; font_size_a, back_colour_a and font_colour_a keep their
// values.
void Text_Basis_Lirvo::convert_from_Qztech(const Text_Basis_Qztech& src)
{
    copy_texts(*this, src);
    align = src.align;
    back_colour = src.back_colour;
    font_colour = src.font_colour;
    set_font_number(font_from_Qztech(src.get_pixel_font()));
}

void Text_Basis_Lirvo::convert_from_Pontor(const Text_Basis_Pontor& src)
{
    copy_texts(*this, src);
    align = src.align;
    colours_from_rgb(*this, src);
    // The font is matched by pixel height alone; face and boldness play no part.
    set_font_number(font_from_TrueType(src.get_font_desc()));
}

Text_Basis_Pontor::Text_Basis_Pontor() : Text_attributes(wxS("XXX"), Standardschrift)
{
}

void Text_Basis_Pontor::convert_from_Qztech(const Text_Basis_Qztech& src)
{
    from_rgb565_family(*this, src, src.get_pixel_font());
}

void Text_Basis_Pontor::convert_from_Lirvo(const Text_Basis_Lirvo& src)
{
    from_rgb565_family(*this, src, src.get_pixel_font_or_0());
}

int get_glyph_width_Qztech(int font_nr, uint16_t zeichen)
{
    return pixelschrift().get_Glyphe(Glyphenspeicher::Controller_Metrik, zeichen, font_nr).breite;
}

int get_glyph_height_Qztech(int font_nr, uint16_t zeichen)
{
    return pixelschrift().get_Glyphe(Glyphenspeicher::Controller_Metrik, zeichen, font_nr).hoehe;
}

// The font number goes to the source untranslated, so it must be a touch number: controller font 8
// corresponds to touch font 1 in font_from_Qztech.
int get_glyph_width_Lirvo(int font_nr, uint16_t zeichen)
{
    return pixelschrift().get_Glyphe(Glyphenspeicher::Touch_Metrik, zeichen, font_nr).breite;
}

int get_glyph_height_Lirvo(int font_nr, uint16_t zeichen)
{
    return pixelschrift().get_Glyphe(Glyphenspeicher::Touch_Metrik, zeichen, font_nr).hoehe;
}
