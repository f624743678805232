/*
 * Gives every page its common behaviour: holding an object list, drawing it, selecting, resizing,
 * ordering and deleting objects. Drawing runs through three bitmaps: the background layer holds
 * every object but the selected one, the overlay layer adds the selected one, and the display is
 * the overlay at the page's Zoom. These bitmaps belong to the program and not to a page, so they
 * hold whatever was drawn last, and a page that takes over must draw its background before its
 * overlay. Tool and key states come from the page's environment where it has one, otherwise from
 * the page itself. Changes to the list call finish_Edit first, so that no running edit works on
 * objects that move or go.
 */
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Seitendrop.h"
#include "Anzeigeseite/Familie.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Objekt/Aenderung.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/Toggle_Basis.h"
#include "Basis/Rueckfragen.h"
#include "Basis/uebersetzt.h"
#include "registry/Registry.h"
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/module.h>
#include <wx/xml/xml.h>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Serves pages that belong to a project but have no environment of their own; it is not owned here
// and may be null.
Seitenumgebung* standard_umgebung = nullptr;
// Counts up for each page made and is not lowered when one is destroyed, so an identifier is not
// handed to a later page.
unsigned long naechste_kennung = 1;

// The three drawing surfaces and the white sheet; freed with the toolkit,
// before it goes down.
struct Zeichenflaechen
{
    // wxBitmap shares its pixels on assignment, so anzeige can refer to the same data as auswahl
    // without a copy.
    wxBitmap hintergrund, auswahl, anzeige;
    wxBitmap weiss;
    wxBitmap punkt;  // the single pixel a drawing for the measures alone goes to
};
Zeichenflaechen* flaechen = nullptr;

// Made on first use and released in OnExit below; a static object would be destroyed only after
// the toolkit is gone.
Zeichenflaechen& surfaces()
{
    if (!flaechen)
        flaechen = new Zeichenflaechen;
    return *flaechen;
}

// While set, the drawing functions go to a one-pixel bitmap and leave the shared layers untouched;
// switched only by Nur_Vermessen.
bool nur_vermessen = false;

wxBitmap& Vermessungspunkt()
{
    wxBitmap& punkt = surfaces().punkt;
    if (!punkt.IsOk())
        punkt = wxBitmap(1, 1);
    return punkt;
}

// wxWidgets finds the module through its dynamic class entry and calls OnExit during its cleanup,
// while bitmaps can still be freed.
class ZeichenflaechenModul : public wxModule
{
public:
    bool OnInit() override { return true; }
    void OnExit() override
    {
        delete flaechen;
        flaechen = nullptr;
    }

private:
    wxDECLARE_DYNAMIC_CLASS(ZeichenflaechenModul);
};
wxIMPLEMENT_DYNAMIC_CLASS(ZeichenflaechenModul, wxModule);

// A bitmap not made yet stays empty here; the drawing functions create it when they need it.
void rescale_if_ok(wxBitmap& b, int w, int h)
{
    if (b.IsOk())
        b = wxBitmap(w, h);
}

}

Anzeigeseite::Anzeigeseite(const wxPoint& pos, const wxSize& size, Projekt* p)
    : Anzeigeseite(pos, size, p, uebersetzt("Seite"))
{
}

// The position is ignored. Layers that already exist are replaced by blank ones of 1024 x 768,
// whatever size is passed; the next background drawing makes its layer anew if the page size
// differs.
Anzeigeseite::Anzeigeseite(const wxPoint&, const wxSize& size, Projekt* p, const wxString& name)
{
    next_Seite = nullptr;
    Groesse = wxSize(0, 0);
    aktuelle_Liste = new Objektliste(this);
    finish_Edit();
    Name = name;
    zustand().Raster = false;
    zustand().Alt_gedrueckt = false;
    Zoom = 1.0;
    projekt = p;
    Kennung = naechste_kennung++;
    Zeichenflaechen& f = surfaces();
    rescale_if_ok(f.hintergrund, 1024, 768);
    rescale_if_ok(f.auswahl, 1024, 768);
    rescale_if_ok(f.anzeige, 1024, 768);
    Groesse = size;

    Einfuege_Zaehler = 0;
    // Takes drops with no family rules; a family page sets its own placing object.
    set_Seitendrop(new Seitendrop(this, Dropregeln()));
}

Anzeigeseite::~Anzeigeseite()
{
    // The view is told first, while the page still has its list and objects.
    if (Ansicht)
        Ansicht->vergiss_Seite(this);
    // An editor still at work on the page ends before the page goes (its
    // owner, the page window, was told with vergiss_Seite and lets go of it).
    aktuelle_Liste->clear_all();
    delete aktuelle_Liste;
    aktuelle_Liste = nullptr;
}

