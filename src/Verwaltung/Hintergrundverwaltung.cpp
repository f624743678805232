/*
 * Composes the controller's display picture from a background and a watermark, and keeps project
 * copies of both source images. Loading either composes at once or only notes in ausstehend what
 * is outstanding; bereite() settles that note, and draw() calls it before using a picture. A
 * composing run goes from load_Bilder or bereite() through setze_Bilder, which prepares the
 * watermark, to draw(), which blends both layers into Anzeige. Bilddaten holds the background
 * file's bytes, and save_Hintergrund writes those rather than the decoded, rescaled picture.
 */
#include "Verwaltung/Hintergrundverwaltung.h"
#include "Basis/Dateizugang.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include "DalvinDatDatei/DatSchreiber.h"
#include "registry/Registry.h"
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

// With `innerhalb` the file is read only when it lies inside that folder, with
// no link on the way: the project's own copies are never taken from elsewhere.
bool lese_Datei(const wxString& pfad, std::vector<uint8_t>& bytes, const wxString& innerhalb = wxString())
{
    wxLogNull still;
    wxFile f;
    if (!(innerhalb.empty() ? oeffne_Datei(f, pfad) : oeffne_Datei_in(f, innerhalb, pfad)))
        return false;
    // Length() is negative when the size can't be determined. An empty file is a success with zero
    // bytes.
    const wxFileOffset n = f.Length();
    if (n < 0)
        return false;
    std::vector<uint8_t> b(static_cast<size_t>(n));
    if (n > 0 && f.Read(b.data(), size_t(n)) != ssize_t(n))
        return false;
    // Swapped in only after a complete read, so a failure leaves the caller's bytes as they were.
    bytes.swap(b);
    return true;
}

}

using namespace displaybilder;

wxImage Hintergrundverwaltung::eingebauter_Hintergrund()
{
    // The qualification is needed: the bare name would find this member itself and recurse without
    // end.
    return displaybilder::eingebauter_Hintergrund();
}

wxImage Hintergrundverwaltung::eingebautes_Wasserzeichen()
{
    return displaybilder::eingebautes_Wasserzeichen();
}

wxSize Hintergrundverwaltung::Wasserzeichen_Groesse(const wxSize& bild, float skalierung)
{
    return displaybilder::Wasserzeichen_Groesse(bild, skalierung);
}

wxString Hintergrundverwaltung::kopie_Pfad(const wxString& projektordner, const wxString& hintergrund)
{
    // The extension is kept because the copy holds the original bytes: "bilder/logo.bmp" gives
    // "qzhintergrund.bmp". A path that already is the copy maps to itself.
    return hv_Ordner(projektordner) + "qzhintergrund." + wxFileName(hintergrund).GetExt();
}

Hintergrundverwaltung::Hintergrundverwaltung(GlobaleEinstellungen* e) : Hintergrundverwaltung(e, false) {}

// The settings object is not owned, is used without a null check and must outlive this one.
Hintergrundverwaltung::Hintergrundverwaltung(GlobaleEinstellungen* e, bool aufgeschoben)
    : einstellungen(e), aufgeschoben(aufgeschoben), ausstehend(Ausstehend::eingebaut)
{
    Bilddaten.reserve(1024);
    if (!aufgeschoben)
        bereite();
}

void Hintergrundverwaltung::bereite()
{
    // Both marks go first: the composing draws, which comes here again.
    const Ausstehend was = ausstehend;
    const bool wasserzeichen = wasserzeichen_ausstehend;
    ausstehend = Ausstehend::nichts;
    wasserzeichen_ausstehend = false;
    if (was == Ausstehend::eingebaut) {
        Hintergrund = eingebauter_Hintergrund();
        Wasserzeichen = eingebautes_Wasserzeichen();
        // No watermark is blended in here; Anzeige equals the plain background until a load
        // composes it.
        Anzeige = Hintergrund;
    } else if (was == Ausstehend::laden) {
        Hintergrund = eingebauter_Hintergrund();
        if (Hintergrund.GetWidth() != QZ_Breite || Hintergrund.GetHeight() != QZ_Hoehe)
            Hintergrund.Rescale(QZ_Breite, QZ_Hoehe, wxIMAGE_QUALITY_NORMAL);
        // The watermark settings are read now, at the first use, so changes made since load_Bilder
        // are taken in.
        setze_Bilder(ausstehender_Ordner);
    }
    // Comes last because setze_Bilder assigns Wasserzeichen too. With ausstehend already reset,
    // this call loads instead of deferring itself again.
    if (wasserzeichen)
        load_Wasserzeichen(ausstehender_Wasserzeichenordner);
}

