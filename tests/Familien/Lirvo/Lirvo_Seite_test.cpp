// The touch page: identity, limits and admission messages, links when pages
// go, its project-file element, the legacy background import, the password
// dialog and the export of a project's touch pages.
#include <gtest/gtest.h>
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Basis/Meldungsbox.h"
#include "DalvinDatDatei/Bytes.h"
#include "Familien/Lirvo/Fenster/Passwort_Lirvo.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/LinkObj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "Verwaltung/projekt_seiten.h"
#include "Anzeigeseite/seite_testhilfen.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "registry/Registry.h"
#include "Anzeigeseite/Seitendrop.h"
#include "support/gui_helpers.h"
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>
#include <functional>
#include "lirvo_seite_testhilfen.h"

using namespace lirvoseitentest;
using seitentest::Werkzeugleiste;

// A page can be built without a project. The second argument goes into the default name ("Lirvo
// 3") and the last one is the UID.
TEST_F(LirvoSeite, IdentityAndLimits)
{
    Lirvo_Seite s(wxDefaultPosition, 3, nullptr, -1);
    EXPECT_EQ(s.get_Name(), "Lirvo 3");
    EXPECT_EQ(s.get_UID(), -1);
    EXPECT_EQ(s.get_Groesse(), wxSize(1024, 768));
    EXPECT_EQ(s.get_Ansicht(), nullptr);
    EXPECT_EQ(s.get_Seitentyp(), 0);
    EXPECT_EQ(s.get_Tree_Typ(), 0);
    EXPECT_EQ(s.get_max_elements(), 64);
    EXPECT_EQ(s.get_max_links(), 32);
    EXPECT_EQ(s.get_max_buttons(), 64);
    EXPECT_FALSE(bearbeite_Seite(s, 0)) << "no project";
    Seitendrop* ablage = s.get_Seitendrop();
    ASSERT_TRUE(ablage);
    EXPECT_TRUE(ablage->get_Regeln().Touch_Bildtypen);
    // Links are counted inside groups at any depth; value-dependent links are not.
    Objekt* kette = new Testlink(1);
    // The chain is handed to count_links directly and never joins the page. Testlink 1 stands at
    // the top, 2 inside a group and 3 in a group within that group. That makes three, and the
    // Testziele between them adds nothing.
    kette->next = gruppe({new Testlink(2), new Testziele({1}), gruppe({new Testlink(3)})});
    int n = 0;
    s.count_links(n, kette);
    EXPECT_EQ(n, 3);
    // The page does not own this chain, so the test has to free it.
    Objektliste::delete_Objekte(kette);
}

// can_add_element only answers and reports, it inserts nothing. The refused group is therefore
// still the test's to delete, and objects on the stack can be asked about without harm.
TEST_F(LirvoSeite, AdmissionMessages)
{
    Lirvo_Seite s(wxDefaultPosition, 1, nullptr, -1);
    for (int i = 0; i < 31; ++i)
        add(&s, new Testlink(-1));
    // With 31 links on the page, a group of two would make 33 and is refused as a whole. A single
    // link makes exactly 32 and still passes, so the limit itself is allowed.
    Gruppe_Obj* zwei = gruppe({new Testlink(1), new Testlink(2)});
    EXPECT_FALSE(s.can_add_element(zwei));
    delete zwei;
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 2.002");
    EXPECT_EQ(boxen[0].text, "Es können maximal 32 Links eingefügt werden!");
    Testlink eins(-1);
    EXPECT_TRUE(s.can_add_element(&eins));

    boxen.clear();
    Rectangle_Obj zeit;
    // An element of this Sondertype may be on the page once. The rectangle added below uses it up,
    // and the second one gets message 2.005 although it is a separate object.
    zeit.Sondertype = 1;
    auto* erste_zeit = new Rectangle_Obj();
    erste_zeit->Sondertype = 1;
    add(&s, erste_zeit);
    EXPECT_FALSE(s.can_add_element(&zeit));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 2.005");
    EXPECT_EQ(boxen[0].text, "Dieses Element wurde bereits hinzugefügt!");

    Lirvo_Seite t(wxDefaultPosition, 1, nullptr, -1);
    add(&t, new Testlink(-1, "vor", 102));
    Testlink vor(-1, "vor", 102);
    EXPECT_TRUE(t.can_add_element(&vor)) << "page forward may come twice";

    // Picture kinds: an up arrow beside a down arrow, not a pair beside it.
    boxen.clear();
    add(&t, new Pic_Obj("", "ab", 3));
    // The third argument is the picture kind: 3 is the down arrow, 2 the up arrow, 1 the pair and
    // 4 the message symbol. The up arrow is only asked about, never added, so the pair is refused
    // because of the down arrow alone.
    Pic_Obj auf("", "auf", 2), paar("", "paar", 1), meldung("", "m", 4);
    EXPECT_TRUE(t.can_add_element(&auf));
    EXPECT_FALSE(t.can_add_element(&paar));
    add(&t, new Pic_Obj("", "m", 4));
    EXPECT_FALSE(t.can_add_element(&meldung));
    // The accepted up arrow raised no box, so box 0 belongs to the pair and box 1 to the second
    // message symbol.
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 2.003");
    EXPECT_EQ(boxen[0].text, "Es sind bereits die Auf/Ab Elemente auf der Seite vorhanden!");
    EXPECT_EQ(boxen[1].caption, "HV-Vazarizi Message 2.006");
    EXPECT_EQ(boxen[1].text, "Es ist bereits ein Meldungssymbol auf der Seite vorhanden!");
}

