// The touch display's page file written by the export's page step: the file
// and its picture in their folders, and failed writes reported.
#include <gtest/gtest.h>
#include "Familien/Lirvo/Lirvo_Export.h"
#include "Verwaltung/verwaltung_testhilfen.h"
#include "support/temp_dir.h"
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/filename.h>

namespace Lirvo_Export_test {

// The same fixture as the page file's own tests (one suite, one class).
using Kundendatei = hvtest::VerwaltungsTest;

TEST_F(Kundendatei, EmptyPageWrittenWithItsPictureAndNothingLeftOver)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    touchexport::Kontext k;
    k.projektordner = tmp.path() + "/projekt";
    k.kunde = 0xFFFF;
    wxFileName::Mkdir(k.projektordner, 0777, wxPATH_MKDIR_FULL);
    ASSERT_EQ(touchexport::write_Seite(nullptr, 1, k), 0);
    const std::string raw = hvtest::read_file(k.projektordner + "/LIRVO/2.raw");
    ASSERT_EQ(raw.size(), 1720064u);
    EXPECT_EQ(raw.substr(0, 4), std::string("\x02\x00\x00\x00", 4));
    wxImage bild(k.projektordner + "/HV-Vazarizi/2.png");
    ASSERT_TRUE(bild.IsOk());
    EXPECT_EQ(bild.GetSize(), wxSize(1024, 768));
    ASSERT_TRUE(bild.HasAlpha());
    EXPECT_EQ(bild.GetAlpha(0, 0), 1);
    EXPECT_EQ(bild.GetAlpha(5, 5), 0);
    EXPECT_EQ(bild.GetRed(5, 5), 255);
    // With a start picture the first page is file 3; its page picture stays 2.
    k.startseite = "/irgendwo/start.png";
    ASSERT_EQ(touchexport::write_Seite(nullptr, 1, k), 0);
    EXPECT_EQ(hvtest::read_file(k.projektordner + "/LIRVO/3.raw").substr(0, 2), std::string("\x03\x00", 2));
    EXPECT_FALSE(wxFileExists(k.projektordner + "/LIRVO/3.raw.tmp"));
}

TEST_F(Kundendatei, FailedWritesAreReportedAndLeaveNoPartialFile)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    touchexport::Kontext k;
    k.projektordner = tmp.path() + "/projekt";
    // "LIRVO" is a file: the folder cannot be made.
    tmp.write("projekt/LIRVO", "x");
    EXPECT_EQ(touchexport::write_Seite(nullptr, 1, k), 255);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 2.008");
    EXPECT_NE(boxen[0].text.Find(k.projektordner + "/LIRVO"), wxNOT_FOUND);
    // The page file's name is taken by a folder: it cannot be written.
    wxRemoveFile(k.projektordner + "/LIRVO");
    wxFileName::Mkdir(k.projektordner + "/LIRVO/2.raw", 0777, wxPATH_MKDIR_FULL);
    boxen.clear();
    EXPECT_EQ(touchexport::write_Seite(nullptr, 1, k), 254);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].text.Find("2.raw"), wxNOT_FOUND);
    EXPECT_FALSE(wxFileExists(k.projektordner + "/LIRVO/2.raw.tmp"));
}

}  // namespace Lirvo_Export_test
