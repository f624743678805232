/*
 * Saves and loads projects in a temporary folder and checks the XML that is written, the message
 * boxes that appear and the state of the loaded project. A test either sets up a project in memory
 * and saves it, or writes a small XML by hand and loads it; many then save again and compare the
 * bytes. The base fixture gathers the boxes in `boxen`, which goes on filling within a test, so it
 * has to be cleared before a later step is judged by it. The failure tests share one pattern: read
 * the file first, make the save fail, then expect the same bytes and no temporary file left over.
 */
#include "Verwaltung/Projekt.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "support/projektfenster.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/TreeVerwaltung.h"
#include "Trees/myTrees.h"
#include "Trees/Baumobjekte.h"
#include "Objekt/Aenderung.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "projekt_seiten.h"
#include "support/wx_asserts.h"
#include "Basis/Datenverzeichnis.h"
#include "projekt_testhilfen.h"
#include "support/gui_helpers.h"
#include <wx/log.h>
#include <wx/xml/xml.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/dir.h>
#include <algorithm>
#include <functional>
#include <memory>

namespace Projekt_test {

namespace {

// Both builders hand the project to the test, which owns it. A test may keep two alive at once, as
// the round trip does with `p` and `q` on the same file.
class ProjektDatei : public hvtest::ProjektTest
{
protected:
    // Creates the folder with its parents, but no project file: that appears with the first
    // `save_xml("")`, as `ordner/name.xml`. The name is therefore given without an extension.
    std::unique_ptr<Projekt> neues(const wxString& ordner, const wxString& name = "demo")
    {
        wxFileName::Mkdir(ordner, 0777, wxPATH_MKDIR_FULL);
        return std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(ordner, name), nullptr);
    }
    // An exception from `load_xml` passes straight through to the test, so this suits files that
    // are expected to open. Tests of refused files use `ladefehler` and look at the messages it
    // returns.
    std::unique_ptr<Projekt> geladen(const wxString& datei)
    {
        // The project takes its path without the extension, the same form `neues` gives it:
        // "a/a.xml" becomes "a/a". `GetName` cuts off just the last extension.
        auto p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen),
                                           wxFileName(datei).GetPath() + "/" + wxFileName(datei).GetName(), nullptr);
        p->load_xml(datei, nullptr, false);
        return p;
    }
    // A minimal project file around the given root attributes and sections.
    wxString schreibe(const wxString& name, const std::string& root_attr, const std::string& innen)
    {
        // Both strings go into the file as they are, without escaping, so the caller must pass
        // valid attribute text and well-formed elements. A single space is put before the
        // attributes.
        return tmp.write(name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HV-Lirvo " + root_attr + ">" + innen +
                                   "</HV-Lirvo>\n");
    }
    // Temporary files left in a folder.
    static std::vector<wxString> reste(const wxString& ordner)
    {
        std::vector<wxString> r;
        wxDir d(ordner);
        wxString name;
        // The search includes hidden files, so a temporary file whose name starts with a dot is
        // found too. It stays in this one folder and does not enter subfolders.
        for (bool ok = d.GetFirst(&name, "*.tmp", wxDIR_FILES | wxDIR_HIDDEN); ok; ok = d.GetNext(&name))
            r.push_back(name);
        return r;
    }
    // The smallest content a load accepts: with "Seiten" left out the file is refused, see the
    // case "drei Teile" below. "Meldungen" may be absent, which is why it is not among them.
    static constexpr const char* vier_Teile =
        "<globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles/><Seiten/>";
};

// Pins the layout of a project saved with its defaults. Other tests reach sections by counting
// `GetNext` steps, so a new section or a changed order breaks them as well.
TEST_F(ProjektDatei, NewProjectFileLayout)
{
    auto p = neues(tmp.file("p"));
    ASSERT_TRUE(p->save_xml("", nullptr));
    wxXmlDocument doc(tmp.file("p/demo.xml"));
    ASSERT_TRUE(doc.IsOk());
    const wxXmlNode* root = doc.GetRoot();
    EXPECT_EQ(root->GetName(), "HV-Lirvo");
    EXPECT_EQ(root->GetAttribute("Version"), "1.4");
    EXPECT_EQ(root->GetAttribute("Austausch"), "1");
    EXPECT_EQ(root->GetAttribute("Pfad"), tmp.file("p/demo"));
    EXPECT_EQ(root->GetAttribute("v"), "1.31.0");
    std::vector<wxString> namen;
    for (wxXmlNode* c = root->GetChildren(); c; c = c->GetNext())
        if (c->GetType() == wxXML_ELEMENT_NODE)
            namen.push_back(c->GetName());
    const std::vector<wxString> erwartet = {"globale_Einstellungen", "Netzwerk_Einstellungen", "datFiles", "Seiten",
                                           "Meldungen"};
    // Compares the order as well as the names. The list is complete, so an additional section
    // fails here too.
    EXPECT_EQ(namen, erwartet);
    const wxXmlNode* g = root->GetChildren();
    EXPECT_EQ(g->GetAttribute("Highest_ID"), "0");
    // Two steps from the settings, past the network section, lead to "datFiles". Counting works
    // although the file is indented, because wxXmlDocument drops text nodes of pure white space
    // when it loads with its default flags.
    const wxXmlNode* dat = g->GetNext()->GetNext();
    ASSERT_TRUE(dat->GetChildren());
    EXPECT_EQ(dat->GetChildren()->GetName(), "maxdatFiles");
    // With no data file in the project the highest number is written as -1, and the list holds
    // this one element and no file entry.
    EXPECT_EQ(dat->GetChildren()->GetAttribute("max_numb_dat"), "-1");
    EXPECT_FALSE(dat->GetChildren()->GetNext());
    // From "datFiles" past "Seiten" to "Meldungen", then down to its first message.
    const wxXmlNode* m = dat->GetNext()->GetNext()->GetChildren();
    int n = 0;
    // Element names count from 1 while the slots in the settings count from 0: slot 0 is written
    // as "Meldung_1", slot 31 as "Meldung_32".
    for (; m; m = m->GetNext(), ++n)
        EXPECT_EQ(m->GetName(), wxString::Format("Meldung_%i", n + 1));
    EXPECT_EQ(n, 32);
    const std::string text = hvtest::read_file(tmp.file("p/demo.xml"));
    // `rfind` with position 0 can match at the very start of the text and nowhere else, so this is
    // a test for the prefix, including the line break after the XML declaration.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HV-Lirvo", 0), 0u);
    EXPECT_NE(text.find("\n  <globale_Einstellungen"), std::string::npos);  // indented by 2
    EXPECT_TRUE(wxFileName::DirExists(tmp.file("p/HV-Vazarizi/Symbols")));
    EXPECT_EQ(std::vector<wxString>(), reste(tmp.file("p")));
}

