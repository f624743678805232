#include "Objekt/Buttonformat.h"
#include "registry/Registry.h"
#include <cstdint>

namespace {

const char* const FARBSCHLUESSEL[4] = {"Button_but1_f1", "Button_but1_f2", "Button_but2_f1", "Button_but2_f2"};

struct Zahlschluessel
{
    const char* name;
    long Buttonformat::*feld;
};
const Zahlschluessel ZAHLSCHLUESSEL[8] = {
    {"Button_farbschema", &Buttonformat::farbschema},
    {"Button_align", &Buttonformat::align},
    {"Button_font_colour", &Buttonformat::font_colour},
    {"Button_font_size", &Buttonformat::font_size},
    {"Button_align_aktiv", &Buttonformat::align_aktiv},
    {"Button_font_colour_aktiv", &Buttonformat::font_colour_aktiv},
    {"Button_font_size_aktiv", &Buttonformat::font_size_aktiv},
    {"Button_auto_text", &Buttonformat::auto_text},
};

}  // namespace

void Buttonformat::speichern() const
{
    Registry reg;
    for (int i = 0; i < 4; ++i)
        reg.write_string(FARBSCHLUESSEL[i], farben[i].GetAsString(wxC2S_CSS_SYNTAX));
    for (const Zahlschluessel& z : ZAHLSCHLUESSEL)
        reg.write_string(z.name, wxString::Format("%ld", this->*z.feld));
}

bool Buttonformat::laden()
{
    Registry reg;
    for (int i = 0; i < 4; ++i) {
        const wxString v = reg.read_string(FARBSCHLUESSEL[i]);
        wxColour c;
        if (!v.empty() && c.Set(v))
            farben[i] = c;
    }
    bool schrift = false;
    for (const Zahlschluessel& z : ZAHLSCHLUESSEL) {
        const wxString v = reg.read_string(z.name);
        long n = 0;
        if (v.empty() || !v.ToLong(&n, 10) || n < INT32_MIN || n > INT32_MAX)
            continue;
        this->*z.feld = n;
        if (z.feld == &Buttonformat::font_size)
            schrift = true;
    }
    return schrift;
}
