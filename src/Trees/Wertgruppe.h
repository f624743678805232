#pragma once
// The value and switch items of a function parameter as the touch,
// interface-device and controller trees offer them. A value: the value, and
// below it its text, its designation, a copy of the value and the ready-made
// group of text and right-aligned value; the group's copy also joins the
// outer group the line names. The families differ only in the classes of value
// and text.
#include "Basis/uebersetzt.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Trees/Beschreibungszeile.h"
#include "Trees/myTrees.h"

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
Katalogitem haenge_Wertgruppe_an(myTrees& baum, const Katalogitem& eltern, const Wertgruppe_Form& form,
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
    const Katalogitem item = baum.AppendItem(eltern, P, bild, bild, wert);
    baum.AppendItem(item, text->get_Bezeichnung(), TEXT, TEXT, text->clone());
    if (bezeichnung)
        baum.AppendItem(item, P + " " + uebersetzt("Bezeichnung"), BEZEICHNUNG, BEZEICHNUNG, bezeichnung);
    auto* kopie = new Wert(*wert);
    kopie->set_next(nullptr);
    baum.AppendItem(item, P + " " + uebersetzt("Wert"), bild, bild, kopie);
    baum.AppendItem(item, P, GRUPPE, GRUPPE, gruppe);
    return item;
}

// A switch's button, made by the family with its texts: placed on its row (the
// hex digit that opens the line's third field) below what the outer group the
// line names holds already, and appended under `eltern` with its text.
// Returns that outer group (null: none), which takes the family's copy.
inline Gruppe_Obj* haenge_Schalter_an(myTrees& baum, const Katalogitem& eltern, const Beschreibungszeile& d,
                                      Gruppe_Obj** groups, Objekt* knopf, const wxString& text)
{
    int zeile = 0;
    if (!d.spalte3.empty())
        parse_hex_digit(d.spalte3[0], &zeile);
    knopf->save_Position();
    Gruppe_Obj* sammler = sammelgruppe(groups, d.gruppe);
    if (sammler)
        knopf->move_by(90, 15 * zeile + 20 * sammler->count_Childs() + 15, false);
    constexpr int KNOPF = 25;  // the tree's picture of a button
    baum.AppendItem(eltern, text, KNOPF, KNOPF, knopf);
    return sammler;
}

// The ready-made switch group of a two-state switch, appended under `eltern`
// with the picture `bild`: `leer`, a new copy of the button with the family's
// colour scheme for it, loses its texts and stands over the picture of the
// switch state, both breite x hoehe.
template <class Knopf>
void haenge_Schaltergruppe_an(myTrees& baum, const Katalogitem& eltern, const Knopf& knopf, Knopf* leer, int breite,
                              int hoehe, int bild)
{
    leer->set_next(nullptr);
    leer->Text.clear();
    leer->set_Text2(wxString());
    Gruppe_Obj* gruppe = Toggle_Img_Obj::Schaltergruppe(knopf.Text, knopf, leer, breite, hoehe);
    baum.AppendItem(eltern, gruppe->get_Bezeichnung(), bild, bild, gruppe);
}

// A button the function model hands in (Wert_Vorlage::KNOPF), with the texts
// of its prototype: the first where one is given, the second unless the
// button has one state only (kinds 1 and 6).
template <class Knopf>
Knopf* mit_Knopftexten(Knopf* b, const Wert_Vorlage& v)
{
    if (!v.text.empty())
        b->Text = v.text;
    if (v.knopfart != 1 && v.knopfart != 6)
        b->set_Text2(v.text2);
    return b;
}
