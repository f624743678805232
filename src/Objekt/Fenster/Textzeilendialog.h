#pragma once
// The text and value dialog of the controller and text pages
// (MyMorsk_canobj_prop) bound to the text objects' property names, for the
// rows both families show alike: the alignment and the text of a text line,
// and the value rows of a value line.
#include "Dialoge/MyMorsk_canobj_prop.h"
#include "Objekt/Fenster/Dialogbindung.h"

// The alignment (a list without a selection keeps it) and the text.
inline const Dialogbindung<MyMorsk_canobj_prop>& Textzeilenbindung()
{
    using D = MyMorsk_canobj_prop;
    static const Dialogbindung<D> bindung{
        auswahl_ueber<D>("align", &D::set_align, &D::get_align),
        Steuerbindung<D>("Text", &D::set_Text, &D::get_Text),
    };
    return bindung;
}

// The alignment and the texts before, of and after the value, the bus
// address (an unreadable field gives back what was set), the unit flag and
// the decimals (-1 automatic; without a selection they keep theirs).
inline const Dialogbindung<MyMorsk_canobj_prop>& Wertzeilenbindung()
{
    using D = MyMorsk_canobj_prop;
    static const Dialogbindung<D> bindung{
        auswahl_ueber<D>("align", &D::set_align, &D::get_align),
        Steuerbindung<D>("Text", &D::set_Text, &D::get_Text),
        Steuerbindung<D>("VorText", &D::set_VorText, &D::get_VorText),
        Steuerbindung<D>("NachText", &D::set_NachText, &D::get_NachText),
        Steuerbindung<D>("can_index", &D::set_can_index, &D::get_can_index),
        Steuerbindung<D>("can_subindex", &D::set_can_subindex, &D::get_can_subindex),
        Steuerbindung<D>("can_knoten", &D::set_can_knoten, &D::get_can_knoten),
        Steuerbindung<D>("show_unit", &D::set_show_unit, &D::get_show_unit),
        auswahl_ueber<D>("numb_comma", &D::set_numb_comma, &D::get_numb_comma, -1),
    };
    return bindung;
}
