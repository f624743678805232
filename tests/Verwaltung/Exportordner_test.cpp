// An export into a device folder: what it keeps of the old folder, and that a
// failed file or a failed rename leaves the old folder as it was.
#include <gtest/gtest.h>
#include "Basis/Exportordner.h"
#include "support/ordnerinhalt.h"
#include "support/temp_dir.h"
#include <wx/filename.h>
#include <cerrno>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Exportordner_test {

namespace {

using Schritt = Exportordner::Schritt;
using Baum = std::map<std::string, std::string>;

std::vector<uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

class ExportordnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An earlier export and what the user put beside it.
        tmp.write("p/LIRVO/2.raw", "alte Seite");
        tmp.write("p/LIRVO/3.raw", "alte Seite 3");
        tmp.write("p/LIRVO/settings.ct", "alte Einstellungen");
        tmp.write("p/LIRVO/liesmich.txt", "bleibt");
        tmp.write("p/LIRVO/.versteckt.raw", "bleibt, wie eine Liste der Dateien es nicht zeigt");
        tmp.write("p/LIRVO/alt/8.raw", "bleibt im Unterordner");
        ASSERT_EQ(symlink("liesmich.txt", tmp.file("p/LIRVO/verweis.raw").fn_str()), 0);
        tmp.write("p/HV-Vazarizi/2.png", "altes Bild");
        tmp.write("p/demo.hvz", "Projekt");
    }
    void TearDown() override { Exportordner::Stoerung = nullptr; }

    // Fails the given step for the given path with the error number.
    void stoere(Schritt schritt, const wxString& pfad, int fehler)
    {
        Exportordner::Stoerung = [=](Schritt s, const wxString& p) { return s == schritt && p == pfad ? fehler : 0; };
    }
    // A page export: "2.raw", "4.raw", a new "settings.ct" and the picture "2.png".
    bool schreibe_Export(Exportordner& o)
    {
        return o.schreibe("2.raw", bytes("neue Seite")) && o.schreibe("4.raw", bytes("neue Seite 4")) &&
               o.schreibe("settings.ct", bytes("neue Einstellungen")) &&
               o.schreibe_Beilage(tmp.file("p/HV-Vazarizi"), "2.png", [](wxOutputStream& aus) {
                   return aus.Write("neues Bild", 10).LastWrite() == 10;
               });
    }
    Baum nach_dem_Export() const
    {
        Baum b = vorher;
        b.erase("LIRVO/3.raw");
        b["LIRVO/2.raw"] = "neue Seite";
        b["LIRVO/4.raw"] = "neue Seite 4";
        b["LIRVO/settings.ct"] = "neue Einstellungen";
        b["HV-Vazarizi/2.png"] = "neues Bild";
        return b;
    }

    hvtest::TempDir tmp;
    Baum vorher;
};

}  // namespace

TEST_F(ExportordnerTest, ResultIsWhatDeletingAndWritingInPlaceGives)
{
    vorher = hvtest::read_tree(tmp.file("p"));
    {
        Exportordner o(tmp.file("p/LIRVO"), Exportordner::Muster("*.raw"));
        ASSERT_TRUE(o.beginne());
        ASSERT_TRUE(schreibe_Export(o));
        ASSERT_TRUE(o.uebernehme()) << o.get_Fehler();
        EXPECT_TRUE(o.get_Fehler().empty());
    }
    Baum erwartet = nach_dem_Export();
    erwartet.erase("LIRVO/verweis.raw@");  // a link to a file counts as a file
    EXPECT_EQ(hvtest::read_tree(tmp.file("p")), erwartet);
}

TEST_F(ExportordnerTest, ExportThatOnlyAddsKeepsEveryOldFile)
{
    vorher = hvtest::read_tree(tmp.file("p"));
    Exportordner o(tmp.file("p/LIRVO"), Exportordner::Keine());
    ASSERT_TRUE(o.beginne());
    ASSERT_TRUE(schreibe_Export(o));
    ASSERT_TRUE(o.uebernehme());
    Baum erwartet = nach_dem_Export();
    erwartet["LIRVO/3.raw"] = "alte Seite 3";
    EXPECT_EQ(hvtest::read_tree(tmp.file("p")), erwartet);
}

