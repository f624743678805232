// The text-page lines besides the text and link lines: the value line, the
// button, the spacer and the horizontal line. Their defaults, their XML form
// attribute by attribute, the binary form, the factory and drag rows, menus,
// directory hooks and the format transfer; and the text line's wrapping of a
// glyph wider than a display line.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <memory>
#include <tuple>
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Pixelglyphen.h"
#include "Familien/TextFo/Spacer_Obj_TextFo.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "registry/Registry.h"
#include "Objekt/objekt_testhilfen.h"
#include "support/temp_dir.h"
#include "support/wx_asserts.h"

namespace TextFo_Objekte_test {

using objtest::attribute_pairs;
using Paare = std::vector<std::pair<std::string, std::string>>;

namespace {

Value_Obj_TextFo* beispielwert()
{
    auto* w = Value_Obj_TextFo::Value_Obj_TextFo_values(5, 0x2010, 2, "Vorlauf", 10, 135, "vl", 7, 8, 9);
    w->VorText = "T ";
    w->NachText = " C";
    w->numb_comma = 1;
    w->set_font_number(24);
    return w;
}

Button_Obj_TextFo* beispielknopf()
{
    auto* b = Button_Obj_TextFo::Button_Obj_TextFo_values(5, 0x2020, 1, "Modus", 99, 135, 98, 3, 7, 8, 9);
    b->Text = "Aus";
    b->set_Text2("Ein");
    b->set_auto_text(1);
    b->Sperre = 2;
    b->font_aktiv = 24;
    return b;
}

}  // namespace

TEST(TextseitenWert, DefaultsAndTreeConstructor)
{
    Value_Obj_TextFo d;
    EXPECT_EQ(d.Text, "XXX");
    EXPECT_EQ(d.get_pixel_font(), 23u);
    EXPECT_EQ(d.align, 0u);
    EXPECT_EQ(d.can_knoten, -1);
    EXPECT_EQ(d.numb_comma, -1);
    EXPECT_EQ(d.show_unit, 1);
    EXPECT_EQ(std::make_tuple(d.x_l, d.x_r, d.shown_x_l, d.shown_x_r), std::make_tuple(0, 124, 0, 124));

    std::unique_ptr<Value_Obj_TextFo> w(
        Value_Obj_TextFo::Value_Obj_TextFo_values(5, 0x2010, 2, "Vorlauf", 10, 135, "vl", 7, 8, 9));
    EXPECT_EQ(w->Bezeichnung, "Vorlauf");
    EXPECT_EQ(w->simple_bez, "vl");
    EXPECT_EQ(w->Sperre, 10);
    EXPECT_EQ(w->align, 1u);
    EXPECT_EQ(w->Text, "XXX");
    EXPECT_EQ(std::make_tuple(w->can_knoten, w->can_index, w->can_subindex, w->dev_id, w->dat_numb, w->fkt_id,
                              w->fkt_typ),
              std::make_tuple(5, 0x2010, 2, 135, 7, 8, 9));
}

TEST(TextseitenWert, XmlFormHasAllTwentyFiveAttributesInOrder)
{
    std::unique_ptr<Value_Obj_TextFo> w(beispielwert());
    auto e = objtest::to_xml(*w);
    const Paare erwartet{{"x_l", "0"},         {"y_o", "0"},          {"x_r", "124"},       {"y_u", "0"},
                         {"Sondertype", "0"},  {"Bezeichnung", "Vorlauf"}, {"simple_bez", "vl"}, {"Selectable", "1"},
                         {"font_size", "24"},  {"Text", "XXX"},       {"align", "1"},       {"can_knoten", "5"},
                         {"can_index", "8208"}, {"can_subindex", "2"}, {"dat_numb", "7"},   {"fkt_id", "8"},
                         {"fkt_typ", "9"},     {"dev_id", "135"},     {"anw_sp", "0"},      {"show_unit", "1"},
                         {"numb_comma", "1"},  {"VorText", "T "},     {"NachText", " C"},   {"changeable", "10"},
                         {"Objekt_Typ", "Value_Obj_TextFo"}};
    EXPECT_EQ(attribute_pairs(e.get()), erwartet);

    wxXmlNode innen(wxXML_ELEMENT_NODE, "Objekt_0");
    w->save_xml(&innen, false, wxString(), nullptr);
    EXPECT_EQ(attribute_pairs(&innen).size(), 24u);
    EXPECT_EQ(attribute_pairs(&innen).back().first, "changeable");

    auto zurueck = objtest::through_xml(*w);
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(attribute_pairs(objtest::to_xml(*zurueck).get()), erwartet);

    // Missing prefix, suffix and lock level: the defaults stay.
    auto knapp = objtest::element({{"Objekt_Typ", "Value_Obj_TextFo"}, {"changeable", "x"}});
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(knapp.get(), wxString(), false, nullptr));
    auto* k = dynamic_cast<Value_Obj_TextFo*>(o.get());
    ASSERT_TRUE(k);
    EXPECT_EQ(k->VorText, "");
    EXPECT_EQ(k->NachText, "");
    EXPECT_EQ(k->Sperre, 0);
}

