// The controller import's further bus values (M-Bus, Modbus, KNX, Trell bus),
// its fixed values and its system values. The bus members share one record
// procedure with the CAN-bus values; they differ only in their parameters.
#include "Basis/uebersetzt.h"
#include "DalvinDatDatei/DatDatei.h"
#include "Objekt/Gruppe_Obj.h"
#include "Trees/Reglerimport.h"
#include "Trees/myTrees.h"

namespace {
constexpr int FESTWERT_SATZ = 64;

enum class Satzart
{
    Eingang,       // kind at +3: 0 unused, 1 digital, 2 analog
    Ausgang,       // used mark at +3, kind at +14
    Trell_Ein,     // any kind but 0; the kind selects the designation keys
    Trell_Aus,     // used mark at +3
};

struct Busglied
{
    int kopf;  // index into the member's headers below
    bool ausgang_kopf;
    int eintrag, art, groesse;
    Satzart satzart;
    const char* zeile;
    const char* stamm;
    const char* spez;
};

// In the order the import offers them.
const Busglied Busglieder[] = {
    {0, false, 16, EEP_MBUS_EIN, 64, Satzart::Eingang, "MBus-Eingang %d\n", "MBUS", "MBUS"},
    {1, false, 19, EEP_MODBUS_EIN, 64, Satzart::Eingang, "ModBus-Eingang %d\n", "MOD", "MOD"},
    {1, true, 20, EEP_MODBUS_AUS, 48, Satzart::Ausgang, "ModBus-Ausgang %d\n", "MOD_OUT", "MOD_OUT"},
    {2, false, 17, EEP_KNX_EIN, 64, Satzart::Eingang, "KNX-Eingang %d\n", "KNX", "KNX"},
    {2, true, 18, EEP_KNX_AUS, 48, Satzart::Ausgang, "KNX-Ausgang %d\n", "KNX_OUT", "KNX_OUT"},
    {3, false, 10, EEP_TRELL_EIN, 64, Satzart::Trell_Ein, "Trell-Eingang %d\n", "Trell", "Trell"},
    // The Trell outputs share the inputs' special values.
    {3, true, 11, EEP_TRELL_AUS, 48, Satzart::Trell_Aus, "Trell-Ausgang %d\n", "Trell_OUT", "Trell"},
};

// The children of the last items added under `ids`: what each tree stored for
// it (a switch's own item, not the switch group that follows it).
Prototypen letzte_Objekte(const Baumliste& baeume, const Ids& ids)
{
    Prototypen p{};
    for (int t : {0, 2, 3, 4}) {
        if (!baeume[t] || !ids[size_t(t)].IsOk())
            continue;
        Katalogitem k = baeume[t]->GetLastChild(ids[size_t(t)]);
        const auto* g = k.IsOk() ? dynamic_cast<const Gruppe_Obj*>(baeume[t]->get_Objekt(k)) : nullptr;
        if (g && g->get_IsTemp() == 5)
            k = baeume[t]->GetPrevSibling(k);
        if (k.IsOk())
            p[size_t(t)] = baeume[t]->get_Objekt(k);
    }
    return p;
}
}  // namespace

wxString Reglerimport::bus_Bezeichnung(const Bezeichnerform& form, const Bussatz& s) const
{
    const int n = anzahl(form.liste, form.zaehl, form.pos, form.dezimal);
    return mit_Nummer(s.gruppe == n ? benutzer(s.index)
                                    : suche_Label(form.liste, wxString::Format(form.format, s.gruppe, s.index)),
                      s.nummer);
}

void Reglerimport::bus_Satz(const Ids& kopf, int i, const Bussatz& s, const Bezeichnerform* form, const char* zeile,
                            const wxString& stamm, const wxString& spez)
{
    schreibe(wxString::Format(zeile, i + 1));
    // A value kind without a designation rule shows only its number.
    const wxString bez = form ? bus_Bezeichnung(*form, s) : mit_Nummer(wxString(), s.nummer);
    const Ids satz = satzknoten(kopf, i + 1, bez, 5);
    wert_Satz(satz, stamm, spez, i, bez);
    schreibe("\n\n");
}

