/*
 * Adds font size, alignment and font colour rows to the button dialog whose frame Knopfdialog
 * supplies. The constructor opens the frame with baue_Anfang, fills the grid it returns, closes it
 * with baue_Ende and connects the handlers last. One method, verbinden, serves both connecting and
 * disconnecting, so the two lists cannot drift apart.
 */
#include "Dialoge/Generiert/Morsk_button_prop.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include <wx/arrstr.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

Morsk_button_prop::Morsk_button_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                     const wxSize& size, long style)
    : Knopfdialog(parent, id, title, pos, size, style)
{
    wxStaticBoxSizer* box_format = nullptr;
    // Also sets box_format, which baue_Ende needs again later. The grid has three columns, so each
    // group of three Add calls below fills one row: label, inactive state, active state.
    wxFlexGridSizer* grid_format = baue_Anfang(box_format);
    const int inaktiv = wxEXPAND | wxALL | wxALIGN_CENTER_VERTICAL;
    const int aktiv = wxEXPAND | wxALL;

    label_font_size = Knopf_Beschriftung(this, wxTRANSLATE("Schriftgröße:"));
    grid_format->Add(label_font_size, 0, wxALL, 5);
    choice_font_size = new wxChoice(this, wxID_ANY);
    choice_font_size->SetSelection(0);
    grid_format->Add(choice_font_size, 0, inaktiv, 5);
    choice_font_size_aktiv = new wxChoice(this, wxID_ANY);
    choice_font_size_aktiv->SetSelection(0);
    grid_format->Add(choice_font_size_aktiv, 0, aktiv, 5);

    // The 1 preselects the second entry, "Rechtsbündig", for the inactive state.
    baue_Knopf_Ausrichtung(this, grid_format, label_align, choice_align, choice_align_aktiv, wxALL, 1);

    label_font_colour = Knopf_Beschriftung(this, wxTRANSLATE("Schriftfarbe:"));
    grid_format->Add(label_font_colour, 0, wxALL, 5);
    picker_font_colour = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    grid_format->Add(picker_font_colour, 0, inaktiv, 5);
    picker_font_colour_aktiv = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    grid_format->Add(picker_font_colour_aktiv, 0, aktiv, 5);
    // Performs the layout, so the font rows have to be in the grid before this call.
    sizer_farbschema = baue_Ende(box_format, grid_format);

    // Goes last because it dereferences the controls created above, those of the base class
    // included.
    verbinden(true);
}

Morsk_button_prop::~Morsk_button_prop()
{
    // The child controls still exist here; the window base destroys them after this destructor
    // body.
    verbinden(false);
}

void Morsk_button_prop::verbinden(bool an)
{
    verbinde_Knopfereignisse(an);
    auto v = [this, an](wxEvtHandler* w, wxEventType typ, wxObjectEventFunction f) {
        verbinde_Ereignis(an, w, typ, f, this);
    };
    v(choice_font_size, wxEVT_CHOICE, wxCommandEventHandler(Morsk_button_prop::on_font_size));
    v(choice_font_size_aktiv, wxEVT_CHOICE, wxCommandEventHandler(Morsk_button_prop::on_font_size_aktiv));
    v(picker_font_colour, wxEVT_COLOURPICKER_CHANGED, wxColourPickerEventHandler(Morsk_button_prop::on_font_colour));
    v(picker_font_colour_aktiv, wxEVT_COLOURPICKER_CHANGED,
      wxColourPickerEventHandler(Morsk_button_prop::on_font_colour_aktiv));
}
