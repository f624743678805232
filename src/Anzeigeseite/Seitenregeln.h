#pragma once
// The rules the device pages (touch, controller, interface device, text and
// web pages) share around their own: the page menu written as a table of
// named entries, counting objects through groups, the group checks and
// conversions of check_element_supported, the bus-value comparison of a
// group dragged from a tree, and naming link areas after their target pages.
#include <functional>
#include <initializer_list>
#include <wx/translation.h>

class Anzeigeseite;
class CAN_attributes;
class Gruppe_Obj;
class Link_Basis;
class Objekt;
class Seitenverwaltung;
class wxMenu;

namespace seitenmenue {

// An entry of a page's own menu; its id is what the page list's command
// handler acts on. A null text is a separator.
struct Eintrag
{
    int id;
    const char* text;
};

inline constexpr Eintrag KOPIEREN{0, wxTRANSLATE("Kopieren")};
inline constexpr Eintrag LOESCHEN{2, wxTRANSLATE("Löschen")};
inline constexpr Eintrag EIGENSCHAFTEN{3, wxTRANSLATE("Eigenschaften...")};
inline constexpr Eintrag UMBENENNEN{4, wxTRANSLATE("Umbenennen...")};
inline constexpr Eintrag STARTSEITE{5, wxTRANSLATE("als Startseite festlegen")};
inline constexpr Eintrag PASSWORT{6, wxTRANSLATE("Passwort...")};
inline constexpr Eintrag BILD_LADEN{7, wxTRANSLATE("Bild laden...")};
inline constexpr Eintrag TRENNER{-1, nullptr};

// Appends the entries in order, their texts through the translation lookup.
void fuelle(wxMenu& menu, std::initializer_list<Eintrag> eintraege);

}  // namespace seitenmenue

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
