/*
 * Builds the part of the button dialog that differs by device, a font picker and an alignment for
 * each state, between the shared beginning and end of the layout. All event connections run
 * through one function, which the constructor calls last, when the controls exist, and the
 * destructor calls again to undo them.
 */
#include "Familien/Pontor/Fenster/Pontor_button_prop.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include <wx/arrstr.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/fontpicker.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

Pontor_button_prop::Pontor_button_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                       const wxSize& size, long style)
    : Knopfdialog(parent, id, title, pos, size, style)
{
    wxStaticBoxSizer* box_format = nullptr;
    wxFlexGridSizer* grid_format = baue_Anfang(box_format);

    label_font = Knopf_Beschriftung(this, wxTRANSLATE("Text:"));
    grid_format->Add(label_font, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    auto font_picker = [&] {
        // Without the description flag the button does not take the chosen font's name and size as
        // its label.
        auto* p = new wxFontPickerCtrl(this, wxID_ANY, wxNullFont, wxDefaultPosition, wxDefaultSize,
                                       wxFNTP_DEFAULT_STYLE & ~(wxFNTP_FONTDESC_AS_LABEL | wxFNTP_USE_TEXTCTRL));
        p->SetMaxPointSize(100);
        grid_format->Add(p, 0, wxALL | wxEXPAND, 5);
        return p;
    };
    // The sizer fills its cells in the order of Add, so the inactive picker has to come before the
    // active one.
    picker_font = font_picker();
    picker_font_aktiv = font_picker();

    baue_Knopf_Ausrichtung(this, grid_format, label_align, choice_align, choice_align_aktiv,
                           wxALL | wxALIGN_CENTER_VERTICAL, 2);
    baue_Ende(box_format, grid_format);

    verbinden(true);
}

Pontor_button_prop::~Pontor_button_prop()
{
    // The child controls are destroyed later, by the window base class, so the pickers still exist
    // here.
    verbinden(false);
}

void Pontor_button_prop::on_font(wxFontPickerEvent& event)
{
    event.Skip();
}

void Pontor_button_prop::on_font_aktiv(wxFontPickerEvent& event)
{
    event.Skip();
}

void Pontor_button_prop::verbinden(bool an)
{
    verbinde_Knopfereignisse(an);
    auto v = [this, an](wxEvtHandler* w, wxEventType typ, wxObjectEventFunction f) {
        verbinde_Ereignis(an, w, typ, f, this);
    };
    // Pointers to virtual handlers are connected, so an override in a derived dialog receives the
    // event.
    v(picker_font, wxEVT_FONTPICKER_CHANGED, wxFontPickerEventHandler(Pontor_button_prop::on_font));
    v(picker_font_aktiv, wxEVT_FONTPICKER_CHANGED, wxFontPickerEventHandler(Pontor_button_prop::on_font_aktiv));
}
