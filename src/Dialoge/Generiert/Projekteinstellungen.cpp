#include "Dialoge/Generiert/Projekteinstellungen.h"
#include "Basis/Dateiwahl.h"
#include "Dialoge/Generiert/Dialogzeilen.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include <wx/intl.h>
#include <wx/statbox.h>

Projekteinstellungen::Projekteinstellungen(wxWindow* parent, wxWindowID id, const wxString& title,
                                           const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    notebook = new wxNotebook(this, wxID_ANY);
    sizer->Add(notebook, 1, wxEXPAND | wxALL, 5);
    buttonSizer = schliesse_Dialog_ab(this, sizer, button_OK, button_Cancel, 0, wxALIGN_RIGHT | wxBOTTOM);
    button_OK->Bind(wxEVT_BUTTON, &Projekteinstellungen::on_OK, this);
}

Projekteinstellungen::~Projekteinstellungen()
{
    button_OK->Unbind(wxEVT_BUTTON, &Projekteinstellungen::on_OK, this);
}

namespace {
wxStaticText* zeile_Projekteinstellungen(wxWindow* eltern, wxFlexGridSizer* raster, const wxString& text)
{
    auto* label = new wxStaticText(eltern, wxID_ANY, text);
    label->Wrap(-1);
    raster->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return label;
}

wxChoice* auswahl(wxWindow* eltern, wxFlexGridSizer* raster, const wxArrayString& eintraege, int gewaehlt)
{
    auto* c = new wxChoice(eltern, wxID_ANY, wxDefaultPosition, wxDefaultSize, eintraege);
    c->SetSelection(gewaehlt);
    raster->Add(c, 0, wxEXPAND | wxALL, 5);
    return c;
}

void einheit(wxWindow* eltern, wxFlexGridSizer* raster, const wxString& text)
{
    if (text.empty())
        raster->Add(0, 0, 1, wxEXPAND, 5);
    else
        zeile_Projekteinstellungen(eltern, raster, text);
}
}

Einstellungen::Einstellungen(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    auto* spalte = new wxBoxSizer(wxVERTICAL);
    auto* raster = new wxFlexGridSizer(0, 3, 0, 0);
    raster->AddGrowableCol(1);
    zeile_Projekteinstellungen(this, raster, _("CAN Adresse:"));
    choice_CAN_Knoten = auswahl(this, raster, wxArrayString(1, "62"), 0);
    einheit(this, raster, wxString());
    zeile_Projekteinstellungen(this, raster, _("Hintergrundbeleuchtung\nabschalten nach:"));
    choice_Backlight_Timeout = auswahl(this, raster, wxArrayString(1, "3"), 0);
    einheit(this, raster, _("Minute(n)"));
    zeile_Projekteinstellungen(this, raster, _("Hintergrundbeleuchtung\nHelligkeit:"));
    choice_Backlight_Brightness = auswahl(this, raster, wxArrayString(1, "100"), 0);
    einheit(this, raster, "%");
    zeile_Projekteinstellungen(this, raster, _("Sensorkorrektur:"));
    choice_Sensorkorrektur = auswahl(this, raster, wxArrayString(1, "-85"), 0);
    einheit(this, raster, "K");
    zeile_Projekteinstellungen(this, raster, _("Sprache am Lirvo:"));
    wxArrayString sprachen;
    for (const char* s : {"Deutsch", "English", "Français", "Italiano", "Español", "Nederlands"})
        sprachen.Add(wxString::FromUTF8(s));
    choice_Sprache = auswahl(this, raster, sprachen, 5);
    einheit(this, raster, wxString());
    zeile_Projekteinstellungen(this, raster, _("Rahmenfarbe Wochentagszuordnung\n(wenn ausgewählt):"));
    colour_Wochentagszuordnung = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    raster->Add(colour_Wochentagszuordnung, 0, wxEXPAND | wxALL, 5);
    einheit(this, raster, wxString());
    spalte->Add(raster, 0, wxEXPAND, 5);
    auto* raster2 = new wxFlexGridSizer(0, 2, 0, 0);
    raster2->AddGrowableCol(1);
    zeile_Projekteinstellungen(this, raster2, _("Benutzerdefinierte\nStartseite:"));
    file_Default_Startpage = new wxFilePickerCtrl(
        this, wxID_ANY, wxEmptyString, _("Grafik für benutzerdefinierte Startseite wählen:"),
        Dateifilter("*.bmp;*.jpg;*.png"), wxDefaultPosition, wxDefaultSize, wxFLP_OPEN | wxFLP_USE_TEXTCTRL);
    raster2->Add(file_Default_Startpage, 0, wxEXPAND | wxALL, 5);
    spalte->Add(raster2, 0, wxEXPAND, 5);
    spalte->Add(0, 5, 0, 0, 0);
    SetSizer(spalte);
    Layout();
    spalte->Fit(this);
}

