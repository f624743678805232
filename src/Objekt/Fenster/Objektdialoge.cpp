#include "Objekt/Fenster/Objektdialoge.h"
#include "Dialoge/Linie_prop_mein.h"
#include "Dialoge/MyMorsk_canobj_prop.h"
#include "Dialoge/Mypm_prop.h"
#include "Dialoge/Steuerwerte.h"
#include "Dialoge/WertProperty.h"
#include "Dialoge/Webtext_prop_mein.h"
#include "Dialoge/mypr_prop.h"
#include "Dialoge/myrechteck_prop.h"
#include "Basis/uebersetzt.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Fenster/Linkpasswort_Dialog.h"
#include "Objekt/PM_Obj.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Webtext_Zeilen.h"
#include "Objekt/Wertfelder.h"

void bearbeite_Position(Objekt& o, int seite_breite, int seite_hoehe, Objektliste* liste)
{
    const int mode = o.get_Position_mode();
    if (mode == -1)
        return;
    mypr_prop dlg(nullptr, mode);
    dlg.left = o.x_l;
    dlg.top = o.y_o;
    dlg.right = o.shown_x_r;
    dlg.bottom = o.y_u;
    dlg.canvas_width = seite_breite;
    dlg.canvas_height = seite_hoehe;
    dlg.update_grid();
    if (dlg.ShowModal() != wxID_OK)
        return;
    const int left = dlg.get_x();
    const int top = dlg.get_y();
    o.uebernimm_Position(liste, left, top, left + dlg.get_width(), top + dlg.get_height());
}

void fuelle_Webtext_Dialog(Webtext_prop_mein& dlg, const Objekt& o, const Text_attributes& t)
{
    webtext::fuelle_Dialog(dlg, o, t);
}

void uebernimm_Webtext_Dialog(const Webtext_prop_mein& dlg, Aenderung& aenderung, Text_attributes& t)
{
    webtext::uebernimm_Dialog(dlg, aenderung, t);
}

void fuelle_Wertfelder(MyMorsk_canobj_prop& dlg, const Text_attributes& t, const CAN_attributes& c)
{
    dlg.set_Text(t.Text);
    dlg.set_VorText(t.VorText);
    dlg.set_NachText(t.NachText);
    dlg.set_can_index(c.can_index);
    dlg.set_can_subindex(c.can_subindex);
    dlg.set_can_knoten(c.can_knoten);
    dlg.set_show_unit(c.show_unit);
    dlg.set_numb_comma(c.numb_comma);
}

void uebernimm_Wertfelder(Aenderung& aenderung, const MyMorsk_canobj_prop& dlg, Text_attributes& t, CAN_attributes& c)
{
    Objekt::set_undoable_string(aenderung, t.Text, dlg.get_Text());
    Objekt::set_undoable_string(aenderung, t.VorText, dlg.get_VorText());
    Objekt::set_undoable_string(aenderung, t.NachText, dlg.get_NachText());
    Objekt::set_undoable_int(aenderung, c.can_knoten, dlg.get_can_knoten());
    Objekt::set_undoable_int(aenderung, c.can_subindex, dlg.get_can_subindex());
    Objekt::set_undoable_int(aenderung, c.can_index, dlg.get_can_index());
    Objekt::set_undoable_int(aenderung, c.show_unit, dlg.get_show_unit());
    if (dlg.get_numb_comma() >= -1)
        Objekt::set_undoable_int(aenderung, c.numb_comma, dlg.get_numb_comma());
}

namespace {
// The shapes' dialog in its mode (6 rectangle, 7 circle).
void bearbeite_Form(Geometrie_Obj& form, Objektliste* liste, int16_t mode)
{
    Rechteckwerte werte = form.get_Dialogwerte();
    myrechteck_prop dlg(nullptr);
    dlg.fill_from(werte);
    dlg.update_preview();
    dlg.set_dialog_mode(mode);
    if (dlg.ShowModal() != wxID_OK)
        return;
    dlg.read_into(werte);
    form.uebernimm_Dialogwerte(liste, werte);
}

void bearbeite_Rechteck(Rectangle_Obj& r, Objektliste* liste)
{
    bearbeite_Form(r, liste, 6);
}

void bearbeite_Kreis(Circle_Obj& c, Objektliste* liste)
{
    bearbeite_Form(c, liste, 7);
}

void bearbeite_Linie(Linie_Obj& l, Objektliste* liste)
{
    Linie_prop_mein dlg(nullptr);
    dlg.set_line_colour(l.get_line_colour());
    dlg.set_boarder_colour(l.get_boarder_colour());
    dlg.set_line_with(l.get_line_with());
    dlg.set_boarder_with(l.get_boarder_with());
    if (dlg.ShowModal() != wxID_OK)
        return;
    l.apply_dialog(liste, dlg.get_boarder_colour(), dlg.get_line_colour(), dlg.get_line_with(), dlg.get_boarder_with());
}

void bearbeite_LinkObj(LinkObj& l, Objektliste* liste)
{
    edit_link_password(liste, l.Berechtigung, l.PW_Digest);
}

void bearbeite_PM(PM_Obj& p, Objektliste* liste)
{
    PM_Obj::Dialogwerte w = p.get_Dialogwerte();
    Mypm_prop dlg(nullptr);
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + p.Bezeichnung);
    dlg.label_Bez_CAN_Value->SetLabel(p.Bez_CAN_Value);
    if (!p.Bez_CAN_Value.empty()) {
        dlg.line_separator->Show();
        dlg.label_Bez_CAN_Value->Show();
    }
    // A mode outside the two items (only from a file) selects none.
    if (w.set_add >= 0 && w.set_add < int(dlg.choice_set_add->GetCount()))
        dlg.choice_set_add->SetSelection(w.set_add);
    // Each option and the limits keep their stored number until the user
    // changes a box of theirs.
    Ankreuzwert raster(dlg.check_raster), rotate(dlg.check_rotate);
    raster.set(w.raster, w.raster > 0);
    rotate.set(w.rotate, w.rotate > 0);
    dlg.set_useMinMax(w.useMinMax);
    const Ankreuzwert unten(dlg.check_Min), oben(dlg.check_Max);
    dlg.prop_Value->set_Wert(w.Value);
    dlg.prop_Min->set_Wert(w.Min);
    dlg.prop_Max->set_Wert(w.Max);
    dlg.Update();
    if (dlg.ShowModal() != wxID_OK)
        return;
    w.set_add = dlg.choice_set_add->GetSelection();
    w.raster = raster.get();
    w.rotate = rotate.get();
    if (unten.geaendert() || oben.geaendert())
        w.useMinMax = dlg.get_useMinMax();
    w.Value = dlg.prop_Value->get_Wert();
    w.Min = dlg.prop_Min->get_Wert();
    w.Max = dlg.prop_Max->get_Wert();
    p.uebernimm_Dialogwerte(liste, w);
}

const Eigenschaftsdialog_Eintrag rechteck(&bearbeite_Rechteck);
const Eigenschaftsdialog_Eintrag kreis_Objektdialoge(&bearbeite_Kreis);
const Eigenschaftsdialog_Eintrag linie_Objektdialoge(&bearbeite_Linie);
const Eigenschaftsdialog_Eintrag linkflaeche(&bearbeite_LinkObj);
const Eigenschaftsdialog_Eintrag wertaenderung(&bearbeite_PM);

// The shapes' dialog previews the style with the shapes' own drawing.
struct Vorschau_Registrierung
{
    Vorschau_Registrierung() { myrechteck_prop::set_Vorschaumaler(male_Rechteckvorschau); }
} vorschau_registrierung;
}  // namespace
