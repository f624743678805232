/*
 * Checks four ways of producing XML against each other in a chain. xml_bytes is held against the
 * toolkit's own Save, XmlStrom against xml_bytes, and XmlBaum, filled through XmlZiel, against an
 * XmlStrom fed with toolkit nodes. A fault low in the chain can therefore show up in the tests
 * further along. Small helpers build documents by hand and Zufallsdokumente builds them from a
 * seeded generator; the comparing helpers then run them through several indentation steps and both
 * line ends. Some tests also compare with literal bytes, so that two writers agreeing on something
 * wrong would still be noticed.
 */
#include "Basis/XmlSchreiber.h"
#include "Basis/XmlZiel.h"
#include "support/geschriebene_bytes.h"
#include <climits>
#include <gtest/gtest.h>
#include <functional>
#include <random>
#include <string>
#include <vector>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace XmlSchreiber_test {

namespace {

// What the toolkit's own writer makes of the document: its result and bytes.
bool toolkit_bytes(const wxXmlDocument& doc, int schritt, std::vector<uint8_t>& aus)
{
    wxMemoryOutputStream s;
    const bool ok = doc.Save(s, schritt);
    // Sized before the copy, because CopyTo fills at most the number of bytes it is given. After a
    // failed Save this holds whatever was written up to then; the caller compares bytes only on
    // success.
    aus.resize(size_t(s.GetLength()));
    // An empty vector may give a null data pointer, so nothing is copied then.
    if (!aus.empty())
        s.CopyTo(aus.data(), aus.size());
    return ok;
}

// Both writers on the document, for every indentation step and both line
// ends: the same result, and where both succeed the same bytes.
void gleich_wie_das_Toolkit(wxXmlDocument& doc, const std::string& name)
{
    // Drops the toolkit's log messages until the function returns; documents that are meant to
    // fail pass through here too.
    wxLogNull still;
    for (const wxTextFileType zeilenende : {wxTextFileType_Unix, wxTextFileType_Dos}) {
        // Changes the caller's document, which is why it is taken non-const: after the call it is
        // left on CR LF.
        doc.SetFileType(zeilenende);
        // -1 is the toolkit's value for no added white space at all, while 0 still breaks lines
        // but indents by nothing.
        for (const int schritt : {-1, 0, 2, 3}) {
            SCOPED_TRACE(name + ", step " + std::to_string(schritt) +
                         (zeilenende == wxTextFileType_Dos ? ", CR LF" : ", LF"));
            std::vector<uint8_t> erwartet, bekommen;
            const bool ok = toolkit_bytes(doc, schritt, erwartet);
            // The results must agree even when both are false, so a document that the toolkit
            // refuses is a valid case and not a broken test.
            ASSERT_EQ(xml_bytes(doc, schritt, bekommen), ok);
            if (ok) {
                ASSERT_EQ(std::string(bekommen.begin(), bekommen.end()), std::string(erwartet.begin(), erwartet.end()));
            }
        }
    }
}

// Without a parent the new node belongs to nobody until SetRoot takes it; with one, the parent
// owns it. Returning the node lets calls nest: element(element(x, "a"), "b") makes b inside a
// inside x.
wxXmlNode* element(wxXmlNode* eltern, const wxString& name)
{
    auto* k = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    if (eltern)
        eltern->AddChild(k);
    return k;
}

// Content comes before the name here, the reverse of the wxXmlNode constructor, since only
// processing instructions need a name.
void text(wxXmlNode* eltern, wxXmlNodeType art, const wxString& inhalt, const wxString& name = wxString())
{
    eltern->AddChild(new wxXmlNode(art, name, inhalt));
}

// Builds the string from code numbers, so it can hold values that are no characters, such as
// 0xD800 or 0x110000. wxString::FromUTF8 could not deliver those.
wxString zeichen(std::initializer_list<uint32_t> c)
{
    wxString s;
    for (uint32_t z : c)
        s += wxUniChar(z);
    return s;
}

TEST(XmlSchreiber, HandMadeDocumentsAsTheToolkitWritesThem)
{
    {
        wxXmlDocument doc;
        auto* wurzel = element(nullptr, "Projekt");
        doc.SetRoot(wurzel);
        // Holds the characters that need escaping in a value, and an apostrophe, which stays as it
        // is between double quotes.
        wurzel->AddAttribute("Name", "A<b>&\"c\" 'd'\t\r\n e");
        wurzel->AddAttribute("leer", "");
        wurzel->AddAttribute("Umlaute", wxString::FromUTF8("äöü ß € \xF0\x9F\x98\x80"));
        auto* seite = element(wurzel, "Seite_1");
        element(seite, "leer");
        // Text on both sides of a child element: any line break or indentation put beside the text
        // would become part of the content.
        auto* gemischt = element(seite, "gemischt");
        text(gemischt, wxXML_TEXT_NODE, "Text <mit> & \"Zeichen\"\t\r\n");
        element(gemischt, "mitten")->AddAttribute("x", "1");
        text(gemischt, wxXML_TEXT_NODE, wxString::FromUTF8("nach dem Kind, €"));
        text(seite, wxXML_COMMENT_NODE, "ein <Kommentar> & mehr");
        text(seite, wxXML_CDATA_SECTION_NODE, "roh <&> \"bleibt\"");
        text(seite, wxXML_PI_NODE, "a=\"1\" <b>", "anweisung");
        auto* tief = element(element(element(seite, "a"), "b"), "c");
        text(tief, wxXML_TEXT_NODE, "nur Text");
        gleich_wie_das_Toolkit(doc, "mixed document");
    }
    {
        // Declaration fields, a comment and a PI beside the root.
        wxXmlDocument doc;
        doc.SetVersion("1.1");
        doc.SetFileEncoding("utf-8");
        doc.SetRoot(element(nullptr, "Wurzel"));
        // The document node is the parent of the root. InsertChild puts the comment directly
        // before the root, and the instruction appended next lands after it.
        auto* oben = doc.GetDocumentNode();
        oben->InsertChild(new wxXmlNode(wxXML_COMMENT_NODE, wxString(), " vor der Wurzel "), doc.GetRoot());
        text(oben, wxXML_PI_NODE, "nach", "pi");
        gleich_wie_das_Toolkit(doc, "prolog");
    }
    {
        // A character UTF-8 cannot carry makes both writers fail in a text.
        // In an attribute value the toolkit's writer breaks off the value,
        // closes the element and reports success (a file that cannot be read
        // back); this writer fails there too.
        for (const wxString& falsch : {zeichen({'a', 0xD800, 'b'}), zeichen({0xDFFF}), zeichen({0x110000})}) {
            wxXmlDocument doc;
            doc.SetRoot(element(nullptr, "W"));
            text(doc.GetRoot(), wxXML_TEXT_NODE, falsch);
            gleich_wie_das_Toolkit(doc, "bad text");
            // A second document, because the attribute case cannot go through the comparison: the
            // two writers are expected to give different results, so only xml_bytes is asked.
            wxXmlDocument doc2;
            doc2.SetRoot(element(nullptr, "W"));
            element(doc2.GetRoot(), "K")->AddAttribute("a", falsch);
            std::vector<uint8_t> bytes;
            EXPECT_FALSE(xml_bytes(doc2, 2, bytes));
        }
        // The largest and the smallest characters it can carry.
        wxXmlDocument doc;
        doc.SetRoot(element(nullptr, "W"));
        // Sits on both sides of each change in UTF-8 length: 0x7F takes one byte and 0x80 two,
        // 0x7FF two and 0x800 three, 0xFFFF three and 0x10000 four. 0xD7FF and 0xE000 are the
        // neighbours of the surrogate range.
        doc.GetRoot()->AddAttribute("a", zeichen({0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xE000, 0xFFFD, 0xFFFF, 0x10000, 0x10FFFF}));
        // Control characters and a zero. Nothing is said here about how they should look, only
        // that both writers treat them alike.
        doc.GetRoot()->AddAttribute("b", zeichen({1, 0x1F, 0}));
        gleich_wie_das_Toolkit(doc, "character limits");
    }
}

// What the writer leaves to the toolkit gives the toolkit's bytes too.
TEST(XmlSchreiber, OtherEncodingsDoctypesAndUnconvertedTextGoToTheToolkit)
{
    {
        wxXmlDocument doc;
        doc.SetFileEncoding("ISO-8859-1");
        doc.SetRoot(element(nullptr, "W"));
        doc.GetRoot()->AddAttribute("a", wxString::FromUTF8("Grüße"));
        gleich_wie_das_Toolkit(doc, "ISO-8859-1");
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(xml_bytes(doc, 2, bytes));
        // Checks that the text really was converted: in ISO-8859-1 ü is the single byte FC and ß
        // is DF. The literal is split because a hex escape takes as many digits as follow, and the
        // e would be read as part of it. The line ends, left on CR LF by the comparison, do not
        // matter to the search.
        EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("Gr\xFC\xDF" "e"), std::string::npos);
    }
    {
        wxXmlDocument doc;
        doc.SetDoctype(wxXmlDoctype("W", "w.dtd"));
        doc.SetRoot(element(nullptr, "W"));
        gleich_wie_das_Toolkit(doc, "doctype");
    }
    {
        wxXmlDocument doc;
        doc.SetRoot(element(nullptr, "W"));
        // The angle brackets make the difference visible: escaped and unescaped content give
        // different bytes.
        auto* roh = new wxXmlNode(wxXML_TEXT_NODE, wxString(), "<b>roh</b>");
        roh->SetNoConversion(true);
        doc.GetRoot()->AddChild(roh);
        gleich_wie_das_Toolkit(doc, "no conversion");
    }
    {
        // A document without a root has to fail. Only the result is checked, not what becomes of
        // the two bytes already in the vector.
        wxXmlDocument leer;
        std::vector<uint8_t> bytes{1, 2};
        EXPECT_FALSE(xml_bytes(leer, 2, bytes));
    }
}

