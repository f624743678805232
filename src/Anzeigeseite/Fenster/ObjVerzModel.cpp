/*
 * Keeps a tree of one root row and the object rows under it in step with a page's object list, in
 * both directions. Notices from the list change the rows and are passed on to the view; actions in
 * the view reach a node, which carries them out on the list or the page and redraws. Every
 * wxDataViewItem holds a bare node pointer, so the view has to be told that a row is gone before
 * its node is deleted. The nodes belong to the model through the root, while objects and lists are
 * only borrowed.
 */
#include "Anzeigeseite/Fenster/ObjVerzModel.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Eigenschaftsdialog.h"
#include <algorithm>
#include <wx/log.h>
#include "Anzeigeseite/Editorzustand.h"
#include "Anzeigeseite/Seitenbedienung.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include "Trees/Fenster/Baumansicht.h"
#include "Trees/myTrees.h"

// ---- node ----

ObjVerzModelNode::ObjVerzModelNode(ObjVerzModelNode* parent, const wxString& label)
    : m_label(label), m_container(true), m_parent(parent)
{
}

// The label stays empty and m_container false: an object row has no children, and its texts are
// read from the object each time the view asks.
ObjVerzModelNode::ObjVerzModelNode(ObjVerzModelNode* parent, Objekt* objekt, Objektliste* liste)
    : m_parent(parent), m_objekt(objekt), m_objektliste(liste)
{
}

// Deletes the rows below as well, so deleting the root frees the whole tree; the objects and the
// list are left alone.
ObjVerzModelNode::~ObjVerzModelNode()
{
    for (ObjVerzModelNode* c : m_children)
        delete c;
}

// Null without a list, and also when the list's Seite is not a Seitenbedienung; callers test the
// result before use.
Seitenbedienung* ObjVerzModelNode::seite() const
{
    return m_objektliste ? dynamic_cast<Seitenbedienung*>(m_objektliste->Seite) : nullptr;
}

void ObjVerzModelNode::redraw() const
{
    if (Seitenbedienung* s = seite())
        s->redraw_all(s->get_Editorzustand().Shift_gedrueckt, false);
}

void ObjVerzModelNode::select_in_Seite()
{
    if (!m_objektliste || !m_objekt)
        return;
    const int n = m_objektliste->count_Objekte();
    if (n == 0)
        return;
    // The list selects by index, so the object's place is counted along the chain: the third
    // object gives 2. An object that is not found ends the walk with a null pointer or with index
    // equal to n, and the selection stays as it was.
    int index = 0;
    Objekt* o = m_objektliste->first;
    while (o && index < n && o != m_objekt) {
        o = o->get_next();
        ++index;
    }
    if (!o || index >= n)
        return;
    // Not told back to the directory: the view already shows this row.
    m_objektliste->select_Objekt(index, false, false);
    if (m_objektliste->Seite)
        m_objektliste->Seite->apply_Format();
    redraw();
}

void ObjVerzModelNode::unselect_in_Seite()
{
    if (!m_objektliste)
        return;
    // Acts only on a valid selection. unselect_all calls this for every row although the rows
    // share a list; once Auswahl is -1 the remaining calls return here without another redraw.
    const int a = m_objektliste->Auswahl;
    if (a < 0 || a >= m_objektliste->count_Objekte())
        return;
    m_objektliste->select_Objekt(-1, false, false);
    redraw();
}

void ObjVerzModelNode::edit_Objekt()
{
    if (!m_objektliste || !m_objekt)
        return;
    bearbeite_Eigenschaften(*m_objekt, m_objektliste);
    redraw();
}

void ObjVerzModelNode::show_Kontextmenu()
{
    if (Seitenbedienung* s = seite())
        s->show_Kontextmenu(true);
}

void ObjVerzModelNode::copy_Objekt()
{
    if (Seitenbedienung* s = seite())
        s->copy_Objekt();
}

void ObjVerzModelNode::delete_Objekt()
{
    if (Seitenbedienung* s = seite()) {
        // The page deletes its selected object: make sure that is this row's.
        const int a = m_objektliste->Auswahl;
        if (m_objekt && m_objektliste->get_Objekt(a) != m_objekt) {
            // For an object missing from the list, i runs to the end of the chain; if that reaches
            // the count, nothing is deleted, rather than whatever object happens to be selected.
            int i = 0;
            for (Objekt* o = m_objektliste->first; o && o != m_objekt; o = o->get_next())
                ++i;
            if (i >= m_objektliste->count_Objekte())
                return;
            m_objektliste->select_Objekt(i, false, false);
        }
        s->delete_selected();
        redraw();
    }
}

