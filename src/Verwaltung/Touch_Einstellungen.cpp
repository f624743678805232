/*
 * Bridges the project-wide settings and the start-file builders of touchstart, which work on small
 * structures of their own. The two conversions copy values out of GlobaleEinstellungen, and the
 * two builders taking the settings convert first and then pass on to the overloads of the same
 * name.
 */
#include "Verwaltung/Touch_Einstellungen.h"
#include "Verwaltung/GlobaleEinstellungen.h"

namespace touchstart {

Geraeteeinstellungen Geraeteeinstellungen_von(const GlobaleEinstellungen& e)
{
    Geraeteeinstellungen g;
    g.CAN_Knoten = e.CAN_Knoten;
    g.Backlight_Timeout = e.Backlight_Timeout;
    g.Backlight_Brightness = e.Backlight_Brightness;
    g.Sensorkorrektur = e.Sensorkorrektur;
    g.Sprache_Lirvo = e.Sprache_Lirvo;
    g.Colour_Wochentagszuordnung = e.Colour_Wochentagszuordnung;
    return g;
}

std::vector<Meldung> Meldungen_von(const GlobaleEinstellungen& e)
{
    std::vector<Meldung> m(ANZAHL_MELDUNGEN);
    // The settings hold a message as eight parallel arrays; index i of each makes message i,
    // filled by position.
    for (int i = 0; i < ANZAHL_MELDUNGEN; ++i)
        m[i] = {e.Meldung_AD[i],       e.Meldung_Knoten[i], e.Meldung_NWAusgang[i], e.Meldung_Bed[i],
                e.Meldung_Bed_Wert[i], e.Meldung_Aktion[i], e.Meldung_Einheit[i],   e.Meldung_UID[i]};
    return m;
}

std::vector<uint8_t> build_settings_ct(const GlobaleEinstellungen& e)
{
    // The converted argument type selects the other overload.
    return build_settings_ct(Geraeteeinstellungen_von(e));
}

std::vector<uint8_t> build_messages_ct(const GlobaleEinstellungen& e, const std::vector<Meldungsziel>& seiten,
                                       bool startbild)
{
    return build_messages_ct(Meldungen_von(e), seiten, startbild);
}

}  // namespace touchstart
