#pragma once
#include "Familien/Pontor/Zugang.h"
// Generated base of the button dialog of the interface-device buttons: the
// texts of both states, a TrueType font picker (whose colour is the font
// colour) and an alignment per state, and the three colour schemes with their
// previews. The handlers only skip; MyPontor_button_prop fills and draws.
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include <wx/dialog.h>

class wxStaticText;
class wxFontPickerCtrl;
class wxFontPickerEvent;

class Pontor_button_prop : public Knopfdialog
{
public:
    Pontor_button_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style);
    ~Pontor_button_prop() override;

    wxStaticText* label_font;
    wxFontPickerCtrl* picker_font;
    wxFontPickerCtrl* picker_font_aktiv;

protected:
    virtual void on_font(wxFontPickerEvent& event);
    virtual void on_font_aktiv(wxFontPickerEvent& event);

private:
    // Connects (true) or disconnects (false) the shared handlers and both font pickers.
    void verbinden(bool an);
};
