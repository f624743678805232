// Inserting a page template into a project with other function data: the
// template's functions and values are offered with this project's matches,
// the chosen ones rewrite the bus addresses and names of the new pages'
// objects, the others reset them; links follow the new page numbers, the
// pages get unique names, new IDs and numbers; refused and cancelled
// templates change nothing.
#include "Verwaltung/Projekt.h"
#include "support/projektfenster.h"
#include "Verwaltung/Fenster/Projektdialoge.h"
#include "support/textliste.h"
#include "Verwaltung/Funktionsdaten.h"
#include "Hauptfenster/Befehle/Projektfragen.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/Vorlagendatei.h"
#include "Objekt/Vorlagendaten.h"
#include "Dialoge/Mypaste_template.h"
#include "Dialoge/Vorlagenzuordnung.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/dialog_hook.h"
#include "Objekt/Objektliste.h"
#include "funktionsdaten_testhilfen.h"
#include "projekt_seiten.h"
#include "projekt_testhilfen.h"
#include <wx/xml/xml.h>

namespace Vorlage_Einfuegen_guitest {

using hvtest::Textliste;

namespace {

using hvtest::Familienseite;

// An object of a template page: its bus address as the template holds it.
struct Adresse
{
    // The order of these fields is the column order of the test tables and of the list in
    // adresse(). All are int, so a swap would compile and mix up the cases without notice. Plain
    // values in the tables carry -1 in fkt_id and fkt_typ.
    int knoten, index, subindex, dat_numb, fkt_id, fkt_typ, dev_id;
    bool operator==(const Adresse& b) const
    {
        return knoten == b.knoten && index == b.index && subindex == b.subindex && dat_numb == b.dat_numb &&
               fkt_id == b.fkt_id && fkt_typ == b.fkt_typ && dev_id == b.dev_id;
    }
};
// Lets a failed EXPECT_EQ print the numbers. It has to stay in the namespace of Adresse, where
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& o, const Adresse& a)
{
    return o << "{" << a.knoten << ", " << a.index << ", " << a.subindex << ", " << a.dat_numb << ", " << a.fkt_id
             << ", " << a.fkt_typ << ", " << a.dev_id << "}";
}

// Copies the address out of an object in the field order of Adresse, so an expected row compares
// with it in one step.
Adresse adresse(const CAN_attributes& c)
{
    return {c.can_knoten, c.can_index, c.can_subindex, c.dat_numb, c.fkt_id, c.fkt_typ, c.dev_id};
}

class VorlageEinfuegen : public hvtest::ProjektTest
{
protected:
    // As members these two are constructed before SetUp runs and destroyed after TearDown, so they
    // are there for the whole life of both projects.
    hvtest::Testfamilien familien;
    hvtest::Test_Import import;

