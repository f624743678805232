// The logger tree: the catalogue of the logger's values with their codes,
// names and sample texts, the special objects of the special-designation
// file, its own picture list in the tree manager, and a drop of a catalogue
// prototype onto an online-schema page.
#include <gtest/gtest.h>
#include "Verwaltung/Fenster/Baumansichten.h"
#include <memory>
#include "Anzeigeseite/webseiten_testhilfen.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "Trees/Fenster/Baumansicht.h"
#include "Anzeigeseite/seitenziel.h"
#include "Familien/Quendel/Onlineschema_Quendel.h"
#include "Basis/Datenverzeichnis.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatFixture.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "Familien/TextFo/TextFo_Tree.h"
#include "Trees/zieh_testhilfen.h"
#include "Trees/Baumobjekte.h"
#include "registry/Registry.h"
#include "Objekt/Fenster/DadaDrag.h"
#include "Familien/Quendel/Quendel_Obj.h"
#include "Familien/Quendel/Quendel_Tree.h"
#include "Verwaltung/TreeVerwaltung.h"
#include <wx/imaglist.h>
#include "Trees/baum_testhilfen.h"

namespace Quendel_Tree_guitest {

using baumtest::kinder;
using baumtest::texte;

namespace {

// Points the global Datenverzeichnis at an empty directory of the test, so a tree finds only the
// description files the test has written. TearDown puts the old value back, because the global
// outlives the test.
class QuendelBaum : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        saved = Datenverzeichnis;
        Datenverzeichnis = daten.path() + "/";
    }
    void TearDown() override
    {
        Datenverzeichnis = saved;
        ProjektTest::TearDown();
    }
    // The constructor already reads the special-designation file, so write that file before the
    // call.
    std::unique_ptr<Quendel_Tree> baum() { return std::make_unique<Quendel_Tree>(nullptr); }

    // The item reached from the root through the item texts of the path.
    static Katalogitem finde(const myTrees& t, const std::vector<wxString>& pfad)
    {
        return baumtest::finde(t, t.GetRootItem(), pfad);
    }
    // Every item below `e`, depth first in tree order.
    static void alle(const myTrees& t, const Katalogitem& e, std::vector<Katalogitem>& r)
    {
        // Each item goes in before its own children. The results are appended, so a caller that
        // reuses r has to clear it first.
        for (const Katalogitem& k : kinder(t, e)) {
            r.push_back(k);
            alle(t, k, r);
        }
    }

    hvtest::TempDir daten;
    wxString saved;
};

wxString U(const char* s)
{
    return wxString::FromUTF8(s);
}

}  // namespace

TEST_F(QuendelBaum, RootBranchesAndTheirCounts)
{
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    EXPECT_EQ(t->GetItemText(root), "Elemente");
    EXPECT_TRUE(t->IsExpanded(root));
    EXPECT_EQ(texte(*t, root),
              (std::vector<wxString>{"Text", "Trell1", "Trell2", "CAN-Datenlogging", U("Netzwerk-Eingänge")}))
        << "no special-designation file, no branch";
    std::vector<Katalogitem> items;
    alle(*t, root, items);
    int prototypen = 0;
    for (const Katalogitem& i : items) {
        auto* q = dynamic_cast<Quendel_Obj*>(t->get_Objekt(i));
        // An item is either a bold group or a value with a prototype; both or neither fails.
        EXPECT_EQ(q != nullptr, !t->IsBold(i)) << t->GetItemText(i) << ": groups are bold, values carry data";
        EXPECT_EQ(t->GetItemImage(i), t->GetItemImage(i, Katalogknoten::AUSGEWAEHLT));
        if (q)
            ++prototypen;
        // The free text has no code and would fail the length test below.
        if (!q || t->GetItemText(i) == "Text")
            continue;
        EXPECT_EQ(q->Sondertype, 0);
        EXPECT_EQ(q->Einheit, 1);
        // The unit code has the source letter in upper case, except for time,
        // date and the speed steps.
        const wxString s = q->Syntax;
        // Fatal because the next lines index characters 1 and 3.
        ASSERT_EQ(s.length(), 5u) << q->get_Bezeichnung();
        // "$d1e0" pairs with "$D1e0", while "$d1z1" and "$c1t1" stay the same. A d in fourth place
        // means a speed step only after the source letter d, as in "$d1d1"; "$c1d0" and "$n1df"
        // are digital values and do get the capital.
        const bool gleich = s[3] == 'z' || s[3] == 't' || (s[1] == 'd' && s[3] == 'd');
        wxString s2 = s;
        s2[1] = wxToupper(s[1]);
        EXPECT_EQ(q->Syntax2, gleich ? s : s2) << q->get_Bezeichnung();
    }
    // The 1 is the root, which alle leaves out. Of the 651 items 581 are prototypes; the other 70
    // are groups: 4 at the top, 4 in each of the two Trell branches, 7 for each of the 8 CAN
    // devices and 2 for the network.
    EXPECT_EQ(items.size() + 1, 652u);
    EXPECT_EQ(prototypen, 581);

    const auto top = kinder(*t, root);
    auto* text = dynamic_cast<Quendel_Obj*>(t->get_Objekt(top[0]));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Sondertype, Quendel_Obj::FREITEXT);
    EXPECT_EQ(text->Text, "XXX");
    EXPECT_EQ(text->Syntax, "");
    EXPECT_EQ(text->Syntax2, "");
    EXPECT_EQ(t->GetItemImage(top[0]), 1);
    for (size_t i = 1; i < top.size(); ++i)
        EXPECT_FALSE(t->IsExpanded(top[i]));
    std::vector<Katalogitem> zweig;
    // Pairs of an index in the top level and its picture. The two Trell branches share picture 2,
    // and the branch item itself is checked together with its contents.
    for (auto [nr, bild] : {std::pair{1, 2}, {2, 2}, {3, 4}, {4, 6}}) {
        zweig.clear();
        alle(*t, top[nr], zweig);
        zweig.push_back(top[nr]);
        for (const Katalogitem& i : zweig)
            EXPECT_EQ(t->GetItemImage(i), bild) << t->GetItemText(i);
    }
    EXPECT_EQ(texte(*t, top[1]),
              (std::vector<wxString>{"Zeit", "Datum", U("Eingänge"), U("Ausgänge"), "Drehzahlstufen", "Leistung"}));
    // The steps are 1, 2, 6 and 7, so the number in a step's code is not the item's position in
    // the group.
    EXPECT_EQ(texte(*t, finde(*t, {"Trell2", "Drehzahlstufen"})),
              (std::vector<wxString>{"Drehzahlstufe A1", "Drehzahlstufe A2", "Drehzahlstufe A6", "Drehzahlstufe A7"}));
    EXPECT_EQ(texte(*t, finde(*t, {"Trell1", "Leistung"})),
              (std::vector<wxString>{"Leistung 1", "Leistung 2", "Leistung kWh 1", "Leistung kWh 2", "Leistung MWh 1",
                                     "Leistung MWh 2"}));
    EXPECT_EQ(kinder(*t, finde(*t, {"Trell1", U("Ausgänge")})).size(), 13u);
    std::vector<wxString> can = {"Zeit", "Datum"};
    for (int k = 1; k <= 8; ++k)
        can.push_back(wxString::Format(U("Gerät %d"), k));
    EXPECT_EQ(texte(*t, top[3]), can);
    EXPECT_EQ(texte(*t, finde(*t, {"CAN-Datenlogging", U("Gerät 8")})),
              (std::vector<wxString>{"Datensatz 1", "Datensatz 2"}));
    EXPECT_EQ(texte(*t, finde(*t, {"CAN-Datenlogging", U("Gerät 8"), "Datensatz 2"})),
              (std::vector<wxString>{"Analog", "Digital"}));
    EXPECT_EQ(kinder(*t, finde(*t, {"CAN-Datenlogging", U("Gerät 8"), "Datensatz 2", "Digital"})).size(), 13u);
    EXPECT_EQ(texte(*t, top[4]), (std::vector<wxString>{"Analog", "Digital"}));
    // The network branch has 16 digital values where a data set has 13.
    EXPECT_EQ(kinder(*t, finde(*t, {U("Netzwerk-Eingänge"), "Digital"})).size(), 16u);
}

