#pragma once
// Generated base of the page properties dialog of the interface-device pages
// (the controller page uses it too): title, picture path with its logger flag
// and refresh link on hidden rows, refresh interval, picture format,
// background colour with transparency, resolution and the all-pages box.
// Connects only OK, to on_OK; Pontor_GlobalEigenschaften_Mein does the rest.
#include <wx/dialog.h>

class wxStaticText;
class wxTextCtrl;
class wxCheckBox;
class wxChoice;
class wxColourPickerCtrl;
class wxStdDialogButtonSizer;
class wxButton;

class Pontor_Eigenschaften : public wxDialog
{
public:
    Pontor_Eigenschaften(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);
    ~Pontor_Eigenschaften() override;

    wxStaticText* label_Titel;
    wxTextCtrl* text_Titel;
    wxStaticText* label_Grafikpfad;
    wxCheckBox* check_Grafikpfad_amQuendel;
    wxTextCtrl* text_Grafikpfad;
    wxStaticText* label_Refresh_Zeit;
    wxChoice* choice_Refresh_Zeit;
    wxStaticText* label_Refresh_Link;
    wxTextCtrl* text_Refresh_Link;
    wxStaticText* label_Grafik_Format;
    wxChoice* choice_Grafik_Format;
    wxStaticText* label_Hintergrundfarbe;
    wxColourPickerCtrl* picker_Hintergrundfarbe;
    wxStaticText* label_Farbhinweis;
    wxCheckBox* check_Transparent;
    wxStaticText* label_Aufloesung;
    wxTextCtrl* text_Resolution_X;
    wxStaticText* label_x;
    wxTextCtrl* text_Resolution_Y;
    wxCheckBox* check_alle_Seiten;
    wxStdDialogButtonSizer* sizer_buttons;
    wxButton* button_OK;
    wxButton* button_Cancel;

    virtual void on_OK(wxCommandEvent& event) { event.Skip(); }
};
