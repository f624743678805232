#pragma once
// What the project model asks of the main window: command states and the export
// run. The main window implements it; without one (tests, the command line) the
// project model simply has nobody to tell.
#include <wx/string.h>

class Hauptfensterdienste
{
public:
    virtual ~Hauptfensterdienste() = default;
    // False disables the "Funktionsdaten austauschen" command; true changes nothing.
    virtual void check_dat_exchange(bool) {}
    // Enables or disables the "Funktionsdaten austauschen" command.
    virtual void enable_dat_exchange(bool) {}
    // Export tool and menu item of one page family (0, 2, 3, 4).
    virtual void enable_export(bool, int) {}
    // Runs the export of the current project (command id 1000: all families).
    virtual void run_export(int) {}
};
