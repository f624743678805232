// The value-dependent interface-device text and the value-dependent link
// area: defaults, XML names and order, binary forms, copies, loading limits.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <memory>
#include <vector>
#include "Basis/uebersetzt.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Toggle_Link.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "objekt_testhilfen.h"

namespace Toggle_Objekte_test {

namespace {

// Names come back in document order, since wxXmlNode keeps its attributes as a linked list.
// Comparing the vector with an expected one therefore checks the order as well.
std::vector<wxString> attribute(const wxXmlNode* e)
{
    std::vector<wxString> namen;
    for (const wxXmlAttribute* a = e->GetAttributes(); a; a = a->GetNext())
        namen.push_back(a->GetName());
    return namen;
}

std::vector<const wxXmlNode*> kinder(const wxXmlNode* e)
{
    std::vector<const wxXmlNode*> k;
    for (const wxXmlNode* c = e->GetChildren(); c; c = c->GetNext())
        k.push_back(c);
    return k;
}

// Both classes write the same attributes, so one list serves them. Objekt_Typ comes last and is
// present only when the save is asked for it, as the inner save in XmlNamesAndOrder shows.
const std::vector<wxString> KOPF = {"x_l", "y_o", "x_r", "y_u", "Sondertype", "Bezeichnung", "simple_bez",
                                    "Selectable", "can_knoten", "can_index", "can_subindex", "dat_numb",
                                    "fkt_id", "fkt_typ", "dev_id", "anw_sp", "show_unit", "numb_comma",
                                    "anz", "typ", "preview", "can_bez", "Objekt_Typ"};

// An element "Objekt_0" of the class with `n` entry children named freely.
std::unique_ptr<wxXmlNode> Element(const char* klasse, const char* liste, int n, const char* attribut,
                                   const char* wert)
{
    // With Text and t as the last two arguments, child 3 gets value 103 and Text t3. The value
    // attribute goes in first and the free one second; a test below walks the attributes in that
    // order. Each raw node belongs to its parent after AddChild, so the returned root frees the
    // tree.
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    e->AddAttribute("Objekt_Typ", klasse);
    auto* l = new wxXmlNode(wxXML_ELEMENT_NODE, liste);
    for (int i = 0; i < n; ++i) {
        auto* c = new wxXmlNode(wxXML_ELEMENT_NODE, wxString::Format("Irgendwas%d", i));
        add_xml_int(c, "value", 100 + i);
        c->AddAttribute(attribut, wxString::Format("%s%d", wert, i));
        l->AddChild(c);
    }
    e->AddChild(l);
    return e;
}

// Both offer the base entries, "Im Auswahlbaum suchen" and "Eigenschaften...".
void pruefe_Menue(Objekt& o)
{
    // The menu entries are tested by number from 0 to 29, so inserting or renumbering an
    // enumerator can shift the expected set. The failing number is printed through << m.
    for (int m = 0; m < 30; ++m)
        EXPECT_EQ(o.has_Menuepunkt(Menuepunkt(m)),
                  m == 0 || m == 13 || m == 14 || m == 15 || m == 17 || m == 23 || m == 24 || m == 25)
            << m;
}

// Loads the element and hands the result over as T. For another class it records a failure,
// deletes the object and returns null, so callers check the pointer before use. EXPECT is used
// because a fatal ASSERT needs a function returning void.
template <class T>
std::unique_ptr<T> geladen(wxXmlNode* e)
{
    Objekt* o = create_Objekt_from_xml(e, wxString(), false, nullptr);
    T* t = dynamic_cast<T*>(o);
    EXPECT_NE(t, nullptr);
    if (!t)
        delete o;
    return std::unique_ptr<T>(t);
}

}  // namespace

TEST(Toggle_Text_Obj, NewObjectDefaults)
{
    Toggle_Text_Obj t;
    EXPECT_EQ(t.anz, 2);
    EXPECT_EQ(t.typ, 0);
    EXPECT_EQ(t.preview, 0);
    // All ten entries are set up, not just the two in use, so raising anz later brings up usable
    // states. The texts are compared through uebersetzt and so do not depend on the language.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(t.values[i], i);
        EXPECT_EQ(t.entries[i].Text, uebersetzt("Text"));
        EXPECT_EQ(t.entries[i].back_colour, 65151u);
        EXPECT_EQ(t.entries[i].invisible, 1u);
        EXPECT_EQ(t.entries[i].max_Text_length, -1);
    }
    EXPECT_EQ(t.Sondertype, 100);
    EXPECT_EQ(t.Sperre, 10);
    EXPECT_EQ(t.Text, uebersetzt("Text"));
    EXPECT_EQ(t.Bezeichnung, uebersetzt("animierter Text"));
    EXPECT_EQ(t.can_knoten, -1);
    EXPECT_EQ(t.get_Position_mode(), 0);
    pruefe_Menue(t);
}

