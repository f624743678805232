#include "Hauptfenster/Eigene/Hauptfenster_mein_DropTarget.h"
#include "Anzeigeseite/Seitendrop.h"

wxDragResult Hauptfenster_mein_DropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult def)
{
    return OnDragOver(x, y, def);
}

wxDragResult Hauptfenster_mein_DropTarget::OnDragOver(wxCoord, wxCoord, wxDragResult def)
{
    return Seitendrop::get_Dateiabgabe().count_modal_Dialoge() > 0 ? wxDragNone : def;
}

bool Hauptfenster_mein_DropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& namen)
{
    Dateiabgabe& abgabe = Seitendrop::get_Dateiabgabe();
    if (abgabe.count_modal_Dialoge() > 0)
        return false;
    // Each existing ".xml" file is queued and any other name reported; the
    // application then opens the queue and brings the window to the front.
    abgabe.abgeben(namen);
    return true;
}
