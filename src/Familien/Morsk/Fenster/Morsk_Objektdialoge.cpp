// The property dialogs of the controller texts, values and file selectors:
// the text and value dialog in the object's mode, filled from the object's
// values and handed back to it after OK.
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/MyMorsk_canobj_prop.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Wertfelder.h"
#include <wx/choice.h>

namespace {

// The title and the format rows.
void zeige_Format(MyMorsk_canobj_prop& dlg, const CAN_Qztech_Text& t)
{
    const Controllerformat f = t.get_Format();
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + t.Bezeichnung);
    dlg.set_font_colour(f.font_colour);
    dlg.set_back_colour(f.back_colour);
    dlg.set_font_size(f.font_size);
    dlg.set_align(f.align);
}

Controllerformat lies_Format(const MyMorsk_canobj_prop& dlg)
{
    return {dlg.get_font_colour(), dlg.get_back_colour(), dlg.get_font_size(), dlg.get_align()};
}

void bearbeite_Text(CAN_Qztech_Text& t, Objektliste* liste)
{
    MyMorsk_canobj_prop dlg(nullptr);
    dlg.set_dialog_mode(0);
    zeige_Format(dlg, t);
    dlg.set_Text_max_length(t.get_Dialog_Textlaenge());
    dlg.set_Text(t.Text);
    if (dlg.ShowModal() != wxID_OK)
        return;
    t.uebernimm_Textdialog(liste, lies_Format(dlg), dlg.get_Text());
}

// The value rows go back between the format and the font, in the one undo
// step.
void bearbeite_Wert(CAN_Qztech_Obj& v, Objektliste* liste)
{
    MyMorsk_canobj_prop dlg(nullptr);
    dlg.set_dialog_mode(1);
    zeige_Format(dlg, v);
    dlg.set_Text_max_length(128);
    dlg.set_VorText_NachText_max_length(15);
    fuelle_Wertfelder(dlg, v, v);
    if (dlg.ShowModal() != wxID_OK)
        return;
    const Controllerformat f = lies_Format(dlg);
    Aenderung aenderung(liste);
    v.uebernimm_Format(aenderung, f);
    uebernimm_Wertfelder(aenderung, dlg, v, v);
    v.set_Schrift(aenderung, f.font_size);
    aenderung.fertig();
}

// Function data (file kind 0) in mode 3 with the node rows, the function
// overview in mode 2.
void bearbeite_Dateiauswahl(Qztech_Sel_File& a, Objektliste* liste)
{
    Dateiauswahlwerte w = a.get_Auswahlwerte();
    MyMorsk_canobj_prop dlg(nullptr);
    dlg.set_dialog_mode(a.filetyp == 0 ? 3 : 2);
    zeige_Format(dlg, a);
    dlg.set_lang_dep(w.lang_dep);
    if (w.nodeMode_Eintrag >= 0)
        dlg.choice_nodeMode->SetSelection(w.nodeMode_Eintrag);
    dlg.update_node_enable();
    if (w.selectedNode_Eintrag >= 0)
        dlg.choice_selectedNode->SetSelection(w.selectedNode_Eintrag);
    if (dlg.ShowModal() != wxID_OK)
        return;
    w.format = lies_Format(dlg);
    w.lang_dep = dlg.get_lang_dep();
    w.nodeMode_Eintrag = dlg.choice_nodeMode->GetSelection();
    w.selectedNode_Eintrag = dlg.choice_selectedNode->GetSelection();
    a.uebernimm_Auswahlwerte(liste, w);
}

// The dialog in the object's kind: 0 the text, 1 the bus value, 2 the file
// choice (its mode follows from the file kind). The classes' text and bus
// parts are stored by hand, without names, and the file choice goes back
// through the object's own take-back in its one step: no control is bound to
// a property name here.
void zeige_Textdialog(Objekt& o, Objektliste* liste, int art)
{
    if (art == 0)
        bearbeite_Text(dynamic_cast<CAN_Qztech_Text&>(o), liste);
    else if (art == 1)
        bearbeite_Wert(dynamic_cast<CAN_Qztech_Obj&>(o), liste);
    else
        bearbeite_Dateiauswahl(dynamic_cast<Qztech_Sel_File&>(o), liste);
}

const Eigenschaftsdialog_Klassen textdialog(&zeige_Textdialog, {im_Modus<CAN_Qztech_Text>(0),
                                                                im_Modus<CAN_Qztech_Obj>(1),
                                                                im_Modus<Qztech_Sel_File>(2)});

}  // namespace
