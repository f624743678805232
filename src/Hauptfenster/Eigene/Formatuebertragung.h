#pragma once
// The format transfer of the tool bar: its tool takes the current page's
// selected format; a second activation within the same pass of the event loop
// (a double click) makes it sticky. A click outside the page, the Escape key
// and most commands end it.
#include <wx/event.h>
#include <wx/timer.h>
#include <functional>

class Anzeigeseite;
class wxToolBar;
class wxWindow;

class Formatuebertragung : public wxEvtHandler
{
public:
    Formatuebertragung(wxWindow* fenster, wxToolBar* werkzeuge, std::function<Anzeigeseite*()> aktuelle_Seite);

    // The tool's command.
    void befehl();
    void stop();
    // Whether a first activation waits for a second one.
    bool timer_aktiv() const { return timer.IsRunning(); }
    // Bound to the controls beside the page: a click there ends the transfer.
    void on_Mausklick(wxMouseEvent& event);

private:
    bool werkzeug_an() const;

    wxWindow* fenster;
    wxToolBar* werkzeuge;
    std::function<Anzeigeseite*()> aktuelle_Seite;
    wxTimer timer;
};
