// The check of a project's bus objects against its loaded function data: the
// touch tree filled as the data import fills it, touch pages with values, the
// pages listed, the validity marks and thumbnails, and the export's question.
#include "hauptfenster_testhilfen.h"
#include "Hauptfenster/Befehle/Exportbefehle.h"
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Trees/myTrees.h"
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/imagpng.h>

namespace Hauptfenster_Pruefung_guitest {

using hvtest::befehl;
using hvtest::HauptfensterTest;

namespace {

// A logger value in a tree: an address without a function data file.
class Loggerwert : public Objekt, public Loggerwert_Eintrag
{
public:
    Loggerwert(int k, int i, int s) : knoten(k), index(i), subindex(s) {}
    int get_can_knoten() const override { return knoten; }
    int get_can_index() const override { return index; }
    int get_can_subindex() const override { return subindex; }
    Objekt* clone() override { return new Loggerwert(*this); }

private:
    int knoten, index, subindex;
};

struct Adresse
{
    int knoten, index, subindex, dat_numb;
};

class Objektpruefung : public HauptfensterTest
{
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        projekt_mit({});
        baum = projekt()->get_Tree_by_index(0);
        ASSERT_NE(baum, nullptr);
    }

    // The items as the controller data import appends them.
    Katalogitem datei(const char* name, int dat_numb, int knoten)
    {
        Wert_Vorlage v;
        v.art = Wert_Vorlage::DATEI;
        v.pfad = wxString("/daten/") + name;
        v.dat_numb = dat_numb;
        v.can_knoten = knoten;
        v.dev_id = 140;
        return baum->append_Item(baum->GetRootItem(), name, 26, true, &v);
    }
    Katalogitem zweig(const Katalogitem& eltern, const char* text)
    {
        return baum->append_Item(eltern, text, 3, true, nullptr);
    }
    void wert(const Katalogitem& eltern, Adresse a)
    {
        Wert_Vorlage v;
        v.art = Wert_Vorlage::WERT;
        v.can_knoten = a.knoten;
        v.can_index = a.index;
        v.can_subindex = a.subindex;
        v.dat_numb = a.dat_numb;
        v.dev_id = 140;
        v.bezeichnung = "Wert";
        v.text = "21,5";
        ASSERT_TRUE(baum->append_Item(eltern, "Wert", 5, false, &v).IsOk());
    }

    Lirvo_Seite* neue_Seite(const wxString& name)
    {
        auto* s = new Lirvo_Seite(wxDefaultPosition, 0, projekt(), -1);
        EXPECT_TRUE(seiten()->add_Seite(s, false));
        s->set_Name(name);
        return s;
    }
    static CAN_Obj* wert_auf(Anzeigeseite* s, Adresse a, const wxString& name = "Vorlauf")
    {
        auto* o = new CAN_Obj(a.knoten, a.index, a.subindex, name, 0, 140, 0, name, a.dat_numb, -1, -1);
        EXPECT_TRUE(s->get_aktuelle_Liste()->add_Objekt(o, false));
        return o;
    }
    static std::pair<int, int> marken(const CAN_attributes* c) { return {c->gueltig, c->aktuell}; }

    struct Ergebnis
    {
        std::vector<int> indizes;
        std::vector<wxString> namen;
    };
    Ergebnis pruefe(bool markieren, int projekt_index = -1)
    {
        wxArrayInt indizes;
        wxArrayString namen;
        w->get_Projektverwaltung()->CheckObjects(projekt_index, &indizes, &namen, markieren);
        return {std::vector<int>(indizes.begin(), indizes.end()), std::vector<wxString>(namen.begin(), namen.end())};
    }

