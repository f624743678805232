#include "Familien/Morsk/Fenster/Morsk_Toggle_Dialog.h"
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Objekt/Fenster/Zustandstexte_Dialog.h"

namespace {

// The longest text the controller's text record keeps.
constexpr int MAX_TEXT_REGLER = 49;

// The controller text's own dialog on a plain text holding the state.
void bearbeite_Reglertext(Zustandstext& zustand)
{
    CAN_Qztech_Text temp;
    zustandstexte::bearbeite_im_Textdialog(zustand, temp, MAX_TEXT_REGLER);
}

// The dialog in its controller text mode; one undo step for all changes.
void bearbeite_Toggle_Text_Qztech(Toggle_Text_Qztech& t, Objektliste* liste)
{
    zustandstexte::bearbeite(t, t, Reglertext_Ansicht(), liste);
}

const Eigenschaftsdialog_Eintrag toggle_text_qztech(&bearbeite_Toggle_Text_Qztech);

}  // namespace

const Toggle_Ansicht& Reglertext_Ansicht()
{
    static const Toggle_Ansicht ansicht = zustandstexte::Textansicht<Text_Basis_Qztech>(2, &bearbeite_Reglertext);
    return ansicht;
}