    void SetUp() override
    {
        // The base comes first, because the lines below use its temporary folder and its frame.
        ProjektTest::SetUp();
        wxFileName::Mkdir(tmp.file("p"));
        wxFileName::Mkdir(tmp.file("q"));
        // Target and source share the frame but have a folder each, so the files of one project
        // cannot meet those of the other.
        p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
        quelle = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("q"), "vorlage"), nullptr);
    }
    void TearDown() override
    {
        // Both projects were built on the base fixture's frame and have to be gone before the base
        // tears down.
        p.reset();
        quelle.reset();
        ProjektTest::TearDown();
    }

    // This project's function data: bus node 7, a controller of device 135.
    void lade_Funktionsdaten()
    {
        // The data is chosen to make matching selective. For a template function of type 2 with
        // sub-index 131, functions 5 and 12 fit, function 6 fails by its sub-index 10 and function
        // 8 by its type 3. Value 0x3000 appears twice to show that it is offered once.
        const wxString dat = hvtest::schreibe_dat_Datei(
            tmp.file("dat/Regler.dat"), hvtest::dat_Text(7, {{0x3000, 1}, {0x3000, 1}, {0x3001, 130}, {0x3002, 4}},
                                                         {{5, 2, 130}, {6, 2, 10}, {8, 3, 131}, {12, 2, 133}}));
        p->add_dat(wxFileName(dat), true, false);
        // Enters the controller's device in the touch tree's device list by hand, next to the file
        // added above.
        p->get_Tree_by_index(0)->add_Device(135);
    }

    // Adds a page of the given family at the end of a project. The tests use family 0 for touch
    // pages, 2 for interface-device pages and 3 for controller pages. The returned pointer is for
    // looking and filling only; no test deletes it.
    Familienseite* neue_Seite(Projekt* projekt, int familie, const wxString& name)
    {
        auto* s = new Familienseite(projekt, familie, 0, -1, 320, 240);
        s->set_Name(name);
        projekt->add_Seite(s, false);
        return s;
    }
    // The constructor takes dev_id ahead of dat_numb and the function fields, so the members of
    // Adresse are not passed in their own order. The default name "alt" shows afterwards whether
    // the insertion renamed the object.
    static CAN_Obj* wert(const Adresse& a, const wxString& name = "alt")
    {
        auto* o =
            new CAN_Obj(a.knoten, a.index, a.subindex, name, 0, a.dev_id, 0, name, a.dat_numb, a.fkt_id, a.fkt_typ);
        return o;
    }
    // Ziel is a page number counted within the family of the page that holds the link, not an
    // index into the project.
    static LinkObj* link(int ziel)
    {
        auto* l = new LinkObj();
        l->Ziel = ziel;
        return l;
    }

    // The template document: the source project's pages with its functions
    // and values as the save-template dialog writes them.
    wxXmlDocument dokument(const wxString& version = "1.0", int format = 0, int ab = 0)
    {
        wxXmlDocument doc;
        auto* wurzel = new wxXmlNode(wxXML_ELEMENT_NODE, "HV-Vazarizi_Template");
        // Must stay the first attribute: the tests for refused versions change it through
        // GetAttributes(), which gives the head of the attribute list.
        wurzel->AddAttribute("Version", version);
        wurzel->AddAttribute("v", "1.31.0");
        auto* einst = new wxXmlNode(wxXML_ELEMENT_NODE, "globale_Einstellungen");
        GlobaleEinstellungen g;
        g.format_FO = format;
        g.save_xml(einst);
        auto* fkt = new wxXmlNode(wxXML_ELEMENT_NODE, "FKT");
        auto* werte = new wxXmlNode(wxXML_ELEMENT_NODE, "Werte");
        auto* seiten = new wxXmlNode(wxXML_ELEMENT_NODE, "Seiten");
        int i = 0;
        // Each entry gets data file 3 and device 140. Objects on the source pages have to carry
        // the same dat_numb to count as belonging to a listed function or value.
        for (const auto& f : funktionen) {
            auto* e = new wxXmlNode(wxXML_ELEMENT_NODE, wxString::Format("Funktion_%d", i++));
            e->AddAttribute("Bezeichnung", f.first);
            e->AddAttribute("dat_numb", "3");
            e->AddAttribute("can_subindex", wxString::Format("%d", f.second.subindex));
            e->AddAttribute("fkt_id", wxString::Format("%d", f.second.fkt_id));
            e->AddAttribute("fkt_typ", wxString::Format("%d", f.second.fkt_typ));
            e->AddAttribute("dev_id", "140");
            fkt->AddChild(e);
        }
        i = 0;
        for (const auto& w : wertliste) {
            auto* e = new wxXmlNode(wxXML_ELEMENT_NODE, wxString::Format("Wert_%d", i++));
            e->AddAttribute("Bezeichnung", w.first);
            e->AddAttribute("dat_numb", "3");
            // The template's values sit on node 2, while this project's controller is on node 7,
            // so a rewritten address is easy to tell from an old one.
            e->AddAttribute("can_knoten", "2");
            e->AddAttribute("can_index", wxString::Format("%d", w.second.index));
            e->AddAttribute("can_subindex", wxString::Format("%d", w.second.subindex));
            e->AddAttribute("dev_id", "140");
            werte->AddChild(e);
        }
        i = 0;
        // Two counters: position runs over the source pages, i only over the written ones. With ab
        // = 1 the second source page becomes Seite_0, so the element names have no gap although a
        // page is left out.
        int position = 0;
        for (Anzeigeseite* s = quelle->get_Seitenverwaltung()->get_erste_Seite(); s; s = s->get_next_Seite()) {
            if (position++ < ab)
                continue;
            auto* e = new wxXmlNode(wxXML_ELEMENT_NODE, wxString::Format("Seite_%d", i++));
            // i has already been raised in the line above, so the element Seite_0 is saved with
            // the number 1.
            s->save_xml(wxEmptyString, e, i, wxEmptyString, false, nullptr);
            seiten->AddChild(e);
        }
        // The order of the four parts is fixed: tests reach the page list as the fourth child by
        // calling GetNext() three times.
        wurzel->AddChild(einst);
        wurzel->AddChild(fkt);
        wurzel->AddChild(werte);
        wurzel->AddChild(seiten);
        // The document takes over the root and, with it, the nodes hung below, so nothing is
        // deleted here.
        doc.SetRoot(wurzel);
        return doc;
    }

    // Runs the insertion with both questions answered by the fixture. Results come back in three
    // ways: the return value, the members fehler and erste_neue, and the record of what was asked.
    Vorlagenergebnis einfuegen(const wxXmlDocument& doc, const wxString& beschreibung = wxEmptyString)
    {
        Vorlagenfragen f;
        f.zuordnen = [this](Vorlagenzuordnung& z) {
            // Copied before antwort gets its turn, so gezeigt holds the assignment as offered,
            // without the changes the test makes.
            gezeigt = z;
            ++gefragt;
            // Without an antwort the assignment is accepted as it stands, with its preset choices.
            return antwort ? antwort(z) : true;
        };
        f.Vollbild_umschalten = [this]() {
            ++vollbild_gefragt;
            return vollbild;
        };
        return p->einfuegen_Vorlage(doc.GetRoot(), beschreibung, wxEmptyString, nullptr, f, nullptr, fehler, &erste_neue);
    }

    // Gives the pages in project order across the families, so an index here is a project index
    // and not a page number.
    std::vector<Anzeigeseite*> seiten() const
    {
        std::vector<Anzeigeseite*> v;
        for (Anzeigeseite* s = p->get_Seitenverwaltung()->get_erste_Seite(); s; s = s->get_next_Seite())
            v.push_back(s);
        return v;
    }
    // Lists the top level only; a group counts as one object, and its children have to be fetched
    // with get_Childs().
    static std::vector<Objekt*> objekte(Anzeigeseite* s)
    {
        std::vector<Objekt*> v;
        for (Objekt* o = s->get_aktuelle_Liste()->first; o; o = o->get_next())
            v.push_back(o);
        return v;
    }

    std::unique_ptr<Projekt> p, quelle;
    std::vector<std::pair<wxString, hvtest::Testfunktion>> funktionen;
    std::vector<std::pair<wxString, hvtest::Testwert>> wertliste;
    Vorlagenzuordnung gezeigt;
    // These counters add up over several insertions in one test; a test that wants a count for one
    // insertion resets them first.
    int gefragt = 0, vollbild_gefragt = 0;
    bool vollbild = true;
    std::function<bool(Vorlagenzuordnung&)> antwort;
    wxArrayString fehler;
    // Starts at a value that the tests expect from no insertion. A cancelled one must give -1, so
    // this shows that the result was really written.
    int erste_neue = -2;
};