// Random trees over names, values and texts full of what needs escaping,
// non-ASCII and astral characters.
class Zufallsdokumente
{
public:
    // One generator feeds the documents in turn, so a given document depends on the seed and on
    // all draws before it. To get "random document 17" again, build the ones before it as well.
    explicit Zufallsdokumente(unsigned saat) : zufall(saat) {}

    void fuelle(wxXmlDocument& doc)
    {
        doc.SetRoot(element(nullptr, "Wurzel"));
        fuelle(doc.GetRoot(), 0);
    }

private:
    // The length runs from 0 to max inclusive, so empty values occur too. With max 12 a draw of 25
    // gives 25 % 13 = 12 characters.
    wxString wort(int max)
    {
        wxString s;
        const int n = int(zufall() % unsigned(max + 1));
        for (int i = 0; i < n; ++i)
            s += wxUniChar(alphabet[zufall() % alphabet.size()]);
        return s;
    }
    // Only fifty names, n0 to n49, so one element can get the same attribute name twice.
    // AddAttribute appends without looking for it; since the bytes are compared and never parsed,
    // that does no harm.
    wxString name() { return wxString::Format("n%u", unsigned(zufall() % 50)); }
    void fuelle(wxXmlNode* k, int tiefe)
    {
        const int attribute = int(zufall() % 5);
        for (int i = 0; i < attribute; ++i)
            k->AddAttribute(name(), wort(12));
        // The root has depth 0, so elements at depth 5 get no children and the recursion ends
        // there. Without this bound trees could grow very large: an element has two children on
        // average, and five of eight are elements.
        const int kinder = tiefe > 4 ? 0 : int(zufall() % 5);
        for (int i = 0; i < kinder; ++i) {
            switch (zufall() % 8) {
            case 0:
                text(k, wxXML_TEXT_NODE, wort(10));
                break;
            case 1:
                text(k, wxXML_COMMENT_NODE, wort(6));
                break;
            case 2:
                text(k, wxXML_CDATA_SECTION_NODE, wort(6));
                break;
            default:
                // The new element is already attached to its parent when it is filled, so the
                // document owns it throughout.
                fuelle(element(k, name()), tiefe + 1);
            }
        }
    }

