#include "Anzeigeseite/Lirvo_Klassen.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objekt.h"

namespace lirvo {

// The touch texts, values and buttons and the interface-device texts come
// with their own classes; until a class is part of the program no object can
// be of it.
bool ist_Text(const Objekt*) { return false; }
bool ist_Wert(const Objekt*) { return false; }
bool ist_Button(const Objekt*) { return false; }
bool ist_Linie(const Objekt* o) { return dynamic_cast<const Linie_Obj*>(o) != nullptr; }
bool ist_Pontor_Text(const Objekt*) { return false; }
bool ist_Wertbild(const Objekt*) { return false; }

void auf_Seite_setzen(Objekt*) {}
void save_Format(Objekt* o)
{
    if (auto* l = dynamic_cast<Linie_Obj*>(o))
        l->save_Format();
}

void apply_Format(Objekt* o)
{
    if (auto* l = dynamic_cast<Linie_Obj*>(o))
        l->apply_Format();
}

bool ist_Link(const Objekt* o)
{
    return dynamic_cast<const LinkObj*>(o) != nullptr;
}

bool lese_Text(const Objekt*, touchdatei::Touchtext&) { return false; }
bool lese_Wert(const Objekt*, touchdatei::Touchwert&) { return false; }
bool lese_Button(const Objekt*, touchdatei::Touchbutton&) { return false; }

}  // namespace lirvo
