// The interface-device page's drawing of its thumbnail, its rules for the
// objects it admits, its page menu, its links and its share of the format
// transfer.
#include "Anzeigeseite/Familie.h"
#include "Familien/Pontor/Pontor_Seite.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include "Anzeigeseite/Seitenregeln.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Anzeigeseite/Seitenvorschau.h"
#include "Anzeigeseite/Vorlagentexte.h"
#include "Basis/Rueckfragen.h"  // is_ohne_Fenster
#include "Basis/Rueckfragen.h"
#include "Basis/uebersetzt.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektkonvertierung.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/PM_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Objekt/Toggle_Link.h"
#include "Familien/Pontor/Pontor_Standardformat.h"
#include "registry/Registry.h"
#include "Trees/myTrees.h"

namespace {

// A plain function rather than a lambda, because the conversion, the link renaming and
// eigene_Links all use this one test and so agree on what counts as a link of this page. Null
// gives false.
bool ist_Pontor_Link(const Objekt* o)
{
    return dynamic_cast<const PontorLinkObj*>(o) != nullptr;
}

}  // namespace

namespace pontor {

// What the page's own rules make of an object the conversion table has no
// converter for: the object itself, a new object that replaces it (the caller
// deletes the old one), or null when the page refuses it. Groups are not
// handled here.
Objekt* umwandeln(Objekt* o)
{
    // These kinds come back as the same pointer, so nothing is replaced. A null pointer fails
    // every cast and ends as a refusal at the bottom.
    if (dynamic_cast<Pontor_Obj*>(o) || ist_Pontor_Link(o) || dynamic_cast<Linie_Obj*>(o) ||
        dynamic_cast<Toggle_Link*>(o) || dynamic_cast<PM_Obj*>(o))
        return o;
    // Only pictures of type 0, 6 or 7 are admitted. Any other picture is refused right here and
    // does not reach the tests below.
    if (auto* p = dynamic_cast<Pic_Obj*>(o))
        return (p->Type == 0 || p->Type == 6 || p->Type == 7) ? o : nullptr;
    if (dynamic_cast<Geometrie_Obj*>(o))
        return o;
    return nullptr;
}

}  // namespace pontor

// ---- drawing ----

void Pontor_Seite::draw_thumbnail(bool rebuild)
{
    // A run without a window shows no page list.
    if (is_ohne_Fenster())
        return;
    // Picks the objects for the preview by class. A button passes through its own cast; plain
    // texts, values and links fail the test.
    auto im_Bild = [](const Objekt* o) {
        return dynamic_cast<const Pic_Obj*>(o) || dynamic_cast<const Geometrie_Obj*>(o) ||
               dynamic_cast<const Linie_Obj*>(o) || dynamic_cast<const Button_Obj_Pontor*>(o) ||
               dynamic_cast<const Gruppe_Obj*>(o);
    };
    // The family row supplies the caption pattern, so page 3 is labelled "Pontor (3)". The result
    // of finde is used without a null test: the page's type number must be in the family table.
    Vorschau = zeichne_Seitenvorschau(Vorschau_Basis, Hintergrundbild, aktuelle_Liste->first, get_Skalierung(), rebuild,
                                      wxString::Format(Familie::finde(get_Seitentyp())->vorschau, SeitenNr), SeitenNr,
                                      im_Bild);
}

Seitenlisteneintraege Pontor_Seite::page_menu_entries() const
{
    using E = Seitenlisteneintrag;
    return {E::Kopieren, E::Loeschen,      E::Trenner, E::Umbenennen, E::Bild_laden,
            E::Trenner,  E::Eigenschaften, E::Trenner, E::Startseite};
}

// ---- element rules ----

int Pontor_Seite::get_max_elements() const
{
    const wxString wert = Registry().read_string("max_anz_element_Pontor_Seite");
    unsigned long n = 0;
    // Base 10 only. A number beyond INT_MAX, such as 3000000000, also falls back to 500, as it
    // would not fit the int returned below. A stored 0 is valid and means that no bus object fits.
    if (wert.empty() || !wert.ToULong(&n, 10) || n > unsigned(INT_MAX))
        return 500;
    return int(n);
}

// Adds to anzahl instead of setting it, so the caller has to start it at 0 or at a running total.
void Pontor_Seite::count_bus_objects(int& anzahl, Objekt* first)
{
    anzahl += seitenregeln::zaehle(first, [](const Objekt* o) { return dynamic_cast<const CAN_attributes*>(o); });
}

// Counts the new object together with what is already on the page: with a limit of 500, 498 plus a
// group of 2 is accepted, 499 plus the same group is refused with the message. An object without a
// bus address adds 0 and is refused only if the page is already above the limit. Null is refused
// silently.
bool Pontor_Seite::can_add_element(Objekt* obj)
{
    if (!obj)
        return false;
    int auf_Seite = 0, dazu = 0;
    count_bus_objects(auf_Seite, aktuelle_Liste->first);
    count_bus_objects(dazu, obj);
    if (auf_Seite + dazu <= get_max_elements())
        return true;
    melde(wxString::Format(uebersetzt("Es können maximal %i Objekte eingefügt werden!"), get_max_elements()),
                  Meldungstitel("5.007"), wxOK | wxCENTRE);
    return false;
}