// Makes a fresh bus value. It belongs to the caller until it is added to a page, so a refused one
// has to be deleted by the test.
CAN_Obj* wert(int knoten = 5)
{
    return new CAN_Obj(knoten, 0x2010, 2, "Wert", 0, -1, 0, "Wert", -1, -1, -1);
}

TEST_F(LirvoSeite, BusValueAndButtonLimits)
{
    Lirvo_Seite s(wxDefaultPosition, 1, nullptr, -1);
    // Values, buttons and links are counted inside groups; a button is no value.
    Objekt* kette = wert();
    kette->next = new Button_Obj_Lirvo();
    // Expected counts: one value at the top plus two in the group gives 3, the button gives 1, and
    // the link two levels down gives 1. Each counter adds to the variable it is given, so all
    // three start at 0.
    kette->next->next = gruppe({wert(), wert(), gruppe({new Testlink(1)})});
    int werte = 0, knoepfe = 0, links = 0;
    s.count_bus_objects(werte, kette);
    s.count_buttons(knoepfe, kette);
    s.count_links(links, kette);
    EXPECT_EQ(werte, 3);
    EXPECT_EQ(knoepfe, 1);
    EXPECT_EQ(links, 1);
    Objektliste::delete_Objekte(kette);

    // Starts one below the limit of 64. The group of two would make 65 and is refused, a single
    // value makes 64 and is added, and the next one is refused again. That leaves two boxes, the
    // second from the single value.
    for (int i = 0; i < 63; ++i)
        add(&s, wert());
    Gruppe_Obj* zwei = gruppe({wert(), wert()});
    EXPECT_FALSE(s.can_add_element(zwei)) << "the group's values count";
    delete zwei;
    CAN_Obj* einer = wert();
    EXPECT_TRUE(s.can_add_element(einer));
    add(&s, einer);
    CAN_Obj zuviel(5, 1, 1, "x", 0, -1, 0, "x", -1, -1, -1);
    EXPECT_FALSE(s.can_add_element(&zuviel));
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[1].caption, "HV-Vazarizi Message 2.004");
    EXPECT_EQ(boxen[1].text, "Es können maximal 64 CAN-Objekte hinzugefügt werden!");

    // Buttons have a limit of their own, checked on a page that holds no bus values. Both limits
    // share the caption 2.004, so only the text tells which one was hit.
    Lirvo_Seite t(wxDefaultPosition, 1, nullptr, -1);
    for (int i = 0; i < 64; ++i)
        add(&t, new Button_Obj_Lirvo());
    boxen.clear();
    Button_Obj_Lirvo knopf;
    EXPECT_FALSE(t.can_add_element(&knopf));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 2.004");
    EXPECT_EQ(boxen[0].text, "Es können maximal 64 Schaltflächen hinzugefügt werden!");
}