TEST(Toggle_Text_Obj, PreviewShowsItsEntryWhateverTheCount)
{
    Toggle_Text_Obj t;
    t.anz = 3;
    // State 5 lies past the count of 3 and is shown all the same. show_preview copies the entry's
    // fields into the object's own text fields, and get_Anzeigetext then gives that text; VorText
    // does not turn up in it.
    t.preview = 5;
    t.entries[5].Text = "fünf";
    t.entries[5].font_colour = 0x123456;
    t.entries[5].align = 2;
    t.entries[5].invisible = 0;
    t.entries[5].VorText = "vor";
    t.show_preview();
    EXPECT_EQ(t.Text, "fünf");
    EXPECT_EQ(t.font_colour, 0x123456u);
    EXPECT_EQ(t.align, 2u);
    EXPECT_EQ(t.invisible, 0u);
    EXPECT_EQ(t.get_Anzeigetext(), "fünf");
}

TEST(Toggle_Text_Obj, XmlNamesAndOrder)
{
    Toggle_Text_Obj t;
    t.anz = 3;
    t.values[0] = 10, t.values[1] = 20, t.values[2] = 30;
    t.entries[1].Text = "b";
    t.entries[1].align = 1, t.entries[1].font_colour = 255, t.entries[1].back_colour = 7, t.entries[1].invisible = 0;
    auto e = objtest::to_xml(t);
    EXPECT_EQ(attribute(e.get()), KOPF);
    EXPECT_EQ(e->GetAttribute("Objekt_Typ"), "Toggle_Text_Obj");
    const auto k = kinder(e.get());
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0]->GetName(), "Texte");
    const auto texte = kinder(k[0]);
    ASSERT_EQ(texte.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texte[i]->GetName(), wxString::Format("Text_%d", i));
        EXPECT_EQ(attribute(texte[i]), (std::vector<wxString>{"value", "txt", "font", "align", "font_colour",
                                                              "colour", "invisible"}));
        EXPECT_EQ(texte[i]->GetAttribute("value"), wxString::Format("%d", 10 * (i + 1)));
    }
    EXPECT_EQ(texte[1]->GetAttribute("txt"), "b");
    EXPECT_EQ(texte[1]->GetAttribute("align"), "1");
    EXPECT_EQ(texte[1]->GetAttribute("font_colour"), "255");
    EXPECT_EQ(texte[1]->GetAttribute("colour"), "7");
    EXPECT_EQ(texte[1]->GetAttribute("invisible"), "0");
    EXPECT_EQ(texte[1]->GetAttribute("font"), convert_font_to_legacy(t.entries[1].get_font_desc()));

    auto inner = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    t.save_xml(inner.get(), false, wxString(), nullptr);
    EXPECT_FALSE(inner->HasAttribute("Objekt_Typ"));
}

TEST(Toggle_Text_Obj, XmlRoundTripLosesTheTextObjectsOwnFields)
{
    Toggle_Text_Obj t;
    t.anz = 3, t.typ = 1, t.preview = 2, t.can_bez = "Kessel";
    t.can_knoten = 5, t.can_index = 42, t.can_subindex = 1, t.dev_id = 32;
    t.values[1] = 77;
    t.entries[2].Text = "heiß";
    t.entries[2].set_font_desc(t.entries[0].get_font_desc());
    // Slot 4 is past the count of 3, so it is not written and the loaded object has the default
    // text there.
    t.entries[4].Text = "nicht gespeichert";
    // These fields of the object itself have no place in the XML. After loading they stand at
    // their defaults: lockabel 0, Einheit 1, Sperre 10 and empty syntax strings. The binary form
    // does carry the first four.
    t.lockabel = 3, t.Einheit = 0, t.Syntax = "s", t.Syntax2 = "s2", t.Sperre = 2;
    auto n = objtest::through_xml(t);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->anz, 3);
    EXPECT_EQ(n->typ, 1);
    EXPECT_EQ(n->preview, 2);
    EXPECT_EQ(n->can_bez, "Kessel");
    EXPECT_EQ(n->can_index, 42);
    EXPECT_EQ(n->values[1], 77);
    EXPECT_EQ(n->entries[2].Text, "heiß");
    EXPECT_EQ(n->entries[2].get_font_desc(), t.entries[2].get_font_desc());
    EXPECT_EQ(n->entries[4].Text, uebersetzt("Text"));
    EXPECT_EQ(n->lockabel, 0);
    EXPECT_EQ(n->Einheit, 1);
    EXPECT_EQ(n->Syntax, "");
    EXPECT_EQ(n->Syntax2, "");
    EXPECT_EQ(n->Sperre, 10);
}

