#pragma once
// Layout of the new-page dialog: one group per page family, from the top in the
// order given, each a radio button with its device names or, for the family
// that asks for them, the page size, background colour and transparency, and
// its picture beside; a separator line between two groups. Every handler only
// passes its event on; NeueSeiteDialog_mein gives them behaviour.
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
#include <vector>

class NeueSeiteDialog : public wxDialog
{
public:
    // What the layout shows of one group.
    struct Gruppenvorlage
    {
        wxString titel;                 // the radio button's label
        std::vector<wxString> geraete;  // the device names below it
        bool groesse = false;           // the size, colour and transparency fields below it instead
    };
    // The widgets of one group, in the order of the templates.
    struct Gruppe
    {
        wxRadioButton* radio;
        std::vector<wxStaticText*> geraete;
        wxStaticBitmap* bild;
        wxStaticLine* linie;  // the separator below; null for the last
    };

    wxStaticText* label_Auswahl;
    wxStaticText* label_Doppelpunkt;
    std::vector<Gruppe> gruppen;
    // The size fields; laid out in the group that asks for them, hidden when none does.
    wxStaticText* label_Aufloesung;
    wxTextCtrl* text_Resolution_X;
    wxStaticText* label_x;
    wxTextCtrl* text_Resolution_Y;
    wxStaticText* label_Hintergrund;
    wxColourPickerCtrl* colourPicker_Hintergrund;
    wxCheckBox* checkBox_Transparent;
    // The seven size controls, in their order.
    std::vector<wxWindow*> groessenfelder() const
    {
        return {label_Aufloesung,         text_Resolution_X,   label_x, text_Resolution_Y, label_Hintergrund,
                colourPicker_Hintergrund, checkBox_Transparent};
    }
    wxStdDialogButtonSizer* buttonSizer;
    wxButton* button_OK;
    wxButton* button_Cancel;

    NeueSeiteDialog(wxWindow* parent, const std::vector<Gruppenvorlage>& vorlagen, wxWindowID id = wxID_ANY,
                    const wxString& title = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);
    ~NeueSeiteDialog() override;

    // The handlers of every group's radio button and picture.
    virtual void on_Doppelklick(wxMouseEvent& event) { event.Skip(); }
    virtual void on_gewaehlt(wxCommandEvent& event) { event.Skip(); }
    virtual void on_Bild_Klick(wxMouseEvent& event) { event.Skip(); }
    virtual void on_Hintergrundfarbe_geaendert(wxColourPickerEvent& event) { event.Skip(); }
    virtual void on_OK(wxCommandEvent& event) { event.Skip(); }

private:
    // Makes (true) or undoes the event connections, in the same order.
    void verbinden(bool an);
};
