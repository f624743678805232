// The Mirsa room devices of a controller: one item per used slot with its
// designation value, input variables, parameters and output variables, and
// the sensors and output channels that some device types carry in their
// record. Their values are addressed through the controller's node with the
// subindex 128 + slot.
#include "Basis/uebersetzt.h"
#include "DalvinDatDatei/DatDatei.h"
#include "Trees/Baumobjekte.h"
#include "Trees/Definitionsdateien.h"
#include "Trees/Reglerimport.h"

namespace {
// The size of one slot's record, passed with each read as its bound: lies gives 0 for a field
// outside it.
constexpr int MIRSA_SATZ = 3840;
constexpr int MIRSA_SUBINDEX = 128;
constexpr int VARIABLEN_BASIS = 66;

// Where the input-variable records of a device type begin, behind the record's first 66 bytes.
int variablen_Versatz(int typ, int version)
{
    // Firmware versions moved the records: type 1 starts them at 66 + 25 = 91 above version 20, at
    // 90 for version 20 and at 71 below it. Types not listed start right at 66.
    switch (typ) {
    case 1: return version > 20 ? 25 : version == 20 ? 24 : 5;
    case 2: return version <= 12 ? 5 : 1;
    case 3: return version > 20 ? 28 : version == 20 ? 26 : 0;
    case 5: return 3;
    case 6: return version > 20 ? 2 : 0;
    case 7: return 32;
    case 8: return 120;
    case 9: return version > 20 ? 72 : 68;
    case 10: return 686;
    case 11: return 142;
    default: return 0;
    }
}

struct Sensortafel
{
    // `erster` is the offset of the first sensor in the device record; `korrektur` and `wert` are
    // the first sensor's value indices, from which later sensors count up in steps of 11 and 10.
    int typ, anzahl, erster, korrektur, wert;
};
const Sensortafel Sensoren[] = {
    {3, 1, 68, 0x28A7, 0x2D51},
    {8, 5, 66, 0x285A, 0x2D0B},
    {10, 2, 66, 0x285A, 0x2D0B},
    {11, 2, 68, 0x285A, 0x2D0B},
};
// The five sensors of type 8 start at 66 and end at 66 + 5 * 24 = 186, exactly where its input
// variables begin (66 + 120).
constexpr int SENSOR_SATZ = 24;

struct Kanaltafel
{
    // `modus` is the value index of the first channel's mode; each further channel lies 14 higher.
    int typ, anzahl, erster, modus;
};
const Kanaltafel Kanaele[] = {
    {10, 16, 185, 0x2884},
    {11, 2, 131, 0x2878},
};
// Only the first four bytes of a channel are read here, but the whole stride counts: the 16
// channels of type 10 run from 185 to 745, ahead of its input variables at 752.
constexpr int KANAL_SATZ = 35;

// A template line made here: code, index, lock, no value group, an empty field, label.
wxString vorlagenzeile(const wxString& code, int index, bool gesperrt, const wxString& label)
{
    // The index goes out as hex without a prefix, so 0x2D51 with the lock set gives the fields
    // code, 2d51, 1, 0, an empty one and the label.
    return wxString::Format("%s\t%x\t%d\t0\t\t", code, index, gesperrt ? 1 : 0) + label;
}
}  // namespace

