#include "Anzeigeseite/Seitenvorschau.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Objektfaehigkeiten.h"
#include <wx/dcmemory.h>
#include <algorithm>

namespace {

void draw_Schild(wxDC& dc, const wxString& text, int x, int y)
{
    const wxSize t = dc.GetTextExtent(text);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawRectangle(x, y, t.x, t.y);
    dc.SetTextBackground(*wxWHITE);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawText(text, x, y);
}

}  // namespace

void zeichne_Vorschaugrund(wxDC& dc, const wxImage& bild, double s)
{
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(wxPen(*wxWHITE, 1));
    dc.DrawRectangle(wxPoint(0, 0), dc.FromDIP(wxSize(96, 96)));
    if (bild.IsOk())
        dc.DrawBitmap(wxBitmap(bild, -1, s), 0, 0, true);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(*wxBLACK, 3));
    dc.DrawRectangle(wxPoint(0, 0), dc.FromDIP(wxSize(96, 96)));
    dc.SetFont(wxFont(9, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false));
}

wxImage zeichne_Seitenvorschau(wxImage& basis, const wxBitmap& hintergrund, Objekt* first, double s, bool neu,
                               const wxString& beschriftung, int seiten_nr, bool (*im_Bild)(const Objekt*))
{
    int status = 0;
    Anzeigeseite::get_Objekt_Status(first, status);
    if (neu || !basis.IsOk()) {
        // The page drawn straight at thumbnail size, squeezed into the square:
        // a whole page's picture scaled down took most of a project's load.
        const int seite = int(96 * s);
        wxBitmap b(seite, seite, 24);
        {
            wxMemoryDC dc(b);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetUserScale(double(seite) / hintergrund.GetWidth(), double(seite) / hintergrund.GetHeight());
            if (!hintergrund.IsSameAs(Anzeigeseite::get_weisses_Blatt(hintergrund.GetWidth(), hintergrund.GetHeight())))
                dc.DrawBitmap(hintergrund, 0, 0);
            for (Objekt* o = first; o; o = o->get_next())
                if (im_Bild(o))
                    o->draw(dc, false, false, false);
        }
        wxImage bild = b.ConvertToImage();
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
        draw_Schild(dc, beschriftung, dc.FromDIP(5), dc.FromDIP(5));
        if (seiten_nr == 1) {
            const wxString start = uebersetzt("Startseite");
            draw_Schild(dc, start, dc.FromDIP(5), dc.FromDIP(21));
            const wxSize t = dc.GetTextExtent(start);
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.SetPen(wxPen(wxColour(255, 0, 0), 1));
            dc.DrawRectangle(dc.FromDIP(4), dc.FromDIP(20), t.x + 2, t.y + 2);
        }
        if (status == 1 || status == 2) {
            const wxColour farbe = status == 2 ? wxColour(255, 0, 0) : wxColour(255, 125, 0);
            const wxString z1 = status == 2 ? uebersetzt("UNGÜLTIGE") : uebersetzt("VERALTETE");
            const wxString z2 = uebersetzt("OBJEKTE");
            const wxSize t1 = dc.GetTextExtent(z1), t2 = dc.GetTextExtent(z2);
            const int w = std::max(t1.x, t2.x), ht = t1.y;
            dc.SetTextForeground(farbe);
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.SetPen(*wxWHITE_PEN);
            dc.DrawRectangle(dc.FromDIP(5), dc.FromDIP(42), w + 2, 2 * ht);
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.SetPen(wxPen(farbe, 1));
            dc.DrawRectangle(dc.FromDIP(4), dc.FromDIP(41), w + 3, 2 * ht + 1);
            dc.SetTextBackground(*wxWHITE);
            dc.DrawText(z1, dc.FromDIP(5), dc.FromDIP(42));
            dc.DrawText(z2, dc.FromDIP(5), dc.FromDIP(57));
        }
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
            z->fuer_alle_Ziele([a](int32_t& t) {
                if (t == a)
                    t = -1;
            });
        }
        if (auto* g = dynamic_cast<Gruppe_Obj*>(o))
            loese_Ziel(a, g->get_Childs(), ist_Link);
    }
}

void nummeriere_nach(int a, Objekt* first, bool (*ist_Link)(const Objekt*))
{
    for (Objekt* o = first; o; o = o->get_next()) {
        if (ist_Link(o)) {
            auto* l = dynamic_cast<Link_Basis*>(o);
            if (l->Ziel > a) {
                l->Ziel = l->Ziel - 1;
                const wxString alt = o->get_Bezeichnung();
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
