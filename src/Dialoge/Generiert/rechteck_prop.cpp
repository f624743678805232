#include "Dialoge/Generiert/rechteck_prop.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Dialoge/Generiert/Dialogzeilen.h"
#include "Basis/uebersetzt.h"

void rechteck_prop::baue_Randbox(wxFlexGridSizer* sections, const char* titel, const char* haken, const char* farbe,
                                 int zeile_flag, const Randbox& r)
{
    r.box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, uebersetzt(titel)), wxVERTICAL);
    wxWindow* b = r.box->GetStaticBox();
    r.check = new wxCheckBox(b, wxID_ANY, uebersetzt(haken));
    r.check->SetValue(true);
    r.box->Add(r.check, 0, wxALL, 5);
    r.zeile = Freiraster(0, 2);
    r.zeile->AddGrowableCol(1);
    r.label = Knopf_Beschriftung(b, farbe);
    r.zeile->Add(r.label, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    r.picker = new wxColourPickerCtrl(b, wxID_ANY, *wxBLACK);
    r.zeile->Add(r.picker, 0, wxEXPAND | wxALL, 5);
    r.box->Add(r.zeile, 0, zeile_flag, 5);
    r.grid = Eigenschaftsraster(b);
    r.box->Add(r.grid, 1, wxEXPAND | wxALL, 5);
    sections->Add(r.box, 1, wxEXPAND | wxALL, 5);
}

