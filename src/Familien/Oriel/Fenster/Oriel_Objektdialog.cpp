// The property dialog of the monitoring page's texts and values, in the mode
// of the special type; on OK one undo step and the style remembered for the
// next dropped text. The web-text rows are bound to the text part's
// properties; the kind of value, which the XML form stores by hand (not for
// the sample time), has none: the dialog copies it itself.
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Dialoge/Webtext_prop_mein.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Fenster/Webtext_Bindung.h"
#include "Objekt/Webtext.h"

namespace {
const Dialogbindung<Webtext_prop_mein> zeilen = Dialogbindung<Webtext_prop_mein>::verbunden(
    webtext::Textbindung<Webtext_prop_mein>(), webtext::Formatbindung(&Webtext_prop_mein::get_align));

void zeige_Oriel_Mon_Obj(Objekt& objekt, Objektliste* liste, int)
{
    auto& o = dynamic_cast<Oriel_Mon_Obj&>(objekt);
    MyOriel_Mon_Obj_prop dlg(nullptr);
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + o.Bezeichnung);
    zeilen.fuelle(dlg, o);
    dlg.set_Analog_Digital(o.Analog_Digital);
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
    // No choice keeps the stored kind.
    if (dlg.get_Analog_Digital() >= 0)
        Objekt::set_undoable_int(aenderung, o.Analog_Digital, dlg.get_Analog_Digital());
    merke_Webtext_Stil(o);
    aenderung.fertig();
}

const Eigenschaftsdialog_Klassen dialog(&zeige_Oriel_Mon_Obj,
                                        {im_Modus<Oriel_Mon_Obj>(), im_Modus<CAN_Oriel_Mon_Obj>()});
}  // namespace
