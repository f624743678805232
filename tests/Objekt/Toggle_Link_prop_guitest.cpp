// The property commands of the value-dependent link area and interface-device
// text: the dialog in their mode is filled from the object and OK writes back
// with one undo step.
#include <gtest/gtest.h>
#include <functional>
#include "Dialoge/MyToggle_Obj_prop.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Toggle_Link.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "dialog_hook.h"
#include "objekt_testhilfen.h"

namespace Toggle_Link_prop_guitest {

namespace {
int oeffne(Toggle_Link& l, Objektliste* liste, std::function<int(MyToggle_Obj_prop&)> antwort)
{
    // The hook has to exist before the command runs, because the modal dialog opens and is
    // answered inside that call. Returning calls lets a test see that exactly one dialog came up.
    objtest::DialogHook hook([&](wxDialog* d) { return antwort(*dynamic_cast<MyToggle_Obj_prop*>(d)); });
    bearbeite_Eigenschaften(l, liste);
    return hook.calls;
}
}  // namespace

TEST(ToggleLinkProperties, FillsTheLinkModeAndOkWritesAllTenEntriesWithOneStep)
{
    objtest::Testseite seite;
    auto* l = new Toggle_Link();
    // anz is 3, yet slots 5 and 7 hold data as well: the dialog works on all ten slots, so data
    // past the count must reach it and survive.
    l->anz = 3, l->typ = 0, l->preview = 1, l->can_bez = "Wert";
    l->values[0] = 10, l->values[1] = 20, l->values[5] = 55;
    l->Links[0].Ziel = 2, l->Links[2].Ziel = 5, l->Links[7].Ziel = 8;
    l->Links[2].Pfad = "p";
    seite.aktuell->set_first(l);
    const int vorher = seite.aktuell->count_Undo();

    EXPECT_EQ(oeffne(*l, seite.aktuell,
                     [](MyToggle_Obj_prop& d) {
                         EXPECT_EQ(d.get_dialog_mode(), 3);
                         EXPECT_EQ(d.get_anz(), 3);
                         EXPECT_EQ(d.get_preview(), 1);
                         EXPECT_EQ(d.get_value(0), 10);
                         EXPECT_EQ(d.get_value(1), 20);
                         EXPECT_EQ(d.state_links[2].Ziel, 5);
                         EXPECT_EQ(d.state_links[2].Pfad, "p");
                         EXPECT_EQ(d.state_links[7].Ziel, 8);
                         // A page that is not a device page offers no targets.
                         EXPECT_EQ(d.choice_link->GetCount(), 0u);
                         // The dialog edits its own copies. Target 0 is set to 4 here and the
                         // object still has 2 after Cancel.
                         d.state_links[0].Ziel = 4;
                         return int(wxID_CANCEL);
                     }),
              1);
    EXPECT_EQ(l->Links[0].Ziel, 2);
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher);

    // OK with nothing changed must not add an undo step, or the user would have to undo a change
    // that is not visible.
    oeffne(*l, seite.aktuell, [](MyToggle_Obj_prop&) { return int(wxID_OK); });
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher);

    // Two targets change in one dialog, one of them in state 9 far beyond the count of 3; both
    // arrive together under a single undo step.
    oeffne(*l, seite.aktuell, [](MyToggle_Obj_prop& d) {
        d.state_links[1].Ziel = 3;
        d.state_links[9].Ziel = 6;
        return int(wxID_OK);
    });
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher + 1);
    // The object is fetched from the page's list again, so the checks look at what the page now
    // holds and not at the old pointer.
    auto* neu = dynamic_cast<Toggle_Link*>(seite.aktuell->first);
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->Links[1].Ziel, 3);
    EXPECT_EQ(neu->Links[9].Ziel, 6);
    EXPECT_EQ(neu->Links[2].Pfad, "p");
    EXPECT_EQ(neu->values[0], 10);
    EXPECT_EQ(neu->values[5], 55);
}

TEST(ToggleTextProperties, InterfaceDeviceTextModeAndOkWritesTheEntriesWithOneStep)
{
    objtest::Testseite seite;
    auto* t = new Toggle_Text_Obj();
    t->anz = 3;
    t->entries[1].Text = "eins";
    t->entries[8].Text = "acht";
    seite.aktuell->set_first(t);
    const int vorher = seite.aktuell->count_Undo();
    // Text objects open the same dialog class in mode 1, where link areas use 3. State 8 lies past
    // the count of 3 and is filled in all the same. Here OK follows without an edit, so the undo
    // count stays.
    objtest::DialogHook leer([](wxDialog* d) {
        auto* dlg = dynamic_cast<MyToggle_Obj_prop*>(d);
        EXPECT_EQ(dlg->get_dialog_mode(), 1);
        EXPECT_EQ(dlg->state_texts[1].Text, "eins");
        EXPECT_EQ(dlg->state_texts[8].Text, "acht");
        return int(wxID_OK);
    });
    bearbeite_Eigenschaften(*t, seite.aktuell);
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher);
}

TEST(ToggleTextProperties, ChangedStateTextTakesOneUndoStep)
{
    objtest::Testseite seite;
    auto* t = new Toggle_Text_Obj();
    // preview 1 makes the edited state 1 the one on show. State 9 is beyond the default count of 2
    // and is still written, in the same step.
    t->preview = 1;
    seite.aktuell->set_first(t);
    const int vorher = seite.aktuell->count_Undo();
    objtest::DialogHook hook([](wxDialog* d) {
        auto* dlg = dynamic_cast<MyToggle_Obj_prop*>(d);
        dlg->state_texts[1].Text = "neu";
        dlg->state_texts[9].Text = "neun";
        return int(wxID_OK);
    });
    bearbeite_Eigenschaften(*t, seite.aktuell);
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher + 1);
    auto* neu = dynamic_cast<Toggle_Text_Obj*>(seite.aktuell->first);
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->entries[1].Text, "neu");
    EXPECT_EQ(neu->entries[9].Text, "neun");
}

}  // namespace Toggle_Link_prop_guitest
