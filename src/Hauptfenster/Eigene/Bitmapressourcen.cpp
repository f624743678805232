#include "Hauptfenster/Eigene/Bitmapressourcen.h"
#include "Basis/Dateizugang.h"
#include "Basis/Datenverzeichnis.h"
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/window.h>
#include <wx/mstream.h>
#include <future>
#include <map>
#include <string>

wxBitmap Icon_fuer_Bildschirm(wxImage bild, double faktor)
{
    if (faktor > 1)
        bild.Rescale(int(bild.GetWidth() * faktor), int(bild.GetHeight() * faktor),
                     wxIMAGE_QUALITY_BOX_AVERAGE);
    wxBitmap bmp(bild, -1, 1.0);
    bmp.SetScaleFactor(faktor);
    return bmp;
}

namespace {
// The pictures read ahead, by path; the thread's result is taken over by the
// first picture asked for afterwards (only the main thread asks).
struct Vorausgelesen
{
    std::future<std::map<wxString, wxImage>> zukunft;
    std::map<wxString, wxImage> bilder;

    void abholen()
    {
        if (zukunft.valid())
            for (auto& [pfad, bild] : zukunft.get())
                bilder[pfad] = bild;
    }
};

Vorausgelesen& vorausgelesen()
{
    static Vorausgelesen v;
    return v;
}

bool nimm_vorausgelesen(const wxString& pfad, wxImage& bild)
{
    Vorausgelesen& v = vorausgelesen();
    v.abholen();
    const auto it = v.bilder.find(pfad);
    if (it == v.bilder.end())
        return false;
    bild = it->second;
    v.bilder.erase(it);
    return true;
}
}  // namespace

void lies_PNG_voraus(std::vector<wxString> pfade)
{
    Vorausgelesen& v = vorausgelesen();
    v.abholen();
    v.zukunft = std::async(std::launch::async, [pfade = std::move(pfade)] {
        // A reader of its own: the toolkit's list of readers is not touched
        // from this thread. Nothing is reported from here; lade_PNG reads a
        // failed file again and reports as it always does.
        wxPNGHandler leser;
        std::map<wxString, wxImage> bilder;
        for (const wxString& pfad : pfade) {
            std::string inhalt;
            if (!lies_Datei(pfad, inhalt))
                continue;
            wxMemoryInputStream ein(inhalt.data(), inhalt.size());
            wxImage bild;
            if (leser.LoadFile(&bild, ein, false, -1) && bild.IsOk())
                bilder[pfad] = bild;
        }
        return bilder;
    });
}

wxBitmap lade_PNG(const wxString& pfad)
{
    {
        wxImage bild;
        if (nimm_vorausgelesen(pfad, bild))
            return wxBitmap(bild);
    }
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
