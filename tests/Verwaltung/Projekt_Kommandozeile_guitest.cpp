// The program opens and saves a project from the command line ("-ls"): the
// main window's open and save go through the project manager.
#include <gtest/gtest.h>
#include "support/temp_dir.h"
#include <cstdlib>
#include <sys/wait.h>
#include <wx/filefn.h>
#include <wx/xml/xml.h>

// These tests start the built program as a child process on a small project in a temporary home
// and judge it by its exit status, its error output and the files it leaves. Each first writes the
// settings file into that home, because it decides whether saving also exports, and the program
// finds it through HOME. They cover a plain save, a save with export and an export that cannot be
// written.
TEST(ProjektKommandozeile, LoadSaveWritesTheProjectAgain)
{
    hvtest::TempDir home;
    // Answered before: the export question would wait for a click.
    home.write(".HV-Vazarizi", "export_on_save=0\n");
    const wxString datei = home.write("p/demo/demo.xml",
                                      "<HV-Lirvo Version=\"1.4\" Austausch=\"1\" FTP_PW=\"x\"><globale_Einstellungen "
                                      "CAN_Knoten=\"7\"/><Netzwerk_Einstellungen/><datFiles/><Seiten/></HV-Lirvo>");
    // The paths stand in single quotes so that the shell keeps blanks in them together. Error
    // output goes to a file that is shown if the exit status is wrong.
    const std::string cmd = "HOME='" + std::string(home.path().utf8_str()) + "' '" HV_BIN_DIR "/HV-Vazarizi' -ls '" +
                            std::string(datei.utf8_str()) + "' 2>'" + std::string(home.file("err.txt").utf8_str()) +
                            "'";
    const int rc = std::system(cmd.c_str());
    // The exit status has a meaning only if the program ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 0) << hvtest::read_file(home.file("err.txt"));
    wxXmlDocument doc(datei);
    ASSERT_TRUE(doc.IsOk());
    // The fallback "fehlt" appears only if the attribute is absent, so the password in the loaded
    // file was not written back.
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
    // A leftover from an earlier export: the project has one page and none that belongs to this
    // name, so the export has to delete it.
    home.write("p/demo/LIRVO/5.raw", "alt");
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
    // The length is given because the literal contains zero bytes; without it the string would end
    // after the first byte.
    EXPECT_EQ(zwei.substr(0, 16), std::string("\x02\x00\x00\x00\x00\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 16));
    EXPECT_EQ(hvtest::read_file(home.file("p/demo/LIRVO/settings.ct")).size(), 1960u);
    // The project has no messages, and the file is still written at its full size, filled with
    // zeros.
    EXPECT_EQ(hvtest::read_file(home.file("p/demo/LIRVO/messages.ct")), std::string(1024, '\0'));
    EXPECT_FALSE(wxFileExists(home.file("p/demo/LIRVO/5.raw")));
    EXPECT_TRUE(wxFileExists(home.file("p/demo/HV-Vazarizi/2.png")));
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
    // An ordinary file takes the name of the export folder, so the folder cannot be created, not
    // even by root.
    home.write("p/demo/LIRVO", "kein Ordner");
    // Should the program hang, for example at a dialog, timeout ends it after 60 seconds with
    // status 124, and the check for 1 fails instead of waiting forever.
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
