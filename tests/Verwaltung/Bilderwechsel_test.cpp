#include "Verwaltung/Bilderwechsel.h"
#include "Verwaltung/Backup.h"
#include "support/temp_dir.h"
#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <map>

namespace Bilderwechsel_test {

namespace {

using Inhalt = std::map<wxString, std::string>;

class Bilder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ordner = tmp.file("p");
        datei = tmp.write("p/demo.xml", alt_xml);
        lege(ordner + "/HV-Vazarizi/Symbols", {{"a.png", "A1"}, {"b.png", "B"}, {"x.png", "X"}});
    }
    void lege(const wxString& ort, const Inhalt& dateien)
    {
        wxFileName::Mkdir(ort, 0777, wxPATH_MKDIR_FULL);
        for (const auto& [name, bytes] : dateien)
            tmp.write(ort.Mid(tmp.path().length() + 1) + "/" + name, bytes);
    }
    Inhalt inhalt(const wxString& ort) const
    {
        Inhalt i;
        wxDir d(ort);
        wxString name;
        for (bool ok = d.IsOpened() && d.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); ok;
             ok = d.GetNext(&name))
            i[name] = hvtest::read_file(ort + "/" + name);
        return i;
    }
    Inhalt symbole() const { return inhalt(ordner + "/HV-Vazarizi/Symbols"); }
    Inhalt hv() const { return inhalt(ordner + "/HV-Vazarizi"); }
    // A save up to the point where the project file would be replaced: the
    // pages' pictures a (changed), b (unchanged) and c (new).
    void bis_zur_Projektdatei(Bilderwechsel& w)
    {
        ASSERT_TRUE(w.vorbereiten());
        lege(w.basis() + "/HV-Vazarizi/Symbols", {{"a.png", "A2"}, {"b.png", "B"}, {"c.png", "C"}});
        ASSERT_EQ(w.einordnen(neu_bytes()), Bilderwechsel::Ergebnis::ok);
    }
    std::vector<uint8_t> neu_bytes() const { return std::vector<uint8_t>(neu_xml.begin(), neu_xml.end()); }

    hvtest::TempDir tmp;
    wxString ordner, datei;
    const std::string alt_xml = "<HV-Lirvo alt/>";
    const std::string neu_xml = "<HV-Lirvo neu/>";
};

TEST_F(Bilder, NewPicturesGoBesideTheOldOnesUntilTheProjectFileIsReplaced)
{
    Bilderwechsel w(ordner, datei);
    bis_zur_Projektdatei(w);
    // The old file still finds every picture it names as it was.
    EXPECT_EQ(symbole(), (Inhalt{{"a.png", "A1"}, {"b.png", "B"}, {"c.png", "C"}, {"x.png", "X"}}));
    tmp.write("p/demo.xml", neu_xml);
    w.abschliessen();
    EXPECT_EQ(symbole(), (Inhalt{{"a.png", "A2"}, {"b.png", "B"}, {"c.png", "C"}}));
    EXPECT_EQ(hv().count("Speichern~neu"), 0u);
}

// A picture is left out of the save's folder only where the project's file of
// its name holds exactly its bytes: one that is longer or shorter, the same
// as far as it goes, is put anew.
TEST_F(Bilder, APictureIsKeptOnlyWhereTheProjectHasExactlyItsBytes)
{
    lege(ordner + "/HV-Vazarizi/Symbols", {{"lang.png", "B1X"}, {"kurz.png", "B"}, {"gleich.png", "B1"}});
    Bilderwechsel w(ordner, datei);
    ASSERT_TRUE(w.vorbereiten());
    const wxString neu = w.basis() + "/HV-Vazarizi/Symbols";
    const std::vector<uint8_t> bytes = {'B', '1'};
    for (const char* name : {"lang.png", "kurz.png", "gleich.png"})
        EXPECT_TRUE(w.lege_ab(neu, name, bytes)) << name;
    EXPECT_EQ(inhalt(neu), (Inhalt{{"kurz.png", "B1"}, {"lang.png", "B1"}}));
    ASSERT_EQ(w.einordnen(neu_bytes()), Bilderwechsel::Ergebnis::ok);
    tmp.write("p/demo.xml", neu_xml);
    w.abschliessen();
    EXPECT_EQ(symbole(), (Inhalt{{"gleich.png", "B1"}, {"kurz.png", "B1"}, {"lang.png", "B1"}}));
}

