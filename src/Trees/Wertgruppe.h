#pragma once
// The value item of a function parameter as the touch, interface-device and
// controller trees offer it: the value, and below it its text, its
// designation, a copy of the value and the ready-made group of text and
// right-aligned value; the group's copy also joins the outer group the line
// names. The families differ only in the classes of value and text.
#include "Basis/uebersetzt.h"
#include "Objekt/Gruppe_Obj.h"
#include <wx/treectrl.h>

// How a family places the group.
struct Wertgruppe_Form
{
    int gruppenart;  // Gruppe_Obj::set_IsTemp of the group
    int wert_x;      // where the value stands in the outer group (its text at 10)
};

// Takes wert, text and bezeichnung (null: none) into the tree; wert and text
// are new, at their own places, with the texts they show (P: the
// parameter's name). Returns the value's item.
template <class Wert>
wxTreeItemId haenge_Wertgruppe_an(wxTreeCtrl& baum, const wxTreeItemId& eltern, const Wertgruppe_Form& form,
                                  Gruppe_Obj* sammler, const wxString& P, int sperre, Wert* wert, Objekt* text,
                                  Objekt* bezeichnung)
{
    // The tree's pictures: text, value (locked: +2), designation, group.
    constexpr int TEXT = 2, WERT = 3, BEZEICHNUNG = 5, GRUPPE = 27;
    auto* gruppe = new Gruppe_Obj("grp_par");
    gruppe->set_IsTemp(form.gruppenart);
    wert->save_Position();
    text->save_Position();
    if (sammler) {
        const int n = sammler->count_Childs();
        wert->move_by(form.wert_x, 20 * n + 15, false);
        text->move_by(10, 20 * n + 15, false);
    }
    auto* rechts = new Wert(*wert);
    rechts->set_next(nullptr);
    rechts->align = 1;
    gruppe->add_Child(rechts, false);
    gruppe->add_Child(text, false);
    gruppe->update_bounds();
    if (sammler)
        sammler->add_Child(gruppe->clone(), false);
    // The tree's own group shows the text and the right-aligned value on one row.
    rechts->move_by(400, 10, false);
    text->move_by(10, 10, false);
    gruppe->update_bounds();

    const int bild = WERT + 2 * sperre;
    const wxTreeItemId item = baum.AppendItem(eltern, P, bild, bild, wert);
    baum.AppendItem(item, text->get_Bezeichnung(), TEXT, TEXT, text->clone());
    if (bezeichnung)
        baum.AppendItem(item, P + " " + uebersetzt("Bezeichnung"), BEZEICHNUNG, BEZEICHNUNG, bezeichnung);
    auto* kopie = new Wert(*wert);
    kopie->set_next(nullptr);
    baum.AppendItem(item, P + " " + uebersetzt("Wert"), bild, bild, kopie);
    baum.AppendItem(item, P, GRUPPE, GRUPPE, gruppe);
    return item;
}