Einstellungen_Morsk::Einstellungen_Morsk(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
    auto* stapel = new wxBoxSizer(wxVERTICAL);
    auto* fo = new wxStaticBoxSizer(wxVERTICAL, this, _("Funktionsübersicht"));
    checkBox_format_FO = new wxCheckBox(fo->GetStaticBox(), wxID_ANY, _("Vollbild"));
    fo->Add(checkBox_format_FO, 0, wxALL, 5);
    fo->Add(0, 10, 1, wxEXPAND, 5);
    checkBox_use_lokal_host =
        new wxCheckBox(fo->GetStaticBox(), wxID_ANY, _("Werte vom ausgewählten Knoten vom lokalen Gerät beziehen"));
    fo->Add(checkBox_use_lokal_host, 0, wxALL, 5);
    choice_lokal_host_knoten = new wxChoice(fo->GetStaticBox(), wxID_ANY);
    fo->Add(choice_lokal_host_knoten, 0, wxALL, 5);
    stapel->Add(fo, 0, wxEXPAND | wxALL, 5);

    auto* reihe = new wxBoxSizer(wxHORIZONTAL);
    auto* links = new wxFlexGridSizer(0, 2, 0, 0);
    auto* hg = new wxStaticBoxSizer(wxVERTICAL, this, _("Hintergrund"));
    button_Hintergrund_laden = new wxButton(hg->GetStaticBox(), wxID_ANY, _("Hintergrund laden..."));
    hg->Add(button_Hintergrund_laden, 0, wxALL | wxEXPAND, 5);
    button_Standard_Hintergrund = new wxButton(hg->GetStaticBox(), wxID_ANY, _("Standard Hintergrund"));
    hg->Add(button_Standard_Hintergrund, 0, wxALL | wxEXPAND, 5);
    links->Add(hg, 0, wxEXPAND | wxALL, 5);
    links->Add(0, 0, 1, wxEXPAND, 5);
    sizer_Wasserzeichen = new wxStaticBoxSizer(wxVERTICAL, this, _("Wasserzeichen"));
    wxWindow* wz = sizer_Wasserzeichen->GetStaticBox();
    checkBox_qz_wm_select = new wxCheckBox(wz, wxID_ANY, _("Wasserzeichen verwenden"));
    checkBox_qz_wm_select->SetValue(true);
    sizer_Wasserzeichen->Add(checkBox_qz_wm_select, 0, wxALL, 5);
    button_Wasserzeichen_laden = new wxButton(wz, wxID_ANY, _("Wasserzeichen laden..."));
    sizer_Wasserzeichen->Add(button_Wasserzeichen_laden, 0, wxALL | wxEXPAND, 5);
    button_Standard_Wasserzeichen = new wxButton(wz, wxID_ANY, _("Standard Wasserzeichen"));
    sizer_Wasserzeichen->Add(button_Standard_Wasserzeichen, 0, wxALL | wxEXPAND, 5);
    grid_Wasserzeichen = Eigenschaftsraster(wz);
    sizer_Wasserzeichen->Add(grid_Wasserzeichen, 0, wxALL | wxEXPAND, 5);
    links->Add(sizer_Wasserzeichen, 0, wxEXPAND | wxALL, 5);
    reihe->Add(links, 0, wxEXPAND, 5);
    sizer_Vorschau = new wxStaticBoxSizer(wxVERTICAL, this, _("Vorschau"));
    label_Display = new wxStaticText(sizer_Vorschau->GetStaticBox(), wxID_ANY, _("Display"));
    sizer_Vorschau->Add(label_Display, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    reihe->Add(sizer_Vorschau, 1, wxEXPAND | wxALL, 5);
    stapel->Add(reihe, 1, wxEXPAND, 5);
    SetSizer(stapel);
    Layout();
    stapel->Fit(this);

    verbinden(true);
}

Einstellungen_Morsk::~Einstellungen_Morsk()
{
    verbinden(false);
}

void Einstellungen_Morsk::verbinden(bool an)
{
    binde_Ereignis(an, checkBox_format_FO, wxEVT_CHECKBOX, &Einstellungen_Morsk::on_Vollbild, this);
    binde_Ereignis(an, checkBox_use_lokal_host, wxEVT_CHECKBOX, &Einstellungen_Morsk::on_use_lokal_host, this);
    binde_Ereignis(an, button_Hintergrund_laden, wxEVT_BUTTON, &Einstellungen_Morsk::on_Hintergrund_laden, this);
    binde_Ereignis(an, button_Standard_Hintergrund, wxEVT_BUTTON, &Einstellungen_Morsk::on_Standard_Hintergrund, this);
    binde_Ereignis(an, checkBox_qz_wm_select, wxEVT_CHECKBOX, &Einstellungen_Morsk::on_Wasserzeichen_verwenden, this);
    binde_Ereignis(an, button_Wasserzeichen_laden, wxEVT_BUTTON, &Einstellungen_Morsk::on_Wasserzeichen_laden, this);
    binde_Ereignis(an, button_Standard_Wasserzeichen, wxEVT_BUTTON, &Einstellungen_Morsk::on_Standard_Wasserzeichen,
                   this);
    binde_Ereignis(an, grid_Wasserzeichen, wxEVT_MOUSEWHEEL, &Einstellungen_Morsk::on_Wasserzeichen_Mausrad, this);
    binde_Ereignis(an, grid_Wasserzeichen, wxEVT_PG_CHANGED, &Einstellungen_Morsk::on_Wasserzeichen_geaendert, this);
}
