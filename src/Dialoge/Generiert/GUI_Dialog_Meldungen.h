#pragma once
// Generated base of the touch-display message editor: the list of the 32
// messages on the left, the fields of the selected one on the right, OK and
// Cancel below. The handlers skip their events; C_GUI_Dialog_Meldungen
// overrides them.
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

class GUI_Dialog_Meldungen : public wxDialog
{
protected:
    wxListBox* liste_Meldungen;
    wxChoice* choice_AD;
    wxSpinCtrl* spin_Knoten;
    wxSpinCtrl* spin_NWAusgang;
    wxSpinCtrl* spin_Bed;
    wxSpinCtrl* spin_Bed_Wert;
    wxSpinCtrl* spin_Aktion;
    wxSpinCtrl* spin_Einheit;
    wxChoice* choice_Seite;
    wxButton* button_ok;
    wxButton* button_cancel;

    virtual void on_Meldung_gewaehlt(wxCommandEvent& event) { event.Skip(); }
    virtual void on_Feld_geaendert(wxCommandEvent& event) { event.Skip(); }
    virtual void on_Spin_geaendert(wxSpinEvent& event) { event.Skip(); }

public:
    GUI_Dialog_Meldungen(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = _("Meldungen"),
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~GUI_Dialog_Meldungen() override;
};
