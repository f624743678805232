// Mouse and key editing of a page: selecting, moving, corner resizing, line
// points, rubber band and Ctrl multi-selection, arrow-key nudging and the
// keyboard shortcuts. Every edit that changes objects files one undo step
// when it ends (finish_Edit).
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Basis/Dateizugang.h"
#include "Objekt/Objektfaehigkeiten.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Basis/Datenverzeichnis.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include "Anzeigeseite/Familie.h"
#include <wx/cursor.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The cursor of the format-transfer tool: the smallest image of the icon file,
// read once; the default cursor when it cannot be read.
const wxCursor& format_cursor()
{
    static bool geladen = false;
    static wxCursor cursor;
    if (!geladen) {
        // The flag is set before the attempt, so a file that cannot be read is tried once and not
        // again on every mouse motion, where on_motion asks for this cursor.
        geladen = true;
        // Keeps wxWidgets from reporting a damaged icon to the user; logging is silent until this
        // block ends.
        wxLogNull quiet;
        const wxString datei = Datenverzeichnis + "res/cursor_format_uebertragen.ico";
        std::string inhalt;
        int n = 0;
        if (lies_Datei(datei, inhalt)) {
            wxMemoryInputStream ein(inhalt.data(), inhalt.size());
            n = wxImage::GetImageCount(ein, wxBITMAP_TYPE_ICO);
        }
        wxImage best;
        for (int i = 0; i < n; ++i) {
            wxImage img;
            // Each image gets a fresh stream, because loading moves the read position and image i
            // is looked up from the start of the icon data. If the file could not be read, n is
            // still 0 and the loop does not run.
            wxMemoryInputStream ein(inhalt.data(), inhalt.size());
            // Size is compared as width plus height: images of 48x48, 32x32 and 16x16 give 96, 64
            // and 32, so the last one is kept. On equal sums the earlier image stays.
            if (img.LoadFile(ein, wxBITMAP_TYPE_ICO, i) && img.IsOk() &&
                (!best.IsOk() || img.GetWidth() + img.GetHeight() < best.GetWidth() + best.GetHeight()))
                best = img;
        }
        if (best.IsOk())
            cursor = wxCursor(best);
    }
    return cursor;
}

}

// Runs the list's check on the selection index before looking the object up. The result can be
// null, so the handlers test it before use.
Objekt* Seiteneditor::validated_selection()
{
    liste()->check_Auswahl(liste()->Auswahl, true);
    return liste()->get_Objekt(liste()->Auswahl);
}

// Turns a mouse coordinate into a page coordinate by dividing out the zoom. The cast cuts off the
// fraction: at a zoom of 1.5, mouse position 100 becomes page position 66.
int Seiteneditor::page_x(const Mauseingabe& maus) const
{
    return static_cast<int>(maus.x / zoom());
}

int Seiteneditor::page_y(const Mauseingabe& maus) const
{
    return static_cast<int>(maus.y / zoom());
}

// Must be called before apply_move or resize_corner touches the object, so that the snapshot holds
// the state before the drag. Once Zieh_Status is 2 further calls do nothing, even when the pointer
// returns to its starting point, and the whole drag shares one snapshot.
void Seiteneditor::begin_drag_if_moved(int px, int py)
{
    // The first real movement takes the snapshot: a press alone files nothing.
    if (zustand().Zieh_Status < 2 && (px != zustand().Start_X || py != zustand().Start_Y)) {
        discard(Maus_Undo);
        Maus_Undo = take_Snapshot();
        zustand().Zieh_Status = 2;
    }
}

// True only when the page type has a known family, the object is a link and its kind is the one
// that family lists as having no properties. Double click, Enter and the context menu use it to
// hold back the properties dialog. A null object gives false.
bool Seiteneditor::is_Linkflaeche_auf_Touchseite(Objekt* obj)
{
    auto* l = dynamic_cast<Link_Basis*>(obj);
    const Familie* f = Familie::finde(seite.get_Seitentyp());
    return f && l && l->get_Linkart() == f->link_ohne_Eigenschaften;
}

// Walks the whole list and keeps the last match, since later objects lie above earlier ones: with
// hits at 1 and 4 the result is 4. Skipped objects still count, so the result is a valid list
// index; -1 means nothing was hit. `ausser` lets a Ctrl press look past the object already
// selected.
int Seiteneditor::topmost_hit(int px, int py, Objekt* ausser)
{
    int found = -1;
    int i = 0;
    for (Objekt* o = liste()->first; o; o = o->get_next(), ++i)
        if (o != ausser && o->hit_test(px, py) && is_selectable(o))
            found = i;
    return found;
}

