#include "Familien/Pontor/Fenster/Pontor_Objektdialoge.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/Steuerwerte.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Buttonteil_Felder.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Fenster/Buttondialog.h"
#include "Objekt/Webtext.h"
#include "Objekt/Webtext_Zeilen.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Pontor/Fenster/MyPontor_Obj_prop.h"
#include "Familien/Pontor/Fenster/MyPontor_button_prop.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "font/Geraetefarben.h"
#include "registry/Registry.h"

void fuelle_Webtext_Dialog(MyPontor_Obj_prop& dlg, const Objekt& o, const Text_attributes& t)
{
    webtext::fuelle_Dialog(dlg, o, t);
}

void uebernimm_Webtext_Dialog(const MyPontor_Obj_prop& dlg, Aenderung& aenderung, Text_attributes& t)
{
    webtext::uebernimm_Dialog(dlg, aenderung, t);
}

void fuelle_Webtext_Format(MyPontor_Obj_prop& dlg, const Text_attributes& t)
{
    webtext::fuelle_Format(dlg, t);
}

void uebernimm_Webtext_Format(const MyPontor_Obj_prop& dlg, Aenderung& aenderung, Text_attributes& t)
{
    webtext::uebernimm_Format(dlg, aenderung, t);
}

// ---- texts and values ----

namespace {
constexpr int32_t SONDERTYPE_TEXT = 100;
}

bool bearbeite_Pontor_Text(Pontor_Obj& o, int32_t& einheit, Objektliste* liste)
{
    MyPontor_Obj_prop dlg(nullptr);
    fuelle_Webtext_Dialog(dlg, o, o);
    dlg.set_show_unit(einheit);
    dlg.set_Text_max_length(64);
    dlg.set_VorText_NachText_max_length(64);
    if (o.Sondertype == SONDERTYPE_TEXT) {
        dlg.set_dialog_mode_text(Pontor_Obj::get_max_Text_length());
        dlg.focus_Text();
    } else {
        dlg.focus_VorText();
    }
    // Digital and analogue device values have no unit to show.
    if (o.Syntax.length() > 6 && (o.Syntax[6] == 'd' || o.Syntax[6] == 'a'))
        dlg.show_unit_control(false);
    if (dlg.ShowModal() != wxID_OK)
        return false;
    Aenderung aenderung(liste);
    uebernimm_Webtext_Dialog(dlg, aenderung, o);
    Objekt::set_undoable_int(aenderung, einheit, dlg.get_show_unit());
    Registry reg;
    o.save_Standardformat(reg);
    aenderung.fertig();
    return true;
}

// ---- buttons ----

namespace {
// The font of a stored description, invalid when it makes none.
wxFont Schrift_aus(const wxString& desc)
{
    wxFont f;
    if (desc.empty() || !f.SetNativeFontInfo(desc))
        return wxFont();
    return f;
}
}  // namespace

