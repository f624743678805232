// Touch-display text, value, button and placeholder: the tree constructors'
// defaults, the exact XML form, XML and binary round trips of every field,
// and the button's format transfer through the settings.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <memory>
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Lirvo/CAN_Symbol.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/objekt_testhilfen.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"

namespace Lirvo_Objekte_test {

namespace {

using Attribute = std::vector<std::pair<std::string, std::string>>;

// Follows the linked attribute list to its null end and keeps the order. Comparing the resulting
// vectors therefore checks names, values and sequence at once. The node must not be null.
Attribute attribute(const wxXmlNode* n)
{
    Attribute r;
    for (wxXmlAttribute* a = n->GetAttributes(); a; a = a->GetNext())
        r.emplace_back(a->GetName().utf8_string(), a->GetValue().utf8_string());
    return r;
}

using objtest::through_binary;
using objtest::through_xml;
using objtest::to_xml;

// Every field below Objekt that a text part stores, set away from its default.
void fill_text(CAN_Text& t)
{
    t.x_l = 11; t.y_o = 12; t.x_r = 130; t.y_u = 40;
    t.Sondertype = 7;
    // Holds a character outside ASCII, as NachText does below, so the round trips also prove that
    // the text encoding survives writing and reading.
    t.Bezeichnung = wxString::FromUTF8("Außen");
    t.simple_bez = "kurz";
    // Selectable, invisible and einheit_zeigen are 1 in a new object; setting them to 0 makes a
    // reader that skips them visible.
    t.Selectable = 0;
    t.Sperre = 3;
    t.Text = "12,5";
    t.VorText = "T=";
    t.NachText = wxString::FromUTF8("°C");
    t.font = uint32_t{4};
    t.back_colour = 0x1234;
    t.font_colour = 0xF800;
    t.align = 1;
    t.invisible = 0;
    t.font_size_a = 2;
    t.back_colour_a = 0x07E0;
    t.font_colour_a = 0x001F;
    t.einheit_zeigen = 0;
    t.Seitentyp = 1;
}

// The first argument is the source and the second the object read back or copied. The checks are
// EXPECTs, so one run reports every differing field instead of stopping at the first.
void expect_text(const CAN_Text& a, const CAN_Text& b)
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
    EXPECT_EQ(a.get_pixel_font(), b.get_pixel_font());
    // Checked on the result alone: the font must come back as a number, in addition to
    // get_pixel_font giving the same value on both sides.
    EXPECT_TRUE(b.has_font_number());
    EXPECT_EQ(a.back_colour, b.back_colour);
    EXPECT_EQ(a.font_colour, b.font_colour);
    EXPECT_EQ(a.align, b.align);
    EXPECT_EQ(a.invisible, b.invisible);
    EXPECT_EQ(a.font_size_a, b.font_size_a);
    EXPECT_EQ(a.back_colour_a, b.back_colour_a);
    EXPECT_EQ(a.font_colour_a, b.font_colour_a);
    EXPECT_EQ(a.einheit_zeigen, b.einheit_zeigen);
    EXPECT_EQ(a.Seitentyp, b.Seitentyp);
}

// Takes the CAN_attributes base, so the value and the button share it. Call it together with
// fill_text, which leaves these fields untouched.
void fill_bus(CAN_attributes& c)
{
    c.can_knoten = 62; c.can_index = 0x2F01; c.can_subindex = 5; c.dat_numb = 2;
    c.fkt_id = 17; c.fkt_typ = 9; c.dev_id = 140; c.anw_sp = 1; c.show_unit = 0;
    c.numb_comma = 3;
}

// Covers just the stored bus fields. The flag gueltig is left out on purpose, because it does not
// survive a round trip, as BinaryRoundTripKeepsEveryField shows.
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

// A button is both a CAN_Text and a CAN_attributes, so the two helpers fill its inherited parts
// before its own fields are set.
void fill_button(Button_Obj_Lirvo& b)
{
    fill_text(b);
    fill_bus(b);
    b.m_typ = 4;
    b.m_farbschema = 2;
    // The twelve colour components run from 1 to 12 without repetition. Mixing up two colours, or
    // two channels of one colour, therefore shows in expect_button.
    b.m_button1_farbe1 = wxColour(1, 2, 3);
    b.m_button1_farbe2 = wxColour(4, 5, 6);
    b.m_button2_farbe1 = wxColour(7, 8, 9);
    b.m_button2_farbe2 = wxColour(10, 11, 12);
    // Differs from the 2 of a new button, just as auto_text is set to 1 against its initial 0.
    b.align_aktiv = 0;
    b.auto_text = 1;
    b.Text2 = "Aus";
}

// Passes the same pair through both base-class comparisons first, then checks what the button
// adds. A new button field belongs here and in fill_button, or the round trips will not notice it
// getting lost.
void expect_button(const Button_Obj_Lirvo& a, const Button_Obj_Lirvo& b)
{
    expect_text(a, b);
    expect_bus(a, b);
    EXPECT_EQ(a.m_typ, b.m_typ);
    EXPECT_EQ(a.m_farbschema, b.m_farbschema);
    EXPECT_EQ(a.m_button1_farbe1, b.m_button1_farbe1);
    EXPECT_EQ(a.m_button1_farbe2, b.m_button1_farbe2);
    EXPECT_EQ(a.m_button2_farbe1, b.m_button2_farbe1);
    EXPECT_EQ(a.m_button2_farbe2, b.m_button2_farbe2);
    EXPECT_EQ(a.align_aktiv, b.align_aktiv);
    EXPECT_EQ(a.auto_text, b.auto_text);
    EXPECT_EQ(a.Text2, b.Text2);
}

}  // namespace

