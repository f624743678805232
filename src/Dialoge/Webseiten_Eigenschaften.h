#pragma once
// The page properties dialogs of the two web page families: the logger's
// online schema (title, picture path or the picture on the logger, refresh
// time and link) and the web-monitoring page (title, system number, refresh
// time, the texts for on and off; OK is refused without a system number).
// The pages fill them, show them and read them back.
#include "Dialoge/Generiert/Oriel_Mon_Eigenschaften.h"
#include "Basis/Textfeldgrenze.h"
#include "Dialoge/Steuerwerte.h"
#include "Dialoge/Generiert/Quendel_Eigenschaften.h"

class Quendel_GlobalEigenschaften_Mein : public Quendel_Eigenschaften
{
public:
    explicit Quendel_GlobalEigenschaften_Mein(wxWindow* parent);
    ~Quendel_GlobalEigenschaften_Mein() override;

    void set_Titel(const wxString& v) { text_Titel->SetValue(v); }
    wxString get_Titel() const { return text_Titel->GetValue(); }
    void set_Grafikpfad(const wxString& v) { text_Grafikpfad->SetValue(v); }
    wxString get_Grafikpfad() const { return text_Grafikpfad->GetValue(); }
    // Checks the box and disables the path field for a non-zero flag.
    void set_Grafikpfad_amQuendel(int v);
    // The stored flag until the user changes the box, then 1 or 0.
    int get_Grafikpfad_amQuendel() const { return amQuendel.get(); }
    // 0 "nie", then 30, 45, 60 seconds and 2, 5, 10, 30, 60 minutes; another
    // index selects none and stays.
    void set_Refresh_Zeit(int v) { refresh_zeit.set(v); }
    int get_Refresh_Zeit() const { return refresh_zeit.get(); }
    void set_Refresh_Link(const wxString& v) { text_Refresh_Link->SetValue(v); }
    wxString get_Refresh_Link() const { return text_Refresh_Link->GetValue(); }

    // For tests.
    wxCheckBox* get_Box() const { return check_amQuendel; }
    wxTextCtrl* get_Pfadfeld() const { return text_Grafikpfad; }
    wxTextCtrl* get_Titelfeld() const { return text_Titel; }
    wxChoice* get_Refreshliste() const { return choice_Refresh_Zeit; }

    void on_Grafikpfad_amQuendel(wxCommandEvent& event);

private:
    Ankreuzwert amQuendel{check_amQuendel};
    Listenwert refresh_zeit{choice_Refresh_Zeit, Listenindizes(9)};
};

class Oriel_Mon_GlobalEigenschaften_Mein : public Oriel_Mon_Eigenschaften
{
public:
    explicit Oriel_Mon_GlobalEigenschaften_Mein(wxWindow* parent);

    void set_Titel(const wxString& v) { text_Titel->SetValue(v); }
    wxString get_Titel() const { return text_Titel->GetValue(); }
    // 0 10 seconds, then 30, 45, 60 seconds and 2, 5, 10, 30, 60 minutes;
    // another index selects none and stays.
    void set_Refresh_Zeit(int v) { refresh_zeit.set(v); }
    int get_Refresh_Zeit() const { return refresh_zeit.get(); }
    void set_Systemnr(const wxString& v) { setze_Feldtext(text_Systemnr, v); }
    wxString get_Systemnr() const { return text_Systemnr->GetValue(); }
    void set_String_Ein(const wxString& v) { setze_Feldtext(text_String_Ein, v); }
    wxString get_String_Ein() const { return text_String_Ein->GetValue(); }
    void set_String_Aus(const wxString& v) { setze_Feldtext(text_String_Aus, v); }
    wxString get_String_Aus() const { return text_String_Aus->GetValue(); }

    // For tests.
    wxTextCtrl* get_Systemnr_Feld() const { return text_Systemnr; }
    wxButton* get_OK() const { return button_ok; }
    wxChoice* get_Refreshliste() const { return choice_Refresh_Zeit; }

protected:
    // Message 4.004 and the dialog stays open while the system number is empty.
    void on_OK(wxCommandEvent& event) override;

private:
    Listenwert refresh_zeit{choice_Refresh_Zeit, Listenindizes(9)};
};