// Gives the fields values that differ from one another, so that a field written under a wrong name
// or read into a wrong slot shows up.
TEST_F(ProjektDatei, RoundTripOfSettingsNetworkFunctionDataAndMessages)
{
    auto p = neues(tmp.file("p"));
    GlobaleEinstellungen& e = *p->get_GlobaleEinstellungen();
    e.set_CAN_Knoten(3);
    e.set_Sensorkorrektur(-850);
    e.set_Projektsprache("fr");
    e.format_FO = 1;
    e.set_IP_Address(0x0A000001);
    e.set_IP_Subnet(0xFFFFFF00);
    e.set_IP_Gateway(1);
    // The largest 32-bit value: reading it through a signed 32-bit number would not bring it back.
    // The 0 in the next line covers the other end of the range.
    e.set_IP_DNS(4294967295u);
    e.set_IP_DNS2(0);
    for (int i = 0; i < ANZAHL_MELDUNGEN; ++i) {
        // Values derived from the index tell the slots apart. Slot 4, for example, gets AD 1, node
        // 4, condition value 1004, unit 65531 and UID 104.
        e.set_Meldung_AD(1 + i % 2, i);
        e.set_Meldung_Knoten(i, i);
        e.set_Meldung_NWAusgang(i % 16, i);
        e.set_Meldung_Bed(i % 3, i);
        e.set_Meldung_Bed_Wert(1000 + i, i);
        e.set_Meldung_Aktion(i * 3, i);
        e.set_Meldung_Einheit(65535 - i, i);
        // Slot 5 has UID 0 between neighbours with 104 and 106, so a zero must come back as zero
        // and must not be replaced or skipped.
        e.set_Meldung_UID(i == 5 ? 0 : 100 + i, i);
        // The umlaut takes the page name through the UTF-8 encoding of the file in both
        // directions.
        e.set_Meldung_Seitenname(wxString::Format(L"Seite ä%d", i), i);
    }
    p->get_Seitenverwaltung()->set_letzte_ID(41);
    p->set_max_numb_dat(4);
    // The number the data file gets in the project. It is handed over by pointer and must reappear
    // as `dat_numb` "3" in the saved entry, apart from the highest number 4 set above.
    int numb = 3;
    const wxString dat = schreibe_dat(tmp.file("p"), "Regler.dat", 137);
    ASSERT_TRUE(p->get_TreeVerwaltung()->load_dat_Datei(dat, false, &numb));
    ASSERT_TRUE(p->save_xml("", nullptr));
    // Kept for the byte comparison after the second save. It has to be read here, since `q` later
    // saves to the same path.
    const std::string erste = hvtest::read_file(tmp.file("p/demo.xml"));

    auto q = geladen(tmp.file("p/demo.xml"));
    EXPECT_TRUE(boxen.empty());
    GlobaleEinstellungen& f = *q->get_GlobaleEinstellungen();
    EXPECT_EQ(f.get_CAN_Knoten(), 3);
    EXPECT_EQ(f.get_Sensorkorrektur(), -850);
    EXPECT_EQ(f.get_Projektsprache(), "fr");
    EXPECT_EQ(f.format_FO, 1);
    EXPECT_EQ(f.get_IP_Address(), 0x0A000001u);
    EXPECT_EQ(f.get_IP_Subnet(), 0xFFFFFF00u);
    EXPECT_EQ(f.get_IP_Gateway(), 1u);
    EXPECT_EQ(f.get_IP_DNS(), 4294967295u);
    EXPECT_EQ(f.get_IP_DNS2(), 0u);
    for (int i = 0; i < ANZAHL_MELDUNGEN; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.get_Meldung_AD(i), 1 + i % 2);
        EXPECT_EQ(f.get_Meldung_Knoten(i), i);
        EXPECT_EQ(f.get_Meldung_Bed_Wert(i), 1000 + i);
        EXPECT_EQ(f.get_Meldung_Einheit(i), 65535 - i);
        EXPECT_EQ(f.get_Meldung_UID(i), i == 5 ? 0 : 100 + i);
        EXPECT_EQ(f.get_Meldung_Seitenname(i), wxString::Format(L"Seite ä%d", i));
    }
    EXPECT_EQ(q->get_Seitenverwaltung()->get_letzte_ID(), 41);
    EXPECT_EQ(q->get_max_numb_dat(), 4);
    EXPECT_TRUE(q->get_TreeVerwaltung()->get_Tree(0)->has_dat_Datei("Regler.dat"));
    EXPECT_TRUE(q->get_TreeVerwaltung()->get_dat_vorhanden());
    EXPECT_TRUE(q->get_TreeVerwaltung()->get_Austausch_erlaubt());

    // Saving the loaded project again gives the same file.
    ASSERT_TRUE(q->save_xml("", nullptr));
    // Also covers what the loop above does not read back, such as the network output and the
    // action of a message: if a load lost such a value, the second file would differ from the
    // first.
    EXPECT_EQ(hvtest::read_file(tmp.file("p/demo.xml")), erste);
    wxXmlDocument doc(tmp.file("p/demo.xml"));
    // Path through the file: settings, network, "datFiles", down to "maxdatFiles", then on to the
    // first file entry.
    const wxXmlNode* d = doc.GetRoot()->GetChildren()->GetNext()->GetNext()->GetChildren()->GetNext();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetName(), "dat_File_0");
    EXPECT_EQ(d->GetAttribute("Datei"), dat);
    EXPECT_EQ(d->GetAttribute("dat_numb"), "3");
    EXPECT_EQ(d->GetAttribute("dev_id"), "137");
}

