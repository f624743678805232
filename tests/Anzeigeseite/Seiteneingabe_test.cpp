// The toolkit's mouse and key events as the records a page takes.
#include <gtest/gtest.h>
#include "Anzeigeseite/Fenster/Seiteneingabe.h"
#include <wx/event.h>

namespace Seiteneingabe_test {

// The first event sets left and right but not the middle button, Ctrl and Shift but not Alt, so a
// field filled from the wrong neighbour shows up.
TEST(Seiteneingabe, AMouseEventKeepsPositionButtonsModifiersAndWheel)
{
    wxMouseEvent e(wxEVT_MOUSEWHEEL);
    e.SetPosition(wxPoint(-7, 1234));
    e.m_leftDown = true;
    e.m_rightDown = true;
    e.SetControlDown(true);
    e.SetShiftDown(true);
    // Rotation and delta arrive unscaled: -240 at a delta of 120 stays -240, not -2 notches.
    e.m_wheelRotation = -240;
    e.m_wheelDelta = 120;
    e.m_wheelAxis = wxMOUSE_WHEEL_HORIZONTAL;
    const Mauseingabe m = Mauseingabe_aus(e);
    EXPECT_EQ(m.x, -7);
    EXPECT_EQ(m.y, 1234);
    EXPECT_TRUE(m.Links_gedrueckt);
    EXPECT_FALSE(m.Mitte_gedrueckt);
    EXPECT_TRUE(m.Rechts_gedrueckt);
    EXPECT_TRUE(m.Strg);
    EXPECT_FALSE(m.Alt);
    EXPECT_TRUE(m.Shift);
    EXPECT_EQ(m.Rad_Drehung, -240);
    EXPECT_EQ(m.Rad_Delta, 120);
    EXPECT_EQ(m.Rad_Achse, Mauseingabe::Radachse::waagrecht);

    // The complement of the first event: middle button and Alt. Its wheel axis is left unset and
    // must come out as vertical.
    wxMouseEvent ohne(wxEVT_MOTION);
    ohne.m_middleDown = true;
    ohne.SetAltDown(true);
    const Mauseingabe n = Mauseingabe_aus(ohne);
    EXPECT_FALSE(n.Links_gedrueckt);
    EXPECT_TRUE(n.Mitte_gedrueckt);
    EXPECT_FALSE(n.Strg);
    EXPECT_TRUE(n.Alt);
    EXPECT_EQ(n.Rad_Achse, Mauseingabe::Radachse::senkrecht);
}

TEST(Seiteneingabe, AKeyEventKeepsCodeCharacterAndModifiers)
{
    wxKeyEvent e(wxEVT_KEY_DOWN);
    e.m_keyCode = WXK_NUMPAD_ENTER;
    // A character unrelated to the key code, so that a conversion deriving one from the other
    // fails.
    e.m_uniChar = 0x00e4;
    e.SetAltDown(true);
    const Tasteneingabe t = Tasteneingabe_aus(e);
    EXPECT_EQ(t.Code, WXK_NUMPAD_ENTER);
    EXPECT_EQ(t.Unicode, 0x00e4);
    EXPECT_FALSE(t.Strg);
    EXPECT_TRUE(t.Alt);
    EXPECT_FALSE(t.Shift);

    // Ctrl and Shift without Alt, the reverse of the event above, on a key release instead of a
    // press.
    wxKeyEvent strg(wxEVT_KEY_UP);
    strg.m_keyCode = 'Z';
    strg.SetControlDown(true);
    strg.SetShiftDown(true);
    const Tasteneingabe u = Tasteneingabe_aus(strg);
    EXPECT_EQ(u.Code, 'Z');
    EXPECT_TRUE(u.Strg);
    EXPECT_TRUE(u.Shift);
}

}  // namespace Seiteneingabe_test
