// The controller page: identity, size and background from the project's
// format, its project-file element, the legacy background picture, the
// admission of objects with its conversion table and messages, links when a
// page goes, fitting objects, page copies, and the controller objects dropped
// from their drag data.
#include <gtest/gtest.h>
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Anzeigeseite/Seitendrop.h"
#include "Familien/Morsk/Morsk_Seite.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "registry/Registry.h"
#include "Dialoge/MyMorsk_button_prop.h"
#include "Dialoge/MyMorsk_canobj_prop.h"
#include "Objekt/Fenster/DadaDrag.h"
#include "Objekt/dialog_hook.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Familien/Morsk/wiz_accept_Obj.h"
#include "Basis/Meldungsbox.h"
#include "Objekt/Objekt_xml.h"
#include "Verwaltung/Hintergrundverwaltung.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "Anzeigeseite/seite_testhilfen.h"
#include "support/gui_helpers.h"
#include <wx/filename.h>
#include <wx/xml/xml.h>
#include <functional>
#include <typeinfo>
#include "morsk_seite_testhilfen.h"

namespace Morsk_Seite_test {

using namespace morskseitentest;
using seitentest::Werkzeugleiste;

// A touch text and a picture of the special type.
CAN_Text* Touchtext_mit_Sondertyp(int sonder)
{
    // The caller owns the object. The tables call this once per row, because the admission check
    // may replace what it is given.
    auto* t = new CAN_Text();
    t->Sondertype = sonder;
    return t;
}
Pic_Obj* Bild_mit_Sondertyp(int sonder)
{
    auto* b = new Pic_Obj("", "b", 0);
    b->Sondertype = sonder;
    return b;
}

TEST_F(MorskSeite, NewPageFollowsTheProjectFormat)
{
    Morsk_Seite* s = neue_Seite();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get_Name(), "qzd 1");
    EXPECT_EQ(s->get_SeitenNr(), 1);
    EXPECT_EQ(s->get_Seitentyp(), 3);
    EXPECT_EQ(s->get_Tree_Typ(), 3);
    EXPECT_EQ(s->get_max_elements(), 64);
    EXPECT_EQ(s->get_Titel(), "Onlineschema");
    EXPECT_EQ(s->get_Transparent(), 1);
    EXPECT_EQ(s->get_Hintergr_lokal(), "rgb(255, 255, 255)");
    EXPECT_EQ(s->get_Groesse(), wxSize(430, 242));
    // The number in the default name goes up with the pages of this kind.
    EXPECT_EQ(neue_Seite()->get_Name(), "qzd 2");

    // The project's picture: its pixel (0, 30) is the cut page's top-left one.
    wxImage bild(480, 272);
    bild.SetRGB(wxRect(0, 0, 480, 272), 0, 0, 255);
    bild.SetRGB(0, 30, 255, 0, 0);
    bild.SetRGB(0, 0, 0, 255, 0);
    p->get_Hintergrundverwaltung()->bereite();  // composed at first use in a project without a window
    p->get_Hintergrundverwaltung()->Anzeige = bild;
    s->set_Format();
    wxImage gezeigt = s->get_Hintergrund_Bitmap().ConvertToImage();
    ASSERT_EQ(gezeigt.GetSize(), wxSize(430, 242));
    EXPECT_EQ(wxColour(gezeigt.GetRed(0, 0), gezeigt.GetGreen(0, 0), gezeigt.GetBlue(0, 0)), wxColour(255, 0, 0));

    p->get_GlobaleEinstellungen()->format_FO = 1;
    // Changing the setting alone does not touch existing pages. This call passes the format on to
    // them, after which size and background follow.
    p->update_Seiten_Format(0);
    EXPECT_EQ(s->get_Groesse(), wxSize(480, 272));
    gezeigt = s->get_Hintergrund_Bitmap().ConvertToImage();
    ASSERT_EQ(gezeigt.GetSize(), wxSize(480, 272));
    EXPECT_EQ(wxColour(gezeigt.GetRed(0, 0), gezeigt.GetGreen(0, 0), gezeigt.GetBlue(0, 0)), wxColour(0, 255, 0));
}