TEST_F(Bilder, ImagesGoesUnlessThePagesPutPicturesThere)
{
    const wxString images = ordner + "/HV-Vazarizi/Images";
    lege(images, {{"alt.png", "I0"}, {"i.png", "I1"}});
    {
        Bilderwechsel w(ordner, datei);
        ASSERT_TRUE(w.vorbereiten());
        lege(w.basis() + "/HV-Vazarizi/Images", {{"i.png", "I2"}, {"j.png", "J"}});
        ASSERT_EQ(w.einordnen(neu_bytes()), Bilderwechsel::Ergebnis::ok);
        EXPECT_EQ(inhalt(images), (Inhalt{{"alt.png", "I0"}, {"i.png", "I1"}, {"j.png", "J"}}));
        tmp.write("p/demo.xml", neu_xml);
        w.abschliessen();
    }
    EXPECT_EQ(inhalt(images), (Inhalt{{"i.png", "I2"}, {"j.png", "J"}}));
    {
        Bilderwechsel w(ordner, datei);
        ASSERT_TRUE(w.vorbereiten());
        ASSERT_EQ(w.einordnen(neu_bytes()), Bilderwechsel::Ergebnis::ok);
        EXPECT_EQ(inhalt(images).size(), 2u);
        w.abschliessen();
    }
    EXPECT_FALSE(wxFileName::DirExists(images));
    EXPECT_EQ(symbole(), Inhalt{});
}

TEST_F(Bilder, ASaveThatStopsBeforeTheProjectFileTakesBackWhatItAdded)
{
    {
        Bilderwechsel w(ordner, datei);
        bis_zur_Projektdatei(w);
    }
    EXPECT_EQ(symbole(), (Inhalt{{"a.png", "A1"}, {"b.png", "B"}, {"x.png", "X"}}));
    EXPECT_EQ(hv().count("Speichern~neu"), 0u);
}

TEST_F(Bilder, ALoadFinishesOrDropsAnInterruptedSave)
{
    struct Fall
    {
        const char* name;
        bool ersetzt;  // the project file was replaced before the interruption
        Inhalt erwartet;
    };
    const Fall faelle[] = {
        {"old file", false, {{"a.png", "A1"}, {"b.png", "B"}, {"c.png", "C"}, {"x.png", "X"}}},
        {"new file", true, {{"a.png", "A2"}, {"b.png", "B"}, {"c.png", "C"}, {"x.png", "X"}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        const wxString h = ordner + "/HV-Vazarizi";
        {
            Bilderwechsel w(ordner, datei);
            bis_zur_Projektdatei(w);
            if (f.ersetzt)
                tmp.write("p/demo.xml", neu_xml);
            // The process ends here: what is on disk now is all that is left.
            ASSERT_EQ(copy_Verzeichnis(h, tmp.file("stand")), 0);
        }
        ASSERT_TRUE(entferne_Eintrag(h));
        ASSERT_TRUE(wxRenameFile(tmp.file("stand"), h));
        Bilderwechsel::wiederherstellen(ordner, datei);
        EXPECT_EQ(symbole(), f.erwartet);
        EXPECT_EQ(hv().count("Speichern~neu"), 0u);
    }
}

TEST_F(Bilder, PicturesAnOlderSaveSetAsideAreTakenBack)
{
    // An older save moved "Symbols" and "Images" aside and died while writing
    // the new pictures: its temporary project file is still there.
    const wxString h = ordner + "/HV-Vazarizi";
    wxRenameFile(h + "/Symbols", h + "/Symbols~alt");
    lege(h + "/Symbols", {{"a.png", "A"}});
    lege(h + "/Images~alt", {{"i.png", "I"}});
    tmp.write("p/demo.xml.tmp", "<HV-Lirvo");
    Bilderwechsel::wiederherstellen(ordner, datei);
    EXPECT_EQ(symbole(), (Inhalt{{"a.png", "A1"}, {"b.png", "B"}, {"x.png", "X"}}));
    EXPECT_EQ(inhalt(h + "/Images"), (Inhalt{{"i.png", "I"}}));
    EXPECT_EQ(hv().count("Symbols~alt") + hv().count("Images~alt"), 0u);

    // It died after its project file was in place: only missing names come back.
    wxRenameFile(h + "/Symbols", h + "/Symbols~alt");
    lege(h + "/Symbols", {{"a.png", "A"}});
    wxRemoveFile(datei + ".tmp");
    Bilderwechsel::wiederherstellen(ordner, datei);
    EXPECT_EQ(symbole(), (Inhalt{{"a.png", "A"}, {"b.png", "B"}, {"x.png", "X"}}));
    EXPECT_EQ(hv().count("Symbols~alt"), 0u);
}

TEST_F(Bilder, ASymbolsFolderThatTakesNoPicturesStopsTheSave)
{
    // "Symbols" is a file here: nothing can be put into it.
    wxFileName::Rmdir(ordner + "/HV-Vazarizi/Symbols", wxPATH_RMDIR_RECURSIVE);
    tmp.write("p/HV-Vazarizi/Symbols", "kein Ordner");
    Bilderwechsel w(ordner, datei);
    ASSERT_TRUE(w.vorbereiten());
    lege(w.basis() + "/HV-Vazarizi/Symbols", {{"c.png", "C"}});
    EXPECT_EQ(w.einordnen(neu_bytes()), Bilderwechsel::Ergebnis::symbols_gesperrt);
    EXPECT_EQ(hvtest::read_file(ordner + "/HV-Vazarizi/Symbols"), "kein Ordner");
}

}  // namespace

}  // namespace Bilderwechsel_test