TEST_F(QuendelBaum, CodesNamesAndSampleTextsOfTheCatalogue)
{
    auto t = baum();
    // pfad holds the item texts from the root down, the other fields what the prototype must
    // carry. Item text and name can differ: "Drehzahlstufe A1" is named "Trell 1 - Drehzahlstufe
    // 1".
    struct Fall
    {
        std::vector<wxString> pfad;
        const char* bezeichnung;
        const char* beispiel;
        const char* syntax;
        const char* syntax2;
    };
    // For inputs, outputs, analog and digital values the last character is the number less one as
    // a hex digit: input 1 gives 0, input 11 gives a, output 13 gives c, digital 16 gives f. Speed
    // steps and power values use the number itself. In the CAN branch a capital A or D in fourth
    // place marks data set 2.
    const Fall faelle[] = {
        {{"Trell1", "Zeit"}, " Trell1 - Zeit", "15:34", "$d1z1", "$d1z1"},
        {{"Trell2", "Datum"}, " Trell2 - Datum", "20.01.2011", "$d2t1", "$d2t1"},
        {{"Trell1", U("Eingänge"), "Eingang 1"}, "Trell 1 - Eingang 1", "20,0°C", "$d1e0", "$D1e0"},
        {{"Trell2", U("Eingänge"), "Eingang 11"}, "Trell 2 - Eingang 11", "20,0°C", "$d2ea", "$D2ea"},
        {{"Trell1", U("Ausgänge"), "Ausgang 13"}, "Trell 1 - Ausgang 13", "AUS", "$d1ac", "$D1ac"},
        {{"Trell1", "Drehzahlstufen", "Drehzahlstufe A1"}, "Trell 1 - Drehzahlstufe 1", "20", "$d1d1", "$d1d1"},
        {{"Trell1", "Drehzahlstufen", "Drehzahlstufe A2"}, "Trell 1 - Drehzahlstufe 2", "20", "$d1d2", "$d1d2"},
        {{"Trell1", "Drehzahlstufen", "Drehzahlstufe A6"}, "Trell 1 - Drehzahlstufe 6", "20", "$d1d6", "$d1d6"},
        {{"Trell1", "Drehzahlstufen", "Drehzahlstufe A7"}, "Trell 1 - Drehzahlstufe 7", "20", "$d1d7", "$d1d7"},
        {{"Trell1", "Leistung", "Leistung 2"}, "Trell 1 - Leistung 2", "47kW", "$d1l2", "$D1l2"},
        {{"Trell2", "Leistung", "Leistung kWh 2"}, "Trell 2 - kWh 2", "450kWh", "$d2k2", "$D2k2"},
        {{"Trell1", "Leistung", "Leistung MWh 1"}, "Trell 1 - MWh 1", "2MWh", "$d1m1", "$D1m1"},
        {{"Trell1", "Leistung", "Leistung MWh 2"}, "Trell 1 - MWh 2", "3MWh", "$d1m2", "$D1m2"},
        {{"CAN-Datenlogging", "Zeit"}, "Zeit CAN", "15:34", "$c1z1", "$c1z1"},
        {{"CAN-Datenlogging", "Datum"}, "Datum CAN", "20.01.2011", "$c1t1", "$c1t1"},
        {{"CAN-Datenlogging", U("Gerät 3"), "Datensatz 2", "Analog", "Analog 11"},
         "CAN Gerät 3 - Datensatz 2 - Analog 11",
         "20,0°C",
         "$c3Aa",
         "$C3Aa"},
        {{"CAN-Datenlogging", U("Gerät 1"), "Datensatz 1", "Digital", "Digital 1"},
         "CAN Gerät 1 - Datensatz 1 - Digital 1",
         "AUS",
         "$c1d0",
         "$C1d0"},
        {{"CAN-Datenlogging", U("Gerät 8"), "Datensatz 2", "Digital", "Digital 13"},
         "CAN Gerät 8 - Datensatz 2 - Digital 13",
         "AUS",
         "$c8Dc",
         "$C8Dc"},
        {{U("Netzwerk-Eingänge"), "Analog", "Analog 10"}, "Netzwerk-Eingang - Analog 10", "20,0°C", "$n1a9", "$N1a9"},
        {{U("Netzwerk-Eingänge"), "Analog", "Analog 11"}, "Netzwerk-Eingang - Analog 11", "20,0°C", "$n1aa", "$N1aa"},
        {{U("Netzwerk-Eingänge"), "Digital", "Digital 16"}, "Netzwerk-Eingang - Digital 16", "AUS", "$n1df", "$N1df"},
    };
    for (const Fall& f : faelle) {
        const Katalogitem i = finde(*t, f.pfad);
        ASSERT_TRUE(i.IsOk()) << f.bezeichnung;
        auto* q = dynamic_cast<Quendel_Obj*>(t->get_Objekt(i));
        ASSERT_NE(q, nullptr) << f.bezeichnung;
        EXPECT_EQ(q->get_Bezeichnung(), U(f.bezeichnung));
        EXPECT_EQ(q->Text, U(f.beispiel)) << f.bezeichnung;
        EXPECT_EQ(q->Syntax, f.syntax) << f.bezeichnung;
        EXPECT_EQ(q->Syntax2, f.syntax2) << f.bezeichnung;
    }
    // The last item of the branch is digital input 16; no Digital 14 in a data set.
    const auto netz = kinder(*t, finde(*t, {U("Netzwerk-Eingänge"), "Digital"}));
    EXPECT_EQ(t->GetItemText(netz.back()), "Digital 16");
    // finde gives an invalid item for a path that leads nowhere. The digital values of a data set
    // stop at 13.
    EXPECT_FALSE(finde(*t, {"CAN-Datenlogging", U("Gerät 1"), "Datensatz 1", "Digital", "Digital 14"}).IsOk());
}

