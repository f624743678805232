#include <gtest/gtest.h>
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Eigene/LetzteProjekte.h"
#include "Verwaltung/Projektverwaltung.h"
#include "support/gui_helpers.h"
#include "../../Verwaltung/verwaltung_testhilfen.h"

namespace {
const char* leeres_projekt = "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen CAN_Knoten=\"7\"/>"
                             "<Netzwerk_Einstellungen/><datFiles/><Seiten/></HV-Lirvo>";

class MainWindowProjects : public hvtest::VerwaltungsTest
{
protected:
    Hauptfenster_mein* w = nullptr;
    void SetUp() override
    {
        VerwaltungsTest::SetUp();
        w = new Hauptfenster_mein(nullptr);
    }
    void TearDown() override
    {
        w->Destroy();
        hvtest::pump_events();
        VerwaltungsTest::TearDown();
    }
    wxMenu* projektmenue() { return w->menubar()->GetMenu(2); }
};
}

TEST_F(MainWindowProjects, OpenSwitchAndCloseTwoProjects)
{
    const wxString a = tmp.write("p/Anlage/Anlage.xml", leeres_projekt);
    const wxString b = tmp.write("p/Halle/Halle.xml", leeres_projekt);
    ASSERT_TRUE(w->open_Projekt(a, false));
    ASSERT_TRUE(w->open_Projekt(b, false));
    EXPECT_FALSE(w->open_Projekt(b, false));  // already open
    ASSERT_EQ(projektmenue()->GetMenuItemCount(), 2u);
    EXPECT_EQ(projektmenue()->FindItemByPosition(0)->GetItemLabelText(), "Anlage");
    EXPECT_EQ(projektmenue()->FindItemByPosition(1)->GetItemLabelText(), "Halle");
    EXPECT_TRUE(projektmenue()->FindItemByPosition(1)->IsChecked());
    EXPECT_TRUE(w->menubar()->IsEnabledTop(2));
    EXPECT_FALSE(w->menubar()->IsEnabledTop(1));  // no current page
    EXPECT_TRUE(w->toolbar()->GetToolEnabled(1023));
    EXPECT_FALSE(w->toolbar()->GetToolEnabled(1028));
    EXPECT_EQ(w->get_Fenster_aktiv()->GetName(), "panel");
    // a project without pages leaves the title
    EXPECT_EQ(w->GetTitle(), "HV-Vazarizi");
    // the page list: only the new-page entry
    ASSERT_EQ(w->seitenliste()->GetItemCount(), 1);
    EXPECT_EQ(w->seitenliste()->GetItemText(0), "Neue Seite");
    EXPECT_TRUE(w->seitenliste()->IsEnabled());
    EXPECT_EQ(LetzteProjekte().get_Pfad(1), b);
    EXPECT_EQ(LetzteProjekte().get_Pfad(2), a);

    wxCommandEvent wahl(wxEVT_MENU, 128);
    w->on_select_Projekt(wahl);
    EXPECT_EQ(w->get_Projektverwaltung()->get_current_index(), 0);

    antworten = {wxNO};
    wxCommandEvent schliessen(wxEVT_MENU);
    w->on_close_Projekt(schliessen);
    ASSERT_EQ(captions().back(), "HV-Vazarizi Message 1.005");
    EXPECT_EQ(boxen.back().text, wxString::FromUTF8("Möchten Sie Änderungen in Anlage speichern?"));
    ASSERT_EQ(projektmenue()->GetMenuItemCount(), 1u);
    EXPECT_EQ(projektmenue()->FindItemByPosition(0)->GetItemLabelText(), "Halle");

    antworten = {wxNO};
    w->on_close_Projekt(schliessen);
    EXPECT_FALSE(w->has_Projekt());
    EXPECT_EQ(projektmenue()->GetMenuItemCount(), 0u);
    EXPECT_FALSE(w->menubar()->IsEnabledTop(2));
    EXPECT_FALSE(w->toolbar()->GetToolEnabled(1023));
    EXPECT_EQ(w->seitenliste()->GetItemCount(), 0);
    EXPECT_FALSE(w->seitenliste()->IsEnabled());
    EXPECT_EQ(w->get_Fenster_aktiv()->GetName(), "panel");
    EXPECT_EQ(w->GetTitle(), "HV-Vazarizi");
}

TEST_F(MainWindowProjects, CancelKeepsTheProjectOpen)
{
    ASSERT_TRUE(w->open_Projekt(tmp.write("p/Anlage/Anlage.xml", leeres_projekt), false));
    set_Meldungsbox([this](const wxString& text, const wxString& caption, long stil) {
        boxen.push_back({text, caption, stil});
        return int(wxCANCEL);
    });
    wxCommandEvent schliessen(wxEVT_MENU);
    w->on_close_Projekt(schliessen);
    EXPECT_TRUE(w->has_Projekt());
    EXPECT_EQ(projektmenue()->GetMenuItemCount(), 1u);
}

TEST_F(MainWindowProjects, ZoomStepsWithoutPageMoveSliderAndText)
{
    w->zoom_Schieber()->SetValue(93);
    w->zoom_out();
    EXPECT_EQ(w->zoom_Schieber()->GetValue(), 90);
    EXPECT_EQ(w->zoom_Text()->GetValue(), "90");
    w->zoom_out();
    EXPECT_EQ(w->zoom_Text()->GetValue(), "80");
    w->zoom_Schieber()->SetValue(95);
    w->zoom_in();
    EXPECT_EQ(w->zoom_Text()->GetValue(), "100");
    w->zoom_Text()->ChangeValue("450");
    wxCommandEvent enter(wxEVT_TEXT_ENTER);
    w->on_zoom_enter(enter);
    EXPECT_EQ(w->zoom_Text()->GetValue(), "400");
    EXPECT_EQ(w->zoom_Schieber()->GetValue(), 400);
    wxScrollEvent schieben(wxEVT_SCROLL_THUMBTRACK, 0, 104);
    w->on_zoom_scroll(schieben);
    EXPECT_EQ(w->zoom_Schieber()->GetValue(), 100);
    EXPECT_EQ(w->zoom_Text()->GetValue(), "100");
}