void Hintergrundverwaltung::load_Bilder(const wxString& projektordner, bool datei_lesen)
{
    // Without a background file the load reads nothing and changes no
    // setting: all of it can wait for the first use.
    wasserzeichen_ausstehend = false;
    if (aufgeschoben && einstellungen->qz_background.empty()) {
        Bilddaten.clear();
        ausstehend = Ausstehend::laden;
        ausstehender_Ordner = projektordner;
        return;
    }
    ausstehend = Ausstehend::nichts;
    // A copy of the setting, which is overwritten or cleared below while the old path is still
    // being tested.
    const wxString pfad = einstellungen->qz_background;
    const wxString kopie = kopie_Pfad(projektordner, pfad);
    if (datei_lesen && !pfad.empty()) {
        // The copy is there (a link counts, and is refused): the original is not looked for.
        if (wxFileName::Exists(kopie, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW))
            lese_Datei(kopie, Bilddaten, projektordner);
        else if (wxFileName::FileExists(pfad))
            lese_Datei(pfad, Bilddaten);
    }
    wxImage bild;
    // Without datei_lesen the bytes already held are decoded again and the path stays as it is.
    if (!pfad.empty() && dekodiere(Bilddaten, bild)) {
        Hintergrund = bild;
        // Set even when the original was read; save_Hintergrund then writes the held bytes to this
        // path.
        if (datei_lesen)
            einstellungen->qz_background = kopie;
    } else {
        // An unreadable picture counts as none chosen: bytes and path go together, and draw() then
        // treats the background as the built-in one.
        Bilddaten.clear();
        Hintergrund = eingebauter_Hintergrund();
        if (!pfad.empty())
            einstellungen->qz_background.clear();
    }
    // Stretches to the display without keeping the aspect ratio: 800 x 600 becomes 480 x 272.
    // Bilddaten is not affected.
    if (Hintergrund.GetWidth() != QZ_Breite || Hintergrund.GetHeight() != QZ_Hoehe)
        Hintergrund.Rescale(QZ_Breite, QZ_Hoehe, wxIMAGE_QUALITY_NORMAL);
    setze_Bilder(projektordner);
}