void Anzeigeseite::melde_Seite(const wxString& text, const wxString& caption, long stil) const
{
    if (Ansicht)
        Ansicht->melde(text, caption, stil);
    else
        ::melde(text, caption, stil);
}

double Anzeigeseite::get_Skalierung() const
{
    Seitenumgebung* u = get_Umgebung();
    return u ? u->get_Skalierung() : 1.0;
}

// Takes ownership of the object and releases the one held before.
void Anzeigeseite::set_Seitendrop(Seitendrop* ablage)
{
    Drop.reset(ablage);
}

bool Anzeigeseite::IsShownOnScreen() const
{
    return Ansicht && Ansicht->is_auf_Bildschirm();
}

// The page's own environment wins, then the standard one, but only for a page with a project. The
// result can be null, which is why the callers test it.
Seitenumgebung* Anzeigeseite::get_Umgebung() const
{
    if (Umgebung)
        return Umgebung;
    return projekt ? standard_umgebung : nullptr;
}

// Pages with the same environment share one state, so a flag set through one of them holds for the
// others; a page without an environment keeps its flags to itself.
Editorzustand& Anzeigeseite::get_Editorzustand() const
{
    if (Seitenumgebung* u = get_Umgebung())
        return u->get_Editorzustand();
    return Eigener_Zustand;
}

void Anzeigeseite::set_Standardumgebung(Seitenumgebung* umgebung)
{
    standard_umgebung = umgebung;
}

void Anzeigeseite::set_Name(const wxString& name)
{
    if (&name != &Name)
        Name = name;
}

// Reaching this version is an assertion failure; a page whose name is to be translated needs its
// own.
void Anzeigeseite::set_translatable_name(std::vector<UebersetzbarerText>*)
{
    wxFAIL_MSG("set_translatable_name");
}

wxBitmap& Anzeigeseite::get_Hintergrund_Ebene()
{
    return surfaces().hintergrund;
}

wxBitmap& Anzeigeseite::get_Auswahl_Ebene()
{
    return surfaces().auswahl;
}

wxBitmap& Anzeigeseite::get_Anzeige_Bitmap()
{
    return surfaces().anzeige;
}

// Keeps one sheet, for the size last asked for. The copies handed out share its pixels, and
// ist_weisses_Blatt recognises them by that; once another size is requested, sheets of the former
// size are drawn like any other picture.
wxBitmap Anzeigeseite::get_weisses_Blatt(int breite, int hoehe)
{
    wxBitmap& weiss = surfaces().weiss;
    if (!weiss.IsOk() || weiss.GetWidth() != breite || weiss.GetHeight() != hoehe) {
        // The image is not cleared on creation because the next line sets every byte, three per
        // pixel; the product is formed in size_t so that large sizes do not overflow an int.
        wxImage bild(breite, hoehe, false);
        std::fill_n(bild.GetData(), size_t(breite) * size_t(hoehe) * 3, static_cast<unsigned char>(255));
        weiss = wxBitmap(bild);
    }
    return weiss;
}

bool Anzeigeseite::ist_weisses_Blatt(const wxBitmap& bild)
{
    // Compares identity, not pixels: another all-white picture is not recognised. IsOk has to come
    // first, since two empty bitmaps would count as the same.
    return bild.IsOk() && bild.IsSameAs(surfaces().weiss);
}

bool Anzeigeseite::ist_weisses_Blatt(const Seitenbild& bild)
{
    return bild.ist_weiss() || ist_weisses_Blatt(bild.bitmap());
}

// ---- what the editor does while the page is shown ----

void Anzeigeseite::finish_Edit()
{
    if (Bearbeitung) {
        Bearbeitung->finish_Edit();
        return;
    }
    // No edit runs on a page that is not shown.
    zustand().Tasten_Modus = 0;
    zustand().Edit_Modus = 0;
}

void Anzeigeseite::set_Fokus()
{
    if (Bearbeitung)
        Bearbeitung->set_Fokus();
    else
        fokussiere_Ansicht();
}

void Anzeigeseite::copy_Objekt()
{
    if (Bearbeitung)
        Bearbeitung->copy_Objekt();
}

void Anzeigeseite::paste_Objekte()
{
    if (Bearbeitung)
        Bearbeitung->paste_Objekte();
}

void Anzeigeseite::show_Kontextmenu(bool for_object)
{
    if (Bearbeitung)
        Bearbeitung->show_Kontextmenu(for_object);
}

// ---- loading ----

wxString Anzeigeseite::get_Seitenkennung() const
{
    return wxString::Format("%lu", Kennung);
}

