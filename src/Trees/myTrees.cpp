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

wxTreeItemId myTrees::append_Item(const wxTreeItemId& eltern, const wxString& text, int bild, bool fett,
                                  const Wert_Vorlage* vorlage)
{
    if (!eltern.IsOk())
        return wxTreeItemId();
    Objekt* daten = vorlage ? create_Vorlage(*vorlage) : nullptr;
    const wxTreeItemId id = AppendItem(eltern, text, bild, bild, daten);
    if (fett)
        SetItemBold(id, true);
    return id;
}

wxTreeItemId myTrees::AddRoot(const wxString& text, int bild, int bild_ausgewaehlt, wxTreeItemData* daten)
{
    return item(funktionskatalog.setze_Wurzel(text, bild, bild_ausgewaehlt, daten));
}

wxTreeItemId myTrees::AppendItem(const wxTreeItemId& eltern, const wxString& text, int bild, int bild_ausgewaehlt,
                                 wxTreeItemData* daten)
{
    return item(funktionskatalog.haenge_an(knoten(eltern), text, bild, bild_ausgewaehlt, daten));
}

wxString myTrees::GetItemText(const wxTreeItemId& i) const
{
    return i.IsOk() ? knoten(i)->get_Text() : wxString();
}

void myTrees::SetItemText(const wxTreeItemId& i, const wxString& text)
{
    if (i.IsOk())
        funktionskatalog.setze_Text(*knoten(i), text);
}

int myTrees::GetItemImage(const wxTreeItemId& i, wxTreeItemIcon art) const
{
    return i.IsOk() ? knoten(i)->get_Bild(Katalogknoten::Bildart(art)) : -1;
}

void myTrees::SetItemImage(const wxTreeItemId& i, int bild, wxTreeItemIcon art)
{
    if (i.IsOk())
        funktionskatalog.setze_Bild(*knoten(i), bild, Katalogknoten::Bildart(art));
}

wxTreeItemData* myTrees::GetItemData(const wxTreeItemId& i) const
{
    // Every node's data came in through SetItemData, AddRoot or AppendItem.
    return i.IsOk() ? static_cast<wxTreeItemData*>(knoten(i)->get_Daten()) : nullptr;
}

void myTrees::SetItemData(const wxTreeItemId& i, wxTreeItemData* daten)
{
    if (i.IsOk())
        funktionskatalog.setze_Daten(*knoten(i), daten);
    else
        delete daten;
}

void myTrees::SetItemBold(const wxTreeItemId& i, bool fett)
{
    if (i.IsOk())
        funktionskatalog.setze_fett(*knoten(i), fett);
}

bool myTrees::IsBold(const wxTreeItemId& i) const
{
    return i.IsOk() && knoten(i)->ist_fett();
}

void myTrees::Expand(const wxTreeItemId& i)
{
    // As in a tree control, an item without children cannot be opened.
    if (i.IsOk() && knoten(i)->get_Anzahl() > 0)
        funktionskatalog.setze_offen(*knoten(i), true);
}

void myTrees::Collapse(const wxTreeItemId& i)
{
    if (i.IsOk() && knoten(i)->ist_offen())
        funktionskatalog.setze_offen(*knoten(i), false);
}

bool myTrees::IsExpanded(const wxTreeItemId& i) const
{
    return i.IsOk() && knoten(i)->ist_offen();
}

bool myTrees::ItemHasChildren(const wxTreeItemId& i) const
{
    return i.IsOk() && knoten(i)->get_Anzahl() > 0;
}

size_t myTrees::GetChildrenCount(const wxTreeItemId& i, bool rekursiv) const
{
    return i.IsOk() ? funktionskatalog.zaehle(*knoten(i), rekursiv) : 0;
}

wxTreeItemId myTrees::GetItemParent(const wxTreeItemId& i) const
{
    return i.IsOk() ? item(knoten(i)->get_Eltern()) : wxTreeItemId();
}

wxTreeItemId myTrees::GetFirstChild(const wxTreeItemId& i, wxTreeItemIdValue& cookie) const
{
    cookie = nullptr;
    return GetNextChild(i, cookie);
}

wxTreeItemId myTrees::GetNextChild(const wxTreeItemId& i, wxTreeItemIdValue& cookie) const
{
    // The cookie counts the children handed out.
    if (!i.IsOk())
        return wxTreeItemId();
    const auto platz = size_t(reinterpret_cast<uintptr_t>(cookie));
    cookie = reinterpret_cast<wxTreeItemIdValue>(uintptr_t(platz + 1));
    return item(knoten(i)->get_Kind(platz));
}

wxTreeItemId myTrees::GetLastChild(const wxTreeItemId& i) const
{
    if (!i.IsOk() || knoten(i)->get_Anzahl() == 0)
        return wxTreeItemId();
    return item(knoten(i)->get_Kind(knoten(i)->get_Anzahl() - 1));
}

