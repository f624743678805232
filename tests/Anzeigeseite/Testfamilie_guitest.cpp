// A family registered only from the tests appears wherever the main window
// and the new-page dialog offer families: its group in the new-page dialog,
// its item in the export menu, its tool with the tool's extra, the export
// run, which calls its exporter for its own command and for every family's,
// the tree area, which shows its tree for its pages, and the conversion table.
#include "Hauptfenster/Befehle/Exportbefehle.h"
#include "Verwaltung/Fenster/Baumansichten.h"
#include "Hauptfenster/Befehle/Seitenlistenbefehle.h"
#include "Testfamilie.h"
#include "Basis/Datenverzeichnis.h"
#include "Hauptfenster/Eigene/NeueSeiteDialog_mein.h"
#include "Trees/Fenster/Baumansicht.h"
#include "Trees/myTrees.h"
#include "Verwaltung/TreeVerwaltung.h"
#include <wx/treectrl.h>
#include "../Hauptfenster/Eigene/hauptfenster_testhilfen.h"
#include "../Objekt/dialog_hook.h"
#include <wx/filename.h>
#include <wx/toolbar.h>

namespace {

using hvtest::Testfamilie;

void maus(wxWindow* w, wxEventType typ)
{
    wxMouseEvent e(typ);
    e.SetEventObject(w);
    w->GetEventHandler()->ProcessEvent(e);
}

class TestfamilieTest : public hvtest::HauptfensterTest
{
protected:
    // Registered before the window of SetUp is made.
    Testfamilie familie;

    void SetUp() override
    {
        HauptfensterTest::SetUp();
        altes_Datenverzeichnis = Datenverzeichnis;
        Datenverzeichnis = HV_DATA_DIR "/";
    }
    void TearDown() override
    {
        Datenverzeichnis = altes_Datenverzeichnis;
        HauptfensterTest::TearDown();
    }
    wxMenu* exportmenue() { return w->teile().menubar->FindItem(1050)->GetSubMenu(); }
    // A project with two pages of the test family.
    void projekt_mit_Testseiten()
    {
        projekt_mit({});
        const Familie* f = Familie::finde(Testfamilie::NUMMER);
        ASSERT_NE(f, nullptr);
        for (int i = 1; i <= 2; ++i)
            seiten()->add_Seite(f->erzeuger(projekt(), i, -1, 320, 240, false, *wxWHITE), false);
        wxFileName::Mkdir(projekt()->get_Projektordner(), 0777, wxPATH_MKDIR_FULL);
    }

