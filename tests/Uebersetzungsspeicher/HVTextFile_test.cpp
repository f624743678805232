/*
 * Compares the exact bytes on disk with what a text file object was told to write: byte-order
 * marks, line ends and characters the encoding can't hold. One object is written in two encodings
 * and then read back, so a character dropped from the first output must still be there for the
 * second.
 */
#include <gtest/gtest.h>
#include "Uebersetzungsspeicher/HVTextFile.h"
#include "support/temp_dir.h"
#include <wx/log.h>

TEST(HVTextFile, ByteOrderMarks)
{
    EXPECT_EQ(HVTextFile::BOM(wxFONTENCODING_UTF8), "\xEF\xBB\xBF");
    EXPECT_EQ(HVTextFile::BOM(wxFONTENCODING_UTF16BE), "\xFE\xFF");
    EXPECT_EQ(HVTextFile::BOM(wxFONTENCODING_UTF16LE), "\xFF\xFE");
    // The explicit length is needed because a plain literal starting with \0 would give an empty
    // std::string.
    EXPECT_EQ(HVTextFile::BOM(wxFONTENCODING_UTF32BE), std::string("\0\0\xFE\xFF", 4));
    EXPECT_EQ(HVTextFile::BOM(wxFONTENCODING_UTF32LE), std::string("\xFF\xFE\0\0", 4));
    EXPECT_EQ(HVTextFile::BOM(wxFONTENCODING_ISO8859_1), "");
}

TEST(HVTextFile, LinesKeepTheirOwnEndsAndUncarriableCharactersAreLeftOut)
{
    hvtest::TempDir dir;
    HVTextFile f;
    f.Neu(dir.file("a.txt"));
    f.AddLine("kopf", wxTextFileType_Unix);
    f.AddLine(wxString::FromUTF8("\xE2\x82\xAC x"), wxTextFileType_Dos);  // the euro sign
    ASSERT_TRUE(f.Write(wxTextFileType_None, wxFONTENCODING_ISO8859_1));
    EXPECT_EQ(hvtest::read_file(dir.file("a.txt")), "kopf\n x\r\n");
    // A concrete type overrides the stored ends: \n and \r\n both come out as \r.
    ASSERT_TRUE(f.Write(wxTextFileType_Mac, wxFONTENCODING_UTF8));
    EXPECT_EQ(hvtest::read_file(dir.file("a.txt")), "\xEF\xBB\xBF"
                                                    "kopf\r\xE2\x82\xAC x\r");
    ASSERT_TRUE(f.Lesen(dir.file("a.txt")));
    ASSERT_EQ(f.GetLineCount(), 2u);
    EXPECT_EQ(f.GetLine(1), wxString::FromUTF8("\xE2\x82\xAC x"));

    HVTextFile fehlt;
    fehlt.Neu(dir.file("kein/ordner.txt"));
    fehlt.AddLine("x");
    wxLogNull still;
    EXPECT_FALSE(fehlt.Write(wxTextFileType_None, wxFONTENCODING_UTF16LE));
    EXPECT_FALSE(wxFileExists(dir.file("kein/ordner.txt")));
}
