// The controller page's records and background, and the record classes of the
// controller objects that exist so far.
#include "Anzeigeseite/Morsk_Export.h"
#include "Objekt/Button_Obj_Morsk.h"
#include "Objekt/CAN_Qztech_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objekt.h"
#include "Objekt/PM_Obj.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/Qztech_Sel_File.h"
#include "Objekt/SVG_Bild.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Objekt/Toggle_Text_Qztech.h"
#include "Objekt/wiz_accept_Obj.h"
#include "Anzeigeseite/Zeichenflaeche.h"
#include "Basis/Arbeitsgruppe.h"
#include "Basis/Dezimalzahl.h"
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <future>

namespace morskexport {

namespace {

using reglerdatei::Farbe;
using reglerdatei::Knoten;
using reglerdatei::Transparenz;

std::vector<Elementklasse>& klassen()
{
    static std::vector<Elementklasse> k;
    return k;
}

template <class T>
bool ist(const Objekt* o)
{
    return dynamic_cast<const T*>(o) != nullptr;
}

// Type, left, top, and the right and bottom edges the type asks for.
void put_Rechteck(AnzeigeElement& e, uint32_t typ, const Objekt& o, int x_r, int y_u)
{
    e.clear();
    e.put_u32(0, typ);
    e.put_u16(4, uint16_t(o.x_l));
    e.put_u16(6, uint16_t(o.y_o));
    e.put_u16(8, uint16_t(x_r));
    e.put_u16(10, uint16_t(y_u));
}

// A text field of `einheiten` 16-bit units: at most one character fewer, a zero unit behind.
void put_Text(AnzeigeElement& e, size_t at, const wxString& text, size_t einheiten)
{
    e.put_text16(at, text, einheiten - 1);
}

// Lock level, node, subindex and index at 12 to 19, as bus values and buttons have them.
void put_Bus(AnzeigeElement& e, const Objekt& o, const CAN_attributes& a, const Kontext& k)
{
    e.put_u32(12, uint32_t(o.Sperre));
    e.put_u8(16, Knoten(a.can_knoten, k.einstellungen));
    e.put_u8(17, uint8_t(a.can_subindex));
    e.put_u16(18, uint16_t(a.can_index));
}

int32_t Schriftnummer(const Text_attributes& t)
{
    return int32_t(t.get_pixel_font()) - 5;
}

// Font colour, back colour, font, alignment and transparency at 12 to 28, as
// file selectors and shared texts have them.
void put_Textstil(AnzeigeElement& e, const Text_attributes& t)
{
    e.put_u32(12, Farbe(t.font_colour));
    e.put_u32(16, Farbe(t.back_colour));
    e.put_i32(20, Schriftnummer(t));
    e.put_u32(24, t.align);
    e.put_u32(28, Transparenz(t.back_colour));
}

// Record types of the bus value.
constexpr uint32_t WERT = 1, WERT_FEST = 2;
constexpr int SONDERTYPE_FEST = 100;

void fuelle_Wert(AnzeigeElement& e, const Objekt& o, Kontext& k)
{
    const auto& w = dynamic_cast<const CAN_Qztech_Obj&>(o);
    // Only the fixed-text values are marked; every other special type is shown as a plain value.
    const uint32_t typ = w.Sondertype == SONDERTYPE_FEST ? WERT_FEST : WERT;
    put_Rechteck(e, typ, w, w.x_l, w.y_u);
    put_Bus(e, w, w, k);
    e.put_u32(20, Farbe(w.font_colour));
    e.put_u32(24, Farbe(w.back_colour));
    e.put_i32(28, Schriftnummer(w));
    e.put_u32(32, w.align);
    e.put_u32(36, Transparenz(w.back_colour));
    put_Text(e, 40, w.VorText, 16);
    put_Text(e, 72, w.NachText, 16);
    e.put_u8(104, uint8_t(w.show_unit));
    e.put_u8(105, uint8_t(w.numb_comma));
    e.put_u8(106, typ == WERT_FEST ? 1 : 0);
}

void fuelle_Link(AnzeigeElement& e, const Objekt& o, Kontext&)
{
    e.set_from_LinkObj(dynamic_cast<const LinkObj&>(o));
}

uint32_t Buttontyp(int m_typ)
{
    switch (m_typ) {
    case 3:
    case 5: return 5;
    case 4: return 6;
    case 6: return 16;
    default: return 4;
    }
}

uint32_t Farbe(const wxColour& c)
{
    return Farbe(c.Red(), c.Green(), c.Blue());
}

void fuelle_Button(AnzeigeElement& e, const Objekt& o, Kontext& k)
{
    const auto& b = dynamic_cast<const Button_Obj_Morsk&>(o);
    put_Rechteck(e, Buttontyp(b.m_typ), b, b.x_r, b.y_u);
    put_Bus(e, b, b, k);
    e.put_u32(20, uint32_t(b.m_farbschema));
    e.put_u32(24, Farbe(b.font_colour));
    e.put_u32(28, Farbe(uint32_t(b.font_colour_aktiv)));
    e.put_u8(32, uint8_t(Schriftnummer(b)));
    e.put_u8(33, uint8_t(b.font_aktiv - 5));
    e.put_u8(34, uint8_t(b.align));
    e.put_u8(35, uint8_t(b.align_aktiv));
    put_Text(e, 36, b.Text, 34);
    put_Text(e, 104, b.Text2, 34);
    // Scheme 1 is the device's own blue and red.
    const bool fest = b.m_farbschema == 1;
    e.put_u32(172, fest ? Farbe(25, 154, 239) : Farbe(b.m_button1_farbe1));
    e.put_u32(176, fest ? Farbe(0, 117, 239) : Farbe(b.m_button1_farbe2));
    e.put_u32(180, fest ? Farbe(230, 101, 82) : Farbe(b.m_button2_farbe1));
    e.put_u32(184, fest ? Farbe(222, 36, 8) : Farbe(b.m_button2_farbe2));
    e.put_u8(188, uint8_t(b.auto_text));
}

void fuelle_Dateiauswahl(AnzeigeElement& e, const Objekt& o, Kontext&)
{
    const auto& d = dynamic_cast<const Qztech_Sel_File&>(o);
    put_Rechteck(e, 13, d, d.x_l, d.y_u);
    put_Textstil(e, d);
    e.put_u8(32, uint8_t(d.filetyp));
    e.put_u8(33, uint8_t(d.lang_dep));
    e.put_u8(34, uint8_t(d.nodeMode));
    e.put_u8(35, uint8_t(d.selectedNode));
}

void fuelle_Bestaetigung(AnzeigeElement& e, const Objekt& o, Kontext&)
{
    const auto& w = dynamic_cast<const wiz_accept_Obj&>(o);
    put_Rechteck(e, 14, w, w.x_r, w.y_u);
    e.put_u8(12, uint8_t(w.condition));
}

// The value-change button (type 9): bus address, the four option bytes and
// the step and both limits as single-precision numbers, whatever the mode.
void fuelle_Wertaenderung(AnzeigeElement& e, const Objekt& o, Kontext& k)
{
    const auto& p = dynamic_cast<const PM_Obj&>(o);
    put_Rechteck(e, 9, p, p.x_r, p.y_u);
    e.put_u8(16, Knoten(p.can_knoten, k.einstellungen));
    e.put_u8(17, uint8_t(p.can_subindex));
    e.put_u16(18, uint16_t(p.can_index));
    e.put_u8(20, uint8_t(p.set_add));
    e.put_u8(21, uint8_t(p.raster));
    e.put_u8(22, uint8_t(p.rotate));
    e.put_u8(23, uint8_t(p.useMinMax));
    // The texts may hold a decimal comma or point, as typed under any locale.
    size_t at = 24;
    for (const wxString* zahl : {&p.Value, &p.Min, &p.Max}) {
        const float f = float(fuehrende_Dezimalzahl(*zahl));
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        e.put_u32(at, bits);
        at += 4;
    }
}

// A controller text as a shared item (type 15): no position, the text
// without prefix and suffix.
void fuelle_Textsatz(AnzeigeElement& e, const Text_attributes& t)
{
    CAN_Qztech_Text text;
    static_cast<Text_attributes&>(text) = t;
    text.x_l = text.y_o = text.x_r = text.y_u = 0;
    put_Rechteck(e, 15, text, text.x_l, text.y_o);
    put_Textstil(e, text);
    put_Text(e, 32, text.Text, 50);
}

// The head every value-dependent record shares: type, rectangle (right and
// bottom edges as the type asks), bus address, count and thresholds (a
// digital object carries 0 and 1). Returns the number of entries to index.
int put_Toggle_Kopf(AnzeigeElement& e, uint32_t typ, const Objekt& o, int x_r, int y_u, const CAN_attributes& a,
                    const Toggle_Basis& t, const Kontext& k)
{
    put_Rechteck(e, typ, o, x_r, y_u);
    e.put_u8(12, Knoten(a.can_knoten, k.einstellungen));
    e.put_u8(13, uint8_t(a.can_subindex));
    e.put_u16(14, uint16_t(a.can_index));
    const int anz = t.get_anz_index();
    e.put_u32(16, uint32_t(anz));
    for (int i = 0; i < 9; ++i)
        e.put_i32(20 + 4 * size_t(i), t.typ == 0 ? t.values[i] : (i == 1 ? 1 : 0));
    return anz;
}

// Offset of entry i's index among the shared items.
constexpr size_t eintrag_an(int i)
{
    return 56 + 4 * size_t(i);
}

// The value-dependent text (type 10): the thresholds and, per entry, the
// index of its text among the file's shared items. When the shared items
// are full it stops; the export then refuses the file as a whole.
void fuelle_Wertabhaengiger_Text(AnzeigeElement& e, const Objekt& o, Kontext& k)
{
    const auto& t = dynamic_cast<const Toggle_Text_Qztech&>(o);
    const int anz = put_Toggle_Kopf(e, 10, t, t.x_l, t.y_o, t, t, k);
    for (int i = 0; i < anz; ++i) {
        AnzeigeElement text;
        fuelle_Textsatz(text, t.entries[i]);
        const int index = k.zusaetze.nimm_Element(text);
        if (index < 0)
            return;
        e.put_i32(eintrag_an(i), index);
    }
}

// The value-dependent link area (type 12): per entry the index of a link
// area record (type 3) at (0, 0, 50, 50) with the entry's target, open and
// without password, among the file's shared items; equal targets share one.
void fuelle_Wertabhaengiger_Link(AnzeigeElement& e, const Objekt& o, Kontext& k)
{
    const auto& t = dynamic_cast<const Toggle_Link&>(o);
    const int anz = put_Toggle_Kopf(e, 12, t, t.x_r, t.y_u, t, t, k);
    for (int i = 0; i < anz; ++i) {
        LinkObj link;
        link.Ziel = t.Links[i].Ziel;
        link.Pfad = t.Links[i].Pfad;
        AnzeigeElement satz;
        satz.set_from_LinkObj(link);
        const int index = k.zusaetze.nimm_Element(satz);
        if (index < 0)
            return;
        e.put_i32(eintrag_an(i), index);
    }
}

// Entry i's device picture: the file's bytes decoded (a raster format, else
// an SVG document drawn at the object's size, else the placeholder) and
// scaled to w x h; a picture with alpha keeps it (format 27). Padded with 0xFF.
std::vector<uint8_t> Eintragsbild(const std::vector<unsigned char>& datei, int w, int h)
{
    wxImage bild;
    const bool gelesen = Pic_Obj::decode_raster(datei, bild) || svg_render(datei.data(), datei.size(), w, h, bild);
    if (!gelesen || !bild.IsOk())
        bild = Toggle_Img_Obj::Platzhalterbild();
    const int format = bild.HasAlpha() ? reglerdatei::BILD_RGB565_ALPHA : reglerdatei::BILD_RGB565;
    bild.Rescale(w, h, wxIMAGE_QUALITY_NORMAL);
    std::vector<uint8_t> d = reglerdatei::Geraetebild(bild, w, h, format);
    reglerdatei::fuelle_auf(d);
    return d;
}

constexpr uint32_t KEIN_BILD = 0xFFFFFFFF;

// The value-dependent picture (type 11): per entry the index of its device
// picture among the file's shared items, stored once per file for the same
// file bytes at the same size. An entry without a picture file or without
// loaded bytes, and every entry of an object without area, has none.
void fuelle_Wertabhaengiges_Bild(AnzeigeElement& e, const Objekt& o, Kontext& k)
{
    const auto& b = dynamic_cast<const Toggle_Img_Obj&>(o);
    const int anz = put_Toggle_Kopf(e, 11, b, b.x_r, b.y_u, b, b, k);
    const int w = b.x_r - b.x_l, h = b.y_u - b.y_o;
    for (int i = 0; i < anz; ++i) {
        uint32_t index = KEIN_BILD;
        const wxString pfad = b.Bilder[i] ? b.get_Img_Pfad(unsigned(i), k.projektordner) : wxString();
        if (w > 0 && h > 0 && !pfad.empty()) {
            const std::vector<unsigned char>& datei = *b.Bilder[i];
            const int n = k.zusaetze.nimm_Bild(pfad, b.Bilder[i], b.x_l, b.x_r, b.y_o, b.y_u,
                                               [&] { return Eintragsbild(datei, w, h); });
            if (n < 0)
                return;
            index = uint32_t(n);
        }
        e.put_u32(eintrag_an(i), index);
    }
}

const Elementklasse_Eintrag link_eintrag({10, ist<LinkObj>, fuelle_Link});
const Elementklasse_Eintrag wertabhaengiger_link_eintrag({20, ist<Toggle_Link>, fuelle_Wertabhaengiger_Link});
const Elementklasse_Eintrag wert_eintrag({30, ist<CAN_Qztech_Obj>, fuelle_Wert});
const Elementklasse_Eintrag bestaetigung_eintrag({40, ist<wiz_accept_Obj>, fuelle_Bestaetigung, true});
const Elementklasse_Eintrag auswahl_eintrag({50, ist<Qztech_Sel_File>, fuelle_Dateiauswahl, true});
const Elementklasse_Eintrag button_eintrag({60, ist<Button_Obj_Morsk>, fuelle_Button});
const Elementklasse_Eintrag wertaenderung_eintrag({70, ist<PM_Obj>, fuelle_Wertaenderung});
const Elementklasse_Eintrag wertabhaengiger_text_eintrag({80, ist<Toggle_Text_Qztech>, fuelle_Wertabhaengiger_Text});
const Elementklasse_Eintrag wertabhaengiges_bild_eintrag({90, ist<Toggle_Img_Obj>, fuelle_Wertabhaengiges_Bild});

// The page's start: white, the display picture drawn on it.
void zeichne_Grund(wxDC& dc, const wxBitmap& reglerbild, bool format_FO)
{
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // The smaller display shows the picture from its row 30 on.
    if (reglerbild.IsOk())
        dc.DrawBitmap(reglerbild, 0, format_FO ? 0 : -30);
}

bool macht_Element(const Objekt* o)
{
    for (const Elementklasse& k : klassen())
        if (k.passt(o))
            return true;
    return false;
}

}  // namespace

Elementklasse_Eintrag::Elementklasse_Eintrag(const Elementklasse& klasse)
{
    auto& k = klassen();
    k.insert(std::upper_bound(k.begin(), k.end(), klasse,
                              [](const Elementklasse& a, const Elementklasse& b) { return a.rang < b.rang; }),
             klasse);
}

std::vector<AnzeigeElement> collect_Elemente(Objekt* liste, Kontext& k)
{
    std::vector<AnzeigeElement> elemente;
    for (const Elementklasse& klasse : klassen()) {
        if (klasse.nur_Assistent && !k.einstellungen.assistent)
            continue;
        for (Objekt* o = liste; o; o = o->get_next()) {
            if (elemente.size() >= size_t(reglerdatei::MAX_ELEMENTE))
                return elemente;
            if (!klasse.passt(o))
                continue;
            elemente.emplace_back();
            klasse.fuelle(elemente.back(), *o, k);
        }
    }
    return elemente;
}

bool ist_statisch(const Objekt* o)
{
    // Objects that make records are never drawn, whatever they derive from.
    if (macht_Element(o))
        return false;
    if (ist<Pic_Obj>(o) || ist<Linie_Obj>(o) || ist<Geometrie_Obj>(o))
        return true;
    return ist<CAN_Qztech_Text>(o) && o->get_Sondertype() == SONDERTYPE_FEST;
}

wxImage render_Hintergrund(Objekt* liste, const wxBitmap& reglerbild, bool format_FO)
{
    const int w = format_FO ? reglerdatei::BREITE : reglerdatei::BREITE_KLEIN;
    const int h = format_FO ? reglerdatei::HOEHE : reglerdatei::HOEHE_KLEIN;
    wxBitmap bild(w, h, 24);
    {
        wxMemoryDC dc(bild);
        zeichne_Grund(dc, reglerbild, format_FO);
        for (Objekt* o = liste; o; o = o->get_next())
            if (ist_statisch(o))
                o->draw(dc, false, false, false);
    }
    return bild.ConvertToImage();
}

struct Seitenfolge::Daten
{
    // A page on its way; a place keeps its bitmap from page to page.
    struct Platz
    {
        wxBitmap bild;
        std::vector<AnzeigeElement> elemente;
        Flaechenzeilen zeilen;  // the drawn surface, or none
        const uint8_t* bereit = nullptr;  // the surface's rows when they hold the page's start again
        wxImage ersatz;         // the toolkit's picture of the background, drawn without a surface
        std::shared_ptr<const std::vector<uint8_t>> gepackt;  // null when it could not be packed
        std::promise<void> fertig;
        std::future<void> fertig_ist;
    };

