#include "Familien/Morsk/Morsk_Klassen.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/PM_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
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

bool uebersetze_Vorlagentext(Objekt* o)
{
    auto* t = dynamic_cast<CAN_Qztech_Text*>(o);
    if (!t)
        return false;
    if (!ist_Wert(o) && !ist_Button(o))
        o->set_Bezeichnung(uebersetzt("Text"));
    t->Text = uebersetzt(t->Text);
    if (auto* b = dynamic_cast<Button_Obj_Morsk*>(o))
        b->Text2 = uebersetzt(b->Text2);
    return true;
}

bool zaehlt(const Objekt* o)
{
    return ist_Link(o) || dynamic_cast<const CAN_attributes*>(o) != nullptr;
}

namespace {

bool Text_oder_frei(const Objekt* o)
{
    return o->get_Sondertype() == 0 || o->get_Sondertype() == 100;
}

}  // namespace

Objekt* umwandeln(Objekt* o)
{
    if (auto* tt = dynamic_cast<Toggle_Text_Obj*>(o)) {
        if (!Text_oder_frei(o))
            return nullptr;
        auto* neu = new Toggle_Text_Qztech();
        return &neu->copy_from(*tt);
    }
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
    Dropregeln r;
    r.ist_Button = morsk::ist_Button;
    r.ist_Wert = morsk::ist_Wert;
    // Links and lines are always placed (groups are, on every page).
    r.landet_nie = [](const Objekt* o) { return dynamic_cast<const LinkObj*>(o) || dynamic_cast<const Linie_Obj*>(o); };
    r.ist_Text = [](const Objekt* o) { return morsk::ist_Text(o) && !morsk::ist_Wert(o) && !morsk::ist_Button(o); };
    r.set_Button_Typ = [](Objekt* ziel, const Objekt* quelle) {
        auto* z = dynamic_cast<Button_Obj_Morsk*>(ziel);
        auto* q = dynamic_cast<const Button_Obj_Morsk*>(quelle);
        if (z && q)
            z->set_typ(q->get_typ());
    };
    r.ist_Wertziel = ist_Wertzielobjekt;
    r.set_Wertname = set_Wertaenderung_Name;
    return r;
}