// Each template object's address before and after the insertion, with the
// name it ends with: the template's function 9 goes to this project's
// function 5 (node 7, sub-index 130), its value (0x3000, 1) to the tree's
// value of that index, its value 0x4000 has no match.
TEST_F(VorlageEinfuegen, RewritesBusAddressesAndNamesAsAssigned)
{
    lade_Funktionsdaten();
    // "Pumpe" can go to functions 5 and 12 of this project. "Mischer" has type 7, which no
    // function here has, so it stays without a match.
    funktionen = {{"Pumpe", {9, 2, 131}}, {"Mischer", {11, 7, 140}}};
    wertliste = {{"Temperatur", {0x3000, 1}}, {"Fehlt", {0x4000, 2}}};
    struct Fall
    {
        const char* was;
        Adresse vorher;
        Adresse nachher;
        const char* name;
    };
    // Three outcomes: matched objects take node, data file and device from this project; listed
    // ones without a match lose node, index, sub-index and data file but keep function and device;
    // all others stay as they are. The "other range" case carries function 9, yet its sub-index 4
    // lies below 128 like no sub-index of that function, so it is left alone.
    const Fall faelle[] = {
        {"chosen value", {2, 0x3000, 1, 3, -1, -1, 140}, {7, 0x3000, 1, 0, -1, -1, 135}, "Wert 3000"},
        {"value without match", {2, 0x4000, 2, 3, -1, -1, 140}, {0, 0, 0, -1, -1, -1, 140}, "alt"},
        {"value of another file", {2, 0x3000, 1, 4, -1, -1, 140}, {2, 0x3000, 1, 4, -1, -1, 140}, "alt"},
        {"value not listed", {2, 0x5555, 1, 3, -1, -1, 140}, {2, 0x5555, 1, 3, -1, -1, 140}, "alt"},
        {"chosen function", {2, 0x3001, 131, 3, 9, 2, 140}, {7, 0x3001, 130, 0, 5, 2, 135}, "Wert 3001"},
        {"function, other range", {2, 0x3002, 4, 3, 9, 2, 140}, {2, 0x3002, 4, 3, 9, 2, 140}, "alt"},
        {"function without match", {2, 0x3002, 140, 3, 11, 7, 140}, {0, 0, 0, -1, 11, 7, 140}, "alt"},
    };
    Familienseite* s = neue_Seite(quelle.get(), 0, "Heizung");
    auto* gruppe = new Gruppe_Obj("g");
    // Every case is placed twice, directly on the page and inside a group, to show that the
    // rewriting also goes down into groups.
    for (const Fall& f : faelle) {
        s->get_aktuelle_Liste()->add_Objekt(wert(f.vorher), false);
        gruppe->add_Child(wert(f.vorher), true);
    }
    s->get_aktuelle_Liste()->add_Objekt(gruppe, false);

    // No antwort is set, so the first entry offered is taken. That is why the table expects
    // function 5 and not 12 for "Pumpe".
    ASSERT_EQ(einfuegen(dokument()), Vorlagenergebnis::eingefuegt);
    EXPECT_TRUE(fehler.empty());
    // Offered: function 5 (sub-index 128 and more, type 2), the value once
    // although the tree holds it twice; the two without match as headings.
    ASSERT_EQ(gezeigt.get_Auswahlzeilen().size(), 2u);
    EXPECT_EQ(gezeigt.get_Auswahlzeilen()[0].Bezeichnung, "Pumpe");
    EXPECT_EQ(gezeigt.get_Auswahlzeilen()[0].Eintraege,
              Textliste({"Regler.dat - Funktion 5", "Regler.dat - Funktion 12"}));
    EXPECT_EQ(gezeigt.get_Auswahlzeilen()[1].Bezeichnung, "Temperatur");
    EXPECT_EQ(gezeigt.get_Auswahlzeilen()[1].Eintraege, Textliste({"Wert 3000"}));
    EXPECT_EQ(gezeigt.get_Ueberschriften(), Textliste({"Mischer", "Fehlt"}));
    ASSERT_EQ(gezeigt.get_Textzeilen().size(), 1u);
    EXPECT_EQ(gezeigt.get_Textzeilen()[0].Name, "Heizung");

    ASSERT_EQ(seiten().size(), 1u);
    const std::vector<Objekt*> o = objekte(seiten()[0]);
    const size_t n = std::size(faelle);
    // One more than the cases, because the group was added last; it therefore sits at index n.
    ASSERT_EQ(o.size(), n + 1);
    const std::vector<Objekt*> kinder = [&] {
        std::vector<Objekt*> v;
        for (Objekt* k = static_cast<Gruppe_Obj*>(o[n])->get_Childs(); k; k = k->get_next())
            v.push_back(k);
        return v;
    }();
    ASSERT_EQ(kinder.size(), n);
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(faelle[i].was);
        for (Objekt* x : {o[i], kinder[i]}) {
            EXPECT_EQ(adresse(*dynamic_cast<CAN_attributes*>(x)), faelle[i].nachher);
            EXPECT_EQ(x->get_Bezeichnung(), faelle[i].name);
        }
    }
    // The chosen value's tree item is locked: so is the object now.
    EXPECT_EQ(o[0]->Sperre, 10);
    EXPECT_EQ(o[1]->Sperre, 0);
}