// Files up to version 1.4 load, newer ones are refused with their own message, and a version that
// is no number counts as an invalid file.
TEST_F(ProjektDatei, VersionGate)
{
    const wxString neuer = wxString::FromUTF8("Das Projektfile kann nicht geöffnet werden. Dieses wurde mit "
                                              "einer neueren Softwareversion erstellt! ");
    struct Fall
    {
        const char* version;
        const char* meldung;  // null: loads
    };
    const wxString neu = neuer;
    // "1.10" must be refused: its parts are compared as whole numbers, and 10 is greater than 4.
    // Read as a decimal fraction it would be 1.1 and would load. "neu" and "ungueltig" are keys,
    // turned into the message texts at the end of the loop.
    const Fall faelle[] = {{"1.5", "neu"}, {"2.0", "neu"}, {"1.10", "neu"}, {"1.4", nullptr},
                           {"1.3", nullptr}, {"1.2", nullptr}, {"1.1", nullptr}, {"0.9", nullptr},
                           {"x", "ungueltig"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.version);
        const wxString datei =
            schreibe("v.xml", std::string("Version=\"") + f.version + "\" Austausch=\"1\"", vier_Teile);
        const wxArrayString a = ladefehler(datei);
        if (!f.meldung) {
            EXPECT_TRUE(a.empty());
            // A version that loads has no message to compare, and `a[0]` would not exist.
            continue;
        }
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0], wxString(f.meldung) == "neu" ? neu : wxString::FromUTF8("Ungültiges XML-FILE"));
    }
}

// The question appears when "Austausch" is missing or 0, and also for version 1.1 with "Austausch"
// set to 1: the flag alone does not spare an old file the update.
TEST_F(ProjektDatei, OlderFilesWithoutAustauschAskForTheUpdate)
{
    struct Fall
    {
        const char* attr;
        bool frage;
    };
    const Fall faelle[] = {{"Version=\"1.1\"", true},
                           {"Version=\"1.4\"", true},
                           {"Version=\"1.4\" Austausch=\"0\"", true},
                           {"Version=\"1.4\" Austausch=\"1\"", false},
                           {"Version=\"1.1\" Austausch=\"1\"", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.attr);
        // Each round loads a new project but shares `boxen`, so the question of the round before
        // has to go first.
        boxen.clear();
        auto p = geladen(schreibe("a/a.xml", f.attr, vier_Teile));
        // Compares two truth values, so the test fails both when an expected question is missing
        // and when an unexpected box appears.
        EXPECT_EQ(captions() == std::vector<wxString>{"HV-Vazarizi Message 1.060"}, f.frage);
        // No (and the missing update) leaves the exchange switched off, and so does the next save.
        EXPECT_EQ(p->get_TreeVerwaltung()->get_Austausch_erlaubt(), !f.frage);
    }
    // A load of its own for the saved value: the exchange that stayed off must be written as "0"
    // and not raised to "1" by the save, although the file is already of version 1.4.
    auto p = geladen(schreibe("b/b.xml", "Version=\"1.4\" Austausch=\"0\"", vier_Teile));
    ASSERT_TRUE(p->save_xml("", nullptr));
    wxXmlDocument doc(tmp.file("b/b.xml"));
    EXPECT_EQ(doc.GetRoot()->GetAttribute("Austausch"), "0");
}

// Separates text that is no XML from XML that is no project: the first gives the message about
// opening the file, the others the one about an invalid file.
TEST_F(ProjektDatei, LoadFailuresGiveOneMessage)
{
    struct Fall
    {
        const char* name;
        std::string inhalt;
        const char* meldung;
    };
    // The last three cases are well-formed XML and each lacks one thing: the right root name, the
    // fourth section, or the version.
    const Fall faelle[] = {
        {"kaputt", "<HV-Lirvo Version=\"1.4\"><globale", "XML-Datei konnte nicht geöffnet werden"},
        {"falsche Wurzel", "<HV-Vazarizi Version=\"1.4\"/>", "Ungültiges XML-FILE"},
        {"drei Teile",
         "<HV-Lirvo Version=\"1.4\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles/></HV-Lirvo>",
         "Ungültiges XML-FILE"},
        {"ohne Version", std::string("<HV-Lirvo>") + vier_Teile + "</HV-Lirvo>", "Ungültiges XML-FILE"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const wxString datei = tmp.write("f.xml", f.inhalt);
        const wxArrayString a = ladefehler(datei);
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0], wxString::FromUTF8(f.meldung));
        EXPECT_EQ(hvtest::read_file(datei), f.inhalt);  // the file is left as it was
    }
    // A file that does not exist gives the same message as one that cannot be parsed.
    const wxArrayString a = ladefehler(tmp.file("fehlt.xml"));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0], wxString::FromUTF8("XML-Datei konnte nicht geöffnet werden"));
}

// The load goes on past a page it cannot build, so two bad pages give two messages in the order of
// the file: the first has no type at all, the second a type that is not known.
TEST_F(ProjektDatei, PageElementsThatCannotBeBuiltAreCollected)
{
    const wxString datei = schreibe("s/s.xml", "Version=\"1.4\" Austausch=\"1\"",
                                    "<globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles/>"
                                    "<Seiten><Seite_0/><Seite_1 Typ=\"Unbekannt\"/></Seiten>");
    const wxArrayString a = ladefehler(datei);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0], wxString::FromUTF8("Ungültiges xml File"));
    EXPECT_EQ(a[1], wxString::FromUTF8("Ungültiger Seiten Typ"));
}

TEST_F(ProjektDatei, LegacyRootAttributesAreDroppedAndNeverLogged)
{
    const wxString datei = schreibe("l/l.xml",
                                    "Version=\"1.4\" Austausch=\"1\" FTP_Addr=\"ftp.example\" FTP_PORT=\"21\" "
                                    "FTP_UserName=\"nutzer\" FTP_PW=\"Geheim-4711\" FTP_Pfad=\"/x\" Highest_ID=\"17\"",
                                    vier_Teile);
    // Gathers the text of all messages that reach it, whatever their level, so that one search at
    // the end covers the load and the save.
    struct Mitschrift : wxLog
    {
        std::string alles;
        void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override { alles += msg.utf8_str(); }
    };
    auto* log = new Mitschrift;
    // wxLog hands back the target that was active so far, and the caller then owns it. It is kept
    // to be put back below.
    wxLog* vorher = wxLog::SetActiveTarget(log);
    const wxLogLevel stufe = wxLog::GetLogLevel();
    // Lets through the levels that are normally suppressed; otherwise a text logged at one of them
    // would not reach `log`, and the search would prove less.
    wxLog::SetLogLevel(wxLOG_Trace);
    wxLog::SetVerbose(true);
    {
        auto p = geladen(datei);
        // Older files keep the last page ID on the root.
        EXPECT_EQ(p->get_Seitenverwaltung()->get_letzte_ID(), 17);
        ASSERT_TRUE(p->save_xml("", nullptr));
    }
    // Must come before the `delete`: wxLog would otherwise keep a pointer to the destroyed target.
    // Deleting it stays the job of this test, because wxLog no longer holds it.
    wxLog::SetActiveTarget(vorher);
    wxLog::SetLogLevel(stufe);
    wxLog::SetVerbose(false);
    EXPECT_EQ(log->alles.find("Geheim-4711"), std::string::npos);
    delete log;
    const std::string neu = hvtest::read_file(datei);
    EXPECT_EQ(neu.find("FTP_"), std::string::npos);
    wxXmlDocument doc(datei);
    // The page ID read from the root is written to the settings element, its place in new files,
    // and so survives the removal of the old root attributes.
    EXPECT_EQ(doc.GetRoot()->GetChildren()->GetAttribute("Highest_ID"), "17");
}