namespace {
// Stores the press point and the object's edges as they are at that moment. Resizing computes each
// new edge from these values and not from the previous motion, so rounding errors do not add up
// during a drag.
void remember_start(Editorzustand& z, Objekt* o, int px, int py)
{
    z.Start_X = px;
    z.Start_Y = py;
    int* r = z.Start_Rechteck;
    r[0] = o->x_l;
    r[1] = o->y_o;
    r[2] = o->x_r;
    r[3] = o->y_u;
    r[4] = o->shown_x_l;
    r[5] = o->shown_x_r;
}
}

// Tries the cases in order: the next point of a line being edited, a press with a selection, then
// a Ctrl press with a selection. A case that has dealt with the press sets fertig; otherwise the
// last block selects the object under the pointer or starts the rubber band.
bool Seiteneditor::on_left_down(const Mauseingabe& maus)
{
    Objektliste* L = liste();
    Objekt* S = validated_selection();
    const int px = page_x(maus), py = page_y(maus);
    const bool snap = maus.Alt || zustand().Raster;

    // A press on an object: its mode, the snapshot of a line edit, the start.
    auto press_on = [&](Objekt* o) {
        // The handles are asked only when the point lies on the object; elsewhere the mode is 0.
        // Mode 2 moves, 3 to 6 drag a corner, 7 and 8 edit the first or last line point, and 9 is
        // the rubber band.
        zustand().Edit_Modus = o->hit_test(px, py) ? o->hit_handles(px, py) : 0;
        if (zustand().Edit_Modus <= 6)
            o->set_drag_mode(zustand().Edit_Modus);
        // A line edit changes points without a drag, so begin_drag_if_moved never runs for it and
        // its snapshot has to be taken at the press.
        if (zustand().Edit_Modus == 7 || zustand().Edit_Modus == 8) {
            discard(Maus_Undo);
            Maus_Undo = take_Snapshot();
        }
        remember_start(zustand(), o, px, py);
    };

    bool fertig = false;
    auto* linie = dynamic_cast<Linienpunkte*>(S);
    if (S && linie && (zustand().Edit_Modus == 7 || zustand().Edit_Modus == 8)) {
        if (Maus_Undo) {
            // The point placed before was one change.
            Aenderung aenderung(L);
            aenderung.vorher(Maus_Undo);
            Maus_Undo = nullptr;
            aenderung.fertig();
        }
        // The new point gets its own snapshot, taken before add_Point changes the line, so undo
        // removes the points one at a time.
        Maus_Undo = take_Snapshot();
        linie->add_Point(snap ? snap5(px) : px, snap ? snap5(py) : py, zustand().Edit_Modus);
        fertig = true;
    } else if (S && !maus.Strg) {
        // The selected object keeps the press even when another one covers it here. Only a release
        // without a drag moves on to the others, through step_through_overlapping.
        if (S->hit_test(px, py)) {
            finish_Edit();
            zustand().Zieh_Status = 0;
            press_on(S);
            // Marks that this press hit an object that was already selected. on_left_up reads it:
            // -1 means the press has only just selected something and the release leaves it alone.
            L->vorherige_Auswahl = L->Auswahl;
            fertig = true;
        } else {
            // The press missed the selection. It is cleared, but fertig stays false, so the same
            // press can still select another object or open a rubber band below.
            zustand().Zieh_Status = 0;
            finish_Edit();
            L->select_Objekt(-1, true, true);
            L->vorherige_Auswahl = -1;
        }
    } else if (S) {
        const int h = topmost_hit(px, py, S);
        Gruppe_Obj* g = temp_group(S);
        if (h >= 0) {
            finish_Edit();
            // The object is held by pointer because the index h becomes wrong once the list is
            // renumbered, extended and shortened below. Later steps ask index_of for its current
            // place.
            Objekt* H = L->get_Objekt(h);
            // Without a temporary group (state 2) one is created at the pointer with no extent,
            // and the present selection becomes its first child. If one exists, the object hit is
            // simply added to it.
            if (!g || g->get_IsTemp() != 2) {
                L->renumber_Objekte();
                g = new Gruppe_Obj(wxString());
                g->x_l = g->x_r = g->shown_x_l = g->shown_x_r = px;
                g->y_o = g->y_u = py;
                zustand().Start_Rechteck[0] = zustand().Start_Rechteck[2] = px;
                zustand().Start_Rechteck[1] = zustand().Start_Rechteck[3] = py;
                g->set_IsTemp(2);
                Gruppe_Obj::append_to_list(L->first, g);
                // S is taken out with false because it lives on as a child of the group; the
                // emptied group further down is removed with true. L->Auswahl must still be the
                // index of S here, so the group is selected only afterwards.
                L->remove_Objekt(L->Auswahl, false);
                g->add_Child(S, false);
                L->vorherige_Auswahl = -1;
                L->select_Objekt(index_of(L, g), false, true);
            }
            L->remove_Objekt(index_of(L, H), false);
            g->add_Child(H, false);
            // The bounds are computed after the last child is in, since the new group started as a
            // single point.
            g->update_bounds();
            L->select_Objekt(index_of(L, g), false, true);
            fertig = true;
        } else if (g) {
            // A Ctrl press on a member of the group, with nothing else under the pointer, takes
            // that member out again.
            if (g->take_Child_at(L->first, px, py)) {
                const int32_t eigene = g->get_Reihenfolge();
                int max = 0;
                for (Objekt* o = L->first; o; o = o->get_next())
                    max = std::max(max, static_cast<int>(o->get_Reihenfolge()));
                // The group is given the highest order number for one sort, which puts it at the
                // end where count_Objekte() - 1 finds it. With orders 1 to 5 and the group at 3,
                // it sorts as 6 and then gets its 3 back.
                g->set_Reihenfolge(max + 1);
                L->sort_Objekte();
                g->set_Reihenfolge(eigene);
                L->vorherige_Auswahl = -1;
                L->select_Objekt(L->count_Objekte() - 1, false, true);
            }
            // A group needs at least two members. With one left the group is dissolved, its shell
            // removed and the remaining object selected in its place.
            if (g->count_Childs() < 2) {
                finish_Edit();
                g->ungroup(L->first);
                L->remove_Objekt(index_of(L, g), true);
                L->select_Objekt(L->count_Objekte() - 1, false, true);
                L->vorherige_Auswahl = -1;
                L->sort_Objekte();
            } else {
                g->update_bounds();
            }
            fertig = true;
        } else {
            // Ctrl with a single object selected and no other one under the pointer acts like a
            // press without Ctrl. If the point misses S, press_on sets mode 0 and nothing can be
            // dragged.
            zustand().Zieh_Status = 0;
            finish_Edit();
            press_on(S);
            L->vorherige_Auswahl = L->Auswahl;
            fertig = true;
        }
    }

    if (!fertig) {
        const int h = topmost_hit(px, py, nullptr);
        if (h >= 0) {
            finish_Edit();
            zustand().Zieh_Status = 0;
            L->vorherige_Auswahl = -1;
            L->select_Objekt(h, false, true);
            press_on(L->get_Objekt(h));
        } else {
            finish_Edit();
            // Selects the index the frame is about to get: with five objects at 0 to 4 this is 5,
            // and the frame appended below lands there. on_motion and on_left_up then reach the
            // frame as the selected object.
            L->select_Objekt(L->count_Objekte(), false, true);
            zustand().Edit_Modus = 9;
            zustand().Start_X = px;
            zustand().Start_Y = py;
            L->renumber_Objekte();
            // The rubber band is itself a group object in the list, so the same object that is
            // drawn as the frame can later collect what lies inside it.
            auto* rahmen = new Gruppe_Obj(wxString());
            rahmen->x_l = rahmen->x_r = rahmen->shown_x_l = rahmen->shown_x_r = px;
            rahmen->y_o = rahmen->y_u = py;
            Gruppe_Obj::append_to_list(L->first, rahmen);
            zustand().Start_Rechteck[0] = zustand().Start_Rechteck[2] = px;
            zustand().Start_Rechteck[1] = zustand().Start_Rechteck[3] = py;
        }
    }
    apply_Format();
    redraw_all(zustand().Shift_gedrueckt, false);
    // The toolkit's own handling of the press follows.
    return false;
}

