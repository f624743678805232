#include "Anzeigeseite/Vorlagentexte.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Objekt.h"
#include <map>

namespace vorlagentexte {

namespace {

std::map<int, Leser>& Leserliste()
{
    static std::map<int, Leser> liste;
    return liste;
}

bool lies(Objekt* o, int familie, Vorlagentext& t)
{
    const auto i = Leserliste().find(familie);
    return o && i != Leserliste().end() && i->second(o, t);
}

}  // namespace

Eintrag::Eintrag(int familie, Leser leser) : familie(familie)
{
    Leserliste()[familie] = leser;
}

Eintrag::~Eintrag()
{
    Leserliste().erase(familie);
}

bool ist_Text(const Objekt* o, int familie)
{
    Vorlagentext t;
    // The reader only looks at the object.
    return lies(const_cast<Objekt*>(o), familie, t);
}

bool uebersetze(Objekt* o, int familie, bool knopf_heisst_Text)
{
    Vorlagentext t;
    if (!lies(o, familie, t))
        return false;
    if (t.art == Vorlagentext::Art::Text || (knopf_heisst_Text && t.art == Vorlagentext::Art::Knopf))
        o->set_Bezeichnung(uebersetzt("Text"));
    *t.text = uebersetzt(*t.text);
    if (t.text2)
        *t.text2 = uebersetzt(*t.text2);
    return true;
}

}  // namespace vorlagentexte
