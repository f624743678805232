// The controller page's records and background, and the record classes of the
// controller objects that exist so far.
#include "Familien/Morsk/Morsk_Export.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include "Objekt/PM_Obj.h"
#include "Objekt/Pic_Obj.h"
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Objekt/SVG_Bild.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Familien/Morsk/wiz_accept_Obj.h"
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
#include <mutex>
#include <typeinfo>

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
        wxString pfad;
        if (b.Bilder[i]) {
            auto [bekannt, neu] = k.bildpfade.try_emplace({b.Pfad[i], b.APfad[i]});
            if (neu)
                bekannt->second = b.get_Img_Pfad(unsigned(i), k.projektordner);
            pfad = bekannt->second;
        }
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

// What the passes and the background ask of an object's type: the classes
// of the table that take it (bit i for the i-th; the table holds far fewer
// than 64), whether it is a picture, line or shape, whether it is a
// controller text, and whether its copy is of its own type.
struct Art
{
    const std::type_info* typ;
    uint64_t klassen;
    bool zeichnet;
    bool text;
    bool kopie_gleich;
};

// Asked once per type: a page asks the table for each of its objects.
Art Art_von(const Objekt* o)
{
    static std::mutex sperre;
    static std::vector<Art> arten;
    const std::type_info& typ = typeid(*o);
    std::lock_guard<std::mutex> l(sperre);
    for (const Art& a : arten)
        if (a.typ == &typ)
            return a;
    const std::unique_ptr<Objekt> kopie(const_cast<Objekt*>(o)->clone());
    Art a{&typ, 0, ist<Pic_Obj>(o) || ist<Linie_Obj>(o) || ist<Geometrie_Obj>(o), ist<CAN_Qztech_Text>(o),
          kopie && typeid(*kopie) == typ};
    const std::vector<Elementklasse>& k = klassen();
    for (size_t i = 0; i < k.size(); ++i)
        if (k[i].passt(o))
            a.klassen |= uint64_t(1) << i;
    arten.push_back(a);
    return a;
}

}  // namespace

Elementklasse_Eintrag::Elementklasse_Eintrag(const Elementklasse& klasse)
{
    auto& k = klassen();
    k.insert(std::upper_bound(k.begin(), k.end(), klasse,
                              [](const Elementklasse& a, const Elementklasse& b) { return a.rang < b.rang; }),
             klasse);
}

namespace {

std::vector<AnzeigeElement> sammle(const std::vector<Objekt*>& liste, Kontext& k)
{
    std::vector<std::pair<Objekt*, uint64_t>> objekte;
    for (Objekt* o : liste)
        objekte.emplace_back(o, Art_von(o).klassen);
    std::vector<AnzeigeElement> elemente;
    const std::vector<Elementklasse>& klassen_ = klassen();
    for (size_t i = 0; i < klassen_.size(); ++i) {
        const Elementklasse& klasse = klassen_[i];
        if (klasse.nur_Assistent && !k.einstellungen.assistent)
            continue;
        for (const auto& [o, arten] : objekte) {
            if (elemente.size() >= size_t(reglerdatei::MAX_ELEMENTE))
                return elemente;
            if (!(arten >> i & 1))
                continue;
            elemente.emplace_back();
            klasse.fuelle(elemente.back(), *o, k);
        }
    }
    return elemente;
}

// The objects of a page's list as its flat copy has them, in its order: a
// group's members in its place. An object whose copy is of another type is
// taken as that copy, kept in `kopien`.
void flach(Objekt* o, std::vector<Objekt*>& objekte, std::vector<std::unique_ptr<Objekt>>& kopien);

void flach_eines(Objekt* o, std::vector<Objekt*>& objekte, std::vector<std::unique_ptr<Objekt>>& kopien)
{
    if (auto* g = dynamic_cast<Gruppe_Obj*>(o)) {
        flach(g->get_Childs(), objekte, kopien);
    } else if (Art_von(o).kopie_gleich) {
        objekte.push_back(o);
    } else {
        kopien.emplace_back(o->clone());
        kopien.back()->set_next(nullptr);
        objekte.push_back(kopien.back().get());
    }
}

void flach(Objekt* o, std::vector<Objekt*>& objekte, std::vector<std::unique_ptr<Objekt>>& kopien)
{
    for (; o; o = o->get_next())
        flach_eines(o, objekte, kopien);
}

}  // namespace

