#pragma once
// The main window's place on the screen: read from the settings when the
// window is made, asked for once more when the window manager's frame has made
// the shown window larger, and written back when it closes.
#include "registry/Fensterposition.h"
#include <wx/event.h>
#include <wx/gdicmn.h>

class wxTopLevelWindow;

// Reads the stored placement ("MainFrame_x" ... "MainFrame_max") with its defaults:
// empty gives 100, 100, 1024, 768; a non-number 0; maximised only for "2".
Fensterposition read_stored_placement();

class Fensterplatz : public wxEvtHandler
{
public:
    // Puts the window at its stored place and size.
    explicit Fensterplatz(wxTopLevelWindow* fenster);

    const Fensterposition& position() const { return pos; }
    // Writes the window's placement to the settings.
    void speichern();

private:
    void on_Startgroesse(wxSizeEvent& event);

    wxTopLevelWindow* fenster;
    Fensterposition pos;
    wxSize startinnengroesse;
    int versuche = 0;
};