    // Pixels of exactly this colour in a page's thumbnail.
    static int pixel(Anzeigeseite* s, const wxColour& farbe)
    {
        s->draw_thumbnail(true);
        const wxImage& bild = s->get_thumbnail_image();
        int n = 0;
        for (int y = 0; y < bild.GetHeight(); ++y)
            for (int x = 0; x < bild.GetWidth(); ++x)
                n += bild.GetRed(x, y) == farbe.Red() && bild.GetGreen(x, y) == farbe.Green() &&
                     bild.GetBlue(x, y) == farbe.Blue();
        return n;
    }

    myTrees* baum = nullptr;
};

}  // namespace

TEST_F(Objektpruefung, EveryBusObjectIsMarkedByWhatTheTreeOffers)
{
    // The touch tree with three function data files: "anlage.dat" (number 1)
    // and "neu.dat" (2) of node 3, "modul.dat" (5) of node 7. Values ahead of
    // the first data file belong to no file.
    wert(baum->GetRootItem(), {9, 0x2000, 1, 1});
    const Katalogitem anlage = datei("anlage.dat", 1, 3);
    const Katalogitem eingaenge = zweig(anlage, "Eingaenge");
    wert(eingaenge, {3, 0x2001, 1, 1});
    wert(eingaenge, {3, 0x2002, 1, 1});
    // Outside the file's subtree, but after it: still in the file's list, which
    // only a value of the file's node can match.
    const Katalogitem regler = zweig(baum->GetRootItem(), "Regler");
    wert(regler, {6, 0x2005, 1, 1});
    wert(regler, {3, 0x2003, 1, 1});
    const Katalogitem neu = datei("neu.dat", 2, 3);
    wert(neu, {3, 0x2002, 1, 2});
    wert(neu, {3, 0x2004, 1, 2});
    const Katalogitem modul = datei("modul.dat", 5, 7);
    wert(modul, {7, 0x3000, 0, 5});
    baum->AppendItem(modul, "Logger", -1, -1, new Loggerwert(7, 0x3001, 0));

    struct Fall
    {
        const char* name;
        Adresse adresse;
        std::pair<int, int> marken;  // valid, up to date
    };
    const Fall faelle[] = {
        {"gebunden", {3, 0x2001, 1, 1}, {1, 1}},
        {"andere Funktionsdaten", {3, 0x2001, 1, 4}, {1, 0}},
        {"Knoten ohne Liste", {8, 0x2001, 1, 1}, {0, 0}},
        {"erste Liste entscheidet", {3, 0x2002, 1, 2}, {1, 0}},
        {"nur in der zweiten Liste", {3, 0x2004, 1, 2}, {1, 1}},
        {"hinter dem Dateizweig", {3, 0x2003, 1, 1}, {1, 1}},
        {"fremder Knoten hinter dem Dateizweig", {6, 0x2005, 1, 1}, {0, 0}},
        {"vor der ersten Datei", {9, 0x2000, 1, 1}, {0, 0}},
        {"Adresse fehlt", {3, 0x2099, 1, 1}, {0, 0}},
        {"Loggerwert", {7, 0x3001, 0, -1}, {1, 1}},
        {"Loggerwert gebunden", {7, 0x3001, 0, 5}, {1, 0}},
        {"anderes Modul", {7, 0x3000, 0, 5}, {1, 1}},
    };
    neue_Seite("Start");
    std::vector<CAN_Obj*> objekte;
    std::vector<int> erwartet_indizes;
    std::vector<wxString> erwartet_namen;
    for (const Fall& f : faelle) {
        Lirvo_Seite* s = neue_Seite(f.name);
        // Each value sits once at top level and once inside a group.
        objekte.push_back(wert_auf(s, f.adresse));
        auto* g = new Gruppe_Obj("Gruppe");
        g->set_IsTemp(4);
        auto* innen = new CAN_Obj(f.adresse.knoten, f.adresse.index, f.adresse.subindex, "innen", 0, 140, 0, "",
                                  f.adresse.dat_numb, -1, -1);
        g->add_Child(innen, true);
        ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(g, false));
        objekte.push_back(innen);
        if (f.marken != std::make_pair(1, 1)) {
            erwartet_indizes.push_back(seiten()->count_Seiten() - 1);
            erwartet_namen.push_back(f.name);
        }
    }

    // Without marking the same pages are listed, each once, and no mark moves.
    Ergebnis ohne = pruefe(false);
    EXPECT_EQ(ohne.indizes, erwartet_indizes);
    EXPECT_EQ(ohne.namen, erwartet_namen);
    for (CAN_Obj* o : objekte)
        EXPECT_EQ(marken(o), std::make_pair(1, 1)) << o->Bezeichnung;

    Ergebnis mit = pruefe(true);
    EXPECT_EQ(mit.indizes, erwartet_indizes);
    EXPECT_EQ(mit.namen, erwartet_namen);
    for (size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(faelle[i].name);
        EXPECT_EQ(marken(objekte[2 * i]), faelle[i].marken);
        EXPECT_EQ(marken(objekte[2 * i + 1]), faelle[i].marken) << "inside a group";
        Anzeigeseite* s = seiten()->get_Seite(int(i) + 1);
        const bool gut = faelle[i].marken == std::make_pair(1, 1);
        const wxArrayString& fehlend = s->get_Fehlende_Objekte();
        const std::vector<wxString> namen = gut ? std::vector<wxString>{} : std::vector<wxString>{"Vorlauf", "innen"};
        EXPECT_EQ(std::vector<wxString>(fehlend.begin(), fehlend.end()), namen);
        // The thumbnail warns in orange for outdated and in red for invalid objects.
        const int orange = pixel(s, wxColour(255, 125, 0)), rot = pixel(s, wxColour(255, 0, 0));
        EXPECT_EQ(orange > 0, faelle[i].marken == std::make_pair(1, 0));
        EXPECT_EQ(rot > 0, faelle[i].marken == std::make_pair(0, 0));
    }
}

