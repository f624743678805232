// The value-dependent controller text: defaults, the exact XML form, what the
// XML and binary forms keep, range checks on load, copies, the preview entry,
// the translatable texts and the context menu.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <memory>
#include "Objekt/Objektfabrik.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Objekt/UebersetzbarerText.h"
#include "Objekt/objekt_testhilfen.h"

namespace Toggle_Text_Qztech_test {

namespace {

using objtest::attribute_names;
using objtest::attribute_pairs;
using objtest::to_xml;
using Attribute = std::vector<std::pair<std::string, std::string>>;
using Namen = std::vector<std::string>;

std::vector<const wxXmlNode*> kinder(const wxXmlNode* n)
{
    std::vector<const wxXmlNode*> r;
    for (wxXmlNode* k = n->GetChildren(); k; k = k->GetNext())
        if (k->GetType() == wxXML_ELEMENT_NODE)
            r.push_back(k);
    return r;
}

void fuelle(Toggle_Text_Qztech& t)
{
    t.x_l = 20;
    t.y_o = 30;
    t.can_knoten = 5;
    t.can_index = 0x2001;
    t.can_subindex = 3;
    t.can_bez = "Kessel";
    t.anz = 3;
    t.typ = 1;
    t.preview = 2;
    for (int i = 0; i < 10; ++i) {
        t.values[i] = 10 * (i + 1);
        t.entries[i].Text = wxString::Format("E%d", i);
        t.entries[i].VorText = "v";
        t.entries[i].NachText = "n";
        t.entries[i].font = uint32_t(7 + i % 2);
        t.entries[i].font_colour = 0xF800u + uint32_t(i);
        t.entries[i].back_colour = 0x001Fu;
        t.entries[i].align = uint32_t(i % 3);
        t.entries[i].invisible = 0;
    }
}

}  // namespace

TEST(Toggle_Text_Qztech, NewObjectHasTwoAnalogEntriesNamedText)
{
    Toggle_Text_Qztech t;
    EXPECT_EQ(t.anz, 2);
    EXPECT_EQ(t.typ, 0);
    EXPECT_EQ(t.preview, 0);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(t.values[i], i);
        EXPECT_EQ(t.entries[i].Text, "Text");
        EXPECT_EQ(t.entries[i].get_pixel_font(), 6u);
        EXPECT_EQ(t.entries[i].back_colour, 65151u);
    }
    EXPECT_EQ(t.Text, "Text");
    EXPECT_EQ(t.get_pixel_font(), 6u);
    EXPECT_EQ(t.Bezeichnung, "animierter Text");
    EXPECT_EQ(t.x_r, 50);
    EXPECT_EQ(t.get_Position_mode(), 0);
    t.can_bez = "Kessel";
    EXPECT_EQ(t.get_Name(), "animierter Text: Kessel");
}

TEST(Toggle_Text_Qztech, XmlFormWithThreeEntries)
{
    Toggle_Text_Qztech t;
    t.anz = 3;
    auto e = to_xml(t);
    EXPECT_EQ(attribute_names(e.get()),
              (Namen{"x_l", "y_o", "x_r", "y_u", "Sondertype", "Bezeichnung", "simple_bez", "Selectable",
                     "can_knoten", "can_index", "can_subindex", "dat_numb", "fkt_id", "fkt_typ", "dev_id", "anw_sp",
                     "show_unit", "numb_comma", "anz", "typ", "preview", "can_bez", "Objekt_Typ"}));
    EXPECT_EQ(e->GetAttribute("Objekt_Typ"), "Toggle_Text_Qztech");
    const std::vector<const wxXmlNode*> oben = kinder(e.get());
    ASSERT_EQ(oben.size(), 1u);
    EXPECT_EQ(oben[0]->GetName(), "Texte");
    EXPECT_EQ(oben[0]->GetAttributes(), nullptr);
    const std::vector<const wxXmlNode*> texte = kinder(oben[0]);
    ASSERT_EQ(texte.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texte[size_t(i)]->GetName(), wxString::Format("Text_%d", i));
        EXPECT_EQ(attribute_pairs(texte[size_t(i)]),
                  (Attribute{{"value", std::to_string(i)},
                             {"back_colour", "65151"},
                             {"font_colour", "0"},
                             {"Text", "Text"},
                             {"VorText", ""},
                             {"NachText", ""},
                             {"invisible", "1"},
                             {"align", "0"},
                             {"font", "6"}}));
    }
    auto ohne = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    t.save_xml(ohne.get(), false, wxString(), nullptr);
    EXPECT_FALSE(ohne->HasAttribute("Objekt_Typ"));
}