// Appends to what the list already holds. A null node adds nothing, but the selection is still
// cleared, the objects are renumbered and the format is applied.
void Anzeigeseite::load_Objekte_xml(XmlKnoten objekte, const wxString& basis_pfad, Objekt_Ladekontext* kontext)
{
    // Objects of kinds this program does not know stay in their place.
    Unbekannte_Objekttypen unbekannt(true);
    Objektliste::Ende ende = aktuelle_Liste->beginne_Anfuegen();
    for (XmlKnoten e = objekte ? objekte->GetChildren() : nullptr; e; e = e->GetNext()) {
        if (e->GetType() != wxXML_ELEMENT_NODE)
            continue;
        Objekt* obj = create_Objekt_from_xml(e, basis_pfad, false, kontext);
        if (!obj)
            continue;
        // The list owns the object only once it has accepted it; a refused one must be freed here.
        if (!aktuelle_Liste->add_Objekt_gelesen(obj, ende))
            delete obj;
    }
    aktuelle_Liste->select_Objekt(-1, false, true);
    aktuelle_Liste->vorherige_Auswahl = -1;
    aktuelle_Liste->renumber_Objekte();
    apply_Format();
}

// ---- drawing ----

bool Anzeigeseite::is_selectable(Objekt* obj)
{
    Seitenumgebung* u = get_Umgebung();
    // Any value but 0 counts as selectable here, whereas draw_background_standard passes the shift
    // and grid flags on only for exactly 1 or with the tool pressed.
    return obj->get_Selectable() != 0 || (u && u->is_Werkzeug_an(Seitenumgebung::ALLE_SELEKTIERBAR));
}

// What most page classes draw: the shared layers, with the grid tool's state.
void Anzeigeseite::redraw_all(bool shift, bool flag)
{
    // Without a project or an environment the grid flag keeps its last value.
    if (projekt)
        if (Seitenumgebung* u = get_Umgebung())
            zustand().Raster = u->is_Werkzeug_an(Seitenumgebung::RASTER);
    draw_background_layer(shift);
    draw_overlay_layer(shift, flag);
}

void Anzeigeseite::redraw_overlay(bool shift, bool flag)
{
    draw_overlay_layer(shift, flag);
}

void Anzeigeseite::draw_due_thumbnail()
{
    if (!Vorschau_faellig)
        return;
    const bool neu = Vorschau_neu;
    // Both flags are cleared before drawing, so a request raised while the thumbnail is drawn
    // stays pending instead of being wiped afterwards.
    Vorschau_faellig = Vorschau_neu = false;
    draw_thumbnail(neu);
}

void Anzeigeseite::draw_background_layer(bool shift)
{
    draw_background_standard(shift);
}

void Anzeigeseite::draw_overlay_layer(bool shift, bool flag)
{
    draw_overlay_standard(shift, flag);
}

// Remembers the earlier value instead of assuming false, so guards can be nested: when an inner
// one ends, the outer one still measures.
Anzeigeseite::Nur_Vermessen::Nur_Vermessen() : vorher(nur_vermessen)
{
    nur_vermessen = true;
}

Anzeigeseite::Nur_Vermessen::~Nur_Vermessen()
{
    nur_vermessen = vorher;
}

// Draws every object except the selected one, which the overlay adds. The selected object can then
// change or move without the others being drawn again, but any change to the others needs this
// layer redrawn.
void Anzeigeseite::draw_background_standard(bool shift, Hintergrundart art)
{
    wxBitmap& ebene = nur_vermessen ? Vermessungspunkt() : get_Hintergrund_Ebene();
    // The layer may still have the size of another page. At least one pixel is kept each way,
    // because a bitmap of size 0 is not valid.
    if (!nur_vermessen && (!ebene.IsOk() || ebene.GetWidth() != Groesse.x || ebene.GetHeight() != Groesse.y))
        ebene = wxBitmap(std::max(1, Groesse.x), std::max(1, Groesse.y));
    wxMemoryDC dc(ebene);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // The shared white sheet would paint white over the white just cleared; its
    // bitmap is also one the toolkit converts anew for every drawing.
    // Drawn for the measures alone, the page's picture is not painted: neither
    // made nor decoded for it, as on every page the window does not show (a
    // picture answers the same with its bitmap made or not).
    if (!nur_vermessen && Hintergrundbild.IsOk() && !ist_weisses_Blatt(Hintergrundbild))
        dc.DrawBitmap(Hintergrundbild, 0, 0, art.mit_Maske);
    Seitenumgebung* u = get_Umgebung();
    const bool alle = u && u->is_Werkzeug_an(Seitenumgebung::ALLE_SELEKTIERBAR);
    // Holding Alt shows the grid even while the grid tool is off.
    const bool raster = zustand().Alt_gedrueckt || zustand().Raster;
    auto zeichne_Raster = [&] {
        dc.SetPen(wxPen(wxColour(192, 192, 192), 1));
        // Starts at 10 and stops before the edge: a page 30 wide gets lines at 10 and 20, none at
        // 0 or 30.
        for (int x = 10; x < Groesse.x; x += 10)
            dc.DrawLine(x, 0, x, Groesse.y);
        for (int y = 10; y < Groesse.y; y += 10)
            dc.DrawLine(0, y, Groesse.x, y);
    };
    if (raster && art.raster_unten)
        zeichne_Raster();
    int i = 0;
    for (Objekt* o = aktuelle_Liste->first; o; o = o->get_next(), ++i) {
        // Auswahl is a position in the list, so i has to advance for skipped objects too, which
        // the loop header does. With -1 nothing is skipped.
        if (i == aktuelle_Liste->Auswahl)
            continue;
        if (o->get_Selectable() == 1 || alle)
            o->draw(dc, false, shift, raster);
        else
            o->draw(dc, false, false, false);
    }
    if (raster && !art.raster_unten)
        zeichne_Raster();
}

