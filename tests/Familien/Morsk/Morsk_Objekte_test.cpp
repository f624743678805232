// The controller objects (text, bus value, button, file selector, accept
// area): the exact XML forms, XML and binary round trips of every field, the
// conversions of the touch text, value and button, the button's proportions
// and the format transfer through the settings.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <memory>
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Objektfabrik.h"
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Familien/Morsk/wiz_accept_Obj.h"
#include "Objekt/konvertierung_testhilfe.h"
#include "Objekt/objekt_testhilfen.h"
#include "registry/Registry.h"

namespace Morsk_Objekte_test {

namespace {

using Attribute = std::vector<std::pair<std::string, std::string>>;

using objtest::through_binary;
using objtest::through_xml;
using objtest::to_xml;

void fill_text(CAN_Qztech_Text& t)
{
    t.x_l = 11;
    t.y_o = 12;
    t.x_r = 130;
    t.y_u = 40;
    t.Sondertype = 100;
    t.Bezeichnung = wxString::FromUTF8("Außen");
    t.simple_bez = "kurz";
    t.Selectable = 0;
    t.Sperre = 3;
    t.Text = "12,5";
    t.VorText = "T=";
    t.NachText = wxString::FromUTF8("°C");
    t.font = uint32_t{9};
    t.back_colour = 0x1234;
    t.font_colour = 0xF800;
    t.align = 2;
}

void expect_text(const CAN_Qztech_Text& a, const CAN_Qztech_Text& b)
{
    EXPECT_EQ(a.x_l, b.x_l);
    EXPECT_EQ(a.y_o, b.y_o);
    EXPECT_EQ(a.x_r, b.x_r);
    EXPECT_EQ(a.y_u, b.y_u);
    EXPECT_EQ(a.Sondertype, b.Sondertype);
    EXPECT_EQ(a.Bezeichnung, b.Bezeichnung);
    EXPECT_EQ(a.simple_bez, b.simple_bez);
    EXPECT_EQ(a.Selectable, b.Selectable);
    EXPECT_EQ(a.Sperre, b.Sperre);
    EXPECT_EQ(a.Text, b.Text);
    EXPECT_EQ(a.VorText, b.VorText);
    EXPECT_EQ(a.NachText, b.NachText);
    EXPECT_EQ(a.font, b.font);
    EXPECT_EQ(a.back_colour, b.back_colour);
    EXPECT_EQ(a.font_colour, b.font_colour);
    EXPECT_EQ(a.align, b.align);
}

void fill_bus(CAN_attributes& c)
{
    c.can_knoten = 17;
    c.can_index = 0x2010;
    c.can_subindex = 4;
    c.dat_numb = 2;
    c.fkt_id = 9;
    c.fkt_typ = 15;
    c.dev_id = 135;
    c.anw_sp = 1;
    c.show_unit = 0;
    c.numb_comma = 2;
}

void expect_bus(const CAN_attributes& a, const CAN_attributes& b)
{
    EXPECT_EQ(a.can_knoten, b.can_knoten);
    EXPECT_EQ(a.can_index, b.can_index);
    EXPECT_EQ(a.can_subindex, b.can_subindex);
    EXPECT_EQ(a.dat_numb, b.dat_numb);
    EXPECT_EQ(a.fkt_id, b.fkt_id);
    EXPECT_EQ(a.fkt_typ, b.fkt_typ);
    EXPECT_EQ(a.dev_id, b.dev_id);
    EXPECT_EQ(a.anw_sp, b.anw_sp);
    EXPECT_EQ(a.show_unit, b.show_unit);
    EXPECT_EQ(a.numb_comma, b.numb_comma);
}

}  // namespace

TEST(MorskObjekte, TextXmlForm)
{
    CAN_Qztech_Text t("Name");
    EXPECT_EQ(objtest::attribute_pairs(to_xml(t).get()), (Attribute{{"x_l", "0"},
                                                                    {"y_o", "0"},
                                                                    {"x_r", "50"},
                                                                    {"y_u", "50"},
                                                                    {"Sondertype", "0"},
                                                                    {"Bezeichnung", "Name"},
                                                                    {"simple_bez", ""},
                                                                    {"Selectable", "1"},
                                                                    {"back_colour", "65151"},
                                                                    {"font_colour", "0"},
                                                                    {"font_size", "6"},
                                                                    {"VorText", ""},
                                                                    {"Text", "XXX"},
                                                                    {"NachText", ""},
                                                                    {"align", "0"},
                                                                    {"changeable", "0"},
                                                                    {"Objekt_Typ", "CAN_Qztech_Text"}}));
}

TEST(MorskObjekte, ValueXmlFormAndPrototype)
{
    CAN_Qztech_Obj v(62, 0x2F01, 5, "Wert", 10, 135, 1, "w", 3, 4, 5);
    EXPECT_EQ(objtest::attribute_pairs(to_xml(v).get()),
              (Attribute{{"x_l", "0"},          {"y_o", "0"},         {"x_r", "50"},
                         {"y_u", "20"},         {"Sondertype", "0"},  {"Bezeichnung", "Wert"},
                         {"simple_bez", "w"},   {"Selectable", "1"},  {"back_colour", "65151"},
                         {"font_colour", "0"},  {"font_size", "6"},   {"VorText", ""},
                         {"Text", "XXX"},       {"NachText", ""},     {"align", "0"},
                         {"changeable", "10"},  {"can_knoten", "62"}, {"can_index", "12033"},
                         {"can_subindex", "5"}, {"dat_numb", "3"},    {"fkt_id", "4"},
                         {"fkt_typ", "5"},      {"dev_id", "135"},    {"anw_sp", "0"},
                         {"show_unit", "1"},    {"numb_comma", "-1"}, {"Objekt_Typ", "CAN_Qztech_Obj"}}));
    EXPECT_EQ(v.gueltig, 1);
    EXPECT_EQ(v.aktuell, 1);
}

TEST(MorskObjekte, RoundTripsKeepEveryField)
{
    CAN_Qztech_Text t;
    fill_text(t);
    t.invisible = 0;
    t.max_Text_length = 40;
    auto x = through_xml(t);
    ASSERT_TRUE(x);
    expect_text(t, *x);
    EXPECT_EQ(x->invisible, 1u) << "not in the XML form";
    auto b = through_binary(t);
    ASSERT_TRUE(b);
    expect_text(t, *b);
    EXPECT_EQ(b->invisible, 0u);
    EXPECT_EQ(b->max_Text_length, 40);

    CAN_Qztech_Obj v;
    fill_text(v);
    fill_bus(v);
    for (auto& w : {through_xml(v), through_binary(v)}) {
        ASSERT_TRUE(w);
        expect_text(v, *w);
        expect_bus(v, *w);
    }
    // A font description read from an old file stays a description.
    auto e = objtest::element({{"Objekt_Typ", "CAN_Qztech_Text"}, {"Schriftart", "7"}, {"changeable", "2"}});
    std::unique_ptr<Objekt> alt(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
    auto* a = dynamic_cast<CAN_Qztech_Text*>(alt.get());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->font, Schriftwert(uint32_t{7}));
    EXPECT_EQ(a->Sperre, 2);
}

TEST(MorskObjekte, TouchTextAndValueConvert)
{
    CAN_Obj w(5, 0x2010, 2, "Wert", 1, 135, 0, "kurz", 3, 4, 5);
    w.x_l = 7;
    w.Sondertype = 100;
    w.font = uint32_t{2};
    w.back_colour = 0x1111;
    w.font_colour = 0x2222;
    w.align = 1;
    w.VorText = "a";
    w.gueltig = 0;
    std::unique_ptr<CAN_Qztech_Obj> q(hvtest::konvertiert<CAN_Qztech_Obj>(w, hvtest::MORSK_SEITEN));
    EXPECT_EQ(q->x_l, 7);
    EXPECT_EQ(q->Sondertype, 100);
    EXPECT_EQ(q->Sperre, 3) << "lock level 1 becomes 3";
    EXPECT_EQ(q->font, Schriftwert(uint32_t{9}));
    EXPECT_EQ(q->back_colour, 0x1111u);
    EXPECT_EQ(q->font_colour, 0x2222u);
    EXPECT_EQ(q->align, 1u);
    EXPECT_EQ(q->VorText, "a");
    EXPECT_EQ(q->simple_bez, "kurz");
    expect_bus(w, *q);
    EXPECT_EQ(q->gueltig, 0);
    EXPECT_EQ(q->get_next(), nullptr);

    CAN_Text t;
    t.Sperre = 1;
    std::unique_ptr<CAN_Qztech_Text> qt(hvtest::konvertiert<CAN_Qztech_Text>(t, hvtest::MORSK_SEITEN));
    EXPECT_EQ(qt->Sperre, 1) << "a text keeps its lock level";
    EXPECT_EQ(qt->font, Schriftwert(uint32_t{8}));
}

TEST(MorskObjekte, FormatTransfer)
{
    Registry reg;
    CAN_Qztech_Obj quelle;
    quelle.align = 1;
    quelle.back_colour = 31;
    quelle.font_colour = 2016;
    quelle.font = uint32_t{10};
    quelle.numb_comma = 2;
    quelle.show_unit = 0;
    quelle.save_Format();
    EXPECT_EQ(reg.read_string("CAN_Qztech_Text_prop_align"), "1");
    EXPECT_EQ(reg.read_string("CAN_Qztech_Text_prop_back_colour"), "31");
    EXPECT_EQ(reg.read_string("CAN_Qztech_Text_prop_font_colour"), "2016");
    EXPECT_EQ(reg.read_string("CAN_Qztech_Text_prop_font_size"), "10");
    EXPECT_EQ(reg.read_string("CAN_Qztech_Obj_prop_numb_comma"), "2");
    EXPECT_EQ(reg.read_string("CAN_Qztech_Obj_prop_show_unit"), "0");
    EXPECT_EQ(reg.read_string("CAN_Obj_prop_numb_comma"), "");

    CAN_Qztech_Obj ziel;
    ziel.apply_Format();
    EXPECT_EQ(ziel.align, 1u);
    EXPECT_EQ(ziel.back_colour, 31u);
    EXPECT_EQ(ziel.font_colour, 2016u);
    EXPECT_EQ(ziel.font, Schriftwert(uint32_t{10}));
    EXPECT_EQ(ziel.numb_comma, 2);
    EXPECT_EQ(ziel.show_unit, 0);

    // An empty font key leaves the font; a described font is never replaced.
    reg.write_string("CAN_Qztech_Text_prop_font_size", "");
    CAN_Qztech_Text t;
    t.apply_Format();
    EXPECT_EQ(t.font, Schriftwert(uint32_t{6}));
    reg.write_string("CAN_Qztech_Text_prop_font_size", "12");
    t.font = wxString("Arial");
    t.apply_Format();
    EXPECT_EQ(t.font, Schriftwert(wxString("Arial")));
}

namespace {

void fill_button(Button_Obj_Morsk& b)
{
    fill_text(b);
    fill_bus(b);
    b.m_button1_farbe1 = wxColour(1, 2, 3);
    b.m_button1_farbe2 = wxColour(4, 5, 6);
    b.m_button2_farbe1 = wxColour(7, 8, 9);
    b.m_button2_farbe2 = wxColour(10, 11, 12);
    b.m_farbschema = 2;
    b.font_colour_aktiv = 0x07E0;
    b.font_aktiv = 10;
    b.align_aktiv = 1;
    b.m_typ = 4;
    b.auto_text = 1;
    b.Text2 = "Aus";
}

void expect_button(const Button_Obj_Morsk& a, const Button_Obj_Morsk& b)
{
    expect_text(a, b);
    expect_bus(a, b);
    EXPECT_EQ(a.m_button1_farbe1, b.m_button1_farbe1);
    EXPECT_EQ(a.m_button1_farbe2, b.m_button1_farbe2);
    EXPECT_EQ(a.m_button2_farbe1, b.m_button2_farbe1);
    EXPECT_EQ(a.m_button2_farbe2, b.m_button2_farbe2);
    EXPECT_EQ(a.m_farbschema, b.m_farbschema);
    EXPECT_EQ(a.font_colour_aktiv, b.font_colour_aktiv);
    EXPECT_EQ(a.font_aktiv, b.font_aktiv);
    EXPECT_EQ(a.align_aktiv, b.align_aktiv);
    EXPECT_EQ(a.m_typ, b.m_typ);
    EXPECT_EQ(a.auto_text, b.auto_text);
    EXPECT_EQ(a.Text2, b.Text2);
}

}  // namespace

TEST(MorskObjekte, ButtonDefaultsAndXmlForm)
{
    Button_Obj_Morsk d;
    EXPECT_EQ(d.m_typ, 0);
    EXPECT_EQ(d.align, 2u);
    EXPECT_EQ(d.font, Schriftwert(uint32_t{6}));
    EXPECT_EQ(d.x_r - d.x_l, 250);
    EXPECT_EQ(d.y_u - d.y_o, 30);
    Button_Obj_Morsk b(3, 0x2010, 2, "Knopf", 0, 135, 4, 1, 2, 3);
    b.Text2 = "Ein";
    const Attribute a = objtest::attribute_pairs(to_xml(b).get());
    ASSERT_GE(a.size(), 12u);
    EXPECT_EQ(Attribute(a.end() - 12, a.end()), (Attribute{{"m_typ", "4"},
                                                           {"m_farbschema", "1"},
                                                           {"m_button1_farbe1", "rgb(156, 255, 156)"},
                                                           {"m_button1_farbe2", "rgb(25, 194, 25)"},
                                                           {"m_button2_farbe1", "rgb(255, 158, 62)"},
                                                           {"m_button2_farbe2", "rgb(155, 113, 0)"},
                                                           {"Text2", "Ein"},
                                                           {"font_aktiv", "6"},
                                                           {"align_aktiv", "2"},
                                                           {"font_colour_aktiv", "0"},
                                                           {"auto_text", "0"},
                                                           {"Objekt_Typ", "Button_Obj_Morsk"}}));
    EXPECT_EQ(a[16], (std::pair<std::string, std::string>{"can_knoten", "3"}));
}

TEST(MorskObjekte, ButtonRoundTripsKeepEveryMember)
{
    Button_Obj_Morsk b;
    fill_button(b);
    for (auto& k : {through_xml(b), through_binary(b)}) {
        ASSERT_TRUE(k);
        expect_button(b, *k);
    }
    // A colour name the colour database knows.
    auto e = objtest::element({{"Objekt_Typ", "Button_Obj_Morsk"}, {"m_button1_farbe1", "red"}});
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
    ASSERT_TRUE(dynamic_cast<Button_Obj_Morsk*>(o.get()));
    EXPECT_EQ(dynamic_cast<Button_Obj_Morsk*>(o.get())->m_button1_farbe1, wxColour(255, 0, 0));
}

TEST(MorskObjekte, ButtonFromTouchButton)
{
    struct Fall
    {
        uint32_t touch;
        uint32_t regler;
    };
    for (const Fall f : {Fall{0, 8}, Fall{1, 6}, Fall{2, 9}, Fall{3, 5}, Fall{4, 10}, Fall{7, 7}}) {
        Button_Obj_Lirvo t(3, 0x2010, 2, "Knopf", 1, 140, 0, 5, 1, 2, 3);
        t.font = f.touch;
        t.font_size_a = f.touch;
        std::unique_ptr<Button_Obj_Morsk> b(hvtest::konvertiert<Button_Obj_Morsk>(t, hvtest::MORSK_SEITEN));
        EXPECT_EQ(b->font, Schriftwert(f.regler)) << f.touch;
        EXPECT_EQ(uint32_t(b->font_aktiv), f.regler) << f.touch;
    }
    Button_Obj_Lirvo t(3, 0x2010, 2, "Knopf", 1, 140, 0, 5, 1, 2, 3);
    t.x_l = 40;
    t.Text = "An";
    t.Text2 = "Aus";
    t.align = 0;
    t.align_aktiv = 1;
    t.m_farbschema = 2;
    t.m_button2_farbe2 = wxColour(9, 9, 9);
    t.font_colour = 0xF800;
    t.font_colour_a = 0x001F;
    t.auto_text = 1;
    std::unique_ptr<Button_Obj_Morsk> b(hvtest::konvertiert<Button_Obj_Morsk>(t, hvtest::MORSK_SEITEN));
    EXPECT_EQ(b->x_l, 40);
    EXPECT_EQ(b->Sperre, 3);
    EXPECT_EQ(b->Text, "An");
    EXPECT_EQ(b->Text2, "Aus");
    EXPECT_EQ(b->align, 0u);
    EXPECT_EQ(b->align_aktiv, 1);
    EXPECT_EQ(b->m_typ, 5);
    EXPECT_EQ(b->m_farbschema, 2);
    EXPECT_EQ(b->m_button2_farbe2, wxColour(9, 9, 9));
    EXPECT_EQ(b->font_colour, 0xF800u);
    EXPECT_EQ(b->font_colour_aktiv, 0x001F);
    EXPECT_EQ(b->auto_text, 1);
    EXPECT_EQ(b->can_knoten, 3);
    EXPECT_EQ(b->can_index, 0x2010);
    EXPECT_EQ(b->dev_id, 140);
    EXPECT_EQ(b->dat_numb, 1);
}

TEST(MorskObjekte, ButtonKeepsItsProportions)
{
    Button_Obj_Morsk b;
    b.x_l = 0;
    b.y_o = 0;
    b.x_r = 500;
    b.y_u = 30;
    b.fit_Proportionen(4);
    EXPECT_EQ(b.x_l, 0);
    EXPECT_EQ(b.x_r, 250);
    EXPECT_EQ(b.y_u - b.y_o, 30);
    b.x_l = 0;
    b.y_o = 0;
    b.x_r = 100;
    b.y_u = 100;
    b.fit_Proportionen(4);
    EXPECT_EQ(b.x_r - b.x_l, 100);
    EXPECT_EQ(b.y_u - b.y_o, 20) << "12 by the ratio, raised to 20";
    // The top-left corner moves the left and top edges.
    b.x_l = 10;
    b.y_o = 10;
    b.x_r = 510;
    b.y_u = 40;
    b.fit_Proportionen(1);
    EXPECT_EQ(b.x_l, 260);
    EXPECT_EQ(b.x_r, 510);
}

TEST(MorskObjekte, FileSelectorAndAcceptArea)
{
    Qztech_Sel_File d;
    EXPECT_EQ(d.filetyp, 0);
    EXPECT_EQ(d.lang_dep, 0);
    EXPECT_EQ(d.nodeMode, 2);
    EXPECT_EQ(d.selectedNode, 1);
    Qztech_Sel_File f(1);
    EXPECT_EQ(f.get_Bezeichnung(), wxString::FromUTF8("Funktionsübersicht auswählen"));
    EXPECT_EQ(f.Text, f.get_Bezeichnung());
    const Attribute a = objtest::attribute_pairs(to_xml(f).get());
    ASSERT_GE(a.size(), 5u);
    EXPECT_EQ(Attribute(a.end() - 5, a.end()), (Attribute{{"filetyp", "1"},
                                                          {"lang_dep", "0"},
                                                          {"nodeMode", "2"},
                                                          {"selectedNode", "1"},
                                                          {"Objekt_Typ", "Qztech_Sel_File"}}));
    fill_text(f);
    f.lang_dep = 1;
    f.nodeMode = 0;
    f.selectedNode = 62;
    for (auto& k : {through_xml(f), through_binary(f)}) {
        ASSERT_TRUE(k);
        expect_text(f, *k);
        EXPECT_EQ(k->filetyp, 1);
        EXPECT_EQ(k->lang_dep, 1);
        EXPECT_EQ(k->nodeMode, 0);
        EXPECT_EQ(k->selectedNode, 62);
    }

    wiz_accept_Obj w(wxString::FromUTF8("Setup-Assistent beenden"), 1);
    EXPECT_EQ(w.x_r, 50);
    EXPECT_EQ(w.y_u, 50);
    EXPECT_EQ(w.get_Position_mode(), 1);
    auto e = to_xml(w);
    EXPECT_EQ(e->GetAttribute("Objekt_Typ"), "wiz_accept");
    EXPECT_EQ(e->GetAttribute("condition"), "1");
    w.x_l = 5;
    w.Selectable = 0;
    for (auto& k : {through_xml(w), through_binary(w)}) {
        ASSERT_TRUE(k);
        EXPECT_EQ(k->condition, 1);
        EXPECT_EQ(k->x_l, 5);
        EXPECT_EQ(k->Selectable, 0);
        EXPECT_EQ(k->get_Bezeichnung(), w.get_Bezeichnung());
    }
    EXPECT_EQ(wiz_accept_Obj().condition, 0);
}

TEST(MorskObjekte, ButtonFormatTransferSharesTheTouchButtonKeys)
{
    Button_Obj_Morsk quelle;
    fill_button(quelle);
    quelle.save_Format();
    Registry reg;
    EXPECT_EQ(reg.read_string("Button_but2_f2"), "rgb(10, 11, 12)");
    EXPECT_EQ(reg.read_string("Button_font_size_aktiv"), "10");
    Button_Obj_Lirvo touch;
    touch.apply_Format();
    EXPECT_EQ(touch.m_button2_farbe2, wxColour(10, 11, 12));
    EXPECT_EQ(touch.m_farbschema, 2);
    EXPECT_EQ(touch.font_colour_a, 0x07E0u);
    Button_Obj_Morsk ziel;
    ziel.apply_Format();
    EXPECT_EQ(ziel.m_button1_farbe1, wxColour(1, 2, 3));
    EXPECT_EQ(ziel.font, Schriftwert(uint32_t{9}));
    EXPECT_EQ(ziel.align, 2u);
    EXPECT_EQ(ziel.font_aktiv, 10);
    EXPECT_EQ(ziel.align_aktiv, 1);
    EXPECT_EQ(ziel.auto_text, 1);
    // An unreadable number leaves its field.
    reg.write_string("Button_align", "links");
    ziel.align = 0;
    ziel.apply_Format();
    EXPECT_EQ(ziel.align, 0u);
}

}  // namespace Morsk_Objekte_test
