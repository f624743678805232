#pragma once
// The editor of a project's 32 touch-display messages. It works on its own copy;
// the caller loads it through the setters, shows it and reads the getters back
// after OK.
#include "Dialoge/Generiert/GUI_Dialog_Meldungen.h"
#include "Dialoge/Meldungswerte.h"
#include "Dialoge/Steuerwerte.h"
#include <cstdint>
#include <vector>

class C_GUI_Dialog_Meldungen : public GUI_Dialog_Meldungen
{
public:
    explicit C_GUI_Dialog_Meldungen(wxWindow* parent);

    void set_Meldung_AD(int v, int i) { m[i].ad = uint16_t(v); }
    void set_Meldung_Knoten(int v, int i) { m[i].knoten = uint16_t(v); }
    void set_Meldung_NWAusgang(int v, int i) { m[i].nwausgang = uint16_t(v); }
    void set_Meldung_Bed(int v, int i) { m[i].bed = uint16_t(v); }
    void set_Meldung_Bed_Wert(int v, int i) { m[i].bed_wert = uint16_t(v); }
    void set_Meldung_Aktion(int v, int i) { m[i].aktion = uint16_t(v); }
    void set_Meldung_Einheit(int v, int i) { m[i].einheit = uint16_t(v); }
    void set_Meldung_UID(int v, int i) { m[i].uid = uint16_t(v); }
    void set_Meldung_Seitenname(const wxString& v, int i) { m[i].seitenname = v; }
    int get_Meldung_AD(int i) const { return m[i].ad; }
    int get_Meldung_Knoten(int i) const { return m[i].knoten; }
    int get_Meldung_NWAusgang(int i) const { return m[i].nwausgang; }
    int get_Meldung_Bed(int i) const { return m[i].bed; }
    int get_Meldung_Bed_Wert(int i) const { return m[i].bed_wert; }
    int get_Meldung_Aktion(int i) const { return m[i].aktion; }
    int get_Meldung_Einheit(int i) const { return m[i].einheit; }
    int get_Meldung_UID(int i) const { return m[i].uid; }
    wxString get_Meldung_Seitenname(int i) const { return m[i].seitenname; }

    // Fills the page choice with the touch pages and "unbenutzt" and the message
    // list; true when there is no touch page (the editor is then not shown).
    bool fill_Seitenliste(const std::vector<Touchseite>& seiten);

    // Shows message i in the fields (the list selection follows).
    void zeige_Meldung(int i);

    // For tests.
    wxChoice* get_AD_Wahl() const { return choice_AD; }
    wxSpinCtrl* get_Knoten_Feld() const { return spin_Knoten; }

protected:
    void on_Meldung_gewaehlt(wxCommandEvent& event) override;
    void on_Feld_geaendert(wxCommandEvent& event) override;
    void on_Spin_geaendert(wxSpinEvent& event) override;

private:
    struct Meldung
    {
        uint16_t ad = 1, knoten = 0, nwausgang = 0, bed = 2, bed_wert = 0, aktion = 0, einheit = 0, uid = 0;
        wxString seitenname;
    };
    Meldung m[ANZAHL_MELDUNGEN];
    std::vector<Touchseite> touchseiten;
    int aktuell = -1;
    // 1 analog, 2 digital; another kind selects none and stays until the user picks one.
    Listenwert ad{choice_AD, {1, 2}};

    void uebernehme_Felder();
    wxString listentext(int i) const;
};
