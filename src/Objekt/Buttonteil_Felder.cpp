#include "Objekt/Buttonteil_Felder.h"

namespace {
// The four colours go through the format transfer of every button under the
// same keys; the scheme's key reads numbers by the family's rule (Buttonformat).
const Feld<Buttonfarben> buttonfarben_felder[] = {
    {"m_farbschema", &Buttonfarben::m_farbschema},
    {"m_button1_farbe1", &Buttonfarben::m_button1_farbe1, Formatschluessel("Button_but1_f1")},
    {"m_button1_farbe2", &Buttonfarben::m_button1_farbe2, Formatschluessel("Button_but1_f2")},
    {"m_button2_farbe1", &Buttonfarben::m_button2_farbe1, Formatschluessel("Button_but2_f1")},
    {"m_button2_farbe2", &Buttonfarben::m_button2_farbe2, Formatschluessel("Button_but2_f2")},
};
}  // namespace

const Feldliste<Buttonfarben> buttonfarben_liste(buttonfarben_felder);

Uebersetzbare_Felder Buttonteil::uebersetzbare_Texte(wxString& text)
{
    if (auto_text)
        return {};
    return {{&text, 33}, {&Text2, 33}};
}

void Buttonfarben::get_Farben(wxColour farben[4]) const
{
    farben[0] = m_button1_farbe1;
    farben[1] = m_button1_farbe2;
    farben[2] = m_button2_farbe1;
    farben[3] = m_button2_farbe2;
}