TEST_F(VorlageEinfuegen, TheSecondMatchChosenGivesItsAddress)
{
    lade_Funktionsdaten();
    funktionen = {{"Pumpe", {9, 2, 131}}};
    neue_Seite(quelle.get(), 0, "Heizung")
        ->get_aktuelle_Liste()
        ->add_Objekt(wert({2, 0x3001, 131, 3, 9, 2, 140}), false);
    // Row 0, second entry: function 12 instead of the preset function 5. The object keeps index
    // 0x3001 and gets sub-index 133. The result of set_Auswahl doubles as the answer, so a refused
    // choice would cancel the insertion.
    antwort = [](Vorlagenzuordnung& z) { return z.set_Auswahl(0, 1); };
    ASSERT_EQ(einfuegen(dokument()), Vorlagenergebnis::eingefuegt);
    EXPECT_EQ(adresse(*dynamic_cast<CAN_attributes*>(objekte(seiten()[0])[0])),
              (Adresse{7, 0x3001, 133, 0, 12, 2, 135}));
}

TEST_F(VorlageEinfuegen, LinksFollowTheNewNumbersAndPagesGetUniqueNamesAndIds)
{
    // The project has two touch pages and an interface-device page already.
    neue_Seite(p.get(), 0, "Heizung");
    neue_Seite(p.get(), 2, "Pontor");
    neue_Seite(p.get(), 0, "Kessel");
    // Set to something other than the first page, so the last check can tell a kept current page
    // from a reset one.
    p->set_current_Seite_index(1);
    // Read before the insertion; the new pages must continue from here with + 1, + 2 and + 3.
    const int letzte_id = p->get_Seitenverwaltung()->get_letzte_ID();
    // The source: touch pages 1 to 3, of which 2 and 3 go into the template
    // with its interface-device page.
    neue_Seite(quelle.get(), 0, "Heizung");
    Familienseite* a = neue_Seite(quelle.get(), 0, "Solar");
    Familienseite* b = neue_Seite(quelle.get(), 0, "Heizung");
    Familienseite* c = neue_Seite(quelle.get(), 2, "Schema");
    // Numbers count per family: the interface-device page is number 1 although three touch pages
    // precede it.
    ASSERT_EQ(a->get_SeitenNr(), 2);
    ASSERT_EQ(b->get_SeitenNr(), 3);
    ASSERT_EQ(c->get_SeitenNr(), 1);
    a->get_aktuelle_Liste()->add_Objekt(link(3), false);  // to b: in the template
    a->get_aktuelle_Liste()->add_Objekt(link(1), false);  // to the first page: not in it
    b->get_aktuelle_Liste()->add_Objekt(link(2), false);  // to a
    c->get_aktuelle_Liste()->add_Objekt(link(2), false);  // its family's page 2 is not in it
    c->get_aktuelle_Liste()->add_Objekt(link(1), false);  // the template's own page of the family

    ASSERT_EQ(einfuegen(dokument("1.0", 0, 1)), Vorlagenergebnis::eingefuegt);
    EXPECT_EQ(gefragt, 1);  // the page names are offered
    const std::vector<Anzeigeseite*> s = seiten();
    ASSERT_EQ(s.size(), 6u);
    // Three pages were there before, so the first new one has index 3.
    EXPECT_EQ(erste_neue, 3);
    EXPECT_EQ(s[3]->get_Name(), "Solar");
    // The name collides with the page already in the project. The source's own first "Heizung" was
    // left out of the template and plays no part.
    EXPECT_EQ(s[4]->get_Name(), "Heizung (2)");
    EXPECT_EQ(s[5]->get_Name(), "Schema");
    // Two touch pages exist, so the new ones become 3 and 4; one interface-device page exists, so
    // the new one becomes 2.
    EXPECT_EQ(s[3]->get_SeitenNr(), 3);
    EXPECT_EQ(s[4]->get_SeitenNr(), 4);
    EXPECT_EQ(s[5]->get_SeitenNr(), 2);
    EXPECT_EQ(s[3]->get_UID(), letzte_id + 1);
    EXPECT_EQ(s[4]->get_UID(), letzte_id + 2);
    EXPECT_EQ(s[5]->get_UID(), letzte_id + 3);
    // Source page 3 arrived as page 4, so the link follows it. Targets that are not in the
    // template become -1 instead of pointing at some page of this project.
    EXPECT_EQ(dynamic_cast<LinkObj*>(objekte(s[3])[0])->Ziel, 4);
    EXPECT_EQ(dynamic_cast<LinkObj*>(objekte(s[3])[1])->Ziel, -1);
    EXPECT_EQ(dynamic_cast<LinkObj*>(objekte(s[4])[0])->Ziel, 3);
    // The touch page numbered 2 is in the template, but this link means page 2 of its own family,
    // so it must not be matched with it.
    EXPECT_EQ(dynamic_cast<LinkObj*>(objekte(s[5])[0])->Ziel, -1);
    EXPECT_EQ(dynamic_cast<LinkObj*>(objekte(s[5])[1])->Ziel, 2);
    EXPECT_EQ(p->get_current_Seite_index(), 1);  // a current page stays
}

