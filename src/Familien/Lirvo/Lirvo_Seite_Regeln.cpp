// The touch page's drawing, its rules for the objects it admits, its links and
// its share of the format transfer.
#include "Anzeigeseite/Familie.h"
#include "Familien/Lirvo/Lirvo_Klassen.h"
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Anzeigeseite/Seitenvorschau.h"
#include "Anzeigeseite/Vorlagentexte.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Klassenzugehoerigkeit.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektkonvertierung.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/Text_attributes.h"
#include "Basis/uebersetzt.h"
#include "Basis/Rueckfragen.h"  // is_ohne_Fenster
#include "Basis/Rueckfragen.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include "Anzeigeseite/Seitenregeln.h"
#include "Objekt/Objektfaehigkeiten.h"
#include "Trees/Baumsuche.h"
#include "registry/Registry.h"
#include <wx/dcmemory.h>
#include <algorithm>

// ---- drawing ----

void Lirvo_Seite::draw_thumbnail(bool rebuild)
{
    // A run without a window shows no page list.
    if (is_ohne_Fenster())
        return;
    // The preview takes in pictures, shapes, lines, buttons and whole groups. A group is accepted
    // as one object here, its children are not tested by this filter.
    auto im_Bild = [](const Objekt* o) {
        return dynamic_cast<const Pic_Obj*>(o) || dynamic_cast<const Geometrie_Obj*>(o) || lirvo::ist_Linie(o) ||
               lirvo::ist_Button(o) || dynamic_cast<const Gruppe_Obj*>(o);
    };
    Vorschau = zeichne_Seitenvorschau(Vorschau_Basis, Hintergrundbild, aktuelle_Liste->first, get_Skalierung(), rebuild,
                                      uebersetzt(Familie::finde(get_Seitentyp())->vorschau), SeitenNr, im_Bild);
}

// ---- element rules ----

namespace {

// The callers mark their literals with wxTRANSLATE, which only makes them known to the catalogue;
// the lookup in the current language happens here, when the message is shown.
void zeige(const char* text, const char* nummer)
{
    melde(uebersetzt(text), Meldungstitel(nummer), wxOK);
}

}  // namespace

// The checks run in a fixed order: bus values, links, buttons, single pictures, single special
// types. The first one that fails shows its message and returns false, so the user sees one reason
// even if several apply. Nothing on the page is changed here, and a null object is refused without
// a message.
bool Lirvo_Seite::can_add_element(Objekt* obj)
{
    if (!obj)
        return false;
    Objekt* erstes = aktuelle_Liste->first;
    // The counting operations add to the counter they are given and enter groups, so a group
    // weighs as much as its contents. With 60 values on the page a group of 4 is still admitted
    // (64 is not above 64), a group of 5 is refused.
    int seite = 0, neu = 0;
    count_bus_objects(seite, erstes);
    count_bus_objects(neu, obj);
    if (seite + neu > get_max_elements()) {
        zeige(wxTRANSLATE("Es können maximal 64 CAN-Objekte hinzugefügt werden!"), "2.004");
        return false;
    }
    // Both counters go back to 0 because counting adds to the old value; otherwise the bus values
    // would be counted as links too.
    seite = neu = 0;
    count_links(seite, erstes);
    count_links(neu, obj);
    if (seite + neu > get_max_links()) {
        zeige(wxTRANSLATE("Es können maximal 32 Links eingefügt werden!"), "2.002");
        return false;
    }
    // The button limit comes from a virtual method, so the message is formatted with the same
    // number that was tested instead of a fixed text.
    seite = neu = 0;
    count_buttons(seite, erstes);
    count_buttons(neu, obj);
    if (seite + neu > get_max_buttons()) {
        melde(wxString::Format(uebersetzt("Es können maximal %d Schaltflächen hinzugefügt werden!"),
                                       get_max_buttons()),
                      Meldungstitel("2.004"), wxOK);
        return false;
    }
    if (auto* bild = dynamic_cast<Pic_Obj*>(obj)) {
        const int n = bild->Type;
        for (Objekt* o = erstes; o; o = o->get_next()) {
            auto* p = dynamic_cast<Pic_Obj*>(o);
            if (!p)
                continue;
            const int t = p->Type;
            // Type 1 excludes 1, 2 and 3, while 2 and 3 exclude 1 and themselves but not each
            // other. If the page holds a picture of type 2, one of type 3 passes this test, and
            // another of type 1 or 2 is refused.
            if ((n == 1 && t >= 1 && t <= 3) || (n == 2 && (t == 1 || t == 2)) || (n == 3 && (t == 1 || t == 3))) {
                zeige(wxTRANSLATE("Es sind bereits die Auf/Ab Elemente auf der Seite vorhanden!"), "2.003");
                return false;
            }
            // Type 4 is tested only against itself, so it can stand beside the up/down pictures.
            if (n == 4 && t == 4) {
                zeige(wxTRANSLATE("Es ist bereits ein Meldungssymbol auf der Seite vorhanden!"), "2.006");
                return false;
            }
        }
    }
    const int s = obj->get_Sondertype();
    // Special type 0 and those above 99 may repeat, the others stand once on a page. The time text
    // (1) or the settings link (5) is refused the second time, while fixed texts (100) and the
    // page links 102 and 103 can be added again.
    if (s == 0 || s > 99)
        return true;
    for (Objekt* o = erstes; o; o = o->get_next())
        if (o->get_Sondertype() == s) {
            zeige(wxTRANSLATE("Dieses Element wurde bereits hinzugefügt!"), "2.005");
            return false;
        }
    return true;
}

