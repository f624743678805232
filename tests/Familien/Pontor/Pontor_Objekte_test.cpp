// The interface-device objects (text, bus value, button): the exact XML forms
// and their defaults, the binary parts of each class (the value has no text
// part, the button only type, auto text and second text of its own), the
// conversions of the touch and controller objects with their lock levels, and
// the remembered style of the text dialog.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <memory>
#include <string>
#include <vector>
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Dragformat.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Objekt/konvertierung_testhilfe.h"
#include "Objekt/objekt_testhilfen.h"
#include "registry/Registry.h"

namespace Pontor_Objekte_test {

namespace {

using objtest::bytes;
using objtest::through_binary;
using objtest::through_xml;
using objtest::to_xml;

// Returns the attribute names in the order in which they stand in the element, so the comparisons
// below pin the order of writing as well as the set of names.
std::vector<std::string> names(const wxXmlNode& e)
{
    std::vector<std::string> v;
    for (const wxXmlAttribute* a = e.GetAttributes(); a; a = a->GetNext())
        v.push_back(a->GetName().ToStdString());
    return v;
}

// The first list is taken by value and extended, so nested calls can start from the shared
// constants without changing them.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The attribute groups in the order in which save_xml writes them. A renamed, added or moved
// attribute makes the name comparisons of all three classes fail.
const std::vector<std::string> OBJEKT = {"x_l", "y_o", "x_r", "y_u", "Sondertype", "Bezeichnung", "simple_bez",
                                         "Selectable"};
const std::vector<std::string> TEXT = {"back_colour", "font_colour", "Text",  "VorText",
                                       "NachText",    "invisible",   "align", "font"};
// The field Sperre is stored under the name "locked". The value and the button write this group
// too, between the text attributes and their bus attributes.
const std::vector<std::string> EIGEN = {"lockabel", "locked", "Einheit", "Syntax", "Syntax2"};
}  // namespace

TEST(PontorObjekte, TextDefaultsAndExactXml)
{
    // The default constructor leaves the right edge at 0, while the constructor with arguments
    // below gives a box that ends at 50, 50.
    Pontor_Obj t;
    EXPECT_EQ(t.Sperre, 10);
    EXPECT_EQ(t.lockabel, 0);
    EXPECT_EQ(t.Einheit, 1);
    EXPECT_EQ(t.Text, "XXX");
    EXPECT_EQ(t.x_r, 0);
    // The second argument does not become the shown text: Text stays "XXX" although "12:00" is
    // passed.
    Pontor_Obj baum("Zeit", "12:00", "c i t %T", "c i t %T");
    EXPECT_EQ(baum.Text, "XXX");
    EXPECT_EQ(baum.x_r, 50);
    EXPECT_EQ(baum.y_u, 50);
    EXPECT_EQ(baum.Syntax, "c i t %T");

    // Syntax2 now differs from Syntax, so a mix-up of the two attributes would show.
    baum.Syntax2 = "c o d %d e11";
    baum.lockabel = 1;
    auto e = to_xml(baum);
    EXPECT_EQ(names(*e), concat(concat(concat(OBJEKT, TEXT), EIGEN), {"Objekt_Typ"}));
    EXPECT_EQ(e->GetAttribute("lockabel"), "1");
    EXPECT_EQ(e->GetAttribute("locked"), "10");
    EXPECT_EQ(e->GetAttribute("Einheit"), "1");
    EXPECT_EQ(e->GetAttribute("Syntax"), "c i t %T");
    EXPECT_EQ(e->GetAttribute("Syntax2"), "c o d %d e11");
    EXPECT_EQ(e->GetAttribute("Objekt_Typ"), "Pontor_Obj");

    // With false as its second argument save_xml leaves out Objekt_Typ, which the element from
    // to_xml above carries as its last attribute.
    wxXmlNode ohne(wxXML_ELEMENT_NODE, "Objekt_0");
    baum.save_xml(&ohne, false, wxString(), nullptr);
    EXPECT_FALSE(ohne.HasAttribute("Objekt_Typ"));

    auto zurueck = through_xml(baum);
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->Syntax2, "c o d %d e11");
    EXPECT_EQ(zurueck->lockabel, 1);
    EXPECT_EQ(zurueck->Sperre, 10);
}