void ObjVerzModelNode::move_Objekt(int von, int nach)
{
    if (!m_objektliste)
        return;
    als_ein_Schritt(m_objektliste, [&] { m_objektliste->move_Objekt(von, nach); });
    redraw();
}

void ObjVerzModelNode::set_Name(const wxString& text)
{
    if (!m_objektliste || !m_objekt)
        return;
    als_ein_Schritt(m_objektliste, [&] { m_objekt->set_ObjVerz_Name(text); });
    redraw();
}

// ---- model ----

namespace {

// The models alive, for the drags from the device trees.
std::vector<ObjVerzModel*>& alle_Modelle()
{
    // Built at the first call, so it exists before the first model enters itself, whatever the
    // order in which static objects are set up.
    static std::vector<ObjVerzModel*> v;
    return v;
}

// A plain function without a model pointer: it reaches the models through the list, so one that
// has ended is simply no longer told.
void baumzug(bool laeuft)
{
    for (ObjVerzModel* m : alle_Modelle())
        m->set_tree_drag(laeuft);
}

}  // namespace

ObjVerzModel::ObjVerzModel(wxDataViewCtrl* view)
    : m_root(new ObjVerzModelNode(nullptr, uebersetzt("Elemente"))), m_dataview(view)
{
    alle_Modelle().push_back(this);
    Baumansicht::set_Baumzug_Melder(&baumzug);
}

ObjVerzModel::~ObjVerzModel()
{
    // Leaving the list comes first, so that no later tree drag is reported to a destroyed model.
    auto& v = alle_Modelle();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    delete m_root;
}

ObjVerzAnzeige* ObjVerzModel::panel() const
{
    return m_dataview ? dynamic_cast<ObjVerzAnzeige*>(m_dataview->GetParent()) : nullptr;
}

void ObjVerzModel::GetValue(wxVariant& value, const wxDataViewItem& item, unsigned int col) const
{
    // The null item leaves value untouched. The root has no object and shows its label in column 0
    // and empty text in the other two.
    ObjVerzModelNode* n = node(item);
    if (!n)
        return;
    Objekt* o = n->m_objekt;
    switch (col) {
    case 0:
        value = o ? o->get_ObjVerz_Name() : n->m_label;
        break;
    case 1:
        value = o ? o->get_ObjVerz_ObjTypStr() : wxString();
        break;
    case 2:
        value = o ? o->get_ObjVerz_ObjInfoStr() : wxString();
        break;
    default:
        wxLogError("ObjVerzModel::GetValue: wrong column %d", static_cast<int>(col));
    }
}

bool ObjVerzModel::SetValue(const wxVariant& value, const wxDataViewItem& item, unsigned int col)
{
    if (col != 0) {
        wxLogError("ObjVerzModel::SetValue: wrong column");
        return false;
    }
    if (ObjVerzModelNode* n = node(item))
        n->set_Name(value.GetString());
    return true;
}

// The root row's parent is the null item, the toolkit's invisible root. GetChildren must agree
// with this: it answers the null item with the root row alone.
wxDataViewItem ObjVerzModel::GetParent(const wxDataViewItem& item) const
{
    ObjVerzModelNode* n = node(item);
    if (!n || n == m_root)
        return wxDataViewItem(nullptr);
    return item_of(n->m_parent);
}

bool ObjVerzModel::IsContainer(const wxDataViewItem& item) const
{
    ObjVerzModelNode* n = node(item);
    // The null item has to count as a container, as the root row hangs below it.
    return !n || n->m_container;
}

unsigned int ObjVerzModel::GetChildren(const wxDataViewItem& item, wxDataViewItemArray& children) const
{
    ObjVerzModelNode* n = node(item);
    if (!n) {
        children.Add(item_of(m_root));
        return 1;
    }
    for (ObjVerzModelNode* c : n->m_children)
        children.Add(item_of(c));
    return static_cast<unsigned int>(n->m_children.size());
}

void ObjVerzModel::Append(Objekt* obj, Objektliste* liste, bool vorne)
{
    auto* n = new ObjVerzModelNode(m_root, obj, liste);
    auto& kinder = m_root->m_children;
    // The node is in its place before ItemAdded, because the view may ask the model about the new
    // row while it handles the notice.
    kinder.insert(vorne ? kinder.begin() : kinder.end(), n);
    ItemAdded(item_of(m_root), item_of(n));
    update_Anzahl();
}

void ObjVerzModel::clear_Nodes()
{
    // The view forgets the rows before their nodes go; the root row stays.
    wxDataViewItemArray zeilen;
    for (ObjVerzModelNode* c : m_root->m_children)
        zeilen.Add(item_of(c));
    std::vector<ObjVerzModelNode*> alt;
    // After the swap the model already reports no rows, while alt keeps the nodes alive until
    // ItemsDeleted is through with the pointers in zeilen.
    alt.swap(m_root->m_children);
    ItemsDeleted(item_of(m_root), zeilen);
    for (ObjVerzModelNode* c : alt) {
        vergiss_gezeigt(c);
        delete c;
    }
}

