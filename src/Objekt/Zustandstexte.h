#pragma once
// The entries of a value-dependent text: one complete text part per state,
// in the text kind of the object's family (T is Text_Basis_Pontor or
// Text_Basis_Qztech). The part holds the entries, their exchange with the
// value-dependent dialog and their translatable texts; the object mixes it in
// beside its Toggle_Basis, which holds the count and the thresholds.
#include "Dialoge/MyToggle_Obj_prop.h"
#include "Objekt/Objekt.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Toggle_Basis.h"
#include "Objekt/Uebersetzbare_Felder.h"

class Objektliste;
class wxXmlNode;

// The web pages' form of an entry's text part: the older names "txt" and
// "colour", the font as its legacy description (read back by the text part's
// own reader, which knows both names).
void save_xml_Webeintrag(wxXmlNode* element, const Text_attributes& text);

template <class T>
class Zustandstexte
{
public:
    T entries[Toggle_Basis::MAX_EINTRAEGE];

    // The value-dependent dialog in the given text mode, filled from the
    // state part and the entries; after OK both take its values, all in one
    // undo step. Whether the dialog ended with OK.
    bool bearbeite_Zustaende(Toggle_Basis& zustand, const Toggle_Ansicht& ansicht, Objektliste* liste)
    {
        MyToggle_Obj_prop dlg(nullptr);
        zustand.fuelle_Dialog(dlg);
        for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i)
            in_Zustandstext(entries[i], dlg.state_texts[i]);
        dlg.update_buttons();
        dlg.update_value_grid();
        dlg.update_preview();
        dlg.set_dialog_art(ansicht);
        if (dlg.ShowModal() != wxID_OK)
            return false;
        bool erste = false;
        zustand.uebernimm_Dialog(liste, dlg, erste);
        for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i) {
            T neu = entries[i];
            aus_Zustandstext(dlg.state_texts[i], neu);
            setze_undoable(liste, entries[i], neu, erste);
        }
        return true;
    }

    // The text of each of the first `anz` entries, at most `laenge` characters.
    Uebersetzbare_Felder uebersetzbare_Texte(int anz, int laenge)
    {
        Uebersetzbare_Felder felder;
        for (int i = 0; i < anz; ++i)
            felder.push_back({&entries[i].Text, laenge});
        return felder;
    }

private:
    static void setze_undoable(Objektliste* liste, Text_Basis_Pontor& feld, const Text_Basis_Pontor& wert, bool& erste)
    {
        Objekt::set_undoable_Text_Basis_Pontor(liste, feld, wert, erste);
    }
    static void setze_undoable(Objektliste* liste, Text_Basis_Qztech& feld, const Text_Basis_Qztech& wert, bool& erste)
    {
        Objekt::set_undoable_Text_Basis_Qztech(liste, feld, wert, erste);
    }
};