TEST(PontorObjekte, ElementWithoutOwnAttributesGivesTheDefaults)
{
    // The element has only a type and a text. Loading must fill the rest with the values of a
    // default object, for example 10 for Sperre and not 0, so that a missing attribute does not
    // change the lock level.
    wxXmlNode e(wxXML_ELEMENT_NODE, "Objekt_0");
    e.AddAttribute("Objekt_Typ", "Pontor_Obj");
    e.AddAttribute("Text", "Hallo");
    // The unique_ptr owns the loaded object; the cast pointer below only looks at it and checks
    // that the type name led to the right class.
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(&e, wxString(), false, nullptr));
    auto* t = dynamic_cast<Pontor_Obj*>(o.get());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Text, "Hallo");
    EXPECT_EQ(t->lockabel, 0);
    EXPECT_EQ(t->Sperre, 10);
    EXPECT_EQ(t->Einheit, 1);
    EXPECT_EQ(t->Syntax, "");
    EXPECT_EQ(t->Syntax2, "");
}

TEST(PontorObjekte, TextBinaryIsObjektTextAndOwnPart)
{
    // lockabel 7 and Einheit 0 differ from the defaults 0 and 1, so a field that is lost on the
    // way cannot pass for one that was restored.
    Pontor_Obj t("Wert", "", "c o d %d e01", "c o d %d e11");
    t.lockabel = 7;
    t.Einheit = 0;
    t.Text = "abc";
    Objektpuffer b;
    t.scatter_all(b);
    Objektpuffer erwartet;
    // The qualified calls bypass virtual dispatch, so each writes just the part of that one class.
    // The expected stream is built from these parts in the fixed order that a reader has to
    // follow.
    t.Objekt::scatter(erwartet);
    t.Text_attributes::scatter(erwartet);
    // The own part is lockabel, Syntax, Syntax2 and then Einheit, which comes after the strings.
    // This differs from the XML order, where Einheit stands before them.
    scatter_value(erwartet, int32_t(7));
    scatter_string(erwartet, "c o d %d e01");
    scatter_string(erwartet, "c o d %d e11");
    scatter_value(erwartet, int32_t(0));
    EXPECT_EQ(bytes(b), bytes(erwartet));

    auto z = through_binary(t);
    EXPECT_EQ(z->lockabel, 7);
    EXPECT_EQ(z->Einheit, 0);
    EXPECT_EQ(z->Syntax, "c o d %d e01");
    EXPECT_EQ(z->Syntax2, "c o d %d e11");
    EXPECT_EQ(z->Text, "abc");
    EXPECT_EQ(z->Sperre, 10);
}

