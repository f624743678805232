// The text page's drawing, its rules for the lines it admits, its links and
// its share of the format transfer.
#include "Anzeigeseite/Familie.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Anzeigeseite/Seitenvorschau.h"
#include "Familien/TextFo/TextFo_Seite.h"
#include "Anzeigeseite/Seitenregeln.h"
#include "Basis/Rueckfragen.h"  // is_ohne_Fenster
#include "Basis/Rueckfragen.h"
#include "Basis/uebersetzt.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Gruppe_Obj.h"
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektliste.h"
#include "Familien/TextFo/Spacer_Obj_TextFo.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "registry/Registry.h"
#include <wx/dcmemory.h>

bool ist_TextFo_Zeile(const Objekt* o)
{
    // Two casts are enough for the line kinds, because the horizontal line derives from the spacer
    // and the other kinds count as text lines. A null pointer gives false.
    return dynamic_cast<const Text_Obj_TextFo*>(o) || dynamic_cast<const Spacer_Obj_TextFo*>(o);
}

namespace {

bool ist_Textseitenlink(const Objekt* o)
{
    // Narrower than ist_Linkteil below, which accepts whatever carries a Link_Basis.
    return dynamic_cast<const Link_Obj_TextFo*>(o) != nullptr;
}

constexpr int BREITE = 128;
constexpr int MIN_HOEHE = 64;

}  // namespace

// ---- drawing ----

void TextFo_Seite::redraw_all(bool shift, bool flag)
{
    draw_background_layer(shift);
    draw_overlay_layer(shift, flag);
    // Scrolling comes last because it reads y_o and y_u, which the overlay pass has just set. An
    // index of -1 scrolls nowhere.
    scroll_to_Objekt(aktuelle_Liste->Auswahl);
}

void TextFo_Seite::redraw_overlay(bool shift, bool flag)
{
    draw_overlay_layer(shift, flag);
}

// Empty because the overlay pass paints the white ground itself before the lines.
void TextFo_Seite::draw_background_layer(bool)
{
}

void TextFo_Seite::draw_overlay_layer(bool shift, bool flag)
{
    wxBitmap& ebene = get_Auswahl_Ebene();
    if (!ebene.IsOk())
        ebene = wxBitmap(std::max(1, Groesse.x), std::max(1, Groesse.y));
    // wxBitmap shares its data between copies, so the display gives up its share before the layer
    // is drawn into.
    if (get_Anzeige_Bitmap().IsSameAs(ebene))
        get_Anzeige_Bitmap() = wxBitmap();
    int unten = 0;
    {
        wxMemoryDC dc(ebene);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(wxPen(*wxWHITE, 1));
        dc.DrawRectangle(0, 0, ebene.GetWidth(), ebene.GetHeight());
        int y = 0;
        // Counts skipped objects too, since Auswahl is an index into the whole list: after a text
        // line and a group, a spacer has index 2 although it is the second line drawn.
        int i = 0;
        for (Objekt* o = aktuelle_Liste->first; o; o = o->get_next(), ++i) {
            // Groups, and objects of classes this program does not know
            // (kept for the project file only), take no place.
            if (dynamic_cast<Gruppe_Obj*>(o) || dynamic_cast<Fremdobjekt*>(o))
                continue;
            // The position must be set before draw, which works out y_u from it; the step to the
            // next line is then taken from the result. A spacer of 5 pixels at 40 moves y to 45.
            o->set_y_o(y);
            o->draw(dc, i == aktuelle_Liste->Auswahl, shift, false);
            y += o->get_y_u() - o->get_y_o();
            unten = o->get_y_u();
        }
        // The bitmap has to leave the DC before it is resized or converted to an image below.
        dc.SelectObject(wxNullBitmap);
    }
    const int hoehe = std::max(unten, MIN_HOEHE);
    // Lines beyond the layer's edge were cut off, so a changed height needs a second pass. Lines
    // of 40 pixels in all on a layer 768 high give 64. The repetition ends when a pass finds the
    // layer at the wanted height, which depends on set_Groesse.
    if (hoehe != ebene.GetHeight()) {
        set_Groesse(BREITE, hoehe);
        redraw_all(shift, flag);
    }
    // Fetched again, because the resize may have put another bitmap in place.
    wxBitmap& fertig = get_Auswahl_Ebene();
    wxImage bild = fertig.ConvertToImage();
    // Only the picture is scaled: at zoom 2.0 a page of 128 x 64 is shown as 256 x 128, while the
    // objects keep unscaled coordinates. That is why scroll_to_Objekt multiplies by Zoom.
    bild.Rescale(int(fertig.GetWidth() * Zoom), int(fertig.GetHeight() * Zoom), wxIMAGE_QUALITY_NORMAL);
    get_Anzeige_Bitmap() = wxBitmap(bild);
    if (Ansicht)
        Ansicht->zeige_neu();
    clear_Status();
}

