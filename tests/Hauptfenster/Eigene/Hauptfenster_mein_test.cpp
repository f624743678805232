/*
 * Checks how the stored window placement is read from the user's settings file, without building a
 * window. Each case pairs the file's text with the rectangle and flag expected from it; the test
 * body writes the text to a temporary file, points the registry there and reads.
 */
#include <gtest/gtest.h>
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"

struct PlacementCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* file;  // the user's settings file
    wxRect expected;
    bool maximised;
};

class StoredPlacement : public ::testing::TestWithParam<PlacementCase>
{
protected:
    void TearDown() override { Registry::set_file_paths("", ""); }
    hvtest::TempDir tmp;
};

TEST_P(StoredPlacement, Read)
{
    Registry::set_file_paths(tmp.write("user.ini", GetParam().file), tmp.file("system.ini"));
    const Fensterposition p = read_stored_placement();
    EXPECT_EQ(wxRect(p.x, p.y, p.width, p.height), GetParam().expected);
    EXPECT_EQ(p.maximised, GetParam().maximised);
}

// A missing or empty value gives the default, while text that is not wholly a number gives 0:
// "12px" is not read as 12. A negative x such as -1200 is kept, since reading does not fit the
// rectangle to a display.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredPlacement,
    ::testing::Values(
        PlacementCase{"Empty", "", {100, 100, 1024, 768}, false},
        PlacementCase{"EmptyValues", "MainFrame_x=\nMainFrame_y=\nMainFrame_w=\nMainFrame_h=\nMainFrame_max=\n",
                      {100, 100, 1024, 768}, false},
        PlacementCase{"Stored", "MainFrame_x=-1200\nMainFrame_y=40\nMainFrame_w=800\nMainFrame_h=600\nMainFrame_max=1\n",
                      {-1200, 40, 800, 600}, false},
        PlacementCase{"NotNumbers", "MainFrame_x=abc\nMainFrame_y=12px\nMainFrame_w=1e3\nMainFrame_h=x\n",
                      {0, 0, 0, 0}, false},
        PlacementCase{"MaximisedOnlyFor2", "MainFrame_max=2\n", {100, 100, 1024, 768}, true},
        PlacementCase{"MaximisedNotFor02", "MainFrame_max=02\n", {100, 100, 1024, 768}, false},
        PlacementCase{"MaximisedNotForTrue", "MainFrame_max=true\n", {100, 100, 1024, 768}, false}),
    [](const ::testing::TestParamInfo<PlacementCase>& i) { return std::string(i.param.name); });
