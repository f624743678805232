// The object factory: every registered class goes through its XML form and
// back (one row per class; a class that registers without a row here fails
// the coverage test), and the names that create nothing.
#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/xml/xml.h>
#include <functional>
#include <memory>
#include <typeinfo>
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Familien/Morsk/wiz_accept_Obj.h"
#include "Familien/Lirvo/CAN_Symbol.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/LinkObj.h"
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Familien/TextFo/Spacer_Obj_TextFo.h"
#include "Objekt/PM_Obj.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "Objekt/Linie_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Objekt/Pic_Obj.h"
#include "Familien/Quendel/Quendel_Obj.h"
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Toggle_Link.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Basis/Meldungsbox.h"
#include "Trees/Baumobjekte.h"
#include "objekt_testhilfen.h"

namespace Objektfabrik_test {

namespace {

// A sample object of a class, with every stored field away from its default.
struct Fabrikzeile
{
    // The name under which the class is registered, which need not be its C++ name: wiz_accept_Obj
    // has the row "wiz_accept", and its own class name creates nothing.
    const char* objekt_typ;
    // Returns a new object that the caller owns. Values away from the defaults matter because a
    // field that is written but not read back would have its default in the copy, and the two XML
    // forms would differ.
    std::function<Objekt*()> beispiel;
};

// Sets the fields shared by all classes. The rows call it right after creating the object and
// before their own fields, since it overwrites whatever the constructor put into these.
void fill_base(Objekt* o)
{
    // Four different numbers, so that two edges swapped on reading would show.
    o->x_l = 11;
    o->y_o = 22;
    o->x_r = 133;
    o->y_u = 144;
    o->Sondertype = 3;
    // Holds a character outside ASCII and the markup characters of XML. The literal is split
    // before the C because a hex escape takes in every hex digit that follows, so B0C would be
    // read as one number.
    o->Bezeichnung = wxString::FromUTF8("Vorlauf \xC2\xB0" "C <&>");
    o->simple_bez = "VL";
    // Zero is the value that differs here: a new object can be selected, as the frame test below
    // relies on.
    o->Selectable = 0;
}

const std::vector<Fabrikzeile>& tabelle()
{
    // Built once, at the first call. The rows hold functions and not objects, so each test creates
    // its samples itself and nothing is shared between them.
    static const std::vector<Fabrikzeile> rows = {
        {"Objekt",
         [] {
             auto* o = new Objekt();
             fill_base(o);
             return o;
         }},
        {"Gruppe_Obj",
         [] {
             // A group inside a group next to a plain object, so that writing and reading must
             // descend more than one level and keep the order of the children.
             auto* g = new Gruppe_Obj(wxString());
             fill_base(g);
             g->set_Type(7);
             g->set_IsTemp(4);
             auto* innen = new Gruppe_Obj("innen");
             innen->add_Child(new Objekt(1, 2, 3, 4, "a", nullptr), true);
             g->add_Child(innen, true);
             g->add_Child(new Objekt(5, 6, 7, 8, "b", nullptr), true);
             return g;
         }},
        {"CAN_Text",
         [] {
             auto* t = new CAN_Text("Text", 0);
             fill_base(t);
             t->VorText = "v";
             t->font_size_a = 2;
             return t;
         }},
        {"CAN_Obj",
         [] {
             auto* v = new CAN_Obj(62, 0x2F01, 5, "Wert", 10, 128, 0, "w", 1, 2, 3);
             fill_base(v);
             v->numb_comma = 2;
             return v;
         }},
        {"CAN_Symbol",
         [] {
             auto* s = new CAN_Symbol();
             fill_base(s);
             return s;
         }},
        {"Button_Obj_Lirvo",
         [] {
             auto* b = new Button_Obj_Lirvo(3, 0x2010, 2, "Knopf", 0, 140, 0, 4, 1, 2, 3);
             fill_base(b);
             b->set_Text2("Aus");
             b->m_farbschema = 2;
             return b;
         }},
        {"CAN_Qztech_Text", [] {
             auto* t = new CAN_Qztech_Text("Text");
             fill_base(t);
             t->NachText = "n";
             t->font = uint32_t{9};
             return t;
         }},
        {"CAN_Qztech_Obj", [] {
             auto* v = new CAN_Qztech_Obj(62, 0x2F01, 5, "Wert", 10, 135, 1, "w", 1, 2, 3);
             fill_base(v);
             v->numb_comma = 2;
             return v;
         }},
        {"Button_Obj_Morsk", [] {
             auto* b = new Button_Obj_Morsk(3, 0x2010, 2, "Knopf", 0, 135, 4, 1, 2, 3);
             fill_base(b);
             b->set_Text2("Aus");
             b->m_farbschema = 2;
             b->font_aktiv = 9;
             return b;
         }},
        {"Pontor_Obj", [] {
             auto* t = new Pontor_Obj("Zeit", "12:00", "c i t %T", "c i t %d.%m.%Y");
             fill_base(t);
             t->Sperre = 2;
             t->lockabel = 1;
             t->Einheit = 0;
             t->VorText = "Um ";
             return t;
         }},
        {"CAN_Pontor_Obj", [] {
             auto* w = new CAN_Pontor_Obj(17, 0x2010, 4, "Temperatur", 0, 135, "12,5", "T", 2, 9, 15);
             fill_base(w);
             w->anw_sp = 1;
             w->show_unit = 0;
             w->numb_comma = 1;
             w->invisible = 0;
             return w;
         }},
        {"Button_Obj_Pontor", [] {
             auto* b = new Button_Obj_Pontor(3, 0x2010, 2, "Knopf", 0, 135, 0, 4, 1, 2, 3);
             fill_base(b);
             b->set_Text2("Aus");
             b->m_farbschema = 2;
             // Three different channel values, so a colour read back with its channels in another
             // order is not equal. The same holds for the numeric colours in other rows, which
             // change when their bytes are reversed.
             b->m_button2_farbe2 = wxColour(1, 2, 3);
             b->Schriftfarbe_aktiv = 0x0000FF;
             b->ausrichtung_aktiv = 1;
             b->auto_text = 1;
             return b;
         }},
        {"Qztech_Sel_File", [] {
             auto* f = new Qztech_Sel_File(1);
             fill_base(f);
             f->nodeMode = 0;
             f->selectedNode = 7;
             return f;
         }},
        {"wiz_accept", [] {
             auto* w = new wiz_accept_Obj("fertig", 1);
             fill_base(w);
             return w;
         }},
        {"Rectangle_Obj", [] {
             // The amounts run from 41 to 49, a different one for each field, so a value read into
             // the wrong field is noticed.
             auto* r = new Rectangle_Obj();
             fill_base(r);
             r->farbe_rechteck = wxColour(1, 2, 3);
             r->deckkraft = 41;
             r->schatten = 1;
             // The alpha of 128 makes this colour half transparent; a reader that took only red,
             // green and blue would make it opaque and fail the comparison.
             r->farbe_schatten = wxColour(4, 5, 6, 128);
             r->deckkraft_schatten = 42;
             r->winkel = 43;
             r->abstand = 44;
             r->groesse = 45;
             r->verlauf = 1;
             r->farbe_verlauf = wxColour(7, 8, 9);
             r->richtung = 1;
             r->deckkraft_verlauf = 46;
             r->rahmen = 1;
             r->farbe_rahmen = wxColour(10, 11, 12);
             r->deckkraftrahmen = 47;
             r->dicke = 48;
             r->rundung = 1;
             r->radius = 49;
             return r;
         }},
        {"Circle_Obj",
         [] {
             auto* c = new Circle_Obj();
             fill_base(c);
             c->farbe_rechteck = wxColour(21, 22, 23);
             c->deckkraft = 51;
             c->schatten = 1;
             c->dicke = 7;
             return c;
         }},
        {"Pic_Obj",
         [] {
             auto* p = new Pic_Obj("/nirgends/bild.png", "Bild", 5);
             fill_base(p);
             p->Rotation = 90;
             p->MirrorH = 1;
             p->MirrorV = 1;
             // SVG, so that no image handler is needed to read it back.
             const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"2\"/>";
             // The picture comes from these bytes in memory, not from the path given above. The
             // vector is made from the string's iterators and so holds the characters of the SVG
             // without a closing zero.
             p->load_Image_bytes(std::vector<unsigned char>(svg.begin(), svg.end()), p->image, &p->is_svg, true,
                                 &p->image_data);
             return p;
         }},
        {"Linie_Obj",
         [] {
             auto* l = new Linie_Obj(wxString());
             fill_base(l);
             l->Type = 3;
             // The calls describe a right angle: from (10,20) across to (90,20), then on to
             // (90,70).
             l->set_first_Point(10, 20);
             l->set_last_Point(90, 20);
             l->add_Point(90, 70, 8);
             l->cancel_Point_edit(0);
             l->line_with = 4;
             l->boarder_with = 2;
             l->line_colour = wxColour(1, 2, 3);
             l->boarder_colour = wxColour(4, 5, 6);
             // fill_base has set edges that have nothing to do with the points. This call comes
             // after the points and widths are set, so that the edges saved are those of the
             // finished line.
             l->update_bounds();
             return l;
         }},
        {"LinkObj",
         [] {
             auto* l = new LinkObj();
             fill_base(l);
             l->Ziel = 4;
             l->Pfad = "pfad";
             l->Berechtigung = 3;
             // The password is set through its method while the other fields are written directly.
             // Berechtigung 3 is the value the link dialog stores when its password box is ticked.
             l->set_PW("pw");
             return l;
         }},
        {"Toggle_Text_Obj",
         [] {
             auto* t = new Toggle_Text_Obj();
             fill_base(t);
             // With anz at 3 the entries in use are 0 to 2. The row fills values[1] and
             // entries[2], so a loop that stops one entry early loses the text "heiß" and its
             // alignment.
             t->anz = 3, t->typ = 1, t->preview = 2, t->can_bez = "Kessel";
             t->can_index = 0x2010;
             t->values[1] = 15;
             t->entries[2].Text = "heiß";
             t->entries[2].align = 2;
             return t;
         }},
        {"Toggle_Img_Obj",
         [] {
             // Entries without a chosen picture: their copy names are empty.
             auto* t = new Toggle_Img_Obj();
             fill_base(t);
             t->anz = 3, t->typ = 1, t->preview = 1, t->can_bez = "Pumpe";
             t->can_index = 0x2011;
             t->values[1] = 25;
             return t;
         }},
        {"Toggle_Link",
         [] {
             auto* l = new Toggle_Link();
             fill_base(l);
             l->anz = 4, l->can_bez = "Wert";
             l->values[2] = 30;
             // Links[1] and Links[3] are set with anz at 4, so both an inner entry and the last
             // one must come back, each with the field set in it.
             l->Links[1].Ziel = 3;
             l->Links[3].Pfad = "p";
             return l;
         }},
        {"PM_Obj",
         [] {
             auto* p = new PM_Obj();
             fill_base(p);
             p->can_knoten = 4, p->can_index = 0x2010;
             p->set_add = 1, p->raster = 1, p->useMinMax = 3;
             // The numbers are kept as text and mix decimal comma and decimal point; both must
             // come back as typed, without being parsed and written anew.
             p->Value = "-0,5", p->Min = "-2", p->Max = "9.5";
             p->Bez_CAN_Value = "Kessel";
             return p;
         }},
        {"Toggle_Text_Qztech",
         [] {
             auto* t = new Toggle_Text_Qztech();
             fill_base(t);
             t->can_knoten = 4;
             t->can_bez = "Kessel";
             t->anz = 3;
             t->typ = 1;
             t->preview = 2;
             t->values[1] = 40;
             // Again the last entry in use, number 2 of 0 to 2, here with the text in front as
             // well.
             t->entries[2].Text = "Ein";
             t->entries[2].VorText = "v";
             t->entries[2].align = 2;
             return t;
         }},
        {"Text_Obj_TextFo",
         [] {
             auto* t = new Text_Obj_TextFo();
             fill_base(t);
             t->Text = "Zeile";
             t->align = 2;
             t->set_font_number(24);
             return t;
         }},
        {"Link_Obj_TextFo",
         [] {
             auto* l = new Link_Obj_TextFo();
             fill_base(l);
             l->Text = "Weiter";
             l->align = 1;
             l->set_font_number(24);
             l->Ziel = 2;
             l->Pfad = "p";
             l->Berechtigung = 3;
             l->set_PW("pw");
             return l;
         }},
        {"Value_Obj_TextFo",
         [] {
             auto* w = new Value_Obj_TextFo();
             fill_base(w);
             w->Text = "12";
             w->VorText = "T ";
             w->NachText = " C";
             w->can_knoten = 5;
             w->can_index = 0x2010;
             w->numb_comma = 2;
             return w;
         }},
        {"Button_Obj_TextFo",
         [] {
             auto* b = new Button_Obj_TextFo();
             fill_base(b);
             b->Text = "Aus";
             b->Text2 = "Ein";
             b->m_typ = 4;
             b->auto_text = 1;
             b->font_aktiv = 24;
             // Zero is a chosen value here, different from the alignment the other text rows set,
             // and must be read back like any other.
             b->align_aktiv = 0;
             b->can_index = 0x2020;
             return b;
         }},
        {"Spacer_Obj_TextFo",
         [] {
             auto* s = new Spacer_Obj_TextFo();
             fill_base(s);
             s->ySize = 12;
             return s;
         }},
        {"Line_Obj_TextFo",
         [] {
             auto* l = new Line_Obj_TextFo();
             fill_base(l);
             l->ySize = 3;
             return l;
         }},
        {"PontorLinkObj",
         [] {
             auto* p = new PontorLinkObj();
             fill_base(p);
             p->set_Mode(2);
             p->Ziel = 5;
             p->Text = "Hilfe";
             // The quotation marks inside the value must survive the way into the attribute and
             // back unchanged.
             p->url = "https://example.org/?a=\"1\"";
             p->newTab = 1;
             p->Sperre = 10;
             p->align = 2;
             p->invisible = 0;
             p->font_colour = 0x102030;
             p->Syntax = "s";
             p->Syntax2 = "t";
             return p;
         }},
        {"Quendel_Obj",
         [] {
             // Made by a static function instead of a constructor; the pointer it returns belongs
             // to the caller just like one from new. The last two texts differ only in the case of
             // one letter, so neither may be folded to one case or taken for the other.
             auto* q = Quendel_Obj::Quendel_Obj_syntax("Eingang", "20,0", "$d1e0", "$D1e0");
             fill_base(q);
             q->lockabel = 1;
             q->Einheit = 0;
             q->Sperre = 2;
             q->VorText = "T: ";
             q->align = 1;
             q->invisible = 0;
             q->font_colour = 0x3040FF;
             return q;
         }},
        {"CAN_Quendel_Obj",
         [] {
             auto* w = CAN_Quendel_Obj::CAN_Quendel_Obj_tree(32, 0x2010, 5, "Wert", "XXX");
             fill_base(w);
             w->Sperre = 1;
             w->NachText = " km/h";
             return w;
         }},
        {"Oriel_Mon_Obj",
         [] {
             auto* o = Oriel_Mon_Obj::Oriel_Mon_Obj_syntax("Link", "Hilfe", "s", "t");
             fill_base(o);
             // Has to stand after fill_base, which sets Sondertype to 3 for every object.
             o->Sondertype = Oriel_Mon_Obj::LINK;
             // The ampersand is a markup character in XML and must come back as a single
             // character.
             o->NachText = "https://example.org/?a=1&b=2";
             o->lockabel = 1;
             o->Analog_Digital = 1;
             return o;
         }},
        {"CAN_Oriel_Mon_Obj",
         [] {
             auto* w = CAN_Oriel_Mon_Obj::CAN_Oriel_Mon_Obj_tree(7, 0, "d7", "Pumpe", "XXX");
             fill_base(w);
             w->VorText = "Pumpe ";
             w->Analog_Digital = 1;
             return w;
         }},
        {"datObjekt",
         [] {
             auto* d = new datObjekt("/p/HV-Vazarizi/Regler.dat", "Regler.dat", 2, 5, 135);
             fill_base(d);
             return d;
         }},
    };
    return rows;
}

std::unique_ptr<wxXmlNode> to_xml(Objekt* o)
{
    // The caller owns the element, and with it the attributes and children that save_xml hangs on
    // it. The name is the same for original and copy, so it never makes their descriptions differ.
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    o->save_xml(e.get(), true, wxString(), nullptr);
    return e;
}

// Names and attributes (in order) of an element and all its children.
std::string describe(const wxXmlNode* n)
{
    // An element is written as its name, then its attributes and children in brackets. A Childs
    // element with one empty child reads "Childs(Child_1())".
    std::string s = n->GetName().utf8_string() + "(";
    // The in-memory file of a picture is named after the object.
    for (wxXmlAttribute* a = n->GetAttributes(); a; a = a->GetNext())
        s += a->GetName().utf8_string() + "=" +
             (a->GetName() == "memory" ? std::string("*") : a->GetValue().utf8_string()) + ";";
    // The recursion follows the order of the children, so two groups with the same children in
    // another order have different descriptions.
    for (wxXmlNode* c = n->GetChildren(); c; c = c->GetNext())
        s += describe(c);
    return s + ")";
}

}

TEST(Objektfabrik, EveryRegisteredClassHasARow)
{
    std::vector<wxString> mit_zeile;
    for (const Fabrikzeile& z : tabelle())
        mit_zeile.push_back(z.objekt_typ);
    // The registered names are expected in sorted order, so the table is sorted before the
    // comparison and its rows may stand in any order. Since whole lists are compared, a missing
    // row, a row too many and a doubled one all fail.
    std::sort(mit_zeile.begin(), mit_zeile.end());
    EXPECT_EQ(get_registrierte_Objekttypen(), mit_zeile);
}

TEST(Objektfabrik, EveryRowRoundTripsThroughXml)
{
    for (const Fabrikzeile& z : tabelle()) {
        // Deleted at the end of each round, together with the copy.
        std::unique_ptr<Objekt> original(z.beispiel());
        auto e = to_xml(original.get());
        // The name written must be the one the factory looks up, otherwise the object could be
        // saved but not loaded.
        EXPECT_EQ(e->GetAttribute("Objekt_Typ"), z.objekt_typ);
        std::unique_ptr<Objekt> kopie(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
        // Ends the whole test at the first class that cannot be created, because the lines below
        // dereference the copy.
        ASSERT_NE(kopie, nullptr) << z.objekt_typ;
        // typeid of a dereferenced pointer to a polymorphic class gives the class of the object
        // itself, so a base class created in place of the derived one fails.
        EXPECT_EQ(typeid(*kopie), typeid(*original)) << z.objekt_typ;
        // The copy is saved again and both XML forms are compared as text. That needs no
        // comparison operator in the classes, and a difference shows which attribute it concerns.
        EXPECT_EQ(describe(to_xml(kopie.get()).get()), describe(e.get())) << z.objekt_typ;
    }
}

TEST(Objektfabrik, NamesThatCreateNothing)
{
    // The collector reports when it goes, after the test's checks: answered here.
    struct Antwort
    {
        Antwort() { set_Meldungsbox([](const wxString&, const wxString&, long) { return int(wxOK); }); }
        ~Antwort() { set_Meldungsbox(nullptr); }
    } antwort;
    // Declared after antwort and therefore destroyed before it, so the message of the collector
    // still meets the answering function and no real box opens.
    Unbekannte_Objekttypen sammler;
    // No element means no name: this call returns null and adds nothing to the collector.
    EXPECT_EQ(create_Objekt_from_xml(nullptr, wxString(), false, nullptr), nullptr);
    // The names are matched exactly: "objekt" in lower case is not "Objekt".
    for (const char* typ : {"", "objekt", "wiz_accept_Obj", "Unbekannt", "can_dummy"}) {
        auto e = objtest::element({{"Objekt_Typ", typ}});
        EXPECT_EQ(create_Objekt_from_xml(e.get(), wxString(), false, nullptr), nullptr) << typ;
    }
    // An element without the Objekt_Typ attribute is treated like one with an empty name, so it
    // falls together with the "" already in the set.
    auto ohne = objtest::element({{"x_l", "5"}});
    EXPECT_EQ(create_Objekt_from_xml(ohne.get(), wxString(), false, nullptr), nullptr);
    // "can_dummy" is absent although it created nothing either: it is passed over without being
    // reported as unknown.
    EXPECT_EQ(sammler.get_Namen(), (std::set<wxString>{"", "objekt", "wiz_accept_Obj", "Unbekannt"}));
}

TEST(Objektfabrik, UnknownNamesAreReportedOnceByTheOutermostCollector)
{
    std::vector<std::pair<wxString, wxString>> boxen;  // text, caption
    // The function keeps a reference to boxen, so it must be taken out again before boxen goes out
    // of scope.
    set_Meldungsbox([&](const wxString& text, const wxString& caption, long) {
        boxen.push_back({text, caption});
        return int(wxOK);
    });
    {
        // As long as this collector lives, the inner ones stay silent and their names are left to
        // it. The block around it ends its life before the checks, because it reports in its
        // destructor.
        Unbekannte_Objekttypen aussen;
        for (int seite = 0; seite < 3; ++seite) {
            // Created and destroyed in each round, as when several pages are loaded within one
            // larger operation. The three rounds find the same name, which the message mentions
            // once.
            Unbekannte_Objekttypen innen;
            auto e = objtest::element({{"Objekt_Typ", "Fremd"}});
            create_Objekt_from_xml(e.get(), wxString(), false, nullptr);
        }
        // All three inner collectors are gone by now and none of them has shown a message.
        EXPECT_TRUE(boxen.empty());
    }
    // Stands before the first ASSERT, which may leave the test early and would otherwise leave
    // behind a function that refers to the destroyed boxen.
    set_Meldungsbox(nullptr);
    ASSERT_EQ(boxen.size(), 1u) << "one message";
    EXPECT_EQ(boxen[0].first, wxString::FromUTF8("Objekte unbekannter Art wurden beim Laden übergangen: \"Fremd\""));
    EXPECT_EQ(boxen[0].second, "HV-Vazarizi Message 3.006");
    // With no names there is no text, not a sentence with an empty list.
    EXPECT_EQ(Unbekannte_Objekttypen::Meldung({}), "");
}

TEST(GruppeXml, ExactFormWithNumberedChildren)
{
    Gruppe_Obj g{wxString()};
    g.add_Child(new Objekt(1, 2, 3, 4, "a", nullptr), true);
    g.add_Child(new Gruppe_Obj("b"), true);
    auto e = to_xml(&g);
    // The order counts too: first the fields of every object, then the group's own Type and
    // IsTemp, and Objekt_Typ last.
    EXPECT_EQ(objtest::attribute_names(e.get()),
              (std::vector<std::string>{"x_l", "y_o", "x_r", "y_u", "Sondertype", "Bezeichnung", "simple_bez",
                                        "Selectable", "Type", "IsTemp", "Objekt_Typ"}));
    wxXmlNode* childs = e->GetChildren();
    ASSERT_NE(childs, nullptr);
    EXPECT_EQ(childs->GetName(), "Childs");
    EXPECT_EQ(childs->GetAttributes(), nullptr);
    ASSERT_NE(childs->GetChildren(), nullptr);
    // The children are numbered from 1, not from 0, in the order in which they were added.
    EXPECT_EQ(childs->GetChildren()->GetName(), "Child_1");
    EXPECT_EQ(childs->GetChildren()->GetAttribute("Objekt_Typ"), "Objekt");
    ASSERT_NE(childs->GetChildren()->GetNext(), nullptr);
    EXPECT_EQ(childs->GetChildren()->GetNext()->GetName(), "Child_2");
    // The second child is a group without children and still writes its Childs element, so readers
    // find the element in an empty group too.
    EXPECT_EQ(childs->GetChildren()->GetNext()->GetChildren()->GetName(), "Childs");
}

TEST(GruppeXml, ForgivingRead)
{
    // IsTemp is not a number here and must be read as 1 without the group being refused.
    auto e = objtest::element({{"Objekt_Typ", "Gruppe_Obj"}, {"IsTemp", "x"}});
    // Neither the name of the container nor the names of the children in it decide anything when
    // reading; only Objekt_Typ does.
    auto* c = new wxXmlNode(wxXML_ELEMENT_NODE, "Beliebig");
    e->AddChild(c);
    auto* k1 = new wxXmlNode(wxXML_ELEMENT_NODE, "Irgendwas");
    k1->AddAttribute("Objekt_Typ", "Objekt");
    k1->AddAttribute("Bezeichnung", "eins");
    auto* k2 = new wxXmlNode(wxXML_ELEMENT_NODE, "Child_9");
    // An unknown class between two known ones: it is left out, and the reading goes on with the
    // next child.
    k2->AddAttribute("Objekt_Typ", "Fremd");
    auto* k3 = new wxXmlNode(wxXML_ELEMENT_NODE, "Child_1");
    k3->AddAttribute("Objekt_Typ", "Objekt");
    k3->AddAttribute("Bezeichnung", "zwei");
    c->AddChild(k1);
    c->AddChild(k2);
    c->AddChild(k3);
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
    auto* g = dynamic_cast<Gruppe_Obj*>(o.get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->get_IsTemp(), 1);
    // Three children in the XML, two in the group. They keep the order of the elements, not that
    // of the numbers in their names.
    ASSERT_EQ(g->count_Childs(), 2);
    EXPECT_EQ(g->get_Childs()->Bezeichnung, "eins");
    EXPECT_EQ(g->get_Childs()->get_next()->Bezeichnung, "zwei");
}

TEST(GruppeRahmen, WindowAndCrossingSelection)
{
    // The direction of the frame chooses the rule: x_l below x_r takes what lies strictly inside,
    // x_l above x_r takes whatever the frame touches. In the fourth case the frame spans 15 to 55,
    // which cuts A at 10 to 20 and C at 50 to 60; B lies wholly within but is not selectable.
    struct Fall { int x_l, y_o, x_r, y_u; bool force; int genommen; };
    // Objects: A 10..20 x 10..20, B 30..40 x 10..20 (not selectable), C 50..60 x 10..20.
    const Fall faelle[] = {
        {5, 5, 45, 25, false, 1},   // window: A inside; B not selectable
        {5, 5, 45, 25, true, 2},    // force takes B too
        {10, 5, 45, 25, false, 0},  // A's left edge on the frame: not strictly inside
        {55, 5, 15, 25, false, 2},  // drawn leftwards: crossing A and C
        {5, 5, 65, 15, false, 0},   // window cut at the bottom
    };
    for (const Fall& f : faelle) {
        objtest::Testseite seite;
        Objektliste* L = seite.aktuell;
        L->first = new objtest::Zaehlobjekt(10, 10, 10, 10);
        auto* b = new objtest::Zaehlobjekt(30, 10, 10, 10);
        b->Selectable = 0;
        L->first->set_next(b);
        b->set_next(new objtest::Zaehlobjekt(50, 10, 10, 10));
        auto* g = new Gruppe_Obj(wxString());
        g->x_l = f.x_l;
        g->y_o = f.y_o;
        g->x_r = f.x_r;
        g->y_u = f.y_u;
        // The group goes into the same list as the objects, so the list holds four entries before
        // the collecting starts.
        Gruppe_Obj::append_to_list(L->first, g);
        EXPECT_EQ(g->collect_Objekte(L, f.force), f.genommen) << f.x_l << "," << f.x_r;
        // Objects taken are moved, not copied: with two taken the list keeps 4 - 2 = 2 entries,
        // the group itself among them.
        EXPECT_EQ(L->count_Objekte(), 4 - f.genommen);
        EXPECT_EQ(g->count_Childs(), f.genommen);
    }
}

TEST(GruppeRahmen, TakeChildAtTakesTheTopmost)
{
    Gruppe_Obj g{wxString()};
    // a covers 0 to 20 and b 10 to 30 in both directions, so the point (15,15) lies in both and
    // (100,100) in neither.
    auto* a = new objtest::Zaehlobjekt(0, 0, 20, 20);
    auto* b = new objtest::Zaehlobjekt(10, 10, 20, 20);
    g.add_Child(a, true);
    g.add_Child(b, true);
    Objekt* liste = nullptr;
    EXPECT_EQ(g.take_Child_at(liste, 100, 100), 0);
    EXPECT_EQ(g.take_Child_at(liste, 15, 15), 1);
    // b was added last and therefore lies on top.
    EXPECT_EQ(liste, b);
    EXPECT_EQ(g.get_Childs(), a);
    // The link from a to b must be cut, or the group would still reach an object that now belongs
    // to the other list.
    EXPECT_EQ(a->get_next(), nullptr);
    // b has left the group and is no longer deleted with it, so the list it moved to is deleted
    // here; a goes with the group.
    Objektliste::delete_Objekte(liste);
}

}  // namespace Objektfabrik_test
