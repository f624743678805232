#pragma once
// The new-project dialog (new project, save as, conversion into a new project).
// On OK it makes sure the parent folder P exists, creates the project folder
// P/N and the empty project file P/N/N.xml, and only then closes with wxID_OK;
// every failure is a numbered message and the dialog stays open.
//
// Use: construct on the stack with the main window, optionally set_Titel,
// set_Verzeichnis with the last project folder, ShowModal; after wxID_OK the
// project path is get_Verzeichnis() + get_Projektname() as folder and file name.
#include "Dialoge/Generiert/Dialog_Projekt_neu.h"
#include <wx/filename.h>

class Dialog_Projekt_neu_mein : public Dialog_Projekt_neu
{
public:
    explicit Dialog_Projekt_neu_mein(wxWindow* parent);
    ~Dialog_Projekt_neu_mein() override;

    void set_Titel(const wxString& titel);
    void set_Verzeichnis(const wxString& pfad);
    // The name exactly as typed.
    wxString get_Projektname() const;
    // The chosen parent folder in directory form (no file name).
    wxFileName get_Verzeichnis() const;

    // The OK check: asks for and creates a missing parent folder, then creates
    // the project folder and its empty project file. True when the dialog may
    // close; the messages (1.024 to 1.028) go through zeige_Meldung.
    bool erzeuge_Projekt();

    void on_OK(wxCommandEvent& event);
    void on_Verzeichnis_changed(wxFileDirPickerEvent& event) override;
};
