// The property dialog of the online schema's texts and values (a free text:
// its text alone); on OK one undo step and the style remembered for the next
// dropped text.
#include "Familien/Quendel/Quendel_Obj.h"
#include "Dialoge/Webtext_prop_mein.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Fenster/Objektdialoge.h"
#include "Objekt/Webtext.h"

namespace {
void bearbeite_Quendel_Obj(Quendel_Obj& q, Objektliste* liste)
{
    MyQuendel_Obj_prop dlg(nullptr);
    fuelle_Webtext_Dialog(dlg, q, q);
    dlg.set_show_unit(q.Einheit);
    dlg.set_Text_max_length(32);
    dlg.set_VorText_NachText_max_length(32);
    if (q.Sondertype == Quendel_Obj::FREITEXT) {
        dlg.set_dialog_mode_text(128);
        dlg.focus_Text();
    } else {
        dlg.focus_VorText();
    }
    if (dlg.ShowModal() != wxID_OK)
        return;
    Aenderung aenderung(liste);
    uebernimm_Webtext_Dialog(dlg, aenderung, q);
    Objekt::set_undoable_int(aenderung, q.Einheit, dlg.get_show_unit());
    merke_Webtext_Stil(q);
    aenderung.fertig();
}

const Eigenschaftsdialog_Eintrag text(&bearbeite_Quendel_Obj);
const Eigenschaftsdialog_Eintrag wert(Eigenschaften_fuer<CAN_Quendel_Obj>(), &bearbeite_Quendel_Obj);
}  // namespace
