#include "Familien/Pontor/Pontor_Objektdialoge.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Objekt/Webtext.h"
#include "Objekt/Webtext_Zeilen.h"
#include "Familien/Pontor/MyPontor_Obj_prop.h"
#include "Familien/Pontor/MyPontor_button_prop.h"
#include "registry/Registry.h"

namespace {
constexpr int32_t SONDERTYPE_TEXT = 100;

// The font of a stored description, invalid when it makes none.
wxFont Schrift_aus(const wxString& desc)
{
    wxFont f;
    if (desc.empty() || !f.SetNativeFontInfo(desc))
        return wxFont();
    return f;
}
}  // namespace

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
    bool erste = false;
    uebernimm_Webtext_Dialog(dlg, liste, o, erste);
    Objekt::set_undoable_int(liste, einheit, dlg.get_show_unit() ? 1 : 0, erste);
    Registry reg;
    o.save_Standardformat(reg);
    return true;
}

bool bearbeite_Pontor_Button(Button_Obj_Pontor& b, Objektliste* liste)
{
    MyPontor_button_prop dlg(nullptr);
    dlg.set_Text(b.Text);
    dlg.set_Text2(b.Text2);
    dlg.set_farbschema(b.m_farbschema);
    dlg.m_button1_farbe1 = b.m_button1_farbe1;
    dlg.m_button1_farbe2 = b.m_button1_farbe2;
    dlg.m_button2_farbe1 = b.m_button2_farbe1;
    dlg.m_button2_farbe2 = b.m_button2_farbe2;
    if (b.m_typ == 1 || b.m_typ == 6)
        dlg.hide_aktiv_controls();
    dlg.update_preview();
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
    dlg.set_Text_max_length(33);
    dlg.update_preview();
    if (dlg.ShowModal() != wxID_OK)
        return false;

    bool erste = false;
    Objekt::set_undoable_string(liste, b.Text, dlg.get_Text(), erste);
    Objekt::set_undoable_string(liste, b.Text2, dlg.get_Text2(), erste);
    Objekt::set_undoable_int(liste, b.m_farbschema, dlg.get_farbschema(), erste);
    Objekt::set_undoable_colour(liste, b.m_button1_farbe1, dlg.m_button1_farbe1, erste);
    Objekt::set_undoable_colour(liste, b.m_button1_farbe2, dlg.m_button1_farbe2, erste);
    Objekt::set_undoable_colour(liste, b.m_button2_farbe1, dlg.m_button2_farbe1, erste);
    Objekt::set_undoable_colour(liste, b.m_button2_farbe2, dlg.m_button2_farbe2, erste);
    Objekt::set_undoable_uint(liste, b.font_colour, uint32_t(get_colour_value(dlg.get_font_colour())),
                              erste);
    if (dlg.get_align() >= 0)
        Objekt::set_undoable_uint(liste, b.align, uint32_t(dlg.get_align()), erste);
    Objekt::set_undoable_int(liste, b.Schriftfarbe_aktiv, get_colour_value(dlg.get_font_colour_aktiv()),
                             erste);
    Objekt::set_undoable_string(liste, b.Schriftart_aktiv,
                                dlg.get_font_aktiv().GetNativeFontInfoDesc(), erste);
    if (dlg.get_align_aktiv() >= 0)
        Objekt::set_undoable_int(liste, b.ausrichtung_aktiv, dlg.get_align_aktiv(), erste);
    Objekt::set_undoable_int(liste, b.auto_text, dlg.get_auto_text() ? 1 : 0, erste);
    // Compared with the current font, so that an OK without an edit files no undo step.
    wxString schrift_neu = b.get_font_desc();
    if (Objekt::set_undoable_string(liste, schrift_neu, dlg.get_font().GetNativeFontInfoDesc(), erste))
        b.set_font_desc(schrift_neu);
    return true;
}

void fuelle_Webtext_Dialog(MyPontor_Obj_prop& dlg, const Objekt& o, const Text_attributes& t)
{
    webtext::fuelle_Dialog(dlg, o, t);
}

void uebernimm_Webtext_Dialog(const MyPontor_Obj_prop& dlg, Objektliste* liste, Text_attributes& t, bool& erste)
{
    webtext::uebernimm_Dialog(dlg, liste, t, erste);
}

void fuelle_Webtext_Format(MyPontor_Obj_prop& dlg, const Text_attributes& t)
{
    webtext::fuelle_Format(dlg, t);
}

void uebernimm_Webtext_Format(const MyPontor_Obj_prop& dlg, Objektliste* liste, Text_attributes& t, bool& erste)
{
    webtext::uebernimm_Format(dlg, liste, t, erste);
}
