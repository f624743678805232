// Filled shapes: style defaults, exact XML form, legacy picture types, the
// binary drag form, format transfer, handles and shadow metrics.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <cstdint>
#include <functional>
#include <memory>
#include "Basis/XmlKnoten.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Objektfabrik.h"
#include "registry/Registry.h"
#include "objekt_testhilfen.h"
#include "support/temp_dir.h"
#include "support/test_catalog.h"
#include "support/wx_asserts.h"

namespace Geometrie_Obj_test {

namespace {

// The parameter is the base class, yet the object's own class writes its attributes, so the helper
// also serves shapes that come from the factory.
std::unique_ptr<wxXmlNode> to_xml(Objekt& o)
{
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    o.save_xml(e.get(), true, wxString(), nullptr);
    return e;
}

// Copies the pairs in the order they were added, so the result outlives the element and a
// comparison also fails on a changed order or a doubled attribute.
std::vector<std::pair<std::string, std::string>> attribute(const wxXmlNode* n)
{
    std::vector<std::pair<std::string, std::string>> r;
    for (wxXmlAttribute* a = n->GetAttributes(); a; a = a->GetNext())
        r.emplace_back(a->GetName().utf8_string(), a->GetValue().utf8_string());
    return r;
}

// The sixteen style fields that both shapes share, in the order they are written. The binary
// checks below count on the same order at four bytes a field, so a new or moved field shifts their
// offsets as well.
const std::vector<std::pair<std::string, std::string>> stil_default = {
    {"farbe_rechteck", "rgb(0, 255, 0)"}, {"deckkraft", "100"}, {"schatten", "0"},
    {"farbe_schatten", "rgb(0, 0, 0)"},  {"deckkraft_schatten", "50"}, {"winkel", "-45"},
    {"abstand", "4"},                     {"groesse", "3"},           {"verlauf", "0"},
    {"farbe_verlauf", "rgb(0, 0, 0)"},   {"richtung", "0"},          {"deckkraft_verlauf", "100"},
    {"rahmen", "0"},                      {"farbe_rahmen", "rgb(0, 0, 0)"}, {"deckkraftrahmen", "100"},
    {"dicke", "1"}};

// Puts together the eight attributes of the base part, the sixteen of the style and then tail,
// since a class's own fields and Objekt_Typ are written after the shared ones. The edges go x_l,
// y_o, x_r, y_u here, whereas the buffer holds x_l, x_r, y_o, y_u.
std::vector<std::pair<std::string, std::string>> erwartet(const char* name,
                                                          std::vector<std::pair<std::string, std::string>> tail)
{
    std::vector<std::pair<std::string, std::string>> r = {
        {"x_l", "0"}, {"y_o", "0"}, {"x_r", "80"}, {"y_u", "80"}, {"Sondertype", "0"},
        {"Bezeichnung", name}, {"simple_bez", ""}, {"Selectable", "1"}};
    r.insert(r.end(), stil_default.begin(), stil_default.end());
    r.insert(r.end(), tail.begin(), tail.end());
    return r;
}

}  // namespace

// The lists are compared whole, so an added, missing, renamed or moved attribute fails: 8 + 16 + 3
// = 27 pairs.
TEST(GeometrieXml, DefaultRectangleExactAttributes)
{
    Rectangle_Obj r;
    EXPECT_EQ(attribute(to_xml(r).get()),
              erwartet("Rechteck", {{"rundung", "0"}, {"radius", "3"}, {"Objekt_Typ", "Rectangle_Obj"}}));
}

// A circle adds no field of its own, only its class name, which makes 8 + 16 + 1 = 25 pairs.
TEST(GeometrieXml, DefaultCircleExactAttributes)
{
    Circle_Obj c;
    EXPECT_EQ(attribute(to_xml(c).get()), erwartet("Kreis", {{"Objekt_Typ", "Circle_Obj"}}));
}

// Alpha 0 is the extreme case: the colour's parts must survive although nothing of it would be
// seen. Opaque colours keep the shorter rgb form that the default lists expect.
TEST(GeometrieXml, NotOpaqueColourUsesRgba)
{
    Circle_Obj c;
    c.farbe_rahmen = wxColour(1, 2, 3, 0);
    auto e = to_xml(c);
    EXPECT_EQ(e->GetAttribute("farbe_rahmen"), "rgba(1, 2, 3, 0.000)");
}

// A value that cannot be read leaves the default of its own field and does not stop the rest,
// which x_l = 5 shows in each case. 50% is refused as a whole and not read as 50. 250 is taken as
// it stands although it is above 100 percent, because the range is applied only in alpha_of.
TEST(GeometrieXml, ForgivingReads)
{
    struct Fall { const char* attr; const char* wert; std::function<bool(const Rectangle_Obj&)> pruefe; };
    const Fall faelle[] = {
        {"farbe_rechteck", "red", [](const Rectangle_Obj& r) { return r.farbe_rechteck == wxColour(255, 0, 0); }},
        {"farbe_rechteck", "#102030", [](const Rectangle_Obj& r) { return r.farbe_rechteck == wxColour(0x10, 0x20, 0x30); }},
        {"farbe_rechteck", "kein", [](const Rectangle_Obj& r) { return r.farbe_rechteck == wxColour(0, 255, 0); }},
        {"deckkraft", "50%", [](const Rectangle_Obj& r) { return r.deckkraft == 100; }},
        {"deckkraft", "250", [](const Rectangle_Obj& r) { return r.deckkraft == 250; }},
        {"radius", "x", [](const Rectangle_Obj& r) { return r.radius == 3; }},
        {"radius", "12", [](const Rectangle_Obj& r) { return r.radius == 12; }},
        {"deckkraftrahmen", "7", [](const Rectangle_Obj& r) { return r.deckkraftrahmen == 7; }},
    };
    for (const Fall& f : faelle) {
        auto e = objtest::element({{"Objekt_Typ", "Rectangle_Obj"}, {"x_l", "5"}, {f.attr, f.wert}});
        std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
        auto* r = dynamic_cast<Rectangle_Obj*>(o.get());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->x_l, 5);
        EXPECT_TRUE(f.pruefe(*r)) << f.attr << "=" << f.wert;
    }
}