    std::mt19937 zufall;
    // Contains neither a hyphen nor a closing square bracket, so a comment cannot hold a double
    // hyphen and a section cannot hold its own end mark. Surrogates are left out too: each entry
    // can be written as UTF-8, in one to four bytes.
    const std::vector<uint32_t> alphabet = {'a', 'Z', '0', ' ', '<', '>', '&', '"', '\'', '\t', '\r', '\n', '=', '/',
                                            0xE4, 0xDF, 0x20AC, 0x4E2D, 0x1F600, 0x10FFFF, 0xFFFD};
};

TEST(XmlSchreiber, RandomDocumentsAsTheToolkitWritesThem)
{
    Zufallsdokumente zufall(20261218);
    for (int i = 0; i < 200; ++i) {
        wxXmlDocument doc;
        zufall.fuelle(doc);
        gleich_wie_das_Toolkit(doc, "random document " + std::to_string(i));
        // An ASSERT inside the helper only leaves the helper. Without this check the loop would
        // run on and report further documents after the first one that differs.
        if (HasFatalFailure())
            return;
    }
}

// The document through XmlStrom: the elements down to offen_bis levels below
// the document are opened and closed, deeper nodes are written whole.
bool im_Strom(const wxXmlDocument& doc, int schritt, int offen_bis, std::vector<uint8_t>& aus)
{
    // The stream learns the indentation step and the line end, but not the document's version,
    // encoding or doctype. The comparison therefore holds for documents that keep the default
    // declaration.
    XmlStrom strom(schritt, doc.GetEOL());
    // A std::function and not a plain lambda, because the body calls itself by name.
    std::function<bool(const wxXmlNode*, int)> schreibe = [&](const wxXmlNode* k, int tiefe) {
        // The document's children have depth 0. With offen_bis 0 the root is written whole; with 1
        // the root is opened and its children are written whole; with 100 each element in these
        // tests is opened. Other kinds of node go whole at any depth, as oeffne takes elements
        // only.
        if (k->GetType() != wxXML_ELEMENT_NODE || tiefe >= offen_bis)
            return strom.knoten(*k);
        if (!strom.oeffne(*k))
            return false;
        for (const wxXmlNode* kind = k->GetChildren(); kind; kind = kind->GetNext())
            if (!schreibe(kind, tiefe + 1))
                return false;
        return strom.schliesse();
    };
    // Starts from the document node and not from the root, so that comments and instructions
    // beside the root are written too, in their order.
    for (const wxXmlNode* k = doc.GetDocumentNode()->GetChildren(); k; k = k->GetNext())
        if (!schreibe(k, 0))
            return false;
    return strom.fertig(aus);
}