void Reglerimport::mirsa_Geraete()
{
    if (bloecke[3] == 0)
        return;
    const Ids kopf = anhaengen(wurzel, uebersetzt("Mirsa-Geräte"), 16, true);
    for (int i = 0; i < bloecke[3]; ++i) {
        Mirsa m;
        m.i = i;
        m.adresse = adresse(EEP_MIRSA, i);
        // A slot outside the image also reads as 0 and so ends the loop like an empty one.
        m.typ = lies(m.adresse, 0, DatEeprom::S16, MIRSA_SATZ);
        // An empty slot ends the devices.
        if (m.typ == 0)
            break;
        m.fkt_id = lies(m.adresse, 2, DatEeprom::S32, MIRSA_SATZ);
        const int quelle = lies(m.adresse, 6, DatEeprom::U8, MIRSA_SATZ);
        const int bez_index = lies(m.adresse, 7, DatEeprom::U8, MIRSA_SATZ);
        const int bez_nummer = lies(m.adresse, 8, DatEeprom::U8, MIRSA_SATZ);
        m.basis = lies(m.adresse, 16, DatEeprom::U8, MIRSA_SATZ);
        // The value templates carry the type with two digits (Mirsa_PAR_03_1), whereas the keys of
        // designation list 7 below use it unpadded (Mirsa_3_5).
        m.tt = wxString::Format("%02d", m.typ);

        const wxString pruef = wxString::Format("Mirsa %i, # Spez. Bezeichner: ", m.typ);
        const wxString* z = erste(7, pruef);
        if (!z)
            throw "Unbekanntes Mirsa-Geraet";
        int wert = 0;
        // `wert` is only a check that two hex digits follow the key. The digits themselves stay as
        // the designation if neither branch below replaces them.
        m.bez = z->Mid(pruef.length(), 2);
        if (!parse_hex_byte(m.bez, &wert))
            throw "Error";
        wxString simple = *z;
        // A nonzero source takes the user's own text, and `simple` then remains the type's line
        // found above.
        if (quelle != 0) {
            m.bez = benutzer(bez_index);
        } else {
            const wxString key = wxString::Format("Mirsa_%i_%i", m.typ, bez_index);
            if (const wxString* d = erste(7, key)) {
                m.bez = uebersetzt_Qztech(label(*d, key));
                simple = *d;
            } else {
                // The search went through the whole list.
                simple = bezeichner[7].back();
            }
        }
        m.bez = mit_Nummer(m.bez, bez_nummer);
        m.name = voll + ": " + m.bez;
        schreibe("Mirsa: " + m.bez + "\n");

        const int subindex = MIRSA_SUBINDEX + i;
        fktObjekt fo(m.bez, voll, dat_numb, m.fkt_id, m.typ, subindex, knoten, dev_id);
        m.D = anhaengen(kopf, wxString::Format("%d: ", i + 1) + m.bez, 16, false, &fo);
        bezeichnungswert(m.D, m.bez, subindex, simple, m.fkt_id, m.typ);
        // The three branches must exist before the calls below, which append to them. Sensors and
        // channels come last, so their items follow those from the templates.
        m.E = anhaengen(m.D, uebersetzt("Eingangsvariablen"), 11, false);
        m.P = anhaengen(m.D, uebersetzt("Parameter"), 13, false);
        m.O = anhaengen(m.D, uebersetzt("Ausgangsvariablen"), 12, false);
        mirsa_Variablen(m);
        mirsa_Sensoren(m);
        mirsa_Kanaele(m);
    }
}

void Reglerimport::mirsa_Zeile(const Mirsa& m, const wxString& zeile, const Ids& eltern, const wxString& name)
{
    // No value groups are collected for a device, hence the null. `name` is the device's own or
    // that of a single sensor or channel.
    parameter_Items(zeile, MIRSA_SUBINDEX + m.i, name, eltern, nullptr, -1, m.fkt_id, m.typ);
}

void Reglerimport::mirsa_Variablen(const Mirsa& m)
{
    // For type 3 above version 20 the records start at 66 + 28 = 94; each matching template line
    // then uses up one of them.
    eingangsvariablen(0, "Mirsa_IN_" + m.tt, 1, m.adresse, VARIABLEN_BASIS + variablen_Versatz(m.typ, version),
                      MIRSA_SATZ, MIRSA_SUBINDEX + m.i, m.name, m.E, nullptr, m.fkt_id, m.typ);
    // The code may stand anywhere in a line, and every matching line is taken in list order, not
    // just the first.
    auto alle = [&](const wxString& code, const Ids& eltern) {
        for (const wxString& z : wertvorlagen[0])
            if (z.Contains(code))
                mirsa_Zeile(m, z, eltern, m.name);
    };
    alle("Mirsa_BASIS_01", m.P);
    // A set flag hides the further basic parameters and their switches.
    if (m.basis == 0) {
        alle("Mirsa_BASIS_02", m.P);
        for (const wxString& z : wertvorlagen[0])
            if (z.Contains("Mirsa_BASIS_03"))
                schalter_Items(z, wxString(), MIRSA_SUBINDEX + m.i, m.name, m.P, nullptr, 6, m.fkt_id, m.typ);
    }
    alle("Mirsa_PAR_" + m.tt + "_1", m.P);
    alle("Mirsa_OUT_" + m.tt + "_1", m.O);
}