void Anzeigeseite::draw_overlay_standard(bool shift, bool)
{
    // The object is really drawn, to a single pixel, so that whatever it works out while drawing
    // is brought up to date; only the visible result is dropped.
    if (nur_vermessen) {
        // The selected object as the overlay draws it, with its status; the
        // layers and the display stay as they are.
        Objekt* s = aktuelle_Liste->get_Objekt(aktuelle_Liste->Auswahl);
        if (s) {
            wxMemoryDC dc(Vermessungspunkt());
            s->draw(dc, true, shift, zustand().Alt_gedrueckt || zustand().Raster);
            dc.SelectObject(wxNullBitmap);
            show_Status(s);
        } else {
            clear_Status();
        }
        if (Ansicht)
            Ansicht->zeige_neu();
        return;
    }
    wxBitmap& hintergrund = get_Hintergrund_Ebene();
    wxBitmap& auswahl = get_Auswahl_Ebene();
    // After an unscaled drawing the display shares the overlay's pixels. A wxMemoryDC gives a
    // shared bitmap its own copy before drawing on it, so dropping the display's reference first
    // saves copying the whole layer each time.
    if (get_Anzeige_Bitmap().IsSameAs(auswahl))
        get_Anzeige_Bitmap() = wxBitmap();
    // Only a missing background is drawn here. One that exists is taken as it is, even if it shows
    // another page or an old state, so after such a change the caller must use redraw_all.
    if (!hintergrund.IsOk())
        draw_background_standard(shift);
    if (!auswahl.IsOk() || auswahl.GetWidth() != hintergrund.GetWidth() ||
        auswahl.GetHeight() != hintergrund.GetHeight())
        auswahl = wxBitmap(hintergrund.GetWidth(), hintergrund.GetHeight());
    {
        wxMemoryDC dc(auswahl);
        // Painting the background over the whole layer also wipes the selected object's former
        // picture.
        dc.DrawBitmap(hintergrund, 0, 0);
        Objekt* s = aktuelle_Liste->get_Objekt(aktuelle_Liste->Auswahl);
        if (s) {
            s->draw(dc, true, shift, zustand().Alt_gedrueckt || zustand().Raster);
        }
        // The layer must be released from this DC before it is shared as the display or selected
        // into another DC as the source below.
        dc.SelectObject(wxNullBitmap);
        if (s)
            show_Status(s);
        else
            clear_Status();
    }
    // Fractions are cut off: a width of 801 at Zoom 0.5 gives 400. apply_Zoom cuts in the same
    // way, so the bitmap it made fits here and is kept.
    const int W = std::max(1, static_cast<int>(Groesse.x * Zoom));
    const int H = std::max(1, static_cast<int>(Groesse.y * Zoom));
    wxBitmap& anzeige = get_Anzeige_Bitmap();
    if (W == auswahl.GetWidth() && H == auswahl.GetHeight()) {
        // Unscaled the display is the overlay layer itself (shared, not
        // copied; the next overlay draw lets go of it first).
        anzeige = auswahl;
    } else {
        if (!anzeige.IsOk() || anzeige.GetWidth() != W || anzeige.GetHeight() != H)
            anzeige = wxBitmap(W, H);
        wxMemoryDC dc(anzeige);
        dc.SetBackground(wxBrush(Ansicht ? Ansicht->get_Hintergrundfarbe() : *wxWHITE));
        dc.Clear();
        wxMemoryDC quelle(auswahl);
        dc.StretchBlit(0, 0, W, H, &quelle, 0, 0, auswahl.GetWidth(), auswahl.GetHeight());
    }
    if (Ansicht)
        Ansicht->zeige_neu();
}

// ---- the selection ----

Gruppe_Obj* temp_group(Objekt* o, int max_is_temp)
{
    // A null object gives null. waehle_gemeinsam marks its group with 2, so a limit below 2 does
    // not accept that group.
    auto* g = dynamic_cast<Gruppe_Obj*>(o);
    return g && g->get_IsTemp() <= max_is_temp ? g : nullptr;
}