// Returns 1 when the object may stay and 0 when it is refused. The pointer is passed by reference
// because a conversion replaces the object, so the caller must go on with obj and keep no older
// copy of the pointer. Objects kept as read are sorted out first, then those with a converter, and
// only then are the page's own classes tested.
int Lirvo_Seite::check_element_supported(Objekt*& obj)
{
    if (!obj)
        return 0;
    // Every object read comes here: the class tests are answered once per class.
    if (ist_von<Fremdobjekt>(obj))
        return 1;  // kept as read, never shown
    // Another family's object through its converter, if it has one.
    if (const Objektkonverter konverter = finde_Objektkonverter(*obj, get_Seitentyp())) {
        Objekt* neu = konverter(*obj);
        // If the conversion fails, obj still points to the untouched original, which is left to
        // the caller. Only after a success is the original deleted and the pointer moved to the
        // new object.
        if (!neu)
            return 0;
        delete obj;
        obj = neu;
        return 1;
    }
    // Unlike a line, link or shape, a text is changed on its way in: it is set onto the page
    // before it is accepted.
    if (lirvo::ist_Text(obj)) {
        lirvo::auf_Seite_setzen(obj);
        return 1;
    }
    if (lirvo::ist_Linie(obj) || lirvo::ist_Link(obj))
        return 1;
    // A picture is admitted unless it is a value picture or carries special type 5, the number
    // this page uses for the settings link.
    if (ist_von<Pic_Obj>(obj))
        return (lirvo::ist_Wertbild(obj) || obj->get_Sondertype() == 5) ? 0 : 1;
    if (ist_von<Geometrie_Obj>(obj))
        return 1;
    if (ist_von<Gruppe_Obj>(obj))
        return seitenregeln::pruefe_Gruppe(*dynamic_cast<Gruppe_Obj*>(obj), this,
                                           seitenregeln::Gruppenantwort::beides_gemeldet);
    return 0;
}

// Supplies three callbacks to the shared comparison of a group with the tree: how a template is
// found by its CAN attributes, which pairs of child and template are accepted, and what is done to
// a child afterwards.
void Lirvo_Seite::update_Gruppe_from_Tree(Gruppe_Obj* gruppe)
{
    // The single-precision factor, multiplied at a wider precision: an edge
    // at 430 ends at 1023 on a 1024 pixel wide page.
    const double F = std::min(float(Groesse.x) / 430.0f, float(Groesse.y) / 242.0f);
    seitenregeln::Gruppenabgleich a;
    a.finde = [this](const CAN_attributes& can, Objekt*& vorlage) { return find_Baumvorlage(can, vorlage); };
    // True only for a text child whose template is a value.
    a.uebernimmt = [](const Objekt* kind, const Objekt* vorlage) {
        return lirvo::ist_Text(kind) && lirvo::ist_Wert(vorlage);
    };
    // One factor serves both axes, so the proportions stay. For 1024 x 768 the ratios are about
    // 2.38 and 3.17 and the smaller one wins: x = 100 becomes 238 and y = 242 becomes 576, since
    // int() cuts off the fraction.
    a.danach = [F](Objekt* kind) {
        kind->x_l = int(kind->x_l * F);
        kind->x_r = int(kind->x_r * F);
        kind->y_o = int(kind->y_o * F);
        kind->y_u = int(kind->y_u * F);
        if (lirvo::ist_Text(kind)) {
            // Only a plain text gets the general name; values and buttons keep their own. The
            // displayed text is translated for all three.
            if (!lirvo::ist_Wert(kind) && !lirvo::ist_Button(kind))
                kind->set_Bezeichnung(wxGetTranslation("Text"));
            if (auto* t = dynamic_cast<Text_attributes*>(kind))
                t->Text = wxGetTranslation(t->Text);
        } else if (vorlagentexte::uebersetze(kind, familien::MORSK)) {
            // A controller text is converted when the group joins the page.
        } else if (lirvo::ist_Link(kind) || dynamic_cast<Pic_Obj*>(kind) || dynamic_cast<Geometrie_Obj*>(kind)) {
            // Reached only if vorlagentexte::uebersetze returned false for the child.
            kind->set_Bezeichnung(wxGetTranslation(kind->get_Bezeichnung()));
        }
    };
    seitenregeln::gleiche_Gruppe_ab(gruppe, a);
}

