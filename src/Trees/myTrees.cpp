#include "Trees/myTrees.h"
#include "Trees/Baumobjekte.h"
#include "Trees/Vorlagenbindung.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/DadaDrag.h"
#include <wx/dnd.h>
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

myTrees::myTrees(wxWindow* parent, TreeVerwaltung* v)
    : wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxTR_HAS_BUTTONS | wxTR_NO_LINES, wxDefaultValidator,
                 "treeCtrl"),
      verwaltung(v)
{
    SetMinSize(wxSize(150, -1));
    Bind(wxEVT_TREE_BEGIN_DRAG, &myTrees::on_begin_drag, this);
}

namespace {
myTrees::Baumzug_Melder baumzug_melder = nullptr;
}

void myTrees::on_begin_drag(wxTreeEvent& event)
{
    Objekt* obj = event.GetItem().IsOk() ? get_Objekt(event.GetItem()) : nullptr;
    if (!obj || dynamic_cast<fktObjekt*>(obj) || dynamic_cast<datObjekt*>(obj))
        return;
    // The data object carries its own copy; the prototype stays as it is.
    DadaDrag daten(obj);
    wxDropSource quelle(daten, this);
    const DadaDrag::Eigener_Drag eigener;
    DadaDrag::gezogenes_Objekt = obj;
    if (baumzug_melder)
        baumzug_melder(true);
    quelle.DoDragDrop(wxDrag_AllowMove);
    if (baumzug_melder)
        baumzug_melder(false);
    DadaDrag::gezogenes_Objekt = nullptr;
}

void myTrees::set_Baumzug_Melder(Baumzug_Melder melder)
{
    baumzug_melder = melder;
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
void jedes_Item(const wxTreeCtrl& baum, const wxTreeItemId& eltern, const F& f)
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