// For every indentation step, both line ends and every split into opened and
// whole elements: the result and bytes of xml_bytes.
void gleich_wie_xml_bytes(wxXmlDocument& doc, const std::string& name)
{
    for (const wxTextFileType zeilenende : {wxTextFileType_Unix, wxTextFileType_Dos}) {
        doc.SetFileType(zeilenende);
        for (const int schritt : {-1, 0, 2, 3}) {
            std::vector<uint8_t> erwartet;
            const bool ok = xml_bytes(doc, schritt, erwartet);
            for (const int offen_bis : {0, 1, 2, 3, 100}) {
                SCOPED_TRACE(name + ", step " + std::to_string(schritt) + ", opened to depth " +
                             std::to_string(offen_bis) + (zeilenende == wxTextFileType_Dos ? ", CR LF" : ", LF"));
                // Starts with a stray byte: fertig has to replace the content, and appending to it
                // would break the comparison.
                std::vector<uint8_t> bekommen{1};
                ASSERT_EQ(im_Strom(doc, schritt, offen_bis, bekommen), ok);
                if (ok) {
                    ASSERT_EQ(std::string(bekommen.begin(), bekommen.end()),
                              std::string(erwartet.begin(), erwartet.end()));
                }
            }
        }
    }
}

TEST(XmlStrom, WritesTheBytesOfTheWholeDocument)
{
    {
        wxXmlDocument doc;
        auto* wurzel = element(nullptr, "Projekt");
        doc.SetRoot(wurzel);
        wurzel->AddAttribute("Name", "A<b>&\"c\"\t\r\n");
        auto* seite = element(wurzel, "Seite_1");
        element(seite, "leer")->AddAttribute("a", "1");
        auto* gemischt = element(seite, "gemischt");
        text(gemischt, wxXML_TEXT_NODE, "vorn <&>");
        element(element(gemischt, "mitten"), "innen");
        text(gemischt, wxXML_TEXT_NODE, wxString::FromUTF8("hinten, €"));
        auto* nur_text = element(seite, "nur_text");
        text(nur_text, wxXML_TEXT_NODE, "Text");
        // Text follows the last child element here, so a line break before the closing tag would
        // change the text; the element before this one has text alone.
        auto* text_am_ende = element(seite, "text_am_Ende");
        element(text_am_ende, "k");
        text(text_am_ende, wxXML_TEXT_NODE, "Ende");
        text(seite, wxXML_COMMENT_NODE, "ein <Kommentar>");
        text(seite, wxXML_CDATA_SECTION_NODE, "roh <&>");
        text(seite, wxXML_PI_NODE, "a=\"1\"", "anweisung");
        element(wurzel, "leer_am_Ende");
        auto* oben = doc.GetDocumentNode();
        oben->InsertChild(new wxXmlNode(wxXML_COMMENT_NODE, wxString(), " vor der Wurzel "), wurzel);
        text(oben, wxXML_PI_NODE, "nach", "pi");
        gleich_wie_xml_bytes(doc, "mixed document");
    }
    {
        wxXmlDocument doc;
        // A root opened and closed with nothing between must give the same bytes as one written
        // whole. When it is opened the stream cannot yet know whether a child will follow.
        doc.SetRoot(element(nullptr, "W"));
        gleich_wie_xml_bytes(doc, "empty root");
    }
    Zufallsdokumente zufall(20261229);
    for (int i = 0; i < 100; ++i) {
        wxXmlDocument doc;
        zufall.fuelle(doc);
        gleich_wie_xml_bytes(doc, "random document " + std::to_string(i));
        if (HasFatalFailure())
            return;
    }
}