TEST_F(MorskSeite, ProjectFileElement)
{
    Morsk_Seite* s = neue_Seite(wxString::FromUTF8("Küche"));
    // Title, colour and transparency get values other than the defaults of a new page, so a field
    // that is not written or not read back cannot pass unnoticed.
    s->set_Titel("T");
    s->set_Grafikpfad("g.png");
    s->set_Refresh_Link("r");
    s->set_Refresh_Zeit(4);
    s->set_Grafik_Format(2);
    s->set_Hintergr_lokal("rgb(1, 2, 3)");
    s->set_Transparent(0);
    add(s, new Rectangle_Obj());
    wxXmlNode e(wxXML_ELEMENT_NODE, "Seite_0");
    s->save_xml(tmp.file("p"), &e, 1, "", false, nullptr);
    std::vector<std::pair<wxString, wxString>> attr;
    for (wxXmlAttribute* a = e.GetAttributes(); a; a = a->GetNext())
        attr.emplace_back(a->GetName(), a->GetValue());
    // A list of pairs and not a map, so the order of the attributes in the element is part of what
    // is compared.
    const std::vector<std::pair<wxString, wxString>> erwartet{
        {"Typ", "Morsk_Seite"},  {"Name", wxString::FromUTF8("Küche")},
        {"Titel", "T"},          {"Grafikpfad", "g.png"},
        {"Refresh_Link", "r"},   {"Grafikpfad_amQuendel", "1"},
        {"Refresh_Zeit", "4"},   {"SeitenNr", "1"},
        {"Grafik_Format", "2"},  {"Hintergr_lokal", "rgb(1, 2, 3)"},
        {"Resolution_X", "430"}, {"Resolution_Y", "242"},
        {"Transparent", "0"},    {"UID", wxString::Format("%d", s->get_UID())}};
    EXPECT_EQ(attr, erwartet);
    ASSERT_TRUE(e.GetChildren());
    EXPECT_EQ(e.GetChildren()->GetName(), "Objekte");
    EXPECT_EQ(e.GetChildren()->GetNext(), nullptr);

    // The page built from the element is not entered among the project's pages. It belongs to the
    // test, which deletes it at the end, and it may carry the same UID as the page it was saved
    // from.
    Anzeigeseite* zurueck =
        p->get_Seitenverwaltung()->create_Seite_from_xml(&e, tmp.file("p"), 1, "", nullptr, 60, nullptr, nullptr);
    auto* m = dynamic_cast<Morsk_Seite*>(zurueck);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_Name(), wxString::FromUTF8("Küche"));
    EXPECT_EQ(m->get_Titel(), "T");
    EXPECT_EQ(m->get_Grafikpfad(), "g.png");
    EXPECT_EQ(m->get_Refresh_Link(), "r");
    EXPECT_EQ(m->get_Refresh_Zeit(), 4);
    EXPECT_EQ(m->get_Grafik_Format(), 2);
    EXPECT_EQ(m->get_Hintergr_lokal(), "rgb(1, 2, 3)");
    EXPECT_EQ(m->get_Transparent(), 0);
    EXPECT_EQ(m->get_UID(), s->get_UID());
    EXPECT_EQ(m->get_SeitenNr(), 1);
    EXPECT_EQ(m->get_Groesse(), wxSize(430, 242));
    EXPECT_EQ(m->get_aktuelle_Liste()->count_Objekte(), 1);
    delete m;
}

TEST_F(MorskSeite, OldElementBringsItsBackgroundAsAFixedPicture)
{
    wxImage bild(20, 10);
    // The name of the picture file goes with the page number: the element below has SeitenNr 3 and
    // no attribute for the file, and the page still finds colour3.png in the directory it is
    // given.
    ASSERT_TRUE(bild.SaveFile(tmp.file("p/colour3.png"), wxBITMAP_TYPE_PNG));
    wxXmlNode e(wxXML_ELEMENT_NODE, "Seite_0");
    e.AddAttribute("Typ", "Morsk_Seite");
    e.AddAttribute("Name", "alt");
    e.AddAttribute("SeitenNr", "3");
    e.AddChild(new wxXmlNode(wxXML_ELEMENT_NODE, "Objekte"));
    std::unique_ptr<Anzeigeseite> s(
        p->get_Seitenverwaltung()->create_Seite_from_xml(&e, tmp.file("p"), 1, "", nullptr, 60, nullptr, nullptr));
    ASSERT_TRUE(s);
    EXPECT_EQ(dynamic_cast<Morsk_Seite*>(s.get())->get_Hintergrund_Dateiname(), "colour3.png");
    Objekt* o = s->get_aktuelle_Liste()->first;
    ASSERT_TRUE(dynamic_cast<Pic_Obj*>(o));
    // Not selectable, so the old background lies on the page as an object but cannot be picked
    // like one. It is also the only object, as the element's own list is empty.
    EXPECT_EQ(o->get_Selectable(), 0);
    EXPECT_EQ(o->get_next(), nullptr);
}