TEST_F(QuendelBaum, SpecialObjectsFromTheDesignationFile)
{
    struct Fall
    {
        const char* name;
        std::string inhalt;
        std::vector<wxString> texte;  // empty: no branch
        // Icon digit 0 gives picture 3, digit 1 gives picture 5.
        std::vector<int> bilder;
    };
    const std::string lang(60, 'n');
    // A line has the marker, then node, index and subindex in hex, the icon digit and the name.
    // Lines end at CR LF: a file with bare LF is one single line whose name runs on to the end. A
    // last line without a line end still counts.
    const Fall faelle[] = {
        {"only its first line", "Spez_Obj 3E 2F01 02 0 Tastenton", {"Tastenton"}, {3}},
        {"empty file", "", {}, {}},
        {"no marker", "; Kommentar\r\nnichts\r\n", {}, {}},
        {"LF only: one line read from the start",
         "Spez_Obj 05 1234 01 1 Eins\nSpez_Obj 06 1234 01 0 Zwei\n",
         {"Eins\nSpez_Obj 06 1234 01 0 Zwei\n"},
         {5}},
        {"icon digits above 1 show as 1, long names cut at 50",
         "Spez_Obj 05 1234 01 7 Sieben\r\nSpez_Obj 05 1234 01 1 " + lang + "\r\n",
         {"Sieben", wxString(lang.substr(0, 50))},
         {5, 5}},
        {"short and non-hex lines are skipped",
         "Spez_Obj 05 12\r\nSpez_Obj 0G 1234 01 0 Kaputt\r\nSpez_Obj 05 1234 01 0 Gut\r\n",
         {"Gut"},
         {3}},
    };
    for (const Fall& f : faelle) {
        daten.write("Spez_Bez.txt", f.inhalt);
        auto t = baum();
        const Katalogitem zweig = finde(*t, {"Spezialobjekte"});
        EXPECT_EQ(zweig.IsOk(), !f.texte.empty()) << f.name;
        if (!zweig.IsOk())
            continue;
        EXPECT_EQ(t->GetItemImage(zweig), 3);
        EXPECT_TRUE(t->IsBold(zweig));
        EXPECT_EQ(texte(*t, zweig), f.texte) << f.name;
        const auto k = kinder(*t, zweig);
        // The comparison above does not stop the test, so both lengths bound the loop.
        for (size_t i = 0; i < k.size() && i < f.bilder.size(); ++i)
            EXPECT_EQ(t->GetItemImage(k[i]), f.bilder[i]) << f.name;
    }
    // The codes are read as hex in either case of letters: 2f01 is 0x2F01 and a0 is 0xA0. The line
    // in front has no marker and yields no item.
    daten.write("Spez_Bez.txt", "; Sonderobjekte\r\nSpez_Obj 3E 2f01 a0 0 Helligkeit\r\n");
    auto t = baum();
    const Katalogitem i = finde(*t, {"Spezialobjekte", "Helligkeit"});
    auto* w = dynamic_cast<CAN_Quendel_Obj*>(t->get_Objekt(i));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->can_knoten, 0x3E);
    EXPECT_EQ(w->can_index, 0x2F01);
    EXPECT_EQ(w->can_subindex, 0xA0);
    EXPECT_EQ(w->Text, "XXX");
    EXPECT_EQ(w->Syntax, "");
    EXPECT_EQ(w->get_Bezeichnung(), "Helligkeit");
    EXPECT_EQ(t->GetItemText(t->GetLastChild(t->GetRootItem())), "Spezialobjekte");
    // A null result means success; a failure comes back as its reason, as for the missing file
    // below.
    EXPECT_STREQ(t->add_Spezialobjekte(), nullptr);

    wxRemoveFile(daten.file("Spez_Bez.txt"));
    auto ohne = baum();
    EXPECT_STREQ(ohne->add_Spezialobjekte(), "File not found");
    EXPECT_FALSE(finde(*ohne, {"Spezialobjekte"}).IsOk());
}

TEST_F(QuendelBaum, TheTreeManagerKeepsTheLoggerTreesOwnPictures)
{
    TreeVerwaltung v(nullptr);
    const Baumansichten& a = zeige_Baeume(v, rahmen);
    auto* t = dynamic_cast<Quendel_Tree*>(v.get_Tree(1));
    ASSERT_NE(t, nullptr);
    ASSERT_NE(a.get_Ansicht(1)->GetImageList(), nullptr);
    // Seven pictures allow the numbers 0 to 6, and 6 is the one the network branch uses. Had the
    // logger tree taken the list of tree 0, the count would be 40.
    EXPECT_EQ(a.get_Ansicht(1)->GetImageList()->GetImageCount(), 7);
    EXPECT_EQ(a.get_Ansicht(0)->GetImageList()->GetImageCount(), 40);
}

TEST_F(QuendelBaum, ACataloguePrototypeDropsOntoAnOnlineSchemaPage)
{
    auto t = baum();
    const Katalogitem i = finde(*t, {"Trell1", U("Eingänge"), "Eingang 1"});
    auto* prototyp = dynamic_cast<Quendel_Obj*>(t->get_Objekt(i));
    ASSERT_NE(prototyp, nullptr);
    Onlineschema_Quendel* s = Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr,
                                                                 webtest::schreibe_gif(tmp.file("a.gif"), 400, 300));
    ASSERT_NE(s, nullptr);
    auto ziel = seitentest::ziel_der_Seite(*s);
    // Two drops of the same prototype, at x 40 and 140, show that dropping does not use it up.
    for (int mal = 0; mal < 2; ++mal) {
        // Plays the part of the system's drag and drop: the sender says how many bytes it needs,
        // writes them into a buffer, and the target reads them from there. So the page's object
        // comes from bytes, not from the pointer.
        DadaDrag sender(prototyp);
        const wxDataFormat f = sender.GetPreferredFormat();
        std::vector<char> bytes(sender.GetDataSize(f));
        sender.GetDataHere(f, bytes.data());
        ziel->get_DadaDrag()->SetData(f, bytes.size(), bytes.data());
        ziel->drop_Daten(40 + mal * 100, 40, wxDragCopy);
    }
    int n = 0;
    for (Objekt* o = s->get_aktuelle_Liste()->first; o; o = o->get_next(), ++n) {
        auto* q = dynamic_cast<Quendel_Obj*>(o);
        ASSERT_NE(q, nullptr);
        // The tree still holds the prototype, so the page must have an object of its own.
        EXPECT_NE(q, prototyp);
        EXPECT_EQ(q->Syntax, "$d1e0");
        EXPECT_EQ(q->Syntax2, "$D1e0");
        EXPECT_EQ(q->get_Bezeichnung(), "Trell 1 - Eingang 1");
    }
    EXPECT_EQ(n, 2) << "the item keeps its prototype: one variable, many drops";
    delete s;
}

