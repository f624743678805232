// The function data files of a project: a file is copied into "HV-Vazarizi"
// and listed by the next save, a file of the same name is replaced only on the
// user's word, locked files bring their key, an exchange moves the page
// objects to the new file, a failed replacement changes nothing, and an older
// project's update renumbers its files and rebinds the objects by bus node.
#include "Verwaltung/Projekt.h"
#include "support/projektfenster.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/Hauptfensterdienste.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Trees/reglerdaten_bild.h"
#include "funktionsdaten_testhilfen.h"
#include "projekt_seiten.h"
#include "projekt_testhilfen.h"
#include "support/fortschrittsaufzeichnung.h"
#include <wx/dir.h>
#include <functional>
#include <wx/xml/xml.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Projekt_Funktionsdaten_test {

namespace {

// Each test works on a fresh project "demo" in the temporary folder "p", adds small generated data
// files to it and compares what the change left behind: the touch tree's items, the copies on
// disk, the list in the saved XML and the value objects on the pages. Objects and files are tied
// together by dat_numb, so replacement, exchange and update are followed through that number and
// the bus node. Answers to message boxes have to be put into antworten before the call that asks;
// the boxes shown are read from boxen afterwards. The saved list is parsed from disk, so it shows
// only what the last save_xml wrote.
class Funktionsdaten : public hvtest::ProjektTest
{
protected:
    // Both helpers are constructed with the fixture, before SetUp makes the project, and they
    // outlive it because TearDown drops the project first.
    hvtest::Testfamilien familien;
    hvtest::Test_Import import;

    void SetUp() override
    {
        ProjektTest::SetUp();
        wxFileName::Mkdir(tmp.file("p"));
        // The last argument takes the main window's services. Null means there are none; the test
        // of the exchange's progress replaces this project with one that has them.
        p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    }
    void TearDown() override
    {
        // The project goes before the base is torn down, since it was built over the base's frame.
        p.reset();
        ProjektTest::TearDown();
    }

    // Sources lie outside the project folder "p", so a file found in "HV-Vazarizi" can only be
    // there because the project put it there. A second call with the same name replaces the source
    // and leaves the project's copy alone.
    wxString quelle(const wxString& name, const wxString& text)
    {
        return hvtest::schreibe_dat_Datei(tmp.file("quelle/" + name), text);
    }
    wxString kopie(const wxString& name) { return tmp.file("p/HV-Vazarizi/" + name); }
    // The result does not say whether the file was added: it is false for a new file as well as
    // for a refused one, and true after a confirmed replacement. Tests therefore look at the
    // highest number or at the tree.
    bool add(const wxString& pfad, bool ohne_Pruefung = false)
    {
        return p->add_dat(wxFileName(pfad), true, ohne_Pruefung);
    }

    // The data-file items of the touch tree: name and number.
    std::vector<std::pair<wxString, int>> dateien()
    {
        std::vector<std::pair<wxString, int>> d;
        myTrees* baum = p->get_Tree_by_index(0);
        for (const Katalogitem& id : baum->get_dat_Items()) {
            // The cast is unchecked and relies on get_dat_Items yielding only items whose data is
            // a datObjekt.
            auto* o = static_cast<datObjekt*>(baum->GetItemData(id));
            d.emplace_back(o->get_Bezeichnung(), o->dat_numb);
        }
        return d;
    }
    // Returns the first match in tree order, or nullptr if no file has the number. The pointer is
    // the item's own data, not a copy, so it must not be used once that item has been removed.
    datObjekt* datei_Nr(int numb)
    {
        myTrees* baum = p->get_Tree_by_index(0);
        for (const Katalogitem& id : baum->get_dat_Items())
            if (static_cast<datObjekt*>(baum->GetItemData(id))->dat_numb == numb)
                return static_cast<datObjekt*>(baum->GetItemData(id));
        return nullptr;
    }
    // The first number after the project chooses the kind of page: 0 for touch here, 1 for the
    // logger page further down. The page is handed to the project and the fixture never deletes
    // it, so the pointer is good only while p lives.
    Anzeigeseite* seite()
    {
        auto* s = new hvtest::Familienseite(p.get(), 0, 0, -1, 320, 240);
        p->add_Seite(s, false);
        return s;
    }
    // With both function numbers at -1 the object is a plain value without a function. The default
    // name "alt" is a marker: if it later reads "Wert 3000", the object has taken over the data of
    // a tree item; if it is still "alt", at most its numbers were changed.
    static CAN_Obj* wert(Anzeigeseite* s, int knoten, int index, int subindex, int dat_numb, int fkt_id = -1,
                         int fkt_typ = -1, const wxString& name = "alt")
    {
        auto* o = new CAN_Obj(knoten, index, subindex, name, 0, 135, 0, name, dat_numb, fkt_id, fkt_typ);
        s->get_aktuelle_Liste()->add_Objekt(o, false);
        return o;
    }
    // The children of the project folder's "HV-Vazarizi", sorted.
    std::vector<wxString> hv_Inhalt()
    {
        wxArrayString a;
        // With wxDIR_FILES alone the search stays in this folder and neither lists nor enters
        // subfolders.
        wxDir::GetAllFiles(tmp.file("p/HV-Vazarizi"), &a, "", wxDIR_FILES);
        std::vector<wxString> n;
        for (const wxString& f : a)
            if (!wxFileName(f).GetFullName().StartsWith("qz"))  // the save's background pictures
                n.push_back(wxFileName(f).GetFullName());
        // A directory is read in no fixed order, so only the sorted names can be compared with a
        // literal list.
        std::sort(n.begin(), n.end());
        return n;
    }
    // The entries of the saved project file's "datFiles".
    std::vector<wxString> gespeicherte_Liste()
    {
        wxXmlDocument doc(tmp.file("p/demo.xml"));
        std::vector<wxString> e;
        // A missing or unreadable project file gives an empty list, which differs from a saved
        // one, as that has at least the "maxdatFiles" entry.
        if (!doc.IsOk())
            return e;
        // The list is found by position, as the root's third child after the global and the
        // network settings. An element saved ahead of it would shift this step to the wrong node.
        const wxXmlNode* liste = doc.GetRoot()->GetChildren()->GetNext()->GetNext();
        for (const wxXmlNode* c = liste->GetChildren(); c; c = c->GetNext()) {
            wxString z = c->GetName();
            // Attributes are appended in file order: an element dat_File_0 with dat_numb 1 and
            // dev_id 136 becomes "dat_File_0 dat_numb=1 dev_id=136". The expected strings thus fix
            // the order of the attributes too.
            for (const wxXmlAttribute* a = c->GetAttributes(); a; a = a->GetNext())
                z += " " + a->GetName() + "=" + a->GetValue();
            e.push_back(z);
        }
        return e;
    }