// Passes the whole distance since the press, not the step since the last motion. When snapping,
// both points are snapped before they are subtracted, so the offset is the difference of two
// snapped positions.
void Seiteneditor::apply_move(Objekt* s, int px, int py, bool snap)
{
    if (snap)
        s->move_by(snap5(px) - snap5(zustand().Start_X), snap5(py) - snap5(zustand().Start_Y), true);
    else
        s->move_by(px - zustand().Start_X, py - zustand().Start_Y, false);
}

// Corner 1 is top left, 2 top right, 3 bottom left and 4 bottom right, from modes 3 to 6. Each
// axis is handled alone: when one edge would come too close to its opposite it keeps its last
// accepted place while the other may still move.
void Seiteneditor::resize_corner(Objekt* s, int px, int py, bool alt, bool ctrl)
{
    const int ecke = zustand().Edit_Modus - 2;
    if (auto* m = dynamic_cast<Eckenmarke*>(s))
        m->set_Eckenmarke(ecke, ctrl);
    // With Alt the three values are divided by 5 as integers first. Start 103, pointer 118, press
    // 101 gives (20 + 23 - 20) * 5 = 115; without Alt it gives 103 + 118 - 101 = 120.
    auto kandidat = [alt](int start, int p, int p0) { return alt ? (start / 5 + p / 5 - p0 / 5) * 5 : start + p - p0; };
    const bool links = ecke == 1 || ecke == 3;
    const bool oben = ecke == 1 || ecke == 2;
    if (links) {
        const int x = kandidat(zustand().Start_Rechteck[0], px, zustand().Start_X);
        // The comparison is strict: with the right edge at 100, a left edge of 80 is refused and
        // 79 is accepted.
        if (x < s->x_r - 20) {
            // The shown edge moves by the same distance as the real one, so this must run before
            // x_l is overwritten.
            s->shown_x_l += x - s->x_l;
            s->x_l = x;
        }
    } else {
        const int x = kandidat(zustand().Start_Rechteck[2], px, zustand().Start_X);
        if (x > s->x_l + 20) {
            s->shown_x_r += x - s->x_r;
            s->x_r = x;
        }
    }
    if (oben) {
        const int y = kandidat(zustand().Start_Rechteck[1], py, zustand().Start_Y);
        if (y < s->y_u - 20)
            s->y_o = y;
    } else {
        const int y = kandidat(zustand().Start_Rechteck[3], py, zustand().Start_Y);
        if (y > s->y_o + 20)
            s->y_u = y;
    }
}

