// The touch-display tree's loaders of the I/O module, the bus converter and
// the energy meter: on fixture data files and description files, their
// branches, item texts, bus addresses and locks; damaged description lines
// and short images; the shipped, encrypted description files.
#include <gtest/gtest.h>
#include "Basis/Datenverzeichnis.h"
#include "Basis/uebersetzt.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatFixture.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Trees/Baumobjekte.h"
#include "Trees/Definitionsdateien.h"
#include "Familien/Lirvo/Lirvo_Tree.h"
#include "Trees/baum_testhilfen.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "registry/Registry.h"
#include <wx/filename.h>
#include <memory>

namespace Lirvo_Altgeraete_test {

namespace {

// One bus-object definition line: code, index in columns 7 to 10, lock flag
// in column 60, text from column 70.
std::string zeile(const std::string& code, const std::string& index, char sperre, const std::string& text)
{
    // Resizing pads with blanks up to a fixed column, but it would also cut anything longer, so a
    // code may have at most 7 characters and an index should have 4. With an empty text the result
    // is exactly 70 characters long.
    std::string z = code;
    z.resize(7, ' ');
    z += index;
    z.resize(60, ' ');
    z += sperre;
    z.resize(70, ' ');
    return z + text;
}

// The code placed in the middle of the line, between the index and the lock flag.
std::string mitten(std::string z, const std::string& code)
{
    // Overwrites as many characters as the code has instead of inserting, so the lock flag stays
    // in column 60 and the text in column 70. Column 20 lies in the blank stretch after the index,
    // which ends at column 10.
    return z.replace(20, code.size(), code);
}

// Joins the lines with CR LF under a header that itself contains three real codes. A loader that
// took the header for a definition would add objects to the branches; as a bus-object line it is
// too short and has no hexadecimal index in columns 7 to 10.
std::string datei(std::initializer_list<std::string> zeilen)
{
    std::string s = "Code   Index  Kopfzeile IO_INP BC_M-B EZ_INP";
    for (const std::string& z : zeilen)
        s += "\r\n" + z;
    return s + "\r\n";
}

// Gives each test a fresh tree over a temporary data directory. A test writes its description
// files first, then loads a data file through lade() and checks the resulting items with the small
// readers below, which take a parent item and list its direct children in tree order.
class Altgeraete : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        // The plain description files: an empty description-file password.
        Registry::set_file_paths(tmp.write("cfg/user.ini", "lang=de\nDefDatei_Klartext=1\n"),
                                 tmp.file("cfg/system.ini"));
        // The data directory is a global, so its old value is kept here and put back in TearDown;
        // otherwise later tests would read from this test's temporary directory.
        alt = Datenverzeichnis;
        Datenverzeichnis = tmp.file("daten") + "/";
        tmp.write("daten/Fkt_Bez_de.txt", "Kopf\r\n");
        baum = std::make_unique<Lirvo_Tree>(nullptr);
        // Counts the root entries the tree builds by itself, so that loaded files can be told from
        // them. It has to be taken after construction and before the first load.
        vorher = kinder(baum->GetRootItem()).size();
    }
    void TearDown() override
    {
        // The tree goes first, while the data directory and the project set up by the base class
        // are still in place.
        baum.reset();
        Datenverzeichnis = alt;
        ProjektTest::TearDown();
    }
    // Replaces the whole bus-object file. Call it before lade(), since the loaders read the file
    // while loading.
    void objekte(const std::string& inhalt) { tmp.write("daten/Can_Objekte2_de.txt", inhalt); }