    // Held by pointer so that a test can put another project in its place or end it early.
    std::unique_ptr<Projekt> p;
};

TEST_F(Funktionsdaten, AddingCopiesTheFileAndTheNextSaveListsIt)
{
    const wxString q = quelle("Regler.dat", hvtest::dat_Text(5, {{0x3000, 1}}));
    EXPECT_FALSE(add(q));  // a new file
    EXPECT_EQ(hvtest::read_file(kopie("Regler.dat")), hvtest::read_file(q));
    EXPECT_EQ(hv_Inhalt(), std::vector<wxString>{"Regler.dat"});  // nothing temporary is left
    // Numbers start at 0; a project without files has -1 as its highest number.
    EXPECT_EQ(p->get_max_numb_dat(), 0);
    EXPECT_EQ(dateien(), (std::vector<std::pair<wxString, int>>{{"Regler.dat", 0}}));
    EXPECT_EQ(datei_Nr(0)->get_Pfad(), kopie("Regler.dat"));
    EXPECT_TRUE(boxen.empty());

    ASSERT_TRUE(p->save_xml("", nullptr));
    // The highest number comes first, then one entry per file with the full path of the copy, not
    // of the source.
    EXPECT_EQ(gespeicherte_Liste(),
              (std::vector<wxString>{"maxdatFiles max_numb_dat=0",
                                     "dat_File_0 Datei=" + kopie("Regler.dat") + " dat_numb=0 dev_id=135"}));

    wxArrayString pfade;
    wxArrayInt geraete;
    // The two arrays run in parallel: the device at a position belongs to the path at the same
    // position.
    EXPECT_TRUE(p->get_dat_Liste(pfade, &geraete));
    EXPECT_EQ(std::vector<wxString>(pfade.begin(), pfade.end()), std::vector<wxString>{kopie("Regler.dat")});
    EXPECT_EQ(std::vector<int>(geraete.begin(), geraete.end()), std::vector<int>{135});

    // Without the name check the result is false even for an added file.
    EXPECT_FALSE(add(quelle("Zweiter.dat", hvtest::dat_Text(6, {})), true));
    // The second file took number 1, which is the proof that it was added in spite of the false
    // result.
    EXPECT_EQ(p->get_max_numb_dat(), 1);
}

TEST_F(Funktionsdaten, WithoutListOrFilesTheListIsEmpty)
{
    wxArrayString pfade;
    // The device array is optional, and null is passed for it here.
    EXPECT_FALSE(p->get_dat_Liste(pfade, nullptr));
    EXPECT_TRUE(pfade.empty());
    // A file the loader refuses is neither copied nor listed.
    EXPECT_FALSE(add(tmp.write("quelle/kaputt.dat", "keine Funktionsdaten")));
    EXPECT_FALSE(wxFileName::FileExists(kopie("kaputt.dat")));
    // A refused file uses up no number, so the highest one is still -1.
    EXPECT_EQ(p->get_max_numb_dat(), -1);
}

TEST_F(Funktionsdaten, TheSameNameAsksAndReplacesOnlyOnYes)
{
    add(quelle("Regler.dat", hvtest::dat_Text(5, {{0x3000, 1}})));
    Anzeigeseite* s = seite();
    CAN_Obj* o = wert(s, 5, 0x3000, 1, 0);
    auto* g = new Gruppe_Obj("");
    // The same value once more inside a group, to show that a replacement also reaches objects
    // that are not directly in the page's list.
    g->add_Child(new CAN_Obj(5, 0x3000, 1, "kind", 0, 135, 0, "kind", 0, -1, -1), true);
    s->get_aktuelle_Liste()->add_Objekt(g, false);
    const std::string alt = hvtest::read_file(kopie("Regler.dat"));

    // Same name but one value more, so the two versions differ in content and the comparison of
    // the copies can tell which one is in the project.
    const wxString neu = quelle("Regler.dat", hvtest::dat_Text(5, {{0x3000, 1}, {0x3001, 0}}));
    antworten = {wxNO};
    EXPECT_FALSE(add(neu));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.053");
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8("Es existiert bereits eine Funktionsdatendatei mit dem Namen "
                                                "\"Regler.dat\" im Projekt.\nMöchten Sie die Datei ersetzen?"));
    // The mask picks out the tested bits, so further style flags on the box do not matter.
    EXPECT_EQ(boxen[0].stil & (wxYES_NO | wxICON_WARNING), wxYES_NO | wxICON_WARNING);
    // After "no" the copy, the number and the page object must all be as before.
    EXPECT_EQ(hvtest::read_file(kopie("Regler.dat")), alt);
    EXPECT_EQ(p->get_max_numb_dat(), 0);
    EXPECT_EQ(o->dat_numb, 0);