TEST(PontorObjekte, ValueXmlBinaryWithoutTextPart)
{
    // As with the text object, the passed "12,5" does not reach Text. Sperre starts at 0 here, not
    // at the 10 of a plain text object.
    CAN_Pontor_Obj w(17, 0x2010, 4, "Temperatur", 0, 135, "12,5", "T", 2, 9, 15);
    EXPECT_EQ(w.Text, "XXX");
    EXPECT_EQ(w.x_r, 50);
    EXPECT_EQ(w.show_unit, 1);
    EXPECT_EQ(w.numb_comma, -1);
    EXPECT_EQ(w.anw_sp, 0);
    EXPECT_EQ(w.Sperre, 0);
    EXPECT_EQ(w.simple_bez, "T");

    auto e = to_xml(w);
    const std::vector<std::string> bus = {"can_knoten", "can_index", "can_subindex", "dat_numb",  "fkt_id",
                                          "fkt_typ",    "dev_id",    "anw_sp",       "show_unit", "numb_comma"};
    EXPECT_EQ(names(*e), concat(concat(concat(concat(OBJEKT, TEXT), EIGEN), bus), {"Objekt_Typ"}));
    EXPECT_EQ(e->GetAttribute("Objekt_Typ"), "CAN_Pontor_Obj");
    EXPECT_EQ(e->GetAttribute("locked"), "0");
    // Numbers are written in decimal: 0x2010 is 2 * 4096 + 16 = 8208.
    EXPECT_EQ(e->GetAttribute("can_index"), "8208");

    // "show_unit" wins over the text object's "Einheit".
    w.Einheit = 1;
    // The two fields get opposite values, so the round trip shows that neither overwrites the
    // other: show_unit comes back as 0 and Einheit as 1.
    w.show_unit = 0;
    auto z = through_xml(w);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->show_unit, 0);
    EXPECT_EQ(z->Einheit, 1);

    // Text and VorText are moved off their defaults to show that the binary form drops them: after
    // reading, they hold "XXX" and the empty string again.
    w.Text = "anders";
    w.VorText = "T=";
    Objektpuffer b;
    w.scatter_all(b);
    Objektpuffer erwartet;
    w.Objekt::scatter(erwartet);
    // Directly after the Objekt part come lockabel 0, two empty syntax strings and Einheit 1, then
    // the bus part. A text part in between would shift all that follows.
    scatter_value(erwartet, int32_t(0));
    scatter_string(erwartet, "");
    scatter_string(erwartet, "");
    scatter_value(erwartet, int32_t(1));
    w.CAN_attributes::scatter(erwartet);
    EXPECT_EQ(bytes(b), bytes(erwartet));
    auto zb = through_binary(w);
    EXPECT_EQ(zb->Text, "XXX");
    EXPECT_EQ(zb->VorText, "");
    EXPECT_EQ(zb->can_index, 0x2010);
    EXPECT_EQ(zb->dev_id, 135);
    EXPECT_EQ(zb->Bezeichnung, "Temperatur");
}

