#include "Dialoge/Mypaste_template.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include <wx/settings.h>
#include <algorithm>

Mypaste_template::Mypaste_template(wxWindow* parent) : paste_template(parent, wxID_ANY, uebersetzt("Zuordnen")) {}

Mypaste_template::Zuordnungszeile Mypaste_template::neue_Zeile(const wxString& bezeichnung)
{
    Zuordnungszeile z;
    z.Zeilensizer = new wxBoxSizer(wxVERTICAL);
    // The name as it is: an "&" in it is no mnemonic.
    z.Bezeichnung = new wxStaticText(Bereich, wxID_ANY, wxString());
    z.Bezeichnung->SetLabelText(bezeichnung);
    z.Zeilensizer->Add(z.Bezeichnung, 0, wxALL, 5);
    return z;
}

void Mypaste_template::add_Auswahl_Zeile(const wxString& bezeichnung, const wxArrayString& eintraege)
{
    Zuordnungszeile z = neue_Zeile(bezeichnung);
    z.Auswahl = new wxChoice(Bereich, wxID_ANY, wxDefaultPosition, wxDefaultSize, eintraege);
    z.Auswahl->SetSelection(0);
    z.Zeilensizer->Add(z.Auswahl, 0, wxALL | wxEXPAND, 5);
    z.Linie = new wxStaticLine(Bereich, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    z.Zeilensizer->Add(z.Linie, 0, wxEXPAND | wxALL, 5);
    Auswahlzeilen.push_back(z);
}

void Mypaste_template::add_Ueberschrift(const wxString& bezeichnung)
{
    Zuordnungszeile z = neue_Zeile(bezeichnung);
    z.Bezeichnung->SetForegroundColour(wxColour(255, 0, 0));
    z.Linie = new wxStaticLine(Bereich, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    z.Zeilensizer->Add(z.Linie, 0, wxEXPAND | wxALL, 5);
    Ueberschriften.push_back(z);
}

void Mypaste_template::add_Text_Zeile(const wxString& text)
{
    Textfeldzeile z(Bereich);
    z.set_Beschriftung(text);
    z.set_Text(text);
    Textzeilen.push_back(z);
}

int Mypaste_template::build_Layout()
{
    const bool mit_Beschreibung = !feld_Beschreibung->GetValue().empty();
    if (Auswahlzeilen.empty()) {
        text_Anleitung->Hide();
        if (!mit_Beschreibung && Ueberschriften.empty())
            return 0;
    }
    if (mit_Beschreibung) {
        feld_Beschreibung->SetMinSize(wxSize(400, 150));
    } else {
        text_Beschreibung->Hide();
        feld_Beschreibung->Hide();
        linie_Beschreibung->Hide();
    }
    breit_wie_eigene_Schrift(text_Anleitung);
    for (const Zuordnungszeile& z : Auswahlzeilen)
        Bereichsizer->Add(z.Zeilensizer, 0, wxEXPAND, 0);
    for (const Zuordnungszeile& z : Ueberschriften)
        Bereichsizer->Add(z.Zeilensizer, 0, wxEXPAND, 0);
    for (const Textfeldzeile& z : Textzeilen)
        Bereichsizer->Add(z.Raster, 0, wxEXPAND, 0);

    // The visible part holds at most four rows of each kind; all rows of a
    // kind are as high as its first.
    bool scrollt = false;
    int hoehe = 0;
    if (!Auswahlzeilen.empty())
        hoehe += Vorlagenzuordnung::sichtbare_Hoehe(Auswahlzeilen.size(),
                                                    Auswahlzeilen.front().Zeilensizer->GetMinSize().y, scrollt);
    if (!Ueberschriften.empty())
        hoehe += Vorlagenzuordnung::sichtbare_Hoehe(Ueberschriften.size(),
                                                    Ueberschriften.front().Zeilensizer->GetMinSize().y, scrollt);
    if (!Textzeilen.empty())
        hoehe += Vorlagenzuordnung::sichtbare_Hoehe(Textzeilen.size(), Textzeilen.front().Raster->GetMinSize().y,
                                                    scrollt);
    Layout();
    GetSizer()->Fit(this);
    // The area is as wide as its rows, and a vertical scroll bar, when the rows
    // scroll, stands beside them rather than over their right edge; rows that
    // do not scroll are all shown.
    const wxSize inhalt = Bereichsizer->GetMinSize();
    const int breite_dazu = scrollt ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) : 0;
    const int beschreibung = mit_Beschreibung ? Beschreibungssizer->GetSize().y : 0;
    const int sichtbar = hoehe + beschreibung + text_Anleitung->GetSize().y;
    Bereich->SetMinSize(wxSize(inhalt.x + breite_dazu, scrollt ? sichtbar : std::max(sichtbar, inhalt.y)));
    Bereich->FitInside();
    Layout();
    GetSizer()->Fit(this);
    CentreOnParent(wxBOTH);
    return 1;
}

int Mypaste_template::get_Auswahl(unsigned n) const
{
    if (n >= Auswahlzeilen.size())
        return -1;
    return Auswahlzeilen[n].Auswahl->GetSelection();
}

void Mypaste_template::get_Texte(wxArrayString& texte) const
{
    for (const Textfeldzeile& z : Textzeilen)
        texte.push_back(z.get_Text());
}

bool zeige_Vorlagenzuordnung(wxWindow* eltern, Vorlagenzuordnung& zuordnung)
{
    Mypaste_template dlg(eltern);
    wxString beschreibung = zuordnung.Beschreibung;
    beschreibung.Replace("\n", "\r\n");
    dlg.feld_Beschreibung->ChangeValue(beschreibung);
    for (const Vorlagenzuordnung::Auswahlzeile& z : zuordnung.get_Auswahlzeilen())
        dlg.add_Auswahl_Zeile(z.Bezeichnung, z.Eintraege);
    for (const wxString& u : zuordnung.get_Ueberschriften())
        dlg.add_Ueberschrift(u);
    for (const Vorlagenzuordnung::Textzeile& z : zuordnung.get_Textzeilen())
        dlg.add_Text_Zeile(z.Name);
    if (dlg.build_Layout() == 0)
        return true;
    if (dlg.ShowModal() != wxID_OK)
        return false;
    for (unsigned n = 0; n < zuordnung.get_Auswahlzeilen().size(); ++n)
        zuordnung.set_Auswahl(n, dlg.get_Auswahl(n));
    wxArrayString texte;
    dlg.get_Texte(texte);
    for (unsigned n = 0; n < texte.size(); ++n)
        zuordnung.set_Text(n, texte[n]);
    return true;
}
