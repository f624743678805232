#include "Hauptfenster/Eigene/Bitmapressourcen.h"
#include "Basis/Dateizugang.h"
#include "Basis/Datenverzeichnis.h"
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/window.h>

wxBitmap Icon_fuer_Bildschirm(wxImage bild, double faktor)
{
    if (faktor > 1)
        bild.Rescale(int(bild.GetWidth() * faktor), int(bild.GetHeight() * faktor),
                     wxIMAGE_QUALITY_BOX_AVERAGE);
    wxBitmap bmp(bild, -1, 1.0);
    bmp.SetScaleFactor(faktor);
    return bmp;
}

wxBitmap lade_PNG(const wxString& pfad)
{
    // Read by the image reader: the toolkit's own loader first guesses each
    // file's type from the system's type database, which costs more than the
    // decoding of a tool picture.
    wxImage bild;
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) && lade_Bild(bild, pfad, wxBITMAP_TYPE_PNG, -1))
        return wxBitmap(bild);
    wxBitmap bmp;
    if (bmp.LoadFile(pfad, wxBITMAP_TYPE_PNG))
        return bmp;
    return wxNullBitmap;
}

wxBitmap GetBitmapResource(const wxString& name)
{
    const wxString basis = Datenverzeichnis + "res/" + name;
    {
        // A damaged file is reported once, below, not by the image readers too.
        wxLogNull still;
        if (wxFileName::FileExists(basis + ".ico")) {
            wxImage bild;
            if (lade_Bild(bild, basis + ".ico", wxBITMAP_TYPE_ICO, -1)) {
                wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
                return Icon_fuer_Bildschirm(bild, top ? top->GetDPIScaleFactor() : 1.0);
            }
        } else if (wxFileName::FileExists(basis + ".bmp")) {
            wxBitmap bmp;
            if (bmp.LoadFile(basis + ".bmp", wxBITMAP_TYPE_BMP))
                return bmp;
        } else if (wxFileName::FileExists(basis + ".png")) {
            const wxBitmap bmp = lade_PNG(basis + ".png");
            if (bmp.IsOk())
                return bmp;
        }
    }
    wxFAIL_MSG(wxString::Format("Bitmap resource \"%s\" could not be loaded.", name));
    return wxNullBitmap;
}