// check_element_supported may change the object it is asked about. A bus value arriving with
// Seitentyp 1 and Sondertype 100 has both set back to 0, while a CAN_Text with Sondertype 100
// passes unchanged.
TEST_F(LirvoSeite, PlacedTouchTextsBecomeOrdinaryTexts)
{
    Lirvo_Seite s(wxDefaultPosition, 1, nullptr, -1);
    CAN_Obj* w = wert();
    w->Seitentyp = 1;
    w->Sondertype = 100;
    Objekt* o = w;
    EXPECT_EQ(s.check_element_supported(o), 1);
    EXPECT_EQ(w->Seitentyp, 0);
    EXPECT_EQ(w->Sondertype, 0);
    CAN_Text frei("frei", 0);
    frei.Sondertype = 100;
    // From here o points at an object on the stack, so the bus value is freed through w at the
    // end.
    o = &frei;
    EXPECT_EQ(s.check_element_supported(o), 1);
    EXPECT_EQ(frei.Sondertype, 100) << "a free text keeps its kind";
    delete w;
}

// The check answers 1 for a usable element, 0 for a refused one and -1 for a group left empty once
// its unsupported members were taken out. In every case the test still has to delete the object.
TEST_F(LirvoSeite, SupportedElements)
{
    Lirvo_Seite s(wxDefaultPosition, 1, nullptr, -1);
    Objekt* o = new Rectangle_Obj();
    EXPECT_EQ(s.check_element_supported(o), 1);
    delete o;
    o = new Pic_Obj("", "Bild", 0);
    o->Sondertype = 5;
    EXPECT_EQ(s.check_element_supported(o), 0);
    delete o;
    // Each picture by its own special type, whatever the one before was.
    for (const int sonder : {0, 5, 0}) {
        o = new Pic_Obj("", "Bild", 0);
        o->Sondertype = sonder;
        EXPECT_EQ(s.check_element_supported(o), sonder == 5 ? 0 : 1) << sonder;
        delete o;
    }
    o = new Objekt(0, 0, 5, 5, "fremd", nullptr);
    EXPECT_EQ(s.check_element_supported(o), 0);
    delete o;
    auto* pontor = new PontorLinkObj();
    pontor->x_l = 7;
    pontor->Ziel = 3;
    // The result is read and freed through o and not through pontor, because the check may put
    // another object in its place. Position and target have to survive: x_l stays 7 and Ziel stays
    // 3.
    o = pontor;
    EXPECT_EQ(s.check_element_supported(o), 1);
    ASSERT_TRUE(dynamic_cast<LinkObj*>(o));
    EXPECT_EQ(o->x_l, 7);
    EXPECT_EQ(dynamic_cast<LinkObj*>(o)->Ziel, 3);
    delete o;
    pontor = new PontorLinkObj();
    // A link of this mode has no counterpart on the touch page and is refused, unlike the one
    // above with its mode untouched.
    pontor->set_Mode(1);
    o = pontor;
    EXPECT_EQ(s.check_element_supported(o), 0);
    delete o;
    // The group outlives its only child. It comes back with no children and the answer -1, which
    // tells the caller that nothing is left to place.
    o = gruppe({new Objekt(0, 0, 5, 5, "fremd", nullptr)});
    EXPECT_EQ(s.check_element_supported(o), -1);
    EXPECT_EQ(dynamic_cast<Gruppe_Obj*>(o)->count_Childs(), 0);
    delete o;
}

// One factor of about 2.381 with the fraction dropped fits both axes: 100 becomes 238, 242 becomes
// 576, and 430 becomes 1023, the last column of a page 1024 wide.
TEST_F(LirvoSeite, TreeGroupsAreScaledToThePage)
{
    Lirvo_Seite s(wxDefaultPosition, 1, nullptr, -1);
    auto* r = new Rectangle_Obj();
    r->x_l = 100, r->x_r = 430, r->y_o = 0, r->y_u = 242;
    r->set_Bezeichnung("Rechteck");
    // This local hides the helper function wert() for the rest of the test.
    auto* wert = new Testlink(1);
    Gruppe_Obj* g = gruppe({r, new seitentest::Kasten(0, 0, 10, 10), wert});
    s.update_Gruppe_from_Tree(g);
    EXPECT_EQ(g->count_Childs(), 2) << "a bus value the tree does not offer is dropped";
    EXPECT_EQ(r->x_l, 238);
    EXPECT_EQ(r->x_r, 1023);
    EXPECT_EQ(r->y_u, 576);
    EXPECT_EQ(wert->x_l, 23);
    delete g;
}

