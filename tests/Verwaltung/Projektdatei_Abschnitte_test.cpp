// A batch run ("-c --load_save") finds the sections of a project file, a page's
// object list and the messages by their names: an element a hand edit or
// another tool put among them shifts nothing. A file whose pages or objects the
// load could not place is not saved over: the run fails with the message and
// leaves the file (and its folder) as it was.
#include <gtest/gtest.h>
#include "support/temp_dir.h"
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <wx/filefn.h>

namespace Projektdatei_Abschnitte_test {

namespace {

// A touch page with a shape, a group and a line, a text page, a controller
// page, and two messages: each section and list of the file holds something a
// shifted reading would lose.
const char* const Projekt =
    "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen CAN_Knoten=\"7\"/>"
    "<Netzwerk_Einstellungen IP_Address=\"3232235777\"/><datFiles><maxdatFiles max_numb_dat=\"2\"/></datFiles>"
    "<Seiten><Seite_0 Typ=\"Lirvo_Seite\" Name=\"Start\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" "
    "Hintergrund_als_PIC=\"JA\"><Objekte>"
    "<Objekt_0 Objekt_Typ=\"Rectangle_Obj\" x_l=\"10\" y_o=\"10\" x_r=\"60\" y_u=\"40\"/>"
    "<Objekt_1 Objekt_Typ=\"Gruppe_Obj\" IsTemp=\"4\" x_l=\"1\" y_o=\"1\" x_r=\"80\" y_u=\"80\"><Childs>"
    "<Child_1 Objekt_Typ=\"LinkObj\" x_l=\"1\" y_o=\"1\" x_r=\"50\" y_u=\"50\" Ziel=\"1\"/>"
    "<Child_2 Objekt_Typ=\"Circle_Obj\" x_l=\"60\" y_o=\"60\" x_r=\"80\" y_u=\"80\"/></Childs></Objekt_1>"
    "<Objekt_2 Objekt_Typ=\"Linie_Obj\"><Points><point_0 x=\"1\" y=\"1\"/><point_1 x=\"30\" y=\"40\"/></Points>"
    "</Objekt_2></Objekte></Seite_0>"
    "<Seite_1 Typ=\"TextFo_Seite\" Name=\"Text\" SeitenNr=\"1\" UID=\"2\"><Objekte>"
    "<Objekt_0 Objekt_Typ=\"Text_Obj_TextFo\" x_l=\"0\" y_o=\"0\" x_r=\"100\" y_u=\"10\" Text=\"Hallo\"/>"
    "</Objekte></Seite_1>"
    "<Seite_2 Typ=\"Morsk_Seite\" Name=\"qzd 1\" SeitenNr=\"1\" UID=\"3\" Resolution_X=\"430\" Resolution_Y=\"242\">"
    "<Objekte><Objekt_0 Objekt_Typ=\"Rectangle_Obj\" x_l=\"5\" y_o=\"5\" x_r=\"50\" y_u=\"30\"/></Objekte></Seite_2>"
    "</Seiten><Meldungen>"
    "<Meldung_1 Meldung_AD=\"3\" Meldung_Knoten=\"5\" Meldung_UID=\"1\" Meldung_Seitenname=\"Start\"/>"
    "<Meldung_2 Meldung_AD=\"4\" Meldung_Knoten=\"6\" Meldung_UID=\"1\" Meldung_Seitenname=\"Start\"/>"
    "</Meldungen></HV-Lirvo>";

struct Lauf
{
    int status;  // 124: the run did not end within the limit
    std::string err;
};

// Writes `inhalt` as the project file p/demo/demo.xml below `home` and runs
// the program's batch load and save on it.
Lauf lade_speichere(const hvtest::TempDir& home, const std::string& inhalt)
{
    home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
    const wxString datei = home.write("p/demo/demo.xml", inhalt);
    const std::string cmd = "HOME='" + home.path().utf8_string() +
                            "' timeout 60 '" HV_BIN_DIR "/HV-Vazarizi' -c --load_save '" + datei.utf8_string() +
                            "' 2>'" + home.file("err.txt").utf8_string() + "' </dev/null";
    const int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, hvtest::read_file(home.file("err.txt"))};
}

// `text` with the first `alt` replaced by `neu`.
std::string ersetzt(std::string text, const std::string& alt, const std::string& neu)
{
    const size_t stelle = text.find(alt);
    EXPECT_NE(stelle, std::string::npos) << alt;
    if (stelle != std::string::npos)
        text.replace(stelle, alt.size(), neu);
    return text;
}

// The whole element of `name` (from "<name " to its "/>" line end) in `text`.
std::string element(const std::string& text, const std::string& name)
{
    const size_t a = text.find("<" + name + " ");
    const size_t e = a == std::string::npos ? a : text.find("/>", a);
    return e == std::string::npos ? std::string() : text.substr(a, e + 2 - a);
}

// `text` with `a` and the `b` behind it in each other's place.
std::string vertauscht(const std::string& text, const std::string& a, const std::string& b)
{
    const size_t pa = text.find(a), pb = text.find(b);
    if (a.empty() || b.empty() || pa == std::string::npos || pb == std::string::npos || pb < pa + a.size()) {
        ADD_FAILURE() << a << " before " << b;
        return text;
    }
    return text.substr(0, pa) + b + text.substr(pa + a.size(), pb - pa - a.size()) + a + text.substr(pb + b.size());
}

// The project as the program writes it into `home`.
std::string gespeichert(const hvtest::TempDir& home)
{
    const Lauf r = lade_speichere(home, Projekt);
    EXPECT_EQ(r.status, 0) << r.err;
    return hvtest::read_file(home.file("p/demo/demo.xml"));
}

// Where two texts begin to differ, with a little of each from there; empty when they are equal.
std::string Unterschied(const std::string& a, const std::string& b)
{
    if (a == b)
        return std::string();
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const size_t von = i < 80 ? 0 : i - 80;
    return "at byte " + std::to_string(i) + ":\n" + a.substr(von, 240) + "\n---\n" + b.substr(von, 240);
}

}  // namespace

