// The controller file of a project saved from the command line with export on
// save: written without a window, or the run ends in failure with nothing left.
#include <gtest/gtest.h>
#include "Geraetedateien/Morsk_Seitendatei.h"
#include "Anzeigeseite/morsk_dekoder.h"
#include "support/seitenfolge_xml.h"
#include "support/temp_dir.h"
#include <cstdlib>
#include <sys/wait.h>
#include <wx/dir.h>
#include <wx/filefn.h>

namespace Morsk_Kommandozeile_test {

namespace {

const char* const PROJEKT =
    "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles/>"
    "<Seiten><Seite_0 Typ=\"Morsk_Seite\" Name=\"qzd 1\" SeitenNr=\"1\" UID=\"1\" Resolution_X=\"430\" "
    "Resolution_Y=\"242\"><Objekte/></Seite_0></Seiten></HV-Lirvo>";

int speichere(hvtest::TempDir& home, const wxString& datei)
{
    const std::string cmd = "HOME='" + std::string(home.path().utf8_str()) + "' timeout 60 '" HV_BIN_DIR
                            "/HV-Vazarizi' -c --load_save '" + std::string(datei.utf8_str()) + "' 2>'" +
                            std::string(home.file("err.txt").utf8_str()) + "'";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

}  // namespace

TEST(MorskKommandozeile, LoadSaveWritesTheControllerFile)
{
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "export_on_save=1\n");
    const wxString datei = home.write("p/Anlage/Anlage.xml", PROJEKT);
    EXPECT_EQ(speichere(home, datei), 0) << hvtest::read_file(home.file("err.txt"));
    const std::string d = hvtest::read_file(home.file("p/Anlage/Morsk/Anlage.qzd"));
    hvtest::Morsk_Datei f;
    std::string fehler;
    ASSERT_TRUE(hvtest::dekodiere_Morsk(std::vector<uint8_t>(d.begin(), d.end()), reglerdatei::Schluessel(), f, fehler))
        << fehler;
    EXPECT_EQ(f.textkopf, reglerdatei::Textkopf(false, d.size() - 256));
    ASSERT_EQ(f.seiten.size(), 1u);
    EXPECT_EQ(f.seiten[0].hintergrund.size(), 208136u);
}

TEST(MorskKommandozeile, LoadSaveFailsWhenTheFileCannotBeWritten)
{
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "export_on_save=1\n");
    const wxString datei = home.write("p/Anlage/Anlage.xml", PROJEKT);
    home.write("p/Anlage/Morsk", "kein Ordner");
    EXPECT_EQ(speichere(home, datei), 1);
    const std::string err = hvtest::read_file(home.file("err.txt"));
    EXPECT_NE(err.find("HV-Vazarizi Message 2.008"), std::string::npos) << err;
    EXPECT_EQ(hvtest::read_file(home.file("p/Anlage/Morsk")), "kein Ordner");
    // Nothing half-written beside it.
    wxArrayString dateien;
    wxDir::GetAllFiles(home.file("p/Anlage"), &dateien, "*.qzd");
    EXPECT_TRUE(dateien.IsEmpty());
}

// A batch run of a project with more pages than the file holds writes the
// file and says on standard error how many pages were left out (before, it
// said nothing).
TEST(MorskKommandozeile, LoadSaveNamesThePagesLeftOut)
{
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "export_on_save=1\nlang=de\n");
    const std::string seiten =
        hvtest::Seitenfolge_xml(352, "Morsk_Seite", "qzd", " Resolution_X=\"430\" Resolution_Y=\"242\"");
    const wxString datei = home.write("p/Anlage/Anlage.xml",
                                      "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/>"
                                      "<Netzwerk_Einstellungen/><datFiles/><Seiten>" +
                                          seiten + "</Seiten></HV-Lirvo>");
    EXPECT_EQ(speichere(home, datei), 0);
    const std::string err = hvtest::read_file(home.file("err.txt"));
    EXPECT_NE(err.find("HV-Vazarizi Message 1.075: \"Anlage.qzd\" nimmt höchstens 350 Seiten auf: 2 Seiten wurden "
                       "nicht exportiert.\n"),
              std::string::npos)
        << err;
    const std::string d = hvtest::read_file(home.file("p/Anlage/Morsk/Anlage.qzd"));
    hvtest::Morsk_Datei f;
    std::string fehler;
    ASSERT_TRUE(hvtest::dekodiere_Morsk(std::vector<uint8_t>(d.begin(), d.end()), reglerdatei::Schluessel(), f, fehler))
        << fehler;
    EXPECT_EQ(f.seiten.size(), 350u);
}

// Opening a project shows and draws its first page, and drawing fits a value
// to its text: a save from the command line writes what a save after opening
// in the window writes, the first page's value fitted, the second's as it was.
TEST(MorskKommandozeile, LoadSaveWritesTheFirstPageAsTheOpenedWindowDrawsIt)
{
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "export_on_save=0\nAnzahlBackups=0\n");
    const std::string seiten = hvtest::Seitenfolge_xml(
        2, "Morsk_Seite", "qzd", " Resolution_X=\"430\" Resolution_Y=\"242\"",
        "<Objekt_0 x_l=\"4\" y_o=\"4\" x_r=\"42\" y_u=\"24\" Bezeichnung=\"Wert\" font_size=\"6\" Text=\"XXX\" "
        "can_knoten=\"1\" can_index=\"8192\" can_subindex=\"1\" Objekt_Typ=\"CAN_Qztech_Obj\"/>");
    const wxString datei =
        home.write("p/Anlage/Anlage.xml", "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/>"
                                          "<Netzwerk_Einstellungen/><datFiles/><Seiten>" +
                                              seiten + "</Seiten></HV-Lirvo>");
    ASSERT_EQ(speichere(home, datei), 0) << hvtest::read_file(home.file("err.txt"));
    const std::string xml = hvtest::read_file(datei);
    const size_t zweite = xml.find("<Seite_1 ");
    ASSERT_NE(zweite, std::string::npos);
    EXPECT_NE(xml.substr(0, zweite).find("<Objekt_0 x_l=\"4\" y_o=\"4\" x_r=\"34\" y_u=\"19\""), std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<Objekt_0 x_l=\"4\" y_o=\"4\" x_r=\"42\" y_u=\"24\"", zweite), std::string::npos) << xml;
}

}  // namespace Morsk_Kommandozeile_test