TEST_F(MorskSeite, ConversionTable)
{
    Morsk_Seite* s = neue_Seite();
    struct Zeile
    {
        const char* name;
        // Makes a new object for its row. A ready object could not be shared, because the check
        // takes the pointer by reference and may put an object of another class in its place.
        std::function<Objekt*()> quelle;
        // 1 means admitted, perhaps after conversion, and 0 means refused. The third result, -1,
        // arises with groups that lose some children and is checked further down.
        int ergebnis;
        const std::type_info* klasse;  // of the object on the page; null: the source's own
    };
    // The special type decides on admission and is therefore a parameter: a touch value with 0 or
    // 100 is converted, one with 3 is refused.
    auto can_obj = [](int sonder, int sperre) {
        auto* w = new CAN_Obj(5, 0x2010, 2, "Wert", sperre, 135, 0, "w", -1, -1, -1);
        w->Sondertype = sonder;
        return w;
    };
    auto text = Touchtext_mit_Sondertyp;
    auto bild = Bild_mit_Sondertyp;
    auto pontorlink = [](int modus) {
        auto* l = new PontorLinkObj();
        l->set_Mode(modus);
        return l;
    };
    const Zeile tabelle[] = {
        {"touch button", [] { return new Button_Obj_Lirvo(); }, 1, &typeid(Button_Obj_Morsk)},
        {"link", [] { return new Testlink(-1); }, 1, &typeid(Testlink)},
        {"link back", [] { return new Testlink(-1, "z", 103); }, 1, &typeid(Testlink)},
        {"link settings", [] { return new Testlink(-1, "e", 5); }, 0, nullptr},
        {"line", [] { return new Linie_Obj(wxString()); }, 1, &typeid(Linie_Obj)},
        {"picture", [&] { return bild(0); }, 1, &typeid(Pic_Obj)},
        {"picture 7", [&] { return bild(7); }, 1, &typeid(Pic_Obj)},
        {"picture 1", [&] { return bild(1); }, 0, nullptr},
        {"shape", [] { return new Rectangle_Obj(); }, 1, &typeid(Rectangle_Obj)},
        {"touch value", [&] { return can_obj(0, 0); }, 1, &typeid(CAN_Qztech_Obj)},
        {"touch value 100", [&] { return can_obj(100, 0); }, 1, &typeid(CAN_Qztech_Obj)},
        {"touch value 3", [&] { return can_obj(3, 0); }, 0, nullptr},
        {"touch text", [&] { return text(100); }, 1, &typeid(CAN_Qztech_Text)},
        {"touch time", [&] { return text(1); }, 0, nullptr},
        {"interface link", [&] { return pontorlink(0); }, 1, &typeid(LinkObj)},
        {"interface link mode 1", [&] { return pontorlink(1); }, 0, nullptr},
        {"interface value-dependent text", [] { return new Toggle_Text_Obj(); }, 1, &typeid(Toggle_Text_Qztech)},
        {"interface value-dependent text 100",
         [] {
             auto* t = new Toggle_Text_Obj();
             t->Sondertype = 100;
             return t;
         },
         1, &typeid(Toggle_Text_Qztech)},
        {"interface value-dependent text 5",
         [] {
             auto* t = new Toggle_Text_Obj();
             t->Sondertype = 5;
             return t;
         },
         0, nullptr},
        {"controller value", [] { return new CAN_Qztech_Obj(); }, 1, &typeid(CAN_Qztech_Obj)},
        {"controller text", [] { return new CAN_Qztech_Text(); }, 1, &typeid(CAN_Qztech_Text)},
        {"controller button", [] { return new Button_Obj_Morsk(); }, 1, &typeid(Button_Obj_Morsk)},
        {"file selector", [] { return new Qztech_Sel_File(0); }, 1, &typeid(Qztech_Sel_File)},
        {"accept area", [] { return new wiz_accept_Obj(); }, 1, &typeid(wiz_accept_Obj)},
        {"plain object", [] { return new Objekt(); }, 0, nullptr},
        {"object of an unknown class",
         [] {
             // The element names a class that exists, yet the object stays a Fremdobjekt: the
             // check goes by the object itself and not by the type name stored in it.
             wxXmlNode e(wxXML_ELEMENT_NODE, "Objekt_0");
             e.AddAttribute("Objekt_Typ", "Toggle_Text_Qztech");
             return new Fremdobjekt(e);
         },
         1, &typeid(Fremdobjekt)},
    };
    for (const Zeile& z : tabelle) {
        // After the call the pointer may lead to a different object, so class and deletion both go
        // through o. On refusal it still leads to an object that the caller has to delete.
        Objekt* o = z.quelle();
        EXPECT_EQ(s->check_element_supported(o), z.ergebnis) << z.name;
        if (z.ergebnis == 1) {
            EXPECT_EQ(typeid(*o), *z.klasse) << z.name;
        }
        delete o;
    }
    // The controller classes onto a touch page.
    Lirvo_Seite touch(wxDefaultPosition, 1, nullptr, -1);
    auto regler_wert = [](int sonder) {
        // Built with lock level 3, the level that the comparison after the table expects to find
        // unchanged on the touch value.
        auto* w = new CAN_Qztech_Obj(5, 0x2010, 2, "Wert", 3, 135, 1, "w", -1, -1, -1);
        w->Sondertype = sonder;
        return w;
    };
    auto regler_text = [](int sonder) {
        auto* t = new CAN_Qztech_Text("T");
        t->Sondertype = sonder;
        return t;
    };
    const Zeile touchtabelle[] = {
        {"controller button", [] { return new Button_Obj_Morsk(); }, 1, &typeid(Button_Obj_Lirvo)},
        {"controller value", [&] { return regler_wert(0); }, 1, &typeid(CAN_Obj)},
        {"controller value 100", [&] { return regler_wert(100); }, 1, &typeid(CAN_Obj)},
        {"controller value 2", [&] { return regler_wert(2); }, 0, nullptr},
        {"controller text", [&] { return regler_text(100); }, 1, &typeid(CAN_Text)},
        {"controller text 1", [&] { return regler_text(1); }, 0, nullptr},
        {"file selector", [] { return new Qztech_Sel_File(1); }, 1, &typeid(CAN_Text)},
        {"accept area", [] { return new wiz_accept_Obj(); }, 0, nullptr},
    };
    for (const Zeile& z : touchtabelle) {
        Objekt* o = z.quelle();
        EXPECT_EQ(touch.check_element_supported(o), z.ergebnis) << z.name;
        if (z.ergebnis == 1) {
            EXPECT_EQ(typeid(*o), *z.klasse) << z.name;
        }
        delete o;
    }
    // A controller value keeps its address, lock level and special type.
    Objekt* w = regler_wert(100);
    ASSERT_EQ(touch.check_element_supported(w), 1);
    auto* cw = dynamic_cast<CAN_Obj*>(w);
    ASSERT_TRUE(cw);
    EXPECT_EQ(cw->can_index, 0x2010);
    EXPECT_EQ(cw->Sperre, 3);
    EXPECT_EQ(cw->Sondertype, 100);
    EXPECT_EQ(cw->get_Seitentyp(), 0);
    EXPECT_EQ(cw->font, Schriftwert(uint32_t{3})) << "controller font 6 in the touch sizes";
    delete w;
    auto* mb = new Button_Obj_Morsk(3, 0x2010, 2, "Knopf", 0, 135, 4, -1, -1, -1);
    mb->Text2 = "Aus";
    // The controller and the touch page number their font sizes differently: 9 here becomes 0 in
    // font_size_a. Colour, alignment, type and colour scheme are carried over as they are.
    mb->font_aktiv = 9;
    mb->font_colour_aktiv = 0x001F;
    mb->align_aktiv = 0;
    mb->m_farbschema = 2;
    Objekt* b = mb;
    ASSERT_EQ(touch.check_element_supported(b), 1);
    auto* lb = dynamic_cast<Button_Obj_Lirvo*>(b);
    ASSERT_TRUE(lb);
    EXPECT_EQ(lb->Text2, "Aus");
    EXPECT_EQ(lb->m_typ, 4);
    EXPECT_EQ(lb->m_farbschema, 2);
    EXPECT_EQ(lb->font_size_a, 0u);
    EXPECT_EQ(lb->font_colour_a, 0x001Fu);
    EXPECT_EQ(lb->align_aktiv, 0);
    EXPECT_EQ(lb->can_index, 0x2010);
    delete b;

    // A touch value keeps its place and turns lock level 1 into 3.
    Objekt* o = can_obj(0, 1);
    o->x_l = 33;
    ASSERT_EQ(s->check_element_supported(o), 1);
    EXPECT_EQ(o->x_l, 33);
    EXPECT_EQ(o->Sperre, 3);
    delete o;

    // Groups: unsupported children go (-1); with none left the group is refused.
    Objekt* g = gruppe({new Rectangle_Obj(), text(1)});
    EXPECT_EQ(s->check_element_supported(g), -1);
    EXPECT_EQ(dynamic_cast<Gruppe_Obj*>(g)->count_Childs(), 1);
    delete g;
    g = gruppe({text(1)});
    EXPECT_EQ(s->check_element_supported(g), 0);
    delete g;
    g = gruppe({new Rectangle_Obj(), new Linie_Obj(wxString())});
    EXPECT_EQ(s->check_element_supported(g), 1);
    delete g;
}