TEST(PontorObjekte, ButtonXmlAndBinary)
{
    Button_Obj_Pontor b(17, 0x2010, 4, "Pumpe", 99, 135, 98, 3, 2, 9, 15);
    EXPECT_EQ(b.x_r, 250);
    EXPECT_EQ(b.y_u, 30);
    EXPECT_EQ(b.m_farbschema, 1);
    EXPECT_EQ(b.align, 2u);
    EXPECT_EQ(b.ausrichtung_aktiv, 2);
    EXPECT_EQ(b.m_typ, 3);
    auto e = to_xml(b);
    const std::vector<std::string> bus = {"can_knoten", "can_index", "can_subindex", "dat_numb",  "fkt_id",
                                          "fkt_typ",    "dev_id",    "anw_sp",       "show_unit", "numb_comma"};
    // The button's own attributes follow the bus group, and Objekt_Typ still closes the element.
    const std::vector<std::string> eigen = {"m_typ",         "m_farbschema",      "m_button1_farbe1",
                                            "m_button1_farbe2", "m_button2_farbe1", "m_button2_farbe2",
                                            "Text2",         "ausrichtung_aktiv", "Schriftart_aktiv",
                                            "Schriftfarbe_aktiv", "auto_text",     "Objekt_Typ"};
    EXPECT_EQ(names(*e), concat(concat(concat(concat(OBJEKT, TEXT), EIGEN), bus), eigen));
    EXPECT_EQ(e->GetAttribute("m_button1_farbe1"), "rgb(156, 255, 156)");
    EXPECT_EQ(e->GetAttribute("m_button1_farbe2"), "rgb(25, 194, 25)");
    EXPECT_EQ(e->GetAttribute("m_button2_farbe1"), "rgb(255, 158, 62)");
    EXPECT_EQ(e->GetAttribute("m_button2_farbe2"), "rgb(155, 113, 0)");
    EXPECT_EQ(e->GetAttribute("Objekt_Typ"), "Button_Obj_Pontor");

    // Scheme 2, the new colour and alignment 1 differ from the constructor values checked above,
    // so only a real restore satisfies the checks after loading.
    b.m_farbschema = 2;
    b.m_button1_farbe1 = wxColour(1, 2, 3);
    b.Text2 = "An";
    b.auto_text = 1;
    b.Schriftfarbe_aktiv = 0x00FF00;
    b.ausrichtung_aktiv = 1;
    auto z = through_xml(b);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->m_farbschema, 2);
    EXPECT_EQ(z->m_button1_farbe1, wxColour(1, 2, 3));
    EXPECT_EQ(z->Text2, "An");
    EXPECT_EQ(z->Schriftfarbe_aktiv, 0x00FF00);
    EXPECT_EQ(z->ausrichtung_aktiv, 1);

    Objektpuffer puffer;
    b.scatter_all(puffer);
    Objektpuffer erwartet;
    // Unlike the value, the button does write the text part. Its own part is then m_typ 3,
    // auto_text 1 and Text2.
    b.Objekt::scatter(erwartet);
    b.Text_attributes::scatter(erwartet);
    b.Pontor_Obj::scatter(erwartet);
    b.CAN_attributes::scatter(erwartet);
    scatter_value(erwartet, int32_t(3));
    scatter_value(erwartet, int32_t(1));
    scatter_string(erwartet, "An");
    EXPECT_EQ(bytes(puffer), bytes(erwartet));
    // Scheme, colours and the active style are not in the binary form.
    auto zb = through_binary(b);
    // These three are back at the constructor's values although b held 2, the colour 1, 2, 3 and
    // alignment 1.
    EXPECT_EQ(zb->m_farbschema, 1);
    EXPECT_EQ(zb->m_button1_farbe1, wxColour(156, 255, 156));
    EXPECT_EQ(zb->ausrichtung_aktiv, 2);
    EXPECT_EQ(zb->Text2, "An");
    EXPECT_EQ(zb->auto_text, 1);
    EXPECT_EQ(zb->m_typ, 3);
}

TEST(PontorObjekte, DragRowsAndMenuEntries)
{
    // The table holds plain pointers; the loop hands each one to a unique_ptr, which deletes it at
    // the end of its pass.
    const struct {
        Objekt* o;
        const char* kennung;
    } faelle[] = {
        {new Pontor_Obj(), "LIRVO_ID,Pontor_OBJ"},
        {new CAN_Pontor_Obj(), "LIRVO_ID,CAN_Pontor_OBJ"},
        {new Button_Obj_Pontor(), "LIRVO_ID,Button_Obj_Pontor"},
    };
    for (const auto& f : faelle) {
        std::unique_ptr<Objekt> o(f.o);
        // typeid on the dereferenced object gives its dynamic class, so the value and the button
        // must have rows of their own and do not fall back to that of Pontor_Obj.
        const Dragformat* d = find_Dragformat(typeid(*o));
        ASSERT_TRUE(d) << f.kennung;
        EXPECT_EQ(get_Dragkennung(*d), f.kennung);
    }
    Pontor_Obj t;
    CAN_Pontor_Obj w;
    for (int i = 0; i < 30; ++i) {
        // The entries offered for a text object, by their number. The value offers the same ones
        // plus 10, 11, 12 and 23; every other number from 0 to 29 must be refused by both.
        const bool text = i == 0 || i == 13 || i == 14 || i == 15 || i == 17 || i == 24 || i == 25;
        EXPECT_EQ(t.has_Menuepunkt(Menuepunkt(i)), text) << i;
        EXPECT_EQ(w.has_Menuepunkt(Menuepunkt(i)), text || i == 10 || i == 11 || i == 12 || i == 23) << i;
    }
}

