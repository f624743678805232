#include "Objekt/Objekt_Zeichnen.h"
#include "Objekt/Objekt.h"
#include "Objekt/Pixelglyphen.h"
#include "Objekt/Text_attributes.h"
#include "font/Geraetefarben.h"
#include <algorithm>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/bitmap.h>
#include <wx/settings.h>
#include <cstdlib>
#include <cstring>

const wxColour& Farbe_transparent_Schluessel()
{
    static const wxColour key(248, 204, 248);
    return key;
}

wxColour rgb_zu_Farbe(uint32_t c)
{
    return wxColour(static_cast<unsigned char>(c & 0xFF), static_cast<unsigned char>((c >> 8) & 0xFF),
                    static_cast<unsigned char>((c >> 16) & 0xFF));
}

namespace {

bool is_key(const wxColour& c)
{
    const wxColour& k = Farbe_transparent_Schluessel();
    return c.Red() == k.Red() && c.Green() == k.Green() && c.Blue() == k.Blue();
}

// A w x h image in one colour with the given alpha bytes (copied).
bool make_layer(wxImage& img, int w, int h, const wxColour& colour, const uint8_t* alpha,
                bool invert)
{
    if (!img.Create(w, h, false))
        return false;
    img.SetRGB(wxRect(0, 0, w, h), colour.Red(), colour.Green(), colour.Blue());
    img.InitAlpha();
    unsigned char* a = img.GetAlpha();
    if (!a)
        return false;
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    if (!alpha)
        std::memset(a, invert ? 255 : 0, n);
    else if (!invert)
        std::memcpy(a, alpha, n);
    else
        for (size_t i = 0; i < n; ++i)
            a[i] = static_cast<unsigned char>(255 - alpha[i]);
    return true;
}

wxFont readout_font()
{
    return wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial");
}

}

uint16_t draw_pixel_glyph(wxDC& dc, int font_nr, uint16_t zeichen, int x, int y,
                          const wxColour& text, const wxColour& hintergrund)
{
    const Pixelglyphe g = pixelschrift().get_Glyphe(Glyphenspeicher::Zeichnen, zeichen, font_nr);
    const int w = g.breite, h = g.hoehe;
    if (w == 0)
        return 0;
    // A glyph without rows (a blank in some fonts) still takes its room.
    if (h == 0)
        return g.breite;
    const int px = static_cast<int16_t>(x);
    const int py = static_cast<int16_t>(y);
    const bool back_key = is_key(hintergrund);
    const bool text_key = is_key(text);
    if (back_key && text_key)
        return g.breite;

    wxImage back, front;
    if (!back_key) {
        // A solid box; with a transparent text the glyph is cut out of it.
        const uint8_t* cut = text_key ? g.pixel : nullptr;
        if (!make_layer(back, w, h, hintergrund, cut, true))
            return 0;
    }
    if (!text_key && !make_layer(front, w, h, text, g.pixel, false))
        return 0;
    if (back.IsOk())
        dc.DrawBitmap(wxBitmap(back), px, py, false);
    if (front.IsOk())
        dc.DrawBitmap(wxBitmap(front), px, py, false);
    return g.breite;
}

namespace {

// The common layout of both bitmap-font families.
void layout_pixel_text(wxDC& dc, const Text_attributes& t, int font_nr, int x, int y,
                       int (*glyph_width)(int, uint16_t), int font_height, int* left,
                       int* right, int* right2, int* bottom)
{
    const wxString s = t.get_Anzeigetext();
    int total = 0;
    for (wxUniChar c : s)
        total += glyph_width(font_nr, static_cast<uint16_t>(c.GetValue()));
    int offset = 0;
    if (t.align == 1)
        offset = -total;
    else if (t.align == 2)
        offset = -total / 2;
    const int l = x + offset;
    const wxColour text = rgb565_zu_wxColour(static_cast<uint16_t>(t.font_colour));
    const wxColour back = rgb565_zu_wxColour(static_cast<uint16_t>(t.back_colour));
    int advance = 0;
    for (wxUniChar c : s)
        advance += draw_pixel_glyph(dc, font_nr, static_cast<uint16_t>(c.GetValue()), l + advance,
                                    y, text, back);
    if (left)
        *left = l;
    if (right)
        *right = l + advance;
    if (right2)
        *right2 = l + advance;
    if (bottom)
        *bottom = y + font_height;
}

}

void Text_Basis_Qztech::draw_pixel_text(wxDC& dc, int x, int y, int* left, int* right,
                                        int* right2, int* bottom)
{
    const int f = static_cast<int>(get_pixel_font());
    int h = 0;
    pixelschrift().get_font_pixel_size(f, &h, nullptr);
    layout_pixel_text(dc, *this, f, x, y, get_glyph_width_Qztech, h, left, right, right2, bottom);
}

