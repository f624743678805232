#include "Basis/XmlKnoten.h"
#include "Basis/XmlDeklaration.h"
#include "Basis/XmlLeser.h"
#include "Basis/XmlSchreiber.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace XmlKnoten_test {

namespace {

using namespace std::string_literals;

// ganz: every blank kept, then the writer's layout taken out (lies_xml_ganz);
// schlicht: the toolkit's plain parse, which drops blank-only text.
enum class Lesart { ganz, schlicht };

const char* name_der(Lesart art)
{
    return art == Lesart::ganz ? "ganz" : "schlicht";
}

bool vom_Toolkit(const std::string& bytes, Lesart art, int tiefe, wxXmlDocument& doc)
{
    if (art == Lesart::ganz)
        return lies_xml_ganz(bytes.data(), bytes.size(), doc, tiefe);
    wxLogNull still;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return doc.Load(in, "UTF-8") && doc.GetRoot();
}

bool in_place(const std::string& bytes, Lesart art, int tiefe, XmlDokument& doc)
{
    return doc.lies(bytes.data(), bytes.size(), art == Lesart::ganz, tiefe);
}

// The element as the program's writer saves it, copied into a document of its own.
std::string gespeichert(XmlKnoten wurzel)
{
    wxXmlDocument doc;
    doc.SetRoot(wurzel.kopie());
    std::vector<uint8_t> aus;
    EXPECT_TRUE(xml_bytes(doc, 2, aus));
    return std::string(aus.begin(), aus.end());
}

// Both views node by node: type, name, content, attributes in order, and the
// way back up. `soll` is a view of the toolkit's tree, `ist` of the in-place one.
void gleich_gelesen(XmlKnoten soll, XmlKnoten ist, const std::string& ort)
{
    SCOPED_TRACE(ort);
    ASSERT_EQ(ist.GetType(), soll.GetType());
    EXPECT_EQ(ist.GetName(), soll.GetName());
    EXPECT_EQ(ist.GetContent(), soll.GetContent());
    if (soll.GetType() != wxXML_ELEMENT_NODE)
        return;
    const std::string name(soll.GetName().utf8_str());
    for (const XmlKnoten& k : {soll, ist}) {
        EXPECT_TRUE(k.heisst(name.c_str()));
        EXPECT_TRUE(k.heisst(soll.GetName()));
        EXPECT_FALSE(k.heisst((name + "x").c_str()));
    }
    EXPECT_EQ(ist.GetNodeContent(), soll.GetNodeContent());

    XmlAttribut a = soll.GetAttributes(), b = ist.GetAttributes();
    for (; a && b; a = a.GetNext(), b = b.GetNext()) {
        EXPECT_EQ(b.GetName(), a.GetName());
        EXPECT_EQ(b.name_utf8(), a.name_utf8());
        EXPECT_EQ(b.GetValue(), a.GetValue());
        EXPECT_EQ(b.wert().text(), a.wert().text());
        EXPECT_EQ(ist.GetAttribute(a.GetName()), a.GetValue());
        EXPECT_EQ(ist.attribut(a.name_utf8().c_str()).text(), a.GetValue());
    }
    EXPECT_EQ(bool(b), bool(a)) << "number of attributes";

    XmlKnoten x = soll.GetChildren(), y = ist.GetChildren();
    for (int i = 0; x && y; x = x.GetNext(), y = y.GetNext(), ++i) {
        EXPECT_EQ(x.GetParent(), soll);
        EXPECT_EQ(y.GetParent(), ist);
        gleich_gelesen(x, y, ort + "/" + std::to_string(i));
    }
    EXPECT_EQ(bool(y), bool(x)) << "number of children";
}

// Both parses of the bytes, where both read them, give the same tree.
void gleich_wie_das_Toolkit(const wxXmlDocument& soll, const XmlDokument& ist)
{
    const XmlKnoten a(soll.GetRoot()), b = ist.GetRoot();
    ASSERT_TRUE(a.toolkit());
    ASSERT_TRUE(b);
    EXPECT_FALSE(b.toolkit());
    EXPECT_EQ(gespeichert(b), gespeichert(a));
    EXPECT_EQ(b.GetParent().GetType(), wxXML_DOCUMENT_NODE);
    gleich_gelesen(a, b, std::string(soll.GetRoot()->GetName().utf8_str()));
}

const std::string zweitausend(2000, ' ');

// As the writer lays out a document (two blanks a level), with a text that
// begins with blanks and one beside an element.
const std::string gegliedert =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<projekt version=\"3\">\n"
    "  <seite name=\"S1\">\n"
    "    <text>  eingerückt</text>\n"
    "    <leer/>\n"
    "    <!-- Anmerkung -->\n"
    "    <gemischt>vor\n"
    "      <b/>nach</gemischt>\n"
    "  </seite>\n"
    "</projekt>\n";

// An element as the writer puts it at depth 2 of a document.
const std::string in_Tiefe_2 = "<gruppe>\n      <b/>\n      <c>x</c>\n      <d>text\n        <e/>rest</d>\n    </gruppe>";

// An element with `anzahl` attributes a0, a1, ... and, behind them, `dazu`.
std::string viele_Attribute(int anzahl, const std::string& dazu = "")
{
    std::string s = "<a";
    for (int i = 0; i < anzahl; ++i)
        s += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    return s + dazu + "/>";
}

struct Dokument
{
    const char* name;
    std::string bytes;
    bool nur_ganz;  // a text's blanks are at stake: the plain parse loses them
    int tiefe;
    const char* gespeichert;  // where given: the element as the writer saves it
};

const Dokument dokumente[] = {
    {"Verweise in Attributen",
     "<a x=\"&amp;\" y=\"a&#10;b&#x9;c&#13;d\" z=\"&quot;&apos;&gt;\" w=\"&#x41;&#66;\"/>",
     false, 0,
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
     "<a x=\"&amp;\" y=\"a&#xA;b&#x9;c&#xD;d\" z=\"&quot;'&gt;\" w=\"AB\"/>\n"},
    {"Umbrueche und Tabulatoren in Attributen", "<a x=\"a\tb\nc\r\nd\re\" y=\"\r\n\"/>", false, 0,
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a x=\"a b c d e\" y=\" \"/>\n"},
    {"Verweise im Text", "<a>1 &lt; 2 &amp;&amp; 3 &gt; 2 &quot;&apos;&#10;&#x9;&#13;</a>", false, 0, nullptr},
    {"Zeilenenden im Text", "<a>a\r\nb\rc\nd</a>", false, 0, nullptr},
    {"Umlaute in Namen und Werten", "<größe wert=\"Grüße\" ä=\"ö\" aß·=\"€\"><ÿ>Straße 5 €</ÿ></größe>", false, 0,
     nullptr},
    {"Umlaute in langen Namen", "<Hintergrundgröße Schriftgrößenänderung=\"1\"><Straßenverkehr/></Hintergrundgröße>", false,
     0, nullptr},
    {"Zeichen aus vier Bytes", "<a b=\"\xF0\x9F\x98\x80\" c=\"&#x1F600;\">\xF0\x9D\x84\x9E &#x1D11E;</a>", false, 0,
     nullptr},
    // Values of up to 128 bytes are widened without the converter: every
    // length of a character's form, at the end of such a value and one past it.
    {"Werte an der Grenze des kurzen Wegs",
     "<a b=\"" + std::string(126, 'x') + "\xC3\xA4\" c=\"" + std::string(127, 'x') + "\xC3\xA4\" d=\"" +
         std::string(125, 'x') + "\xE2\x82\xAC\" e=\"" + std::string(124, 'x') + "\xF0\x9F\x98\x80\"" +
         " f=\"\xC2\x80\xDF\xBF\" g=\"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD\""
         " h=\"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\"/>",
     false, 0, nullptr},
    {"leere Elemente", "<a><b/><c></c><d x=\"\"/><e\n  y='1'\t/></a>", false, 0, nullptr},
    {"vierzig Attribute", viele_Attribute(40, " a40=\"x\""), false, 0, nullptr},
    // Of the same length, with the same first, middle and last byte.
    {"Namen beinahe gleich", "<a abcd=\"1\" axcd=\"2\" abce=\"3\" b=\"4\" c=\"5\"/>", false, 0, nullptr},
    {"Abschnitte",
     "<a><![CDATA[<x> &amp; ]]]]><![CDATA[>]]><![CDATA[]]><![CDATA[  ]]><b/>t<![CDATA[u]]>v</a>", false, 0,
     nullptr},
    {"Anmerkungen", "<!-- vorn --><a><!-- eins --><b/><!----><!-- - --></a><!-- hinten -->", false, 0, nullptr},
    {"Anweisungen im Element", "<?vorn x?><a><?ziel daten  mit ? und > ?><?leer?><b><?c\n d?></b></a>", false, 0,
     nullptr},
    {"gemischter Inhalt", "<a>vor<b>in</b>nach<c/>ende<d>x<e/></d></a>", false, 0, nullptr},
    {"Text aus Leerraum allein", "<a><t> </t><u>\n\t</u><v>\r\n</v></a>", false, 0, nullptr},
    {"zweitausend Blanks vor dem Text", "<a><t>" + zweitausend + "x</t><u>" + zweitausend + "</u></a>", true, 0,
     nullptr},
    {"Blanks vor Text und Verweis", "<a><t> &#32;x</t><u>&#10;</u><v>  &amp;y</v><w><b/>\n  z</w></a>", true, 0,
     nullptr},
    {"Gliederung des Schreibers", gegliedert, true, 0, nullptr},
    {"Gliederung in Tiefe 2", in_Tiefe_2, true, 2,
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
     "<gruppe>\n  <b/>\n  <c>x</c>\n  <d>text\n    <e/>rest</d>\n</gruppe>\n"},
    {"dieselben Bytes in Tiefe 0", in_Tiefe_2, true, 0,
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
     "<gruppe>\n  <b/>\n  <c>x</c>\n  <d>text\n        \n    <e/>rest</d>\n</gruppe>\n"},
    {"BOM", "\xEF\xBB\xBF<a>x</a>\n", false, 0, nullptr},
    {"BOM und Deklaration", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>x</a>\n", false, 0, nullptr},
    {"Deklaration utf-8", "<?xml version='1.0' encoding='utf-8'?><a>x</a>", false, 0, nullptr},
    {"Deklaration ohne Kodierung", "<?xml version=\"1.0\" standalone=\"yes\" ?>\r\n<a>x</a>", false, 0, nullptr},
    {"Deklaration mit Blanks", "<?xml version = \"1.0\"\n encoding=\"UTF-8\"  standalone='no'?><a/>", false, 0,
     nullptr},
};

}  // namespace

TEST(XmlKnoten, LiestWieDasToolkit)
{
    for (const Dokument& d : dokumente) {
        for (const Lesart art : {Lesart::ganz, Lesart::schlicht}) {
            if (d.nur_ganz && art == Lesart::schlicht)
                continue;
            SCOPED_TRACE(std::string(d.name) + ", " + name_der(art));
            wxXmlDocument soll;
            ASSERT_TRUE(vom_Toolkit(d.bytes, art, d.tiefe, soll));
            XmlDokument ist;
            ASSERT_TRUE(in_place(d.bytes, art, d.tiefe, ist));
            gleich_wie_das_Toolkit(soll, ist);
            if (d.gespeichert) {
                EXPECT_EQ(gespeichert(ist.GetRoot()), d.gespeichert);
            }
        }
    }
}

// Saved again, the writer's layout is the same bytes; the text's blanks and
// the text beside the element stay as they were.
TEST(XmlKnoten, GliederungDesSchreibersBleibt)
{
    XmlDokument doc;
    ASSERT_TRUE(doc.lies(gegliedert.data(), gegliedert.size(), true));
    EXPECT_EQ(gespeichert(doc.GetRoot()), gegliedert);
    // The plain parse gives that text to the toolkit.
    EXPECT_FALSE(doc.lies(gegliedert.data(), gegliedert.size(), false));
    EXPECT_FALSE(doc.GetRoot());
}

namespace {

struct Abweichung
{
    const char* name;
    std::string bytes;
    bool toolkit_liest;  // expat takes the bytes (and may read them otherwise)
};

const Abweichung abweichungen[] = {
    {"ein Byte fehlt", "<a>\xC3</a>", false},
    {"Fortsetzung ohne Anfang", "<a>\x80</a>", false},
    {"ueberlang aus zwei Bytes", "<a>\xC0\xAF</a>", false},
    {"ueberlang aus drei Bytes", "<a>\xE0\x80\xAF</a>", false},
    {"ueberlang aus vier Bytes", "<a>\xF0\x80\x80\xAF</a>", false},
    {"Surrogat", "<a>\xED\xA0\x80</a>", false},
    {"jenseits U+10FFFF", "<a>\xF4\x90\x80\x80</a>", false},
    {"U+FFFE", "<a>\xEF\xBF\xBE</a>", false},
    {"Steuerzeichen im Text", "<a>\x01</a>", false},
    {"Steuerzeichen im Attribut", "<a b=\"\x01\"/>", false},
    {"Steuerzeichen im Namen", "<a\x7F/>", false},
    {"Nullbyte", "<a>x</a>\0"s, false},
    {"unbekannte Entitaet", "<a>&foo;</a>", false},
    {"Verweis auf 0", "<a>&#0;</a>", false},
    {"Verweis auf ein Surrogat", "<a>&#xD800;</a>", false},
    {"Verweis jenseits U+10FFFF", "<a>&#x110000;</a>", false},
    {"Verweis auf U+FFFE im Attribut", "<a b=\"&#xFFFE;\"/>", false},
    {"Verweis mit grossem X", "<a>&#X41;</a>", false},
    {"Verweis ohne Semikolon", "<a>&amp</a>", false},
    {"nacktes &", "<a>& b</a>", false},
    {"nacktes & im Attribut", "<a b=\"& \"/>", false},
    {"Attribut doppelt", "<a b=\"1\" c=\"2\" b=\"3\"/>", false},
    {"Attribut doppelt hinter zwei gleich langen", "<a abcd=\"1\" axcd=\"2\" axcd=\"3\"/>", false},
    {"eines der ersten doppelt hinter vierzig", viele_Attribute(40, " a3=\"x\""), false},
    {"eines der letzten doppelt hinter vierzig", viele_Attribute(40, " a39=\"x\""), false},
    {"doppelt am Rand der ersten", viele_Attribute(32, " a31=\"x\""), false},
    {"< im Attribut", "<a b=\"<\"/>", false},
    // Behind a word or two of plain bytes, which the check before the parse passes whole.
    {"< spaet in einem langen Attribut", "<a b=\"0123456789abcdefghij<\"/>", false},
    {"< in einem Wert vor einem langen", "<a b=\"x<y\" c=\"0123456789abcdefghij\"/>", false},
    {"nacktes & hinter sechzehn Bytes", "<a>0123456789abcdefghij & k</a>", false},
    {"Steuerzeichen hinter sechzehn Bytes", "<a b=\"0123456789abcdefghij\x01\"/>", false},
    {"Attribut doppelt mit langen Namen", "<a Hintergrundfarbe_aktiv=\"1\" Hintergrundfarbe_aktiv=\"2\"/>", false},
    {"]]> im Text", "<a>x]]>y</a>", false},
    {"-- in einer Anmerkung", "<a><!-- x -- y --></a>", false},
    {"-- in einer Anmerkung oben", "<!-- x -- y --><a/>", false},
    {"Anmerkung endet mit ---", "<a><!-- x ---></a>", false},
    {"zwei Elemente oben", "<a/><b/>", false},
    {"Text nach dem Element", "<a/>x", false},
    {"Text vor dem Element", "x<a/>", false},
    {"Abschnitt oben", "<![CDATA[x]]><a/>", false},
    {"kein Element", "<!-- x -->", false},
    {"leer", "", false},
    {"nicht geschlossen", "<a><b>", false},
    {"falsch geschlossen", "<a></b>", false},
    {"ueberkreuz geschlossen", "<a><b></a></b>", false},
    {"Ende nicht fertig", "<a></a", false},
    {"Schluss ohne Anfang", "<a/></a>", false},
    {"kein Blank zwischen Attributen", "<a b=\"1\"c=\"2\"/>", false},
    {"Name beginnt mit Ziffer", "<1a/>", false},
    {"Attributname beginnt mit Ziffer", "<a 1b=\"1\"/>", false},
    {"Wert ohne Anfuehrung", "<a b=1/>", false},
    {"Wert nicht geschlossen", "<a b='1/>", false},
    {"Attribut ohne Wert", "<a b/>", false},
    {"Blank nach <", "< a/>", false},
    {"Blank nach </", "<a></ a>", false},
    {"Zeichen im Namen, das kein Namenszeichen ist", "<a\xC3\x97/>", false},
    {"Attributname mit ÷", "<a b\xC3\xB7=\"1\"/>", false},
    {"Attributname mit ÷ vor einem langen Wert", "<a b\xC3\xB7=\"1\" c=\"0123456789abcdef\"/>", false},
    {"Name aus vier Bytes", "<a\xF0\x9F\x98\x80/>", false},
    {"Name beginnt mit ·", "<\xC2\xB7" "a/>", false},
    {"Langer Name mit × hinter acht Bytes", "<abcdefghij\xC3\x97/>", false},
    {"Langer Attributname mit ÷ hinter acht Bytes", "<a bcdefghijklmnop\xC3\xB7=\"1\"/>", false},
    {"Anweisung mit falschem Namen", "<a><?p\xC3\x97 x?></a>", false},
    {"Deklaration nach einem Blank", " <?xml version=\"1.0\"?><a/>", false},
    {"Deklaration im Element", "<a><?xml version=\"1.0\"?></a>", false},
    {"Deklaration nach dem Element", "<a/><?xml version=\"1.0\"?>", false},
    {"Deklaration nach einer Anmerkung", "<!-- x --><?xml version=\"1.0\"?><a/>", false},
    {"Deklaration ohne Version", "<?xml encoding=\"UTF-8\"?><a/>", false},
    {"Deklaration mit standalone maybe", "<?xml version=\"1.0\" standalone=\"maybe\"?><a/>", false},
    {"Deklaration ohne Blank", "<?xml version=\"1.0\"encoding=\"UTF-8\"?><a/>", false},
    {"Deklaration gross geschrieben", "<?XML version=\"1.0\"?><a/>", false},
    {"Anweisung namens XmL", "<a><?XmL x?></a>", false},
    // Bytes expat takes, but this parser would read otherwise or is not sure to read alike.
    {"Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a b=\"\xE4\">\xFC</a>", true},
    {"Latin-1 nur ASCII", "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><a b=\"x\"/>", true},
    {"Kodierung, die niemand kennt", "<?xml version=\"1.0\" encoding=\"keine\"?><a b=\"\xC3\xA4\"/>", true},
    {"Version 1.1", "<?xml version=\"1.1\"?><a/>", true},
    {"Dokumenttyp mit Vorgabe eines Attributs", "<!DOCTYPE a [<!ATTLIST a x CDATA \"1\">]><a/>", true},
    {"Dokumenttyp", "<!DOCTYPE a><a/>", true},
    {"Wagenruecklauf in einer Anweisung", "<a><?p x\r\ny\rz?></a>", true},
    {"Wagenruecklauf in einer Anweisung oben", "<?p x\r\ny?><a/>", true},
    {"< aus einem Verweis im Attribut", "<a b=\"&lt;&#60;\"/>", true},
    {"]]> aus einem Verweis", "<a>]]&gt;</a>", true},
    {"& in einer Anmerkung", "<a><!-- & --></a>", true},
    {"Blank und Verweis vor dem Text", "<a> &#32;x</a>", true},
    {"Blank aus einem Verweis allein", "<a>&#32;</a>", true},
    {"Zeilenumbruch aus einem Verweis allein", "<a>&#10;</a>", true},
    {"Blanks vor einem Verweis", "<a>  &amp;x</a>", true},
    {"Blank vor dem Text nach einem Element", "<a><b/>\n  z<c/></a>", true},
    {"Blank nach einem Abschnitt", "<a>x<![CDATA[y]]> z</a>", true},
};

}  // namespace

TEST(XmlKnoten, GibtAbWasExpatNichtSoLiest)
{
    for (const Abweichung& f : abweichungen) {
        for (const Lesart art : {Lesart::ganz, Lesart::schlicht}) {
            SCOPED_TRACE(std::string(f.name) + ", " + name_der(art));
            wxXmlDocument soll;
            ASSERT_EQ(vom_Toolkit(f.bytes, art, 0, soll), f.toolkit_liest);
            XmlDokument ist;
            const bool gelesen = in_place(f.bytes, art, 0, ist);
            EXPECT_EQ(bool(ist.GetRoot()), gelesen);
            if (!f.toolkit_liest) {
                EXPECT_FALSE(gelesen);
            } else if (gelesen) {
                gleich_wie_das_Toolkit(soll, ist);
            }
        }
    }
}

namespace {

struct Deklaration
{
    const char* name;
    std::string bytes;
    bool gelesen;  // by both parsers alike, the toolkit's given the bytes as the program gives them
};

const std::string kessel = "<a b=\"\xC3\xA4\">Kessel \xC3\xA4\xC3\x9F\xE2\x82\xAC</a>";

const Deklaration deklarationen[] = {
    // The declaration ends at its first "?>", before anything else.
    {"endet mit />, ?> im Text", "<?xml version=\"1.0\" encoding=\"UTF-8\"/><a>Is it hot?> yes</a>", false},
    {"endet mit />, ?> im Attribut", "<?xml version=\"1.0\"/><a b=\"?>\"/>", false},
    {"?> im Text hinter der Deklaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a b=\"?>\">Is it hot?> yes</a>",
     true},
    {"nicht geschlossen", "<?xml version=\"1.0\" <a>x</a>", false},
    // No reference stands in it.
    {"Verweis in der Version", "<?xml version=\"1&#46;0\"?><a/>", false},
    {"Verweis in standalone", "<?xml version=\"1.0\" standalone=\"y&#101;s\"?><a/>", false},
    {"Verweis in der Kodierung", "<?xml version=\"1.0\" encoding=\"UTF&#45;8\"?><a/>", false},
    {"Kodierung beginnt nicht mit einem Buchstaben", "<?xml version=\"1.0\" encoding=\"8UTF\"?><a/>", false},
    {"Angabe, die es nicht gibt", "<?xml version=\"1.0\" encoding=\"UTF-8\" x=\"1\"?><a/>", false},
    {"Kodierung nach standalone", "<?xml version=\"1.0\" standalone=\"no\" encoding=\"UTF-8\"?><a/>", false},
    {"eine Anweisung namens xml-stylesheet", "<?xml-stylesheet href=\"a.css\"?><a/>", true},
    // The usual spellings of UTF-8 are UTF-8.
    {"UTF8", "<?xml version=\"1.0\" encoding=\"UTF8\"?>" + kessel, true},
    {"utf8 mit standalone", "<?xml version='1.0' encoding='utf8' standalone='no' ?>\n" + kessel, true},
    {"Utf8 hinter einem BOM", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"Utf8\"?>" + kessel, true},
};

}  // namespace

// The declaration is read as expat reads it, and what it refuses the read in
// place leaves to it. A file that names UTF-8 in another usual spelling is
// read in place as UTF-8, and the toolkit is given it as UTF-8.
TEST(XmlKnoten, DeklarationNachIhrenBytes)
{
    for (const Deklaration& f : deklarationen) {
        for (const Lesart art : {Lesart::ganz, Lesart::schlicht}) {
            SCOPED_TRACE(std::string(f.name) + ", " + name_der(art));
            const std::string umbenannt = fuer_das_Toolkit(f.bytes.data(), f.bytes.size());
            wxXmlDocument soll;
            ASSERT_EQ(vom_Toolkit(umbenannt.empty() ? f.bytes : umbenannt, art, 0, soll), f.gelesen);
            XmlDokument ist;
            ASSERT_EQ(in_place(f.bytes, art, 0, ist), f.gelesen);
            if (!f.gelesen)
                continue;
            gleich_wie_das_Toolkit(soll, ist);
            if (f.bytes.find(kessel) != std::string::npos) {
                EXPECT_EQ(ist.GetRoot().GetNodeContent(), wxString::FromUTF8("Kessel äß€"));
                EXPECT_EQ(ist.GetRoot().GetAttribute("b"), wxString::FromUTF8("ä"));
            }
        }
    }
}

namespace {

const char* const attribute_bytes = "<e a=\"1\" größe=\"groß\" leer=\"\" zehn=\"10\" A=\"gross\"/>";

struct Nachfrage
{
    const char* name;  // UTF-8
    const char* wert;  // UTF-8, null: no such attribute
};

const Nachfrage nachfragen[] = {
    {"a", "1"},       {"größe", "groß"}, {"leer", ""}, {"zehn", "10"}, {"A", "gross"},
    {"fehlt", nullptr}, {"", nullptr},     {"gr", nullptr}, {"größer", nullptr}, {"a ", nullptr},
};

struct Vergleich
{
    const char* name;
    const char* mit;
    bool gleich;
};

const Vergleich vergleiche[] = {
    {"a", "1", true},       {"a", "10", false},   {"zehn", "1", false}, {"zehn", "10", true},
    {"leer", "", true},     {"leer", "1", false}, {"a", "", false},     {"A", "GROSS", false},
    {"fehlt", "", false},   {"größe", "gro", false},
};

}  // namespace

// The view answers for an attribute alike on both backends: by either kind of
// name, present or missing, with its bytes where the in-place parse has them.
TEST(XmlKnoten, AttributNachNamen)
{
    const std::string bytes = attribute_bytes;
    wxXmlDocument toolkit;
    ASSERT_TRUE(lies_xml_ganz(bytes.data(), bytes.size(), toolkit));
    XmlDokument doc;
    ASSERT_TRUE(doc.lies(bytes.data(), bytes.size(), true));
    const XmlKnoten wurzeln[] = {XmlKnoten(toolkit.GetRoot()), doc.GetRoot()};

    for (const XmlKnoten& e : wurzeln) {
        const bool utf8 = e.toolkit() == nullptr;
        for (const Nachfrage& n : nachfragen) {
            SCOPED_TRACE(std::string(n.name) + (utf8 ? ", in place" : ", toolkit"));
            const wxString wide = wxString::FromUTF8(n.name);
            for (const XmlWert& w : {e.attribut(n.name), e.attribut(wide)}) {
                ASSERT_EQ(bool(w), n.wert != nullptr);
                if (!n.wert) {
                    EXPECT_TRUE(w.text().empty());
                    EXPECT_FALSE(w.toolkit());
                    EXPECT_FALSE(w.ist_UTF8());
                    continue;
                }
                EXPECT_EQ(w.text(), wxString::FromUTF8(n.wert));
                EXPECT_EQ(w.ist_UTF8(), utf8);
                if (utf8) {
                    EXPECT_EQ(w.bytes(), n.wert);
                    EXPECT_FALSE(w.toolkit());
                } else {
                    ASSERT_TRUE(w.toolkit());
                    EXPECT_EQ(*w.toolkit(), wxString::FromUTF8(n.wert));
                }
            }
            EXPECT_EQ(e.HasAttribute(n.name), n.wert != nullptr);
            EXPECT_EQ(e.HasAttribute(wide), n.wert != nullptr);
            const wxString erwartet = n.wert ? wxString::FromUTF8(n.wert) : wxString("vorgabe");
            EXPECT_EQ(e.GetAttribute(n.name, "vorgabe"), erwartet);
            EXPECT_EQ(e.GetAttribute(wide, "vorgabe"), erwartet);
            wxString wert = "vorher";
            EXPECT_EQ(e.GetAttribute(wide, &wert), n.wert != nullptr);
            EXPECT_EQ(wert, n.wert ? erwartet : wxString("vorher"));
            wxString wert_literal = "vorher";
            EXPECT_EQ(e.GetAttribute(n.name, &wert_literal), n.wert != nullptr);
            EXPECT_EQ(wert_literal, n.wert ? erwartet : wxString("vorher"));
        }
        for (const Vergleich& v : vergleiche) {
            SCOPED_TRACE(std::string(v.name) + " = " + v.mit + (utf8 ? ", in place" : ", toolkit"));
            EXPECT_EQ(e.attribut(v.name).ist(v.mit), v.gleich);
            EXPECT_EQ(e.attribut(wxString::FromUTF8(v.name)).ist(v.mit), v.gleich);
        }
    }
    EXPECT_FALSE(XmlWert());
    EXPECT_FALSE(XmlWert().ist(""));
    EXPECT_FALSE(XmlKnoten().attribut("a"));
}

// Readers ask an element for its attributes in the file's order, out of it,
// again and for names it lacks, and turn from one element to another and
// back: every answer is the toolkit's, for elements of few and of very many
// attributes.
TEST(XmlKnoten, AttributeInJederFolge)
{
    std::string bytes = "<r>";
    const int anzahlen[] = {1, 3, 40, 63, 64, 65, 300};
    for (const int anzahl : anzahlen) {
        bytes += "<e";
        for (int i = 0; i < anzahl; ++i)
            bytes += " a" + std::to_string(i * 11 % anzahl) + (i % 3 ? "x" : "") + "=\"" + std::to_string(anzahl * 1000 + i) +
                     "\"";
        bytes += "/>";
    }
    bytes += "</r>";
    wxXmlDocument toolkit;
    ASSERT_TRUE(lies_xml_ganz(bytes.data(), bytes.size(), toolkit));
    XmlDokument doc;
    ASSERT_TRUE(doc.lies(bytes.data(), bytes.size(), true));
    std::vector<std::pair<XmlKnoten, XmlKnoten>> elemente;
    for (XmlKnoten a = doc.GetRoot().GetChildren(), b = toolkit.GetRoot()->GetChildren(); a && b;
         a = a.GetNext(), b = b.GetNext())
        elemente.push_back({a, b});
    ASSERT_EQ(elemente.size(), std::size(anzahlen));

    // The names asked: each present one and ones near them that are missing.
    auto namen_von = [](XmlKnoten e) {
        std::vector<std::string> namen;
        for (XmlAttribut a = e.GetAttributes(); a; a = a.GetNext()) {
            namen.push_back(a.name_utf8());
            namen.push_back(a.name_utf8() + "y");
            namen.push_back(a.name_utf8().substr(0, a.name_utf8().size() - 1));
        }
        return namen;
    };
    auto frage = [](const std::pair<XmlKnoten, XmlKnoten>& e, const std::string& name) {
        SCOPED_TRACE(name);
        const XmlWert ist = e.first.attribut(name.c_str());
        const XmlWert soll = e.second.attribut(name.c_str());
        ASSERT_EQ(bool(ist), bool(soll));
        EXPECT_EQ(ist.text(), soll.text());
        EXPECT_EQ(e.first.attribut(wxString::FromUTF8(name)).text(), soll.text());
    };
    for (int runde = 0; runde < 4; ++runde) {
        for (size_t k = 0; k < elemente.size(); ++k) {
            SCOPED_TRACE(std::to_string(std::size(anzahlen) > k ? anzahlen[k] : 0) + " attributes, round " +
                         std::to_string(runde));
            std::vector<std::string> namen = namen_von(elemente[k].second);
            if (runde == 1)
                std::reverse(namen.begin(), namen.end());
            if (runde == 2)
                for (size_t i = 0; i < namen.size(); ++i)
                    std::swap(namen[i], namen[i * 13 % namen.size()]);
            for (size_t i = 0; i < namen.size(); ++i) {
                frage(elemente[k], namen[i]);
                // The last round turns to the element before and back after each question.
                if (runde == 3 && k > 0)
                    frage(elemente[k - 1], namen_von(elemente[k - 1].second)[i % 3]);
            }
        }
    }
}

// Of two attributes of one name (a toolkit element may hold them, a file
// may not), the first answers; both stay in order.
TEST(XmlKnoten, ErstesVonZweiGleichnamigen)
{
    wxXmlNode e(wxXML_ELEMENT_NODE, "e");
    e.AddAttribute("n", "erst");
    e.AddAttribute(wxString::FromUTF8("größe"), "eins");
    e.AddAttribute("n", "zweit");
    e.AddAttribute(wxString::FromUTF8("größe"), "zwei");
    const XmlKnoten k(e);
    for (const char* name : {"n", "größe"}) {
        SCOPED_TRACE(name);
        const wxString erwartet = std::string(name) == "n" ? "erst" : "eins";
        EXPECT_EQ(k.attribut(name).text(), erwartet);
        EXPECT_EQ(k.attribut(wxString::FromUTF8(name)).text(), erwartet);
        EXPECT_EQ(k.attribut(name).toolkit(), k.attribut(wxString::FromUTF8(name)).toolkit());
        EXPECT_EQ(k.GetAttribute(name), erwartet);
    }
    std::vector<std::string> folge;
    for (XmlAttribut a = k.GetAttributes(); a; a = a.GetNext())
        folge.push_back(a.name_utf8() + "=" + std::string(a.GetValue().utf8_str()));
    EXPECT_EQ(folge, (std::vector<std::string>{"n=erst", "größe=eins", "n=zweit", "größe=zwei"}));
}

// An element given back leaves the document with all it holds, on either
// side; its neighbours, their attributes (also one asked for before) and the
// document's element stay, and the document's element is never given back.
TEST(XmlKnoten, EinFreigegebenesElementVerlaesstDasDokument)
{
    const std::string bytes = "<r><a x=\"1\"><b/></a><c y=\"2\" z=\"3\"/><d/></r>";
    XmlDokument an_Ort;
    ASSERT_TRUE(an_Ort.lies(bytes.data(), bytes.size(), false));
    auto toolkit = std::make_unique<wxXmlDocument>();
    ASSERT_TRUE(lies_xml_ganz(bytes.data(), bytes.size(), *toolkit));
    XmlDokument vom_Toolkit;
    vom_Toolkit.nimm(std::move(toolkit));
    for (XmlDokument* d : {&an_Ort, &vom_Toolkit}) {
        SCOPED_TRACE(d->toolkit() ? "toolkit" : "in place");
        const XmlKnoten r = d->GetRoot();
        const XmlKnoten a = r.GetChildren();
        const XmlKnoten c = a.GetNext();
        EXPECT_EQ(c.attribut("z").text(), "3");
        EXPECT_EQ(a.attribut("x").text(), "1");
        d->gib_frei(a);
        d->gib_frei(r);
        ASSERT_TRUE(d->GetRoot());
        std::vector<wxString> namen;
        for (XmlKnoten k = d->GetRoot().GetChildren(); k; k = k.GetNext())
            namen.push_back(k.GetName());
        EXPECT_EQ(namen, (std::vector<wxString>{"c", "d"}));
        const XmlKnoten c2 = d->GetRoot().GetChildren();
        EXPECT_EQ(c2.attribut("y").text(), "2");
        EXPECT_EQ(c2.attribut("z").text(), "3");
        EXPECT_FALSE(c2.attribut("x"));
    }
}

// Each document answers from its own names: a name that only another
// document holds, or only another element of the same one, is missing, on
// every node reached from the document's element and after a new read into
// the same document.
TEST(XmlKnoten, JedesDokumentKenntNurSeineNamen)
{
    const std::string eins =
        "<r n=\"r1\"><e a=\"1\" b=\"2\"/><f c=\"3\"><g d=\"4\"/></f><h p=\"7\" q=\"8\" s=\"9\"/></r>";
    const std::string zwei = "<r m=\"r2\"><e x=\"5\"/><f a=\"6\"/></r>";
    XmlDokument d1, d2;
    ASSERT_TRUE(d1.lies(eins.data(), eins.size(), false));
    ASSERT_TRUE(d2.lies(zwei.data(), zwei.size(), false));
    auto antwort = [](XmlKnoten k, const char* name) {
        const XmlWert w = k.attribut(name);
        EXPECT_EQ(bool(w), k.HasAttribute(wxString(name)));
        return w ? std::string(w.text().utf8_str()) : std::string("-");
    };
    const XmlKnoten e1 = d1.GetRoot().GetChildren(), f1 = e1.GetNext(), g1 = f1.GetChildren();
    const XmlKnoten e2 = d2.GetRoot().GetChildren(), f2 = e2.GetNext();
    struct Fall
    {
        XmlKnoten knoten;
        const char* name;
        const char* wert;
    } const faelle[] = {
        {e1, "a", "1"}, {e1, "x", "-"}, {e1, "c", "-"}, {e1, "b", "2"}, {e1, "m", "-"},
        {f1, "a", "-"}, {f1, "c", "3"}, {g1, "d", "4"}, {g1, "a", "-"}, {g1.GetParent(), "c", "3"},
        {g1.GetParent().GetParent(), "n", "r1"}, {g1.GetParent().GetParent(), "m", "-"},
        // Out of the file's order: the middle one first.
        {f1.GetNext(), "q", "8"}, {f1.GetNext(), "x", "-"}, {f1.GetNext(), "p", "7"}, {f1.GetNext(), "s", "9"},
        {e2, "a", "-"}, {e2, "b", "-"}, {e2, "x", "5"}, {f2, "a", "6"}, {f2, "x", "-"},
        {f2.GetParent(), "m", "r2"}, {f2.GetParent(), "n", "-"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.knoten.GetName().utf8_str()) + " " + f.name);
        EXPECT_EQ(antwort(f.knoten, f.name), f.wert);
    }
    // Read again, the document knows the new names only.
    ASSERT_TRUE(d1.lies(zwei.data(), zwei.size(), false));
    EXPECT_EQ(antwort(d1.GetRoot().GetChildren(), "x"), "5");
    EXPECT_EQ(antwort(d1.GetRoot().GetChildren(), "a"), "-");
    EXPECT_EQ(antwort(d1.GetRoot().GetChildren().GetNext(), "a"), "6");
    EXPECT_EQ(antwort(d1.GetRoot().GetChildren().GetNext(), "c"), "-");
}

