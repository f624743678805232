#pragma once
// What the project model asks of the main window: command states, the view
// and the progress of long work. The main window implements it; without one
// (tests, the command line) the project model simply has nobody to tell.
#include "Basis/Fortschritt.h"
#include <wx/string.h>

class Hauptfensterdienste : public Fortschrittsgeber
{
public:
    virtual ~Hauptfensterdienste() = default;
    // The main window's progress dialog; none here.
    std::unique_ptr<Fortschritt> beginne(const wxString&, const wxString&) override { return nullptr; }
    // False disables the "Funktionsdaten austauschen" command; true changes nothing.
    virtual void check_dat_exchange(bool) {}
    // Enables or disables the "Funktionsdaten austauschen" command.
    virtual void enable_dat_exchange(bool) {}
    // Export tools and menu items of one page family (familien::ALLE: every family).
    virtual void enable_export(bool, int) {}
    // Shows the current project and page afresh.
    virtual void update_Ansicht() {}
    // Rebuilds the page list (highlighted entry, -1 none).
    virtual void update_Seitenliste(bool, int) {}
    // Marks a page-list entry selected and focused and scrolls it into view
    // (entry 0 is the new-page entry).
    virtual void markiere_Seitenlisteneintrag(int) {}
    // Returns the frame to the view without a page.
    virtual void clear_Ansicht(bool) {}
    // Freezes or thaws the main window's drawing.
    virtual void set_eingefroren(bool) {}
    virtual bool is_eingefroren() { return false; }
};
