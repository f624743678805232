/*
 * Paints a page's 96 x 96 thumbnail and corrects link targets after a page is deleted.
 * zeichne_Seitenvorschau works in two stages: the objects go into basis, which the caller keeps
 * between calls, then frame, labels and validity mark are laid over it in a new bitmap. A changed
 * name or number thus needs no redrawing of the objects. The seitenlinks functions walk an object
 * chain and enter its groups.
 */
#include "Anzeigeseite/Seitenvorschau.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Objektfaehigkeiten.h"
#include <wx/dcmemory.h>
#include <algorithm>

namespace {

// The labels start 5 pixels in and end before the thumbnail's frame.
constexpr int SCHILD_X = 5, SCHILD_BREITE = 96 - SCHILD_X - 3;

}  // namespace

wxSize zeichne_Vorschauschild(wxDC& dc, const wxString& text, int x, int y)
{
    // A label longer than the thumbnail is wide (a translation, a long page
    // name) is drawn smaller until it fits, rather than cut by the frame.
    const wxFont schrift = dc.GetFont();
    wxFont kleiner = schrift;
    // 96 - 5 - 3 = 88 device-independent pixels, converted for this DC.
    const int breite = dc.FromDIP(SCHILD_BREITE);
    // Shrinks by half a point per round, so the 9-point font of zeichne_Vorschaugrund takes at
    // most eight rounds to reach 5. There the loop stops even if the text is still too wide.
    while (dc.GetTextExtent(text).x > breite && kleiner.GetFractionalPointSize() > 5) {
        kleiner.SetFractionalPointSize(kleiner.GetFractionalPointSize() - 0.5);
        dc.SetFont(kleiner);
    }
    const wxSize t = dc.GetTextExtent(text);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawRectangle(x, y, t.x, t.y);
    dc.SetTextBackground(*wxWHITE);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawText(text, x, y);
    // Restored so that the next label starts from the full size again.
    dc.SetFont(schrift);
    return t;
}

void zeichne_Gueltigkeitsmarke(wxDC& dc, int status)
{
    // 1 gives the orange mark for outdated objects, 2 the red one for invalid objects; other
    // values draw nothing.
    if (status != 1 && status != 2)
        return;
    const wxColour farbe = status == 2 ? wxColour(255, 0, 0) : wxColour(255, 125, 0);
    // One text of two lines, so that a language can put its words in its own order.
    const wxString text = status == 2 ? uebersetzt("UNGÜLTIGE\nOBJEKTE") : uebersetzt("VERALTETE\nOBJEKTE");
    // A translation without a line break lands whole in z1 and leaves z2 empty.
    const wxString z1 = text.BeforeFirst('\n'), z2 = text.AfterFirst('\n');
    const wxSize t1 = dc.GetTextExtent(z1), t2 = dc.GetTextExtent(z2);
    const int w = std::max(t1.x, t2.x), ht = t1.y;
    dc.SetTextForeground(farbe);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawRectangle(dc.FromDIP(5), dc.FromDIP(42), w + 2, 2 * ht);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(farbe, 1));
    // The outline starts one pixel further out than the white box, so it does not touch the text.
    dc.DrawRectangle(dc.FromDIP(4), dc.FromDIP(41), w + 3, 2 * ht + 1);
    dc.SetTextBackground(*wxWHITE);
    dc.DrawText(z1, dc.FromDIP(5), dc.FromDIP(42));
    dc.DrawText(z2, dc.FromDIP(5), dc.FromDIP(57));
}

void zeichne_Vorschaugrund(wxDC& dc, const wxImage& bild, double s)
{
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(wxPen(*wxWHITE, 1));
    dc.DrawRectangle(wxPoint(0, 0), dc.FromDIP(wxSize(96, 96)));
    // Without a valid picture the square stays white. The scale s makes the picture's pixels fit
    // the square: at 1.5 it is 144 pixels wide and covers 96 logical ones.
    if (bild.IsOk())
        dc.DrawBitmap(wxBitmap(bild, -1, s), 0, 0, true);
    // The frame comes after the picture, which would otherwise cover it.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(*wxBLACK, 3));
    dc.DrawRectangle(wxPoint(0, 0), dc.FromDIP(wxSize(96, 96)));
    dc.SetFont(wxFont(9, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false));
}

