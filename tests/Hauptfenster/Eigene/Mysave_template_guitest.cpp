/*
 * Takes the command that saves pages as a template from its early exits to the written file.
 * befehl_mit hooks the dialog, sends the command and hands the dialog to a callback that fills in
 * the controls as a user would; druecke_OK then moves it through its two steps. Message boxes
 * collect in boxen, so tests clear it before a press whose messages they want to see alone.
 */
#include "hauptfenster_testhilfen.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include "Hauptfenster/Eigene/Mysave_template.h"
#include "Dialoge/Textfeldzeile.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Objekt/Vorlagendaten.h"
#include "Objekt/dialog_hook.h"
#include "Verwaltung/Vorlagendatei.h"
#include <wx/stdpaths.h>
#include <wx/xml/xml.h>
#include <functional>

namespace Mysave_template_guitest {

using hvtest::HauptfensterTest;

namespace {
// The literals here are UTF-8; decoding them explicitly keeps umlauts right whatever the locale.
wxString U(const char* s) { return wxString::FromUTF8(s); }

// ProcessEvent runs the handler before it returns, so the step, the boxes and the return code can
// be checked on the next line.
void druecke_OK(Mysave_template* d)
{
    wxCommandEvent ev(wxEVT_BUTTON, wxID_OK);
    ev.SetEventObject(d->m_OK);
    d->m_OK->GetEventHandler()->ProcessEvent(ev);
}

class Vorlage_speichern : public HauptfensterTest
{
protected:
    // Runs the command; `bedienen` takes the user's place in the dialog.
    int befehl_mit(std::function<void(Mysave_template*)> bedienen)
    {
        // The hook stands in for the modal loop while this function runs. The callback is called
        // on the live dialog, so it must not keep the pointer.
        objtest::DialogHook hook([&](wxDialog* d) {
            auto* dlg = dynamic_cast<Mysave_template*>(d);
            EXPECT_TRUE(dlg);
            if (dlg)
                bedienen(dlg);
            // Whatever the callback leaves behind counts as Cancel unless the dialog itself has
            // set wxID_OK. A callback that just looks at the controls therefore ends without
            // saving.
            return d->GetReturnCode() == wxID_OK ? int(wxID_OK) : int(wxID_CANCEL);
        });
        hvtest::befehl(w, Aktion::id_von("vorlage.speichern"));
        // The number of dialogs shown: 0 means that the command stopped before opening one.
        return hook.calls;
    }
};

TEST_F(Vorlage_speichern, NoProjectDoesNothingAndNoPageShows6005)
{
    // Without a project the command is silent. With a project that has no pages, made below, there
    // is still no dialog but a message.
    EXPECT_EQ(befehl_mit([](Mysave_template*) {}), 0);
    EXPECT_TRUE(boxen.empty());
    projekt_mit({});
    EXPECT_EQ(befehl_mit([](Mysave_template*) {}), 0);
    ASSERT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 6.005"});
    EXPECT_EQ(boxen[0].text, U("Es sind keine Seiten vorhanden, die zu einer Vorlage hinzugefügt werden können."));
}

// One tile per page with its name and its number within its family; the
// default folder follows the language and is made when missing.
TEST_F(Vorlage_speichern, TilesAndDefaultFolder)
{
    projekt_mit({"Start", "Regler", "Zwei", "Text"}, {0, 3, 0, 1});
    const wxString ordner = wxStandardPaths::Get().GetDocumentsDir() + "/HV-Vazarizi Vorlagen";
    EXPECT_EQ(befehl_mit([&](Mysave_template* d) {
                  EXPECT_EQ(d->GetTitle(), "Vorlage speichern");
                  EXPECT_EQ(d->m_Verzeichnis->GetPath(), ordner);
                  std::vector<wxString> namen;
                  std::vector<int> nummern;
                  for (const auto& k : d->get_Kacheln()) {
                      namen.push_back(k->Haken->GetLabel());
                      nummern.push_back(k->Seitennummer);
                      EXPECT_FALSE(k->Haken->GetValue());
                  }
                  EXPECT_EQ(namen, (std::vector<wxString>{"Start", "Regler", "Zwei", "Text"}));
                  // Pages 0 and 2 share a family and get 1 and 2; "Regler" is the first of its own
                  // family and starts again at 1. The text page has the number 0.
                  EXPECT_EQ(nummern, (std::vector<int>{1, 1, 2, 0}));
              }),
              1);
    // The callback pressed nothing and the dialog was cancelled, so the folder was made by opening
    // the dialog and not by saving.
    EXPECT_TRUE(wxFileName::DirExists(ordner));
    // The language changes while the window stays open, so the default folder has to be worked out
    // anew for each dialog.
    Registry().write_string("lang", "en");
    EXPECT_EQ(befehl_mit([&](Mysave_template* d) {
                  EXPECT_EQ(d->m_Verzeichnis->GetPath(),
                            wxStandardPaths::Get().GetDocumentsDir() + "/HV-Vazarizi templates");
              }),
              1);
    // A stored folder is offered as it is, even when it has gone.
    Registry().write_string("template_path", tmp.file("weg"));
    befehl_mit([&](Mysave_template* d) { EXPECT_EQ(d->m_Verzeichnis->GetPath(), tmp.file("weg")); });
    EXPECT_TRUE(boxen.empty());
}

// Every tile shows its page's thumbnail, also for pages whose entries the
// page list has not shown yet (it draws the thumbnails of entries in view).
TEST_F(Vorlage_speichern, TilesShowThumbnailsOfPagesOutOfTheListsView)
{
    projekt_mit(std::vector<const char*>(60, "Seite"));
    // The premise of the test: if the list had already drawn the last page's thumbnail, the checks
    // below would prove nothing about the dialog.
    ASSERT_TRUE(seiten()->get_Seite(59)->is_thumbnail_due());
    EXPECT_EQ(befehl_mit([&](Mysave_template* d) {
                  ASSERT_EQ(d->get_Kacheln().size(), 60u);
                  for (const auto& k : d->get_Kacheln())
                      EXPECT_TRUE(k->Bild->GetBitmap().IsOk());
              }),
              1);
    // The page no longer counts its thumbnail as due, so the dialog had it drawn and did not just
    // show a placeholder.
    EXPECT_FALSE(seiten()->get_Seite(59)->is_thumbnail_due());
}

// The first OK: bad names or folders give 6.003 and store nothing; then the
// folder is stored, an existing file is asked about (6.006) and no page gives
// 6.004, each leaving step one open.
TEST_F(Vorlage_speichern, FirstOkChecks)
{
    projekt_mit({"Start"});
    // The folder exists, so in the loop below the name alone can be the cause of the message.
    wxFileName::Mkdir(tmp.file("ziel"));
    befehl_mit([&](Mysave_template* d) {
        // Empty names, blanks at either end, both kinds of slash and a double dot are refused, the
        // last even in the middle of a name as in "x..y".
        for (const char* name : {"", " Heizung", "Heizung ", "a/b", "a\\b", "..", "x..y"}) {
            SCOPED_TRACE(name);
            boxen.clear();
            d->m_Name->SetValue(U(name));
            d->m_Verzeichnis->SetPath(tmp.file("ziel"));
            druecke_OK(d);
            ASSERT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 6.003"});
            EXPECT_EQ(boxen[0].text, U("Name oder Verzeichnis ungültig."));
            EXPECT_EQ(d->get_Schritt(), 0);
        }
        boxen.clear();
        // Now the name is good and the folder is missing. The message is the same, and the folder
        // must not have been stored.
        d->m_Name->SetValue("Heizung");
        d->m_Verzeichnis->SetPath(tmp.file("fehlt"));
        druecke_OK(d);
        EXPECT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 6.003"});
        EXPECT_EQ(Registry().read_string("template_path"), "");

        boxen.clear();
        d->m_Verzeichnis->SetPath(tmp.file("ziel"));
        druecke_OK(d);
        ASSERT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 6.004"});
        EXPECT_EQ(boxen[0].text, U("Es muss mindestens eine Seite für die Vorlage ausgewählt werden."));
        // The folder is stored although the press failed for want of a page: it is kept as soon as
        // name and folder have passed.
        EXPECT_EQ(Registry().read_string("template_path"), tmp.file("ziel"));

        tmp.write("ziel/Heizung.hlv", "alt");
        d->get_Kacheln()[0]->Haken->SetValue(true);
        // Both spellings mean the file Heizung.hlv; the extension is added just when it is
        // missing.
        for (const char* name : {"Heizung", "Heizung.hlv"}) {
            boxen.clear();
            d->m_Name->SetValue(name);
            druecke_OK(d);  // answered No
            ASSERT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 6.006"});
            EXPECT_EQ(boxen[0].text,
                      U("Datei Heizung.hlv existiert bereits.\nMöchten Sie diese wirklich überschreiben?"));
            EXPECT_TRUE(boxen[0].stil & wxYES_NO);
            EXPECT_EQ(d->get_Schritt(), 0);
        }
    });
    // The answer No left the old content in place.
    EXPECT_EQ(hvtest::read_file(tmp.file("ziel/Heizung.hlv")), "alt");
}

// The whole run: values of the chosen pages get one row each, named by the
// user; a failed write is shown and the dialog stays open; then the template
// is written with the names and the description.
TEST_F(Vorlage_speichern, SecondOkWritesTheTemplate)
{
    projekt_mit({"Start", "Mitte", "Ende"});
    // The first and last page hold the same value, and the last page also a second one that
    // differs in its third number. Three objects thus lead to two rows in step two.
    seite(0)->get_aktuelle_Liste()->add_Objekt(
        new CAN_Obj(5, 4096, 1, "Vorlauf", 0, 135, 0, "Vorlauf", 1, -1, -1), false);
    seite(2)->get_aktuelle_Liste()->add_Objekt(
        new CAN_Obj(5, 4096, 1, "Vorlauf", 0, 135, 0, "Vorlauf", 1, -1, -1), false);
    seite(2)->get_aktuelle_Liste()->add_Objekt(
        new CAN_Obj(5, 4096, 2, U("Rücklauf"), 0, 135, 0, "R", 1, -1, -1), false);
    wxFileName::Mkdir(tmp.file("ziel"));
    // A folder in the file's place makes the first write fail.
    wxFileName::Mkdir(tmp.file("ziel/Anlage.hlv"));
    // The answer to the overwrite question that the folder in the file's place brings up.
    antworten = {wxYES};
    EXPECT_EQ(befehl_mit([&](Mysave_template* d) {
                  d->m_Name->SetValue("Anlage");
                  d->m_Verzeichnis->SetPath(tmp.file("ziel"));
                  // The tiles are ticked in reverse order on purpose. The written pages still
                  // follow the project, as the links 1 and 3 at the end show.
                  d->get_Kacheln()[2]->Haken->SetValue(true);
                  d->get_Kacheln()[0]->Haken->SetValue(true);
                  druecke_OK(d);
                  ASSERT_EQ(d->get_Schritt(), 1);
                  // The folder in the file's place was asked about, answered Yes.
                  EXPECT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 6.006"});
                  EXPECT_FALSE(d->GetSizer()->IsShown(d->m_Schritt1));
                  EXPECT_TRUE(d->GetSizer()->IsShown(d->m_Schritt2));
                  EXPECT_TRUE(d->m_Hinweis->IsShown());
                  EXPECT_TRUE(d->get_Funktionszeilen().empty());
                  ASSERT_EQ(d->get_Wertzeilen().size(), 2u);
                  EXPECT_EQ(d->get_Wertzeilen()[0]->get_Beschriftung(), "Vorlauf");
                  EXPECT_EQ(d->get_Wertzeilen()[1]->get_Text(), U("Rücklauf"));
                  d->get_Wertzeilen()[0]->Textfeld->SetValue("Vorlauf HK1");
                  // An emptied name is accepted and written as an empty attribute; it does not
                  // fall back to the old text.
                  d->get_Wertzeilen()[1]->Textfeld->SetValue("");
                  d->m_Beschreibung->SetValue(U("Für das Büro\nzweite Zeile"));
                  boxen.clear();
                  druecke_OK(d);
                  ASSERT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 6.008"});
                  EXPECT_EQ(boxen[0].text, wxString::Format(U("Die Datei \"%s\" konnte nicht geschrieben werden."),
                                                            tmp.file("ziel/Anlage.hlv")));
                  // A failed write must not end the dialog, or the names typed in would be lost.
                  // The same dialog succeeds below once the folder is out of the way.
                  EXPECT_NE(d->GetReturnCode(), wxID_OK);
                  wxFileName::Rmdir(tmp.file("ziel/Anlage.hlv"));
                  druecke_OK(d);
                  EXPECT_EQ(d->GetReturnCode(), wxID_OK);
              }),
              1);
    // Still just the one message from the failed write: the second press neither asked about
    // overwriting again nor reported anything.
    EXPECT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 6.008"});
    Vorlagendaten r;
    wxString fehler;
    ASSERT_TRUE(read_Vorlagendatei(r, tmp.file("ziel/Anlage.hlv"), fehler)) << fehler;
    EXPECT_EQ(r.Beschreibung, U("Für das Büro\nzweite Zeile"));
    ASSERT_TRUE(r.Dokument);
    // The values are the root's third child and the pages come right after them, so this walk
    // depends on the order in which the file is written.
    XmlKnoten werte = r.Dokument->GetRoot()->GetChildren()->GetNext()->GetNext();
    ASSERT_TRUE(werte->GetChildren());
    EXPECT_EQ(werte->GetChildren()->GetAttribute("Bezeichnung"), "Vorlauf HK1");
    EXPECT_EQ(werte->GetChildren()->GetNext()->GetAttribute("Bezeichnung"), "");
    EXPECT_FALSE(werte->GetChildren()->GetNext()->GetNext());
    XmlKnoten seiten = werte->GetNext();
    // The link is the page's position in the project counted from 1: pages 0 and 2 give "1" and
    // "3", and "Mitte", which was not ticked, is left out.
    EXPECT_EQ(seiten->GetChildren()->GetAttribute("template_link"), "1");
    EXPECT_EQ(seiten->GetChildren()->GetNext()->GetAttribute("template_link"), "3");
}

// Pages without bus objects: step two shows only the description.
TEST_F(Vorlage_speichern, WithoutValuesOnlyTheDescriptionIsShown)
{
    projekt_mit({"Start"});
    wxFileName::Mkdir(tmp.file("ziel"));
    befehl_mit([&](Mysave_template* d) {
        d->m_Name->SetValue("Leer");
        d->m_Verzeichnis->SetPath(tmp.file("ziel"));
        d->get_Kacheln()[0]->Haken->SetValue(true);
        druecke_OK(d);
        ASSERT_EQ(d->get_Schritt(), 1);
        EXPECT_FALSE(d->m_Hinweis->IsShown());
        // Both boxes for names are hidden, not merely empty, as the chosen page has neither
        // functions nor values to name.
        EXPECT_FALSE(d->m_Namensraster->IsShown(d->m_Funktionsbox));
        EXPECT_FALSE(d->m_Namensraster->IsShown(d->m_Wertebox));
    });
    // Cancelled in step two: nothing written.
    EXPECT_FALSE(wxFileName::Exists(tmp.file("ziel/Leer.hlv")));
}

}  // namespace

}  // namespace Mysave_template_guitest
