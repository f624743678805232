// The interface device's export: per page the background picture, the page
// document and the value script in "Pontor", and the two lists that all pages
// fill, put in place together. The pages are drawn on the window thread and
// their pictures encoded by workers meanwhile; the files are written in page
// order on the window thread (and synced by the export folder's helpers).
#include "Anzeigeseite/Familie.h"
#include "Familien/Pontor/Pontor_Seite.h"
#include "Familien/Pontor/Pontor_Webexport.h"
#include "Geraetedateien/Webexport.h"
#include "Anzeigeseite/Seitenbild_PNG.h"
#include "Anzeigeseite/Zeichenflaeche.h"
#include "Basis/Arbeitsgruppe.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/Exportordner.h"
#include "Basis/Fortschritt.h"
#include "Basis/Rueckfragen.h"
#include "Basis/uebersetzt.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Verschlusselung/Krypto.h"
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/palette.h>
#include <wx/quantize.h>
#include <algorithm>
#include <array>
#include <mutex>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <vector>

namespace {

wxBitmapType Bildtyp(int grafik_format)
{
    switch (grafik_format) {
    case 1: return wxBITMAP_TYPE_JPEG;
    case 2: return wxBITMAP_TYPE_BMP;
    case 3: return wxBITMAP_TYPE_GIF;
    default: return wxBITMAP_TYPE_PNG;
    }
}

// The top-left pixel of a transparent picture is never fully transparent
// nor fully opaque.
void markiere_Ecke(wxImage& bild)
{
    if (!bild.HasAlpha())
        bild.InitAlpha();
    unsigned char& a = bild.GetAlpha()[0];
    if (a == 255)
        a = 254;
    else if (a == 0)
        a = 1;
}

// The GIF writer takes only pictures with a palette: the covered pixels
// reduced to at most 255 colours, and one more colour, which no covered pixel
// has, marks the transparent ones (alpha below 128).
bool mit_Palette(const wxImage& bild, wxImage& gif)
{
    const size_t n = size_t(bild.GetWidth()) * size_t(bild.GetHeight());
    const unsigned char* alpha = bild.HasAlpha() ? bild.GetAlpha() : nullptr;
    auto durchsichtig = [&](size_t i) { return alpha && alpha[i] < 128; };
    wxImage deckend(bild.GetWidth(), bild.GetHeight());
    memcpy(deckend.GetData(), bild.GetData(), 3 * n);
    size_t erstes_deckendes = n;
    for (size_t i = 0; i < n && erstes_deckendes == n; ++i)
        if (!durchsichtig(i))
            erstes_deckendes = i;
    // The transparent pixels take a covered pixel's colour, so that they use
    // up no colour of the palette.
    unsigned char* rgb = deckend.GetData();
    if (erstes_deckendes < n)
        for (size_t i = 0; i < n; ++i)
            if (durchsichtig(i))
                memcpy(rgb + 3 * i, bild.GetData() + 3 * erstes_deckendes, 3);
    if (!wxQuantize::Quantize(deckend, gif, 255, nullptr, wxQUANTIZE_FILL_DESTINATION_IMAGE))
        return false;
    bool mit_Maske = false;
    for (size_t i = 0; i < n && !mit_Maske; ++i)
        mit_Maske = durchsichtig(i);
    if (!mit_Maske)
        return true;
    // The palette of the colours in use, and a grey that none of them is
    // (of the 256 greys one is always free) for the transparent pixels.
    std::vector<unsigned char> r, g, b;
    std::set<uint32_t> farben;
    unsigned char* ziel = gif.GetData();
    for (size_t i = 0; i < n; ++i) {
        const unsigned char* p = ziel + 3 * i;
        if (!durchsichtig(i) && farben.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]).second)
            r.push_back(p[0]), g.push_back(p[1]), b.push_back(p[2]);
    }
    unsigned char frei = 0;
    while (frei < 255 && farben.count(uint32_t(frei) * 0x010101u))
        ++frei;
    if (r.size() > 255)
        return false;
    r.push_back(frei), g.push_back(frei), b.push_back(frei);
    for (size_t i = 0; i < n; ++i)
        if (durchsichtig(i))
            ziel[3 * i] = ziel[3 * i + 1] = ziel[3 * i + 2] = frei;
    gif.SetPalette(wxPalette(int(r.size()), r.data(), g.data(), b.data()));
    gif.SetMaskColour(frei, frei, frei);
    return true;
}

