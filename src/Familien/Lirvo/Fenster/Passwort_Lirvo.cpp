#include "Familien/Lirvo/Fenster/Passwort_Lirvo.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/uebersetzt.h"
#include "Basis/Meldungsbox.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

Passwort_Lirvo::Passwort_Lirvo(wxWindow* parent, wxWindowID id, const wxString& title,
                               const wxPoint& pos, const wxSize& size, long style,
                               const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    zeile->Add(new wxStaticText(this, wxID_ANY, uebersetzt("Passwort:")), 0,
               wxALL | wxALIGN_CENTER_VERTICAL, 5);
    feld = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD);
    begrenze_Textfeld(feld, 8);
    zeile->Add(feld, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    main->Add(zeile, 1, wxEXPAND, 5);
    // OK is the default button, which Return in the field presses.
    wxButton *ok = nullptr, *abbrechen = nullptr;
    main->Add(baue_OK_Abbrechen(this, ok, abbrechen), 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(main);
    Centre(wxBOTH);
    feld->Bind(wxEVT_TEXT, &Passwort_Lirvo::on_Text, this);
}

wxString Passwort_Lirvo::nur_Ziffern(const wxString& text)
{
    wxString r;
    for (wxUniChar c : text)
        if (c >= '0' && c <= '9' && r.length() < 8)
            r += c;
    return r;
}

void Passwort_Lirvo::on_Text(wxCommandEvent&)
{
    if (in_Korrektur)
        return;
    const wxString t = feld->GetValue();
    const wxString r = nur_Ziffern(t);
    if (r == t)
        return;
    in_Korrektur = true;
    feld->ChangeValue(r);
    feld->SetInsertionPointEnd();
    zeige_Meldung(uebersetzt("Achtung, das Passwort darf nur aus Ziffern [0-9] bestehen, und max. 8 "
                             "Zeichen lang sein!"),
                  Meldungstitel("1.001"), wxOK | wxICON_WARNING, this);
    in_Korrektur = false;
}

void Passwort_Lirvo::set_Passwort(const wxString& text)
{
    // The check is for what the user types: the page's stored password is
    // shown whole, whatever it holds, and OK without an edit keeps it.
    in_Korrektur = true;
    setze_Feldtext(feld, text);
    in_Korrektur = false;
}

wxString Passwort_Lirvo::get_Passwort() const
{
    return feld->GetValue();
}
