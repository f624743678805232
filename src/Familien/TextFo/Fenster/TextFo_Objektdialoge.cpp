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
#include "Objekt/Fenster/Bindungshilfen.h"

namespace {

using Zeilendialog = MyMorsk_canobj_prop;

// The alignment (a list without a selection keeps it) and the text of every
// line; the value line adds the texts before and after its value.
const Dialogbindung<Zeilendialog> textzeile_bindung{
    auswahl_ueber<Zeilendialog>("align", &Zeilendialog::set_align, &Zeilendialog::get_align),
    bindung_ueber<Zeilendialog>("Text", &Zeilendialog::set_Text, &Zeilendialog::get_Text),
};
const Dialogbindung<Zeilendialog> wertzeile_bindung{
    auswahl_ueber<Zeilendialog>("align", &Zeilendialog::set_align, &Zeilendialog::get_align),
    bindung_ueber<Zeilendialog>("Text", &Zeilendialog::set_Text, &Zeilendialog::get_Text),
    bindung_ueber<Zeilendialog>("VorText", &Zeilendialog::set_VorText, &Zeilendialog::get_VorText),
    bindung_ueber<Zeilendialog>("NachText", &Zeilendialog::set_NachText, &Zeilendialog::get_NachText),
};

// The value line's bus address, unit and decimals: its bus part is stored by
// hand, without names. Decimals below "automatic" (no selection) are kept.
void zeige_Busfelder(Zeilendialog& dlg, const CAN_attributes& c)
{
    dlg.set_can_index(c.can_index);
    dlg.set_can_subindex(c.can_subindex);
    dlg.set_can_knoten(c.can_knoten);
    dlg.set_show_unit(c.show_unit);
    dlg.set_numb_comma(c.numb_comma);
}

void uebernimm_Busfelder(Aenderung& aenderung, const Zeilendialog& dlg, CAN_attributes& c)
{
    Objekt::set_undoable_int(aenderung, c.can_knoten, dlg.get_can_knoten());
    Objekt::set_undoable_int(aenderung, c.can_subindex, dlg.get_can_subindex());
    Objekt::set_undoable_int(aenderung, c.can_index, dlg.get_can_index());
    Objekt::set_undoable_int(aenderung, c.show_unit, dlg.get_show_unit());
    if (dlg.get_numb_comma() >= -1)
        Objekt::set_undoable_int(aenderung, c.numb_comma, dlg.get_numb_comma());
}

// Mode 4 the text and link lines, 5 the value line. The font list shows the
// line's pixel font, which goes back through set_Schrift (a number only,
// while the font part holds one); the longest text is the one the directory
// allows (50, a link line 34), a value line's 50 with 15 before and after.
void zeige_Textzeile(Objekt& o, Objektliste* liste, int modus)
{
    Text_Obj_TextFo& t = dynamic_cast<Text_Obj_TextFo&>(o);
    Value_Obj_TextFo* w = modus == 5 ? &dynamic_cast<Value_Obj_TextFo&>(o) : nullptr;
    const Dialogbindung<Zeilendialog>& bindung = w ? wertzeile_bindung : textzeile_bindung;
    Zeilendialog dlg(nullptr);
    dlg.set_dialog_mode(modus);
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + t.Bezeichnung);
    dlg.set_font_size(int(t.get_pixel_font()));
    bindung.fuelle(dlg, o);
    if (w) {
        zeige_Busfelder(dlg, *w);
        dlg.set_Text_max_length(50);
        dlg.set_VorText_NachText_max_length(15);
    } else {
        dlg.set_Text_max_length(t.get_ObjVerz_NameLength());
    }
    if (dlg.ShowModal() != wxID_OK)
        return;
    Aenderung aenderung(liste);
    bindung.uebernimm(aenderung, o, dlg);
    if (w)
        uebernimm_Busfelder(aenderung, dlg, *w);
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

const Eigenschaftsdialog_Klassen textzeilen(&zeige_Textzeile, {im_Modus<Text_Obj_TextFo>(4),
                                                                im_Modus<Link_Obj_TextFo>(4),
                                                                im_Modus<Value_Obj_TextFo>(5)});
const Eigenschaftsdialog_Klassen abstaende(&zeige_Abstand, {im_Modus<Spacer_Obj_TextFo>(), im_Modus<Line_Obj_TextFo>()});

}  // namespace
