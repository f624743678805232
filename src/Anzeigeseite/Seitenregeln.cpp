// The page rules the device pages share.
#include "Anzeigeseite/Seitenregeln.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Seitendrop.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include "Anzeigeseite/Seitenvorschau.h"
#include "Basis/uebersetzt.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Klassenzugehoerigkeit.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektkonvertierung.h"

namespace seitenregeln {

// Each object is offered to the test before its children are counted by recursion. With a test for
// texts, a chain of one text and a group holding two gives 1 + 2 = 3.
int zaehle(Objekt* first, const std::function<bool(const Objekt*)>& zaehlt)
{
    int anzahl = 0;
    for (Objekt* o = first; o; o = o->get_next()) {
        if (zaehlt(o))
            ++anzahl;
        if (auto* g = dynamic_cast<Gruppe_Obj*>(o))
            anzahl += zaehle(g->get_Childs(), zaehlt);
    }
    return anzahl;
}

int pruefe_Gruppe(Gruppe_Obj& gruppe, Anzeigeseite* seite, Gruppenantwort antwort)
{
    // Removal comes first, so emptiness is judged on what is left.
    const bool gekuerzt = gruppe.remove_unsupported_Childs(seite) > 0;
    const bool leer = gruppe.count_Childs() == 0;
    // A group emptied by the removal answers 0, -1 and -1 in the order of the enumeration; one
    // that was empty from the start answers 0, 0 and -1.
    switch (antwort) {
    case Gruppenantwort::leer_abgelehnt: return leer ? 0 : (gekuerzt ? -1 : 1);
    case Gruppenantwort::gekuerzt_gemeldet: return gekuerzt ? -1 : (leer ? 0 : 1);
    case Gruppenantwort::beides_gemeldet: break;
    }
    return (gekuerzt || leer) ? -1 : 1;
}

int ersetze(Objekt*& obj, Objekt* neu)
{
    // On refusal the object stays as it was and is still the caller's to dispose of.
    if (!neu)
        return 0;
    // A conversion may hand back the very object it was given; deleting that one would leave obj
    // dangling.
    if (neu != obj) {
        delete obj;
        obj = neu;
    }
    return 1;
}

int pruefe_umgewandelt(Objekt*& obj, Anzeigeseite* seite, Gruppenantwort antwort, Objekt* (*umwandeln)(Objekt*))
{
    if (!obj)
        return 0;
    // Every object read comes here: the class tests are answered once per class.
    if (ist_von<Fremdobjekt>(obj))
        return 1;  // kept as read, never shown
    if (ist_von<Gruppe_Obj>(obj))
        return pruefe_Gruppe(*dynamic_cast<Gruppe_Obj*>(obj), seite, antwort);
    // Groups have been answered above, so they are not converted as a whole. From here on the page
    // must not be null.
    const Objektkonverter konverter = finde_Objektkonverter(*obj, seite->get_Seitentyp());
    return ersetze(obj, konverter ? konverter(*obj) : umwandeln(obj));
}

Dropregeln Textklassen_Dropregeln(Klassentest ist_Text, Klassentest ist_Wert, Klassentest ist_Button,
                                  void (*set_Button_Typ)(Objekt* ziel, const Objekt* quelle), Dropzusatz zusatz)
{
    Dropregeln r;
    r.ist_Button = ist_Button;
    r.ist_Wert = ist_Wert;
    // Links and lines are always placed (groups are, on every page).
    r.landet_nie = [](const Objekt* o) { return dynamic_cast<const LinkObj*>(o) || dynamic_cast<const Linie_Obj*>(o); };
    // The lambda copies the three test pointers, so the rule stays valid after this function
    // returns.
    r.ist_Text = [=](const Objekt* o) { return ist_Text(o) && !ist_Wert(o) && !ist_Button(o); };
    r.set_Button_Typ = set_Button_Typ;
    if (zusatz == Dropzusatz::Touch_Bildtypen) {
        r.Touch_Bildtypen = true;
    } else {
        r.ist_Wertziel = ist_Wertzielobjekt;
        r.set_Wertname = set_Wertaenderung_Name;
    }
    return r;
}

void gleiche_Gruppe_ab(Gruppe_Obj* gruppe, const Gruppenabgleich& a)
{
    if (!gruppe)
        return;
    Objekt* naechstes = nullptr;
    for (Objekt* kind = gruppe->get_Childs(); kind; kind = naechstes) {
        // Fetched before anything else, because delete_Child may take the child out of the chain.
        naechstes = kind->get_next();
        auto* can = dynamic_cast<CAN_attributes*>(kind);
        // A child left out here for its index -1 still goes through the group test and on to
        // danach.
        if (can && (!a.ohne_Index_bleibt || can->can_index != -1)) {
            Objekt* vorlage = nullptr;
            // True with a null template keeps the child unchanged; false removes it, and danach
            // does not see it.
            if (!a.finde(*can, vorlage)) {
                gruppe->delete_Child(kind);
                continue;
            }
            if (vorlage && a.uebernimmt(kind, vorlage)) {
                kind->Sperre = vorlage->Sperre;
                kind->set_Bezeichnung(vorlage->get_Bezeichnung());
            }
        } else if (auto* g = dynamic_cast<Gruppe_Obj*>(kind)) {
            gleiche_Gruppe_ab(g, a);
        }
        // For a group this runs after its children have had their own turn in the recursion.
        if (a.danach)
            a.danach(kind);
    }
}

void benenne_Links(Seitenverwaltung* sv, Objekt* first, int seiten, const Linkbenennung& b)
{
    for (Objekt* o = first; o; o = o->get_next()) {
        if (auto* g = dynamic_cast<Gruppe_Obj*>(o)) {
            benenne_Links(sv, g->get_Childs(), seiten, b);
            continue;
        }
        if (!b.ist_Link(o))
            continue;
        // The result is used unchecked, so ist_Link may accept only objects derived from
        // Link_Basis.
        auto* l = dynamic_cast<Link_Basis*>(o);
        // With 3 pages a target of 4 becomes -1 while 3 stays. This precedes ohne_Seite, which
        // therefore sees the corrected target.
        if (l->Ziel > seiten)
            l->Ziel = -1;
        if (b.ohne_Seite && b.ohne_Seite(o, *l))
            continue;
        // The target is compared with the page's number in its family, hence the family test
        // beside it. Without a matching page the link keeps its name.
        for (Anzeigeseite* p = erste_Seite_von(sv); p; p = p->get_next_Seite())
            if (b.eigene_Seite(p) && p->get_SeitenNr() == l->Ziel)
                o->set_Bezeichnung(p->get_Name());
    }
}

void loese_alle_Links(Objekt* first, bool (*ist_Link)(const Objekt*))
{
    for (Objekt* o = first; o; o = o->get_next())
        if (ist_Link(o)) {
            dynamic_cast<Link_Basis*>(o)->Ziel = -1;
            o->set_Bezeichnung(uebersetzt("Link"));
        }
}

bool hat_Seite(Seitenverwaltung* sv, bool (*eigene_Seite)(const Anzeigeseite*))
{
    for (Anzeigeseite* p = erste_Seite_von(sv); p; p = p->get_next_Seite())
        if (eigene_Seite(p))
            return true;
    return false;
}

void nach_Seitenloeschung(int a, Objekt* first, bool (*ist_Link)(const Objekt*), int& seiten_nr)
{
    // The order matters. With page 3 deleted, renumbering first would turn a link to page 4 into
    // one to 3, and loese_Ziel would then drop it.
    seitenlinks::loese_Ziel(a, first, ist_Link);
    seitenlinks::nummeriere_nach(a, first, ist_Link);
    if (a < seiten_nr)
        --seiten_nr;
}

}  // namespace seitenregeln
