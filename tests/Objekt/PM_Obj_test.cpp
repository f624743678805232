// The value-change button: defaults, binary and XML forms, copies, handles,
// menu entries and its two web-export pieces; the locale-free reading of
// decimal texts it relies on.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <memory>
#include <string>
#include <vector>
#include "Basis/Dezimalzahl.h"
#include "Basis/uebersetzt.h"
#include "Objekt/PM_Obj.h"
#include "objekt_testhilfen.h"

namespace {

// A button with comma decimals and only the lower limit in use: Max is set to "20" but useMinMax
// is 1. The stored forms must keep that Max, while the script block must leave it out.
PM_Obj beispiel()
{
    PM_Obj p;
    p.x_l = 100, p.y_o = 40, p.x_r = 150, p.y_u = 90;
    p.can_knoten = 1, p.can_index = 0x123, p.can_subindex = 5, p.dev_id = 0x87;
    p.dat_numb = 2, p.fkt_id = 3, p.fkt_typ = 4, p.anw_sp = 1, p.show_unit = 0, p.numb_comma = 2;
    p.set_add = 0, p.raster = 1, p.rotate = 0, p.useMinMax = 1;
    p.Value = "0,5", p.Min = "-10", p.Max = "20";
    p.Bez_CAN_Value = "Vorlauf";
    return p;
}

// What both stored forms give back of the example.
void wie_Beispiel(const PM_Obj& n)
{
    EXPECT_EQ(n.x_l, 100);
    EXPECT_EQ(n.x_r, 150);
    EXPECT_EQ(n.can_index, 0x123);
    EXPECT_EQ(n.dev_id, 0x87);
    EXPECT_EQ(n.numb_comma, 2);
    EXPECT_EQ(n.set_add, 0);
    EXPECT_EQ(n.raster, 1);
    EXPECT_EQ(n.rotate, 0);
    EXPECT_EQ(n.useMinMax, 1);
    EXPECT_EQ(n.Value, "0,5");
    EXPECT_EQ(n.Min, "-10");
    EXPECT_EQ(n.Max, "20");
    EXPECT_EQ(n.Bez_CAN_Value, "Vorlauf");
}

}  // namespace

TEST(PM_Obj, NewButtonDefaults)
{
    PM_Obj p;
    EXPECT_EQ(p.x_l, 0);
    EXPECT_EQ(p.y_o, 0);
    EXPECT_EQ(p.x_r, 50);
    EXPECT_EQ(p.y_u, 50);
    EXPECT_EQ(p.Bezeichnung, uebersetzt("Schaltfläche Wertänderung"));
    EXPECT_EQ(p.Bez_CAN_Value, "");
    EXPECT_EQ(p.set_add, 0);
    EXPECT_EQ(p.raster, 0);
    EXPECT_EQ(p.rotate, 0);
    EXPECT_EQ(p.useMinMax, 0);
    // The tests run under the C locale.
    EXPECT_EQ(p.Value, "0.5");
    EXPECT_EQ(p.Min, "-1000");
    EXPECT_EQ(p.Max, "1000");
    // A new button has no CAN address; -1 marks that, and the script block writes it as F digits.
    EXPECT_EQ(p.can_knoten, -1);
    EXPECT_EQ(p.get_Position_mode(), 1);
}

TEST(PM_Obj, BinaryFormFieldByFieldAndRoundTrip)
{
    PM_Obj p = beispiel();
    // Set to 0, the opposite of what a new button has, so that the 1 found after reading back can
    // only come from the constructor.
    p.gueltig = 0, p.aktuell = 0;
    Objektpuffer b;
    p.scatter_all(b);
    Objektpuffer erwartet;
    // The qualified call writes just the Objekt part. The button's own fields are then added by
    // hand, which fixes their order independently of its own scatter.
    p.Objekt::scatter(erwartet);
    // can_knoten, can_index, can_subindex, dat_numb, fkt_id, fkt_typ, dev_id, anw_sp, show_unit,
    // numb_comma. dev_id comes after fkt_typ, not beside the other address fields.
    for (int32_t v : {1, 0x123, 5, 2, 3, 4, 0x87, 1, 0, 2})
        scatter_value(erwartet, v);
    // set_add, raster, rotate, useMinMax.
    for (int32_t v : {0, 1, 0, 1})
        scatter_value(erwartet, v);
    // Bez_CAN_Value is stored last, behind the button's own three texts and apart from the other
    // CAN fields.
    for (const char* s : {"0,5", "-10", "20", "Vorlauf"})
        scatter_string(erwartet, s);
    EXPECT_EQ(objtest::bytes(b), objtest::bytes(erwartet));

    auto n = objtest::through_binary(p);
    ASSERT_TRUE(n);
    wie_Beispiel(*n);
    // The page-check flags are not part of the form.
    EXPECT_EQ(n->gueltig, 1);
    EXPECT_EQ(n->aktuell, 1);
}