// Ends a rubber band whose button was released where no release event reached the page. on_leave
// keeps the band open, and the next motion without the button comes here to collect the objects.
void Seiteneditor::finish_rubber_band_outside()
{
    Objektliste* L = liste();
    zustand().Zieh_Status = 2;
    auto* g = dynamic_cast<Gruppe_Obj*>(L->get_Objekt(L->Auswahl));
    if (!g) {
        L->select_Objekt(-1, false, true);
        finish_Edit();
        return;
    }
    finish_Edit();
    Seitenumgebung* u = get_Umgebung();
    const int k = g->collect_Objekte(L, u && u->is_Werkzeug_an(Seitenumgebung::ALLE_SELEKTIERBAR));
    if (k > 0) {
        g->set_IsTemp(2);
        // The collected objects leave the list and the frame moves down by their number: a frame
        // at index 6 that collects 2 objects is then at 4. This relies on the frame being behind
        // all of them.
        L->select_Objekt(L->Auswahl - k, false, true);
    } else {
        L->remove_Objekt(L->Auswahl, true);
        L->select_Objekt(-1, false, true);
        L->vorherige_Auswahl = -1;
        finish_Edit();
    }
    redraw_all(zustand().Shift_gedrueckt, false);
}

bool Seiteneditor::on_motion(const Mauseingabe& maus)
{
    // Status 1 means the mouse has moved since the press, which is enough to keep a double click
    // from opening the properties. Only status 2 counts as a drag.
    if (zustand().Zieh_Status == 0)
        zustand().Zieh_Status = 1;
    Objekt* S = validated_selection();
    const int px = page_x(maus), py = page_y(maus);
    const bool snap = maus.Alt || zustand().Raster;

    if (S) {
        // A line point follows the pointer whether or not the button is held, because the edit
        // goes on after the release until a right click or Escape ends it.
        if (zustand().Edit_Modus == 7 || zustand().Edit_Modus == 8) {
            zustand().Zieh_Status = 2;
            if (auto* linie = dynamic_cast<Linienpunkte*>(S)) {
                const int x = snap ? snap5(px) : px, y = snap ? snap5(py) : py;
                if (zustand().Edit_Modus == 7)
                    linie->align_first_Point(x, y);
                else
                    linie->align_last_Point(x, y);
            }
            redraw_overlay(zustand().Shift_gedrueckt, false);
        } else if (zustand().Edit_Modus == 9) {
            if (maus.Links_gedrueckt) {
                zustand().Zieh_Status = 2;
                if (maus.Alt) {
                    // The start rectangle and the press point are the same for the band, so the
                    // edge ends up at the pointer. With Alt, a press at y 37 and a pointer at 52
                    // give (7 + 10 - 7) * 5 = 50. Dragging left or up makes x_r or y_u smaller
                    // than the opposite edge.
                    S->x_r = snap5(zustand().Start_Rechteck[2]) + (snap5(px) - snap5(zustand().Start_X));
                    S->y_u = (zustand().Start_Rechteck[3] / 5 + py / 5 - zustand().Start_Y / 5) * 5;
                } else {
                    S->x_r = px + zustand().Start_Rechteck[2] - zustand().Start_X;
                    S->y_u = py + zustand().Start_Rechteck[3] - zustand().Start_Y;
                }
                S->shown_x_r = S->x_r;
                redraw_overlay(zustand().Shift_gedrueckt, false);
                return true;
            }
            finish_rubber_band_outside();
        } else if (maus.Links_gedrueckt) {
            // Modes below 2 mean that no movable part was pressed, so holding the button changes
            // nothing.
            if (zustand().Edit_Modus < 2)
                return true;
            begin_drag_if_moved(px, py);
            if (zustand().Edit_Modus == 2) {
                apply_move(S, px, py, snap);
                redraw_overlay(zustand().Shift_gedrueckt, false);
            } else {
                resize_corner(S, px, py, maus.Alt, maus.Strg);
                redraw_overlay(zustand().Shift_gedrueckt, false);
                // A second redraw is needed only when fit_Objekt reports true; without it the
                // overlay would still show the size from before the fit.
                if (fit_Objekt(S))
                    redraw_overlay(zustand().Shift_gedrueckt, false);
            }
            return true;
        }
    }
    // Reached without a drag: the pointer shows the format-transfer cursor while that tool is on.
    // wxNullCursor brings back the default, also when the icon could not be loaded.
    Seitenumgebung* u = get_Umgebung();
    if (!seite.get_Ansicht())
        return true;
    if (u && u->is_Werkzeug_an(Seitenumgebung::FORMAT_UEBERTRAGEN) && format_cursor().IsOk())
        seite.get_Ansicht()->setze_Mauszeiger(format_cursor());
    else
        seite.get_Ansicht()->setze_Mauszeiger(wxNullCursor);
    return true;
}