TEST(Toggle_Text_Obj, LoadingTakesAtMostTenChildrenByOrderAndOlderNames)
{
    // Children 10 and 11 have no slot and are dropped, so the last one read is number 9 with value
    // 109. The attribute is Text, where saving writes txt.
    auto e = Element("Toggle_Text_Obj", "Texte", 12, "Text", "t");
    e->AddAttribute("anz", "10");
    auto t = geladen<Toggle_Text_Obj>(e.get());
    ASSERT_TRUE(t);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(t->values[i], 100 + i);
        EXPECT_EQ(t->entries[i].Text, wxString::Format("t%d", i));
    }
    // "back_colour" is read as well as "colour".
    auto f = Element("Toggle_Text_Obj", "X", 1, "back_colour", "");
    // Walks from the root to the list, its first entry, then past the value attribute to
    // back_colour. Element had set that to 0, which the 99 replaces.
    f->GetChildren()->GetChildren()->GetAttributes()->GetNext()->SetValue("99");
    auto u = geladen<Toggle_Text_Obj>(f.get());
    ASSERT_TRUE(u);
    EXPECT_EQ(u->entries[0].back_colour, 99u);

    // No child: the defaults stay.
    auto leer = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    leer->AddAttribute("Objekt_Typ", "Toggle_Text_Obj");
    auto v = geladen<Toggle_Text_Obj>(leer.get());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->values[3], 3);
    EXPECT_EQ(v->entries[0].Text, uebersetzt("Text"));
}

TEST(Toggle_Basis, CountAndPreviewFromAFileAreClamped)
{
    const struct
    {
        const char *anz, *preview;
        int32_t erwartet_anz, erwartet_preview;
    } faelle[] = {{"1", "-1", 2, 0}, {"11", "10", 10, 9}, {"5", "4", 5, 4}, {"-7", "99", 2, 9}, {"x", "y", 2, 0}};
    // anz is held to 2 to 10 and preview to 0 to 9, each on its own: -7 and 99 give 2 states with
    // preview 9, so preview may exceed the count. Text that is no number ends at 2 and 0.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.anz);
        for (const char* klasse : {"Toggle_Text_Obj", "Toggle_Link"}) {
            auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
            e->AddAttribute("Objekt_Typ", klasse);
            e->AddAttribute("anz", f.anz);
            e->AddAttribute("preview", f.preview);
            std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
            auto* t = dynamic_cast<Toggle_Basis*>(o.get());
            ASSERT_TRUE(t);
            EXPECT_EQ(t->anz, f.erwartet_anz);
            EXPECT_EQ(t->preview, f.erwartet_preview);
        }
    }
}