TEST(PontorObjekte, ConvertedLockLevels)
{
    // Source lock level -> Sperre, anw_sp of the value and of the buttons.
    const struct {
        // Level 1 becomes Sperre 0 with anw_sp 1 for all targets. Levels 2 and 3 become 1 and 0
        // for values and controller buttons, but 0 and 1 for touch buttons. Level 10 is kept.
        int quelle;
        int wert_sperre, wert_anw;
        int touch_sperre, touch_anw;
        int regler_sperre, regler_anw;
    } faelle[] = {
        {0, 0, 0, 0, 0, 0, 0},  {1, 0, 1, 0, 1, 0, 1},       {2, 1, 0, 0, 1, 1, 0},
        {3, 1, 0, 0, 1, 1, 0},  {10, 10, 0, 10, 0, 10, 0},
    };
    for (const auto& f : faelle) {
        CAN_Obj touchwert;
        touchwert.Sperre = f.quelle;
        // anw_sp is cleared in the source, so the 1 expected for level 1 must come from the
        // conversion of the lock level.
        touchwert.anw_sp = 0;
        std::unique_ptr<CAN_Pontor_Obj> w(hvtest::konvertiert<CAN_Pontor_Obj>(touchwert, hvtest::PONTOR_SEITEN));
        EXPECT_EQ(w->Sperre, f.wert_sperre) << f.quelle;
        EXPECT_EQ(w->anw_sp, f.wert_anw) << f.quelle;
        CAN_Qztech_Obj reglerwert;
        reglerwert.Sperre = f.quelle;
        std::unique_ptr<CAN_Pontor_Obj> rw(hvtest::konvertiert<CAN_Pontor_Obj>(reglerwert, hvtest::PONTOR_SEITEN));
        EXPECT_EQ(rw->Sperre, f.wert_sperre) << f.quelle;
        EXPECT_EQ(rw->anw_sp, f.wert_anw) << f.quelle;
        Button_Obj_Lirvo tb;
        tb.Sperre = f.quelle;
        // Here the touch columns apply: source level 2 must give Sperre 0 and anw_sp 1, where the
        // controller button below gives 1 and 0.
        std::unique_ptr<Button_Obj_Pontor> b1(hvtest::konvertiert<Button_Obj_Pontor>(tb, hvtest::PONTOR_SEITEN));
        EXPECT_EQ(b1->Sperre, f.touch_sperre) << f.quelle;
        EXPECT_EQ(b1->anw_sp, f.touch_anw) << f.quelle;
        Button_Obj_Morsk rb;
        rb.Sperre = f.quelle;
        std::unique_ptr<Button_Obj_Pontor> b2(hvtest::konvertiert<Button_Obj_Pontor>(rb, hvtest::PONTOR_SEITEN));
        EXPECT_EQ(b2->Sperre, f.regler_sperre) << f.quelle;
        EXPECT_EQ(b2->anw_sp, f.regler_anw) << f.quelle;
    }
}

