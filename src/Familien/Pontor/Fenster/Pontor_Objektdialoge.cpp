#include "Familien/Pontor/Fenster/Pontor_Objektdialoge.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/Steuerwerte.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Buttonteil_Felder.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Fenster/Dialogbindung.h"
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

// ---- texts, values and links ----

namespace {
constexpr int32_t SONDERTYPE_TEXT = 100;

// The classes of the text dialog, as its modes.
enum Textmodus
{
    MODUS_TEXT,  // Pontor_Obj: the unit box edits its own flag Einheit
    MODUS_WERT,  // CAN_Pontor_Obj: the unit box edits the bus flag show_unit
    MODUS_LINK,  // PontorLinkObj: link text, URL and the new-tab box
};

const Dialogbindung<MyPontor_Obj_prop> text_bindung{
    {"Einheit", &MyPontor_Obj_prop::set_show_unit, &MyPontor_Obj_prop::get_show_unit},
};
const Dialogbindung<MyPontor_Obj_prop> link_bindung{
    // The URL in the suffix row.
    {"url",
     [](MyPontor_Obj_prop& d, const Eigenschaftswert& w) {
         if (const wxString* url = std::get_if<wxString>(&w))
             d.set_NachText(*url);
     },
     [](MyPontor_Obj_prop& d) { return Eigenschaftswert(d.get_NachText()); }},
    {"newTab", &MyPontor_Obj_prop::set_newTab, &MyPontor_Obj_prop::get_newTab},
};

// A text or a value: the web-text rows, the unit box; on OK the style is
// remembered for the next dropped object.
void zeige_Pontor_Text(Pontor_Obj& o, int modus, Objektliste* liste)
{
    MyPontor_Obj_prop dlg(nullptr);
    fuelle_Webtext_Dialog(dlg, o, o);
    // The bus flag is no field of a described part of the value.
    int32_t* const bus_einheit = modus == MODUS_WERT ? &dynamic_cast<CAN_Pontor_Obj&>(o).show_unit : nullptr;
    if (bus_einheit)
        dlg.set_show_unit(*bus_einheit);
    else
        text_bindung.fuelle(dlg, o);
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
        return;
    Aenderung aenderung(liste);
    uebernimm_Webtext_Dialog(dlg, aenderung, o);
    if (bus_einheit)
        Objekt::set_undoable_int(aenderung, *bus_einheit, dlg.get_show_unit());
    else
        text_bindung.uebernimm(aenderung, o, dlg);
    Registry reg;
    o.save_Standardformat(reg);
    aenderung.fertig();
}

// Link modes 1 to 3: the dialog in the mode's layout; a link area to a page
// (mode 0) has none.
void zeige_Pontor_Link(PontorLinkObj& l, Objektliste* liste)
{
    if (l.Mode < 1 || l.Mode > 3)
        return;
    MyPontor_Obj_prop dlg(nullptr);
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + uebersetzt("Link zu") + ": " + l.Bezeichnung);
    dlg.set_Text(l.Text);
    link_bindung.fuelle(dlg, l);
    dlg.focus_Text();
    fuelle_Webtext_Format(dlg, l);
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
    link_bindung.uebernimm(aenderung, l, dlg);
    uebernimm_Webtext_Format(dlg, aenderung, l);
    aenderung.fertig();
}

void zeige_Pontor_Textdialog(Objekt& o, Objektliste* liste, int modus)
{
    if (modus == MODUS_LINK)
        zeige_Pontor_Link(dynamic_cast<PontorLinkObj&>(o), liste);
    else
        zeige_Pontor_Text(dynamic_cast<Pontor_Obj&>(o), modus, liste);
}

const Eigenschaftsdialog_Klassen textdialog(&zeige_Pontor_Textdialog,
                                            {im_Modus<Pontor_Obj>(MODUS_TEXT), im_Modus<CAN_Pontor_Obj>(MODUS_WERT),
                                             im_Modus<PontorLinkObj>(MODUS_LINK)});
}  // namespace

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

// The active font colour, stored as a colour word.
const Dialogbindung<MyPontor_button_prop> knopf_bindung{
    {"Schriftfarbe_aktiv",
     [](MyPontor_button_prop& d, const Eigenschaftswert& w) {
         if (const int32_t* wort = std::get_if<int32_t>(&w))
             d.set_font_colour_aktiv(rgb_zu_Farbe(uint32_t(*wort)));
     },
     [](MyPontor_button_prop& d) { return Eigenschaftswert(get_colour_value(d.get_font_colour_aktiv())); }},
};

void zeige_Pontor_Button(Button_Obj_Pontor& b, Objektliste* liste)
{
    MyPontor_button_prop dlg(nullptr);
    zeige_Buttondialog(dlg, b.Text, b, b, b.m_typ == 1 || b.m_typ == 6);
    dlg.set_font_colour(rgb_zu_Farbe(b.font_colour));
    const wxFont schrift = Schrift_aus(b.get_font_desc());
    if (schrift.IsOk())
        dlg.set_font(schrift);
    dlg.set_align(int(b.align));
    knopf_bindung.fuelle(dlg, b);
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
        return;
    Objekt::set_undoable_uint(aenderung, b.font_colour, uint32_t(get_colour_value(dlg.get_font_colour())));
    if (dlg.get_align() >= 0)
        Objekt::set_undoable_uint(aenderung, b.align, uint32_t(dlg.get_align()));
    knopf_bindung.uebernimm(aenderung, b, dlg);
    Objekt::set_undoable_string(aenderung, b.Schriftart_aktiv, dlg.get_font_aktiv().GetNativeFontInfoDesc());
    // No choice (an alignment the list does not have) keeps the stored one.
    if (dlg.get_align_aktiv() >= 0)
        Objekt::set_undoable_int(aenderung, b.ausrichtung_aktiv, dlg.get_align_aktiv());
    Objekt::set_undoable_int(aenderung, b.auto_text, auto_text.get());
    // Compared with the current font, so that an OK without an edit files no undo step.
    wxString schrift_neu = b.get_font_desc();
    if (Objekt::set_undoable_string(aenderung, schrift_neu, dlg.get_font().GetNativeFontInfoDesc()))
        b.set_font_desc(schrift_neu);
    aenderung.fertig();
}

const Eigenschaftsdialog_Eintrag knopf(&zeige_Pontor_Button);
}  // namespace
