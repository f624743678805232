#include "Verwaltung/Projektdatei_Lesen.h"
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <string>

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
    };
    for (const auto& [anfang, meldung] : faelle) {
        SCOPED_TRACE(anfang);
        std::string f = anfang;
        for (int i = 0; i < 1100; ++i)
            f += "<a>";
        EXPECT_EQ(projektdatei::pruefe_Bytes(f.data(), f.size()), meldung);
    }
}
}
