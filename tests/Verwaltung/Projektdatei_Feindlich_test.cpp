// Loading hostile and unusual project files: objects of unknown kinds survive a
// load and a save; deep, huge and long input is refused before it can exhaust
// the program.
#include "Verwaltung/Projekt.h"
#include "support/projektfenster.h"
#include "Verwaltung/Projektdatei_Lesen.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Basis/Meldungsbox.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektliste.h"
#include "Anzeigeseite/Webseiteneinstellungen.h"
#include "projekt_testhilfen.h"
#include <wx/file.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sys/wait.h>
#include <wx/filefn.h>

namespace Projektdatei_Feindlich_test {

namespace {

// Fixture for the tests that work inside this process. kopf, seite, gruppen and fuss are joined as
// text into a project file, which a test then either hands to ladefehler to collect the refusal
// messages, or loads and saves through a Projekt and parses again to compare with kind and
// gedruckt. Message boxes raised on the way end up in meldungen instead of on the screen, so a
// test can compare them as a complete, ordered list.
class Projektdatei_Lesen : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        Registry().write_string("export_on_save", "0");
        // The replacement answers wxOK at once, so a load that reports something runs on without a
        // user. It captures this and writes to meldungen, which ties it to the lifetime of the
        // fixture.
        set_Meldungsbox([this](const wxString& text, const wxString& caption, long) {
            meldungen.push_back(caption + ": " + text);
            return int(wxOK);
        });
    }
    void TearDown() override
    {
        // The handler from SetUp points into this fixture, so it has to be taken out before the
        // object and its meldungen are destroyed.
        set_Meldungsbox(nullptr);
        ProjektTest::TearDown();
    }
    // Leaves HV-Lirvo and Seiten open. Whatever is appended stands at page level, and fuss must
    // follow to make the document well formed; some cases leave it out on purpose.
    static std::string kopf() { return "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/>"
                                       "<Netzwerk_Einstellungen/><datFiles/><Seiten>"; }
    static std::string fuss() { return "</Seiten></HV-Lirvo>\n"; }
    // Both arguments go in as raw XML, so a name must already be escaped: "Tief &amp; weit" is
    // reported as "Tief & weit". The tag and UID are fixed, which is why a test that needs a
    // second page writes that one out itself.
    static std::string seite(const std::string& name, const std::string& objekte)
    {
        return "<Seite_0 Typ=\"Lirvo_Seite\" Name=\"" + name + "\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" "
               "Hintergrund_als_PIC=\"JA\"><Objekte>" + objekte + "</Objekte></Seite_0>";
    }
    // `tiefe` groups, one in the other, the innermost holding a link.
    static std::string gruppen(int tiefe)
    {
        // With tiefe 2 this yields Objekt_0, Childs, Child_1, Childs and then the link as Child_1.
        // The outermost group alone is named Objekt_0, being a direct child of Objekte. Each group
        // adds two element levels, itself and its Childs. The closing loop counts down so that the
        // end tags mirror the start tags.
        std::string s;
        for (int i = 0; i < tiefe; ++i)
            s += std::string(i == 0 ? "<Objekt_0" : "<Child_1") + " Objekt_Typ=\"Gruppe_Obj\" IsTemp=\"4\"><Childs>";
        s += "<Child_1 Objekt_Typ=\"LinkObj\" x_l=\"1\" y_o=\"1\" x_r=\"50\" y_u=\"50\"/>";
        for (int i = tiefe - 1; i >= 0; --i)
            s += std::string("</Childs>") + (i == 0 ? "</Objekt_0>" : "</Child_1>");
        return s;
    }
    // The element as the program's writer prints it on its own.
    static wxString gedruckt(const wxXmlNode* e)
    {
        // The document owns its root and deletes it, so it gets a copy and the caller's tree stays
        // intact. The copy takes the children and attributes along but not the siblings. The node
        // is dereferenced here and must not be null.
        wxXmlDocument d;
        d.SetRoot(new wxXmlNode(*e));
        wxStringOutputStream out;
        d.Save(out, 2);
        return out.GetString();
    }
    // Looks at direct children and returns the first of that name. A null element gives null, so
    // calls can be chained down a path and a missing step anywhere shows up as null at the end.
    static const wxXmlNode* kind(const wxXmlNode* e, const wxString& name)
    {
        for (const wxXmlNode* c = e ? e->GetChildren() : nullptr; c; c = c->GetNext())
            if (c->GetName() == name)
                return c;
        return nullptr;
    }
    // Every message shown, as "caption: text".
    std::vector<wxString> meldungen;
};