    antworten = {wxYES};
    EXPECT_TRUE(add(neu));
    EXPECT_EQ(hvtest::read_file(kopie("Regler.dat")), hvtest::read_file(neu));
    // The replacement gets a fresh number instead of inheriting the old one: 0 is gone from the
    // tree and 1 has come. Objects still carrying 0 would point to no file, which is why the page
    // is checked next.
    EXPECT_EQ(dateien(), (std::vector<std::pair<wxString, int>>{{"Regler.dat", 1}}));
    EXPECT_EQ(o->dat_numb, 1);
    EXPECT_EQ(o->get_Bezeichnung(), "Wert 3000");
    EXPECT_EQ(o->Sperre, 10);
    auto* kind = dynamic_cast<CAN_Obj*>(g->get_Childs());
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->dat_numb, 1);
    EXPECT_EQ(hv_Inhalt(), std::vector<wxString>{"Regler.dat"});
}

TEST_F(Funktionsdaten, LockedFilesBringTheirKeyIntoTheProject)
{
    const wxString schluessel = "key 00112233445566778899aabbccddeeff\nlock\n";
    struct Fall
    {
        const char* name;
        wxString zusatz;
        bool geladen;
    } faelle[] = {
        {"MitKey", schluessel + "keyfile Hersteller.key\n", true},  // any "*.key" beside it
        {"MitCry", schluessel + "cryfile MitCry.cry\n", true},      // its own ".cry", taken along
        {"Ohne", schluessel, false},
    };
    // Every case gets a folder of its own, so a key file lying beside one data file cannot unlock
    // the next.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        hvtest::TempDir ordner;
        const wxString name = wxString(f.name) + ".dat";
        const wxString q = hvtest::schreibe_dat_Datei(ordner.file(name), hvtest::dat_Text(5, {}, {}, f.zusatz));
        const int vorher = p->get_max_numb_dat();
        add(q);
        // Loading is judged by the highest number, because add returns false for a new file
        // whether it was loaded or not.
        EXPECT_EQ(p->get_max_numb_dat(), f.geladen ? vorher + 1 : vorher);
        const wxString cry = kopie(wxString(f.name) + ".cry");
        EXPECT_EQ(wxFileName::FileExists(kopie(name)), f.geladen);
        // In the project the key is named after the data file, whatever it was called at the
        // source: Hersteller.key ends up as MitKey.cry.
        EXPECT_EQ(wxFileName::FileExists(cry), f.geladen);
        if (f.geladen) {
            struct stat st;
            ASSERT_EQ(::stat(cry.fn_str(), &st), 0);
            // The key may be read and written by its owner only. The mask removes the file type
            // bits that stat puts into the same field.
            EXPECT_EQ(st.st_mode & 0777, 0600u);
        }
    }
    // Saved and opened again, both locked files load with their keys.
    ASSERT_TRUE(p->save_xml("", nullptr));
    boxen.clear();
    // A second project on the same folder knows only what was saved, so it has to find the keys
    // through the copies.
    Projekt q(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    q.load_xml(tmp.file("p/demo.xml"), nullptr, false);
    EXPECT_TRUE(boxen.empty());
    // Two of the three cases were loaded; "Ohne" was refused and is not in the list.
    EXPECT_EQ(q.get_Tree_by_index(0)->get_dat_Items().size(), 2u);
}

