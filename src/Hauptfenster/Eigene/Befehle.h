#pragma once
// The main window's command table. Every command of the menus and the tool bar
// is one row: its id, its handler and its enable rule. The part of the program
// that implements a command adds its row where it implements it, with a static
// Befehl_Eintrag, for example
//     const Befehl_Eintrag undo(Befehl::UNDO, &Befehl_Methode<&Hauptfenster_mein::on_Undo>,
//                               Freigabe::KEINE, Freigabe::IMMER, Befehlszustaende::UNDO);
// The main window binds the whole table in one loop and runs one update-UI pass
// over it; a command without a handler is kept disabled by the table.
#include <wx/defs.h>
#include <vector>

class Hauptfenster_mein;
class wxCommandEvent;

namespace Befehl {
// The command ids. A command's menu item and tool share its id.
enum Id : int {
    EXPORT_ALLE = 1000,
    // 1001-1004 and 1027: the families' own export commands, which their rows
    // in the family table name.
    MORSK_ZU_PONTOR = 1005,
    MORSK_ZU_LIRVO = 1006,
    LIRVO_ZU_PONTOR = 1007,
    LIRVO_ZU_MORSK = 1008,
    PONTOR_ZU_MORSK = 1009,
    PONTOR_ZU_LIRVO = 1010,
    SPRACHE_DEUTSCH = 1011,
    SPRACHE_ENGLISH = 1012,
    SPRACHE_FRANCAIS = 1013,
    SPRACHE_ITALIANO = 1014,
    SPRACHE_ESPANOL = 1015,
    SPRACHE_NEDERLANDS = 1016,
    SPRACHE_CESKY = 1017,
    SPRACHE_MAGYAR = 1018,
    SPRACHE_ROMANA = 1019,
    NEUES_PROJEKT = 1020,
    PROJEKT_LADEN = 1021,
    PROJEKT_SPEICHERN = 1022,
    PROJEKT_SCHLIESSEN = 1023,
    DAT_LADEN = 1024,
    DAT_AUSTAUSCHEN = 1025,
    PRUEFEN = 1026,
    SEITE_KOPIEREN = 1028,
    SEITE_EINFUEGEN = 1029,
    HINTERGRUND = 1030,
    VORLAGE_SPEICHERN = 1031,
    VORLAGE_BEARBEITEN = 1032,
    VORLAGE_EINFUEGEN = 1033,
    FORMAT_UEBERTRAGEN = 1034,
    RASTER = 1035,
    SELEKTIERBAR = 1036,
    ALIGN_LEFT = 1037,
    ALIGN_RIGHT = 1038,
    ALIGN_BOTTOM = 1039,
    ALIGN_TOP = 1040,
    CENTER_VERTICAL = 1041,
    CENTER_HORIZONTAL = 1042,
    DISTRIBUTE_VERTICAL = 1043,
    DISTRIBUTE_HORIZONTAL = 1044,
    // Commands of the menus only.
    SPEICHERN_UNTER = 1045,
    PROJEKTVERZEICHNIS = 1046,
    PROJEKTEINSTELLUNGEN = 1047,
    MELDUNGEN = 1048,
    VERALTETE_OBJEKTE = 1049,
    EXPORTIEREN = 1050,   // the export submenu
    KONVERTIEREN = 1051,  // the conversion submenu
    GRUNDEINSTELLUNGEN = 1052,
    BEENDEN = 1053,
    TEXTE_UEBERSETZEN = 1054,
    MANUAL = 1055,
    INFO = 1056,
    UNDO = wxID_UNDO,
    REDO = wxID_REDO,
};
}

// When a command's menu item or tool is enabled.
enum class Freigabe {
    KEINE,          // the command has no such control
    IMMER,          // the situation does not change it
    PROJEKT,        // with an open project
    SEITE,          // with a current page (the page tools)
    EXPORT,         // by its family's export state (enable_export); a menu item also with an open project
    DAT_AUSTAUSCH,  // while the project's function data may be exchanged
};

// What kind of row it is.
enum class Befehlsart {
    BEFEHL,      // a command: without a handler it stays disabled
    SCHALTER,    // a toggle tool whose state is read where it is used: it needs no handler
    UNTERMENUE,  // a submenu: disabled while none of its items has a handler
};

using Befehlshandler = void (*)(Hauptfenster_mein& fenster, wxCommandEvent& event);

// A handler that calls a method of the main window.
template <auto Methode>
void Befehl_Methode(Hauptfenster_mein& fenster, wxCommandEvent& event)
{
    (fenster.*Methode)(event);
}

struct Befehl_Zeile
{
    int id;
    Befehlshandler handler;  // null: not implemented yet
    Freigabe menue;          // of its menu item
    Freigabe werkzeug;       // of its tool
    int regel;               // update-UI rule of its tool (Befehlszustaende::Regel), -1 none
    Befehlsart art;

    bool hat_Handler() const { return handler != nullptr || art == Befehlsart::SCHALTER; }
};

class Befehl_Eintrag
{
public:
    Befehl_Eintrag(int id, Befehlshandler handler, Freigabe menue, Freigabe werkzeug, int regel = -1,
                   Befehlsart art = Befehlsart::BEFEHL);
};

// Rows that follow from another table (one export command per family export,
// say). A source is asked the first time the rows are read, when every static
// table of the program is complete, and again after lies_Befehlsquellen; it
// adds its rows to the list.
using Befehl_Quelle = void (*)(std::vector<Befehl_Zeile>& zeilen);

class Befehl_Quelle_Eintrag
{
public:
    explicit Befehl_Quelle_Eintrag(Befehl_Quelle quelle);
};

// Lets the sources be asked again at the next read: a window that is being
// made calls it, so that it sees the rows of families registered since
// (while no one holds a row or goes through the rows).
void lies_Befehlsquellen();

// The rows, ordered by id.
const std::vector<Befehl_Zeile>& get_Befehle();
// The row of an id; null when there is none.
const Befehl_Zeile* find_Befehl(int id);
