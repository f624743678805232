// The touch page file and page picture of one page.
#include "Familien/Lirvo/Lirvo_Export.h"
#include "Anzeigeseite/Exportmeldungen.h"
#include "Basis/Dateizugang.h"
#include "Familien/Lirvo/Lirvo_Klassen.h"
#include "Anzeigeseite/Zeichenflaeche.h"
#include "DalvinDatDatei/Bytes.h"
#include "DalvinDatDatei/DatSchreiber.h"
#include "Basis/Datenverzeichnis.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Basis/SichereDatei.h"
#include "Basis/PNG_Kodierer.h"
#include "Basis/Arbeitsgruppe.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include "font/Geraetefarben.h"
#include "font/GlyphCache.h"
#include <wx/mstream.h>
#include <wx/dcmemory.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/imagpng.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <cairo.h>
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace touchexport {

namespace {

using namespace touchdatei;

int Kopftext_Platz(int sondertype)
{
    for (int i = 0; i < 5; ++i)
        if (KOPFTEXT_TYPEN[i] == sondertype)
            return i;
    return -1;
}

// Drawn into the page picture: pictures, shapes, lines and fixed texts.
bool ins_Seitenbild(const Objekt* o)
{
    return dynamic_cast<const Pic_Obj*>(o) || dynamic_cast<const Geometrie_Obj*>(o) || lirvo::ist_Linie(o) ||
           (o->get_Sondertype() == 100 &&
            (lirvo::ist_Pontor_Text(o) || (lirvo::ist_Text(o) && !lirvo::ist_Wert(o))));
}

// Drawn into the picture layer of the page file.
bool in_die_Ebene(const Objekt* o)
{
    if (o->get_Sondertype() == 100 || lirvo::ist_Linie(o) || dynamic_cast<const Geometrie_Obj*>(o))
        return true;
    const auto* p = dynamic_cast<const Pic_Obj*>(o);
    return p && (p->Type == 0 || p->Type == 6 || p->Type == 7);
}

bool zeichnet_etwas(Objekt* liste, bool (*passt)(const Objekt*))
{
    for (Objekt* o = liste; o; o = o->get_next())
        if (passt(o))
            return true;
    return false;
}

void zeichne(wxDC& dc, Objekt* liste, bool (*passt)(const Objekt*))
{
    for (Objekt* o = liste; o; o = o->get_next())
        if (passt(o))
            o->draw(dc, false, false, false);
}

// Page pictures are mostly plain areas: one row filter (sub) and a quick level
// keep the file small without libpng trying every filter on every row.
const PNG_Kodierer::Einstellungen SEITENBILD_PNG{0x10, 3};

// The toolkit's writer would write this picture in a form of its own
// (palette, mask, resolution or settings): it is left to the toolkit.
bool fuer_das_Toolkit(const wxImage& b)
{
    if (b.HasMask())
        return true;
#if wxUSE_PALETTE
    if (b.HasPalette())
        return true;
#endif
    for (const wxString& o :
         {wxString(wxIMAGE_OPTION_PNG_FORMAT), wxString(wxIMAGE_OPTION_PNG_BITDEPTH),
          wxString(wxIMAGE_OPTION_PNG_FILTER), wxString(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL),
          wxString(wxIMAGE_OPTION_PNG_COMPRESSION_MEM_LEVEL), wxString(wxIMAGE_OPTION_PNG_COMPRESSION_STRATEGY),
          wxString(wxIMAGE_OPTION_PNG_COMPRESSION_BUFFER_SIZE), wxIMAGE_OPTION_RESOLUTION, wxIMAGE_OPTION_RESOLUTIONX,
          wxIMAGE_OPTION_RESOLUTIONY, wxIMAGE_OPTION_RESOLUTIONUNIT})
        if (b.HasOption(o))
            return true;
    return false;
}

// The rows of a picture: red, green, blue straight from its data; with alpha
// interleaved.
class Bildzeilen : public PNG_Kodierer::Zeilenquelle
{
public:
    explicit Bildzeilen(const wxImage& b) : bild(b) {}
    const uint8_t* zeile(int y, uint8_t* puffer) override
    {
        const size_t w = size_t(bild.GetWidth());
        const uint8_t* rgb = bild.GetData() + 3 * w * size_t(y);
        if (!bild.HasAlpha())
            return rgb;
        const uint8_t* a = bild.GetAlpha() + w * size_t(y);
        for (size_t x = 0; x < w; ++x) {
            puffer[4 * x] = rgb[3 * x];
            puffer[4 * x + 1] = rgb[3 * x + 1];
            puffer[4 * x + 2] = rgb[3 * x + 2];
            puffer[4 * x + 3] = a[x];
        }
        return puffer;
    }

private:
    const wxImage& bild;
};

// The page picture's first pixel is never fully opaque nor fully transparent.
void markiere_erstes_Pixel(uint8_t* rgba)
{
    if (rgba[3] == 255)
        rgba[3] = 254;
    else if (rgba[3] == 0)
        rgba[3] = 1;
}

// The rows of the page picture from its drawing surface (premultiplied
// 0xAARRGGBB words), converted as the toolkit converts a bitmap to an image:
// alpha 0 gives black, any other alpha each channel * 255 / alpha, rounded.
class Flaechenzeilen : public PNG_Kodierer::Zeilenquelle
{
public:
    Flaechenzeilen(const uint8_t* d, int s) : daten(d), schritt(s) {}
    const uint8_t* zeile(int y, uint8_t* puffer) override
    {
        const uint8_t* p = daten + size_t(schritt) * size_t(y);
        uint8_t* z = puffer;
        for (int x = 0; x < BREITE; ++x, z += 4) {
            // Most of a page picture is transparent: eight such pixels at once.
            if (x % 8 == 0 && x + 8 <= BREITE) {
                uint32_t acht[8];
                std::memcpy(acht, p + 4 * x, sizeof acht);
                uint32_t oder = 0;
                for (uint32_t w : acht)
                    oder |= w;
                if (oder == 0) {
                    std::memset(z, 0, sizeof acht);
                    z += sizeof acht - 4;
                    x += 7;
                    continue;
                }
            }
            uint32_t w;
            std::memcpy(&w, p + 4 * x, 4);
            z[3] = Flaechenpixel(w, z);
        }
        if (y == 0)
            markiere_erstes_Pixel(puffer);
        return puffer;
    }

private:
    const uint8_t* daten;
    int schritt;
};

// The page picture of a page with nothing drawn into it: white, transparent.
class Leerzeilen : public PNG_Kodierer::Zeilenquelle
{
public:
    const uint8_t* zeile(int y, uint8_t* puffer) override
    {
        for (int x = 0; x < BREITE; ++x) {
            puffer[4 * x] = puffer[4 * x + 1] = puffer[4 * x + 2] = 255;
            puffer[4 * x + 3] = 0;
        }
        if (y == 0)
            markiere_erstes_Pixel(puffer);
        return puffer;
    }
};

// The page picture without a cairo surface: the toolkit's image of it.
class Ersatzzeilen : public Bildzeilen
{
public:
    using Bildzeilen::Bildzeilen;
    const uint8_t* zeile(int y, uint8_t* puffer) override
    {
        const uint8_t* z = Bildzeilen::zeile(y, puffer);
        if (y == 0)
            markiere_erstes_Pixel(puffer);
        return z;
    }
};

bool schreibe_Bytes(wxOutputStream& aus, const std::vector<uint8_t>& bytes)
{
    aus.Write(bytes.data(), bytes.size());
    return aus.IsOk() && aus.LastWrite() == bytes.size();
}

// The image surface a memory DC draws on when the toolkit draws with cairo, of
// the format and page size asked for; null otherwise.
cairo_surface_t* Oberflaeche(wxMemoryDC& dc, cairo_format_t format)
{
    return Bildflaeche(dc, format, BREITE, HOEHE);
}

}  // namespace

// One page on its way: its two pictures drawn on the window thread, its files
// made by the workers from them and written in page order on the window
// thread. A place keeps its bitmaps and buffers from page to page.
struct Seitenarbeit
{
    wxBitmap bild, ebene;                 // page picture (with alpha) and picture layer as the toolkit draws them
    const uint8_t* bild_pixel = nullptr;  // the page picture's cairo surface, premultiplied
    int bild_schritt = 0;
    const uint8_t* ebene_pixel = nullptr;  // the layer's cairo surface, 0x..RRGGBB words
    int ebene_schritt = 0;
    bool bild_gezeichnet = false, ebene_gezeichnet = false;
    wxImage bild_ersatz;   // the page picture as the toolkit converts it, without a cairo surface
    wxImage ebene_ersatz;  // the layer as the toolkit converts it, without a cairo surface

    Seiteninhalt inhalt;
    int seiten_nr = 0;
    wxString designer;
    bool still = false;

    PNG_Kodierer png;
    const std::vector<uint8_t>* png_bytes = nullptr;  // null when it could not be encoded
    std::vector<uint8_t> datei;
    int offen = 0;  // jobs not done yet
};

namespace {

// The places of finished runs, kept for the next one: first touching the
// fresh memory of a place's bitmaps and buffers costs more than drawing and
// converting the page itself. Used on the window thread; kept to the end.
std::vector<std::unique_ptr<Seitenarbeit>>& Vorrat()
{
    static auto* vorrat = new std::vector<std::unique_ptr<Seitenarbeit>>;
    return *vorrat;
}

}  // namespace

class Seitenfolge
{
public:
    explicit Seitenfolge(int arbeiter) : arbeiterzahl(arbeiter), gruppe(arbeiter) {}
    ~Seitenfolge();
    Seitenfolge(const Seitenfolge&) = delete;
    Seitenfolge& operator=(const Seitenfolge&) = delete;

    // Draws the page and hands its files to the workers and the writer. The
    // result code of write_Seite: 0, or that of the first page of the run
    // that could not be written (after its message).
    int nimm(Objekt* liste, int seiten_nr, const Kontext& k, Exportordner& lirvo);
    // Waits until every page is written; the same result codes.
    int beende();

private:
    Seitenarbeit* freier_Platz();
    void zeichne_Bild(Seitenarbeit& a, Objekt* liste);
    void zeichne_Ebene(Seitenarbeit& a, Objekt* liste);
    void mache_Bild(Seitenarbeit& a);
    void mache_Datei(Seitenarbeit& a);
    void auftrag(Seitenarbeit& a, void (Seitenfolge::*was)(Seitenarbeit&));
    // Writes the pages at the front that are done, in page order; with
    // `bis_zum_Ende` until none is left. After a failure pages are dropped.
    void schreibe_fertige(bool bis_zum_Ende);
    int schreibe(Seitenarbeit& a);
    // The failure of the run, shown once (on the window thread).
    int melde();

    const int arbeiterzahl;
    std::vector<std::unique_ptr<Seitenarbeit>> plaetze;
    wxImage weiss;  // white and transparent: what the page picture starts from without a cairo surface

    std::once_flag leer_einmal;
    PNG_Kodierer leer;  // the page picture of a page with nothing in it
    bool leer_ok = false;

    // The run's export folder: used by one thread at a time, the writer's
    // while pages are on their way.
    Exportordner* ordner = nullptr;

    std::mutex sperre;  // guards everything below but the workers
    std::condition_variable fertig;
    std::thread schreiber;
    std::vector<Seitenarbeit*> frei;
    std::deque<Seitenarbeit*> unterwegs;
    bool schreiben_aus = false;  // the writer stops when every page is written
    bool verwerfen = false;      // pages not written yet are dropped
    int fehler = 0;
    wxString fehlerpfad;
    bool fehler_still = false, gemeldet = false;

    Arbeitsgruppe gruppe;  // last: its jobs use the members above
};

Seitenfolge::~Seitenfolge()
{
    {
        std::lock_guard<std::mutex> l(sperre);
        schreiben_aus = verwerfen = true;
    }
    fertig.notify_all();
    if (schreiber.joinable())
        schreiber.join();
    gruppe.beende();
    for (auto& p : plaetze)
        Vorrat().push_back(std::move(p));
}

void Seitenfolge::auftrag(Seitenarbeit& a, void (Seitenfolge::*was)(Seitenarbeit&))
{
    gruppe.auftrag([this, &a, was] {
        (this->*was)(a);
        {
            std::lock_guard<std::mutex> l(sperre);
            --a.offen;
        }
        fertig.notify_all();
    });
}

Seitenarbeit* Seitenfolge::freier_Platz()
{
    std::unique_lock<std::mutex> l(sperre);
    // One place more than workers keeps them busy while the next page is drawn.
    if (frei.empty() && int(plaetze.size()) <= arbeiterzahl) {
        if (Vorrat().empty()) {
            plaetze.push_back(std::make_unique<Seitenarbeit>());
        } else {
            plaetze.push_back(std::move(Vorrat().back()));
            Vorrat().pop_back();
        }
        frei.push_back(plaetze.back().get());
    }
    fertig.wait(l, [this] { return !frei.empty() || fehler != 0; });
    if (fehler != 0)
        return nullptr;
    Seitenarbeit* a = frei.back();
    frei.pop_back();
    return a;
}

int Seitenfolge::nimm(Objekt* liste, int seiten_nr, const Kontext& k, Exportordner& lirvo)
{
    if (!ordner) {
        ordner = &lirvo;
        if (arbeiterzahl > 0)
            schreiber = std::thread([this] { schreibe_fertige(true); });
    }
    Seitenarbeit* a = freier_Platz();
    if (!a)
        return melde();
    a->inhalt = collect_Seiteninhalt(liste, seiten_nr, k);
    a->seiten_nr = seiten_nr;
    a->designer = k.projektordner + "/HV-Vazarizi";
    a->still = k.still;
    zeichne_Bild(*a, liste);
    zeichne_Ebene(*a, liste);
    {
        std::lock_guard<std::mutex> l(sperre);
        a->offen = 2;
        unterwegs.push_back(a);
    }
    auftrag(*a, &Seitenfolge::mache_Bild);
    auftrag(*a, &Seitenfolge::mache_Datei);
    if (arbeiterzahl == 0)
        schreibe_fertige(false);
    return melde();
}

int Seitenfolge::beende()
{
    if (schreiber.joinable()) {
        {
            std::lock_guard<std::mutex> l(sperre);
            schreiben_aus = true;
        }
        fertig.notify_all();
        schreiber.join();
    } else {
        schreibe_fertige(false);
    }
    return melde();
}

int Seitenfolge::melde()
{
    std::unique_lock<std::mutex> l(sperre);
    if (fehler != 0 && !gemeldet) {
        gemeldet = true;
        const wxString pfad = fehlerpfad;
        const bool still = fehler_still;
        l.unlock();
        if (!still)
            exportmeldung::Schreibfehler(pfad);
    }
    return fehler;
}

void Seitenfolge::schreibe_fertige(bool bis_zum_Ende)
{
    for (;;) {
        Seitenarbeit* a = nullptr;
        bool schreiben = false;
        {
            std::unique_lock<std::mutex> l(sperre);
            const auto vorne_fertig = [this] { return !unterwegs.empty() && unterwegs.front()->offen == 0; };
            if (bis_zum_Ende)
                fertig.wait(l, [&] { return vorne_fertig() || (schreiben_aus && unterwegs.empty()); });
            if (!vorne_fertig())
                return;
            a = unterwegs.front();
            schreiben = fehler == 0 && !verwerfen;
        }
        const int r = schreiben ? schreibe(*a) : 0;
        {
            std::lock_guard<std::mutex> l(sperre);
            unterwegs.pop_front();
            frei.push_back(a);
            if (r != 0) {
                fehler = r;
                fehlerpfad = ordner->get_Fehler();
                fehler_still = a->still;
            }
        }
        fertig.notify_all();
    }
}

int Seitenfolge::schreibe(Seitenarbeit& a)
{
    const std::vector<uint8_t>* png = a.png_bytes;
    const auto png_schreiber = [png](wxOutputStream& aus) { return png && schreibe_Bytes(aus, *png); };
    if (!ordner->schreibe_Beilage(a.designer, wxString::Format("%d.png", a.seiten_nr + 1), png_schreiber))
        return ordner->get_Fehler() == a.designer ? 255 : 253;
    if (!ordner->schreibe(wxString::Format("%d.raw", a.inhalt.nummer), a.datei))
        return 254;
    return 0;
}

void Seitenfolge::zeichne_Bild(Seitenarbeit& a, Objekt* liste)
{
    a.bild_pixel = nullptr;
    a.bild_ersatz = wxImage();
    a.bild_gezeichnet = zeichnet_etwas(liste, ins_Seitenbild);
    if (!a.bild_gezeichnet)
        return;
    // A bitmap of 32 bits gets a cairo surface with alpha and no picture of
    // its own that the toolkit would paint onto it for every memory DC.
    if (!a.bild.IsOk())
        a.bild = wxBitmap(BREITE, HOEHE, 32);
    cairo_surface_t* f = nullptr;
    {
        wxMemoryDC dc(a.bild);
        f = Oberflaeche(dc, CAIRO_FORMAT_ARGB32);
        if (f) {
            // As a fresh bitmap starts: transparent black, and drawn on before.
            cairo_surface_flush(f);
            std::memset(cairo_image_surface_get_data(f), 0, size_t(cairo_image_surface_get_stride(f)) * HOEHE);
            cairo_surface_mark_dirty(f);
            zeichne(dc, liste, ins_Seitenbild);
        }
    }
    if (f) {
        cairo_surface_flush(f);
        a.bild_pixel = cairo_image_surface_get_data(f);
        a.bild_schritt = cairo_image_surface_get_stride(f);
        return;
    }
    if (!weiss.IsOk()) {
        weiss.Create(BREITE, HOEHE, false);
        weiss.SetRGB(wxRect(0, 0, BREITE, HOEHE), 255, 255, 255);
        weiss.InitAlpha();
        std::memset(weiss.GetAlpha(), 0, size_t(BREITE) * HOEHE);
    }
    a.bild = wxBitmap(weiss);
    {
        wxMemoryDC dc(a.bild);
        zeichne(dc, liste, ins_Seitenbild);
    }
    a.bild_ersatz = a.bild.ConvertToImage();
    a.bild = wxBitmap();
    if (!a.bild_ersatz.HasAlpha())
        a.bild_ersatz.InitAlpha();
}

void Seitenfolge::zeichne_Ebene(Seitenarbeit& a, Objekt* liste)
{
    a.ebene_pixel = nullptr;
    a.ebene_gezeichnet = zeichnet_etwas(liste, in_die_Ebene);
    if (!a.ebene_gezeichnet)
        return;
    if (!a.ebene.IsOk())
        a.ebene = wxBitmap(BREITE, HOEHE, 24);
    const auto zeichne_weiss = [liste](wxDC& dc) {
        dc.SetPen(*wxWHITE_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(0, 0, BREITE, HOEHE);
        zeichne(dc, liste, in_die_Ebene);
    };
    a.ebene_ersatz = wxImage();
    cairo_surface_t* f = nullptr;
    {
        wxMemoryDC dc(a.ebene);
        f = Oberflaeche(dc, CAIRO_FORMAT_RGB24);
        if (f) {
            // As a fresh bitmap starts: black, and clear.
            auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
            cairo_save(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_paint(cr);
            cairo_restore(cr);
            zeichne_weiss(dc);
        }
    }
    if (f) {
        cairo_surface_flush(f);
        a.ebene_pixel = cairo_image_surface_get_data(f);
        a.ebene_schritt = cairo_image_surface_get_stride(f);
        return;
    }
    a.ebene = wxBitmap(BREITE, HOEHE, 24);
    {
        wxMemoryDC dc(a.ebene);
        zeichne_weiss(dc);
    }
    a.ebene_ersatz = a.ebene.ConvertToImage();
    a.ebene = wxBitmap();
}

void Seitenfolge::mache_Bild(Seitenarbeit& a)
{
    if (!a.bild_gezeichnet) {
        std::call_once(leer_einmal, [this] {
            Leerzeilen z;
            leer_ok = leer.kodiere(BREITE, HOEHE, true, SEITENBILD_PNG, z);
        });
        a.png_bytes = leer_ok ? &leer.bytes() : nullptr;
        return;
    }
    bool ok;
    if (a.bild_pixel) {
        Flaechenzeilen z(a.bild_pixel, a.bild_schritt);
        ok = a.png.kodiere(BREITE, HOEHE, true, SEITENBILD_PNG, z);
    } else {
        Ersatzzeilen z(a.bild_ersatz);
        ok = a.png.kodiere(BREITE, HOEHE, true, SEITENBILD_PNG, z);
    }
    a.png_bytes = ok ? &a.png.bytes() : nullptr;
}

void Seitenfolge::mache_Datei(Seitenarbeit& a)
{
    build_Seitendatei(a.inhalt, nullptr, a.datei);
    if (!a.ebene_gezeichnet)
        return;
    if (a.ebene_pixel)
        write_words_rgb565(a.datei.data() + KOPF, a.ebene_pixel, size_t(a.ebene_schritt), BREITE, HOEHE);
    else
        write_image_pixels(a.datei.data(), a.ebene_ersatz, PIXEL_FORMAT_RGB565, KOPF, BREITE, HOEHE);
}

Exportordner::Schreiber PNG_Schreiber(const wxImage& bild)
{
    return PNG_Schreiber(bild, SEITENBILD_PNG);
}

Exportordner::Schreiber PNG_Schreiber(const wxImage& bild, const PNG_Kodierer::Einstellungen& e)
{
    return [bild, e](wxOutputStream& aus) {
        if (fuer_das_Toolkit(bild)) {
            wxLogNull still;
            wxImage b = bild;
            if (e.filter >= 0)
                b.SetOption(wxIMAGE_OPTION_PNG_FILTER, e.filter);
            if (e.stufe >= 0)
                b.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, e.stufe);
            return b.SaveFile(aus, wxBITMAP_TYPE_PNG);
        }
        PNG_Kodierer k;
        Bildzeilen z(bild);
        return k.kodiere(bild.GetWidth(), bild.GetHeight(), bild.HasAlpha(), e, z) && schreibe_Bytes(aus, k.bytes());
    };
}

bool speichere_PNG(wxImage bild, const wxString& pfad)
{
    wxMemoryOutputStream aus;
    if (!PNG_Schreiber(bild)(aus))
        return false;
    std::vector<uint8_t> bytes(aus.GetLength());
    aus.CopyTo(bytes.data(), bytes.size());
    return schreibe_Datei_sicher(pfad, bytes);
}

bool make_Ordner(const wxString& ordner, bool still)
{
    if (wxFileName::DirExists(ordner))
        return true;
    wxLogNull ruhe;
    if (wxFileName::Mkdir(ordner, 0777))
        return true;
    if (!still)
        exportmeldung::Schreibfehler(ordner);
    return false;
}

Kontext make_Kontext(const Seitenverwaltung* seiten, const wxString& projektordner, const wxString& startseite)
{
    Kontext k;
    k.projektordner = projektordner;
    k.startseite = startseite;
    k.kunde = read_Kundennummer(Datenverzeichnis);
    k.folge = std::make_shared<Seitenfolge>(Arbeitsgruppe::Vorgabe());
    k.passwoerter = Seitenpasswoerter(seiten);
    return k;
}

Seiteninhalt collect_Seiteninhalt(Objekt* liste, int seiten_nr, const Kontext& k)
{
    Seiteninhalt s;
    const int versatz = k.startseite.empty() ? 1 : 2;
    s.nummer = seiten_nr + versatz;
    s.kunde = k.kunde;
    for (Objekt* o = liste; o; o = o->get_next()) {
        const int st = o->get_Sondertype();
        const int platz = Kopftext_Platz(st);
        if (platz >= 0 && !s.kopftexte[platz] && lirvo::ist_Text(o)) {
            Touchtext t;
            if (lirvo::lese_Text(o, t))
                s.kopftexte[platz] = t;
        }
        if (const auto* p = dynamic_cast<const Pic_Obj*>(o)) {
            std::optional<Punkt>* ziel = p->Type == 4 ? &s.meldung : p->Type == 2 ? &s.pfeil_auf
                                       : p->Type == 3 ? &s.pfeil_ab : nullptr;
            if (ziel && !*ziel)
                *ziel = Punkt{o->x_l, o->y_o};
        }
        if (st == 5 && !s.einstellungen)
            s.einstellungen = Flaeche{o->x_l, o->y_o, o->x_r, o->y_u};
        if (lirvo::ist_Wert(o)) {
            Touchwert w;
            if (lirvo::lese_Wert(o, w))
                s.werte.push_back(w);
        } else if (lirvo::ist_Button(o)) {
            Touchbutton b;
            if (lirvo::lese_Button(o, b))
                s.buttons.push_back(b);
        }
        if (lirvo::ist_Link(o)) {
            const int ziel = dynamic_cast<const Link_Basis*>(o)->Ziel;
            Touchlink l{o->x_l, o->y_o, o->x_r, o->y_u, false, 0, wxString()};
            if (st == 0)
                l.ziel = static_cast<uint16_t>(ziel > 0 ? ziel + versatz : s.nummer);
            else if (st == 102)
                l.ziel = 0xFFFF;
            else if (st == 103)
                l.ziel = 0xFFFE;
            else
                l.leer = true;
            const auto it = k.passwoerter.find(ziel);
            if (it != k.passwoerter.end())
                l.passwort = it->second;
            s.links.push_back(l);
        }
    }
    return s;
}

int write_Seite(Objekt* liste, int seiten_nr, const Kontext& k, Exportordner& lirvo)
{
    if (k.folge)
        return k.folge->nimm(liste, seiten_nr, k, lirvo);
    Seitenfolge einzeln(0);
    const int r = einzeln.nimm(liste, seiten_nr, k, lirvo);
    return r != 0 ? r : einzeln.beende();
}

bool beende_Seiten(const Kontext& k)
{
    return !k.folge || k.folge->beende() == 0;
}

int write_Seite(Objekt* liste, int seiten_nr, const Kontext& k)
{
    Exportordner lirvo(k.projektordner + "/LIRVO", Exportordner::Keine());
    if (!lirvo.beginne()) {
        if (!k.still)
            exportmeldung::Schreibfehler(lirvo.get_Fehler());
        return 255;
    }
    Kontext einzeln = k;
    einzeln.folge.reset();
    const int ergebnis = write_Seite(liste, seiten_nr, einzeln, lirvo);
    if (ergebnis != 0)
        return ergebnis;
    if (lirvo.uebernehme())
        return 0;
    if (!k.still)
        exportmeldung::Schreibfehler(lirvo.get_Fehler());
    return 254;
}

}  // namespace touchexport
