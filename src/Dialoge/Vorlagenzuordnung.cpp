/*
 * Collects the rows of the assignment dialog and the answers given in them. Rows are addressed by
 * their position within their own kind, in the order they were added. Setters refuse a row that
 * does not exist and report it by returning false.
 */
#include "Dialoge/Vorlagenzuordnung.h"

void Vorlagenzuordnung::add_Auswahl_Zeile(const wxString& bezeichnung, const wxArrayString& eintraege)
{
    Auswahlzeile z;
    z.Bezeichnung = bezeichnung;
    z.Eintraege = eintraege;
    z.Auswahl = eintraege.empty() ? -1 : 0;
    Auswahlzeilen.push_back(z);
}

void Vorlagenzuordnung::add_Ueberschrift(const wxString& bezeichnung)
{
    Ueberschriften.push_back(bezeichnung);
}

void Vorlagenzuordnung::add_Text_Zeile(const wxString& text)
{
    // Name and text start out equal; set_Text later changes only the text.
    Textzeilen.push_back({text, text});
}

int Vorlagenzuordnung::get_Auswahl(unsigned n) const
{
    return n < Auswahlzeilen.size() ? Auswahlzeilen[n].Auswahl : -1;
}

bool Vorlagenzuordnung::set_Auswahl(unsigned n, int eintrag)
{
    // The test for a negative entry comes before the cast to size_t, which would turn it into a
    // huge number.
    if (n >= Auswahlzeilen.size() || eintrag < 0 || size_t(eintrag) >= Auswahlzeilen[n].Eintraege.size())
        return false;
    Auswahlzeilen[n].Auswahl = eintrag;
    return true;
}

void Vorlagenzuordnung::get_Texte(wxArrayString& texte) const
{
    for (const Textzeile& z : Textzeilen)
        texte.push_back(z.Text);
}

bool Vorlagenzuordnung::set_Text(unsigned n, const wxString& text)
{
    if (n >= Textzeilen.size())
        return false;
    Textzeilen[n].Text = text;
    return true;
}

bool Vorlagenzuordnung::hat_Inhalt() const
{
    return !Auswahlzeilen.empty() || !Ueberschriften.empty() || !Beschreibung.empty();
}

int Vorlagenzuordnung::sichtbare_Hoehe(size_t n, int h, bool& scrollt)
{
    if (n > 4) {
        // The flag is only ever set, never cleared, so the caller initialises it. Six rows of
        // height 20 give 80 and scrolling, three give 60.
        scrollt = true;
        return 4 * h;
    }
    return int(n) * h;
}

wxString Vorlagen_Seitenname(const wxArrayString& namen, size_t k, const wxString& eigener_Name)
{
    return k < namen.size() ? namen[k] : eigener_Name;
}