TEST(LirvoObjekte, TreeConstructorsGiveTheirDefaults)
{
    CAN_Text t("Zeit", 1);
    EXPECT_EQ(t.Bezeichnung, "Zeit");
    EXPECT_EQ(t.Seitentyp, 1);
    // Gathers the corners into one vector in the order left, top, right, bottom, so a failure
    // prints the whole rectangle. The value below starts with a height of 20 and the button with
    // 250 by 30.
    EXPECT_EQ((std::vector<int>{t.x_l, t.y_o, t.x_r, t.y_u}), (std::vector<int>{0, 0, 50, 50}));
    EXPECT_EQ(t.Text, "XXX");
    EXPECT_TRUE(t.has_font_number());
    EXPECT_EQ(t.get_pixel_font(), 0u);
    EXPECT_EQ(t.back_colour, 0xFE7Fu);
    EXPECT_EQ(t.back_colour_a, 0xFE7Fu);
    EXPECT_EQ(t.font_colour, 0u);

    // The arguments do not follow the order of the checks below: Sperre (10) and dev_id (128) come
    // right after the name, while dat_numb, fkt_id and fkt_typ (3, 4, 5) are last.
    CAN_Obj v(62, 0x2F01, 5, "Wert 1", 10, 128, 0, "einfach", 3, 4, 5);
    EXPECT_EQ((std::vector<int>{v.x_l, v.y_o, v.x_r, v.y_u}), (std::vector<int>{0, 0, 50, 20}));
    EXPECT_EQ(v.Text, "XXX");
    EXPECT_EQ(v.Bezeichnung, "Wert 1");
    EXPECT_EQ(v.simple_bez, "einfach");
    EXPECT_EQ(v.Sperre, 10);
    EXPECT_EQ(v.Seitentyp, 0);
    EXPECT_EQ((std::vector<int>{v.can_knoten, v.can_index, v.can_subindex, v.dat_numb, v.fkt_id,
                                v.fkt_typ, v.dev_id}),
              (std::vector<int>{62, 0x2F01, 5, 3, 4, 5, 128}));
    // The constructor takes no argument for gueltig and aktuell; a value begins with both set to
    // 1.
    EXPECT_EQ(v.gueltig, 1);
    EXPECT_EQ(v.aktuell, 1);
    EXPECT_EQ(v.show_unit, 1);
    EXPECT_EQ(v.anw_sp, 0);
    EXPECT_EQ(v.numb_comma, -1);

    // The eighth argument is m_typ here (4), whereas the value's constructor takes the simple name
    // in that position. The last three again set dat_numb, fkt_id and fkt_typ.
    Button_Obj_Lirvo b(3, 0x2010, 2, "Schalter", 0, 140, 99, 4, 1, 2, 3);
    EXPECT_EQ((std::vector<int>{b.x_l, b.y_o, b.x_r, b.y_u}), (std::vector<int>{0, 0, 250, 30}));
    EXPECT_EQ(b.Bezeichnung, "Schalter");
    EXPECT_EQ(b.m_typ, 4);
    EXPECT_EQ((std::vector<int>{b.can_knoten, b.can_index, b.can_subindex, b.dat_numb, b.fkt_id,
                                b.fkt_typ, b.dev_id}),
              (std::vector<int>{3, 0x2010, 2, 1, 2, 3, 140}));
    // A new button already carries these four colours although its scheme is 1, and
    // get_Verlaufsfarben does not hand them out until the scheme is changed.
    EXPECT_EQ(b.m_button1_farbe1, wxColour(156, 255, 156));
    EXPECT_EQ(b.m_button1_farbe2, wxColour(25, 194, 25));
    EXPECT_EQ(b.m_button2_farbe1, wxColour(255, 158, 62));
    EXPECT_EQ(b.m_button2_farbe2, wxColour(155, 113, 0));
    EXPECT_EQ(b.get_Text2(), "");
    EXPECT_EQ(b.numb_comma, -1);
}