// Counts from 0 in list order, the numbering that Auswahl uses; -1 means the object is not on the
// top level of the list.
int index_of(Objektliste* L, Objekt* obj)
{
    int i = 0;
    for (Objekt* o = L->first; o; o = o->get_next(), ++i)
        if (o == obj)
            return i;
    return -1;
}

// Moves the objects of the list that `nimmt` takes, in list order, into a new
// temporary selection group at its end and selects the group; with none taken
// nothing is selected.
void waehle_gemeinsam(Objektliste* L, const std::function<bool(Objekt*)>& nimmt)
{
    auto* g = new Gruppe_Obj(wxString());
    g->set_IsTemp(2);
    Gruppe_Obj::append_to_list(L->first, g);
    int moved = 0;
    Objekt* prev = nullptr;
    // Example with A, B, C and the new group g, where A and C are taken: A goes and first becomes
    // B, B stays and becomes prev, C goes and B is linked to g. The list is then B, g, and g holds
    // A, C.
    for (Objekt* o = L->first; o;) {
        // Read before the object changes chains, because its next pointer then belongs to the
        // group's children.
        Objekt* following = o->get_next();
        // The group is already in the list being walked and must not be put into itself.
        if (o != g && nimmt(o)) {
            if (prev)
                prev->set_next(following);
            else
                L->first = following;
            g->add_Child(o, false);
            ++moved;
        } else {
            // Advances only past objects that stay; after a removal prev is still the right one to
            // link from.
            prev = o;
        }
        o = following;
    }
    if (moved == 0) {
        L->remove_Objekt(index_of(L, g), true);
        L->select_Objekt(-1, false, true);
    } else {
        g->update_bounds();
        L->select_Objekt(index_of(L, g), false, true);
    }
}

// A temporary group is resolved into its members, while a permanent group is returned as one
// object. The pointers are not handed over: the objects stay in the list or group.
std::vector<Objekt*> Anzeigeseite::get_ausgewaehlte_Objekte() const
{
    Objekt* s = aktuelle_Liste->get_Objekt(aktuelle_Liste->Auswahl);
    Gruppe_Obj* g = temp_group(s);
    if (!g)
        return s ? std::vector<Objekt*>{s} : std::vector<Objekt*>{};
    std::vector<Objekt*> objekte;
    for (Objekt* o = g->get_Childs(); o; o = o->get_next())
        objekte.push_back(o);
    return objekte;
}

// Pointers that are not in the list are ignored and duplicates do no harm, because the list is
// walked and not the vector. If none is found nothing is selected, but the page is still redrawn.
void Anzeigeseite::waehle_Objekte(const std::vector<Objekt*>& objekte)
{
    Objektliste* L = aktuelle_Liste;
    L->select_Objekt(-1, true, false);
    auto gewaehlt = [&objekte](Objekt* o) { return std::find(objekte.begin(), objekte.end(), o) != objekte.end(); };
    std::vector<int> da;
    int i = 0;
    // Sees only the top level of the list; an object still inside a group is not found.
    for (Objekt* o = L->first; o; o = o->get_next(), ++i)
        if (gewaehlt(o))
            da.push_back(i);
    // A single object is selected directly, without a group around it.
    if (da.size() == 1) {
        L->select_Objekt(da.front(), false, true);
    } else if (da.size() > 1) {
        // The group is dissolved by these numbers, which put its members back in place.
        L->renumber_Objekte();
        waehle_gemeinsam(L, gewaehlt);
    }
    redraw_all(zustand().Shift_gedrueckt, false);
}

// ---- size and zoom ----

bool Anzeigeseite::Formatwerkzeug_bereit(Seitenumgebung* u, Registry& reg, const wxString& art)
{
    const bool gedrueckt = u && u->is_Werkzeug_an(Seitenumgebung::FORMAT_UEBERTRAGEN);
    if (art.empty()) {
        // While the tool is pressed, the remembered type is kept, so a format taken on one page
        // can still be applied on another.
        if (!gedrueckt) {
            if (u)
                u->enable_Werkzeug(Seitenumgebung::FORMAT_UEBERTRAGEN, false);
            // Written for every page loaded: key and value made without a conversion.
            reg.write_string(wxS("Format_Ueb_Typ"), wxString());
        }
        return false;
    }
    // Enabled even when the answer is false, so that the user can press the tool for this object.
    if (u)
        u->enable_Werkzeug(Seitenumgebung::FORMAT_UEBERTRAGEN, true);
    return gedrueckt && reg.read_string("Format_Ueb_Typ") == art;
}

