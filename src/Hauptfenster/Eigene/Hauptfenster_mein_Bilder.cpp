// The main window's own pictures: the tool pictures and the program icon.
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Anzeigeseite/Familie.h"
#include "Hauptfenster/Eigene/Bitmapressourcen.h"
#include "Basis/Datenverzeichnis.h"
#include <wx/bmpbndl.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {
// Every tool of the tool bar, in its order, with the name of its picture; the
// families' export tools come from the family table.
const struct
{
    int id;
    const char* bild;
} Werkzeugbilder[] = {
    {1020, "tool_new"},
    {1021, "tool_open"},
    {1022, "tool_save"},
    {1023, "tool_close"},
    {1024, "tool_dat_load"},
    {1025, "tool_dat_exchange"},
    {1026, "tool_validate"},
    {Familie::EXPORT_ALLE, "tool_export"},
    {wxID_UNDO, "tool_undo"},
    {wxID_REDO, "tool_redo"},
    {1028, "tool_copy"},
    {1029, "tool_paste"},
    {1030, "tool_change_backg"},
    {1031, "tool_template_save"},
    {1032, "tool_template_edit"},
    {1033, "tool_template_paste"},
    {1034, "tool_transfer_formatting"},
    {1035, "tool_grid"},
    {1036, "tool_selectable"},
    {1037, "tool_align_left"},
    {1038, "tool_align_right"},
    {1039, "tool_align_bottom"},
    {1040, "tool_align_top"},
    {1041, "tool_center_vertical"},
    {1042, "tool_center_horizontal"},
    {1043, "tool_distribute_vertical"},
    {1044, "tool_distribute_horizontal"},
};

const int Icongroessen[] = {16, 32, 48, 64, 96, 128, 192, 256};

wxString Iconpfad(int groesse)
{
    return wxString::Format("%sres/hv_vazarizi_%d.png", Datenverzeichnis, groesse);
}
}

std::vector<wxString> Hauptfenster_mein::get_Startbilder()
{
    std::vector<wxString> pfade;
    for (int groesse : Icongroessen)
        pfade.push_back(Iconpfad(groesse));
    const wxString res = Datenverzeichnis + "res/";
    for (const auto& w : Werkzeugbilder)
        pfade.push_back(res + w.bild + ".png");
    for (const Familie* f : Familie::alle())
        for (const Exportbefehl& b : f->export_befehle)
            if (b.werkzeugbild)
                pfade.push_back(res + b.werkzeugbild + ".png");
    return pfade;
}

void Hauptfenster_mein::set_Toolbar_Bitmaps()
{
    // A picture that does not load leaves the tool without one; the tool bar
    // derives the disabled look itself.
    for (const auto& w : Werkzeugbilder)
        m_toolBar->SetToolNormalBitmap(w.id, wxBitmapBundle(GetBitmapResource(w.bild)));
    for (const Familie* f : Familie::alle())
        for (const Exportbefehl& b : f->export_befehle)
            if (b.werkzeugbild)
                m_toolBar->SetToolNormalBitmap(b.id, wxBitmapBundle(GetBitmapResource(b.werkzeugbild)));
}

wxIconBundle Hauptfenster_mein::get_Icons()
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