// Repeated clicks on one spot go down through the stack and then start again at the top. With hits
// at 1, 3 and 6 and 6 selected, the clicks select 3, then 1, then 6.
void Seiteneditor::step_through_overlapping(int px, int py)
{
    Objektliste* L = liste();
    auto waehle = [&](int i) {
        L->select_Objekt(i, true, true);
        // The press recorded the rectangle of the object selected before, so the start values are
        // taken again for the new one.
        if (Objekt* o = L->get_Objekt(L->Auswahl))
            remember_start(zustand(), o, px, py);
    };
    int unten = -1;
    int i = 0;
    // The loop stops at the selection, so the last hit is the nearest object below it.
    for (Objekt* o = L->first; o && i < L->Auswahl; o = o->get_next(), ++i)
        if (o->hit_test(px, py) && is_selectable(o))
            unten = i;
    if (unten >= 0) {
        waehle(unten);
        redraw_all(zustand().Shift_gedrueckt, false);
        apply_Format();
        return;
    }
    int oben = -1;
    i = 0;
    for (Objekt* o = L->first; o; o = o->get_next(), ++i)
        if (i > L->Auswahl && o->hit_test(px, py) && is_selectable(o))
            oben = i;
    if (oben >= 0) {
        waehle(oben);
        redraw_all(zustand().Shift_gedrueckt, false);
        apply_Format();
        return;
    }
    // Nothing else lies under the pointer, so a click on the selected object deselects it.
    // vorherige_Auswahl stays set for on_left_dclick to select it again; for a temporary group it
    // is cleared and a double click does not bring the group back.
    if (L->Auswahl == L->vorherige_Auswahl) {
        if (temp_group(L->get_Objekt(L->Auswahl)))
            L->vorherige_Auswahl = -1;
        L->select_Objekt(-1, true, true);
        redraw_all(zustand().Shift_gedrueckt, false);
    }
}

