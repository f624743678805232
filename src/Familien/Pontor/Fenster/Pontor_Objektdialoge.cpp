#include "Familien/Pontor/Fenster/Pontor_Objektdialoge.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Buttonteil_Felder.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Fenster/Dialogbindung.h"
#include "Objekt/Fenster/Buttondialog.h"
#include "Objekt/Fenster/Webtext_Bindung.h"
#include "Objekt/Webtext.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Pontor/Fenster/MyPontor_Obj_prop.h"
#include "Familien/Pontor/Fenster/MyPontor_button_prop.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "font/Geraetefarben.h"
#include "registry/Registry.h"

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

// The rows of a text and a value, and the box "Einheit automatisch anzeigen":
// the text's own flag Einheit, the value's bus flag show_unit.
using D = MyPontor_Obj_prop;
const Dialogbindung<D> format = webtext::Formatbindung(&D::get_Ausrichtung);
const Dialogbindung<D> text_zeilen = Dialogbindung<D>::verbunden(
    webtext::Textbindung<D>(), format, Dialogbindung<D>{{"Einheit", &D::set_show_unit, &D::get_show_unit}});
const Dialogbindung<D> wert_zeilen = Dialogbindung<D>::verbunden(
    webtext::Textbindung<D>(), format, Dialogbindung<D>{{"show_unit", &D::set_show_unit, &D::get_show_unit}});
// A link: its text, the URL in the suffix row, the new-tab box.
const Dialogbindung<MyPontor_Obj_prop> link_bindung{
    webtext::Textzeile<MyPontor_Obj_prop>(
        "Text", [](MyPontor_Obj_prop& d, const wxString& t) { d.set_Text(t); },
        [](MyPontor_Obj_prop& d) { return d.get_Text(); }),
    webtext::Textzeile<MyPontor_Obj_prop>(
        "url", [](MyPontor_Obj_prop& d, const wxString& url) { d.set_NachText(url); },
        [](MyPontor_Obj_prop& d) { return d.get_NachText(); }),
    {"newTab", &MyPontor_Obj_prop::set_newTab, &MyPontor_Obj_prop::get_newTab},
};

// A text or a value: the web-text rows, the unit box; on OK the style is
// remembered for the next dropped object.
void zeige_Pontor_Text(Pontor_Obj& o, int modus, Objektliste* liste)
{
    const Dialogbindung<D>& zeilen = modus == MODUS_WERT ? wert_zeilen : text_zeilen;
    MyPontor_Obj_prop dlg(nullptr);
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + o.Bezeichnung);
    zeilen.fuelle(dlg, o);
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
    zeilen.uebernimm(aenderung, o, dlg);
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
    link_bindung.fuelle(dlg, l);
    dlg.focus_Text();
    format.fuelle(dlg, l);
    if (l.Mode == 1)
        dlg.set_dialog_mode_linktext(l.max_Text_length);
    else if (l.Mode == 2)
        dlg.set_dialog_mode_link(l.max_Text_length, l.max_url_length);
    else
        dlg.set_dialog_mode_url(l.max_url_length);
    if (dlg.ShowModal() != wxID_OK)
        return;
    Aenderung aenderung(liste);
    link_bindung.uebernimm(aenderung, l, dlg);
    format.uebernimm(aenderung, l, dlg);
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

// The format rows of both states but the active font, and the auto-text box.
const Dialogbindung<MyPontor_button_prop> knopf_bindung{
    webtext::Farbbindung<MyPontor_button_prop>("font_colour", &MyPontor_button_prop::set_font_colour,
                                               &MyPontor_button_prop::get_font_colour),
    // The stored description's font; none for an empty description or one that makes no font.
    {"font",
     [](MyPontor_button_prop& d, const Eigenschaftswert& w) {
         if (const Schriftwert* s = std::get_if<Schriftwert>(&w))
             if (const wxString* desc = std::get_if<wxString>(s)) {
                 const wxFont f = Schrift_aus(*desc);
                 if (f.IsOk())
                     d.set_font(f);
             }
     },
     [](MyPontor_button_prop& d) { return Eigenschaftswert(Schriftwert(d.get_font().GetNativeFontInfoDesc())); }},
    {"align", &MyPontor_button_prop::set_Ausrichtung, &MyPontor_button_prop::get_Ausrichtung},
    webtext::Farbbindung<MyPontor_button_prop>("Schriftfarbe_aktiv", &MyPontor_button_prop::set_font_colour_aktiv,
                                               &MyPontor_button_prop::get_font_colour_aktiv),
    {"ausrichtung_aktiv", &MyPontor_button_prop::set_Ausrichtung_aktiv,
     &MyPontor_button_prop::get_Ausrichtung_aktiv},
    {"auto_text", &MyPontor_button_prop::set_Autotext, &MyPontor_button_prop::get_Autotext},
};

// The active font has no property: the button stores it by hand.
void zeige_Pontor_Button(Button_Obj_Pontor& b, Objektliste* liste)
{
    MyPontor_button_prop dlg(nullptr);
    zeige_Buttondialog(dlg, b.Text, b, b, b.m_typ == 1 || b.m_typ == 6);
    knopf_bindung.fuelle(dlg, b);
    const wxFont schrift_aktiv = Schrift_aus(b.Schriftart_aktiv);
    if (schrift_aktiv.IsOk())
        dlg.set_font_aktiv(schrift_aktiv);
    dlg.set_Text_max_length(33);
    dlg.update_preview();
    Aenderung aenderung(liste);
    if (!frage_Buttondialog(aenderung, b.Text, b, b, dlg))
        return;
    knopf_bindung.uebernimm(aenderung, b, dlg);
    Objekt::set_undoable_string(aenderung, b.Schriftart_aktiv, dlg.get_font_aktiv().GetNativeFontInfoDesc());
    aenderung.fertig();
}

const Eigenschaftsdialog_Eintrag knopf(&zeige_Pontor_Button);
}  // namespace