TEST(XmlStrom, FailsWhereXmlBytesFailsAndStaysFailed)
{
    // A lone surrogate in a text, in an attribute value and in a name, each at
    // the depth of an opened element and inside a node written whole.
    const wxString falsch = zeichen({'a', 0xD800});
    for (int wo = 0; wo < 3; ++wo) {
        wxXmlDocument doc;
        doc.SetRoot(element(nullptr, "W"));
        // B has depth 2, so it is opened itself for offen_bis 3 and 100 and lies inside a node
        // written whole for 0, 1 and 2. That brings the bad character to both paths.
        auto* k = element(element(doc.GetRoot(), "A"), "B");
        if (wo == 0)
            text(k, wxXML_TEXT_NODE, falsch);
        else if (wo == 1)
            k->AddAttribute("a", falsch);
        else
            k->SetName(falsch);
        gleich_wie_xml_bytes(doc, "bad character " + std::to_string(wo));
        std::vector<uint8_t> bytes;
        // The comparison would also pass if both succeeded, so the failure itself is checked as
        // well.
        ASSERT_FALSE(xml_bytes(doc, 2, bytes));
    }
    // After a failure nothing more is taken.
    XmlStrom strom(2);
    wxXmlNode gut(wxXML_ELEMENT_NODE, "gut");
    wxXmlNode schlecht(wxXML_ELEMENT_NODE, "x");
    schlecht.AddAttribute("a", falsch);
    EXPECT_TRUE(strom.oeffne(gut));
    EXPECT_FALSE(strom.knoten(schlecht));
    EXPECT_FALSE(strom.knoten(gut));
    // This call would balance the opened element, yet it is refused, because the earlier failure
    // sticks.
    EXPECT_FALSE(strom.schliesse());
    std::vector<uint8_t> bytes{1};
    EXPECT_FALSE(strom.fertig(bytes));
    // On failure fertig empties the vector, so the byte put in beforehand must be gone.
    EXPECT_TRUE(bytes.empty());
}

TEST(XmlStrom, TakesNoUnbalancedOrUnconvertedNodes)
{
    wxXmlNode e(wxXML_ELEMENT_NODE, "e");
    wxXmlNode t(wxXML_TEXT_NODE, wxString(), "t");
    std::vector<uint8_t> bytes;
    {
        // Closed as often as opened, bytes only once all is closed.
        XmlStrom strom(2);
        ASSERT_TRUE(strom.oeffne(e));
        // The same node may be opened inside itself; each call just adds another level. Two opened
        // and one closed leaves one level open, so fertig refuses.
        ASSERT_TRUE(strom.oeffne(e));
        ASSERT_TRUE(strom.knoten(t));
        ASSERT_TRUE(strom.schliesse());
        EXPECT_FALSE(strom.fertig(bytes));
    }
    {
        XmlStrom strom(2);
        ASSERT_TRUE(strom.oeffne(e));
        ASSERT_TRUE(strom.schliesse());
        EXPECT_FALSE(strom.schliesse());
    }
    {
        XmlStrom strom(2);
        EXPECT_FALSE(strom.oeffne(t));
    }
    {
        XmlStrom strom(2);
        ASSERT_TRUE(strom.oeffne(e));
        // Such a node is refused here, while xml_bytes accepts a document that contains one.
        wxXmlNode roh(wxXML_TEXT_NODE, wxString(), "<b/>");
        roh.SetNoConversion(true);
        EXPECT_FALSE(strom.knoten(roh));
    }
    {
        // Written out in full with CR LF: the child at depth 1 gets two spaces, the closing tag
        // none, and the last tag is followed by a line end too.
        XmlStrom strom(2, "\r\n");
        ASSERT_TRUE(strom.oeffne(e));
        ASSERT_TRUE(strom.knoten(e));
        ASSERT_TRUE(strom.schliesse());
        ASSERT_TRUE(strom.fertig(bytes));
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<e>\r\n  <e/>\r\n</e>\r\n");
    }
}

