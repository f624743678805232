// The text page's part on the window side: scrolling the window its project's
// pages are shown on so that the chosen line is in view.
#include "Familien/TextFo/TextFo_Seite.h"
#include "Anzeigeseite/Fenster/Fensterflaechen.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include <wx/scrolwin.h>

void TextFo_Seite::scroll_to_Objekt(int index)
{
    if (index < 0)
        return;
    Objekt* o = aktuelle_Liste->get_Objekt(index);
    auto* eltern = dynamic_cast<wxScrolledWindow*>(Flaechenfenster(*this));
    if (!o || !eltern)
        return;
    const int oben = int(o->get_y_o() * Zoom);
    const int unten = int(o->get_y_u() * Zoom);
    int vx = 0, vy = 0, rx = 0, ry = 0;
    eltern->GetViewStart(&vx, &vy);
    eltern->GetScrollPixelsPerUnit(&rx, &ry);
    if (ry <= 0)
        return;
    const int h = eltern->GetClientSize().y;
    if (oben < vy * ry)
        eltern->Scroll(-1, oben / ry);
    else if (unten > h + vy * ry)
        eltern->Scroll(-1, (unten - h) / ry + ry / 2);
}