TEST(Toggle_Text_Obj, BinaryFormCarriesTheOwnPartsButNotTheEntries)
{
    Toggle_Text_Obj t;
    t.x_l = 7, t.y_o = 8;
    t.typ = 1, t.anz = 4, t.preview = 3, t.can_bez = "Wert";
    t.can_knoten = 5, t.can_index = 42;
    t.lockabel = 2, t.Syntax = "a", t.Syntax2 = "b", t.Einheit = 0;
    t.values[0] = 50;
    t.entries[0].Text = "weg";
    Objektpuffer b;
    t.scatter_all(b);
    // Objekt part, ten bus ints, typ, anz, preview, can_bez, then the own fields.
    Objektpuffer erwartet;
    t.Objekt::scatter(erwartet);
    // can_knoten 5 and can_index 42 lead the ten bus numbers; the other eight are still at their
    // defaults. The element type is spelled out so that each number is written at the width the
    // object uses.
    for (int32_t v : {5, 42, -1, -1, -1, -1, -1, 0, 1, -1})
        scatter_value(erwartet, v);
    for (int32_t v : {1, 4, 3})
        scatter_value(erwartet, v);
    scatter_string(erwartet, "Wert");
    scatter_value(erwartet, int32_t(2));
    scatter_string(erwartet, "a");
    scatter_string(erwartet, "b");
    scatter_value(erwartet, int32_t(0));
    EXPECT_EQ(objtest::bytes(b), objtest::bytes(erwartet));

    auto n = objtest::through_binary(t);
    EXPECT_EQ(n->x_l, 7);
    EXPECT_EQ(n->typ, 1);
    EXPECT_EQ(n->anz, 4);
    EXPECT_EQ(n->preview, 3);
    EXPECT_EQ(n->can_bez, "Wert");
    EXPECT_EQ(n->can_index, 42);
    EXPECT_EQ(n->Syntax2, "b");
    EXPECT_EQ(n->Einheit, 0);
    // The source had 50 and weg in slot 0; the new object has its defaults there, because the
    // binary form leaves the entries out. A copy that must keep all of them has to go through
    // clone or copy_to.
    EXPECT_EQ(n->values[0], 0);
    EXPECT_EQ(n->entries[0].Text, uebersetzt("Text"));

    // A virtual call of any part's binary writer adds nothing.
    Objektpuffer leer;
    // A call through a part reference is dispatched virtually and writes nothing, while the
    // qualified t.Objekt::scatter above wrote that part. Calling scatter on a base reference is
    // therefore no way to serialise the object; scatter_all is.
    static_cast<Objekt&>(t).scatter(leer);
    static_cast<Toggle_Basis&>(t).scatter(leer);
    static_cast<Text_attributes&>(t).scatter(leer);
    EXPECT_EQ(leer.GetDataLen(), 0u);
}

TEST(Toggle_Text_Obj, CopiesKeepAllTenEntries)
{
    Toggle_Text_Obj t;
    t.entries[9].Text = "neun";
    // Slot 9 is past the default count of 2: copies take the whole arrays, unlike the XML form.
    t.values[9] = 99;
    std::unique_ptr<Objekt> c(t.clone());
    auto* k = dynamic_cast<Toggle_Text_Obj*>(c.get());
    ASSERT_TRUE(k);
    EXPECT_EQ(k->entries[9].Text, "neun");
    EXPECT_EQ(k->values[9], 99);
    Objekt* tail = nullptr;
    t.copy_to(tail);
    std::unique_ptr<Objekt> kopie(tail);
    auto* l = dynamic_cast<Toggle_Text_Obj*>(tail);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->entries[9].Text, "neun");
    EXPECT_EQ(l->get_next(), nullptr);
}

TEST(Toggle_Link, NewObjectDefaults)
{
    Toggle_Link l;
    EXPECT_EQ(l.Bezeichnung, uebersetzt("wertabhängige Link Fläche"));
    EXPECT_EQ(l.x_l, 0);
    EXPECT_EQ(l.y_o, 0);
    EXPECT_EQ(l.x_r, 50);
    EXPECT_EQ(l.y_u, 50);
    EXPECT_EQ(l.anz, 2);
    EXPECT_EQ(l.typ, 0);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(l.values[i], i);
        EXPECT_EQ(l.Links[i].Ziel, -1);
        EXPECT_EQ(l.Links[i].Pfad, "");
    }
    EXPECT_EQ(l.get_Position_mode(), 1);
    EXPECT_EQ(l.get_Linkart(), Link_Basis::WERT_LINK);
    pruefe_Menue(l);
}