TEST(PM_Obj, XmlAttributeOrderAndTypeNameOnlyAtTopLevel)
{
    PM_Obj p = beispiel();
    auto e = objtest::to_xml(p);
    const std::vector<std::string> namen = {
        "x_l",     "y_o",       "x_r",      "y_u",    "Sondertype", "Bezeichnung", "simple_bez", "Selectable",
        "can_knoten", "can_index", "can_subindex", "dat_numb", "fkt_id", "fkt_typ", "dev_id", "anw_sp",
        "show_unit", "numb_comma", "set_add", "raster", "rotate", "useMinMax", "Value", "Min", "Max",
        "Bez_CAN_Value", "Objekt_Typ"};
    EXPECT_EQ(objtest::attribute_names(e.get()), namen);
    EXPECT_EQ(e->GetAttribute("raster"), "1");
    EXPECT_EQ(e->GetAttribute("useMinMax"), "1");
    EXPECT_EQ(e->GetAttribute("Value"), "0,5");
    EXPECT_EQ(e->GetAttribute("Bez_CAN_Value"), "Vorlauf");
    EXPECT_EQ(e->GetAttribute("Objekt_Typ"), "PM_Obj");

    wxXmlNode innen(wxXML_ELEMENT_NODE, "Objekt_0");
    // With false as second argument the element counts as part of another object, and the type
    // name is left out.
    p.save_xml(&innen, false, wxString(), nullptr);
    EXPECT_FALSE(innen.HasAttribute("Objekt_Typ"));

    auto n = objtest::through_xml(p);
    ASSERT_TRUE(n);
    wie_Beispiel(*n);
}

TEST(PM_Obj, MissingOrUnreadableAttributesKeepTheDefaults)
{
    // "ja" is no number, so raster keeps its 0 as if the attribute were missing. Max is a text and
    // is taken over unread, comma included. Objekt_Typ decides which class is created.
    auto e = objtest::element({{"Objekt_Typ", "PM_Obj"}, {"raster", "ja"}, {"rotate", "1"}, {"Max", "7,5"}});
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
    auto* p = dynamic_cast<PM_Obj*>(o.get());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->raster, 0);
    EXPECT_EQ(p->rotate, 1);
    EXPECT_EQ(p->Value, "0.5");
    EXPECT_EQ(p->Min, "-1000");
    EXPECT_EQ(p->Max, "7,5");
}

TEST(PM_Obj, CopiesAreMemberWise)
{
    PM_Obj p = beispiel();
    p.gueltig = 0;
    std::unique_ptr<Objekt> c(p.clone());
    auto* k = dynamic_cast<PM_Obj*>(c.get());
    ASSERT_TRUE(k);
    EXPECT_EQ(k->Value, "0,5");
    EXPECT_EQ(k->gueltig, 0);
    EXPECT_EQ(k->Bez_CAN_Value, "Vorlauf");
    // Changing the copy must not reach the source, so the texts may not be shared.
    k->Value = "3";
    EXPECT_EQ(p.Value, "0,5");

    Objekt erstes;
    Objekt* tail = &erstes;
    // copy_to hangs the copy behind the object that tail points to and moves tail on to it, so
    // repeated calls build a chain in order.
    p.copy_to(tail);
    std::unique_ptr<Objekt> kopie(tail);
    EXPECT_EQ(erstes.get_next(), tail);
    EXPECT_EQ(tail->get_next(), nullptr);
    ASSERT_TRUE(dynamic_cast<PM_Obj*>(tail));
    EXPECT_EQ(dynamic_cast<PM_Obj*>(tail)->Min, "-10");
    // kopie is destroyed before erstes. The link is cut first, so that erstes never points to a
    // deleted object.
    erstes.set_next(nullptr);
}