TEST_F(VorlageEinfuegen, EditedNamesAndPagesWithoutANameRow)
{
    neue_Seite(p.get(), 0, "Solar");
    neue_Seite(quelle.get(), 0, "Heizung");
    neue_Seite(quelle.get(), 0, "Kessel");
    neue_Seite(quelle.get(), 0, "Puffer");
    wxXmlDocument doc = dokument();
    // The second page element has no name: it has no row and keeps the name
    // its page is made with.
    wxXmlNode* elemente = doc.GetRoot()->GetChildren()->GetNext()->GetNext()->GetNext();
    // The nameless page is the middle one on purpose: row 1 of the dialog then belongs to the
    // third page, so rows and pages cannot be paired by index.
    elemente->GetChildren()->GetNext()->DeleteAttribute("Name");
    antwort = [](Vorlagenzuordnung& z) {
        EXPECT_EQ(z.get_Textzeilen().size(), 2u);
        return z.set_Text(0, "Solar") && z.set_Text(1, "");
    };
    ASSERT_EQ(einfuegen(doc), Vorlagenergebnis::eingefuegt);
    const std::vector<Anzeigeseite*> s = seiten();
    ASSERT_EQ(s.size(), 4u);
    // An edited name goes through the same check for uniqueness as one from the template, and
    // "Solar" is taken.
    EXPECT_EQ(s[1]->get_Name(), "Solar (2)");
    EXPECT_EQ(s[2]->get_Name(), "Seite");
    EXPECT_EQ(s[3]->get_Name(), "");
}

TEST_F(VorlageEinfuegen, IntoAnEmptyProjectTheFirstNewPageBecomesCurrent)
{
    neue_Seite(quelle.get(), 0, "Heizung");
    neue_Seite(quelle.get(), 1, "Schema");
    ASSERT_EQ(einfuegen(dokument()), Vorlagenergebnis::eingefuegt);
    EXPECT_EQ(seiten().size(), 2u);
    // An empty project has no current page to keep, unlike the project with pages in the links
    // test.
    EXPECT_EQ(p->get_current_Seite_index(), 0);
    EXPECT_EQ(erste_neue, 0);
    // Neither functions, values nor description: nothing but the names to show.
    EXPECT_FALSE(gezeigt.hat_Inhalt());
}