// Compares the full list, so an added, missing or moved attribute fails. The colour 65151 is
// 0xFE7F in decimal, and the lock level 10 passed to the constructor appears as changeable.
TEST(LirvoObjekte, ValueXmlHasExactAttributesInOrder)
{
    CAN_Obj v(62, 0x2F01, 5, "Wert", 10, 128, 0, "w", 3, 4, 5);
    EXPECT_EQ(attribute(to_xml(v).get()),
              (Attribute{{"x_l", "0"}, {"y_o", "0"}, {"x_r", "50"}, {"y_u", "20"},
                         {"Sondertype", "0"}, {"Bezeichnung", "Wert"}, {"simple_bez", "w"},
                         {"Selectable", "1"}, {"back_colour", "65151"}, {"font_colour", "0"},
                         {"Text", "XXX"}, {"VorText", ""}, {"NachText", ""}, {"invisible", "1"},
                         {"align", "0"}, {"font", "0"}, {"font_size_a", "0"},
                         {"back_colour_a", "65151"}, {"font_colour_a", "0"},
                         {"einheit_zeigen", "1"}, {"Seitentyp", "0"}, {"changeable", "10"},
                         {"can_knoten", "62"}, {"can_index", "12033"}, {"can_subindex", "5"},
                         {"dat_numb", "3"}, {"fkt_id", "4"}, {"fkt_typ", "5"}, {"dev_id", "128"},
                         {"anw_sp", "0"}, {"show_unit", "1"}, {"numb_comma", "-1"},
                         {"Objekt_Typ", "CAN_Obj"}}));
}

TEST(LirvoObjekte, ButtonXmlEndsWithItsOwnAttributes)
{
    Button_Obj_Lirvo b;
    b.Text2 = "Ein";
    Attribute a = attribute(to_xml(b).get());
    // Must be an ASSERT: with fewer than ten attributes, a.end() - 10 below would point before the
    // start of the vector.
    ASSERT_GE(a.size(), 10u);
    // The last ten are the button's nine own attributes and the class name. Whatever comes before
    // them belongs to the inherited parts and is left to the other tests.
    EXPECT_EQ(Attribute(a.end() - 10, a.end()),
              (Attribute{{"m_typ", "0"}, {"m_farbschema", "1"},
                         {"m_button1_farbe1", "rgb(156, 255, 156)"},
                         {"m_button1_farbe2", "rgb(25, 194, 25)"},
                         {"m_button2_farbe1", "rgb(255, 158, 62)"},
                         {"m_button2_farbe2", "rgb(155, 113, 0)"}, {"Text2", "Ein"},
                         {"align_aktiv", "2"}, {"auto_text", "0"},
                         {"Objekt_Typ", "Button_Obj_Lirvo"}}));
}

