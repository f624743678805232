/*
 * Keeps the registered page classes in one map under their stored type name; a Seitentyp_Eintrag
 * adds its class when constructed and removes it when destroyed, so a found pointer holds only
 * that long.
 */
#include "Anzeigeseite/Seitentypen.h"
#include <map>

namespace {

std::map<wxString, Seitentyp>& seitentypen()
{
    // Created on first use, since static entries elsewhere may register before this file's own
    // statics are initialised.
    static std::map<wxString, Seitentyp> t;
    return t;
}

}  // namespace

Seitentyp_Eintrag::Seitentyp_Eintrag(const char* t, int familie, Seiten_Lader lader, Seiten_Erzeuger erzeuger) : typ(t)
{
    static int zaehler = 0;
    seitentypen()[t] = {familie, lader, erzeuger, ++zaehler};
}

Seitentyp_Eintrag::~Seitentyp_Eintrag()
{
    seitentypen().erase(typ);
}

const Seitentyp* finde_Seitentyp(const wxString& typ)
{
    const auto it = seitentypen().find(typ);
    return it == seitentypen().end() ? nullptr : &it->second;
}

const Seitentyp* finde_Seitenerzeuger(int familie)
{
    const Seitentyp* gefunden = nullptr;
    // The map runs in name order, so the registration number decides.
    for (const auto& [name, t] : seitentypen())
        if (t.familie == familie && t.erzeuger && (!gefunden || t.reihenfolge > gefunden->reihenfolge))
            gefunden = &t;
    return gefunden;
}
