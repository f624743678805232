// The conversion table: the directions the program offers are its rows, and a
// pair of families registered only here, with a converter for one object
// class, is offered and run by the same conversion as the program's own.
#include "Verwaltung/Seitenkonvertierung.h"
#include "support/projektfenster.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Familien_Id.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Objektkonvertierung.h"
#include "Objekt/Objektliste.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "projekt_testhilfen.h"
#include "support/gui_helpers.h"
#include <memory>
#include <vector>

namespace {

// The families of the test pair: text pages into the touch display.
constexpr int TEXTSEITEN = familien::TEXTFO, TOUCH = familien::LIRVO;
constexpr int TESTBEFEHL = 1990;

std::vector<Anzeigeseite*> eingefuegt_auf;
std::vector<wxSize> gefragte_Seiten;

wxSize Testflaeche(Anzeigeseite*)
{
    return wxSize(400, 300);
}
wxSize Testseite(const wxSize& flaeche)
{
    gefragte_Seiten.push_back(wxSize(2 * flaeche.x, 2 * flaeche.y));
    return gefragte_Seiten.back();
}
wxRect Testrechteck(const wxSize& flaeche, Anzeigeseite*)
{
    return wxRect(0, 0, 2 * flaeche.x, 2 * flaeche.y);
}
Objekt* Testhintergrund(Projekt&, const wxSize& groesse)
{
    auto* r = new Rectangle_Obj();
    r->x_l = r->y_o = 0;
    r->x_r = groesse.x;
    r->y_u = groesse.y;
    return r;
}
void Testnachher(Anzeigeseite* ziel, Objekt*)
{
    eingefuegt_auf.push_back(ziel);
}

// A text line as a touch text with the same words.
Objekt* Text_aus_Zeile(const Text_Obj_TextFo& q)
{
    auto* t = new CAN_Text();
    t->x_l = q.x_l;
    t->y_o = q.y_o;
    t->x_r = q.x_r;
    t->y_u = q.y_u;
    t->Text = "aus " + q.Text;
    return t;
}

Konvertierung Testpaar()
{
    return Konvertierung{TESTBEFEHL, TEXTSEITEN,   TOUCH,           "Keine Testseiten.", Testflaeche,
                         Testseite,  Testrechteck, Testhintergrund, Testnachher};
}

class Seitenkonvertierung_Tabelle : public hvtest::ProjektTest
{
protected:
    std::unique_ptr<Projekt> neues(const wxString& ordner)
    {
        wxFileName::Mkdir(ordner, 0777, wxPATH_MKDIR_FULL);
        return std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(ordner, "Projekt"), nullptr);
    }
};

TEST_F(Seitenkonvertierung_Tabelle, TheProgramsSixDirectionsAreItsRows)
{
    std::vector<int> befehle;
    for (const Konvertierung* k : alle_Konvertierungen()) {
        befehle.push_back(k->befehl);
        EXPECT_EQ(finde_Konvertierung(k->befehl), k);
        EXPECT_NE(k->quelle, k->ziel);
    }
    EXPECT_EQ(befehle, (std::vector<int>{1005, 1006, 1007, 1008, 1009, 1010}));
}

TEST_F(Seitenkonvertierung_Tabelle, ATestPairIsOfferedAndRun)
{
    ASSERT_EQ(finde_Konvertierung(TESTBEFEHL), nullptr);
    Text_Obj_TextFo probe;
    ASSERT_EQ(finde_Objektkonverter(probe, TOUCH), nullptr) << "a touch page refuses a text line of its own";
    {
        const Konvertierung_Eintrag richtung(Testpaar());
        const Objektkonverter_Eintrag text(typeid(Text_Obj_TextFo), TOUCH,
                                           als_Objektkonverter<Text_Obj_TextFo, Text_aus_Zeile>);
        const Konvertierung* k = finde_Konvertierung(TESTBEFEHL);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->quelle, TEXTSEITEN);
        EXPECT_EQ(k->ziel, TOUCH);
        EXPECT_EQ(alle_Konvertierungen().back(), k);
        // Only the class itself, never its subclasses, and only into its family.
        EXPECT_NE(finde_Objektkonverter(probe, TOUCH), nullptr);
        EXPECT_EQ(finde_Objektkonverter(Value_Obj_TextFo(), TOUCH), nullptr);
        EXPECT_EQ(finde_Objektkonverter(probe, 2), nullptr);

        auto quelle = neues(tmp.file("q"));
        Seitenverwaltung& qv = *quelle->get_Seitenverwaltung();
        ASSERT_TRUE(qv.create_Seite(TEXTSEITEN, 128, 64, true, *wxWHITE, quelle->get_GlobaleEinstellungen()));
        Anzeigeseite* s = qv.get_Seite(0);
        s->set_Name("Texte");
        auto* q = new Text_Obj_TextFo();
        q->Text = "Vorlauf";
        ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(q, false));
        // Where the page has put the line.
        const wxRect zeile(q->x_l, q->y_o, q->x_r, q->y_u);

        auto ziel = neues(tmp.file("z"));
        eingefuegt_auf.clear();
        gefragte_Seiten.clear();
        ASSERT_EQ(konvertiere_Seiten(*k, *quelle, *ziel, nullptr), 1);
        Anzeigeseite* z = ziel->get_Seitenverwaltung()->get_Seite(0);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->get_Seitentyp(), TOUCH);
        EXPECT_EQ(z->get_Name(), "Texte");
        // The touch display's pages keep their screen's size whatever they are created with.
        EXPECT_EQ(gefragte_Seiten, std::vector<wxSize>{wxSize(800, 600)});
        EXPECT_EQ(eingefuegt_auf, std::vector<Anzeigeseite*>{z});
        std::vector<Objekt*> objekte;
        for (Objekt* o = z->get_aktuelle_Liste()->first; o; o = o->get_next())
            objekte.push_back(o);
        ASSERT_EQ(objekte.size(), 2u);
        auto* hintergrund = dynamic_cast<Rectangle_Obj*>(objekte[0]);
        ASSERT_NE(hintergrund, nullptr);
        EXPECT_EQ(wxRect(hintergrund->x_l, hintergrund->y_o, hintergrund->x_r, hintergrund->y_u),
                  wxRect(0, 0, 800, 600));
        auto* t = dynamic_cast<CAN_Text*>(objekte[1]);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Text, "aus Vorlauf");
        // A text keeps its size; the line's place at the top left stays there.
        EXPECT_EQ(wxRect(t->x_l, t->y_o, t->x_r, t->y_u), zeile);
    }
    EXPECT_EQ(finde_Konvertierung(TESTBEFEHL), nullptr);
    EXPECT_EQ(finde_Objektkonverter(probe, TOUCH), nullptr);
    EXPECT_EQ(alle_Konvertierungen().size(), 6u);
}

}  // namespace