// Three ways for a number to be missing: no attribute (gateway), an empty one (node) and one that
// is no number (subnet, condition). Each leaves the default in place, and the load goes on without
// an exception.
TEST_F(ProjektDatei, MissingNumbersKeepTheirDefaults)
{
    const wxString datei = schreibe("n/n.xml", "Version=\"1.4\" Austausch=\"1\"",
                                    "<globale_Einstellungen/><Netzwerk_Einstellungen IP_Address=\"5\" "
                                    "IP_Subnet=\"x\"/><datFiles/><Seiten/><Meldungen>"
                                    "<Meldung_1 Meldung_AD=\"2\" Meldung_Knoten=\"\" Meldung_Bed=\"abc\"/>"
                                    "</Meldungen>");
    auto p = geladen(datei);
    const GlobaleEinstellungen& e = *p->get_GlobaleEinstellungen();
    EXPECT_EQ(e.get_IP_Address(), 5u);
    EXPECT_EQ(e.get_IP_Subnet(), 4294918080u);   // not the 5 read before it
    EXPECT_EQ(e.get_IP_Gateway(), 3232235521u);
    EXPECT_EQ(e.get_Meldung_AD(0), 2);
    EXPECT_EQ(e.get_Meldung_Knoten(0), 0);
    // The default here is 2 and not 0, so this also shows that unreadable text is not simply taken
    // as zero.
    EXPECT_EQ(e.get_Meldung_Bed(0), 2);
}

// Messages are matched by the number in their element name and not by their position, so one
// missing element must not shift those after it.
TEST_F(ProjektDatei, ADeletedMessageElementIsReported)
{
    std::string m = "<Meldungen>";
    // Each element carries its own number as value, so slot n must hold n + 1. The fifth element
    // in the file is "Meldung_6" and belongs in slot 5.
    for (int i = 1; i <= 32; ++i)
        if (i != 5)
            m += "<Meldung_" + std::to_string(i) + " Meldung_Bed_Wert=\"" + std::to_string(i) + "\"/>";
    m += "</Meldungen>";
    auto p = geladen(schreibe("m/m.xml", "Version=\"1.4\" Austausch=\"1\"", vier_Teile + m));
    EXPECT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.036"});
    const GlobaleEinstellungen& e = *p->get_GlobaleEinstellungen();
    EXPECT_EQ(e.get_Meldung_Bed_Wert(3), 4);
    EXPECT_EQ(e.get_Meldung_Bed_Wert(4), 0);   // slot 4 keeps its default
    EXPECT_EQ(e.get_Meldung_Bed_Wert(5), 6);
    EXPECT_EQ(e.get_Meldung_Bed_Wert(31), 32);

    // Deleting only the last one says nothing.
    boxen.clear();
    // Again 31 elements, as many as above, but this time without a gap in the numbers. So the
    // message depends on the gap and not on the count.
    std::string ohne_letzte = "<Meldungen>";
    for (int i = 1; i <= 31; ++i)
        ohne_letzte += "<Meldung_" + std::to_string(i) + "/>";
    ohne_letzte += "</Meldungen>";
    geladen(schreibe("m2/m.xml", "Version=\"1.4\" Austausch=\"1\"", vier_Teile + ohne_letzte));
    EXPECT_TRUE(boxen.empty());
}

// Just the last part of an entry's path counts, looked up in the project. Folders named in the
// file are ignored, with backslashes as well as with slashes.
TEST_F(ProjektDatei, FunctionDataFilesAreTakenByNameFromTheProjectFolderOnly)
{
    // Exists at the very place the third entry points to. If the path were followed, the file
    // would be found and its name would be missing from the message below.
    tmp.write("draussen/Fremd.dat", "");
    schreibe_dat(tmp.file("d"), "Regler.dat", 137);
    const wxString datei = schreibe("d/d.xml", "Version=\"1.4\" Austausch=\"1\"",
                                    "<globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles>"
                                    "<maxdatFiles max_numb_dat=\"2\"/>"
                                    "<dat_File_0 Datei=\"C:\\Projekte\\alt\\Regler.dat\" dat_numb=\"1\" dev_id=\"137\"/>"
                                    "<dat_File_0 Datei=\"Regler.dat\" dat_numb=\"2\" dev_id=\"137\"/>"
                                    "<dat_File_0 Datei=\"../draussen/Fremd.dat\" dat_numb=\"3\"/>"
                                    "<dat_File_0 Datei=\"..\" dat_numb=\"4\"/>"
                                    "</datFiles><Seiten/>");
    auto p = geladen(datei);
    EXPECT_EQ(p->get_max_numb_dat(), 2);
    // The first two entries both come down to "Regler.dat", so the tree gets one item for them.
    EXPECT_EQ(p->get_TreeVerwaltung()->get_Tree(0)->get_dat_Items().size(), 1u);  // the second is passed over
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.034");
    // All failures of a load are gathered in one box. The outside path appears as its bare file
    // name, ".." as it stands, since it names no file.
    EXPECT_EQ(boxen[0].text, "Fehler beim Laden der Funktionsdaten \"Fremd.dat\", \"..\".");
}

