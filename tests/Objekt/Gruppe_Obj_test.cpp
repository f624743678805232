// Groups: scaling into a new rectangle, removing children, the nested XML
// form and the in-memory drag document.
#include <gtest/gtest.h>
#include <wx/fs_mem.h>
#include <wx/log.h>
#include <wx/xml/xml.h>
#include <memory>
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Seitenschnittstelle.h"
#include "objekt_testhilfen.h"

namespace Gruppe_Obj_test {

namespace {

// An object with a chosen position mode.
class Modusobjekt : public objtest::Zaehlobjekt
{
public:
    // The answer that decides how the child follows when its group is given a new rectangle: 1
    // scales its edges, 0 moves it at its old size, -1 leaves it where it is.
    int modus;
    Modusobjekt(int x, int y, int w, int h, int m) : Zaehlobjekt(x, y, w, h), modus(m) {}
    int get_Position_mode() override { return modus; }
};

// Puts the four edges into one string, "x_l,y_o-x_r,y_u", so that a single failed comparison shows
// the whole rectangle.
std::string rect(const Objekt* o)
{
    return std::to_string(o->x_l) + "," + std::to_string(o->y_o) + "-" + std::to_string(o->x_r) + "," +
           std::to_string(o->y_u);
}

// Flattens an element recursively to name(attribute=value;...children). Attributes and children
// keep their stored order, so two equal strings also mean equal order; the text content of nodes
// is not included.
std::string describe(const wxXmlNode* n)
{
    std::string s = n->GetName().utf8_string() + "(";
    for (wxXmlAttribute* a = n->GetAttributes(); a; a = a->GetNext())
        s += a->GetName().utf8_string() + "=" + a->GetValue().utf8_string() + ";";
    for (wxXmlNode* c = n->GetChildren(); c; c = c->GetNext())
        s += describe(c);
    return s + ")";
}

}  // namespace

TEST(GruppeSkalieren, ChildrenFollowThePositionMode)
{
    // With factor 0.5 the right edge 33 becomes 16.5 and is cut to 16. In mode 0 only the corner
    // is scaled, to (5,5), and the size 23 x 20 is added back, giving 28,25. In the last case x
    // doubles from the new left edge, 100 + 2 * 33 = 166, while y keeps factor 1, 200 + 30 = 230.
    struct Fall { int modus; int x, y, w, h; const char* erwartet; };
    // Group (0,0)-(100,100) scaled to (0,0) 50 x 50; the child stands at (10,10)-(33,30).
    const Fall faelle[] = {
        {1, 0, 0, 50, 50, "5,5-16,15"},     // edges scaled, truncated
        {0, 0, 0, 50, 50, "5,5-28,25"},     // moves, keeps its size
        {-1, 0, 0, 50, 50, "10,10-33,30"},  // left alone
        {1, 100, 200, 200, 100, "120,210-166,230"},
    };
    for (const Fall& f : faelle) {
        Gruppe_Obj g{wxString()};
        // This child only stretches the group to (0,0)-(100,100). Without it the bounds would
        // shrink to the tested child and the factors would be different; mode -1 keeps it out of
        // the scaling.
        g.add_Child(new Modusobjekt(0, 0, 100, 100, -1), true);
        auto* kind = new Modusobjekt(10, 10, 23, 20, f.modus);
        g.add_Child(kind, true);
        // Must come before set_rect, which scales from the group's current bounds to the new ones.
        g.update_bounds();
        g.set_rect(f.x, f.y, f.w, f.h);
        EXPECT_EQ(rect(kind), f.erwartet) << f.modus;
    }
}

TEST(GruppeSkalieren, NestedGroupsScaleRecursively)
{
    Gruppe_Obj g{wxString()};
    auto* innen = new Gruppe_Obj("innen");
    auto* a = new Modusobjekt(50, 50, 50, 50, 1);
    innen->add_Child(a, true);
    auto* b = new Modusobjekt(0, 0, 10, 10, 1);
    g.add_Child(b, true);
    g.add_Child(innen, true);
    g.update_bounds();
    // The outer group answers with a mode of its own, different from the three that the plain
    // children use.
    EXPECT_EQ(g.get_Position_mode(), 2);
    g.set_rect(0, 0, 50, 50);
    // The inner group's child is scaled in the outer group's coordinates: 50 becomes 25 and 100
    // becomes 50, halved once and not a second time by the inner group.
    EXPECT_EQ(rect(a), "25,25-50,50");
    EXPECT_EQ(rect(b), "0,0-5,5");
}

TEST(GruppeSkalieren, ZeroExtentKeepsOffsetsUnscaled)
{
    // A group of one vertical line: width 0.
    Gruppe_Obj g{wxString()};
    auto* linie = new Modusobjekt(10, 0, 0, 100, 1);
    g.add_Child(linie, true);
    g.update_bounds();
    g.set_rect(30, 0, 80, 50);
    // The old width 0 cannot serve as a divisor, so the horizontal offset 0 is just added to the
    // new left edge: both x edges are 30, although the new width is 80. The height still scales,
    // from 100 to 50.
    EXPECT_EQ(rect(linie), "30,0-30,50");
}

TEST(GruppeKinder, DeleteAndRemoveUnsupported)
{
    // Taken before the first object is made, so that the final check counts only what this test
    // leaves alive.
    const int vorher = objtest::Zaehlobjekt::lebend;
    Gruppe_Obj g{wxString()};
    auto* a = new objtest::Zaehlobjekt(0, 0, 1, 1);
    auto* b = new objtest::Zaehlobjekt(0, 0, 1, 1);
    g.add_Child(a, true);
    g.add_Child(b, true);
    objtest::Zaehlobjekt fremd(0, 0, 1, 1);
    // An object that is not in the group is ignored. It lives on the stack, so deleting it here
    // would be fatal.
    g.delete_Child(&fremd);
    EXPECT_EQ(g.count_Childs(), 2);
    g.delete_Child(a);
    EXPECT_EQ(g.count_Childs(), 1);
    // Removing the first child must move the head of the list on to the next one.
    EXPECT_EQ(g.get_Childs(), b);
    objtest::Testseite seite;
    // The page's answer decides whether a child may stay: 1 keeps it, 0 has it removed. The return
    // value is the number removed.
    seite.antwort = 1;
    EXPECT_EQ(g.remove_unsupported_Childs(&seite), 0);
    g.add_Child(new objtest::Zaehlobjekt(0, 0, 1, 1), true);
    seite.antwort = 0;
    EXPECT_EQ(g.remove_unsupported_Childs(&seite), 2);
    EXPECT_EQ(g.get_Childs(), nullptr);
    // The group owns its children: deleting or removing one also frees it, so neither the heap
    // objects made here nor b remain.
    EXPECT_EQ(objtest::Zaehlobjekt::lebend, vorher + 1);  // only `fremd`
}

TEST(GruppeXml, NestedGroupsAndEmptyChilds)
{
    Gruppe_Obj g{wxString()};
    g.set_IsTemp(4);
    g.set_Type(2);
    for (int i = 0; i < 2; ++i) {
        auto* innen = new Gruppe_Obj(wxString::Format("g%d", i));
        innen->add_Child(new Rectangle_Obj(), true);
        innen->add_Child(new Circle_Obj(), true);
        g.add_Child(innen, true);
    }
    g.add_Child(new Gruppe_Obj("leer"), true);
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    g.save_xml(e.get(), true, wxString(), nullptr);
    const std::string form = describe(e.get());
    // Pins the order in which the attributes are written, which is not the order of the setters
    // above.
    EXPECT_NE(form.find("Type=2;IsTemp=4;Objekt_Typ=Gruppe_Obj;Childs("), std::string::npos);
    wxXmlNode* childs = e->GetChildren();
    ASSERT_NE(childs, nullptr);
    wxXmlNode* c1 = childs->GetChildren();
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(c1->GetName(), "Child_1");
    EXPECT_EQ(c1->GetChildren()->GetName(), "Childs");
    // Numbering starts again at 1 inside each nested group.
    EXPECT_EQ(c1->GetChildren()->GetChildren()->GetName(), "Child_1");
    EXPECT_EQ(c1->GetChildren()->GetChildren()->GetAttribute("Objekt_Typ"), "Rectangle_Obj");
    EXPECT_EQ(c1->GetChildren()->GetChildren()->GetNext()->GetName(), "Child_2");
    EXPECT_EQ(c1->GetChildren()->GetChildren()->GetNext()->GetAttribute("Objekt_Typ"), "Circle_Obj");
    wxXmlNode* c3 = c1->GetNext()->GetNext();
    ASSERT_NE(c3, nullptr);
    EXPECT_EQ(c3->GetName(), "Child_3");
    ASSERT_NE(c3->GetChildren(), nullptr);
    EXPECT_EQ(c3->GetChildren()->GetName(), "Childs");
    // An empty group still writes its Childs element, just without content.
    EXPECT_EQ(c3->GetChildren()->GetChildren(), nullptr);

    std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
    auto* k = dynamic_cast<Gruppe_Obj*>(o.get());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->get_IsTemp(), 4);
    EXPECT_EQ(k->get_Type(), 2);
    auto wieder = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    k->save_xml(wieder.get(), true, wxString(), nullptr);
    // Reading and writing again must give the identical string, which covers both nested levels
    // and the empty group in one comparison.
    EXPECT_EQ(describe(wieder.get()), form);
}

