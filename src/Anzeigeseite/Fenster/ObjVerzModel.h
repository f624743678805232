#pragma once
// The data side of a text page's object directory: one root row "Elemente"
// and under it one row per page object, in the order of the page's current
// object list. The page object list tells the model of every change it makes
// (ObjVerzSchnittstelle); edits made in the view are turned into operations on
// the page and its list here. The view may be null (a model without a window
// keeps its rows all the same).
#include <wx/dataview.h>
#include <vector>
#include "Objekt/Seitenschnittstelle.h"

class Seitenbedienung;

// The panel that shows a model: the model tells it the row count, whether a
// drag from a device tree runs, and when a pending selection is void.
class ObjVerzAnzeige
{
public:
    virtual ~ObjVerzAnzeige() = default;
    virtual void set_Anzahl(int anzahl) = 0;
    // On: the view takes its own reorder drops; off: it takes drops as the
    // page canvas does.
    virtual void enable_drop(bool an) = 0;
    virtual void clear_pending() = 0;
};

class ObjVerzModelNode
{
public:
    // The root: no parent, a label, a container.
    ObjVerzModelNode(ObjVerzModelNode* parent, const wxString& label);
    // An object row.
    ObjVerzModelNode(ObjVerzModelNode* parent, Objekt* objekt, Objektliste* liste);
    ~ObjVerzModelNode();
    ObjVerzModelNode(const ObjVerzModelNode&) = delete;
    ObjVerzModelNode& operator=(const ObjVerzModelNode&) = delete;

    wxString m_label;
    bool m_container = false;
    ObjVerzModelNode* m_parent = nullptr;
    std::vector<ObjVerzModelNode*> m_children;  // owned
    Objekt* m_objekt = nullptr;                 // not owned
    Objektliste* m_objektliste = nullptr;       // not owned

    // Operations on the page that owns the node's list; each does nothing
    // without a list (or, where it needs one, without an object).
    void select_in_Seite();
    void unselect_in_Seite();
    void edit_Objekt();
    void show_Kontextmenu();
    void copy_Objekt();
    void delete_Objekt();
    void move_Objekt(int von, int nach);
    void set_Name(const wxString& text);

private:
    Seitenbedienung* seite() const;
    void redraw() const;
};

class ObjVerzModel : public wxDataViewModel, public ObjVerzSchnittstelle
{
public:
    explicit ObjVerzModel(wxDataViewCtrl* view);
    ~ObjVerzModel() override;

    // ---- toolkit ----
    unsigned int GetColumnCount() const override { return 3; }
    wxString GetColumnType(unsigned int) const override { return "string"; }
    void GetValue(wxVariant& value, const wxDataViewItem& item, unsigned int col) const override;
    bool SetValue(const wxVariant& value, const wxDataViewItem& item, unsigned int col) override;
    wxDataViewItem GetParent(const wxDataViewItem& item) const override;
    bool IsContainer(const wxDataViewItem& item) const override;
    unsigned int GetChildren(const wxDataViewItem& item, wxDataViewItemArray& children) const override;

    // ---- notices of the page object list ----
    void Append(Objekt* obj, Objektliste* liste, bool vorne) override;
    void select_Objekt(Objekt* obj) override;
    void remove_Objekt(Objekt* obj) override;
    void move_Objekt_first(Objekt* obj) override;
    void move_Objekt_last(Objekt* obj) override;
    void set_Objektliste(Objektliste* liste) override;

    // ---- operations of the panel ----
    void set_tree_drag(bool an);
    void Copy(const wxDataViewItem& item);
    void Delete(const wxDataViewItem& item);
    void select_Node(const wxDataViewItem& item);
    void activate_Node(const wxDataViewItem& item);
    void show_Kontextmenu(const wxDataViewItem& item);
    void unselect_all();
    bool can_move_up(const wxDataViewItem& item) const;
    bool can_move_down(const wxDataViewItem& item) const;
    void move_up(const wxDataViewItem& item);
    void move_down(const wxDataViewItem& item);
    void move_Node(int von, int nach);
    int get_Index(const wxDataViewItem& item) const;
    bool is_Editable(const wxDataViewItem& item) const;
    int get_NameLength(const wxDataViewItem& item) const;
    void update_Anzahl();

    // ---- queries ----
    ObjVerzModelNode* find_Node(Objekt* obj) const;
    ObjVerzModelNode* get_Root() const { return m_root; }
    wxDataViewItem get_Item(int index) const;
    int count_Nodes() const { return static_cast<int>(m_root->m_children.size()); }
    // Forgets every object row without telling the page: for a page that goes
    // while its panel stays.
    void clear_Nodes();

private:
    static ObjVerzModelNode* node(const wxDataViewItem& item)
    {
        return static_cast<ObjVerzModelNode*>(item.GetID());
    }
    static wxDataViewItem item_of(ObjVerzModelNode* n) { return wxDataViewItem(n); }
    // The panel of the view, null without one.
    ObjVerzAnzeige* panel() const;
    void remove_Node(ObjVerzModelNode* n, bool auf_Seite_loeschen);
    // The object's node to the first (vorne) or the last place.
    void move_to_end(Objekt* obj, bool vorne);
    void show_Node(ObjVerzModelNode* n);
    // Before a shown node is deleted: the view keeps the row it was last asked
    // to show and expands its ancestors at the next idle time, so it is
    // pointed at the root row instead of a node that is gone.
    void vergiss_gezeigt(ObjVerzModelNode* n);

    ObjVerzModelNode* m_root = nullptr;
    ObjVerzModelNode* m_gezeigt = nullptr;
    wxDataViewCtrl* m_dataview = nullptr;
};
