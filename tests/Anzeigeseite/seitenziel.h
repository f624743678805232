#pragma once
// The toolkit's drop target over a page's own placing object, as the page
// window makes one: the tests hand it what the toolkit would while something
// is dragged over the page and let go, and see what the page did.
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Fenster/AnzeigeseiteDropTarget.h"
#include <memory>

namespace seitentest {

// Null when the page takes no drops. The target shares the page's placing
// object (its snapshot and marks), so that targets made one after another
// for one drag see the same state.
inline std::unique_ptr<AnzeigeseiteDropTarget> ziel_der_Seite(const Anzeigeseite& seite)
{
    Seitendrop* ablage = seite.get_Seitendrop();
    return ablage ? std::make_unique<AnzeigeseiteDropTarget>(*ablage) : nullptr;
}

}  // namespace seitentest