// A page read from its element checks every object again by its own state:
// of objects of one class, kept and refused in turns, each refused one stays
// out whatever the objects of its class before it were, and the page says so.
TEST_F(MorskSeite, ReadObjectsOfOneClassAreKeptOrRefusedEachByItsOwnState)
{
    auto bild = Bild_mit_Sondertyp;
    auto text = Touchtext_mit_Sondertyp;
    // Thirteen objects, with kept and refused ones of the same class side by side: the links with
    // 0, 5 and 103, the pictures with 1, 7 and 0, the texts with 100 and 1. A decision remembered
    // per class would give a wrong result for at least one of them.
    const std::vector<Objekt*> quellen{
        new LinkObj(),          new Testlink(-1, "e", 5), new Testlink(-1, "z", 103), bild(1),   bild(7), bild(0),
        new Qztech_Sel_File(0), new Qztech_Sel_File(0),   new Qztech_Sel_File(1),     text(100), text(1), new Objekt(),
        new Rectangle_Obj()};
    // The objects are chained by hand because saving starts at the first one and follows the
    // chain. The bound i + 1 < size leaves the last object without a successor.
    for (size_t i = 0; i + 1 < quellen.size(); ++i)
        quellen[i]->set_next(quellen[i + 1]);
    wxXmlNode e(wxXML_ELEMENT_NODE, "Seite_0");
    e.AddAttribute("Typ", "Morsk_Seite");
    e.AddAttribute("Name", "gelesen");
    e.AddAttribute("SeitenNr", "1");
    auto* objekte = new wxXmlNode(wxXML_ELEMENT_NODE, "Objekte");
    e.AddChild(objekte);
    save_Objekte_xml(quellen.front(), objekte, tmp.file("p"), nullptr);
    // No list owns these objects, so they are deleted here. From now on only the element describes
    // them, and the page has to build its own.
    for (Objekt* o : quellen)
        delete o;
    std::vector<wxString> boxen;
    // Replaces the message handler for the time of reading and collects titles with their texts in
    // the local list.
    set_Meldungsbox([&](const wxString& text, const wxString& titel, long) {
        // The pictures have no files and say so as they are read.
        if (!titel.EndsWith(" 1.052"))
            boxen.push_back(titel + ": " + text);
        return int(wxOK);
    });
    std::unique_ptr<Anzeigeseite> s(
        p->get_Seitenverwaltung()->create_Seite_from_xml(&e, tmp.file("p"), 1, "", nullptr, 60, nullptr, nullptr));
    // Taken back before the ASSERT below, which can leave the function at once. The handler refers
    // to the local list and must not outlive it.
    set_Meldungsbox(nullptr);
    ASSERT_TRUE(s);
    // Class and special type together identify the objects that were kept, in their order on the
    // page.
    std::vector<std::pair<std::string, int>> gelesen;
    for (Objekt* o = s->get_aktuelle_Liste()->first; o; o = o->get_next())
        gelesen.emplace_back(typeid(*o).name(), o->get_Sondertype());
    // Eight of the thirteen are left. The test links were saved as plain links and come back as
    // LinkObj. Of the three selectors two remain, in line with the rule of one selector per kind.
    const std::vector<std::pair<std::string, int>> erwartet{
        {typeid(LinkObj).name(), 0},           {typeid(LinkObj).name(), 103},       {typeid(Pic_Obj).name(), 7},
        {typeid(Pic_Obj).name(), 0},           {typeid(Qztech_Sel_File).name(), 0}, {typeid(Qztech_Sel_File).name(), 0},
        {typeid(CAN_Qztech_Text).name(), 100}, {typeid(Rectangle_Obj).name(), 0}};
    EXPECT_EQ(gelesen, erwartet);
    const wxString meldung =
        "HV-Vazarizi Message 3.006: " +
        wxString::FromUTF8("Achtung, es konnten nicht alle Elemente auf dieser Seite eingefügt werden!");
    // One message per refused object: 13 read, 8 kept, 5 messages.
    EXPECT_EQ(boxen, std::vector<wxString>(5, meldung));
}

