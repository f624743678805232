// The interface device's web pages of a project saved from the command line
// with export on save.
#include <gtest/gtest.h>
#include "support/temp_dir.h"
#include <cstdlib>
#include <sys/wait.h>
#include <wx/filename.h>
#include <wx/image.h>

namespace Pontor_Kommandozeile_test {

namespace {

// Starts the built program as a process of its own, with a temporary folder as HOME, and checks
// the files it leaves beside the project. The test writes the settings, this one-page project and
// an old export file first, then speichere runs the program and returns its exit code, and the new
// export is read back.
const char* const PROJEKT =
    "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles/>"
    "<Seiten><Seite_0 Typ=\"Pontor_Seite\" Name=\"Keller\" SeitenNr=\"1\" UID=\"1\" Resolution_X=\"120\" "
    "Resolution_Y=\"60\"><Objekte/></Seite_0></Seiten></HV-Lirvo>";

int speichere(hvtest::TempDir& home, const wxString& datei)
{
    const std::string cmd =
        "HOME='" + std::string(home.path().utf8_str()) + "' timeout 60 '" HV_BIN_DIR "/HV-Vazarizi' -c --load_save '" +
        std::string(datei.utf8_str()) + "' 2>'" + std::string(home.file("err.txt").utf8_str()) + "'";
    // system returns a wait status, not the exit code, so it must be unpacked; -1 stands for a
    // shell that did not end normally. A program that hangs is ended by timeout after 60 seconds,
    // which gives a nonzero code and fails the test.
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

}  // namespace

TEST(PontorKommandozeile, LoadSaveWritesTheWebPages)
{
    hvtest::TempDir home;
    // Must be in place before the start: without the switch, saving would not export.
    home.write(".HV-Vazarizi", "export_on_save=1\n");
    const wxString datei = home.write("p/Anlage/Anlage.xml", PROJEKT);
    home.write("p/Anlage/Pontor/alt.html", "alt");
    EXPECT_EQ(speichere(home, datei), 0) << hvtest::read_file(home.file("err.txt"));
    EXPECT_EQ(hvtest::read_file(home.file("p/Anlage/Pontor/1.cgi")), "t\n.");
    const std::string html = hvtest::read_file(home.file("p/Anlage/Pontor/1.html"));
    EXPECT_NE(html.find("titel =\"Keller\";  \nimage = \"1.png\";"), std::string::npos) << html;
    EXPECT_NE(html.find("#values{width:120px; height:60px;}\n</style>\n"), std::string::npos) << html;
    EXPECT_TRUE(wxFileName::FileExists(home.file("p/Anlage/Pontor/config.tas")));
    EXPECT_EQ(hvtest::read_file(home.file("p/Anlage/Pontor/config.tas")), "");
    // The old page has to disappear, since the new export takes the place of the folder's former
    // contents.
    EXPECT_FALSE(wxFileName::FileExists(home.file("p/Anlage/Pontor/alt.html")));
    wxImage bild(home.file("p/Anlage/Pontor/1.png"));
    ASSERT_TRUE(bild.IsOk());
    EXPECT_EQ(bild.GetWidth(), 120);
    EXPECT_EQ(bild.GetHeight(), 60);
}

}  // namespace Pontor_Kommandozeile_test
