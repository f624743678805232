// The export run of the touch display's start files: old files, the start
// picture and its backup, failed writes (a project without pages).
#include <gtest/gtest.h>
#include "DalvinDatDatei/Bytes.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/verwaltung_testhilfen.h"
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imagpng.h>

namespace Seitenverwaltung_Export_test {

namespace {

// The offset counts bytes, not words, and is not checked against the length: d must hold at least
// o + 2 bytes. The low byte comes first.
uint16_t u16(const std::string& d, size_t o) { return le::u16(reinterpret_cast<const uint8_t*>(d.data()) + o); }

// The false leaves the new pixels unset, which is fine only because SetRGB then fills the whole
// area.
wxImage rot(int w, int h)
{
    wxImage b(w, h, false);
    b.SetRGB(wxRect(0, 0, w, h), 255, 0, 0);
    return b;
}

}  // namespace

// The page list is built on three null pointers, so these tests run without a project and the list
// has no pages. Whatever lands in the folder therefore comes from the start files alone or from
// the test itself.
class TouchExport : public hvtest::VerwaltungsTest
{
protected:
    void SetUp() override
    {
        VerwaltungsTest::SetUp();
        // wxImage keeps its handlers for the whole process, so an earlier test may have added this
        // one already. Without it the tests could neither save their PNG nor load the backup.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
        ordner = tmp.path() + "/projekt";
        wxFileName::Mkdir(ordner, 0777, wxPATH_MKDIR_FULL);
    }
    std::string lies(const wxString& name) { return hvtest::read_file(ordner + "/" + name); }

