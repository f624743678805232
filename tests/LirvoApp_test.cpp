#include <gtest/gtest.h>
#include "LirvoApp.h"
#include "support/temp_dir.h"

TEST(DataDirectory, ProgramFolderWithFontWins)
{
    hvtest::TempDir prog, cwd;
    wxMkdir(prog.file("font"));
    EXPECT_EQ(choose_data_dir(prog.path(), cwd.path()), prog.path() + "/");
    EXPECT_EQ(choose_data_dir(prog.path() + "/", cwd.path()), prog.path() + "/");
}

TEST(DataDirectory, WorkingFolderWithoutFont)
{
    hvtest::TempDir prog, cwd;
    prog.write("font", "not a folder");  // a file named "font" does not count
    EXPECT_EQ(choose_data_dir(prog.path(), cwd.path()), cwd.path() + "/");
}
