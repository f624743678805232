#include "Verwaltung/Projektdatei_Lesen.h"
#include "support/temp_dir.h"
#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>
#include <string>
#include <sched.h>
#include <unistd.h>

namespace {

// What the program and other XML writers legally produce passes the check
// before parsing, and parses.
TEST(ProjektdateiBytes, OrdinaryXmlPasses)
{
    const char* const faelle[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HV-Lirvo Version=\"1.4\"/>",
        "\xEF\xBB\xBF<HV-Lirvo Version='1.4'><!-- a > b --><a x = \"1 > 0\" y='\"'/></HV-Lirvo>",
        "<HV-Lirvo\n\tVersion=\"1.4\"\n><Seiten><Seite_0 Name=\"&lt;a&gt;\"><![CDATA[ <x> ]]></Seite_0></Seiten>"
        "<?pi data?></HV-Lirvo >",
    };
    for (const char* f : faelle) {
        SCOPED_TRACE(f);
        const std::string s(f);
        EXPECT_EQ(projektdatei::pruefe_Bytes(s.data(), s.size()), "");
        wxXmlDocument doc;
        wxString fehler;
        EXPECT_TRUE(projektdatei::lade(s.data(), s.size(), doc, fehler)) << fehler;
    }
}

// Exactly 1024 levels pass, one more is refused; a page's name is decoded for
// the message.
TEST(ProjektdateiBytes, NestingBound)
{
    std::string bis;
    for (int i = 0; i < 1024; ++i)
        bis += "<a>";
    EXPECT_EQ(projektdatei::pruefe_Bytes(bis.data(), bis.size()), "");
    const std::string mehr = bis + "<a/><a>";
    EXPECT_EQ(projektdatei::pruefe_Bytes(mehr.data(), mehr.size()),
              "Die Projektdatei ist tiefer als 1024 Ebenen verschachtelt und wird nicht geladen.");
    std::string seite = "<r><s><p Name=\"A&amp;B\">";
    for (int i = 0; i < 1100; ++i)
        seite += "<a>";
    EXPECT_EQ(projektdatei::pruefe_Bytes(seite.data(), seite.size()),
              wxString::FromUTF8("Die Seite \"A&B\" enthält Gruppen, die tiefer als 64 Ebenen verschachtelt sind. "
                                 "Das Projekt wird nicht geladen."));
}

// Exactly 1024 attributes of an element pass, one more is refused; so is a
// start tag longer than an entry, of values each shorter than one.
TEST(ProjektdateiBytes, AttributeAndTagBound)
{
    auto element = [](int attribute) {
        std::string s = "<r><e";
        for (int i = 0; i < attribute; ++i)
            s += " a" + std::to_string(i) + "=\"\"";
        return s + "/></r>";
    };
    const std::string bis = element(1024), mehr = element(1025);
    EXPECT_EQ(projektdatei::pruefe_Bytes(bis.data(), bis.size()), "");
    EXPECT_EQ(projektdatei::pruefe_Bytes(mehr.data(), mehr.size()),
              wxString::FromUTF8("Die Projektdatei enthält ein Element mit mehr als 1024 Attributen und wird nicht "
                                 "geladen."));
    const std::string wert(600 << 10, 'x');
    const std::string lang = "<r><e a=\"" + wert + "\" b=\"" + wert + "\"/></r>";
    EXPECT_EQ(projektdatei::pruefe_Bytes(lang.data(), lang.size()),
              wxString::FromUTF8("Die Projektdatei enthält einen Eintrag von mehr als 1 MB und wird nicht geladen."));
}

// Only an attribute called exactly "Name", of an element at the page level,
// names the page in the message; names that begin or end like it, differ in
// case, or stand at other levels do not. Blanks of every kind separate, and an
// empty element ends at its slash.
TEST(ProjektdateiBytes, OnlyTheAttributeNameOfThePageNamesIt)
{
    const wxString datei = "Die Projektdatei ist tiefer als 1024 Ebenen verschachtelt und wird nicht geladen.";
    auto seite = [](const char* name) {
        return wxString::Format(wxString::FromUTF8("Die Seite \"%s\" enthält Gruppen, die tiefer als 64 Ebenen "
                                                   "verschachtelt sind. Das Projekt wird nicht geladen."),
                                name);
    };
    const std::pair<const char*, wxString> faelle[] = {
        {"<r><s><p Namen=\"X\" Name=\"A\" NameZ=\"Z\">", seite("A")},
        {"<r><s><p Nam=\"Y\" xName=\"W\" Name = 'B' Na=\"V\">", seite("B")},
        {"<r><s><p NAME=\"C\" name=\"D\" Namen=\"E\">", datei},
        {"<r Name=\"R\"><s Name=\"S\"><p>", datei},
        {"<r><s><p Name=\"F\"/><p>", datei},
        {"<r\n><s\r><p\tName\r\n=\t'G'\r>", seite("G")},
        {"<r><s><q/><p Name=\"I\">", seite("I")},
        {"<r><s><q x='1'/><p Name=\"J\"/><p Name=\"K\"><a/>", seite("K")},
        // Long names and values, a slash in an attribute's name, an equals
        // sign in a tag's name, a control byte in a name.
        {"<r><s><p Hintergrundfarbe=\"12345678901234567\" y='\"x\"' Name=\"L\">", seite("L")},
        {"<Wurzelelement><Abschnitt><Seite_00000001\tBezeichnung='x' NameNameName=\"1\" Name=\"M\">", seite("M")},
        {"<r><s><p a/b=\"1\" Name=\"N\">", seite("N")},
        {"<r><s><p=qrstuvwxyz Name=\"O\">", seite("O")},
        {"<r><s><p Langes\x01" "Attributname=\"1\" Attributname_lang\n=\"2\" Name=\"P\">", seite("P")},
        {"<r><s><p=q/z Name=\"Q\">", wxString::FromUTF8("Ungültiges XML-FILE")},
    };
    for (const auto& [anfang, meldung] : faelle) {
        SCOPED_TRACE(anfang);
        std::string f = anfang;
        for (int i = 0; i < 1100; ++i)
            f += "<a>";
        EXPECT_EQ(projektdatei::pruefe_Bytes(f.data(), f.size()), meldung);
    }
}

// The document as the writer prints it.
wxString gedruckt_Lesen(const wxXmlDocument& doc)
{
    wxStringOutputStream out;
    doc.Save(out, 2);
    return out.GetString();
}

const char* const PROJEKT_A = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HV-Lirvo Version=\"1.4\"><a x=\"1\"/>"
                              "<!-- k --><b>T&amp;t</b></HV-Lirvo>\n";
const char* const PROJEKT_B = "<HV-Lirvo Version=\"1.4\"><b y=\"2\"/></HV-Lirvo>";

// The page check counts every element with an object type, at any depth, and
// nests groups by each element's first type attribute wherever it stands among
// the element's attributes, as a file written by the program has it last.
TEST(ProjektdateiSeite, TheCheckReadsEachElementsFirstObjectType)
{
    struct Fall
    {
        const char* was;
        int tiefe;             // nested elements under the page
        const char* erster;    // each element's first type attribute
        const char* zweiter;   // a second one, or null
        bool abgelehnt;
    };
    const Fall faelle[] = {
        {"groups as deep as allowed", projektdatei::max_Gruppentiefe, "Gruppe_Obj", nullptr, false},
        {"one group deeper", projektdatei::max_Gruppentiefe + 1, "Gruppe_Obj", nullptr, true},
        {"a second type is not read", projektdatei::max_Gruppentiefe + 1, "Objekt", "Gruppe_Obj", false},
        {"the first type counts", projektdatei::max_Gruppentiefe + 1, "Gruppe_Obj", "Objekt", true},
        {"objects nested in objects", projektdatei::max_Gruppentiefe + 1, "Rectangle_Obj", nullptr, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        wxXmlNode seite(wxXML_ELEMENT_NODE, "Seite_1");
        seite.AddAttribute("Name", "Tief");
        wxXmlNode* eltern = &seite;
        for (int i = 0; i < f.tiefe; ++i) {
            auto* o = new wxXmlNode(eltern, wxXML_ELEMENT_NODE, wxString::Format("Objekt_%d", i));
            o->AddAttribute("x_l", "1");
            o->AddAttribute("Selectable", "1");
            o->AddAttribute("Objekt_Typ", f.erster);
            if (f.zweiter)
                o->AddAttribute("Objekt_Typ", f.zweiter);
            // An element without a type between the levels, as an object's parts are.
            auto* teil = new wxXmlNode(o, wxXML_ELEMENT_NODE, "Childs");
            teil->AddAttribute("Objekt_Typ_", "Gruppe_Obj");
            eltern = teil;
        }
        const wxString meldung = projektdatei::pruefe_Seite(&seite);
        EXPECT_EQ(!meldung.empty(), f.abgelehnt) << meldung;
        if (f.abgelehnt) {
            EXPECT_NE(meldung.Find("\"Tief\""), wxNOT_FOUND) << meldung;
        }
    }
    // Elements of any type count as objects, also those inside others.
    wxXmlNode voll(wxXML_ELEMENT_NODE, "Seite_2");
    voll.AddAttribute("Name", "Voll");
    wxXmlNode* eltern = &voll;
    for (int i = 0; i <= projektdatei::max_Objekte_je_Seite; ++i) {
        auto* o = new wxXmlNode(i % 2 ? eltern : &voll, wxXML_ELEMENT_NODE, "Objekt");
        o->AddAttribute("y_o", "2");
        o->AddAttribute("Objekt_Typ", i % 3 ? "Circle_Obj" : "unbekannt");
        if (i % 100 == 0)
            eltern = o;
    }
    EXPECT_EQ(projektdatei::pruefe_Seite(&voll),
              wxString::FromUTF8("Die Seite \"Voll\" enthält mehr als 10000 Objekte. Das Projekt wird nicht geladen."));
}

// The whole bytes through the parse alone, without the checks before it.
bool ganz_geparst(const std::string& bytes, wxXmlDocument& doc)
{
    return projektdatei::parse_ganz(bytes.data(), bytes.size(), doc);
}

// The load reads each file into the document the toolkit's whole parse makes
// of it, printed alike, whether it reads it in place or through the toolkit;
// what the whole parse refuses, the load refuses with its message.
TEST(ProjektdateiLaden, TheLoadReadsEachFileAsTheWholeParseDoes)
{
    const std::string kopf = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HV-Lirvo Version=\"1.4\">";
    const std::string fuss = "</HV-Lirvo>\n";
    struct Fall
    {
        const char* name;
        std::string bytes;
        bool an_Ort;  // read in place (for a file the whole parse takes)
    };
    const Fall faelle[] = {
        {"Abschnitte und Seiten",
         kopf + "<globale_Einstellungen a=\"1\"><k b=\"2\"/></globale_Einstellungen><Netzwerk_Einstellungen/>"
                "<datFiles><Datei_0 Pfad=\"x.dat\"><k/></Datei_0></datFiles>\n<Seiten>\n  <Seite_0 Name=\"A\">"
                "<Objekte><Objekt_0 Objekt_Typ=\"LinkObj\" x_l=\"1\"/></Objekte></Seite_0>\n  <Seite_1 Name=\"B\"/>\n"
                "  <Seite_2 Name=\"C &amp; D\"><Objekte>Text &#x41; &lt; &gt;</Objekte></Seite_2>\n  <Seite_3>"
                "</Seite_3>\n</Seiten>" + fuss,
         true},
        {"Kommentare, Anweisungen, Abschnitte und Text auf jeder Ebene",
         "<!-- vor --><HV-Lirvo><!-- 1 --><Seiten><!-- 2 --><Seite_0><!-- 3 --><a/>t</Seite_0><?pi x?>"
         "<Seite_1><b/><![CDATA[ <c> & ]]></Seite_1>zwischen<![CDATA[ </Seite_1> ]]><Seite_2>x</Seite_2>"
         "</Seiten>danach</HV-Lirvo><!-- nach -->",
         false},  // the "&" in a section is left to the toolkit
        {"Zeichen in Werten und Zeilenenden",
         kopf + "<Seiten><Seite_0 a=\"x > y / z\" b='\"q\"' c=\"&#10;\"><o d=\"/>\">Zeile\r\nzwei\r</o></Seite_0>"
                "<Seite_1\n\ta = 'v'\n>\t </Seite_1 ></Seiten>" + fuss,
         true},
        {"Seiten in Seiten", kopf + "<Seiten><Seite_0><Seite_0><Seite_0/></Seite_0></Seite_0><Seite_0>1</Seite_0>"
                                    "</Seiten>" + fuss,
         true},
        {"Zeichensatz UTF-8 mit BOM, klein geschrieben",
         "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8'?><HV-Lirvo><Seiten><Seite_0 N=\"\xC3\xA4\"/>"
         "<Seite_1>\xE2\x82\xAC</Seite_1></Seiten></HV-Lirvo>",
         true},
        {"ohne Deklaration", "<HV-Lirvo><Seiten><Seite_0>a</Seite_0></Seiten></HV-Lirvo>", true},
        {"anderer Zeichensatz",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><HV-Lirvo><Seiten><Seite_0>\xE4</Seite_0></Seiten>"
         "</HV-Lirvo>",
         false},
        {"keine Seite mit Inhalt", kopf + "<Seiten><Seite_0/></Seiten>" + fuss, true},
        // The whole parse refuses each of these.
        {"falsches Ende in einer Seite", kopf + "<Seiten><Seite_0><a></b></Seite_0></Seiten>" + fuss, false},
        {"Seite über ihren Abschnitt hinaus", kopf + "<Seiten><Seite_0></Seiten></Seite_0>" + fuss, false},
        {"zweite Wurzel", kopf + "<Seiten><Seite_0>a</Seite_0></Seiten>" + fuss + "<x/>", false},
        {"unbekannte Entität", kopf + "<Seiten><Seite_0>&nbsp;</Seite_0></Seiten>" + fuss, false},
        {"abgeschnitten", kopf + "<Seiten><Seite_0>a</Seite_0><Seite_1><b/>", false},
        {"doppeltes Attribut", kopf + "<Seiten><Seite_0 a=\"1\" a=\"2\">x</Seite_0></Seiten>" + fuss, false},
        {"ungültiges UTF-8 in einer Seite", kopf + "<Seiten><Seite_0>\xC3</Seite_0></Seiten>" + fuss, false},
        {"Kleiner-als in einem Wert", kopf + "<Seiten><Seite_0 a=\"<\">x</Seite_0></Seiten>" + fuss, false},
        // Written as entities, they are read in place.
        {"Kleiner-als und Abschnittsende als Entitäten",
         kopf + "<Seiten><Seite_0 a=\"Kessel &amp; &lt;Haus&gt;\" b='&lt;'>]]&gt; &lt;x&gt;</Seite_0></Seiten>" + fuss,
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        wxXmlDocument ganz;
        const bool ganz_gut = ganz_geparst(f.bytes, ganz);
        XmlDokument geladen;
        wxString fehler;
        ASSERT_EQ(projektdatei::lade(f.bytes.data(), f.bytes.size(), geladen, fehler), ganz_gut) << fehler;
        if (!ganz_gut) {
            EXPECT_EQ(fehler, wxString::FromUTF8("XML-Datei konnte nicht geöffnet werden"));
            continue;
        }
        EXPECT_EQ(geladen.toolkit() == nullptr, f.an_Ort);
        wxXmlDocument kopie;
        kopie.SetRoot(geladen.GetRoot().kopie());
        wxXmlDocument nur_Wurzel;
        nur_Wurzel.SetRoot(new wxXmlNode(*ganz.GetRoot()));
        EXPECT_EQ(gedruckt_Lesen(kopie), gedruckt_Lesen(nur_Wurzel));
    }
}

// The encoding a file declares: UTF-8 under its usual spellings is read as
// UTF-8, in place or through the toolkit; another is read where the toolkit
// gives each byte of the file a character of it, and refused with a message
// where it does not (where it would read a wrong character without a word)
// or does not know the name. The declaration ends at its first "?>".
TEST(ProjektdateiLaden, TheDeclaredEncodingIsReadOrRefused)
{
    const std::string kopf = "<HV-Lirvo Version=\"1.4\"><Seiten><Seite_0 Name=\"";
    const std::string fuss = "\"/></Seiten></HV-Lirvo>";
    auto deklariert = [&](const char* kodierung, const std::string& name, const std::string& dazu = "") {
        return "<?xml version=\"1.0\" encoding=\"" + std::string(kodierung) + "\"?>" + dazu + kopf + name + fuss;
    };
    auto abgelehnt = [](const char* kodierung) {
        return wxString::Format(wxString::FromUTF8("Die Projektdatei ist in der Zeichenkodierung \"%s\" geschrieben, "
                                                   "die das Programm nicht lesen kann, und wird nicht geladen."),
                                kodierung);
    };
    const std::string kessel = "Kessel \xC3\xA4\xC3\x9F\xE2\x82\xAC";
    struct Fall
    {
        const char* name;
        std::string bytes;
        wxString fehler;     // empty: the file is read
        const char* seite;   // UTF-8: the page's name as read
        bool an_Ort;
    };
    const Fall faelle[] = {
        {"UTF8", deklariert("UTF8", kessel), "", "Kessel äß€", true},
        {"utf8 durch das Toolkit", deklariert("utf8", kessel, "<!-- a & b -->"), "", "Kessel äß€", false},
        {"UTF-8 durch das Toolkit", deklariert("UTF-8", kessel, "<!-- a & b -->"), "", "Kessel äß€", false},
        {"Latin-1", deklariert("ISO-8859-1", "\xE4"), "", "ä", false},
        {"windows-1252", deklariert("windows-1252", "\x80"), "", "€", false},
        {"EUC-JP aus ASCII allein", deklariert("EUC-JP", "Kessel"), "", "Kessel", false},
        {"ein Byte, das windows-1252 nicht hat", deklariert("windows-1252", "\x81"), abgelehnt("windows-1252"), "",
         false},
        {"EUC-JP", deklariert("EUC-JP", "\xA4\xA2"), abgelehnt("EUC-JP"), "", false},
        {"GB2312", deklariert("GB2312", "\xC4\xE3"), abgelehnt("GB2312"), "", false},
        {"ISO-2022-JP", deklariert("ISO-2022-JP", "\x1B$B$\"\x1B(B"), abgelehnt("ISO-2022-JP"), "", false},
        {"unbekannt", deklariert("Kesselschrift", "Kessel"), abgelehnt("Kesselschrift"), "", false},
        {"Deklaration endet mit />",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"/>" + kopf + "Is it hot?> yes" + fuss,
         wxString::FromUTF8("XML-Datei konnte nicht geöffnet werden"), "", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        XmlDokument doc;
        wxString fehler;
        EXPECT_EQ(projektdatei::lade(f.bytes.data(), f.bytes.size(), doc, fehler), f.fehler.empty());
        EXPECT_EQ(fehler, f.fehler);
        if (!f.fehler.empty())
            continue;
        EXPECT_EQ(doc.toolkit() == nullptr, f.an_Ort);
        EXPECT_EQ(doc.GetRoot().GetChildren().GetChildren().GetAttribute("Name"), wxString::FromUTF8(f.seite));
    }
}
}