// A value written into a string replaces what the string held, on both
// backends, for an empty, a short and a long value and one beyond ASCII.
TEST(XmlKnoten, WertErsetztDenInhaltDesZiels)
{
    const std::string lang(300, 'z');
    const std::string bytes = "<r leer=\"\" kurz=\"ab\" gross=\"" + lang + "\" u=\"größe\"/>";
    wxXmlDocument toolkit;
    ASSERT_TRUE(lies_xml_ganz(bytes.data(), bytes.size(), toolkit));
    XmlDokument doc;
    ASSERT_TRUE(doc.lies(bytes.data(), bytes.size(), false));
    for (const XmlKnoten& e : {XmlKnoten(toolkit.GetRoot()), doc.GetRoot()}) {
        SCOPED_TRACE(e.toolkit() ? "toolkit" : "in place");
        for (const char* name : {"leer", "kurz", "gross", "u", "fehlt"}) {
            SCOPED_TRACE(name);
            wxString ziel = "was vorher darin stand, und mehr als ein paar Zeichen";
            e.attribut(name).text(ziel);
            EXPECT_EQ(ziel, e.attribut(name).text());
        }
    }
    wxString ziel = "vorher";
    doc.GetRoot().attribut("u").text(ziel);
    EXPECT_EQ(ziel, wxString::FromUTF8("größe"));
    doc.GetRoot().attribut("gross").text(ziel);
    EXPECT_EQ(ziel, wxString(lang));
}

}  // namespace XmlKnoten_test
