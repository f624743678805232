/*
 * Offers the calls of a tree control on top of funktionskatalog, which holds the nodes: an item
 * only names a node, reads go to that node, and changes go through the catalogue. Most calls check
 * the item first and answer an invalid one with an empty result or by doing nothing. Walks over
 * children use a Kinderlauf, and the data-file methods build on one such walk over the root's
 * children. Baumstand records the items and device ids before a load and later removes whatever
 * was added since.
 */
#include "Trees/myTrees.h"
#include "Trees/Baumobjekte.h"
#include "Trees/Vorlagenbindung.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objekt_xml.h"
#include <wx/filename.h>
#include <wx/xml/xml.h>

bool ist_Reglergeneration(int dev_id)
{
    switch (dev_id) {
    case 135: case 136: case 137: case 139: case 140: case 141: case 143: case 145:
        return true;
    default:
        return false;
    }
}

myTrees::myTrees(TreeVerwaltung* v) : verwaltung(v)
{
}

myTrees::~myTrees() = default;

bool myTrees::load_Funktionsdaten(DatDatei*, const wxString&, int*)
{
    return false;
}

Objekt* myTrees::create_Vorlage(const Wert_Vorlage& v)
{
    if (v.art != Wert_Vorlage::DATEI)
        return nullptr;
    return new datObjekt(v.pfad, wxFileName(v.pfad).GetFullName(), v.dat_numb, v.can_knoten, v.dev_id);
}

Katalogitem myTrees::append_Item(const Katalogitem& eltern, const wxString& text, int bild, bool fett,
                                 const Wert_Vorlage* vorlage)
{
    // Checked before the prototype is made, so that an invalid parent leaves no object behind that
    // nobody owns.
    if (!eltern.IsOk())
        return Katalogitem();
    Objekt* daten = vorlage ? create_Vorlage(*vorlage) : nullptr;
    const Katalogitem id = AppendItem(eltern, text, bild, bild, daten);
    if (fett)
        SetItemBold(id, true);
    return id;
}

Katalogitem myTrees::AddRoot(const wxString& text, int bild, int bild_ausgewaehlt, Objekt* daten)
{
    return item(funktionskatalog.setze_Wurzel(text, bild, bild_ausgewaehlt, daten));
}

Katalogitem myTrees::AppendItem(const Katalogitem& eltern, const wxString& text, int bild, int bild_ausgewaehlt,
                                Objekt* daten)
{
    return item(funktionskatalog.haenge_an(knoten(eltern), text, bild, bild_ausgewaehlt, daten));
}

wxString myTrees::GetItemText(const Katalogitem& i) const
{
    return i.IsOk() ? knoten(i)->get_Text() : wxString();
}

void myTrees::SetItemText(const Katalogitem& i, const wxString& text)
{
    if (i.IsOk())
        funktionskatalog.setze_Text(*knoten(i), text);
}

int myTrees::GetItemImage(const Katalogitem& i, Katalogknoten::Bildart art) const
{
    return i.IsOk() ? knoten(i)->get_Bild(art) : -1;
}

void myTrees::SetItemImage(const Katalogitem& i, int bild, Katalogknoten::Bildart art)
{
    if (i.IsOk())
        funktionskatalog.setze_Bild(*knoten(i), bild, art);
}

Objekt* myTrees::GetItemData(const Katalogitem& i) const
{
    // Every node's data came in through SetItemData, AddRoot or AppendItem.
    return i.IsOk() ? static_cast<Objekt*>(knoten(i)->get_Daten()) : nullptr;
}

void myTrees::SetItemData(const Katalogitem& i, Objekt* daten)
{
    // The call takes daten over in either case: with no node to hold the object, it is deleted
    // here, so a caller must not use or delete it afterwards.
    if (i.IsOk())
        funktionskatalog.setze_Daten(*knoten(i), daten);
    else
        delete daten;
}

void myTrees::SetItemBold(const Katalogitem& i, bool fett)
{
    if (i.IsOk())
        funktionskatalog.setze_fett(*knoten(i), fett);
}

bool myTrees::IsBold(const Katalogitem& i) const
{
    return i.IsOk() && knoten(i)->ist_fett();
}

