// The property dialog of the online schema's texts and values (a free text:
// its text alone); on OK one undo step and the style remembered for the next
// dropped text.
#include "Familien/Quendel/Quendel_Obj.h"
#include "Dialoge/Webtext_prop_mein.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Fenster/Dialogbindung.h"
#include "Objekt/Fenster/Webtext_Bindung.h"
#include "Objekt/Webtext.h"

namespace {
// The web-text rows, then the unit box.
const Dialogbindung<MyQuendel_Obj_prop> zeilen = Dialogbindung<MyQuendel_Obj_prop>::verbunden(
    webtext::Textbindung<Webtext_prop_mein>(), webtext::Formatbindung(&Webtext_prop_mein::get_align),
    Dialogbindung<MyQuendel_Obj_prop>{
        {"Einheit", &MyQuendel_Obj_prop::set_show_unit, &MyQuendel_Obj_prop::get_show_unit},
    });

void zeige_Quendel_Obj(Objekt& o, Objektliste* liste, int)
{
    auto& q = dynamic_cast<Quendel_Obj&>(o);
    MyQuendel_Obj_prop dlg(nullptr);
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + q.Bezeichnung);
    zeilen.fuelle(dlg, q);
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
    zeilen.uebernimm(aenderung, q, dlg);
    merke_Webtext_Stil(q);
    aenderung.fertig();
}

const Eigenschaftsdialog_Klassen dialog(&zeige_Quendel_Obj, {im_Modus<Quendel_Obj>(), im_Modus<CAN_Quendel_Obj>()});
}  // namespace