// obj is a reference to the caller's pointer because a conversion may replace the object; after
// the call, go on with obj and not with an earlier copy of the pointer.
int Pontor_Seite::check_element_supported(Objekt*& obj)
{
    return seitenregeln::pruefe_umgewandelt(obj, this, seitenregeln::Gruppenantwort::beides_gemeldet,
                                            pontor::umwandeln);
}

void Pontor_Seite::update_Gruppe_from_Tree(Gruppe_Obj* gruppe)
{
    Seitenumgebung* u = get_Umgebung();
    myTrees* baum = u ? u->get_Tree() : nullptr;
    // Taken once from the page's current size and copied into the lambda, so every child is scaled
    // by the same factor.
    const float faktor = Pontor_Gruppenfaktor(Groesse.x, Groesse.y);
    seitenregeln::Gruppenabgleich a;
    a.ohne_Index_bleibt = true;
    a.finde = [baum](const CAN_attributes& can, Objekt*& vorlage) {
        Katalogitem item;
        if (baum)
            item = find_Tree_Item_by_Adresse(baum, baum->GetRootItem(), can.can_knoten, can.can_index, can.can_subindex,
                                             can.dat_numb);
        // Without a page environment or tree the item stays invalid, which counts as not found.
        if (!item.IsOk())
            return false;
        // The entry counts as found even when its data is no Pontor_Obj; vorlage is then null
        // while the result is still true.
        vorlage = dynamic_cast<Pontor_Obj*>(baum->GetItemData(item));
        return true;
    };
    a.uebernimmt = [](const Objekt* kind, const Objekt*) { return vorlagentexte::ist_Text(kind, familien::LIRVO); };
    // Scales all four edges from the page origin, so distances and sizes shrink or grow together.
    // The casts cut off the fraction: with a factor of 0.5, an edge at 101 goes to 50.
    a.danach = [faktor](Objekt* kind) {
        kind->x_l = int(float(kind->x_l) * faktor);
        kind->x_r = int(float(kind->x_r) * faktor);
        kind->y_o = int(float(kind->y_o) * faktor);
        kind->y_u = int(float(kind->y_u) * faktor);
        // The condition does the work: uebersetze translates the child and reports whether it did,
        // and the second family is tried only if the first did not apply. The branch is therefore
        // empty, but the calls must stay.
        if (vorlagentexte::uebersetze(kind, familien::LIRVO) || vorlagentexte::uebersetze(kind, familien::MORSK)) {
            // The texts of the touch display and the controller.
        } else if (dynamic_cast<LinkObj*>(kind) || dynamic_cast<Pic_Obj*>(kind) ||
                   dynamic_cast<Geometrie_Obj*>(kind)) {
            kind->set_Bezeichnung(uebersetzt(kind->get_Bezeichnung()));
        }
    };
    seitenregeln::gleiche_Gruppe_ab(gruppe, a);
}

// ---- links ----

void Pontor_Seite::update_links(Objekt* first, int seiten)
{
    if (!projekt)
        return;
    seitenregeln::Linkbenennung b{ist_Pontor_Link, seitenregeln::ist_Seite<Pontor_Seite>,
                                  [](Objekt* o, Link_Basis& ziel) {
                                      // Only a target of -1 is named here; for every other target
                                      // the answer is false and the link's name is left alone.
                                      if (ziel.Ziel != -1)
                                          return false;
                                      // Not tested for null, because this function is meant only
                                      // for objects that ist_Pontor_Link has accepted.
                                      auto* l = dynamic_cast<PontorLinkObj*>(o);
                                      // Special types 102 and 103 keep their names but still count
                                      // as dealt with. So does a link in a mode other than 0 and
                                      // 1, which falls through to the final true.
                                      if (l->Sondertype == 102 || l->Sondertype == 103)
                                          return true;
                                      if (l->get_Mode() == 0)
                                          l->set_Bezeichnung(uebersetzt("Link Fläche"));
                                      else if (l->get_Mode() == 1)
                                          l->set_Bezeichnung(uebersetzt("Link Text"));
                                      return true;
                                  }};
    seitenregeln::benenne_Links(Seitenverwaltung_von(projekt), first, seiten, b);
}

Webeinstellungsseite::Linktest Pontor_Seite::eigene_Links() const
{
    return ist_Pontor_Link;
}

// ---- format transfer ----

