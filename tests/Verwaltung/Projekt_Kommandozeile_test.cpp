// The program opens and saves a project from the command line ("-ls"): the
// main window's open and save go through the project manager.
#include <gtest/gtest.h>
#include "DalvinDatDatei/DatFixture.h"
#include "support/seitenfolge_xml.h"
#include "support/temp_dir.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/xml/xml.h>

namespace Projekt_Kommandozeile_test {

TEST(ProjektKommandozeile, LoadSaveWritesTheProjectAgain)
{
    hvtest::TempDir home;
    // Answered before: the export question would wait for a click.
    home.write(".HV-Vazarizi", "export_on_save=0\n");
    const wxString datei = home.write("p/demo/demo.xml",
                                      "<HV-Lirvo Version=\"1.4\" Austausch=\"1\" FTP_PW=\"x\"><globale_Einstellungen "
                                      "CAN_Knoten=\"7\"/><Netzwerk_Einstellungen/><datFiles/><Seiten/></HV-Lirvo>");
    const std::string cmd = "HOME='" + std::string(home.path().utf8_str()) + "' '" HV_BIN_DIR "/HV-Vazarizi' -ls '" +
                            std::string(datei.utf8_str()) + "' 2>'" + std::string(home.file("err.txt").utf8_str()) +
                            "'";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 0) << hvtest::read_file(home.file("err.txt"));
    wxXmlDocument doc(datei);
    ASSERT_TRUE(doc.IsOk());
    EXPECT_EQ(doc.GetRoot()->GetAttribute("FTP_PW", "fehlt"), "fehlt");
    EXPECT_EQ(doc.GetRoot()->GetChildren()->GetAttribute("CAN_Knoten"), "7");
    EXPECT_TRUE(wxDirExists(home.file("p/demo/HV-Vazarizi/Symbols")));
}

TEST(ProjektKommandozeile, LoadSaveWithExportOnSaveWritesTheTouchFiles)
{
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "export_on_save=1\n");
    const wxString datei = home.write(
        "p/demo/demo.xml",
        "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles/>"
        "<Seiten><Seite_0 Typ=\"Lirvo_Seite\" Name=\"Start\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" "
        "Hintergrund_als_PIC=\"JA\"><Objekte/></Seite_0></Seiten></HV-Lirvo>");
    home.write("p/demo/LIRVO/5.raw", "alt");
    home.write("p/demo/HV-Vazarizi/2.png", "altes Bild");
    const std::string cmd = "HOME='" + std::string(home.path().utf8_str()) + "' '" HV_BIN_DIR
                            "/HV-Vazarizi' -c --load_save '" + std::string(datei.utf8_str()) + "' 2>'" +
                            std::string(home.file("err.txt").utf8_str()) + "'";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 0) << hvtest::read_file(home.file("err.txt"));
    const std::string eins = hvtest::read_file(home.file("p/demo/LIRVO/1.raw"));
    const std::string zwei = hvtest::read_file(home.file("p/demo/LIRVO/2.raw"));
    EXPECT_EQ(eins.size(), 1707776u);
    ASSERT_EQ(zwei.size(), 1720064u);
    EXPECT_EQ(zwei.substr(0, 16), std::string("\x02\x00\x00\x00\x00\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 16));
    EXPECT_EQ(hvtest::read_file(home.file("p/demo/LIRVO/settings.ct")).size(), 1960u);
    EXPECT_EQ(hvtest::read_file(home.file("p/demo/LIRVO/messages.ct")), std::string(1024, '\0'));
    EXPECT_FALSE(wxFileExists(home.file("p/demo/LIRVO/5.raw")));
    EXPECT_NE(hvtest::read_file(home.file("p/demo/HV-Vazarizi/2.png")), "altes Bild");
    // The replaced folder and picture were removed before the program ended.
    for (const char* ordner : {"p/demo", "p/demo/HV-Vazarizi"}) {
        wxDir d(home.file(ordner));
        wxString name;
        for (bool ok = d.GetFirst(&name, ".LIRVO.*", wxDIR_DIRS | wxDIR_HIDDEN); ok; ok = d.GetNext(&name))
            ADD_FAILURE() << ordner << "/" << name;
    }
}

TEST(ProjektKommandozeile, LoadSaveReportsAnExportThatCouldNotBeWritten)
{
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "export_on_save=1\n");
    const wxString datei = home.write(
        "p/demo/demo.xml",
        "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles/>"
        "<Seiten><Seite_0 Typ=\"Lirvo_Seite\" Name=\"Start\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" "
        "Hintergrund_als_PIC=\"JA\"><Objekte/></Seite_0></Seiten></HV-Lirvo>");
    home.write("p/demo/LIRVO", "kein Ordner");
    const std::string cmd = "HOME='" + std::string(home.path().utf8_str()) + "' timeout 60 '" HV_BIN_DIR
                            "/HV-Vazarizi' -c --load_save '" + std::string(datei.utf8_str()) + "' 2>'" +
                            std::string(home.file("err.txt").utf8_str()) + "'";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 1);
    const std::string err = hvtest::read_file(home.file("err.txt"));
    EXPECT_NE(err.find("HV-Vazarizi Message 1.032"), std::string::npos) << err;
    EXPECT_NE(err.find("was not completely written"), std::string::npos) << err;
}

