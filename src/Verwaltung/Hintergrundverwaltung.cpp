#include "Verwaltung/Hintergrundverwaltung.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include "DalvinDatDatei/DatSchreiber.h"
#include "registry/Registry.h"
#include <wx/bmpbndl.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <algorithm>
#include <cmath>

namespace {

wxString hv_Ordner(const wxString& projektordner)
{
    return projektordner + "/" + "HV-Vazarizi" + "/";
}

bool lese_Datei(const wxString& pfad, std::vector<uint8_t>& bytes)
{
    wxLogNull still;
    wxFile f;
    if (!f.Open(pfad))
        return false;
    const wxFileOffset n = f.Length();
    if (n < 0)
        return false;
    std::vector<uint8_t> b(static_cast<size_t>(n));
    if (n > 0 && f.Read(b.data(), size_t(n)) != ssize_t(n))
        return false;
    bytes.swap(b);
    return true;
}

// Any raster format the toolkit reads, else an SVG rendered at 480 x 272.
bool dekodiere(const std::vector<uint8_t>& bytes, wxImage& bild)
{
    if (bytes.empty())
        return false;
    wxLogNull still;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage b;
    if (b.LoadFile(in, wxBITMAP_TYPE_ANY) && b.IsOk()) {
        bild = b;
        return true;
    }
    wxBitmapBundle svg = wxBitmapBundle::FromSVG(bytes.data(), bytes.size(), wxSize(QZ_Breite, QZ_Hoehe));
    if (!svg.IsOk())
        return false;
    const wxBitmap bm = svg.GetBitmap(wxSize(QZ_Breite, QZ_Hoehe));
    if (!bm.IsOk())
        return false;
    bild = bm.ConvertToImage();
    return bild.IsOk();
}

// Source over: the image with its alpha onto the opaque target at (x, y).
// Positions come from the project file: anything beyond the target draws
// nothing, so they are first brought into a range where the sums cannot
// overflow.
void blende(wxImage& ziel, const wxImage& quelle, int x_pos, int y_pos)
{
    if (!quelle.IsOk() || !ziel.IsOk())
        return;
    constexpr int weit = 1 << 20;
    const int x0 = std::clamp(x_pos, -weit, weit);
    const int y0 = std::clamp(y_pos, -weit, weit);
    const int zb = ziel.GetWidth(), zh = ziel.GetHeight();
    const unsigned char* q = quelle.GetData();
    const unsigned char* qa = quelle.HasAlpha() ? quelle.GetAlpha() : nullptr;
    unsigned char* z = ziel.GetData();
    for (int y = std::max(0, -y0); y < quelle.GetHeight() && y + y0 < zh; ++y) {
        for (int x = std::max(0, -x0); x < quelle.GetWidth() && x + x0 < zb; ++x) {
            const size_t qi = size_t(y) * size_t(quelle.GetWidth()) + size_t(x);
            const size_t zi = size_t(y + y0) * size_t(zb) + size_t(x + x0);
            const unsigned a = qa ? qa[qi] : 255u;
            for (int k = 0; k < 3; ++k)
                z[zi * 3 + k] = (unsigned char)((q[qi * 3 + k] * a + z[zi * 3 + k] * (255u - a) + 127u) / 255u);
        }
    }
}
}

wxImage Hintergrundverwaltung::eingebauter_Hintergrund()
{
    // A quiet blue-grey gradient, opaque.
    wxImage b(QZ_Breite, QZ_Hoehe);
    unsigned char* d = b.GetData();
    for (int y = 0; y < QZ_Hoehe; ++y)
        for (int x = 0; x < QZ_Breite; ++x, d += 3) {
            d[0] = (unsigned char)(40 + y * 40 / QZ_Hoehe);
            d[1] = (unsigned char)(60 + y * 50 / QZ_Hoehe);
            d[2] = (unsigned char)(90 + y * 70 / QZ_Hoehe);
        }
    return b;
}

wxImage Hintergrundverwaltung::eingebautes_Wasserzeichen()
{
    // A light ring, transparent around it.
    const int n = QZ_Hoehe;
    wxImage b(n, n);
    b.InitAlpha();
    unsigned char* d = b.GetData();
    unsigned char* a = b.GetAlpha();
    const double m = (n - 1) / 2.0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x, d += 3, ++a) {
            d[0] = d[1] = d[2] = 255;
            const double r = std::hypot(x - m, y - m);
            *a = (r > n * 0.30 && r < n * 0.42) ? 60 : 0;
        }
    return b;
}

wxSize Hintergrundverwaltung::Wasserzeichen_Groesse(const wxSize& bild, float skalierung)
{
    // Each side times the factor, truncated; a factor that is no number or
    // not above zero scales the picture away.
    const double f = double(skalierung);
    if (!std::isfinite(f) || f <= 0 || bild.x <= 0 || bild.y <= 0)
        return wxSize(0, 0);
    double b = double(bild.x) * f, h = double(bild.y) * f;
    const double laengste = std::max(b, h);
    if (laengste > Wasserzeichen_max) {
        // Beyond this the display shows only a corner of the picture: the
        // factor is lowered until the longer side fits, keeping the shape.
        b = b * Wasserzeichen_max / laengste;
        h = h * Wasserzeichen_max / laengste;
    }
    return wxSize(int(b), int(h));
}

wxString Hintergrundverwaltung::kopie_Pfad(const wxString& projektordner, const wxString& hintergrund)
{
    return hv_Ordner(projektordner) + "qzhintergrund." + wxFileName(hintergrund).GetExt();
}

