// Texts of a project file keep every character through a load and a save:
// the blanks at their start, blank-only texts and the blanks of mixed content
// of an element the program keeps unknown, wherever the parser's reads cut
// them; and a file parsed in parts holds the texts of the whole parse.
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektdatei_Lesen.h"
#include "Basis/Meldungsbox.h"
#include "projekt_testhilfen.h"
#include "support/temp_dir.h"
#include <wx/sstream.h>
#include <wx/xml/xml.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace Projektdatei_Texte_test {

namespace {

std::string blanks(size_t n)
{
    return std::string(n, ' ');
}

// A page with a link and an element of a kind the program does not know,
// laid out as the program writes it (two blanks a level), the unknown
// element with `inhalt` as its content.
std::string projekt_mit(const std::string& inhalt)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<HV-Lirvo Version=\"1.4\" Austausch=\"1\">\n"
           "  <globale_Einstellungen/>\n"
           "  <Netzwerk_Einstellungen/>\n"
           "  <datFiles/>\n"
           "  <Seiten>\n"
           "    <Seite_0 Typ=\"Lirvo_Seite\" Name=\"Eins\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" "
           "Hintergrund_als_PIC=\"JA\">\n"
           "      <Objekte>\n"
           "        <Objekt_0 Objekt_Typ=\"LinkObj\" x_l=\"1\" y_o=\"1\" x_r=\"50\" y_u=\"50\"/>\n"
           "        <Objekt_1 Objekt_Typ=\"Zeiger_Obj\" x_l=\"100\" y_o=\"100\" x_r=\"200\" y_u=\"140\">" +
           inhalt +
           "</Objekt_1>\n"
           "      </Objekte>\n"
           "    </Seite_0>\n"
           "  </Seiten>\n"
           "</HV-Lirvo>\n";
}

// The bytes of the unknown element in a project file, from its start tag to its end.
std::string fremdes_Element(const std::string& datei)
{
    const size_t a = datei.find("<Objekt_1 ");
    if (a == std::string::npos)
        return "(kein Objekt_1)";
    const size_t tag = datei.find('>', a);
    if (tag != std::string::npos && datei[tag - 1] == '/')
        return datei.substr(a, tag + 1 - a);
    const size_t e = datei.find("</Objekt_1>", a);
    if (e == std::string::npos)
        return "(Objekt_1 ohne Ende)";
    return datei.substr(a, e + std::strlen("</Objekt_1>") - a);
}

// The bytes with each run of blanks longer than eight shown by its length.
std::string lesbar(const std::string& s)
{
    std::string aus;
    for (size_t i = 0; i < s.size();) {
        const size_t n = std::min(s.find_first_not_of(' ', i), s.size()) - i;
        if (n > 8) {
            aus += "[" + std::to_string(n) + " Leerzeichen]";
            i += n;
        } else {
            aus += s[i++];
        }
    }
    return aus;
}

class Projekttexte : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        Registry().write_string("export_on_save", "0");
        set_Meldungsbox([](const wxString&, const wxString&, long) { return int(wxOK); });
    }
    void TearDown() override
    {
        set_Meldungsbox(nullptr);
        ProjektTest::TearDown();
    }
};

