/*
 * Decides from the given Lage alone, without reading any window or project, so equal input gives
 * an equal answer. UNVERAENDERT tells the caller to leave the control in whatever state it has.
 */
#include "Hauptfenster/Eigene/Befehlszustaende.h"

namespace Befehlszustaende {
namespace {
Zustand an_wenn(bool b)
{
    return b ? Zustand::AN : Zustand::AUS;
}
}

Zustand regel(Regel r, const Lage& l)
{
    switch (r) {
    case SIMULATOR:
        return an_wenn(l.projekt && l.export_controller && l.simulator_vorhanden);
    case UNDO:
        return an_wenn(l.aktuelle_seite && l.undo);
    case REDO:
        return an_wenn(l.aktuelle_seite && l.redo);
    case VORLAGE_SPEICHERN:
    case ZOOM_OUT:
    case ZOOM_IN:
    case ZOOM_FIT:
    case ZOOM_SLIDER:
    case ZOOM_TEXT:
    case ZOOM_PROZENT:
        if (!l.projekt)
            return Zustand::AUS;
        // A project without pages gives no verdict here; only a missing project switches these
        // off.
        return l.seiten > 0 ? Zustand::AN : Zustand::UNVERAENDERT;
    case VORLAGE_BEARBEITEN:
    case VORLAGE_EINFUEGEN:
        return an_wenn(l.projekt);
    case ALIGN_LEFT:
    case ALIGN_RIGHT:
    case ALIGN_BOTTOM:
    case ALIGN_TOP:
    case CENTER_VERTICAL:
    case CENTER_HORIZONTAL:
        return an_wenn(l.aktuelle_seite && !l.textseite && l.temp_gruppe_kinder >= 2);
    case DISTRIBUTE_VERTICAL:
    case DISTRIBUTE_HORIZONTAL:
        // Distributing needs an object between two others: a group of 2 on a drawing page can be
        // aligned but gets AUS here.
        return an_wenn(l.aktuelle_seite && l.temp_gruppe_kinder >= 3);
    case SELECTABLE:
    case HINTERGRUND:
        // This rule can switch off but never on.
        return (l.aktuelle_seite && l.textseite) ? Zustand::AUS : Zustand::UNVERAENDERT;
    case RASTER:
        if (!l.aktuelle_seite)
            return Zustand::UNVERAENDERT;
        return an_wenn(!l.textseite);
    case ANZAHL_REGELN:
        break;
    }
    return Zustand::UNVERAENDERT;
}
}