Hintergrundverwaltung::Hintergrundverwaltung(GlobaleEinstellungen* e)
    : Hintergrund(eingebauter_Hintergrund()), Wasserzeichen(eingebautes_Wasserzeichen()), Anzeige(Hintergrund),
      einstellungen(e)
{
    Bilddaten.reserve(1024);
}

void Hintergrundverwaltung::load_Bilder(const wxString& projektordner, bool datei_lesen)
{
    const wxString pfad = einstellungen->qz_background;
    const wxString wm_pfad = einstellungen->qz_wm;
    const wxString kopie = kopie_Pfad(projektordner, pfad);
    if (datei_lesen && !pfad.empty()) {
        if (wxFileName::FileExists(kopie))
            lese_Datei(kopie, Bilddaten);
        else if (wxFileName::FileExists(pfad))
            lese_Datei(pfad, Bilddaten);
    }
    wxImage bild;
    if (!pfad.empty() && dekodiere(Bilddaten, bild)) {
        Hintergrund = bild;
        if (datei_lesen)
            einstellungen->qz_background = kopie;
    } else {
        Bilddaten.clear();
        Hintergrund = eingebauter_Hintergrund();
        if (!pfad.empty())
            einstellungen->qz_background.clear();
    }
    if (Hintergrund.GetWidth() != QZ_Breite || Hintergrund.GetHeight() != QZ_Hoehe)
        Hintergrund.Rescale(QZ_Breite, QZ_Hoehe, wxIMAGE_QUALITY_NORMAL);

    wxImage wm;
    {
        wxLogNull still;
        const wxString eigen = hv_Ordner(projektordner) + "qzwatermark.png";
        if (!wm_pfad.empty() && wxFileName::FileExists(wm_pfad))
            wm.LoadFile(wm_pfad, wxBITMAP_TYPE_ANY);
        else if (!wm_pfad.empty() && wxFileName::FileExists(eigen))
            wm.LoadFile(eigen, wxBITMAP_TYPE_PNG);
    }
    if (!wm.IsOk())
        wm = eingebautes_Wasserzeichen();
    const wxSize groesse = Wasserzeichen_Groesse(wm.GetSize(), einstellungen->qz_wm_scaling);
    const int b = groesse.x, h = groesse.y;
    if (b > 0 && h > 0) {
        if (b != wm.GetWidth() || h != wm.GetHeight())
            wm.Rescale(b, h, wxIMAGE_QUALITY_NORMAL);
        if (wm.IsOk() && !wm.HasAlpha())
            wm.InitAlpha();
    }
    if (b > 0 && h > 0 && wm.IsOk() && wm.HasAlpha() && wm.GetWidth() == b && wm.GetHeight() == h) {
        unsigned char* a = wm.GetAlpha();
        const int alpha = std::clamp(einstellungen->qz_wm_alpha, 0, 100);
        for (size_t i = 0, n = size_t(b) * size_t(h); i < n; ++i)
            a[i] = (unsigned char)(a[i] * alpha / 100);
        Wasserzeichen = wm;
    } else {
        Wasserzeichen = wxImage();  // scaled away: nothing to draw
    }
    Anzeige = wxImage(QZ_Breite, QZ_Hoehe, true);
    draw(Anzeige);
}

void Hintergrundverwaltung::draw(wxImage& ziel)
{
    if (!ziel.IsOk() || ziel.GetWidth() != QZ_Breite || ziel.GetHeight() != QZ_Hoehe)
        ziel = wxImage(QZ_Breite, QZ_Hoehe, true);
    blende(ziel, Hintergrund, 0, 0);
    const bool einstellbar = !Registry().read_string("D_D_W_V").empty();
    if (!einstellbar) {
        if (einstellungen->qz_background.empty()) {
            Wasserzeichen = eingebautes_Wasserzeichen();
            blende(ziel, Wasserzeichen, 104, 0);
        }
        return;
    }
    switch (einstellungen->qz_wm_select) {
    case 1:
        break;
    case 2:
        blende(ziel, Wasserzeichen, einstellungen->qz_wm_xpos, einstellungen->qz_wm_ypos);
        break;
    default:
        Wasserzeichen = eingebautes_Wasserzeichen();
        blende(ziel, Wasserzeichen, 104, 0);
        break;
    }
}

bool Hintergrundverwaltung::save_Hintergrund(const wxString& projektordner)
{
    if (einstellungen->qz_background.empty())
        return true;
    const wxString ordner = hv_Ordner(projektordner);
    {
        wxLogNull still;
        if (!wxFileName::DirExists(ordner) && !wxFileName::Mkdir(ordner, 0777))
            return false;
    }
    const wxString kopie = kopie_Pfad(projektordner, einstellungen->qz_background);
    // The held bytes are the picture; when there are none, a copy that is
    // already in place stays as it is.
    if (Bilddaten.empty()) {
        if (!wxFileName::FileExists(kopie))
            return false;
    } else if (!schreibe_Datei_sicher(kopie, Bilddaten, 0666)) {
        return false;
    }
    einstellungen->qz_background = kopie;
    return true;
}

void Hintergrundverwaltung::load_Wasserzeichen(const wxString& projektordner)
{
    wxLogNull still;
    wxImage wm;
    const wxString pfad = hv_Ordner(projektordner) + "qzwatermark.png";
    if (wxFileName::FileExists(pfad) && wm.LoadFile(pfad, wxBITMAP_TYPE_PNG))
        Wasserzeichen = wm;
    else
        Wasserzeichen = wxImage();
}