namespace {
struct Lauf
{
    int status;  // 124: the run did not end within the limit
    std::string err;
};
std::string q(const wxString& s) { return "'" + s.utf8_string() + "'"; }

// Runs the program with these arguments in the working folder `ordner`, its
// standard input read from `eingabe`, under a time limit.
Lauf starte(const hvtest::TempDir& home, const wxString& ordner, const std::string& argumente,
            const wxString& eingabe = "/dev/null")
{
    const std::string cmd = "cd " + q(ordner) + " && HOME=" + q(home.path()) + " timeout 60 '" HV_BIN_DIR
                            "/HV-Vazarizi' " + argumente + " 2>" + q(home.file("err.txt")) + " <" + q(eingabe);
    const int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, hvtest::read_file(home.file("err.txt"))};
}

// Runs the program with "--load_save" (and "-c") on a project, under a time limit.
Lauf lade_speichere(const hvtest::TempDir& home, const wxString& datei, bool autoconvert)
{
    return starte(home, home.path(), std::string(autoconvert ? "-c " : "") + "--load_save " + q(datei));
}

// A project file with these function data entries and pages.
std::string projekt(const std::string& dat_eintraege, const std::string& seiten)
{
    return "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles>" +
           dat_eintraege + "</datFiles><Seiten>" + seiten + "</Seiten></HV-Lirvo>";
}

// A touch project with a value whose bus address no function data offer (the
// project loads none), run with "-c --load_save".
Lauf lade_speichere_Wert_ohne_Daten(const hvtest::TempDir& home, const std::string& einstellungen)
{
    home.write(".HV-Vazarizi", einstellungen);
    const wxString datei = home.write(
        "p/demo/demo.xml",
        "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles/>"
        "<Seiten><Seite_0 Typ=\"Lirvo_Seite\" Name=\"Heizung\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" "
        "Hintergrund_als_PIC=\"JA\"><Objekte><Objekt_0 Objekt_Typ=\"CAN_Obj\" can_knoten=\"3\" can_index=\"8193\" "
        "can_subindex=\"1\" dev_id=\"140\" dat_numb=\"1\"/></Objekte></Seite_0></Seiten></HV-Lirvo>");
    return lade_speichere(home, datei, true);
}
}

