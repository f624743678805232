#include "Objekt/Objektkonvertierung.h"
#include "Objekt/Objekt.h"
#include <wx/debug.h>
#include <map>
#include <utility>

namespace {

using Schluessel = std::pair<std::type_index, int>;

// Function-local so that rows registered from other files' static
// initialisers never meet an unconstructed table.
std::map<Schluessel, Objektkonverter>& tabelle_Objektkonvertierung()
{
    static std::map<Schluessel, Objektkonverter> t;
    return t;
}

}  // namespace

Objektkonverter_Eintrag::Objektkonverter_Eintrag(const std::type_info& q, int ziel, Objektkonverter konverter)
    : quelle(q), zielfamilie(ziel)
{
    const bool neu = tabelle_Objektkonvertierung().emplace(Schluessel(quelle, zielfamilie), konverter).second;
    wxASSERT_MSG(neu, "one converter per class and family");
    (void)neu;
}

Objektkonverter_Eintrag::~Objektkonverter_Eintrag()
{
    tabelle_Objektkonvertierung().erase(Schluessel(quelle, zielfamilie));
}

Objektkonverter finde_Objektkonverter(const Objekt& o, int zielfamilie)
{
    const auto it = tabelle_Objektkonvertierung().find(Schluessel(std::type_index(typeid(o)), zielfamilie));
    return it == tabelle_Objektkonvertierung().end() ? nullptr : it->second;
}