// The same calls on a target: the model's attributes in order, its elements
// as new elements, every other node handed over as a copy.
void baue_nach(XmlZiel ziel, const wxXmlNode& vorbild)
{
    // XmlZiel is passed by value and stands for one place, either a toolkit node or an element in
    // a tree, so the recursion can hand on the target of a new child directly.
    for (const wxXmlAttribute* a = vorbild.GetAttributes(); a; a = a->GetNext())
        ziel.AddAttribute(a->GetName(), a->GetValue());
    // Each child element is filled completely before its next sibling is started. The other nodes
    // are copied because the model keeps its own children.
    for (const wxXmlNode* k = vorbild.GetChildren(); k; k = k->GetNext()) {
        if (k->GetType() == wxXML_ELEMENT_NODE)
            baue_nach(ziel.neues_Element(k->GetName()), *k);
        else
            ziel.haenge_an(new wxXmlNode(*k));
    }
}

// The root's children written as toolkit nodes and as trees made by the same
// calls (one tree, used again for each child): the same result, the same bytes.
void baum_wie_knoten(wxXmlDocument& doc, const std::string& name)
{
    const wxXmlNode& wurzel = *doc.GetRoot();
    for (const wxTextFileType zeilenende : {wxTextFileType_Unix, wxTextFileType_Dos}) {
        doc.SetFileType(zeilenende);
        for (const int schritt : {-1, 0, 2, 3}) {
            SCOPED_TRACE(name + ", step " + std::to_string(schritt) +
                         (zeilenende == wxTextFileType_Dos ? ", CR LF" : ", LF"));
            // Two streams with the same settings advance in step, and their results are compared
            // after each call, so a difference shows at the child that causes it.
            XmlStrom als_knoten(schritt, doc.GetEOL()), als_baum(schritt, doc.GetEOL());
            bool ok = als_knoten.oeffne(wurzel);
            ASSERT_EQ(als_baum.oeffne(wurzel), ok);
            // Kept outside the loop on purpose of the check: neue_Wurzel has to drop everything
            // the child before left behind, or old content would turn up in the next one.
            XmlBaum baum;
            for (const wxXmlNode* k = wurzel.GetChildren(); k; k = k->GetNext()) {
                ok = als_knoten.knoten(*k);
                if (k->GetType() == wxXML_ELEMENT_NODE)
                    baue_nach(baum.neue_Wurzel(k->GetName()), *k);
                else
                    baum.neue_Wurzel("x").haenge_an(new wxXmlNode(*k));
                ASSERT_EQ(k->GetType() == wxXML_ELEMENT_NODE ? als_baum.knoten(baum) : als_baum.knoten(*k), ok);
            }
            ok = als_knoten.schliesse();
            ASSERT_EQ(als_baum.schliesse(), ok);
            std::vector<uint8_t> erwartet, bekommen;
            ok = als_knoten.fertig(erwartet);
            ASSERT_EQ(als_baum.fertig(bekommen), ok);
            // Compared after a failure too: fertig leaves both vectors empty then.
            EXPECT_EQ(std::string(bekommen.begin(), bekommen.end()), std::string(erwartet.begin(), erwartet.end()));
        }
    }
}

TEST(XmlBaum, WritesTheBytesOfTheSameToolkitNodes)
{
    {
        // Escaping in values, non-ASCII names, text beside elements and at
        // the end, comments, sections and instructions inside a page.
        wxXmlDocument doc;
        auto* wurzel = element(nullptr, "Projekt");
        doc.SetRoot(wurzel);
        auto* seite = element(wurzel, "Seite_0");
        seite->AddAttribute("Name", "A<b>&\"c\"\t\r\n'");
        seite->AddAttribute(wxString::FromUTF8("Größe"), wxString::FromUTF8("€ 😀"));
        element(seite, "leer");
        auto* gemischt = element(seite, "gemischt");
        text(gemischt, wxXML_TEXT_NODE, "vorn <&>");
        element(element(gemischt, "mitten"), "innen")->AddAttribute("a", "");
        text(gemischt, wxXML_TEXT_NODE, "hinten");
        text(seite, wxXML_COMMENT_NODE, "ein <Kommentar>");
        text(seite, wxXML_CDATA_SECTION_NODE, "roh <&>");
        text(seite, wxXML_PI_NODE, "a=\"1\"", "anweisung");
        // A tiny page after a large one in the same tree, where leftovers from the first would
        // show.
        element(wurzel, "Seite_1");
        baum_wie_knoten(doc, "mixed page");
    }
    Zufallsdokumente zufall(20261230);
    for (int i = 0; i < 100; ++i) {
        wxXmlDocument doc;
        zufall.fuelle(doc);
        baum_wie_knoten(doc, "random document " + std::to_string(i));
        if (HasFatalFailure())
            return;
    }
}