TEST_F(MorskSeite, SixtyFourCountedObjects)
{
    Morsk_Seite* s = neue_Seite();
    // 63 values and one link make exactly 64 counted objects, so the page is full but not over its
    // limit.
    for (int i = 0; i < 63; ++i)
        add(s, new CAN_Qztech_Obj());
    add(s, new Testlink(-1));
    // Texts and shapes do not count towards the limit and are still admitted on the full page,
    // without a message. The objects can live on the stack because can_add_element only asks and
    // does not add them.
    CAN_Qztech_Text text;
    Rectangle_Obj form;
    EXPECT_TRUE(s->can_add_element(&text));
    EXPECT_TRUE(s->can_add_element(&form));
    EXPECT_TRUE(boxen.empty());
    CAN_Qztech_Obj wert;
    EXPECT_FALSE(s->can_add_element(&wert));
    // Children count as well: a group with a single link is refused on the full page, since
    // otherwise grouping would be a way past the limit.
    Gruppe_Obj* g = gruppe({new Testlink(-1)});
    EXPECT_FALSE(s->can_add_element(g));
    delete g;
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 2.002");
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8("Es können maximal 64 Objekte eingefügt werden!"));
}

TEST_F(MorskSeite, OneFileSelectorOfEachKind)
{
    Morsk_Seite* s = neue_Seite();
    // The selector sits inside a group on purpose. The search for an existing one has to look into
    // groups too.
    add(s, gruppe({new Qztech_Sel_File(0)}));
    Qztech_Sel_File daten(0), uebersicht(1);
    EXPECT_TRUE(s->can_add_element(&uebersicht));
    EXPECT_FALSE(s->can_add_element(&daten));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 2.005");
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8("Dieses Element wurde bereits hinzugefügt!"));
    // check_element_supported applies the same rule as can_add_element: the kind that is already
    // on the page gives 0, the other one gives 1.
    Objekt* o = new Qztech_Sel_File(0);
    EXPECT_EQ(s->check_element_supported(o), 0);
    delete o;
    o = new Qztech_Sel_File(1);
    EXPECT_EQ(s->check_element_supported(o), 1);
    delete o;
}

