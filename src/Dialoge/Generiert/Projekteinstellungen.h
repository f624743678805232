/*
 * Declares a dialog that holds a notebook and two panels to serve as its pages, with public
 * controls that other code can fill and read directly. Each event handler here is virtual and does
 * nothing but skip its event, so a derived class adds behaviour by overriding it, and an event
 * left alone still reaches the next handler in line. Only the second panel declares a method that
 * connects and disconnects handlers, steered by one flag.
 */
#pragma once
// Layouts of the project settings dialog: the dialog with its notebook, the
// touch display page (no events) and the controller display page, whose
// controls call fourteen handlers that only pass their events on;
// Mein_Projekteinstellungen_Dialog and its pages give them behaviour.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/dialog.h>
#include <wx/filepicker.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

class Projekteinstellungen : public wxDialog
{
public:
    wxNotebook* notebook;
    wxStdDialogButtonSizer* buttonSizer;
    wxButton* button_OK;
    wxButton* button_Cancel;

    // The default style has no wxRESIZE_BORDER, so the user cannot resize the dialog unless the
    // caller passes a style that includes it.
    Projekteinstellungen(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxDEFAULT_DIALOG_STYLE);
    ~Projekteinstellungen() override;

    // A skipped event goes on to wxDialog, which for a button with wxID_OK validates, transfers
    // the data and ends the dialog. An override that leaves out Skip() stops this, for example to
    // keep the dialog open after a wrong entry.
    virtual void on_OK(wxCommandEvent& event) { event.Skip(); }
};

class Einstellungen : public wxPanel
{
public:
    wxChoice* choice_CAN_Knoten;
    wxChoice* choice_Backlight_Timeout;
    wxChoice* choice_Backlight_Brightness;
    wxChoice* choice_Sensorkorrektur;
    wxChoice* choice_Sprache;
    wxColourPickerCtrl* colour_Wochentagszuordnung;
    wxFilePickerCtrl* file_Default_Startpage;

    Einstellungen(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    // The page declares no handlers, so there is nothing to disconnect; wxWidgets destroys the
    // child controls together with the panel.
    ~Einstellungen() override = default;
};

class Einstellungen_Morsk : public wxPanel
{
public:
    wxCheckBox* checkBox_format_FO;
    wxCheckBox* checkBox_use_lokal_host;
    wxChoice* choice_lokal_host_knoten;
    wxButton* button_Hintergrund_laden;
    wxButton* button_Standard_Hintergrund;
    // A sizer is no window: the frame with its title is the wxStaticBox that GetStaticBox()
    // returns.
    wxStaticBoxSizer* sizer_Wasserzeichen;
    wxCheckBox* checkBox_qz_wm_select;
    wxButton* button_Wasserzeichen_laden;
    wxButton* button_Standard_Wasserzeichen;
    wxPropertyGrid* grid_Wasserzeichen;
    wxStaticBoxSizer* sizer_Vorschau;
    wxStaticText* label_Display;

    Einstellungen_Morsk(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                        const wxString& name = "panel");
    ~Einstellungen_Morsk() override;

    virtual void on_Vollbild(wxCommandEvent& event) { event.Skip(); }
    virtual void on_use_lokal_host(wxCommandEvent& event) { event.Skip(); }
    virtual void on_Hintergrund_laden(wxCommandEvent& event) { event.Skip(); }
    virtual void on_Standard_Hintergrund(wxCommandEvent& event) { event.Skip(); }
    virtual void on_Wasserzeichen_verwenden(wxCommandEvent& event) { event.Skip(); }
    virtual void on_Wasserzeichen_laden(wxCommandEvent& event) { event.Skip(); }
    virtual void on_Standard_Wasserzeichen(wxCommandEvent& event) { event.Skip(); }
    // Skipping leaves the wheel to the default scrolling of the window; an override without Skip()
    // suppresses it.
    virtual void on_Wasserzeichen_Mausrad(wxMouseEvent& event) { event.Skip(); }
    virtual void on_Wasserzeichen_geaendert(wxPropertyGridEvent& event) { event.Skip(); }

private:
    // Binds (true) or unbinds (false) the nine handlers, in the same order.
    void verbinden(bool an);
};
