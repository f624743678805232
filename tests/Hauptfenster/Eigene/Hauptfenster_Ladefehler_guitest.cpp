// A project whose page list holds thousands of elements that build no page is
// refused with one short message: a reason given for several pages names their
// count and the first few, and after the first ten reasons the rest are
// counted. A line a page made a box of tens of thousands of lines, which did
// not appear within a minute, and as many lines on a batch run's error output.
#include "hauptfenster_testhilfen.h"
#include "Verwaltung/Projektverwaltung.h"
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace Hauptfenster_Ladefehler_guitest {

namespace {
constexpr int UNBEKANNTE = 20000;
constexpr int ZU_TIEF = 11;

// 20,000 page elements of no known page type, one without a type, and eleven
// touch pages whose groups are nested deeper than any page may hold them
// (each refused with its own name in its reason).
std::string projekt_mit_kaputten_Seiten()
{
    std::string seiten;
    for (int s = 0; s < UNBEKANNTE; ++s)
        seiten += "<Seite_" + std::to_string(s) + " Typ=\"Unbekannt\" Name=\"Seite " + std::to_string(s) + "\"/>";
    seiten += "<Seite_ohne_Typ/>";
    for (int s = 0; s < ZU_TIEF; ++s) {
        seiten += "<Seite_T Typ=\"Lirvo_Seite\" Name=\"Tief " + std::to_string(s) + "\"><Objekte>";
        for (int g = 0; g < 65; ++g)
            seiten += "<Objekt_0 Objekt_Typ=\"Gruppe_Obj\"><Childs>";
        for (int g = 0; g < 65; ++g)
            seiten += "</Childs></Objekt_0>";
        seiten += "</Objekte></Seite_T>";
    }
    return "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles/>"
           "<Seiten>" +
           seiten + "</Seiten></HV-Lirvo>";
}

// The reasons as the message gives them, a line each.
std::string erwartete_Gruende()
{
    std::string z = "Ungültiger Seiten Typ (20000 Seiten: \"Seite 0\", \"Seite 1\", \"Seite 2\", …)\n"
                    "Ungültiges xml File\n";
    for (int s = 0; s < 8; ++s)
        z += "Die Seite \"Tief " + std::to_string(s) +
             "\" enthält Gruppen, die tiefer als 64 Ebenen verschachtelt sind. Das Projekt wird nicht geladen.\n";
    return z + "… und 3 weitere Gründe";
}

// The main window, shown, on settings of its own.
using Ladefehler = hvtest::HauptfensterTest;
}  // namespace

TEST_F(Ladefehler, ThousandsOfPagesThatBuildNothingGiveOneShortMessageInTheWindow)
{
    const wxString datei = tmp.write("p/Kaputt/Kaputt.xml", projekt_mit_kaputten_Seiten());
    EXPECT_FALSE(w->open_Projekt(datei, false));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.018");
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8(erwartete_Gruende()));
    EXPECT_EQ(w->get_Projektverwaltung()->count_Projekte(), 0);
}

// The batch run says the same in as many lines, and fails.
TEST_F(Ladefehler, ThousandsOfPagesThatBuildNothingGiveAFewLinesOnABatchRunsErrorOutput)
{
    const wxString datei = tmp.write("p/Kaputt/Kaputt.xml", projekt_mit_kaputten_Seiten());
    tmp.write("home/.HV-Vazarizi", "lang=de\nexport_on_save=0\n");
    const std::string name = datei.utf8_string();
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY HOME='" + tmp.file("home").utf8_string() +
                            "' timeout 120 '" HV_BIN_DIR "/HV-Vazarizi' -c --load_save '" + name + "' 2>'" +
                            tmp.file("err.txt").utf8_string() + "'";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 1);
    EXPECT_EQ(hvtest::read_file(tmp.file("err.txt")), "HV-Vazarizi: open_Projekt " + name + ": " + erwartete_Gruende() +
                                                          "\nHV-Vazarizi: " + name + " was not opened and saved.\n");
}

}  // namespace Hauptfenster_Ladefehler_guitest
