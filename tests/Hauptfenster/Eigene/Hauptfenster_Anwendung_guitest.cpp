/*
 * Drives the main window's commands (new project, save as, close, language, help, basic settings,
 * translation) and checks what they leave in the registry, on disk, in the menus and in the title.
 * The fixture supplies the window w, a temporary folder, scripted answers for message boxes and a
 * record of the boxes shown. Dialogs are replaced by callbacks set before the command runs, or
 * caught by a DialogHook that fills in the real dialog and returns its result. The registry is
 * shared state, so several tests first write a value that differs from the expected one.
 */
#include "hauptfenster_testhilfen.h"
#include "fenstertexte.h"
#include "LirvoApp.h"
#include "Dialoge/Dialog_Projekt_neu_mein.h"
#include "Dialoge/MyGrundeinstellungen.h"
#include "Hauptfenster/Eigene/NeueSeiteDialog_mein.h"
#include "../../Objekt/dialog_hook.h"
#include "../../Uebersetzungsspeicher/Speicher_Hilfen.h"
#include "Basis/Dateiwahl.h"
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherDlg.h"
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherImpDlg.h"
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherTakeOverDlg.h"
#include "Uebersetzungsspeicher/Uebersetzungsspeicher.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include "Hauptfenster/Eigene/C_GUI_Infodialog.h"
#include "Hauptfenster/Eigene/LetzteProjekte.h"
#include "registry/Registry.h"
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textfile.h>