// Deleting a page takes three steps in this order: on_Seite_removed moves the targets while the
// page is still listed, removePage takes it out, and update_Links then writes the labels anew from
// the names of the remaining pages.
TEST_F(LirvoSeite, LinksFollowADeletedPage)
{
    auto p = projekt();
    Lirvo_Seite* seiten[4];
    for (int i = 0; i < 4; ++i)
        seiten[i] = neue_Seite(p.get(), wxString::Format("Raum %d", i + 1));
    // Indexed by page number, so entry 0 is neither set nor read.
    Testlink* zu[5];
    for (int z = 1; z <= 4; ++z)
        add(seiten[0], zu[z] = new Testlink(z, wxString::Format("%d:alt", z)));
    auto* werte = new Testziele({1, 2, 3});
    anhaengen(seiten[0], werte);
    auto* innen = new Testlink(3, "3:Raum");
    add(seiten[0], gruppe({innen}));

    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    ASSERT_TRUE(sv->has_Link_to_Seite(2, 0));
    // Removing page 2 clears links to 2 (target -1) and lowers higher targets by one. Only the
    // number before the colon changes in a label, so "3:alt" becomes "2:alt". The link in the
    // group and the value-dependent targets follow the same rule: {1, 2, 3} becomes {1, -1, 2}.
    sv->on_Seite_removed(2, 0);
    EXPECT_EQ(zu[2]->Ziel, -1);
    EXPECT_EQ(zu[2]->get_Bezeichnung(), wxString::FromUTF8("Link Fläche"));
    EXPECT_EQ(zu[3]->Ziel, 2);
    EXPECT_EQ(zu[3]->get_Bezeichnung(), "2:alt");
    EXPECT_EQ(innen->Ziel, 2);
    EXPECT_EQ(innen->get_Bezeichnung(), "2:Raum");
    EXPECT_EQ(werte->ziele, (std::vector<int32_t>{1, -1, 2}));
    // removePage takes a position counted from 0, while on_Seite_removed takes the page number
    // counted from 1. Both calls mean "Raum 2".
    sv->removePage(1);
    sv->update_Links();
    EXPECT_EQ(zu[1]->Ziel, 1);
    EXPECT_EQ(zu[1]->get_Bezeichnung(), "Raum 1");
    EXPECT_EQ(zu[2]->get_Bezeichnung(), "Link");
    // The link's target is now 2, and the page with that number is the former third one, so its
    // label reads "Raum 3".
    EXPECT_EQ(zu[3]->get_Bezeichnung(), "Raum 3");
    EXPECT_EQ(zu[4]->Ziel, 3);
    EXPECT_EQ(zu[4]->get_Bezeichnung(), "Raum 4");
    EXPECT_EQ(seiten[2]->get_SeitenNr(), 2);
    EXPECT_EQ(seiten[3]->get_SeitenNr(), 3);

    // A label without a colon becomes the number and a colon; targets beyond
    // the last page are cleared; page forward keeps its label.
    Testlink ohne(3, "ohne");
    seiten[0]->renumber_Links_after_Seite(1, &ohne);
    EXPECT_EQ(ohne.get_Bezeichnung(), "2:");
    Testlink weit(5, "weit"), vor(2, "x", 102);
    weit.next = &vor;
    // The second argument is the last valid page number. Target 5 lies beyond 3 and is cleared,
    // while target 2 is in range.
    seiten[0]->update_links(&weit, 3);
    // Separates the two stack objects again before they go out of scope.
    weit.next = nullptr;
    EXPECT_EQ(weit.Ziel, -1);
    EXPECT_EQ(weit.get_Bezeichnung(), "Link");
    EXPECT_EQ(vor.get_Bezeichnung(), "Seite vor");
    // Resetting the link texts reaches top-level link areas only.
    seiten[0]->update_link_texts();
    EXPECT_EQ(zu[4]->Ziel, -1);
    EXPECT_EQ(innen->Ziel, 2);
}

// A copy is made in two steps: create_leere_Kopie gives an empty page with the new UID, then
// copy_page_properties fills in the name and the objects. The objects are duplicated, as the two
// lists start with different pointers, and the page number of the copy stays 0.
TEST_F(LirvoSeite, CopyTakesNameAndObjectsButNotThePassword)
{
    auto p = projekt();
    Lirvo_Seite* s = neue_Seite(p.get(), "Original");
    s->set_passwort("42");
    for (int i = 0; i < 5; ++i)
        add(s, new Rectangle_Obj());
    std::unique_ptr<Anzeigeseite> kopie(s->create_leere_Kopie(p.get(), 99));
    kopie->copy_page_properties(*s);
    auto* l = dynamic_cast<Lirvo_Seite*>(kopie.get());
    ASSERT_TRUE(l);
    EXPECT_EQ(l->get_Name(), "Original");
    EXPECT_EQ(l->get_aktuelle_Liste()->count_Objekte(), 5);
    EXPECT_NE(l->get_aktuelle_Liste()->first, s->get_aktuelle_Liste()->first);
    EXPECT_EQ(l->get_passwort(), "");
    EXPECT_EQ(l->get_SeitenNr(), 0);
    EXPECT_EQ(l->get_UID(), 99);
    // A page of another family is not taken over.
    Lirvo_Seite leer(wxDefaultPosition, 0, nullptr, -1);
    hvtest::Familienseite fremd(p.get(), 3, 1, 5, 480, 272);
    fremd.set_Name("fremd");
    leer.copy_page_properties(fremd);
    EXPECT_EQ(leer.get_Name(), "Lirvo 0");
}