TEST(PM_Obj, HandlesCornersFirstThenTheBody)
{
    PM_Obj p;
    p.x_l = 10, p.y_o = 20, p.x_r = 60, p.y_u = 70;
    // The hit test goes by the shown edges, which drawing normally sets. Nothing is drawn here, so
    // they are set by hand.
    p.shown_x_l = 10, p.shown_x_r = 60;
    // The modes are 3 top left, 4 top right, 5 bottom left, 6 bottom right, 2 for the body and 0
    // for a miss. A handle reaches 8 pixels inwards with its edge included: from 10 to 18 on the
    // left, so 19 is already body, and from 52 to 60 on the right.
    const struct
    {
        int x, y, modus;
    } faelle[] = {{10, 20, 3}, {18, 28, 3}, {19, 28, 2}, {52, 20, 4}, {60, 28, 4}, {10, 62, 5}, {52, 62, 6},
                  {60, 70, 6}, {35, 45, 2}, {61, 45, 0}, {35, 71, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << "," << f.y);
        EXPECT_EQ(p.hit_handles(f.x, f.y), f.modus);
        EXPECT_EQ(p.get_drag_mode(), f.modus);
    }
    // On a button smaller than a handle the top-left one wins.
    p.x_r = 15, p.y_u = 25, p.shown_x_r = 15;
    // The button is 5 by 5 pixels here, so this point lies within reach of all four handles and
    // the order of the checks decides.
    EXPECT_EQ(p.hit_handles(14, 24), 3);
    // The position for the move that follows is kept even on a miss.
    p.hit_handles(500, 500);
    EXPECT_EQ(p.saved_x_l, 10);
    EXPECT_EQ(p.saved_y_u, 25);
}

TEST(PM_Obj, MenuEntriesSearchAndProperties)
{
    PM_Obj p;
    Objekt o;
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        // The button adds entries 23 and 25 to those of a plain Objekt. Asking a real Objekt for
        // the rest keeps the test right when the base entries change.
        EXPECT_EQ(p.has_Menuepunkt(Menuepunkt(i)), i == 23 || i == 25 || o.has_Menuepunkt(Menuepunkt(i)));
    }
}

TEST(PM_Obj, CssRuleOfTheArea)
{
    PM_Obj p = beispiel();
    wxString s;
    int n = 7;
    // n gives the number in the id and is then counted up for the next object. Width and height
    // are differences of the edges: 150 - 100 and 90 - 40.
    p.write_html_css(s, n);
    EXPECT_EQ(s, "#pos7{position:absolute; top:40px; left:100px; width:50px; height:50px; cursor:pointer;}\n");
    EXPECT_EQ(n, 8);
    PM_Obj neu;
    s.clear();
    n = 0;
    neu.write_html_css(s, n);
    EXPECT_EQ(s, "#pos0{position:absolute; top:0px; left:0px; width:50px; height:50px; cursor:pointer;}\n");
    EXPECT_EQ(n, 1);
}

TEST(PM_Obj, ScriptBlockByteForByte)
{
    PM_Obj p = beispiel();
    wxString s;
    int n = 7;
    // The block carries the same id, pos7, as the CSS rule written with the same n. Both exports
    // have to number the objects alike, or the rule would miss its element.
    p.write_cgi(s, n);
    // raster appears as pme_werteraster, rotate as pme_endless and set_add as pme_set_once. Only
    // the lower limit is in use, so pme_max is missing, and the comma of the value has become a
    // point.
    EXPECT_EQ(s, "t <div id=\"pos7\" class=\"pm_element\"\n"
                 "c P p 0D 10521230187\n"
                 "t pme_set_once=\"false\" pme_endless=\"false\" pme_werteraster=\"true\" \n"
                 "t pme_min=\"-10\" pme_set_value=\"0.5\"></div>\n");
    EXPECT_EQ(n, 8);
}