Seitenlisteneintraege Lirvo_Seite::page_menu_entries() const
{
    using E = Seitenlisteneintrag;
    return {E::Kopieren, E::Loeschen, E::Trenner, E::Umbenennen, E::Bild_laden,
            E::Trenner,  E::Passwort, E::Trenner, E::Startseite};
}

// ---- links ----

void Lirvo_Seite::update_links(Objekt* first, int seiten)
{
    if (!projekt || !first)
        return;
    Seitenverwaltung* sv = Seitenverwaltung_von(projekt);
    // The fixed names and "Link" come only while the project has a touch page.
    const bool seiten_da = seitenregeln::hat_Seite(sv, seitenregeln::ist_Seite<Lirvo_Seite>);
    // The callback settles the names that need no target page and returns true for them. It
    // returns false for an ordinary link with a target, which leaves the naming to benenne_Links.
    seitenregeln::Linkbenennung b{lirvo::ist_Link, seitenregeln::ist_Seite<Lirvo_Seite>,
                                  [seiten_da](Objekt* o, Link_Basis& l) {
                                      const char* name = nullptr;
                                      switch (o->get_Sondertype()) {
                                      case 102: name = wxTRANSLATE("Seite vor"); break;
                                      case 103: name = wxTRANSLATE("Seite zurück"); break;
                                      case 5: name = wxTRANSLATE("Einstellungen"); break;
                                      default:
                                          // A Ziel of -1 means that no target page is set. The
                                          // special types above are named without looking at Ziel.
                                          if (l.Ziel != -1)
                                              return false;
                                          name = wxTRANSLATE("Link");
                                          break;
                                      }
                                      // Without a touch page the link keeps its present name, yet
                                      // the callback still returns true.
                                      if (seiten_da)
                                          o->set_Bezeichnung(uebersetzt(name));
                                      return true;
                                  }};
    seitenregeln::benenne_Links(sv, first, seiten, b);
}

void Lirvo_Seite::update_link_texts()
{
    seitenregeln::loese_alle_Links(aktuelle_Liste->first, lirvo::ist_Link);
}

void Lirvo_Seite::reset_Links_to_Seite(int a, Objekt* first)
{
    seitenlinks::loese_Ziel(a, first, lirvo::ist_Link);
}

void Lirvo_Seite::renumber_Links_after_Seite(int a, Objekt* first)
{
    seitenlinks::nummeriere_nach(a, first, lirvo::ist_Link);
}

void Lirvo_Seite::on_page_deleted(int a)
{
    // Links to the deleted page must be released before the later ones are renumbered. If page 3
    // goes, the links to 3 are released and those to 4 then become 3; in the reverse order they
    // would be released as well.
    reset_Links_to_Seite(a, aktuelle_Liste->first);
    renumber_Links_after_Seite(a, aktuelle_Liste->first);
    // Pages behind the deleted one move up: after page 3 is deleted, page 5 becomes 4 and page 2
    // stays.
    if (SeitenNr > a)
        --SeitenNr;
}

// ---- format transfer ----

namespace {

// The positions are shared by save_Format and apply_Format: entry i belongs to werte[i] in both,
// so a change of order has to be made in all three places.
const char* const TEXTSCHLUESSEL[6] = {"CAN_Text_font_colour_norm", "CAN_Text_back_colour_norm",
                                       "CAN_Text_font_colour_ausg", "CAN_Text_back_colour_ausg",
                                       "CAN_Text_font_size",        "CAN_Text_font_allign"};

// Base-10 integer of the leading digits (a sign allowed); 0 without digits.
long fuehrende_Zahl(const wxString& s)
{
    // The buffer of utf8_str() lives until the end of the full expression, long enough for strtol.
    return std::strtol(s.utf8_str().data(), nullptr, 10);
}

// The kind of a transferable object: "Linie", "Button", "Geometrie", "CAN_Text"; empty for none.
wxString Formatart(Objekt* o)
{
    // The button test must come before the text test, because a button can also answer as a text.
    // The names returned are stored in the registry and compared there, so they are not
    // translated.
    if (lirvo::ist_Linie(o))
        return "Linie";
    if (lirvo::ist_Button(o))
        return "Button";
    if (dynamic_cast<Geometrie_Obj*>(o))
        return "Geometrie";
    if (lirvo::ist_Text(o))
        return "CAN_Text";
    return wxString();
}

}  // namespace

