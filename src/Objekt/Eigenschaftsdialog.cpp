#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Objekt.h"
#include <wx/debug.h>
#include <unordered_map>

namespace {
std::unordered_map<std::type_index, Eigenschaftsdialog_Eintrag::Dialog>& dialoge()
{
    static std::unordered_map<std::type_index, Eigenschaftsdialog_Eintrag::Dialog> d;
    return d;
}
}

Eigenschaftsdialog_Eintrag::Eigenschaftsdialog_Eintrag(std::type_index klasse, Dialog dialog)
{
    const bool neu = dialoge().emplace(klasse, std::move(dialog)).second;
    wxASSERT_MSG(neu, "properties dialog registered twice for one class");
    (void)neu;
}

Eigenschaftsdialog_Klassen::Eigenschaftsdialog_Klassen(Dialog dialog, std::initializer_list<Klasse_im_Modus> klassen)
{
    for (const Klasse_im_Modus& k : klassen)
        Eigenschaftsdialog_Eintrag(k.klasse, [dialog, modus = k.modus](Objekt& o, Objektliste* liste) {
            dialog(o, liste, modus);
        });
}

bool hat_Eigenschaftsdialog(const Objekt& objekt)
{
    return dialoge().count(std::type_index(typeid(objekt))) != 0;
}

void bearbeite_Eigenschaften(Objekt& objekt, Objektliste* liste)
{
    const auto d = dialoge().find(std::type_index(typeid(objekt)));
    if (d != dialoge().end())
        d->second(objekt, liste);
}
