#pragma once
// The stored fields and the format-transfer keys of the shared button parts
// (Buttonteil.h), for the button classes' compositions, and the parts' taking
// of the button dialog's values.
#include "Objekt/Buttonteil.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Zusammensetzung.h"
#include <initializer_list>
#include <vector>

// "m_farbschema", "m_button1_farbe1", "m_button1_farbe2", "m_button2_farbe1",
// "m_button2_farbe2": one run in both forms. The four colours carry their
// format-transfer keys "Button_but1_f1" ... "Button_but2_f2", which a
// button's transfer writes first.
extern const Feldliste<Buttonfarben> buttonfarben_liste;

// The parts of a button class in order: the text part's XML form, the Objekt
// part and `text_puffer` (the text part's binary form), the bus attributes
// and "m_typ" in both forms, then the class's own parts.
template <class K>
std::vector<Teil<K>> Knopfteile(Teil<K> text_xml, std::initializer_list<Teil<K>> text_puffer,
                                std::initializer_list<Teil<K>> eigene)
{
    std::vector<Teil<K>> teile{std::move(text_xml), Teil<K>::template Basis<Objekt>(Ablage::nur_Puffer)};
    teile.insert(teile.end(), text_puffer);
    teile.push_back(Teil<K>::template Basis<CAN_attributes>());
    teile.push_back(Teil<K>("m_typ", &Buttonteil::m_typ));
    teile.insert(teile.end(), eigene);
    return teile;
}

// The "Button_*" settings of the format transfer that follow the colours'
// (buttonfarben_liste), in the order they are written: "Button_farbschema",
// "Button_align", "Button_font_colour", then the four entries that differ
// by family (the font and the active state's alignment, text colour and
// font), then "Button_auto_text". `zahl` is how the family reads numbers.
// The text part's members are transferred under other keys by other classes,
// and the family's entries stand among them: the list stays the buttons' own.
template <class K>
std::vector<Formatfeld<K>> Buttonformat(Formatfeld<K> schrift, Formatfeld<K> ausrichtung_aktiv,
                                        Formatfeld<K> farbe_aktiv, Formatfeld<K> schrift_aktiv,
                                        Formatzahl zahl = Formatzahl::geprueft)
{
    return {
        {"Button_farbschema", &Buttonfarben::m_farbschema, zahl},
        {"Button_align", &Text_attributes::align, zahl},
        {"Button_font_colour", &Text_attributes::font_colour, zahl},
        schrift,
        ausrichtung_aktiv,
        farbe_aktiv,
        schrift_aktiv,
        {"Button_auto_text", &Buttonteil::auto_text, zahl},
    };
}

// Before a button dialog shows: both texts, the scheme, the four colours, the
// one-state form when `ohne_aktiv`, and the previews drawn from them.
template <class Dialog>
void zeige_Buttondialog(Dialog& dlg, const wxString& text, const Buttonteil& teil, const Buttonfarben& farben,
                        bool ohne_aktiv)
{
    dlg.set_Text(text);
    dlg.set_Text2(teil.Text2);
    dlg.set_farbschema(farben.m_farbschema);
    dlg.m_button1_farbe1 = farben.m_button1_farbe1;
    dlg.m_button1_farbe2 = farben.m_button1_farbe2;
    dlg.m_button2_farbe1 = farben.m_button2_farbe1;
    dlg.m_button2_farbe2 = farben.m_button2_farbe2;
    if (ohne_aktiv)
        dlg.hide_aktiv_controls();
    dlg.update_preview();
}

// The font in the button dialog of pixel fonts (-1: a font the list does not
// hold, left without a selection so that OK without an edit keeps it), the
// auto-text flag, then the previews. The other format rows the families'
// bindings fill (Fenster/Buttondialog.h).
template <class Dialog>
void zeige_Knopfformat(Dialog& dlg, int font, int auto_text)
{
    dlg.set_font_size(font);
    dlg.set_auto_text(auto_text);
    dlg.update_preview();
}

// After OK in a button dialog: both texts through the undoable setters.
template <class Dialog>
void uebernimm_Buttontexte(Aenderung& aenderung, wxString& text, Buttonteil& teil, const Dialog& dlg)
{
    Objekt::set_undoable_string(aenderung, text, dlg.get_Text());
    Objekt::set_undoable_string(aenderung, teil.Text2, dlg.get_Text2());
}

// After OK in a button dialog: the scheme when the user picked another than
// the one shown (a code the dialog does not know is kept).
template <class Dialog>
void uebernimm_Farbschema(Aenderung& aenderung, Buttonfarben& farben, const Dialog& dlg, int schema_gezeigt)
{
    if (dlg.get_farbschema() != schema_gezeigt)
        Objekt::set_undoable_int(aenderung, farben.m_farbschema, dlg.get_farbschema());
}

// After OK in a button dialog: both texts, the scheme when the user picked
// another than the one shown (a code the dialog does not know is kept), and
// the four colours, in this order through the undoable setters.
template <class Dialog>
void uebernimm_Buttondialog(Aenderung& aenderung, wxString& text, Buttonteil& teil, Buttonfarben& farben,
                            const Dialog& dlg, int schema_gezeigt)
{
    uebernimm_Buttontexte(aenderung, text, teil, dlg);
    uebernimm_Farbschema(aenderung, farben, dlg, schema_gezeigt);
    Objekt::set_undoable_colour(aenderung, farben.m_button1_farbe1, dlg.m_button1_farbe1);
    Objekt::set_undoable_colour(aenderung, farben.m_button1_farbe2, dlg.m_button1_farbe2);
    Objekt::set_undoable_colour(aenderung, farben.m_button2_farbe1, dlg.m_button2_farbe1);
    Objekt::set_undoable_colour(aenderung, farben.m_button2_farbe2, dlg.m_button2_farbe2);
}

// After OK in a button dialog: the auto-text flag when the box changed it (a
// flag other than 0 and 1 stays while the box shows it set).
template <class Dialog>
void uebernimm_Autotext(Aenderung& aenderung, const Dialog& dlg, Buttonteil& teil)
{
    if ((teil.auto_text != 0) != dlg.get_auto_text())
        Objekt::set_undoable_int(aenderung, teil.auto_text, dlg.get_auto_text() ? 1 : 0);
}
