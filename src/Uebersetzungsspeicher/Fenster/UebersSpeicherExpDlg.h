#pragma once
// The export dialog of the translation memory: the texts of one language for a
// translator, or the whole memory.
#include <wx/dialog.h>

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxStaticText;
class Sprachtabelle;
class Uebersetzungsspeicher;

class UebersSpeicherExpDlg : public wxDialog
{
public:
    UebersSpeicherExpDlg() = default;
    explicit UebersSpeicherExpDlg(wxWindow* eltern);

    // Offers every language but the source language.
    void set_Sprachen(const wxString& quellsprache);
    // After wxID_OK: the kind (true: one language for a translator), the chosen
    // language as the index into the table, and whether translated texts go too.
    void get_Auswahl(bool& einzelne_Sprache, Sprachtabelle& sprachen, bool& inkl_uebersetzte) const;
    void update_Sprachauswahl();

    wxRadioButton* radio_einzelneSprache = nullptr;
    wxRadioButton* radio_gesamterSpeicher = nullptr;
    wxStaticText* text_Sprache = nullptr;
    wxChoice* choice_Sprache = nullptr;
    wxCheckBox* check_inklUebersetzte = nullptr;

private:
    void create_Controls();
    void on_Radio(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(UebersSpeicherExpDlg);
    wxDECLARE_EVENT_TABLE();
};

// The export behind the memory dialog's button: asks what to export and writes it.
void Speicherexport(wxWindow* eltern, Uebersetzungsspeicher& speicher, const wxString& quellsprache);