TEST(TextseitenWert, BinaryFormKeepsAddressTextsAndLevelNotTheMarks)
{
    std::unique_ptr<Value_Obj_TextFo> w(beispielwert());
    w->gueltig = 0;
    w->aktuell = 0;
    Objektpuffer b;
    w->scatter_all(b);
    Objektpuffer erwartet;
    w->Objekt::scatter(erwartet);
    w->Text_Basis_Qztech::scatter(erwartet);
    w->CAN_attributes::scatter(erwartet);
    EXPECT_EQ(objtest::bytes(b), objtest::bytes(erwartet));
    // Through either mixin the value line adds nothing of its own.
    Objektpuffer leer;
    static_cast<CAN_attributes&>(*w).scatter(leer);
    static_cast<Text_Basis_Qztech&>(*w).scatter(leer);
    EXPECT_EQ(leer.GetDataLen(), 0u);

    std::unique_ptr<Value_Obj_TextFo> r(Value_Obj_TextFo::create_from_binary(b));
    EXPECT_EQ(attribute_pairs(objtest::to_xml(*r).get()), attribute_pairs(objtest::to_xml(*w).get()));
    EXPECT_EQ(r->gueltig, 1);
    EXPECT_EQ(r->aktuell, 1);
}

TEST(TextseitenKnopf, XmlFormHasAllTwentyEightAttributesInOrder)
{
    std::unique_ptr<Button_Obj_TextFo> b(beispielknopf());
    auto e = objtest::to_xml(*b);
    const Paare erwartet{{"x_l", "0"},          {"y_o", "0"},            {"x_r", "124"},       {"y_u", "0"},
                         {"Sondertype", "0"},   {"Bezeichnung", "Modus"}, {"simple_bez", ""},  {"Selectable", "1"},
                         {"font_size", "23"},   {"Text", "Aus"},         {"align", "2"},       {"can_knoten", "5"},
                         {"can_index", "8224"}, {"can_subindex", "1"},   {"dat_numb", "7"},    {"fkt_id", "8"},
                         {"fkt_typ", "9"},      {"dev_id", "135"},       {"anw_sp", "0"},      {"show_unit", "1"},
                         {"numb_comma", "-1"},  {"m_typ", "3"},          {"font_aktiv", "24"}, {"align_aktiv", "2"},
                         {"Text2", "Ein"},      {"auto_text", "1"},      {"changeable", "2"},
                         {"Objekt_Typ", "Button_Obj_TextFo"}};
    EXPECT_EQ(attribute_pairs(e.get()), erwartet);
    auto zurueck = objtest::through_xml(*b);
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(attribute_pairs(objtest::to_xml(*zurueck).get()), erwartet);
}