TEST(Toggle_Text_Qztech, XmlRoundTripKeepsTheEntriesInUse)
{
    Toggle_Text_Qztech t;
    fuelle(t);
    std::unique_ptr<Toggle_Text_Qztech> r = objtest::through_xml(t);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->x_l, 20);
    EXPECT_EQ(r->can_knoten, 5);
    EXPECT_EQ(r->can_index, 0x2001);
    EXPECT_EQ(r->can_bez, "Kessel");
    EXPECT_EQ(r->anz, 3);
    EXPECT_EQ(r->typ, 1);
    EXPECT_EQ(r->preview, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r->values[i], 10 * (i + 1));
        EXPECT_EQ(r->entries[i].Text, t.entries[i].Text);
        EXPECT_EQ(r->entries[i].VorText, "v");
        EXPECT_EQ(r->entries[i].get_pixel_font(), t.entries[i].get_pixel_font());
        EXPECT_EQ(r->entries[i].font_colour, t.entries[i].font_colour);
        EXPECT_EQ(r->entries[i].back_colour, 0x001Fu);
        EXPECT_EQ(r->entries[i].align, t.entries[i].align);
        EXPECT_EQ(r->entries[i].invisible, 0u);
    }
    // Entries beyond the count are not stored.
    EXPECT_EQ(r->values[3], 3);
    EXPECT_EQ(r->entries[3].Text, "Text");
}

TEST(Toggle_Text_Qztech, ReadingTakesAtMostTenEntriesAndKeepsDefaultsWithoutThem)
{
    auto e = objtest::element({{"anz", "10"}, {"Objekt_Typ", "Toggle_Text_Qztech"}});
    auto* texte = new wxXmlNode(wxXML_ELEMENT_NODE, "Texte");
    e->AddChild(texte);
    for (int i = 0; i < 12; ++i) {
        auto* k = new wxXmlNode(wxXML_ELEMENT_NODE, wxString::Format("Text_%d", i));
        texte->AddChild(k);
        k->AddAttribute("value", wxString::Format("%d", 100 + i));
        k->AddAttribute("Text", wxString::Format("T%d", i));
    }
    Toggle_Text_Qztech t;
    t.load_xml(e.get(), wxString(), false, nullptr);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(t.values[i], 100 + i);
        EXPECT_EQ(t.entries[i].Text, wxString::Format("T%d", i));
    }
    Toggle_Text_Qztech leer;
    auto ohne = objtest::element({{"anz", "4"}});
    leer.load_xml(ohne.get(), wxString(), false, nullptr);
    EXPECT_EQ(leer.anz, 4);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(leer.values[i], i);
        EXPECT_EQ(leer.entries[i].Text, "Text");
    }
}

TEST(Toggle_Text_Qztech, CountAndPreviewFromAFileAreBroughtIntoRange)
{
    struct Fall
    {
        const char* anz;
        const char* preview;
        int32_t erwartet_anz;
        int32_t erwartet_preview;
    };
    const Fall faelle[] = {{"15", "12", 10, 9}, {"1", "-3", 2, 0}, {"10", "9", 10, 9}, {"2", "0", 2, 0}};
    for (const Fall& f : faelle) {
        auto e = objtest::element({{"anz", f.anz}, {"preview", f.preview}});
        Toggle_Text_Qztech t;
        t.load_xml(e.get(), wxString(), false, nullptr);
        EXPECT_EQ(t.anz, f.erwartet_anz) << f.anz;
        EXPECT_EQ(t.preview, f.erwartet_preview) << f.preview;
    }
}

TEST(Toggle_Text_Qztech, BinaryFormKeepsThePartsButNotTheEntries)
{
    Toggle_Text_Qztech t;
    fuelle(t);
    t.Bezeichnung = "Name";
    std::unique_ptr<Toggle_Text_Qztech> r = objtest::through_binary(t);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->x_l, 20);
    EXPECT_EQ(r->y_o, 30);
    EXPECT_EQ(r->Bezeichnung, "Name");
    EXPECT_EQ(r->can_knoten, 5);
    EXPECT_EQ(r->can_subindex, 3);
    EXPECT_EQ(r->anz, 3);
    EXPECT_EQ(r->typ, 1);
    EXPECT_EQ(r->preview, 2);
    EXPECT_EQ(r->can_bez, "Kessel");
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(r->values[i], i);
        EXPECT_EQ(r->entries[i].Text, "Text");
    }
}

TEST(Toggle_Text_Qztech, CopiesKeepAllTenEntries)
{
    Toggle_Text_Qztech t;
    fuelle(t);
    t.gueltig = 0;
    std::unique_ptr<Objekt> c(t.clone());
    auto* k = dynamic_cast<Toggle_Text_Qztech*>(c.get());
    ASSERT_TRUE(k);
    EXPECT_EQ(k->entries[9].Text, "E9");
    EXPECT_EQ(k->values[9], 100);
    EXPECT_EQ(k->gueltig, 0);

    Objekt* tail = nullptr;
    t.copy_to(tail);
    std::unique_ptr<Objekt> kopie(tail);
    ASSERT_TRUE(dynamic_cast<Toggle_Text_Qztech*>(tail));
    EXPECT_EQ(static_cast<Toggle_Text_Qztech*>(tail)->entries[7].Text, "E7");
    EXPECT_EQ(tail->get_next(), nullptr);
}