// The unknown element comes back byte for byte, whatever blanks its texts
// hold and wherever the parser's 1 KB reads fall in them.
TEST_F(Projekttexte, TheTextsOfAnUnknownElementComeBackByteForByte)
{
    // A new line at the level of the element, of its children and theirs.
    const std::string z8 = "\n" + blanks(8), z10 = "\n" + blanks(10), z12 = "\n" + blanks(12), z14 = "\n" + blanks(14);
    struct Fall
    {
        const char* name;
        std::string inhalt;
    };
    const Fall faelle[] = {
        {"ein Text nur aus Leerzeichen", z10 + "<Notiz>" + blanks(959) + "</Notiz>" + z8},
        {"das Element selbst hält nur Leerzeichen", blanks(959)},
        {"Leerzeichen vor und hinter dem Text, über Lesegrenzen",
         z10 + "<Notiz>" + blanks(2500) + "Mitte" + blanks(1500) + "</Notiz>" + z8},
        {"Zeilen und Tabulatoren am Anfang", z10 + "<Notiz>\n\n\t  \n  erste Zeile\n\t zweite\n</Notiz>" + z8},
        {"Leerzeichen vor einer Entität",
         z10 + "<Notiz>" + blanks(700) + "&amp;" + blanks(700) + "&lt;x&gt;</Notiz>" + z8},
        // The writer puts each child that is no text on a line of its own,
        // also between texts: the texts are what lies around those lines.
        {"Text und Elemente gemischt", z10 + "<Notiz>" + blanks(1200) + "vorne" + z12 + "<b x=\"1\"/>" + z12 + "<b/>" +
                                           blanks(3) + z12 + "<c/>\n  mitte  " + z12 + "<!-- k -->" + z12 + "<d>" +
                                           z14 + "<e/>" + z12 + "</d>" + blanks(900) + "</Notiz>" + z8},
        {"gemischt im Element selbst",
         blanks(40) + "Text" + z10 + "<Notiz>a</Notiz>" + blanks(2000) + z10 + "<Notiz/>\n"},
        {"Werte mit Leerzeichen, Zeilen und Tabulatoren",
         z10 + "<Notiz a=\"   &#xA;&#x9;  x  \" b=\"" + blanks(1500) + "\"/>" + z8},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string vorher = projekt_mit(f.inhalt);
        const wxString datei = tmp.write("p/demo.xml", vorher);
        {
            Projekt p(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
            ASSERT_NO_THROW(p.load_xml(datei, nullptr, false));
            ASSERT_TRUE(p.save_xml("", nullptr));
        }
        const std::string element = fremdes_Element(hvtest::read_file(datei));
        EXPECT_TRUE(element == fremdes_Element(vorher)) << lesbar(element) << "\nstatt\n"
                                                        << lesbar(fremdes_Element(vorher));
    }
}

// Every text of a document, in document order.
void sammle_Texte(const wxXmlNode* n, std::vector<wxString>& texte)
{
    for (const wxXmlNode* c = n->GetChildren(); c; c = c->GetNext()) {
        if (c->GetType() == wxXML_TEXT_NODE || c->GetType() == wxXML_CDATA_SECTION_NODE)
            texte.push_back(c->GetContent());
        sammle_Texte(c, texte);
    }
}

// A large file read in place holds the same texts as through the toolkit's
// whole parse: the ones the file holds, whether or not the blanks of a page's
// texts count.
TEST(ProjektdateiTexte, AFileReadInPlaceHoldsTheTextsOfTheWholeParse)
{
    std::string bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HV-Lirvo Version=\"1.4\">\n  <Seiten>\n";
    std::vector<wxString> erwartet;
    for (int i = 0; i < 40; ++i) {
        bytes += "    <Seite_" + std::to_string(i) + " Name=\"S" + std::to_string(i) + "\">\n      <Objekte>\n";
        for (int k = 0; k < 8; ++k)
            bytes += "        <Objekt_" + std::to_string(k) + " Objekt_Typ=\"LinkObj\" Text=\"" +
                     std::string(3000, 'x') + "\"/>\n";
        if (i % 4 == 3) {
            // A page whose text loses no blank in the toolkit's plain parse.
            const std::string text = "Seite " + std::to_string(i) + blanks(size_t(1000 + 13 * i)) + "\nEnde ";
            bytes += "        <Objekt_8 Objekt_Typ=\"Zeiger_Obj\">\n          <Notiz>" + text + "</Notiz>\n";
            erwartet.push_back(wxString::FromUTF8(text));
        } else {
            // Blank runs of many lengths, so that the reads of the whole parse
            // and of the parts cut them in different places; the text mixed
            // with an element, on a line of its own as the writer puts it.
            const std::string text = blanks(size_t(300 + 97 * i)) + "Seite " + std::to_string(i) + "\n" +
                                     blanks(size_t(1000 + 13 * i)) + (i % 3 == 0 ? "" : "Ende");
            bytes += "        <Objekt_8 Objekt_Typ=\"Zeiger_Obj\">\n          <Notiz>" + text + "\n" + blanks(12) +
                     "<b/>" + blanks(size_t(i)) + "</Notiz>\n";
            erwartet.push_back(wxString::FromUTF8(text));
            if (i > 0)
                erwartet.push_back(wxString::FromUTF8(blanks(size_t(i))));
        }
        bytes += "        </Objekt_8>\n      </Objekte>\n    </Seite_" + std::to_string(i) + ">\n";
    }
    bytes += "  </Seiten>\n</HV-Lirvo>\n";
    ASSERT_GE(bytes.size(), size_t(1) << 20);

    wxString fehler;
    XmlDokument geladen;
    ASSERT_TRUE(projektdatei::lade(bytes.data(), bytes.size(), geladen, fehler)) << fehler;
    EXPECT_FALSE(geladen.toolkit());  // read in place
    wxXmlDocument teile;
    teile.SetRoot(geladen.GetRoot().kopie());
    wxXmlDocument ganz;
    ASSERT_TRUE(projektdatei::lade(bytes.data(), bytes.size(), ganz, fehler)) << fehler;
    std::vector<wxString> texte_teile, texte_ganz;
    sammle_Texte(teile.GetDocumentNode(), texte_teile);
    sammle_Texte(ganz.GetDocumentNode(), texte_ganz);
    // How many texts of one list differ from the other's at their place.
    const auto abweichend = [](const std::vector<wxString>& a, const std::vector<wxString>& b) {
        size_t n = std::max(a.size(), b.size()) - std::min(a.size(), b.size());
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            n += a[i] != b[i];
        return n;
    };
    EXPECT_EQ(abweichend(texte_teile, texte_ganz), 0u);
    EXPECT_EQ(abweichend(texte_ganz, erwartet), 0u);
    EXPECT_EQ(abweichend(texte_teile, erwartet), 0u);
}

// The document printed without layout.
wxString ohne_Einzug(const wxXmlDocument& doc)
{
    wxStringOutputStream out;
    doc.Save(out, -1);
    return out.GetString();
}

// The load reads each of these files as the parse that keeps every blank:
// where no text's blanks could be lost it takes the toolkit's plain parse,
// which must then give the same document.
TEST(ProjektdateiTexte, TheLoadReadsEveryFileAsTheParseThatKeepsEveryBlank)
{
    const std::pair<const char*, std::string> faelle[] = {
        {"Gliederung und Texte", "<r>\n  <a>x</a>\n  <b>Zeile\r\nzwei\r</b>\n  <c/>\n</r>\n"},
        {"Zeichensatz und Deklaration", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<r>\n  <a>x \n</a>\n</r>\n"},
        {"Leerzeichen vorn", "<r><a> x</a></r>"},
        {"Zeile vorn", "<r>\n  <a>\nx</a>\n</r>"},
        {"Tabulator vorn", "<r><a>\tx</a></r>"},
        {"nur Leerzeichen", "<r><a>  </a></r>"},
        {"nur eine Zeile", "<r>\n  <a>\n</a>\n</r>"},
        {"Zeichenverweis vorn", "<r><a>&#32;x</a><b>&#x20;&#10;</b><c>&#x41;</c></r>"},
        {"Entität vorn", "<r><a>&amp; x</a><b>&lt;</b></r>"},
        {"lange Leerzeichen vorn", "<r>\n  <a>" + blanks(2000) + "x</a>\n</r>"},
        {"gemischt", "<r><a>x<b/>y</a></r>"},
        {"gemischt mit Gliederung", "<r>\n  <a>x\n    <b/>\n  </a>\n</r>"},
        {"Text hinter der Gliederung", "<r>\n  <a>\n    <b/>x</a>\n</r>"},
        {"Text nach leerem Element", "<r><a/>x</r>"},
        {"Leerzeichen nach leerem Element", "<r><a/>   </r>"},
        {"Kommentar und Text", "<r><a><!--k-->x</a><b>y<!--k--></b></r>"},
        {"Kommentare in der Gliederung", "<r>\n  <!--k-->\n  <a/>\n  <?pi x?>\n</r>"},
        {"Abschnitt und Text", "<r><a><![CDATA[c]]> x</a></r>"},
        {"Abschnitt in Leerzeichen", "<r><a>  <![CDATA[c]]>  </a></r>"},
    };
    for (const auto& [name, bytes] : faelle) {
        SCOPED_TRACE(name);
        wxXmlDocument geladen, ganz;
        wxString fehler;
        ASSERT_TRUE(projektdatei::lade(bytes.data(), bytes.size(), geladen, fehler)) << fehler;
        ASSERT_TRUE(projektdatei::parse_ganz(bytes.data(), bytes.size(), ganz));
        EXPECT_EQ(ohne_Einzug(geladen), ohne_Einzug(ganz));
    }
}

}  // namespace

}  // namespace Projektdatei_Texte_test
