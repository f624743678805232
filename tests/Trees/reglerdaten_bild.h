#pragma once
// Controller function data images for the import's tests and benchmark,
// written as fixture text (DatFixture): writes addressed by block kind and
// record of the device's layout, and the largest image the import reads.
#include "DalvinDatDatei/EepromLayout.h"
#include <wx/string.h>
#include <initializer_list>
#include <vector>

namespace reglertest {

inline wxString U(const char* s)
{
    return wxString::FromUTF8(s);
}

inline std::vector<wxString> U(std::initializer_list<const char*> l)
{
    std::vector<wxString> r;
    for (const char* s : l)
        r.push_back(wxString::FromUTF8(s));
    return r;
}

// Image writes addressed by block kind and record of the device's layout.
class Bildtext
{
public:
    Bildtext(int geraet, int version, int modell = 0) : g(geraet), v(version), m(modell)
    {
        init_Eeprom_Layout(bloecke);
        set_Eeprom_Layout(g, m, v, bloecke);
        text = wxString::Format("device %d\nmodel %d\nversion %d\nu8 %d 5\n", g, m, v,
                                get_Eeprom_Adresse(bloecke, g, m, EEP_CAN_KNOTEN, 0, v));
    }
    // Bytes from the record's start.
    Bildtext& satz(int art, int index, std::initializer_list<int> bytes, int offset = 0)
    {
        text += wxString::Format("bytes %d", get_Eeprom_Adresse(bloecke, g, m, art, index, v) + offset);
        for (int b : bytes)
            text += wxString::Format(" %02X", b & 0xFF);
        text += "\n";
        return *this;
    }
    Bildtext& wort(int art, int index, int offset, const char* befehl, long wert)
    {
        text +=
            wxString::Format("%s %d %ld\n", befehl, get_Eeprom_Adresse(bloecke, g, m, art, index, v) + offset, wert);
        return *this;
    }
    Bildtext& name(int index, const char* n)
    {
        text +=
            wxString::Format("text16 %d ", get_Eeprom_Adresse(bloecke, g, m, EEP_BENUTZERBEZ, index, v)) + U(n) + "\n";
        return *this;
    }
    wxString text;

private:
    int g, v, m;
    uint8_t bloecke[EEPROM_BLOCKANZAHLEN];
};

// Device 135 in layout 21, every one of its 128 function records used, the
// kinds 1 to 45 in turn, with bytes spread over each record so that the kinds
// take their branches; sixteen inputs and outputs.
inline Bildtext geraet_gross()
{
    Bildtext b(135, 21);
    b.name(0, "Wohnzimmer").name(1, "Bad");
    for (int i = 0; i < 16; ++i) {
        b.satz(EEP_EINGANG, i, {i % 3, 1, i % 2, 1 + i % 3, i % 6});
        b.satz(EEP_AUSGANG, i, {0, 1, 0, 1 + i % 3});
    }
    for (int i = 0; i < 128; ++i) {
        b.satz(EEP_FUNKTION, i, {1 + i % 45}).wort(EEP_FUNKTION, i, 1, "u32", 5000 + i);
        b.satz(EEP_FUNKTION, i, {i % 2, i % 3, i % 4}, 5);
        for (int o = 16; o < 460; o += 11)
            b.satz(EEP_FUNKTION, i, {(i + o) % 3, (i * o) % 7 == 0 ? 1 : 0}, o);
        b.satz(EEP_FUNKTION, i, {2, 1, 3, 0, 1, 1, 2, 1}, 330);
    }
    return b;
}

}  // namespace reglertest