bool bearbeite_Pontor_Button(Button_Obj_Pontor& b, Objektliste* liste)
{
    MyPontor_button_prop dlg(nullptr);
    zeige_Buttondialog(dlg, b.Text, b, b, b.m_typ == 1 || b.m_typ == 6);
    dlg.set_font_colour(rgb_zu_Farbe(b.font_colour));
    const wxFont schrift = Schrift_aus(b.get_font_desc());
    if (schrift.IsOk())
        dlg.set_font(schrift);
    dlg.set_align(int(b.align));
    dlg.set_font_colour_aktiv(rgb_zu_Farbe(uint32_t(b.Schriftfarbe_aktiv)));
    const wxFont schrift_aktiv = Schrift_aus(b.Schriftart_aktiv);
    if (schrift_aktiv.IsOk())
        dlg.set_font_aktiv(schrift_aktiv);
    dlg.set_align_aktiv(b.ausrichtung_aktiv);
    dlg.set_auto_text(b.auto_text != 0);
    // The stored flag stays until the user changes the box.
    Ankreuzwert auto_text(dlg.check_auto_text);
    auto_text.set(b.auto_text, b.auto_text != 0);
    dlg.set_Text_max_length(33);
    dlg.update_preview();
    Aenderung aenderung(liste);
    if (!frage_Buttondialog(aenderung, b.Text, b, b, dlg))
        return false;
    Objekt::set_undoable_uint(aenderung, b.font_colour, uint32_t(get_colour_value(dlg.get_font_colour())));
    if (dlg.get_align() >= 0)
        Objekt::set_undoable_uint(aenderung, b.align, uint32_t(dlg.get_align()));
    Objekt::set_undoable_int(aenderung, b.Schriftfarbe_aktiv, get_colour_value(dlg.get_font_colour_aktiv()));
    Objekt::set_undoable_string(aenderung, b.Schriftart_aktiv, dlg.get_font_aktiv().GetNativeFontInfoDesc());
    if (dlg.get_align_aktiv() >= 0)
        Objekt::set_undoable_int(aenderung, b.ausrichtung_aktiv, dlg.get_align_aktiv());
    Objekt::set_undoable_int(aenderung, b.auto_text, auto_text.get());
    // Compared with the current font, so that an OK without an edit files no undo step.
    wxString schrift_neu = b.get_font_desc();
    if (Objekt::set_undoable_string(aenderung, schrift_neu, dlg.get_font().GetNativeFontInfoDesc()))
        b.set_font_desc(schrift_neu);
    aenderung.fertig();
    return true;
}

// ---- links ----

namespace {
// Modes 1 to 3: the dialog of the interface-device texts in the mode's
// layout; a link area to a page (mode 0) has none.
void bearbeite_Pontor_Link(PontorLinkObj& l, Objektliste* liste)
{
    if (l.Mode < 1 || l.Mode > 3)
        return;
    MyPontor_Obj_prop dlg(nullptr);
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + uebersetzt("Link zu") + ": " + l.Bezeichnung);
    dlg.set_Text(l.Text);
    dlg.set_NachText(l.url);
    dlg.focus_Text();
    fuelle_Webtext_Format(dlg, l);
    dlg.set_newTab(l.newTab);
    if (l.Mode == 1)
        dlg.set_dialog_mode_linktext(l.max_Text_length);
    else if (l.Mode == 2)
        dlg.set_dialog_mode_link(l.max_Text_length, l.max_url_length);
    else
        dlg.set_dialog_mode_url(l.max_url_length);
    if (dlg.ShowModal() != wxID_OK)
        return;
    Aenderung aenderung(liste);
    Objekt::set_undoable_string(aenderung, l.Text, dlg.get_Text());
    Objekt::set_undoable_string(aenderung, l.url, dlg.get_NachText());
    Objekt::set_undoable_int(aenderung, l.newTab, dlg.get_newTab());
    uebernimm_Webtext_Format(dlg, aenderung, l);
    aenderung.fertig();
}

// ---- the classes' dialogs ----

void bearbeite_Pontor_Obj(Pontor_Obj& o, Objektliste* liste)
{
    bearbeite_Pontor_Text(o, o.Einheit, liste);
}

// The value's unit box edits the bus flag show_unit.
void bearbeite_CAN_Pontor_Obj(CAN_Pontor_Obj& o, Objektliste* liste)
{
    bearbeite_Pontor_Text(o, o.show_unit, liste);
}

void bearbeite_Knopf(Button_Obj_Pontor& b, Objektliste* liste)
{
    bearbeite_Pontor_Button(b, liste);
}

const Eigenschaftsdialog_Eintrag text(&bearbeite_Pontor_Obj);
const Eigenschaftsdialog_Eintrag wert(&bearbeite_CAN_Pontor_Obj);
const Eigenschaftsdialog_Eintrag knopf(&bearbeite_Knopf);
const Eigenschaftsdialog_Eintrag link(&bearbeite_Pontor_Link);
}  // namespace
