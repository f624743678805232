/*
 * Carries the value rows between the dialog and an object's text and bus attributes. Filling
 * copies the members into the dialog; taking over hands the rows to Objekt's undoable setters. One
 * `erste` passes by reference through all setters of a call, so a change one makes to it reaches
 * the next.
 */
#include "Objekt/Wertfelder.h"
#include "Dialoge/MyMorsk_canobj_prop.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Objekt.h"
#include "Objekt/Text_attributes.h"

void fuelle_Wertfelder(MyMorsk_canobj_prop& dlg, const Text_attributes& t, const CAN_attributes& c)
{
    dlg.set_Text(t.Text);
    dlg.set_VorText(t.VorText);
    dlg.set_NachText(t.NachText);
    dlg.set_can_index(c.can_index);
    dlg.set_can_subindex(c.can_subindex);
    dlg.set_can_knoten(c.can_knoten);
    dlg.set_show_unit(c.show_unit);
    dlg.set_numb_comma(c.numb_comma);
}

// A stored show_unit of 2 with the box ticked compares equal and stays 2; unticking it sets 0.
void uebernimm_Wertfelder(Objektliste* liste, const MyMorsk_canobj_prop& dlg, Text_attributes& t, CAN_attributes& c,
                          bool& erste)
{
    Objekt::set_undoable_string(liste, t.Text, dlg.get_Text(), erste);
    Objekt::set_undoable_string(liste, t.VorText, dlg.get_VorText(), erste);
    Objekt::set_undoable_string(liste, t.NachText, dlg.get_NachText(), erste);
    Objekt::set_undoable_int(liste, c.can_knoten, dlg.get_can_knoten(), erste);
    Objekt::set_undoable_int(liste, c.can_subindex, dlg.get_can_subindex(), erste);
    Objekt::set_undoable_int(liste, c.can_index, dlg.get_can_index(), erste);
    // A flag other than 0 and 1 stays while the box shows it.
    if ((c.show_unit != 0) != dlg.get_show_unit())
        Objekt::set_undoable_int(liste, c.show_unit, dlg.get_show_unit() ? 1 : 0, erste);
    // -1 is still taken over, while anything lower, such as -2, leaves the stored decimals alone.
    if (dlg.get_numb_comma() >= -1)
        Objekt::set_undoable_int(liste, c.numb_comma, dlg.get_numb_comma(), erste);
}
