#pragma once
// The tree control that shows a device tree's catalogue: it builds its items
// from the catalogue's nodes and follows every change of it, each of its items
// standing for one node. Selecting, opening and dragging happen here; what an
// item carries stays in the catalogue.
#include "Katalog/Funktionskatalog.h"
#include "Katalog/Katalogitem.h"
#include <wx/treectrl.h>
#include <unordered_map>

class myTrees;
class Objekt;

class Baumansicht : public wxTreeCtrl, private Katalogbeobachter
{
public:
    // Creates the control (window name "treeCtrl", buttons, no lines, minimum
    // width 150) showing the tree's items; the tree outlives the control.
    Baumansicht(wxWindow* parent, myTrees& baum);
    ~Baumansicht() override;

    myTrees& get_Baum() const { return baum; }
    // The catalogue's item (as myTrees names it) of one of the control's items, and back.
    Katalogitem get_Katalogitem(const wxTreeItemId& item) const;
    wxTreeItemId get_Ansichtsitem(const Katalogitem& katalogitem) const;
    // The prototype the item's node carries (null when none).
    Objekt* get_Objekt(const wxTreeItemId& item) const;

    // Drags the item's prototype (not function or data-file items) onto a page.
    void on_begin_drag(wxTreeEvent& event);
    // Told true before and false after every such drag: the pages' object
    // directories then take the dragged object as their page does.
    using Baumzug_Melder = void (*)(bool laeuft);
    static void set_Baumzug_Melder(Baumzug_Melder melder);

private:
    void zeige(Katalogknoten& k, const wxTreeItemId& eltern);
    void setze_Form(const Katalogknoten& k, const wxTreeItemId& id);
    void vergiss_Teilbaum(const Katalogknoten& k);

    void Wurzel_neu(Katalogknoten& wurzel) override;
    void angehaengt(Katalogknoten& knoten) override;
    void entfernt(Katalogknoten& knoten) override;
    void geaendert(Katalogknoten& knoten) override;
    void geoeffnet(Katalogknoten& knoten, bool offen) override;

    myTrees& baum;
    std::unordered_map<const Katalogknoten*, wxTreeItemId> items;
};