TEST(GruppeZiehen, DragDocumentCarriesTheGroup)
{
    {
        wxLogNull still;
        // The memory file system is shared by the whole process, so an earlier test may have left
        // a document under this name. Removing a missing file logs an error, which wxLogNull keeps
        // quiet.
        wxMemoryFSHandler::RemoveFile(Gruppe_Obj::drag_document_name());
    }
    Objektpuffer leer;
    EXPECT_EQ(Gruppe_Obj::create_from_binary(leer), nullptr) << "no document yet";

    Gruppe_Obj erste("erste");
    erste.add_Child(new Rectangle_Obj(), true);
    Objektpuffer b1;
    // scatter_all also stores the group as the drag document. There is just one such document, so
    // the second group's call below replaces this one.
    erste.scatter_all(b1);

    Gruppe_Obj zweite("zweite");
    zweite.set_IsTemp(5);
    zweite.add_Child(new Circle_Obj(), true);
    zweite.add_Child(new Rectangle_Obj(), true);
    zweite.update_bounds();
    // Set after update_bounds, which would otherwise overwrite it with the edge computed from the
    // children.
    zweite.x_l = 7;
    zweite.Selectable = 0;
    Objektpuffer b2;
    zweite.scatter_all(b2);

    // The buffer carries only the object part; the document is the second group's.
    Objektpuffer nur_objekt;
    // The qualified call bypasses the group's override, giving the length of the plain object part
    // for comparison.
    zweite.Objekt::scatter(nur_objekt);
    EXPECT_EQ(b2.GetDataLen(), nur_objekt.GetDataLen());

    // Pairs the first group's buffer with the second group's document on purpose, to show which
    // values come from where: two children and IsTemp 5 from the document, name and Selectable
    // from the buffer.
    std::unique_ptr<Gruppe_Obj> k(Gruppe_Obj::create_from_binary(b1));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->count_Childs(), 2);
    EXPECT_EQ(k->get_IsTemp(), 5);
    EXPECT_EQ(k->Bezeichnung, "erste");  // object part from the buffer
    EXPECT_EQ(k->Selectable, 1);

    // Reading does not use up the document, so a second object can be built from it.
    std::unique_ptr<Gruppe_Obj> k2(Gruppe_Obj::create_from_binary(b2));
    ASSERT_NE(k2, nullptr);
    EXPECT_EQ(k2->Bezeichnung, "zweite");
    EXPECT_EQ(k2->x_l, 7);
    EXPECT_EQ(k2->Selectable, 0);
}

