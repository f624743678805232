// The property dialogs of the touch texts and values: their controls bound to
// the text part's and the value's fields by name, filled before the dialog
// opens and taken back after OK in one undo step.
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/MyObj_prop.h"
#include "Dialoge/Mytxt_prop.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Fenster/Dialogbindung.h"
#include "Objekt/Fenster/Webtext_Bindung.h"

namespace {

// The free text: font and background colour, alignment and text.
const Dialogbindung<Mytxt_prop> freitext{
    {"font_colour", &Mytxt_prop::set_font_colour, &Mytxt_prop::get_font_colour},
    {"back_colour", &Mytxt_prop::set_back_colour, &Mytxt_prop::get_back_colour},
    {"align", &Mytxt_prop::set_align, &Mytxt_prop::get_align},
    {"Text", &Mytxt_prop::set_Text, &Mytxt_prop::get_Text},
};

// The text and value dialog: the colours of both states and the alignment,
// beside the prefix, text and suffix rows.
const Dialogbindung<MyObj_prop> textformat{
    {"font_colour", &MyObj_prop::set_font_colour, &MyObj_prop::get_font_colour},
    {"back_colour", &MyObj_prop::set_back_colour, &MyObj_prop::get_back_colour},
    {"font_colour_a", &MyObj_prop::set_font_colour_a, &MyObj_prop::get_font_colour_a},
    {"back_colour_a", &MyObj_prop::set_back_colour_a, &MyObj_prop::get_back_colour_a},
    {"align", &MyObj_prop::set_align, &MyObj_prop::get_align},
};
// The unit box: a text's own flag; with the value rows the bus value's flag,
// and its decimals.
const Dialogbindung<MyObj_prop> text_zeilen = Dialogbindung<MyObj_prop>::verbunden(
    textformat, webtext::Textbindung<MyObj_prop>(),
    Dialogbindung<MyObj_prop>{{"einheit_zeigen", &MyObj_prop::set_show_unit, &MyObj_prop::get_show_unit}});
const Dialogbindung<MyObj_prop> wert_zeilen = Dialogbindung<MyObj_prop>::verbunden(
    textformat, webtext::Textbindung<MyObj_prop>(),
    Dialogbindung<MyObj_prop>{
        {"show_unit", &MyObj_prop::set_show_unit, &MyObj_prop::get_show_unit},
        {"numb_comma", &MyObj_prop::set_numb_comma, &MyObj_prop::get_numb_comma},
    });

// The font is the text part's pixel font number (a font description has
// none: the list shows size 0 then): it goes back only into a part that
// holds a number, and a font without a list entry (read back as -1) stays.
void uebernimm_Schrift(Aenderung& aenderung, CAN_Text& t, int nummer)
{
    if (t.has_font_number() && nummer >= 0)
        t.aendere_Eigenschaft(aenderung, "font", Schriftwert(static_cast<uint32_t>(nummer)));
}

void zeige_Freitext(CAN_Text& t, Objektliste* liste)
{
    // The page type picks the font list: the touch sizes, or the controller fonts of a tree's text.
    Mytxt_prop dlg(t.get_Seitentyp(), nullptr);
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + t.Bezeichnung);
    freitext.fuelle(dlg, t);
    dlg.set_font_size(static_cast<int>(t.get_pixel_font_or_0()));
    dlg.set_Text_max_length(128);
    dlg.focus_Text();
    if (dlg.ShowModal() != wxID_OK)
        return;
    Aenderung aenderung(liste);
    freitext.uebernimm(aenderung, t, dlg);
    uebernimm_Schrift(aenderung, t, dlg.get_font_size());
    aenderung.fertig();
}

// Prefix and suffix at most 31 characters each (limited after the fill, so
// that a longer stored one stays whole), the prefix focused.
void zeige_Textdialog(CAN_Text& t, Objektliste* liste, bool wert)
{
    const Dialogbindung<MyObj_prop>& zeilen = wert ? wert_zeilen : text_zeilen;
    MyObj_prop dlg(nullptr);
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + t.Bezeichnung);
    zeilen.fuelle(dlg, t);
    dlg.set_font_size(static_cast<int>(t.get_pixel_font_or_0()));
    dlg.focus_VorText();
    dlg.set_VorText_NachText_max_length(31);
    if (wert)
        dlg.show_value_controls(true);
    if (dlg.ShowModal() != wxID_OK)
        return;
    Aenderung aenderung(liste);
    zeilen.uebernimm(aenderung, t, dlg);
    uebernimm_Schrift(aenderung, t, dlg.get_font_size());
    aenderung.fertig();
}

// Which of the two dialogs, and whether with the value rows, the object
// tells (its special type, a value's device).
void zeige_Touchtext(Objekt& o, Objektliste* liste, int)
{
    auto& t = dynamic_cast<CAN_Text&>(o);
    const Touchdialog art = t.get_Touchdialog();
    if (art == Touchdialog::Freitext)
        zeige_Freitext(t, liste);
    else
        zeige_Textdialog(t, liste, art == Touchdialog::Wert);
}

const Eigenschaftsdialog_Klassen texte(&zeige_Touchtext, {im_Modus<CAN_Text>(), im_Modus<CAN_Obj>()});
}  // namespace
