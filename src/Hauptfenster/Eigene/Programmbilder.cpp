#include "Hauptfenster/Eigene/Programmbilder.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include "Hauptfenster/Eigene/Bitmapressourcen.h"
#include "Basis/Datenverzeichnis.h"
#include <wx/bmpbndl.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/toolbar.h>

namespace {
const int Icongroessen[] = {16, 32, 48, 64, 96, 128, 192, 256};

wxString Iconpfad(int groesse)
{
    return wxString::Format("%sres/hv_vazarizi_%d.png", Datenverzeichnis, groesse);
}
}

namespace Programmbilder {
std::vector<wxString> get_Startbilder()
{
    std::vector<wxString> pfade;
    for (int groesse : Icongroessen)
        pfade.push_back(Iconpfad(groesse));
    const wxString res = Datenverzeichnis + "res/";
    for (const Aktion& a : Aktion::alle())
        if (a.werkzeugbild)
            pfade.push_back(res + a.werkzeugbild + ".png");
    return pfade;
}

void set_Toolbar_Bitmaps(wxToolBar& werkzeuge)
{
    // A picture that does not load leaves the tool without one; the tool bar
    // derives the disabled look itself.
    for (const Aktion& a : Aktion::alle())
        if (a.werkzeugbild)
            werkzeuge.SetToolNormalBitmap(a.id, wxBitmapBundle(GetBitmapResource(a.werkzeugbild)));
}

wxIconBundle get_Icons()
{
    // Read once and kept for the whole run: the sizes rendered by the build,
    // else the drawing rendered here.
    static const wxIconBundle* const icons = [] {
        auto* bundle = new wxIconBundle;
        const wxString zeichnung = Datenverzeichnis + "res/hv_vazarizi.svg";
        wxBitmapBundle svg;
        for (int groesse : Icongroessen) {
            const wxString png = Iconpfad(groesse);
            wxBitmap bmp;
            if (wxFileName::FileExists(png)) {
                wxLogNull still;  // a damaged file falls back to the drawing
                bmp = lade_PNG(png);
            }
            if (!bmp.IsOk() || bmp.GetSize() != wxSize(groesse, groesse)) {
                if (!svg.IsOk() && wxFileName::FileExists(zeichnung))
                    svg = wxBitmapBundle::FromSVGFile(zeichnung, wxSize(48, 48));
                if (!svg.IsOk())
                    return bundle;
                bmp = svg.GetBitmap(wxSize(groesse, groesse));
            }
            wxIcon icon;
            icon.CopyFromBitmap(bmp);
            bundle->AddIcon(icon);
        }
        return bundle;
    }();
    return *icons;
}
}
