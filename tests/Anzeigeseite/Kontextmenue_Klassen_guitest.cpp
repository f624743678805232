// The page's context menu, whole, for one default object of every registered
// class on a page of every family that takes it, for a group and for the
// empty page: labels in order, separators, check and enable states and the
// entries of submenus, held against a checked-in listing. A change meant to
// alter a menu updates daten/kontextmenue.txt on purpose (the failure message
// prints the new listing).
#include "Verwaltung/projekt_testhilfen.h"
#include "seite_testhilfen.h"
#include "Anzeigeseite/Familie.h"
#include "Basis/Dateiwahl.h"
#include "Familien/Oriel/Oriel_Mon_Seite.h"
#include "Anzeigeseite/webseiten_testhilfen.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/Seitenverwaltung.h"
#include <wx/xml/xml.h>
#include <fstream>
#include <sstream>

namespace {

std::string lies(const wxString& pfad)
{
    std::ifstream f(pfad.fn_str(), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void schreibe(const std::vector<seitentest::Menueeintrag>& menue, const std::string& einzug, std::string& aus)
{
    for (const seitentest::Menueeintrag& e : menue) {
        if (e.separator_before)
            aus += einzug + "---\n";
        aus += einzug + std::to_string(e.id) + " \"" + std::string(e.label.utf8_str()) + "\"";
        if (e.check)
            aus += e.checked ? " [x]" : " [ ]";
        if (!e.enabled)
            aus += " disabled";
        aus += "\n";
        schreibe(e.sub, einzug + "    ", aus);
    }
}

Objekt* neues_Objekt(const wxString& typ, const wxString& ordner)
{
    wxXmlNode element(wxXML_ELEMENT_NODE, "Objekt");
    element.AddAttribute("Objekt_Typ", typ);
    return create_Objekt_from_xml(&element, ordner, false, nullptr);
}

class KontextmenueKlassen : public hvtest::ProjektTest
{
};

TEST_F(KontextmenueKlassen, EveryClassOnEveryFamilyShowsTheListedMenu)
{
    const wxString ordner = wxFileName::CreateTempFileName("hvkm");
    wxRemoveFile(ordner);
    ASSERT_TRUE(wxFileName::Mkdir(ordner, 0777, wxPATH_MKDIR_FULL));
    Projekt p(rahmen, rahmen, wxFileName(ordner, "km"), nullptr, nullptr);
    Seitenverwaltung* sv = p.get_Seitenverwaltung();
    const wxString png = webtest::schreibe_png(ordner + "/bild.png", 160, 120);
    set_Dateiwahl([png](const Dateiwahl_Frage&, wxString& pfad) {
        pfad = png;
        return true;
    });
    std::vector<std::pair<const Familie*, Anzeigeseite*>> seiten;
    for (const Familie* f : Familie::alle()) {
        if (Seitenverwaltung::kann_erzeugen(f->nummer)) {
            // Two pages, so that link targets list more than the page itself.
            for (int n = 0; n < 2; ++n)
                ASSERT_TRUE(sv->create_Seite(f->nummer, f->breite, f->hoehe, f->transparent, *wxWHITE,
                                             p.get_GlobaleEinstellungen()))
                    << f->name;
            seiten.emplace_back(f, sv->get_Seite(sv->count_Seiten() - 2));
        } else if (f->typ && wxString(f->typ) == "Oriel_Mon_Seite") {
            auto* m = new Oriel_Mon_Seite(rahmen, wxDefaultPosition, png, &p);
            m->set_Name("Heizung");
            ASSERT_TRUE(sv->add_Seite(m, true));
            seiten.emplace_back(f, m);
        }
    }
    set_Dateiwahl(nullptr);
    ASSERT_GE(seiten.size(), 6u);

    seitentest::Testumgebung umgebung;
    umgebung.erste = sv->get_Seite(0);
    for (int i = 0; i < sv->count_Seiten(); ++i)
        sv->get_Seite(i)->set_Umgebung(&umgebung);

    const std::vector<wxString> typen = get_registrierte_Objekttypen();
    ASSERT_GT(typen.size(), 30u);
    std::string liste;
    for (const auto& [familie, seite] : seiten) {
        Objektliste* L = seite->get_aktuelle_Liste();
        const auto zeige = [&](const std::string& titel, bool fuer_objekt) {
            umgebung.menue.clear();
            seite->show_Kontextmenu(fuer_objekt);
            liste += "== " + std::string(familie->name) + " / " + titel + "\n";
            schreibe(umgebung.menue, "", liste);
        };
        zeige("(empty page)", false);
        std::vector<wxString> alle = typen;
        alle.push_back("Gruppe");
        for (const wxString& typ : alle) {
            Objekt* o = nullptr;
            if (typ == "Gruppe") {
                auto* g = new Gruppe_Obj("Gruppe");
                for (const char* teil : {"Rectangle_Obj", "Circle_Obj"}) {
                    Objekt* t = neues_Objekt(teil, ordner);
                    ASSERT_NE(t, nullptr);
                    t->x_l = 2, t->y_o = 2, t->x_r = 18, t->y_u = 18;
                    g->add_Child(t, true);
                }
                g->x_l = 2, g->y_o = 2, g->x_r = 18, g->y_u = 18;
                o = g;
            } else {
                o = neues_Objekt(typ, ordner);
                if (!o)
                    continue;
                o->x_l = 2, o->y_o = 2, o->x_r = 30, o->y_u = 20;
            }
            if (!seite->can_add_element(o)) {
                delete o;
                continue;
            }
            boxen.clear();
            if (!L->add_Objekt(o, false))
                continue;
            boxen.clear();
            L->renumber_Objekte();
            L->Auswahl = 0;
            zeige(std::string(typ.utf8_str()), true);
            while (L->first)
                L->remove_Objekt(0, true);
            L->Auswahl = -1;
        }
    }
    for (int i = 0; i < sv->count_Seiten(); ++i)
        sv->get_Seite(i)->set_Umgebung(nullptr);
    const std::string erwartet = lies(HV_SOURCE_DIR "/tests/Anzeigeseite/daten/kontextmenue.txt");
    EXPECT_EQ(liste, erwartet) << "the new listing:\n" << liste;
    wxFileName::Rmdir(ordner, wxPATH_RMDIR_RECURSIVE);
}

}