TEST(TextseitenKnopf, BinaryFormOwnPartInItsOrder)
{
    std::unique_ptr<Button_Obj_TextFo> b(beispielknopf());
    b->align_aktiv = 0;
    b->gueltig = 0;
    Objektpuffer bytes;
    b->scatter_all(bytes);
    Objektpuffer erwartet;
    b->Objekt::scatter(erwartet);
    b->Text_Basis_Qztech::scatter(erwartet);
    b->CAN_attributes::scatter(erwartet);
    scatter_value(erwartet, int32_t(3));   // m_typ
    scatter_value(erwartet, int32_t(1));   // auto_text
    scatter_value(erwartet, int32_t(0));   // align_aktiv
    scatter_value(erwartet, int32_t(24));  // font_aktiv
    scatter_string(erwartet, "Ein");
    EXPECT_EQ(objtest::bytes(bytes), objtest::bytes(erwartet));

    std::unique_ptr<Button_Obj_TextFo> r(Button_Obj_TextFo::create_from_binary(bytes));
    EXPECT_EQ(attribute_pairs(objtest::to_xml(*r).get()), attribute_pairs(objtest::to_xml(*b).get()));
    EXPECT_EQ(r->gueltig, 1);
}

TEST(TextseitenKnopf, KindGivesRecordTypeAndActiveState)
{
    Button_Obj_TextFo d;
    EXPECT_EQ(d.align, 1u);
    EXPECT_EQ(d.align_aktiv, 1);
    EXPECT_EQ(d.font_aktiv, 23);
    EXPECT_EQ(d.get_pixel_font(), 23u);
    EXPECT_EQ(d.auto_text, 0);
    EXPECT_EQ(d.Text2, "");
    const std::tuple<int, int, bool> tabelle[] = {{0, 3, true}, {1, 3, false}, {3, 4, true}, {4, 5, true},
                                                 {5, 4, true}, {6, 9, false}, {7, 3, true}, {-1, 3, true}};
    for (const auto& [typ, satz, aktiv] : tabelle) {
        d.set_typ(typ);
        EXPECT_EQ(d.get_record_typ(), satz) << typ;
        EXPECT_EQ(d.has_aktiv_state(), aktiv) << typ;
    }
}

TEST(TextseitenAbstand, DefaultsXmlAndBinary)
{
    Spacer_Obj_TextFo s;
    Line_Obj_TextFo l;
    EXPECT_EQ(std::make_tuple(s.ySize, s.y_o, s.y_u, s.x_l, s.x_r), std::make_tuple(5, 0, 5, 0, 124));
    EXPECT_EQ(std::make_tuple(l.ySize, l.y_o, l.y_u, l.x_l, l.x_r), std::make_tuple(1, 0, 1, 0, 124));
    EXPECT_EQ(s.Bezeichnung, "Abstand");
    EXPECT_EQ(l.Bezeichnung, "Linie");

    s.ySize = 33;  // outside the dialog's range: stored and read as it is
    auto e = objtest::to_xml(s);
    EXPECT_EQ(attribute_pairs(e.get()),
              (Paare{{"x_l", "0"}, {"y_o", "0"}, {"x_r", "124"}, {"y_u", "5"}, {"Sondertype", "0"},
                     {"Bezeichnung", "Abstand"}, {"simple_bez", ""}, {"Selectable", "1"}, {"ySize", "33"},
                     {"Objekt_Typ", "Spacer_Obj_TextFo"}}));
    auto s2 = objtest::through_xml(s);
    ASSERT_TRUE(s2);
    EXPECT_EQ(s2->ySize, 33);
    EXPECT_EQ(typeid(*s2), typeid(Spacer_Obj_TextFo));

    l.ySize = 4;
    l.Bezeichnung = "Strich";  // a saved name is kept, whatever the language
    auto le = objtest::to_xml(l);
    EXPECT_EQ(attribute_pairs(le.get()).back(), (std::pair<std::string, std::string>{"Objekt_Typ", "Line_Obj_TextFo"}));
    auto l2 = objtest::through_xml(l);
    ASSERT_TRUE(l2);
    EXPECT_EQ(l2->ySize, 4);
    EXPECT_EQ(l2->Bezeichnung, "Strich");

    auto ohne = objtest::element({{"Objekt_Typ", "Line_Obj_TextFo"}, {"ySize", "dick"}});
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(ohne.get(), wxString(), false, nullptr));
    ASSERT_TRUE(dynamic_cast<Line_Obj_TextFo*>(o.get()));
    EXPECT_EQ(dynamic_cast<Line_Obj_TextFo*>(o.get())->ySize, 1);

    Objektpuffer b;
    l.scatter_all(b);
    Objektpuffer erwartet;
    l.Objekt::scatter(erwartet);
    scatter_value(erwartet, int32_t(4));
    EXPECT_EQ(objtest::bytes(b), objtest::bytes(erwartet));
    std::unique_ptr<Line_Obj_TextFo> lb(Line_Obj_TextFo::create_from_binary(b));
    EXPECT_EQ(lb->ySize, 4);
    EXPECT_EQ(lb->Bezeichnung, "Strich");

    // A buffer that ends before ySize leaves the default.
    Objektpuffer kurz;
    s.Objekt::scatter(kurz);
    hvtest::ExpectAssert erwartet_Assert;
    std::unique_ptr<Spacer_Obj_TextFo> sk(Spacer_Obj_TextFo::create_from_binary(kurz));
    EXPECT_EQ(sk->ySize, 5);
}

