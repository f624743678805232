// The property dialogs of the controller texts, values and file selectors:
// the text and value dialog in the object's mode, filled from the object's
// properties and handed back to it after OK in one undo step.
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/MyMorsk_canobj_prop.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Fenster/Textzeilendialog.h"
#include <wx/choice.h>

namespace {

using Reglerdialog = MyMorsk_canobj_prop;

// The colours of every mode (RGB565).
const Dialogbindung<Reglerdialog> farben_bindung{
    Steuerbindung<Reglerdialog>("font_colour", &Reglerdialog::set_font_colour, &Reglerdialog::get_font_colour),
    Steuerbindung<Reglerdialog>("back_colour", &Reglerdialog::set_back_colour, &Reglerdialog::get_back_colour),
};

// The file choice's alignment (a list without a selection keeps it) and its
// language flag (the stored flag until the box changes).
const Dialogbindung<Reglerdialog> dateiauswahl_bindung{
    auswahl_ueber<Reglerdialog>("align", &Reglerdialog::set_align, &Reglerdialog::get_align),
    Steuerbindung<Reglerdialog>("lang_dep", &Reglerdialog::set_lang_dep, &Reglerdialog::get_lang_dep),
};

// 0 the text, 1 the bus value, 2 the file choice: function data (file kind
// 0) in mode 3 with the node rows, the function overview in mode 2. The font
// list shows the pixel font, which goes back through set_Schrift (a number
// only, while the font part holds one). The node lists show a stored value
// they hold (Qztech_Sel_File::get_Auswahlwerte); one they do not hold stays.
void zeige_Textdialog(Objekt& o, Objektliste* liste, int art)
{
    CAN_Qztech_Text& t = dynamic_cast<CAN_Qztech_Text&>(o);
    Qztech_Sel_File* auswahl = art == 2 ? &dynamic_cast<Qztech_Sel_File&>(o) : nullptr;
    const Dialogbindung<Reglerdialog>& bindung = auswahl    ? dateiauswahl_bindung
                                                 : art == 1 ? Wertzeilenbindung()
                                                            : Textzeilenbindung();
    const Dateiauswahlwerte knoten = auswahl ? auswahl->get_Auswahlwerte() : Dateiauswahlwerte();
    Reglerdialog dlg(nullptr);
    dlg.set_dialog_mode(auswahl ? (auswahl->filetyp == 0 ? 3 : 2) : art);
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + t.Bezeichnung);
    farben_bindung.fuelle(dlg, o);
    dlg.set_font_size(int(t.get_pixel_font()));
    if (art == 0)
        dlg.set_Text_max_length(t.get_Dialog_Textlaenge());
    else if (art == 1) {
        dlg.set_Text_max_length(128);
        dlg.set_VorText_NachText_max_length(15);
    }
    bindung.fuelle(dlg, o);
    if (auswahl) {
        if (knoten.nodeMode_Eintrag >= 0)
            dlg.choice_nodeMode->SetSelection(knoten.nodeMode_Eintrag);
        dlg.update_node_enable();
        if (knoten.selectedNode_Eintrag >= 0)
            dlg.choice_selectedNode->SetSelection(knoten.selectedNode_Eintrag);
    }
    if (dlg.ShowModal() != wxID_OK)
        return;
    Aenderung aenderung(liste);
    farben_bindung.uebernimm(aenderung, o, dlg);
    bindung.uebernimm(aenderung, o, dlg);
    if (auswahl) {
        if (knoten.nodeMode_Eintrag >= 0)
            Objekt::set_undoable_int(aenderung, auswahl->nodeMode, dlg.choice_nodeMode->GetSelection());
        if (knoten.selectedNode_Eintrag >= 0)
            Objekt::set_undoable_int(aenderung, auswahl->selectedNode, dlg.choice_selectedNode->GetSelection() + 1);
    }
    t.set_Schrift(aenderung, dlg.get_font_size());
    aenderung.fertig();
}

const Eigenschaftsdialog_Klassen textdialog(&zeige_Textdialog,
                                            {im_Modus<CAN_Qztech_Text>(0), im_Modus<CAN_Qztech_Obj>(1),
                                             im_Modus<Qztech_Sel_File>(2)});

}  // namespace