namespace {

// A bus-object line: the code in front, the index at 7-10, the picture digit
// at 60, the text from 70.
std::string objektzeile(const std::string& code, const std::string& index, char bild, const std::string& text)
{
    std::string z = code;
    // resize pads a short code with blanks and cuts a longer one, so the index stands at column 7
    // whatever the code: "IO_INP" gets one blank. The same step places the picture digit and the
    // text.
    z.resize(7, ' ');
    z += index;
    z.resize(60, ' ');
    z += bild;
    z.resize(70, ' ');
    return z + text;
}

// Adds what loading a device file needs: readable description files, a file of bus objects set by
// each test, and the way from a fixture description into the tree.
class QuendelLader : public QuendelBaum
{
protected:
    void SetUp() override
    {
        QuendelBaum::SetUp();
        // "1" makes the loaders read the .txt files; "0" makes them read the .cry ones. It has to
        // be set before anything is loaded.
        Registry().write_string("DefDatei_Klartext", "1");
        // Holds a header and no names. The tests of the old controller replace it with a full one.
        daten.write("Fkt_Bez_de.txt", "Kopf\r\n");
    }
    // Replaces the whole file at every call, so the lines of an earlier call are gone.
    void objekte(const std::vector<std::string>& zeilen)
    {
        std::string s = "Kopf IO_INP EZ_INP BC_M-B\r\n";  // the header is never matched
        for (const std::string& z : zeilen)
            s += z + "\r\n";
        daten.write("Can_Objekte2_de.txt", s);
    }
    // Loads a fixture of the description into a fresh tree; the result of the chain.
    // With `bytes`, the image is cut to that length after loading, as a damaged
    // file whose image ends early.
    bool lade(Quendel_Tree& t, const std::string& beschreibung, const wxString& name = "modul.dat", size_t bytes = 0)
    {
        // The description becomes an image, the image a file, and the file is read back through
        // DatDatei, so the loader under test gets its data by way of a real file.
        DatFixture fx;
        wxString fehler;
        EXPECT_TRUE(lese_DatFixture(beschreibung, fx, fehler)) << fehler;
        const wxString pfad = tmp.file(name);
        EXPECT_TRUE(schreibe_DatFixture(fx, pfad, fehler)) << fehler;
        DatDatei dat;
        EXPECT_TRUE(dat.load_dat_File(pfad, false));
        // 0 stands for the full image, so it cannot ask for an empty one. The cut comes after
        // load_dat_File: the file itself is complete, and the function loader alone meets the
        // short image.
        if (bytes)
            dat.get_Eeprom().get_Daten().resize(bytes);
        // This number turns up as dat_numb in the objects of the file and of its functions.
        int numb = 4;
        return t.load_Funktionsdaten(&dat, pfad, &numb);
    }
    CAN_Quendel_Obj* wert(Quendel_Tree& t, const std::vector<wxString>& pfad)
    {
        const Katalogitem i = finde(t, pfad);
        // Null for a path that leads nowhere and for an item that carries another kind of object.
        return i.IsOk() ? dynamic_cast<CAN_Quendel_Obj*>(t.get_Objekt(i)) : nullptr;
    }
};

}  // namespace

TEST_F(QuendelLader, IOModulesByDeviceWithTheirOptionalGroups)
{
    // An IO_INP line makes one value for each input. The last two lines have an index that is too
    // short and an index with a G in it; neither may add a value.
    objekte({objektzeile("IO_INP", "200A", '0', " Temperatur"), objektzeile("IO_INP", "200b", '1', " Status"),
             objektzeile("IO_OUT", "2100", '0', " Zustand"), objektzeile("IO_ANA", "2200", '0', " Wert"),
             objektzeile("IO_M01", "2301", '0', " Auf"), objektzeile("IO_M02", "2302", '0', " Zu"),
             objektzeile("IO_M00", "2300", '0', " Soll"), objektzeile("IO_P01", "2401", '7', " Regel IO_P00"),
             objektzeile("IO_P02", "2402", '0', " Kp"), "IO_INP 20", "IO_INP 2G0A" + std::string(70, ' ')});
    auto t = baum();
    // 0x103 = 0x80 shows IO_M01 (top bit ignored), 0x105 = 1 hides IO_M02;
    // 0x126 = 0x80 hides IO_P02 (the whole byte counts).
    ASSERT_TRUE(lade(*t, "device 130\nsize 1024\nu8 0x90 0x85\nu8 0x103 0x80\nu8 0x105 1\nu8 0x126 0x80\n"));
    const Katalogitem datei = finde(*t, {"modul.dat"});
    ASSERT_TRUE(datei.IsOk());
    // The branch of a new file goes to the end, behind the catalogue.
    EXPECT_EQ(t->GetLastChild(t->GetRootItem()), datei);
    EXPECT_TRUE(t->IsBold(datei));
    auto* d = dynamic_cast<datObjekt*>(t->get_Objekt(datei));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Pfad, tmp.file("modul.dat"));
    EXPECT_EQ(d->dat_numb, 4);
    // The node byte 0x85 gives 5: its top bit is not part of the number. In the next file 0x92
    // gives 18.
    EXPECT_EQ(d->can_knoten, 5);
    EXPECT_EQ(d->dev_id, 130);
    EXPECT_EQ(texte(*t, datei), (std::vector<wxString>{U("Eingänge"), U("Ausgänge"), "Mischer", "PID 1"}));
    // The values are sorted by input and, within an input, by the order of the lines: 4 inputs
    // with 2 lines each make 8 items.
    EXPECT_EQ(texte(*t, finde(*t, {"modul.dat", U("Eingänge")})),
              (std::vector<wxString>{" Eingang 1 Temperatur", " Eingang 1 Status", " Eingang 2 Temperatur",
                                     " Eingang 2 Status", " Eingang 3 Temperatur", " Eingang 3 Status",
                                     " Eingang 4 Temperatur", " Eingang 4 Status"}));
    EXPECT_EQ(texte(*t, finde(*t, {"modul.dat", U("Ausgänge")})),
              (std::vector<wxString>{" Schaltausgang 1 Zustand", " Schaltausgang 2 Zustand", " Schaltausgang 3 Zustand",
                                     " Analogausgang 1 Wert"}));
    // The line IO_M02 is missing here, and IO_P02 is missing below, because of the condition bytes
    // set in the fixture.
    EXPECT_EQ(texte(*t, finde(*t, {"modul.dat", "Mischer"})), (std::vector<wxString>{" Mischer Auf", " Mischer Soll"}));
    // One line gives two items: it starts with IO_P01 and has IO_P00 in its text, and both keys
    // match it. A key is looked for in the whole line, not just at its start.
    EXPECT_EQ(texte(*t, finde(*t, {"modul.dat", "PID 1"})),
              (std::vector<wxString>{" PID 1  Regel IO_P00", " PID 1  Regel IO_P00"}));
    auto* w = wert(*t, {"modul.dat", U("Eingänge"), " Eingang 3 Status"});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->get_Bezeichnung(), "modul.dat: Eingang 3 Status");
    EXPECT_EQ(w->can_knoten, 5);
    EXPECT_EQ(w->can_index, 0x200B);
    // The subindex is the number of the input; the index is the hex field of the line.
    EXPECT_EQ(w->can_subindex, 3);
    EXPECT_EQ(w->Text, "XXX");
    // The picture digit works as in the special objects: 1 gives picture 5 and 0 gives picture 3.
    EXPECT_EQ(t->GetItemImage(finde(*t, {"modul.dat", U("Eingänge"), " Eingang 3 Status"})), 5);
    EXPECT_EQ(t->GetItemImage(finde(*t, {"modul.dat", "PID 1", " PID 1  Regel IO_P00"})), 5) << "digit 7 shows as 1";
    EXPECT_EQ(t->GetItemImage(finde(*t, {"modul.dat", U("Eingänge"), " Eingang 1 Temperatur"})), 3);
    EXPECT_EQ(wert(*t, {"modul.dat", U("Eingänge"), " Eingang 1 Temperatur"})->can_index, 8202);
    EXPECT_EQ(t->get_Devices(), std::vector<int>{130});

    // Device 131: no input 2, two analog outputs, a second PID with subindex 2.
    ASSERT_TRUE(lade(*t, "device 131\nsize 1024\nu8 0x90 0x92\n", "zwei.dat"));
    std::vector<int> subindizes;
    for (const Katalogitem& i : kinder(*t, finde(*t, {"zwei.dat", U("Eingänge")})))
        subindizes.push_back(dynamic_cast<CAN_Quendel_Obj*>(t->get_Objekt(i))->can_subindex);
    // There are two lines for each input, and the numbers keep the gap: input 3 has subindex 3
    // though it comes second.
    EXPECT_EQ(subindizes, (std::vector<int>{1, 1, 3, 3, 4, 4}));
    EXPECT_EQ(texte(*t, finde(*t, {"zwei.dat"})),
              (std::vector<wxString>{U("Eingänge"), U("Ausgänge"), "Mischer", "PID 1", "PID 2"}));
    auto* p2 = wert(*t, {"zwei.dat", "PID 2", " PID 2  Kp"});
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p2->can_subindex, 2);
    EXPECT_EQ(p2->can_knoten, 18);
    ASSERT_TRUE(lade(*t, "device 130\nsize 1024\n", "drei.dat"));
    EXPECT_EQ(t->get_Devices(), (std::vector<int>{130, 131})) << "each id once";
}