bool Seiteneditor::on_left_up(const Mauseingabe& maus)
{
    Objektliste* L = liste();
    const int px = static_cast<int>(maus.x / zoom());
    const int py = static_cast<int>(maus.y / zoom());
    const bool snap = maus.Alt || zustand().Raster;

    // Releasing the button does not end a line edit; the next press places a further point.
    if (zustand().Edit_Modus == 7 || zustand().Edit_Modus == 8)
        return true;
    if (zustand().Edit_Modus == 9) {
        finish_Edit();
        auto* g = dynamic_cast<Gruppe_Obj*>(L->get_Objekt(L->Auswahl));
        if (!g) {
            L->select_Objekt(-1, false, true);
            return true;
        }
        Seitenumgebung* u = get_Umgebung();
        const int k = g->collect_Objekte(L, u && u->is_Werkzeug_an(Seitenumgebung::ALLE_SELEKTIERBAR));
        // An empty band only removes the frame. A single object is freed from the frame and
        // selected by itself, since a group of one has no use. From two on, the frame stays as a
        // temporary group fitted to its members.
        if (k == 0) {
            L->remove_Objekt(L->Auswahl, true);
            L->select_Objekt(-1, false, true);
            L->vorherige_Auswahl = -1;
        } else if (k == 1) {
            L->select_Objekt(L->Auswahl - 1, false, true);
            g->ungroup(L->first);
            L->remove_Objekt(L->Auswahl, true);
            L->select_Objekt(L->count_Objekte() - 1, false, true);
            L->vorherige_Auswahl = -1;
            L->sort_Objekte();
        } else {
            g->set_IsTemp(2);
            g->update_bounds();
            L->select_Objekt(L->Auswahl - k, false, true);
        }
        redraw_all(zustand().Shift_gedrueckt, false);
        return true;
    }
    // No real drag took place, so this is a click. If the press itself selected the object it
    // stays selected; otherwise the click steps to the next one beneath.
    if (zustand().Zieh_Status < 2) {
        Objekt* S = validated_selection();
        finish_Edit();
        if (!S || L->vorherige_Auswahl == -1)
            return true;
        step_through_overlapping(px, py);
        return true;
    }
    Objekt* S = L->get_Objekt(L->Auswahl);
    if (zustand().Edit_Modus == 2 && S) {
        finish_Edit();
        // The object is looked up again after finish_Edit instead of using the earlier pointer.
        S = liste()->get_Objekt(liste()->Auswahl);
        apply_move(S, px, py, snap);
        fit_Objekt(S);
        redraw_overlay(zustand().Shift_gedrueckt, false);
        return true;
    }
    if (zustand().Edit_Modus >= 3 && zustand().Edit_Modus <= 6)
        finish_Edit();
    redraw_overlay(zustand().Shift_gedrueckt, false);
    return true;
}

// When the pointer leaves the page, the edit is carried to the last known position and filed,
// since the release may happen elsewhere. The rubber band is the exception and returns before
// finish_Edit.
bool Seiteneditor::on_leave(const Mauseingabe& maus)
{
    Objekt* S = validated_selection();
    const int px = page_x(maus), py = page_y(maus);
    if (S) {
        if (zustand().Edit_Modus == 9)
            return true;
        // Leaving can be the first movement of a fast drag, so the snapshot may still have to be
        // taken here.
        if (zustand().Edit_Modus >= 2 && zustand().Edit_Modus <= 6)
            begin_drag_if_moved(px, py);
        if (zustand().Edit_Modus == 2)
            apply_move(S, px, py, maus.Alt || zustand().Raster);
        else if (zustand().Edit_Modus >= 3 && zustand().Edit_Modus <= 6)
            resize_corner(S, px, py, maus.Alt, maus.Strg);
        if (zustand().Edit_Modus != 0) {
            redraw_overlay(zustand().Shift_gedrueckt, false);
            fit_Objekt(S);
            redraw_overlay(zustand().Shift_gedrueckt, false);
            zustand().Alt_gedrueckt = false;
        }
    }
    finish_Edit();
    return true;
}

bool Seiteneditor::on_left_dclick(const Mauseingabe&)
{
    Objektliste* L = liste();
    // The first click of the double click may have deselected the object or stepped to one below
    // it. The index remembered at the press restores the object the user aimed at.
    if (L->vorherige_Auswahl != -1) {
        L->select_Objekt(L->vorherige_Auswahl, false, true);
        draw_overlay_layer(zustand().Shift_gedrueckt, false);
        L->vorherige_Auswahl = -1;
    }
    Objekt* S = validated_selection();
    if (!S || zustand().Zieh_Status != 0)
        return true;
    // Files a pending edit before the dialog opens, so that it is not mixed with the dialog's
    // changes.
    finish_Edit();
    redraw_all(zustand().Shift_gedrueckt, true);
    if (!is_Linkflaeche_auf_Touchseite(S))
        bearbeite_Eigenschaften(*S, liste());
    redraw_all(zustand().Shift_gedrueckt, true);
    return true;
}