TEST(LirvoObjekte, TextAndSymbolXmlNameTheirClass)
{
    CAN_Text t;
    auto e = to_xml(t);
    EXPECT_EQ(e->GetAttribute("Objekt_Typ"), "CAN_Text");
    // The lock level is written even when it is 0, so a reader always finds it in a text's
    // element. The placeholder's complete list below has no such attribute.
    EXPECT_EQ(e->GetAttribute("changeable"), "0");
    CAN_Symbol s;
    EXPECT_EQ(attribute(to_xml(s).get()),
              (Attribute{{"x_l", "0"}, {"y_o", "0"}, {"x_r", "50"}, {"y_u", "50"},
                         {"Sondertype", "0"}, {"Bezeichnung", "Symbol"}, {"simple_bez", ""},
                         {"Selectable", "1"}, {"Objekt_Typ", "CAN_Symbol"}}));
    // Written below top level, no class name.
    wxXmlNode inner(wxXML_ELEMENT_NODE, "x");
    // Called directly instead of through to_xml, because the second argument has to be false for
    // this case.
    t.save_xml(&inner, false, wxString(), nullptr);
    EXPECT_FALSE(inner.HasAttribute("Objekt_Typ"));
}

// Each class is filled, written, read and compared with its source. The ASSERTs stop the test
// before a missing result is dereferenced.
TEST(LirvoObjekte, XmlRoundTripKeepsEveryField)
{
    CAN_Text t;
    fill_text(t);
    auto t2 = through_xml(t);
    ASSERT_TRUE(t2);
    expect_text(t, *t2);

    CAN_Obj v;
    fill_text(v);
    fill_bus(v);
    auto v2 = through_xml(v);
    ASSERT_TRUE(v2);
    expect_text(v, *v2);
    expect_bus(v, *v2);

    Button_Obj_Lirvo b;
    fill_button(b);
    auto b2 = through_xml(b);
    ASSERT_TRUE(b2);
    expect_button(b, *b2);

    // Sperre is not set or compared here, because the placeholder's XML does not carry it. The
    // binary test below does check it.
    CAN_Symbol s;
    s.x_l = 5; s.y_o = 6; s.x_r = 55; s.y_u = 56; s.Bezeichnung = "S";
    auto s2 = through_xml(s);
    ASSERT_TRUE(s2);
    EXPECT_EQ((std::vector<int>{s2->x_l, s2->y_o, s2->x_r, s2->y_u}),
              (std::vector<int>{5, 6, 55, 56}));
    EXPECT_EQ(s2->Bezeichnung, "S");
}

TEST(LirvoObjekte, BinaryRoundTripKeepsEveryField)
{
    CAN_Text t;
    fill_text(t);
    expect_text(t, *through_binary(t));

    CAN_Obj v;
    fill_text(v);
    fill_bus(v);
    // Set to 0, the opposite of the initial value, so that the 1 found after reading shows it came
    // from the new object and not from the buffer.
    v.gueltig = 0;
    auto v2 = through_binary(v);
    expect_text(v, *v2);
    expect_bus(v, *v2);
    EXPECT_EQ(v2->gueltig, 1) << "validity flags are not stored";

    Button_Obj_Lirvo b;
    fill_button(b);
    expect_button(b, *through_binary(b));

    CAN_Symbol s;
    s.x_l = 5; s.x_r = 60; s.Sperre = 10;
    auto s2 = through_binary(s);
    EXPECT_EQ(s2->x_r, 60);
    EXPECT_EQ(s2->Sperre, 10);
}