TEST(TextseitenZeilen, MenusDirectoryAndCopies)
{
    std::unique_ptr<Value_Obj_TextFo> w(beispielwert());
    std::unique_ptr<Button_Obj_TextFo> b(beispielknopf());
    Spacer_Obj_TextFo s;
    Line_Obj_TextFo l;
    const std::vector<int> mit_Sperre{6, 7, 8, 9, 15, 17, 23, 24, 25};
    const std::vector<int> ohne_Sperre{15, 17, 24, 25};
    struct Fall
    {
        Objekt* o;
        const std::vector<int>* menue;
        const char* name;
        const char* typ;
        const char* info;
        bool editierbar;
    };
    const Fall faelle[] = {
        {w.get(), &mit_Sperre, "XXX", "nicht änderbarer Wert", "Vorlauf", true},
        {b.get(), &mit_Sperre, "Aus", "Schaltfläche", "Modus", true},
        {&s, &ohne_Sperre, "", "Abstand", "5 px", false},
        {&l, &ohne_Sperre, "", "Linie", "1 px", false},
    };
    for (const Fall& f : faelle) {
        for (int i = 0; i < 30; ++i) {
            const bool soll = std::find(f.menue->begin(), f.menue->end(), i) != f.menue->end();
            EXPECT_EQ(f.o->has_Menuepunkt(Menuepunkt(i)), soll) << f.typ << " " << i;
        }
        // -1: the menu leaves the position command 24 out.
        EXPECT_EQ(f.o->get_Position_mode(), -1) << f.typ;
        EXPECT_EQ(f.o->get_ObjVerz_Name(), wxString::FromUTF8(f.name));
        EXPECT_EQ(f.o->get_ObjVerz_ObjTypStr(), wxString::FromUTF8(f.typ));
        EXPECT_EQ(f.o->get_ObjVerz_ObjInfoStr(), wxString::FromUTF8(f.info));
        EXPECT_EQ(f.o->has_Editable_ObjVerz_Name(), f.editierbar);
        if (f.editierbar) {
            EXPECT_EQ(f.o->get_ObjVerz_NameLength(), 50);
        }

        Objekt* tail = nullptr;
        f.o->copy_to(tail);
        std::unique_ptr<Objekt> kopie(tail);
        ASSERT_TRUE(kopie);
        EXPECT_EQ(typeid(*kopie), typeid(*f.o));
        EXPECT_EQ(kopie->get_next(), nullptr);
        EXPECT_EQ(attribute_pairs(objtest::to_xml(*kopie).get()), attribute_pairs(objtest::to_xml(*f.o).get()));
    }
    w->Sperre = 0;
    EXPECT_EQ(w->get_ObjVerz_ObjTypStr(), wxString::FromUTF8("änderbarer Wert"));
    s.set_ObjVerz_Name("x");
    EXPECT_EQ(s.get_ObjVerz_Name(), "");
    b->set_ObjVerz_Name(wxString('a', 40));
    EXPECT_EQ(b->Text, wxString('a', 40));

    // The transient marks travel with copies.
    w->gueltig = 0;
    std::unique_ptr<Objekt> c(w->clone());
    EXPECT_EQ(dynamic_cast<Value_Obj_TextFo*>(c.get())->gueltig, 0);
}