void ObjVerzModel::set_Objektliste(Objektliste* liste)
{
    clear_Nodes();
    Objekt* gewaehlt = nullptr;
    int i = 0;
    for (Objekt* o = liste ? liste->first : nullptr; o; o = o->get_next(), ++i) {
        Append(o, liste, false);
        if (i == liste->Auswahl)
            gewaehlt = o;
    }
    if (m_dataview)
        m_dataview->Expand(item_of(m_root));
    // The selected row is shown only now, when all rows are in and the root is expanded.
    if (gewaehlt)
        select_Objekt(gewaehlt);
    // Needed for an empty or null list: Append never ran then, and clear_Nodes does not report the
    // count.
    update_Anzahl();
}

void ObjVerzModel::show_Node(ObjVerzModelNode* n)
{
    if (!m_dataview)
        return;
    m_dataview->Select(item_of(n));
    m_dataview->EnsureVisible(item_of(n));
    m_gezeigt = n;
}

void ObjVerzModel::vergiss_gezeigt(ObjVerzModelNode* n)
{
    if (n != m_gezeigt)
        return;
    m_gezeigt = nullptr;
    if (m_dataview)
        m_dataview->EnsureVisible(item_of(m_root));
}

// Null clears the selection in the view; an object without a row leaves the view as it is. The
// page is not told in either case.
void ObjVerzModel::select_Objekt(Objekt* obj)
{
    if (!obj) {
        if (m_dataview)
            m_dataview->UnselectAll();
        return;
    }
    if (ObjVerzModelNode* n = find_Node(obj))
        show_Node(n);
}

ObjVerzModelNode* ObjVerzModel::find_Node(Objekt* obj) const
{
    for (ObjVerzModelNode* c : m_root->m_children)
        if (c->m_objekt == obj)
            return c;
    return nullptr;
}

wxDataViewItem ObjVerzModel::get_Item(int index) const
{
    if (index < 0 || index >= count_Nodes())
        return wxDataViewItem(nullptr);
    return item_of(m_root->m_children[static_cast<size_t>(index)]);
}

// -1 for the null item, the root and a node that is not among the rows, so move_up and move_down
// need no test of their own for these.
int ObjVerzModel::get_Index(const wxDataViewItem& item) const
{
    ObjVerzModelNode* n = node(item);
    if (!n || n == m_root)
        return -1;
    const auto& k = m_root->m_children;
    auto it = std::find(k.begin(), k.end(), n);
    return it == k.end() ? -1 : static_cast<int>(it - k.begin());
}

bool ObjVerzModel::can_move_up(const wxDataViewItem& item) const
{
    ObjVerzModelNode* n = node(item);
    if (!n || n == m_root)
        return false;
    return m_root->m_children.empty() || m_root->m_children.front() != n;
}

bool ObjVerzModel::can_move_down(const wxDataViewItem& item) const
{
    ObjVerzModelNode* n = node(item);
    if (!n || n == m_root)
        return false;
    return m_root->m_children.empty() || m_root->m_children.back() != n;
}

void ObjVerzModel::move_up(const wxDataViewItem& item)
{
    const int i = get_Index(item);
    if (i > 0)
        move_Node(i, i - 1);
}

void ObjVerzModel::move_down(const wxDataViewItem& item)
{
    const int i = get_Index(item);
    if (i >= 0 && i + 1 < count_Nodes())
        move_Node(i, i + 1);
}

// Both places are indexes in 0 to n - 1, and nach is where the row ends up. With rows A B C D,
// moving 0 to 2 first leaves B C D and then gives B C A D; moving 3 to 1 gives A D B C. No
// correction is needed in either direction.
void ObjVerzModel::move_Node(int von, int nach)
{
    const int n = count_Nodes();
    if (von == nach || von < 0 || von >= n || nach < 0 || nach >= n)
        return;
    auto& kinder = m_root->m_children;
    ObjVerzModelNode* k = kinder[static_cast<size_t>(von)];
    kinder.erase(kinder.begin() + von);
    // A move is reported as a removal and an addition of the same node, which stays alive
    // throughout. The view drops the row in between, so show_Node selects it again afterwards.
    ItemDeleted(item_of(m_root), item_of(k));
    kinder.insert(kinder.begin() + nach, k);
    ItemAdded(item_of(m_root), item_of(k));
    show_Node(k);
    k->move_Objekt(von, nach);
    if (ObjVerzAnzeige* p = panel())
        p->clear_pending();
}