namespace Hauptfenster_Anwendung_guitest {

using hvtest::HauptfensterTest;

namespace {
// The dialog's part of a new project: it creates folder/name and name.xml.
Neues_Projekt_Dialog dialog_fuer(const wxString& ordner, const wxString& name, wxString* titel = nullptr,
                                 wxString* vorgabe = nullptr)
{
    // Captures by copy, so the strings stay valid after dialog_fuer has returned. The two pointers
    // are copied as pointers: their targets must live until the command has called the dialog.
    return [=](wxWindow*, const wxString& t, const wxString& v, Neues_Projekt_Wahl& wahl) {
        if (titel)
            *titel = t;
        if (vorgabe)
            *vorgabe = v;
        // The full flag also creates missing parent folders, so the caller need not have made the
        // target folder.
        wxFileName::Mkdir(ordner + "/" + name, 0777, wxPATH_MKDIR_FULL);
        wxFile(ordner + "/" + name + "/" + name + ".xml", wxFile::write).Close();
        wahl.ordner = ordner;
        wahl.name = name;
        return true;
    };
}

// Returns the bare names of the files directly in the folder, sorted because wxDir gives no fixed
// order. With wxDIR_FILES alone the search does not descend into subfolders and leaves out hidden
// files.
std::vector<wxString> dateien(const wxString& ordner)
{
    wxArrayString a;
    wxDir::GetAllFiles(ordner, &a, "", wxDIR_FILES);
    std::vector<wxString> n;
    for (const wxString& f : a)
        n.push_back(wxFileName(f).GetFullName());
    std::sort(n.begin(), n.end());
    return n;
}
}

TEST_F(HauptfensterTest, NewProjectCreatesFolderFileSettingsAndRecentEntry)
{
    const wxString ordner = tmp.file("Projekte");
    wxFileName::Mkdir(ordner);
    wxString vorgabe;
    // A preset that differs from the folder chosen below. The dialog must be offered the old
    // value, and the registry must hold the new one afterwards, so the two checks cannot be
    // confused.
    Registry().write_string("LastProjektPfad", "/vorher/");
    Projektbefehle::set_Neues_Projekt_Dialog(dialog_fuer(ordner, "Anlage", nullptr, &vorgabe));
    int seitendialog = 0;
    // Answers the new-page dialog with a size of 320 x 240 and counts the calls, so a second or a
    // missing request shows up in the count.
    Seitenlistenbefehle::set_Neue_Seite_Dialog([&](wxWindow*, Neue_Seite_Wahl& wahl) {
        ++seitendialog;
        wahl.breite = 320;
        wahl.hoehe = 240;
        return true;
    });
    wxCommandEvent neu(wxEVT_MENU, 1020);
    Projektbefehle::new_Projekt(*w, neu);

    EXPECT_EQ(vorgabe, "/vorher/");
    Registry reg;
    // The same project appears in four forms: the parent folder with a trailing slash, the project
    // folder without one, the full file name in the recent list, and further down get_Pfad with
    // folder and name but no extension.
    EXPECT_EQ(reg.read_string("LastProjektPfad"), ordner + "/");
    EXPECT_EQ(reg.read_string("lastXML_laden"), ordner + "/Anlage");
    EXPECT_EQ(LetzteProjekte().get_Pfad(1), ordner + "/Anlage/Anlage.xml");
    EXPECT_EQ(reg.read_string("file1"), ordner + "/Anlage/Anlage.xml");
    ASSERT_TRUE(w->has_Projekt());
    EXPECT_EQ(projekt()->get_Pfad(), ordner + "/Anlage/Anlage");
    // saved before the first page: the file is a project file now
    wxTextFile datei(ordner + "/Anlage/Anlage.xml");
    ASSERT_TRUE(datei.Open());
    EXPECT_NE(datei.GetFirstLine().find("<?xml"), wxString::npos);
    // then the new-page dialog, then the choice of the first function data file
    EXPECT_EQ(seitendialog, 1);
    EXPECT_EQ(dat_dateiwahlen, 1);
    EXPECT_EQ(seiten()->count_Seiten(), 1);
    // Cutting the title at the last bracket leaves out the page name, so the check does not depend
    // on how the first page is called.
    EXPECT_EQ(w->GetTitle().BeforeLast('['), "HV-Vazarizi - Anlage - ");
    EXPECT_EQ(w->teile().menubar->GetMenu(2)->GetMenuItemCount(), 1u);
}

TEST_F(HauptfensterTest, CancelledNewProjectChangesNothing)
{
    // Returning false stands for Cancel, and the choice is left unfilled. The command has to stop
    // before it touches the registry or opens a project.
    Projektbefehle::set_Neues_Projekt_Dialog(
        [](wxWindow*, const wxString&, const wxString&, Neues_Projekt_Wahl&) { return false; });
    wxCommandEvent neu(wxEVT_MENU, 1020);
    Projektbefehle::new_Projekt(*w, neu);
    EXPECT_FALSE(w->has_Projekt());
    EXPECT_EQ(Registry().read_string("lastXML_laden"), "");
    EXPECT_EQ(Registry().read_string("file1"), "");
}

TEST_F(HauptfensterTest, SaveAsCopiesFunctionDataAndMatchingKeyFilesOnly)
{
    projekt_mit({"Heizung"});
    const wxString alt = tmp.file("p/Anlage/HV-Vazarizi");
    wxFileName::Mkdir(alt, 0777, wxPATH_MKDIR_FULL);
    // Each file contains its own name, so a copy can be matched with its source. Expected in the
    // copy are a.dat, b.dat and a.cry. c.cry stays behind because there is no c.dat, and a.key and
    // notiz.txt because of their extensions.
    for (const char* f : {"a.dat", "a.cry", "b.dat", "c.cry", "a.key", "notiz.txt"})
        tmp.write(wxString("p/Anlage/HV-Vazarizi/") + f, f);
    const wxString ziel = tmp.file("neu");
    wxFileName::Mkdir(ziel);
    wxString titel;
    Projektbefehle::set_Neues_Projekt_Dialog(dialog_fuer(ziel, "Halle", &titel));
    wxCommandEvent e(wxEVT_MENU);
    Projektbefehle::save_as(*w, e);

    EXPECT_EQ(titel, wxString::FromUTF8("Bitte neuen Projektname und Projektpfad wählen:"));
    EXPECT_EQ(dateien(ziel + "/Halle/HV-Vazarizi"), (std::vector<wxString>{"a.cry", "a.dat", "b.dat"}));
    // The name alone would also fit an empty or mixed-up file; the content shows that the right
    // one was copied.
    EXPECT_EQ(hvtest::read_file(ziel + "/Halle/HV-Vazarizi/a.cry"), "a.cry");
    EXPECT_EQ(projekt()->get_Pfad(), ziel + "/Halle/Halle");
    EXPECT_TRUE(wxFileName::FileExists(ziel + "/Halle/Halle.xml"));
    // Only the project part of the title changes. The page Heizung stays the current one, so
    // saving under a new name does not reload the project onto another page.
    EXPECT_EQ(w->GetTitle(), "HV-Vazarizi - Halle - [Heizung]");
    EXPECT_EQ(w->teile().menubar->GetMenu(2)->FindItemByPosition(0)->GetItemLabelText(), "Halle");
    Registry reg;
    EXPECT_EQ(reg.read_string("LastProjektPfad"), ziel + "/");
    EXPECT_EQ(reg.read_string("lastXML_laden"), ziel + "/Halle");
    EXPECT_EQ(reg.read_string("file1"), ziel + "/Halle/Halle.xml");
    // the old folder is left as it was
    EXPECT_EQ(dateien(alt).size(), 6u);
}

// The source project gets no function data folder here, yet the target must have one after the
// save.
TEST_F(HauptfensterTest, SaveAsWithoutFunctionDataMakesAnEmptyFolder)
{
    projekt_mit({});
    const wxString ziel = tmp.file("neu");
    wxFileName::Mkdir(ziel);
    Projektbefehle::set_Neues_Projekt_Dialog(dialog_fuer(ziel, "Leer"));
    wxCommandEvent e(wxEVT_MENU);
    Projektbefehle::save_as(*w, e);
    // Checked apart from the file list, because a missing folder would give an empty list too.
    EXPECT_TRUE(wxFileName::DirExists(ziel + "/Leer/HV-Vazarizi"));
    EXPECT_TRUE(dateien(ziel + "/Leer/HV-Vazarizi").empty());
}

// Covers the two ways out of the program, the window's close event and the quit command. In both
// the user answers Yes, the save cannot succeed, and the project must stay open with its changes.
TEST_F(HauptfensterTest, CloseRequestAsksPerProjectAndAFailedSaveKeepsTheWindow)
{
    projekt_mit({"Heizung"});
    // the project folder is gone: the save fails
    antworten = {wxYES};
    wxCloseEvent schliessen(wxEVT_CLOSE_WINDOW);
    // GetVeto reports a veto only for an event that allows one, so the permission has to be set
    // before on_close runs.
    schliessen.SetCanVeto(true);
    w->on_close(schliessen);
    EXPECT_TRUE(schliessen.GetVeto());
    EXPECT_TRUE(w->has_Projekt());
    // Stops the test here if no box was shown, since front() on an empty list is undefined. Only
    // the first box is compared, so further messages about the failed save may follow it.
    ASSERT_FALSE(captions().empty());
    EXPECT_EQ(captions().front(), "HV-Vazarizi Message 1.002");
    EXPECT_EQ(boxen.front().text, wxString::FromUTF8("Möchten Sie Änderungen in Anlage speichern?"));
    EXPECT_EQ(boxen.front().stil, wxYES_NO | wxCANCEL | wxICON_EXCLAMATION);
    EXPECT_EQ(Registry().read_string("MainFrame_max"), "");  // placement not stored

    // the same in quit: the program goes on
    boxen.clear();
    // The answers are filled again and the recorded boxes cleared, otherwise front() would still
    // return the question from the close event. The caption tells the two questions apart: 1.002
    // for closing, 1.003 for quitting.
    antworten = {wxYES};
    wxCommandEvent beenden(wxEVT_MENU);
    Anwendungsbefehle::quit(*w, beenden);
    ASSERT_FALSE(captions().empty());
    EXPECT_EQ(captions().front(), "HV-Vazarizi Message 1.003");
    EXPECT_TRUE(w->has_Projekt());
    // Quitting would mark the window for deletion, so the flag must still be clear once the save
    // has failed.
    EXPECT_FALSE(w->IsBeingDeleted());
}

// Closing just the project asks with a caption of its own, 1.005. After the failed save the
// project and its current page must both be unchanged.
TEST_F(HauptfensterTest, CloseProjectWithAFailedSaveKeepsTheProjectOpen)
{
    projekt_mit({"Heizung"});
    antworten = {wxYES};
    wxCommandEvent schliessen(wxEVT_MENU);
    w->on_close_Projekt(schliessen);
    ASSERT_FALSE(captions().empty());
    EXPECT_EQ(captions().front(), "HV-Vazarizi Message 1.005");
    EXPECT_TRUE(w->has_Projekt());
    EXPECT_EQ(w->get_aktuelle_Seite()->get_Name(), "Heizung");
}

TEST_F(HauptfensterTest, CloseRequestSavesAnsweredProjectsAndStoresThePlacement)
{
    projekt_mit({"Heizung"});
    // Creating the project folder is what separates this case from the failing one: the same
    // answer Yes now leads to a written file and a close without veto.
    wxFileName::Mkdir(tmp.file("p/Anlage"), 0777, wxPATH_MKDIR_FULL);
    antworten = {wxYES};
    wxCloseEvent schliessen(wxEVT_CLOSE_WINDOW);
    schliessen.SetCanVeto(true);
    w->on_close(schliessen);
    EXPECT_FALSE(schliessen.GetVeto());
    EXPECT_TRUE(wxFileName::FileExists(tmp.file("p/Anlage/Anlage.xml")));
    // The placement is stored only once the close goes through; after a vetoed close the same key
    // is still empty.
    EXPECT_EQ(Registry().read_string("MainFrame_max"), "1");
    EXPECT_NE(Registry().read_string("MainFrame_w"), "");
    w = new Hauptfenster_mein(nullptr);  // the closed one destroys itself
}

TEST_F(HauptfensterTest, LanguageChoiceStoresTheCodeAndAsksForARestart)
{
    // The order of the rows matters. The registry starts with fr, so the first row is already a
    // change, and de comes last, so that choosing 1011 once more after the loop repeats the stored
    // language.
    struct Fall
    {
        int id;
        const char* code;
        const char* caption;
        const char* label;
    } faelle[] = {{1012, "en", "HV-Vazarizi Message 1.012", "English (restart application!!!)"},
                  {1018, "hu", "HV-Vazarizi Message 1.070", "Hungarian (restart application!!!)"},
                  {1019, "ro", "HV-Vazarizi Message 1.072", "Romanian (restart application!!!)"},
                  {1011, "de", "HV-Vazarizi Message 1.011", "Deutsch (Program neu starten!!!)"}};
    Registry().write_string("lang", "fr");
    for (const Fall& f : faelle) {
        boxen.clear();
        wxCommandEvent e(wxEVT_MENU, f.id);
        Anwendungsbefehle::waehle_Sprache(*w, e);
        EXPECT_EQ(Registry().read_string("lang"), f.code);
        ASSERT_EQ(captions(), std::vector<wxString>{f.caption}) << f.code;
        // The request to restart is in English for each of the four languages, while the caption
        // and the label of the menu item differ per language.
        EXPECT_EQ(boxen[0].text, "Please restart the application to apply changes!");
        EXPECT_EQ(w->teile().sprachmenue->FindChildItem(f.id)->GetItemLabelText(), f.label);
        EXPECT_TRUE(w->teile().sprachmenue->FindChildItem(f.id)->IsChecked());
        // Adds up the check marks of the nine language items. A sum of 1, together with the check
        // on the chosen item, shows that the previous mark was taken away.
        int an = 0;
        for (int id = 1011; id <= 1019; ++id)
            an += w->teile().sprachmenue->FindChildItem(id)->IsChecked();
        EXPECT_EQ(an, 1);
    }
    // the stored language again: nothing written or shown
    boxen.clear();
    // de is stored by now, so this choice changes nothing and must not ask for a restart.
    wxCommandEvent e(wxEVT_MENU, 1011);
    Anwendungsbefehle::waehle_Sprache(*w, e);
    EXPECT_TRUE(boxen.empty());
}

TEST_F(HauptfensterTest, ManualPageFollowsTheLanguage)
{
    // The language code picks the folder of the manual. hu and an empty code both end up in the
    // English one.
    EXPECT_EQ(get_Manual_URL("de"), "https://hilfe.harvel.example/DE/HV_Vazarizi/index.htm#");
    EXPECT_EQ(get_Manual_URL("cs"), "https://hilfe.harvel.example/CS/HV_Vazarizi/index.htm#");
    EXPECT_EQ(get_Manual_URL("hu"), "https://hilfe.harvel.example/EN/HV_Vazarizi/index.htm#");
    EXPECT_EQ(get_Manual_URL(""), "https://hilfe.harvel.example/EN/HV_Vazarizi/index.htm#");
    // The registry value replaces only the host name; scheme, language folder and page stay as
    // they are.
    Registry().write_string("Manual_Host", "handbuch.intern");
    EXPECT_EQ(get_Manual_URL("nl"), "https://handbuch.intern/NL/HV_Vazarizi/index.htm#");
}

TEST_F(HauptfensterTest, AboutBoxShowsTheVersionsAndOpensTheContactLines)
{
    std::vector<wxString> geoeffnet;
    // The second argument receives the address to open, so the clicks below are recorded instead
    // of starting a browser or a mail program.
    C_GUI_Infodialog dlg(w, [&](const wxString& a) { geoeffnet.push_back(a); });
    dlg.set_Versionen("1.31.0", "16.10.2012", "2.22", "1.48", "1.77");
    // The first five values are those passed to set_Versionen, in the same order. The last two are
    // not passed in, so the dialog has to supply them itself.
    const std::vector<wxString> erwartet = {"1.31.0", "16.10.2012", "2.22", "1.48", "1.77", "1.47", "1.45"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(dlg.get_Wert(i), erwartet[i]);
    dlg.klick_Web();
    dlg.klick_Mail();
    EXPECT_EQ(geoeffnet, (std::vector<wxString>{"https://www.harvel.example", "mailto:support@harvel.example"}));
}

// The about command's box speaks the program's language, its credit and
// copyright lines too.
TEST_F(HauptfensterTest, TheAboutBoxSpeaksTheProgramsLanguage)
{
    const struct
    {
        const char* sprache;
        const char* dank;
        const char* rechte;
    } faelle[] = {{"de", "Geräteschriften gerendert mit FreeType (freetype.org)",
                   "© 2012-2026 Harvel. Alle Rechte vorbehalten."},
                  {"en", "Device fonts rendered with FreeType (freetype.org)",
                   "© 2012-2026 Harvel. All rights reserved."}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sprache);
        // The catalogue must stay alive while the box is shown. It is released at the end of each
        // round, which restores the previous locale before the next language is loaded.
        const std::unique_ptr<wxLocale> katalog = load_catalogs(f.sprache, wxString(HV_DATA_DIR) + "/");
        std::vector<wxString> texte;
        // The texts are collected inside the hook, while the dialog still exists. The returned id
        // takes the place of the user's answer.
        objtest::DialogHook hook([&](wxDialog* d) {
            if (dynamic_cast<C_GUI_Infodialog*>(d))
                hvtest::fenster_texte(d, texte);
            return int(wxID_OK);
        });
        hvtest::befehl(w, Aktion::id_von("hilfe.info"));
        ASSERT_EQ(hook.calls, 1);
        // Asks for exactly one occurrence, so a line that is missing fails just like one that is
        // shown twice.
        auto gezeigt = [&](const char* t) {
            return std::count(texte.begin(), texte.end(), wxString::FromUTF8(t)) == 1;
        };
        EXPECT_TRUE(gezeigt(f.dank));
        EXPECT_TRUE(gezeigt(f.rechte));
    }
}

TEST_F(HauptfensterTest, SimulatorFolderIsLookedUpInTheWinePrefix)
{
    // HOME is a fresh folder in the tests: no simulator
    EXPECT_EQ(get_Simulator_Ordner(), "");
    // Without a simulator folder the check box must start cleared.
    EXPECT_FALSE(w->teile().check_Simulator->GetValue());
}

// Runs the settings dialog once per row: the stored text decides whether the box is ticked, the
// row then sets the box and answers OK or Cancel, and the stored text is compared afterwards.
TEST_F(HauptfensterTest, BasicSettingsShowAndStoreExportOnSave)
{
    // Read a row as stored text, box shown, answer, box set by the user, text afterwards. {"2",
    // true, OK, true, "1"} shows a ticked box and stores 1 in place of 2, while the same text with
    // Cancel stays 2. The missing value becomes 1 even on Cancel. "-1" and "abc" show a cleared
    // box.
    struct Fall
    {
        const char* gespeichert;  // nullptr: missing
        bool angehakt;
        int antwort;
        bool neu_angehakt;
        const char* danach;
    } faelle[] = {{nullptr, true, wxID_CANCEL, false, "1"},
                  {"0", false, wxID_OK, false, "0"},
                  // OK stores what the box shows: a save exports on "1" alone
                  // (before, the stored text stayed and the box said "export").
                  {"10", true, wxID_OK, true, "1"},
                  {"2", true, wxID_OK, true, "1"},
                  {"-1", false, wxID_OK, false, "0"},
                  {"2", true, wxID_CANCEL, true, "2"},
                  {"0", false, wxID_CANCEL, true, "0"},
                  {"1", true, wxID_OK, false, "0"},
                  {"abc", false, wxID_OK, true, "1"}};
    for (const Fall& f : faelle) {
        Registry reg;
        // A missing value is represented by an empty text. It is written in each round, which also
        // overwrites what the previous row left behind.
        reg.write_string("export_on_save", f.gespeichert ? f.gespeichert : "");
        bool gezeigt = false;
        edit_Grundeinstellungen([&](MyGrundeinstellungen& dlg) {
            gezeigt = true;
            EXPECT_EQ(dlg.GetTitle(), "Grundeinstellungen");
            EXPECT_EQ(dlg.check_export_on_save->GetValue(), f.angehakt) << (f.gespeichert ? f.gespeichert : "-");
            // The box is set before the answer is returned, so the Cancel rows prove that a
            // changed box is discarded: stored 0, ticked, cancelled, still 0.
            dlg.check_export_on_save->SetValue(f.neu_angehakt);
            return f.antwort;
        });
        EXPECT_TRUE(gezeigt);
        EXPECT_EQ(Registry().read_string("export_on_save"), f.danach) << (f.gespeichert ? f.gespeichert : "-");
    }
}

TEST_F(HauptfensterTest, TranslatingTextsIsOfferedAndTemplateToolsStandInPlace)
{
    wxMenu* extras = w->teile().menubar->GetMenu(3);
    wxMenuItem* uebersetzen = extras->FindItem(1054);
    ASSERT_NE(uebersetzen, nullptr);
    EXPECT_EQ(uebersetzen->GetItemLabelText(), wxString::FromUTF8("Texte übersetzen..."));
    EXPECT_NE(Aktion::zu_id(1054), nullptr);
    EXPECT_TRUE(Aktion::zu_id(1054)->hat_Handler());
    ASSERT_NE(w->teile().toolbar->FindById(1031), nullptr);
    EXPECT_EQ(w->teile().toolbar->FindById(1031)->GetShortHelp(), "Neue Vorlage speichern");
    // A distance of 2 leaves room for exactly one tool between 1030 and 1031. Together with the
    // check below, 1033 must stand three places after 1030.
    EXPECT_EQ(w->teile().toolbar->GetToolPos(1031), w->teile().toolbar->GetToolPos(1030) + 2);
    // Inserting a template is offered right after saving one.
    wxToolBarToolBase* einfuegen = w->teile().toolbar->FindById(1033);
    ASSERT_NE(einfuegen, nullptr);
    EXPECT_EQ(einfuegen->GetShortHelp(), wxString::FromUTF8("Vorlage einfügen"));
    EXPECT_EQ(w->teile().toolbar->GetToolPos(1033), w->teile().toolbar->GetToolPos(1031) + 1);
}

// A translator's file whose text the memory holds with another maximum
// length, imported through "Texte übersetzen...": the program asks whether
// the text takes the translation and takes it as answered.
TEST_F(HauptfensterTest, TranslatorFileOfAnotherLengthAsksAndTakesTheTranslation)
{
    hvtest::Speicherumgebung u;
    // The memory knows Kessel with a maximum length of 20 and no English text. The translator's
    // file offers Boiler for the same German text with a length of 30, so the text matches and the
    // length does not.
    u.schreibe_Speicher(hvtest::utf16le(u"de\ten\t[comment]\t[length]\r\nKessel\t\t\t20\r\n"));
    const wxString datei =
        u.home.write("fuer_en.csv", hvtest::utf16le(u"de\tKommentar\tmax. Länge\ten\nKessel\t\t30\tBoiler\r\n"));
    // Answers the file dialog with the prepared file. The callback refers to a local variable and
    // therefore has to be removed before the test ends.
    set_Dateiwahl([&](const Dateiwahl_Frage&, wxString& pfad) {
        pfad = datei;
        return true;
    });
    std::vector<wxString> dialoge;
    int modus = -1;
    // One hook serves all the dialogs and is entered again while it is still running: the import
    // button is pressed from inside the call for the memory dialog, so the import and take-over
    // dialogs are finished before that one returns Close.
    objtest::DialogHook hook([&](wxDialog* d) {
        if (auto* m = dynamic_cast<UebersSpeicherDlg*>(d)) {
            dialoge.push_back("Speicher");
            wxCommandEvent import(wxEVT_BUTTON, m->button_Import->GetId());
            m->on_Button(import);
            return int(wxID_CLOSE);
        }
        if (auto* i = dynamic_cast<UebersSpeicherImpDlg*>(d)) {
            dialoge.push_back("Import");
            // Ticks translations and leaves out comments, so the import has only the English text
            // to bring in.
            i->check_Uebersetzungen->SetValue(true);
            i->check_Kommentare->SetValue(false);
            return int(wxID_OK);
        }
        if (auto* t = dynamic_cast<UebersSpeicherTakeOverDlg*>(d)) {
            dialoge.push_back("Übernahme");
            modus = t->Modus;
            t->radio_maxLaenge->SetValue(true);
            return int(wxID_OK);
        }
        // A dialog that is not expected is noted by its title and cancelled. The comparison of the
        // list then fails instead of the test waiting for input.
        dialoge.push_back(d->GetTitle());
        return int(wxID_CANCEL);
    });
    hvtest::befehl(w, Aktion::id_von("texte.uebersetzen"));
    set_Dateiwahl(nullptr);
    EXPECT_EQ(dialoge, (std::vector<wxString>{"Speicher", "Import", wxString::FromUTF8("Übernahme")}));
    EXPECT_EQ(modus, 1);
    EXPECT_TRUE(u.Meldungen.empty());
    // A fresh object reads the memory from its file again, so the checks below cover what was
    // saved and not what an open dialog still holds.
    Uebersetzungsspeicher gespeichert;
    ASSERT_TRUE(gespeichert.load_Datei(true, "de"));
    ASSERT_EQ(gespeichert.get_Anzahl_Texte(), 1u);
    EXPECT_EQ(gespeichert.get_Text(0, "en"), "Boiler");
    // The translation was taken, but the length stays at the memory's 20 instead of the file's 30.
    // The single entry above shows that no second Kessel was added.
    EXPECT_EQ(gespeichert.Texte[0].max_Laenge, 20);
}

// Unlike the first new-project test, this one sets no replacement for the project or page dialog.
// The program's own dialogs open, and the hook operates their controls.
TEST_F(HauptfensterTest, NewProjectEndToEndThroughTheProgramsDialogs)
{
    const wxString ordner = tmp.file("Projekte");
    wxFileName::Mkdir(ordner);
    Registry().write_string("LastProjektPfad", ordner + "/");
    std::vector<wxString> dialoge;
    objtest::DialogHook hook([&](wxDialog* d) {
        if (auto* p = dynamic_cast<Dialog_Projekt_neu_mein*>(d)) {
            dialoge.push_back("Projekt");
            EXPECT_EQ(p->get_Verzeichnis().GetFullPath(), ordner + "/");
            p->text_Projektname->SetValue("Anlage");
            // The hook returns the result directly and no button is pressed, so the project has to
            // be created here. If that fails the dialog counts as cancelled, and the checks on the
            // project fail.
            return p->erzeuge_Projekt() ? int(wxID_OK) : int(wxID_CANCEL);
        }
        if (auto* s = dynamic_cast<NeueSeiteDialog_mein*>(d)) {
            dialoge.push_back("Seite");
            s->set_Seitentyp(0);
            return int(wxID_OK);
        }
        dialoge.push_back(d->GetTitle());
        return int(wxID_CANCEL);
    });
    wxCommandEvent neu(wxEVT_MENU, 1020);
    Projektbefehle::new_Projekt(*w, neu);
    // Exactly these two dialogs in this order; another dialog reaching the hook would have added
    // its title to the list.
    EXPECT_EQ(dialoge, (std::vector<wxString>{"Projekt", "Seite"}));
    Registry reg;
    EXPECT_EQ(reg.read_string("LastProjektPfad"), ordner + "/");
    EXPECT_EQ(reg.read_string("lastXML_laden"), ordner + "/Anlage");
    EXPECT_EQ(reg.read_string("file1"), ordner + "/Anlage/Anlage.xml");
    EXPECT_TRUE(wxFileName::FileExists(ordner + "/Anlage/Anlage.xml"));
    EXPECT_GT(wxFileName::GetSize(ordner + "/Anlage/Anlage.xml"), 0u);  // saved before the first page
    ASSERT_TRUE(w->has_Projekt());
    EXPECT_EQ(seiten()->count_Seiten(), 1);
    EXPECT_EQ(projekt()->get_current_Seite_index(), 0);
}

}  // namespace Hauptfenster_Anwendung_guitest
