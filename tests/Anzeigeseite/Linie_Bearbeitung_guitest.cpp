// A real polyline edited on a page with the mouse: grab an end, click corners
// in, Escape drops the end that follows the pointer; one undo step per click.
// The password entry of a text-page link line opens its dialog.
#include <gtest/gtest.h>
#include "Dialoge/Mylink_prop.h"
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Objekt/Linie_Obj.h"
#include "../Objekt/dialog_hook.h"
#include "seite_testhilfen.h"

using namespace seitentest;

namespace {
// Leaves out the state of the points, which the test checks on its own.
std::vector<std::pair<int, int>> punkte(const Linie_Obj& l)
{
    std::vector<std::pair<int, int>> p;
    for (const Linienpunkt& q : l.points)
        p.emplace_back(q.x, q.y);
    return p;
}
}

using LinieAufSeite = SeitenTest;

TEST_F(LinieAufSeite, CornersAreClickedInAndEscapeDropsTheFreeEnd)
{
    auto* l = new Linie_Obj(wxString());
    l->set_first_Point(50, 50);
    l->set_last_Point(150, 50);
    l->update_bounds();
    L()->add_Objekt(l, false);
    L()->select_Objekt(-1, false, true);

    // Two pixels below the line still hits it.
    seite->klicken(100, 52);  // selects the line
    // Pressing on the last point starts the mode in which this end follows the pointer. Releasing
    // the button does not leave the mode, so the moves that follow need no button held.
    seite->druecken(150, 50);
    EXPECT_EQ(seite->get_Editorzustand().Edit_Modus, 8);
    seite->loslassen(150, 50);
    EXPECT_EQ(seite->get_Editorzustand().Edit_Modus, 8);
    seite->maus(wxEVT_MOTION, 150, 110, false);
    EXPECT_EQ(punkte(*l).back(), std::make_pair(150, 50));
    seite->druecken(150, 110);
    seite->loslassen(150, 110);
    // The line is fetched from the selection again instead of through the first pointer, so the
    // check holds even if editing put another object in its place.
    auto* jetzt = dynamic_cast<Linie_Obj*>(seite->auswahl());
    ASSERT_TRUE(jetzt);
    EXPECT_EQ(punkte(*jetzt), (std::vector<std::pair<int, int>>{{50, 50}, {150, 50}, {150, 110}}));
    seite->maus(wxEVT_MOTION, 210, 110, false);
    seite->druecken(210, 110);
    seite->loslassen(210, 110);
    // The point clicked at 210, 110 goes with Escape, and the corner at 150, 110 stays as the new
    // end. Grab, clicks and Escape together leave two undo steps.
    seite->tippen(WXK_ESCAPE);
    EXPECT_EQ(seite->get_Editorzustand().Edit_Modus, 0);
    jetzt = dynamic_cast<Linie_Obj*>(seite->auswahl());
    ASSERT_TRUE(jetzt);
    EXPECT_EQ(punkte(*jetzt), (std::vector<std::pair<int, int>>{{50, 50}, {150, 50}, {150, 110}}));
    for (const Linienpunkt& p : jetzt->points)
        EXPECT_EQ(p.state, 1);
    EXPECT_EQ(L()->count_Undo(), 2);
}

TEST_F(LinieAufSeite, PasswordEntryOfATextPageLinkOpensTheDialog)
{
    auto* l = new Link_Obj_TextFo();
    // The shown edges are set by hand, as drawing would leave them, so that the right click finds
    // the link.
    l->x_l = l->shown_x_l = 0;
    l->x_r = l->shown_x_r = 124;
    l->y_o = 10;
    l->y_u = 30;
    L()->add_Objekt(l, false);
    seite->rechtsklick(20, 20);
    objtest::DialogHook hook([](wxDialog* d) {
        auto* dlg = dynamic_cast<Mylink_prop*>(d);
        EXPECT_TRUE(dlg);
        if (!dlg)
            return wxID_CANCEL;
        dlg->get_check_Passwort()->SetValue(true);
        dlg->get_text_Passwort()->SetValue("geheim");
        return wxID_OK;
    });
    seite->menue(26);
    EXPECT_EQ(hook.calls, 1);
    auto* neu = dynamic_cast<Link_Obj_TextFo*>(seite->auswahl());
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->Berechtigung, 3);
    // The link keeps the digest of the password, not the typed text.
    EXPECT_EQ(neu->PW_Digest, link_password_digest("geheim"));
    EXPECT_EQ(L()->count_Undo(), 1);
}