void Lirvo_Seite::save_Format()
{
    Registry reg;
    Seitenumgebung* u = projekt ? get_Umgebung() : nullptr;
    if (aktuelle_Liste->Auswahl < 0) {
        Formatwerkzeug_ohne_Auswahl(u, reg);
        return;
    }
    // A selection that does not pass check_Auswahl ends the transfer before anything is stored.
    if (!aktuelle_Liste->check_Auswahl(aktuelle_Liste->Auswahl, true))
        return;
    Objekt* o = aktuelle_Liste->get_Objekt(aktuelle_Liste->Auswahl);
    if (!o)
        return;
    const wxString art = Formatart(o);
    if (art == "Linie" || art == "Button") {
        lirvo::save_Format(o);
        reg.write_string("Format_Ueb_Typ", art);
    } else if (art == "Geometrie") {
        dynamic_cast<Geometrie_Obj*>(o)->save_Format();
        reg.write_string("Format_Ueb_Typ", art);
    } else if (art == "CAN_Text") {
        auto* t = dynamic_cast<Text_Basis_Lirvo*>(o);
        // Where long has 32 bits, a value with the top bit set is written as a negative number;
        // the cast to uint32_t in apply_Format restores the same bits, for instance 4294967295
        // through -1.
        const long werte[6] = {long(t->font_colour),   long(t->back_colour), long(t->font_colour_a),
                               long(t->back_colour_a), long(t->get_pixel_font_or_0()), long(t->align)};
        for (int i = 0; i < 6; ++i)
            reg.write_string(TEXTSCHLUESSEL[i], wxString::Format("%ld", werte[i]));
        reg.write_string("Format_Ueb_Typ", art);
    }
    // The size is remembered for every selected object, even one without a format kind such as a
    // picture.
    merke_Formatgroesse(o, reg);
}

void Lirvo_Seite::apply_Format()
{
    if (!projekt)
        return;
    Seitenumgebung* u = get_Umgebung();
    Registry reg;
    Objekt* o = nullptr;
    if (aktuelle_Liste->Auswahl >= 0 && aktuelle_Liste->check_Auswahl(aktuelle_Liste->Auswahl, true))
        o = aktuelle_Liste->get_Objekt(aktuelle_Liste->Auswahl);
    const wxString art = o ? Formatart(o) : wxString();
    if (!Formatwerkzeug_bereit(u, reg, art))
        return;
    Aenderung aenderung(aktuelle_Liste);
    if (art == "CAN_Text") {
        wxString werte[6];
        bool alle = true;
        for (int i = 0; i < 6; ++i) {
            werte[i] = reg.read_string(TEXTSCHLUESSEL[i]);
            // One empty entry is enough to drop the whole set, so a text never gets a mixture of
            // stored and old attributes.
            alle = alle && !werte[i].empty();
        }
        if (alle) {
            // Must run before the first field is changed; its counterpart fertig() follows the
            // last change, the size.
            aenderung.vorher();
            auto* t = dynamic_cast<Text_Basis_Lirvo*>(o);
            t->font_colour = uint32_t(fuehrende_Zahl(werte[0]));
            t->back_colour = uint32_t(fuehrende_Zahl(werte[1]));
            t->font_colour_a = uint32_t(fuehrende_Zahl(werte[2]));
            t->back_colour_a = uint32_t(fuehrende_Zahl(werte[3]));
            t->set_font_number(uint32_t(fuehrende_Zahl(werte[4])));
            t->align = uint32_t(fuehrende_Zahl(werte[5]));
        }
    } else {
        aenderung.vorher();
        if (art == "Geometrie")
            dynamic_cast<Geometrie_Obj*>(o)->apply_Format();
        else
            lirvo::apply_Format(o);
    }
    Formatwerkzeug_nach_Uebertragung(u, reg);
    uebernimm_Formatgroesse(o, reg, true);
    aenderung.fertig();
}