// The argument is a folder. It has to exist already, and its name becomes the name of the project
// and of the file in it.
TEST_F(ProjektDatei, SaveAsMovesTheProjectIntoTheNamedFolder)
{
    auto p = neues(tmp.file("p"));
    EXPECT_FALSE(p->save_xml(tmp.file("fehlt/neu"), nullptr));
    EXPECT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.029"});
    // The failed attempt must leave the old path in place, or the next `save_xml("")` would go to
    // a folder that does not exist.
    EXPECT_EQ(p->get_Pfad(), tmp.file("p/demo"));

    wxFileName::Mkdir(tmp.file("ziel/neu.v2"), 0777, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(p->save_xml(tmp.file("ziel/neu.v2"), nullptr));
    EXPECT_EQ(p->get_Pfad(), tmp.file("ziel/neu.v2/neu.v2"));
    // The part after the dot belongs to the folder's name and must not be cut off as an extension,
    // which would give "neu".
    EXPECT_EQ(p->get_Name(), "neu.v2");
    EXPECT_TRUE(wxFileName::FileExists(tmp.file("ziel/neu.v2/neu.v2.xml")));
}

// Compares with the state before the failed save: the project file, its folder and a picture that
// belongs to it.
TEST_F(ProjektDatei, AnInterruptedWriteLeavesThePreviousFileByteIdentical)
{
    auto p = neues(tmp.file("p"));
    ASSERT_TRUE(p->save_xml("", nullptr));
    tmp.write("p/HV-Vazarizi/Symbols/Symb1.png", "bild");
    const std::string vorher = hvtest::read_file(tmp.file("p/demo.xml"));
    // Makes sure that the limit of 2000 bytes below really cuts the write short. A smaller project
    // file would fit and the save would succeed.
    ASSERT_GT(vorher.size(), 3000u);
    // Gives the new file other content, so an accidental replacement of the old one would show in
    // the byte comparison.
    p->get_GlobaleEinstellungen()->set_CAN_Knoten(7);

    // Every write past 2000 bytes fails: the new file breaks off halfway.
    bool ok = true;
    ASSERT_TRUE(hvtest::mit_Dateigrenze(2000, [&]() { ok = p->save_xml("", nullptr); }));

    EXPECT_FALSE(ok);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, "Die Projektdatei " + tmp.file("p/demo.xml") + " konnte nicht geschrieben werden.");
    EXPECT_EQ(hvtest::read_file(tmp.file("p/demo.xml")), vorher);
    EXPECT_EQ(std::vector<wxString>(), reste(tmp.file("p")));
    // The pictures of the old file are still there.
    EXPECT_EQ(hvtest::read_file(tmp.file("p/HV-Vazarizi/Symbols/Symb1.png")), "bild");
}

// A text no UTF-8 file can hold (here a lone surrogate in a message's page
// name) fails the save; the toolkit's own writer cut such a value off, left its
// quote open and reported success, and the next load failed.
TEST_F(ProjektDatei, ATextNoFileCanHoldFailsTheSaveAndKeepsThePreviousFile)
{
    auto p = neues(tmp.file("p"));
    ASSERT_TRUE(p->save_xml("", nullptr));
    const std::string vorher = hvtest::read_file(tmp.file("p/demo.xml"));
    wxString name("Seite ");
    // Half of a surrogate pair without its partner. UTF-8 has no encoding for it, so the text can
    // be held in memory but not written to a file.
    name += wxUniChar(0xD800);
    p->get_GlobaleEinstellungen()->set_Meldung_Seitenname(name, 3);

    EXPECT_FALSE(p->save_xml("", nullptr));
    EXPECT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.050"});
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, "Die Projektdatei " + tmp.file("p/demo.xml") + " konnte nicht geschrieben werden.");
    EXPECT_EQ(hvtest::read_file(tmp.file("p/demo.xml")), vorher);
    EXPECT_EQ(std::vector<wxString>(), reste(tmp.file("p")));
}

// The file's sections are written one after another, the pages one by one:
// such a text before, among or after the pages fails the save alike, and a
// save after it is put right writes the file as before.
TEST_F(ProjektDatei, ATextNoFileCanHoldFailsTheSaveWhereverItStands)
{
    struct Fall
    {
        const char* wo;
        // Puts a text in the place under test. It is called twice per case, first with the bad
        // text and then with `richtig`. It takes the project as an argument because each case
        // loads its own.
        std::function<void(Projekt&, const wxString&)> setze;
        // Must match what the loaded project has in that place, the page names "Eins" and "Zwei"
        // included; otherwise the byte comparison after the repair fails.
        const char* richtig;  // what stood there
    };
    const std::vector<Fall> faelle = {
        {"settings", [](Projekt& p, const wxString& t) { p.get_GlobaleEinstellungen()->set_Default_Startpage(t); },
         ""},
        {"first page", [](Projekt& p, const wxString& t) { p.get_Seitenverwaltung()->get_erste_Seite()->set_Name(t); },
         "Eins"},
        {"last page",
         [](Projekt& p, const wxString& t) {
             // The project has two pages, so the one after the first is also the last.
             p.get_Seitenverwaltung()->get_erste_Seite()->get_next_Seite()->set_Name(t);
         },
         "Zwei"},
        {"messages", [](Projekt& p, const wxString& t) { p.get_GlobaleEinstellungen()->set_Meldung_Seitenname(t, 0); },
         ""},
    };
    const wxString datei = tmp.write("p/Anlage/Anlage.xml", hvtest::zwei_Touchseiten);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wo);
        auto p = geladen(datei);
        // Brings the file into the form the writer gives it. The hand-written text need not have
        // that form, so `vorher` is taken after this save.
        ASSERT_TRUE(p->save_xml("", nullptr));
        const std::string vorher = hvtest::read_file(datei);
        wxString falsch("Seite ");
        // The other half of a surrogate pair than in the test above, equally without its partner.
        falsch += wxUniChar(0xDC00);
        fall.setze(*p, falsch);
        boxen.clear();
        EXPECT_FALSE(p->save_xml("", nullptr));
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].text, "Die Projektdatei " + datei + " konnte nicht geschrieben werden.");
        EXPECT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.050"});
        EXPECT_EQ(hvtest::read_file(datei), vorher);
        EXPECT_EQ(std::vector<wxString>(), reste(tmp.file("p/Anlage")));
        fall.setze(*p, fall.richtig);
        // Uses the same project object as the failed save, so a failure must not leave anything
        // behind in it that would disturb or change the next one.
        EXPECT_TRUE(p->save_xml("", nullptr));
        EXPECT_EQ(hvtest::read_file(datei), vorher);
    }
}

