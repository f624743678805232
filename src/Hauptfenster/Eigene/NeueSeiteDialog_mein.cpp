/*
 * Builds the dialog's choices from the family table and answers questions about the chosen one.
 * The code relies on gruppen and familien_der_Gruppen running in parallel: index k means the same
 * family in both. Restored settings, picture clicks and set_Seitentyp go through waehle, which
 * sets the radio button and calls on_gewaehlt to switch the size fields. The getters work out
 * their results from the buttons and fields at the time of the call. OK and a double-click both
 * pass pruefe_Eingaben first, which keeps the sizes within the bounds.
 */
#include "Hauptfenster/Eigene/NeueSeiteDialog_mein.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/uebersetzt.h"
#include "Anzeigeseite/Familie.h"
#include "Dialoge/Bereichshinweis.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "registry/Registry.h"
#include <wx/bmpbndl.h>
#include <wx/filefn.h>
#include <wx/iconbndl.h>
#include <wx/richtooltip.h>
#include <wx/valnum.h>
#include <vector>

// Both bounds are inclusive. The header's extern declaration gives these constants external
// linkage; a const at namespace scope would otherwise be visible in this source alone.
const int Seitengroesse_min = 1;
const int Seitengroesse_max = 4096;

namespace {
// One callback for all objects of the dialog: what set_Hinweis stores stays in force until its
// next call.
NeueSeiteDialog_mein::Hinweis hinweis_NeueSeiteDialog_mein;

// The layout of the families' groups, from their rows.
std::vector<NeueSeiteDialog::Gruppenvorlage> vorlagen()
{
    // A free function because its result is an argument of the base class constructor, which runs
    // before any member of the dialog exists. Only the title is translated; its prefix and the
    // device names are taken as they stand.
    std::vector<NeueSeiteDialog::Gruppenvorlage> v;
    for (const Familie* f : Familie::im_Dialog()) {
        NeueSeiteDialog::Gruppenvorlage g;
        g.titel = wxString::FromUTF8(f->dialoggruppe.vorsatz) + uebersetzt(f->dialoggruppe.titel);
        for (const char* name : f->dialoggruppe.geraete)
            g.geraete.push_back(wxString::FromUTF8(name));
        g.groesse = f->groesse_waehlbar;
        v.push_back(g);
    }
    return v;
}

// Every picture of the icon file; empty when the file is missing or unreadable.
wxBitmapBundle lade_Icon(const wxString& name)
{
    const wxString pfad = Datenverzeichnis + "res/" + name;
    if (!wxFileExists(pfad))
        return wxBitmapBundle();
    const wxIconBundle icons(pfad, wxBITMAP_TYPE_ICO);
    return icons.IsEmpty() ? wxBitmapBundle() : wxBitmapBundle::FromIconBundle(icons);
}

// The field's whole text as a decimal integer.
bool als_Zahl(const wxString& s, int& wert)
{
    long v = 0;
    // ToLong refuses an empty text and one with a rest, such as "12a". The limits matter where
    // long is wider than int: 3000000000 would fit into v but not into wert. On failure wert keeps
    // its old value.
    if (!s.ToLong(&v, 10) || v < INT_MIN || v > INT_MAX)
        return false;
    wert = static_cast<int>(v);
    return true;
}
}  // namespace

void NeueSeiteDialog_mein::set_Hinweis(Hinweis h)
{
    hinweis_NeueSeiteDialog_mein = std::move(h);
}

bool NeueSeiteDialog_mein::wird_angeboten(int typ)
{
    const Familie* f = Familie::finde(typ);
    // The null test must come first, as an unknown number has no table row. A negative platz means
    // that the family has no place among the choices.
    return f && f->dialoggruppe.platz >= 0 && Seitenverwaltung::kann_erzeugen(typ);
}

bool NeueSeiteDialog_mein::hat_Seitentypen()
{
    for (const Familie* f : Familie::im_Dialog())
        if (wird_angeboten(f->nummer))
            return true;
    return false;
}

