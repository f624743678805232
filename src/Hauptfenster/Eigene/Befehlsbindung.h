#pragma once
// The main window's commands at work: every action with a handler (Aktion.h)
// is bound to the window, every action with an update-UI rule takes part in
// one update-UI pass, and the simulator switch has its rule too. The window
// asks it to enable or disable its commands by their enable rules.
#include "Hauptfenster/Eigene/Aktion.h"
#include <wx/event.h>
#include <functional>
#include <initializer_list>

class Anzeigeseite;
class Hauptfenster_mein;
class Projektverwaltung;
class wxCheckBox;
class wxFrame;
class wxMenuBar;
class wxToolBar;
class wxWindow;

class Befehlsbindung : public wxEvtHandler
{
public:
    struct Teile
    {
        wxFrame* rahmen;
        wxMenuBar* menues;
        wxToolBar* werkzeuge;
        wxCheckBox* simulator;
    };
    // The handlers get fenster; the rules read the projects and the current page.
    Befehlsbindung(Hauptfenster_mein& fenster, const Teile& teile, Projektverwaltung& projekte,
                   std::function<Anzeigeseite*()> aktuelle_Seite);

    // Enables or disables the menu items whose action's menu rule, and the
    // tools whose action's tool rule, is one of the given ones.
    void setze(bool an, std::initializer_list<Freigabe> menue, std::initializer_list<Freigabe> werkzeug);
    // Disables the actions that have no handler yet (and the
    // submenus none of whose items has one): every path that enables commands ends here.
    void sperre_ohne_Handler();

private:
    // A command of the actions: runs its action's handler.
    void on_Befehl(wxCommandEvent& event);
    // The update-UI pass over the actions: applies the rule of the event's action.
    void on_update(wxUpdateUIEvent& event);
    void on_update_Simulator(wxUpdateUIEvent& event);
    void apply_Regel(int regel, int werkzeug, wxWindow* fenster = nullptr);

    Hauptfenster_mein& fenster;
    Teile t;
    Projektverwaltung& projekte;
    std::function<Anzeigeseite*()> aktuelle_Seite;
};