void Text_Basis_Lirvo::draw_pixel_text(wxDC& dc, const int* x, const int* y, int* left,
                                       int* right, int* right2, int* bottom)
{
    const int f = static_cast<int>(get_pixel_font_or_0());
    const int h = get_glyph_height_Lirvo(f, 32);
    layout_pixel_text(dc, *this, f, *x, *y, get_glyph_width_Lirvo, h, left, right, right2,
                      bottom);
}

void Text_Basis_Pontor::draw_TrueType_text(wxDC& dc, int x, int y, int* left, int* right,
                                           int* right2, int* bottom)
{
    const wxString s = get_Anzeigetext();
    wxFont f;
    const wxString desc = get_font_desc();
    const bool valid = !desc.empty() && f.SetNativeFontInfo(desc) && f.IsOk();
    if (!valid) {
        f = wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                   wxFONTWEIGHT_NORMAL, false, wxString());
        // From now on the object carries a working font.
        set_font_desc(f.GetNativeFontInfoDesc());
    }
    wxGraphicsContext* gc = wxGraphicsContext::CreateFromUnknownDC(dc);
    if (!gc)
        return;
    gc->SetFont(f, rgb_zu_Farbe(font_colour));
    double w = 0, h = 0;
    gc->GetTextExtent(s, &w, &h);
    int offset = 0;
    if (align == 1)
        offset = static_cast<int>(-w);
    else if (align == 2)
        offset = static_cast<int>(-w * 0.5);
    const int l = x + offset;
    const int r = static_cast<int>(l + w + 1);
    if (left)
        *left = l;
    if (right)
        *right = r;
    if (right2)
        *right2 = r;
    if (bottom)
        *bottom = static_cast<int>(y + h + 1);
    if (invisible == 0) {
        const wxColour back = rgb_zu_Farbe(back_colour);
        gc->SetBrush(wxBrush(back, wxBRUSHSTYLE_SOLID));
        gc->SetPen(wxPen(back, 1, wxPENSTYLE_SOLID));
        gc->DrawRectangle(l, y, w, h);
    }
    gc->DrawText(s, l, y);
    delete gc;
}

bool Objekt::draw_Bezeichnung(wxDC& dc, bool, bool shift, bool alt_oder_raster)
{
    if (!shift || alt_oder_raster)
        return false;
    const wxColour old_text = dc.GetTextForeground();
    const wxFont old_font = dc.GetFont();
    dc.SetFont(readout_font());
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(Bezeichnung, &w, &h);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawRectangle(x_l + 3, y_o + 5, w + 4, h);
    dc.DrawText(Bezeichnung, x_l + 5, y_o + 5);
    dc.SetTextForeground(old_text);
    dc.SetFont(old_font);
    return true;
}

bool Objekt::draw_selection_frame(wxDC& dc, bool highlight, bool rahmen1, bool rahmen2)
{
    if (!rahmen1 && !rahmen2)
        return false;
    if (Selectable == 0)
        return false;
    const int w = shown_x_r - shown_x_l;
    const int h = y_u - y_o;
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(highlight || drop_mark ? wxColour(255, 0, 0) : *wxBLACK, 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(shown_x_l, y_o, w, h);
    dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(shown_x_l + 1, y_o + 1, w - 2, h - 2);

    const wxFont old_font = dc.GetFont();
    dc.SetFont(readout_font());
    const wxString line1 = wxString::Format(" x: %d y: %d ", x_l, y_o);
    const bool two = get_Position_mode() == 1;
    const wxString line2 = two ? wxString::Format(" w: %d h: %d ", x_r - x_l, y_u - y_o) : wxString();
    wxCoord w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    dc.GetTextExtent(line1, &w1, &h1);
    if (two)
        dc.GetTextExtent(line2, &w2, &h2);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawRectangle(x_l + 3, y_o + 5, std::max(w1, w2) + 4, h1 + h2);
    dc.DrawText(line1, x_l + 5, y_o + 5);
    if (two)
        dc.DrawText(line2, x_l + 5, y_o + 5 + h1);
    dc.SetFont(old_font);
    return true;
}

void draw_Eckgriffe(wxDC& dc, int x_l, int y_o, int x_r, int y_u)
{
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(x_l, y_o, 8, 8);
    dc.DrawRectangle(x_r - 8, y_o, 8, 8);
    dc.DrawRectangle(x_l, y_u - 8, 8, 8);
    dc.DrawRectangle(x_r - 8, y_u - 8, 8, 8);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(x_l + 1, y_o + 1, 6, 6);
    dc.DrawRectangle(x_r - 7, y_o + 1, 6, 6);
    dc.DrawRectangle(x_l + 1, y_u - 7, 6, 6);
    dc.DrawRectangle(x_r - 7, y_u - 7, 6, 6);
}

void zeichne_Buttonkoerper(wxDC& dc, Objekt& o, int schema, bool aktiv, const wxColour (&farben)[4])
{
    const int w = o.x_r - o.x_l, h = o.y_u - o.y_o;
    if (schema == 0) {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRectangle(o.x_l, o.y_o, w, h);
        dc.SetPen(*wxWHITE_PEN);
        dc.DrawRectangle(o.x_l + 1, o.y_o + 1, w - 2, h - 2);
    } else {
        wxColour f1 = farben[0], f2 = farben[1];
        if (schema == 1) {
            f1 = aktiv ? wxColour(230, 101, 82) : wxColour(25, 154, 239);
            f2 = aktiv ? wxColour(222, 36, 8) : wxColour(0, 117, 239);
        } else if (aktiv) {
            f1 = farben[2];
            f2 = farben[3];
        }
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(f1));
        dc.DrawRoundedRectangle(o.x_l, o.y_o, w, h, 4);
        if (h / 2 - 4 > 0)
            dc.GradientFillLinear(wxRect(o.x_l + 1, o.y_o + h / 2, w - 2, h / 2 - 4), f1, f2, wxUP);
    }
    o.shown_x_l = o.x_l;
    o.shown_x_r = o.x_r;
}