TEST_F(QuendelLader, EnergyMeterInputsCountersAndListedNetworkInputs)
{
    objekte({objektzeile("EZ_INP", "3000", '0', " Temp"), objektzeile("EZ_IPW", "3001", '0', " Impuls"),
             objektzeile("EZ_AZ", "3100", '0', " JAZ"), objektzeile("EZ_WMZ", "3200", '0', " Energie"),
             objektzeile("EZ_NWD", "3300", '0', " Ein"), objektzeile("EZ_NWA", "3400", '0', " Wert")});
    auto t = baum();
    // Digital inputs 1..5 with nodes 0x00, 0x3F, 0x81, 0xBE, 0x80; analog 1 and 16 with 0x01.
    ASSERT_TRUE(lade(*t,
                     "device 133\nsize 1024\nu8 48 0x85\nu8 128 0x07\nbytes 64 00 00 3F 00 81 00 BE 00 80 00\n"
                     "u8 96 1\nu8 126 1\n",
                     "ez.dat"));
    EXPECT_EQ(texte(*t, finde(*t, {"ez.dat"})),
              (std::vector<wxString>{U("Eingänge"), "Funktionen", U("Netzwerk-Eingänge")}));
    const auto ein = texte(*t, finde(*t, {"ez.dat", U("Eingänge")}));
    ASSERT_EQ(ein.size(), 7u);
    EXPECT_EQ(ein.front(), " Eingang 1 Temp");
    EXPECT_EQ(ein.back(), " Eingang 7 Impuls");
    EXPECT_EQ(texte(*t, finde(*t, {"ez.dat", "Funktionen"})),
              (std::vector<wxString>{"Arbeitszahl", U("Zähler 1"), U("Zähler 2"), U("Zähler 3"), U("Zähler 4")}));
    // The performance figure has no label: the text follows the colon's blank.
    auto* az = wert(*t, {"ez.dat", "Funktionen", "Arbeitszahl", "  JAZ"});
    ASSERT_NE(az, nullptr);
    EXPECT_EQ(az->get_Bezeichnung(), "ez.dat:  JAZ");
    EXPECT_EQ(az->can_knoten, 5) << "the node byte at 48, not the one at 128";
    EXPECT_EQ(wert(*t, {"ez.dat", "Funktionen", U("Zähler 3"), U(" Zähler 3 Energie")})->can_subindex, 3);
    // The listed inputs have the node bytes 0x81 and 0xBE. The bytes left out, 0x00, 0x3F and
    // 0x80, have 0 or 63 in their low six bits. The number in front of the text is the input's own
    // and not its place in the list.
    EXPECT_EQ(texte(*t, finde(*t, {"ez.dat", U("Netzwerk-Eingänge"), "Digital"})),
              (std::vector<wxString>{"3: NW-Eingang digital 3", "4: NW-Eingang digital 4"}));
    EXPECT_EQ(texte(*t, finde(*t, {"ez.dat", U("Netzwerk-Eingänge"), "Analog"})),
              (std::vector<wxString>{"1: NW-Eingang analog 1", "16: NW-Eingang analog 16"}));
    auto* a16 = wert(
        *t, {"ez.dat", U("Netzwerk-Eingänge"), "Analog", "16: NW-Eingang analog 16", " NW-Eingang analog 16  Wert"});
    ASSERT_NE(a16, nullptr);
    // Analog network inputs come after the 16 digital ones in the subindex: 16 + 16 = 32. In the
    // old controller analog 2 gets 18 in the same way.
    EXPECT_EQ(a16->can_subindex, 32);
    EXPECT_EQ(a16->can_index, 0x3400);
}

TEST_F(QuendelLader, BusConverterAddressesAndListedOutputs)
{
    objekte({objektzeile("BC_M-B", "4000", '0', " Zaehler"), objektzeile("BC_M-B", "4001", '0', " Leistung"),
             objektzeile("BC_NWD", "4100", '0', " Aus"), objektzeile("BC_NWA", "4200", '0', " Wert")});
    auto t = baum();
    // Digital output 16 only by byte 671; analog 8 by byte 541, analog 9 by
    // 544; analog 2 has only its third byte set and is not listed.
    ASSERT_TRUE(lade(*t, "device 132\nsize 1024\nu8 128 0x85\nu8 671 1\nu8 541 1\nu8 544 2\nu8 518 9\n", "bk.dat"));
    const Katalogitem bk = finde(*t, {"bk.dat"});
    EXPECT_EQ(texte(*t, bk), (std::vector<wxString>{"M-Bus", U("Netzwerkausgänge")}));
    // The three addresses appear although the fixture sets nothing for them.
    EXPECT_EQ(texte(*t, finde(*t, {"bk.dat", "M-Bus"})),
              (std::vector<wxString>{"Adresse 1", "Adresse 2", "Adresse 3"}));
    EXPECT_EQ(texte(*t, finde(*t, {"bk.dat", "M-Bus", "Adresse 2"})),
              (std::vector<wxString>{" Adresse 2 Zaehler", " Adresse 2 Leistung"}));
    EXPECT_EQ(wert(*t, {"bk.dat", "M-Bus", "Adresse 3", " Adresse 3 Leistung"})->can_subindex, 3);
    EXPECT_EQ(texte(*t, finde(*t, {"bk.dat", U("Netzwerkausgänge"), "Digital"})),
              (std::vector<wxString>{"16: NW-Ausgang digital 16"}));
    // With four bytes to an output, either of the first two is enough to list it: byte 541 is the
    // second of analog 8, byte 544 the first of analog 9. The third byte alone is not.
    EXPECT_EQ(texte(*t, finde(*t, {"bk.dat", U("Netzwerkausgänge"), "Analog"})),
              (std::vector<wxString>{"8: NW-Ausgang analog 8", "9: NW-Ausgang analog 9"}));
    auto* d16 = wert(
        *t, {"bk.dat", U("Netzwerkausgänge"), "Digital", "16: NW-Ausgang digital 16", " NW-Ausgang digital 16  Aus"});
    ASSERT_NE(d16, nullptr);
    EXPECT_EQ(d16->can_subindex, 16);
    EXPECT_EQ(d16->can_knoten, 5);
    EXPECT_TRUE(t->IsBold(finde(*t, {"bk.dat", U("Netzwerkausgänge")})));
    // Here the Digital group is not bold, unlike the groups of the catalogue.
    EXPECT_FALSE(t->IsBold(finde(*t, {"bk.dat", U("Netzwerkausgänge"), "Digital"})));
}