    // A data file from a fixture description, read as the project reads it.
    std::unique_ptr<DatDatei> dat(const wxString& beschreibung)
    {
        // The description is written out as a real data file and read back, so the loaders work on
        // what load_dat_File delivers. Every call uses the same path and overwrites the file
        // before it; a DatDatei loaded earlier keeps its own image.
        DatFixture fx;
        wxString fehler;
        EXPECT_TRUE(lese_DatFixture(beschreibung, fx, fehler)) << fehler;
        const wxString pfad = tmp.file("p/Gerät.dat");
        wxFileName::Mkdir(tmp.file("p"), 0777, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(schreibe_DatFixture(fx, pfad, fehler)) << fehler;
        auto d = std::make_unique<DatDatei>();
        EXPECT_TRUE(d->load_dat_File(pfad, false));
        return d;
    }
    // Loads through the tree's function-data operation; the new data-file item.
    Katalogitem lade(const wxString& beschreibung, bool genommen = true)
    {
        // The DatDatei ends with this call, so whatever a test checks afterwards has to be held by
        // the tree and its item objects.
        auto d = dat(beschreibung);
        // An arbitrary file number that the tests find again as dat_numb in the file's item and in
        // its values.
        int numb = 4;
        EXPECT_EQ(baum->load_Funktionsdaten(d.get(), tmp.file("p/Gerät.dat"), &numb), genommen);
        const std::vector<Katalogitem> k = kinder(baum->GetRootItem());
        // Compares with the count from SetUp, not with the count before this call. An invalid item
        // therefore means that nothing has been loaded since SetUp; once a file is in the tree,
        // the last root entry is returned.
        return k.size() > vorher ? k.back() : Katalogitem();
    }

    std::vector<Katalogitem> kinder(const Katalogitem& e) const { return baumtest::kinder(*baum, e); }
    std::vector<wxString> texte(const Katalogitem& e) const { return baumtest::texte(*baum, e); }
    // Null for items whose object is not a CAN_Obj, so a caller that dereferences the result must
    // know that it holds a value item and not a branch.
    CAN_Obj* wert(const Katalogitem& item) const { return dynamic_cast<CAN_Obj*>(baum->get_Objekt(item)); }
    std::vector<int> subindexe(const Katalogitem& e) const
    {
        // A child without a CAN_Obj gives -1 rather than being skipped, so an unexpected branch
        // among the values shows up in the comparison.
        std::vector<int> r;
        for (const Katalogitem& k : kinder(e))
            r.push_back(wert(k) ? wert(k)->can_subindex : -1);
        return r;
    }

    std::unique_ptr<Lirvo_Tree> baum;
    size_t vorher = 0;
    wxString alt;
};

// Expected texts go through the same translation as the tree's own, so the comparisons do not
// depend on the language that is set.
wxString T(const char* text)
{
    return uebersetzt(text);
}

}  // namespace

TEST(Definitionszeilen, ColumnsAndDamagedLines)
{
    Busobjektzeile z;
    ASSERT_TRUE(lies_Busobjektzeile(wxString::FromUTF8(zeile("IO_INP", "200A", '1', " Istwert").c_str()), z));
    // The index is read as hexadecimal: 0x200A is 8202. The lower-case line below must give the
    // same number.
    EXPECT_EQ(z.index, 8202);
    EXPECT_EQ(z.sperre, 1);
    EXPECT_EQ(z.text, " Istwert");
    ASSERT_TRUE(lies_Busobjektzeile(zeile("x", "200a", '0', ""), z));
    EXPECT_EQ(z.index, 8202);
    EXPECT_EQ(z.sperre, 0);
    EXPECT_EQ(z.text, "");
    // One reason for refusal per line: a G in the index, a lock flag that is no digit, a line of
    // 69 characters, and one that ends right after the index. The 70-character line with empty
    // text accepted above marks the shortest valid length.
    for (const std::string& schlecht : {zeile("x", "20G1", '0', "t"), zeile("x", "2001", 'x', "t"),
                                        zeile("x", "2001", '0', "").substr(0, 69), std::string("IO_INP 2001")}) {
        SCOPED_TRACE(schlecht);
        EXPECT_FALSE(lies_Busobjektzeile(schlecht, z));
    }
    wxString t;
    // The text starts two characters after the length of the code and ends before the semicolon.
    // Here the code has 13 characters, so the text begins at column 15.
    ASSERT_TRUE(lies_Bezeichnungstext(wxString::FromUTF8("Eing_1_1_0_01  Fühler;"), "Eing_1_1_0_01", t));
    EXPECT_EQ(t, wxString::FromUTF8("Fühler"));
    // Counted from the line's start wherever the code stands.
    ASSERT_TRUE(lies_Bezeichnungstext("xxMeld_0_01  Wartung;", "Meld_0_01", t));
    EXPECT_EQ(t, "  Wartung");
    // With 10 characters the line ends before column 11, where the text would start.
    EXPECT_FALSE(lies_Bezeichnungstext("Meld_0_01 ", "Meld_0_01", t));
    int n = -1;
    // Column 18 holds a single hexadecimal digit, so b is 11. The next line is only 18 characters
    // long and has no such column, and x is no hexadecimal digit.
    EXPECT_TRUE(lies_Anzahlziffer("Ausg_Anzahl_Bez_1 b", 18, n));
    EXPECT_EQ(n, 11);
    EXPECT_FALSE(lies_Anzahlziffer("Ausg_Anzahl_Bez_1 ", 18, n));
    EXPECT_FALSE(lies_Anzahlziffer("Ausg_Anzahl_Bez_1 x", 18, n));
}