TEST(Toggle_Link, XmlNamesOrderAndRoundTrip)
{
    Toggle_Link l;
    l.anz = 3;
    l.values[0] = 10, l.values[1] = 20, l.values[2] = 30;
    l.Links[0].Ziel = 2, l.Links[1].Ziel = -1, l.Links[2].Ziel = 5;
    l.Links[2].Pfad = "p";
    l.Links[3].Ziel = 8;
    l.Ziel = 4;  // the own link part is not saved
    auto e = objtest::to_xml(l);
    EXPECT_EQ(attribute(e.get()), KOPF);
    EXPECT_EQ(e->GetAttribute("Objekt_Typ"), "Toggle_Link");
    const auto k = kinder(e.get());
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0]->GetName(), "Links");
    const auto links = kinder(k[0]);
    ASSERT_EQ(links.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(links[i]->GetName(), wxString::Format("Link_%d", i));
        EXPECT_EQ(attribute(links[i]), (std::vector<wxString>{"value", "Ziel", "Pfad"}));
    }
    EXPECT_EQ(links[2]->GetAttribute("value"), "30");
    EXPECT_EQ(links[2]->GetAttribute("Ziel"), "5");
    EXPECT_EQ(links[2]->GetAttribute("Pfad"), "p");

    auto n = objtest::through_xml(l);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->anz, 3);
    EXPECT_EQ(n->Links[0].Ziel, 2);
    EXPECT_EQ(n->Links[2].Pfad, "p");
    EXPECT_EQ(n->values[2], 30);
    EXPECT_EQ(n->Links[3].Ziel, -1);
    EXPECT_EQ(n->Ziel, -1);
}

TEST(Toggle_Link, LoadingFillsEntriesByOrderKeepsMissingValues)
{
    auto e = Element("Toggle_Link", "Ziele", 11, "Pfad", "p");
    // The second child has no "value": its threshold keeps the default.
    wxXmlNode* zweites = e->GetChildren()->GetChildren()->GetNext();
    // Only that threshold falls back, to its index 1. Neighbouring entries do not move up, so slot
    // 9 still gets 109 and p9, and the eleventh child is dropped.
    zweites->DeleteAttribute("value");
    auto l = geladen<Toggle_Link>(e.get());
    ASSERT_TRUE(l);
    EXPECT_EQ(l->values[0], 100);
    EXPECT_EQ(l->values[1], 1);
    EXPECT_EQ(l->values[9], 109);
    EXPECT_EQ(l->Links[9].Pfad, "p9");
}

TEST(Toggle_Link, BinaryFormAndCopies)
{
    Toggle_Link l;
    l.x_l = 3, l.x_r = 40;
    l.typ = 1, l.anz = 3, l.preview = 1, l.can_bez = "V";
    l.Ziel = 6, l.Pfad = "eigen";
    l.Links[0].Ziel = 3, l.Links[1].Ziel = 1, l.Links[2].Ziel = 4;
    l.values[0] = 40;
    Objektpuffer b;
    l.scatter_all(b);
    Objektpuffer erwartet;
    l.Objekt::scatter(erwartet);
    for (int32_t v : {-1, -1, -1, -1, -1, -1, -1, 0, 1, -1})
        scatter_value(erwartet, v);
    for (int32_t v : {1, 3, 1})
        scatter_value(erwartet, v);
    scatter_string(erwartet, "V");
    // The area's own target and path are part of the binary form, although XML leaves them out.
    // The reverse holds for the link entries, which XML carries for the states in use.
    scatter_value(erwartet, int32_t(6));
    scatter_string(erwartet, "eigen");
    EXPECT_EQ(objtest::bytes(b), objtest::bytes(erwartet));

    auto n = objtest::through_binary(l);
    EXPECT_EQ(n->x_r, 40);
    EXPECT_EQ(n->anz, 3);
    EXPECT_EQ(n->typ, 1);
    EXPECT_EQ(n->can_bez, "V");
    EXPECT_EQ(n->Ziel, 6);
    EXPECT_EQ(n->Pfad, "eigen");
    EXPECT_EQ(n->Links[0].Ziel, -1);
    EXPECT_EQ(n->values[0], 0);

    std::unique_ptr<Objekt> c(l.clone());
    auto* k = dynamic_cast<Toggle_Link*>(c.get());
    ASSERT_TRUE(k);
    EXPECT_EQ(k->Links[2].Ziel, 4);
    EXPECT_EQ(k->values[0], 40);
    k->Links[2].Ziel = 9;
    EXPECT_EQ(l.Links[2].Ziel, 4);

    Objekt erstes;
    // With a chain already there, the copy is linked behind erstes and tail moves on to it; with a
    // null tail, as in the text object's test, the copy starts a chain.
    Objekt* tail = &erstes;
    l.copy_to(tail);
    std::unique_ptr<Objekt> kopie(tail);
    EXPECT_EQ(erstes.get_next(), tail);
    EXPECT_EQ(tail->get_next(), nullptr);
    EXPECT_EQ(dynamic_cast<Toggle_Link*>(tail)->Links[1].Ziel, 1);
    // kopie frees the copy at the end of the test. The stack object lets go of it first, so its
    // next pointer does not outlive the copy.
    erstes.set_next(nullptr);
}