TEST_F(VorlageEinfuegen, RefusedAndCancelledTemplatesChangeNothing)
{
    neue_Seite(p.get(), 0, "Solar");
    neue_Seite(quelle.get(), 0, "Heizung");
    struct Fall
    {
        const char* was;
        // Spoils a template that is otherwise valid, so a refusal can come only from this one
        // change.
        std::function<void(wxXmlDocument&)> aendern;
        Vorlagenergebnis ergebnis;
    };
    // Versions above 1.0 are reported as newer, whether the first or the second part is higher. A
    // version that is not a number, or none, makes the file no template at all. The "no document"
    // case hands a null root to the insertion.
    const Fall faelle[] = {
        {"root name", [](wxXmlDocument& d) { d.GetRoot()->SetName("HV-Vazarizi_Projekt"); },
         Vorlagenergebnis::keine_Vorlage},
        {"no document", [](wxXmlDocument& d) { d = wxXmlDocument(); }, Vorlagenergebnis::keine_Vorlage},
        {"version 1.1", [](wxXmlDocument& d) { d.GetRoot()->GetAttributes()->SetValue("1.1"); },
         Vorlagenergebnis::neuere_Version},
        {"version 1.10", [](wxXmlDocument& d) { d.GetRoot()->GetAttributes()->SetValue("1.10"); },
         Vorlagenergebnis::neuere_Version},
        {"version 2.0", [](wxXmlDocument& d) { d.GetRoot()->GetAttributes()->SetValue("2.0"); },
         Vorlagenergebnis::neuere_Version},
        {"version not a number", [](wxXmlDocument& d) { d.GetRoot()->GetAttributes()->SetValue("1.x"); },
         Vorlagenergebnis::keine_Vorlage},
        {"version missing", [](wxXmlDocument& d) { d.GetRoot()->DeleteAttribute("Version"); },
         Vorlagenergebnis::keine_Vorlage},
        {"three parts",
         [](wxXmlDocument& d) {
             wxXmlNode* seiten = d.GetRoot()->GetChildren()->GetNext()->GetNext()->GetNext();
             // RemoveChild only unhooks the node and leaves it to the caller, hence the delete.
             d.GetRoot()->RemoveChild(seiten);
             delete seiten;
         },
         Vorlagenergebnis::keine_Vorlage},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        wxXmlDocument doc = dokument();
        f.aendern(doc);
        gefragt = 0;
        EXPECT_EQ(einfuegen(doc), f.ergebnis);
        // Refusal comes before the assignment is offered, so the user is not asked about a
        // template that cannot be used.
        EXPECT_EQ(gefragt, 0);
        EXPECT_EQ(seiten().size(), 1u);
    }
    antwort = [](Vorlagenzuordnung&) { return false; };
    EXPECT_EQ(einfuegen(dokument()), Vorlagenergebnis::abgebrochen);
    EXPECT_EQ(seiten().size(), 1u);
    // A cancelled insertion reports that there is no first new page.
    EXPECT_EQ(erste_neue, -1);
    EXPECT_TRUE(dokument("1.0").IsOk());
}

// The question needs three things at once: a full-screen template, a project not in full screen,
// and controller pages in the project. The counter traces this: 0 without such pages, 1 after No,
// 2 after Yes, and still 2 for a template in the other format.
TEST_F(VorlageEinfuegen, ControllerPagesInFullScreenSwitchTheProject)
{
    neue_Seite(quelle.get(), 3, "Regler");
    // No controller pages in the project: switched without a question.
    ASSERT_EQ(einfuegen(dokument("1.0", 1)), Vorlagenergebnis::eingefuegt);
    EXPECT_EQ(vollbild_gefragt, 0);
    EXPECT_EQ(p->get_GlobaleEinstellungen()->format_FO, 1);

    // With controller pages: asked; No inserts nothing and keeps the format.
    p->get_GlobaleEinstellungen()->format_FO = 0;
    vollbild = false;
    EXPECT_EQ(einfuegen(dokument("1.0", 1)), Vorlagenergebnis::abgebrochen);
    EXPECT_EQ(vollbild_gefragt, 1);
    EXPECT_EQ(p->get_GlobaleEinstellungen()->format_FO, 0);
    EXPECT_EQ(seiten().size(), 1u);
    vollbild = true;
    EXPECT_EQ(einfuegen(dokument("1.0", 1)), Vorlagenergebnis::eingefuegt);
    EXPECT_EQ(vollbild_gefragt, 2);
    EXPECT_EQ(p->get_GlobaleEinstellungen()->format_FO, 1);
    EXPECT_EQ(seiten().size(), 2u);

    // A template not in full screen leaves a full-screen project alone.
    EXPECT_EQ(einfuegen(dokument("1.0", 0)), Vorlagenergebnis::eingefuegt);
    EXPECT_EQ(vollbild_gefragt, 2);
    EXPECT_EQ(p->get_GlobaleEinstellungen()->format_FO, 1);
}

