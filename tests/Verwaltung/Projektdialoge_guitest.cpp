// The project's own dialogs: the touch-display messages editor and the
// project settings, with the messages they show on the way.
#include "Verwaltung/Projekt.h"
#include "support/projektfenster.h"
#include "Verwaltung/Fenster/Projektdialoge.h"
#include "Dialoge/C_GUI_Dialog_Meldungen.h"
#include "Dialoge/Projekteinstellungen_mein.h"
#include "Objekt/dialog_hook.h"
#include "projekt_seiten.h"
#include "projekt_testhilfen.h"
#include <wx/image.h>
#include <memory>

namespace Projektdialoge_guitest {

namespace {

// The tests here share one pattern: make a project in the temporary folder, open a dialog on it
// with an answer function that stands in for the user, then check the project's settings and the
// message boxes noted in `boxen`.
class Projektdialoge : public hvtest::ProjektTest
{
protected:
    hvtest::Testfamilien familien;
    std::unique_ptr<Projekt> projekt()
    {
        // The folder is made together with its missing parents, and a folder that already exists
        // is no error.
        wxFileName::Mkdir(tmp.file("p"), 0777, wxPATH_MKDIR_FULL);
        return std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    }
    // The page is created with a plain new and handed to the project through add_Seite; nothing
    // here deletes it. The returned pointer is for reading the page's UID while the project lives.
    Anzeigeseite* touchseite(Projekt& p, const wxString& name)
    {
        // The 0 in the second argument is what makes this a page the messages editor accepts. The
        // test without a touch page passes 3 there and gets the warning instead.
        auto* s = new hvtest::Familienseite(&p, 0, 0, -1, 1024, 768);
        s->set_Name(name);
        p.add_Seite(s, false);
        return s;
    }
    // Opens the messages editor; `antwort` answers it; how often it was shown.
    int bearbeite_Meldungen(Projekt& p, const std::function<int(C_GUI_Dialog_Meldungen&)>& antwort)
    {
        // beantworte runs the first function, which opens the editor, and hands the dialog to
        // `antwort`, whose return value closes it. The result is 0 when no editor came up.
        return objtest::beantworte<C_GUI_Dialog_Meldungen>([&] { zeige_Meldungseditor(p, rahmen); }, antwort);
    }
};

TEST_F(Projektdialoge, MessagesEditorWithoutATouchPageOnlySaysSo)
{
    auto p = projekt();
    auto* andere = new hvtest::Familienseite(p.get(), 3, 0, -1, 1024, 768);
    p->add_Seite(andere, false);
    // The expected 0 means the answer function never ran: the warning comes in place of the
    // editor, not on top of it.
    EXPECT_EQ(bearbeite_Meldungen(*p, [](C_GUI_Dialog_Meldungen&) { return int(wxID_OK); }), 0);
    // This has to be an ASSERT, because the next lines read boxen[0], which does not exist in an
    // empty list.
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.041");
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8("Es ist keine Lirvo Seiten im Projekt verfügbar.\nMeldungen können "
                                                "nur am Lirvo verwendet werden."));
    EXPECT_EQ(boxen[0].stil, wxOK | wxICON_WARNING);
}

TEST_F(Projektdialoge, MessagesEditorShowsTheMessagesAndTakesThemOnOkOnly)
{
    // Both endings run through the same edits, so the one thing that decides between the new and
    // the old values is the dialog's return code.
    struct Fall
    {
        int ende;
        bool uebernommen;
    } faelle[] = {{wxID_OK, true}, {wxID_CANCEL, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ende);
        auto p = projekt();
        Anzeigeseite* s = touchseite(*p, "Heizung");
        GlobaleEinstellungen& e = *p->get_GlobaleEinstellungen();
        // Every field gets its own offset or cycle, so swapped fields or shifted indexes show up.
        // Message 3, for example, holds output kind 4, node 5, network output 6, condition 0,
        // condition value 8, action 1 and unit 3.
        for (int i = 0; i < ANZAHL_MELDUNGEN; ++i) {
            e.set_Meldung_AD(i + 1, i);
            e.set_Meldung_Knoten(i + 2, i);
            e.set_Meldung_NWAusgang(i + 3, i);
            e.set_Meldung_Bed(i % 3, i);
            e.set_Meldung_Bed_Wert(i + 5, i);
            e.set_Meldung_Aktion(i % 2, i);
            e.set_Meldung_Einheit(i % 4, i);
            e.set_Meldung_Seitenname(wxString::Format("M%d", i), i);
        }
        // Message 7 is the one that points to a real page. The other messages have no UID set and
        // are expected to show 0 in the dialog.
        e.set_Meldung_UID(s->get_UID(), 7);
        e.set_Meldung_Seitenname("Heizung", 7);
        const int gezeigt = bearbeite_Meldungen(*p, [&](C_GUI_Dialog_Meldungen& d) {
            for (int i = 0; i < ANZAHL_MELDUNGEN; ++i) {
                EXPECT_EQ(d.get_Meldung_AD(i), i + 1);
                EXPECT_EQ(d.get_Meldung_Knoten(i), i + 2);
                EXPECT_EQ(d.get_Meldung_NWAusgang(i), i + 3);
                EXPECT_EQ(d.get_Meldung_Bed(i), i % 3);
                EXPECT_EQ(d.get_Meldung_Bed_Wert(i), i + 5);
                EXPECT_EQ(d.get_Meldung_Aktion(i), i % 2);
                EXPECT_EQ(d.get_Meldung_Einheit(i), i % 4);
                EXPECT_EQ(d.get_Meldung_UID(i), i == 7 ? s->get_UID() : 0);
                EXPECT_EQ(d.get_Meldung_Seitenname(i), i == 7 ? wxString("Heizung") : wxString::Format("M%d", i));
            }
            // Message 3 gets a new value in every field, each different from the stored one, so
            // that a field the editor fails to take over cannot pass by coincidence.
            d.set_Meldung_AD(40, 3);
            d.set_Meldung_Knoten(41, 3);
            d.set_Meldung_NWAusgang(42, 3);
            d.set_Meldung_Bed(1, 3);
            d.set_Meldung_Bed_Wert(43, 3);
            d.set_Meldung_Aktion(0, 3);
            d.set_Meldung_Einheit(2, 3);
            d.set_Meldung_UID(s->get_UID(), 3);
            d.set_Meldung_Seitenname("Heizung", 3);
            // Removing a page link is tested as well as setting one: after OK message 7 has UID 0,
            // after Cancel it still has the page's UID.
            d.set_Meldung_UID(0, 7);
            return f.ende;
        });
        EXPECT_EQ(gezeigt, 1);
        EXPECT_TRUE(boxen.empty());
        EXPECT_EQ(e.get_Meldung_AD(3), f.uebernommen ? 40 : 4);
        EXPECT_EQ(e.get_Meldung_Knoten(3), f.uebernommen ? 41 : 5);
        EXPECT_EQ(e.get_Meldung_NWAusgang(3), f.uebernommen ? 42 : 6);
        EXPECT_EQ(e.get_Meldung_Bed(3), f.uebernommen ? 1 : 0);
        EXPECT_EQ(e.get_Meldung_Bed_Wert(3), f.uebernommen ? 43 : 8);
        EXPECT_EQ(e.get_Meldung_Aktion(3), f.uebernommen ? 0 : 1);
        EXPECT_EQ(e.get_Meldung_Einheit(3), f.uebernommen ? 2 : 3);
        EXPECT_EQ(e.get_Meldung_UID(3), f.uebernommen ? s->get_UID() : 0);
        EXPECT_EQ(e.get_Meldung_Seitenname(3), f.uebernommen ? wxString("Heizung") : wxString("M3"));
        EXPECT_EQ(e.get_Meldung_UID(7), f.uebernommen ? 0 : s->get_UID());
        // The neighbour of the edited message keeps its 4 + 1 = 5 in both cases, so the edits
        // landed on index 3 alone.
        EXPECT_EQ(e.get_Meldung_AD(4), 5);
        // The project folder is removed so that the next case does not start with files of this
        // one.
        wxFileName::Rmdir(tmp.file("p"), wxPATH_RMDIR_RECURSIVE);
    }
}

// A kind of output the editor has no entry for (1 analog, 2 digital) shows no
// entry and stays while the user edits the message's other fields; a picked
// kind is stored.
// Tells the control's handlers of a change to `wert`, as the user's edit would.
template <class Ereignis>
void melde(wxWindow* w, wxEventType typ, int wert)
{
    // Setting a wxWidgets choice or spin control from code sends no event, so the handlers that
    // react to a user's edit would not run. The event carries the control's id and the control
    // itself, which is what handlers are matched by.
    Ereignis ev(typ, w->GetId());
    ev.SetEventObject(w);
    ev.SetInt(wert);
    // ProcessEvent runs the handlers at once, so their effect is there when this call returns.
    w->GetEventHandler()->ProcessEvent(ev);
}

TEST_F(Projektdialoge, MessagesEditorKeepsAKindWithoutAnEntryUntilTheUserPicksOne)
{
    // `ad` and `knoten` are the stored numbers expected after OK, not what the controls show. The
    // node field shows one more than is stored, so 9 becomes 8; the list's index 1 is stored as
    // kind 2.
    struct Fall
    {
        const char* name;
        std::function<void(C_GUI_Dialog_Meldungen&)> aenderung;
        int ad, knoten;
    };
    const Fall faelle[] = {
        {"ohne Aenderung", nullptr, 5, 3},
        {"anderes Feld",
         [](C_GUI_Dialog_Meldungen& d) {
             d.get_Knoten_Feld()->SetValue(9);
             melde<wxSpinEvent>(d.get_Knoten_Feld(), wxEVT_SPINCTRL, 9);
         },
         5, 8},
        {"Digital",
         [](C_GUI_Dialog_Meldungen& d) {
             d.get_AD_Wahl()->SetSelection(1);
             melde<wxCommandEvent>(d.get_AD_Wahl(), wxEVT_CHOICE, 1);
         },
         2, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto p = projekt();
        touchseite(*p, "Heizung");
        GlobaleEinstellungen& e = *p->get_GlobaleEinstellungen();
        // Kind 5 has no entry in the list, which is the case under test; node 3 is an ordinary
        // value beside it.
        e.set_Meldung_AD(5, 0);
        e.set_Meldung_Knoten(3, 0);
        EXPECT_EQ(bearbeite_Meldungen(*p,
                                      [&](C_GUI_Dialog_Meldungen& d) {
                                          // wxNOT_FOUND means an empty selection. Showing the
                                          // first entry instead would make an unknown kind look
                                          // like analog.
                                          EXPECT_EQ(d.get_AD_Wahl()->GetSelection(), wxNOT_FOUND);
                                          // The first case has no change function, and calling an
                                          // empty std::function throws.
                                          if (f.aenderung)
                                              f.aenderung(d);
                                          return int(wxID_OK);
                                      }),
                  1);
        EXPECT_EQ(e.get_Meldung_AD(0), f.ad);
        EXPECT_EQ(e.get_Meldung_Knoten(0), f.knoten);
        wxFileName::Rmdir(tmp.file("p"), wxPATH_RMDIR_RECURSIVE);
    }
}

// A watermark that cannot be kept as the project's copy (its folder is taken
// by a file): the settings are taken all the same, and the message says which.
TEST_F(Projektdialoge, SettingsSayWhenTheWatermarkCannotBeCopied)
{
    auto p = projekt();
    // A plain file now has the name of the folder the watermark's copy would go into, so the
    // folder cannot be created and the copy fails.
    tmp.write("p/HV-Vazarizi", "kein Ordner");
    wxImage i(40, 20);
    i.SetRGB(wxRect(0, 0, 40, 20), 0, 200, 0);
    const wxString wm = tmp.file("wm.png");
    ASSERT_TRUE(i.SaveFile(wm, wxBITMAP_TYPE_PNG));
    zeige_Projekteinstellungen(*p, rahmen, [&](Mein_Projekteinstellungen_Dialog& d) {
        d.panel_Morsk->lade_Wasserzeichen(wm);
        // A second edit on the other panel shows that the failed copy does not hold back the rest
        // of the settings.
        d.panel_Lirvo->choice_CAN_Knoten->SetSelection(20);
        return wxID_OK;
    });
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.074");
    EXPECT_EQ(boxen[0].text, "Das Wasserzeichen konnte nicht in das Projekt kopiert werden:\n" + wm);
    EXPECT_EQ(boxen[0].stil, wxOK | wxICON_WARNING);
    // Without a copy the settings name the picture at the place the user picked it from.
    EXPECT_EQ(p->get_GlobaleEinstellungen()->qz_wm, wm);
    EXPECT_EQ(p->get_GlobaleEinstellungen()->CAN_Knoten, 20);
}

}

}  // namespace Projektdialoge_guitest