void Anzeigeseite::Formatwerkzeug_nach_Uebertragung(Seitenumgebung* u, Registry& reg)
{
    // Only "0" ends the transfer after one object; with any other value the tool stays pressed for
    // the next.
    if (reg.read_string("perm_format_uebernehmen") != "0")
        return;
    if (u)
        u->set_Werkzeug_an(Seitenumgebung::FORMAT_UEBERTRAGEN, false);
    if (Ansicht)
        Ansicht->setze_Mauszeiger(wxNullCursor);
    reg.write_string("Format_Ueb_Typ", "");
}

void Anzeigeseite::Formatwerkzeug_ohne_Auswahl(Seitenumgebung* u, Registry& reg)
{
    if (u && !u->is_Werkzeug_an(Seitenumgebung::FORMAT_UEBERTRAGEN)) {
        u->enable_Werkzeug(Seitenumgebung::FORMAT_UEBERTRAGEN, false);
        reg.write_string("Format_Ueb_Typ", "");
    }
}

// Only for position mode 1. The width is measured between the shown edges, the height between the
// stored ones.
void Anzeigeseite::merke_Formatgroesse(Objekt* o, Registry& reg)
{
    if (o->get_Position_mode() != 1)
        return;
    reg.write_string("Format_Ueb_Width", wxString::Format("%d", o->get_shown_x_r() - o->get_shown_x_l()));
    reg.write_string("Format_Ueb_Height", wxString::Format("%d", o->y_u - o->y_o));
}

void Anzeigeseite::uebernimm_Formatgroesse(Objekt* o, Registry& reg, bool gezeigte_Kante)
{
    // The size is taken over only while Alt is held down at this moment.
    if (o->get_Position_mode() != 1 || !wxGetKeyState(WXK_ALT))
        return;
    // An empty or only partly numeric entry is refused, and that dimension then stays as it is;
    // width and height are judged separately.
    const auto ganze_Zahl = [](const wxString& s, long& v) { return !s.empty() && s.ToLong(&v, 10); };
    long w = 0, h = 0;
    if (ganze_Zahl(reg.read_string("Format_Ueb_Width"), w)) {
        // The left edge stays put: a shown left edge of 20 and a width of 100 give a right edge of
        // 120. With gezeigte_Kante the shown edge is set first and the stored one takes whatever
        // it then reads.
        if (gezeigte_Kante) {
            o->set_shown_x_r(o->get_shown_x_l() + int(w));
            o->set_x_r(o->get_shown_x_r());
        } else {
            o->set_x_r(o->get_shown_x_l() + int(w));
        }
    }
    if (ganze_Zahl(reg.read_string("Format_Ueb_Height"), h))
        o->set_y_u(o->get_y_o() + int(h));
}

// Moves objects that stick out on the right or at the bottom and keeps their size: with breite
// 800, shown edges of 750 and 850 become 700 and 800. One ending exactly on the border stays. One
// wider than the page gets a negative left edge, since nothing is shortened here, unlike in
// fit_Objekt.
bool Anzeigeseite::ziehe_Objekte_herein(int breite, int hoehe)
{
    bool verschoben = false;
    for (Objekt* o = aktuelle_Liste->first; o; o = o->get_next()) {
        const int r = o->get_shown_x_r(), l = o->get_shown_x_l();
        if (breite < r) {
            o->x_l = breite - (r - l);
            o->x_r = breite;
            verschoben = true;
        }
        if (hoehe < o->y_u) {
            o->y_o = hoehe - (o->y_u - o->y_o);
            o->y_u = hoehe;
            verschoben = true;
        }
    }
    return verschoben;
}

void Anzeigeseite::apply_Zoom(int breite, int hoehe)
{
    const int W = static_cast<int>(breite * Zoom);
    const int H = static_cast<int>(hoehe * Zoom);
    // The new bitmap also ends any sharing with the overlay layer, and shows nothing useful until
    // the next overlay drawing.
    get_Anzeige_Bitmap() = wxBitmap(std::max(1, W), std::max(1, H));
    // Only the shown page sizes the canvas: a page made or loaded while another
    // is shown must leave that page's canvas as it is.
    if (!Ansicht)
        return;
    Ansicht->setze_Groesse(W, H);
    if (Seitenumgebung* u = get_Umgebung())
        u->resize_Canvas(W, H);
}

// Replaces the shared layers without drawing on them. The new background counts as valid, so
// redraw_overlay alone would not fill it; redraw_all has to follow.
void Anzeigeseite::set_Groesse(int breite, int hoehe)
{
    get_Hintergrund_Ebene() = wxBitmap(std::max(1, breite), std::max(1, hoehe));
    get_Auswahl_Ebene() = wxBitmap(std::max(1, breite), std::max(1, hoehe));
    Groesse = wxSize(breite, hoehe);
    apply_Zoom(breite, hoehe);
}

