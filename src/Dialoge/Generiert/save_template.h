#pragma once
// Layout of the save-template dialog: step one (name, folder, one tile per
// page in a scrolled two-column grid) and step two (description, hint, the
// function and value boxes), only one shown at a time, then OK and Cancel.
// Four sample tiles and two sample rows size the areas and stay hidden.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/filepicker.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class save_template : public wxDialog
{
public:
    wxBoxSizer* m_Schritt1;
    wxStaticBoxSizer* m_Zielbox;
    wxTextCtrl* m_Name;
    wxDirPickerCtrl* m_Verzeichnis;
    wxStaticBoxSizer* m_Seitenbox;
    wxScrolledWindow* m_Seitenbereich;
    wxFlexGridSizer* m_Seitenraster;
    wxStaticBoxSizer* m_Musterkachel[4];
    wxCheckBox* m_Musterhaken[4];
    wxStaticBitmap* m_Musterbild[4];

    wxBoxSizer* m_Schritt2;
    wxScrolledWindow* m_Namensbereich;
    wxFlexGridSizer* m_Namensraster;
    wxTextCtrl* m_Beschreibung;
    wxStaticText* m_Hinweis;
    wxStaticBoxSizer* m_Funktionsbox;
    wxStaticBoxSizer* m_Wertebox;
    wxFlexGridSizer* m_Musterzeile[2];

    wxStdDialogButtonSizer* m_Knoepfe;
    wxButton* m_OK;
    wxButton* m_Abbrechen;

    save_template(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    ~save_template() override;

protected:
    virtual void on_check_Seite(wxCommandEvent& event) { event.Skip(); }
    virtual void on_OK(wxCommandEvent& event) { event.Skip(); }
};
