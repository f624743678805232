/*
 * Runs the configuration folder lookup against temporary program and home folders and checks both
 * the returned path and the state on disk. Without a marker beside the program the folder lies
 * below home with mode 0700; with one, the program folder itself is returned and nothing is
 * created below home.
 */
#include <gtest/gtest.h>
#include "Uebersetzungsspeicher/Konfigurationsverzeichnis.h"
#include "support/temp_dir.h"
#include <sys/stat.h>

TEST(ConfigFolder, CreatedBelowHomeAndPrivate)
{
    hvtest::TempDir prog, home;
    // The slash added to home must not appear doubled in the result.
    const wxString dir = get_Konfigurationsverzeichnis(prog.path(), home.path() + "/");
    EXPECT_EQ(dir, home.path() + "/.Harvel/HV-Vazarizi");
    struct stat st;
    ASSERT_EQ(stat(dir.fn_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A second call finds it as it is.
    EXPECT_EQ(get_Konfigurationsverzeichnis(prog.path(), home.path()), dir);
}

TEST(ConfigFolder, OpenOlderFolderIsMadePrivate)
{
    hvtest::TempDir prog, home;
    const wxString dir = home.path() + "/.Harvel/HV-Vazarizi";
    ASSERT_TRUE(wxFileName::Mkdir(dir, 0755, wxPATH_MKDIR_FULL));
    // The umask can reduce the mode given to Mkdir, so chmod makes sure the folder starts at 0755.
    chmod(dir.fn_str(), 0755);
    get_Konfigurationsverzeichnis(prog.path(), home.path());
    struct stat st;
    ASSERT_EQ(stat(dir.fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(ConfigFolder, LocalConfigMarkerKeepsItBesideTheProgram)
{
    hvtest::TempDir prog, home;
    wxMkdir(prog.file("UseLocalCfg.ini"));  // anything of that name counts, a folder too
    EXPECT_EQ(get_Konfigurationsverzeichnis(prog.path() + "/", home.path()), prog.path());
    EXPECT_FALSE(wxDirExists(home.path() + "/.Harvel"));
}