TEST_F(MorskSeite, LinksFollowADeletedPage)
{
    Morsk_Seite* seiten[4];
    for (int i = 0; i < 4; ++i)
        seiten[i] = neue_Seite(wxString::Format("Raum %d", i + 1));
    auto* zu2 = new Testlink(2, "2:alt");
    auto* zu4 = new Testlink(4, "4:Wort");
    // A link inside a group, to see that renumbering reaches the children of groups and not only
    // the loose objects.
    auto* innen = new Testlink(3, "3:innen");
    add(seiten[0], zu2);
    add(seiten[0], zu4);
    add(seiten[0], gruppe({innen}));
    // Reports that page 2 is gone and three pages are left. The link to 2 loses its target, while
    // those to 3 and 4 move down by one. In the name "4:Wort" only the number in front changes,
    // giving "3:Wort".
    p->get_Seitenverwaltung()->on_Seite_removed(2, 3);
    EXPECT_EQ(zu2->Ziel, -1);
    EXPECT_EQ(zu2->get_Bezeichnung(), wxString::FromUTF8("Link Fläche"));
    EXPECT_EQ(zu4->Ziel, 3);
    EXPECT_EQ(zu4->get_Bezeichnung(), "3:Wort");
    EXPECT_EQ(innen->Ziel, 2);
    EXPECT_EQ(seiten[0]->get_SeitenNr(), 1);
    EXPECT_EQ(seiten[2]->get_SeitenNr(), 2);
    EXPECT_EQ(seiten[3]->get_SeitenNr(), 3);

    // Names follow the target page; targets beyond the last page are cleared.
    p->get_Seitenverwaltung()->removePage(1);
    seiten[0]->update_links(seiten[0]->get_aktuelle_Liste()->first, 3);
    EXPECT_EQ(zu4->get_Bezeichnung(), "Raum 4");
    EXPECT_EQ(innen->get_Bezeichnung(), "Raum 3");
    // The second argument is the number of the last valid page. With 2 the link to page 3 points
    // past the end and is cleared, while the grouped link to page 2 keeps its target.
    seiten[0]->update_links(seiten[0]->get_aktuelle_Liste()->first, 2);
    EXPECT_EQ(zu4->Ziel, -1);
    EXPECT_EQ(zu4->get_Bezeichnung(), wxString::FromUTF8("Link Fläche"));
    // A link without a target gets the short name here, in place of the longer one that clearing
    // gave it.
    seiten[0]->update_link_texts();
    EXPECT_EQ(zu2->get_Bezeichnung(), "Link");
    EXPECT_EQ(innen->Ziel, 2) << "grouped links keep their target";
}

TEST_F(MorskSeite, FittingMovesObjectsBackOntoThePage)
{
    Morsk_Seite* s = neue_Seite();
    auto* r = new Rectangle_Obj();
    r->x_l = 400;
    r->x_r = 470;
    // The shown edges are set by hand because the rectangle has not been drawn yet, and drawing is
    // what normally sets them.
    r->shown_x_l = 400;
    r->shown_x_r = 470;
    r->y_o = 10;
    r->y_u = 20;
    add(s, r);
    auto* bild = new Pic_Obj("", "b", 0);
    bild->x_l = -20;
    bild->y_o = 10;
    bild->x_r = 80;
    bild->y_u = 60;
    add(s, bild);
    // The result says that something was moved, not how many: two objects move and it is 1. The
    // rectangle goes left by 470 - 430 = 40 and keeps its width of 70. The picture goes right by
    // 20, from -20..80 to 0..100, and its height on the page stays.
    EXPECT_EQ(s->fit_Objekte(), 1);
    EXPECT_EQ(r->x_l, 360);
    EXPECT_EQ(r->x_r, 430);
    EXPECT_EQ(bild->x_l, 0);
    EXPECT_EQ(bild->y_o, 10);
    EXPECT_EQ(bild->x_r, 100);
    // Once drawn at its new place nothing sticks out any more.
    s->redraw_all(false, false);
    EXPECT_EQ(s->fit_Objekte(), 0);
}

