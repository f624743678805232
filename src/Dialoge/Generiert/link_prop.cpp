#include "Dialoge/Generiert/link_prop.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Dialoge/Generiert/Dialogzeilen.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/uebersetzt.h"
#include <wx/settings.h>

link_prop::link_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style, "dialog");
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    auto* sizer_main = new wxBoxSizer(wxVERTICAL);
    sizer_rahmen = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, wxString()), wxVERTICAL);

    check_Passwort = new wxCheckBox(this, wxID_ANY, uebersetzt("Passwort"));
    sizer_rahmen->Add(check_Passwort, 0, wxALL, 5);

    auto* sizer_innen = Dialograster(0, 1, 0);

    text_Passwort = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                   wxTE_PASSWORD);
    begrenze_Textfeld(text_Passwort, 24);
    sizer_innen->Add(text_Passwort, 0, wxEXPAND | wxTOP, 5);

    label_Laenge = Knopf_Beschriftung(this, wxTRANSLATE("Maximal xx Zeichen"));
    label_Laenge->SetFont(wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT,
                                 wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL, false, wxString()));
    sizer_innen->Add(label_Laenge, 0, wxALL, 5);

    sizer_rahmen->Add(sizer_innen, 1, wxEXPAND | wxTOP | wxBOTTOM, 5);
    sizer_main->Add(sizer_rahmen, 0, wxEXPAND | wxALL, 5);

    sizer_buttons = schliesse_Dialog_ab(this, sizer_main, button_ok, button_cancel, 1, wxEXPAND | wxTOP | wxBOTTOM);

    check_Passwort->Connect(wxEVT_COMMAND_CHECKBOX_CLICKED,
                            wxCommandEventHandler(link_prop::on_check_Passwort), nullptr, this);
}

link_prop::~link_prop()
{
    check_Passwort->Disconnect(wxEVT_COMMAND_CHECKBOX_CLICKED,
                               wxCommandEventHandler(link_prop::on_check_Passwort), nullptr, this);
}
