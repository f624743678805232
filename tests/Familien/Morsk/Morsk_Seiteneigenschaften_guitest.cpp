// The controller page's properties dialog: what the page writes into it, what
// it takes back after OK (the setting of the last colour included), the
// display's size that a typed resolution cannot change, objects moved back
// with their message, Cancel, and the values kept through the project file.
#include <gtest/gtest.h>
#include "support/projektfenster.h"
#include "Familien/Morsk/Morsk_Seite.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Dialoge/Pontor_GlobalEigenschaften_Mein.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "Objekt/dialog_hook.h"
#include "registry/Registry.h"
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/xml/xml.h>
#include <memory>

namespace {

// Drives the page's properties dialog without a user. Each test hands a lambda to
// objtest::DialogHook, which gets the dialog, checks or sets its fields and returns the id of the
// button to answer with; bearbeite_Seite then returns 1 after OK and 0 after Cancel or when no
// dialog opens. The hook has to exist before that call. The fixture builds a project with one
// controller page of 430 x 242 in a temporary folder for each test. Message boxes are collected in
// boxen, and the background colour is also looked up in the registry.
class MorskEigenschaften : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        // tmp and rahmen come from the base fixture, so its SetUp runs before either is used.
        ProjektTest::SetUp();
        wxFileName::Mkdir(tmp.file("p"));
        p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
        Seitenverwaltung* sv = p->get_Seitenverwaltung();
        EXPECT_TRUE(sv->create_Seite(3, 430, 242, true, *wxWHITE, p->get_GlobaleEinstellungen()));
        // Takes the last page of the project as the new one, which relies on create_Seite
        // appending it.
        s = dynamic_cast<Morsk_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use s without
        // a check of their own.
        ASSERT_TRUE(s);
    }
    void TearDown() override
    {
        // The project was built on a page of the base's frame, so it goes before the base takes
        // its own things down. s must not be used after this.
        p.reset();
        ProjektTest::TearDown();
    }
    // A rectangle whose drawn extent ends 40 pixels past the page's right edge.
    Rectangle_Obj* ragt_heraus()
    {
        auto* r = new Rectangle_Obj();
        // Stored and shown coordinates are set alike. With a page width of 430, a right edge at
        // 470 is 40 too far; the height range 10 to 20 lies inside the page.
        r->x_l = r->shown_x_l = 400;
        r->x_r = r->shown_x_r = 470;
        r->y_o = 10;
        r->y_u = 20;
        // Adding with false files no undo step: the first test still counts 0 at its end.
        EXPECT_TRUE(s->get_aktuelle_Liste()->add_Objekt(r, false));
        return r;
    }
    std::unique_ptr<Projekt> p;
    // Borrowed from the project's page administration; the fixture never deletes it.
    Morsk_Seite* s = nullptr;
};

}  // namespace

