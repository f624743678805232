/*
 * Sorts the objects of a controller page by run-time class and builds the page's rules on those
 * tests. The same text, value and button tests serve the template-text reader and the drop rules,
 * so changing one shifts both. The reader is registered during static initialisation, before any
 * page asks for a translation.
 */
#include "Familien/Morsk/Morsk_Klassen.h"
#include "Anzeigeseite/Familien_Id.h"
#include "Anzeigeseite/Seitenregeln.h"
#include "Anzeigeseite/Vorlagentexte.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Klassenzugehoerigkeit.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/PM_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Familien/Morsk/wiz_accept_Obj.h"
#include "Basis/uebersetzt.h"

namespace morsk {

bool ist_Text(const Objekt* o)
{
    return ist_von<CAN_Qztech_Text>(o);
}
bool ist_Wert(const Objekt* o)
{
    return ist_von<CAN_Qztech_Obj>(o);
}
bool ist_Button(const Objekt* o)
{
    return ist_von<Button_Obj_Morsk>(o);
}

bool ist_Link(const Objekt* o)
{
    return ist_von<LinkObj>(o);
}

namespace {

// The controller's texts for the pages of other families; a button's second
// text is translated with its text.
bool lies_Vorlagentext(Objekt* o, vorlagentexte::Vorlagentext& v)
{
    if (!vorlagentexte::lies_Text<CAN_Qztech_Text, ist_Wert, ist_Button>(o, v))
        return false;
    // The address of the button's own member is handed out, not a copy, so the entry must not
    // outlive the object.
    if (auto* b = dynamic_cast<Button_Obj_Morsk*>(o))
        v.text2 = &b->Text2;
    return true;
}

const vorlagentexte::Eintrag vorlagentexte_eintrag(familien::MORSK, lies_Vorlagentext);

}  // namespace

bool uebersetze_Vorlagentext(Objekt* o)
{
    return vorlagentexte::uebersetze(o, familien::MORSK);
}

bool zaehlt(const Objekt* o)
{
    // The cast finds the bus attributes on an object of any class, so a new class that inherits
    // them counts without a change here.
    return ist_Link(o) || dynamic_cast<const CAN_attributes*>(o) != nullptr;
}

Objekt* umwandeln(Objekt* o)
{
    // Every object read is checked here: the class tests are answered once per class.
    if (ist_Link(o)) {
        // A link's type settles the result here: 103 keeps the object, while 5, accepted for
        // pictures below, gives null.
        const int s = dynamic_cast<LinkObj*>(o)->get_Sondertype();
        return (s == 0 || s == 103) ? o : nullptr;
    }
    if (ist_von<Linie_Obj>(o) || ist_von<Geometrie_Obj>(o) || ist_von<Toggle_Link>(o) || ist_von<PM_Obj>(o))
        return o;
    if (ist_von<Pic_Obj>(o)) {
        const int s = dynamic_cast<Pic_Obj*>(o)->get_Sondertype();
        return (s == 0 || s == 5 || s == 6 || s == 7) ? o : nullptr;
    }
    if (ist_Text(o) || ist_von<wiz_accept_Obj>(o) || ist_von<Toggle_Text_Qztech>(o))
        return o;
    // A refused object is neither changed nor deleted, so it still belongs to the caller.
    return nullptr;
}

}  // namespace morsk

Dropregeln Morsk_Dropregeln()
{
    return seitenregeln::Textklassen_Dropregeln(morsk::ist_Text, morsk::ist_Wert, morsk::ist_Button,
                                                seitenregeln::uebernimm_Button_Typ<Button_Obj_Morsk>,
                                                seitenregeln::Dropzusatz::Wertziele);
}