// The page is written into a node in memory and read back from the same node, so no project file
// is involved. The attribute order is checked as well as the values.
TEST_F(LirvoSeite, ProjectFileElement)
{
    auto p = projekt();
    Lirvo_Seite* s = neue_Seite(p.get(), wxString::FromUTF8("Küche"));
    s->set_passwort("1234");
    add(s, new Rectangle_Obj());
    wxXmlNode e(wxXML_ELEMENT_NODE, "Seite_0");
    s->save_xml(tmp.file("p"), &e, 1, "", false, nullptr);
    std::vector<wxString> namen, werte;
    for (wxXmlAttribute* a = e.GetAttributes(); a; a = a->GetNext()) {
        namen.push_back(a->GetName());
        werte.push_back(a->GetValue());
    }
    EXPECT_EQ(namen, (std::vector<wxString>{"Typ", "Name", "passwort", "SeitenNr", "UID", "Hintergrund_als_PIC"}));
    EXPECT_EQ(werte, (std::vector<wxString>{"Lirvo_Seite", wxString::FromUTF8("Küche"), "1234", "1",
                                            wxString::Format("%d", s->get_UID()), "JA"}));
    ASSERT_TRUE(e.GetChildren());
    EXPECT_EQ(e.GetChildren()->GetName(), "Objekte");
    ASSERT_TRUE(e.GetChildren()->GetChildren());
    EXPECT_EQ(e.GetChildren()->GetChildren()->GetName(), "Objekt_0");

    Anzeigeseite* zurueck =
        p->get_Seitenverwaltung()->create_Seite_from_xml(&e, tmp.file("p"), 1, "", nullptr, 60, nullptr, nullptr);
    auto* l = dynamic_cast<Lirvo_Seite*>(zurueck);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->get_Name(), wxString::FromUTF8("Küche"));
    EXPECT_EQ(l->get_passwort(), "1234");
    EXPECT_EQ(l->get_UID(), s->get_UID());
    // One object and no message: this element carries Hintergrund_als_PIC, which the element in
    // the background test below lacks, and no background is added here.
    EXPECT_EQ(l->get_aktuelle_Liste()->count_Objekte(), 1);
    EXPECT_TRUE(boxen.empty());
    delete l;
}

