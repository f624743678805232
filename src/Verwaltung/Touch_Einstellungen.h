#pragma once
// The touch display's settings and alarm messages of a project, as the
// start files take them (Geraetedateien/Touch_Startdateien.h).
#include "Geraetedateien/Touch_Startdateien.h"
#include <cstdint>
#include <vector>

class GlobaleEinstellungen;

namespace touchstart {

Geraeteeinstellungen Geraeteeinstellungen_von(const GlobaleEinstellungen& e);
// The project's 32 alarm messages in their order.
std::vector<Meldung> Meldungen_von(const GlobaleEinstellungen& e);

// "settings.ct" and "messages.ct" of the project's settings.
std::vector<uint8_t> build_settings_ct(const GlobaleEinstellungen& e);
std::vector<uint8_t> build_messages_ct(const GlobaleEinstellungen& e, const std::vector<Meldungsziel>& seiten,
                                       bool startbild);

}  // namespace touchstart
