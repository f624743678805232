// The property dialogs of the text-page lines: the text and value dialog in
// its text-page modes for the text and link lines (4) and the value line (5),
// the height dialog for spacer and line; filled from the line, handed back
// to it after OK in one undo step.
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Familien/TextFo/Spacer_Obj_TextFo.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/MyMorsk_canobj_prop.h"
#include "Dialoge/mypr_prop.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Fenster/Textzeilendialog.h"

namespace {

// Mode 4 the text and link lines, 5 the value line. The font list shows the
// line's pixel font, which goes back through set_Schrift (a number only,
// while the font part holds one); the longest text is the one the directory
// allows (50, a link line 34), a value line's 50 with 15 before and after.
void zeige_Textzeile(Objekt& o, Objektliste* liste, int modus)
{
    Text_Obj_TextFo& t = dynamic_cast<Text_Obj_TextFo&>(o);
    const bool wertzeile = modus == 5;
    const Dialogbindung<MyMorsk_canobj_prop>& bindung = wertzeile ? Wertzeilenbindung() : Textzeilenbindung();
    MyMorsk_canobj_prop dlg(nullptr);
    dlg.set_dialog_mode(modus);
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + t.Bezeichnung);
    dlg.set_font_size(int(t.get_pixel_font()));
    bindung.fuelle(dlg, o);
    if (wertzeile) {
        dlg.set_Text_max_length(50);
        dlg.set_VorText_NachText_max_length(15);
    } else {
        dlg.set_Text_max_length(t.get_ObjVerz_NameLength());
    }
    if (dlg.ShowModal() != wxID_OK)
        return;
    Aenderung aenderung(liste);
    bindung.uebernimm(aenderung, o, dlg);
    t.set_Schrift(aenderung, dlg.get_font_size());
    aenderung.fertig();
}

// The height of spacer and line, 1 to 20 pixels, as the bottom of a gap that
// begins at 0.
const Dialogbindung<mypr_prop> hoehe_bindung{
    {"ySize", [](mypr_prop& d, const Eigenschaftswert& w) { dialogbindung_detail::als_Steuerwert(w, d.bottom); },
     [](mypr_prop& d) { return dialogbindung_detail::als_Eigenschaft(d.get_height()); }},
};

void zeige_Abstand(Objekt& o, Objektliste* liste, int)
{
    mypr_prop dlg(nullptr, 3);
    dlg.top = 0;
    hoehe_bindung.fuelle(dlg, o);
    dlg.set_height_limits(1, 20);
    dlg.update_grid();
    if (dlg.ShowModal() != wxID_OK)
        return;
    Aenderung aenderung(liste);
    hoehe_bindung.uebernimm(aenderung, o, dlg);
    aenderung.fertig();
}

const Eigenschaftsdialog_Klassen textzeilen(&zeige_Textzeile,
                                            {im_Modus<Text_Obj_TextFo>(4), im_Modus<Link_Obj_TextFo>(4),
                                             im_Modus<Value_Obj_TextFo>(5)});
const Eigenschaftsdialog_Klassen abstaende(&zeige_Abstand,
                                           {im_Modus<Spacer_Obj_TextFo>(), im_Modus<Line_Obj_TextFo>()});

}  // namespace