// The page picture drawn straight on the cairo surface of a bitmap with
// alpha, without the toolkit's conversions from a picture to the surface and
// back: the surface starts as the toolkit paints the page's first picture
// onto it (the colour, or transparent white with the corner's alpha 254,
// premultiplied), and is read back as the toolkit converts it (each channel
// * 255 / alpha, rounded; black where alpha is 0). Not valid when the toolkit
// draws without such a surface.
wxImage zeichne_Seitenbild(int w, int h, bool transparent, const wxColour& farbe,
                           const std::function<void(wxDC&)>& zeichne)
{
    wxBitmap bmp(w, h, 32);
    const uint32_t grund =
        transparent ? 0u
                    : 0xFF000000u | uint32_t(farbe.Red()) << 16 | uint32_t(farbe.Green()) << 8 | uint32_t(farbe.Blue());
    const auto fuelle = [&](uint8_t* daten, size_t schritt) {
        for (int y = 0; y < h; ++y) {
            uint32_t* z = reinterpret_cast<uint32_t*>(daten + schritt * size_t(y));
            std::fill(z, z + w, grund);
        }
        if (transparent)
            *reinterpret_cast<uint32_t*>(daten) = 0xFEFEFEFEu;  // white at alpha 254, premultiplied
    };
    Flaechenzeilen f;
    if (!zeichne_auf_Flaeche(bmp, CAIRO_FORMAT_ARGB32, fuelle, zeichne, f))
        return wxImage();
    wxImage bild(w, h, false);
    bild.InitAlpha();
    unsigned char* rgb = bild.GetData();
    unsigned char* alpha = bild.GetAlpha();
    for (int y = 0; y < h; ++y) {
        const uint32_t* z = reinterpret_cast<const uint32_t*>(f.daten + f.schritt * size_t(y));
        for (int x = 0; x < w; ++x, rgb += 3)
            *alpha++ = touchexport::Flaechenpixel(z[x], rgb);
    }
    return bild;
}

// One page's files on their way: the picture is encoded by a worker, then
// every file of the page is written in page order.
struct Pontor_Seitendateien
{
    wxString seitenname;  // for the message
    int n = 0;
    int grafik_format = 0;
    wxString projektordner;
    wxImage bild;  // only the encoding job uses it once handed over
    bool kodiert = false;
    std::vector<uint8_t> bild_bytes, kopie_bytes;            // the picture and, for JPEG, its PNG copy
    std::vector<std::pair<wxString, Bilddaten>> wertbilder;  // the value-dependent pictures new with the page
    std::string html, cgi;
    std::promise<void> fertig;
    std::future<void> kodiert_ist = fertig.get_future();
};

bool in_Bytes(const Exportordner::Schreiber& schreiber, std::vector<uint8_t>& bytes)
{
    wxMemoryOutputStream aus;
    if (!schreiber(aus))
        return false;
    bytes.resize(aus.GetLength());
    aus.CopyTo(bytes.data(), bytes.size());
    return true;
}

using Bildschluessel = std::array<uint8_t, 32>;  // SHA-256

// A digest of a picture's size and pixels, alpha included.
Bildschluessel Schluessel_von(const wxImage& bild)
{
    const uint32_t w = uint32_t(bild.GetWidth()), hoehe = uint32_t(bild.GetHeight());
    const uint8_t kopf[9] = {uint8_t(w),           uint8_t(w >> 8),      uint8_t(w >> 16),
                             uint8_t(w >> 24),     uint8_t(hoehe),       uint8_t(hoehe >> 8),
                             uint8_t(hoehe >> 16), uint8_t(hoehe >> 24), uint8_t(bild.HasAlpha() ? 1 : 0)};
    const size_t n = size_t(w) * size_t(hoehe);
    const Bytestueck stuecke[3] = {{kopf, sizeof kopf}, {bild.GetData(), 3 * n}, {bild.GetAlpha(), n}};
    Bildschluessel d;
    krypto().sha256(stuecke, bild.HasAlpha() ? 3 : 2, d.data());
    return d;
}

// The PNG page pictures encoded last, by the digest of their pixels: pages
// often share their background, and an export on save writes the same pages
// again, while encoding a picture takes several times longer than its digest.
// Used by the workers; at most 512 pictures and 32 MB.
class PNG_Vorrat
{
public:
    static bool finde(const Bildschluessel& k, std::vector<uint8_t>& bytes)
    {
        std::lock_guard<std::mutex> l(sperre());
        for (const auto& [schluessel, b] : liste())
            if (schluessel == k) {
                bytes = b;
                return true;
            }
        return false;
    }
    static void lege_ab(const Bildschluessel& k, const std::vector<uint8_t>& bytes)
    {
        std::lock_guard<std::mutex> l(sperre());
        auto& v = liste();
        groesse() += bytes.size();
        v.emplace_back(k, bytes);
        while (!v.empty() && (v.size() > 512 || groesse() > (32u << 20))) {
            groesse() -= v.front().second.size();
            v.pop_front();
        }
    }

private:
    static std::mutex& sperre()
    {
        static std::mutex m;
        return m;
    }
    static std::deque<std::pair<Bildschluessel, std::vector<uint8_t>>>& liste()
    {
        static std::deque<std::pair<Bildschluessel, std::vector<uint8_t>>> v;
        return v;
    }
    static size_t& groesse()
    {
        static size_t g = 0;
        return g;
    }
};