// The raw file is looked up under SeitenNr + 1, plus one more when there is a start picture: 1
// with a start picture gives 3.raw, 4 without one gives 5.raw. The page picture is SeitenNr + 1 in
// both cases, hence 2.png.
TEST_F(LirvoSeite, LegacyBackgroundFromThePageFile)
{
    auto p = projekt();
    // Page file 3 (SeitenNr 1 with a start picture) with three coloured pixels.
    std::string raw(836 + 1572864, '\xFF');
    // Writes pixel x of the first row, low byte first.
    auto setze = [&](int x, uint16_t w) {
        raw[836 + 2 * x] = char(w & 0xFF);
        raw[837 + 2 * x] = char(w >> 8);
    };
    setze(0, 0x001F);
    setze(1, 0xF800);
    setze(2, 0x07E0);
    tmp.write("p/LIRVO/3.raw", raw);
    wxXmlNode e(wxXML_ELEMENT_NODE, "Seite_0");
    e.AddAttribute("Typ", "Lirvo_Seite");
    e.AddAttribute("Name", "alt");
    e.AddAttribute("SeitenNr", "1");
    e.AddChild(new wxXmlNode(wxXML_ELEMENT_NODE, "Objekte"));
    e.GetChildren()->AddChild(new wxXmlNode(wxXML_ELEMENT_NODE, "Objekt_0"));
    e.GetChildren()->GetChildren()->AddAttribute("Objekt_Typ", "Rectangle_Obj");
    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    std::unique_ptr<Anzeigeseite> s(
        sv->create_Seite_from_xml(&e, tmp.file("p"), 1, "/x/start.png", nullptr, 60, nullptr, nullptr));
    ASSERT_TRUE(s);
    wxImage bild(tmp.file("p/HV-Vazarizi/2.png"));
    ASSERT_TRUE(bild.IsOk());
    // Red sits in the low five bits of the file's pixels, so 0x001F reads as red and 0xF800 as
    // blue. Channels are widened by shifting alone: 31 becomes 248 and 63 becomes 252, which is
    // why white comes out as (248, 252, 248).
    EXPECT_EQ(wxColour(bild.GetRed(0, 0), bild.GetGreen(0, 0), bild.GetBlue(0, 0)), wxColour(248, 0, 0));
    EXPECT_EQ(wxColour(bild.GetRed(1, 0), bild.GetGreen(1, 0), bild.GetBlue(1, 0)), wxColour(0, 0, 248));
    EXPECT_EQ(wxColour(bild.GetRed(2, 0), bild.GetGreen(2, 0), bild.GetBlue(2, 0)), wxColour(0, 252, 0));
    EXPECT_EQ(wxColour(bild.GetRed(3, 0), bild.GetGreen(3, 0), bild.GetBlue(3, 0)), wxColour(248, 252, 248));
    auto* erstes = dynamic_cast<Pic_Obj*>(s->get_aktuelle_Liste()->first);
    ASSERT_TRUE(erstes) << "the background lies under the page's objects";
    EXPECT_EQ(erstes->get_Selectable(), 0);
    EXPECT_EQ(erstes->get_Bezeichnung(), "2.png");
    EXPECT_EQ(erstes->x_r - erstes->x_l, 1024);

    // The page picture now exists: taken as it is, its path becomes "XXX".
    std::unique_ptr<Anzeigeseite> t(sv->create_Seite_from_xml(&e, tmp.file("p"), 1, "", nullptr, 60, nullptr, nullptr));
    auto* zweites = dynamic_cast<Pic_Obj*>(t->get_aktuelle_Liste()->first);
    ASSERT_TRUE(zweites);
    EXPECT_EQ(zweites->Pfad, "XXX");

    // Neither file: message 2.001 naming the page file.
    e.DeleteAttribute("SeitenNr");
    e.AddAttribute("SeitenNr", "4");
    std::unique_ptr<Anzeigeseite> u(sv->create_Seite_from_xml(&e, tmp.file("p"), 1, "", nullptr, 60, nullptr, nullptr));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 2.001");
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8("Achtung, die Datei 5.raw wurde nicht gefunden oder ist beschädigt!"));
    // The page still loads with its rectangle, just without a background.
    EXPECT_EQ(u->get_aktuelle_Liste()->count_Objekte(), 1);
}