namespace {

// The kind of a transferable object as "Format_Ueb_Typ" names it; empty for none.
wxString Formatart(const Objekt* o)
{
    // A link is decided here for good: in a mode other than 1 and 2 it yields the empty kind and
    // is not tried as a text further down.
    if (auto* l = dynamic_cast<const PontorLinkObj*>(o))
        return (l->get_Mode() == 1 || l->get_Mode() == 2) ? "Linktext" : "";
    if (dynamic_cast<const Linie_Obj*>(o))
        return "Linie";
    // Must come before the Pontor_Obj test, since a button is a Pontor_Obj as well and would
    // otherwise be filed as a plain text.
    if (dynamic_cast<const Button_Obj_Pontor*>(o))
        return "Button";
    if (dynamic_cast<const Geometrie_Obj*>(o))
        return "Geometrie";
    if (dynamic_cast<const Pontor_Obj*>(o))
        return "Pontor_Obj";
    return wxString();
}

// The order is shared by saving and applying, which both go by index: font, font colour,
// background colour, invisible, alignment. Change it only in all three places together.
const char* const TEXTSTIL[5] = {"Pontor_Font_ueb", "Pontor_Font_Colour_ueb", "Pontor_Back_Colour_ueb",
                                 "Pontor_transp_ueb", "Pontor_allign_ueb"};

Text_attributes* Textteil(Objekt* o)
{
    return dynamic_cast<Text_attributes*>(o);
}

void save_Format_von(Objekt* o, Registry& reg)
{
    // Lines, buttons and shapes keep their own format; other texts theirs in the settings.
    if (seitenregeln::uebertrage_Format<Linie_Obj, Button_Obj_Pontor, Geometrie_Obj>(o, seitenregeln::Format::merken))
        return;
    if (Text_attributes* t = Textteil(o)) {
        // Pads to four places, so 7 is stored as "   7"; Stilzahl strips the blanks again. A value
        // above INT_MAX is written as a negative number and survives the round trip: 0xFFFFFFFF
        // becomes "-1" and is read back as 0xFFFFFFFF.
        const auto zahl = [](uint32_t v) { return wxString::Format("%4d", int(v)); };
        reg.write_string(TEXTSTIL[0], t->get_font_desc());
        reg.write_string(TEXTSTIL[1], zahl(t->font_colour));
        reg.write_string(TEXTSTIL[2], zahl(t->back_colour));
        reg.write_string(TEXTSTIL[3], zahl(t->invisible));
        reg.write_string(TEXTSTIL[4], zahl(t->align));
    }
}

// A decimal value of a text-style key: leading blanks skipped, 0 for no number.
uint32_t Stilzahl(const wxString& s)
{
    long v = 0;
    return s.Strip(wxString::leading).ToLong(&v, 10) ? uint32_t(v) : 0;
}

// True when something was applied (one undo step taken before it).
bool apply_Format_auf(Objekt* o, Objektliste& liste, Registry& reg)
{
    if (auto* l = dynamic_cast<Linie_Obj*>(o)) {
        // The kinds with their own stored format are tested before the general text case, in line
        // with save_Format_von; a button would otherwise take the style of a text.
        als_ein_Schritt(&liste, [&] { l->apply_Format(); });
    } else if (auto* b = dynamic_cast<Button_Obj_Pontor*>(o)) {
        als_ein_Schritt(&liste, [&] { b->apply_Format(); });
    } else if (auto* g = dynamic_cast<Geometrie_Obj*>(o)) {
        als_ein_Schritt(&liste, [&] { g->apply_Format(); });
    } else if (Text_attributes* t = Textteil(o)) {
        wxString werte[5];
        // All five values are read before anything is changed. If one is missing or empty, the
        // object stays as it is and no undo step is made, so a half-applied style cannot arise.
        for (int i = 0; i < 5; ++i) {
            werte[i] = reg.read_string(TEXTSTIL[i]);
            if (werte[i].empty())
                return false;
        }
        als_ein_Schritt(&liste, [&] {
            t->set_font_desc(werte[0]);
            t->font_colour = Stilzahl(werte[1]);
            t->back_colour = Stilzahl(werte[2]);
            t->invisible = Stilzahl(werte[3]);
            t->align = Stilzahl(werte[4]);
        });
        return true;
    }
    return false;
}

}  // namespace

void Pontor_Seite::save_Format()
{
    merke_Format(Formatart, save_Format_von);
}

void Pontor_Seite::apply_Format()
{
    if (!projekt)
        return;
    Registry reg;
    Seitenumgebung* u = get_Umgebung();
    // A negative Auswahl means nothing is selected; o is then null and the kind empty, and
    // Formatwerkzeug_bereit decides with that whether to go on.
    Objekt* o = aktuelle_Liste->Auswahl >= 0 ? aktuelle_Liste->get_Objekt(aktuelle_Liste->Auswahl) : nullptr;
    const wxString art = o ? Formatart(o) : wxString();
    if (!Formatwerkzeug_bereit(u, reg, art))
        return;
    // The transfer has to stand first in the condition: with the kind tested first, lines, buttons
    // and shapes would be skipped altogether. The overlay is redrawn only for texts and link
    // texts.
    if (apply_Format_auf(o, *aktuelle_Liste, reg) && (art == "Pontor_Obj" || art == "Linktext"))
        draw_overlay_layer(zustand().Shift_gedrueckt, true);
    Formatwerkzeug_nach_Uebertragung(u, reg);
    uebernimm_Formatgroesse(o, reg, true);
}