void ObjVerzModel::move_Objekt_first(Objekt* obj)
{
    move_to_end(obj, true);
}

void ObjVerzModel::move_Objekt_last(Objekt* obj)
{
    move_to_end(obj, false);
}

// Answers a notice from the list, so only the rows move and the page is not called back. The
// insert position is taken after the erase, which invalidates earlier iterators.
void ObjVerzModel::move_to_end(Objekt* obj, bool vorne)
{
    ObjVerzModelNode* n = find_Node(obj);
    if (!n)
        return;
    auto& kinder = m_root->m_children;
    kinder.erase(std::find(kinder.begin(), kinder.end(), n));
    ItemDeleted(item_of(m_root), item_of(n));
    kinder.insert(vorne ? kinder.begin() : kinder.end(), n);
    ItemAdded(item_of(m_root), item_of(n));
}

void ObjVerzModel::remove_Node(ObjVerzModelNode* n, bool auf_Seite_loeschen)
{
    if (!n || n == m_root)
        return;
    auto& kinder = m_root->m_children;
    auto it = std::find(kinder.begin(), kinder.end(), n);
    if (it == kinder.end())
        return;
    // The next row is noted before the erase makes the iterator invalid. Removing B from A B C
    // shows C afterwards; removing C leaves folgend null and no other row is selected.
    ObjVerzModelNode* folgend = (it + 1 != kinder.end()) ? *(it + 1) : nullptr;
    kinder.erase(it);
    // The view forgets the row before the page deletes its object: the view
    // may repaint while the page works. The page's notice remove_Objekt then
    // finds no node.
    ItemDeleted(item_of(m_root), item_of(n));
    if (auf_Seite_loeschen)
        n->delete_Objekt();
    // The node has to live until here: delete_Objekt works through it, and vergiss_gezeigt
    // compares it with the row last shown.
    vergiss_gezeigt(n);
    delete n;
    update_Anzahl();
    if (folgend)
        show_Node(folgend);
}

void ObjVerzModel::remove_Objekt(Objekt* obj)
{
    // False, as the notice comes from the page's list; true would send the deletion back to the
    // page.
    remove_Node(find_Node(obj), false);
}

void ObjVerzModel::Copy(const wxDataViewItem& item)
{
    ObjVerzModelNode* n = node(item);
    if (!n)
        return;
    if (n == m_root) {
        wxLogError("Cannot copy the root item!");
        return;
    }
    n->copy_Objekt();
}

void ObjVerzModel::Delete(const wxDataViewItem& item)
{
    ObjVerzModelNode* n = node(item);
    if (!n)
        return;
    if (n == m_root) {
        wxLogError("Cannot remove the root item!");
        return;
    }
    remove_Node(n, true);
}

void ObjVerzModel::select_Node(const wxDataViewItem& item)
{
    ObjVerzModelNode* n = node(item);
    if (!n)
        return;
    if (n == m_root)
        unselect_all();
    else
        n->select_in_Seite();
}

void ObjVerzModel::unselect_all()
{
    for (ObjVerzModelNode* c : m_root->m_children)
        c->unselect_in_Seite();
}

void ObjVerzModel::activate_Node(const wxDataViewItem& item)
{
    ObjVerzModelNode* n = node(item);
    if (!n || n == m_root)
        return;
    n->edit_Objekt();
    // The edit may have changed what the columns show, so the view is told to fetch the row's
    // values again.
    ItemChanged(item);
}

void ObjVerzModel::show_Kontextmenu(const wxDataViewItem& item)
{
    ObjVerzModelNode* n = node(item);
    if (n && n != m_root)
        n->show_Kontextmenu();
}

bool ObjVerzModel::is_Editable(const wxDataViewItem& item) const
{
    ObjVerzModelNode* n = node(item);
    return n && n->m_objekt && n->m_objekt->has_Editable_ObjVerz_Name();
}

// -1 without a node, 0 for the root, otherwise the limit the object gives.
int ObjVerzModel::get_NameLength(const wxDataViewItem& item) const
{
    ObjVerzModelNode* n = node(item);
    if (!n)
        return -1;
    return n->m_objekt ? n->m_objekt->get_ObjVerz_NameLength() : 0;
}

void ObjVerzModel::update_Anzahl()
{
    if (ObjVerzAnzeige* p = panel())
        p->set_Anzahl(count_Nodes());
}

void ObjVerzModel::set_tree_drag(bool an)
{
    // The sense is reversed: a running tree drag switches the view's own reorder drops off, and
    // its end switches them on again.
    if (ObjVerzAnzeige* p = panel())
        p->enable_drop(!an);
}
