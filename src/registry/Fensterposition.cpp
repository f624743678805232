/*
 * Records where a top-level window stands and pulls a stored rectangle back onto the displays. The
 * placement rule works on a plain list of display rectangles; the overloads without a list take a
 * fresh one from get_displays. A rectangle whose corners all lie on displays is left untouched,
 * otherwise it is shrunk and shifted into a target area.
 */
#include "registry/Fensterposition.h"
#include <wx/display.h>
#include <wx/toplevel.h>
#include <wx/debug.h>
#include <algorithm>
#include <cstdint>

std::vector<DisplayGeometry> get_displays()
{
    std::vector<DisplayGeometry> out;
    const unsigned n = wxDisplay::GetCount();
    for (unsigned i = 0; i < n; ++i) {
        wxDisplay d(i);
        out.push_back({d.GetGeometry(), d.GetClientArea(), d.IsPrimary()});
    }
    return out;
}

int GetPrimaryMonitorIndex(const std::vector<DisplayGeometry>& displays)
{
    for (size_t i = 0; i < displays.size(); ++i)
        if (displays[i].primary)
            return static_cast<int>(i);
    // With an empty list the 0 is no valid index; fit_to_displays returns before that can matter.
    wxFAIL_MSG("Assert failure");
    return 0;
}

int GetPrimaryMonitorIndex() { return GetPrimaryMonitorIndex(get_displays()); }

Fensterposition::Fensterposition(const wxPoint& pos, const wxSize& size, bool max)
    : x(pos.x), y(pos.y), width(size.x), height(size.y), maximised(max)
{
}

void Fensterposition::read_from_window(const wxTopLevelWindow* window)
{
    maximised = window->IsMaximized();
    // The flag is already updated here, while the rectangle keeps the last normal placement to
    // restore to.
    if (maximised || window->IsIconized())
        return;
    const wxPoint p = window->GetPosition();
    const wxSize s = window->GetSize();
    x = p.x;
    y = p.y;
    width = s.x;
    height = s.y;
}

namespace {
bool on_some_display(const std::vector<DisplayGeometry>& displays, int px, int py)
{
    for (const auto& d : displays)
        if (d.geometry.Contains(px, py))
            return true;
    return false;
}

// Widened before multiplying, so large areas do not overflow int.
int64_t area(const wxRect& r) { return int64_t(r.width) * int64_t(r.height); }
}

void Fensterposition::fit_to_displays(const std::vector<DisplayGeometry>& displays)
{
    if (displays.empty())
        return;
    // Last pixel inside the window: x 0 and width 1920 give 1919, which a 1920 px display still
    // contains.
    const int right = x + width - 1;
    const int bottom = y + height - 1;
    // The corners may lie on different displays, so a window spanning two stays put.
    if (on_some_display(displays, x, y) && on_some_display(displays, right, y) &&
        on_some_display(displays, x, bottom) && on_some_display(displays, right, bottom))
        return;

    // The display that overlaps the window most, else the primary one.
    const wxRect win(x, y, width, height);
    int chosen = -1;
    int64_t best = 0;
    for (size_t i = 0; i < displays.size(); ++i) {
        const wxRect overlap = displays[i].geometry.Intersect(win);
        const int64_t a = overlap.IsEmpty() ? 0 : area(overlap);
        // Strictly greater, so on equal overlap the earlier display wins.
        if (a > best) {
            best = a;
            chosen = static_cast<int>(i);
        }
    }
    if (chosen < 0)
        chosen = GetPrimaryMonitorIndex(displays);

    // The union of all client areas when they form one gapless rectangle, else the chosen one.
    wxRect uni = displays[0].client_area;
    int64_t sum = 0;
    for (const auto& d : displays) {
        uni.Union(d.client_area);
        sum += area(d.client_area);
    }
    // Two 1920 x 1080 areas side by side match their union. A 40 px panel on one makes the sum
    // smaller, and mirrored displays make it larger; both fall back to the chosen display.
    const wxRect target = (area(uni) == sum) ? uni : displays[size_t(chosen)].client_area;

    // Shrinking comes first, so the shift from the right edge cannot pass the left one: width 800
    // at x 1500 in a 1920 px target at 0 moves to 1120.
    width = std::min(width, target.width);
    if (x < target.x)
        x = target.x;
    if (x + width > target.x + target.width)
        x = target.x + target.width - width;
    height = std::min(height, target.height);
    if (y < target.y)
        y = target.y;
    if (y + height > target.y + target.height)
        y = target.y + target.height - height;
}

void Fensterposition::fit_to_displays() { fit_to_displays(get_displays()); }