// A file the program wrote reads back to the same bytes; with an element of
// no known name (a note) before a section or a page's object list, among the
// messages, or with the messages in another order, it reads as without them:
// the save writes the same bytes again.
TEST(ProjektdateiAbschnitte, SectionsListsAndMessagesAreFoundByTheirNames)
{
    hvtest::TempDir home;
    const std::string datei = gespeichert(home);
    ASSERT_NE(datei.find("<Meldung_32 "), std::string::npos) << datei;
    const std::string notiz = "<Notiz Text=\"von Hand\"/>";
    struct Fall
    {
        const char* name;
        std::string inhalt;
    };
    const Fall faelle[] = {
        {"as the program wrote it", datei},
        {"a note before the pages", ersetzt(datei, "<Seiten>", notiz + "<Seiten>")},
        {"a note before the settings", ersetzt(datei, "<globale_Einstellungen ", notiz + "<globale_Einstellungen ")},
        {"a note before the messages", ersetzt(datei, "<Meldungen>", notiz + "<Meldungen>")},
        {"a note among the messages", ersetzt(datei, "<Meldungen>", "<Meldungen>" + notiz)},
        {"the messages in another order", vertauscht(datei, element(datei, "Meldung_1"), element(datei, "Meldung_2"))},
        {"a note before a page's objects", ersetzt(datei, "<Objekte>", notiz + "<Objekte>")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Lauf r = lade_speichere(home, f.inhalt);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("Message"), std::string::npos) << r.err;
        EXPECT_EQ(Unterschied(hvtest::read_file(home.file("p/demo/demo.xml")), datei), "");
    }
}

// Pages or objects standing where the load does not take them: the run says
// which element it could not read and fails; the project file stays byte for
// byte, and neither a backup nor the project's own folder is made.
TEST(ProjektdateiAbschnitte, AFileWhosePagesOrObjectsTheLoadCouldNotPlaceIsNotSavedOver)
{
    const std::string datei = gespeichert(hvtest::TempDir());
    const std::string objekt = "<Objekt_0 Objekt_Typ=\"Rectangle_Obj\" x_l=\"1\" y_o=\"1\" x_r=\"9\" y_u=\"9\"/>";
    struct Fall
    {
        const char* name;
        std::string inhalt;
        const char* element;  // as the message names it
    };
    const Fall faelle[] = {
        {"the pages under another name",
         ersetzt(ersetzt(datei, "<Seiten>", "<Seitenliste>"), "</Seiten>", "</Seitenliste>"),
         "<Seitenliste> in <HV-Lirvo>"},
        {"a page beside the pages", ersetzt(datei, "<Meldungen>", "<Seite_9 Typ=\"Lirvo_Seite\"/><Meldungen>"),
         "<Seite_9> in <HV-Lirvo>"},
        {"a page's objects in an element of their own",
         ersetzt(ersetzt(datei, "<Objekte>", "<Alt><Objekte>"), "</Objekte>", "</Objekte></Alt>"),
         "<Alt> in <Seite_0>"},
        {"an object outside the page's list", ersetzt(datei, "<Objekte>", objekt + "<Objekte>"),
         "<Objekt_0> in <Seite_0>"},
        {"a second object list", ersetzt(datei, "</Objekte>", "</Objekte><Objekte>" + objekt + "</Objekte>"),
         "<Objekte> in <Seite_0>"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        hvtest::TempDir home;
        const Lauf r = lade_speichere(home, f.inhalt);
        const std::string pfad = home.file("p/demo/demo.xml").utf8_string();
        EXPECT_EQ(r.status, 1) << r.err;
        // After what the load had to say (the messages of pages it did not find).
        const size_t meldung = r.err.find("HV-Vazarizi Message 1.078: ");
        EXPECT_EQ(meldung == std::string::npos ? r.err : r.err.substr(meldung),
                  "HV-Vazarizi Message 1.078: Das Projekt wird nicht gespeichert: Die Projektdatei " + pfad +
                      " enthält das Element " + f.element +
                      ", das beim Laden nicht gelesen werden konnte und Seiten oder Objekte enthalten kann. Die "
                      "Datei bleibt unverändert.\nHV-Vazarizi: " +
                      pfad + " was not opened and saved.\n");
        EXPECT_EQ(Unterschied(hvtest::read_file(pfad), f.inhalt), "");
        EXPECT_FALSE(wxDirExists(home.file("p/demo/Backup")));
        EXPECT_FALSE(wxDirExists(home.file("p/demo/HV-Vazarizi")));
    }
}

}  // namespace Projektdatei_Abschnitte_test