    wxString altes_Datenverzeichnis;
};

TEST_F(TestfamilieTest, NewPageDialogOffersItsGroupBelowTheOthers)
{
    NeueSeiteDialog_mein d(nullptr);
    const NeueSeiteDialog::Gruppe* g = d.gruppe(Testfamilie::NUMMER);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(d.gruppen.size(), 5u);
    EXPECT_EQ(&d.gruppen.back(), g);
    EXPECT_EQ(g->radio->GetLabel(), "Testseite");
    ASSERT_EQ(g->geraete.size(), 2u);
    EXPECT_EQ(g->geraete[0]->GetLabel(), wxString::FromUTF8("Testger\xC3\xA4t"));
    EXPECT_EQ(g->geraete[1]->GetLabel(), wxString::FromUTF8("Zweitger\xC3\xA4t"));
    EXPECT_TRUE(g->radio->IsShown());
    EXPECT_TRUE(g->bild->IsShown());
    EXPECT_EQ(g->bild->GetBitmap().GetSize(), wxSize(32, 32));
    // The last group has no line below; the touch display's, above it, has one now.
    EXPECT_EQ(g->linie, nullptr);
    ASSERT_NE(d.gruppe(0)->linie, nullptr);
    EXPECT_TRUE(d.gruppe(0)->linie->IsShown());

    // Its picture chooses it, with its presets and without the size fields.
    maus(g->bild, wxEVT_LEFT_UP);
    EXPECT_EQ(d.get_Seitentyp(), 42);
    EXPECT_TRUE(g->radio->GetValue());
    EXPECT_FALSE(d.text_Resolution_X->IsEnabled());
    EXPECT_EQ(d.get_Resolution_X(), 1024);
    EXPECT_EQ(d.get_Resolution_Y(), 768);
    d.save_Auswahl();
    EXPECT_EQ(Registry().read_string("Seitentyp"), "42");
    NeueSeiteDialog_mein wieder(nullptr);
    EXPECT_EQ(wieder.get_Seitentyp(), 42);
}

TEST_F(TestfamilieTest, NewPageCommandMakesAPageOfTheFamilyThroughTheDialog)
{
    projekt_mit({"Eins"});
    objtest::DialogHook hook([](wxDialog* d) {
        auto* s = dynamic_cast<NeueSeiteDialog_mein*>(d);
        if (!s || !s->gruppe(Testfamilie::NUMMER))
            return int(wxID_CANCEL);
        s->gruppe(Testfamilie::NUMMER)->radio->SetValue(true);
        return int(wxID_OK);
    });
    Seitenlistenbefehle::new_Seite(*w);
    EXPECT_EQ(hook.calls, 1);
    ASSERT_EQ(seiten()->count_Seiten(), 2);
    EXPECT_EQ(seiten()->get_Seite(1)->get_Seitentyp(), 42);
}

TEST_F(TestfamilieTest, ExportMenuAndToolBarOfferItsCommandAfterTheOthers)
{
    std::vector<int> ids;
    for (wxMenuItem* item : exportmenue()->GetMenuItems())
        ids.push_back(item->GetId());
    EXPECT_EQ(ids, (std::vector<int>{1000, 1001, 1002, 1027, 1003, 1090}));
    EXPECT_EQ(exportmenue()->FindItem(1090)->GetItemLabelText(), wxString::FromUTF8("Testger\xC3\xA4t"));

    // The export tools, up to the simulator switch that follows them.
    wxToolBar* t = w->teile().toolbar;
    std::vector<int> werkzeuge;
    for (int i = t->GetToolPos(1000); i < int(t->GetToolsCount()) && !t->GetToolByPos(i)->IsControl(); ++i)
        werkzeuge.push_back(t->GetToolByPos(i)->GetId());
    EXPECT_EQ(werkzeuge, (std::vector<int>{1000, 1001, 1002, 1027, 1003, 1090}));
    EXPECT_EQ(t->GetToolShortHelp(1090), wxString::FromUTF8("Exportieren - Testger\xC3\xA4t"));
    EXPECT_EQ(t->GetToolShortHelp(1003), "Exportieren - Morsk/Glimra");
}

TEST_F(TestfamilieTest, ExportRunCallsItsExporterForItsCommandAndForAll)
{
    projekt_mit_Testseiten();
    hvtest::befehl(w, 1090);
    EXPECT_FALSE(Exportbefehle::is_fehlgeschlagen());
    hvtest::befehl(w, 1000);
    EXPECT_FALSE(Exportbefehle::is_fehlgeschlagen());
    hvtest::befehl(w, 1002);  // another family's own command
    ASSERT_EQ(Testfamilie::laeufe.size(), 2u);
    EXPECT_EQ(Testfamilie::laeufe[0].befehl, 1090);
    EXPECT_EQ(Testfamilie::laeufe[0].seiten, 2);
    EXPECT_EQ(Testfamilie::laeufe[1].befehl, 1000);
    EXPECT_EQ(Testfamilie::laeufe[1].seiten, 2);
    // A menu item runs no tool extra.
    EXPECT_TRUE(Testfamilie::nachher.empty());
}

TEST_F(TestfamilieTest, ItsToolRunsTheExtraOfItsRowAroundTheExport)
{
    projekt_mit_Testseiten();
    wxToolBar* t = w->teile().toolbar;
    wxCommandEvent klick(wxEVT_TOOL, 1090);
    klick.SetEventObject(t);
    t->GetEventHandler()->ProcessEvent(klick);
    ASSERT_EQ(Testfamilie::laeufe.size(), 1u);
    // `vorher` ran before the export (no run yet: 0 + 7), `nachher` after it, with the window.
    EXPECT_EQ(Testfamilie::nachher, (std::vector<int>{7}));
    EXPECT_EQ(Testfamilie::nachher_Fenster, static_cast<Hauptfensterdienste*>(w));

    // Another family's tool does not run it.
    wxCommandEvent andere(wxEVT_TOOL, 1002);
    andere.SetEventObject(t);
    t->GetEventHandler()->ProcessEvent(andere);
    EXPECT_EQ(Testfamilie::nachher.size(), 1u);
}

TEST_F(TestfamilieTest, TheTreeAreaShowsItsTreeForItsPages)
{
    projekt_mit_Testseiten();
    TreeVerwaltung* v = projekt()->get_TreeVerwaltung();
    ASSERT_EQ(v->get_Baumanzahl(), Testfamilie::BAUM + 1);
    ASSERT_NE(v->get_Tree(Testfamilie::BAUM), nullptr);
    projekt()->set_current_Seite_index(0);
    w->update_Ansicht();
    w->show_Tree();
    wxTreeCtrl* t = w->teile().shown_Tree;
    EXPECT_EQ(t, static_cast<wxTreeCtrl*>(Baumansichten_von(v)->get_Ansicht(Testfamilie::BAUM)));
    EXPECT_TRUE(t->IsShown());
    EXPECT_EQ(t->GetItemText(t->GetRootItem()), "Testelemente");
    wxTreeItemIdValue c;
    EXPECT_EQ(t->GetItemText(t->GetFirstChild(t->GetRootItem(), c)), "Testwert");
}

TEST_F(TestfamilieTest, TheConversionTableOffersItsPagesIntoTouchPages)
{
    const Konvertierung* k = finde_Konvertierung(Testfamilie::KONVERTIERUNG);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->quelle, Testfamilie::NUMMER);
    EXPECT_EQ(k->ziel, familien::LIRVO);
    EXPECT_EQ(alle_Konvertierungen().back(), k);
    projekt_mit_Testseiten();
    EXPECT_EQ(berechne_Masse(*k, seiten()->get_Seite(0)).neue_Seite, wxSize(1024, 768));
}

}  // namespace

TEST(TestfamilieOhneEintrag, NothingOffersItWhileItIsNotRegistered)
{
    {
        Testfamilie f;
        EXPECT_NE(Familie::finde(Testfamilie::NUMMER), nullptr);
    }
    EXPECT_EQ(Familie::finde(Testfamilie::NUMMER), nullptr);
    EXPECT_EQ(Familie::werkzeugzusatz(Testfamilie::EXPORTBEFEHL), nullptr);
    EXPECT_EQ(finde_Konvertierung(Testfamilie::KONVERTIERUNG), nullptr);
    NeueSeiteDialog_mein d(nullptr);
    EXPECT_EQ(d.gruppe(Testfamilie::NUMMER), nullptr);
    EXPECT_EQ(d.gruppen.size(), 4u);
    EXPECT_EQ(d.gruppe(0)->linie, nullptr);
}
