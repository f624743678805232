#pragma once
// The bound controls of a property dialog, case by case through the real
// dialog: the object on a page, its dialog opened as the editor opens it
// (bearbeite_Eigenschaften), answered by a hook. An untouched OK files no
// step; the control set to a new value and OK give the property exactly that
// value in one undo step; undo brings the old value back.
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Objektliste.h"
#include "Objekt/dialog_hook.h"
#include "Objekt/objekt_testhilfen.h"
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <vector>

namespace objtest {

template <class D>
struct Bindungsfall
{
    const char* name;
    std::function<Objekt*()> neu;   // the object, as the page will own it
    const char* eigenschaft;        // the property the control is bound to
    std::function<void(D&)> setze;  // sets the control to `wert`
    Eigenschaftswert wert;
};

template <class D>
void pruefe_Bindungen(const std::vector<Bindungsfall<D>>& faelle)
{
    for (const Bindungsfall<D>& f : faelle) {
        SCOPED_TRACE(f.name);
        Testseite seite;
        Objekt* o = f.neu();
        seite.aktuell->set_first(o);
        const std::optional<Eigenschaftswert> alt = o->Eigenschaft(f.eigenschaft);
        ASSERT_TRUE(alt.has_value()) << f.eigenschaft;
        ASSERT_FALSE(*alt == f.wert) << "the case sets the value the object has";
        const int vorher = seite.aktuell->count_Undo();
        const auto oeffne = [&] { bearbeite_Eigenschaften(*o, seite.aktuell); };

        EXPECT_EQ(beantworte<D>(oeffne, [](D&) { return int(wxID_OK); }), 1);
        EXPECT_EQ(seite.aktuell->count_Undo(), vorher);
        EXPECT_TRUE(o->Eigenschaft(f.eigenschaft) == alt);

        EXPECT_EQ(beantworte<D>(oeffne,
                                [&](D& d) {
                                    f.setze(d);
                                    return int(wxID_OK);
                                }),
                  1);
        EXPECT_EQ(seite.aktuell->count_Undo(), vorher + 1);
        EXPECT_TRUE(o->Eigenschaft(f.eigenschaft) == f.wert);

        seite.aktuell->undo();
        ASSERT_NE(seite.aktuell->first, nullptr);
        EXPECT_TRUE(seite.aktuell->first->Eigenschaft(f.eigenschaft) == alt);
    }
}

}  // namespace objtest