// Builds the expected buffer by hand from the single parts and compares it with scatter_all. This
// ties the layout to the order Objekt, text attributes, the text's own fields, bus attributes.
TEST(LirvoObjekte, BinaryFormIsObjektThenTextThenBusParts)
{
    CAN_Obj v(62, 0x2F01, 5, "W", 0, 128, 0, "", -1, -1, -1);
    Objektpuffer ganz, teile;
    v.scatter_all(ganz);
    // The class-qualified calls bypass the overrides and write only the named base's part. An
    // ordinary call would go to the value's own version, which writes the text part.
    v.Objekt::scatter(teile);
    v.Text_attributes::scatter(teile);
    // These are font_size_a, back_colour_a and font_colour_a with their initial values. The
    // explicit unsigned type matters, since the size of each entry follows from the type passed.
    for (uint32_t w : {0u, 0xFE7Fu, 0u})
        scatter_value(teile, w);
    // einheit_zeigen (1) comes first, then Seitentyp (0). Both are signed 32-bit entries, and
    // swapping them would change the bytes.
    scatter_value(teile, int32_t{1});
    scatter_value(teile, int32_t{0});
    v.CAN_attributes::scatter(teile);
    EXPECT_EQ(objtest::bytes(ganz), objtest::bytes(teile));
}

TEST(LirvoObjekte, OlderElementReadsLockLevelAndUnitNames)
{
    // The element has no show_unit and no Text attribute. The reader must take show_unit from
    // einheit_zeigen and the text from txt.
    auto e = objtest::element({{"Objekt_Typ", "CAN_Obj"}, {"changeable", "3"},
                               {"einheit_zeigen", "0"}, {"txt", "alt"}, {"font_size_a", "x"}});
    // The factory picks the class from Objekt_Typ and returns a plain pointer, which the
    // unique_ptr takes over. The cast pointer below only looks at the same object and must not be
    // deleted.
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
    auto* v = dynamic_cast<CAN_Obj*>(o.get());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Sperre, 3);
    EXPECT_EQ(v->einheit_zeigen, 0);
    // A new value has 1 here, so the 0 can only come from the einheit_zeigen attribute.
    EXPECT_EQ(v->show_unit, 0);
    EXPECT_EQ(v->Text, "alt");
    EXPECT_EQ(v->font_size_a, 0u) << "unreadable attribute keeps the default";
}

TEST(LirvoObjekte, CopiesAreIndependentAndKeepTheClass)
{
    Button_Obj_Lirvo b;
    fill_button(b);
    // Cloned through the base pointer, so the cast below proves that the copy is a whole button
    // and not cut down to a base class.
    std::unique_ptr<Objekt> k(b.clone());
    auto* kb = dynamic_cast<Button_Obj_Lirvo*>(k.get());
    ASSERT_NE(kb, nullptr);
    expect_button(b, *kb);
    // Changes the copy alone; the source must still hold "Aus", otherwise the two would share
    // their text.
    kb->Text2 = "anders";
    EXPECT_EQ(b.Text2, "Aus");

    // An empty list: copy_to receives the pointer by reference and leaves it on the new copy,
    // which has no successor. The unique_ptr then takes ownership, since nothing else would delete
    // it.
    Objekt* tail = nullptr;
    CAN_Obj v;
    v.copy_to(tail);
    std::unique_ptr<Objekt> owned(tail);
    EXPECT_NE(dynamic_cast<CAN_Obj*>(tail), nullptr);
    EXPECT_EQ(tail->get_next(), nullptr);
}