TEST(GruppeZiehen, DocumentOfAnotherClassGivesNull)
{
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HV-Objekt Version=\"1.0\"><Objekte>"
        "<Objekt_0 Objekt_Typ=\"Rectangle_Obj\"/></Objekte></HV-Objekt>\n";
    {
        wxLogNull still;
        wxMemoryFSHandler::RemoveFile(Gruppe_Obj::drag_document_name());
    }
    // wxMemoryFSHandler refuses a name that is already taken, so the old document has to be
    // removed before each AddFile.
    wxMemoryFSHandler::AddFile(Gruppe_Obj::drag_document_name(), text.data(), text.size());
    Objektpuffer b;
    // The document is well formed but its object is no group, and the result is null, not an
    // object of another class.
    EXPECT_EQ(Gruppe_Obj::create_from_binary(b), nullptr);
    {
        wxLogNull still;
        wxMemoryFSHandler::RemoveFile(Gruppe_Obj::drag_document_name());
    }
    // The root element is never closed, so parsing fails, and that too must end in null.
    const std::string kaputt = "<HV-Objekt>";
    wxMemoryFSHandler::AddFile(Gruppe_Obj::drag_document_name(), kaputt.data(), kaputt.size());
    EXPECT_EQ(Gruppe_Obj::create_from_binary(b), nullptr);
}

}  // namespace Gruppe_Obj_test
