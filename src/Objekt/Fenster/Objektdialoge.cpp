#include "Objekt/Fenster/Objektdialoge.h"
#include "Dialoge/Linie_prop_mein.h"
#include "Dialoge/MyMorsk_canobj_prop.h"
#include "Dialoge/Mylink_prop.h"
#include "Dialoge/Mypm_prop.h"
#include "Dialoge/Steuerwerte.h"
#include "Dialoge/WertProperty.h"
#include "Dialoge/Webtext_prop_mein.h"
#include "Dialoge/mypr_prop.h"
#include "Dialoge/myrechteck_prop.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Aenderung.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Fenster/Dialogbindung.h"
#include "Objekt/Linkpasswort.h"
#include "Objekt/PM_Obj.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Webtext_Zeilen.h"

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

namespace {

// ---- the shapes (myrechteck_prop) ----

// The dialog fills its controls from its value record and reads them back
// into it (the flags and the direction keep their stored numbers until the
// user changes them); the record's fields are the shapes' properties.
const Dialogbindung<Rechteckstil> formstil{
    {"farbe_rechteck", &Rechteckstil::farbe_rechteck},
    {"deckkraft", &Rechteckstil::deckkraft},
    {"schatten", &Rechteckstil::schatten},
    {"farbe_schatten", &Rechteckstil::farbe_schatten},
    {"deckkraft_schatten", &Rechteckstil::deckkraft_schatten},
    {"winkel", &Rechteckstil::winkel},
    {"abstand", &Rechteckstil::abstand},
    {"groesse", &Rechteckstil::groesse},
    {"verlauf", &Rechteckstil::verlauf},
    {"farbe_verlauf", &Rechteckstil::farbe_verlauf},
    {"richtung", &Rechteckstil::richtung},
    {"deckkraft_verlauf", &Rechteckstil::deckkraft_verlauf},
    {"rahmen", &Rechteckstil::rahmen},
    {"farbe_rahmen", &Rechteckstil::farbe_rahmen},
    {"deckkraftrahmen", &Rechteckstil::deckkraftrahmen},
    {"dicke", &Rechteckstil::dicke},
};
// The rectangle's rounding, which the circle's mode hides.
const Dialogbindung<Rechteckwerte> formrundung{
    {"rundung", &Rechteckwerte::rundung},
    {"radius", &Rechteckwerte::radius},
};

// The shapes' dialog in its mode (6 rectangle, 7 circle).
void zeige_Form(Objekt& form, Objektliste* liste, int16_t mode)
{
    Rechteckwerte werte;
    werte.mit_rundung = mode != 7;
    formstil.fuelle(werte, form);
    if (werte.mit_rundung)
        formrundung.fuelle(werte, form);
    myrechteck_prop dlg(nullptr);
    dlg.fill_from(werte);
    dlg.update_preview();
    dlg.set_dialog_mode(mode);
    if (dlg.ShowModal() != wxID_OK)
        return;
    dlg.read_into(werte);
    Aenderung aenderung(liste);
    formstil.uebernimm(aenderung, form, werte);
    if (werte.mit_rundung)
        formrundung.uebernimm(aenderung, form, werte);
    aenderung.fertig();
}

// The dialog D filled through its table and, after OK, taken back in one
// change, to which `danach` adds what the table does not hold.
template <class D, class F>
void zeige_gebunden(const Dialogbindung<D>& bindung, Objekt& objekt, Objektliste* liste, F&& danach)
{
    D dlg(nullptr);
    bindung.fuelle(dlg, objekt);
    if (dlg.ShowModal() != wxID_OK)
        return;
    Aenderung aenderung(liste);
    bindung.uebernimm(aenderung, objekt, dlg);
    danach(dlg, aenderung);
    aenderung.fertig();
}

// ---- the line (Linie_prop_mein) ----

const Dialogbindung<Linie_prop_mein> linienstil{
    {"line_colour", &Linie_prop_mein::set_line_colour, &Linie_prop_mein::get_line_colour},
    {"boarder_colour", &Linie_prop_mein::set_boarder_colour, &Linie_prop_mein::get_boarder_colour},
    {"line_with", &Linie_prop_mein::set_line_with, &Linie_prop_mein::get_line_with},
    {"boarder_with", &Linie_prop_mein::set_boarder_with, &Linie_prop_mein::get_boarder_with},
};

// After OK the style is also stored as the format, changed or not.
void zeige_Linie(Linie_Obj& l, Objektliste* liste)
{
    zeige_gebunden(linienstil, l, liste, [&l](Linie_prop_mein&, Aenderung&) { l.save_Format(); });
}

// ---- the link area (Mylink_prop) ----

const Dialogbindung<Mylink_prop> linkschutz{
    {"Berechtigung", &Mylink_prop::set_Berechtigung, &Mylink_prop::get_Berechtigung},
};

// The password field opens empty: the object keeps only the digest, which a
// typed password replaces and an empty field keeps.
void zeige_Linkflaeche(LinkObj& l, Objektliste* liste)
{
    zeige_gebunden(linkschutz, l, liste, [&l](Mylink_prop& dlg, Aenderung& aenderung) {
        if (dlg.get_PW().empty())
            return;
        const Link_PW_Digest neu = link_password_digest(dlg.get_PW());
        if (neu != l.PW_Digest) {
            aenderung.vorher();
            l.PW_Digest = neu;
        }
    });
}

// ---- the value change (Mypm_prop) ----

// The value-change dialog with the numbers its controls were given: the mode
// and each box keep the stored number until the user changes them.
struct Wertaenderung_Dialog
{
    Mypm_prop dlg{nullptr};
    int32_t set_add = 0;
    Ankreuzwert raster{dlg.check_raster}, rotate{dlg.check_rotate};
    int32_t useMinMax = 0;
    Ankreuzwert unten{dlg.check_Min}, oben{dlg.check_Max};
};

int32_t als_Zahl(const Eigenschaftswert& wert)
{
    int32_t zahl = 0;
    dialogbindung_detail::als_Steuerwert(wert, zahl);
    return zahl;
}

using W = Wertaenderung_Dialog;  // for the table below
const Dialogbindung<W> wertaenderung{
    // A mode outside the two items (only from a file) selects none and stays.
    {"set_add",
     [](W& w, const Eigenschaftswert& v) {
         w.set_add = als_Zahl(v);
         if (w.set_add >= 0 && w.set_add < int(w.dlg.choice_set_add->GetCount()))
             w.dlg.choice_set_add->SetSelection(w.set_add);
     },
     [](W& w) -> Eigenschaftswert {
         const int gewaehlt = w.dlg.choice_set_add->GetSelection();
         return int32_t(gewaehlt >= 0 ? gewaehlt : w.set_add);
     }},
    // The options are ticked for a positive number.
    {"raster", [](W& w, const Eigenschaftswert& v) { w.raster.set(als_Zahl(v), als_Zahl(v) > 0); },
     [](W& w) -> Eigenschaftswert { return int32_t(w.raster.get()); }},
    {"rotate", [](W& w, const Eigenschaftswert& v) { w.rotate.set(als_Zahl(v), als_Zahl(v) > 0); },
     [](W& w) -> Eigenschaftswert { return int32_t(w.rotate.get()); }},
    // The limits' number is read from the boxes once the user changes one.
    {"useMinMax",
     [](W& w, const Eigenschaftswert& v) {
         w.useMinMax = als_Zahl(v);
         w.dlg.set_useMinMax(w.useMinMax);
         w.unten = Ankreuzwert(w.dlg.check_Min);
         w.oben = Ankreuzwert(w.dlg.check_Max);
     },
     [](W& w) -> Eigenschaftswert {
         return int32_t(w.unten.geaendert() || w.oben.geaendert() ? w.dlg.get_useMinMax() : w.useMinMax);
     }},
    {"Value", [](W& w, const Eigenschaftswert& v) { w.dlg.prop_Value->set_Wert(std::get<wxString>(v)); },
     [](W& w) -> Eigenschaftswert { return w.dlg.prop_Value->get_Wert(); }},
    {"Min", [](W& w, const Eigenschaftswert& v) { w.dlg.prop_Min->set_Wert(std::get<wxString>(v)); },
     [](W& w) -> Eigenschaftswert { return w.dlg.prop_Min->get_Wert(); }},
    {"Max", [](W& w, const Eigenschaftswert& v) { w.dlg.prop_Max->set_Wert(std::get<wxString>(v)); },
     [](W& w) -> Eigenschaftswert { return w.dlg.prop_Max->get_Wert(); }},
};

// The title names the object and the label its bus value, shown only when
// it has one.
void zeige_Wertaenderung(PM_Obj& p, Objektliste* liste)
{
    W w;
    w.dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + p.Bezeichnung);
    w.dlg.label_Bez_CAN_Value->SetLabel(p.Bez_CAN_Value);
    if (!p.Bez_CAN_Value.empty()) {
        w.dlg.line_separator->Show();
        w.dlg.label_Bez_CAN_Value->Show();
    }
    wertaenderung.fuelle(w, p);
    w.dlg.Update();
    if (w.dlg.ShowModal() != wxID_OK)
        return;
    Aenderung aenderung(liste);
    wertaenderung.uebernimm(aenderung, p, w);
    aenderung.fertig();
}

