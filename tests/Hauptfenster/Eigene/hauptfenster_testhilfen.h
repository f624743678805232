#pragma once
// A main window with one project of small test pages: each page draws a
// 96 x 96 thumbnail and counts how often its content was drawn, holds link
// objects that follow page deletions, copies itself for the page clipboard
// and fills the page list's menu like a touch page.
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/Funktionsdaten.h"
#include "Hauptfenster/Befehle/Projektfragen.h"
#include "Hauptfenster/Befehle/Projektbefehle.h"
#include "Hauptfenster/Befehle/Anwendungsbefehle.h"
#include "Hauptfenster/Befehle/Programmorte.h"
#include "Hauptfenster/Befehle/Seitenlistenbefehle.h"
#include "support/gui_helpers.h"
#include "../../Verwaltung/verwaltung_testhilfen.h"
#include <wx/menu.h>
#include <memory>

namespace hvtest {

// A link area to a page number of its family.
class Testlink : public Objekt, public Link_Basis
{
public:
    explicit Testlink(int ziel) : Objekt(0, 0, 10, 10, "Link", nullptr) { Ziel = ziel; }
    Objekt* clone() override { return new Testlink(*this); }
    Linkart get_Linkart() const override { return LINKFLAECHE; }
};

class Listenseite : public Anzeigeseite
{
public:
    static inline int inhalte = 0;  // content drawings of thumbnails
    static inline int dialog = -1;  // last page dialog opened
    static inline int dialog_antwort = 0;
    static inline bool format_passt = true;

    Listenseite(Projekt* projekt, int nummer, int uid, int familie = 0)
        : Anzeigeseite(wxDefaultPosition, wxSize(320, 240), projekt), familie(familie)
    {
        SeitenNr = nummer;
        UID = uid;
        Groesse = wxSize(320, 240);
    }
    int get_Seitentyp() override { return familie; }
    int get_Tree_Typ() override { return familie; }
    void redraw_all(bool, bool) override {}
    void redraw_overlay(bool, bool) override {}
    void draw_thumbnail(bool neu) override
    {
        if (neu)
            ++inhalte;
        Vorschau = wxImage(96, 96);
    }
    // The page dialog, registered for the class below: notes the mode and
    // gives the set answer.
    static int bearbeite(Listenseite&, int id)
    {
        dialog = id;
        return dialog_antwort;
    }
    Seitenlisteneintraege page_menu_entries() const override
    {
        using E = Seitenlisteneintrag;
        return {E::Kopieren, E::Loeschen, E::Umbenennen, E::Startseite};
    }
    void draw_background_layer(bool) override {}
    void draw_overlay_layer(bool, bool) override {}
    void add_new_Seite(const wxString&) override {}
    int check_element_supported(Objekt*&) override { return 1; }
    bool can_add_element(Objekt*) override { return true; }
    void on_page_deleted(int nr) override
    {
        if (SeitenNr > nr)
            --SeitenNr;
        for (Objekt* o = get_aktuelle_Liste()->first; o; o = o->get_next())
            if (auto* l = dynamic_cast<Link_Basis*>(o)) {
                if (l->Ziel == nr)
                    l->Ziel = -1;
                else if (l->Ziel > nr)
                    --l->Ziel;
            }
    }
    void update_link_texts() override
    {
        for (Objekt* o = get_aktuelle_Liste()->first; o; o = o->get_next())
            if (auto* l = dynamic_cast<Link_Basis*>(o))
                l->Ziel = -1;
    }
    Anzeigeseite* create_leere_Kopie(Projekt* projekt, int uid) override
    {
        return familie == 1 ? nullptr : new Listenseite(projekt, 0, uid, familie);
    }
    void copy_page_properties(Anzeigeseite& andere) override
    {
        set_Name(andere.get_Name());
        for (Objekt* o = andere.get_aktuelle_Liste()->first; o; o = o->get_next())
            get_aktuelle_Liste()->add_Objekt(o->clone(), false);
    }
    bool passt_zum_Projektformat() override { return familie != 3 || format_passt; }
    std::vector<int> linkziele()
    {
        std::vector<int> z;
        for (Objekt* o = get_aktuelle_Liste()->first; o; o = o->get_next())
            if (auto* l = dynamic_cast<Link_Basis*>(o))
                z.push_back(l->Ziel);
        return z;
    }