TEST_F(Altgeraete, IoModuleInputsOutputsMixersAndPids)
{
    objekte(datei({zeile("IO_INP", "200A", '1', " Istwert"), zeile("IO_OUT", "2002", '0', " Zustand"),
                   mitten(zeile("--", "2003", '1', " Hand"), "IO_OUT"), zeile("IO_ANA", "2004", '0', " Stell"),
                   zeile("IO_M00", "2005", '0', " Soll"), zeile("IO_M01", "2006", '0', " Kurve"),
                   zeile("IO_M02", "2007", '0', " Absenkung"), zeile("IO_P00", "2008", '0', "Stell"),
                   zeile("IO_P01", "2009", '0', "Soll"), zeile("IO_P02", "200B", '0', "P")}));
    // Node 0x92 gives 18; mixer flag 1 only bit 7 (clear), mixer flag 2 set;
    // PID flag 1 only bit 7 (clear), PID flag 2 only bit 7 (set: the whole byte counts).
    const Katalogitem d = lade("device 130\nsize 1024\nu8 0x90 0x92\nu8 0x103 0x80\nu8 0x105 0x01\n"
                               "u8 0x123 0x80\nu8 0x126 0x80\n");
    ASSERT_TRUE(d.IsOk());
    EXPECT_EQ(baum->GetItemText(d), wxString::FromUTF8("Gerät.dat"));
    EXPECT_TRUE(baum->IsBold(d));
    EXPECT_EQ(baum->GetItemImage(d), 3);
    auto* datobj = dynamic_cast<datObjekt*>(baum->get_Objekt(d));
    ASSERT_TRUE(datobj);
    // 0x92 is 146, or 128 + 18: the top bit does not belong to the node number.
    EXPECT_EQ(datobj->can_knoten, 18);
    EXPECT_EQ(datobj->dev_id, 130);
    EXPECT_EQ(datobj->dat_numb, 4);
    EXPECT_EQ(datobj->Pfad, tmp.file("p/Gerät.dat"));
    EXPECT_EQ(texte(d),
              (std::vector<wxString>{T("Eingänge"), T("Ausgänge"), T("Mischer"), T("PID") + " 1", T("PID") + " 2"}));
    const std::vector<Katalogitem> z = kinder(d);
    for (const Katalogitem& k : z)
        EXPECT_TRUE(baum->IsBold(k));

    // One input line: four values, subindexes 1 to 4.
    EXPECT_EQ(subindexe(z[0]), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(texte(z[0])[1], " " + T("Eingang") + " 2 Istwert");
    CAN_Obj* e = wert(kinder(z[0])[0]);
    EXPECT_EQ(e->can_knoten, 18);
    EXPECT_EQ(e->can_index, 8202);
    // Lock flag 1 in the definition line becomes the lock value 10 and picture 5; flag 0 gives
    // lock 0 and picture 3, as the first output below shows.
    EXPECT_EQ(e->Sperre, 10);
    EXPECT_EQ(e->dev_id, 130);
    EXPECT_EQ(e->dat_numb, 4);
    EXPECT_EQ(e->fkt_id, -1);
    // The object's name puts the data file's name in front, so a value can be told apart once it
    // is away from its branch. The tree item shows only the part after it, with a leading blank.
    EXPECT_EQ(e->get_Bezeichnung(), wxString::FromUTF8("Gerät.dat: ") + T("Eingang") + " 1 Istwert");
    EXPECT_EQ(baum->GetItemImage(kinder(z[0])[0]), 5);

    // Outputs: two lines per switching output (the code may stand anywhere),
    // then the one analog output of a 130.
    EXPECT_EQ(subindexe(z[1]), (std::vector<int>{1, 1, 2, 2, 3, 3, 1}));
    EXPECT_EQ(texte(z[1])[1], " " + T("Schaltausgang") + " 1 Hand");
    EXPECT_EQ(baum->GetItemImage(kinder(z[1])[0]), 3);
    EXPECT_EQ(texte(z[1])[6], " " + T("Analogausgang") + " 1 Stell");

    // Mixer flag 2 is set and removes the line IO_M02 with its text Absenkung. Flag 1 holds 0x80,
    // which counts as clear, and removes nothing.
    EXPECT_EQ(texte(z[2]), (std::vector<wxString>{" " + T("Mischer") + " Kurve", " " + T("Mischer") + " Soll"}));
    // PID flag 2 also holds 0x80 but counts as set, so IO_P02 is missing under both controllers.
    // The mixer's lines bring their own leading blank; for PID lines the loader adds it.
    EXPECT_EQ(texte(z[3]), (std::vector<wxString>{" " + T("PID") + " 1 Soll", " " + T("PID") + " 1 Stell"}));
    EXPECT_EQ(subindexe(z[4]), (std::vector<int>{2, 2}));
    EXPECT_EQ(baum->get_Devices(), std::vector<int>{130});

    // A 131 has no input 2 and a second analog output; a second file keeps the
    // device listed once per id.
    const Katalogitem d2 = lade("device 131\nsize 1024\nu8 0x90 0x05\n");
    ASSERT_TRUE(d2.IsOk());
    EXPECT_EQ(dynamic_cast<datObjekt*>(baum->get_Objekt(d2))->can_knoten, 5);
    EXPECT_EQ(subindexe(kinder(d2)[0]), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(subindexe(kinder(d2)[1]), (std::vector<int>{1, 1, 2, 2, 3, 3, 1, 2}));
    // Every flag clear: all mixer and PID scans run.
    EXPECT_EQ(kinder(kinder(d2)[2]).size(), 3u);
    EXPECT_EQ(kinder(kinder(d2)[3]).size(), 3u);
    lade("device 130\nsize 1024\n");
    // The second 130 adds a file to the tree but no device entry. The two ids stand in the order
    // in which they were first loaded.
    EXPECT_EQ(baum->get_Devices(), (std::vector<int>{130, 131}));
}

TEST_F(Altgeraete, BusConverterAddressesAndNetworkOutputs)
{
    objekte(datei({zeile("BC_M-B", "2101", '1', " Energie"), zeile("BC_NWD", "2201", '0', "Zustand"),
                   zeile("BC_NWA", "2202", '0', "Wert")}));
    // Digital output 3 in use (0x00 0x05), analog 9 at 0x220 and 8 at 0x21C.
    const Katalogitem d = lade("device 132\nsize 1024\nu8 0x80 0x81\nbytes 0x284 0005\nu8 0x221 1\nu8 0x21C 7\n");
    ASSERT_TRUE(d.IsOk());
    // 0x81 is 129, or 128 + 1, so the node is 1.
    EXPECT_EQ(dynamic_cast<datObjekt*>(baum->get_Objekt(d))->can_knoten, 1);
    EXPECT_EQ(texte(d), (std::vector<wxString>{T("M-Bus"), T("Netzwerkausgänge")}));
    const Katalogitem mbus = kinder(d)[0];
    // Nothing in the image describes the M-Bus addresses; the three branches come with the device,
    // and the address number is also the subindex.
    EXPECT_EQ(texte(mbus), (std::vector<wxString>{T("Adresse") + " 1", T("Adresse") + " 2", T("Adresse") + " 3"}));
    for (int n = 1; n <= 3; ++n) {
        const Katalogitem a = kinder(mbus)[size_t(n - 1)];
        EXPECT_FALSE(baum->IsBold(a));
        EXPECT_EQ(subindexe(a), std::vector<int>{n});
        EXPECT_EQ(texte(a)[0], wxString::Format(" %s %d Energie", T("Adresse"), n));
        EXPECT_EQ(wert(kinder(a)[0])->dev_id, 132);
    }
    const Katalogitem netz = kinder(d)[1];
    EXPECT_EQ(texte(netz), (std::vector<wxString>{T("Digital"), T("Analog")}));
    EXPECT_EQ(texte(kinder(netz)[0]), std::vector<wxString>{"3: " + T("NW-Ausgang digital ") + "3"});
    const Katalogitem d3 = kinder(kinder(netz)[0])[0];
    EXPECT_EQ(subindexe(d3), std::vector<int>{3});
    EXPECT_EQ(texte(d3)[0], " " + T("NW-Ausgang digital ") + "3 Zustand");
    // Analog entries lie 4 bytes apart: 8 at 0x21C and 9 at 0x220. Entry 8 has its first byte set
    // and entry 9 only its second, and either is enough for an entry to be listed. The order
    // follows the output number, although the description above names 9 first.
    EXPECT_EQ(texte(kinder(netz)[1]),
              (std::vector<wxString>{"8: " + T("NW-Ausgang analog ") + "8", "9: " + T("NW-Ausgang analog ") + "9"}));
    EXPECT_EQ(subindexe(kinder(kinder(netz)[1])[1]), std::vector<int>{9});
}

TEST_F(Altgeraete, EnergyMeterCountersAndNetworkInputs)
{
    objekte(datei({zeile("EZ_INP", "2001", '1', " Stand"), zeile("EZ_IPW", "2002", '1', " Impuls"),
                   zeile("EZ_AZ", "2003", '1', "Arbeitszahl"), zeile("EZ_WMZ", "2004", '0', " Menge"),
                   zeile("EZ_NWD", "2006", '1', "Zustand"), zeile("EZ_NWA", "2007", '1', "Wert")}));
    // Node 0x92 gives 18; digital input 1 0x85 (in use), 2 0x3F (not), 3 in
    // use; analog input 3 in use.
    const Katalogitem d = lade("device 133\nsize 1024\nu8 0x30 0x92\nu8 0x40 0x85\nu8 0x42 0x3F\nu8 0x44 3\n"
                               "u8 0x64 0x3E\n");
    ASSERT_TRUE(d.IsOk());
    EXPECT_EQ(texte(d), (std::vector<wxString>{T("Eingänge"), T("Funktionen"), T("Netzwerk-Eingänge")}));
    const std::vector<Katalogitem> z = kinder(d);
    // Input 7 takes its line from EZ_IPW, as its text Impuls shows, but continues the numbering of
    // the others.
    EXPECT_EQ(subindexe(z[0]), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(texte(z[0])[6], " " + T("Eingang") + " 7 Impuls");
    EXPECT_EQ(wert(kinder(z[0])[0])->can_knoten, 18);

    // One Arbeitszahl and four counters appear without any setting in the image. The counter
    // number is the subindex of its value.
    EXPECT_EQ(texte(z[1]), (std::vector<wxString>{T("Arbeitszahl"), T("Zähler") + " 1", T("Zähler") + " 2",
                                                  T("Zähler") + " 3", T("Zähler") + " 4"}));
    EXPECT_EQ(texte(kinder(z[1])[0]), std::vector<wxString>{" Arbeitszahl"});
    for (int k = 1; k <= 4; ++k) {
        const Katalogitem c = kinder(z[1])[size_t(k)];
        EXPECT_EQ(subindexe(c), std::vector<int>{k});
        EXPECT_EQ(texte(c)[0], wxString::Format(" %s %d Menge", T("Zähler"), k));
    }
    const std::vector<Katalogitem> netz = kinder(z[2]);
    // Only entries in use are listed, but they keep their own number: input 3 stays "3: " and
    // subindex 3 although it is the second item.
    EXPECT_EQ(texte(netz[0]),
              (std::vector<wxString>{"1: " + T("NW-Eingang digital ") + "1", "3: " + T("NW-Eingang digital ") + "3"}));
    EXPECT_EQ(subindexe(kinder(netz[0])[1]), std::vector<int>{3});
    EXPECT_EQ(texte(netz[1]), std::vector<wxString>{"3: " + T("NW-Eingang analog ") + "3"});
    // Analog network inputs follow the digital ones in the subindex, offset by 16: input 3 has 16
    // + 3 = 19.
    EXPECT_EQ(subindexe(kinder(netz[1])[0]), std::vector<int>{19});
}

TEST_F(Altgeraete, OtherDevicesAndMissingFilesLeaveTheTree)
{
    objekte(datei({zeile("IO_INP", "2001", '0', " x")}));
    // No loader takes the device 129 nor a current controller.
    for (const char* geraet : {"device 129\nsize 1024\n", "device 135\n"}) {
        SCOPED_TRACE(geraet);
        // A refused file must not leave even its own root entry behind. lade() can only show this
        // because nothing has been loaded earlier in this test.
        EXPECT_FALSE(lade(geraet, false).IsOk());
    }
    wxRemoveFile(tmp.file("daten/Can_Objekte2_de.txt"));
    auto d = dat("device 130\nsize 1024\n");
    wxFileName pfad(tmp.file("p/Gerät.dat"));
    // Calls the loader directly to see its error text. It returns before it adds the file's item
    // or lists the device, which the next two checks rely on.
    EXPECT_STREQ(baum->load_IO_Modul(d.get(), pfad, nullptr), "File not found");
    EXPECT_EQ(kinder(baum->GetRootItem()).size(), vorher);
    EXPECT_TRUE(baum->get_Devices().empty());
}

TEST_F(Altgeraete, DamagedLinesAndShortImagesLoadWhatIsSound)
{
    objekte(datei({zeile("IO_INP", "20G1", '0', " kaputt"), zeile("IO_INP", "2001", 'z', " kaputt"),
                   std::string("IO_INP 2001 kurz"), zeile("IO_INP", "2002", '0', " gut"),
                   zeile("IO_M00", "2003", '0', " Mischer")}));
    const Katalogitem d = lade("device 130\nsize 1024\n");
    ASSERT_TRUE(d.IsOk());
    // The first three input lines are skipped without ending the scan: a bad index, a bad lock
    // flag, a line that is too short. The fourth still supplies all four inputs.
    EXPECT_EQ(subindexe(kinder(d)[0]), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(wert(kinder(kinder(d)[0])[0])->can_index, 0x2002);

    // An image that ends before the node and the flags: node 0, the branches
    // up to the mixers, then the failure.
    auto kurz = dat("device 130\nsize 1024\n");
    // The image is shortened in memory after a successful load, because the data file itself must
    // stay readable. 64 bytes end before the node at 0x90 and the first mixer flag at 0x103.
    kurz->get_Eeprom().get_Daten().resize(64);
    wxFileName pfad(tmp.file("p/Gerät.dat"));
    EXPECT_STREQ(baum->load_IO_Modul(kurz.get(), pfad, nullptr), "Error");
    const Katalogitem k = kinder(baum->GetRootItem()).back();
    EXPECT_EQ(dynamic_cast<datObjekt*>(baum->get_Objekt(k))->can_knoten, 0);
    EXPECT_EQ(texte(k), (std::vector<wxString>{T("Eingänge"), T("Ausgänge"), T("Mischer")}));
    // The mixer branch is created before its flags are read, so it stays behind empty, and the PID
    // branches are not reached.
    EXPECT_EQ(kinder(kinder(k)[2]).size(), 0u);
    for (const char* geraet : {"132", "133"}) {
        SCOPED_TRACE(geraet);
        auto g = dat(wxString("device ") + geraet + "\nsize 1024\n");
        // 16 bytes end before the node and the entries of both devices: 0x80 for the 132, 0x30 for
        // the 133.
        g->get_Eeprom().get_Daten().resize(16);
        // The loader fails on the network entries but keeps the file's item:
        // the file counts as taken and is listed once.
        const size_t n = kinder(baum->GetRootItem()).size();
        EXPECT_TRUE(baum->load_Funktionsdaten(g.get(), tmp.file("p/Gerät.dat"), nullptr));
        EXPECT_EQ(kinder(baum->GetRootItem()).size(), n + 1);
    }
}

TEST_F(Altgeraete, ShippedEncryptedDescriptionFiles)
{
    // The same settings as in SetUp but without the plain-text switch, so the description files
    // are read in their encrypted form. This has to happen before lade(), which reads them.
    Registry::set_file_paths(tmp.write("cfg/user.ini", "lang=de\n"), tmp.file("cfg/system.ini"));
    Datenverzeichnis = wxString(HV_DATA_DIR) + "/";
    const Katalogitem d = lade("device 130\nsize 1024\nu8 0x90 0x92\n");
    ASSERT_TRUE(d.IsOk());
    const std::vector<Katalogitem> ein = kinder(kinder(d)[0]);
    ASSERT_EQ(ein.size(), 4u);
    EXPECT_EQ(baum->GetItemText(ein[0]), " " + T("Eingang") + " 1 Istwert");
    EXPECT_EQ(wert(ein[0])->can_index, 0x2001);
    EXPECT_EQ(wert(ein[0])->can_knoten, 18);
}

namespace {

// Designations by kind and number: Fkt_5_2 is designation 2 of function kind 5. Kinds 1 and 3 are
// the only output kinds with a count line, and 5 and 11 the only function kinds; the failure cases
// further down use kinds that are missing here.
const char* const Regler_Namen = "Kopf\r\n"
                                 "Eing_Anzahl_Bez_1_1 1\r\n"
                                 "Eing_1_1_0_02  Vorlauf;\r\n"
                                 "Ausg_Anzahl_Bez_1 1\r\n"
                                 "Ausg_1_0_01  Pumpe;\r\n"
                                 "Ausg_Anzahl_Bez_3 1\r\n"
                                 "Ausg_3_0_01  Mischer;\r\n"
                                 "Meld_0_01  Störung;\r\n"
                                 "Funktion 5, # Spez. Bezeichner: 02\r\n"
                                 "Fkt_5_2  Warmwasser;\r\n"
                                 "Funktion 11, # Spez. Bezeichner: 01\r\n"
                                 "Fkt_11_1  Analog;\r\n";

// Node 18; user designations "Wärme" and "Zone"; inputs 1, 3 (user
// designation 2, index 4) and 4; outputs 1, 5 (kind 3, takes 6) and 7;
// network digital input 2 and analog input 3; three functions (the list
// ends at the fourth entry); messages 1 and 3.
const char* const Regler_Bild = "device 128\nsize 0x8400\n"
                                "u8 0x1A00 0x92\n"
                                "bytes 0x1900 57 80 72 6D 65 0101010101010101\n"
                                "bytes 0x190D 5A 6F 6E 65 010101010101010101\n"
                                "bytes 0x1B00 11 00 00 0B 00\n"
                                "bytes 0x1B20 41 E0 00 0F 01\n"
                                "bytes 0x1B30 11 00 00 0D 00\n"
                                "bytes 0x1C00 01 00 00 01 00\n"
                                "bytes 0x1C10 04 00 00 01 00\n"
                                "bytes 0x1C40 03 00 00 01 00\n"
                                "bytes 0x1C50 01 00 00 01 00\n"
                                "bytes 0x1C60 01 00 00 02 00\n"
                                "u8 0x1AC0 0x80\nu8 0x1AC2 0xBE\nu8 0x1AE4 0x05\n"
                                "bytes 0x1D00 05 0F 00 21\n"
                                "bytes 0x1D08 0B 01 00 07\n"
                                "bytes 0x1D10 05 15 00 09\n"
                                "bytes 0x1D20 05 01 00 01\n"
                                "u8 0x100 0x23\n"
                                "u8 0x180 2\nu8 0x186 1\nu8 0x1C0 1\n"
                                "bytes 0x188C 01 01\n"
                                "bytes 0x189C 01 20\n"
                                "bytes 0x18AC 0B 21\n";

// The function lines carry the kind in decimal, so the kind byte 0B in the image matches Fkt_11.
// Two input lines, Ein_00 and Ein_01, are needed to show the effect of the setting for the second
// input value.
std::string Regler_Objekte()
{
    return datei({zeile("DuU_00", "2016", '0', "Jahr"), zeile("DuU_00", "2010", '0', "Sekunde"),
                  zeile("Ein_00", "2101", '1', " Istwert"), zeile("Ein_01", "2102", '0', " Korrektur"),
                  zeile("Aus_00", "2201", '1', " Zustand"), zeile("Ana_00", "2301", '1', "Stell"),
                  zeile("Nwe_00", "2401", '1', "Wert"), zeile("Mel_00", "2501", '1', "Aktiv"),
                  zeile("Fkt_05", "2601", '0', " Betriebsart"), zeile("Fkt_11", "2602", '1', " Ergebnis")});
}

}  // namespace

TEST_F(Altgeraete, OldControllerBranchesDesignationsAndFunctions)
{
    // Replaces the bare header that SetUp wrote; it must be in place before lade(), which looks up
    // the designations.
    tmp.write("daten/Fkt_Bez_de.txt", Regler_Namen);
    objekte(Regler_Objekte());
    const Katalogitem d = lade(Regler_Bild);
    ASSERT_TRUE(d.IsOk());
    EXPECT_EQ(dynamic_cast<datObjekt*>(baum->get_Objekt(d))->can_knoten, 18);
    EXPECT_EQ(baum->get_Devices(), std::vector<int>{128});
    EXPECT_EQ(texte(d), (std::vector<wxString>{T("Datum/Uhrzeit"), T("Eingänge"), T("Ausgänge"), T("Netzwerk-Eingänge"),
                                               T("Funktionen"), T("Meldungen")}));
    const std::vector<Katalogitem> z = kinder(d);

    // Date and time: the item shows the line text alone; sample texts by index.
    EXPECT_EQ(texte(z[0]), (std::vector<wxString>{"Jahr", "Sekunde"}));
    CAN_Obj* jahr = wert(kinder(z[0])[0]);
    // Index 0x2016 brings a sample year split into a prefix and a text. Seconds have no sample of
    // their own and show XXX with an empty prefix.
    EXPECT_EQ(jahr->VorText, "2");
    EXPECT_EQ(jahr->Text, "014");
    EXPECT_EQ(wert(kinder(z[0])[1])->Text, "XXX");
    EXPECT_EQ(wert(kinder(z[0])[1])->VorText, "");

    // User designations have a fixed width of 13 characters and keep their trailing blanks: 4 + 9
    // here, 5 + 8 for Wärme below. In the image they start 13 bytes apart, at 0x1900 and 0x190D.
    const wxString zone = "Zone" + wxString(' ', 9);
    EXPECT_EQ(texte(z[1]), (std::vector<wxString>{"1: Vorlauf", "3: " + zone + " 4", "4: Vorlauf 2"}));
    const Katalogitem e3 = kinder(z[1])[1];
    EXPECT_EQ(texte(e3), std::vector<wxString>{" " + zone + " 4 Istwert"});
    EXPECT_EQ(subindexe(e3), std::vector<int>{3});

    // Output 2 has a record of kind 4 but is not listed, and 6 is taken by output 5 although it
    // has a record too. Outputs 15 and 16 appear without any record in the image.
    EXPECT_EQ(texte(z[2]), (std::vector<wxString>{"1: Pumpe", "5: Mischer", "7: Pumpe 1",
                                                  "15: " + T("Ausgang ") + "15" + T(" (analog)"),
                                                  "16: " + T("Ausgang ") + "16" + T(" (analog)")}));
    EXPECT_EQ(texte(kinder(z[2])[3]), std::vector<wxString>{" " + T("Ausgang ") + "15" + T(" (analog)") + " Stell"});

    const std::vector<Katalogitem> netz = kinder(z[3]);
    EXPECT_EQ(texte(netz[0]), std::vector<wxString>{"2: " + T("NW-Eingang digital ") + "2"});
    EXPECT_EQ(texte(netz[1]), std::vector<wxString>{"3: " + T("NW-Eingang analog ") + "3"});
    EXPECT_EQ(subindexe(kinder(netz[1])[0]), std::vector<int>{19});

    // Functions: file designation 2 with index 4, file designation 1, the
    // first user designation (D = 21 above 10 x 2); the list ends at kind 0.
    const wxString waerme = wxString::FromUTF8("Wärme") + wxString(' ', 8);
    EXPECT_EQ(texte(z[4]), (std::vector<wxString>{"Warmwasser 4", "Analog", waerme}));
    auto* fkt = dynamic_cast<fktObjekt*>(baum->get_Objekt(kinder(z[4])[0]));
    ASSERT_TRUE(fkt);
    EXPECT_EQ(fkt->get_Bezeichnung(), "Warmwasser 4");
    EXPECT_EQ(fkt->dat_file, wxString::FromUTF8("Gerät.dat"));
    // The fourth byte of the function's record, 0x21, becomes its id, and its values carry the
    // same one. The subindex is the function's place in the list.
    EXPECT_EQ(fkt->fkt_id, 0x21);
    EXPECT_EQ(fkt->fkt_typ, 5);
    EXPECT_EQ(fkt->can_subindex, 1);
    EXPECT_EQ(fkt->can_knoten, 18);
    EXPECT_EQ(fkt->dev_id, 128);
    // Dereferences each child, so it may only be used on branches whose children are all CAN_Obj
    // values.
    auto indexe = [&](const Katalogitem& e) {
        std::vector<int> r;
        for (const Katalogitem& k : kinder(e))
            r.push_back(wert(k)->can_index);
        return r;
    };
    // Two time programs of three windows, no set temperatures.
    EXPECT_EQ(indexe(kinder(z[4])[0]), (std::vector<int>{0x2601, 0x2021, 0x2031, 0x2041, 0x2032, 0x2042, 0x2033, 0x2043,
                                                         0x2022, 0x2034, 0x2044, 0x2035, 0x2045, 0x2036, 0x2046}));
    const Katalogitem w = kinder(kinder(z[4])[0])[1];
    EXPECT_EQ(baum->GetItemText(w), " Warmwasser 4 " + T("Zeitprog") + " 1 " + T("Wochentagszuordnung"));
    EXPECT_EQ(wert(w)->fkt_id, 0x21);
    EXPECT_EQ(wert(w)->fkt_typ, 5);
    EXPECT_EQ(wert(w)->can_subindex, 1);
    const Katalogitem analog = kinder(z[4])[1];
    EXPECT_EQ(indexe(analog),
              (std::vector<int>{0x2602, 0x350D, 0x350F, 0x3551, 0x3561, 0x3521, 0x3571, 0x3552, 0x3562}));
    EXPECT_EQ(baum->GetItemImage(kinder(analog)[1]), 5);
    EXPECT_EQ(wert(kinder(analog)[1])->Sperre, 10);
    EXPECT_EQ(baum->GetItemImage(kinder(analog)[8]), 3);
    EXPECT_EQ(wert(kinder(analog)[8])->Sperre, 0);
    EXPECT_EQ(baum->GetItemText(kinder(analog)[5]), " Analog " + T("Analogeingang") + " 1 " + T("Offset") + " ");

    // Message items have no number in front of their text, so only the subindex tells which
    // message it is: the second item belongs to message 3.
    EXPECT_EQ(texte(z[5]), (std::vector<wxString>{wxString::FromUTF8("Störung"), zone}));
    EXPECT_EQ(subindexe(kinder(z[5])[1]), std::vector<int>{3});
}

TEST_F(Altgeraete, OldControllerSecondInputValuesAndFailures)
{
    tmp.write("daten/Fkt_Bez_de.txt", Regler_Namen);
    objekte(Regler_Objekte());
    // Must be written before loading: with this setting an input also gets the value of its Ein_01
    // line, which the same image leaves out in the test above.
    Registry().write_string("S_C_O", "1");
    const Katalogitem d = lade(Regler_Bild);
    ASSERT_TRUE(d.IsOk());
    EXPECT_EQ(texte(kinder(kinder(d)[1])[0]), (std::vector<wxString>{" Vorlauf Istwert", " Vorlauf Korrektur"}));

    // One overriding fixture line per failure. The branch counts follow the build order: date,
    // inputs, outputs, network inputs, functions, messages.
    struct Fall
    {
        const char* zusatz;
        const char* fehler;
        size_t zweige;  // branches made before the failure
    } faelle[] = {
        {"u8 0x1B23 162\n", "Error Benutzerbz", 2},
        {"bytes 0x1B10 22 00 00 01 00\n", "Error #Bezeichner", 2},
        {"bytes 0x1C10 02 00 00 01 00\n", "Error #AusBezeichner", 3},
        {"u8 0x1D18 0x07\n", "Unbekannte Fkt", 5},
        {"u8 0x18AC 0xA2\n", "Error Benutzerbz", 6},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fehler);
        // The extra line goes after the complete image description, so it replaces a byte written
        // earlier or fills an empty record. Output kind 2 and function kind 7, for example, have
        // no entry in the name file.
        auto dd = dat(wxString(Regler_Bild) + f.zusatz);
        wxFileName pfad(tmp.file("p/Gerät.dat"));
        EXPECT_STREQ(baum->load_Regler(dd.get(), pfad, nullptr), f.fehler);
        // A failed load still leaves the file's item, so the tree grows with each case and the
        // newest root entry belongs to the current one. The branch in which the loader failed is
        // included in the count.
        EXPECT_EQ(kinder(kinder(baum->GetRootItem()).back()).size(), f.zweige);
    }
    // An image that ends before the records loads nothing it cannot read.
    auto kurz = dat("device 128\nsize 0x8400\n");
    kurz->get_Eeprom().get_Daten().resize(64);
    wxFileName pfad(tmp.file("p/Gerät.dat"));
    EXPECT_STREQ(baum->load_Regler(kurz.get(), pfad, nullptr), "Error");
}

}  // namespace Lirvo_Altgeraete_test