TEST(PontorObjekte, ConversionsTakeTheSourceFields)
{
    CAN_Obj w;
    w.x_l = 5;
    w.y_o = 6;
    // A value loses its Sondertype and ends with 0, whereas the text object converted further down
    // keeps the same 100.
    w.Sondertype = 100;
    w.Bezeichnung = "Druck";
    w.can_knoten = 3;
    w.can_index = 0x1234;
    w.gueltig = 0;
    w.numb_comma = 2;
    // einheit_zeigen arrives in Einheit, whose default is 1, so the 0 expected below shows that it
    // was taken over.
    w.einheit_zeigen = 0;
    w.Text = "12";
    w.font_colour = 0xF800;  // red in RGB565
    std::unique_ptr<CAN_Pontor_Obj> p(hvtest::konvertiert<CAN_Pontor_Obj>(w, hvtest::PONTOR_SEITEN));
    EXPECT_EQ(p->x_l, 5);
    EXPECT_EQ(p->y_o, 6);
    EXPECT_EQ(p->Sondertype, 0);
    EXPECT_EQ(p->Bezeichnung, "Druck");
    EXPECT_EQ(p->can_index, 0x1234);
    EXPECT_EQ(p->gueltig, 0);
    EXPECT_EQ(p->numb_comma, 2);
    EXPECT_EQ(p->Einheit, 0);
    EXPECT_EQ(p->Text, "12");
    // The five red bits of 0xF800 are all set: 31 * 8 = 248. Red lies in the lowest byte of the
    // converted colour, so the whole number is 248.
    EXPECT_EQ(p->font_colour, 248u);
    EXPECT_EQ(p->next, nullptr);

    CAN_Text t;
    t.Sondertype = 100;
    // A text keeps lock level 2 as it is; the mapping tested for values and buttons does not apply
    // to it.
    t.Sperre = 2;
    std::unique_ptr<Pontor_Obj> pt(hvtest::konvertiert<Pontor_Obj>(t, hvtest::PONTOR_SEITEN));
    EXPECT_EQ(pt->Sondertype, 100);
    EXPECT_EQ(pt->Sperre, 2);

    Button_Obj_Morsk mb;
    mb.Text = "Ein";
    mb.Text2 = "Aus";
    mb.font_colour = 0x07E0;  // green in RGB565
    mb.m_farbschema = 2;
    mb.can_subindex = 9;
    std::unique_ptr<Button_Obj_Pontor> b(hvtest::konvertiert<Button_Obj_Pontor>(mb, hvtest::PONTOR_SEITEN));
    EXPECT_EQ(b->Text, "Ein");
    EXPECT_EQ(b->Text2, "Aus");
    // The six green bits of 0x07E0 are all set: 63 * 4 = 252, placed in the second byte.
    EXPECT_EQ(b->font_colour, uint32_t(252 << 8));
    EXPECT_EQ(b->m_farbschema, 2);
    EXPECT_EQ(b->can_subindex, 9);
    // The source is given no font in this test, yet the result must have a description for both
    // the normal and the active text.
    EXPECT_FALSE(b->get_font_desc().empty());
    EXPECT_FALSE(b->Schriftart_aktiv.empty());
}

TEST(PontorObjekte, RememberedStyleKeysByLockLevel)
{
    Registry reg;
    Pontor_Obj t;
    t.font_colour = 0;
    t.back_colour = 65151;
    t.invisible = 1;
    t.save_Standardformat(reg);
    // Numbers are padded with spaces to four characters, so 0 becomes three spaces and a 0; the
    // five digits of 65151 are stored uncut.
    EXPECT_EQ(reg.read_string("Pontor_Font_Colour"), "   0");
    EXPECT_EQ(reg.read_string("Pontor_Back_Colour"), "65151");
    EXPECT_EQ(reg.read_string("Pontor_transp"), "   1");
    EXPECT_EQ(reg.read_string("Pontor_Font"), t.get_font_desc());
    CAN_Pontor_Obj w;
    // Sperre 0 selects the keys ending in "_locked", while the text object above, with its default
    // 10, used the plain ones. The last check shows that the second save leaves the plain key
    // alone.
    w.Sperre = 0;
    w.font_colour = 255;
    w.save_Standardformat(reg);
    EXPECT_EQ(reg.read_string("Pontor_Font_Colour_locked"), " 255");
    EXPECT_EQ(reg.read_string("Pontor_Font_Colour"), "   0");
}

TEST(PontorObjekte, EscapeHtml)
{
    // An ampersand already in the text is escaped too, so "&lt;" becomes "&amp;lt;", while one
    // produced by the escaping must not be escaped again. The single quote stays unchanged.
    EXPECT_EQ(Pontor_Obj::escape_html("<a href=\"x\">&lt;'"), "&lt;a href=&quot;x&quot;&gt;&amp;lt;'");
}

}  // namespace Pontor_Objekte_test