// An added file's load shows on the progress it is handed, a step per tree up
// to its end; a file added with none shows no progress (the exchange's below
// records nothing else).
TEST_F(Funktionsdaten, AnAddedFileShowsItsLoadOnTheProgressItIsHanded)
{
    hvtest::Protokollgeber fortschritt;
    const wxString a = quelle("A.dat", hvtest::dat_Text(5, {{0x3000, 1}}));
    EXPECT_FALSE(p->add_dat(wxFileName(a), true, false, &fortschritt));
    EXPECT_EQ(dateien().size(), 1u);
    // The "open" line holds the title and the first text, parted by a bar; each later line holds
    // the percentage and the text.
    const std::vector<std::string> erwartet = {"open Laden|.dat File wird analysiert", "25 .dat File wird analysiert",
                                               "50 .dat File wird analysiert",         "75 .dat File wird analysiert",
                                               "95 .dat File wird analysiert",         "100 Erfolgreich"};
    EXPECT_EQ(fortschritt.zeilen, erwartet);
}

// The main window's services show the exchange's progress, one step per page,
// whether or not they are a window.
TEST_F(Funktionsdaten, AnExchangeShowsItsProgressThroughTheMainWindowServices)
{
    // One object is both the services given to the project and the recorder, so every progress
    // begun through beginne writes its steps into zeilen.
    struct Protokollfenster : Hauptfensterdienste, hvtest::Fortschrittsprotokoll
    {
        std::unique_ptr<Fortschritt> beginne(const wxString& titel, const wxString& text) override
        {
            return std::make_unique<Fortschritt>(titel, text, macher(), uhr());
        }
    } fenster;
    p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), &fenster);
    add(quelle("A.dat", hvtest::dat_Text(5, {{0x3000, 1}})));
    add(quelle("B.dat", hvtest::dat_Text(6, {{0x3000, 1}})));
    // Each call of seite makes another page, so there are two. Their steps start at 0 and 50
    // percent, one half of the way each.
    seite()->set_Name("Heizung");
    seite()->set_Name("Solar");
    ASSERT_TRUE(p->exchange_dat(0, datei_Nr(1)));
    const std::vector<std::string> erwartet = {"open Funktionsdaten austauschen|Heizung", "0 Heizung", "50 Solar",
                                               "100 Solar"};
    EXPECT_EQ(fenster.zeilen, erwartet);
    // The project holds a pointer to fenster, a local that ends with this test, while p is a
    // member and would live on until TearDown. It has to go first.
    p.reset();
}

TEST_F(Funktionsdaten, AnExchangeMovesThePageObjectsToTheNewFile)
{
    // A gets number 0 and B number 1. The last list describes functions by id, type and subindex:
    // function 7 of type 2 is at 130 in A and at 131 in B.
    add(quelle("A.dat", hvtest::dat_Text(5, {{0x3000, 1}, {0x3001, 0}}, {{7, 2, 130}})));
    add(quelle("B.dat", hvtest::dat_Text(6, {{0x3000, 1}}, {{7, 2, 131}, {8, 1, 200}})));
    Anzeigeseite* s = seite();
    CAN_Obj* gleich = wert(s, 5, 0x3000, 1, 0);
    CAN_Obj* fehlt = wert(s, 5, 0x3001, 0, 0);
    CAN_Obj* funktion = wert(s, 5, 0x4000, 130, 0, 7, 2);
    // B knows function 7 only with type 2, so this object of type 3 finds no partner and stays
    // with A's number.
    CAN_Obj* anderer_typ = wert(s, 5, 0x4001, 130, 0, 7, 3);
    // B has function 8 of type 1 at subindex 200, but this object is at 12. Id and type match, yet
    // the object must not move, since 12 is below 127 and 200 above.
    CAN_Obj* andere_seite = wert(s, 5, 0x4002, 12, 0, 8, 1);  // the candidate lies on the other side of 127
    // Its number 9 belongs to neither file, so the exchange must pass it by although index and
    // subindex would match.
    CAN_Obj* fremd = wert(s, 9, 0x3000, 1, 9);
    auto* g = new Gruppe_Obj("");
    auto* innen = new Gruppe_Obj("");
    // The value sits two groups deep, so the exchange has to descend through nested groups.
    innen->add_Child(new CAN_Obj(5, 0x3000, 1, "kind", 0, 135, 0, "kind", 0, -1, -1), true);
    g->add_Child(innen, true);
    s->get_aktuelle_Liste()->add_Objekt(g, false);

    // The first argument is the number to be replaced, the second the item of the file that takes
    // over.
    ASSERT_TRUE(p->exchange_dat(0, datei_Nr(1)));

    struct Erwartet
    {
        CAN_Obj* o;
        int knoten, index, subindex, dat_numb;
        const char* name;
    } faelle[] = {
        {gleich, 6, 0x3000, 1, 1, "Wert 3000"},
        {fehlt, 6, 0x3001, 0, 1, "alt"},  // rebound, though B lacks it
        {funktion, 6, 0x4000, 131, 1, "alt"},
        {anderer_typ, 5, 0x4001, 130, 0, "alt"},
        {andere_seite, 5, 0x4002, 12, 0, "alt"},
        {fremd, 9, 0x3000, 1, 9, "alt"},
        {dynamic_cast<CAN_Obj*>(innen->get_Childs()), 6, 0x3000, 1, 1, "Wert 3000"},
    };
    for (const Erwartet& e : faelle) {
        SCOPED_TRACE(e.index);
        ASSERT_NE(e.o, nullptr);
        EXPECT_EQ(e.o->can_knoten, e.knoten);
        EXPECT_EQ(e.o->can_index, e.index);
        EXPECT_EQ(e.o->can_subindex, e.subindex);
        EXPECT_EQ(e.o->dat_numb, e.dat_numb);
        EXPECT_EQ(e.o->get_Bezeichnung(), e.name);
    }
    // B keeps the number it got when it was added; only A's item disappears.
    EXPECT_EQ(dateien(), (std::vector<std::pair<wxString, int>>{{"B.dat", 1}}));
    // The replaced file's copy stays in the folder.
    EXPECT_TRUE(wxFileName::FileExists(kopie("A.dat")));
}

