/*
 * Ties one page at a time to a toolkit window. zeige swaps page, view pointer, drop target and
 * editor together, and lass_los undoes that. Mouse and key events go to the editor or are skipped
 * while there is none; paint events copy a ready bitmap. The page is held by a plain pointer, so
 * it must be released with zeige or vergiss_Seite before it is destroyed.
 */
#include "Anzeigeseite/Fenster/Seitenfenster.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Fenster/AnzeigeseiteDropTarget.h"
#include "Anzeigeseite/Fenster/Fenstermenue.h"
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "Anzeigeseite/Fenster/Seiteneingabe.h"
#include "Basis/Rueckfragen.h"
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>

Seitenfenster::Seitenfenster(wxWindow* eltern)
{
    // Made hidden: the main window shows it with its first page.
    Hide();
    // wxWANTS_CHARS lets Tab and Enter arrive as key events instead of being used up for
    // navigation.
    Create(eltern, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER | wxTAB_TRAVERSAL | wxWANTS_CHARS,
           "panel");
    Bind(wxEVT_PAINT, &Seitenfenster::on_paint, this);
    // The empty handler does not skip the event, so the background is not cleared before each
    // paint and the page does not flicker.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    for (const wxEventTypeTag<wxMouseEvent>& typ : {wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION,
                                                    wxEVT_LEFT_DCLICK, wxEVT_MOUSEWHEEL, wxEVT_LEAVE_WINDOW})
        Bind(typ, &Seitenfenster::on_maus, this);
    Bind(wxEVT_KEY_DOWN, &Seitenfenster::on_taste, this);
    Bind(wxEVT_KEY_UP, &Seitenfenster::on_taste, this);
}

Seitenfenster::~Seitenfenster()
{
    zeige(nullptr);
}

void Seitenfenster::zeige(Anzeigeseite* seite)
{
    if (Seite == seite)
        return;
    if (Seite)
        lass_los();
    Seite = seite;
    Seitendrop* ablage = seite ? seite->get_Seitendrop() : nullptr;
    // The window owns its drop target and deletes the previous one; the clone leaves the page its
    // own Seitendrop.
    SetDropTarget(ablage ? new AnzeigeseiteDropTarget(ablage->clone()) : nullptr);
    if (!seite)
        return;
    seite->set_Ansicht(this);
    // Its mouse and keys reach its editor from the window's handlers.
    Editor = Seiteneditor::fuer(*seite);
    const wxSize g = seite->get_Groesse();
    SetSize(int(g.x * seite->get_Zoom()), int(g.y * seite->get_Zoom()));
    Refresh(false);
}

// Needs a page in Seite, which both callers check. The editor was made from the page, so it ends
// while the pointer is still set.
void Seitenfenster::lass_los()
{
    Editor.reset();
    // Another window may have become the page's view since; its entry must stay.
    if (Seite->get_Ansicht() == this)
        Seite->set_Ansicht(nullptr);
    Seite = nullptr;
    SetDropTarget(nullptr);
}

void Seitenfenster::vergiss_Seite(Anzeigeseite* seite)
{
    if (Seite == seite) {
        lass_los();
        Refresh(false);
    }
}

void Seitenfenster::on_maus(wxMouseEvent& event)
{
    if (Editor)
        reiche_an_Editor(*Editor, event);
    else
        event.Skip();
}

void Seitenfenster::on_taste(wxKeyEvent& event)
{
    if (Editor)
        reiche_an_Editor(*Editor, event);
    else
        event.Skip();
}

void Seitenfenster::on_paint(wxPaintEvent&)
{
    // The paint DC is made even when nothing is drawn, because without it the area stays invalid
    // and paint events keep coming.
    wxPaintDC dc(this);
    if (!Seite)
        return;
    const wxBitmap& anzeige = Anzeigeseite::get_Anzeige_Bitmap();
    if (anzeige.IsOk())
        dc.DrawBitmap(anzeige, 0, 0);
}

void Seitenfenster::zeige_neu()
{
    Refresh(false);
    // A frozen window (a project being opened) is painted when it thaws.
    if (!IsFrozen())
        Update();
}

void Seitenfenster::setze_Mauszeiger(const wxCursor& zeiger)
{
    SetCursor(zeiger);
}

void Seitenfenster::setze_Groesse(int breite, int hoehe)
{
    SetSize(breite, hoehe);
}

void Seitenfenster::zeige_Bereich(int oben, int unten)
{
    auto* eltern = dynamic_cast<wxScrolledWindow*>(GetParent());
    if (!eltern)
        return;
    int vx = 0, vy = 0, rx = 0, ry = 0;
    eltern->GetViewStart(&vx, &vy);
    eltern->GetScrollPixelsPerUnit(&rx, &ry);
    // Without vertical scrolling the unit is 0, and the divisions below would fail.
    if (ry <= 0)
        return;
    const int h = eltern->GetClientSize().y;
    // With units of 10 pixels and a view start of 5, the view begins at pixel 50; an oben of 30
    // scrolls to unit 3. The -1 leaves the horizontal position alone.
    if (oben < vy * ry)
        eltern->Scroll(-1, oben / ry);
    else if (unten > h + vy * ry)
        eltern->Scroll(-1, (unten - h) / ry + ry / 2);
}

void Seitenfenster::fokussiere()
{
    SetFocus();
}

void Seitenfenster::melde(const wxString& text, const wxString& caption, long stil)
{
    ::melde(text, caption, stil, this);
}

void Seitenfenster::zeige_Menue(Menue& menue)
{
    // PopupMenu does not take the menu over and returns once it is closed, so the pointer frees it
    // afterwards.
    const std::unique_ptr<wxMenu> fenstermenue = mache_Fenstermenue(menue);
    PopupMenu(fenstermenue.get());
}

wxColour Seitenfenster::get_Hintergrundfarbe() const
{
    return GetBackgroundColour();
}