// Page n is exported as file n + 1, and link targets are written as file numbers too. The export
// also clears out page files of an earlier run, here 9.raw.
TEST_F(LirvoSeite, ExportOfTheProjectsTouchPages)
{
    auto p = projekt();
    Lirvo_Seite* eins = neue_Seite(p.get(), "Start");
    Lirvo_Seite* zwei = neue_Seite(p.get(), "Heizung");
    zwei->set_passwort("1029");
    add(eins, new Testlink(2));
    auto* r = new Rectangle_Obj();
    r->x_l = 100, r->y_o = 100, r->x_r = 300, r->y_u = 200;
    add(zwei, r);
    tmp.write("p/LIRVO/9.raw", "alt");
    GlobaleEinstellungen& e = *p->get_GlobaleEinstellungen();
    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    ASSERT_TRUE(sv->export_Seiten(1001, tmp.file("p"), e, nullptr));
    EXPECT_FALSE(wxFileExists(tmp.file("p/LIRVO/9.raw")));
    EXPECT_EQ(lies("LIRVO/1.raw").size(), 1707776u);
    const std::string s2 = lies("LIRVO/2.raw"), s3 = lies("LIRVO/3.raw");
    ASSERT_EQ(s2.size(), 1720064u);
    ASSERT_EQ(s3.size(), 1720064u);
    // The first word of a page file is its own file number.
    EXPECT_EQ(u16(s2, 0), 2);
    EXPECT_EQ(u16(s3, 0), 3);
    const size_t L = 1583940;
    // The explicit length is needed because the bytes contain zeros, at which a plain string
    // literal would end. The word at offset 8 is the target: the link goes to page 2, which is
    // file 3.
    EXPECT_EQ(s2.substr(L, 24), std::string("\x0A\x00\x0A\x00\x3C\x00\x28\x00\x03\x00\x01\x00\x01\x00\x02\x09"
                                            "\x00\x00\x00\x00\x00\x00\x00\x00",
                                            24));
    // Pixel (200, 150) lies inside the rectangle from (100, 100) to (300, 200). On the other page
    // the same pixel stays white.
    EXPECT_NE(u16(s3, 836 + 2 * (150 * 1024 + 200)), 0xFFFF) << "the rectangle is in the layer";
    EXPECT_EQ(u16(s2, 836 + 2 * (150 * 1024 + 200)), 0xFFFF);
    wxImage bild2(tmp.file("p/HV-Vazarizi/2.png")), bild3(tmp.file("p/HV-Vazarizi/3.png"));
    ASSERT_TRUE(bild2.IsOk() && bild3.IsOk());
    EXPECT_EQ(bild2.GetAlpha(200, 150), 0) << "link areas are not in the page picture";
    EXPECT_EQ(bild3.GetAlpha(200, 150), 255) << "the rectangle is";
    EXPECT_EQ(bild3.GetAlpha(0, 0), 1);

    // With a start picture "2.raw" is the start page and the pages move on by one.
    wxImage start(1024, 768, false);
    start.SetRGB(wxRect(0, 0, 1024, 768), 255, 0, 0);
    ASSERT_TRUE(start.SaveFile(tmp.file("start.png"), wxBITMAP_TYPE_PNG));
    e.Default_Startpage = tmp.file("start.png");
    ASSERT_TRUE(sv->export_Seiten(1000, tmp.file("p"), e, nullptr));
    EXPECT_EQ(lies("LIRVO/2.raw").size(), 1707768u);
    EXPECT_EQ(u16(lies("LIRVO/3.raw"), 0), 3);
    EXPECT_EQ(u16(lies("LIRVO/4.raw"), 0), 4);
    EXPECT_EQ(u16(lies("LIRVO/3.raw"), L + 8), 4) << "the link follows its page";
    EXPECT_TRUE(boxen.empty());
}

TEST_F(LirvoSeite, ThumbnailShowsTheStartPageLabel)
{
    Lirvo_Seite s(wxDefaultPosition, 1, nullptr, -1);
    s.draw_thumbnail(true);
    const wxImage& b = s.get_thumbnail_image();
    ASSERT_TRUE(b.IsOk());
    EXPECT_EQ(b.GetWidth(), int(96 * s.get_Skalierung()));
    EXPECT_EQ(wxColour(b.GetRed(0, 50), b.GetGreen(0, 50), b.GetBlue(0, 50)), *wxBLACK);
    EXPECT_EQ(wxColour(b.GetRed(50, 90), b.GetGreen(50, 90), b.GetBlue(50, 90)), *wxWHITE);
}

// Width and height are scaled separately: 1024 and 768 both map to 96, so the rectangle from 512
// on covers columns 48 to 96. Column 70 is inside it and column 30 is not. The probes are given on
// the 96 grid and multiplied by the display scaling.
TEST_F(LirvoSeite, ThumbnailShowsTheShapesOfThePageSqueezedIntoTheSquare)
{
    Lirvo_Seite s(wxDefaultPosition, 2, nullptr, -1);
    // A green rectangle over the right half of the page.
    auto* r = new Rectangle_Obj();
    r->x_l = 512, r->y_o = 0, r->x_r = 1024, r->y_u = 768;
    anhaengen(&s, r);
    s.draw_thumbnail(true);
    const wxImage& b = s.get_thumbnail_image();
    ASSERT_TRUE(b.IsOk());
    const double k = s.get_Skalierung();
    auto farbe = [&](int x, int y) {
        const int px = int(x * k), py = int(y * k);
        return wxColour(b.GetRed(px, py), b.GetGreen(px, py), b.GetBlue(px, py));
    };
    EXPECT_EQ(farbe(70, 80), wxColour(0, 255, 0));
    EXPECT_EQ(farbe(30, 80), *wxWHITE);
    EXPECT_EQ(farbe(70, 0), *wxBLACK) << "the frame is drawn over it";
}

