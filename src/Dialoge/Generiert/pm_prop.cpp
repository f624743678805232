#include "Dialoge/Generiert/pm_prop.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Dialoge/Generiert/Dialogzeilen.h"
#include "Basis/uebersetzt.h"

pm_prop::pm_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                 long style)
{
    Create(parent, id, title, pos, size, style, "dialog");
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    auto* sizer_main = Freiraster(0, 1);

    label_Bez_CAN_Value = new wxStaticText(this, wxID_ANY, wxString());
    label_Bez_CAN_Value->Wrap(-1);
    sizer_main->Add(label_Bez_CAN_Value, 0, wxALL, 5);

    line_separator = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    sizer_main->Add(line_separator, 0, wxEXPAND | wxALL, 5);

    sizer_options = new wxFlexGridSizer(0, 2, 0, 0);
    sizer_options->AddGrowableCol(0);
    sizer_options->AddGrowableRow(0);
    sizer_options->SetFlexibleDirection(wxBOTH);
    sizer_options->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_ALL);

    label_mode = Knopf_Beschriftung(this, wxTRANSLATE("Modus"));
    sizer_options->Add(label_mode, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    choice_set_add = new wxChoice(this, wxID_ANY);
    sizer_options->Add(choice_set_add, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);

    // One row per option: its text on the left, the box without text on the right.
    auto zeile = [this](wxStaticText*& label, wxCheckBox*& box, const char* text) {
        label = Knopf_Beschriftung(this, text);
        sizer_options->Add(label, 0, wxALL, 5);
        box = new wxCheckBox(this, wxID_ANY, wxString());
        sizer_options->Add(box, 0, wxALL, 5);
    };
    zeile(label_raster, check_raster, wxTRANSLATE("Werteraster"));
    zeile(label_rotate, check_rotate, wxTRANSLATE("Endlosschleife"));
    zeile(label_Min, check_Min, wxTRANSLATE("Untergrenze"));
    zeile(label_Max, check_Max, wxTRANSLATE("Obergrenze"));
    sizer_main->Add(sizer_options, 1, wxEXPAND, 5);

    grid_values = Eigenschaftsraster(this);
    sizer_main->Add(grid_values, 1, wxEXPAND | wxALL, 5);

    sizer_buttons =
        schliesse_Dialog_ab(this, sizer_main, button_ok, button_cancel, 1, wxEXPAND | wxALIGN_BOTTOM | wxALL);

    choice_set_add->Connect(wxEVT_COMMAND_CHOICE_SELECTED, wxCommandEventHandler(pm_prop::on_mode_choice), nullptr,
                            this);
    check_Min->Connect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(pm_prop::on_min_check), nullptr, this);
    check_Max->Connect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(pm_prop::on_max_check), nullptr, this);
    grid_values->Connect(wxEVT_MOUSEWHEEL, wxMouseEventHandler(pm_prop::on_grid_wheel), nullptr, this);
    grid_values->Connect(wxEVT_PG_CHANGED, wxPropertyGridEventHandler(pm_prop::on_grid_changed), nullptr, this);
    button_ok->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(pm_prop::on_ok), nullptr, this);
}

pm_prop::~pm_prop()
{
    choice_set_add->Disconnect(wxEVT_COMMAND_CHOICE_SELECTED, wxCommandEventHandler(pm_prop::on_mode_choice),
                               nullptr, this);
    check_Min->Disconnect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(pm_prop::on_min_check), nullptr,
                          this);
    check_Max->Disconnect(wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(pm_prop::on_max_check), nullptr,
                          this);
    grid_values->Disconnect(wxEVT_MOUSEWHEEL, wxMouseEventHandler(pm_prop::on_grid_wheel), nullptr, this);
    grid_values->Disconnect(wxEVT_PG_CHANGED, wxPropertyGridEventHandler(pm_prop::on_grid_changed), nullptr, this);
    button_ok->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(pm_prop::on_ok), nullptr, this);
}