void Reglerimport::mirsa_Sensoren(const Mirsa& m)
{
    // A type has at most one row; types without one get no sensor items.
    for (const Sensortafel& t : Sensoren) {
        if (t.typ != m.typ)
            continue;
        for (int j = 0; j < t.anzahl; ++j) {
            const int off = t.erster + SENSOR_SATZ * j;
            Eingangsdaten e;
            e.gruppe = lies(m.adresse, off, DatEeprom::U8, MIRSA_SATZ);
            e.index = lies(m.adresse, off + 1, DatEeprom::U8, MIRSA_SATZ);
            e.nummer = lies(m.adresse, off + 2, DatEeprom::U8, MIRSA_SATZ);
            // Kind, size and code are signed bytes, unlike the group, index and number before
            // them.
            e.typ = lies(m.adresse, off + 3, DatEeprom::S8, MIRSA_SATZ);
            e.groesse = lies(m.adresse, off + 4, DatEeprom::S8, MIRSA_SATZ);
            e.code = lies(m.adresse, off + 5, DatEeprom::S8, MIRSA_SATZ);
            wxString bez;
            // Skipping leaves j counting, so later sensors keep their own indices. A kind without
            // a designation count is passed over too, while for a channel it throws.
            if (e.typ == 0 || !eingangsbezeichnung(e, bez))
                continue;
            const wxString name = voll + ": " + bez;
            // The third sensor of type 8 (j = 2) has its value at 0x2D0B + 20 = 0x2D1F, locked,
            // and its correction at 0x285A + 22 = 0x2870, changeable.
            mirsa_Zeile(m, vorlagenzeile("Mirsa_OUT_" + m.tt + "_1", t.wert + 10 * j, true, bez), m.O, name);
            // A digital sensor has nothing to correct.
            if (e.typ != 1)
                mirsa_Zeile(m,
                            vorlagenzeile("Mirsa_PAR_" + m.tt + "_1", t.korrektur + 11 * j, false,
                                          tr8("Sensorkorrektur", "Qztech") + " - " + bez),
                            m.P, name);
        }
    }
}

void Reglerimport::mirsa_Kanaele(const Mirsa& m)
{
    for (const Kanaltafel& t : Kanaele) {
        if (t.typ != m.typ)
            continue;
        for (int j = 0; j < t.anzahl; ++j) {
            const int off = t.erster + KANAL_SATZ * j;
            const int gruppe = lies(m.adresse, off, DatEeprom::U8, MIRSA_SATZ);
            const int index = lies(m.adresse, off + 1, DatEeprom::U8, MIRSA_SATZ);
            const int nummer = lies(m.adresse, off + 2, DatEeprom::U8, MIRSA_SATZ);
            const int art = lies(m.adresse, off + 3, DatEeprom::U8, MIRSA_SATZ);
            // Kind 0 marks an unused channel; it must be left out before ausgangsbezeichnung,
            // which throws for a kind without a count.
            if (art == 0)
                continue;
            const wxString bez = ausgangsbezeichnung(art, gruppe, index, nummer);
            const wxString name = voll + ": " + bez;
            // Each channel gets its own node under the input variables, since its lines carry the
            // Mirsa_IN code.
            const Ids kanal = anhaengen(m.E, bez, 3, false);
            // The second channel of type 11 has its mode at 0x2878 + 14 = 0x2886 and its manual
            // value right after it, at 0x2887.
            const int modus = t.modus + 14 * j;
            const wxString code = "Mirsa_IN_" + m.tt + "_1";
            mirsa_Zeile(m, vorlagenzeile(code, modus, false, tr8("Modus", "Qztech")), kanal, name);
            // Kinds 4 and 5 can be driven by hand.
            if (art == 4 || art == 5)
                mirsa_Zeile(m, vorlagenzeile(code, modus + 1, false, tr8("Wert Handbetrieb", "Qztech")), kanal, name);
        }
    }
}