NeueSeiteDialog_mein::NeueSeiteDialog_mein(wxWindow* parent)
    : NeueSeiteDialog(parent, vorlagen(), wxID_ANY, uebersetzt("Neue Seite"))
{
    button_OK->SetFocus();
    // Must be filled before the loops below and before waehle, which index it by group. The
    // numbers come from the table itself, so the lookups by them find a row.
    for (const Familie* f : Familie::im_Dialog())
        familien_der_Gruppen.push_back(f->nummer);
    for (size_t k = 0; k < gruppen.size(); ++k)
        gruppen[k].bild->SetBitmap(lade_Icon(Familie::finde(familien_der_Gruppen[k])->dialoggruppe.bild));

    // One validator object is enough for both fields, since SetValidator stores a clone of it.
    wxIntegerValidator<int> nur_Ziffern;
    nur_Ziffern.SetRange(Seitengroesse_min, Seitengroesse_max);
    text_Resolution_X->SetValidator(nur_Ziffern);
    text_Resolution_Y->SetValidator(nur_Ziffern);
    // At least 30 pixels, and wide enough for four digits in the entry's frame.
    for (wxTextCtrl* feld : {text_Resolution_X, text_Resolution_Y}) {
        const int vier_ziffern = feld->GetSizeFromTextSize(feld->GetTextExtent("0000")).GetWidth();
        feld->SetMinSize(wxSize(std::max(FromDIP(30), vier_ziffern), -1));
    }
    colourPicker_Hintergrund->SetMinSize(FromDIP(wxSize(42, -1)));

    // Only the families whose page class is there; a separator line stays only
    // between two offered groups.
    std::vector<bool> angeboten(gruppen.size());
    for (size_t k = 0; k < gruppen.size(); ++k) {
        angeboten[k] = wird_angeboten(familien_der_Gruppen[k]);
        const Gruppe& g = gruppen[k];
        g.radio->Show(angeboten[k]);
        g.bild->Show(angeboten[k]);
        for (wxStaticText* t : g.geraete)
            t->Show(angeboten[k]);
        // The size fields follow the group that asks for them; groups with a fixed size leave them
        // as they are.
        if (Familie::finde(familien_der_Gruppen[k])->groesse_waehlbar)
            for (wxWindow* w : groessenfelder())
                w->Show(angeboten[k]);
    }
    bool darunter = false;  // an offered group below
    // Runs from the last group upwards. With three groups of which the middle one is not offered,
    // the last has nothing below it and gets no line, the middle one is hidden, and the first
    // keeps its line.
    for (size_t k = gruppen.size(); k-- > 0;) {
        if (gruppen[k].linie)
            gruppen[k].linie->Show(angeboten[k] && darunter);
        darunter = darunter || angeboten[k];
    }
    // After the loop darunter tells whether at least one group is offered; without one there is
    // nothing to confirm.
    button_OK->Enable(darunter);

    // Without a stored choice the first.
    Registry r;
    int typ = 0;
    // A stored number that is no longer offered is harmless: set_Seitentyp and waehle move on to a
    // shown choice.
    const wxString gespeichert = r.read_string("Seitentyp");
    if (!gespeichert.empty() && als_Zahl(gespeichert, typ))
        set_Seitentyp(typ);
    else
        waehle(0);
    // The stored text goes into the field without being parsed; an unusable one is caught by
    // check_Wert at OK.
    const wxString x = r.read_string("Pontor_Resolution_X");
    setze_Feldtext(text_Resolution_X, x.empty() ? uebersetzt("1024") : x);
    const wxString y = r.read_string("Pontor_Resolution_Y");
    setze_Feldtext(text_Resolution_Y, y.empty() ? uebersetzt("768") : y);
    // A colour text that the parser refuses shows the default as well.
    wxColour farbe = *wxWHITE;
    const wxString farbtext = r.read_string("Pontor_background_colour");
    if (!farbtext.empty() && !farbe.Set(farbtext))
        farbe = *wxWHITE;
    colourPicker_Hintergrund->SetColour(farbe);
    checkBox_Transparent->SetValue(false);
    int flag = 0;
    const wxString transparent = r.read_string("Pontor_Transparent");
    // Any integer but 0 ticks the box; "0", an empty text and a text that is no number leave it
    // clear.
    if (!transparent.empty() && als_Zahl(transparent, flag) && flag != 0)
        checkBox_Transparent->SetValue(true);

    GetSizer()->Layout();
    GetSizer()->Fit(this);
    Centre(wxBOTH);
}

// The result points into gruppen, so it must not be kept longer than the dialog.
const NeueSeiteDialog::Gruppe* NeueSeiteDialog_mein::gruppe(int familie) const
{
    for (size_t k = 0; k < gruppen.size(); ++k)
        if (familien_der_Gruppen[k] == familie)
            return &gruppen[k];
    return nullptr;
}

void NeueSeiteDialog_mein::waehle(size_t wahl)
{
    if (gruppen.empty())
        return;
    const Gruppe* k = wahl < gruppen.size() ? &gruppen[wahl] : nullptr;
    // An index past the end or a hidden group gives way to the first shown one; if none is shown,
    // nothing is chosen.
    if (!k || !k->radio->IsShown()) {
        k = nullptr;
        for (const Gruppe& v : gruppen)
            if (!k && v.radio->IsShown())
                k = &v;
    }
    if (!k)
        return;
    k->radio->SetValue(true);
    // SetValue sends no event, so the handler is called by hand, with the radio button as the
    // event's object because on_gewaehlt finds the group by it.
    wxCommandEvent leer;
    leer.SetEventObject(k->radio);
    on_gewaehlt(leer);
}

int NeueSeiteDialog_mein::get_Seitentyp() const
{
    // The last shown choice that is set wins.
    for (size_t k = gruppen.size(); k-- > 0;)
        if (gruppen[k].radio->IsShown() && gruppen[k].radio->GetValue())
            return familien_der_Gruppen[k];
    return -1;
}

