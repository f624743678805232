/*
 * Turns a resource name into a 16 by 16 bitmap. An SVG is tried first, then .png, .bmp and .ico in
 * that order, and the first one that loads wins. When none does, a fully transparent picture is
 * returned, so a list built from n names holds n bitmaps in the order of the names.
 */
#include "Trees/Baumbilder.h"
#include "Basis/Dateizugang.h"
#include "Basis/Datenverzeichnis.h"
#include <wx/bmpbndl.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

wxBitmap lade_Baumbild(const char* name)
{
    const wxString basis = Datenverzeichnis + "res/" + name;
    const wxSize groesse(Baumbild_Groesse, Baumbild_Groesse);
    if (wxFileName::FileExists(basis + ".svg")) {
        wxBitmapBundle b = wxBitmapBundle::FromSVGFile(basis + ".svg", groesse);
        if (b.IsOk())
            return b.GetBitmap(groesse);
    }
    for (const char* ext : {".png", ".bmp", ".ico"}) {
        if (!wxFileName::FileExists(basis + ext))
            continue;
        // Mutes wxWidgets' log messages while this file is tried; if loading fails, the loop goes
        // on to the next extension.
        wxLogNull still;
        wxImage bild;
        if (lade_Bild(bild, basis + ext)) {
            if (bild.GetWidth() != Baumbild_Groesse || bild.GetHeight() != Baumbild_Groesse)
                bild.Rescale(Baumbild_Groesse, Baumbild_Groesse, wxIMAGE_QUALITY_HIGH);
            return wxBitmap(bild);
        }
    }
    // A new wxImage is opaque black; SetAlpha needs the channel that InitAlpha creates.
    wxImage leer(Baumbild_Groesse, Baumbild_Groesse);
    leer.InitAlpha();
    for (int y = 0; y < Baumbild_Groesse; ++y)
        for (int x = 0; x < Baumbild_Groesse; ++x)
            leer.SetAlpha(x, y, 0);
    return wxBitmap(leer);
}

std::vector<wxBitmap> lade_Baumbilder(const char* const* namen, int anzahl)
{
    std::vector<wxBitmap> bilder;
    bilder.reserve(size_t(anzahl));
    for (int i = 0; i < anzahl; ++i)
        bilder.push_back(lade_Baumbild(namen[i]));
    return bilder;
}