TEST_F(MorskSeite, CopyTakesSizeNameAndObjects)
{
    Morsk_Seite* s = neue_Seite("Original");
    for (int i = 0; i < 3; ++i)
        add(s, new Rectangle_Obj());
    std::unique_ptr<Anzeigeseite> kopie(s->create_leere_Kopie(p.get(), 99));
    // Something already on the copy shows that its list is replaced and not extended: three
    // objects are expected afterwards, not four.
    add(kopie.get(), new Rectangle_Obj());
    kopie->copy_page_properties(*s);
    auto* m = dynamic_cast<Morsk_Seite*>(kopie.get());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_Name(), "Original");
    EXPECT_EQ(m->get_Groesse(), wxSize(430, 242));
    EXPECT_EQ(m->get_aktuelle_Liste()->count_Objekte(), 3);
    // The objects are duplicated. Sharing them between two pages would leave two lists owning the
    // same objects.
    EXPECT_NE(m->get_aktuelle_Liste()->first, s->get_aktuelle_Liste()->first);
    // The copy keeps the UID given at its creation. Only name, size and objects come from the
    // original.
    EXPECT_EQ(m->get_UID(), 99);
}

// The controller page draws its grid under the objects, the touch page over
// them; with the grid off and Alt released there is none.
TEST_F(MorskSeite, TheGridLiesUnderTheObjects)
{
    Morsk_Seite* s = neue_Seite();
    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    ASSERT_TRUE(sv->create_Seite(0, 1024, 768, false, *wxWHITE, p->get_GlobaleEinstellungen()));
    auto* touch = dynamic_cast<Lirvo_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
    ASSERT_TRUE(touch);
    // Colours on the grid line x = 20 inside and outside the square, and
    // beside the line outside it.
    struct Punkte
    {
        wxString im_Objekt, daneben, zwischen;
    };
    // Draws the layer with the given grid and Alt state, puts both back to off and reads three
    // pixels. The layer is static and shared by the pages, so it has to be read before another
    // page is drawn.
    auto zeichne = [](Anzeigeseite& seite, bool raster, bool alt) {
        Editorzustand& z = seite.get_Editorzustand();
        z.Raster = raster;
        z.Alt_gedrueckt = alt;
        seite.draw_background_layer(false);
        z.Raster = z.Alt_gedrueckt = false;
        const wxImage ebene = Anzeigeseite::get_Hintergrund_Ebene().ConvertToImage();
        auto farbe = [&](int x, int y) {
            return wxColour(ebene.GetRed(x, y), ebene.GetGreen(x, y), ebene.GetBlue(x, y))
                .GetAsString(wxC2S_HTML_SYNTAX);
        };
        // The square reaches from 5 to 85. (20, 45) lies on the grid line inside it, (20, 155) on
        // the same line below it, and (25, 155) five pixels beside the line.
        return Punkte{farbe(20, 45), farbe(20, 155), farbe(25, 155)};
    };
    const wxString grau = "#C0C0C0";
    for (Anzeigeseite* seite : {static_cast<Anzeigeseite*>(s), static_cast<Anzeigeseite*>(touch)}) {
        auto* r = new Rectangle_Obj();
        r->x_l = r->y_o = 5;
        r->x_r = r->y_u = 85;
        add(seite, r);
        seite->get_aktuelle_Liste()->Auswahl = -1;  // the selected object is not in this layer
        // The picture without the grid serves as reference. It must not contain the grid's grey at
        // the first two points, or the comparisons below would prove nothing.
        const Punkte ohne = zeichne(*seite, false, false);
        const char* name = seite == s ? "controller" : "touch";
        ASSERT_NE(ohne.im_Objekt, grau) << name;
        ASSERT_NE(ohne.daneben, grau) << name;
        ASSERT_NE(ohne.im_Objekt, ohne.daneben) << name << ": the square is drawn";
        for (const bool alt : {false, true}) {
            // The two rounds show the grid in its two ways: first switched on with Alt released,
            // then switched off with Alt held. Both have to look the same.
            const Punkte mit = zeichne(*seite, !alt, alt);
            // This is where the pages differ: on the controller page the square covers the line
            // and keeps its colour, on the touch page the line runs over the square.
            EXPECT_EQ(mit.im_Objekt, seite == s ? ohne.im_Objekt : grau) << name << alt;
            EXPECT_EQ(mit.daneben, grau) << name << alt;
            EXPECT_EQ(mit.zwischen, ohne.zwischen) << name << alt;
        }
    }
}

