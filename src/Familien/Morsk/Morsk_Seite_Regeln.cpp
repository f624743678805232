// The controller page's drawing, its rules for the objects it admits, its
// links and its share of the format transfer.
#include "Anzeigeseite/Familie.h"
#include "Familien/Morsk/Morsk_Klassen.h"
#include "Familien/Morsk/Morsk_Seite.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include "Anzeigeseite/Seitenregeln.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Anzeigeseite/Seitenvorschau.h"
#include "Anzeigeseite/Vorlagentexte.h"
#include "Basis/Rueckfragen.h"  // is_ohne_Fenster
#include "Basis/Rueckfragen.h"
#include "Basis/uebersetzt.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Objektkonvertierung.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Klassenzugehoerigkeit.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "registry/Registry.h"

// ---- drawing ----

void Morsk_Seite::draw_background_layer(bool shift)
{
    // The controller display lays its grid under the objects, over the masked page picture.
    draw_background_standard(shift, {true, true});
}

void Morsk_Seite::draw_thumbnail(bool rebuild)
{
    // A run without a window shows no page list.
    if (is_ohne_Fenster())
        return;
    // The predicate accepts pictures, shapes, lines, buttons and groups. It judges a group as a
    // whole and does not look at the children, so a group passes whatever it holds.
    auto im_Bild = [](const Objekt* o) {
        return dynamic_cast<const Pic_Obj*>(o) || dynamic_cast<const Geometrie_Obj*>(o) ||
               dynamic_cast<const Linie_Obj*>(o) || morsk::ist_Button(o) || dynamic_cast<const Gruppe_Obj*>(o);
    };
    // The family entry is looked up by the page type and used without a null test, so the type
    // returned by get_Seitentyp must be registered. Its preview pattern is filled with the page
    // number as the one argument and must hold a matching integer placeholder.
    Vorschau = zeichne_Seitenvorschau(Vorschau_Basis, Hintergrundbild, aktuelle_Liste->first, get_Skalierung(), rebuild,
                                      wxString::Format(Familie::finde(get_Seitentyp())->vorschau, SeitenNr), SeitenNr,
                                      im_Bild);
}

Seitenlisteneintraege Morsk_Seite::page_menu_entries() const
{
    using E = Seitenlisteneintrag;
    return {E::Kopieren, E::Loeschen, E::Trenner, E::Umbenennen, E::Bild_laden, E::Trenner, E::Startseite};
}

// ---- element rules ----

namespace {

// Whether the chain (groups opened) holds a file selector of this kind.
bool hat_Dateiauswahl(Objekt* first, int filetyp)
{
    // The walk follows the chain and descends into each group on the way, so a selector is found
    // at any nesting depth. An empty chain gives false.
    for (Objekt* o = first; o; o = o->get_next()) {
        // Kinds are compared, not just types: a selector of kind 0 does not block one of kind 1,
        // so a page can hold one of each.
        if (auto* f = dynamic_cast<Qztech_Sel_File*>(o); f && f->filetyp == filetyp)
            return true;
        if (auto* g = dynamic_cast<Gruppe_Obj*>(o); g && hat_Dateiauswahl(g->get_Childs(), filetyp))
            return true;
    }
    return false;
}

}  // namespace

void Morsk_Seite::count_bus_objects(int& anzahl, Objekt* first)
{
    // The count is added to anzahl instead of replacing it, so that several chains can be summed.
    // The caller has to start with a defined value.
    anzahl += seitenregeln::zaehle(first, morsk::zaehlt);
}

bool Morsk_Seite::can_add_element(Objekt* obj)
{
    if (!obj)
        return false;
    // The objects on the page and the new one go into the same counter before the limit is tested,
    // so a group is admitted or refused as a whole. With 60 counted on the page, a group that
    // counts 4 gives 64 and passes, while one that counts 5 gives 65 and is refused.
    int anzahl = 0;
    count_bus_objects(anzahl, aktuelle_Liste->first);
    count_bus_objects(anzahl, obj);
    if (get_max_elements() < anzahl) {
        melde(
            wxString::Format(uebersetzt("Es können maximal %i Objekte eingefügt werden!"), get_max_elements()),
            Meldungstitel("2.002"), wxOK | wxCENTRE);
        return false;
    }
    // The new object is not yet in the page's chain at this point, otherwise it would find itself
    // and be refused as a duplicate.
    if (auto* f = dynamic_cast<Qztech_Sel_File*>(obj); f && hat_Dateiauswahl(aktuelle_Liste->first, f->filetyp)) {
        melde(uebersetzt("Dieses Element wurde bereits hinzugefügt!"), Meldungstitel("2.005"), wxOK | wxCENTRE);
        return false;
    }
    return true;
}

// For a file selector the answer is 0 when the page already holds its kind and 1 when it does not,
// without a message. Other objects go through the shared check with the controller's conversion.
// That check gets the pointer itself by reference, so callers should go on with obj afterwards and
// not with a copy of the pointer taken earlier.
int Morsk_Seite::check_element_supported(Objekt*& obj)
{
    // A file choice is neither kept as read nor a group: it goes first.
    if (ist_von<Qztech_Sel_File>(obj))
        return hat_Dateiauswahl(aktuelle_Liste->first, dynamic_cast<Qztech_Sel_File*>(obj)->filetyp) ? 0 : 1;
    return seitenregeln::pruefe_umgewandelt(obj, this, seitenregeln::Gruppenantwort::leer_abgelehnt, morsk::umwandeln);
}