void myTrees::Expand(const Katalogitem& i)
{
    // As in a tree control, an item without children cannot be opened.
    if (i.IsOk() && knoten(i)->get_Anzahl() > 0)
        funktionskatalog.setze_offen(*knoten(i), true);
}

void myTrees::Collapse(const Katalogitem& i)
{
    // Only an open node reaches the catalogue; closing a closed one changes nothing.
    if (i.IsOk() && knoten(i)->ist_offen())
        funktionskatalog.setze_offen(*knoten(i), false);
}

bool myTrees::IsExpanded(const Katalogitem& i) const
{
    return i.IsOk() && knoten(i)->ist_offen();
}

bool myTrees::ItemHasChildren(const Katalogitem& i) const
{
    return i.IsOk() && knoten(i)->get_Anzahl() > 0;
}

size_t myTrees::GetChildrenCount(const Katalogitem& i, bool rekursiv) const
{
    return i.IsOk() ? funktionskatalog.zaehle(*knoten(i), rekursiv) : 0;
}

Katalogitem myTrees::GetItemParent(const Katalogitem& i) const
{
    return i.IsOk() ? item(knoten(i)->get_Eltern()) : Katalogitem();
}

Katalogitem myTrees::GetFirstChild(const Katalogitem& i, Kinderlauf& lauf) const
{
    // Starts the walk again at the first child, whatever an earlier walk left in lauf.
    lauf.platz = 0;
    return GetNextChild(i, lauf);
}

Katalogitem myTrees::GetNextChild(const Katalogitem& i, Kinderlauf& lauf) const
{
    if (!i.IsOk())
        return Katalogitem();
    // lauf.platz is the place of the next child and moves on with each call. Loops over children
    // end at the first item that is not ok, so they depend on get_Kind answering null for a place
    // past the last child.
    return item(knoten(i)->get_Kind(lauf.platz++));
}

Katalogitem myTrees::GetLastChild(const Katalogitem& i) const
{
    // A node without children has no last place, so it is turned away before one is subtracted
    // from the count.
    if (!i.IsOk() || knoten(i)->get_Anzahl() == 0)
        return Katalogitem();
    return item(knoten(i)->get_Kind(knoten(i)->get_Anzahl() - 1));
}

Katalogitem myTrees::GetNextSibling(const Katalogitem& i) const
{
    const Katalogknoten* k = i.IsOk() ? knoten(i) : nullptr;
    // The root has no parent and therefore no siblings.
    if (!k || !k->get_Eltern())
        return Katalogitem();
    // The place after the last child is not checked here; as in GetNextChild, get_Kind has to
    // answer it with null.
    return item(k->get_Eltern()->get_Kind(k->get_Platz() + 1));
}

Katalogitem myTrees::GetPrevSibling(const Katalogitem& i) const
{
    const Katalogknoten* k = i.IsOk() ? knoten(i) : nullptr;
    if (!k || !k->get_Eltern() || k->get_Platz() == 0)
        return Katalogitem();
    return item(k->get_Eltern()->get_Kind(k->get_Platz() - 1));
}

bool myTrees::has_Device(int dev_id, bool strict) const
{
    for (int d : device_ids) {
        if (d == dev_id)
            return true;
        // With 135 in the list, asking for 145 gives true when not strict, since both belong to
        // the generation, and false when strict. An id outside the generation matches only itself.
        if (!strict && ist_Reglergeneration(d) && ist_Reglergeneration(dev_id))
            return true;
    }
    return false;
}

std::vector<Katalogitem> myTrees::get_dat_Items() const
{
    std::vector<Katalogitem> items;
    const Katalogitem root = GetRootItem();
    if (!root.IsOk())
        return items;
    Kinderlauf lauf;
    // Only direct children of the root are looked at. The dynamic_cast also yields null for an
    // item without data, so such items are left out without a check of their own.
    for (Katalogitem c = GetFirstChild(root, lauf); c.IsOk(); c = GetNextChild(root, lauf))
        if (dynamic_cast<datObjekt*>(GetItemData(c)))
            items.push_back(c);
    return items;
}

