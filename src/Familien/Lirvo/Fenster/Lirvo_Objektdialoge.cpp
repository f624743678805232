// The property dialogs of the touch texts and values: filled from the object's
// values, handed back to it after OK.
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/MyObj_prop.h"
#include "Dialoge/Mytxt_prop.h"
#include "Objekt/Eigenschaftsdialog.h"

namespace {

bool zeige_Freitext(const CAN_Text& t, Touchtextwerte& w)
{
    Mytxt_prop dlg(t.get_Seitentyp(), nullptr);
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + t.Bezeichnung);
    dlg.set_font_colour(static_cast<int>(w.farben.font_colour));
    dlg.set_back_colour(static_cast<int>(w.farben.back_colour));
    dlg.set_font_size(w.font_size);
    dlg.set_align(w.align);
    dlg.set_Text(w.Text);
    dlg.set_Text_max_length(128);
    dlg.focus_Text();
    if (dlg.ShowModal() != wxID_OK)
        return false;
    w.farben.font_colour = static_cast<uint32_t>(dlg.get_font_colour());
    w.farben.back_colour = static_cast<uint32_t>(dlg.get_back_colour());
    w.align = dlg.get_align();
    w.Text = dlg.get_Text();
    w.font_size = dlg.get_font_size();
    return true;
}

// The text and value dialog: prefix and suffix at most 31 characters each,
// the prefix focused.
bool zeige_Textdialog(const CAN_Text& t, Touchtextwerte& w, bool wert)
{
    MyObj_prop dlg(nullptr);
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + t.Bezeichnung);
    dlg.fill_Farben(w.farben);
    dlg.set_font_size(w.font_size);
    dlg.set_align(w.align);
    dlg.set_Text(w.Text);
    dlg.set_VorText(w.VorText);
    dlg.focus_VorText();
    dlg.set_NachText(w.NachText);
    dlg.set_VorText_NachText_max_length(31);
    dlg.set_show_unit(w.show_unit);
    if (wert) {
        dlg.set_numb_comma(w.numb_comma);
        dlg.show_value_controls(true);
    }
    if (dlg.ShowModal() != wxID_OK)
        return false;
    w.farben = {static_cast<uint32_t>(dlg.get_font_colour()), static_cast<uint32_t>(dlg.get_back_colour()),
                static_cast<uint32_t>(dlg.get_font_colour_a()), static_cast<uint32_t>(dlg.get_back_colour_a())};
    w.align = dlg.get_align();
    w.Text = dlg.get_Text();
    w.VorText = dlg.get_VorText();
    w.NachText = dlg.get_NachText();
    w.show_unit = dlg.get_show_unit();
    if (wert)
        w.numb_comma = dlg.get_numb_comma();
    w.font_size = dlg.get_font_size();
    return true;
}

// The values go through the text's own exchange (Touchtextwerte): its
// fields are the text part's, which is no described part, and the value's
// unit flag and decimals, which depend on the device.
void zeige_Touchtext(Objekt& o, Objektliste* liste, int)
{
    auto& t = dynamic_cast<CAN_Text&>(o);
    Touchtextwerte w = t.get_Dialogwerte();
    const Touchdialog art = t.get_Touchdialog();
    const bool ok =
        art == Touchdialog::Freitext ? zeige_Freitext(t, w) : zeige_Textdialog(t, w, art == Touchdialog::Wert);
    if (ok)
        t.uebernimm_Dialogwerte(liste, w);
}

const Eigenschaftsdialog_Klassen texte(&zeige_Touchtext, {im_Modus<CAN_Text>(), im_Modus<CAN_Obj>()});
}  // namespace
