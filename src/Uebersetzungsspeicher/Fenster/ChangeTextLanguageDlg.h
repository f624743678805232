#pragma once
// The question on a new project language: only record it, or change the
// translatable page texts into it.
#include <wx/dialog.h>

class wxRadioButton;

class ChangeTextLanguageDlg : public wxDialog
{
public:
    wxRadioButton* radio_Sprache_festlegen = nullptr;
    wxRadioButton* radio_Sprache_aendern = nullptr;

    explicit ChangeTextLanguageDlg(wxWindow* eltern);
    void create_Controls();
    // Whether "Sprache festlegen" and whether "Sprache ändern" is selected.
    void get_Auswahl(bool& festlegen, bool& aendern) const;
};