bool Seiteneditor::on_right_down(const Mauseingabe& maus)
{
    // The toolkit gives the keyboard to a left click only: after the menu (and a dialog
    // from it) the keys went back to wherever they were, the tree or the page list.
    set_Fokus();
    Objektliste* L = liste();
    Objekt* S = validated_selection();
    const int px = page_x(maus), py = page_y(maus);
    // During a line edit the right button cancels the point and shows no menu.
    if (S && (zustand().Edit_Modus == 7 || zustand().Edit_Modus == 8)) {
        if (auto* linie = dynamic_cast<Linienpunkte*>(S)) {
            linie->cancel_Point_edit(zustand().Edit_Modus);
            finish_Edit();
            draw_overlay_layer(zustand().Shift_gedrueckt, false);
            return true;
        }
    }
    // A hit on the selection opens its menu even if another object lies above, so an object
    // reached by stepping down stays the menu's target.
    if (S && S->hit_test(px, py)) {
        finish_Edit();
        zustand().Zieh_Status = 0;
        show_Kontextmenu(true);
    } else {
        finish_Edit();
        const int h = topmost_hit(px, py, nullptr);
        if (h >= 0) {
            zustand().Zieh_Status = 0;
            L->vorherige_Auswahl = -1;
            liste()->select_Objekt(h, true, true);
            redraw_all(zustand().Shift_gedrueckt, false);
            show_Kontextmenu(true);
        } else {
            liste()->vorherige_Auswahl = -1;
            liste()->select_Objekt(-1, true, true);
            redraw_all(zustand().Shift_gedrueckt, false);
            show_Kontextmenu(false);
        }
    }
    apply_Format();
    redraw_all(zustand().Shift_gedrueckt, false);
    // The toolkit's own handling of the press follows.
    return false;
}

// ---- keys ----

void Seiteneditor::select_all()
{
    Objektliste* L = liste();
    // A temporary group is deselected first, so that the common selection below starts from the
    // list without it.
    if (temp_group(L->get_Objekt(L->Auswahl)))
        L->select_Objekt(-1, true, true);
    if (L->count_Objekte() == 0)
        L->select_Objekt(-1, false, true);
    else
        waehle_gemeinsam(L, [this](Objekt* o) { return is_selectable(o); });
    finish_Edit();
    L->vorherige_Auswahl = -1;
    apply_Format();
    redraw_all(zustand().Shift_gedrueckt, false);
}

// Modes 1 to 4 move by one pixel left, right, up and down; 5 and 6 change the width, 7 and 8 the
// height. The snapshot is taken only when the mode changes, so a held arrow key repeats into one
// undo step, which on_key_up files.
void Seiteneditor::key_edit(Objekt* s, int modus)
{
    if (zustand().Tasten_Modus != modus) {
        if (zustand().Tasten_Modus != 0 || zustand().Edit_Modus != 0)
            finish_Edit();
        discard(Tasten_Undo);
        Tasten_Undo = take_Snapshot();
        zustand().Tasten_Modus = modus;
        // The snapshot is a copy; the object edited stays the one in the list.
        s = liste()->get_Objekt(liste()->Auswahl);
    }
    switch (modus) {
    case 1:
    case 2:
    case 3:
    case 4:
        // move_by works from the saved position, so it is saved before each step; otherwise
        // repeated one-pixel steps would not add up.
        s->save_Position();
        s->move_by(modus == 1 ? -1 : modus == 2 ? 1 : 0, modus == 3 ? -1 : modus == 4 ? 1 : 0, false);
        break;
    case 5:
        // The width grows at most to that of the page and shrinks to no less than 20. The right
        // edge and its shown counterpart change together; the left edge stays where it is.
        if (s->x_r - s->x_l < seite.get_Groesse().x) {
            ++s->x_r;
            ++s->shown_x_r;
        }
        break;
    case 6:
        if (s->x_r - s->x_l > 20) {
            --s->x_r;
            --s->shown_x_r;
        }
        break;
    case 7:
        if (s->y_u - s->y_o < seite.get_Groesse().y)
            ++s->y_u;
        break;
    case 8:
        if (s->y_u - s->y_o > 20)
            --s->y_u;
        break;
    }
    redraw_overlay(zustand().Shift_gedrueckt, false);
    if (fit_Objekt(s))
        redraw_overlay(zustand().Shift_gedrueckt, false);
}

