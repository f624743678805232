// The interface device's value-dependent text in the value-dependent dialog.
#include "Familien/Pontor/Pontor_Obj.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Objekt/Fenster/Zustandstexte_Dialog.h"

namespace {

// The interface-device text dialog on a plain text holding the state.
void bearbeite_Webtext_Zustand(Zustandstext& zustand)
{
    Pontor_Obj temp;
    temp.Sondertype = 100;
    zustandstexte::bearbeite_im_Textdialog(zustand, temp);
}

const Toggle_Ansicht& webtext_ansicht()
{
    static const Toggle_Ansicht ansicht = zustandstexte::Textansicht<Text_Basis_Pontor>(1, &bearbeite_Webtext_Zustand);
    return ansicht;
}

// The dialog in its interface-device text mode; one undo step for all changes.
void bearbeite_Toggle_Text_Obj(Toggle_Text_Obj& t, Objektliste* liste)
{
    zustandstexte::bearbeite(t, t, webtext_ansicht(), liste);
}

const Eigenschaftsdialog_Eintrag toggle_text_obj(&bearbeite_Toggle_Text_Obj);

}  // namespace