TEST_F(MorskSeite, FormatTransferFromATextToATextNotToAButtonAndOnce)
{
    Morsk_Seite* s = neue_Seite();
    Werkzeugleiste leiste;
    s->set_Umgebung(&leiste);
    auto* text = new CAN_Qztech_Text("Text");
    text->font_colour = 0xF800;
    text->back_colour = 0x001F;
    text->align = 2;
    auto* ziel = new CAN_Qztech_Obj();
    auto* zweites = new CAN_Qztech_Text("Zwei");
    auto* knopf = new Button_Obj_Morsk();
    // The order fixes the list indices used for the selection below: 0 the source, 1 the value, 2
    // the second text, 3 the button.
    for (Objekt* o : std::initializer_list<Objekt*>{text, ziel, zweites, knopf})
        add(s, o);
    Objektliste* l = s->get_aktuelle_Liste();
    Registry reg;
    l->Auswahl = 0;
    // The format travels through the registry: saving writes the kind and the single properties as
    // decimal text, so 0xF800 is stored as 63488, and apply_Format reads them from there.
    s->save_Format();
    EXPECT_EQ(reg.read_string("Format_Ueb_Typ"), "Text");
    EXPECT_EQ(reg.read_string("CAN_Qztech_Text_prop_font_colour"), "63488");
    leiste.gedrueckt = true;
    // "0" asks for a single transfer. After the first one that succeeds the tool is released and
    // the stored kind is emptied.
    reg.write_string("perm_format_uebernehmen", "0");
    l->Auswahl = 3;
    const uint32_t knopf_farbe = knopf->font_colour;
    s->apply_Format();
    EXPECT_EQ(knopf->font_colour, knopf_farbe) << "a button is of another kind";
    EXPECT_EQ(leiste.aktiviert, 1);
    l->Auswahl = 1;
    // A refused transfer does not use up the format: the kind is still stored and the tool still
    // works for the next object.
    EXPECT_EQ(reg.read_string("Format_Ueb_Typ"), "Text");
    s->apply_Format();
    EXPECT_EQ(ziel->font_colour, 0xF800u);
    EXPECT_EQ(ziel->back_colour, 0x001Fu);
    EXPECT_EQ(ziel->align, 2u);
    EXPECT_FALSE(leiste.gedrueckt) << "a single transfer releases the tool";
    EXPECT_EQ(reg.read_string("Format_Ueb_Typ"), "");
    l->Auswahl = 2;
    // With the stored kind now empty nothing is transferred, and the second text keeps its colour
    // 0.
    s->apply_Format();
    EXPECT_EQ(zweites->font_colour, 0u);
    // The toolbar is a local object while the page lives on in the project, so the page must let
    // go of it before the function ends.
    s->set_Umgebung(nullptr);
}

TEST_F(MorskSeite, TemplateGroupsLoseValuesTheTreeDoesNotOffer)
{
    Morsk_Seite* s = neue_Seite();
    auto* text = new CAN_Qztech_Text("Beschriftung");
    text->Text = "Vorlauf";
    auto* wert = new CAN_Qztech_Obj(5, 0x2010, 2, "Wert", 0, 135, 1, "w", -1, -1, -1);
    auto* knopf = new Button_Obj_Morsk(5, 0x2011, 1, "Knopf", 0, 135, 3, -1, -1, -1);
    auto* link = new Testlink(-1, "Link");
    Gruppe_Obj* g = gruppe({text, wert, knopf, link});
    s->update_Gruppe_from_Tree(g);
    // The two children with a bus address are taken out of the group. Only the text and the link
    // are looked at from here on, since the pointers to the others no longer belong to the group.
    ASSERT_EQ(g->count_Childs(), 2) << "no tree offers the bus values";
    EXPECT_EQ(g->get_Childs(), text);
    // The name is set back to that of the tree entry, but the text shown on the page is left as
    // the template had it.
    EXPECT_EQ(text->get_Bezeichnung(), "Text");
    EXPECT_EQ(text->Text, "Vorlauf");
    EXPECT_EQ(link->get_Bezeichnung(), "Link");
    EXPECT_EQ(text->x_r, 50) << "controller pages do not scale templates";
    delete g;

    // A touch page treats the controller text of a template alike (and scales it).
    Lirvo_Seite touch(wxDefaultPosition, 1, nullptr, -1);
    auto* regler = new CAN_Qztech_Text("Beschriftung");
    g = gruppe({regler});
    touch.update_Gruppe_from_Tree(g);
    EXPECT_EQ(regler->get_Bezeichnung(), "Text");
    // The touch page stretches the same kind of child to a right edge of 119, where the controller
    // page left it at 50.
    EXPECT_EQ(regler->x_r, 119);
    delete g;
}

TEST_F(MorskSeite, AddedPictureFitsTheBackground)
{
    Morsk_Seite* s = neue_Seite();
    // Twice as wide as the page and exactly as high, so only the width forces the picture to
    // shrink.
    wxImage gross(860, 242);
    ASSERT_TRUE(gross.SaveFile(tmp.file("gross.png"), wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(s->add_Bild(tmp.file("gross.png")));
    auto* bild = dynamic_cast<Pic_Obj*>(s->get_aktuelle_Liste()->first);
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->AlternativPfad, "Pontor_1");
    EXPECT_EQ(bild->get_Bezeichnung(), "gross.png");
    EXPECT_LE(bild->x_r - bild->x_l, 430);
    EXPECT_LE(bild->y_u - bild->y_o, 242);
    // A missing file gives false and adds nothing: the count stays at the one picture from before.
    EXPECT_FALSE(s->add_Bild(tmp.file("fehlt.png")));
    EXPECT_EQ(s->get_aktuelle_Liste()->count_Objekte(), 1);
    EXPECT_TRUE(boxen.empty()) << "a picture that cannot be loaded is dropped silently";
}

}  // namespace Morsk_Seite_test
