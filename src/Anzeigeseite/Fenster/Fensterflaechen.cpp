/*
 * Finds a page's windows by casting the model's window-free objects; a null pointer or an object
 * without a window leads to the fallback or to null.
 */
#include "Anzeigeseite/Fenster/Fensterflaechen.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include <wx/window.h>

wxWindow* Flaechenfenster(const Anzeigeseite& seite)
{
    auto* flaeche = dynamic_cast<const Fensterflaeche*>(Seitenflaeche_von(seite.get_Projekt()));
    return flaeche ? flaeche->get_Fenster() : nullptr;
}

wxWindow* Dialogeltern(const Anzeigeseite& seite)
{
    if (auto* fenster = dynamic_cast<wxWindow*>(seite.get_Ansicht()))
        return fenster;
    return Flaechenfenster(seite);
}