TEST_F(Funktionsdaten, AFailedReplacementChangesNothing)
{
    add(quelle("Regler.dat", hvtest::dat_Text(5, {{0x3000, 1}})));
    Anzeigeseite* s = seite();
    CAN_Obj* o = wert(s, 5, 0x3000, 1, 0);
    // Saving first gives a project file on disk to compare with. A failed replacement must not
    // rewrite it.
    ASSERT_TRUE(p->save_xml("", nullptr));
    const std::string projektdatei = hvtest::read_file(tmp.file("p/demo.xml"));
    const std::string alt = hvtest::read_file(kopie("Regler.dat"));
    // Checks everything a half-done replacement could have touched: the copy, leftovers in the
    // folder, the tree, the page object and the saved project file.
    const auto unveraendert = [&] {
        EXPECT_EQ(hvtest::read_file(kopie("Regler.dat")), alt);
        EXPECT_EQ(hv_Inhalt(), std::vector<wxString>{"Regler.dat"});
        EXPECT_EQ(dateien(), (std::vector<std::pair<wxString, int>>{{"Regler.dat", 0}}));
        EXPECT_EQ(o->dat_numb, 0);
        EXPECT_EQ(hvtest::read_file(tmp.file("p/demo.xml")), projektdatei);
    };

    // A damaged new file.
    antworten = {wxYES};
    // The file lies in another folder but has the name of the one in the project, so the question
    // comes up. It is answered with yes, and the failure happens after the user agreed.
    EXPECT_FALSE(add(tmp.write("kaputt/Regler.dat", "HVFD und dann nichts")));
    unveraendert();

    // A new file that reads well but whose analysis fails.
    antworten = {wxYES};
    EXPECT_FALSE(add(quelle("Regler.dat", hvtest::dat_Text(hvtest::UNLESBARER_KNOTEN, {{0x3000, 1}}))));
    unveraendert();

    // A copy that cannot be written: the disk is full, or the folder is
    // read-only (root writes into any folder, so only other users see that).
    const wxString neu = quelle("Regler.dat", hvtest::dat_Text(5, {{0x3000, 1}, {0x3002, 3}}));
    const auto versuche = [&](const std::function<void()>& umgebung) {
        // The boxes of the earlier attempts must go, as the check below expects exactly two: the
        // question and then the error.
        boxen.clear();
        antworten = {wxYES};
        umgebung();
        ASSERT_EQ(captions(), (std::vector<wxString>{"HV-Vazarizi Message 1.053", "HV-Vazarizi Message 1.049"}));
        EXPECT_EQ(boxen[1].text, wxString::FromUTF8("Laden von *.dat File nicht möglich!\nProjektverzeichnis ist "
                                                    "(teilweise) schreibgeschützt."));
        unveraendert();
    };
    versuche([&] { ASSERT_TRUE(hvtest::mit_Dateigrenze(100, [&] { EXPECT_FALSE(add(neu)); })); });
    if (::geteuid() != 0)
        versuche([&] {
            ::chmod(tmp.file("p/HV-Vazarizi").fn_str(), 0555);
            // EXPECT and not ASSERT, so that the test goes on to the next line even if this fails.
            // Otherwise the folder would stay read-only and its files could not be deleted.
            EXPECT_FALSE(add(neu));
            ::chmod(tmp.file("p/HV-Vazarizi").fn_str(), 0755);
        });
}