TEST_F(MorskEigenschaften, OkStoresTheValuesAndMovesObjectsBack)
{
    Rectangle_Obj* r = ragt_heraus();
    // Given to the page beforehand so that the checks in the hook show the dialog reading the
    // page's own values.
    s->set_Grafik_Format(1);
    s->set_Refresh_Zeit(2);
    objtest::DialogHook hook([](wxDialog* d) {
        auto* dlg = dynamic_cast<Pontor_GlobalEigenschaften_Mein*>(d);
        EXPECT_TRUE(dlg);
        // The lambda returns an int, so an ASSERT, which returns nothing, cannot be used here. A
        // wrong dialog type is reported and then answered with Cancel instead of dereferencing
        // null.
        if (!dlg)
            return int(wxID_CANCEL);
        EXPECT_EQ(dlg->GetParent(), nullptr);
        EXPECT_EQ(dlg->get_Titel(), "Onlineschema");
        EXPECT_EQ(dlg->get_Grafikpfad(), "");
        EXPECT_TRUE(dlg->get_Grafikpfad_amQuendel());
        EXPECT_EQ(dlg->get_Refresh_Zeit(), 2);
        EXPECT_EQ(dlg->get_Refresh_Link(), "");
        EXPECT_EQ(dlg->get_Grafik_Format(), 1);
        // The page itself holds "rgb(255, 255, 255)" at this point, as the Cancel test shows; the
        // dialog gives the same colour in hex form.
        EXPECT_EQ(dlg->get_Hintergrundfarbe(), "#FFFFFF");
        EXPECT_TRUE(dlg->get_Transparent());
        int x = 0, y = 0;
        dlg->get_Resolution(x, y);
        EXPECT_EQ(x, 430);
        EXPECT_EQ(y, 242);
        // Each value set from here on differs from the one just checked, so the checks after OK
        // can tell a stored value from one that was merely left alone.
        dlg->set_Titel("Heizung");
        dlg->set_Refresh_Zeit(5);
        dlg->set_Grafik_Format(0);
        dlg->set_Hintergrundfarbe("#102030");
        dlg->set_Transparent(0);
        dlg->set_Resolution(800, 600);
        // The controller page has no sibling pages to share its values with.
        dlg->check_alle_Seiten->SetValue(true);
        return int(wxID_OK);
    });
    EXPECT_EQ(bearbeite_Seite(*s, 1), 1);
    EXPECT_EQ(hook.calls, 1);
    EXPECT_EQ(s->get_Titel(), "Heizung");
    EXPECT_EQ(s->get_Refresh_Zeit(), 5);
    EXPECT_EQ(s->get_Grafik_Format(), 0);
    EXPECT_EQ(s->get_Grafikpfad_amQuendel(), 1);
    EXPECT_EQ(s->get_Hintergr_lokal(), "#102030");
    EXPECT_EQ(s->get_Transparent(), 0);
    // The colour goes to the registry as well as to the page, in the same text form.
    EXPECT_EQ(Registry().read_string("Pontor_background_colour"), "#102030");
    // The display decides the size, whatever resolution was typed.
    EXPECT_EQ(s->get_Groesse(), wxSize(430, 242));
    // The rectangle moves left by the 40 pixels it stuck out: 400..470 becomes 360..430. Its width
    // of 70 stays, so it is shifted and not scaled.
    EXPECT_EQ(r->x_l, 360);
    EXPECT_EQ(r->x_r, 430);
    // Fatal on purpose: boxen[0] below must not be read from an empty list.
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 5.002");
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8("Ein oder mehrere Objekte befanden Sie außerhalb des sichtbaren "
                                                "Bereichs.\nDie betroffenen Objekte wurden an den Rand der Seite "
                                                "verschoben oder skaliert."));
    // Page settings are no object change: nothing to undo.
    EXPECT_EQ(s->get_aktuelle_Liste()->count_Undo(), 0);
}

TEST_F(MorskEigenschaften, CancelChangesNothing)
{
    Rectangle_Obj* r = ragt_heraus();
    objtest::DialogHook hook([](wxDialog* d) {
        auto* dlg = static_cast<Pontor_GlobalEigenschaften_Mein*>(d);
        dlg->set_Titel("anders");
        dlg->set_Hintergrundfarbe("#FF0000");
        dlg->set_Transparent(0);
        dlg->set_Resolution(100, 100);
        return int(wxID_CANCEL);
    });
    EXPECT_EQ(bearbeite_Seite(*s, 1), 0);
    EXPECT_EQ(hook.calls, 1);
    EXPECT_EQ(s->get_Titel(), "Onlineschema");
    // Still the rgb form the page was created with, so Cancel does not even rewrite the colour in
    // the dialog's notation.
    EXPECT_EQ(s->get_Hintergr_lokal(), "rgb(255, 255, 255)");
    EXPECT_EQ(s->get_Transparent(), 1);
    // The rectangle still sticks out by 40 pixels: after Cancel the objects are not checked and no
    // message appears.
    EXPECT_EQ(r->x_l, 400);
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(Registry().read_string("Pontor_background_colour"), "");
}

TEST_F(MorskEigenschaften, OkWithoutChangesLeavesTheObjects)
{
    // Stored in the notation the dialog gives back, so the colour read after OK equals the stored
    // text. A new page starts with the rgb form, which would differ.
    s->set_Hintergr_lokal("#FFFFFF");
    Rectangle_Obj* r = ragt_heraus();
    objtest::DialogHook hook([](wxDialog* d) {
        static_cast<Pontor_GlobalEigenschaften_Mein*>(d)->set_Titel("T");
        return int(wxID_OK);
    });
    EXPECT_EQ(bearbeite_Seite(*s, 1), 1);
    EXPECT_EQ(s->get_Titel(), "T");
    // A new title alone does not set off the check of the objects: the rectangle stays at 400
    // although it sticks out.
    EXPECT_EQ(r->x_l, 400);
    EXPECT_TRUE(boxen.empty());
    // The registry entry is written on OK even when the colour is the one the page already had.
    EXPECT_EQ(Registry().read_string("Pontor_background_colour"), "#FFFFFF");

    // A change that leaves every object inside shows no message.
    r->x_l = r->shown_x_l = 10;
    r->x_r = r->shown_x_r = 80;
    // The first hook is still in place; the newer one answers the next dialog, as the changed
    // transparency shows.
    objtest::DialogHook hook2([](wxDialog* d) {
        static_cast<Pontor_GlobalEigenschaften_Mein*>(d)->set_Transparent(0);
        return int(wxID_OK);
    });
    EXPECT_EQ(bearbeite_Seite(*s, 1), 1);
    EXPECT_EQ(s->get_Transparent(), 0);
    EXPECT_EQ(r->x_l, 10);
    EXPECT_TRUE(boxen.empty());
}

