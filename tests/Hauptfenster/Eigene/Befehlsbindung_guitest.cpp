// Every command the main window offers (an enabled menu item or tool) reaches a
// handler; commands without one are disabled. And the open-folder command says
// so when no file manager can be started, and the manual when no opener starts.
#include <gtest/gtest.h>
#include "hauptfenster_testhilfen.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include "Hauptfenster/Eigene/Prozessverwaltung.h"
#include <wx/filename.h>
#include <wx/utils.h>
#include <set>
#include <sys/stat.h>

namespace {

// The frame's dynamically bound handlers (Bind and Connect), read through a
// member pointer of a derived class: the table itself is protected.
struct Bindungen : wxEvtHandler
{
    static bool hat_Menuehandler(wxEvtHandler* h, int id)
    {
        DynamicEvents* wxEvtHandler::*tabelle = &Bindungen::m_dynamicEvents;
        const DynamicEvents* eintraege = h->*tabelle;
        if (!eintraege)
            return false;
        for (const wxDynamicEventTableEntry* e : *eintraege) {
            if (!e || e->m_eventType != wxEVT_MENU)
                continue;
            const int bis = e->m_lastId == wxID_ANY ? e->m_id : e->m_lastId;
            if (e->m_id == wxID_ANY || (id >= e->m_id && id <= bis))
                return true;
        }
        return false;
    }
};

// Tools that are state switches: their checked state is read where it is used.
const std::set<int> schalter = {1036};

class CommandBinding : public hvtest::HauptfensterTest
{
protected:
    // Labels (or tool ids) of the enabled commands that reach no handler, one a line.
    std::string ohne_Handler()
    {
        std::vector<wxString> fehlend;
        wxMenuBar* mb = w->teile().menubar;
        for (size_t m = 0; m < mb->GetMenuCount(); ++m)
            if (mb->IsEnabledTop(m))
                sammle(mb->GetMenu(m), mb->GetMenuLabelText(m), fehlend);
        wxToolBar* tb = w->teile().toolbar;
        for (size_t i = 0; i < tb->GetToolsCount(); ++i) {
            const wxToolBarToolBase* t = tb->GetToolByPos(int(i));
            if (t->IsSeparator() || t->IsControl() || !t->IsEnabled() || schalter.count(t->GetId()))
                continue;
            if (!Bindungen::hat_Menuehandler(w, t->GetId()))
                fehlend.push_back(wxString::Format("tool %d", t->GetId()));
        }
        wxString liste;
        for (const wxString& f : fehlend)
            liste += f + "\n";
        return std::string(liste.utf8_str());
    }