void Reglerimport::busse()
{
    // Headers: M-Bus, Modbus, KNX, Trell bus; each with its input and output header.
    const bool mbus = (dev_id == 136 && modell == 1) || dev_id == 141 || (dev_id == 145 && modell == 0);
    const bool modbus = bloecke[19] != 0;
    const bool knx = dev_id == 141 && modell == 2;
    const bool neu = version > 15;
    const bool ein_da[4] = {mbus, modbus, knx, true};
    const bool aus_da[4] = {false, modbus && neu, knx && neu, neu};
    static const char* const koepfe[4][3] = {
        {nullptr, wxTRANSLATE("M-Bus Eingang"), nullptr},
        {wxTRANSLATE("Modbus"), wxTRANSLATE("Modbus-Eingang"), wxTRANSLATE("Modbus-Ausgang")},
        {wxTRANSLATE("KNX"), wxTRANSLATE("KNX-Eingang"), wxTRANSLATE("KNX-Ausgang")},
        {wxTRANSLATE("Trell-Bus"), wxTRANSLATE("Trell-Eingang"), wxTRANSLATE("Trell-Ausgang")},
    };
    Ids ein[4], aus[4];
    for (int k = 0; k < 4; ++k) {
        if (!ein_da[k])
            continue;
        // M-Bus has no header of its own above its inputs.
        const Ids oben = koepfe[k][0] ? anhaengen(wurzel, uebersetzt(koepfe[k][0]), k == 3 ? 19 : 5, true) : wurzel;
        ein[k] = anhaengen(oben, uebersetzt(koepfe[k][1]), 5, true);
        if (aus_da[k])
            aus[k] = anhaengen(oben, uebersetzt(koepfe[k][2]), 5, true);
    }

    for (const Busglied& g : Busglieder) {
        if (!(g.ausgang_kopf ? aus_da[g.kopf] : ein_da[g.kopf]))
            continue;
        const Ids& kopf = g.ausgang_kopf ? aus[g.kopf] : ein[g.kopf];
        for (int i = 0; i < bloecke[g.eintrag]; ++i) {
            const Bussatz s = bussatz(g.art, i, g.groesse);
            const bool leer_bez = s.gruppe == 0 && s.index == 0 && s.nummer == 0;
            if (s.art == 0 && (g.satzart != Satzart::Ausgang || leer_bez))
                continue;
            Bezeichnerform trell{};
            const Bezeichnerform* form = nullptr;
            switch (g.satzart) {
            case Satzart::Eingang: form = s.art == 1 ? &Bezeichner_CANDE : s.art == 2 ? &Bezeichner_CANAE : nullptr; break;
            case Satzart::Ausgang: {
                const int art = lies(s.adresse, 14, DatEeprom::U8, g.groesse);
                form = art == 1 ? &Bezeichner_NWDIG : art == 2 ? &Bezeichner_NWANA : nullptr;
                break;
            }
            case Satzart::Trell_Ein: {
                const wxString zaehl = wxString::Format("TrellEing_Anzahl_Bez_%i", s.art);
                trell = {5, zaehl, zaehl.length() + 1, true, wxString::Format("TrellEing_%i_", s.art) + "%i_%02d"};
                form = &trell;
                break;
            }
            case Satzart::Trell_Aus: form = &Bezeichner_NWAllg; break;
            }
            bus_Satz(kopf, i, s, form, g.zeile, g.stamm, g.spez);
        }
    }
}

// ---- fixed values ----

void Reglerimport::fixwerte()
{
    const Ids kopf = anhaengen(wurzel, uebersetzt("Fixwerte"), 18, true);
    for (int i = 0; i < bloecke[12]; ++i) {
        const Bussatz s = bussatz(EEP_FESTWERT, i, FESTWERT_SATZ);
        if (s.art == 0)
            continue;
        schreibe(wxString::Format("Fixwert %d\n", i + 1));
        const int tabelle = lies(s.adresse, 6, DatEeprom::S8, FESTWERT_SATZ);
        // Kind 2 names its designation table; the other kinds take table 0.
        const wxString zaehl = wxString::Format("Fixw_Anzahl_Bez_%i_", s.art) +
                               (s.art == 2 ? wxString::Format("%02d", tabelle) : wxString("0"));
        const int n = anzahl(6, zaehl, 21, false, "Error #Bezeichner");
        wxString bez;
        if (s.gruppe == n)
            bez = benutzer(s.index);
        else
            bez = suche_Label(6, wxString::Format("Fixw_%i_", s.art) +
                                     (s.art == 2 ? wxString::Format("%d", tabelle) : wxString("0")) +
                                     wxString::Format("_%i_%02d", s.gruppe, s.index));
        bez = mit_Nummer(bez, s.nummer);
        const Ids satz = satzknoten(kopf, i + 1, bez, 3);

        Prototypen werte{}, bezeichnungen{};
        for (const wxString& z : wertvorlagen[0]) {
            if (!z.Contains("FIX_00"))
                continue;
            if (s.art == 1 || s.art == 2)
                wert_Items(z, bez, i, satz, false, werte);
            if (s.art == 1 || s.art == 3) {
                const wxString schalter = uebersetzt_Qztech(z.BeforeLast('\t') + "\t") + bez;
                schalter_Items(schalter, bez, i, voll, satz, nullptr, s.art == 1 ? 5 : 4, -1, -1);
                // A switch-only value offers its switch as the record's own object.
                if (s.art == 3)
                    werte = letzte_Objekte(baeume, satz);
            }
        }
        wertcode("FIX_BEZ_00", bez, i, satz, true, bezeichnungen);
        setze_Objekte(satz, werte, bezeichnungen);
        schreibe("\n\n");
    }
}

// ---- system values ----

void Reglerimport::systemwerte()
{
    static const char* const gruppen[][2] = {
        {"Systemwerte Allgemein\n", wxTRANSLATE("Allgemein")},
        {"Systemwerte Zeit\n", wxTRANSLATE("Zeit")},
        {"Systemwerte Datum\n", wxTRANSLATE("Datum")},
        {"Systemwerte Sonne\n", wxTRANSLATE("Sonne")},
        {"Elektrische Leistung\n", wxTRANSLATE("Elektrische Leistung")},
    };
    const Ids kopf = anhaengen(wurzel, uebersetzt("Systemwerte"), 21, true);
    const int anzahl_gruppen = dev_id == 139 || dev_id == 143 ? 5 : 4;
    for (int g = 0; g < anzahl_gruppen; ++g) {
        schreibe(gruppen[g][0]);
        const Ids gruppe = anhaengen(kopf, uebersetzt(gruppen[g][1]), 3, false);
        const wxString code = wxString::Format("SYS_%02d", g + 1);
        for (const wxString& z : wertvorlagen[0])
            if (z.Contains(code))
                parameter_Items(z, g, voll, gruppe, nullptr, -1, -1, -1);
        schreibe("\n\n");
    }
}
