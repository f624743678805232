// Controller text and bus value: the exact XML form, XML and binary round
// trips of every field, the conversions of the touch text and value, and the
// format transfer through the settings.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <memory>
#include "Objekt/CAN_Obj.h"
#include "Objekt/CAN_Qztech_Obj.h"
#include "Objekt/CAN_Text.h"
#include "Objekt/Objektfabrik.h"
#include "objekt_testhilfen.h"
#include "registry/Registry.h"

namespace {

using Attribute = std::vector<std::pair<std::string, std::string>>;

// Calls save_xml through the base class, so the element holds the full form of the actual class,
// including the Objekt_Typ that the factory needs for reading it back.
std::unique_ptr<wxXmlNode> to_xml(Objekt& o)
{
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    o.save_xml(e.get(), true, wxString(), nullptr);
    return e;
}

// Sends the object through the factory, so the class is chosen from the written Objekt_Typ and not
// from T. If another class comes back, the cast gives null, the object is deleted here because
// nobody else owns it, and the caller gets an empty pointer to assert on.
template <class T>
std::unique_ptr<T> through_xml(T& o)
{
    auto e = to_xml(o);
    Objekt* neu = create_Objekt_from_xml(e.get(), wxString(), false, nullptr);
    T* t = dynamic_cast<T*>(neu);
    EXPECT_NE(t, nullptr);
    if (!t)
        delete neu;
    return std::unique_ptr<T>(t);
}

// Calls T's own reader directly, so T has to be the class that wrote the buffer. scatter_all
// writes the parts of all levels of the class, not just the last one.
template <class T>
std::unique_ptr<T> through_binary(T& o)
{
    Objektpuffer b;
    o.scatter_all(b);
    return std::unique_ptr<T>(T::create_from_binary(b));
}

// Sets values that differ from those of a new object, so a field lost on the way shows up as its
// default; Selectable, for example, is 0 because it starts as 1. Two of the texts have non-ASCII
// characters to test the encoding too.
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

// Works on the text class, so it serves the bus value derived from it as well. invisible and
// max_Text_length are left out on purpose: invisible does not survive the XML form, and the
// round-trip test checks both separately. A new field must be added here and in fill_text to be
// covered.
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

// Fills the bus part alone, which the touch value and the controller value have in common.
// show_unit and numb_comma differ from their defaults 1 and -1.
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

// Compares two bus parts whatever classes they belong to; the conversion test uses it on a CAN_Obj
// and a CAN_Qztech_Obj.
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
    // The constructor's text goes to Bezeichnung, while the displayed Text starts as "XXX". The
    // list pins the order of the attributes too, with the fields of the base class first and
    // Objekt_Typ last. The lock level Sperre is written under the name changeable.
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
    // The arguments can be followed into the attributes: 0x2F01 is written in decimal as 12033,
    // the 10 becomes changeable, and 3, 4, 5 become dat_numb, fkt_id and fkt_typ. A value starts
    // with a height of 20, where the plain text has 50.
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
    // Neither flag is part of the XML form, so they are checked on the object itself.
    EXPECT_EQ(v.gueltig, 1);
    EXPECT_EQ(v.aktuell, 1);
}

TEST(MorskObjekte, RoundTripsKeepEveryField)
{
    CAN_Qztech_Text t;
    fill_text(t);
    // These two are set here and not in fill_text because the two forms treat them differently:
    // the XML form loses invisible, which comes back as 1, while the binary form keeps both.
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
    // Runs both copies through the same checks. The list holds the two pointers for the whole
    // loop, so the objects live until it ends.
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
    // The digits in Schriftart arrive as the number 7 and not as the text "7"; a Schriftwert can
    // hold either, and the comparison tells them apart. The element's changeable value ends up in
    // Sperre.
    EXPECT_EQ(a->font, Schriftwert(uint32_t{7}));
    EXPECT_EQ(a->Sperre, 2);
}

TEST(MorskObjekte, TouchTextAndValueConvert)
{
    // The fifth argument is the lock level 1, which the conversion below turns into 3.
    CAN_Obj w(5, 0x2010, 2, "Wert", 1, 135, 0, "kurz", 3, 4, 5);
    w.x_l = 7;
    w.Sondertype = 100;
    w.font = uint32_t{2};
    w.back_colour = 0x1111;
    w.font_colour = 0x2222;
    w.align = 1;
    w.VorText = "a";
    w.gueltig = 0;
    // The conversion builds a new object that the caller owns; w stays as it is.
    std::unique_ptr<CAN_Qztech_Obj> q(CAN_Qztech_Obj::from_CAN_Obj(w));
    EXPECT_EQ(q->x_l, 7);
    EXPECT_EQ(q->Sondertype, 100);
    EXPECT_EQ(q->Sperre, 3) << "lock level 1 becomes 3";
    // Font numbers are translated, not copied: the touch font 2 becomes 9 on the controller.
    // Colours and alignment come over unchanged.
    EXPECT_EQ(q->font, Schriftwert(uint32_t{9}));
    EXPECT_EQ(q->back_colour, 0x1111u);
    EXPECT_EQ(q->font_colour, 0x2222u);
    EXPECT_EQ(q->align, 1u);
    EXPECT_EQ(q->VorText, "a");
    EXPECT_EQ(q->simple_bez, "kurz");
    expect_bus(w, *q);
    EXPECT_EQ(q->gueltig, 0);
    // The result is not linked to any other object, so it can be inserted into a list or deleted
    // on its own.
    EXPECT_EQ(q->get_next(), nullptr);

    CAN_Text t;
    t.Sperre = 1;
    std::unique_ptr<CAN_Qztech_Text> qt(CAN_Qztech_Text::from_CAN_Text(t));
    EXPECT_EQ(qt->Sperre, 1) << "a text keeps its lock level";
    // The font was not set on t, so this is the translation of the touch text's default font.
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
    // The format is stored in two groups. Alignment, colours and font go under the keys of
    // CAN_Qztech_Text, even though a value is saved here, so texts and values share them; decimals
    // and unit go under CAN_Qztech_Obj.
    quelle.save_Format();
    EXPECT_EQ(reg.read_string("CAN_Qztech_Text_prop_align"), "1");
    EXPECT_EQ(reg.read_string("CAN_Qztech_Text_prop_back_colour"), "31");
    EXPECT_EQ(reg.read_string("CAN_Qztech_Text_prop_font_colour"), "2016");
    EXPECT_EQ(reg.read_string("CAN_Qztech_Text_prop_font_size"), "10");
    EXPECT_EQ(reg.read_string("CAN_Qztech_Obj_prop_numb_comma"), "2");
    EXPECT_EQ(reg.read_string("CAN_Qztech_Obj_prop_show_unit"), "0");
    // The touch value has a key of its own that must stay unwritten. This holds only while nothing
    // else has stored that key in the same settings before.
    EXPECT_EQ(reg.read_string("CAN_Obj_prop_numb_comma"), "");

    // A second, new object takes over the stored format, which shows that the keys are read under
    // the same names as they were written.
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
    // A new text has font 6, and that is what must remain when the key is empty; reading the empty
    // text as a number would change it.
    CAN_Qztech_Text t;
    t.apply_Format();
    EXPECT_EQ(t.font, Schriftwert(uint32_t{6}));
    reg.write_string("CAN_Qztech_Text_prop_font_size", "12");
    // The stored number 12 would be valid for a numbered font. This one is given by name, so
    // applying the format leaves "Arial" in place.
    t.font = wxString("Arial");
    t.apply_Format();
    EXPECT_EQ(t.font, Schriftwert(wxString("Arial")));
}