wxTreeItemId myTrees::GetNextSibling(const wxTreeItemId& i) const
{
    const Katalogknoten* k = i.IsOk() ? knoten(i) : nullptr;
    if (!k || !k->get_Eltern())
        return wxTreeItemId();
    return item(k->get_Eltern()->get_Kind(k->get_Platz() + 1));
}

wxTreeItemId myTrees::GetPrevSibling(const wxTreeItemId& i) const
{
    const Katalogknoten* k = i.IsOk() ? knoten(i) : nullptr;
    if (!k || !k->get_Eltern() || k->get_Platz() == 0)
        return wxTreeItemId();
    return item(k->get_Eltern()->get_Kind(k->get_Platz() - 1));
}

bool myTrees::has_Device(int dev_id, bool strict) const
{
    for (int d : device_ids) {
        if (d == dev_id)
            return true;
        if (!strict && ist_Reglergeneration(d) && ist_Reglergeneration(dev_id))
            return true;
    }
    return false;
}

Objekt* myTrees::get_Objekt(const wxTreeItemId& item) const
{
    return item.IsOk() ? dynamic_cast<Objekt*>(GetItemData(item)) : nullptr;
}

std::vector<wxTreeItemId> myTrees::get_dat_Items() const
{
    std::vector<wxTreeItemId> items;
    const wxTreeItemId root = GetRootItem();
    if (!root.IsOk())
        return items;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = GetFirstChild(root, cookie); c.IsOk(); c = GetNextChild(root, cookie))
        if (dynamic_cast<datObjekt*>(GetItemData(c)))
            items.push_back(c);
    return items;
}

bool myTrees::has_dat_Datei(const wxString& dateiname) const
{
    for (const wxTreeItemId& id : get_dat_Items()) {
        auto* d = static_cast<datObjekt*>(GetItemData(id));
        wxString pfad = d->Pfad;
        pfad.Replace("\\", "/");
        if (pfad.AfterLast('/') == dateiname)
            return true;
    }
    return false;
}

void myTrees::save_dat_Files_xml(wxXmlNode* element)
{
    for (const wxTreeItemId& id : get_dat_Items()) {
        auto* d = static_cast<datObjekt*>(GetItemData(id));
        auto* kind = new wxXmlNode(wxXML_ELEMENT_NODE, "dat_File_0");
        kind->AddAttribute("Datei", d->Pfad);
        add_xml_int(kind, "dat_numb", d->dat_numb);
        add_xml_int(kind, "dev_id", d->dev_id);
        element->AddChild(kind);
    }
}

namespace {
template <class F>
void jedes_Item(const myTrees& baum, const wxTreeItemId& eltern, const F& f)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = baum.GetFirstChild(eltern, cookie); c.IsOk(); c = baum.GetNextChild(eltern, cookie)) {
        f(c);
        jedes_Item(baum, c, f);
    }
}
}  // namespace

Baumstand::Baumstand(myTrees& b) : baum(b), geraete(b.get_Devices())
{
    const wxTreeItemId wurzel = baum.GetRootItem();
    if (!wurzel.IsOk())
        return;
    items.insert(wurzel.GetID());
    jedes_Item(baum, wurzel, [this](const wxTreeItemId& i) { items.insert(i.GetID()); });
}

void Baumstand::loesche_neue(const wxTreeItemId& eltern)
{
    std::vector<wxTreeItemId> neu;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = baum.GetFirstChild(eltern, cookie); c.IsOk(); c = baum.GetNextChild(eltern, cookie)) {
        if (items.count(c.GetID()))
            loesche_neue(c);
        else
            neu.push_back(c);
    }
    for (const wxTreeItemId& c : neu)
        baum.Delete(c);
}

void Baumstand::zuruecksetzen()
{
    const wxTreeItemId wurzel = baum.GetRootItem();
    if (wurzel.IsOk() && items.count(wurzel.GetID()))
        loesche_neue(wurzel);
    else if (wurzel.IsOk())
        baum.DeleteAllItems();
    baum.set_Devices(geraete);
}

void myTrees::add_Gruppen_Items(Gruppe_Obj* group, const wxString& location, wxTreeItemId parent, int dat_numb,
                                int can_knoten, int can_subindex, int fkt_id, int fkt_typ, int dev_id)
{
    if (!group)
        return;
    binde_Vorlage(group->get_Childs(), can_subindex, can_knoten, dat_numb, dev_id, fkt_id, fkt_typ);
    constexpr int VORLAGE = 28;  // the picture of a template
    AppendItem(parent, Vorlagentext(location), VORLAGE, VORLAGE, group);
}