    static Anzeigeseite* neu(Projekt* p, int nummer, int id, int, int, bool, const wxColour&)
    {
        return new Listenseite(p, nummer, id);
    }
    static Anzeigeseite* lade(const Seitenelement& e) { return new Listenseite(e.projekt, 0, -1); }

private:
    int familie;
};

inline const Seitendialog_Eintrag listenseite_dialog(&Listenseite::bearbeite);

// Sends a menu command of the window as a click on the menu item does.
inline void befehl(wxWindow* w, int id)
{
    wxCommandEvent ev(wxEVT_MENU, id);
    ev.SetEventObject(w);
    w->GetEventHandler()->ProcessEvent(ev);
}

class HauptfensterTest : public VerwaltungsTest
{
protected:
    Hauptfenster_mein* w = nullptr;
    int dat_dateiwahlen = 0;  // function data file choices offered
    Seitentyp_Eintrag eintrag{"Listenseite_0", 0, &Listenseite::lade, &Listenseite::neu};

    void SetUp() override
    {
        VerwaltungsTest::SetUp();
        Listenseite::inhalte = 0;
        Listenseite::dialog = -1;
        Listenseite::dialog_antwort = 0;
        Listenseite::format_passt = true;
        // The function data file choice is cancelled unless a test answers it.
        set_Dat_Dateiwahl([this](wxWindow*, const wxString&, const wxString&, wxString&) {
            ++dat_dateiwahlen;
            return false;
        });
        neues_Fenster();
    }
    // A new main window on the current settings, shown.
    void neues_Fenster()
    {
        w = new Hauptfenster_mein(nullptr);
        // The shown tool bar needs pictures; the tests do not depend on which.
        wxToolBar* t = w->teile().toolbar;
        for (size_t i = 0; i < t->GetToolsCount(); ++i) {
            const wxToolBarToolBase* tool = t->GetToolByPos(int(i));
            if (!tool->IsSeparator() && !tool->IsControl() && !tool->GetNormalBitmap().IsOk())
                t->SetToolNormalBitmap(tool->GetId(), wxBitmap(16, 16));
        }
        w->Show();
    }
    void TearDown() override
    {
        Seitenlistenbefehle::set_Neue_Seite_Dialog({});
        Projektbefehle::set_Neues_Projekt_Dialog({});
        set_Dat_Dateiwahl({});
        w->Destroy();
        pump_events();
        VerwaltungsTest::TearDown();
    }
    Projekt* projekt() { return w->get_Projektverwaltung()->get_current_Projekt(); }
    Seitenverwaltung* seiten() { return projekt()->get_Seitenverwaltung(); }
    // A new project "Anlage" with pages of the given names (family 0), shown
    // like an opened project: the first page current.
    void projekt_mit(const std::vector<const char*>& namen, const std::vector<int>& familien = {})
    {
        w->get_Projektverwaltung()->add_Projekt(tmp.file("p/Anlage/Anlage"));
        for (size_t i = 0; i < namen.size(); ++i) {
            const int f = i < familien.size() ? familien[i] : 0;
            auto* s = new Listenseite(projekt(), 0, -1, f);
            s->set_Name(wxString::FromUTF8(namen[i]));
            seiten()->add_Seite(s, false);
        }
        if (!namen.empty())
            projekt()->set_current_Seite_index(0);
        w->update_Projektmenue();
        w->update_Ansicht();
        w->show_Tree();
    }
    Listenseite* seite(int i) { return static_cast<Listenseite*>(seiten()->get_Seite(i)); }
    std::vector<wxString> seitennamen()
    {
        std::vector<wxString> n;
        for (int i = 0; i < seiten()->count_Seiten(); ++i)
            n.push_back(seiten()->get_Seite(i)->get_Name());
        return n;
    }
    std::vector<wxString> eintraege()
    {
        std::vector<wxString> n;
        for (int i = 0; i < w->teile().seitenliste->GetItemCount(); ++i)
            n.push_back(w->teile().seitenliste->GetItemText(i));
        return n;
    }
    void waehle(std::initializer_list<int> eintraege)
    {
        wxListCtrl* l = w->teile().seitenliste;
        for (int i = 0; i < l->GetItemCount(); ++i)
            l->SetItemState(i, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        for (int k : eintraege)
            l->SetItemState(k, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    std::vector<int> gewaehlt()
    {
        std::vector<int> k;
        long i = -1;
        while ((i = w->teile().seitenliste->GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1)
            k.push_back(int(i));
        return k;
    }
};

}
