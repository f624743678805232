/*
 * Mirrors a catalogue of nodes in a wxTreeCtrl. The constructor copies the nodes that exist and
 * then registers as observer; from then on each change arrives through one of the observer calls
 * and is applied to the matching item. The map from node to item and the node pointer held in each
 * item are the two directions of that link and must change together. Calls about nodes the control
 * does not show are ignored.
 */
#include "Trees/Fenster/Baumansicht.h"
#include "Objekt/Fenster/DadaDrag.h"
#include "Trees/Baumobjekte.h"
#include "Trees/myTrees.h"
#include <wx/dnd.h>

namespace {
// One reporter for all controls of this class; null until set, so each call is guarded.
Baumansicht::Baumzug_Melder baumzug_melder = nullptr;

// What a control's item holds: the node it shows.
struct Knotenverweis : wxTreeItemData
{
    // The control owns this object and deletes it with its item; the node stays the catalogue's.
    explicit Knotenverweis(Katalogknoten* k) : knoten(k) {}
    Katalogknoten* knoten;
};
}  // namespace

Baumansicht::Baumansicht(wxWindow* parent, myTrees& b)
    : wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTR_HAS_BUTTONS | wxTR_NO_LINES,
                 wxDefaultValidator, "treeCtrl"),
      baum(b)
{
    SetMinSize(wxSize(150, -1));
    Bind(wxEVT_TREE_BEGIN_DRAG, &Baumansicht::on_begin_drag, this);
    if (Katalogknoten* w = baum.get_Katalog().get_Wurzel()) {
        Wurzel_neu(*w);
        for (size_t i = 0; i < w->get_Anzahl(); ++i)
            zeige(*w->get_Kind(i), items[w]);
        if (w->ist_offen())
            wxTreeCtrl::Expand(items[w]);
    }
    // Registered only now, when the existing nodes are shown, so later additions do not meet a
    // half-built map.
    baum.get_Katalog().beobachte(this);
}

Baumansicht::~Baumansicht()
{
    // Ends the observation before the control is gone, so that the catalogue no longer calls into
    // it.
    baum.get_Katalog().vergiss(this);
}

void Baumansicht::setze_Form(const Katalogknoten& k, const wxTreeItemId& id)
{
    wxTreeCtrl::SetItemText(id, k.get_Text());
    // The cast needs Bildart to list its values in the order of wxTreeItemIcon.
    for (int art = Katalogknoten::NORMAL; art < Katalogknoten::BILDARTEN; ++art)
        wxTreeCtrl::SetItemImage(id, k.get_Bild(Katalogknoten::Bildart(art)), wxTreeItemIcon(art));
    wxTreeCtrl::SetItemBold(id, k.ist_fett());
}

void Baumansicht::zeige(Katalogknoten& k, const wxTreeItemId& eltern)
{
    const wxTreeItemId id = wxTreeCtrl::AppendItem(eltern, k.get_Text(), k.get_Bild(Katalogknoten::NORMAL),
                                                   k.get_Bild(Katalogknoten::AUSGEWAEHLT), new Knotenverweis(&k));
    items[&k] = id;
    // AppendItem has already taken the normal and selected pictures, so only the remaining kinds
    // follow, and only where the node has one.
    for (int art = Katalogknoten::OFFEN; art < Katalogknoten::BILDARTEN; ++art)
        if (k.get_Bild(Katalogknoten::Bildart(art)) >= 0)
            wxTreeCtrl::SetItemImage(id, k.get_Bild(Katalogknoten::Bildart(art)), wxTreeItemIcon(art));
    if (k.ist_fett())
        wxTreeCtrl::SetItemBold(id, true);
    for (size_t i = 0; i < k.get_Anzahl(); ++i)
        zeige(*k.get_Kind(i), id);
    // Opened only after its children were added, as wxTreeCtrl has nothing to expand on a
    // childless item.
    if (k.ist_offen())
        wxTreeCtrl::Expand(id);
}

void Baumansicht::vergiss_Teilbaum(const Katalogknoten& k)
{
    items.erase(&k);
    jeder_Knoten(k, [this](const Katalogknoten& n) { items.erase(&n); });
}

void Baumansicht::Wurzel_neu(Katalogknoten& w)
{
    wxTreeCtrl::DeleteAllItems();
    items.clear();
    items[&w] = wxTreeCtrl::AddRoot(w.get_Text(), w.get_Bild(Katalogknoten::NORMAL),
                                    w.get_Bild(Katalogknoten::AUSGEWAEHLT), new Knotenverweis(&w));
    if (w.ist_fett())
        wxTreeCtrl::SetItemBold(items[&w], true);
}

void Baumansicht::angehaengt(Katalogknoten& k)
{
    const auto eltern = items.find(k.get_Eltern());
    if (eltern != items.end())
        zeige(k, eltern->second);
}

void Baumansicht::entfernt(Katalogknoten& k)
{
    const auto it = items.find(&k);
    if (it == items.end())
        return;
    // Copied, because vergiss_Teilbaum erases the map entry that it points to.
    const wxTreeItemId id = it->second;
    vergiss_Teilbaum(k);
    wxTreeCtrl::Delete(id);
}

void Baumansicht::geaendert(Katalogknoten& k)
{
    const auto it = items.find(&k);
    if (it != items.end())
        setze_Form(k, it->second);
}

void Baumansicht::geoeffnet(Katalogknoten& k, bool offen)
{
    const auto it = items.find(&k);
    if (it == items.end())
        return;
    if (offen)
        wxTreeCtrl::Expand(it->second);
    else
        wxTreeCtrl::Collapse(it->second);
}

Katalogitem Baumansicht::get_Katalogitem(const wxTreeItemId& item) const
{
    auto* v = item.IsOk() ? dynamic_cast<Knotenverweis*>(wxTreeCtrl::GetItemData(item)) : nullptr;
    return v ? myTrees::item(v->knoten) : Katalogitem();
}

wxTreeItemId Baumansicht::get_Ansichtsitem(const Katalogitem& katalogitem) const
{
    const auto it = items.find(myTrees::knoten(katalogitem));
    return katalogitem.IsOk() && it != items.end() ? it->second : wxTreeItemId();
}

Objekt* Baumansicht::get_Objekt(const wxTreeItemId& item) const
{
    return baum.get_Objekt(get_Katalogitem(item));
}

void Baumansicht::on_begin_drag(wxTreeEvent& event)
{
    Objekt* obj = event.GetItem().IsOk() ? get_Objekt(event.GetItem()) : nullptr;
    // Returning without event.Allow() leaves wxTreeCtrl's own dragging off; a permitted drag runs
    // through wxDropSource below.
    if (!obj || dynamic_cast<fktObjekt*>(obj) || dynamic_cast<datObjekt*>(obj))
        return;
    // The data object carries its own copy; the prototype stays as it is.
    DadaDrag daten(obj);
    wxDropSource quelle(daten, this);
    const DadaDrag::Eigener_Drag eigener;
    DadaDrag::gezogenes_Objekt = obj;
    if (baumzug_melder)
        baumzug_melder(true);
    // Returns only when the drag has ended, so gezogenes_Objekt and the reporter's true hold for
    // the whole drag and are taken back right after it.
    quelle.DoDragDrop(wxDrag_AllowMove);
    if (baumzug_melder)
        baumzug_melder(false);
    DadaDrag::gezogenes_Objekt = nullptr;
}

void Baumansicht::set_Baumzug_Melder(Baumzug_Melder melder)
{
    baumzug_melder = melder;
}
