#pragma once
#include "Familien/Pontor/Zugang.h"
// Generated layout of the property dialog of the interface-device texts,
// values and links: a box "Textformatierung" (font button, alignment, font
// colour, background with "transparent", underline), the rows prefix, text and
// suffix, the boxes "Einheit automatisch anzeigen" and "Link in neuem Tab
// öffnen", OK and Cancel. The four handlers only skip.
#include "Dialoge/Generiert/Dialogzeilen.h"
#include <wx/dialog.h>

class wxBoxSizer;
class wxStaticBoxSizer;
class wxUpdateUIEvent;

class Pontor_Obj_prop : public wxDialog, public Textzeilenfelder
{
public:
    Pontor_Obj_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                    const wxSize& size, long style);
    ~Pontor_Obj_prop() override;

protected:
    wxStaticBoxSizer* sizer_textformatierung;
    wxBoxSizer* sizer_main;
    wxStaticText* label_font;
    wxButton* button_font;
    wxStaticText* label_align;
    wxChoice* choice_align;
    wxStaticText* label_font_colour;
    wxColourPickerCtrl* picker_font_colour;
    wxStaticText* label_back_colour;
    wxColourPickerCtrl* picker_back_colour;
    wxCheckBox* check_transparent;
    wxStaticText* label_underline;
    wxCheckBox* check_underline;
    wxCheckBox* check_show_unit;
    wxCheckBox* check_newTab;
    wxStdDialogButtonSizer* sizer_buttons;
    wxButton* button_OK;
    wxButton* button_Cancel;

    virtual void on_font_button(wxCommandEvent& event) { event.Skip(); }
    virtual void on_update_back_colour(wxUpdateUIEvent& event);
    virtual void on_transparent(wxCommandEvent& event) { event.Skip(); }
    virtual void on_OK(wxCommandEvent& event) { event.Skip(); }

private:
    // Connects (true) or disconnects (false) the four handlers in table order.
    void verbinden(bool an);
};