TEST_F(MorskEigenschaften, ChoicesTheListsDoNotOfferAreKeptUnlessOneIsChosen)
{
    // A gif page of an older project: the format list shows no selection.
    s->set_Grafik_Format(3);
    s->set_Refresh_Zeit(42);
    objtest::DialogHook hook([](wxDialog* d) {
        auto* dlg = static_cast<Pontor_GlobalEigenschaften_Mein*>(d);
        // -1 stands for a list without a selection. OK must not store it, so 3 and 42 survive the
        // dialog.
        EXPECT_EQ(dlg->get_Grafik_Format(), -1);
        EXPECT_EQ(dlg->get_Refresh_Zeit(), -1);
        return int(wxID_OK);
    });
    EXPECT_EQ(bearbeite_Seite(*s, 1), 1);
    EXPECT_EQ(s->get_Grafik_Format(), 3);
    EXPECT_EQ(s->get_Refresh_Zeit(), 42);

    objtest::DialogHook hook2([](wxDialog* d) {
        auto* dlg = static_cast<Pontor_GlobalEigenschaften_Mein*>(d);
        dlg->set_Grafik_Format(1);
        dlg->set_Refresh_Zeit(2);
        return int(wxID_OK);
    });
    // Once an offered entry is selected, it replaces the kept value: 3 becomes 1 and 42 becomes 2.
    EXPECT_EQ(bearbeite_Seite(*s, 1), 1);
    EXPECT_EQ(s->get_Grafik_Format(), 1);
    EXPECT_EQ(s->get_Refresh_Zeit(), 2);
}

TEST_F(MorskEigenschaften, PageWithoutProjectOpensNothing)
{
    Morsk_Seite ohne(wxDefaultPosition, 1, nullptr, -1, 430, 242, 0, *wxWHITE);
    // The hook would answer OK, so the 0 returned below cannot come from a Cancel; the count of 0
    // calls confirms that no dialog was opened.
    objtest::DialogHook hook([](wxDialog*) { return int(wxID_OK); });
    EXPECT_EQ(bearbeite_Seite(ohne, 1), 0);
    EXPECT_EQ(hook.calls, 0);
}

TEST_F(MorskEigenschaften, ValuesKeptThroughTheProjectFile)
{
    objtest::DialogHook hook([](wxDialog* d) {
        auto* dlg = static_cast<Pontor_GlobalEigenschaften_Mein*>(d);
        dlg->set_Titel("Titel 2");
        dlg->set_Grafikpfad("bild.jpg");
        dlg->set_Grafikpfad_amQuendel(0);
        dlg->set_Refresh_Link("neu");
        dlg->set_Refresh_Zeit(7);
        dlg->set_Grafik_Format(1);
        dlg->set_Hintergrundfarbe("#0000FF");
        dlg->set_Transparent(0);
        return int(wxID_OK);
    });
    // Fatal, as the round trip below says nothing if the values never reached the page.
    ASSERT_EQ(bearbeite_Seite(*s, 1), 1);
    wxXmlNode e(wxXML_ELEMENT_NODE, "Seite_0");
    // The page is written into an XML node in memory and read back from that same node.
    s->save_xml(tmp.file("p"), &e, 1, "", false, nullptr);
    // The test owns the page it gets back and frees it through the unique_ptr.
    std::unique_ptr<Anzeigeseite> zurueck(
        p->get_Seitenverwaltung()->create_Seite_from_xml(&e, tmp.file("p"), 1, "", nullptr, 60, nullptr, nullptr));
    auto* m = dynamic_cast<Morsk_Seite*>(zurueck.get());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_Titel(), "Titel 2");
    EXPECT_EQ(m->get_Grafikpfad(), "bild.jpg");
    // A new page has 1 for this flag and for the transparency, so the two zeros show that the
    // values were really read and not left at their defaults.
    EXPECT_EQ(m->get_Grafikpfad_amQuendel(), 0);
    EXPECT_EQ(m->get_Refresh_Link(), "neu");
    EXPECT_EQ(m->get_Refresh_Zeit(), 7);
    EXPECT_EQ(m->get_Grafik_Format(), 1);
    EXPECT_EQ(m->get_Hintergr_lokal(), "#0000FF");
    EXPECT_EQ(m->get_Transparent(), 0);
    EXPECT_EQ(m->get_Groesse(), wxSize(430, 242));
}