std::vector<AnzeigeElement> collect_Elemente(Objekt* liste, Kontext& k)
{
    std::vector<Objekt*> objekte;
    for (Objekt* o = liste; o; o = o->get_next())
        objekte.push_back(o);
    return sammle(objekte, k);
}

bool ist_statisch(const Objekt* o)
{
    // Objects that make records are never drawn, whatever they derive from.
    const Art a = Art_von(o);
    if (a.klassen)
        return false;
    return a.zeichnet || (a.text && o->get_Sondertype() == SONDERTYPE_FEST);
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
    // A bitmap the pages are drawn on, kept from page to page; a worker has
    // it from the drawing until it has converted it.
    struct Flaeche
    {
        wxBitmap bild;
        const uint8_t* bereit = nullptr;  // the surface's rows when they hold the page's start again
        bool in_Arbeit = false;
        std::promise<void> frei;
        std::future<void> frei_ist;
    };
    // A page on its way.
    struct Seite
    {
        std::vector<AnzeigeElement> elemente;
        Flaeche* flaeche = nullptr;  // with the drawn surface's rows
        Flaechenzeilen zeilen;
        wxImage ersatz;  // the toolkit's picture of the background, drawn without a surface
        // Null when it could not be packed; may be packed by another page's job still.
        std::shared_future<reglerdatei::Hintergrundpacker::Strom> gepackt;
        std::promise<void> fertig;
        std::future<void> fertig_ist = fertig.get_future();
    };

    Daten(const wxImage& reglerbild, reglerdatei::Inhalt& inhalt, int arbeiter);
    Flaeche& freie_Flaeche();
    void zeichne(Seite& s, const std::vector<Objekt*>& objekte);
    void mache(Seite& s);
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
    std::vector<std::unique_ptr<Flaeche>> flaechen;
    std::deque<std::unique_ptr<Seite>> unterwegs;
    Arbeitsgruppe gruppe;  // last: its jobs end before the pages and bitmaps go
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

Seitenfolge::Daten::Flaeche& Seitenfolge::Daten::freie_Flaeche()
{
    // Two bitmaps more than workers keep them busy while the next page is drawn.
    const size_t hoechstens = size_t(gruppe.get_Anzahl()) + 2;
    for (;;) {
        for (const auto& f : flaechen) {
            if (f->in_Arbeit && f->frei_ist.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                f->in_Arbeit = false;
            if (!f->in_Arbeit)
                return *f;
        }
        if (flaechen.size() < hoechstens)
            return *flaechen.emplace_back(std::make_unique<Flaeche>());
        // The bitmaps go round in turn: the one handed over first is done first.
        flaechen.front()->frei_ist.wait();
        std::rotate(flaechen.begin(), flaechen.begin() + 1, flaechen.end());
    }
}

void Seitenfolge::Daten::zeichne(Seite& s, const std::vector<Objekt*>& objekte)
{
    // Drawing may change an object (a picture keeps its scaled copy): the
    // page's own objects stay as they are, copies of them are drawn.
    Objekt* liste = nullptr;
    Objekt* ende = nullptr;
    std::vector<Objekt*> statisch;
    for (Objekt* o : objekte)
        if (ist_statisch(o)) {
            Objekt* kopie = o->clone();
            kopie->set_next(nullptr);
            if (ende)
                ende->set_next(kopie);
            else
                liste = kopie;
            ende = kopie;
            statisch.push_back(kopie);
        }
    const struct Loescher
    {
        Objekt* liste;
        ~Loescher() { Objektliste::delete_Objekte(liste); }
    } loescher{liste};
    if (grund.empty()) {
        s.ersatz = render_Hintergrund(liste, reglerbitmap, format_FO);
        return;
    }
    if (statisch.empty())
        return;
    Flaeche& f = freie_Flaeche();
    if (!f.bild.IsOk())
        f.bild = wxBitmap(w, h, 24);
    const uint8_t* bereit = f.bereit;
    f.bereit = nullptr;
    const auto fuelle = [this, bereit](uint8_t* daten, size_t schritt) {
        if (daten != bereit)
            kopiere_Grund(daten, schritt);
    };
    const auto zeichne = [&statisch](wxDC& dc) {
        // The state render_Hintergrund leaves for the objects.
        dc.SetBackground(*wxWHITE_BRUSH);
        for (Objekt* o : statisch)
            o->draw(dc, false, false, false);
    };
    if (!zeichne_auf_Flaeche(f.bild, CAIRO_FORMAT_RGB24, fuelle, zeichne, s.zeilen)) {
        s.ersatz = render_Hintergrund(liste, reglerbitmap, format_FO);
        return;
    }
    s.flaeche = &f;
    f.in_Arbeit = true;
    f.frei = std::promise<void>();
    f.frei_ist = f.frei.get_future();
}

void Seitenfolge::Daten::kopiere_Grund(uint8_t* daten, size_t schritt) const
{
    for (int y = 0; y < h; ++y)
        std::memcpy(daten + schritt * size_t(y), grund.data() + size_t(w) * size_t(y), 4 * size_t(w));
}

void Seitenfolge::Daten::mache(Seite& s)
{
    std::vector<uint8_t> bild;
    if (Flaeche* f = s.flaeche) {
        bild = reglerdatei::Geraetebild(s.zeilen.daten, s.zeilen.schritt, w, h);
        // The surface is the worker's until it is handed back: it starts the
        // bitmap's next page there, off the window thread.
        kopiere_Grund(const_cast<uint8_t*>(s.zeilen.daten), s.zeilen.schritt);
        f->bereit = s.zeilen.daten;
        f->frei.set_value();
    } else if (s.ersatz.IsOk()) {
        bild = reglerdatei::Geraetebild(s.ersatz, s.ersatz.GetWidth(), s.ersatz.GetHeight(), reglerdatei::BILD_RGB565);
    }
    s.gepackt = packer.packe_bald(bild.empty() ? leer : bild);
}

void Seitenfolge::Daten::haenge_fertige(bool bis_zum_Ende)
{
    while (!unterwegs.empty()) {
        Seite& s = *unterwegs.front();
        const auto fertig = [](const auto& f) {
            return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        };
        if (!bis_zum_Ende && (!fertig(s.fertig_ist) || !fertig(s.gepackt)))
            return;
        s.fertig_ist.wait();
        if (const reglerdatei::Hintergrundpacker::Strom strom = s.gepackt.get(); ok && strom) {
            inhalt.seiten.emplace_back();
            reglerdatei::haenge_gepackten_Seitenblock_an(s.elemente, *strom, inhalt.seitendaten,
                                                         inhalt.seiten.back());
        } else {
            ok = false;
        }
        unterwegs.pop_front();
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

bool Seitenfolge::nimm(Objekt* erstes, Kontext& k)
{
    std::vector<Objekt*> objekte;
    for (Objekt* o = erstes; o; o = o->get_next())
        objekte.push_back(o);
    return nimm(objekte, k);
}

bool Seitenfolge::nimm(const std::vector<Objekt*>& oben, Kontext& k)
{
    if (!d->ok)
        return false;
    // A page waiting to be appended holds its records and its stream only:
    // many may wait while a background equal to theirs is being packed.
    const size_t hoechstens = 8 * (size_t(d->gruppe.get_Anzahl()) + 1);
    d->haenge_fertige(false);
    while (d->unterwegs.size() >= hoechstens) {
        Daten::Seite& vorn = *d->unterwegs.front();
        vorn.fertig_ist.wait();
        vorn.gepackt.wait();
        d->haenge_fertige(false);
    }
    auto seite = std::make_unique<Daten::Seite>();
    Daten::Seite& s = *seite;
    std::vector<Objekt*> objekte;
    std::vector<std::unique_ptr<Objekt>> kopien;
    for (Objekt* o : oben)
        flach_eines(o, objekte, kopien);
    s.elemente = sammle(objekte, k);
    d->zeichne(s, objekte);
    d->unterwegs.push_back(std::move(seite));
    d->gruppe.auftrag([this, &s] {
        d->mache(s);
        s.fertig.set_value();
    });
    return d->ok;
}

bool Seitenfolge::beende()
{
    d->haenge_fertige(true);
    return d->ok;
}

}  // namespace morskexport
