// The rows of the function data commands; their handlers are Funktionsdatenbefehle.
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Befehle/Funktionsdatenbefehle.h"
#include "Basis/uebersetzt.h"

namespace {
// The id of the validation action, whose tool is a switch.
constexpr int WERKZEUG_PRUEFEN = 1026;

// The two values in frei are the release states of the menu item and of the tool, in that order.
// For "dat.laden" the menu item follows PROJEKT while the tool follows SEITE, so the two can
// differ. KEINE marks the side a command does not have: "dat.pruefen" has no text and exists only
// as a tool, "objekte.veraltet" has no picture and exists only in the menu. The ids 1024 to 1026
// also stand in Werkzeugbilder with the same picture names, so an id or picture changed here must
// be changed there too.
const Aktion_Eintrag funktionsdatenbefehle[] = {
    Aktion_Eintrag(Aktion("dat.laden", 1024)
                       .text(wxTRANSLATE("Funktionsdaten laden..."))
                       .taste("Ctrl-D")
                       .bild("tool_dat_load")
                       .tipp(wxTRANSLATE(".dat File laden..."))
                       .frei(Freigabe::PROJEKT, Freigabe::SEITE)
                       .handler(&Funktionsdatenbefehle::load_dat)),
    Aktion_Eintrag(Aktion("dat.austauschen", 1025)
                       .text({{wxTRANSLATE("Funktionsdaten austauschen")}, "..."})
                       .bild("tool_dat_exchange")
                       .frei(Freigabe::DAT_AUSTAUSCH, Freigabe::DAT_AUSTAUSCH)
                       .handler(&Funktionsdatenbefehle::exchange_dat)),
    Aktion_Eintrag(Aktion("dat.pruefen", WERKZEUG_PRUEFEN)
                       .tipp(wxTRANSLATE("Überprüfen, ob Objekte in aktuell geladenen Funktionsdaten vorhanden"))
                       .bild("tool_validate")
                       .haken()
                       .frei(Freigabe::KEINE, Freigabe::SEITE)
                       .handler(&Funktionsdatenbefehle::validate)),
    Aktion_Eintrag(Aktion("objekte.veraltet", 1049)
                       .text(wxTRANSLATE("Veraltete Objekte aktualisieren"))
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Funktionsdatenbefehle::update_veraltete_Objekte)),
};
}
