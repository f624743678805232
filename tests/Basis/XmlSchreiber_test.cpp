#include "Basis/XmlSchreiber.h"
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
    aus.resize(size_t(s.GetLength()));
    if (!aus.empty())
        s.CopyTo(aus.data(), aus.size());
    return ok;
}

// Both writers on the document, for every indentation step and both line
// ends: the same result, and where both succeed the same bytes.
void gleich_wie_das_Toolkit(wxXmlDocument& doc, const std::string& name)
{
    wxLogNull still;
    for (const wxTextFileType zeilenende : {wxTextFileType_Unix, wxTextFileType_Dos}) {
        doc.SetFileType(zeilenende);
        for (const int schritt : {-1, 0, 2, 3}) {
            SCOPED_TRACE(name + ", step " + std::to_string(schritt) +
                         (zeilenende == wxTextFileType_Dos ? ", CR LF" : ", LF"));
            std::vector<uint8_t> erwartet, bekommen;
            const bool ok = toolkit_bytes(doc, schritt, erwartet);
            ASSERT_EQ(xml_bytes(doc, schritt, bekommen), ok);
            if (ok) {
                ASSERT_EQ(std::string(bekommen.begin(), bekommen.end()), std::string(erwartet.begin(), erwartet.end()));
            }
        }
    }
}

wxXmlNode* element(wxXmlNode* eltern, const wxString& name)
{
    auto* k = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    if (eltern)
        eltern->AddChild(k);
    return k;
}

void text(wxXmlNode* eltern, wxXmlNodeType art, const wxString& inhalt, const wxString& name = wxString())
{
    eltern->AddChild(new wxXmlNode(art, name, inhalt));
}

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
        wurzel->AddAttribute("Name", "A<b>&\"c\" 'd'\t\r\n e");
        wurzel->AddAttribute("leer", "");
        wurzel->AddAttribute("Umlaute", wxString::FromUTF8("äöü ß € \xF0\x9F\x98\x80"));
        auto* seite = element(wurzel, "Seite_1");
        element(seite, "leer");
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
            wxXmlDocument doc2;
            doc2.SetRoot(element(nullptr, "W"));
            element(doc2.GetRoot(), "K")->AddAttribute("a", falsch);
            std::vector<uint8_t> bytes;
            EXPECT_FALSE(xml_bytes(doc2, 2, bytes));
        }
        // The largest and the smallest characters it can carry.
        wxXmlDocument doc;
        doc.SetRoot(element(nullptr, "W"));
        doc.GetRoot()->AddAttribute("a", zeichen({0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xE000, 0xFFFD, 0xFFFF, 0x10000, 0x10FFFF}));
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
        auto* roh = new wxXmlNode(wxXML_TEXT_NODE, wxString(), "<b>roh</b>");
        roh->SetNoConversion(true);
        doc.GetRoot()->AddChild(roh);
        gleich_wie_das_Toolkit(doc, "no conversion");
    }
    {
        wxXmlDocument leer;
        std::vector<uint8_t> bytes{1, 2};
        EXPECT_FALSE(xml_bytes(leer, 2, bytes));
    }
}

// Random trees over names, values and texts full of what needs escaping,
// non-ASCII and astral characters.
TEST(XmlSchreiber, RandomDocumentsAsTheToolkitWritesThem)
{
    std::mt19937 zufall(20261218);
    const std::vector<uint32_t> alphabet = {'a', 'Z', '0', ' ', '<', '>', '&', '"', '\'', '\t', '\r', '\n', '=', '/',
                                            0xE4, 0xDF, 0x20AC, 0x4E2D, 0x1F600, 0x10FFFF, 0xFFFD};
    auto wort = [&](int max) {
        wxString s;
        const int n = int(zufall() % unsigned(max + 1));
        for (int i = 0; i < n; ++i)
            s += wxUniChar(alphabet[zufall() % alphabet.size()]);
        return s;
    };
    auto name = [&] { return wxString::Format("n%u", unsigned(zufall() % 50)); };
    std::function<void(wxXmlNode*, int)> fuelle = [&](wxXmlNode* k, int tiefe) {
        const int attribute = int(zufall() % 5);
        for (int i = 0; i < attribute; ++i)
            k->AddAttribute(name(), wort(12));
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
                fuelle(element(k, name()), tiefe + 1);
            }
        }
    };
    for (int i = 0; i < 200; ++i) {
        wxXmlDocument doc;
        doc.SetRoot(element(nullptr, "Wurzel"));
        fuelle(doc.GetRoot(), 0);
        gleich_wie_das_Toolkit(doc, "random document " + std::to_string(i));
        if (HasFatalFailure())
            return;
    }
}

}  // namespace

}  // namespace XmlSchreiber_test