// The paste command: the file the user picks is read, refused with its
// message or inserted; the folder is remembered once the file exists.
class VorlagenBefehl : public VorlageEinfuegen
{
protected:
    void SetUp() override
    {
        VorlageEinfuegen::SetUp();
        // Takes the place of the file dialog. It records the title and folder it was given and
        // answers with wahl; an empty wahl counts as Cancel.
        set_Vorlagen_Dateiwahl([this](wxWindow*, const wxString& titel, const wxString& ordner, wxString& pfad) {
            gewaehlt_titel = titel;
            gewaehlt_ordner = ordner;
            pfad = wahl;
            return !wahl.empty();
        });
    }
    void TearDown() override
    {
        // The replacement captures this, so it has to be removed before the fixture goes away.
        set_Vorlagen_Dateiwahl(nullptr);
        VorlageEinfuegen::TearDown();
    }
    // Writes a template file and returns its path. The writer gets the name without extension,
    // while the returned path includes it. EXPECT is used because ASSERT works only in functions
    // that return void.
    wxString schreibe(const wxXmlDocument& doc, const wxString& name)
    {
        Vorlagendaten v;
        // The document is copied, so a test can go on changing its own one after writing it.
        v.Dokument = XmlDokument::aus(std::make_unique<wxXmlDocument>(doc));
        wxString f;
        EXPECT_TRUE(write_Vorlagendatei(v, tmp.file("vorlagen/" + name), f)) << f;
        return tmp.file("vorlagen/" + name + ".hlv");
    }
    wxString wahl, gewaehlt_titel, gewaehlt_ordner;
};

TEST_F(VorlagenBefehl, RefusalsShowTheirMessagesAndChangeNothing)
{
    neue_Seite(quelle.get(), 0, "Heizung");
    // Exists but cannot be read as a template file, whereas "fremd" is written properly and fails
    // by its root name. Both lead to the same message.
    const wxString kaputt = tmp.write("vorlagen/kaputt.hlv", "kein Archiv");
    wxXmlDocument projekt = dokument();
    projekt.GetRoot()->SetName("HV-Vazarizi_Projekt");
    const wxString fremd = schreibe(projekt, "fremd");
    const wxString neu = schreibe(dokument("1.1"), "neu");
    const wxString keine = wxString::FromUTF8("Die gewählte Datei ist keine HV-Vazarizi Vorlage.");
    struct Fall
    {
        wxString datei, caption, text;
        // False only for the missing file: the folder is remembered as soon as the file is found,
        // even if its content is then refused.
        bool ordner_gemerkt;
    };
    const Fall faelle[] = {
        {tmp.file("vorlagen/fehlt.hlv"), "HV-Vazarizi Message 6.007",
         wxString::FromUTF8("Die angegebene Datei konnte nicht gefunden werden."), false},
        {kaputt, "HV-Vazarizi Message 6.000", keine, true},
        {fremd, "HV-Vazarizi Message 6.000", keine, true},
        {neu, "HV-Vazarizi Message 6.001",
         wxString::FromUTF8("Die Vorlage wurde mit einer neueren Version des HV-Vazarizis erstellt und kann "
                            "nicht eingefügt werden."),
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        boxen.clear();
        // Cleared for every case; otherwise the folder stored by an earlier case would hide that a
        // later one stored none.
        Registry().write_string("template_path", "");
        wahl = f.datei;
        EXPECT_FALSE(waehle_Vorlage(*p, nullptr));
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].caption, f.caption);
        // Only the beginning is compared, so a message may carry further text after it.
        EXPECT_TRUE(boxen[0].text.StartsWith(f.text)) << boxen[0].text;
        EXPECT_EQ(seiten().size(), 0u);
        EXPECT_EQ(Registry().read_string("template_path"), f.ordner_gemerkt ? tmp.file("vorlagen") : wxString());
    }
    EXPECT_EQ(gewaehlt_titel, wxString::FromUTF8("Vorlage wählen"));
    // Cancelled in the file dialog: nothing at all.
    boxen.clear();
    wahl.clear();
    EXPECT_FALSE(waehle_Vorlage(*p, nullptr));
    EXPECT_TRUE(boxen.empty());
}

// Pages of the template that cannot be built are left out, and one message
// names each with its reason.
TEST_F(VorlagenBefehl, PagesThatCannotBeBuiltAreNamedWithTheirReason)
{
    neue_Seite(quelle.get(), 0, "Heizung");
    neue_Seite(quelle.get(), 0, "Solar");
    neue_Seite(quelle.get(), 0, wxString::FromUTF8("Lüftung"));
    wxXmlDocument doc = dokument();
    wxXmlNode* liste = doc.GetRoot()->GetChildren();
    // Looks the part up by name, so this test does not depend on its position among the root's
    // children.
    while (liste && liste->GetName() != "Seiten")
        liste = liste->GetNext();
    ASSERT_NE(liste, nullptr);
    wxXmlNode* solar = liste->GetChildren()->GetNext();
    ASSERT_NE(solar, nullptr);
    // AddAttribute appends without replacing, so the old type has to go first or the node would
    // have two.
    solar->DeleteAttribute("Typ");
    solar->AddAttribute("Typ", "Unbekannte_Seite");
    ASSERT_NE(solar->GetNext(), nullptr);
    solar->GetNext()->DeleteAttribute("Typ");
    wahl = schreibe(doc, "Teile");
    // Still a success: one page of three is inserted, and the two left out are named in a single
    // box.
    EXPECT_TRUE(waehle_Vorlage(*p, nullptr));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 6.008");
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8("Nicht alle Seiten der Vorlage konnten eingefügt werden:\n\n"
                                                "\"Solar\": Ungültiger Seiten Typ\n"
                                                "\"Lüftung\": Ungültiges xml File"));
    // A warning with OK only; there is nothing to decide, because the remaining page is already
    // in.
    EXPECT_EQ(boxen[0].stil, wxOK | wxICON_WARNING | wxCENTRE);
    const std::vector<Anzeigeseite*> s = seiten();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0]->get_Name(), "Heizung");
}