TEST_F(QuendelLader, RefusalsMissingFilesAndHalfBuiltBranches)
{
    objekte({objektzeile("IO_INP", "200A", '0', " T")});
    auto t = baum();
    // A refused file must bring the root back to this number of children.
    const size_t vorher = kinder(*t, t->GetRootItem()).size();
    DatFixture fx;
    wxString fehler;
    for (int geraet : {129, 140}) {
        // The current generation's image needs its layout version.
        const char* form = geraet < 135 ? "device %d\n" : "device %d\nversion 7\n";
        ASSERT_TRUE(lese_DatFixture(wxString::Format(form, geraet), fx, fehler)) << fehler;
        ASSERT_TRUE(schreibe_DatFixture(fx, tmp.file("x.dat"), fehler));
        DatDatei dat;
        ASSERT_TRUE(dat.load_dat_File(tmp.file("x.dat"), false));
        EXPECT_FALSE(t->load_Funktionsdaten(&dat, tmp.file("x.dat"), nullptr)) << geraet;
        // Called past load_Funktionsdaten, the loader for IO modules gives the reason for its
        // refusal as text.
        EXPECT_STREQ(t->load_IO_Modul(&dat, tmp.file("x.dat"), nullptr), "invalid File");
    }
    EXPECT_EQ(kinder(*t, t->GetRootItem()).size(), vorher);
    EXPECT_TRUE(t->get_Devices().empty());

    // Without the bus-object file every loader stops before the device test.
    wxRemoveFile(daten.file("Can_Objekte2_de.txt"));
    // Device 132 is a known one; without the bus-object file its load fails too, and without a
    // message.
    EXPECT_FALSE(lade(*t, "device 132\nsize 1024\n"));
    EXPECT_EQ(kinder(*t, t->GetRootItem()).size(), vorher);
    EXPECT_TRUE(boxen.empty());

    // An image too short for the mixer's condition bytes stops the load: the
    // begun branch goes again and the user is told.
    objekte({objektzeile("IO_INP", "200A", '0', " T")});
    // The image ends at byte 200, before the condition bytes from 0x103 (259) on.
    EXPECT_FALSE(lade(*t, "device 130\nsize 1024\n", "kurz.dat", 200));
    EXPECT_EQ(kinder(*t, t->GetRootItem()).size(), vorher);
    // A load that fails half way must not leave its device id behind.
    EXPECT_TRUE(t->get_Devices().empty());
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 3.008");
    EXPECT_EQ(boxen[0].text, U("Die Funktionsdaten \"kurz.dat\" konnten nicht in den Baum des Quendel geladen werden "
                               "(Error)."));
}

TEST_F(QuendelLader, ADescriptionFileThatDoesNotDecryptIsReported)
{
    // From here on the encrypted .cry files are read. Sixty-four letters x are no valid encrypted
    // file, so decryption has to fail.
    Registry().write_string("DefDatei_Klartext", "0");
    daten.write("Fkt_Bez_de.cry", std::string(64, 'x'));
    daten.write("Can_Objekte2_de.cry", std::string(64, 'x'));
    auto t = baum();
    // The load still succeeds: the branches come from the image, and just the values, which need
    // the bus-object file, are missing.
    ASSERT_TRUE(lade(*t, "device 132\nsize 1024\nu8 671 1\n", "bk.dat"));
    EXPECT_EQ(kinder(*t, finde(*t, {"bk.dat", "M-Bus", "Adresse 1"})).size(), 0u);
    // Neither description file can be decrypted, but for this device there is one message, about
    // the bus objects.
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 3.009");
    EXPECT_EQ(boxen[0].text, U("Die Beschreibungsdatei \"Can_Objekte2_de.cry\" konnte nicht entschlüsselt werden: das "
                               "Passwort ist falsch oder die Datei ist beschädigt. Die Werte von \"bk.dat\" fehlen im "
                               "Baum des Quendel."));
}

namespace {

// Names stand in brackets behind a key. The Anzahl lines give counts that the loader needs:
// without Ausg_Anzahl_Bez_1 the load fails, as the end of the controller test shows.
const char* const REGLER_FKT_BEZ = "Kopf\r\n"
                                   "Eing_Anzahl_Bez_1_2 3\r\n"
                                   "Eing_1_2_0_03 [Vorlauf]\r\n"
                                   "Eing_Anzahl_Bez_1_1 5\r\n"
                                   "Ausg_Anzahl_Bez_3 2\r\n"
                                   "Ausg_Anzahl_Bez_1 2\r\n"
                                   "Ausg_3_0_01 [Brenner]\r\n"
                                   "Ausg_1_0_01 [Pumpe HK]\r\n"
                                   "Funktion 1, # Spez. Bezeichner: 01\r\n"
                                   "Funktion 22, # Spez. Bezeichner: 02\r\n"
                                   "Fkt_1_1 [Heizkreis]\r\n"
                                   "Meld_2_02 [Störung]\r\n";

// Node 0x85; user designations "Kessel °äöü  " and "Pumpenkreis12"; input 1
// kind 1, quantity 2, number 23; input 3 quantity 4 with mode 6 (counted as
// 1), user group 5, number 12; output 1 kind 3 (takes output 2), output 3
// kind 4, output 4 kind 1; digital network input 1 and analog 2 in use; a
// time program (one program, three windows, set temperature) and a step
// function with a user designation; message 1 unused (0x20), message 3 of
// group 2 with number 15.
const char* const REGLER_DAT = "device 128\n"
                               "bytes 0x1900 4B 65 73 73 65 6C 01 7F 80 81 82 20 20\n"
                               "bytes 0x190D 50 75 6D 70 65 6E 6B 72 65 69 73 31 32\n"
                               "u8 0x1A00 0x85\n"
                               "bytes 0x1B00 21 00 00 17 00\n"
                               "bytes 0x1B20 41 C0 00 0C 05\n"
                               "bytes 0x1C00 03 00 00 01 00\n"
                               "bytes 0x1C20 04 00 00 01 00\n"
                               "bytes 0x1C30 01 00 00 01 00\n"
                               "u8 0x1AC0 0x85\n"
                               "u8 0x1AE2 0x01\n"
                               "bytes 0x1D00 01 01 00 10\n"
                               "u8 0x0100 0x93\n"
                               "bytes 0x1D08 16 19 00 11\n"
                               "u8 0x0180 2\n"
                               "bytes 0x1880 00 00 00 00 00 00 00 00 00 00 00 00 05 20\n"
                               "bytes 0x18A0 00 00 00 00 00 00 00 00 00 00 00 00 0F 41\n";

}  // namespace