TEST_F(Objektpruefung, ExchangedFunctionDataLeaveTheObjectsOutdated)
{
    const Katalogitem alt = datei("anlage.dat", 1, 3);
    wert(alt, {3, 0x2001, 1, 1});
    wert(alt, {3, 0x2002, 1, 1});
    Lirvo_Seite* s = neue_Seite("Heizung");
    CAN_Obj* a = wert_auf(s, {3, 0x2001, 1, 1});
    CAN_Obj* b = wert_auf(s, {3, 0x2002, 1, 1});
    EXPECT_TRUE(pruefe(true).indizes.empty());
    EXPECT_EQ(marken(a), std::make_pair(1, 1));
    int status = 0;
    Anzeigeseite::get_Objekt_Status(s->get_aktuelle_Liste()->first, status);
    EXPECT_EQ(status, 0);

    // The file is exchanged for one that got the number 2.
    baum->Delete(alt);
    const Katalogitem neu = datei("anlage.dat", 2, 3);
    wert(neu, {3, 0x2001, 1, 2});
    wert(neu, {3, 0x2002, 1, 2});
    const Ergebnis e = pruefe(true);
    EXPECT_EQ(e.indizes, std::vector<int>{0});
    EXPECT_EQ(e.namen, std::vector<wxString>{"Heizung"});
    EXPECT_EQ(marken(a), std::make_pair(1, 0));
    EXPECT_EQ(marken(b), std::make_pair(1, 0));
    Anzeigeseite::get_Objekt_Status(s->get_aktuelle_Liste()->first, status);
    EXPECT_EQ(status, 1);

    // Without any function data every bus object is invalid.
    baum->Delete(neu);
    EXPECT_EQ(pruefe(true).indizes, std::vector<int>{0});
    EXPECT_EQ(marken(a), std::make_pair(0, 0));
}

