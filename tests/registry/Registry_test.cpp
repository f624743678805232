#include <gtest/gtest.h>
#include "registry/Registry.h"
#include "support/temp_dir.h"

class RegistryFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        user = tmp.write("user.ini", "lang=de\n");
        system = tmp.write("system.ini", "lang=fr\n");
        Registry::set_file_paths(user, system);
    }
    void TearDown() override { Registry::set_file_paths("", ""); }

    hvtest::TempDir tmp;
    wxString user, system;
};

TEST_F(RegistryFiles, ScopeSwitchRecreatesAndWritesOnClose)
{
    const int c0 = Registry::creation_count();
    EXPECT_EQ(Registry("HKLM").read_string("lang"), "fr");
    EXPECT_EQ(Registry::creation_count(), c0 + 1);
    EXPECT_EQ(Registry().read_string("lang"), "de");
    EXPECT_EQ(Registry::creation_count(), c0 + 2);
    Registry reg;
    EXPECT_EQ(Registry::creation_count(), c0 + 2);  // same scope: the object is kept
    EXPECT_TRUE(reg.write_string("LastDatFile", "/p/a b.dat"));
    EXPECT_EQ(Registry::creation_count(), c0 + 2);
    EXPECT_EQ(hvtest::read_file(user), "lang=de\n");  // not yet on disk

    EXPECT_EQ(Registry("HKLM").read_string("LastDatFile"), "");  // the switch closes the user file
    EXPECT_EQ(Registry::creation_count(), c0 + 3);
    EXPECT_EQ(hvtest::read_file(user), "lang=de\nLastDatFile=/p/a b.dat\n");
    EXPECT_EQ(hvtest::read_file(system), "lang=fr\n");
    EXPECT_EQ(reg.read_string("LastDatFile"), "/p/a b.dat");
    EXPECT_EQ(Registry::creation_count(), c0 + 4);
}

TEST_F(RegistryFiles, ScopeNames)
{
    EXPECT_EQ(Registry().get_scope(), Registry::USER);
    EXPECT_EQ(Registry("").get_scope(), Registry::USER);
    EXPECT_EQ(Registry("HKLM").get_scope(), Registry::SYSTEM);
    EXPECT_EQ(Registry("hklm").get_scope(), Registry::USER);
    EXPECT_EQ(Registry("HKLM ").get_scope(), Registry::USER);
    EXPECT_EQ(Registry("hklm").read_string("lang"), "de");
}

TEST_F(RegistryFiles, MissingKeyIsEmpty)
{
    EXPECT_EQ(Registry().read_string("file9"), "");
    EXPECT_EQ(Registry("HKLM").read_string("MainFrame_x"), "");
}

TEST_F(RegistryFiles, MissingFileGivesEmptyConfigAndIsCreatedOnClose)
{
    const wxString fresh = tmp.file("neu/user.ini");
    wxMkdir(tmp.file("neu"));
    Registry::set_file_paths(fresh, system);
    EXPECT_EQ(Registry().read_string("lang"), "");
    EXPECT_TRUE(Registry().write_string("lang", "en"));
    EXPECT_FALSE(wxFileExists(fresh));
    Registry::close_shared();
    EXPECT_EQ(hvtest::read_file(fresh), "lang=en\n");
}

TEST_F(RegistryFiles, ValuesComeBackAsWritten)
{
    const wxString values[] = {"C:\\Projekte\\Anlage 1\\projekt.xml", "$HOME/bilder", "%APPDATA%\\x",
                               " vorne und hinten ", wxString::FromUTF8("Übersicht ärger"), "a=b;c#d", ""};
    for (size_t i = 0; i < WXSIZEOF(values); ++i)
        EXPECT_TRUE(Registry().write_string(wxString::Format("k%zu", i), values[i]));
    Registry::close_shared();  // through the file
    for (size_t i = 0; i < WXSIZEOF(values); ++i)
        EXPECT_EQ(Registry().read_string(wxString::Format("k%zu", i)), values[i]) << i;
}

struct UnsignedCase
{
    const char* stored;  // nullptr: key not written
    unsigned long expected;
};

class ReadUnsigned : public RegistryFiles, public ::testing::WithParamInterface<UnsignedCase>
{
};

TEST_P(ReadUnsigned, BackupsFallBackToFive)
{
    if (GetParam().stored)
        Registry().write_string("AnzahlBackups", GetParam().stored);
    EXPECT_EQ(Registry().read_unsigned("AnzahlBackups", 5), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ReadUnsigned,
                         ::testing::Values(UnsignedCase{nullptr, 5}, UnsignedCase{"", 5}, UnsignedCase{"abc", 5},
                                           UnsignedCase{"12abc", 5}, UnsignedCase{"-3", 5},
                                           UnsignedCase{"+7", 5}, UnsignedCase{" 7", 5},
                                           UnsignedCase{"99999999999999999999999", 5}, UnsignedCase{"0", 0},
                                           UnsignedCase{"7", 7}, UnsignedCase{"0012", 12}));

TEST_F(RegistryFiles, MaxElementsEmptyIs500)
{
    Registry().write_string("max_anz_element_Pontor_Seite", "");
    EXPECT_EQ(Registry().read_unsigned("max_anz_element_Pontor_Seite", 500), 500u);
    Registry().write_string("max_anz_element_Pontor_Seite", "800");
    EXPECT_EQ(Registry().read_unsigned("max_anz_element_Pontor_Seite", 500), 800u);
}