TEST_F(ExportordnerTest, FolderKeepsItsModeAndANewFolderIsMade)
{
    ASSERT_EQ(chmod(tmp.file("p/LIRVO").fn_str(), 0750), 0);
    {
        Exportordner o(tmp.file("p/LIRVO"), Exportordner::Muster("*.raw"));
        ASSERT_TRUE(o.beginne());
        ASSERT_TRUE(o.uebernehme());
    }
    struct stat st;
    ASSERT_EQ(stat(tmp.file("p/LIRVO").fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0750u);

    Exportordner neu(tmp.file("p/Morsk"), Exportordner::Muster("*.qzf"));
    ASSERT_TRUE(neu.beginne());
    ASSERT_TRUE(neu.schreibe("x.qzd", bytes("x")));
    ASSERT_TRUE(neu.uebernehme());
    EXPECT_EQ(hvtest::read_file(tmp.file("p/Morsk/x.qzd")), "x");
}

// Kept files are not copied but linked where the file system can: a file the
// export writes anew must not reach the old folder through such a link.
TEST_F(ExportordnerTest, WritingAKeptFileDoesNotTouchTheOldOne)
{
    vorher = hvtest::read_tree(tmp.file("p"));
    Exportordner o(tmp.file("p/LIRVO"), Exportordner::Muster("*.raw"));
    ASSERT_TRUE(o.beginne());
    ASSERT_TRUE(o.schreibe("settings.ct", bytes("neu")));
    ASSERT_TRUE(o.schreibe("liesmich.txt", bytes("neu")));
    EXPECT_EQ(hvtest::read_file(tmp.file("p/LIRVO/settings.ct")), "alte Einstellungen");
    EXPECT_EQ(hvtest::read_file(tmp.file("p/LIRVO/liesmich.txt")), "bleibt");
}

// Each failing step leaves the project folder as it was, the message names
// the file or folder, and nothing of the export stays behind.
TEST_F(ExportordnerTest, FailureLeavesTheOldFolderAsItWas)
{
    struct Fall
    {
        Schritt schritt;
        const char* pfad;  // in the project folder
        int fehler;
    };
    const Fall faelle[] = {
        {Schritt::Datei, "LIRVO/4.raw", ENOSPC},          // a full disk
        {Schritt::Datei, "HV-Vazarizi/2.png", ENOSPC},
        {Schritt::Austausch, "LIRVO", EIO},               // the exchange itself fails
        {Schritt::Beiseite, "LIRVO", EIO},                // no exchange at once (below), then no rename
        {Schritt::Einsetzen, "LIRVO", EIO},               // the old folder goes aside and comes back
    };
    vorher = hvtest::read_tree(tmp.file("p"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad);
        const wxString pfad = tmp.file(wxString("p/") + f.pfad);
        stoere(f.schritt, pfad, f.fehler);
        if (f.schritt == Schritt::Beiseite || f.schritt == Schritt::Einsetzen) {
            Exportordner::Stoerung = [=](Schritt s, const wxString& p) {
                return s == Schritt::Austausch ? EINVAL : s == f.schritt && p == pfad ? f.fehler : 0;
            };
        }
        {
            Exportordner o(tmp.file("p/LIRVO"), Exportordner::Muster("*.raw"));
            ASSERT_TRUE(o.beginne());
            const bool geschrieben = schreibe_Export(o);
            EXPECT_EQ(geschrieben, f.schritt != Schritt::Datei);
            EXPECT_FALSE(geschrieben && o.uebernehme());
            EXPECT_EQ(o.get_Fehler(), pfad);
        }
        EXPECT_EQ(hvtest::read_tree(tmp.file("p")), vorher);
    }
}

TEST_F(ExportordnerTest, FileSystemWithoutExchangePutsTheOldFolderAside)
{
    vorher = hvtest::read_tree(tmp.file("p"));
    Exportordner::Stoerung = [](Schritt s, const wxString&) { return s == Schritt::Austausch ? EINVAL : 0; };
    Exportordner o(tmp.file("p/LIRVO"), Exportordner::Muster("*.raw"));
    ASSERT_TRUE(o.beginne());
    ASSERT_TRUE(schreibe_Export(o));
    ASSERT_TRUE(o.uebernehme());
    Baum erwartet = nach_dem_Export();
    erwartet.erase("LIRVO/verweis.raw@");
    EXPECT_EQ(hvtest::read_tree(tmp.file("p")), erwartet);
}

TEST_F(ExportordnerTest, NamesTakenByFoldersFail)
{
    // The device folder's name is a file.
    tmp.write("p/Pontor", "kein Ordner");
    vorher = hvtest::read_tree(tmp.file("p"));
    {
        Exportordner o(tmp.file("p/Pontor"), Exportordner::Muster("*.*"));
        EXPECT_FALSE(o.beginne());
        EXPECT_FALSE(o.schreibe("a.html", bytes("a")));
        EXPECT_FALSE(o.uebernehme());
        EXPECT_EQ(o.get_Fehler(), tmp.file("p/Pontor"));
    }
    EXPECT_EQ(hvtest::read_tree(tmp.file("p")), vorher);
    // A file of the export, and a picture beside it, whose names are folders.
    ASSERT_TRUE(wxFileName::Mkdir(tmp.file("p/LIRVO/4.raw")));
    ASSERT_TRUE(wxFileName::Mkdir(tmp.file("p/HV-Vazarizi/3.png")));
    vorher = hvtest::read_tree(tmp.file("p"));
    {
        Exportordner o(tmp.file("p/LIRVO"), Exportordner::Muster("*.raw"));
        ASSERT_TRUE(o.beginne());
        EXPECT_TRUE(o.schreibe("2.raw", bytes("neu")));
        EXPECT_FALSE(o.schreibe("4.raw", bytes("neu")));
        EXPECT_EQ(o.get_Fehler(), tmp.file("p/LIRVO/4.raw"));
    }
    EXPECT_EQ(hvtest::read_tree(tmp.file("p")), vorher);
    {
        Exportordner o(tmp.file("p/LIRVO"), Exportordner::Muster("*.raw"));
        ASSERT_TRUE(o.beginne());
        EXPECT_FALSE(o.schreibe_Beilage(tmp.file("p/HV-Vazarizi"), "3.png", [](wxOutputStream&) { return true; }));
        EXPECT_EQ(o.get_Fehler(), tmp.file("p/HV-Vazarizi/3.png"));
    }
    EXPECT_EQ(hvtest::read_tree(tmp.file("p")), vorher);
}

// A device folder that links elsewhere is refused: replacing it would replace
// what the link points to and remove the files there. The link and its
// target stay as they were.
TEST_F(ExportordnerTest, LinkedFolderIsRefusedAndWhatItPointsToStays)
{
    tmp.write("stick/LIRVO/5.raw", "alt");
    ASSERT_EQ(symlink(tmp.file("stick/LIRVO").fn_str(), tmp.file("p/Morsk").fn_str()), 0);
    vorher = hvtest::read_tree(tmp.file("p"));
    {
        Exportordner o(tmp.file("p/Morsk"), Exportordner::Muster("*.raw"));
        EXPECT_FALSE(o.beginne());
        EXPECT_EQ(o.get_Fehler(), tmp.file("p/Morsk"));
        EXPECT_FALSE(o.schreibe("6.raw", bytes("neu")));
        EXPECT_FALSE(o.uebernehme());
    }
    EXPECT_EQ(hvtest::read_tree(tmp.file("stick")), (Baum{{"LIRVO/", ""}, {"LIRVO/5.raw", "alt"}}));
    EXPECT_EQ(hvtest::read_tree(tmp.file("p")), vorher);
}

TEST_F(ExportordnerTest, FolderLeftOnItsWayOutIsClearedByTheNextExportIntoThePlace)
{
    // A run that ended while the replaced folder was being removed, and hidden
    // entries that are not such a folder of this place.
    tmp.write("p/.LIRVO.weg-a1B2c3/2.raw", "halb entfernt");
    tmp.write("p/.LIRVO.weg-a1B2c3/alt/8.raw", "halb entfernt");
    tmp.write("p/.LIRVO.weg-datei", "eine Datei");
    tmp.write("p/ziel/bleibt.raw", "bleibt");
    ASSERT_EQ(symlink("ziel", tmp.file("p/.LIRVO.weg-verweis").fn_str()), 0);
    tmp.write("p/.Morsk.weg-x1y2z3/p.qzd", "anderer Ort");
    tmp.write("p/.LIRVO.neu-q9w8e7/2.raw", "ein anderer Lauf");
    tmp.write("p/HV-Vazarizi/.LIRVO.weg-k3j4h5/2.png.alt", "ein altes Bild");
    vorher = hvtest::read_tree(tmp.file("p"));
    {
        Exportordner o(tmp.file("p/LIRVO"), Exportordner::Muster("*.raw"));
        ASSERT_TRUE(o.beginne());
        ASSERT_TRUE(schreibe_Export(o));
        ASSERT_TRUE(o.uebernehme()) << o.get_Fehler();
    }
    Baum erwartet = nach_dem_Export();
    for (const char* weg : {".LIRVO.weg-a1B2c3/", ".LIRVO.weg-a1B2c3/2.raw", ".LIRVO.weg-a1B2c3/alt/",
                            ".LIRVO.weg-a1B2c3/alt/8.raw", "HV-Vazarizi/.LIRVO.weg-k3j4h5/",
                            "HV-Vazarizi/.LIRVO.weg-k3j4h5/2.png.alt"})
        ASSERT_EQ(erwartet.erase(weg), 1u) << weg;
    erwartet.erase("LIRVO/verweis.raw@");
    EXPECT_EQ(hvtest::read_tree(tmp.file("p")), erwartet);
}

}  // namespace Exportordner_test
