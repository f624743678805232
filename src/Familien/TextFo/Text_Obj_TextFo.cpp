/*
 * Wraps, draws and exports a line of fixed text, and lists its stored fields in one table for the
 * XML form, the format transfer and the translation. Drawing runs from draw through
 * draw_Text_line, which picks the anchor from the alignment, to draw_Text, which has wrap_Text cut
 * the text into index ranges and then paints them glyph by glyph. The height found there comes
 * back up and fixes y_u and the size of the rings, so the text has to be drawn before them. Value
 * lines take the same path, adding their validity flags.
 */
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Zusammensetzung.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Formatzahl.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Pixelglyphen.h"
#include "Familien/TextFo/TextFo_Satzhilfen.h"
#include "Basis/uebersetzt.h"
#include "font/Geraetefarben.h"
#include "registry/Registry.h"
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/xml/xml.h>
#include <memory>

namespace {
// The format transfer carries the alignment, then the font number (6 for a
// part that holds a description); its numbers are cut to 32 bits. The text
// is the directory's name column and goes to the translation, 50 characters
// as the line's record keeps.
const Feld<Text_Obj_TextFo> text_felder[] = {
    {"font_size", &Text_Obj_TextFo::font, Ablage::nur_XML,
     Formatschluessel("Text_Obj_TextFo_prop_font_size", Schriftart::Nummer, 6, Formatzahl::abgeschnitten)},
    {"Text", &Text_Obj_TextFo::Text, Ablage::nur_XML, Verzeichnisname{50}, Uebersetzbar{50}},
    {"align", &Text_Obj_TextFo::align, Ablage::nur_XML,
     Formatschluessel("Text_Obj_TextFo_prop_align", Formatzahl::abgeschnitten).an(-1)},
};

// The space between the left anchor 4 and the right anchor 120 in draw_Text_line; change them
// together.
constexpr int ZEILENBREITE = 116;

// Both rectangles lie in one path, and the odd-even rule leaves their common area unpainted, so
// only the band between the edges turns black and the text inside survives. Without a graphics
// context nothing is drawn.
void fill_ring(wxDC& dc, int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2)
{
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return;
    gc->SetAntialiasMode(wxANTIALIAS_NONE);
    wxGraphicsPath p = gc->CreatePath();
    p.AddRoundedRectangle(x1, y1, w1, h1, 4);
    p.AddRoundedRectangle(x2, y2, w2, h2, 4);
    gc->SetBrush(*wxBLACK_BRUSH);
    gc->FillPath(p, wxODDEVEN_RULE);
}
}

// Maps a font number to its position in the export record; -1 stands for a font that text pages do
// not have.
int text_page_font_position(uint32_t font_nr)
{
    if (font_nr == 23)
        return 0;
    if (font_nr == 24)
        return 1;
    return -1;
}

void nimm_Seitenbreite(Objekt& zeile)
{
    zeile.x_l = 0;
    zeile.x_r = 124;
    zeile.shown_x_l = 0;
    zeile.shown_x_r = 124;
}

Text_Obj_TextFo::Text_Obj_TextFo()
{
    set_font_number(23);
    drop_mark = false;
    nimm_Seitenbreite(*this);
}

// The caller owns the new line. Only the name and the left alignment are set here; the text stays
// as the constructor leaves it.
Text_Obj_TextFo* Text_Obj_TextFo::Text_Obj_TextFo_named(const wxString& name)
{
    auto* t = new Text_Obj_TextFo();
    t->Bezeichnung = name;
    t->align = 0;
    return t;
}

// Greedy wrapping: k runs ahead until a glyph no longer fits, while b and w remember the last
// blank and the width before it. With glyphs 10 pixels wide, "Temperatur Vorlauf" overflows at the
// V (110 + 10 > 116), which gives {0, 10, 100} and then {11, 18, 70}. Blanks at a break belong to
// no range.
std::vector<Text_Obj_TextFo::Zeile> Text_Obj_TextFo::wrap_Text(const wxString& text, int font_nr)
{
    std::vector<Zeile> zeilen;
    const std::wstring s = text.ToStdWstring();
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        while (i < n && s[i] == L' ')
            ++i;
        const size_t start = i;
        size_t b = start;
        int w = 0;
        int breite = 0;
        bool blank_gesehen = false;
        size_t k = start;
        for (; k < n; ++k) {
            // A blank is noted before the width check, so a word that fills exactly 116 pixels can
            // still end at the blank behind it, though that blank no longer fits.
            if (s[k] == L' ') {
                b = k;
                w = breite;
                blank_gesehen = true;
            }
            const int g = get_glyph_width_Qztech(font_nr, static_cast<uint16_t>(s[k] & 0xFFFF));
            if (breite + g > ZEILENBREITE)
                break;
            breite += g;
        }
        // The rest fits, so it is taken whole, including blanks inside or at its end.
        if (k == n) {
            b = n;
            w = breite;
        } else if (!blank_gesehen || b == start) {
            // A word wider than the line is cut before the character that
            // crosses the limit; every line takes at least one character.
            b = k > start ? k : start + 1;
            w = 0;
            for (size_t j = start; j < b; ++j)
                w += get_glyph_width_Qztech(font_nr, static_cast<uint16_t>(s[j] & 0xFFFF));
        }
        zeilen.push_back({start, b, w});
        // The next round starts on the blank of the break and skips it.
        i = b;
        if (start == n)
            break;
    }
    // Only blanks after the last break: one empty line.
    if (n > 0 && zeilen.empty())
        zeilen.push_back({n, n, 0});
    return zeilen;
}