// An element's name, an empty one too, is the object's; without one it gets
// the default name in the program's language, as a new object does. Alike
// from a toolkit element and from a file read in place.
TEST(GeometrieXml, TheElementsNameElseTheDefaultName)
{
    // The catalogue makes the default names differ from the German ones, so a stored Kreis can be
    // told from the default Circle. The asserts on new objects make sure that it is in effect
    // before the cases rely on it.
    hvtest::TestCatalog katalog("hv-vazarizi", {{"Rechteck", "Rectangle"}, {"Kreis", "Circle"}});
    ASSERT_TRUE(katalog.ok());
    ASSERT_EQ(Rectangle_Obj().get_Bezeichnung(), "Rectangle");
    ASSERT_EQ(Circle_Obj().get_Bezeichnung(), "Circle");
    struct Fall
    {
        const char* typ;
        const char* bezeichnung;  // null: the element has none
        const char* erwartet;
    };
    // A null pointer and an empty string are different cases: without the attribute the default
    // name is given, with an empty one the object stays nameless. A stored name is taken
    // literally, so Kreis does not become Circle.
    const Fall faelle[] = {
        {"Rectangle_Obj", "Mein Rechteck", "Mein Rechteck"},
        {"Rectangle_Obj", "", ""},
        {"Rectangle_Obj", nullptr, "Rectangle"},
        {"Circle_Obj", "Kreis", "Kreis"},
        {"Circle_Obj", "", ""},
        {"Circle_Obj", nullptr, "Circle"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.typ) + " " + (f.bezeichnung ? f.bezeichnung : "(none)"));
        std::vector<std::pair<const char*, const char*>> attr = {{"x_l", "5"}, {"Sondertype", "0"}};
        if (f.bezeichnung)
            attr.push_back({"Bezeichnung", f.bezeichnung});
        attr.push_back({"Objekt_Typ", f.typ});
        auto e = objtest::element(attr);
        std::unique_ptr<Objekt> aus_Knoten(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
        ASSERT_NE(aus_Knoten, nullptr);
        EXPECT_EQ(aus_Knoten->get_Bezeichnung(), wxString::FromUTF8(f.erwartet));
        EXPECT_EQ(aus_Knoten->x_l, 5);
        // The same attributes as text for the in-place parser. They are put in without escaping,
        // so no case may hold &, < or a double quote, and bytes must outlive doc.
        std::string bytes = "<Objekt_0";
        for (const auto& [name, wert] : attr)
            bytes += std::string(" ") + name + "=\"" + wert + "\"";
        bytes += "/>";
        XmlDokument doc;
        ASSERT_TRUE(doc.lies(bytes.data(), bytes.size(), false)) << bytes;
        std::unique_ptr<Objekt> am_Ort(create_Objekt_from_xml(doc.GetRoot(), wxString(), false, nullptr));
        ASSERT_NE(am_Ort, nullptr);
        EXPECT_EQ(am_Ort->get_Bezeichnung(), wxString::FromUTF8(f.erwartet));
        EXPECT_EQ(am_Ort->x_l, 5);
    }
}

