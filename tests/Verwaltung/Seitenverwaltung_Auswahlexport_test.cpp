// The export run on pages where several objects are selected: the exporters
// read the objects of the selection group where ending the selection puts
// them, so the files are those of the same pages with nothing selected, and
// the pages keep their selection.
#include <gtest/gtest.h>
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Familie.h"
#include "Anzeigeseite/geraetedateien_ohne_IV.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "support/ordnerinhalt.h"
#include "support/wx_asserts.h"
#include <wx/filename.h>
#include <wx/xml/xml.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Seitenverwaltung_Auswahlexport_test {

namespace {

// What a page's selection is: the list's objects, the selected index and the
// objects the selection holds.
struct Auswahl
{
    std::vector<Objekt*> objekte;
    int32_t auswahl, vorherige;
    std::vector<Objekt*> gewaehlt;
    bool operator==(const Auswahl& a) const
    {
        return objekte == a.objekte && auswahl == a.auswahl && vorherige == a.vorherige && gewaehlt == a.gewaehlt;
    }
};

Auswahl Auswahl_von(const Anzeigeseite& s)
{
    const Objektliste* l = s.get_aktuelle_Liste();
    Auswahl a{{}, l->Auswahl, l->vorherige_Auswahl, s.get_ausgewaehlte_Objekte()};
    for (Objekt* o = l->first; o; o = o->get_next())
        a.objekte.push_back(o);
    return a;
}

class Auswahlexport : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        bereite_Demoprojekt();
        projekt = Demoprojekt();
    }
    void TearDown() override
    {
        projekt.reset();
        ProjektTest::TearDown();
    }
    // The files below the project folder after an export of every family, the
    // device files' IVs taken out.
    std::map<std::string, std::string> exportiere()
    {
        EXPECT_TRUE(projekt->get_Seitenverwaltung()->export_Seiten(Familie::EXPORT_ALLE, tmp.file("p"),
                                                                   *projekt->get_GlobaleEinstellungen(), nullptr));
        std::map<std::string, std::string> dateien = hvtest::read_tree(tmp.file("p"));
        for (auto& [name, inhalt] : dateien) {
            if (wxString(name).EndsWith(".qzd"))
                hvtest::ohne_IV(inhalt);
            else if (wxString(name).EndsWith(".tfo"))
                hvtest::ohne_IV_Tfo(inhalt);
        }
        return dateien;
    }
    std::unique_ptr<Projekt> projekt;
};

}  // namespace

// A page of every family with an exporter, holding three squares on one spot
// and one object of every class it takes; every second object is selected,
// which gathers them into a selection group behind the others (so a copy of
// the list as it stands has the green square on top, and the other objects in
// another order).
TEST_F(Auswahlexport, FilesAreThoseWithNothingSelectedAndTheSelectionStays)
{
    // An interface-device button made without a font draws its text without
    // one, which the toolkit notes as an assertion.
    hvtest::ExpectAssert ohne_Schrift;
    Seitenverwaltung* sv = projekt->get_Seitenverwaltung();
    std::vector<Anzeigeseite*> seiten;
    for (const Familie* f : Familie::alle()) {
        if (!f->exporter || !Seitenverwaltung::kann_erzeugen(f->nummer))
            continue;
        ASSERT_TRUE(sv->create_Seite(f->nummer, f->breite, f->hoehe, f->transparent, *wxWHITE,
                                     projekt->get_GlobaleEinstellungen()))
            << f->name;
        Anzeigeseite* seite = sv->get_Seite(sv->count_Seiten() - 1);
        // Three squares on one spot, red, green and blue from below: the one
        // on top shows the order they are drawn in.
        for (const wxColour& farbe : {*wxRED, *wxGREEN, *wxBLUE}) {
            auto* r = new Rectangle_Obj();
            r->x_l = 150, r->y_o = 150, r->x_r = 190, r->y_u = 190;
            r->farbe_rechteck = farbe;
            seite->get_aktuelle_Liste()->add_Objekt(r, false);  // the text pages take none
        }
        int i = 0;
        for (const wxString& typ : get_registrierte_Objekttypen()) {
            wxXmlNode element(wxXML_ELEMENT_NODE, "Objekt");
            element.AddAttribute("Objekt_Typ", typ);
            Objekt* o = create_Objekt_from_xml(&element, tmp.file("p"), false, nullptr);
            if (!o)
                continue;
            const int x = 2 + (i % 12) * 10, y = 2 + (i / 12) * 12;
            o->x_l = x, o->y_o = y, o->x_r = x + 8, o->y_u = y + 10;
            if (seite->get_aktuelle_Liste()->add_Objekt(o, false))
                ++i;
        }
        std::vector<Objekt*> jedes_zweite;
        int k = 0;
        for (Objekt* o = seite->get_aktuelle_Liste()->first; o; o = o->get_next(), ++k)
            if (k % 2 == 1)
                jedes_zweite.push_back(o);
        seite->waehle_Objekte(jedes_zweite);
        ASSERT_EQ(seite->get_ausgewaehlte_Objekte(), jedes_zweite) << f->name;
        seiten.push_back(seite);
    }
    ASSERT_EQ(seiten.size(), 4u);
    boxen.clear();

    std::vector<Auswahl> vorher;
    for (const Anzeigeseite* s : seiten)
        vorher.push_back(Auswahl_von(*s));
    const std::map<std::string, std::string> mit_Auswahl = exportiere();
    for (size_t i = 0; i < seiten.size(); ++i)
        EXPECT_TRUE(Auswahl_von(*seiten[i]) == vorher[i]) << "page " << i << " lost its selection";

    for (Anzeigeseite* s : seiten)
        s->get_aktuelle_Liste()->select_Objekt(-1, true, true);
    const std::map<std::string, std::string> ohne_Auswahl = exportiere();
    EXPECT_GT(ohne_Auswahl.size(), 10u);
    for (const auto& [name, inhalt] : ohne_Auswahl) {
        const auto es = mit_Auswahl.find(name);
        ASSERT_NE(es, mit_Auswahl.end()) << name;
        EXPECT_TRUE(es->second == inhalt) << name << " differs with objects selected";
    }
    EXPECT_EQ(mit_Auswahl.size(), ohne_Auswahl.size());
    for (const hvtest::Box& b : boxen)
        ADD_FAILURE() << b.caption << ": " << b.text;
}

}  // namespace Seitenverwaltung_Auswahlexport_test