    Daten(const wxImage& reglerbild, reglerdatei::Inhalt& inhalt, int arbeiter);
    Platz& freier_Platz();
    void zeichne(Platz& p, Objekt* liste);
    void mache(Platz& p);
    void kopiere_Grund(uint8_t* daten, size_t schritt) const;
    // Appends the pages at the front that are done, in page order; with
    // `bis_zum_Ende` until none is left.
    void haenge_fertige(bool bis_zum_Ende);

    reglerdatei::Inhalt& inhalt;
    const bool format_FO;
    const int w, h;
    const wxBitmap reglerbitmap;
    // The display picture as a page's surface starts, white under it and
    // from row 30 on in the smaller format, w x h words; empty when the
    // toolkit draws without such a surface.
    std::vector<uint32_t> grund;
    std::vector<uint8_t> leer;  // the device picture of a page with nothing drawn into it
    reglerdatei::Hintergrundpacker packer;
    bool ok = true;
    std::vector<std::unique_ptr<Platz>> plaetze;
    std::vector<Platz*> frei;
    std::deque<Platz*> unterwegs;
    Arbeitsgruppe gruppe;  // last: its jobs end before the places go
};

Seitenfolge::Daten::Daten(const wxImage& reglerbild, reglerdatei::Inhalt& inhalt, int arbeiter)
    : inhalt(inhalt), format_FO(inhalt.format_FO), w(format_FO ? reglerdatei::BREITE : reglerdatei::BREITE_KLEIN),
      h(format_FO ? reglerdatei::HOEHE : reglerdatei::HOEHE_KLEIN), reglerbitmap(reglerbild), gruppe(arbeiter)
{
    // Drawn once as every page's background starts; the pages start from a copy.
    wxBitmap bild(w, h, 24);
    Flaechenzeilen z;
    if (!zeichne_auf_Flaeche(
            bild, CAIRO_FORMAT_RGB24, [](uint8_t*, size_t) {},
            [this](wxDC& dc) { zeichne_Grund(dc, reglerbitmap, format_FO); }, z))
        return;
    grund.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        std::memcpy(grund.data() + size_t(w) * size_t(y), z.daten + z.schritt * size_t(y), 4 * size_t(w));
    leer = reglerdatei::Geraetebild(reinterpret_cast<const uint8_t*>(grund.data()), 4 * size_t(w), w, h);
}

Seitenfolge::Daten::Platz& Seitenfolge::Daten::freier_Platz()
{
    // One page more than workers keeps them busy while the next page is drawn.
    const size_t hoechstens = size_t(gruppe.get_Anzahl()) + 2;
    haenge_fertige(false);
    while (frei.empty() && plaetze.size() >= hoechstens) {
        unterwegs.front()->fertig_ist.wait();
        haenge_fertige(false);
    }
    if (frei.empty())
        return *plaetze.emplace_back(std::make_unique<Platz>());
    Platz* p = frei.back();
    frei.pop_back();
    return *p;
}

void Seitenfolge::Daten::zeichne(Platz& p, Objekt* liste)
{
    p.zeilen = {};
    if (grund.empty()) {
        p.ersatz = render_Hintergrund(liste, reglerbitmap, format_FO);
        return;
    }
    std::vector<Objekt*> statisch;
    for (Objekt* o = liste; o; o = o->get_next())
        if (ist_statisch(o))
            statisch.push_back(o);
    if (statisch.empty())
        return;
    if (!p.bild.IsOk())
        p.bild = wxBitmap(w, h, 24);
    const auto fuelle = [this, &p](uint8_t* daten, size_t schritt) {
        if (daten != p.bereit)
            kopiere_Grund(daten, schritt);
    };
    const auto zeichne = [&statisch](wxDC& dc) {
        // The state render_Hintergrund leaves for the objects.
        dc.SetBackground(*wxWHITE_BRUSH);
        for (Objekt* o : statisch)
            o->draw(dc, false, false, false);
    };
    if (!zeichne_auf_Flaeche(p.bild, CAIRO_FORMAT_RGB24, fuelle, zeichne, p.zeilen))
        p.ersatz = render_Hintergrund(liste, reglerbitmap, format_FO);
    p.bereit = nullptr;
}

void Seitenfolge::Daten::kopiere_Grund(uint8_t* daten, size_t schritt) const
{
    for (int y = 0; y < h; ++y)
        std::memcpy(daten + schritt * size_t(y), grund.data() + size_t(w) * size_t(y), 4 * size_t(w));
}

void Seitenfolge::Daten::mache(Platz& p)
{
    std::vector<uint8_t> bild;
    if (p.zeilen.daten) {
        bild = reglerdatei::Geraetebild(p.zeilen.daten, p.zeilen.schritt, w, h);
        // The surface is the worker's until the job is done: it starts the
        // place's next page there, off the window thread.
        kopiere_Grund(const_cast<uint8_t*>(p.zeilen.daten), p.zeilen.schritt);
        p.bereit = p.zeilen.daten;
    } else if (p.ersatz.IsOk())
        bild = reglerdatei::Geraetebild(p.ersatz, p.ersatz.GetWidth(), p.ersatz.GetHeight(), reglerdatei::BILD_RGB565);
    p.gepackt = packer.packe(bild.empty() ? leer : bild);
}

void Seitenfolge::Daten::haenge_fertige(bool bis_zum_Ende)
{
    while (!unterwegs.empty()) {
        Platz& p = *unterwegs.front();
        if (bis_zum_Ende)
            p.fertig_ist.wait();
        else if (p.fertig_ist.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        if (ok && p.gepackt) {
            inhalt.seiten.emplace_back();
            reglerdatei::haenge_gepackten_Seitenblock_an(p.elemente, *p.gepackt, inhalt.seitendaten,
                                                         inhalt.seiten.back());
        } else {
            ok = false;
        }
        p.gepackt.reset();
        p.ersatz = wxImage();
        unterwegs.pop_front();
        frei.push_back(&p);
    }
}

Seitenfolge::Seitenfolge(const wxImage& reglerbild, reglerdatei::Inhalt& inhalt, int arbeiter)
    : d(std::make_unique<Daten>(reglerbild, inhalt, arbeiter))
{
}

Seitenfolge::~Seitenfolge()
{
    d->gruppe.beende();
}

bool Seitenfolge::nimm(Objekt* liste, Kontext& k)
{
    if (!d->ok)
        return false;
    Daten::Platz& p = d->freier_Platz();
    p.elemente = collect_Elemente(liste, k);
    d->zeichne(p, liste);
    p.fertig = std::promise<void>();
    p.fertig_ist = p.fertig.get_future();
    d->unterwegs.push_back(&p);
    d->gruppe.auftrag([this, &p] {
        d->mache(p);
        p.fertig.set_value();
    });
    d->haenge_fertige(false);
    return d->ok;
}

bool Seitenfolge::beende()
{
    d->haenge_fertige(true);
    return d->ok;
}

}  // namespace morskexport
