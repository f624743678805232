// The property dialogs of the text-page lines: the text and value dialog in
// its text-page modes for the text, link and value lines, the height dialog
// for spacer and line; filled from the line, handed back to it after OK.
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Familien/TextFo/Spacer_Obj_TextFo.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/MyMorsk_canobj_prop.h"
#include "Dialoge/mypr_prop.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Wertfelder.h"

namespace {

// The title, the font and the alignment of a line in the dialog's `modus`.
void zeige_Zeile(MyMorsk_canobj_prop& dlg, int modus, Text_Obj_TextFo& t)
{
    dlg.set_dialog_mode(modus);
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + t.Bezeichnung);
    dlg.set_font_size(int(t.get_pixel_font()));
    dlg.set_align(int(t.align));
}

void bearbeite_Text(Text_Obj_TextFo& t, Objektliste* liste)
{
    MyMorsk_canobj_prop dlg(nullptr);
    zeige_Zeile(dlg, 4, t);
    dlg.set_Text(t.Text);
    // The longest text of the line, the same the directory allows (50, a
    // link line 34).
    dlg.set_Text_max_length(t.get_ObjVerz_NameLength());
    if (dlg.ShowModal() != wxID_OK)
        return;
    t.uebernimm_Textdialog(liste, dlg.get_align(), dlg.get_Text(), dlg.get_font_size());
}

// The value rows go back between the alignment and the font, in the one
// undo step.
void bearbeite_Wert(Value_Obj_TextFo& w, Objektliste* liste)
{
    MyMorsk_canobj_prop dlg(nullptr);
    zeige_Zeile(dlg, 5, w);
    fuelle_Wertfelder(dlg, w, w);
    dlg.set_Text_max_length(50);
    dlg.set_VorText_NachText_max_length(15);
    if (dlg.ShowModal() != wxID_OK)
        return;
    Aenderung aenderung(liste);
    w.uebernimm_Ausrichtung(aenderung, dlg.get_align());
    uebernimm_Wertfelder(aenderung, dlg, w, w);
    w.set_Schrift(aenderung, dlg.get_font_size());
    aenderung.fertig();
}

void bearbeite_Abstand(Spacer_Obj_TextFo& s, Objektliste* liste)
{
    mypr_prop dlg(nullptr, 3);
    dlg.top = 0;
    dlg.bottom = s.ySize;
    dlg.set_height_limits(1, 20);
    dlg.update_grid();
    if (dlg.ShowModal() != wxID_OK)
        return;
    s.uebernimm_Hoehe(liste, dlg.get_height());
}

const Eigenschaftsdialog_Eintrag text(&bearbeite_Text);
const Eigenschaftsdialog_Eintrag link(Eigenschaften_fuer<Link_Obj_TextFo>(), &bearbeite_Text);
const Eigenschaftsdialog_Eintrag wert(&bearbeite_Wert);
const Eigenschaftsdialog_Eintrag abstand(&bearbeite_Abstand);
const Eigenschaftsdialog_Eintrag linie(Eigenschaften_fuer<Line_Obj_TextFo>(), &bearbeite_Abstand);

}  // namespace
