#include "Anzeigeseite/Seitendialog.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include <wx/debug.h>
#include <unordered_map>

namespace {
std::unordered_map<std::type_index, Seitendialog_Eintrag::Dialog>& dialoge_Seitendialog()
{
    static std::unordered_map<std::type_index, Seitendialog_Eintrag::Dialog> d;
    return d;
}
}

Seitendialog_Eintrag::Seitendialog_Eintrag(std::type_index klasse, Dialog dialog)
{
    const bool neu = dialoge_Seitendialog().emplace(klasse, std::move(dialog)).second;
    wxASSERT_MSG(neu, "page dialog registered twice for one class");
    (void)neu;
}

int bearbeite_Seite(Anzeigeseite& seite, int modus)
{
    const auto d = dialoge_Seitendialog().find(std::type_index(typeid(seite)));
    return d != dialoge_Seitendialog().end() ? d->second(seite, modus) : 0;
}