TEST_F(QuendelLader, OldControllerInputsOutputsFunctionsAndMessages)
{
    // Takes the place of the names file from SetUp and must be written before lade.
    daten.write("Fkt_Bez_de.txt", REGLER_FKT_BEZ);
    objekte({objektzeile("Ein_00", "3000", '0', " T"), objektzeile("Aus_00", "3100", '0', " S"),
             objektzeile("Ana_00", "3200", '1', " A"), objektzeile("Nwe_00", "3300", '0', " N"),
             objektzeile("Fkt_01", "2000", '0', " Takt"), objektzeile("Mel_00", "3400", '0', " M")});
    auto t = baum();
    ASSERT_TRUE(lade(*t, REGLER_DAT, "regler.dat"));
    EXPECT_EQ(t->get_Devices(), std::vector<int>{128});
    EXPECT_EQ(dynamic_cast<datObjekt*>(t->get_Objekt(finde(*t, {"regler.dat"})))->can_knoten, 5);
    EXPECT_EQ(texte(*t, finde(*t, {"regler.dat"})),
              (std::vector<wxString>{U("Eingänge"), U("Ausgänge"), U("Netzwerk-Eingänge"), "Funktionen", "Meldungen"}));
    // Input 2 is not in use and has no item. Input 1 takes its name from the description file,
    // input 3 from the user designations in the image.
    EXPECT_EQ(texte(*t, finde(*t, {"regler.dat", U("Eingänge")})),
              (std::vector<wxString>{"1: Vorlauf 2", "3: Pumpenkreis12 1"}));
    auto* e1 = wert(*t, {"regler.dat", U("Eingänge"), "1: Vorlauf 2", " Vorlauf 2 T"});
    ASSERT_NE(e1, nullptr);
    // The file name and a colon are put in front of the item text, whose own leading blank
    // separates the two.
    EXPECT_EQ(e1->get_Bezeichnung(), "regler.dat: Vorlauf 2 T");
    EXPECT_EQ(e1->can_knoten, 5);
    EXPECT_EQ(e1->can_index, 0x3000);
    EXPECT_EQ(e1->can_subindex, 1);
    EXPECT_EQ(wert(*t, {"regler.dat", U("Eingänge"), "3: Pumpenkreis12 1", " Pumpenkreis12 1 T"})->can_subindex, 3);
    // Output 2 belongs to output 1 and gets no item; output 3 is left out as well. The analog
    // outputs 15 and 16 appear although the fixture sets up neither.
    EXPECT_EQ(
        texte(*t, finde(*t, {"regler.dat", U("Ausgänge")})),
        (std::vector<wxString>{"1: Brenner", "4: Pumpe HK", "15: Ausgang 15 (analog)", "16: Ausgang 16 (analog)"}));
    const Katalogitem a16 =
        finde(*t, {"regler.dat", U("Ausgänge"), "16: Ausgang 16 (analog)", " Ausgang 16 (analog)  A"});
    ASSERT_TRUE(a16.IsOk());
    EXPECT_EQ(t->GetItemImage(a16), 5);
    EXPECT_EQ(texte(*t, finde(*t, {"regler.dat", U("Netzwerk-Eingänge"), "Digital"})),
              (std::vector<wxString>{"1: NW-Eingang digital 1"}));
    EXPECT_EQ(
        wert(*t, {"regler.dat", U("Netzwerk-Eingänge"), "Analog", "2: NW-Eingang analog 2", " NW-Eingang analog 2  N"})
            ->can_subindex,
        18);

    // The user designation ends in two blanks, which are kept; with the blank before the number
    // that makes three.
    EXPECT_EQ(texte(*t, finde(*t, {"regler.dat", "Funktionen"})),
              (std::vector<wxString>{"Heizkreis", U("Kessel °äöü   4")}));
    // A function's branch item carries a fktObjekt with the data of the function and its file,
    // while the items below it carry values.
    auto* f = dynamic_cast<fktObjekt*>(t->get_Objekt(finde(*t, {"regler.dat", "Funktionen", "Heizkreis"})));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->fkt_id, 0x10);
    EXPECT_EQ(f->fkt_typ, 1);
    EXPECT_EQ(f->can_subindex, 1);
    EXPECT_EQ(f->can_knoten, 5);
    EXPECT_EQ(f->dat_numb, 4);
    EXPECT_EQ(f->dev_id, 128);
    EXPECT_EQ(f->dat_file, "regler.dat");
    const auto zeitprog = kinder(*t, finde(*t, {"regler.dat", "Funktionen", "Heizkreis"}));
    std::vector<std::pair<wxString, int>> werte;
    for (const Katalogitem& i : zeitprog)
        werte.emplace_back(t->GetItemText(i), dynamic_cast<CAN_Quendel_Obj*>(t->get_Objekt(i))->can_index);
    // The first item comes from the Fkt_01 line. The rest is made from the time program: one
    // weekday item and three items for each of the 3 windows, 11 in all with the first. The last
    // hex digit of a window's index is the window, and the digit before it tells on (3), off (4)
    // and set temperature (5): 0x2052 is the set temperature of window 2.
    EXPECT_EQ(werte, (std::vector<std::pair<wxString, int>>{
                         {" Heizkreis Takt", 0x2000},
                         {" Heizkreis Zeitprog 1 Wochentagszuordnung", 0x2021},
                         {" Heizkreis Zeitprog 1 Zeitfenster 1 Ein", 0x2031},
                         {" Heizkreis Zeitprog 1 Zeitfenster 1 Aus", 0x2041},
                         {" Heizkreis Zeitprog 1 Zeitfenster 1 Solltemp", 0x2051},
                         {" Heizkreis Zeitprog 1 Zeitfenster 2 Ein", 0x2032},
                         {" Heizkreis Zeitprog 1 Zeitfenster 2 Aus", 0x2042},
                         {" Heizkreis Zeitprog 1 Zeitfenster 2 Solltemp", 0x2052},
                         {" Heizkreis Zeitprog 1 Zeitfenster 3 Ein", 0x2033},
                         {" Heizkreis Zeitprog 1 Zeitfenster 3 Aus", 0x2043},
                         {" Heizkreis Zeitprog 1 Zeitfenster 3 Solltemp", 0x2053},
                     }));
    auto* stufe = wert(*t, {"regler.dat", "Funktionen", U("Kessel °äöü   4"), U(" Kessel °äöü   4 Stufe 2")});
    ASSERT_NE(stufe, nullptr);
    EXPECT_EQ(stufe->can_index, 0x3AB2);
    // The subindex numbers the functions from 1: the time program has 1, the step function 2.
    EXPECT_EQ(stufe->can_subindex, 2);

    // Message 1 is not in use and gets no item; message 3 keeps its number as the subindex.
    EXPECT_EQ(texte(*t, finde(*t, {"regler.dat", "Meldungen"})), (std::vector<wxString>{U("Störung 4")}));
    auto* m = wert(*t, {"regler.dat", "Meldungen", U("Störung 4"), U(" Störung 4  M")});
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->can_subindex, 3);
    EXPECT_TRUE(boxen.empty());

    // Without the outputs' count line the load stops there: its branch goes.
    wxString ohne = wxString::FromUTF8(REGLER_FKT_BEZ);
    // Takes out one count line and leaves the rest, so that the inputs still load and the failure
    // comes at the outputs, with a branch already begun.
    ohne.Replace("Ausg_Anzahl_Bez_1 2\r\n", "");
    daten.write("Fkt_Bez_de.txt", std::string(ohne.utf8_str()));
    // Contains the branch of regler.dat, which a failed second load must not touch.
    const size_t vorher = kinder(*t, t->GetRootItem()).size();
    EXPECT_FALSE(lade(*t, REGLER_DAT, "zweiter.dat"));
    EXPECT_EQ(kinder(*t, t->GetRootItem()).size(), vorher);
    ASSERT_EQ(boxen.size(), 1u);
    // The loader's reason, #AusBezeichner, stands in brackets in the message.
    EXPECT_EQ(boxen[0].text, U("Die Funktionsdaten \"zweiter.dat\" konnten nicht in den Baum des Quendel geladen "
                               "werden (Error #AusBezeichner)."));
}

