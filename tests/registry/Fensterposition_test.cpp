/*
 * Checks how a stored window rectangle is brought back onto the displays present, and which
 * display counts as the primary one. The display sets are built by hand and passed to
 * fit_to_displays and GetPrimaryMonitorIndex, so the results do not depend on the screen of the
 * machine. A table of rectangles runs through one parameterised test; separate tests cover default
 * values, an empty display list and sets without a primary display, where one assertion is
 * expected.
 */
#include <gtest/gtest.h>
#include "registry/Fensterposition.h"
#include "support/wx_asserts.h"

namespace {
DisplayGeometry display(wxRect geometry, wxRect client, bool primary)
{
    return DisplayGeometry{geometry, client, primary};
}

// One full-HD display with a panel at the bottom.
const std::vector<DisplayGeometry> kOne = {
    display({0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true)};
// Full HD and a smaller display to its right: the client areas leave gaps.
const std::vector<DisplayGeometry> kTwoGaps = {
    display({0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true),
    display({1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}, false)};
// The same with the second display primary.
const std::vector<DisplayGeometry> kTwoGapsSecondPrimary = {
    display({0, 0, 1920, 1080}, {0, 0, 1920, 1040}, false),
    display({1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}, true)};
// Two equal displays without panels: their client areas form one rectangle.
const std::vector<DisplayGeometry> kTwoGapless = {
    display({0, 0, 1920, 1080}, {0, 0, 1920, 1080}, true),
    display({1920, 0, 1920, 1080}, {1920, 0, 1920, 1080}, false)};
// Two displays at different heights, overlapped equally by a tall window.
const std::vector<DisplayGeometry> kStaggered = {
    display({0, 0, 1000, 1000}, {0, 0, 1000, 960}, false),
    display({1000, 200, 1000, 1000}, {1000, 200, 1000, 1000}, true)};
// Primary display with a panel at the top.
const std::vector<DisplayGeometry> kTopPanel = {
    display({0, 0, 1920, 1080}, {0, 30, 1920, 1050}, true)};
}

// The rows point to the display sets above, which live as long as the program. The name becomes
// part of the test's name, so it has to be unique and hold only letters, digits and underscores.
struct FitCase
{
    const char* name;
    const std::vector<DisplayGeometry>* displays;
    wxRect stored;
    wxRect expected;
};

class FitToDisplays : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(FitToDisplays, Rectangle)
{
    const FitCase& c = GetParam();
    // Starts maximised so that the last check notices a fit that resets the flag.
    Fensterposition p(c.stored.GetPosition(), c.stored.GetSize(), true);
    p.fit_to_displays(*c.displays);
    EXPECT_EQ(wxRect(p.x, p.y, p.width, p.height), c.expected);
    EXPECT_TRUE(p.maximised);
}

// EqualOverlapFirstDisplayWins depends on overlap being measured on whole displays: the window
// covers 500 x 1000 pixels of each, but only 500 x 960 of the first client area, which would let
// the second display win. BestOverlapNotPrimary ends at x = 1920 + 1280 - 800 = 2400 and y = 1024
// - 600 = 424. GaplessIntoUnion keeps its width of 2500 because the joined area is 3840 wide,
// giving x = 3840 - 2500 = 1340.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitToDisplays,
    ::testing::Values(
        FitCase{"OnOneDisplayUnchanged", &kOne, {100, 100, 800, 600}, {100, 100, 800, 600}},
        FitCase{"WholeDisplayUnchanged", &kOne, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
        FitCase{"PartlyOffRightMovedIn", &kOne, {1500, 100, 800, 600}, {1120, 100, 800, 600}},
        FitCase{"CornersOnTwoDisplaysUnchanged", &kTwoGaps, {1800, 100, 800, 600}, {1800, 100, 800, 600}},
        FitCase{"BestOverlapNotPrimary", &kTwoGaps, {2800, 900, 800, 600}, {2400, 424, 800, 600}},
        FitCase{"NoOverlapToPrimaryClientArea", &kTwoGapsSecondPrimary, {5000, 200, 800, 600}, {2400, 200, 800, 600}},
        FitCase{"NoOverlapLeftAbove", &kTwoGaps, {-3000, -2000, 800, 600}, {0, 0, 800, 600}},
        FitCase{"EqualOverlapFirstDisplayWins", &kStaggered, {500, -100, 1000, 1400}, {0, 0, 1000, 960}},
        FitCase{"GaplessIntoUnion", &kTwoGapless, {3000, 100, 2500, 600}, {1340, 100, 2500, 600}},
        FitCase{"TooWideAndTallTakesArea", &kOne, {-50, -20, 3000, 2000}, {0, 0, 1920, 1040}},
        FitCase{"TooWideOnDisconnectedDisplay", &kTwoGapsSecondPrimary, {6000, 10, 4000, 500}, {1920, 10, 1280, 500}},
        FitCase{"ClientAreaTopEdge", &kTopPanel, {5000, -500, 800, 600}, {1120, 30, 800, 600}}),
    [](const ::testing::TestParamInfo<FitCase>& i) { return std::string(i.param.name); });

TEST(FitToDisplays, DefaultsAndNoDisplaysLeaveRecord)
{
    Fensterposition p;
    EXPECT_EQ(p.x, -1);
    EXPECT_EQ(p.y, -1);
    EXPECT_EQ(p.width, -1);
    EXPECT_EQ(p.height, -1);
    EXPECT_FALSE(p.maximised);
    Fensterposition q({10, 20}, {300, 400}, false);
    q.fit_to_displays(std::vector<DisplayGeometry>{});
    EXPECT_EQ(wxRect(q.x, q.y, q.width, q.height), wxRect(10, 20, 300, 400));
}

TEST(PrimaryMonitor, FirstPrimary)
{
    EXPECT_EQ(GetPrimaryMonitorIndex(kOne), 0);
    EXPECT_EQ(GetPrimaryMonitorIndex(kTwoGapsSecondPrimary), 1);
    // A copy, since the shared sets are const. With both displays primary the lower index has to
    // win.
    auto both = kTwoGapsSecondPrimary;
    both[0].primary = true;
    EXPECT_EQ(GetPrimaryMonitorIndex(both), 0);
}

TEST(PrimaryMonitor, NonePrimaryGivesZeroAfterOneAssertion)
{
    auto none = kTwoGaps;
    none[0].primary = false;
    hvtest::ExpectAssert expect;
    EXPECT_EQ(GetPrimaryMonitorIndex(none), 0);
    EXPECT_EQ(expect.seen(), 1);
    EXPECT_TRUE(expect.last_message().Contains("Assert failure"));
}

TEST(PrimaryMonitor, NoPrimaryNoOverlapUsesFirstDisplay)
{
    auto none = kTwoGaps;
    none[0].primary = false;
    // Has to exist before the fit, whose search for a primary display raises the one assertion
    // counted here. Index 0 then serves as the primary, so x becomes 1920 - 800 = 1120.
    hvtest::ExpectAssert expect;
    Fensterposition p({5000, 100}, {800, 600}, false);
    p.fit_to_displays(none);
    EXPECT_EQ(expect.seen(), 1);
    EXPECT_EQ(wxRect(p.x, p.y, p.width, p.height), wxRect(1120, 100, 800, 600));
}