    Seitenverwaltung seiten{nullptr, nullptr, nullptr};
    GlobaleEinstellungen e;
    wxString ordner;
};

// The word at 824 tells the cases of this file apart: 31 without a start picture, 4 in 1.raw when
// the picture sits in 2.raw, and 30 when the picture itself is 1.raw.
TEST_F(TouchExport, StartFilesWithoutStartPicture)
{
    ASSERT_TRUE(seiten.export_Touch_Dateien(ordner, e, nullptr));
    const std::string eins = lies("LIRVO/1.raw");
    ASSERT_EQ(eins.size(), 1707776u);
    EXPECT_EQ(u16(eins, 0), 1);
    EXPECT_EQ(u16(eins, 8), 0xFFFF);
    EXPECT_EQ(u16(eins, 824), 31);
    EXPECT_FALSE(wxFileExists(ordner + "/LIRVO/2.raw"));
    EXPECT_EQ(lies("LIRVO/settings.ct").size(), 1960u);
    EXPECT_EQ(lies("LIRVO/messages.ct"), std::string(1024, '\0'));
    EXPECT_TRUE(boxen.empty());
}

// Three runs share e and the folder, and their order matters: the first makes the backup that the
// second falls back on, and the third needs both pictures gone.
TEST_F(TouchExport, UserStartPictureGoesToTwoAndIsBackedUp)
{
    const wxString bild = tmp.path() + "/start.png";
    // 800 x 600 differs from the display's 1024 x 768 on purpose, so the size of the backup proves
    // that the picture was scaled.
    ASSERT_TRUE(rot(800, 600).SaveFile(bild, wxBITMAP_TYPE_PNG));
    e.Default_Startpage = bild;
    ASSERT_TRUE(seiten.export_Touch_Dateien(ordner, e, nullptr));
    const std::string zwei = lies("LIRVO/2.raw");
    ASSERT_EQ(zwei.size(), 1707768u);
    EXPECT_EQ(u16(zwei, 0), 2);
    EXPECT_EQ(u16(zwei, 824), 28);
    // Red 255 cut to five bits is 31, or 0x1F, and it sits in the lowest bits of the word: low
    // byte first, that gives 1F 00. Swapped colour channels would fail here. The explicit length
    // keeps the zero byte in the string.
    EXPECT_EQ(zwei.substr(836, 2), std::string("\x1F\x00", 2));
    EXPECT_EQ(u16(lies("LIRVO/1.raw"), 824), 4);
    wxImage sicherung(ordner + "/HV-Vazarizi/user_def.png");
    ASSERT_TRUE(sicherung.IsOk());
    EXPECT_EQ(sicherung.GetSize(), wxSize(1024, 768));

    // The chosen file is gone: the backup stands in, with warning 1.031.
    wxRemoveFile(bild);
    ASSERT_TRUE(seiten.export_Touch_Dateien(ordner, e, nullptr));
    // The run changes the caller's settings: e now names the backup, so the next run looks there
    // and no longer for start.png.
    EXPECT_EQ(e.Default_Startpage, ordner + "/HV-Vazarizi/user_def.png");
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.031");
    EXPECT_TRUE(boxen[0].text.EndsWith("Zum Erstellen der Daten wird die Sicherungskopie verwendet!"));
    EXPECT_EQ(u16(lies("LIRVO/2.raw"), 0), 2);

    // Neither file: the start picture is dropped.
    wxRemoveFile(ordner + "/HV-Vazarizi/user_def.png");
    // Taken away by hand, so that the check at the end shows this run wrote no 2.raw, whatever it
    // does with an older one.
    wxRemoveFile(ordner + "/LIRVO/2.raw");
    boxen.clear();
    ASSERT_TRUE(seiten.export_Touch_Dateien(ordner, e, nullptr));
    EXPECT_TRUE(e.Default_Startpage.empty());
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_TRUE(boxen[0].text.EndsWith("Die Daten werden ohne Benutzerdefinierte Startseite erstellt!"));
    EXPECT_EQ(u16(lies("LIRVO/1.raw"), 824), 31);
    EXPECT_FALSE(wxFileExists(ordner + "/LIRVO/2.raw"));
}

// With this registry value the picture takes the place of 1.raw, so no 2.raw is needed.
TEST_F(TouchExport, StartPictureAsFirstStartPage)
{
    Registry().write_string("K_O_T_S", "1");
    const wxString bild = tmp.path() + "/start.png";
    ASSERT_TRUE(rot(1024, 768).SaveFile(bild, wxBITMAP_TYPE_PNG));
    e.Default_Startpage = bild;
    ASSERT_TRUE(seiten.export_Touch_Dateien(ordner, e, nullptr));
    const std::string eins = lies("LIRVO/1.raw");
    ASSERT_EQ(eins.size(), 1707768u);
    EXPECT_EQ(u16(eins, 0), 1);
    EXPECT_EQ(u16(eins, 824), 30);
    EXPECT_EQ(u16(eins, 826), 2);
    EXPECT_FALSE(wxFileExists(ordner + "/LIRVO/2.raw"));
}

// Each failure is forced by something of the wrong kind under the name: a file where the folder
// belongs, then a folder where a file belongs. Unlike missing write permission, that also stops a
// user with full rights.
TEST_F(TouchExport, FailedFolderAndFilesAreReported)
{
    tmp.write("projekt/LIRVO", "kein Ordner");
    EXPECT_FALSE(seiten.export_Touch_Dateien(ordner, e, nullptr));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.032");
    EXPECT_EQ(boxen[0].text, "Fehler beim Speichern des Projekts!\nOrdner \"LIRVO\" konnte nicht erstellt werden!");

    wxRemoveFile(ordner + "/LIRVO");
    wxFileName::Mkdir(ordner + "/LIRVO/settings.ct", 0777, wxPATH_MKDIR_FULL);
    boxen.clear();
    EXPECT_FALSE(seiten.export_Touch_Dateien(ordner, e, nullptr));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.033");
    EXPECT_EQ(boxen[0].text, "Fehler beim Speichern des Projekts!\nKeine Schreibrechte zum Erstellen der Datei "
                             "\"settings.ct\"vorhanden.\n\nBitte speichern Sie das Projekt in einem anderen "
                             "Pfad(Datei -> Projekt speichern unter...).");
    EXPECT_FALSE(wxFileExists(ordner + "/LIRVO/settings.ct.tmp"));
    // The run ends at the first failure: settings.ct comes before messages.ct, so the latter is
    // not even begun.
    EXPECT_FALSE(wxFileExists(ordner + "/LIRVO/messages.ct"));

    // With this obstacle gone the run gets past settings.ct and meets the next one, which has a
    // message number of its own.
    wxFileName::Rmdir(ordner + "/LIRVO/settings.ct");
    wxFileName::Mkdir(ordner + "/LIRVO/messages.ct", 0777, wxPATH_MKDIR_FULL);
    boxen.clear();
    EXPECT_FALSE(seiten.export_Touch_Dateien(ordner, e, nullptr));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.035");
}

// The commands run from narrow to wide. 1000 has to come last, because it removes files that the
// earlier checks expect to find, such as x.qzf after 1004 and a.html after 1005.
TEST_F(TouchExport, DispatcherRemovesTheCommandsOldFiles)
{
    for (const char* f : {"LIRVO/7.raw", "LIRVO/keep.txt", "LIRVO/sub/8.raw", "Pontor/a.html", "Pontor/b.cgi",
                          "Morsk/x.qzf", "Morsk/y.qzw", "Morsk/z.qzd", "TextFo/t.tfo"})
        tmp.write(wxString("projekt/") + f, "alt");
    EXPECT_TRUE(seiten.export_Seiten(1001, ordner, e, nullptr));
    EXPECT_FALSE(wxFileExists(ordner + "/LIRVO/7.raw"));
    EXPECT_TRUE(wxFileExists(ordner + "/LIRVO/keep.txt"));
    // The clearing stays in the folder itself: a .raw file one level down is kept.
    EXPECT_TRUE(wxFileExists(ordner + "/LIRVO/sub/8.raw"));
    EXPECT_FALSE(wxFileExists(ordner + "/LIRVO/1.raw")) << "no touch pages: no start files";
    EXPECT_TRUE(seiten.export_Seiten(1004, ordner, e, nullptr));
    EXPECT_TRUE(wxFileExists(ordner + "/Morsk/x.qzf"));
    EXPECT_FALSE(wxFileExists(ordner + "/Morsk/y.qzw"));
    EXPECT_TRUE(seiten.export_Seiten(1005, ordner, e, nullptr));
    EXPECT_TRUE(wxFileExists(ordner + "/Pontor/a.html"));
    EXPECT_TRUE(seiten.export_Seiten(1000, ordner, e, nullptr));
    EXPECT_FALSE(wxFileExists(ordner + "/Pontor/a.html"));
    EXPECT_FALSE(wxFileExists(ordner + "/Pontor/b.cgi"));
    EXPECT_FALSE(wxFileExists(ordner + "/Morsk/x.qzf"));
    EXPECT_TRUE(wxFileExists(ordner + "/Morsk/z.qzd"));
    EXPECT_FALSE(wxFileExists(ordner + "/TextFo/t.tfo"));
}

}  // namespace Seitenverwaltung_Export_test