void Morsk_Seite::update_Gruppe_from_Tree(Gruppe_Obj* gruppe)
{
    seitenregeln::Gruppenabgleich a;
    a.ohne_Index_bleibt = true;
    // The template lookup is a member of the page, hence the captured this; the rule set is local
    // and ends with this call.
    a.finde = [this](const CAN_attributes& can, Objekt*& vorlage) { return find_Baumvorlage(can, vorlage); };
    // A child matches its template only when both are texts of the touch family or both are
    // controller texts, and when their dynamic types are identical. The typeid test also keeps a
    // derived text class from being matched with its base class.
    a.uebernimmt = [](const Objekt* kind, const Objekt* vorlage) {
        const bool touch =
            vorlagentexte::ist_Text(kind, familien::LIRVO) && vorlagentexte::ist_Text(vorlage, familien::LIRVO);
        const bool regler = morsk::ist_Text(kind) && morsk::ist_Text(vorlage);
        return (touch || regler) && typeid(*vorlage) == typeid(*kind);
    };
    // The two text translators are tried in turn and the second runs only if the first did not
    // handle the child. Only a child that neither handled can have its name translated here, and
    // then only links, pictures and shapes.
    a.danach = [](Objekt* kind) {
        // A touch button of the template is named "Text" as well.
        if (morsk::uebersetze_Vorlagentext(kind) || vorlagentexte::uebersetze(kind, familien::LIRVO, true))
            return;
        if (morsk::ist_Link(kind) || dynamic_cast<Pic_Obj*>(kind) || dynamic_cast<Geometrie_Obj*>(kind)) {
            kind->set_Bezeichnung(uebersetzt(kind->get_Bezeichnung()));
        }
    };
    seitenregeln::gleiche_Gruppe_ab(gruppe, a);
}

// ---- links ----

void Morsk_Seite::update_links(Objekt* first, int seiten)
{
    // A link area whose target is -1 gets the translated default name and the callback returns
    // true. For a link with a target it returns false and leaves the name alone.
    seitenregeln::Linkbenennung b{morsk::ist_Link, seitenregeln::ist_Seite<Morsk_Seite>, [](Objekt* o, Link_Basis& l) {
                                      if (l.Ziel != -1)
                                          return false;
                                      o->set_Bezeichnung(uebersetzt("Link Fläche"));
                                      return true;
                                  }};
    seitenregeln::benenne_Links(Seitenverwaltung_von(projekt), first, seiten, b);
}

Webeinstellungsseite::Linktest Morsk_Seite::eigene_Links() const
{
    return morsk::ist_Link;
}

// ---- format transfer ----

namespace {

// The kind of a transferable object as "Format_Ueb_Typ" names it; empty for none.
wxString Formatart(const Objekt* o)
{
    // The tests run in this order and the first match wins, which matters for an object that would
    // pass more than one of them.
    if (dynamic_cast<const Linie_Obj*>(o))
        return "Linie";
    if (morsk::ist_Button(o))
        return "Button";
    if (dynamic_cast<const Geometrie_Obj*>(o))
        return "Geometrie";
    if (morsk::ist_Text(o))
        return "Text";
    return wxString();
}

// Lines, shapes, buttons, values and texts carry their own format.
void Format_uebertragen(Objekt* o, seitenregeln::Format richtung)
{
    seitenregeln::uebertrage_Format<Linie_Obj, Geometrie_Obj, Button_Obj_Morsk, CAN_Qztech_Obj, CAN_Qztech_Text>(
        o, richtung);
}

}  // namespace

void Morsk_Seite::save_Format()
{
    // The object's kind and its format are remembered together, because apply_Format compares by
    // the kind that Formatart returns. Formats travel through the same helper in both directions,
    // so a new object type has to be added there and in Formatart.
    merke_Format(Formatart, [](Objekt* o, Registry&) { Format_uebertragen(o, seitenregeln::Format::merken); });
}

void Morsk_Seite::apply_Format()
{
    Registry reg;
    Seitenumgebung* u = projekt ? get_Umgebung() : nullptr;
    // A negative selection index means that nothing is selected; o is then null and the format
    // tool is asked with an empty kind.
    Objekt* o = aktuelle_Liste->Auswahl >= 0 ? aktuelle_Liste->get_Objekt(aktuelle_Liste->Auswahl) : nullptr;
    if (!Formatwerkzeug_bereit(u, reg, o ? Formatart(o) : wxString()))
        return;
    // The change record is opened only after the tool has agreed, so a refused transfer leaves
    // none. vorher has to run before the first modification and fertig after the last one, which
    // includes the size taken over at the end.
    Aenderung aenderung(aktuelle_Liste);
    aenderung.vorher();
    Format_uebertragen(o, seitenregeln::Format::anwenden);
    Formatwerkzeug_nach_Uebertragung(u, reg);
    uebernimm_Formatgroesse(o, reg, false);
    aenderung.fertig();
}
