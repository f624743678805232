#include "Anzeigeseite/Lirvo_Klassen.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Objekt.h"

namespace lirvo {

// The touch texts, values and buttons, the polyline and the interface-device
// texts come with their own classes; until a class is part of the program no
// object can be of it.
bool ist_Text(const Objekt*) { return false; }
bool ist_Wert(const Objekt*) { return false; }
bool ist_Button(const Objekt*) { return false; }
bool ist_Linie(const Objekt*) { return false; }
bool ist_Pontor_Text(const Objekt*) { return false; }
bool ist_Wertbild(const Objekt*) { return false; }

void auf_Seite_setzen(Objekt*) {}
void save_Format(Objekt*) {}
void apply_Format(Objekt*) {}

bool ist_Link(const Objekt* o)
{
    const auto* l = dynamic_cast<const Link_Basis*>(o);
    return l && l->get_Linkart() == Link_Basis::LINKFLAECHE;
}

bool lese_Text(const Objekt*, touchdatei::Touchtext&) { return false; }
bool lese_Wert(const Objekt*, touchdatei::Touchwert&) { return false; }
bool lese_Button(const Objekt*, touchdatei::Touchbutton&) { return false; }

}  // namespace lirvo
