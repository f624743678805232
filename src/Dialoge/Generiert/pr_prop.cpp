#include "Dialoge/Generiert/pr_prop.h"
#include "Dialoge/Generiert/Dialogzeilen.h"

pr_prop::pr_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                 const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style, "dialog");
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    sizer_main = new wxBoxSizer(wxVERTICAL);

    grid_position = Eigenschaftsraster(this);
    sizer_main->Add(grid_position, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    sizer_buttons = schliesse_Dialog_ab(this, sizer_main, button_ok, button_cancel, 0, wxEXPAND | wxTOP | wxBOTTOM);

    grid_position->Connect(wxEVT_MOUSEWHEEL, wxMouseEventHandler(pr_prop::on_grid_wheel), nullptr,
                           this);
    grid_position->Connect(wxEVT_PG_CHANGED, wxPropertyGridEventHandler(pr_prop::on_grid_changed),
                           nullptr, this);
}

pr_prop::~pr_prop()
{
    grid_position->Disconnect(wxEVT_MOUSEWHEEL, wxMouseEventHandler(pr_prop::on_grid_wheel),
                              nullptr, this);
    grid_position->Disconnect(wxEVT_PG_CHANGED,
                              wxPropertyGridEventHandler(pr_prop::on_grid_changed), nullptr, this);
}