TEST_F(LirvoSeite, ARunWithoutAWindowDrawsNoThumbnail)
{
    Lirvo_Seite s(wxDefaultPosition, 1, nullptr, -1);
    set_ohne_Fenster(true);
    s.draw_thumbnail(true);
    // Switched back before the checks, so that the next draw_thumbnail runs with windows again.
    // Even with false it has to produce an image, as none exists yet.
    set_ohne_Fenster(false);
    EXPECT_FALSE(s.get_thumbnail_image().IsOk());
    s.draw_thumbnail(false);
    EXPECT_TRUE(s.get_thumbnail_image().IsOk());
}

// save_Format stores the format of the selected object in the registry together with its class
// name, and apply_Format reads it from there. Auswahl is the position in the list: 0 is the text,
// 1 the value, 2 the button.
TEST_F(LirvoSeite, FormatTransferFromATextToAValueNotToAButton)
{
    auto p = projekt();
    Lirvo_Seite* s = neue_Seite(p.get(), "Format");
    Werkzeugleiste leiste;
    s->set_Umgebung(&leiste);
    auto* text = new CAN_Text("Text", 0);
    text->font_colour = 0xF800;
    text->back_colour = 0x001F;
    text->align = 2;
    CAN_Obj* ziel = wert();
    auto* knopf = new Button_Obj_Lirvo();
    add(s, text);
    add(s, ziel);
    add(s, knopf);
    Objektliste* l = s->get_aktuelle_Liste();
    Registry reg;
    l->Auswahl = 0;
    s->save_Format();
    EXPECT_EQ(reg.read_string("Format_Ueb_Typ"), "CAN_Text");
    // Colours are stored as decimal text: 0xF800 is 63488.
    EXPECT_EQ(reg.read_string("CAN_Text_font_colour_norm"), "63488");
    leiste.gedrueckt = true;
    reg.write_string("perm_format_uebernehmen", "1");
    l->Auswahl = 2;
    const uint32_t knopf_farbe = knopf->font_colour;
    s->apply_Format();
    EXPECT_EQ(knopf->font_colour, knopf_farbe) << "a button is of another kind";
    EXPECT_EQ(leiste.aktiviert, 1);
    l->Auswahl = 1;
    s->apply_Format();
    EXPECT_EQ(ziel->font_colour, 0xF800u);
    EXPECT_EQ(ziel->back_colour, 0x001Fu);
    EXPECT_EQ(ziel->align, 2u);
    EXPECT_TRUE(leiste.gedrueckt) << "permanent transfer keeps the tool on";
    // The toolbar was declared after the project and is destroyed before it. The page must not
    // keep a pointer to it until then.
    s->set_Umgebung(nullptr);
}

TEST_F(LirvoSeite, TextsInGroupsReachTheLayerAndTheHeader)
{
    auto p = projekt();
    Lirvo_Seite* s = neue_Seite(p.get(), "Texte");
    auto* frei = new CAN_Text("frei", 0);
    frei->Sondertype = 100;
    frei->Text = "XXXXXXXX";
    frei->x_l = 20, frei->y_o = 20;
    auto* taupunkt = new CAN_Text("Taupunkt", 0);
    taupunkt->Sondertype = 7;
    taupunkt->NachText = wxString::FromUTF8("°C");
    add(s, gruppe({frei, taupunkt}));
    GlobaleEinstellungen& e = *p->get_GlobaleEinstellungen();
    ASSERT_TRUE(p->get_Seitenverwaltung()->export_Seiten(1001, tmp.file("p"), e, nullptr));
    const std::string d = lies("LIRVO/2.raw");
    ASSERT_EQ(d.size(), 1720064u);
    EXPECT_EQ(u16(d, 4), 0x10) << "dew point flag";
    // The suffix is stored with 16 bits per character, so the degree sign is the single word
    // 0x00B0 and not its two UTF-8 bytes.
    EXPECT_EQ(u16(d, 656 + 88), 0xB0) << "the dew point record's text after the value";
    bool gezeichnet = false;
    // Any pixel that is not white within the first 100 by 40 pixels from the text's corner will
    // do, so the check does not depend on the exact glyph shapes.
    for (int y = 20; y < 60 && !gezeichnet; ++y)
        for (int x = 20; x < 120 && !gezeichnet; ++x)
            gezeichnet = u16(d, 836 + 2 * (y * 1024 + x)) != 0xFFFF;
    EXPECT_TRUE(gezeichnet) << "the free text is part of the layer";
}