// A Pic_Obj element with Type 6 or 7 comes back as a shape of its own class. The edges carry over,
// the style that the element lacks is filled with defaults, and the next save writes the new class
// name, so loading and saving once converts it.
TEST(GeometrieXml, LegacyPictureTypes)
{
    struct Fall { const char* type; const char* klasse; };
    for (const Fall& f : {Fall{"6", "Rectangle_Obj"}, Fall{"7", "Circle_Obj"}}) {
        auto e = objtest::element({{"Objekt_Typ", "Pic_Obj"}, {"Type", f.type}, {"x_l", "10"}, {"x_r", "50"},
                                   {"y_o", "20"}, {"y_u", "70"}});
        std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
        ASSERT_NE(o, nullptr) << f.type;
        auto neu = to_xml(*o);
        EXPECT_EQ(neu->GetAttribute("Objekt_Typ"), f.klasse);
        EXPECT_EQ(neu->GetAttribute("x_r"), "50");
        EXPECT_EQ(neu->GetAttribute("y_u"), "70");
        EXPECT_EQ(neu->GetAttribute("farbe_rechteck"), "rgb(0, 255, 0)");
    }
}

// The size is made up of ten 4-byte values (40), the length and 8 letters of Rechteck (52), the
// length of the empty short name (56), 16 style fields (120), then rundung and radius (128). Style
// field i, counted from 0, therefore lies at 56 + 4 * i. The size is asserted first because the
// checks below index straight into the buffer.
TEST(GeometrieBinaer, DefaultRectangleIs128BytesFieldByField)
{
    Rectangle_Obj r;
    r.radius = 0x01020304;
    r.farbe_rahmen = wxColour(0x11, 0x22, 0x33);
    Objektpuffer b;
    r.scatter_all(b);
    ASSERT_EQ(b.GetDataLen(), 128u);
    const auto* d = static_cast<const unsigned char*>(b.GetData());
    // Objekt part: 10 values, "Rechteck" with its length, empty short name.
    EXPECT_EQ(d[4], 80);   // x_r (order x_l, x_r, y_o, y_u)
    EXPECT_EQ(d[12], 80);  // y_u
    EXPECT_EQ(d[40], 8);   // length of "Rechteck"
    const size_t stil = 56;
    // A colour takes four bytes: red, green, blue and a fourth that is 0 for the opaque colours
    // here. Numbers have their low byte first.
    EXPECT_EQ(std::vector<int>(d + stil, d + stil + 4), (std::vector<int>{0, 255, 0, 0}));
    EXPECT_EQ(std::vector<int>(d + stil + 4, d + stil + 8), (std::vector<int>{100, 0, 0, 0}));
    // winkel is field 5, hence offset 20; -45 is 0xFFFFFFD3 and is stored as D3 FF FF FF.
    EXPECT_EQ(std::vector<int>(d + stil + 20, d + stil + 24), (std::vector<int>{0xD3, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(std::vector<int>(d + stil + 52, d + stil + 56), (std::vector<int>{0x11, 0x22, 0x33, 0}));
    // radius follows the 16 style fields and rundung: 17 * 4 = 68. The four bytes of 0x01020304
    // all differ, so their order shows.
    EXPECT_EQ(std::vector<int>(d + stil + 68, d + stil + 72), (std::vector<int>{4, 3, 2, 1}));
}

// Source and copy are compared through their saved XML. A field lost on the way would fall back to
// its default, which the changed values make visible.
TEST(GeometrieBinaer, RoundTripThroughCreateFromBinary)
{
    Rectangle_Obj r;
    r.x_l = 7; r.y_u = 99; r.farbe_verlauf = wxColour(9, 8, 7); r.winkel = 90; r.dicke = 5;
    r.rundung = 0; r.radius = 17; r.Bezeichnung = "R";
    Objektpuffer b;
    r.scatter_all(b);
    std::unique_ptr<Rectangle_Obj> k(Rectangle_Obj::create_from_binary(b));
    EXPECT_EQ(objtest::attribute_names(to_xml(*k).get()), objtest::attribute_names(to_xml(r).get()));
    EXPECT_EQ(attribute(to_xml(*k).get()), attribute(to_xml(r).get()));

    Circle_Obj c;
    c.deckkraft = 33; c.groesse = 12;
    Objektpuffer cb;
    c.scatter_all(cb);
    EXPECT_EQ(cb.GetDataLen(), 53u + 64u);  // "Kreis" is 5 bytes
    std::unique_ptr<Circle_Obj> ck(Circle_Obj::create_from_binary(cb));
    EXPECT_EQ(attribute(to_xml(*ck).get()), attribute(to_xml(c).get()));
}

// The qualified calls run one class's part at a time, without the Objekt part in front. Eight
// bytes hold just farbe_rechteck and deckkraft, so 14 style fields and the rectangle's rundung and
// radius find no data: 14 + 2 = 16 asserts, one for each.
TEST(GeometrieBinaer, ShortBufferKeepsRemainingFields)
{
    Rectangle_Obj quelle;
    quelle.farbe_rechteck = wxColour(1, 2, 3);
    quelle.deckkraft = 44;
    quelle.schatten = 1;
    Objektpuffer b;
    quelle.Geometrie_Obj::scatter(b);
    b.SetDataLen(8);
    Rectangle_Obj ziel;
    // Set beforehand to show that an unread field keeps the object's present value and does not go
    // back to the default of -45.
    ziel.winkel = 12;
    size_t cursor = 0;
    hvtest::ExpectAssert erwartet;
    ziel.Geometrie_Obj::gather(b, cursor);
    ziel.Rectangle_Obj::gather(b, cursor);
    EXPECT_EQ(erwartet.seen(), 16);
    // A failed read leaves the cursor where it was, at the end of the eight bytes.
    EXPECT_EQ(cursor, 8u);
    EXPECT_EQ(ziel.farbe_rechteck, wxColour(1, 2, 3));
    EXPECT_EQ(ziel.deckkraft, 44);
    EXPECT_EQ(ziel.schatten, 0);
    EXPECT_EQ(ziel.winkel, 12);
}

// Both shapes use the same Rechteck_ keys, so the one saved last decides the shared style. The
// circle's save replaces the frame opacity of 12 with its own 100 but writes neither rundung nor
// radius, so the rectangle's 1 and 9 are still there to be read.
TEST(GeometrieFormat, TransferThroughSettings)
{
    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
    {
        Rectangle_Obj leer;
        leer.apply_Format();
        EXPECT_EQ(attribute(to_xml(leer).get()), attribute(to_xml(*std::make_unique<Rectangle_Obj>()).get()));
    }
    Rectangle_Obj r;
    r.rundung = 1; r.radius = 9; r.deckkraftrahmen = 12;
    r.save_Format();
    // This key has an underscore that the XML attribute deckkraftrahmen lacks; the two spellings
    // must be kept apart.
    EXPECT_EQ(Registry().read_string("Rechteck_prop_deckkraft_rahmen"), "12");
    EXPECT_EQ(Registry().read_string("Rechteck_prop_colour_rechteck"), "rgb(0, 255, 0)");
    Circle_Obj c;
    c.farbe_rechteck = wxColour(5, 6, 7);
    c.save_Format();
    Rectangle_Obj ziel;
    ziel.apply_Format();
    EXPECT_EQ(ziel.farbe_rechteck, wxColour(5, 6, 7));
    EXPECT_EQ(ziel.rundung, 1);
    EXPECT_EQ(ziel.radius, 9);
    EXPECT_EQ(ziel.deckkraftrahmen, 100);  // the circle wrote its own
    // The paths are static state shared by the Registry objects, so they are reset before tmp goes
    // out of scope.
    Registry::set_file_paths("", "");
}

// The expected modes are 3 to 6 for the corners top left, top right, bottom left and bottom right,
// 2 for the inside and 0 for a miss. A corner reaches 8 px inwards with the limit included: (8, 8)
// still gives 3 while (9, 9) gives 2, and on the right 80 - 8 = 72 still counts.
TEST(GeometrieHandles, CornersThenMove)
{
    struct Fall { int x, y, mode; };
    const Fall faelle[] = {
        {0, 0, 3}, {8, 8, 3}, {9, 9, 2}, {80, 0, 4}, {72, 8, 4}, {0, 80, 5}, {80, 80, 6},
        {40, 40, 2}, {200, 200, 0},
    };
    for (const Fall& f : faelle) {
        // hit_handles also stores its result in drag_mode, so each case starts with a new object.
        Rectangle_Obj r;
        r.shown_x_r = 80;
        EXPECT_EQ(r.hit_handles(f.x, f.y), f.mode) << f.x << "," << f.y;
        EXPECT_EQ(r.drag_mode, f.mode);
    }
    Rectangle_Obj schmal;
    // At 12 px wide the corner areas overlap: x = 6 is within 8 of both edges, and the left corner
    // wins.
    schmal.x_r = 12;
    EXPECT_EQ(schmal.hit_handles(6, 2), 3);
    EXPECT_EQ(schmal.get_Position_mode(), 1);
    EXPECT_TRUE(schmal.has_Menuepunkt(Menuepunkt::Eigenschaften));
}

TEST(GeometrieZeichnen, ShadowOffsetAndMetrics)
{
    // The expected offsets fit dx = -abstand * sin(winkel) and dy = abstand * cos(winkel), in
    // degrees. For -45 and 4 both are about 2.83 and become 2, so the fraction is cut off and not
    // rounded.
    struct Fall { int winkel, abstand, dx, dy; };
    for (const Fall& f : {Fall{-45, 4, 2, 2}, Fall{90, 10, -10, 0}, Fall{0, 10, 0, 10}, Fall{180, 10, 0, -10},
                          Fall{270, 10, 10, 0}}) {
        int dx = 99, dy = 99;
        Geometrie_Obj::shadow_offset(f.winkel, f.abstand, dx, dy);
        EXPECT_EQ(dx, f.dx) << f.winkel;
        EXPECT_EQ(dy, f.dy) << f.winkel;
    }
    struct M { int w, h; bool rund; int radius, s, f, g, r, R; double p; };
    // The numbers in the table keep r = f + g, R = r + s and p = f / R, as in 3 + 3 = 6, 6 + 3 = 9
    // and 3 / 9. The third row asks for a radius of 20 on a 10 px square and expects only 2, which
    // matches 10 / 2 - 3.
    const M faelle[] = {
        {80, 80, false, 3, 3, 0, 3, 3, 6, 0.0},
        {80, 80, true, 3, 3, 3, 3, 6, 9, 1.0 / 3},
        {10, 10, true, 20, 3, 2, 3, 5, 8, 0.25},
        {1, 10, false, 3, 3, 0, 3, 3, 6, 0.0},
    };
    for (const M& m : faelle) {
        const Schatten_Masse s = rectangle_shadow_metrics(m.w, m.h, m.rund, m.radius, m.s);
        EXPECT_EQ(s.f, m.f);
        EXPECT_EQ(s.g, m.g);
        EXPECT_EQ(s.r, m.r);
        EXPECT_EQ(s.R, m.R);
        EXPECT_NEAR(s.p, m.p, 1e-6);
    }
    int g = 0;
    double p = 0;
    // The expected quotients come from half the shorter side: (40 - 3) / (40 + 3) here, and (25 -
    // 3) / (25 + 3) for 100 x 50.
    ellipse_shadow_metrics(80, 80, 3, g, p);
    EXPECT_EQ(g, 3);
    EXPECT_NEAR(p, 37.0 / 43, 1e-6);
    ellipse_shadow_metrics(100, 50, 3, g, p);
    EXPECT_NEAR(p, 22.0 / 28, 1e-6);
    // With size 0 the quotient would be 25 / 25 = 1; the expected result stops at 0.99.
    ellipse_shadow_metrics(100, 50, 0, g, p);
    EXPECT_EQ(g, 0);
    EXPECT_NEAR(p, 0.99, 1e-6);
    EXPECT_EQ(Geometrie_Obj::alpha_of(100), 255);
    // 50 * 255 / 100 is 127.5, and the fraction is dropped.
    EXPECT_EQ(Geometrie_Obj::alpha_of(50), 127);
    EXPECT_EQ(Geometrie_Obj::alpha_of(0), 0);
    // Out of range values read from a file are clamped when drawing.
    EXPECT_EQ(Geometrie_Obj::alpha_of(150), 255);
    EXPECT_EQ(Geometrie_Obj::alpha_of(-20), 0);
    // 2147483647 * 255 does not fit into 32 bits, so the limit has to take effect before such a
    // product is formed.
    EXPECT_EQ(Geometrie_Obj::alpha_of(2147483647), 255);
}

// The binary form, as drag and drop and the undo snapshots bring it, is read
// with the same bounds as the project file: edges to 1,000,000 px, the extent
// and the drawing sizes to 4096.
TEST(GeometrieBinaer, ExtremeValuesAreReadBounded)
{
    Circle_Obj c;
    // The left and upper edges end at -1,000,000, and the right and lower ones at most 4096 beyond
    // them: -1,000,000 + 4096 = -995,904. An extent taken from the raw 32-bit values, INT32_MAX -
    // INT32_MIN, would overflow.
    c.x_l = c.y_o = c.shown_x_l = INT32_MIN;
    c.x_r = c.y_u = c.shown_x_r = INT32_MAX;
    c.abstand = INT32_MAX;
    c.groesse = INT32_MIN;
    c.dicke = INT32_MAX;
    Objektpuffer b;
    c.scatter_all(b);
    std::unique_ptr<Circle_Obj> k(Circle_Obj::create_from_binary(b));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ((std::vector<int32_t>{k->x_l, k->y_o, k->x_r, k->y_u, k->shown_x_l, k->shown_x_r}),
              (std::vector<int32_t>{-1000000, -1000000, -995904, -995904, -1000000, -995904}));
    // The sizes are bounded on both sides: groesse keeps its sign and ends at -4096, not at 0.
    EXPECT_EQ((std::vector<int32_t>{k->abstand, k->groesse, k->dicke}), (std::vector<int32_t>{4096, -4096, 4096}));
}

namespace {

// The 18 keys that a rectangle writes, 16 for the style and two for the rounding. Their order
// fixes the order of the lines in the expected texts.
const char* const RECHTECK_SCHLUESSEL[] = {"Rechteck_prop_colour_rechteck",
                                           "Rechteck_prop_colour_schatten",
                                           "Rechteck_prop_colour_verlauf",
                                           "Rechteck_prop_colour_rahmen",
                                           "Rechteck_prop_deckkraft",
                                           "Rechteck_prop_show_schatten",
                                           "Rechteck_prop_deckkraft_schatten",
                                           "Rechteck_prop_winkel",
                                           "Rechteck_prop_abstand",
                                           "Rechteck_prop_groesse",
                                           "Rechteck_prop_show_verlauf",
                                           "Rechteck_prop_richtung",
                                           "Rechteck_prop_deckkraft_verlauf",
                                           "Rechteck_prop_show_rahmen",
                                           "Rechteck_prop_deckkraft_rahmen",
                                           "Rechteck_prop_dicke",
                                           "Rechteck_prop_show_rundung",
                                           "Rechteck_prop_radius"};

// Reads through a new Registry, hence from the files set at that moment. A key that is not there
// gives an empty string and so a line ending in =, which is how the circle's part shows the two
// keys it does not write.
std::string rechteck_einstellungen()
{
    Registry reg;
    std::string r;
    for (const char* k : RECHTECK_SCHLUESSEL)
        r += std::string(k) + "=" + reg.read_string(k).utf8_string() + "\n";
    return r;
}

std::string attribut_text(Objekt& o)
{
    std::string r;
    for (const auto& [n, v] : attribute(to_xml(o).get()))
        r += n + "=" + v + "\n";
    return r;
}

// Each of the sixteen fields gets a value other than its default. The colours differ from one
// another, and so do the numbers apart from the switches set to 1, so a value filed under the
// wrong key is noticed.
void fuelle_Stil(Geometrie_Obj& g)
{
    g.farbe_rechteck = wxColour(1, 2, 3);
    g.deckkraft = 11;
    g.schatten = 1;
    g.farbe_schatten = wxColour(4, 5, 6);
    g.deckkraft_schatten = 12;
    g.winkel = 13;
    g.abstand = 14;
    g.groesse = 15;
    g.verlauf = 1;
    g.farbe_verlauf = wxColour(7, 8, 9);
    g.richtung = 2;
    g.deckkraft_verlauf = 16;
    g.rahmen = 1;
    g.farbe_rahmen = wxColour(10, 11, 12);
    g.deckkraftrahmen = 17;
    g.dicke = 3;
}

}  // namespace

// Every key each shape writes, in full, and what a settings store of good,
// broken and out-of-range values gives a shape.
TEST(GeometrieFormat, EveryKeyWrittenAndRead)
{
    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
    Rectangle_Obj r;
    fuelle_Stil(r);
    r.rundung = 1;
    r.radius = 9;
    r.save_Format();
    EXPECT_EQ(rechteck_einstellungen(), "Rechteck_prop_colour_rechteck=rgb(1, 2, 3)\n"
                                        "Rechteck_prop_colour_schatten=rgb(4, 5, 6)\n"
                                        "Rechteck_prop_colour_verlauf=rgb(7, 8, 9)\n"
                                        "Rechteck_prop_colour_rahmen=rgb(10, 11, 12)\n"
                                        "Rechteck_prop_deckkraft=11\n"
                                        "Rechteck_prop_show_schatten=1\n"
                                        "Rechteck_prop_deckkraft_schatten=12\n"
                                        "Rechteck_prop_winkel=13\n"
                                        "Rechteck_prop_abstand=14\n"
                                        "Rechteck_prop_groesse=15\n"
                                        "Rechteck_prop_show_verlauf=1\n"
                                        "Rechteck_prop_richtung=2\n"
                                        "Rechteck_prop_deckkraft_verlauf=16\n"
                                        "Rechteck_prop_show_rahmen=1\n"
                                        "Rechteck_prop_deckkraft_rahmen=17\n"
                                        "Rechteck_prop_dicke=3\n"
                                        "Rechteck_prop_show_rundung=1\n"
                                        "Rechteck_prop_radius=9\n");

    // A new file, so the rectangle's rundung and radius cannot stand in for the keys that the
    // circle leaves out.
    Registry::set_file_paths(tmp.file("kreis.ini"), tmp.file("system.ini"));
    Circle_Obj c;
    fuelle_Stil(c);
    c.save_Format();
    EXPECT_EQ(rechteck_einstellungen(), "Rechteck_prop_colour_rechteck=rgb(1, 2, 3)\n"
                                        "Rechteck_prop_colour_schatten=rgb(4, 5, 6)\n"
                                        "Rechteck_prop_colour_verlauf=rgb(7, 8, 9)\n"
                                        "Rechteck_prop_colour_rahmen=rgb(10, 11, 12)\n"
                                        "Rechteck_prop_deckkraft=11\n"
                                        "Rechteck_prop_show_schatten=1\n"
                                        "Rechteck_prop_deckkraft_schatten=12\n"
                                        "Rechteck_prop_winkel=13\n"
                                        "Rechteck_prop_abstand=14\n"
                                        "Rechteck_prop_groesse=15\n"
                                        "Rechteck_prop_show_verlauf=1\n"
                                        "Rechteck_prop_richtung=2\n"
                                        "Rechteck_prop_deckkraft_verlauf=16\n"
                                        "Rechteck_prop_show_rahmen=1\n"
                                        "Rechteck_prop_deckkraft_rahmen=17\n"
                                        "Rechteck_prop_dicke=3\n"
                                        "Rechteck_prop_show_rundung=\n"
                                        "Rechteck_prop_radius=\n");

    Registry::set_file_paths(tmp.file("lesen.ini"), tmp.file("system.ini"));
    {
        Registry reg;
        // keine is no colour, 5000000000 is above INT32_MAX, 0x10 is not plain decimal and the
        // empty dicke holds no number: each of these leaves the default. So deckkraft stays 100
        // and is not cut to the largest number, and abstand stays 4, neither 16 nor 0.
        reg.write_string("Rechteck_prop_colour_rechteck", "rgb(20, 30, 40)");
        reg.write_string("Rechteck_prop_colour_schatten", "keine");
        reg.write_string("Rechteck_prop_deckkraft", "5000000000");
        reg.write_string("Rechteck_prop_winkel", "-90");
        reg.write_string("Rechteck_prop_abstand", "0x10");
        reg.write_string("Rechteck_prop_dicke", "");
        reg.write_string("Rechteck_prop_radius", "7");
    }
    Rectangle_Obj ziel;
    ziel.apply_Format();
    Circle_Obj kreis;
    kreis.apply_Format();
    EXPECT_EQ(attribut_text(ziel), "x_l=0\n"
                                   "y_o=0\n"
                                   "x_r=80\n"
                                   "y_u=80\n"
                                   "Sondertype=0\n"
                                   "Bezeichnung=Rechteck\n"
                                   "simple_bez=\n"
                                   "Selectable=1\n"
                                   "farbe_rechteck=rgb(20, 30, 40)\n"
                                   "deckkraft=100\n"
                                   "schatten=0\n"
                                   "farbe_schatten=rgb(0, 0, 0)\n"
                                   "deckkraft_schatten=50\n"
                                   "winkel=-90\n"
                                   "abstand=4\n"
                                   "groesse=3\n"
                                   "verlauf=0\n"
                                   "farbe_verlauf=rgb(0, 0, 0)\n"
                                   "richtung=0\n"
                                   "deckkraft_verlauf=100\n"
                                   "rahmen=0\n"
                                   "farbe_rahmen=rgb(0, 0, 0)\n"
                                   "deckkraftrahmen=100\n"
                                   "dicke=1\n"
                                   "rundung=0\n"
                                   "radius=7\n"
                                   "Objekt_Typ=Rectangle_Obj\n");
    // The circle takes the same style from the same keys; the stored radius of 7 has no field to
    // go to and leaves no trace.
    EXPECT_EQ(attribut_text(kreis), "x_l=0\n"
                                    "y_o=0\n"
                                    "x_r=80\n"
                                    "y_u=80\n"
                                    "Sondertype=0\n"
                                    "Bezeichnung=Kreis\n"
                                    "simple_bez=\n"
                                    "Selectable=1\n"
                                    "farbe_rechteck=rgb(20, 30, 40)\n"
                                    "deckkraft=100\n"
                                    "schatten=0\n"
                                    "farbe_schatten=rgb(0, 0, 0)\n"
                                    "deckkraft_schatten=50\n"
                                    "winkel=-90\n"
                                    "abstand=4\n"
                                    "groesse=3\n"
                                    "verlauf=0\n"
                                    "farbe_verlauf=rgb(0, 0, 0)\n"
                                    "richtung=0\n"
                                    "deckkraft_verlauf=100\n"
                                    "rahmen=0\n"
                                    "farbe_rahmen=rgb(0, 0, 0)\n"
                                    "deckkraftrahmen=100\n"
                                    "dicke=1\n"
                                    "Objekt_Typ=Circle_Obj\n");
    Registry::set_file_paths("", "");
}

}  // namespace Geometrie_Obj_test