// Every item of the five trees, one line each, indented by depth; then each tree's device list.
std::vector<wxString> baumbild(const Projekt& p)
{
    std::vector<wxString> z;
    for (int t = 0; t < p.get_TreeVerwaltung()->get_Baumanzahl(); ++t) {
        const myTrees* baum = p.get_Tree_by_index(t);
        // The lambda calls itself, which needs a named std::function captured by reference; a
        // plain auto lambda cannot refer to itself in its own initialiser.
        const std::function<void(const Katalogitem&, int)> zeilen = [&](const Katalogitem& e, int tiefe) {
            // The size_t cast selects the constructor that repeats a character: depth 2 gives two
            // blanks, the root none.
            z.push_back(wxString(' ', size_t(tiefe)) + baum->GetItemText(e));
            // Each level has its own cursor, so the walk through a child's children does not
            // disturb the position among its siblings.
            Kinderlauf c;
            for (Katalogitem k = baum->GetFirstChild(e, c); k.IsOk(); k = baum->GetNextChild(e, c))
                zeilen(k, tiefe + 1);
        };
        zeilen(baum->GetRootItem(), 0);
        wxString geraete = "Geräte:";
        for (int d : baum->get_Devices())
            geraete << " " << d;
        z.push_back(geraete);
    }
    return z;
}

// The program's own controller import on a file whose outputs name a kind the
// description files have no designations for: it fails after every other
// section has been added to the trees.
TEST_F(Funktionsdaten, AControllerImportThatFailsPartwayLeavesTheProjectAsItWasAndSaysWhy)
{
    // Has to come before the first add, so that A.dat already goes through this import.
    registriere_Reglerdaten_Import(nullptr);
    using reglertest::Bildtext;
    add(quelle("A.dat", Bildtext(135, 16).satz(EEP_EINGANG, 0, {0, 1, 0, 1, 0}).text));
    ASSERT_EQ(dateien(), (std::vector<std::pair<wxString, int>>{{"A.dat", 0}}));
    ASSERT_TRUE(p->save_xml("", nullptr));
    const std::vector<wxString> liste = gespeicherte_Liste();
    const std::string projektdatei = hvtest::read_file(tmp.file("p/demo.xml"));
    // The state before is kept in three forms: the saved list, the bytes of the project file and
    // the picture of all trees.
    const std::vector<wxString> vorher = baumbild(*p);
    // Guards the comparison below: two nearly empty pictures would be equal without proving
    // anything.
    ASSERT_GT(vorher.size(), 20u);

    boxen.clear();
    const wxString b = quelle("B.dat", Bildtext(137, 16)
                                           .satz(EEP_EINGANG, 0, {0, 1, 0, 1, 0})
                                           .satz(EEP_AUSGANG, 0, {0, 1, 0, 1})
                                           .satz(EEP_AUSGANG, 1, {0, 1, 0, 5})
                                           .text);
    EXPECT_FALSE(add(b));
    // B.dat is a new name, so no question comes first and the error is the only box.
    ASSERT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.054"});
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8("Die Datei B.dat konnte nicht geladen werden.\nDas Dateiformat ist "
                                                "fehlerhaft oder wird nicht unterstützt.\n\nError #AusBezeichner"));
    // The picture includes the device lists, so a device 137 left behind by the failed import
    // would show even if all its items were gone.
    EXPECT_EQ(baumbild(*p), vorher);
    EXPECT_EQ(p->get_max_numb_dat(), 0);
    EXPECT_EQ(hv_Inhalt(), std::vector<wxString>{"A.dat"});
    EXPECT_EQ(hvtest::read_file(tmp.file("p/demo.xml")), projektdatei);
    // The untouched file only proves that the failed add did not save. Saving once more shows that
    // no trace of B.dat was left in memory either.
    ASSERT_TRUE(p->save_xml("", nullptr));
    EXPECT_EQ(gespeicherte_Liste(), liste);

    // The next file takes the next number and is the only one added.
    add(quelle("C.dat", Bildtext(136, 16).text));
    EXPECT_EQ(dateien(), (std::vector<std::pair<wxString, int>>{{"A.dat", 0}, {"C.dat", 1}}));
    ASSERT_TRUE(p->save_xml("", nullptr));
    // Both entries are named dat_File_0; only their attributes tell them apart.
    EXPECT_EQ(gespeicherte_Liste(),
              (std::vector<wxString>{"maxdatFiles max_numb_dat=1",
                                     "dat_File_0 Datei=" + kopie("A.dat") + " dat_numb=0 dev_id=135",
                                     "dat_File_0 Datei=" + kopie("C.dat") + " dat_numb=1 dev_id=136"}));
}