// The watermark and the display picture, the background made already (the
// built-in one when no background is chosen).
void Hintergrundverwaltung::setze_Bilder(const wxString& projektordner)
{
    const wxString wm_pfad = einstellungen->qz_wm;
    wxImage wm;
    {
        wxLogNull still;
        const wxString eigen = hv_Ordner(projektordner) + "qzwatermark.png";
        std::vector<uint8_t> eigene_Daten;
        // The reverse of the background's order: the file named in the settings wins, and the
        // project copy serves only when that file is gone.
        if (!wm_pfad.empty() && wxFileName::FileExists(wm_pfad))
            lade_Bild(wm, wm_pfad);
        else if (!wm_pfad.empty() && lese_Datei(eigen, eigene_Daten, projektordner)) {
            wxMemoryInputStream strom(eigene_Daten.data(), eigene_Daten.size());
            wm.LoadFile(strom, wxBITMAP_TYPE_PNG);
        }
    }
    if (!wm.IsOk())
        wm = eingebautes_Wasserzeichen();
    const wxSize groesse = Wasserzeichen_Groesse(wm.GetSize(), einstellungen->qz_wm_scaling);
    const int b = groesse.x, h = groesse.y;
    // One side truncated to 0 is enough to drop the watermark: 200 x 20 at a scaling of 0.04 gives
    // 8 x 0.
    if (b > 0 && h > 0) {
        if (b != wm.GetWidth() || h != wm.GetHeight())
            wm.Rescale(b, h, wxIMAGE_QUALITY_NORMAL);
        // The opacity below is applied to the alpha channel, so a picture without one gets it
        // first.
        if (wm.IsOk() && !wm.HasAlpha())
            wm.InitAlpha();
    }
    if (b > 0 && h > 0 && wm.IsOk() && wm.HasAlpha() && wm.GetWidth() == b && wm.GetHeight() == h) {
        unsigned char* a = wm.GetAlpha();
        const int alpha = std::clamp(einstellungen->qz_wm_alpha, 0, 100);
        // Scales the picture's own transparency instead of replacing it: alpha 200 at 50 percent
        // becomes 100, and 0 stays 0.
        for (size_t i = 0, n = size_t(b) * size_t(h); i < n; ++i)
            a[i] = (unsigned char)(a[i] * alpha / 100);
        Wasserzeichen = wm;
    } else {
        Wasserzeichen = wxImage();  // scaled away: nothing to draw
    }
    Anzeige = wxImage(QZ_Breite, QZ_Hoehe, true);
    // Needs Hintergrund and Wasserzeichen finished, as it blends both.
    draw(Anzeige);
}

void Hintergrundverwaltung::draw(wxImage& ziel)
{
    bereite();
    // A target of another size is replaced by a new black picture, not scaled.
    if (!ziel.IsOk() || ziel.GetWidth() != QZ_Breite || ziel.GetHeight() != QZ_Hoehe)
        ziel = wxImage(QZ_Breite, QZ_Hoehe, true);
    blende(ziel, Hintergrund, 0, 0);
    // Without this registry value the watermark settings are ignored: the built-in mark appears on
    // the built-in background only, and a chosen background stays bare.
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
        // Also replaces the held watermark, so a scaled one from setze_Bilder is gone after this
        // draw.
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
        // Creates just the last folder level; the project folder itself must exist.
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
    // Changed only after success, so a failed save leaves the setting on its previous path.
    einstellungen->qz_background = kopie;
    return true;
}

void Hintergrundverwaltung::load_Wasserzeichen(const wxString& projektordner)
{
    // Composed later: the file's watermark replaces the composed one then.
    if (ausstehend != Ausstehend::nichts) {
        wasserzeichen_ausstehend = true;
        ausstehender_Wasserzeichenordner = projektordner;
        return;
    }
    wxLogNull still;
    wxImage wm;
    const wxString pfad = hv_Ordner(projektordner) + "qzwatermark.png";
    // Changes Wasserzeichen alone; Anzeige is not composed again here.
    if (lade_Bild(wm, pfad, wxBITMAP_TYPE_PNG))
        Wasserzeichen = wm;
    else
        Wasserzeichen = wxImage();
}

bool Hintergrundverwaltung::save_Wasserzeichen(const wxString& projektordner)
{
    const wxString ordner = hv_Ordner(projektordner);
    const wxString kopie = ordner + "qzwatermark.png";
    const wxString quelle = einstellungen->qz_wm;
    // The source is the copy itself, so there is nothing to read or rewrite.
    if (wxFileName(quelle).SameAs(wxFileName(kopie)))
        return true;
    wxLogNull still;
    wxImage bild;
    if (!lade_Bild(bild, quelle))
        return wxFileName::FileExists(kopie);
    if (!ist_eigener_Ordner(ordner) && !wxFileName::Mkdir(ordner, 0777))
        return false;
    // Encoded in memory first, so a failed encoding never touches an existing copy. Whatever
    // format the source has, the copy becomes PNG.
    wxMemoryOutputStream aus;
    if (!bild.SaveFile(aus, wxBITMAP_TYPE_PNG))
        return false;
    std::vector<uint8_t> bytes(aus.GetSize());
    aus.CopyTo(bytes.data(), bytes.size());
    return schreibe_Datei_sicher(kopie, bytes, 0666);
}
