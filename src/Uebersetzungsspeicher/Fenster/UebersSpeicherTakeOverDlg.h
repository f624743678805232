#pragma once
// The question whether texts take over translations of the same wording with
// another maximum length: no, preferring the longest that fits, or preferring
// the closest in length; with a check box to overwrite what is there.
#include <wx/dialog.h>

class wxCheckBox;
class wxRadioButton;
class wxStaticText;

class UebersSpeicherTakeOverDlg : public wxDialog
{
public:
    // 0 new texts, 1 translations, 2 comments, 3 translations with comments.
    int Modus = 0;
    wxStaticText* text_Frage = nullptr;
    wxRadioButton* radio_Nein = nullptr;
    wxRadioButton* radio_maxLaenge = nullptr;
    wxRadioButton* radio_aehnlicheLaenge = nullptr;
    wxCheckBox* check_Ueberschreiben = nullptr;

    // Makes no window (for the toolkit's creation by class name).
    UebersSpeicherTakeOverDlg() = default;
    UebersSpeicherTakeOverDlg(wxWindow* eltern, int modus);

    void create_Controls();
    // 0 no, 1 longest, 2 closest (unchanged when no button is selected), and
    // whether existing texts are to be overwritten.
    void get_Auswahl(int& antwort, bool& ueberschreiben) const;
    // The check box only counts while the answer is yes.
    void update_Ueberschreiben();
    void on_Radio(wxCommandEvent& event);

private:
    wxDECLARE_DYNAMIC_CLASS(UebersSpeicherTakeOverDlg);
    wxDECLARE_EVENT_TABLE();
};
