#pragma once
// Generated base of the button dialog of the interface-device buttons: the
// texts of both states, a TrueType font picker (whose colour is the font
// colour) and an alignment per state, and the three colour schemes with their
// previews. The handlers only skip; MyPontor_button_prop fills and draws.
#include <wx/dialog.h>

class wxBoxSizer;
class wxCheckBox;
class wxStaticText;
class wxTextCtrl;
class wxChoice;
class wxFontPickerCtrl;
class wxFontPickerEvent;
class wxRadioButton;
class wxStaticBitmap;
class wxBitmapButton;
class wxStdDialogButtonSizer;
class wxButton;

class Pontor_button_prop : public wxDialog
{
public:
    Pontor_button_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style);
    ~Pontor_button_prop() override;

    wxBoxSizer* sizer_main;
    wxCheckBox* check_auto_text;
    wxStaticText* label_Text;
    wxTextCtrl* text_Text;
    wxStaticText* label_Text2;
    wxTextCtrl* text_Text2;
    wxStaticText* label_max_length;
    wxStaticText* label_format_nicht_aktiv;
    wxStaticText* label_format_aktiv;
    wxStaticText* label_font;
    wxFontPickerCtrl* picker_font;
    wxFontPickerCtrl* picker_font_aktiv;
    wxStaticText* label_align;
    wxChoice* choice_align;
    wxChoice* choice_align_aktiv;
    wxRadioButton* radio_kein_farbschema;
    wxRadioButton* radio_standard_farbschema;
    wxStaticText* label_standard_nicht_aktiv;
    wxStaticBitmap* bitmap_standard;
    wxStaticText* label_standard_aktiv;
    wxStaticBitmap* bitmap_standard_aktiv;
    wxRadioButton* radio_benutzer_farbschema;
    wxStaticText* label_custom_nicht_aktiv;
    wxBitmapButton* button_custom_colour;
    wxStaticText* label_custom_aktiv;
    wxBitmapButton* button_custom_colour_aktiv;
    wxStdDialogButtonSizer* sizer_buttons;
    wxButton* button_OK;
    wxButton* button_Cancel;

protected:
    virtual void on_auto_text(wxCommandEvent& event) { event.Skip(); }
    virtual void on_Text(wxCommandEvent& event) { event.Skip(); }
    virtual void on_Text2(wxCommandEvent& event) { event.Skip(); }
    virtual void on_font(wxFontPickerEvent& event);
    virtual void on_font_aktiv(wxFontPickerEvent& event);
    virtual void on_align(wxCommandEvent& event) { event.Skip(); }
    virtual void on_align_aktiv(wxCommandEvent& event) { event.Skip(); }
    virtual void on_standard_farbschema(wxCommandEvent& event) { event.Skip(); }
    virtual void on_benutzer_farbschema(wxCommandEvent& event) { event.Skip(); }
    virtual void on_custom_colour(wxCommandEvent& event) { event.Skip(); }
    virtual void on_custom_colour_aktiv(wxCommandEvent& event) { event.Skip(); }

private:
    // Connects (true) or disconnects (false) the eleven handlers in table order.
    void verbinden(bool an);
};
