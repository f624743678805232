/*
 * Lets tests create, save and load pages of five families without drawing anything. Testfamilien
 * holds one entry per family, and each entry carries a load and a create function with the family
 * number fixed as template argument. Both end in the Familienseite constructor. save_xml writes
 * the stored name built from the same number, so a saved page names the entry that loads it again.
 */
#pragma once
// Pages of every counted family for the project model's tests and benchmark: a
// plain page that writes the common attributes and its objects, registered
// under its own stored names ("Testseite_0" ... "Testseite_4").
#include "Anzeigeseite/Anzeigeseite.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/Seitenverwaltung.h"
#include <wx/xml/xml.h>
#include <memory>

namespace hvtest {

class Familienseite : public Anzeigeseite
{
public:
    Familienseite(Projekt* projekt, int familie, int nummer, int uid, int breite, int hoehe)
        : Anzeigeseite(wxDefaultPosition, wxSize(breite, hoehe), projekt), familie(familie)
    {
        SeitenNr = nummer;
        UID = uid;
    }
    ~Familienseite() override {}

    static wxString Typ(int familie) { return wxString::Format("Testseite_%d", familie); }

    int get_Seitentyp() override { return familie; }
    int get_Tree_Typ() override { return familie; }
    void redraw_all(bool, bool) override {}
    void redraw_overlay(bool, bool) override {}
    void draw_thumbnail(bool) override {}
    Seitenlisteneintraege page_menu_entries() const override { return {}; }
    void draw_background_layer(bool) override {}
    void draw_overlay_layer(bool, bool) override {}
    void add_new_Seite(const wxString&) override {}
    int check_element_supported(Objekt*&) override { return 1; }
    bool can_add_element(Objekt*) override { return true; }
    void apply_Format() override {}
    void on_page_deleted(int nr) override
    {
        // Closes the gap in the numbering: when page 2 is deleted, page 3 becomes 2 and page 1
        // keeps its number.
        if (SeitenNr > nr)
            --SeitenNr;
    }
    void save_xml(const wxString& ordner, XmlZiel e, int, const wxString&, bool, Vorlagendaten* vorlage) override
    {
        e->AddAttribute("Typ", Typ(familie));
        e->AddAttribute("Name", get_Name());
        add_xml_int(e, "SeitenNr", SeitenNr);
        add_xml_int(e, "UID", UID);
        save_Objekte_xml(get_aktuelle_Liste()->first, e.neues_Element("Objekte"), ordner, vorlage);
    }

    // Takes only the name from the element. The number is the familienzahl of the entry being
    // loaded, the UID starts as -1, and the size is fixed because save_xml stores none.
    static Anzeigeseite* lade(const Seitenelement& e, int familie)
    {
        auto* s = new Familienseite(e.projekt, familie, e.familienzahl, -1, 1024, 768);
        wxString name;
        // Without the attribute the page keeps the name its constructor left; an empty attribute
        // still counts as a name.
        if (e.element->GetAttribute("Name", &name))
            s->set_Name(name);
        return s;
    }
    static Anzeigeseite* neu(Projekt* projekt, int nummer, int id, int b, int h, bool, const wxColour&, int familie)
    {
        return new Familienseite(projekt, familie, nummer, id, b, h);
    }

private:
    int familie;
};

namespace detail {
// The entry's function pointer has no parameter for the family, so each number gets a function of
// its own: lade<3> passes 3 on.
template <int F>
Anzeigeseite* lade(const Seitenelement& e)
{
    return Familienseite::lade(e, F);
}
template <int F>
Anzeigeseite* neu(Projekt* p, int nummer, int id, int b, int h, bool t, const wxColour& c)
{
    return Familienseite::neu(p, nummer, id, b, h, t, c, F);
}
}

// Registers the five test families while it lives.
class Testfamilien
{
public:
    Testfamilien()
    {
        // The digit in the name, the number and both template arguments must agree: family 3 saves
        // itself as "Testseite_3", and that entry has to build family 3 again.
        eintraege[0] = std::make_unique<Seitentyp_Eintrag>("Testseite_0", 0, &detail::lade<0>, &detail::neu<0>);
        eintraege[1] = std::make_unique<Seitentyp_Eintrag>("Testseite_1", 1, &detail::lade<1>, &detail::neu<1>);
        eintraege[2] = std::make_unique<Seitentyp_Eintrag>("Testseite_2", 2, &detail::lade<2>, &detail::neu<2>);
        eintraege[3] = std::make_unique<Seitentyp_Eintrag>("Testseite_3", 3, &detail::lade<3>, &detail::neu<3>);
        eintraege[4] = std::make_unique<Seitentyp_Eintrag>("Testseite_4", 4, &detail::lade<4>, &detail::neu<4>);
    }

private:
    std::unique_ptr<Seitentyp_Eintrag> eintraege[5];
};

}