TEST(XmlBaum, FailsWhereTheToolkitNodeFails)
{
    // A lone surrogate in an attribute value, in a name and in an element's
    // name; then a good page into the same tree writes again.
    const wxString falsch = zeichen({'a', 0xD800});
    for (int wo = 0; wo < 3; ++wo) {
        SCOPED_TRACE(wo);
        XmlBaum baum;
        XmlZiel seite = baum.neue_Wurzel("Seite_0");
        if (wo == 0)
            seite.AddAttribute("a", falsch);
        else if (wo == 1)
            seite.AddAttribute(falsch, wxString("1"));
        else
            seite.neues_Element(falsch);
        // The calls above report nothing themselves; a string that cannot be converted is
        // remembered in the tree and asked for with gut().
        EXPECT_FALSE(baum.gut());
        XmlStrom strom(2);
        // The node is a temporary and gone after this statement, so the stream cannot go back to
        // it later.
        ASSERT_TRUE(strom.oeffne(wxXmlNode(wxXML_ELEMENT_NODE, "P")));
        EXPECT_FALSE(strom.knoten(baum));
        std::vector<uint8_t> bytes;
        EXPECT_FALSE(strom.fertig(bytes));
        // A new root clears the remembered failure, so the tree can be used again.
        baum.neue_Wurzel("Seite_1").AddAttribute("a", "1");
        EXPECT_TRUE(baum.gut());
    }
}

TEST(XmlZiel, NarrowNamesAndNumbersAsTheToolkitNodeTakesThem)
{
    // Each call on a toolkit node and on a tree; the node's attribute as the
    // toolkit's writer writes it, and the tree's bytes.
    struct Fall
    {
        const char* was;
        // Run twice, once on a toolkit node and once on a tree.
        std::function<void(XmlZiel)> schreibe;
        // What must stand between the element's name and its end, with the leading space.
        const char* erwartet;
    };
    // The expected digits take long to be 64 bits wide. LONG_MIN is a case of its own because its
    // positive counterpart does not fit into a long. The length given to add_utf8 counts bytes and
    // not characters: ä is two, and with the quote, the ampersand and x that makes 5.
    const Fall faelle[] = {
        {"text, narrow name", [](XmlZiel z) { z.AddAttribute("Typ", wxString("Lirvo_Seite")); },
         " Typ=\"Lirvo_Seite\""},
        {"narrow value", [](XmlZiel z) { z.AddAttribute("a", "x<y"); }, " a=\"x&lt;y\""},
        {"number", [](XmlZiel z) { z.add_int("SeitenNr", 0); }, " SeitenNr=\"0\""},
        {"negative number", [](XmlZiel z) { z.add_int(wxString("x"), -17); }, " x=\"-17\""},
        {"smallest long", [](XmlZiel z) { z.add_int("m", LONG_MIN); }, " m=\"-9223372036854775808\""},
        {"largest long", [](XmlZiel z) { z.add_int("m", LONG_MAX); }, " m=\"9223372036854775807\""},
        {"in order", [](XmlZiel z) { z.add_int("b", 1), z.AddAttribute("a", "2"); }, " b=\"1\" a=\"2\""},
        {"narrow value, every escape", [](XmlZiel z) { z.AddAttribute("a", "<>&\"\t\r\n'"); },
         " a=\"&lt;&gt;&amp;&quot;&#x9;&#xD;&#xA;'\""},
        {"name with its length, text beyond ASCII",
         [](XmlZiel z) { z.AddAttribute(Asciiname::literal("Name"), wxString::FromUTF8("\xE2\x82\xAC<")); },
         " Name=\"\xE2\x82\xAC&lt;\""},
        {"UTF-8 bytes", [](XmlZiel z) { z.add_utf8(Asciiname::literal("a"), "\xC3\xA4\"&x", 5); },
         " a=\"\xC3\xA4&quot;&amp;x\""},
        {"UTF-8 bytes, none", [](XmlZiel z) { z.add_utf8(Asciiname::literal("leer"), "", 0); }, " leer=\"\""},
        {"number, name with its length", [](XmlZiel z) { z.add_int(Asciiname::literal("n"), -5); }, " n=\"-5\""},
        {"numbers of every width in a row, long names",
         [](XmlZiel z) {
             // The longest number, 20 characters with its sign, comes right before a single digit,
             // so digits left over from it would show in b.
             z.add_int(Asciiname::literal("eine_Zahl_mit_einem_langen_Namen"), LONG_MIN);
             z.add_int(Asciiname::literal("b"), 7);
             z.add_int(Asciiname::literal("c"), LONG_MAX);
             z.add_int(Asciiname::literal("d"), -1000000000);
             z.add_utf8(Asciiname::literal("e"), "x", 1);
         },
         " eine_Zahl_mit_einem_langen_Namen=\"-9223372036854775808\" b=\"7\" c=\"9223372036854775807\""
         " d=\"-1000000000\" e=\"x\""},
        {"each kind in a row",
         [](XmlZiel z) {
             z.AddAttribute(wxString("w"), wxString("1"));
             z.add_int(Asciiname::literal("x"), 2);
             z.AddAttribute("y", wxString("3"));
             z.add_utf8(Asciiname::literal("z"), "4", 1);
         },
         " w=\"1\" x=\"2\" y=\"3\" z=\"4\""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        wxXmlNode knoten(wxXML_ELEMENT_NODE, "e");
        // A pointer to a node converts to an XmlZiel, which lets the same function write into
        // either kind of target.
        f.schreibe(&knoten);
        XmlBaum baum;
        f.schreibe(baum.neue_Wurzel("e"));
        const std::string bytes = hvtest::geschriebene_Bytes(baum);
        EXPECT_EQ(bytes, hvtest::geschriebene_Bytes(knoten));
        // The literal catches what the comparison above cannot: both targets being wrong in the
        // same way. The element never gets children, hence the short closing form.
        EXPECT_EQ(bytes, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<e") + f.erwartet + "/>\n");
    }
}

TEST(XmlStrom, RoomMadeAtOnceChangesNoByte)
{
    // Room for less than the document, for about as much and for far more.
    wxXmlNode e(wxXML_ELEMENT_NODE, "e");
    // Large enough to outgrow a small reserve many times: each child adds 7 bytes, which makes
    // 2148 with the declaration and the root.
    for (int i = 0; i < 300; ++i)
        e.AddChild(new wxXmlNode(wxXML_ELEMENT_NODE, "k"));
    std::string erwartet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<e>";
    for (int i = 0; i < 300; ++i)
        erwartet += "\n  <k/>";
    erwartet += "\n</e>\n";
    for (const size_t raum : {size_t(0), size_t(10), erwartet.size(), size_t(1) << 20}) {
        SCOPED_TRACE(raum);
        XmlStrom strom(2);
        strom.reserviere(raum);
        std::vector<uint8_t> bytes;
        // A node written whole is a complete document by itself, so nothing has to be opened or
        // closed around it.
        ASSERT_TRUE(strom.knoten(e) && strom.fertig(bytes));
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), erwartet);
    }
}