// The picture's files in the page's format; the toolkit's default PNG
// settings, so the bytes are those it writes.
void kodiere(Pontor_Seitendateien& s)
{
    const wxImage& bild = s.bild;
    if (s.grafik_format == 0 && !bild.HasMask()) {
        const Bildschluessel k = Schluessel_von(bild);
        s.kodiert = PNG_Vorrat::finde(k, s.bild_bytes);
        if (!s.kodiert) {
            s.kodiert = in_Bytes(touchexport::PNG_Schreiber(bild, PNG_Kodierer::Einstellungen{}), s.bild_bytes);
            if (s.kodiert)
                PNG_Vorrat::lege_ab(k, s.bild_bytes);
        }
    } else if (s.grafik_format == 0 || s.grafik_format == 1) {
        s.kodiert =
            s.grafik_format == 1
                ? in_Bytes([&](wxOutputStream& aus) { return bild.SaveFile(aus, wxBITMAP_TYPE_JPEG); }, s.bild_bytes) &&
                      in_Bytes(touchexport::PNG_Schreiber(bild, PNG_Kodierer::Einstellungen{}), s.kopie_bytes)
                : in_Bytes(touchexport::PNG_Schreiber(bild, PNG_Kodierer::Einstellungen{}), s.bild_bytes);
    } else if (s.grafik_format == 3) {
        wxImage gif;
        s.kodiert = mit_Palette(bild, gif) &&
                    in_Bytes([&](wxOutputStream& aus) { return gif.SaveFile(aus, wxBITMAP_TYPE_GIF); }, s.bild_bytes);
    } else {
        s.kodiert =
            in_Bytes([&](wxOutputStream& aus) { return bild.SaveFile(aus, Bildtyp(s.grafik_format)); }, s.bild_bytes);
    }
    s.bild = wxImage();
}

}  // namespace

// The pages of one export run on their way into the export folder.
class Pontor_Seitenfolge
{
public:
    Pontor_Seitenfolge(Exportordner& aus, int arbeiter) : aus(aus), gruppe(arbeiter) {}
    ~Pontor_Seitenfolge() { gruppe.beende(); }  // the jobs use the pages still on their way
    Pontor_Seitenfolge(const Pontor_Seitenfolge&) = delete;
    Pontor_Seitenfolge& operator=(const Pontor_Seitenfolge&) = delete;

    // Takes the page and writes the pages that are done; false when a page
    // of the run could not be written (after its message).
    bool nimm(std::unique_ptr<Pontor_Seitendateien> s);
    // Writes every page still on its way; the same result.
    bool beende();

private:
    void schreibe_fertige(bool bis_zum_Ende);
    bool schreibe(const Pontor_Seitendateien& s);

    Exportordner& aus;
    std::deque<std::unique_ptr<Pontor_Seitendateien>> unterwegs;
    bool ok = true;
    Arbeitsgruppe gruppe;
};

bool Pontor_Seitenfolge::nimm(std::unique_ptr<Pontor_Seitendateien> s)
{
    if (!ok)
        return false;
    Pontor_Seitendateien& seite = *s;
    unterwegs.push_back(std::move(s));
    const auto job = [&seite] {
        kodiere(seite);
        seite.fertig.set_value();
    };
    // The toolkit's GIF writer keeps its state in the one handler of the
    // program: GIF pictures are encoded here, one at a time.
    if (seite.grafik_format == 3)
        job();
    else
        gruppe.auftrag(job);
    // One page more than workers keeps them busy while the next page is drawn.
    while (ok && unterwegs.size() > size_t(gruppe.get_Anzahl()) + 1) {
        unterwegs.front()->kodiert_ist.wait();
        schreibe_fertige(false);
    }
    schreibe_fertige(false);
    return ok;
}

bool Pontor_Seitenfolge::beende()
{
    schreibe_fertige(true);
    return ok;
}

