#pragma once
// One page of every family and one default object of every registered class
// (and a group) put on it in turn, for the tests that walk every class on
// every family.
#include "Anzeigeseite/Anzeigeseite.h"
#include "support/projektfenster.h"
#include "Anzeigeseite/seite_testhilfen.h"
#include "Anzeigeseite/Familie.h"
#include "Anzeigeseite/webseiten_testhilfen.h"
#include "Basis/Dateiwahl.h"
#include "Familien/Oriel/Oriel_Mon_Seite.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace seitentest {

inline std::string lies_Datei(const wxString& pfad)
{
    std::ifstream f(pfad.fn_str(), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline Objekt* neues_Klassenobjekt(const wxString& typ, const wxString& ordner)
{
    wxXmlNode element(wxXML_ELEMENT_NODE, "Objekt");
    element.AddAttribute("Objekt_Typ", typ);
    return create_Objekt_from_xml(&element, ordner, false, nullptr);
}

// Two pages of every family that makes new pages (so that link targets list
// more than the page itself), the first of them listed, and a monitoring page
// "Heizung" on the picture `png`.
inline std::vector<std::pair<const Familie*, Anzeigeseite*>> Familienseiten(Projekt& p, wxWindow* rahmen,
                                                                            const wxString& png)
{
    Seitenverwaltung* sv = p.get_Seitenverwaltung();
    set_Dateiwahl([png](const Dateiwahl_Frage&, wxString& pfad) {
        pfad = png;
        return true;
    });
    std::vector<std::pair<const Familie*, Anzeigeseite*>> seiten;
    for (const Familie* f : Familie::alle()) {
        if (Seitenverwaltung::kann_erzeugen(f->nummer)) {
            for (int n = 0; n < 2; ++n)
                EXPECT_TRUE(sv->create_Seite(f->nummer, f->breite, f->hoehe, f->transparent, *wxWHITE,
                                             p.get_GlobaleEinstellungen()))
                    << f->name;
            seiten.emplace_back(f, sv->get_Seite(sv->count_Seiten() - 2));
        } else if (f->typ && wxString(f->typ) == "Oriel_Mon_Seite") {
            auto* m = new Oriel_Mon_Seite(wxDefaultPosition, png, &p);
            m->set_Name("Heizung");
            EXPECT_TRUE(sv->add_Seite(m, true));
            seiten.emplace_back(f, m);
        }
    }
    set_Dateiwahl(nullptr);
    return seiten;
}

// Puts a default object of every registered class, then a group of a
// rectangle and a circle, alone and selected on the page's current list
// where the page takes it, and calls `tu` with its type name; the object is
// removed again afterwards. `leere_Meldungen` runs before and after each
// object is put on the page, so that the messages of the placing are not
// the test's.
inline void fuer_jede_Klasse(Anzeigeseite* seite, const wxString& ordner, const std::function<void()>& leere_Meldungen,
                             const std::function<void(const wxString& typ)>& tu)
{
    Objektliste* L = seite->get_aktuelle_Liste();
    std::vector<wxString> typen = get_registrierte_Objekttypen();
    EXPECT_GT(typen.size(), 30u);
    typen.push_back("Gruppe");
    for (const wxString& typ : typen) {
        Objekt* o = nullptr;
        if (typ == "Gruppe") {
            auto* g = new Gruppe_Obj("Gruppe");
            for (const char* teil : {"Rectangle_Obj", "Circle_Obj"}) {
                Objekt* t = neues_Klassenobjekt(teil, ordner);
                EXPECT_NE(t, nullptr);
                if (!t)
                    continue;
                t->x_l = 2, t->y_o = 2, t->x_r = 18, t->y_u = 18;
                g->add_Child(t, true);
            }
            g->x_l = 2, g->y_o = 2, g->x_r = 18, g->y_u = 18;
            o = g;
        } else {
            o = neues_Klassenobjekt(typ, ordner);
            if (!o)
                continue;
            o->x_l = 2, o->y_o = 2, o->x_r = 30, o->y_u = 20;
        }
        if (!seite->can_add_element(o)) {
            delete o;
            continue;
        }
        leere_Meldungen();
        if (!L->add_Objekt(o, false))
            continue;
        leere_Meldungen();
        L->renumber_Objekte();
        L->Auswahl = 0;
        tu(typ);
        while (L->first)
            L->remove_Objekt(0, true);
        L->Auswahl = -1;
    }
}

// fuer_jede_Klasse on every page of `seiten`, with the page's family; the
// messages of the placing are cleared from `boxen`.
template <class Boxen>
void fuer_jede_Klasse_jeder_Familie(
    const std::vector<std::pair<const Familie*, Anzeigeseite*>>& seiten, const wxString& ordner, Boxen& boxen,
    const std::function<void(const Familie& familie, Anzeigeseite& seite, const wxString& typ)>& tu)
{
    for (const auto& [familie, seite] : seiten) {
        const Familie* f = familie;
        Anzeigeseite* s = seite;
        fuer_jede_Klasse(
            s, ordner, [&] { boxen.clear(); }, [&](const wxString& typ) { tu(*f, *s, typ); });
    }
}

// A project in a temporary folder of its own (removed at the end) holding
// the Familienseiten, every page in the test environment `umgebung`.
class Klassenprojekt
{
public:
    Klassenprojekt(wxWindow* rahmen, const wxString& praefix)
    {
        ordner = wxFileName::CreateTempFileName("hv" + praefix);
        wxRemoveFile(ordner);
        EXPECT_TRUE(wxFileName::Mkdir(ordner, 0777, wxPATH_MKDIR_FULL));
        projekt = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(ordner, praefix), nullptr);
        seiten = Familienseiten(*projekt, rahmen, webtest::schreibe_png(ordner + "/bild.png", 160, 120));
        Seitenverwaltung* sv = projekt->get_Seitenverwaltung();
        umgebung.erste = sv->get_Seite(0);
        for (int i = 0; i < sv->count_Seiten(); ++i)
            sv->get_Seite(i)->set_Umgebung(&umgebung);
    }
    ~Klassenprojekt()
    {
        Seitenverwaltung* sv = projekt->get_Seitenverwaltung();
        for (int i = 0; i < sv->count_Seiten(); ++i)
            sv->get_Seite(i)->set_Umgebung(nullptr);
        projekt.reset();
        wxFileName::Rmdir(ordner, wxPATH_RMDIR_RECURSIVE);
    }
    Klassenprojekt(const Klassenprojekt&) = delete;
    Klassenprojekt& operator=(const Klassenprojekt&) = delete;

    wxString ordner;
    Testumgebung umgebung;
    std::unique_ptr<Projekt> projekt;
    std::vector<std::pair<const Familie*, Anzeigeseite*>> seiten;
};

}