TEST(Toggle_Link, TargetsOfTheStatesInUse)
{
    Toggle_Link l;
    // With anz at 2 the target 5 in slot 2 is set but not in use: has_Link_to denies it and the
    // walk skips it. The callback gets a reference, so a caller can also rewrite targets.
    l.anz = 2;
    l.Links[0].Ziel = 2, l.Links[1].Ziel = 4, l.Links[2].Ziel = 5;
    EXPECT_TRUE(l.has_Link_to(4));
    EXPECT_FALSE(l.has_Link_to(5));
    std::vector<int32_t> gesehen;
    l.fuer_alle_Ziele([&](int32_t& z) { gesehen.push_back(z); });
    EXPECT_EQ(gesehen, (std::vector<int32_t>{2, 4}));
}

TEST(Toggle_Link, WebExampleByteForByte)
{
    Toggle_Link l;
    l.x_l = 10, l.y_o = 20, l.x_r = 60, l.y_u = 50;
    l.anz = 3;
    l.values[0] = 10, l.values[1] = 20;
    l.Links[0].Ziel = 2, l.Links[1].Ziel = -1, l.Links[2].Ziel = 5;
    l.can_knoten = 5, l.can_index = 42, l.can_subindex = 1, l.dev_id = 32;
    wxString html, cgi;
    // Both writers take the object's number from the counter and raise it by one. They have to
    // start equal, here at 4, so that the rules for #pos4 and its states meet the divs with the
    // same ids.
    int n = 4, m = 4;
    l.write_html_css(html, n);
    l.write_cgi(cgi, m, 1);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(m, 5);
    // The box is 60 - 10 = 50 wide and 50 - 20 = 30 high. The state rules start at 0, 0 because
    // the state divs lie inside the outer one.
    EXPECT_EQ(html,
              "#pos4{position:absolute; top:20px; left:10px; width:50px; height:30px; cursor:pointer;}\n"
              "#pos4_0{position:absolute; top:0px; left:0px; width:50px; height:30px;}\n"
              "#pos4_1{position:absolute; top:0px; left:0px; width:50px; height:30px;}\n"
              "#pos4_2{position:absolute; top:0px; left:0px; width:50px; height:30px;}\n");
    // In the address line index 42 appears in hex as 002A, node 5 as 05 and dev_id 32 as 20. The
    // thresholds 10 and 20 go into bis; the last state gets neither bis nor hide. Target -1
    // becomes a reload.
    EXPECT_EQ(cgi,
              "t <div id=\"pos4\" class=\"\n"
              "c o c 201002A0520\n"
              "t \">\n"
              "t <div id=\"pos4_0\" onClick=\"location.href='schema.html#2'\" class=\"hide\" bis=\"10\"></div>\n"
              "t <div id=\"pos4_1\" onClick=\"reload();\" class=\"hide\" bis=\"20\"></div>\n"
              "t <div id=\"pos4_2\" onClick=\"location.href='schema.html#5'\"></div>\n"
              "t </div>\n");
}

TEST(Toggle_Link, WebKindsOwnPageAndUnboundAddress)
{
    Toggle_Link l;
    l.typ = 1, l.anz = 5;
    l.Links[0].Ziel = 3, l.Links[1].Ziel = 7;
    wxString html, cgi;
    int n = 0;
    // The same counter runs through both writers here: the style rules take 0 and the page code
    // takes 1, hence pos1 in the text below and n at 2.
    l.write_html_css(html, n);
    // Five state rules for the digital kind, but two state divs; page 3 is the own page.
    EXPECT_EQ(html.Freq('\n'), 6u);
    l.write_cgi(cgi, n, 3);
    EXPECT_EQ(n, 2);
    // The third argument was page 3, so target 3 becomes a reload and 7 a jump. With no bus
    // address set, the 2 is followed by 32 times F.
    EXPECT_EQ(cgi,
              "t <div id=\"pos1\" class=\"\n"
              "c o c 2" + wxString('F', 32) + "\n"
              "t \">\n"
              "t <div id=\"pos1_0\" onClick=\"reload();\" class=\"hide\" bis=\"0\"></div>\n"
              "t <div id=\"pos1_1\" onClick=\"location.href='schema.html#7'\"></div>\n"
              "t </div>\n");
}

}  // namespace Toggle_Objekte_test
