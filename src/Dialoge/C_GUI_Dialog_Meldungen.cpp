#include "Dialoge/C_GUI_Dialog_Meldungen.h"

C_GUI_Dialog_Meldungen::C_GUI_Dialog_Meldungen(wxWindow* parent) : GUI_Dialog_Meldungen(parent) {}

wxString C_GUI_Dialog_Meldungen::listentext(int i) const
{
    wxString seite = _("unbenutzt");
    if (m[i].uid != 0)
        for (const Touchseite& s : touchseiten)
            if (uint16_t(s.uid) == m[i].uid)
                seite = s.name;
    return wxString::Format(_("Meldung %i: %s"), i + 1, seite);
}

bool C_GUI_Dialog_Meldungen::fill_Seitenliste(const std::vector<Touchseite>& seiten)
{
    touchseiten = seiten;
    if (seiten.empty())
        return true;
    choice_Seite->Clear();
    for (const Touchseite& s : seiten)
        choice_Seite->Append(s.name);
    choice_Seite->Append(_("unbenutzt"));
    liste_Meldungen->Clear();
    for (int i = 0; i < ANZAHL_MELDUNGEN; ++i)
        liste_Meldungen->Append(listentext(i));
    zeige_Meldung(0);
    return false;
}

void C_GUI_Dialog_Meldungen::zeige_Meldung(int i)
{
    if (i < 0 || i >= ANZAHL_MELDUNGEN)
        return;
    aktuell = i;
    liste_Meldungen->SetSelection(i);
    const Meldung& x = m[i];
    ad.set(x.ad);
    spin_Knoten->SetValue(x.knoten + 1);
    spin_NWAusgang->SetValue(x.nwausgang + 1);
    spin_Bed->SetValue(x.bed);
    spin_Bed_Wert->SetValue(x.bed_wert);
    spin_Aktion->SetValue(x.aktion);
    spin_Einheit->SetValue(x.einheit);
    int wahl = int(touchseiten.size());  // "unbenutzt"
    if (x.uid != 0)
        for (size_t k = 0; k < touchseiten.size(); ++k)
            if (uint16_t(touchseiten[k].uid) == x.uid)
                wahl = int(k);
    choice_Seite->SetSelection(wahl);
}

void C_GUI_Dialog_Meldungen::uebernehme_Felder()
{
    if (aktuell < 0)
        return;
    Meldung& x = m[aktuell];
    x.ad = uint16_t(ad.get());
    x.knoten = uint16_t(spin_Knoten->GetValue() - 1);
    x.nwausgang = uint16_t(spin_NWAusgang->GetValue() - 1);
    x.bed = uint16_t(spin_Bed->GetValue());
    x.bed_wert = uint16_t(spin_Bed_Wert->GetValue());
    x.aktion = uint16_t(spin_Aktion->GetValue());
    x.einheit = uint16_t(spin_Einheit->GetValue());
    const int wahl = choice_Seite->GetSelection();
    if (wahl >= 0 && size_t(wahl) < touchseiten.size()) {
        x.uid = uint16_t(touchseiten[size_t(wahl)].uid);
        x.seitenname = touchseiten[size_t(wahl)].name;
    } else {
        x.uid = 0;
    }
    liste_Meldungen->SetString(unsigned(aktuell), listentext(aktuell));
}

void C_GUI_Dialog_Meldungen::on_Meldung_gewaehlt(wxCommandEvent& event)
{
    zeige_Meldung(event.GetSelection());
}

void C_GUI_Dialog_Meldungen::on_Feld_geaendert(wxCommandEvent&)
{
    uebernehme_Felder();
}

void C_GUI_Dialog_Meldungen::on_Spin_geaendert(wxSpinEvent&)
{
    uebernehme_Felder();
}