namespace {

void set_Groesse_an_Ecke(Objekt& o, int ecke, int breite, int hoehe)
{
    if (ecke == 1 || ecke == 3)
        o.x_l = o.x_r - breite;
    else
        o.x_r = o.x_l + breite;
    if (ecke == 1 || ecke == 2)
        o.y_o = o.y_u - hoehe;
    else
        o.y_u = o.y_o + hoehe;
}

}  // namespace

void fit_Buttonproportionen(Objekt& o, int ecke)
{
    const int w = o.x_r - o.x_l, h = o.y_u - o.y_o;
    if (w <= 0 || h <= 0)
        return;
    long double breite = w, hoehe = h;
    if (250.0L / w >= 30.0L / h)
        hoehe = static_cast<long double>(w) / 250.0L * 30.0L;
    else
        breite = static_cast<long double>(h) / 30.0L * 250.0L;
    set_Groesse_an_Ecke(o, ecke, int(breite), int(hoehe));
    if (o.x_r - o.x_l < 20)
        set_Groesse_an_Ecke(o, ecke, 20, o.y_u - o.y_o);
    if (o.y_u - o.y_o < 20)
        set_Groesse_an_Ecke(o, ecke, o.x_r - o.x_l, 20);
    o.shown_x_l = o.x_l;
    o.shown_x_r = o.x_r;
}

std::vector<std::pair<size_t, size_t>> umbreche_Buttontext(const wxString& text, int W,
                                                           const std::function<int(wxUniChar)>& zeichenbreite)
{
    std::vector<std::pair<size_t, size_t>> zeilen;
    const size_t n = text.length();
    size_t i = 0;
    while (i < n) {
        while (i < n && text[i] == ' ')
            ++i;
        if (i >= n)
            break;
        const size_t anfang = i;
        size_t bruch = n;  // the last blank seen after the first word
        int breite = 0;
        size_t ende = n;
        for (size_t k = anfang; k < n; ++k) {
            if (text[k] == ' ' && k > anfang)
                bruch = k;
            breite += zeichenbreite(text[k]);
            if (breite >= W && bruch != n) {
                ende = bruch;
                break;
            }
        }
        zeilen.emplace_back(anfang, ende);
        i = ende;
    }
    return zeilen;
}

void zeichne_Flaechenbeschriftung(wxDC& dc, const wxString& text, int x_l, int y_o, int x_r, int y_u, bool kasten)
{
    const int innen_w = x_r - x_l - 4, innen_h = y_u - y_o - 4;
    if (innen_w <= 0 || innen_h <= 0 || text.empty())
        return;
    // Cut at the white inner frame, so that a label longer than its box never
    // covers the objects beside it.
    wxDCClipper rahmen(dc, wxRect(x_l + 2, y_o + 2, innen_w, innen_h));
    const auto zeilen = umbreche_Buttontext(text, x_r - x_l - 10,
                                            [&dc](wxUniChar c) { return dc.GetTextExtent(wxString(c)).GetWidth(); });
    const int zeilenhoehe = dc.GetCharHeight();
    size_t sichtbar = 0;
    int breiteste = 0;
    for (int y = y_o + 5; sichtbar < zeilen.size() && y < y_u - 2; y += zeilenhoehe) {
        const auto& [anfang, ende] = zeilen[sichtbar++];
        breiteste = std::max(breiteste, dc.GetTextExtent(text.Mid(anfang, ende - anfang)).GetWidth());
    }
    if (kasten) {
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRectangle(x_l + 3, y_o + 5, breiteste + 4, int(sichtbar) * zeilenhoehe);
    }
    for (size_t i = 0; i < sichtbar; ++i)
        dc.DrawText(text.Mid(zeilen[i].first, zeilen[i].second - zeilen[i].first), x_l + 5,
                    y_o + 5 + int(i) * zeilenhoehe);
}
