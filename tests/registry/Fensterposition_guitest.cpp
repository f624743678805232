/*
 * Reads a real frame into a record that starts maximised with the different rectangle 1, 2, 3, 4,
 * so a field left unwritten shows.
 */
#include <gtest/gtest.h>
#include "registry/Fensterposition.h"
#include <wx/frame.h>

TEST(ReadFromWindow, TakesPositionAndSizeOfNormalWindow)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "t", wxPoint(50, 60), wxSize(400, 300));
    Fensterposition p({1, 2}, {3, 4}, true);
    p.read_from_window(frame);
    EXPECT_FALSE(p.maximised);
    // Compared with what the frame reports, since the window system may not grant the requested
    // rectangle.
    EXPECT_EQ(wxRect(p.x, p.y, p.width, p.height), wxRect(frame->GetPosition(), frame->GetSize()));
    EXPECT_NE(wxRect(p.x, p.y, p.width, p.height), wxRect(1, 2, 3, 4));
    frame->Destroy();
}