void TextFo_Seite::draw_thumbnail(bool)
{
    // A run without a window shows no page list.
    if (is_ohne_Fenster())
        return;
    // The thumbnail shows no lines: only the label and the marks.
    Vorschau = zeichne_Seitenvorschau(Vorschau_Basis, get_weisses_Blatt(BREITE, MIN_HOEHE), aktuelle_Liste->first,
                                      get_Skalierung(), true, wxString::Format("tfo (%i)", SeitenNr), SeitenNr,
                                      [](const Objekt*) { return false; });
}

// ---- element rules ----

void TextFo_Seite::count_bus_objects(int& anzahl, Objekt* first)
{
    // Adds to anzahl without resetting it; can_add_element relies on this to sum the page and the
    // new object.
    anzahl += seitenregeln::zaehle(first, [](const Objekt* o) { return !dynamic_cast<const Gruppe_Obj*>(o); });
}

int TextFo_Seite::check_element_supported(Objekt*& obj)
{
    if (!obj)
        return 0;
    // A Fremdobjekt is admitted, and count_bus_objects counts it, although drawing gives it no
    // place.
    if (ist_TextFo_Zeile(obj) || dynamic_cast<Fremdobjekt*>(obj))
        return 1;
    if (auto* g = dynamic_cast<Gruppe_Obj*>(obj))
        return seitenregeln::pruefe_Gruppe(*g, this, seitenregeln::Gruppenantwort::gekuerzt_gemeldet);
    return 0;
}

bool TextFo_Seite::can_add_element(Objekt* obj)
{
    if (!obj)
        return false;
    int anzahl = 0;
    count_bus_objects(anzahl, aktuelle_Liste->first);
    // Only the new object itself (a group with its children), not the chain
    // it may still be linked into.
    Objekt* naechstes = obj->get_next();
    obj->set_next(nullptr);
    count_bus_objects(anzahl, obj);
    // Linked again before the limit is tested, so both outcomes leave the caller's chain as it
    // was. With 60 lines on the page a group of 4 still fits, one of 5 is refused.
    obj->set_next(naechstes);
    if (anzahl > get_max_elements()) {
        melde(
            wxString::Format(uebersetzt("Es können maximal %i Objekte eingefügt werden!"), get_max_elements()),
            Meldungstitel("2.002"), wxOK | wxCENTRE);
        return false;
    }
    return true;
}

void TextFo_Seite::delete_selected()
{
    finish_Edit();
    aktuelle_Liste->check_Auswahl(aktuelle_Liste->Auswahl, true);
    // With nothing selected there is nothing to undo: no step is filed.
    if (aktuelle_Liste->Auswahl < 0)
        return;
    Aenderung aenderung(aktuelle_Liste);
    // The state is recorded before the removal, and fertig closes the step after renumbering and
    // format transfer.
    aenderung.vorher();
    aktuelle_Liste->remove_Objekt(aktuelle_Liste->Auswahl, true);
    aktuelle_Liste->renumber_Objekte();
    apply_Format();
    aenderung.fertig();
}