// The tree manager offers every file to the logger tree; an older device's
// file keeps its item in the touch-display tree, from which the project
// lists its files, and shows in the interface-device tree too.
// The text-page tree shares the old controller's loader with the logger
// tree and offers its values as text-page value lines; the other older
// devices have no text pages.
TEST_F(QuendelLader, TheTextPageTreeTakesTheOldControllerAsValueLines)
{
    daten.write("Fkt_Bez_de.txt", REGLER_FKT_BEZ);
    objekte({objektzeile("Ein_00", "3000", '0', " T"), objektzeile("Fkt_01", "2000", '0', " Takt"),
             objektzeile("IO_INP", "200A", '0', " Temperatur")});
    // Both fixtures are written under the same name, one after the other. The first is refused, so
    // the name regler.dat belongs to one branch.
    auto lade_textfo = [&](TextFo_Tree& t, const char* beschreibung) {
        return baumtest::lade_Fixture(t, beschreibung, tmp.file("regler.dat"), 4);
    };
    TextFo_Tree t(nullptr);
    const size_t elemente = kinder(t, t.GetRootItem()).size();
    // Device 130 has a line in the bus-object file here, so the refusal comes from the tree and
    // not from missing values.
    EXPECT_FALSE(lade_textfo(t, "device 130\nsize 1024\nu8 0x90 3\n"));
    EXPECT_EQ(kinder(t, t.GetRootItem()).size(), elemente);
    ASSERT_TRUE(lade_textfo(t, REGLER_DAT));
    EXPECT_EQ(t.get_Devices(), std::vector<int>{128});
    EXPECT_EQ(texte(t, finde(t, {"regler.dat"})),
              (std::vector<wxString>{U("Eingänge"), U("Ausgänge"), U("Netzwerk-Eingänge"), "Funktionen", "Meldungen"}));
    const Katalogitem e = finde(t, {"regler.dat", U("Eingänge"), "1: Vorlauf 2", " Vorlauf 2 T"});
    ASSERT_TRUE(e.IsOk());
    // Item texts and codes are the same as in the logger tree, but the prototypes are of the text
    // page's own class.
    auto* w = dynamic_cast<Value_Obj_TextFo*>(t.get_Objekt(e));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->get_Bezeichnung(), "regler.dat: Vorlauf 2 T");
    EXPECT_EQ(w->can_knoten, 5);
    EXPECT_EQ(w->can_index, 0x3000);
    EXPECT_EQ(w->can_subindex, 1);
    EXPECT_EQ(w->dat_numb, 4);
    EXPECT_EQ(w->dev_id, 128);
    EXPECT_EQ(t.GetItemImage(e), 3);
    auto* f = dynamic_cast<fktObjekt*>(t.get_Objekt(finde(t, {"regler.dat", "Funktionen", "Heizkreis"})));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->fkt_typ, 1);
}

TEST_F(QuendelLader, TheTreeManagerLoadsOlderDevicesIntoTheLoggerTreeAndKeepsTheFile)
{
    objekte({objektzeile("IO_INP", "200A", '0', " T")});
    TreeVerwaltung v(nullptr);
    DatFixture fx;
    wxString fehler;
    ASSERT_TRUE(lese_DatFixture("device 130\nsize 1024\nu8 0x90 3\n", fx, fehler)) << fehler;
    const wxString pfad = tmp.file("io.dat");
    ASSERT_TRUE(schreibe_DatFixture(fx, pfad, fehler)) << fehler;
    Dat_Ladeauftrag auftrag;
    auftrag.pfad = pfad;
    int numb = 2;
    ASSERT_TRUE(v.load_dat_Datei(auftrag, &numb));
    auto* logger = v.get_Tree(1);
    EXPECT_EQ(logger->get_dat_Items().size(), 1u);
    // One IO_INP line for four inputs makes four items.
    EXPECT_EQ(kinder(*logger, finde(*logger, {"io.dat", U("Eingänge")})).size(), 4u);
    EXPECT_EQ(v.get_Tree(0)->get_dat_Items().size(), 1u);
    // The interface-device tree shares the loaders.
    EXPECT_EQ(v.get_Tree(2)->get_dat_Items().size(), 1u);
    // Trees 0, 1 and 2 hold one item of the file each, so three are removed.
    EXPECT_EQ(v.remove_dat_Datei(pfad), 3);
    EXPECT_TRUE(logger->get_dat_Items().empty());
}

// Damaged input loads what is sound and stops cleanly: images that end
// early, and description files with short lines, fields that are no hex
// digits and lines that hold several keys.
TEST_F(QuendelLader, DamagedImagesAndDescriptionLinesCrashNothing)
{
    // The good names stay in front, so the load gets far enough to meet the bad lines: a count
    // without a number, a G where a hex digit is due, and a function key without a name.
    daten.write("Fkt_Bez_de.txt", std::string(REGLER_FKT_BEZ) +
                                      "Eing_Anzahl_Bez_1_2\r\nFunktion 22, # Spez. Bezeichner: G\r\nFkt_1_1\r\n");
    objekte({objektzeile("Ein_00 Aus_00 IO_INP EZ_NWA BC_NWD Fkt_01 Mel_00", "3000", '0', " T"), "Ein_00",
             objektzeile("IO_OUT", "zz00", '0', " X"), objektzeile("BC_M-B", "4000", 'q', " Y"), "Mel_00 0102"});
    // The old controller and devices 130 to 133, with images that hold regular data, nothing, or
    // one byte value repeated.
    for (const char* geraet :
         {REGLER_DAT, "device 130\nsize 1024\nfill 0 1024 0xFF\n", "device 131\nsize 1024\n",
          "device 132\nsize 1024\nfill 512 200 0x7F\n", "device 133\nsize 1024\nfill 0 1024 1\n"}) {
        // 0 leaves the image whole. For the old controller 0x1A01 ends just behind the node byte
        // at 0x1A00, and 0x1C25 just behind the five bytes of output 3 at 0x1C20.
        for (size_t bytes : {size_t(0), size_t(1), size_t(150), size_t(333), size_t(0x1A01), size_t(0x1C25)}) {
            // The messages pile up over the whole test, so each run has to start from none to
            // count its own.
            boxen.clear();
            auto t = baum();
            const size_t vorher = kinder(*t, t->GetRootItem()).size();
            const bool genommen = lade(*t, geraet, "kaputt.dat", bytes);
            // Taken with its branch, or refused with nothing left and the user told.
            EXPECT_EQ(kinder(*t, t->GetRootItem()).size(), vorher + (genommen ? 1 : 0)) << geraet << bytes;
            EXPECT_EQ(boxen.size(), genommen ? 0u : 1u) << geraet << bytes;
        }
    }
}

}  // namespace Quendel_Tree_guitest