// Shortens first and moves afterwards, so a single move each way is enough. With a page width of
// 800 and shown edges of -50 and 850, the right edge becomes 750, then the object moves by 50 to 0
// and 800. Returns true if anything changed; null gives false.
bool Anzeigeseite::fit_Objekt(Objekt* obj)
{
    if (!obj)
        return false;
    const int W = Groesse.x, H = Groesse.y;
    bool changed = false;
    // Extents in 64 bits: a stored rectangle may span more than an int.
    auto extent = [](int32_t a, int32_t b) { return static_cast<int64_t>(b) - static_cast<int64_t>(a); };
    if (extent(obj->shown_x_l, obj->shown_x_r) > W) {
        obj->x_r = obj->shown_x_l + W;
        obj->shown_x_r = obj->x_r;
        changed = true;
    }
    if (extent(obj->y_o, obj->y_u) > H) {
        obj->y_u = obj->y_o + H;
        changed = true;
    }
    // After the shortening the object is no wider than the page, so it can stick out on one side
    // only; hence the else.
    if (obj->shown_x_l < 0) {
        obj->save_Position();
        obj->move_by(-obj->shown_x_l, 0, false);
        changed = true;
    } else if (obj->shown_x_r > W) {
        obj->save_Position();
        obj->move_by(W - obj->shown_x_r, 0, false);
        changed = true;
    }
    if (obj->y_o < 0) {
        obj->save_Position();
        obj->move_by(0, -obj->y_o, false);
        changed = true;
    } else if (obj->y_u > H) {
        obj->save_Position();
        obj->move_by(0, H - obj->y_u, false);
        changed = true;
    }
    return changed;
}

// ---- status bar ----

void Anzeigeseite::show_Status(Objekt* obj)
{
    Seitenumgebung* u = get_Umgebung();
    if (!u || !obj)
        return;
    const wxString wh = wxString::Format("w: %i \th: %i", obj->x_r - obj->x_l, obj->y_u - obj->y_o);
    // Groups are handled first and leave early: they show the shown left edge, the size in every
    // position mode and a fixed name.
    if (dynamic_cast<Gruppe_Obj*>(obj)) {
        u->set_Statustext(0, wxString::Format("x: %i \ty: %i", obj->shown_x_l, obj->y_o));
        u->set_Statustext(1, wh);
        u->set_Statustext(2, uebersetzt("Gruppe"));
        return;
    }
    u->set_Statustext(0, wxString::Format("x: %i \ty: %i", obj->x_l, obj->y_o));
    const int mode = obj->get_Position_mode();
    u->set_Statustext(1, mode == 1 || mode == 2 ? wh : wxString());
    wxString name = obj->Bezeichnung;
    if (auto* t = dynamic_cast<Toggle_Basis*>(obj))
        name += ": " + t->can_bez;
    if (auto* c = dynamic_cast<CAN_attributes*>(obj)) {
        long zeigen = 0;
        // An entry that is no number counts as 0, which hides the address.
        if (!Registry().read_string("show_address").ToLong(&zeigen))
            zeigen = 0;
        if (zeigen != 0)
            name += wxString::Format("\tKnoten:%d    Index:%x    SubIndex:%d", c->can_knoten, c->can_index,
                                     c->can_subindex);
    }
    u->set_Statustext(2, name);
}

void Anzeigeseite::clear_Status()
{
    Seitenumgebung* u = get_Umgebung();
    if (!u)
        return;
    for (int f = 0; f < 3; ++f)
        u->set_Statustext(f, wxString());
}

// ---- list operations ----

void Anzeigeseite::dissolve_temp_Gruppe()
{
    finish_Edit();
    Objektliste* L = aktuelle_Liste;
    int i = 0;
    for (Objekt* o = L->first; o; o = o->get_next(), ++i) {
        // Stops at the first temporary group; the loop must not go on after the list has been
        // changed beneath it.
        if (Gruppe_Obj* g = as_temp_group(o)) {
            g->ungroup(L->first);
            // Removal goes by position, so i must still be the group's place after ungroup has
            // returned the members. Sorting then puts them back by their numbers, which is why
            // waehle_Objekte renumbers before grouping.
            L->remove_Objekt(i, true);
            L->sort_Objekte();
            redraw_all(zustand().Shift_gedrueckt, false);
            return;
        }
    }
    L->select_Objekt(-1, false, true);
    L->vorherige_Auswahl = -1;
}