// The chosen family's new-page presets; a family whose size is chosen here
// takes the field, and a field that holds no integer (only reachable when the
// check was bypassed) falls back to the preset.
int NeueSeiteDialog_mein::groesse(const wxTextCtrl* feld, bool breite) const
{
    // Without a choice a default-made Familie supplies the values.
    const Familie* f = Familie::finde(get_Seitentyp());
    const Familie vorgaben = f ? *f : Familie();
    const int vorgabe = breite ? vorgaben.breite : vorgaben.hoehe;
    int wert = vorgabe;
    // For a family with a free size "800" gives 800 and "abc" the preset; other families ignore
    // the field. The bounds are not applied here but beforehand by pruefe_Eingaben.
    return vorgaben.groesse_waehlbar && als_Zahl(feld->GetValue(), wert) ? wert : vorgabe;
}

int NeueSeiteDialog_mein::get_Resolution_X() const
{
    return groesse(text_Resolution_X, true);
}

int NeueSeiteDialog_mein::get_Resolution_Y() const
{
    return groesse(text_Resolution_Y, false);
}

bool NeueSeiteDialog_mein::get_Transparent() const
{
    const Familie* f = Familie::finde(get_Seitentyp());
    if (!f)
        return false;
    return f->groesse_waehlbar ? checkBox_Transparent->GetValue() : f->transparent;
}

wxColour NeueSeiteDialog_mein::get_Hintergrundfarbe() const
{
    return colourPicker_Hintergrund->GetColour();
}

void NeueSeiteDialog_mein::save_Auswahl()
{
    Registry r;
    r.write_string("Seitentyp", wxString::Format("%d", get_Seitentyp()));
    // The raw texts are stored whatever the type, so a size entered earlier survives a page of a
    // family with a fixed size.
    r.write_string("Pontor_Resolution_X", text_Resolution_X->GetValue());
    r.write_string("Pontor_Resolution_Y", text_Resolution_Y->GetValue());
    r.write_string("Pontor_Transparent", checkBox_Transparent->GetValue() ? "1" : "0");
    // The CSS form is one that wxColour::Set reads back in the constructor.
    r.write_string("Pontor_background_colour", colourPicker_Hintergrund->GetColour().GetAsString(wxC2S_CSS_SYNTAX));
}

void NeueSeiteDialog_mein::set_Seitentyp(int typ)
{
    // A number no choice offers stands for the first choice.
    size_t wahl = 0;
    for (size_t k = 0; k < gruppen.size(); ++k)
        if (familien_der_Gruppen[k] == typ)
            wahl = k;
    waehle(wahl);
}

bool NeueSeiteDialog_mein::check_Wert(wxTextCtrl* feld, int min, int max)
{
    int wert = 0;
    if (als_Zahl(feld->GetValue(), wert) && min <= wert && wert <= max)
        return true;
    zeige_Bereichshinweis(feld, min, max, hinweis_NeueSeiteDialog_mein);
    return false;
}

bool NeueSeiteDialog_mein::pruefe_Eingaben()
{
    // The width's failure ends the check, so at most one balloon tip appears at a time.
    return check_Wert(text_Resolution_X, Seitengroesse_min, Seitengroesse_max) &&
           check_Wert(text_Resolution_Y, Seitengroesse_min, Seitengroesse_max);
}

void NeueSeiteDialog_mein::set_Groesse_aktiv(bool an)
{
    for (wxWindow* w : groessenfelder())
        w->Enable(an);
}

// A double-click confirms the type, after the same check as OK, so that a
// page whose size is chosen here never gets one outside the bounds.
void NeueSeiteDialog_mein::bestaetigen()
{
    if (!pruefe_Eingaben())
        return;
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}

void NeueSeiteDialog_mein::on_Doppelklick(wxMouseEvent&)
{
    bestaetigen();
}

void NeueSeiteDialog_mein::on_gewaehlt(wxCommandEvent& event)
{
    // The size fields are for the family that asks for them.
    for (size_t k = 0; k < gruppen.size(); ++k)
        if (gruppen[k].radio == event.GetEventObject())
            set_Groesse_aktiv(Familie::finde(familien_der_Gruppen[k])->groesse_waehlbar);
}

void NeueSeiteDialog_mein::on_Bild_Klick(wxMouseEvent& event)
{
    for (size_t k = 0; k < gruppen.size(); ++k)
        if (gruppen[k].bild == event.GetEventObject())
            waehle(k);
}

// Nothing to do on a change: the colour is read from the picker when it is needed.
void NeueSeiteDialog_mein::on_Hintergrundfarbe_geaendert(wxColourPickerEvent&) {}

void NeueSeiteDialog_mein::on_OK(wxCommandEvent& event)
{
    // Skipping passes the event on to the toolkit's own OK handling, which closes the dialog;
    // without it the dialog stays open for a correction.
    if (pruefe_Eingaben())
        event.Skip();
}