// The questions of a save wait for nobody; each takes the answer that carries
// out the command, and both are written to standard error. The export's question
// about objects the function data lack: the run exports, as its save asked. The
// first-run question whether saves export: the run saves without exporting and
// leaves the question (unanswered in the settings) to the next save in the window.
TEST(ProjektKommandozeile, LoadSaveAnswersTheQuestionsOfItsSave)
{
    struct Fall
    {
        const char* einstellungen;
        const char* frage_und_antwort;
        bool exportiert;
        bool export_eingestellt;  // "export_on_save" in the settings afterwards
    };
    const Fall faelle[] = {
        {"lang=de\nexport_on_save=1\n",
         "HV-Vazarizi Message 1.039: Im aktuellen Projekt wurden Objekte gefunden, welche in den aktuell geladenen "
         "Funktionsdaten nicht vorhanden sind.\nMöchten Sie dennoch exportieren?\n"
         "HV-Vazarizi Message 1.039: Beantwortet ohne Rückfrage: Ja\n",
         true, true},
        {"lang=de\n",
         "HV-Vazarizi Message 1.067: Soll beim Speichern automatisch exportiert werden?\nDiese Einstellung kann "
         "jederzeit unter Datei -> Grundeinstellungen verändert werden\n"
         "HV-Vazarizi Message 1.067: Beantwortet ohne Rückfrage: Nein\n",
         false, false},
    };
    for (const Fall& f : faelle) {
        hvtest::TempDir home;
        const Lauf r = lade_speichere_Wert_ohne_Daten(home, f.einstellungen);
        ASSERT_EQ(r.status, 0) << "124: the run hung\n" << r.err;
        EXPECT_NE(r.err.find(f.frage_und_antwort), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Beantwortet"), r.err.rfind("Beantwortet")) << "one question only\n" << r.err;
        EXPECT_EQ(hvtest::read_file(home.file("p/demo/LIRVO/1.raw")).size(), f.exportiert ? 1707776u : 0u);
        EXPECT_EQ(wxFileExists(home.file("p/demo/LIRVO/settings.ct")), f.exportiert);
        EXPECT_NE(hvtest::read_file(home.file("p/demo/demo.xml")).find("v=\"1.31.0\""), std::string::npos)
            << "saved";
        EXPECT_EQ(hvtest::read_file(home.file(".HV-Vazarizi")).find("export_on_save") != std::string::npos,
                  f.export_eingestellt);
    }
}

// The questions of a load wait for nobody either: an older project file is not
// updated (only "-c" updates it, by its own option), so the exchange stays off;
// a message whose page is gone takes the page of the same name; one without
// such a page becomes unused.
TEST(ProjektKommandozeile, LoadSaveAnswersTheQuestionsOfItsLoad)
{
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
    const wxString datei = home.write(
        "p/demo/demo.xml",
        "<HV-Lirvo Version=\"1.4\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles/>"
        "<Seiten><Seite_0 Typ=\"Lirvo_Seite\" Name=\"Start\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" "
        "Hintergrund_als_PIC=\"JA\"><Objekte/></Seite_0></Seiten><Meldungen>"
        "<Meldung_1 Meldung_UID=\"9\" Meldung_Seitenname=\"Start\"/>"
        "<Meldung_2 Meldung_UID=\"8\" Meldung_Seitenname=\"Weg\"/></Meldungen></HV-Lirvo>");
    const Lauf r = lade_speichere(home, datei, false);
    ASSERT_EQ(r.status, 0) << "124: the run hung\n" << r.err;
    const char* zeilen[] = {
        "HV-Vazarizi Message 1.060: Funktionsdatenaustausch ist in dieser Form nicht möglich.\nSoll das Projekt "
        "aktualisiert werden?\n"
        "HV-Vazarizi Message 1.060: Beantwortet ohne Rückfrage: Nein\n",
        "HV-Vazarizi Message 1.045: Die der Meldung 1 zugeordnete Seite (Start) existiert im Projekt \"demo\" nicht "
        "mehr.\nAllerdings wurde eine Seite mit dem selben Namen gefunden.\nSoll die gefundene Seite der Meldung "
        "zugewiesen werden?\n(Anderenfalls wird Meldung 1 auf unbenutzt gesetzt)\n"
        "HV-Vazarizi Message 1.045: Beantwortet ohne Rückfrage: Ja\n",
        "HV-Vazarizi Message 1.046: Die der Meldung 2 zugeordnete Seite (Weg) existiert im Projekt \"demo\" nicht "
        "mehr.\nDaher wurde Meldung 2 auf unbenutzt gesetzt!\n",
    };
    size_t ab = 0;
    for (const char* z : zeilen) {
        const size_t gefunden = r.err.find(z, ab);
        ASSERT_NE(gefunden, std::string::npos) << z << "\nin order in\n" << r.err;
        ab = gefunden + std::strlen(z);
    }
    wxXmlDocument doc(datei);
    ASSERT_TRUE(doc.IsOk());
    EXPECT_EQ(doc.GetRoot()->GetAttribute("Austausch"), "0");
    wxXmlNode* meldungen = doc.GetRoot()->GetChildren();
    while (meldungen && meldungen->GetName() != "Meldungen")
        meldungen = meldungen->GetNext();
    ASSERT_NE(meldungen, nullptr);
    ASSERT_NE(meldungen->GetChildren(), nullptr);
    EXPECT_EQ(meldungen->GetChildren()->GetAttribute("Meldung_UID"), "1");
    ASSERT_NE(meldungen->GetChildren()->GetNext(), nullptr);
    EXPECT_EQ(meldungen->GetChildren()->GetNext()->GetAttribute("Meldung_UID"), "0");
}

// A run without a window does not open a link of an old permission level to
// everybody (before, it answered 1.064 No and saved level 0): the stored level
// stays, and standard error says so per link.
TEST(ProjektKommandozeile, LoadSaveKeepsTheOldLevelsOfLinks)
{
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
    const wxString datei = home.write(
        "p/demo/demo.xml",
        projekt("", "<Seite_0 Typ=\"Morsk_Seite\" Name=\"Kessel\" SeitenNr=\"1\" UID=\"1\" Resolution_X=\"430\" "
                    "Resolution_Y=\"242\"><Objekte>"
                    "<Objekt_0 Objekt_Typ=\"LinkObj\" x_l=\"1\" y_o=\"1\" x_r=\"50\" y_u=\"50\" Berechtigung=\"2\"/>"
                    "<Objekt_1 Objekt_Typ=\"LinkObj\" x_l=\"60\" y_o=\"1\" x_r=\"110\" y_u=\"50\" "
                    "Berechtigung=\"1\"/></Objekte></Seite_0>"));
    const Lauf r = lade_speichere(home, datei, true);
    ASSERT_EQ(r.status, 0) << "124: the run hung\n" << r.err;
    for (int stufe : {2, 1}) {
        const std::string zeile = "HV-Vazarizi Message 1.064: Auf der Seite Kessel hat ein Link die eingeschränkte "
                                  "Benutzerberechtigung " + std::to_string(stufe) +
                                  ". Ohne Rückfrage bleibt sie unverändert; ein Passwort für diesen Link kann im "
                                  "Fenster vergeben werden.\n";
        EXPECT_NE(r.err.find(zeile), std::string::npos) << r.err;
    }
    EXPECT_EQ(r.err.find("Beantwortet"), std::string::npos) << r.err;
    const std::string gespeichert = hvtest::read_file(datei);
    EXPECT_NE(gespeichert.find("Berechtigung=\"2\""), std::string::npos) << gespeichert;
    EXPECT_NE(gespeichert.find("Berechtigung=\"1\""), std::string::npos) << gespeichert;
    EXPECT_EQ(gespeichert.find("Berechtigung=\"0\""), std::string::npos) << gespeichert;
}

// A batch run of a project with more text pages than their file holds writes
// the file and says on standard error how many pages were left out (before, it
// said nothing), as it does for the controller file.
TEST(ProjektKommandozeile, LoadSaveNamesTheTextPagesLeftOut)
{
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "lang=de\nexport_on_save=1\n");
    const wxString datei =
        home.write("p/demo/demo.xml", projekt("", hvtest::Seitenfolge_xml(105, "TextFo_Seite", "Text")));
    const Lauf r = lade_speichere(home, datei, true);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("HV-Vazarizi Message 1.075: \"demo.tfo\" nimmt höchstens 102 Seiten auf: 3 Seiten wurden "
                         "nicht exportiert.\n"),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(wxFileExists(home.file("p/demo/tfo/demo.tfo")));
}