TEST(LirvoObjekte, ButtonFormatTransferUsesTheSharedKeys)
{
    hvtest::TempDir tmp;
    // The paths are static and apply to every Registry object, including those used inside
    // save_Format and apply_Format. They must be set before the first of these calls, or the test
    // would touch other settings files.
    Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
    Button_Obj_Lirvo b;
    fill_button(b);
    b.save_Format();
    Registry reg;
    EXPECT_EQ(reg.read_string("Button_but1_f1"), "rgb(1, 2, 3)");
    EXPECT_EQ(reg.read_string("Button_but2_f2"), "rgb(10, 11, 12)");
    EXPECT_EQ(reg.read_string("Button_farbschema"), "2");
    // The plain keys come from the normal look and the ones ending in aktiv from the active look:
    // font gives 4 and font_size_a gives 2, font_colour gives 63488 and font_colour_a gives 31.
    EXPECT_EQ(reg.read_string("Button_align"), "1");
    EXPECT_EQ(reg.read_string("Button_font_colour"), "63488");
    EXPECT_EQ(reg.read_string("Button_font_size"), "4");
    EXPECT_EQ(reg.read_string("Button_align_aktiv"), "0");
    EXPECT_EQ(reg.read_string("Button_font_colour_aktiv"), "31");
    EXPECT_EQ(reg.read_string("Button_font_size_aktiv"), "2");
    EXPECT_EQ(reg.read_string("Button_auto_text"), "1");

    Button_Obj_Lirvo ziel;
    // Text and type are content, not format. Both differ from the source button ("12,5" and 4), so
    // it would show if the transfer carried them along.
    ziel.Text = "bleibt";
    ziel.m_typ = 3;
    ziel.apply_Format();
    EXPECT_EQ(ziel.m_button1_farbe1, wxColour(1, 2, 3));
    EXPECT_EQ(ziel.m_button2_farbe2, wxColour(10, 11, 12));
    EXPECT_EQ(ziel.m_farbschema, 2);
    EXPECT_EQ(ziel.align, 1u);
    EXPECT_EQ(ziel.font_colour, 0xF800u);
    EXPECT_EQ(ziel.get_pixel_font(), 4u);
    EXPECT_EQ(ziel.get_align_aktiv(), 0);
    EXPECT_EQ(ziel.get_font_colour_aktiv(), 0x1F);
    EXPECT_EQ(ziel.get_font_aktiv(), 2);
    EXPECT_EQ(ziel.get_auto_text(), 1);
    EXPECT_EQ(ziel.Text, "bleibt");
    EXPECT_EQ(ziel.m_typ, 3);

    // Empty or broken values leave the button as it is.
    reg.write_string("Button_farbschema", "zwei");
    reg.write_string("Button_but1_f1", "");
    // A new button is needed, because ziel already holds scheme 2 and the colour (1, 2, 3). On it,
    // kept values could not be told from the ones saved earlier.
    Button_Obj_Lirvo frisch;
    frisch.apply_Format();
    EXPECT_EQ(frisch.m_farbschema, 1);
    EXPECT_EQ(frisch.m_button1_farbe1, wxColour(156, 255, 156));
    // Undoes the redirection for the tests that follow in the same process. The checks above are
    // EXPECTs, so this line is reached even when one of them fails; an ASSERT would return before
    // it.
    Registry::set_file_paths("", "");
}

// Scheme 1, the initial one, yields a fixed set of colours and ignores those stored in the button.
// With scheme 2 the button's own colours come out, from m_button1_farbe1 at index 0 to
// m_button2_farbe2 at index 3.
TEST(LirvoObjekte, SchemeOneExportsTheFixedGradients)
{
    Button_Obj_Lirvo b;
    // get_Verlaufsfarben writes into the caller's array, which needs room for four colours.
    wxColour f[4];
    b.get_Verlaufsfarben(f);
    EXPECT_EQ(f[0], wxColour(25, 154, 239));
    EXPECT_EQ(f[3], wxColour(222, 36, 8));
    b.m_farbschema = 2;
    b.get_Verlaufsfarben(f);
    EXPECT_EQ(f[0], wxColour(156, 255, 156));
    EXPECT_EQ(f[3], wxColour(155, 113, 0));
}

// Reading an element back depends on its class name being known to the factory, so a class missing
// from this list could not be loaded. The streamed name tells which of the four is absent.
TEST(LirvoObjekte, FactoryKnowsTheFourClasses)
{
    const auto namen = get_registrierte_Objekttypen();
    for (const char* n : {"CAN_Text", "CAN_Obj", "CAN_Symbol", "Button_Obj_Lirvo"})
        EXPECT_NE(std::find(namen.begin(), namen.end(), wxString(n)), namen.end()) << n;
}

}  // namespace Lirvo_Objekte_test
