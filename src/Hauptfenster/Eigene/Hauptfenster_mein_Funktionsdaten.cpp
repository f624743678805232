// The rows of the function data commands; their handlers are Funktionsdatenbefehle.
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Befehle/Funktionsdatenbefehle.h"

namespace {
const Befehl_Eintrag funktionsdatenbefehle[] = {
    {Befehl::DAT_LADEN, &Funktionsdatenbefehle::load_dat, Freigabe::PROJEKT, Freigabe::SEITE},
    {Befehl::DAT_AUSTAUSCHEN, &Funktionsdatenbefehle::exchange_dat, Freigabe::DAT_AUSTAUSCH, Freigabe::DAT_AUSTAUSCH},
    {Befehl::PRUEFEN, &Funktionsdatenbefehle::validate, Freigabe::KEINE, Freigabe::SEITE},
    {Befehl::VERALTETE_OBJEKTE, &Funktionsdatenbefehle::update_veraltete_Objekte, Freigabe::PROJEKT, Freigabe::KEINE},
};
}