// The save fails on one of the picture folders. The other one and the project file must be as they
// were before it.
TEST_F(ProjektDatei, ASaveThatCannotProceedTouchesNoPicture)
{
    auto p = neues(tmp.file("p"));
    ASSERT_TRUE(p->save_xml("", nullptr));
    tmp.write("p/HV-Vazarizi/Images/Bild1.png", "bild");
    const std::string vorher = hvtest::read_file(tmp.file("p/demo.xml"));
    // "Symbols" cannot be made: a file has its name.
    wxFileName::Rmdir(tmp.file("p/HV-Vazarizi/Symbols"), wxPATH_RMDIR_RECURSIVE);
    // A file and a folder cannot share a name, so the folder cannot be created as long as this
    // file is there.
    tmp.write("p/HV-Vazarizi/Symbols", "kein Ordner");
    EXPECT_FALSE(p->save_xml("", nullptr));
    EXPECT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.048"});
    EXPECT_EQ(hvtest::read_file(tmp.file("p/demo.xml")), vorher);
    EXPECT_EQ(hvtest::read_file(tmp.file("p/HV-Vazarizi/Images/Bild1.png")), "bild");
}

// An undo puts the picture's earlier state back, its saved copy's name with it:
// a save after undo and after redo names the same file as the save before.
TEST_F(ProjektDatei, UndoAndRedoKeepThePictureCopysName)
{
    // Declared before the project and so destroyed after it, while the project's pages are already
    // gone.
    hvtest::Testfamilien familien;
    auto p = neues(tmp.file("p"));
    auto* seite = new hvtest::Familienseite(p.get(), 0, 1, -1, 1024, 768);
    p->add_Seite(seite, false);
    auto* bild = new Pic_Obj(wxString(), wxString(), 0);
    bild->x_r = bild->y_u = 20;
    bild->is_svg = true;
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\"/>";
    // The picture lives in memory and both its paths are empty, so the name found in the saved
    // file can come from nowhere but the save itself.
    bild->image_data = std::make_shared<const std::vector<unsigned char>>(svg.begin(), svg.end());
    ASSERT_TRUE(seite->get_aktuelle_Liste()->add_Objekt(bild, false));
    // Saves, reads the file back and returns the copy's name and the vertical position of the
    // picture. If the file holds no such object, both are empty, which the first ASSERT below
    // catches.
    auto gespeichert = [&] {
        EXPECT_TRUE(p->save_xml("", nullptr));
        wxXmlDocument doc(tmp.file("p/demo.xml"));
        // Walks the tree with a stack of open nodes, so it does not matter how deep the page nests
        // its objects.
        std::vector<const wxXmlNode*> offen{doc.GetRoot()};
        while (!offen.empty()) {
            const wxXmlNode* e = offen.back();
            offen.pop_back();
            if (e->GetAttribute("Objekt_Typ") == "Pic_Obj")
                return std::make_pair(e->GetAttribute("AlternativPfad").utf8_string(),
                                      e->GetAttribute("y_o").utf8_string());
            for (const wxXmlNode* c = e->GetChildren(); c; c = c->GetNext())
                offen.push_back(c);
        }
        return std::make_pair(std::string(), std::string());
    };
    const auto vorher = gespeichert();
    ASSERT_FALSE(vorher.first.empty());
    // Makes the move a single undo step; the one `undo` and one `redo` below depend on that.
    als_ein_Schritt(seite->get_aktuelle_Liste(), [&] { seite->get_aktuelle_Liste()->first->y_o += 30; });
    const auto verschoben = gespeichert();
    // A move changes the position in the file but keeps the name of the copy.
    EXPECT_EQ(verschoben.first, vorher.first);
    EXPECT_NE(verschoben.second, vorher.second);

    seite->get_aktuelle_Liste()->undo();
    EXPECT_EQ(gespeichert(), vorher);
    seite->get_aktuelle_Liste()->redo();
    EXPECT_EQ(gespeichert(), verschoben);
    wxArrayString kopien;
    wxDir::GetAllFiles(tmp.file("p/HV-Vazarizi/Symbols"), &kopien);
    // After four saves there is still a single copy: neither undo nor redo led to a second file
    // under another name.
    ASSERT_EQ(kopien.size(), 1u);
    EXPECT_EQ(wxFileName(kopien[0]).GetFullName().utf8_string(), vorher.first);
}

