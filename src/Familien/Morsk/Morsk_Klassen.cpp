#include "Familien/Morsk/Morsk_Klassen.h"
#include "Anzeigeseite/Familien_Id.h"
#include "Anzeigeseite/Seitenregeln.h"
#include "Anzeigeseite/Vorlagentexte.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Objekt/Geometrie_Obj.h"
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
    return dynamic_cast<const CAN_Qztech_Text*>(o) != nullptr;
}
bool ist_Wert(const Objekt* o)
{
    return dynamic_cast<const CAN_Qztech_Obj*>(o) != nullptr;
}
bool ist_Button(const Objekt* o)
{
    return dynamic_cast<const Button_Obj_Morsk*>(o) != nullptr;
}

bool ist_Link(const Objekt* o)
{
    return dynamic_cast<const LinkObj*>(o) != nullptr;
}

namespace {

// The controller's texts for the pages of other families; a button's second
// text is translated with its text.
bool lies_Vorlagentext(Objekt* o, vorlagentexte::Vorlagentext& v)
{
    if (!vorlagentexte::lies_Text<CAN_Qztech_Text, ist_Wert, ist_Button>(o, v))
        return false;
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
    return ist_Link(o) || dynamic_cast<const CAN_attributes*>(o) != nullptr;
}

Objekt* umwandeln(Objekt* o)
{
    if (auto* l = dynamic_cast<LinkObj*>(o))
        return (l->get_Sondertype() == 0 || l->get_Sondertype() == 103) ? o : nullptr;
    if (dynamic_cast<Linie_Obj*>(o) || dynamic_cast<Geometrie_Obj*>(o) || dynamic_cast<Toggle_Link*>(o) ||
        dynamic_cast<PM_Obj*>(o))
        return o;
    if (auto* p = dynamic_cast<Pic_Obj*>(o)) {
        const int s = p->get_Sondertype();
        return (s == 0 || s == 5 || s == 6 || s == 7) ? o : nullptr;
    }
    if (ist_Text(o) || dynamic_cast<wiz_accept_Obj*>(o) || dynamic_cast<Toggle_Text_Qztech*>(o))
        return o;
    return nullptr;
}

}  // namespace morsk

Dropregeln Morsk_Dropregeln()
{
    return seitenregeln::Textklassen_Dropregeln(morsk::ist_Text, morsk::ist_Wert, morsk::ist_Button,
                                                seitenregeln::uebernimm_Button_Typ<Button_Obj_Morsk>,
                                                seitenregeln::Dropzusatz::Wertziele);
}