TEST_F(Objektpruefung, ResultArraysAreAppendedToAndPagesWithoutTreeAreLeftOut)
{
    datei("anlage.dat", 1, 3);
    // A page without an object tree of its own holding a value: not checked.
    auto* ohne_baum = new hvtest::Listenseite(projekt(), 0, -1, -1);
    ohne_baum->set_Name("Monitor");
    seiten()->add_Seite(ohne_baum, false);
    wert_auf(ohne_baum, {8, 1, 1, 1});
    Lirvo_Seite* s = neue_Seite("Solar");
    wert_auf(s, {8, 1, 1, 1});

    wxArrayInt indizes;
    wxArrayString namen;
    indizes.Add(42);
    namen.Add("vorher");
    w->get_Projektverwaltung()->CheckObjects(-1, &indizes, &namen, false);
    EXPECT_EQ(std::vector<int>(indizes.begin(), indizes.end()), (std::vector<int>{42, 1}));
    EXPECT_EQ(std::vector<wxString>(namen.begin(), namen.end()), (std::vector<wxString>{"vorher", "Solar"}));

    // By index: the first open project; an index without a project finds nothing.
    EXPECT_EQ(pruefe(false, 0).indizes, std::vector<int>{1});
    EXPECT_TRUE(pruefe(false, 3).indizes.empty());
}

// ---- the question before the export ----

TEST_F(Objektpruefung, ExportAsksBeforeWritingObjectsTheDataLack)
{
    const Katalogitem d = datei("anlage.dat", 1, 3);
    wert(d, {3, 0x2001, 1, 1});
    Lirvo_Seite* s = neue_Seite("Heizung");
    CAN_Obj* o = wert_auf(s, {3, 0x2001, 1, 1});
    const wxString lirvo = projekt()->get_Projektordner() + "/LIRVO";
    wxFileName::Mkdir(lirvo, 0777, wxPATH_MKDIR_FULL);

    // Everything current: no question.
    befehl(w, 1001);
    EXPECT_TRUE(boxen.empty());
    EXPECT_TRUE(wxFileExists(lirvo + "/1.raw"));
    EXPECT_FALSE(Exportbefehle::is_fehlgeschlagen());

    // An outdated object: the question; No leaves the folder as it was, also
    // for the tool and the export of all devices.
    o->dat_numb = 2;
    ASSERT_TRUE(wxFile(lirvo + "/1.raw", wxFile::write).Write("vorher"));
    wxRemoveFile(lirvo + "/settings.ct");
    for (int id : {1001, 1000}) {
        boxen.clear();
        befehl(w, id);
        ASSERT_EQ(boxen.size(), 1u) << id;
        EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.039");
        EXPECT_EQ(boxen[0].text,
                  wxString::FromUTF8("Im aktuellen Projekt wurden Objekte gefunden, welche in den aktuell geladenen "
                                     "Funktionsdaten nicht vorhanden sind.\nMöchten Sie dennoch exportieren?"));
        EXPECT_EQ(boxen[0].stil, wxYES_NO | wxICON_EXCLAMATION);
        EXPECT_EQ(hvtest::read_file(lirvo + "/1.raw"), "vorher");
        EXPECT_FALSE(wxFileExists(lirvo + "/settings.ct"));
        EXPECT_FALSE(Exportbefehle::is_fehlgeschlagen());
    }
    EXPECT_EQ(marken(o), std::make_pair(1, 1)) << "the export's check marks nothing";
    wxCommandEvent werkzeug(wxEVT_TOOL, 1001);
    boxen.clear();
    Exportbefehle::export_Tool(*w, werkzeug);
    EXPECT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.039"});
    EXPECT_EQ(hvtest::read_file(lirvo + "/1.raw"), "vorher");

    // Yes exports all the same.
    boxen.clear();
    antworten = {wxYES};
    befehl(w, 1001);
    EXPECT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.039"});
    EXPECT_NE(hvtest::read_file(lirvo + "/1.raw"), "vorher");
    EXPECT_TRUE(wxFileExists(lirvo + "/settings.ct"));
    EXPECT_FALSE(Exportbefehle::is_fehlgeschlagen());
}

}  // namespace Hauptfenster_Pruefung_guitest