TEST(XmlBaum, AttributesBesideChildrenAndNumberedNames)
{
    // An element's attributes written before, between and after its
    // children's, elements named by a number; then a smaller page in the
    // room the first one left.
    const auto seite = [](XmlZiel z) {
        // The parent gets attributes again after its child was started, and the child after the
        // parent. Each must end up in its own start tag, in the order of its own calls: a, b, c on
        // the page and x, y on the object.
        z.AddAttribute("a", "1");
        XmlZiel k = z.neues_Element("Objekt_", 12);
        k.add_int(Asciiname::literal("x"), 3);
        z.add_int("b", 2);
        k.AddAttribute("y", "4");
        // The number is joined to the name with its sign, so -1 gives point_-1.
        z.neues_Element("Childs").neues_Element("point_", -1);
        z.AddAttribute("c", "5");
    };
    const std::string kopf = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    wxXmlNode knoten(wxXML_ELEMENT_NODE, "Seite_7");
    seite(&knoten);
    XmlBaum baum;
    seite(baum.neue_Wurzel("Seite_", 7));
    const std::string erwartet = kopf +
                                 "<Seite_7 a=\"1\" b=\"2\" c=\"5\">\n  <Objekt_12 x=\"3\" y=\"4\"/>\n  <Childs>\n"
                                 "    <point_-1/>\n  </Childs>\n</Seite_7>\n";
    EXPECT_EQ(hvtest::geschriebene_Bytes(knoten, 2), erwartet);
    EXPECT_EQ(hvtest::geschriebene_Bytes(baum, 2), erwartet);
    // Writing did not use up the tree. It takes a new root, and nothing of the larger page may
    // appear in the smaller one.
    baum.neue_Wurzel("Seite_", 8).AddAttribute("a", "1");
    EXPECT_EQ(hvtest::geschriebene_Bytes(baum, 2), kopf + "<Seite_8 a=\"1\"/>\n");
}

}  // namespace

}  // namespace XmlSchreiber_test
