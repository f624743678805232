/*
 * Sorts an element's children by name in one walk and notes the first unclaimed one that may hold
 * pages or objects. The note and the count of living collectors are shared by the whole file, so a
 * search needs no collector passed in. A collector must therefore exist before the searches it is
 * to observe, and be asked before it ends.
 */
#include "Objekt/Xml_Teile.h"

namespace {

int offene_Sammler = 0;
wxString& erstes_uebergangen()
{
    static wxString s;
    return s;
}

bool ist_Element(XmlKnoten k)
{
    return k->GetType() == wxXML_ELEMENT_NODE;
}

// Pages and objects are elements that name their type; a page's objects and
// a group's members lie in an element inside. An element of attributes only
// (a note) holds neither.
bool kann_Seiten_oder_Objekte_halten(XmlKnoten e)
{
    if (e->HasAttribute("Typ") || e->HasAttribute("Objekt_Typ"))
        return true;
    for (XmlKnoten c = e->GetChildren(); c; c = c->GetNext())
        if (ist_Element(c))
            return true;
    return false;
}

void uebergangen(XmlKnoten eltern, XmlKnoten e)
{
    if (offene_Sammler == 0 || !erstes_uebergangen().empty() || !kann_Seiten_oder_Objekte_halten(e))
        return;
    erstes_uebergangen() = "<" + e->GetName() + "> in <" + eltern->GetName() + ">";
}

}

XmlKnoten finde_Teil(XmlKnoten eltern, const char* name)
{
    XmlKnoten gefunden;
    finde_Teile(eltern, &name, 1, &gefunden);
    return gefunden;
}

void finde_Teile(XmlKnoten eltern, const char* const namen[], size_t anzahl, XmlKnoten gefunden[])
{
    for (size_t i = 0; i < anzahl; ++i)
        gefunden[i] = nullptr;
    for (XmlKnoten c = eltern ? eltern->GetChildren() : nullptr; c; c = c->GetNext()) {
        if (!ist_Element(c))
            continue;
        // A slot already filled is skipped, so a second element of the same name finds no slot and
        // goes to uebergangen like an unknown one.
        size_t i = 0;
        while (i < anzahl && (gefunden[i] || !c->heisst(namen[i])))
            ++i;
        if (i < anzahl)
            gefunden[i] = c;
        else
            uebergangen(eltern, c);
    }
}

Uebergangene_Teile::Uebergangene_Teile()
{
    // Only the outermost collector clears the note; a nested one keeps what was noted before it.
    if (offene_Sammler++ == 0)
        erstes_uebergangen().clear();
}

Uebergangene_Teile::~Uebergangene_Teile()
{
    if (--offene_Sammler == 0)
        erstes_uebergangen().clear();
}

wxString Uebergangene_Teile::erstes() const
{
    return erstes_uebergangen();
}
