#include "Dialoge/Myupdate_dat.h"
#include "Basis/Dateizugang.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/uebersetzt.h"
#include <wx/bmpbndl.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <vector>

Myupdate_dat::Myupdate_dat(wxWindow* parent) : update_dat(parent)
{
    SetTitle(uebersetzt("Funktionsdaten austauschen"));
    bitmap_Warnung->SetMinSize(wxSize(50, 50));
    // Without its picture the dialog still opens, with the room kept free.
    const wxString bild = Datenverzeichnis + "res/dlg_warning.svg";
    wxLogNull still;
    wxFile f;
    if (!oeffne_Datei(f, bild))
        return;
    std::vector<char> svg(size_t(f.Length()) + 1, '\0');
    if (f.Read(svg.data(), svg.size() - 1) != ssize_t(svg.size() - 1))
        return;
    const wxBitmapBundle b = wxBitmapBundle::FromSVG(svg.data(), wxSize(50, 50));
    if (b.IsOk())
        bitmap_Warnung->SetBitmap(b);
}