TEST(PM_Obj, ScriptModesLimitsAndUnsetAddress)
{
    // The code starts at 0F; a used lower limit takes 2 away and a used upper limit 4. So the
    // lower alone gives 0D, the upper alone 0B and both 09. Limits count only in mode 0, which is
    // why useMinMax 3 still gives 0F in modes 1 and 2.
    const struct
    {
        int set_add, raster, rotate, use;
        const char *min, *value;
        const char* code;
        const char* optionen;
        const char* letzte;
    } faelle[] = {
        // Mode "Wert": no limits, options off, code 0F.
        {1, 1, 1, 3, "-10", "2,5", "0F", "\"true\" pme_endless=\"false\" pme_werteraster=\"false\"",
         "t pme_set_value=\"2.5\"></div>\n"},
        {0, 0, 1, 3, "-1,5", "1", "09", "\"false\" pme_endless=\"true\" pme_werteraster=\"false\"",
         "t pme_min=\"-1.5\" pme_max=\"20\" pme_set_value=\"1\"></div>\n"},
        {0, 0, 0, 2, "-1", "1", "0B", "\"false\" pme_endless=\"false\" pme_werteraster=\"false\"",
         "t pme_max=\"20\" pme_set_value=\"1\"></div>\n"},
        {0, 0, 0, 0, "-1", "1", "0F", "\"false\" pme_endless=\"false\" pme_werteraster=\"false\"",
         "t pme_set_value=\"1\"></div>\n"},
        // Mode 2 (only from a file): set once, options as in mode 0, no limits.
        {2, 1, 1, 3, "-1", "1", "0F", "\"true\" pme_endless=\"true\" pme_werteraster=\"true\"",
         "t pme_set_value=\"1\"></div>\n"},
        // An empty lower limit stays empty.
        {0, 0, 0, 1, "", "x,y", "0D", "\"false\" pme_endless=\"false\" pme_werteraster=\"false\"",
         "t pme_min=\"\" pme_set_value=\"x.y\"></div>\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        PM_Obj p;
        p.set_add = f.set_add, p.raster = f.raster, p.rotate = f.rotate, p.useMinMax = f.use;
        // Min and Value are not parsed for the script, only their comma is replaced: "x,y" comes
        // out as "x.y", and an empty limit still writes its attribute.
        p.Min = f.min, p.Max = "20", p.Value = f.value;
        wxString s;
        int n = 0;
        p.write_cgi(s, n);
        // The address fields keep their defaults here, which is where the F digits come from.
        const wxString erwartet = wxString("t <div id=\"pos0\" class=\"pm_element\"\nc P p ") + f.code +
                                  " 1FFFFFFFF1FFFFFFFFFFFFFFFFFFF\nt pme_set_once=" + f.optionen + " \n" + f.letzte;
        EXPECT_EQ(s, erwartet);
        EXPECT_EQ(n, 1);
    }
}

TEST(Dezimalzahl, CommaAndPointReadAlike)
{
    // fuehrend is the number the text starts with, or 0 if there is none; ganz tells whether the
    // text holds nothing else. "1,5,3" reads as 1.5 up to the second comma and so is not whole,
    // while blanks around a number and a leading plus do no harm.
    const struct
    {
        const char* text;
        double fuehrend;
        bool ganz;
    } faelle[] = {{"0,5", 0.5, true},   {"-0,5", -0.5, true}, {"0.5", 0.5, true},     {"1.5", 1.5, true},
                  {" +2,25 ", 2.25, true}, {"-1000", -1000, true}, {"3abc", 3, false}, {"abc", 0, false},
                  {"", 0, false},       {",5", 0.5, true},    {"1e3", 1000, true},   {"1,5,3", 1.5, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_DOUBLE_EQ(fuehrende_Dezimalzahl(f.text), f.fuehrend);
        // -7 is no result of any row, so finding it again shows that a failed read leaves the
        // target untouched.
        double w = -7;
        EXPECT_EQ(lies_Dezimalzahl(f.text, w), f.ganz);
        EXPECT_DOUBLE_EQ(w, f.ganz ? f.fuehrend : -7);
    }
}
