#pragma once
// The value-dependent texts in the value-dependent dialog, for the families'
// dialog files: the dialog in a family's text mode, filled from the state
// part and the entries of Zustandstexte and taken back into both, and a
// state's text through the family's own text dialog.
#include "Dialoge/MyToggle_Obj_prop.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Objekt.h"
#include "Objekt/Toggle_Basis.h"
#include "Objekt/Fenster/Toggle_Dialoge.h"
#include "Objekt/Zustandstexte.h"

namespace zustandstexte {

inline void setze_undoable(Aenderung& aenderung, Text_Basis_Pontor& feld, const Text_Basis_Pontor& wert)
{
    Objekt::set_undoable_Text_Basis_Pontor(aenderung, feld, wert);
}

inline void setze_undoable(Aenderung& aenderung, Text_Basis_Qztech& feld, const Text_Basis_Qztech& wert)
{
    Objekt::set_undoable_Text_Basis_Qztech(aenderung, feld, wert);
}

// The dialog in the given text mode; after OK the state part and the entries
// take its values, all in one undo step, and the displayed text follows the
// preview entry. Whether the dialog ended with OK.
template <class T>
bool bearbeite(Toggle_Basis& zustand, Zustandstexte<T>& texte, const Toggle_Ansicht& ansicht, Objektliste* liste)
{
    MyToggle_Obj_prop dlg(nullptr);
    const Toggle_gezeigt gezeigt = fuelle_Toggle_Dialog(dlg, zustand);
    for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i)
        in_Zustandstext(texte.entries[i], dlg.state_texts[i]);
    dlg.update_buttons();
    dlg.update_value_grid();
    dlg.update_preview();
    dlg.set_dialog_art(ansicht);
    if (dlg.ShowModal() != wxID_OK)
        return false;
    Aenderung aenderung(liste);
    uebernimm_Toggle_Dialog(dlg, gezeigt, aenderung, zustand);
    for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i) {
        T neu = texte.entries[i];
        aus_Zustandstext(dlg.state_texts[i], neu);
        setze_undoable(aenderung, texte.entries[i], neu);
    }
    zustand.show_preview();
    aenderung.fertig();
    return true;
}

// The dialog's view in a text mode (1 interface-device, 2 controller): each
// state's preview in the family's text kind, "Eigenschaften" through
// `bearbeite_Text`.
template <class T>
Toggle_Ansicht Textansicht(int modus, void (*bearbeite_Text)(Zustandstext&))
{
    Toggle_Ansicht a;
    a.modus = modus;
    a.text = true;
    a.zeichne_Text = &Zustandstexte<T>::zeichne_Zustandstext;
    a.bearbeite_Text = bearbeite_Text;
    return a;
}

// A state through the family's own text dialog on `temp`, a plain text of the
// family: the state in, then `laenge` (unless -1) as the longest text, the
// dialog, the state back.
template <class D>
void bearbeite_im_Textdialog(Zustandstext& zustand, D& temp, int32_t laenge = -1)
{
    aus_Zustandstext(zustand, temp);
    if (laenge != -1)
        temp.max_Text_length = laenge;
    bearbeite_Eigenschaften(temp, nullptr);
    in_Zustandstext(temp, zustand);
}

}  // namespace zustandstexte
