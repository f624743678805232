/*
 * Adapts the toolkit's drag events to a Seitendrop: results are translated on the way in and out,
 * and the page-side object makes the decisions. The handlers use ablage, whether the placing
 * object is borrowed or held in eigene. A drop runs through OnDrop, then OnData, which fetches the
 * data and passes it to drop_Daten.
 */
#include "Anzeigeseite/Fenster/AnzeigeseiteDropTarget.h"
#include "Objekt/Fenster/DadaDrag.h"

AnzeigeseiteDropTarget::AnzeigeseiteDropTarget(Seitenbedienung* seite, const Dropregeln& regeln)
    : AnzeigeseiteDropTarget(std::make_unique<Seitendrop>(seite, regeln))
{
}

// The delegated constructor stores the object's address before eigene takes it over. Moving the
// unique_ptr does not move the object, so ablage stays valid.
AnzeigeseiteDropTarget::AnzeigeseiteDropTarget(std::unique_ptr<Seitendrop> a) : AnzeigeseiteDropTarget(*a)
{
    eigene = std::move(a);
}

AnzeigeseiteDropTarget::AnzeigeseiteDropTarget(Seitendrop& a) : wxDropTarget(new DadaDrag()), ablage(&a)
{
    // The cast holds because the base was given a DadaDrag just above. Replacing the data object
    // later would leave daten dangling.
    daten = static_cast<DadaDrag*>(GetDataObject());
}

AnzeigeseiteDropTarget::~AnzeigeseiteDropTarget() = default;

wxDragResult AnzeigeseiteDropTarget::to_wx(Dropergebnis e)
{
    switch (e) {
    case Dropergebnis::Fehler: return wxDragError;
    case Dropergebnis::Keins: return wxDragNone;
    case Dropergebnis::Kopie: return wxDragCopy;
    case Dropergebnis::Verschieben: return wxDragMove;
    case Dropergebnis::Verweis: return wxDragLink;
    case Dropergebnis::Abbruch: return wxDragCancel;
    }
    return wxDragError;
}

Dropergebnis AnzeigeseiteDropTarget::from_wx(wxDragResult r)
{
    switch (r) {
    case wxDragError: return Dropergebnis::Fehler;
    case wxDragNone: return Dropergebnis::Keins;
    case wxDragCopy: return Dropergebnis::Kopie;
    case wxDragMove: return Dropergebnis::Verschieben;
    case wxDragLink: return Dropergebnis::Verweis;
    case wxDragCancel: return Dropergebnis::Abbruch;
    }
    return Dropergebnis::Fehler;
}

AnzeigeseiteDropTarget* AnzeigeseiteDropTarget::clone()
{
    // The clone gets a placing object of its own, even where this target only borrows the page's.
    return new AnzeigeseiteDropTarget(ablage->clone());
}

wxDragResult AnzeigeseiteDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult def)
{
    return to_wx(ablage->enter(x, y, from_wx(def)));
}

wxDragResult AnzeigeseiteDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult def)
{
    return to_wx(ablage->drag_over(x, y, from_wx(def)));
}

void AnzeigeseiteDropTarget::OnLeave()
{
    ablage->leave();
}

bool AnzeigeseiteDropTarget::OnDrop(wxCoord, wxCoord)
{
    // Accepting here is what makes the toolkit go on to OnData, where the drop is really decided.
    return true;
}

wxDragResult AnzeigeseiteDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult def)
{
    // Cleared before the fetch, so it is null even when GetData fails.
    Seitendrop::dragged_Objekt = nullptr;
    if (!GetData())
        return wxDragNone;
    return drop_Daten(x, y, def);
}

wxDragResult AnzeigeseiteDropTarget::drop_Daten(wxCoord x, wxCoord y, wxDragResult def)
{
    Objekt* obj = daten->take_Objekt();
    // File names count only when no object came.
    const wxArrayString namen = obj ? wxArrayString() : daten->get_filenames();
    return to_wx(ablage->drop_Daten(x, y, from_wx(def), obj, namen));
}

TextFoDropTarget::TextFoDropTarget(Seitenbedienung* seite)
    : AnzeigeseiteDropTarget(std::make_unique<TextFo_Seitendrop>(seite))
{
}

AnzeigeseiteDropTarget* TextFoDropTarget::clone()
{
    // Builds a fresh placing object for the same page instead of cloning the present one.
    return new TextFoDropTarget(get_Seitendrop().get_Seite());
}