void TextFo_Seite::update_Gruppe_from_Tree(Gruppe_Obj* gruppe)
{
    seitenregeln::Gruppenabgleich a;
    a.finde = [this](const CAN_attributes& can, Objekt*& vorlage) { return find_Baumvorlage(can, vorlage); };
    // Both sides must be text lines, so spacers and horizontal lines in a group take nothing from
    // the tree.
    a.uebernimmt = [](const Objekt* kind, const Objekt* vorlage) {
        return dynamic_cast<const Text_Obj_TextFo*>(kind) && dynamic_cast<const Text_Obj_TextFo*>(vorlage);
    };
    seitenregeln::gleiche_Gruppe_ab(gruppe, a);
}

// ---- links ----

namespace {

bool ist_Linkteil(const Objekt* o)
{
    return dynamic_cast<const Link_Basis*>(o) != nullptr;
}

}  // namespace

void TextFo_Seite::update_links(Objekt* first, int seiten)
{
    if (!projekt)
        return;
    Seitenverwaltung* sv = Seitenverwaltung_von(projekt);
    // A link without a target is renamed only while the project has a text page.
    const bool seiten_da = seitenregeln::hat_Seite(sv, seitenregeln::ist_Seite<TextFo_Seite>);
    seitenregeln::Linkbenennung b{ist_Linkteil, seitenregeln::ist_Seite<TextFo_Seite>,
                                  [seiten_da](Objekt* o, Link_Basis& l) {
                                      // A link with a target answers false and is not renamed
                                      // here. One with -1 answers true, even when its name stayed
                                      // because there is no text page.
                                      if (l.Ziel != -1)
                                          return false;
                                      if (seiten_da)
                                          o->set_Bezeichnung(uebersetzt("Link Fläche"));
                                      return true;
                                  }};
    seitenregeln::benenne_Links(sv, first, seiten, b);
}

void TextFo_Seite::on_page_deleted(int a)
{
    seitenregeln::nach_Seitenloeschung(a, aktuelle_Liste->first, ist_Textseitenlink, SeitenNr);
}

// ---- format transfer ----

void TextFo_Seite::save_Format()
{
    Registry reg;
    Seitenumgebung* u = projekt ? get_Umgebung() : nullptr;
    aktuelle_Liste->check_Auswahl(aktuelle_Liste->Auswahl, true);
    Objekt* o = aktuelle_Liste->get_Objekt(aktuelle_Liste->Auswahl);
    if (!o) {
        Formatwerkzeug_ohne_Auswahl(u, reg);
        return;
    }
    // The value line is tested first because it also passes as a text line, and its own
    // save_Format would otherwise be missed. Spacers and horizontal lines leave without a format
    // type being written.
    if (auto* w = dynamic_cast<Value_Obj_TextFo*>(o))
        w->save_Format();
    else if (auto* t = dynamic_cast<Text_Obj_TextFo*>(o))
        t->save_Format();
    else
        return;
    reg.write_string("Format_Ueb_Typ", "Text_Style_TextFo");
}

void TextFo_Seite::apply_Format()
{
    if (!projekt)
        return;
    Registry reg;
    Seitenumgebung* u = get_Umgebung();
    auto* zeile = dynamic_cast<Text_Obj_TextFo*>(aktuelle_Liste->get_Objekt(aktuelle_Liste->Auswahl));
    // The type has to match the string save_Format stores; a selection that is no text line passes
    // an empty one.
    if (!Formatwerkzeug_bereit(u, reg, zeile ? "Text_Style_TextFo" : ""))
        return;
    // The transfer is wrapped so that it counts as one step on the list.
    als_ein_Schritt(aktuelle_Liste, [&] {
        if (auto* w = dynamic_cast<Value_Obj_TextFo*>(zeile))
            w->apply_Format();
        else
            zeile->apply_Format();
    });
    Formatwerkzeug_nach_Uebertragung(u, reg);
}