TEST(TextseitenZeilen, FactoryAndDragRows)
{
    const std::vector<wxString> namen = get_registrierte_Objekttypen();
    const std::pair<const char*, int> zeilen[] = {{"Value_Obj_TextFo", 31}, {"Button_Obj_TextFo", 32},
                                                  {"Link_Obj_TextFo", 33},  {"Text_Obj_TextFo", 34},
                                                  {"Spacer_Obj_TextFo", 35}, {"Line_Obj_TextFo", 36}};
    for (const auto& [name, nummer] : zeilen) {
        EXPECT_NE(std::find(namen.begin(), namen.end(), wxString(name)), namen.end()) << name;
        const Dragformat* f = nullptr;
        for (const Dragformat& d : get_Dragformate())
            if (d.nummer == nummer)
                f = &d;
        ASSERT_TRUE(f) << nummer;
        EXPECT_STREQ(f->token, name);
        auto e = objtest::element({{"Objekt_Typ", name}});
        std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
        ASSERT_TRUE(o) << name;
        EXPECT_EQ(*f->klasse, typeid(*o));
        // Sent and rebuilt under its own row.
        Objektpuffer b;
        o->scatter_all(b);
        std::unique_ptr<Objekt> r(f->fabrik(b));
        ASSERT_TRUE(r);
        EXPECT_EQ(typeid(*r), typeid(*o));
    }
}

TEST(TextseitenZeilen, FormatTransfer)
{
    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
    std::unique_ptr<Value_Obj_TextFo> w(beispielwert());
    w->align = 2;
    w->show_unit = 0;
    w->save_Format();
    Registry reg;
    EXPECT_EQ(reg.read_string("Text_Obj_TextFo_prop_align"), "2");
    EXPECT_EQ(reg.read_string("Text_Obj_TextFo_prop_font_size"), "24");
    EXPECT_EQ(reg.read_string("Value_Obj_TextFo_prop_numb_comma"), "1");
    EXPECT_EQ(reg.read_string("Value_Obj_TextFo_prop_show_unit"), "0");

    // A button takes alignment and font only; another value line all four.
    Button_Obj_TextFo b;
    b.apply_Format();
    EXPECT_EQ(b.align, 2u);
    EXPECT_EQ(b.get_pixel_font(), 24u);
    EXPECT_EQ(b.numb_comma, -1);
    EXPECT_EQ(b.show_unit, 1);
    Value_Obj_TextFo ziel;
    ziel.apply_Format();
    EXPECT_EQ(std::make_tuple(ziel.align, ziel.get_pixel_font(), ziel.numb_comma, ziel.show_unit),
              std::make_tuple(2u, 24u, 1, 0));

    // A stored alignment that is not a number is skipped; the font still travels.
    reg.write_string("Text_Obj_TextFo_prop_align", "rechts");
    reg.write_string("Text_Obj_TextFo_prop_font_size", "23");
    Text_Obj_TextFo t;
    t.align = 1;
    t.set_font_number(24);
    t.apply_Format();
    EXPECT_EQ(t.align, 1u);
    EXPECT_EQ(t.get_pixel_font(), 23u);
    Registry::set_file_paths("", "");
}

namespace {
// Every glyph 120 pixels wide: wider than a display line of 116.
class Breitschrift : public Pixelschriftquelle
{
public:
    std::vector<uint8_t> pixel = std::vector<uint8_t>(120 * 8, 0);
    Breitschrift() { set_Pixelschriftquelle(this); }
    ~Breitschrift() override { set_Pixelschriftquelle(nullptr); }
    Pixelglyphe get_Glyphe(Glyphenspeicher, uint16_t, int) override { return {120, 8, pixel.data()}; }
    void get_font_pixel_size(int, int* h, bool* bold) override
    {
        if (h)
            *h = 8;
        if (bold)
            *bold = false;
    }
};
}  // namespace

TEST(Textzeile, GlyphWiderThanTheLineTakesALineOfItsOwn)
{
    Breitschrift schrift;
    std::vector<std::tuple<size_t, size_t, int>> z;
    for (const auto& l : Text_Obj_TextFo::wrap_Text("ab c", 23))
        z.emplace_back(l.start, l.ende, l.breite);
    // Every display line takes one character at least, so the wrapping ends.
    EXPECT_EQ(z, (std::vector<std::tuple<size_t, size_t, int>>{{0, 1, 120}, {1, 2, 120}, {3, 4, 120}}));
}

}  // namespace TextFo_Objekte_test
