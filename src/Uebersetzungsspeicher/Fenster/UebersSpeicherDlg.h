#pragma once
// The dialog "Texte übersetzen": how far the user's translation memory is
// translated into each language, the language of the current project's texts
// (set or changed), the project texts the memory lacks (taken over on demand),
// and the exchange of the memory as CSV files. The memory is written back when
// the dialog goes, if it changed.
#include "Objekt/UebersetzbarerText.h"
#include "Uebersetzungsspeicher/Uebersetzungsspeicher.h"
#include <wx/dialog.h>
#include <vector>

class Projekt;
class wxBoxSizer;
class wxChoice;
class wxListCtrl;
class wxPanel;
class wxStaticBoxSizer;
class wxStaticText;
class wxButton;

class UebersSpeicherDlg : public wxDialog
{
public:
    wxBoxSizer* sizer_Haupt = nullptr;
    wxStaticBoxSizer* sizer_Projekt = nullptr;
    wxChoice* choice_Projektsprache = nullptr;
    wxStaticText* text_Quellsprache = nullptr;
    wxPanel* panel_Hinweis = nullptr;
    wxStaticText* text_Anzahl = nullptr;
    wxStaticText* text_Hinweis = nullptr;
    wxButton* button_Uebernehmen = nullptr;
    wxListCtrl* list_Sprachen = nullptr;
    wxButton* button_Export = nullptr;
    wxButton* button_Import = nullptr;
    int Spaltenbreite_Sprache = -1;
    int Spaltenbreite_Uebersetzt = -1;
    ::Projekt* Projekt = nullptr;  // not owned
    wxString Projektsprache;
    std::vector<UebersetzbarerText> neue_Texte;
    Uebersetzungsspeicher Speicher;
    wxString Quellsprache;

    // Loads the memory (the memory file unless a path is given) for the
    // user-interface language; see is_geladen.
    explicit UebersSpeicherDlg(wxWindow* eltern, const wxString& speicherdatei = wxString());
    // Writes the memory when it changed.
    ~UebersSpeicherDlg() override;

    // Whether the memory could be loaded; the dialog is shown only then.
    bool is_geladen() const;
    // Takes the project (null: none) before the dialog is shown.
    void set_Projekt(::Projekt* p);
    void enable_Controls();
    // Refills the language list, the count and the note.
    void update_Anzeige();
    // The project texts the memory lacks, in the project language.
    void update_neue_Texte();
    // The language whose texts the memory box counts: the project's once it has one
    // (its texts go into that column), otherwise the memory's source language. The
    // export and the import take it as their source language too.
    wxString Anzeigesprache() const;

    void on_Button(wxCommandEvent& event);
    void on_Sprache_choice(wxCommandEvent& event);

    // The choice entry of a language code (0 for "none"), -1 for an unknown code.
    static int Eintrag_von(const wxString& code);

private:
    void create_Controls();
    void waehle_Sprache(const wxString& code);
    // Changes the page texts into the new language: all of them or none.
    bool aendere_Texte(const wxString& alt, const wxString& neu);
    void setze_Sprache(const wxString& neu);
    void uebernimm_Texte();

    wxDECLARE_EVENT_TABLE();
};
