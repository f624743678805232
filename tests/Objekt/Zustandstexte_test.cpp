// The parts of the value-dependent objects on their own: the state part's
// stored forms, the web form of an entry's text and the entries' texts for
// the translation.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <memory>
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektpuffer.h"
#include "Objekt/Zustandstexte.h"
#include "objekt_testhilfen.h"

namespace Zustandstexte_test {

namespace {
using objtest::attribute_pairs;
using Attribute = std::vector<std::pair<std::string, std::string>>;
}  // namespace

TEST(Toggle_Basis, XmlAndBinaryFormsOfThePartAlone)
{
    Toggle_Basis t;
    t.anz = 4, t.typ = 1, t.preview = 3, t.can_bez = "Kessel";
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    t.save_xml(e.get(), false, wxString(), nullptr);
    EXPECT_EQ(attribute_pairs(e.get()),
              (Attribute{{"anz", "4"}, {"typ", "1"}, {"preview", "3"}, {"can_bez", "Kessel"}}));

    Objektpuffer b;
    t.scatter(b);
    Objektpuffer erwartet;
    for (int32_t v : {1, 4, 3})
        scatter_value(erwartet, v);
    scatter_string(erwartet, "Kessel");
    EXPECT_EQ(objtest::bytes(b), objtest::bytes(erwartet));

    Toggle_Basis x, y;
    x.load_xml(e.get(), wxString(), false, nullptr);
    size_t cursor = 0;
    y.gather(b, cursor);
    for (const Toggle_Basis* r : {&x, &y}) {
        EXPECT_EQ(r->anz, 4);
        EXPECT_EQ(r->typ, 1);
        EXPECT_EQ(r->preview, 3);
        EXPECT_EQ(r->can_bez, "Kessel");
    }
    EXPECT_EQ(cursor, b.GetDataLen());
}

TEST(Toggle_Basis, ThePartsReadersBringCountAndPreviewIntoRange)
{
    struct Fall
    {
        int32_t anz, preview, anz_danach, preview_danach;
    };
    for (const Fall& f : {Fall{0, -1, 2, 0}, Fall{11, 10, 10, 9}, Fall{5, 4, 5, 4}}) {
        Toggle_Basis t;
        t.anz = f.anz, t.preview = f.preview;
        auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
        t.save_xml(e.get(), false, wxString(), nullptr);
        Objektpuffer b;
        t.scatter(b);
        Toggle_Basis x, y;
        x.load_xml(e.get(), wxString(), false, nullptr);
        size_t cursor = 0;
        y.gather(b, cursor);
        for (const Toggle_Basis* r : {&x, &y}) {
            EXPECT_EQ(r->anz, f.anz_danach) << f.anz;
            EXPECT_EQ(r->preview, f.preview_danach) << f.preview;
        }
    }
}

TEST(Zustandstexte, WebFormOfAnEntryKeepsTheOlderNamesAndReadsBack)
{
    Text_Basis_Pontor t;
    t.Text = "a<b";
    t.VorText = "nicht";
    t.align = 2, t.font_colour = 255, t.back_colour = 7, t.invisible = 0;
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Text_0");
    save_xml_Webeintrag(e.get(), t);
    EXPECT_EQ(attribute_pairs(e.get()),
              (Attribute{{"txt", "a<b"},
                         {"font", std::string(convert_font_to_legacy(t.get_font_desc()).utf8_str())},
                         {"align", "2"},
                         {"font_colour", "255"},
                         {"colour", "7"},
                         {"invisible", "0"}}));
    Text_Basis_Pontor r;
    r.load_xml(e.get(), wxString(), false, nullptr);
    EXPECT_EQ(r.Text, "a<b");
    EXPECT_EQ(r.VorText, "");
    EXPECT_EQ(r.get_font_desc(), t.get_font_desc());
    EXPECT_EQ(r.align, 2u);
    EXPECT_EQ(r.font_colour, 255u);
    EXPECT_EQ(r.back_colour, 7u);
    EXPECT_EQ(r.invisible, 0u);
}

TEST(Zustandstexte, TranslatableTextsAreTheFirstEntriesInPlace)
{
    Zustandstexte<Text_Basis_Qztech> z;
    const Uebersetzbare_Felder f = z.uebersetzbare_Texte(3, 116);
    ASSERT_EQ(f.size(), 3u);
    for (size_t i = 0; i < f.size(); ++i) {
        EXPECT_EQ(f[i].feld, &z.entries[i].Text);
        EXPECT_EQ(f[i].max_laenge, 116);
    }
}

// The dialog's state record takes every field of an entry's text part and
// gives every one back; the other fields of the text object stay.
TEST(Zustandstexte, TheDialogsStateRecordCarriesTheWholeTextPart)
{
    Text_Basis_Qztech quelle;
    quelle.Text = "T";
    quelle.VorText = "v";
    quelle.NachText = "n";
    quelle.font = uint32_t{9};
    quelle.back_colour = 0x1234;
    quelle.font_colour = 0xF800;
    quelle.align = 2;
    quelle.invisible = 0;
    quelle.max_Text_length = 49;
    Zustandstext zustand;
    in_Zustandstext(quelle, zustand);
    EXPECT_EQ(zustand.Text, "T");
    EXPECT_EQ(zustand.VorText, "v");
    EXPECT_EQ(zustand.NachText, "n");
    EXPECT_TRUE(zustand.font == decltype(zustand.font)(uint32_t{9}));
    EXPECT_EQ(zustand.back_colour, 0x1234u);
    EXPECT_EQ(zustand.font_colour, 0xF800u);
    EXPECT_EQ(zustand.align, 2u);
    EXPECT_EQ(zustand.invisible, 0u);
    EXPECT_EQ(zustand.max_Text_length, 49);

    Text_Basis_Qztech ziel;
    aus_Zustandstext(zustand, ziel);
    EXPECT_EQ(ziel.Text, "T");
    EXPECT_EQ(ziel.VorText, "v");
    EXPECT_EQ(ziel.NachText, "n");
    EXPECT_EQ(ziel.get_pixel_font(), 9u);
    EXPECT_EQ(ziel.back_colour, 0x1234u);
    EXPECT_EQ(ziel.font_colour, 0xF800u);
    EXPECT_EQ(ziel.align, 2u);
    EXPECT_EQ(ziel.invisible, 0u);
    EXPECT_EQ(ziel.max_Text_length, 49);
}

}  // namespace Zustandstexte_test
