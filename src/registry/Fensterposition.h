#pragma once
// Placement of a top-level window as the main window keeps it in the settings,
// with the rule that brings a stored rectangle back onto the displays present now.
#include <wx/gdicmn.h>
#include <vector>

class wxTopLevelWindow;

// One display as the placement rule sees it.
struct DisplayGeometry
{
    wxRect geometry;     // the whole display
    wxRect client_area;  // without panels and docks
    bool primary = false;
};

// The displays connected now, in the toolkit's order.
std::vector<DisplayGeometry> get_displays();

// Index of the first display that reports itself primary; 0 (after an assertion) when none does.
int GetPrimaryMonitorIndex();
int GetPrimaryMonitorIndex(const std::vector<DisplayGeometry>& displays);

struct Fensterposition
{
    int x = -1;
    int y = -1;
    int width = -1;
    int height = -1;
    bool maximised = false;

    Fensterposition() = default;
    Fensterposition(const wxPoint& pos, const wxSize& size, bool max);  // Fensterposition_values

    // Takes the window's placement; the rectangle stays as it was while the
    // window is maximised or iconised.
    void read_from_window(const wxTopLevelWindow* window);

    // Brings the rectangle onto the given displays (see the placement rule).
    void fit_to_displays(const std::vector<DisplayGeometry>& displays);
    // The same, for the displays connected now.
    void fit_to_displays();
};