bool Seiteneditor::on_key_down(const Tasteneingabe& taste)
{
    const int key = taste.Code;
    const bool ctrl = taste.Strg;
    // Undo and redo are taken whether or not a step was there to take.
    const bool schritt = ctrl && (key == 'Z' || key == 'Y');
    if (ctrl && key == 'Z') {
        liste()->undo();
        redraw_all(zustand().Shift_gedrueckt, false);
    } else if (ctrl && key == 'Y') {
        liste()->redo();
        redraw_all(zustand().Shift_gedrueckt, false);
    }
    if (taste.Shift != zustand().Shift_gedrueckt) {
        zustand().Shift_gedrueckt = taste.Shift;
        redraw_all(zustand().Shift_gedrueckt, false);
    }
    if (taste.Alt != zustand().Alt_gedrueckt) {
        zustand().Alt_gedrueckt = true;
        redraw_all(zustand().Shift_gedrueckt, false);
    }
    if (key == WXK_F5)
        redraw_all(zustand().Shift_gedrueckt, false);

    Objektliste* L = liste();
    // Fetched after undo and redo have run, because these can replace the objects in the list and
    // an earlier pointer would no longer be valid.
    Objekt* S = validated_selection();
    // Enter opens the properties, Ctrl+Enter the dimensions. The key counts as taken even with
    // nothing selected.
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        if (S) {
            if (!ctrl) {
                if (!is_Linkflaeche_auf_Touchseite(S))
                    bearbeite_Eigenschaften(*S, liste());
            } else {
                bearbeite_Dimensionen(*S);
            }
            redraw_all(zustand().Shift_gedrueckt, false);
        }
        return true;
    }
    // Select all and paste come before the test for a selection because they work without one.
    if (ctrl && key == 'A') {
        select_all();
        return true;
    }
    if (ctrl && key == 'V') {
        paste_Objekte();
        redraw_all(zustand().Shift_gedrueckt, false);
        return true;
    }
    if (!S)
        return schritt;
    // With Ctrl the arrows resize, and only objects whose four edges are free.
    const bool groesse = ctrl && S->get_Position_mode() == 1;
    switch (key) {
    case WXK_LEFT:
        // Ctrl+Left narrows, Ctrl+Right widens, Ctrl+Up lowers the height and Ctrl+Down raises it.
        // When the object cannot be resized the key is still taken, but nothing happens.
        if (!ctrl || groesse)
            key_edit(S, ctrl ? 6 : 1);
        break;
    case WXK_RIGHT:
        if (!ctrl || groesse)
            key_edit(S, ctrl ? 5 : 2);
        break;
    case WXK_UP:
        if (!ctrl || groesse)
            key_edit(S, ctrl ? 8 : 3);
        break;
    case WXK_DOWN:
        if (!ctrl || groesse)
            key_edit(S, ctrl ? 7 : 4);
        break;
    case WXK_DELETE:
        seite.delete_selected();
        redraw_all(zustand().Shift_gedrueckt, false);
        break;
    case 'F':
        if (!temp_group(S))
            seite.move_to_Vordergrund(L->Auswahl);
        break;
    case 'B':
        if (!temp_group(S))
            seite.move_to_Hintergrund(L->Auswahl);
        break;
    case 'C':
        if (ctrl)
            copy_Objekt();
        break;
    case WXK_ESCAPE: {
        auto* linie = dynamic_cast<Linienpunkte*>(S);
        // Escape deselects any object but a line. On a line it only ends a running point edit and
        // the line stays selected.
        if (!linie) {
            finish_Edit();
            L->select_Objekt(-1, true, true);
            L->vorherige_Auswahl = -1;
            apply_Format();
            redraw_all(zustand().Shift_gedrueckt, false);
        } else if (zustand().Edit_Modus == 7 || zustand().Edit_Modus == 8) {
            linie->cancel_Point_edit(zustand().Edit_Modus);
            finish_Edit();
        }
        draw_overlay_layer(zustand().Shift_gedrueckt, false);
        break;
    }
    default: return schritt;
    }
    return true;
}

bool Seiteneditor::on_key_up(const Tasteneingabe& taste)
{
    if (taste.Shift != zustand().Shift_gedrueckt) {
        zustand().Shift_gedrueckt = false;
        redraw_all(false, false);
    }
    if (taste.Alt != zustand().Alt_gedrueckt) {
        zustand().Alt_gedrueckt = false;
        redraw_all(zustand().Shift_gedrueckt, false);
    }
    const int key = taste.Code;
    // The four arrow codes follow one another in wxWidgets, so the range covers exactly these.
    // Releasing one files the steps key_edit has gathered.
    if (key >= WXK_LEFT && key <= WXK_DOWN)
        finish_Edit();
    return true;
}