// The element of a kind the program does not know, with attributes in an
// unusual order and children of its own.
const char* const FREMD = "<Objekt_1 Objekt_Typ=\"Zeiger_Obj\" Farbe=\"#FF0000\" x_l=\"100\" y_o=\"100\" "
                          "x_r=\"200\" y_u=\"140\" Sondertype=\"5\" Winkel=\"-45.5\" Text=\"&lt;Nadel&gt; &amp; Skala\">"
                          "<Skala Teile=\"10\"><Marke Wert=\"0\"/><Marke Wert=\"100\"/></Skala><Notiz>frei</Notiz>"
                          "</Objekt_1>";

TEST_F(Projektdatei_Lesen, ObjectsOfUnknownKindsAreWrittenBackUnchangedInTheirPlace)
{
    const std::string link0 = "<Objekt_0 Objekt_Typ=\"LinkObj\" x_l=\"1\" y_o=\"1\" x_r=\"50\" y_u=\"50\" "
                              "Bezeichnung=\"vorne\"/>";
    const std::string link2 = "<Objekt_2 Objekt_Typ=\"LinkObj\" x_l=\"300\" y_o=\"1\" x_r=\"350\" y_u=\"50\" "
                              "Bezeichnung=\"hinten\"/>";
    // Placeholders the factory knowingly makes nothing of stay away.
    const std::string platzhalter = "<Objekt_3 Objekt_Typ=\"can_dummy\"/><Objekt_4 Objekt_Typ=\"fktObjekt\"/>";
    // In a group, too, and on a second page with a second unknown kind.
    const std::string gruppe = "<Objekt_0 Objekt_Typ=\"Gruppe_Obj\" IsTemp=\"4\"><Childs>"
                               "<Child_1 Objekt_Typ=\"LinkObj\" x_l=\"1\" y_o=\"1\" x_r=\"50\" y_u=\"50\"/>"
                               "<Child_2 Objekt_Typ=\"Neu_Obj\" x_l=\"60\" y_o=\"1\" x_r=\"90\" y_u=\"50\" a=\"1\"/>"
                               "</Childs></Objekt_0>";
    // The unknown kinds are spread on purpose: Zeiger_Obj between two links directly on the first
    // page, Neu_Obj behind a link inside a group on the second. This covers both places an object
    // can be written from.
    const wxString datei = tmp.write(
        "p/demo.xml", kopf() + seite("Eins", link0 + FREMD + link2 + platzhalter) +
                          "<Seite_1 Typ=\"Lirvo_Seite\" Name=\"Zwei\" passwort=\"\" SeitenNr=\"2\" UID=\"2\" "
                          "Hintergrund_als_PIC=\"JA\"><Objekte>" + gruppe + "</Objekte></Seite_1>" + fuss());
    // The save further down writes to this same path, so the original elements have to be parsed
    // before it to have something to compare with.
    wxXmlDocument vorher(datei);
    ASSERT_TRUE(vorher.IsOk());
    {
        // The inner block ends the project's life before the file is read back, so the later
        // checks rest on the file alone.
        Projekt p(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
        // Zeiger_Obj stands first in the file, yet the expected notice lists Neu_Obj first: the
        // kinds are not named in file order.
        ASSERT_NO_THROW(p.load_xml(datei, nullptr, false));
        // One notice for the whole load, naming both kinds.
        EXPECT_EQ(meldungen, std::vector<wxString>{wxString::FromUTF8(
                                 "HV-Vazarizi Message 3.006: Objekte unbekannter Art wurden unverändert "
                                 "übernommen: \"Neu_Obj\", \"Zeiger_Obj\"")});
        Objektliste* liste = p.get_Seitenverwaltung()->get_erste_Seite()->get_aktuelle_Liste();
        // Two links and the unknown object; the placeholders Objekt_3 and Objekt_4 leave nothing
        // in the list.
        EXPECT_EQ(liste->count_Objekte(), 3);
        // In the page it has its edges, but no special type an export could act on.
        Objekt* fremd = liste->get_Objekt(1);
        // Index 1 is the place between the links. The file gives this object Sondertype 5, but the
        // loaded object must answer 0, while the 5 still has to come back in the saved element
        // compared below.
        ASSERT_NE(dynamic_cast<Fremdobjekt*>(fremd), nullptr);
        EXPECT_EQ(fremd->get_Sondertype(), 0);
        EXPECT_EQ(fremd->get_shown_x_r(), 200);
        EXPECT_EQ(fremd->get_Selectable(), 0);
        ASSERT_TRUE(p.save_xml("", nullptr));
    }
    wxXmlDocument nachher(datei);
    ASSERT_TRUE(nachher.IsOk());
    const wxXmlNode* seiten = kind(nachher.GetRoot(), "Seiten");
    const wxXmlNode* objekte = kind(kind(seiten, "Seite_0"), "Objekte");
    // Comparing the whole list catches a changed order, a lost object and a surviving placeholder
    // in one step. Whitespace between elements does not appear as an entry, since wxXmlDocument
    // drops whitespace-only text by default.
    std::vector<wxString> namen;
    for (const wxXmlNode* c = objekte ? objekte->GetChildren() : nullptr; c; c = c->GetNext())
        namen.push_back(c->GetName() + "=" + c->GetAttribute("Objekt_Typ"));
    EXPECT_EQ(namen, (std::vector<wxString>{"Objekt_0=LinkObj", "Objekt_1=Zeiger_Obj", "Objekt_2=LinkObj"}));
    const wxXmlNode* alt = kind(kind(kind(kind(vorher.GetRoot(), "Seiten"), "Seite_0"), "Objekte"), "Objekt_1");
    // Printed text is compared, so the order of attributes, the escaped characters in Text and the
    // nested Skala and Notiz all count.
    EXPECT_EQ(gedruckt(kind(objekte, "Objekt_1")), gedruckt(alt));
    // The member of the group keeps its place behind the link.
    const wxXmlNode* childs = kind(kind(kind(kind(seiten, "Seite_1"), "Objekte"), "Objekt_0"), "Childs");
    ASSERT_NE(childs, nullptr);
    const wxXmlNode* zweites = kind(childs, "Child_2");
    ASSERT_NE(zweites, nullptr);
    EXPECT_EQ(gedruckt(zweites), wxString::FromUTF8("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Child_2 "
                                                   "Objekt_Typ=\"Neu_Obj\" x_l=\"60\" y_o=\"1\" x_r=\"90\" "
                                                   "y_u=\"50\" a=\"1\"/>\n"));
}

TEST_F(Projektdatei_Lesen, GroupsAreFollowedSixtyFourLevelsDeep)
{
    const wxString flach = tmp.write("g/64.xml", kopf() + seite("Tief", gruppen(64)) + fuss());
    EXPECT_TRUE(ladefehler(flach).empty());
    // The depths reach the limit by different routes. 400 groups make 800 element levels, plus
    // four around them and the link, 805 in all and still under the 1024 levels allowed for the
    // file, so the groups themselves must be counted. 30000 groups exceed that bound as well, and
    // the message must still name the page.
    for (int tiefe : {65, 400, 30000}) {
        SCOPED_TRACE(tiefe);
        const wxString datei = tmp.write("g/tief.xml", kopf() + seite("Tief &amp; weit", gruppen(tiefe)) + fuss());
        const wxArrayString a = ladefehler(datei);
        // Exactly one message is expected, and the assertion stops the test before a[0] is read
        // from an empty array.
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0], wxString::FromUTF8("Die Seite \"Tief & weit\" enthält Gruppen, die tiefer als 64 Ebenen "
                                           "verschachtelt sind. Das Projekt wird nicht geladen."));
    }
}