void Text_Obj_TextFo::draw_Text(wxDC& dc, const wxString& text, int anker_x, int oben, int* hoehe)
{
    const int f = static_cast<int>(get_pixel_font());
    const wxColour vorne = rgb565_zu_wxColour(static_cast<uint16_t>(font_colour));
    const wxColour hinten = rgb565_zu_wxColour(static_cast<uint16_t>(back_colour));
    int H = 0;
    if (!text.empty()) {
        int zeilenhoehe = 0;
        pixelschrift().get_font_pixel_size(f, &zeilenhoehe, nullptr);
        const std::wstring s = text.ToStdWstring();
        // The ranges index the wide string, so wrapping and painting must convert the same text.
        // Both also cut characters to 16 bits alike, which keeps measured and painted widths in
        // step.
        for (const Zeile& z : wrap_Text(text, f)) {
            int x = anker_x;
            if (align == 1)
                x = anker_x - z.breite;
            else if (align == 2)
                x = anker_x - z.breite / 2;
            for (size_t j = z.start; j < z.ende; ++j)
                x += draw_pixel_glyph(dc, f, static_cast<uint16_t>(s[j] & 0xFFFF), x, oben + H,
                                      vorne, hinten);
            H += zeilenhoehe;
        }
    }
    // Empty text reports height 0; a null pointer is allowed.
    if (hoehe)
        *hoehe = H;
}

int Text_Obj_TextFo::draw_Text_line(wxDC& dc, bool selected, bool framed, bool invalid,
                                    bool outdated)
{
    // The anchor is the left edge, right edge or middle of the text area: 4, 120, or (4 + 120) / 2
    // = 62.
    const int anker = align == 0 ? 4 : align == 1 ? 120 : 62;
    int h = 0;
    draw_Text(dc, VorText + Text + NachText, anker, y_o + 4, &h);
    // Four pixels above and four below the text: with y_o = 100 and h = 24, y_u becomes 132.
    y_u = y_o + h + 8;
    // The label is painted over the text at the top of the line and does not add to its height. If
    // both flags are set, invalid wins.
    if (invalid || outdated) {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
        if (gc) {
            gc->SetAntialiasMode(wxANTIALIAS_NONE);
            gc->SetInterpolationQuality(wxINTERPOLATION_NONE);
            const wxFont font(wxFontInfo(10.5).Family(wxFONTFAMILY_DEFAULT).Bold());
            if (invalid)
                gc->SetFont(font, wxColour(255, 0, 0));
            else
                gc->SetFont(font, wxColour(255, 125, 0));
            gc->DrawText(invalid ? uebersetzt("UNGÜLTIG") : uebersetzt("VERALTET"), 5, y_o);
        }
    }
    // The frame is one pixel wide. The selection ring is two pixels wide and ends where the frame
    // begins, so both can be seen together.
    if (framed)
        fill_ring(dc, 2, y_o + 2, 120, h + 4, 3, y_o + 3, 118, h + 2);
    if (selected)
        fill_ring(dc, 0, y_o, 124, h + 8, 2, y_o + 2, 120, h + 4);
    return h;
}

void Text_Obj_TextFo::draw(wxDC& dc, bool selected, bool, bool)
{
    draw_Text_line(dc, selected, false, false, false);
}

void Text_Obj_TextFo::set_Schrift(Aenderung& aenderung, int nr)
{
    // The test for negative numbers must come before the cast, which would turn -1 into
    // 4294967295.
    if (!has_font_number() || nr < 0)
        return;
    uint32_t f = get_pixel_font();
    if (set_undoable_uint(aenderung, f, uint32_t(nr)))
        set_font_number(f);
}

// Must stay above the composition, which uses it: statics in one source file are initialised in
// the order of their definitions.
const Feldliste<Text_Obj_TextFo> Text_Obj_TextFo::textfelder(text_felder);

const Zusammensetzung<Text_Obj_TextFo>
    Text_Obj_TextFo::zusammensetzung(Objektklasse<Text_Obj_TextFo>("Text_Obj_TextFo", Dragnummer(34)),
                                     {Teil<Text_Obj_TextFo>::Basis<Objekt>(), Teil<Text_Obj_TextFo>(textfelder),
                                      Teil<Text_Obj_TextFo>::Basis<Text_attributes>(Ablage::nur_Puffer)});

ZUSAMMENSETZUNG_KLASSE_FORMEN(Text_Obj_TextFo)
ZUSAMMENSETZUNG_FORMAT(Text_Obj_TextFo)
ZUSAMMENSETZUNG_NAMENSSPALTE(Text_Obj_TextFo)
ZUSAMMENSETZUNG_UEBERSETZUNG(Text_Obj_TextFo)

bool Text_Obj_TextFo::has_Menuepunkt(Menuepunkt punkt)
{
    // These refusals come first, so the base class cannot grant the three entries.
    if (punkt == Menuepunkt::Selektierbar || punkt == Menuepunkt::Vordergrund || punkt == Menuepunkt::Hintergrund)
        return false;
    return punkt == Menuepunkt::Eigenschaften || Objekt::has_Menuepunkt(punkt);
}

void Text_Obj_TextFo::fill_export_record(std::vector<TextFoExportRecord>& records,
                                         GlobaleEinstellungen*)
{
    TextFoExportRecord r;
    r.put_u32(0, 1);
    // Written signed because the position can be -1. The text follows unwrapped and without
    // VorText and NachText.
    r.put_i32(4, text_page_font_position(get_pixel_font()));
    r.put_u32(8, align);
    r.put_text16(12, Text, 50);
    records.push_back(r);
}

wxString Text_Obj_TextFo::get_ObjVerz_ObjTypStr()
{
    return uebersetzt("Text");
}

wxString Text_Obj_TextFo::get_ObjVerz_ObjInfoStr()
{
    return Bezeichnung;
}