TEST_F(ProjektDatei, ASaveKeepsTheProjectFilesModeAndSoDoesItsBackup)
{
    auto p = neues(tmp.file("p"));
    ASSERT_TRUE(p->save_xml("", nullptr));
    const wxString datei = tmp.file("p/demo.xml");
    ASSERT_EQ(::chmod(datei.utf8_str(), 0600), 0);
    // Fixes the time the backup folder is named after: 17 December 2026, 09:00:01 becomes
    // "20261217090001".
    uhr = wxDateTime(17, wxDateTime::Dec, 2026, 9, 0, 1);
    ASSERT_TRUE(p->save_xml("", nullptr));
    struct stat st;
    ASSERT_EQ(::stat(datei.utf8_str(), &st), 0);
    // `st_mode` also holds the kind of file; the mask leaves just the permission bits, with
    // set-user-ID, set-group-ID and sticky.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(::stat(tmp.file("p/Backup/20261217090001/demo.xml").utf8_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// The name "demo.xml.tmp" is already taken by a link to another file. The save must neither write
// through it nor be stopped by it.
TEST_F(ProjektDatei, ALinkPlantedAtTheOldTemporaryNameIsNotFollowed)
{
    auto p = neues(tmp.file("p"));
    ASSERT_TRUE(p->save_xml("", nullptr));
    const wxString opfer = tmp.write("opfer", "unberuehrt");
    ASSERT_EQ(::symlink(opfer.utf8_str(), tmp.file("p/demo.xml.tmp").utf8_str()), 0);
    // Makes the save write content that differs from the file already there.
    p->get_GlobaleEinstellungen()->set_CAN_Knoten(7);
    ASSERT_TRUE(p->save_xml("", nullptr));
    EXPECT_EQ(hvtest::read_file(opfer), "unberuehrt");
    struct stat st;
    // `lstat` looks at the entry itself and does not follow links. With `stat`, a project file
    // that had become a link would still pass as a regular file.
    ASSERT_EQ(::lstat(tmp.file("p/demo.xml").utf8_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_TRUE(boxen.empty());
}

TEST_F(ProjektDatei, EverySaveMakesABackupFirst)
{
    auto p = neues(tmp.file("p"));
    ASSERT_TRUE(p->save_xml("", nullptr));
    const std::string erste = hvtest::read_file(tmp.file("p/demo.xml"));
    uhr = wxDateTime(17, wxDateTime::Dec, 2026, 9, 0, 1);
    // Tells the two states apart: the backup must hold the file without this change, that is, as
    // it was before the second save.
    p->get_GlobaleEinstellungen()->set_CAN_Knoten(7);
    ASSERT_TRUE(p->save_xml("", nullptr));
    EXPECT_EQ(hvtest::read_file(tmp.file("p/Backup/20261217090001/demo.xml")), erste);
}

}

namespace {

// A project with the function data of older devices opens: the touch-display
// tree shows each file's values; without the description files the file stays
// as its data-file item and one message says why its contents are not shown.
// The next save keeps it in the list either way.
TEST_F(ProjektDatei, FunctionDataOfOlderDevicesIsKeptAsAFileItem)
{
    // `Datenverzeichnis` is a global that other tests see too. It is redirected for the load and
    // put back as soon as the load is done.
    const wxString daten = Datenverzeichnis;
    for (const bool beschreibungen : {true, false})
        for (int dev : {128, 130, 131, 132, 133}) {
            SCOPED_TRACE(dev);
            SCOPED_TRACE(beschreibungen);
            // Ends with a slash because file names are appended to it directly, as in the copy
            // loop below.
            Datenverzeichnis = beschreibungen ? daten : tmp.file("leer") + "/";
            // The controller file beside them loads with its own description files.
            if (!beschreibungen) {
                wxFileName::Mkdir(Datenverzeichnis, 0777, wxPATH_MKDIR_FULL);
                for (const char* d : {"Fkt_Bez_Morsk.cry", "Can_Objekte_Morsk.cry"})
                    ASSERT_TRUE(wxCopyFile(daten + d, Datenverzeichnis + d));
            }
            boxen.clear();
            const wxString ordner = tmp.file(wxString::Format("alt%d", dev));
            // The older devices' files have the image size of their kind.
            DatFixture fx;
            wxString fehler;
            // Builds the data file from a short text that names the device, so that each round has
            // a file of its own kind.
            ASSERT_TRUE(lese_DatFixture(wxString::Format("device %d\nu16 100 0x1234\n", dev), fx, fehler)) << fehler;
            wxFileName::Mkdir(ordner + "/HV-Vazarizi", 0777, wxPATH_MKDIR_FULL);
            ASSERT_TRUE(schreibe_DatFixture(fx, ordner + "/HV-Vazarizi/Alt.dat", fehler)) << fehler;
            schreibe_dat(ordner, "Regler.dat", 137);
            const wxString datei = tmp.write(
                wxString::Format("alt%d/a.xml", dev),
                "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/>"
                "<datFiles><maxdatFiles max_numb_dat=\"2\"/>"
                "<dat_File_0 Datei=\"Alt.dat\" dat_numb=\"1\" dev_id=\"" +
                    std::to_string(dev) +
                    "\"/>"
                    "<dat_File_1 Datei=\"Regler.dat\" dat_numb=\"2\" dev_id=\"137\"/></datFiles><Seiten/></HV-Lirvo>");
            std::unique_ptr<Projekt> p;
            ASSERT_NO_THROW(p = geladen(datei));
            Datenverzeichnis = daten;
            myTrees* touch = p->get_TreeVerwaltung()->get_Tree(0);
            EXPECT_EQ(touch->get_dat_Items().size(), 2u);
            if (beschreibungen) {
                EXPECT_TRUE(boxen.empty());
                // The loader's item carries the device and its branches.
                const Katalogitem alt = touch->get_dat_Items()[0];
                EXPECT_EQ(touch->GetItemText(alt), "Alt.dat");
                // The cast is not checked at run time; it relies on the items in `get_dat_Items`
                // carrying a `datObjekt`.
                EXPECT_EQ(static_cast<datObjekt*>(touch->get_Objekt(alt))->dev_id, dev);
                EXPECT_TRUE(touch->ItemHasChildren(alt));
                ASSERT_TRUE(p->save_xml("", nullptr));
                EXPECT_NE(hvtest::read_file(datei).find("Alt.dat"), std::string::npos);
                // The rest of the loop holds for the rounds without description files, where a
                // message is expected.
                continue;
            }
            ASSERT_EQ(boxen.size(), 1u);
            EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.054");
            EXPECT_EQ(boxen[0].text,
                      wxString::FromUTF8("Die Funktionsdaten \"Alt.dat\" gehören zu einem Gerät älterer Bauart "
                                         "(Gerätekennung ") +
                          wxString::Format("%d", dev) +
                          wxString::FromUTF8("). Die Datei bleibt im Projekt, ihr Inhalt kann aber noch nicht "
                                             "angezeigt werden."));
            EXPECT_EQ(p->get_TreeVerwaltung()->get_Tree(0)->get_dat_Items().size(), 2u);
            ASSERT_TRUE(p->save_xml("", nullptr));
            const std::string neu = hvtest::read_file(datei);
            EXPECT_NE(neu.find("Alt.dat"), std::string::npos);
            // The message concerns one file, and the save must keep the entries of both.
            EXPECT_NE(neu.find("Regler.dat"), std::string::npos);
        }
}

}

TEST_F(ProjektDatei, FunctionDataFilesThatDidNotLoadStayListedAfterASave)
{
    // A damaged file, a missing one and a good one: the save keeps all three
    // entries, the loaded one from the tree, the others as they were read.
    tmp.write("d/HV-Vazarizi/kaputt.dat", "kein Datenfile");
    // The one entry that loads. It stands between failing ones in the file, so the order of the
    // saved list shows how the two kinds are put together.
    schreibe_dat(tmp.file("d"), "Regler.dat", 137);
    const wxString datei = schreibe("d/d.xml", "Version=\"1.4\" Austausch=\"1\"",
                                    "<globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles>"
                                    "<maxdatFiles max_numb_dat=\"3\"/>"
                                    "<dat_File_0 Datei=\"kaputt.dat\" dat_numb=\"1\" dev_id=\"135\"/>"
                                    "<dat_File_0 Datei=\"Regler.dat\" dat_numb=\"2\" dev_id=\"137\"/>"
                                    "<dat_7 Datei=\"C:\\alt\\fehlt.dat\" dat_numb=\"3\"/>"
                                    "<dat_File_0 Datei=\"fehlt.dat\" dat_numb=\"9\"/>"
                                    "<dat_File_0 Datei=\"..\" dat_numb=\"4\"/>"
                                    "</datFiles><Seiten/>");
    auto p = geladen(datei);
    // Several files fail, but there is just one box.
    ASSERT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.034"});
    ASSERT_TRUE(p->save_xml("", nullptr));

    wxXmlDocument doc(tmp.file("d/d.xml"));
    ASSERT_TRUE(doc.IsOk());
    const wxXmlNode* liste = doc.GetRoot()->GetChildren()->GetNext()->GetNext();
    ASSERT_EQ(liste->GetName(), "datFiles");
    // Turns each entry into one line, "name attribute=value ...", so that a single comparison
    // covers the names, the values and the order of entries and attributes.
    std::vector<wxString> eintraege;
    for (const wxXmlNode* c = liste->GetChildren(); c; c = c->GetNext()) {
        wxString e = c->GetName();
        for (const wxXmlAttribute* a = c->GetAttributes(); a; a = a->GetNext())
            e += " " + a->GetName() + "=" + a->GetValue();
        eintraege.push_back(e);
    }
    // The loaded file comes first, with its full path. The failed ones follow in file order with
    // their values as read, though "dat_7" is now called "dat_File_0". The second "fehlt.dat"
    // (number 9) names the same file as the one with number 3 and is dropped, and so is "..",
    // which names no file.
    const std::vector<wxString> erwartet = {"maxdatFiles max_numb_dat=3",
                                            "dat_File_0 Datei=" + tmp.file("d/HV-Vazarizi/Regler.dat") +
                                                " dat_numb=2 dev_id=137",
                                            "dat_File_0 Datei=kaputt.dat dat_numb=1 dev_id=135",
                                            "dat_File_0 Datei=C:\\alt\\fehlt.dat dat_numb=3"};
    EXPECT_EQ(eintraege, erwartet);

    // Once the file is back, the next load takes it like any other.
    boxen.clear();
    auto q = geladen(tmp.file("d/d.xml"));
    EXPECT_TRUE(q->get_TreeVerwaltung()->get_Tree(0)->has_dat_Datei("Regler.dat"));
    // The two failed files are still damaged and missing, so their kept entries bring the same
    // message at every load.
    EXPECT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.034"});
}

namespace {

// A project with one data file of device 142 whose program number is given,
// loaded with its function data into the trees.
class Funktionsmodell : public ProjektDatei
{
protected:
    // Writes the data file and a project that lists it, then loads that project. The program
    // number is the u32 value at 256 in the fixture text.
    std::unique_ptr<Projekt> mit_Programm(int programm)
    {
        DatFixture fx;
        wxString fehler;
        // EXPECT is used because the function returns a value: the ASSERT macros of GoogleTest
        // return without one and compile in void functions alone.
        EXPECT_TRUE(
            lese_DatFixture(wxString::Format("device 142\nversion 7\nu32 256 %d\nu8 25264 5\n", programm), fx, fehler))
            << fehler;
        wxFileName::Mkdir(tmp.file("m/HV-Vazarizi"), 0777, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(schreibe_DatFixture(fx, tmp.file("m/HV-Vazarizi/Regler.dat"), fehler)) << fehler;
        const wxString datei = schreibe("m/m.xml", "Version=\"1.4\" Austausch=\"1\"",
                                        "<globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles>"
                                        "<maxdatFiles max_numb_dat=\"1\"/>"
                                        "<dat_File_0 Datei=\"Regler.dat\" dat_numb=\"1\" dev_id=\"142\"/>"
                                        "</datFiles><Seiten/>");
        return geladen(datei);
    }
};

// The names of the prototypes with bus attributes below an item.
void wertnamen(const myTrees& t, const Katalogitem& i, std::vector<wxString>& namen)
{
    // Holds the position in the list of children. Each level of the recursion has its own, so a
    // walk through a subtree does not disturb the loop above it.
    Kinderlauf c;
    for (Katalogitem k = t.GetFirstChild(i, c); k.IsOk(); k = t.GetNextChild(i, c)) {
        Objekt* o = t.get_Objekt(k);
        // A data-file object is left out because its name keeps the extension. Its children are
        // still visited by the call below, which runs for each item, whether named or not.
        if (o && dynamic_cast<CAN_attributes*>(o) && !dynamic_cast<datObjekt*>(o))
            namen.push_back(o->get_Bezeichnung());
        wertnamen(t, k, namen);
    }
}

}  // namespace

// The values the function model offers (and a drag carries) are named after
// the file without its extension, as "Regler: Programm 528 Min1"; the file's
// item keeps the file's whole name. Before, they read "Regler.dat: ...".
TEST_F(Funktionsmodell, ItsValuesAreNamedAfterTheFileWithoutItsExtension)
{
    // 0x210 is 528 in decimal, the number expected in the names below.
    auto p = mit_Programm(0x210);
    EXPECT_TRUE(boxen.empty());
    // The file is listed in each of these trees, and the rule for the names has to hold in all
    // four.
    for (int b : {0, 2, 3, 4}) {
        SCOPED_TRACE(b);
        const myTrees* t = p->get_TreeVerwaltung()->get_Tree(unsigned(b));
        ASSERT_TRUE(t);
        ASSERT_EQ(t->get_dat_Items().size(), 1u);
        const Katalogitem datei = t->get_dat_Items()[0];
        EXPECT_EQ(static_cast<datObjekt*>(t->get_Objekt(datei))->get_Bezeichnung(), "Regler.dat");
        std::vector<wxString> namen;
        wertnamen(*t, datei, namen);
        // Without this an empty list would pass the loop below without a single check.
        ASSERT_FALSE(namen.empty());
        for (const wxString& n : namen)
            EXPECT_TRUE(n.StartsWith("Regler: ")) << n;
        EXPECT_NE(std::find(namen.begin(), namen.end(), "Regler: Programm 528 Min1"), namen.end());
    }
}

// A program the model has no class for: the message says why in the model's
// own words. Before, it stopped at "... cannot be read".
TEST_F(Funktionsmodell, AProgramItDoesNotSupportIsNamedInTheMessage)
{
    // Declared outside the block so that the project outlives `erwartet` and can be examined
    // afterwards. The block keeps the expected assertion to the load alone.
    std::unique_ptr<Projekt> p;
    {
        hvtest::ExpectAssert erwartet;  // the model's report of the missing class
        p = mit_Programm(720);
    }
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.054");
    EXPECT_EQ(boxen[0].text,
              wxString::FromUTF8("Die Funktionsdaten \"Regler.dat\" (Gerätekennung 142) können nicht gelesen werden. "
                                 "Die Datei bleibt im Projekt, ihr Inhalt kann aber nicht angezeigt werden.\n\n"
                                 "Das Programm 720 wird nicht unterstützt."));
    // A file whose program is not supported still has its item in the tree, as the message
    // promises.
    EXPECT_EQ(p->get_TreeVerwaltung()->get_Tree(0)->get_dat_Items().size(), 1u);
}

}  // namespace Projekt_test