void Pontor_Seitenfolge::schreibe_fertige(bool bis_zum_Ende)
{
    while (ok && !unterwegs.empty()) {
        std::future<void>& f = unterwegs.front()->kodiert_ist;
        if (bis_zum_Ende)
            f.wait();
        else if (f.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        ok = schreibe(*unterwegs.front());
        unterwegs.pop_front();
    }
}

bool Pontor_Seitenfolge::schreibe(const Pontor_Seitendateien& s)
{
    auto fehler = [&](const wxString& datei) {
        melde(wxString::Format(uebersetzt("Die Seite \"%s\": Die Datei %s konnte nicht geschrieben werden."),
                                       s.seitenname, datei),
                      Meldungstitel("4.005"), wxOK | wxICON_ERROR);
        return false;
    };
    const auto bytes_von = [&s](const std::vector<uint8_t>& bytes) {
        return [&s, &bytes](wxOutputStream& aus) {
            return s.kodiert && (bytes.empty() || aus.Write(bytes.data(), bytes.size()).LastWrite() == bytes.size());
        };
    };
    const wxString bildname = wxString::Format("%d", s.n) + Pontor_Bildendung(s.grafik_format);
    if (!aus.schreibe(bildname, bytes_von(s.bild_bytes)))
        return fehler(aus.get_Fehler());
    if (s.grafik_format == 1 && !aus.schreibe_Beilage(s.projektordner + "/HV-Vazarizi",
                                                      wxString::Format("Pontor_%d.png", s.n), bytes_von(s.kopie_bytes)))
        return fehler(aus.get_Fehler());
    for (const auto& [name, bytes] : s.wertbilder)
        if (!aus.schreibe(name, *bytes))
            return fehler(aus.get_Fehler());
    if (!aus.schreibe(wxString::Format("%d.html", s.n), std::vector<uint8_t>(s.html.begin(), s.html.end())))
        return fehler(aus.get_Fehler());
    if (!aus.schreibe(wxString::Format("%d.cgi", s.n), std::vector<uint8_t>(s.cgi.begin(), s.cgi.end())))
        return fehler(aus.get_Fehler());
    return true;
}

wxImage Pontor_Seitenbild(Objekt* liste, int w, int h, bool transparent, const wxColour& farbe)
{
    const auto zeichne = [liste](wxDC& dc) {
        for (Objekt* o = liste; o; o = o->get_next())
            // A value-dependent picture is an element of the page's script.
            if ((dynamic_cast<Pic_Obj*>(o) && !dynamic_cast<Toggle_Img_Obj*>(o)) || dynamic_cast<Linie_Obj*>(o) ||
                dynamic_cast<Geometrie_Obj*>(o))
                o->draw(dc, false, false, false);
    };
    wxImage ergebnis = zeichne_Seitenbild(w, h, transparent, farbe, zeichne);
    if (!ergebnis.IsOk()) {
        wxImage bild(w, h);
        bild.InitAlpha();
        bild.SetRGB(wxRect(0, 0, w, h), farbe.Red(), farbe.Green(), farbe.Blue());
        memset(bild.GetAlpha(), transparent ? 0 : 255, size_t(w) * size_t(h));
        if (transparent)
            bild.SetAlpha(0, 0, 254);
        wxBitmap bmp(bild);
        {
            wxMemoryDC dc(bmp);
            zeichne(dc);
            dc.SelectObject(wxNullBitmap);
        }
        ergebnis = bmp.ConvertToImage();
    }
    if (transparent) {
        markiere_Ecke(ergebnis);
        // The drawing surface keeps no colour where nothing covers the page:
        // those pixels are white again, still fully transparent.
        unsigned char* rgb = ergebnis.GetData();
        const unsigned char* alpha = ergebnis.GetAlpha();
        for (size_t i = 0, n = size_t(ergebnis.GetWidth()) * size_t(ergebnis.GetHeight()); i < n; ++i)
            if (alpha[i] == 0)
                rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = 255;
    }
    return ergebnis;
}

wxImage Pontor_Seite::make_Export_Bild() const
{
    const int w = std::max(Hintergrundbild.GetWidth(), 1), h = std::max(Hintergrundbild.GetHeight(), 1);
    const bool transparent = get_Transparent() != 0;
    wxColour farbe(get_Hintergr_lokal());
    if (transparent || !farbe.IsOk())
        farbe = *wxWHITE;

    // Pictures, lines and shapes make up the background; texts, values,
    // buttons and links are elements of the page document.
    Objekt* liste = new Objekt();
    get_aktuelle_Liste()->copy_Objekte_flat_ohne_Auswahl(liste);
    wxImage ergebnis = Pontor_Seitenbild(liste, w, h, transparent, farbe);
    Objektliste::delete_Objekte(liste);
    return ergebnis;
}

Pontor_Seitendaten Pontor_Seite::get_Exportdaten() const
{
    Pontor_Seitendaten d;
    d.name = Name;
    d.seiten_nr = get_SeitenNr();
    d.grafik_format = get_Grafik_Format();
    d.refresh_zeit = get_Refresh_Zeit();
    d.refresh_link = get_Refresh_Link();
    d.hintergrund = get_Hintergr_lokal();
    d.breite = get_Resolution_X();
    d.hoehe = get_Resolution_Y();
    return d;
}

bool Pontor_Seite::export_web(Pontor_Seitenfolge& folge, const wxString& projektordner,
                              Pontor_Sammellisten& listen) const
{
    const Pontor_Seitendaten d = get_Exportdaten();
    auto s = std::make_unique<Pontor_Seitendateien>();
    s->seitenname = Name;
    s->n = d.seiten_nr;
    s->grafik_format = d.grafik_format;
    s->projektordner = projektordner;
    s->bild = make_Export_Bild();
    if (d.grafik_format == 1)
        s->bild.SetOption("quality", 95);
    Objekt* liste = new Objekt();
    get_aktuelle_Liste()->copy_Objekte_flat_ohne_Auswahl(liste);
    s->html = Pontor_html(d, liste);
    listen.bilder.projektordner = projektordner;
    const size_t erste_neue = listen.bilder.dateien.size();
    s->cgi = Pontor_cgi(liste, d.seiten_nr, &listen.bilder);
    Pontor_Sammellisten_anhaengen(listen, liste);
    Objektliste::delete_Objekte(liste);
    s->wertbilder.assign(listen.bilder.dateien.begin() + std::ptrdiff_t(erste_neue), listen.bilder.dateien.end());
    return folge.nimm(std::move(s));
}

bool pontor_exportiere(const Exportlauf& lauf)
{
    Exportordner aus(lauf.projektordner + "/Pontor", Exportordner::Muster(lauf.ersetzt));
    auto fehler = [&]() {
        melde(wxString::Format(uebersetzt("Die Datei %s konnte nicht geschrieben werden."), aus.get_Fehler()),
                      Meldungstitel("4.005"), wxOK | wxICON_ERROR);
        return false;
    };
    if (!aus.beginne())
        return fehler();
    Pontor_Sammellisten listen;
    listen.mit_quellen = wxFileName::FileExists(Datenverzeichnis + "sourcedata.ini");
    Pontor_Seitenfolge folge(aus, Arbeitsgruppe::Vorgabe());
    bool ok = true;
    for (const Pontor_Seite* p : lauf.seiten_als<Pontor_Seite>()) {
        ++lauf.zaehler;
        if (lauf.dlg)
            lauf.dlg->Update(lauf.zaehler * 100 / std::max(lauf.gesamt, 1), p->get_Name());
        if (!ok)
            continue;  // one message for a failed export is enough
        ok = p->export_web(folge, lauf.projektordner, listen);
    }
    if (!folge.beende() || !ok)
        return false;
    if (!aus.schreibe("config.tas", Webbytes(listen.config)) ||
        (listen.mit_quellen && !aus.schreibe("sourcedata.chs", Webbytes(listen.quellen))) || !aus.uebernehme())
        return fehler();
    return true;
}

void scale_Pontor_Fonts(Pontor_Seite* seite, Objekt* erstes, float faktor)
{
    for (Objekt* o = erstes; o; o = o->get_next()) {
        if (auto* tt = dynamic_cast<Toggle_Text_Obj*>(o)) {
            // The states in use; the displayed copy follows at the next drawing.
            for (int i = 0; i < std::min<int>(tt->anz, Toggle_Basis::MAX_EINTRAEGE); ++i)
                if (tt->entries[i].has_font_desc())
                    tt->entries[i].set_font_desc(Pontor_Schrift_skaliert(tt->entries[i].get_font_desc(), faktor));
        } else if (auto* t = dynamic_cast<Pontor_Obj*>(o)) {
            if (t->has_font_desc())
                t->set_font_desc(Pontor_Schrift_skaliert(t->get_font_desc(), faktor));
            if (auto* b = dynamic_cast<Button_Obj_Pontor*>(o))
                b->Schriftart_aktiv = Pontor_Schrift_skaliert(b->Schriftart_aktiv, faktor);
        }
        if (auto* g = dynamic_cast<Gruppe_Obj*>(o))
            scale_Pontor_Fonts(seite, g->get_Childs(), faktor);
    }
}