TEST(Toggle_Text_Qztech, PreviewShowsTheEntryWithoutPrefixAndSuffix)
{
    Toggle_Text_Qztech t;
    t.preview = 3;
    t.entries[3].Text = "Mitte";
    t.entries[3].VorText = "vor";
    t.entries[3].NachText = "nach";
    t.entries[3].font = uint32_t(8);
    t.entries[3].font_colour = 0x07E0;
    t.entries[3].back_colour = 0x001F;
    t.entries[3].align = 2;
    t.entries[3].invisible = 0;
    t.show_preview();
    EXPECT_EQ(t.Text, "Mitte");
    EXPECT_EQ(t.VorText, "");
    EXPECT_EQ(t.NachText, "");
    EXPECT_EQ(t.get_pixel_font(), 8u);
    EXPECT_EQ(t.font_colour, 0x07E0u);
    EXPECT_EQ(t.back_colour, 0x001Fu);
    EXPECT_EQ(t.align, 2u);
    EXPECT_EQ(t.invisible, 0u);
    t.entries[3].font = wxString("Sans 10");
    t.show_preview();
    EXPECT_EQ(t.get_pixel_font(), 6u);
}

TEST(Toggle_Text_Qztech, TranslatableTextsAreTrimmedAndReplacedInPlace)
{
    Toggle_Text_Qztech t;
    t.anz = 4;
    t.entries[0].Text = "  Ein ";
    t.entries[1].Text = "   ";
    t.entries[2].Text = "Aus";
    t.entries[3].Text = "Ein";
    t.entries[4].Text = "nicht in Gebrauch";
    std::unique_ptr<std::vector<UebersetzbarerText>> texte(t.get_translatable_texts());
    ASSERT_TRUE(texte);
    ASSERT_EQ(texte->size(), 3u);
    EXPECT_EQ((*texte)[0].quelltext, "Ein");
    EXPECT_EQ((*texte)[0].uebersetzung, "");
    EXPECT_EQ((*texte)[0].max_laenge, 116);
    EXPECT_EQ((*texte)[1].quelltext, "Aus");
    EXPECT_EQ((*texte)[2].quelltext, "Ein");
    (*texte)[0].uebersetzung = "On";
    (*texte)[1].uebersetzung = "Off";
    (*texte)[2].uebersetzung = "An";
    t.set_translatable_texts(texte.get());
    EXPECT_EQ(t.entries[0].Text, "  On ");
    EXPECT_EQ(t.entries[1].Text, "   ");
    EXPECT_EQ(t.entries[2].Text, "Off");
    EXPECT_EQ(t.entries[3].Text, "On");

    Toggle_Text_Qztech leer;
    leer.entries[0].Text = " ";
    leer.entries[1].Text = "";
    EXPECT_EQ(leer.get_translatable_texts(), nullptr);
}

TEST(Toggle_Text_Qztech, ContextMenuOffersPropertiesAndTreeSearch)
{
    Toggle_Text_Qztech t;
    std::vector<int> angeboten;
    for (int i = 0; i < 30; ++i)
        if (t.has_Menuepunkt(Menuepunkt(i)))
            angeboten.push_back(i);
    EXPECT_EQ(angeboten, (std::vector<int>{0, 13, 14, 15, 17, 23, 24, 25}));
}

TEST(Toggle_Text_Qztech, ControllerTextBecomesTheInterfaceDeviceKind)
{
    Toggle_Text_Qztech quelle;
    quelle.x_l = 5;
    quelle.Sondertype = 0;
    quelle.can_knoten = 9;
    quelle.can_bez = "Pumpe";
    quelle.anz = 4;
    quelle.typ = 1;
    quelle.values[2] = 77;
    quelle.entries[0].Text = "Aus";
    quelle.entries[0].back_colour = 65151;
    quelle.entries[1].Text = "Ein";
    quelle.entries[1].back_colour = 0x001F;
    quelle.entries[1].font_colour = 0xF800;
    Objekt danach;
    quelle.set_next(&danach);
    Toggle_Text_Obj neu;
    neu.copy_from(quelle);
    quelle.set_next(nullptr);
    EXPECT_EQ(neu.x_l, 5);
    EXPECT_EQ(neu.Sondertype, 0);
    EXPECT_EQ(neu.can_knoten, 9);
    EXPECT_EQ(neu.can_bez, "Pumpe");
    EXPECT_EQ(neu.anz, 4);
    EXPECT_EQ(neu.typ, 1);
    EXPECT_EQ(neu.values[2], 77);
    EXPECT_EQ(neu.entries[0].Text, "Aus");
    EXPECT_EQ(neu.entries[0].invisible, 1u);
    EXPECT_EQ(neu.entries[0].back_colour, 248u | 204u << 8 | 248u << 16);
    EXPECT_EQ(neu.entries[1].invisible, 0u);
    EXPECT_EQ(neu.entries[1].font_colour, 248u);
    EXPECT_TRUE(neu.entries[1].has_font_desc());
    EXPECT_EQ(neu.get_next(), nullptr);
}

}  // namespace Toggle_Text_Qztech_test