wxImage zeichne_Seitenvorschau(wxImage& basis, const wxBitmap& hintergrund, Objekt* first, double s, bool neu,
                               const wxString& beschriftung, int seiten_nr, bool (*im_Bild)(const Objekt*))
{
    int status = 0;
    // Determined on each call, so the mark follows the objects even when basis is reused.
    Anzeigeseite::get_Objekt_Status(first, status);
    // Changed objects show up only when the caller sets neu; otherwise a valid basis is kept.
    if (neu || !basis.IsOk()) {
        // The page drawn straight at thumbnail size, squeezed into the square:
        // a whole page's picture scaled down took most of a project's load.
        const int seite = int(96 * s);
        wxBitmap b(seite, seite, 24);
        {
            // The block ends the DC's life, which releases the bitmap before it is converted; the
            // same holds for the second DC below.
            wxMemoryDC dc(b);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            // Objects draw in page coordinates and each axis has its own factor: a 480 x 272
            // background at s = 1 gives 0.2 and about 0.35. The background therefore needs a size
            // above zero even when it is blank.
            dc.SetUserScale(double(seite) / hintergrund.GetWidth(), double(seite) / hintergrund.GetHeight());
            if (!Anzeigeseite::ist_weisses_Blatt(hintergrund))
                dc.DrawBitmap(hintergrund, 0, 0);
            for (Objekt* o = first; o; o = o->get_next())
                if (im_Bild(o))
                    o->draw(dc, false, false, false);
        }
        wxImage bild = b.ConvertToImage();
        // An alpha channel left in the picture would let the white ground show through when it is
        // drawn.
        if (bild.HasAlpha())
            bild.ClearAlpha();
        basis = bild;
    }
    wxBitmap vorschau;
    vorschau.CreateWithDIPSize(wxSize(96, 96), s);
    {
        wxMemoryDC dc(vorschau);
        zeichne_Vorschaugrund(dc, basis, s);
        dc.SetTextForeground(*wxBLACK);
        zeichne_Vorschauschild(dc, beschriftung, dc.FromDIP(SCHILD_X), dc.FromDIP(5));
        if (seiten_nr == 1) {
            const wxString start = uebersetzt("Startseite");
            const wxSize t = zeichne_Vorschauschild(dc, start, dc.FromDIP(SCHILD_X), dc.FromDIP(21));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.SetPen(wxPen(wxColour(255, 0, 0), 1));
            dc.DrawRectangle(dc.FromDIP(4), dc.FromDIP(20), t.x + 2, t.y + 2);
        }
        // Comes last because it changes the text colour, which the labels need black.
        zeichne_Gueltigkeitsmarke(dc, status);
    }
    return vorschau.ConvertToImage();
}

namespace seitenlinks {

void loese_Ziel(int a, Objekt* first, bool (*ist_Link)(const Objekt*))
{
    for (Objekt* o = first; o; o = o->get_next()) {
        if (ist_Link(o)) {
            auto* l = dynamic_cast<Link_Basis*>(o);
            if (l->Ziel == a) {
                l->Ziel = -1;
                o->set_Bezeichnung(uebersetzt("Link Fläche"));
            }
        } else if (auto* z = dynamic_cast<Linkziele*>(o)) {
            // Such an object can hold several targets; they are changed in place and its name
            // stays.
            z->fuer_alle_Ziele([a](int32_t& t) {
                if (t == a)
                    t = -1;
            });
        }
        // Not an else branch, so a group that is itself a link or holds targets is still entered.
        if (auto* g = dynamic_cast<Gruppe_Obj*>(o))
            loese_Ziel(a, g->get_Childs(), ist_Link);
    }
}

void nummeriere_nach(int a, Objekt* first, bool (*ist_Link)(const Objekt*))
{
    for (Objekt* o = first; o; o = o->get_next()) {
        if (ist_Link(o)) {
            auto* l = dynamic_cast<Link_Basis*>(o);
            // A target equal to a is left alone here, which is why loese_Ziel has to run first.
            // Dropped targets, -1, stay as they are.
            if (l->Ziel > a) {
                l->Ziel = l->Ziel - 1;
                const wxString alt = o->get_Bezeichnung();
                // Only the number before the first colon is exchanged: with page 2 deleted,
                // "5:Heizung" aiming at 5 becomes "4:Heizung". A name without a colon is replaced
                // by "4:" alone.
                const int doppelpunkt = alt.Find(':');
                const wxString rest = doppelpunkt == wxNOT_FOUND ? wxString() : alt.Mid(size_t(doppelpunkt) + 1);
                o->set_Bezeichnung(wxString::Format("%d:", l->Ziel) + rest);
            }
        } else if (auto* z = dynamic_cast<Linkziele*>(o)) {
            z->fuer_alle_Ziele([a](int32_t& t) {
                if (t > a)
                    t = t - 1;
            });
        }
        if (auto* g = dynamic_cast<Gruppe_Obj*>(o))
            nummeriere_nach(a, g->get_Childs(), ist_Link);
    }
}

}  // namespace seitenlinks
