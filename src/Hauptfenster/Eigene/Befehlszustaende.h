#pragma once
// The rules of the main window's update-UI pass: from what is open and
// selected to the state of each tool or control.

namespace Befehlszustaende {

enum class Zustand { AN, AUS, UNVERAENDERT };

enum Regel {
    SIMULATOR,
    UNDO,
    REDO,
    VORLAGE_SPEICHERN,
    VORLAGE_BEARBEITEN,
    VORLAGE_EINFUEGEN,
    ZOOM_OUT,
    ZOOM_IN,
    ZOOM_FIT,
    ZOOM_SLIDER,
    ZOOM_TEXT,
    ZOOM_PROZENT,
    ALIGN_LEFT,
    ALIGN_RIGHT,
    ALIGN_BOTTOM,
    ALIGN_TOP,
    CENTER_VERTICAL,
    CENTER_HORIZONTAL,
    DISTRIBUTE_VERTICAL,
    DISTRIBUTE_HORIZONTAL,
    SELECTABLE,
    RASTER,
    HINTERGRUND,
    ANZAHL_REGELN
};

struct Lage
{
    bool projekt = false;          // a project is current
    int seiten = 0;                // pages of the current project
    bool aktuelle_seite = false;   // a current page exists
    bool textseite = false;        // the current page is a text page
    bool undo = false;             // its object list has an older snapshot
    bool redo = false;             // ... a newer snapshot
    int temp_gruppe_kinder = 0;    // children of a selected temporary selection group, else 0
    bool export_controller = false;  // tool 1003 enabled
    bool simulator_vorhanden = false;
};

Zustand regel(Regel r, const Lage& lage);

}