// The function data file's own message (shown by the file loader, not by the
// project) waits for nobody either.
TEST(ProjektKommandozeile, LoadSaveWritesTheMessageOfADamagedDataFile)
{
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
    home.write("p/demo/HV-Vazarizi/kaputt.dat", "HVFD kaputt");
    const wxString datei = home.write(
        "p/demo/demo.xml",
        "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles>"
        "<dat_1 Datei=\"kaputt.dat\" dat_numb=\"1\" dev_id=\"135\"/></datFiles><Seiten/></HV-Lirvo>");
    const Lauf r = lade_speichere(home, datei, false);
    const std::string& err = r.err;
    EXPECT_NE(r.status, 124) << "the run hung\n" << err;
    EXPECT_NE(err.find("HV-Vazarizi Message 1.054: Die Datei kaputt.dat konnte nicht geladen werden.\n"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("HV-Vazarizi Message 1.034: Fehler beim Laden der Funktionsdaten \"kaputt.dat\".\n"),
              std::string::npos)
        << err;
}

// The web pages that every save writes after the project file (online schema,
// monitoring pages): a page that cannot be written has its message, and the
// run ends in failure although the project file was saved.
TEST(ProjektKommandozeile, LoadSaveFailsWhenAPageOfItsOwnCannotBeWritten)
{
    struct Fall
    {
        const char* name;
        const char* seite;   // the page element, "%s" standing for the picture's path
        const char* im_Weg;  // a file where the export makes its folder, or null
        std::string meldung;
    };
    const Fall faelle[] = {
        {"monitoring page without a system number",
         "<Seite_0 Typ=\"Oriel_Mon_Seite\" Name=\"Mon\" Grafikpfad=\"%s\"><Objekte/></Seite_0>", nullptr,
         "HV-Vazarizi Message 4.002: Bitte geben Sie Ihre Systemnummer für Seite \"Mon\" ein!\n"
         "(Bearbeiten -> Einstellungen)\n\nProjekt wurde gespeichert, jedoch Erstellen der Ausgabedaten nicht "
         "möglich!!!\n"},
        {"monitoring page whose name cannot name a file",
         "<Seite_0 Typ=\"Oriel_Mon_Seite\" Name=\"a/b\" Systemnr=\"4711\" Grafikpfad=\"%s\"><Objekte/></Seite_0>",
         nullptr,
         "HV-Vazarizi Message 4.005: Der Seitenname \"a/b\" kann keine Datei benennen: kein \"/\", kein \"..\" und "
         "kein Punkt am Anfang.\n"},
        {"online schema whose folder cannot be made",
         "<Seite_0 Typ=\"Onlineschema_Quendel\" Name=\"Schema\" SeitenNr=\"1\" Grafikpfad=\"%s\"><Objekte/>"
         "</Seite_0>",
         "Onlineschema_Quendel",
         "HV-Vazarizi Message 3.007: Die Datei %s/Onlineschema_Quendel konnte nicht geschrieben werden.\n"},
        {"monitoring page written",
         "<Seite_0 Typ=\"Oriel_Mon_Seite\" Name=\"Mon\" Systemnr=\"4711\" Grafikpfad=\"%s\"><Objekte/></Seite_0>",
         nullptr, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        hvtest::TempDir home;
        home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
        const wxString ordner = home.file("p/demo");
        ASSERT_TRUE(wxFileName::Mkdir(ordner, 0777, wxPATH_MKDIR_FULL));
        const wxString bild = ordner + "/bild.png";
        ASSERT_TRUE(wxImage(20, 10).SaveFile(bild, wxBITMAP_TYPE_PNG));
        if (f.im_Weg)
            home.write(wxString("p/demo/") + f.im_Weg, "kein Ordner");
        const wxString seite = wxString::Format(f.seite, bild);
        const wxString datei = home.write("p/demo/demo.xml", projekt("", seite.utf8_string()));
        const Lauf r = lade_speichere(home, datei, true);
        EXPECT_NE(hvtest::read_file(datei).find("v=\"1.31.0\""), std::string::npos) << "saved\n" << r.err;
        if (f.meldung.empty()) {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_TRUE(wxFileExists(ordner + "/Oriel_Monitoring/Schema 1/Mon.html")) << r.err;
            continue;
        }
        EXPECT_EQ(r.status, 1) << r.err;
        std::string meldung = f.meldung;
        if (meldung.find("%s") != std::string::npos)
            meldung.replace(meldung.find("%s"), 2, ordner.utf8_string());
        EXPECT_NE(r.err.find(meldung), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("HV-Vazarizi: the export of " + datei.utf8_string() + " was not completely written.\n"),
                  std::string::npos)
            << r.err;
    }
}

// A data file of the devices 142 and 146 stays in the project file after a
// save: one the function model reads with its branches, one it cannot read
// (the compressed form of the fuzz seed, which the model is not given
// unpacked) as an entry of its own, with the message why.
TEST(ProjektKommandozeile, LoadSaveKeepsTheDataFilesOfTheFunctionModel)
{
    struct Fall
    {
        const char* name;
        std::string beschreibung;
        int geraet;
        std::string meldung;  // empty: none
    };
    const Fall faelle[] = {
        {"readable 142", "device 142\nversion 7\nu32 256 0x210\nu8 25264 5\n", 142, ""},
        {"readable 146", "device 146\nversion 7\nu32 256 0x210\nu8 25520 5\n", 146, ""},
        {"compressed 146", hvtest::read_file(HV_SOURCE_DIR "/fuzz/seeds/dat/compressed146.txt"), 146,
         "HV-Vazarizi Message 1.054: Die Funktionsdaten \"Regler.dat\" (Gerätekennung 146) können nicht gelesen "
         "werden. Die Datei bleibt im Projekt, ihr Inhalt kann aber nicht angezeigt werden.\n"},
        {"encrypted 142 without its key", hvtest::read_file(HV_SOURCE_DIR "/fuzz/seeds/dat/locked142.txt"), 142,
         "HV-Vazarizi Message 1.054: Die Funktionsdaten \"Regler.dat\" (Gerätekennung 142) können nicht gelesen "
         "werden. Die Datei bleibt im Projekt, ihr Inhalt kann aber nicht angezeigt werden.\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        hvtest::TempDir home;
        home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
        ASSERT_TRUE(wxFileName::Mkdir(home.file("p/demo/HV-Vazarizi"), 0777, wxPATH_MKDIR_FULL));
        DatFixture fx;
        wxString fehler;
        ASSERT_TRUE(lese_DatFixture(wxString::FromUTF8(f.beschreibung), fx, fehler)) << fehler;
        ASSERT_TRUE(schreibe_DatFixture(fx, home.file("p/demo/HV-Vazarizi/Regler.dat"), fehler)) << fehler;
        const wxString datei =
            home.write("p/demo/demo.xml",
                       projekt("<maxdatFiles max_numb_dat=\"1\"/><dat_File_0 Datei=\"Regler.dat\" dat_numb=\"1\" "
                               "dev_id=\"" +
                                   std::to_string(f.geraet) + "\"/>",
                               ""));
        const Lauf r = lade_speichere(home, datei, true);
        EXPECT_EQ(r.status, 0) << r.err;
        if (f.meldung.empty())
            EXPECT_EQ(r.err.find("Message 1.054"), std::string::npos) << r.err;
        else
            EXPECT_NE(r.err.find(f.meldung), std::string::npos) << r.err;
        wxXmlDocument doc(datei);
        ASSERT_TRUE(doc.IsOk());
        std::vector<wxString> eintraege;
        for (const wxXmlNode* n = doc.GetRoot()->GetChildren(); n; n = n->GetNext())
            if (n->GetName() == "datFiles")
                for (const wxXmlNode* e = n->GetChildren(); e; e = e->GetNext())
                    if (e->HasAttribute("Datei"))
                        eintraege.push_back(wxFileName(e->GetAttribute("Datei")).GetFullName() + " " +
                                            e->GetAttribute("dat_numb") + " " + e->GetAttribute("dev_id"));
        EXPECT_EQ(eintraege, std::vector<wxString>{wxString::Format("Regler.dat 1 %d", f.geraet)}) << r.err;
    }
}

// Objects whose edges, points and drawing sizes lie at the ends of the int
// range are read bounded (edges and points to 1,000,000 px, extents and sizes
// to 4096), so that drawing and exporting them overflows nothing: the run
// draws every page for its export and ends well, and the saved project holds
// the bounded values.
TEST(ProjektKommandozeile, LoadSaveBoundsExtremeCoordinatesBeforeDrawing)
{
    const std::string gross = "2147483647", klein = "-2147483647";
    const std::string kanten =
        "x_l=\"" + klein + "\" y_o=\"" + klein + "\" x_r=\"" + gross + "\" y_u=\"" + gross + "\" ";
    const std::string verkehrt =
        "x_l=\"" + gross + "\" y_o=\"" + gross + "\" x_r=\"" + klein + "\" y_u=\"" + klein + "\" ";
    const std::string groessen = "abstand=\"" + gross + "\" groesse=\"" + klein + "\" rahmen=\"1\" dicke=\"" + gross +
                                 "\" rundung=\"1\" radius=\"" + gross + "\"";
    const std::string touch =
        "<Objekt_0 Objekt_Typ=\"Button_Obj_Lirvo\" " + kanten + "/>" + "<Objekt_1 Objekt_Typ=\"Rectangle_Obj\" " +
        kanten + groessen + "/>" + "<Objekt_2 Objekt_Typ=\"Circle_Obj\" " + verkehrt + groessen + "/>" +
        "<Objekt_3 Objekt_Typ=\"Pic_Obj\" " + kanten + "Pfad=\"fehlt.png\" Type=\"0\"/>" +
        "<Objekt_4 Objekt_Typ=\"LinkObj\" " + kanten + "Ziel=\"1\"/>" + "<Objekt_5 Objekt_Typ=\"Linie_Obj\" " + kanten +
        "line_with=\"" + gross + "\" boarder_with=\"" + klein + "\"><Points><point_0 x=\"" + klein + "\" y=\"" + klein +
        "\"/><point_1 x=\"" + gross + "\" y=\"" + gross + "\"/></Points></Objekt_5>";
    const std::string regler = "<Objekt_0 Objekt_Typ=\"Button_Obj_Morsk\" " + kanten + "/>" +
                               "<Objekt_1 Objekt_Typ=\"Rectangle_Obj\" " + verkehrt + groessen + "/>";
    const std::string pontor = "<Objekt_0 Objekt_Typ=\"Button_Obj_Pontor\" " + kanten + "/>" +
                               "<Objekt_1 Objekt_Typ=\"PontorLinkObj\" " + verkehrt + "/>";
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "lang=de\nexport_on_save=1\n");
    const wxString datei = home.write(
        "p/demo/demo.xml",
        projekt("", "<Seite_0 Typ=\"Lirvo_Seite\" Name=\"Start\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" "
                    "Hintergrund_als_PIC=\"JA\"><Objekte>" +
                        touch +
                        "</Objekte></Seite_0>"
                        "<Seite_1 Typ=\"Morsk_Seite\" Name=\"qzd 1\" SeitenNr=\"1\" UID=\"2\" Resolution_X=\"430\" "
                        "Resolution_Y=\"242\"><Objekte>" +
                        regler +
                        "</Objekte></Seite_1>"
                        "<Seite_2 Typ=\"Pontor_Seite\" Name=\"Keller\" SeitenNr=\"1\" UID=\"3\" Resolution_X=\"120\" "
                        "Resolution_Y=\"60\"><Objekte>" +
                        pontor + "</Objekte></Seite_2>"));
    const Lauf r = lade_speichere(home, datei, true);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(hvtest::read_file(home.file("p/demo/LIRVO/1.raw")).size(), 1707776u);
    EXPECT_TRUE(wxFileExists(home.file("p/demo/Pontor/1.png")));

    // Per page, each object's edges as "x_l y_o x_r y_u"; the line's points after its edges.
    wxXmlDocument doc(datei);
    ASSERT_TRUE(doc.IsOk());
    std::vector<std::vector<std::string>> gelesen;
    auto element = [](const wxXmlNode* n, const wxString& name) {
        for (n = n ? n->GetChildren() : nullptr; n && n->GetName() != name; n = n->GetNext()) {}
        return n;
    };
    for (const wxXmlNode* s = element(doc.GetRoot(), "Seiten")->GetChildren(); s; s = s->GetNext()) {
        gelesen.emplace_back();
        for (const wxXmlNode* o = element(s, "Objekte")->GetChildren(); o; o = o->GetNext()) {
            std::string z;
            // A line's edges follow from its points and widths.
            const bool linie = o->GetAttribute("Objekt_Typ") == "Linie_Obj";
            for (const char* a :
                 {"x_l", "y_o", "x_r", "y_u", "abstand", "groesse", "dicke", "radius", "line_with", "boarder_with"}) {
                const bool kante = a[0] == 'x' || a[0] == 'y';
                if (o->HasAttribute(a) && !(linie && kante))
                    z += std::string(z.empty() ? "" : " ") + a + "=" + o->GetAttribute(a).utf8_string();
            }
            for (const wxXmlNode* p = element(o, "Points") ? element(o, "Points")->GetChildren() : nullptr; p;
                 p = p->GetNext())
                z += " (" + p->GetAttribute("x").utf8_string() + "," + p->GetAttribute("y").utf8_string() + ")";
            gelesen.back().push_back(z);
        }
    }
    const std::string ecke = "x_l=-1000000 y_o=-1000000 x_r=-995904 y_u=-995904";
    const std::string gegenecke = "x_l=1000000 y_o=1000000 x_r=995904 y_u=995904";
    const std::string deko = " abstand=4096 groesse=-4096 dicke=4096";
    const std::vector<std::vector<std::string>> erwartet = {
        {ecke, ecke + deko + " radius=4096", gegenecke + deko, ecke, ecke,
         "line_with=4096 boarder_with=-4096 (-1000000,-1000000) (1000000,1000000)"},
        {ecke, gegenecke + deko + " radius=4096"},
        {ecke, gegenecke},
    };
    EXPECT_EQ(gelesen, erwartet) << r.err;
}

// A project named without its folder, the commonest batch call, lies in the
// working folder: its function data are found in the folder's "HV-Vazarizi",
// the save makes its backup and folders there, and the settings keep the full
// names, as for a project named with its folder.
TEST(ProjektKommandozeile, LoadSaveOfABareNameTakesTheWorkingFolder)
{
    struct Fall
    {
        const char* ordner;  // the working folder, below the home
        const char* argumente;
    };
    const Fall faelle[] = {
        {"Anlage", "-c --load_save Anlage.xml"},
        {"Anlage", "-ls Anlage.xml"},
        {"Anlage", "-ls ./Anlage.xml"},
        {".", "-ls Anlage/Anlage.xml"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente);
        hvtest::TempDir home;
        home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
        DatFixture fx;
        wxString fehler;
        ASSERT_TRUE(lese_DatFixture("device 142\nversion 7\nu32 256 0x210\nu8 25264 5\n", fx, fehler)) << fehler;
        ASSERT_TRUE(wxFileName::Mkdir(home.file("Anlage/HV-Vazarizi"), 0777, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(schreibe_DatFixture(fx, home.file("Anlage/HV-Vazarizi/Regler.dat"), fehler)) << fehler;
        const wxString datei = home.write(
            "Anlage/Anlage.xml",
            projekt("<maxdatFiles max_numb_dat=\"1\"/><dat_File_0 Datei=\"Regler.dat\" dat_numb=\"1\" dev_id=\"142\"/>",
                    ""));
        const Lauf r = starte(home, home.file(f.ordner), f.argumente);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const std::string gespeichert = hvtest::read_file(datei);
        EXPECT_NE(gespeichert.find(" Pfad=\"" + home.file("Anlage/Anlage").utf8_string() + "\" "), std::string::npos)
            << gespeichert;
        // The function data were found in the project's folder.
        EXPECT_NE(gespeichert.find(" Datei=\"" + home.file("Anlage/HV-Vazarizi/Regler.dat").utf8_string() + "\" "),
                  std::string::npos)
            << gespeichert;
        EXPECT_TRUE(wxDirExists(home.file("Anlage/HV-Vazarizi/Symbols")));
        wxArrayString kopien;
        wxDir::GetAllFiles(home.file("Anlage/Backup"), &kopien, "Anlage.xml");
        EXPECT_EQ(kopien.size(), 1u);
        const std::string einstellungen = hvtest::read_file(home.file(".HV-Vazarizi"));
        if (std::strncmp(f.argumente, "-c ", 3) != 0) {
            EXPECT_NE(einstellungen.find("\nlastXML_laden=" + home.file("Anlage").utf8_string() + "\n"),
                      std::string::npos)
                << einstellungen;
            EXPECT_NE(einstellungen.find("\nfile1=" + datei.utf8_string() + "\n"), std::string::npos) << einstellungen;
        }
    }
}

// A batch run saves the file it was given or none: a name the save would not
// write back (without ".xml", which the save adds) and a name that leads
// through /dev or /proc (standard input under its own name or a link to it,
// whose save would make the project's folders there or beside the link) are
// refused before anything is read, the reason on standard error, status 1;
// nothing is written beside the name.
TEST(ProjektKommandozeile, LoadSaveRefusesANameItWouldNotSaveUnder)
{
    const std::string inhalt = projekt("", "");
    struct Fall
    {
        const char* name;
        std::function<wxString(const hvtest::TempDir&)> vorbereiten;  // the name given, in the folder d
        const char* grund;  // after "Die Datei <name> wird nicht "
    };
    const char* const ohne_xml = "als Projekt geöffnet: ein Projekt wird in einer Datei gespeichert, deren Name auf "
                                 "\".xml\" endet.";
    const char* const system = "geöffnet: ihr Name führt über /dev oder /proc, wo Geräte und Prozesse stehen, keine "
                               "Dateien eines Ordners.";
    const auto datei = [&inhalt](const char* name) {
        return [&inhalt, name](const hvtest::TempDir& h) {
            h.write(wxString("d/") + name, inhalt);
            return wxString(name);
        };
    };
    const auto verweis = [](const char* ziel) {
        return [ziel](const hvtest::TempDir& h) {
            if (::symlink(ziel, h.file("d/p.xml").fn_str()) != 0)
                ADD_FAILURE() << "symlink " << ziel;
            return wxString("p.xml");
        };
    };
    const Fall faelle[] = {
        {"no extension", datei("proj"), ohne_xml},
        {"upper-case extension", datei("P.XML"), ohne_xml},
        {"standard input", [](const hvtest::TempDir&) { return wxString("/dev/stdin"); }, system},
        {"a link to standard input", verweis("/dev/stdin"), system},
        {"a link to the process's descriptor", verweis("/proc/self/fd/0"), system},
    };
    // The folder's entries with their kinds and contents.
    const auto stand = [](const wxString& ordner) {
        std::vector<std::string> eintraege;
        wxDir d(ordner);
        wxString name;
        for (bool ok = d.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); ok;
             ok = d.GetNext(&name)) {
            const wxString pfad = ordner + "/" + name;
            struct stat st;
            const bool gelesen = ::lstat(pfad.fn_str(), &st) == 0;
            eintraege.push_back(name.utf8_string() + (!gelesen             ? " ?"
                                                      : S_ISLNK(st.st_mode) ? " link"
                                                      : S_ISDIR(st.st_mode) ? " folder"
                                                                            : " " + hvtest::read_file(pfad)));
        }
        std::sort(eintraege.begin(), eintraege.end());
        return eintraege;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        hvtest::TempDir home;
        home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
        const wxString eingabe = home.write("eingabe.xml", inhalt);
        ASSERT_TRUE(wxFileName::Mkdir(home.file("d"), 0777, wxPATH_MKDIR_FULL));
        const wxString name = f.vorbereiten(home);
        const std::vector<std::string> vorher = stand(home.file("d"));
        const Lauf r = starte(home, home.file("d"), "-ls " + q(name), eingabe);
        EXPECT_EQ(r.status, 1);
        const std::string n = name.utf8_string();
        EXPECT_EQ(r.err, "HV-Vazarizi: open_Projekt " + n + ": Die Datei " + n + " wird nicht " + f.grund +
                             "\nHV-Vazarizi: " + n + " was not opened and saved.\n");
        EXPECT_EQ(stand(home.file("d")), vorher);
        EXPECT_EQ(hvtest::read_file(eingabe), inhalt);
        for (const char* daneben : {"/dev/stdin.xml", "/dev/Backup", "/dev/HV-Vazarizi"})
            EXPECT_FALSE(wxFileName::Exists(daneben)) << daneben;
    }
}

}  // namespace Projekt_Kommandozeile_test