TEST_F(Funktionsdaten, AnUpdateRenumbersTheFilesAndRebindsByNode)
{
    add(quelle("A.dat", hvtest::dat_Text(5, {{0x3000, 1}})));
    add(quelle("B.dat", hvtest::dat_Text(6, {{0x3000, 1}}, {{7, 4, 131}})));
    Anzeigeseite* s = seite();
    // It belongs to no file, but its node 5 is A's node, and that is enough to bind it to A.
    CAN_Obj* ohne_Datei = wert(s, 5, 0x3000, 1, -1);
    CAN_Obj* b = wert(s, 6, 0x3000, 1, 1);
    // B has no function 3 of type 3, but it has the value at 0x3000, 1, so the object is matched
    // by its address.
    CAN_Obj* funktion = wert(s, 6, 0x3000, 1, 1, 3, 3);
    // No file has node 7, so the object keeps its 1 even though no file carries that number any
    // more.
    CAN_Obj* fremd = wert(s, 7, 0x3000, 1, 1);

    EXPECT_TRUE(p->update_dat(nullptr));
    EXPECT_TRUE(boxen.empty());
    // Renumbered to 2 and 3, then reloaded as 4 and 5.
    EXPECT_EQ(p->get_max_numb_dat(), 5);
    EXPECT_EQ(dateien(), (std::vector<std::pair<wxString, int>>{{"A.dat", 4}, {"B.dat", 5}}));
    EXPECT_EQ(ohne_Datei->dat_numb, 4);
    EXPECT_EQ(b->dat_numb, 5);
    EXPECT_EQ(funktion->dat_numb, 5);
    EXPECT_EQ(funktion->fkt_id, -1);  // taken from the value's item
    EXPECT_EQ(fremd->dat_numb, 1);
    EXPECT_EQ(hv_Inhalt(), (std::vector<wxString>{"A.dat", "B.dat"}));

    // Two files of one node: nothing changes.
    add(quelle("C.dat", hvtest::dat_Text(6, {})));
    EXPECT_FALSE(p->update_dat(nullptr));
    ASSERT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.062"});
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8("Es sind mehrere .dat-Dateien mit identischer Knotennummer "
                                                "vorhanden.\nAktualisierung abgebrochen."));
    // The 6 is C's own number from being added; an update that had begun would have raised it.
    EXPECT_EQ(p->get_max_numb_dat(), 6);
    EXPECT_EQ(dateien(), (std::vector<std::pair<wxString, int>>{{"A.dat", 4}, {"B.dat", 5}, {"C.dat", 6}}));
}

// On a logger schema page the update finds the logger tree's values by their
// address alone, whatever file number they carry; on the other pages only the
// items of the reloaded file count.
TEST_F(Funktionsdaten, AnUpdateFindsTheLoggerValuesOfAnyFileNumber)
{
    add(quelle("B.dat", hvtest::dat_Text(6, {{0x3000, 1}})));
    auto* logger = new hvtest::Familienseite(p.get(), 1, 0, -1, 320, 240);
    p->add_Seite(logger, false);
    Anzeigeseite* touch = seite();
    // Each tree keeps a value of that address under the file's earlier number.
    for (int t : {0, 1}) {
        myTrees* baum = p->get_Tree_by_index(t);
        // Each tree gets an object of its own, with function 7 of type 4. If these numbers turn up
        // on a page object, it was matched with this item.
        baum->AppendItem(baum->GetRootItem(), "Loggerwert", 3, 3,
                         new CAN_Obj(6, 0x3001, 1, "Loggerwert", 0, 135, 0, "Loggerwert", 99, 7, 4));
    }
    CAN_Obj* auf_logger = wert(logger, 6, 0x3001, 1, 99);
    CAN_Obj* auf_touch = wert(touch, 6, 0x3001, 1, 99);

    EXPECT_TRUE(p->update_dat(nullptr));
    EXPECT_TRUE(boxen.empty());
    // B itself has no value at 0x3001, so function 7 can only come from the item numbered 99.
    EXPECT_EQ(auf_logger->dat_numb, p->get_max_numb_dat());
    EXPECT_EQ(auf_logger->fkt_id, 7);
    EXPECT_EQ(auf_logger->fkt_typ, 4);
    // The touch object gets the new file number through its node, but its function stays -1
    // because the item numbered 99 does not count here.
    EXPECT_EQ(auf_touch->dat_numb, p->get_max_numb_dat());
    EXPECT_EQ(auf_touch->fkt_id, -1);
    EXPECT_EQ(auf_touch->fkt_typ, -1);
}

TEST_F(Funktionsdaten, AnUpdateWithoutFilesSucceedsAndAFailureIsShownNotThrown)
{
    EXPECT_TRUE(p->update_dat(nullptr));
    EXPECT_EQ(p->get_max_numb_dat(), -1);

    add(quelle("A.dat", hvtest::dat_Text(5, {})));
    // Removes the project's copy while the tree still lists it, so the update has nothing to
    // reload from.
    wxRemoveFile(kopie("A.dat"));
    EXPECT_THROW(p->update_dat(nullptr), wxString);
    boxen.clear();
    add(quelle("B.dat", hvtest::dat_Text(6, {})));
    wxRemoveFile(kopie("B.dat"));
    // The same kind of failure through the catching variant: a false result and a message in place
    // of the exception.
    EXPECT_FALSE(p->update_dat_gefangen(nullptr));
    ASSERT_FALSE(boxen.empty());
    // Only the last box is compared, as the failed load may have shown others before it.
    EXPECT_EQ(boxen.back().text, "Das Aktualisieren der Projektdatei ist fehlgeschlagen");
}