TEST_F(Projektdatei_Lesen, HugeDeepAndLongInputIsRefusedBeforeParsing)
{
    struct Fall
    {
        const char* name;
        std::string inhalt;
        size_t auffuellen;  // bytes the file is extended to (sparse), 0: as it is
        const char* meldung;
    };
    // None of these elements is closed, and the one at page level has no Name, so the message
    // speaks of the file and not of a page.
    std::string verschachtelt;
    for (int i = 0; i < 1000000; ++i)
        verschachtelt += "<a>";
    // Twice the allowed 10000. The type "X" is no known kind, but such elements count as objects
    // too.
    std::string viele;
    for (int i = 0; i < 20000; ++i)
        viele += "<Objekt_" + std::to_string(i) + " Objekt_Typ=\"X\"/>";
    // The attribute and the text are (1 << 20) + 1 = 1048577 bytes long, one byte over 1 MB. The
    // CDATA section has no end, so its length must be noticed while it is still open. In the last
    // case 67108865 bytes are one over 64 MB; rounded to one decimal the message therefore says
    // 64.0 MB although the limit is 64.
    const Fall faelle[] = {
        {"eine Million Elemente ineinander", kopf() + verschachtelt, 0,
         "Die Projektdatei ist tiefer als 1024 Ebenen verschachtelt und wird nicht geladen."},
        {"zu viele Objekte", kopf() + seite("Voll", viele) + fuss(), 0,
         "Die Seite \"Voll\" enthält mehr als 10000 Objekte. Das Projekt wird nicht geladen."},
        {"langes Attribut", kopf() + "<Seite_0 Name=\"" + std::string((1 << 20) + 1, 'x') + "\"/>" + fuss(), 0,
         "Die Projektdatei enthält einen Eintrag von mehr als 1 MB und wird nicht geladen."},
        {"langer Text", kopf() + std::string((1 << 20) + 1, 'x') + fuss(), 0,
         "Die Projektdatei enthält einen Eintrag von mehr als 1 MB und wird nicht geladen."},
        {"langer Kommentar", kopf() + "<!--" + std::string((1 << 20) + 100, 'x') + "-->" + fuss(), 0,
         "Die Projektdatei enthält einen Eintrag von mehr als 1 MB und wird nicht geladen."},
        {"unbeendeter Abschnitt", kopf() + "<![CDATA[" + std::string((1 << 20) + 100, 'x'), 0,
         "Die Projektdatei enthält einen Eintrag von mehr als 1 MB und wird nicht geladen."},
        {"langer Name", kopf() + "<" + std::string((1 << 20) + 100, 'x') + "/>" + fuss(), 0,
         "Die Projektdatei enthält einen Eintrag von mehr als 1 MB und wird nicht geladen."},
        {"eigene Entitäten", "<!DOCTYPE HV-Lirvo [<!ENTITY a \"aaaa\">]>" + kopf() + fuss(), 0,
         "Ungültiges XML-FILE"},
        {"200 MB", kopf(), size_t(200) << 20,
         "Die Projektdatei ist mit 200.0 MB größer als jedes Projekt (höchstens 64 MB) und wird nicht geladen."},
        {"knapp zu groß", kopf(), (size_t(64) << 20) + 1,
         "Die Projektdatei ist mit 64.0 MB größer als jedes Projekt (höchstens 64 MB) und wird nicht geladen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const wxString datei = tmp.write("h/h.xml", f.inhalt);
        if (f.auffuellen) {
            // read_write opens the file without emptying it, and ftruncate then extends it with
            // zero bytes that need no disk space. The wxFile closes at the end of the block,
            // before the load opens the file.
            wxFile d(datei, wxFile::read_write);
            ASSERT_EQ(ftruncate(d.fd(), off_t(f.auffuellen)), 0);
        }
        const wxArrayString a = ladefehler(datei);
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0], wxString::FromUTF8(f.meldung));
    }
}

}

