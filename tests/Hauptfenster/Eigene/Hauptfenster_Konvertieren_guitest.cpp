#include "hauptfenster_testhilfen.h"
#include "Objekt/Pic_Obj.h"
#include "registry/Registry.h"
#include <wx/filename.h>

namespace {

using hvtest::HauptfensterTest;

class Konvertieren : public HauptfensterTest
{
protected:
    // The source project "Anlage" with controller pages, each with one picture.
    void mit_Morsk_Seiten(int anzahl)
    {
        projekt_mit({});
        for (int i = 0; i < anzahl; ++i) {
            ASSERT_TRUE(seiten()->create_Seite(3, 430, 242, true, *wxWHITE, projekt()->get_GlobaleEinstellungen()));
            // A created page goes to the end of the list, so the last index is the page just made.
            Anzeigeseite* s = seiten()->get_Seite(seiten()->count_Seiten() - 1);
            s->set_Name(wxString::Format("M%d", i + 1));
            auto* b = new Pic_Obj(wxBitmap(wxImage(4, 4)));
            b->x_l = 10;
            b->y_o = 20;
            b->x_r = 30;
            b->y_u = 40;
            ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(b, false));
        }
        projekt()->set_current_Seite_index(0);
    }
    // Counts on through a whole test; setting a new answer with neues_Projekt doesn't reset it.
    int dialoge = 0;
    void neues_Projekt(const wxString& ordner, const wxString& name, bool ok = true)
    {
        // Folder, name and answer are captured by value because the dialog function runs later,
        // inside convert_Seiten, when this call's arguments are gone.
        Projektbefehle::set_Neues_Projekt_Dialog(
            [this, ordner, name, ok](wxWindow*, const wxString&, const wxString&, Neues_Projekt_Wahl& wahl) {
                ++dialoge;
                wahl.ordner = ordner;
                wahl.name = name;
                return ok;
            });
    }
    void konvertiere(int id)
    {
        wxCommandEvent e(wxEVT_MENU, id);
        Projektbefehle::convert_Seiten(*w, e);
    }
};

TEST_F(Konvertieren, NoPageOfTheSourceFamilyShowsMessage1065)
{
    projekt_mit({"Touch"});
    neues_Projekt(tmp.file("neu"), "Neu");
    konvertiere(1005);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.065");
    EXPECT_EQ(boxen[0].text, "Keine Morsk-Seiten vorhanden.");
    EXPECT_TRUE(boxen[0].stil & wxICON_EXCLAMATION);
    // The page check comes before the question: with nothing to convert, the dialog is never asked
    // for.
    EXPECT_EQ(dialoge, 0);
    EXPECT_EQ(w->get_Projektverwaltung()->count_Projekte(), 1);
}

TEST_F(Konvertieren, WithoutCCETEOnlyTheItemsThatExistConvert)
{
    mit_Morsk_Seiten(1);
    neues_Projekt(tmp.file("neu"), "Neu");
    konvertiere(1006);  // removed without "CCETE"
    EXPECT_EQ(dialoge, 0);
    EXPECT_TRUE(boxen.empty());
    // The dialog now answers as cancelled: it is asked once, yet no second project appears.
    neues_Projekt(tmp.file("neu"), "Neu", false);
    konvertiere(1005);
    EXPECT_EQ(dialoge, 1);
    EXPECT_EQ(w->get_Projektverwaltung()->count_Projekte(), 1);
}

TEST_F(Konvertieren, ControllerPagesBecomeAnInterfaceDeviceProjectThatIsSaved)
{
    Registry().write_string("CCETE", "1");
    // The setting is written first and the window built anew, so that its menu is made with the
    // setting in place.
    w->Destroy();
    hvtest::pump_events();
    neues_Fenster();
    mit_Morsk_Seiten(2);
    // Kept now, because projekt() gives the new project once the conversion is done.
    Projekt* quelle = projekt();
    const wxString ordner = tmp.file("neu");
    neues_Projekt(ordner, "Neu");
    konvertiere(1005);
    EXPECT_EQ(dialoge, 1);
    ASSERT_EQ(w->get_Projektverwaltung()->count_Projekte(), 2);
    Projekt* ziel = projekt();
    ASSERT_NE(ziel, quelle);
    EXPECT_EQ(ziel->get_Name(), "Neu");
    ASSERT_EQ(seiten()->count_Seiten(), 2);
    EXPECT_EQ(seiten()->get_Seite(0)->get_Name(), "M1");
    EXPECT_EQ(seiten()->get_Seite(0)->get_Seitentyp(), 2);
    // Three times the source page's size: 430 x 3 = 1290 and 242 x 3 = 726.
    EXPECT_EQ(seiten()->get_Seite(0)->get_Groesse(), wxSize(1290, 726));
    EXPECT_EQ(ziel->get_current_Seite_index(), 0);
    EXPECT_TRUE(wxFileName::FileExists(ordner + "/Neu/Neu.xml"));
    EXPECT_EQ(Registry().read_string("file1"), ordner + "/Neu/Neu.xml");
    // The source stays as it was, unsaved.
    EXPECT_EQ(quelle->get_Seitenverwaltung()->count_Seiten(), 2);
    EXPECT_FALSE(wxFileName::FileExists(tmp.file("p/Anlage/Anlage.xml")));
    // A direction that CCETE offers runs too.
    neues_Projekt(tmp.file("neu2"), "Touch");
    // The first conversion left its result current; project 0 is the source, whose controller
    // pages the second one needs.
    w->get_Projektverwaltung()->set_current_Projekt(0);
    konvertiere(1006);
    EXPECT_EQ(w->get_Projektverwaltung()->count_Projekte(), 3);
    EXPECT_EQ(seiten()->get_Seite(0)->get_Seitentyp(), 0);
}

}