rechteck_prop::rechteck_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog")
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    sizer_main = new wxBoxSizer(wxVERTICAL);
    sizer_sections = Freiraster(0, 2);

    box_rechteck = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, uebersetzt("Rechteck")), wxVERTICAL);
    wxWindow* rb = box_rechteck->GetStaticBox();
    sizer_rechteck = Freiraster(0, 1);
    sizer_rechteck->AddGrowableCol(0);
    wxFlexGridSizer* zeile_fuellung = Freiraster(0, 2);
    zeile_fuellung->AddGrowableCol(1);
    label_farbe_rechteck = Knopf_Beschriftung(rb, wxTRANSLATE("Farbe"));
    zeile_fuellung->Add(label_farbe_rechteck, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    picker_farbe_rechteck = new wxColourPickerCtrl(rb, wxID_ANY, *wxBLACK);
    zeile_fuellung->Add(picker_farbe_rechteck, 0, wxEXPAND | wxALL, 5);
    sizer_rechteck->Add(zeile_fuellung, 1, wxEXPAND, 5);
    grid_rechteck = Eigenschaftsraster(rb);
    sizer_rechteck->Add(grid_rechteck, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    check_verlauf = new wxCheckBox(rb, wxID_ANY, uebersetzt("Farbverlauf"));
    check_verlauf->SetValue(true);
    sizer_rechteck->Add(check_verlauf, 0, wxALL, 5);
    wxFlexGridSizer* zeile_verlauf = Freiraster(0, 2);
    zeile_verlauf->AddGrowableCol(1);
    label_farbe_verlauf = Knopf_Beschriftung(rb, wxTRANSLATE("Farbe"));
    zeile_verlauf->Add(label_farbe_verlauf, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5);
    picker_farbe_verlauf = new wxColourPickerCtrl(rb, wxID_ANY, *wxBLACK);
    zeile_verlauf->Add(picker_farbe_verlauf, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    sizer_rechteck->Add(zeile_verlauf, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);
    grid_verlauf = Eigenschaftsraster(rb);
    sizer_rechteck->Add(grid_verlauf, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    check_rundung = new wxCheckBox(rb, wxID_ANY, uebersetzt("Ecken Abrunden"));
    sizer_rechteck->Add(check_rundung, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    grid_rundung = Eigenschaftsraster(rb);
    sizer_rechteck->Add(grid_rundung, 1, wxEXPAND | wxALL, 5);
    box_rechteck->Add(sizer_rechteck, 1, wxEXPAND, 5);
    sizer_sections->Add(box_rechteck, 1, wxEXPAND | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    box_vorschau = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, uebersetzt("Vorschau")), wxVERTICAL);
    bitmap_vorschau = new wxStaticBitmap(box_vorschau->GetStaticBox(), wxID_ANY, wxNullBitmap, wxDefaultPosition,
                                         wxSize(200, 200));
    box_vorschau->Add(bitmap_vorschau, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    sizer_sections->Add(box_vorschau, 1, wxEXPAND | wxALL, 5);

    baue_Randbox(sizer_sections, wxTRANSLATE("Schatten"), wxTRANSLATE("Schatten anzeigen"), wxTRANSLATE("Farbe"),
                 wxEXPAND | wxALL,
                 {box_schatten, check_schatten, sizer_farbe_schatten, label_farbe_schatten, picker_farbe_schatten,
                  grid_schatten});
    baue_Randbox(sizer_sections, wxTRANSLATE("Rahmen"), wxTRANSLATE("Rahmen anzeigen"), wxTRANSLATE("Rahmenfarbe"),
                 wxEXPAND,
                 {box_rahmen, check_rahmen, sizer_farbe_rahmen, label_farbe_rahmen, picker_farbe_rahmen, grid_rahmen});

    sizer_main->Add(sizer_sections, 0, wxEXPAND, 5);
    sizer_main->Add(0, 20, 0, 0, 5);
    sizer_buttons = schliesse_Dialog_ab(this, sizer_main, button_ok, button_cancel, 0, wxEXPAND | wxTOP | wxBOTTOM);
    verbinden(true);
}

rechteck_prop::~rechteck_prop()
{
    verbinden(false);
}

void rechteck_prop::verbinden(bool an)
{
    auto farbe = [&](wxColourPickerCtrl* c, void (rechteck_prop::*h)(wxColourPickerEvent&)) {
        binde_Ereignis(an, c, wxEVT_COLOURPICKER_CHANGED, h, this);
    };
    auto rad = [&](wxPropertyGrid* g, void (rechteck_prop::*h)(wxMouseEvent&)) {
        binde_Ereignis(an, g, wxEVT_MOUSEWHEEL, h, this);
    };
    auto geaendert = [&](wxPropertyGrid* g, void (rechteck_prop::*h)(wxPropertyGridEvent&)) {
        binde_Ereignis(an, g, wxEVT_PG_CHANGED, h, this);
    };
    auto haken = [&](wxCheckBox* c, void (rechteck_prop::*h)(wxCommandEvent&)) {
        binde_Ereignis(an, c, wxEVT_CHECKBOX, h, this);
    };
    farbe(picker_farbe_rechteck, &rechteck_prop::on_farbe_rechteck);
    rad(grid_rechteck, &rechteck_prop::on_grid_rechteck_wheel);
    geaendert(grid_rechteck, &rechteck_prop::on_grid_rechteck_changed);
    haken(check_verlauf, &rechteck_prop::on_check_verlauf);
    farbe(picker_farbe_verlauf, &rechteck_prop::on_farbe_verlauf);
    rad(grid_verlauf, &rechteck_prop::on_grid_verlauf_wheel);
    geaendert(grid_verlauf, &rechteck_prop::on_grid_verlauf_changed);
    haken(check_rundung, &rechteck_prop::on_check_rundung);
    rad(grid_rundung, &rechteck_prop::on_grid_rundung_wheel);
    geaendert(grid_rundung, &rechteck_prop::on_grid_rundung_changed);
    haken(check_schatten, &rechteck_prop::on_check_schatten);
    farbe(picker_farbe_schatten, &rechteck_prop::on_farbe_schatten);
    rad(grid_schatten, &rechteck_prop::on_grid_schatten_wheel);
    geaendert(grid_schatten, &rechteck_prop::on_grid_schatten_changed);
    haken(check_rahmen, &rechteck_prop::on_check_rahmen);
    farbe(picker_farbe_rahmen, &rechteck_prop::on_farbe_rahmen);
    rad(grid_rahmen, &rechteck_prop::on_grid_rahmen_wheel);
    geaendert(grid_rahmen, &rechteck_prop::on_grid_rahmen_changed);
}
