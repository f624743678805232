#pragma once
// Generated layout of the property dialogs of the web texts (the logger's
// online-schema texts and the web-monitoring texts): a box "Textformatierung"
// with font, alignment and background (or "transparent"), the rows prefix,
// test text and suffix, then the logger's box "Einheit automatisch anzeigen"
// or the monitoring choice "Typ:", OK and Cancel. The font handler skips.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include "Dialoge/Generiert/Dialogzeilen.h"
#include <wx/dialog.h>
#include <wx/fontpicker.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class Webtext_prop : public wxDialog, public Textzeilenfelder
{
public:
    enum class Art
    {
        Quendel,  // unit box; fitted to its contents
        Oriel,    // type choice; keeps the size it is given
    };

protected:
    wxBoxSizer* sizer_main;
    wxStaticText* label_font;
    wxFontPickerCtrl* picker_font;
    wxStaticText* label_align;
    wxChoice* choice_align;
    wxStaticText* label_back_colour;
    wxColourPickerCtrl* picker_back_colour;
    wxCheckBox* check_transparent;
    wxCheckBox* check_show_unit = nullptr;         // logger texts
    wxStaticText* label_Analog_Digital = nullptr;  // monitoring texts
    wxChoice* choice_Analog_Digital = nullptr;     // monitoring texts
    wxStdDialogButtonSizer* sizer_buttons;
    wxButton* button_OK;
    wxButton* button_Cancel;

    virtual void on_font_changed(wxFontPickerEvent& event) { event.Skip(); }
    // The font button names the chosen font: after a new font the dialog grows
    // where the longer name needs it.
    void passe_an_Schriftnamen_an();

public:
    Webtext_prop(wxWindow* parent, Art art, const wxString& title, const wxSize& size);
    ~Webtext_prop() override;

private:
    // A dialog of fixed size made at least as large as its controls need.
    void wachse_auf_Inhalt();
};
