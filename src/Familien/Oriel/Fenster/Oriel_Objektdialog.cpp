// The property dialog of the monitoring page's texts and values, in the mode
// of the special type; on OK one undo step and the style remembered for the
// next dropped text. The web-text rows and the kind of value are bound to
// the object's properties.
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Dialoge/Webtext_prop_mein.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Fenster/Webtext_Bindung.h"
#include "Objekt/Webtext.h"

namespace {
// The web-text rows, then the kind of value (no choice keeps the stored one).
const Dialogbindung<MyOriel_Mon_Obj_prop> zeilen = Dialogbindung<MyOriel_Mon_Obj_prop>::verbunden(
    webtext::Textbindung<Webtext_prop_mein>(), webtext::Formatbindung(&Webtext_prop_mein::get_align),
    Dialogbindung<MyOriel_Mon_Obj_prop>{
        auswahl_ueber<MyOriel_Mon_Obj_prop>("Analog_Digital", &MyOriel_Mon_Obj_prop::set_Analog_Digital,
                                            &MyOriel_Mon_Obj_prop::get_Analog_Digital),
    });

void zeige_Oriel_Mon_Obj(Objekt& objekt, Objektliste* liste, int)
{
    auto& o = dynamic_cast<Oriel_Mon_Obj&>(objekt);
    MyOriel_Mon_Obj_prop dlg(nullptr);
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + o.Bezeichnung);
    zeilen.fuelle(dlg, o);
    if (o.Sondertype == Oriel_Mon_Obj::TEXT)
        dlg.set_dialog_mode_text128();
    else if (o.Sondertype == Oriel_Mon_Obj::ABTASTZEIT)
        dlg.set_dialog_mode_text();
    else if (o.Sondertype == Oriel_Mon_Obj::LINK)
        dlg.set_dialog_mode_link();
    if (dlg.ShowModal() != wxID_OK)
        return;
    Aenderung aenderung(liste);
    zeilen.uebernimm(aenderung, o, dlg);
    merke_Webtext_Stil(o);
    aenderung.fertig();
}

const Eigenschaftsdialog_Klassen dialog(&zeige_Oriel_Mon_Obj,
                                        {im_Modus<Oriel_Mon_Obj>(), im_Modus<CAN_Oriel_Mon_Obj>()});
}  // namespace