TEST_F(Funktionsdaten, RemovingTakesTheFirstItemOfTheNumberFromEachTree)
{
    add(quelle("A.dat", hvtest::dat_Text(5, {{0x3000, 1}})));
    add(quelle("B.dat", hvtest::dat_Text(6, {})));
    myTrees* baum = p->get_Tree_by_index(0);
    // A second item with number 0, in this tree only. Its path need not exist, because removing
    // goes by the number.
    baum->AppendItem(baum->GetRootItem(), "A2", 26, 26, new datObjekt("/x/A2.dat", "A2.dat", 0, 5, 135));
    p->remove_dat_Objekt(7);  // held nowhere
    // A number that no item has is ignored, so all three items remain.
    EXPECT_EQ(dateien().size(), 3u);
    p->remove_dat_Objekt(0);
    // A.dat comes first in the tree and is taken; A2.dat has the same number and stays.
    EXPECT_EQ(dateien(), (std::vector<std::pair<wxString, int>>{{"B.dat", 1}, {"A2.dat", 0}}));
    EXPECT_TRUE(p->get_TreeVerwaltung()->get_dat_vorhanden());
}

TEST_F(Funktionsdaten, AnOlderProjectIsUpdatedWhileItLoads)
{
    // Writes the data files straight into the project's folder and then an XML of version 1.1 that
    // lists them. B.dat gets node 6 and every other name node 5, so A with B is a valid pair while
    // A with C clashes.
    const auto projektdatei = [&](const char* ordner, std::initializer_list<const char*> dateien) {
        wxString liste;
        int n = 0;
        for (const char* d : dateien) {
            hvtest::schreibe_dat_Datei(tmp.file(wxString(ordner) + "/HV-Vazarizi/" + d),
                                       hvtest::dat_Text(wxString(d) == "B.dat" ? 6 : 5, {{0x3000, 1}}));
            // Numbers are given in list order from 0. With the two names each case passes, the
            // last is 1, which agrees with the fixed max_numb_dat below.
            liste += wxString::Format("<dat_File_0 Datei=\"%s\" dat_numb=\"%d\" dev_id=\"135\"/>", d, n++);
        }
        return tmp.write(wxString(ordner) + "/alt.xml",
                         std::string("<HV-Lirvo Version=\"1.1\"><globale_Einstellungen/><Netzwerk_Einstellungen/>"
                                     "<datFiles><maxdatFiles max_numb_dat=\"1\"/>") +
                             std::string(liste.utf8_str()) + "</datFiles><Seiten/></HV-Lirvo>");
    };
    // Updated without a question: renumbered, reloaded, exchange allowed.
    {
        const wxString datei = projektdatei("gut", {"A.dat", "B.dat"});
        Projekt q(hvtest::Fensterseite(rahmen), wxFileName(datei).GetPath() + "/alt", nullptr);
        EXPECT_TRUE(q.load_xml(datei, nullptr, true));
        EXPECT_TRUE(boxen.empty());
        // The listed 0 and 1 become 2 and 3 and, on reloading, 4 and 5, just as in an update
        // started by hand.
        EXPECT_EQ(q.get_max_numb_dat(), 5);
        EXPECT_TRUE(q.get_TreeVerwaltung()->get_Austausch_erlaubt());
    }
    // Two files of one node: message 1.062, the project opens, no exchange.
    {
        const wxString datei = projektdatei("doppelt", {"A.dat", "C.dat"});
        Projekt q(hvtest::Fensterseite(rahmen), wxFileName(datei).GetPath() + "/alt", nullptr);
        EXPECT_TRUE(q.load_xml(datei, nullptr, true));
        EXPECT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.062"});
        // Still the number from the file: the clash is noticed before anything is renumbered, and
        // the load succeeds all the same.
        EXPECT_EQ(q.get_max_numb_dat(), 1);
        EXPECT_FALSE(q.get_TreeVerwaltung()->get_Austausch_erlaubt());
    }
    // The update's progress goes where the load's goes, a giver that is no window.
    {
        const wxString datei = projektdatei("fortschritt", {"A.dat", "B.dat"});
        Projekt q(hvtest::Fensterseite(rahmen), wxFileName(datei).GetPath() + "/alt", nullptr);
        hvtest::Protokollgeber fortschritt;
        EXPECT_TRUE(q.load_xml(datei, &fortschritt, true));
        // The update opens its progress inside the load's, which is still running. The first "100
        // Erfolgreich" therefore ends the update and the second the load.
        const std::vector<std::string> erwartet = {"open Projekt laden...|Lade Datei: A.dat",
                                                   "32 Lade Datei: A.dat",
                                                   "43 Lade Datei: B.dat",
                                                   "95 Lade Meldungen",
                                                   "open Projekt aktualisieren...|",
                                                   "0 ",
                                                   "50 ",
                                                   "100 Erfolgreich",
                                                   "100 Erfolgreich"};
        EXPECT_EQ(fortschritt.zeilen, erwartet);
    }
}
}

}  // namespace Projekt_Funktionsdaten_test
