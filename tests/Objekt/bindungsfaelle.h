#pragma once
// The bound controls of a property dialog as a table of cases, each run
// through the real dialog (bindung_testhilfe.h): an untouched OK files no
// step and keeps the property; the control set to a new value and OK give
// the property exactly that value in one undo step; undo brings the old
// value back.
#include "Objekt/bindung_testhilfe.h"
#include <functional>
#include <memory>
#include <vector>

namespace objtest {

template <class D>
struct Bindungszeile
{
    const char* name;
    std::function<Objekt*()> neu;   // the object, as the page will own it
    const char* eigenschaft;        // the property the control is bound to
    std::function<void(D&)> setze;  // sets the control to `wert`
    Eigenschaftswert wert;
};

template <class D>
void pruefe_Bindungen(const std::vector<Bindungszeile<D>>& faelle)
{
    for (const Bindungszeile<D>& f : faelle) {
        const auto neu = [&f] { return std::unique_ptr<Objekt>(f.neu()); };
        pruefe_Bindung<D>({f.name, neu, f.eigenschaft, [](D&) {}, std::nullopt}, {});
        pruefe_Bindung<D>({f.name, neu, f.eigenschaft, f.setze, f.wert}, {});
    }
}

}  // namespace objtest