// ---- which dialog shows which class ----

// The modes: the shapes' dialog modes, then one for each other dialog.
enum class Objektdialog
{
    Rechteck = 6,
    Kreis = 7,
    Linie,
    Linkflaeche,
    Wertaenderung
};

void zeige_Objektdialog(Objekt& o, Objektliste* liste, int modus)
{
    switch (Objektdialog(modus)) {
    case Objektdialog::Rechteck:
    case Objektdialog::Kreis: zeige_Form(o, liste, int16_t(modus)); break;
    case Objektdialog::Linie: zeige_Linie(dynamic_cast<Linie_Obj&>(o), liste); break;
    case Objektdialog::Linkflaeche: zeige_Linkflaeche(dynamic_cast<LinkObj&>(o), liste); break;
    case Objektdialog::Wertaenderung: zeige_Wertaenderung(dynamic_cast<PM_Obj&>(o), liste); break;
    }
}

template <class K>
Klasse_im_Modus im_Dialog(Objektdialog d)
{
    return im_Modus<K>(int(d));
}

const Eigenschaftsdialog_Klassen objektdialoge(&zeige_Objektdialog, {im_Dialog<Rectangle_Obj>(Objektdialog::Rechteck),
                                                                     im_Dialog<Circle_Obj>(Objektdialog::Kreis),
                                                                     im_Dialog<Linie_Obj>(Objektdialog::Linie),
                                                                     im_Dialog<LinkObj>(Objektdialog::Linkflaeche),
                                                                     im_Dialog<PM_Obj>(Objektdialog::Wertaenderung)});

// The shapes' dialog previews the style with the shapes' own drawing.
struct Vorschau_Registrierung
{
    Vorschau_Registrierung() { myrechteck_prop::set_Vorschaumaler(male_Rechteckvorschau); }
} vorschau_registrierung;
}  // namespace
