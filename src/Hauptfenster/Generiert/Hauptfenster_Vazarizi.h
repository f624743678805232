#pragma once
// Generated-style base of the main window: builds the controls and connects each
// command to a virtual handler whose default skips the event.
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/panel.h>

class Hauptfenster_Vazarizi : public wxFrame
{
public:
    enum
    {
        ID_OEFFNEN = wxID_OPEN,
        ID_SPEICHERN = wxID_SAVE,
        ID_BEENDEN = wxID_EXIT,
    };

    Hauptfenster_Vazarizi(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = "HV-Vazarizi",
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(1024, 768),
                          long style = wxDEFAULT_FRAME_STYLE);
    ~Hauptfenster_Vazarizi() override;

protected:
    wxMenuBar* m_menubar = nullptr;
    wxMenu* m_menu_datei = nullptr;
    wxStatusBar* m_statusbar = nullptr;
    wxPanel* m_panel = nullptr;

    virtual void on_open_Projekt(wxCommandEvent& event) { event.Skip(); }
    virtual void on_save_Projekt(wxCommandEvent& event) { event.Skip(); }
    virtual void on_beenden(wxCommandEvent& event) { event.Skip(); }
    virtual void on_close(wxCloseEvent& event) { event.Skip(); }
    virtual void on_key_down(wxKeyEvent& event) { event.Skip(); }
};
