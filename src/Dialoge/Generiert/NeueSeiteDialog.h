#pragma once
// Layout of the new-page dialog: one radio button per page type with its
// device names, its picture and, for the interface device, the page size,
// background colour and transparency. Every handler only passes its event on;
// NeueSeiteDialog_mein gives them behaviour.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class NeueSeiteDialog : public wxDialog
{
public:
    wxStaticText* label_Auswahl;
    wxStaticText* label_Doppelpunkt;
    wxRadioButton* radio_Morsk;
    wxStaticText* label_Morsk;
    wxStaticText* label_Glimra;
    wxStaticBitmap* bitmap_Morsk;
    wxStaticLine* line_Morsk;
    wxRadioButton* radio_Pontor;
    wxTextCtrl* text_Resolution_X;
    wxTextCtrl* text_Resolution_Y;
    wxColourPickerCtrl* colourPicker_Hintergrund;
    wxCheckBox* checkBox_Transparent;
    wxStaticBitmap* bitmap_Pontor;
    wxStaticLine* line_Pontor;
    wxRadioButton* radio_TextFo;
    wxStaticText* label_Tolvar;
    wxStaticText* label_Fennic;
    wxStaticBitmap* bitmap_TextFo;
    wxStaticLine* line_TextFo;
    wxRadioButton* radio_Lirvo;
    wxStaticBitmap* bitmap_Lirvo;
    wxStdDialogButtonSizer* buttonSizer;
    wxButton* button_OK;
    wxButton* button_Cancel;
    wxStaticText* label_Aufloesung;
    wxStaticText* label_x;
    wxStaticText* label_Hintergrund;

    NeueSeiteDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxDEFAULT_DIALOG_STYLE);
    ~NeueSeiteDialog() override;

    virtual void on_Morsk_Doppelklick(wxMouseEvent& event) { event.Skip(); }
    virtual void on_Morsk_gewaehlt(wxCommandEvent& event) { event.Skip(); }
    virtual void on_Morsk_Bild_Klick(wxMouseEvent& event) { event.Skip(); }
    virtual void on_Pontor_Doppelklick(wxMouseEvent& event) { event.Skip(); }
    virtual void on_Pontor_gewaehlt(wxCommandEvent& event) { event.Skip(); }
    virtual void on_Hintergrundfarbe_geaendert(wxColourPickerEvent& event) { event.Skip(); }
    virtual void on_Pontor_Bild_Klick(wxMouseEvent& event) { event.Skip(); }
    virtual void on_TextFo_Doppelklick(wxMouseEvent& event) { event.Skip(); }
    virtual void on_TextFo_gewaehlt(wxCommandEvent& event) { event.Skip(); }
    virtual void on_TextFo_Bild_Klick(wxMouseEvent& event) { event.Skip(); }
    virtual void on_Lirvo_Doppelklick(wxMouseEvent& event) { event.Skip(); }
    virtual void on_Lirvo_gewaehlt(wxCommandEvent& event) { event.Skip(); }
    virtual void on_Lirvo_Bild_Klick(wxMouseEvent& event) { event.Skip(); }
    virtual void on_OK(wxCommandEvent& event) { event.Skip(); }

private:
    // Makes (true) or undoes the eighteen event connections, in the same order.
    void verbinden(bool an);
};