bool myTrees::has_dat_Datei(const wxString& dateiname) const
{
    for (const Katalogitem& id : get_dat_Items()) {
        // The static_cast holds because get_dat_Items returns only items whose data is a
        // datObjekt.
        auto* d = static_cast<datObjekt*>(GetItemData(id));
        wxString pfad = d->Pfad;
        // Works on a copy, so the stored path keeps its form. With the separators made alike,
        // "a\b.dat" and "a/b.dat" both give "b.dat"; a path without a separator is compared whole.
        // Upper and lower case count as different.
        pfad.Replace("\\", "/");
        if (pfad.AfterLast('/') == dateiname)
            return true;
    }
    return false;
}

void myTrees::save_dat_Files_xml(wxXmlNode* element)
{
    for (const Katalogitem& id : get_dat_Items()) {
        auto* d = static_cast<datObjekt*>(GetItemData(id));
        auto* kind = new wxXmlNode(wxXML_ELEMENT_NODE, "dat_File_0");
        kind->AddAttribute("Datei", d->Pfad);
        add_xml_int(kind, "dat_numb", d->dat_numb);
        add_xml_int(kind, "dev_id", d->dev_id);
        element->AddChild(kind);
    }
}

namespace {
// Calls f for each item below eltern, a parent before its children; eltern itself is not passed.
// As the walk goes by place, f must not add or remove items.
template <class F>
void jedes_Item(const myTrees& baum, const Katalogitem& eltern, const F& f)
{
    Kinderlauf lauf;
    for (Katalogitem c = baum.GetFirstChild(eltern, lauf); c.IsOk(); c = baum.GetNextChild(eltern, lauf)) {
        f(c);
        jedes_Item(baum, c, f);
    }
}
}  // namespace

Baumstand::Baumstand(myTrees& b) : baum(b), geraete(b.get_Devices())
{
    const Katalogitem wurzel = baum.GetRootItem();
    if (!wurzel.IsOk())
        return;
    // jedes_Item leaves out the item it starts from, so the root is recorded here. For a tree
    // without a root the set stays empty, which zuruecksetzen takes to mean that everything found
    // later is new.
    items.insert(wurzel);
    jedes_Item(baum, wurzel, [this](const Katalogitem& i) { items.insert(i); });
}

void Baumstand::loesche_neue(const Katalogitem& eltern)
{
    std::vector<Katalogitem> neu;
    Kinderlauf lauf;
    for (Katalogitem c = baum.GetFirstChild(eltern, lauf); c.IsOk(); c = baum.GetNextChild(eltern, lauf)) {
        // A recorded item stays, but new ones may hang below it, so the search goes on there. A
        // new item goes with its whole subtree and needs no search. If A was recorded and the
        // loader added B beside it and C under A, the call for A deletes C and this one deletes B.
        if (items.count(c))
            loesche_neue(c);
        else
            neu.push_back(c);
    }
    // Deleted only after the walk: removing a child during it would shift the places of those
    // behind it, and the walk would skip one.
    for (const Katalogitem& c : neu)
        baum.Delete(c);
}

void Baumstand::zuruecksetzen()
{
    const Katalogitem wurzel = baum.GetRootItem();
    // A root that was not recorded means the tree was empty or has been given another root since,
    // so all of it goes. Without a root only the device ids are left to restore.
    if (wurzel.IsOk() && items.count(wurzel))
        loesche_neue(wurzel);
    else if (wurzel.IsOk())
        baum.DeleteAllItems();
    baum.set_Devices(geraete);
}

void myTrees::add_Gruppen_Items(Gruppe_Obj* group, const wxString& location, Katalogitem parent, int dat_numb,
                                int can_knoten, int can_subindex, int fkt_id, int fkt_typ, int dev_id)
{
    if (!group)
        return;
    // These are all ints in another order than in this method's own parameters: sub-index, node
    // and file number come first, then device and function. The compiler would not notice a swap.
    binde_Vorlage(group->get_Childs(), can_subindex, can_knoten, dat_numb, dev_id, fkt_id, fkt_typ);
    constexpr int VORLAGE = 28;  // the picture of a template
    AppendItem(parent, Vorlagentext(location), VORLAGE, VORLAGE, group);
}