void Anzeigeseite::delete_selected()
{
    finish_Edit();
    // Nothing selected: nothing to delete, and no empty step to undo.
    if (!aktuelle_Liste->get_Objekt(aktuelle_Liste->Auswahl))
        return;
    Aenderung aenderung(aktuelle_Liste);
    // The state to undo to has to be recorded before the removal, and fertig may come only after
    // the list is complete again.
    aenderung.vorher();
    aktuelle_Liste->remove_Objekt(aktuelle_Liste->Auswahl, true);
    aktuelle_Liste->renumber_Objekte();
    aktuelle_Liste->select_Objekt(-1, false, true);
    aktuelle_Liste->vorherige_Auswahl = -1;
    apply_Format();
    aenderung.fertig();
}

void Anzeigeseite::move_in_order(bool (Objektliste::*move)(int), int index)
{
    finish_Edit();
    // The step is filed only when the order changed: pressing F on the
    // frontmost object leaves no empty step behind.
    Aenderung aenderung(aktuelle_Liste);
    // Whether the order changes is known only after the move, so the earlier state is copied on
    // suspicion. If it changed, the copy is handed to the undo step; otherwise it is emptied and
    // deleted here.
    auto* vorher = new Objektliste();
    aktuelle_Liste->copy_into(vorher);
    if ((aktuelle_Liste->*move)(index)) {
        aenderung.vorher(vorher);
        apply_Format();
        redraw_all(zustand().Shift_gedrueckt, false);
    } else {
        vorher->clear_all();
        delete vorher;
    }
    aenderung.fertig();
}

void Anzeigeseite::move_to_Vordergrund(int index)
{
    move_in_order(&Objektliste::move_to_Vordergrund, index);
}

void Anzeigeseite::move_to_Hintergrund(int index)
{
    move_in_order(&Objektliste::move_to_Hintergrund, index);
}

// Takes the given node together with its following siblings and everything below them; null does
// nothing.
void Anzeigeseite::remove_memory_files(wxXmlNode* node)
{
    // Depth first with a stack of its own: the document may be nested deeper
    // than the call stack would allow.
    std::vector<wxXmlNode*> offen;
    for (wxXmlNode* n = node; n; n = n->GetNext())
        offen.push_back(n);
    // The stack is read from its end, so reversing it makes the nodes come off in document order.
    std::reverse(offen.begin(), offen.end());
    while (!offen.empty()) {
        wxXmlNode* n = offen.back();
        offen.pop_back();
        if (n->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString name = n->GetAttribute("memory", wxString());
        // Only the clipboard's own picture files: a damaged document must not
        // take documents, templates or symbols (all named with a folder or as
        // XML) out of the in-memory file system.
        if (!name.empty() && !name.Contains("/") && !name.Lower().EndsWith(".xml")) {
            wxFileSystem fs;
            // Opening serves as the test for existence: several nodes may name the same file, and
            // RemoveFile reports an error for one that is not loaded. The handle is closed before
            // the removal.
            std::unique_ptr<wxFSFile> f(fs.OpenFile("memory:" + name));
            if (f) {
                f.reset();
                wxMemoryFSHandler::RemoveFile(name);
            }
        }
        const size_t ende = offen.size();
        for (wxXmlNode* c = n->GetChildren(); c; c = c->GetNext())
            offen.push_back(c);
        // Only the children just added are reversed: with x waiting and children a, b, c, the
        // stack becomes x, c, b, a, so a comes next and x after the whole subtree.
        std::reverse(offen.begin() + static_cast<std::ptrdiff_t>(ende), offen.end());
    }
}

// Gives -1 for a page type that belongs to no known family.
int Anzeigeseite::get_Tree_Typ()
{
    const Familie* f = Familie::finde(get_Seitentyp());
    return f ? f->baum : -1;
}

// Counts pages of the same type in the environment's chain, this one included if it is linked
// there; without an environment the result is 0.
int Anzeigeseite::count_Seiten_of_family()
{
    Seitenumgebung* u = get_Umgebung();
    int n = 0;
    for (Anzeigeseite* s = u ? u->get_erste_Seite() : nullptr; s; s = s->get_next_Seite())
        if (s->get_Seitentyp() == get_Seitentyp())
            ++n;
    return n;
}

bool Anzeigeseite::fuege_Seitenbild_ein(const wxString& pfad, int breite, int hoehe, Bildfehler fehler)
{
    auto* bild = new Pic_Obj(pfad, wxFileName(pfad).GetFullName(), 0);
    bild->AlternativPfad = wxString::Format("Pontor_%d", SeitenNr);
    // 0 means loaded. The picture joins the list only as the last step, so a failure leaves the
    // page unchanged and the object is still ours to delete.
    if (bild->load_Image(fehler == Bildfehler::melden, Projektordner_von(projekt), nullptr) != 0) {
        delete bild;
        return false;
    }
    bild->fit_Size(breite, hoehe, false, 0);
    if (!aktuelle_Liste->add_Objekt(bild, true)) {
        delete bild;
        return false;
    }
    return true;
}
