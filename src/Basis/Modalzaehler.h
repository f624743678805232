#pragma once
// Counts the modal dialogs shown at this moment. The application registers one
// counter with the toolkit at start-up; windows ask it whether a dialog is open
// (keys then belong to the dialog, whoever passes them on). Before a dialog shows,
// the counter also widens it to its title.
#include <wx/modalhook.h>

class wxTopLevelWindow;

// Widens the window, within the screen and keeping its centre, until its whole title
// fits its title bar beside the window buttons, so that a message number or a long
// object name in the title is not cut off.
void passe_Breite_an_Titel_an(wxTopLevelWindow& fenster);

class ModalDialogHook : public wxModalDialogHook
{
public:
    int count = 0;
    ~ModalDialogHook() override;
    // Registers the counter with the toolkit; offen() then reads it.
    void registriere();
    // The modal dialogs the registered counter sees open now; 0 without one.
    static int offen();

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;
};
