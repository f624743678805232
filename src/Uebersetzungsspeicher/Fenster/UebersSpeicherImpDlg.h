#pragma once
// The import dialog of the translation memory: how a whole-memory file is taken
// in (merge, translations only, replace) or what a translator file brings
// (translations, comments).
#include "Uebersetzungsspeicher/Uebersetzungsspeicher.h"
#include <wx/dialog.h>
#include <functional>

class wxCheckBox;
class wxRadioButton;

class UebersSpeicherImpDlg : public wxDialog
{
public:
    UebersSpeicherImpDlg() = default;
    explicit UebersSpeicherImpDlg(wxWindow* eltern);
    ~UebersSpeicherImpDlg() override = default;

    // Shows only the choices that fit the kind of file.
    void set_Dateityp(bool speicherdatei, bool uebersetzerdatei);
    // After wxID_OK; sets to true only what was chosen among the shown controls.
    void get_Auswahl(bool& ersetzen, bool& zusammenfuehren, bool& nur_Uebersetzungen, bool& uebersetzungen,
                     bool& kommentare) const;

    wxRadioButton* radio_nurUebersetzungen = nullptr;
    wxRadioButton* radio_Ersetzen = nullptr;
    wxRadioButton* radio_Zusammenfuehren = nullptr;
    wxCheckBox* check_Uebersetzungen = nullptr;
    wxCheckBox* check_Kommentare = nullptr;

private:
    void create_Controls();

    wxDECLARE_DYNAMIC_CLASS(UebersSpeicherImpDlg);
};

// The import behind the memory dialog's button: chooses a file and takes it in
// (Speicherimport_Datei). `aktualisiere` refreshes the caller after each step that
// may have changed the memory.
void Speicherimport(wxWindow* eltern, Uebersetzungsspeicher& speicher, const wxString& quellsprache,
                    const Abgleich& abgleich, const std::function<void()>& aktualisiere);
// The same for a chosen file: recognises its kind (a file of neither kind is
// refused with a message), asks how to take it in and does so.
void Speicherimport_Datei(wxWindow* eltern, Uebersetzungsspeicher& speicher, const wxString& quellsprache,
                          const wxString& pfad, const Abgleich& abgleich, const std::function<void()>& aktualisiere);