TEST_F(VorlagenBefehl, ATemplateFileIsInserted)
{
    neue_Seite(quelle.get(), 0, "Heizung");
    // The link points at page 1. The target project is empty, so the pages keep their numbers and
    // the link must still say 1.
    neue_Seite(quelle.get(), 0, "Solar")->get_aktuelle_Liste()->add_Objekt(link(1), false);
    wahl = schreibe(dokument(), "Heizung");
    Registry().write_string("template_path", tmp.file("anderswo"));
    EXPECT_TRUE(waehle_Vorlage(*p, nullptr));
    EXPECT_TRUE(boxen.empty());
    // The stored folder is offered to the file choice first and replaced by the folder of the
    // chosen file afterwards.
    EXPECT_EQ(gewaehlt_ordner, tmp.file("anderswo"));
    EXPECT_EQ(Registry().read_string("template_path"), tmp.file("vorlagen"));
    const std::vector<Anzeigeseite*> s = seiten();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0]->get_Name(), "Heizung");
    EXPECT_EQ(s[1]->get_Name(), "Solar");
    EXPECT_EQ(dynamic_cast<LinkObj*>(objekte(s[1])[0])->Ziel, 1);
}

}

namespace {

// The paste command asks through the assignment dialog: Cancel inserts
// nothing, OK inserts the pages.
TEST_F(VorlagenBefehl, TheAssignmentDialogDecidesThePaste)
{
    lade_Funktionsdaten();
    funktionen = {{"Pumpe", {9, 2, 131}}};
    neue_Seite(quelle.get(), 0, "Heizung");
    wahl = schreibe(dokument(), "Pumpe");
    // Cancel has to run first: both rounds share one project, and the page count of 0 holds only
    // while nothing has been inserted.
    for (int ende : {int(wxID_CANCEL), int(wxID_OK)}) {
        SCOPED_TRACE(ende);
        // Starts as the opposite of what is expected, so the check below fails if the command
        // never ran.
        bool eingefuegt = !(ende == wxID_OK);
        // The first function runs the command, the second supplies the answer to the dialog it
        // opens. The result is the number of dialogs shown, which must be one.
        const int gezeigt = objtest::beantworte<Mypaste_template>([&] { eingefuegt = waehle_Vorlage(*p, nullptr); },
                                                                  [&](Mypaste_template&) { return ende; });
        EXPECT_EQ(gezeigt, 1);
        EXPECT_EQ(eingefuegt, ende == wxID_OK);
        EXPECT_EQ(seiten().size(), ende == wxID_OK ? 1u : 0u);
    }
    EXPECT_TRUE(boxen.empty());
}

// A full-screen template pasted into a project with controller pages not in
// full screen: the command asks under its own caption; No inserts nothing.
TEST_F(VorlagenBefehl, TheFullScreenQuestionDecidesThePaste)
{
    // Without a controller page in the target the project would be switched without a question.
    neue_Seite(p.get(), 3, "Regler");
    neue_Seite(quelle.get(), 3, "Anlage");
    wahl = schreibe(dokument("1.0", 1), "Voll");
    const wxString frage = wxString::FromUTF8("Das Format der Funktionsübersicht (Vollbild) stimmt nicht mit der "
                                              "Projekteinstellung überein.\nSoll auf Vollbild umgeschaltet werden?");
    struct Fall
    {
        int antwort;
        bool eingefuegt;
        int format;
        size_t seitenzahl;
    } faelle[] = {{wxNO, false, 0, 1}, {wxYES, true, 1, 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.antwort);
        boxen.clear();
        // Sets the answer for the one message box this round expects; the size check below makes
        // sure that no second one appeared.
        antworten = {f.antwort};
        EXPECT_EQ(waehle_Vorlage(*p, nullptr), f.eingefuegt);
        ASSERT_EQ(boxen.size(), 1u);
        // This caption has spaces around its hyphen, unlike those of the refusal messages, and is
        // compared in full.
        EXPECT_EQ(boxen[0].caption, "HV - Vazarizi Message 6.002");
        EXPECT_EQ(boxen[0].text, frage);
        EXPECT_EQ(boxen[0].stil, wxYES_NO | wxICON_WARNING | wxCENTRE);
        EXPECT_EQ(p->get_GlobaleEinstellungen()->format_FO, f.format);
        EXPECT_EQ(seiten().size(), f.seitenzahl);
    }
}

}

}  // namespace Vorlage_Einfuegen_guitest