    // Until every started program has ended and its end has been reported.
    void warte_auf_die_Programme()
    {
        Prozessverwaltung* v = w->get_Prozessverwaltung();
        for (int i = 0; i < 6000 && v->laufende_Prozesse() > 0; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
        hvtest::pump_events();
    }

    void sammle(wxMenu* menue, const wxString& pfad, std::vector<wxString>& fehlend)
    {
        for (wxMenuItem* item : menue->GetMenuItems()) {
            if (item->IsSeparator() || !item->IsEnabled())
                continue;
            const wxString name = pfad + " > " + item->GetItemLabelText();
            if (item->IsSubMenu())
                sammle(item->GetSubMenu(), name, fehlend);
            else if (!Bindungen::hat_Menuehandler(w, item->GetId()))
                fehlend.push_back(name);
        }
    }
};

}

TEST_F(CommandBinding, EveryEnabledCommandHasAHandler)
{
    const char* const einstellungen[] = {"lang=de\n", "lang=de\nSETUP_WIZ_QZ=1\nCCETE=1\n"};
    for (const char* e : einstellungen) {
        w->Destroy();
        hvtest::pump_events();
        tmp.write("cfg/user.ini", e);
        Registry::set_file_paths(tmp.file("cfg/user.ini"), tmp.file("cfg/system.ini"));
        neues_Fenster();
        const struct {
            const char* lage;
            std::function<void()> herstellen;
        } lagen[] = {
            {"no project", [] {}},
            {"project with a page", [&] { projekt_mit({"Eins", "Zwei"}); }},
            {"function data allowed", [&] { w->enable_dat_exchange(true); }},
            {"exports", [&] { w->enable_export(true, 5); }},
        };
        for (const auto& l : lagen) {
            l.herstellen();
            hvtest::pump_events();
            EXPECT_EQ(ohne_Handler(), "") << e << l.lage;
        }
    }
}

TEST_F(CommandBinding, OpenFolderSaysWhenNoFileManagerStarts)
{
    projekt_mit({"Eins"});
    ASSERT_TRUE(wxFileName::Mkdir(tmp.file("p/Anlage"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::DirExists(wxFileName(projekt()->get_Pfad()).GetPath()));
    wxString pfad;
    wxGetEnv("PATH", &pfad);
    wxSetEnv("PATH", tmp.file("leer"));  // no xdg-open anywhere
    hvtest::befehl(
        w, w->teile()
               .menubar
               ->FindItem(w->teile().menubar->FindMenuItem("Datei", wxString::FromUTF8("Projektverzeichnis öffnen...")))
               ->GetId());
    wxSetEnv("PATH", pfad);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.063");
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8("Das Projektverzeichnis konnte nicht geöffnet werden.\n"
                                                "Es konnte kein Dateimanager gestartet werden (xdg-open)."));
    EXPECT_EQ(w->get_Prozessverwaltung()->get_Extern_PID(), -1);
}

// An opener that starts but fails ("no method available", status 3) is reported
// too, once it has ended; one that succeeds says nothing.
TEST_F(CommandBinding, OpenFolderSaysWhenTheFileManagerFails)
{
    projekt_mit({"Eins"});
    ASSERT_TRUE(wxFileName::Mkdir(tmp.file("p/Anlage"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    wxString pfad;
    wxGetEnv("PATH", &pfad);
    for (const int status : {3, 0}) {
        boxen.clear();
        const wxString opener =
            tmp.write("bin" + std::to_string(status) + "/xdg-open",
                      "#!/bin/sh\necho 'xdg-open: no method available' >&2\nexit " + std::to_string(status) + "\n");
        ASSERT_EQ(chmod(opener.utf8_str(), 0755), 0);
        wxSetEnv("PATH", tmp.file("bin" + std::to_string(status)) + ":" + pfad);
        hvtest::befehl(w, w->teile()
                              .menubar
                              ->FindItem(w->teile().menubar->FindMenuItem(
                                  "Datei", wxString::FromUTF8("Projektverzeichnis öffnen...")))
                              ->GetId());
        wxSetEnv("PATH", pfad);
        warte_auf_die_Programme();
        if (status == 0) {
            EXPECT_TRUE(boxen.empty()) << boxen[0].text;
            continue;
        }
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.063");
        EXPECT_EQ(boxen[0].text, wxString::FromUTF8("Das Projektverzeichnis konnte nicht geöffnet werden.\n"
                                                    "Der Dateimanager (xdg-open) endete mit dem Status 3."));
    }
}

// F1 opens the manual through xdg-open, and the about box's addresses go the same
// way: with no opener in the search path, or with one that fails, a box names the
// address and what is missing or failed.
TEST_F(CommandBinding, ManualSaysWhenNoOpenerStarts)
{
    Registry().write_string("lang", "nl");
    const wxString opener = tmp.write("bin/xdg-open", "#!/bin/sh\nexit 4\n");
    ASSERT_EQ(chmod(opener.utf8_str(), 0755), 0);
    wxString pfad;
    wxGetEnv("PATH", &pfad);
    const struct
    {
        wxString suchpfad;
        const char* zeile;
    } faelle[] = {
        {tmp.file("leer"),
         "Es konnte kein Programm für die Adresse gestartet werden (xdg-open aus dem Paket \"xdg-utils\")."},
        {tmp.file("bin") + ":" + pfad, "Das Programm für die Adresse (xdg-open) endete mit dem Status 4."},
    };
    for (const auto& f : faelle) {
        boxen.clear();
        wxSetEnv("PATH", f.suchpfad);
        hvtest::befehl(w, Aktion::id_von("hilfe.manual"));
        wxSetEnv("PATH", pfad);
        warte_auf_die_Programme();
        ASSERT_EQ(boxen.size(), 1u) << f.zeile;
        EXPECT_EQ(boxen[0].caption, "HV-Vazarizi");
        EXPECT_EQ(boxen[0].text,
                  wxString::FromUTF8("Die Adresse https://hilfe.harvel.example/NL/HV_Vazarizi/index.htm# konnte nicht "
                                     "geöffnet werden.\n") +
                      wxString::FromUTF8(f.zeile));
    }
}
