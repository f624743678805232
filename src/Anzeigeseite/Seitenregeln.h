#pragma once
// The rules the device pages (touch, controller, interface device, text and
// web pages) share around their own: counting objects through groups, the group checks and
// conversions of check_element_supported, the bus-value comparison of a
// group dragged from a tree, and naming link areas after their target pages.
#include "Anzeigeseite/Seitenlisteneintrag.h"
#include <functional>
#include <wx/translation.h>

class Anzeigeseite;
class CAN_attributes;
class Gruppe_Obj;
class Link_Basis;
class Objekt;
class Seitenverwaltung;
struct Dropregeln;

// Declares in the class body of a device page what its rules file defines:
// which objects it takes, a group dragged from its tree, its page-list menu,
// its links and the format transfer.
#define GERAETESEITE_REGELN                                                                                            \
    bool can_add_element(Objekt* obj) override;                                                                        \
    int check_element_supported(Objekt*& obj) override;                                                                \
    void update_Gruppe_from_Tree(Gruppe_Obj* gruppe) override;                                                         \
    Seitenlisteneintraege page_menu_entries() const override;                                                          \
    void update_links(Objekt* first, int seiten) override;                                                             \
    void save_Format() override;                                                                                       \
    void apply_Format() override

namespace seitenregeln {

// How many objects of the chain `zaehlt` takes, groups entered (a group is
// counted itself only when `zaehlt` takes it).
int zaehle(Objekt* first, const std::function<bool(const Objekt*)>& zaehlt);

// What check_element_supported answers for a group once its unsupported
// children are removed: 1 for a whole group, else as the page decides.
enum class Gruppenantwort
{
    leer_abgelehnt,     // none left: 0 (refused); some removed: -1 (kept, reported)
    gekuerzt_gemeldet,  // some removed: -1; none there at all: 0
    beides_gemeldet,    // some removed or none left: -1
};
int pruefe_Gruppe(Gruppe_Obj& gruppe, Anzeigeseite* seite, Gruppenantwort antwort);
// check_element_supported of a converted object: 0 when the page refuses it
// (`neu` null), else 1 with `obj` replaced by `neu` (the old one deleted).
int ersetze(Objekt*& obj, Objekt* neu);
// check_element_supported of a page that converts what it does not hold:
// nothing is refused (0), an object kept as read stays (1), a group answers
// as `antwort` says, another family's object goes through its converter and
// any other through `umwandeln` (see ersetze).
int pruefe_umgewandelt(Objekt*& obj, Anzeigeseite* seite, Gruppenantwort antwort, Objekt* (*umwandeln)(Objekt*));

// A group dragged from a tree, made to match the tree: a child with a bus
// value that the tree no longer has is removed; one whose tree object
// `uebernimmt` approves takes its lock and name; groups inside are matched
// the same way; each child that stays is handed to `danach`.
struct Gruppenabgleich
{
    // Children with the bus index -1 (the ready-made value-change groups)
    // have nothing to look up and stay as they are.
    bool ohne_Index_bleibt = false;
    // The tree object of the bus value; false when the tree has none.
    std::function<bool(const CAN_attributes&, Objekt*& vorlage)> finde;
    std::function<bool(const Objekt* kind, const Objekt* vorlage)> uebernimmt;
    std::function<void(Objekt* kind)> danach;
};
void gleiche_Gruppe_ab(Gruppe_Obj* gruppe, const Gruppenabgleich& abgleich);

// The drop rules of a page with one text class and its value and button
// classes below it: the family's button and value tests, its plain texts
// (texts that are neither), links and lines always placed, and a dropped
// button's type copied into the marked one (uebernimm_Button_Typ); with the
// touch display's picture types or the controller's value targets.
enum class Dropzusatz
{
    Touch_Bildtypen,
    Wertziele,
};
using Klassentest = bool (*)(const Objekt*);
Dropregeln Textklassen_Dropregeln(Klassentest ist_Text, Klassentest ist_Wert, Klassentest ist_Button,
                                  void (*set_Button_Typ)(Objekt* ziel, const Objekt* quelle), Dropzusatz zusatz);
// The format transfer of an object that carries its own: the first of the
// classes it is of (each with save_Format and apply_Format) remembers its
// format or takes the remembered one; false, nothing done, for an object of
// none of them.
enum class Format
{
    merken,
    anwenden,
};
template <class... Klassen>
bool uebertrage_Format(Objekt* o, Format richtung)
{
    return (... || [o, richtung] {
        auto* k = dynamic_cast<Klassen*>(o);
        if (k && richtung == Format::merken)
            k->save_Format();
        else if (k)
            k->apply_Format();
        return k != nullptr;
    }());
}

// Copies the type of a dropped button of the class into the marked one; other
// objects stay as they are.
template <class Button>
void uebernimm_Button_Typ(Objekt* ziel, const Objekt* quelle)
{
    auto* z = dynamic_cast<Button*>(ziel);
    auto* q = dynamic_cast<const Button*>(quelle);
    if (z && q)
        z->set_typ(q->get_typ());
}

// Names the links of the chain (groups entered) after their target pages: a
// target beyond `seiten` is dropped, then `ohne_Seite` may name the link
// itself (true: done); otherwise it takes the name of the page of its target
// among those `eigene_Seite` takes.
struct Linkbenennung
{
    bool (*ist_Link)(const Objekt*);
    bool (*eigene_Seite)(const Anzeigeseite*);
    std::function<bool(Objekt* o, Link_Basis& l)> ohne_Seite;
};
void benenne_Links(Seitenverwaltung* sv, Objekt* first, int seiten, const Linkbenennung& b);
// The links of the chain (not inside groups) lose their target and are
// called "Link" (the page list's names are about to change).
void loese_alle_Links(Objekt* first, bool (*ist_Link)(const Objekt*));
// The page test of a family's links: whether the page is of class S.
template <class S>
bool ist_Seite(const Anzeigeseite* s)
{
    return dynamic_cast<const S*>(s) != nullptr;
}
// Whether the project has a page that `eigene_Seite` takes.
bool hat_Seite(Seitenverwaltung* sv, bool (*eigene_Seite)(const Anzeigeseite*));
// After page `a` of the family was deleted: links to it lose their target,
// later targets move down, and so does the page's own number.
void nach_Seitenloeschung(int a, Objekt* first, bool (*ist_Link)(const Objekt*), int& seiten_nr);

}  // namespace seitenregeln
