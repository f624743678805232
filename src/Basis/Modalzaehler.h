#pragma once
// Counts the modal dialogs shown at this moment. The application registers one
// counter with the toolkit at start-up; windows ask it whether a dialog is open
// (keys then belong to the dialog, whoever passes them on).
#include <wx/modalhook.h>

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