// A batch run refuses a file whose declaration, attributes or encoding the
// load refuses, says why and leaves the file as it was; a file that names
// UTF-8 as "UTF8" is saved with every character it holds.
TEST(ProjektdateiStapellauf, ARefusedFileIsLeftAsItWas)
{
    // This is a plain TEST that runs the built program, so the fixture's protected helpers are out
    // of reach and the pieces are built again here.
    const std::string kopf = "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/>"
                             "<Netzwerk_Einstellungen/><datFiles/><Seiten>";
    const std::string fuss = "</Seiten></HV-Lirvo>\n";
    auto seite = [](const std::string& name) {
        return "<Seite_0 Typ=\"Lirvo_Seite\" Name=\"" + name +
               "\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" Hintergrund_als_PIC=\"JA\"><Objekte/></Seite_0>";
    };
    // The names a0 to a1024 are all different, 1025 of them, so the refusal is due to the number
    // and not to a repeated attribute.
    std::string attribute = "<Seite_0";
    for (int i = 0; i < 1025; ++i)
        attribute += " a" + std::to_string(i) + "=\"\"";
    attribute += "/>";
    // In the first case the declaration lacks its "?>", and the next one in the file stands inside
    // the page name "Is it hot?> yes"; the text up to there must not pass for a declaration.
    const struct
    {
        const char* name;
        std::string bytes;
        const char* meldung;  // null: loaded and saved
    } faelle[] = {
        {"Deklaration endet mit />", "<?xml version=\"1.0\" encoding=\"UTF-8\"/>" + kopf + seite("Is it hot?> yes") + fuss,
         "XML-Datei konnte nicht geöffnet werden"},
        {"zu viele Attribute", kopf + attribute + fuss,
         "Die Projektdatei enthält ein Element mit mehr als 1024 Attributen und wird nicht geladen."},
        {"EUC-JP", "<?xml version=\"1.0\" encoding=\"EUC-JP\"?>" + kopf + seite("\xA4\xA2") + fuss,
         "Die Projektdatei ist in der Zeichenkodierung \"EUC-JP\" geschrieben, die das Programm nicht lesen kann, "
         "und wird nicht geladen."},
        {"UTF8", "<?xml version=\"1.0\" encoding=\"UTF8\"?>" + kopf + seite("Kessel äß€") + fuss, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case gets a home directory of its own, so neither settings nor a Backup directory
        // carry over. lang=de fits the German messages expected below.
        hvtest::TempDir home;
        home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
        const wxString datei = home.write("p/demo/demo.xml", f.bytes);
        // The paths are put in single quotes for the shell and so must not contain one. If the
        // program hangs, timeout ends it after 60 seconds with status 124, which matches neither
        // expected exit code. Standard input is empty, so nothing can wait for an answer.
        const std::string cmd = "HOME='" + std::string(home.path().utf8_str()) + "' timeout 60 '" HV_BIN_DIR
                                "/HV-Vazarizi' -c --load_save '" + std::string(datei.utf8_str()) + "' 2>'" +
                                std::string(home.file("err.txt").utf8_str()) + "' </dev/null";
        // system returns a wait status, not the exit code; WEXITSTATUS has meaning once WIFEXITED
        // holds.
        const int rc = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(rc));
        const std::string err = hvtest::read_file(home.file("err.txt"));
        const std::string gespeichert = hvtest::read_file(datei);
        if (!f.meldung) {
            EXPECT_EQ(WEXITSTATUS(rc), 0) << err;
            // The declaration has 38 characters and its newline makes 39. The file came in
            // declared as "UTF8" and must go out as "UTF-8".
            EXPECT_EQ(gespeichert.substr(0, 39), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
            EXPECT_NE(gespeichert.find("Name=\"Kessel äß€\""), std::string::npos) << gespeichert;
            continue;
        }
        EXPECT_EQ(WEXITSTATUS(rc), 1) << err;
        // The colon before and the newline after pin the message down as the complete end of a
        // line, whatever prefix the program prints.
        EXPECT_NE(err.find(": " + std::string(f.meldung) + "\n"), std::string::npos) << err;
        EXPECT_EQ(gespeichert, f.bytes);
        EXPECT_FALSE(wxDirExists(home.file("p/demo/Backup")));
    }
}

// An empty background colour of a controller or interface-device page, or of
// the project settings, means the default colour and is taken without a word;
// a text that is no colour is still reported.
TEST_F(Projektdatei_Lesen, AnEmptyBackgroundColourMeansTheDefaultWithoutAWarning)
{
    // The same colour goes into three places: the project settings, a Morsk_Seite and a
    // Pontor_Seite. One bad value therefore gives three messages, expected in that order.
    const auto seiten = [](const std::string& farbe) {
        return "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen Pontor_Hintergr_Farbe=\"" + farbe +
               "\"/><Netzwerk_Einstellungen/><datFiles/><Seiten>"
               "<Seite_0 Typ=\"Morsk_Seite\" Name=\"Regler\" SeitenNr=\"1\" UID=\"1\" Resolution_X=\"430\" "
               "Resolution_Y=\"242\" Hintergr_lokal=\"" +
               farbe +
               "\"><Objekte/></Seite_0>"
               "<Seite_1 Typ=\"Pontor_Seite\" Name=\"Keller\" SeitenNr=\"1\" UID=\"2\" Resolution_X=\"120\" "
               "Resolution_Y=\"60\" Hintergr_lokal=\"" +
               farbe + "\"><Objekte/></Seite_1>" + fuss();
    };
    const struct
    {
        const char* farbe;
        std::vector<wxString> meldungen;
    } faelle[] = {
        {"", {}},
        {"blau?",
         {wxString::FromUTF8("HV-Vazarizi Message 1.080: Die Hintergrundfarbe \"blau?\" der Projekteinstellungen ist "
                             "keine gültige Farbe; es gilt #FFFFFF."),
          wxString::FromUTF8("HV-Vazarizi Message 1.080: Die Seite \"Regler\": Die Hintergrundfarbe \"blau?\" ist "
                             "keine gültige Farbe; es gilt rgb(255, 255, 255)."),
          wxString::FromUTF8("HV-Vazarizi Message 1.080: Die Seite \"Keller\": Die Hintergrundfarbe \"blau?\" ist "
                             "keine gültige Farbe; es gilt rgb(255, 255, 255).")}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.farbe);
        // Both cases share the fixture, so messages of an earlier pass must not count for the
        // next.
        meldungen.clear();
        const wxString datei = tmp.write("p/demo.xml", seiten(f.farbe));
        Projekt p(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
        ASSERT_NO_THROW(p.load_xml(datei, nullptr, false));
        EXPECT_EQ(meldungen, f.meldungen);
        // Both the empty and the invalid colour must end at the default. It is spelled "#FFFFFF"
        // in the settings but "rgb(255, 255, 255)" on the pages, and these are compared as text.
        EXPECT_EQ(p.get_GlobaleEinstellungen()->Pontor_Hintergr_Farbe, "#FFFFFF");
        for (Anzeigeseite* s = p.get_Seitenverwaltung()->get_erste_Seite(); s; s = s->get_next_Seite()) {
            auto* w = dynamic_cast<Webseiteneinstellungen*>(s);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->get_Hintergr_lokal(), "rgb(255, 255, 255)");
        }
    }
}

// A font of a fractional size (the value of a value-change group on an
// interface-device page: the controller's font 6 becomes 11.25 points) keeps
// its size through a load and a save.
TEST_F(Projektdatei_Lesen, AFractionalFontSizeSurvivesLoadAndSave)
{
    // The size is the second field. The string is compared whole after the save, so 11.25 must
    // return with the same digits and a decimal point, not rounded and not with a comma.
    const std::string schrift = "1;11.25;-15;0;0;0;700;0;0;0;0;0;0;0;0;DejaVu Sans";
    const wxString datei =
        tmp.write("p/demo.xml",
                  kopf() +
                      "<Seite_0 Typ=\"Pontor_Seite\" Name=\"Keller\" SeitenNr=\"1\" UID=\"2\" Resolution_X=\"800\" "
                      "Resolution_Y=\"600\" Hintergr_lokal=\"#FFFFFF\"><Objekte>"
                      "<Objekt_0 Objekt_Typ=\"Gruppe_Obj\" IsTemp=\"4\"><Childs>"
                      "<Child_1 Objekt_Typ=\"CAN_Pontor_Obj\" x_l=\"50\" y_o=\"0\" x_r=\"100\" y_u=\"50\" Text=\"XXX\" "
                      "font=\"" +
                      schrift +
                      "\"/>"
                      "</Childs></Objekt_0></Objekte></Seite_0>" +
                      fuss());
    {
        Projekt p(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
        ASSERT_NO_THROW(p.load_xml(datei, nullptr, false));
        // The streamed front() is evaluated when the expectation fails, that is, when there is at
        // least one message.
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();  // the value is of a known kind
        ASSERT_TRUE(p.save_xml("", nullptr));
    }
    wxXmlDocument nachher(datei);
    ASSERT_TRUE(nachher.IsOk());
    // The value sits one level deeper than a plain object, under the group's Childs, so this also
    // shows that the font survives inside a group.
    const wxXmlNode* objekte = kind(kind(kind(nachher.GetRoot(), "Seiten"), "Seite_0"), "Objekte");
    const wxXmlNode* wert = kind(kind(kind(objekte, "Objekt_0"), "Childs"), "Child_1");
    ASSERT_NE(wert, nullptr);
    EXPECT_EQ(wert->GetAttribute("Objekt_Typ"), "CAN_Pontor_Obj");
    EXPECT_EQ(wert->GetAttribute("font"), schrift);
}

}  // namespace Projektdatei_Feindlich_test
