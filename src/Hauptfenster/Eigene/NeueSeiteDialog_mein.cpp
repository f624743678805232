#include "Hauptfenster/Eigene/NeueSeiteDialog_mein.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/Bereichshinweis.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "registry/Registry.h"
#include <wx/bmpbndl.h>
#include <wx/filefn.h>
#include <wx/iconbndl.h>
#include <wx/richtooltip.h>
#include <wx/valnum.h>
#include <vector>

const int Seitengroesse_min = 1;
const int Seitengroesse_max = 4096;

namespace {
NeueSeiteDialog_mein::Hinweis hinweis;

// The dialog's choices, in its order, each named after the family it offers.
enum { MORSK, PONTOR, TEXTFO, LIRVO, ANZAHL_WAHLEN };
const char* const WAHLEN[ANZAHL_WAHLEN] = {"Morsk", "Pontor", "TextFo", "Lirvo"};

// The family of a choice; null when no such family is registered.
const Familie* familie_der_Wahl(int wahl)
{
    for (const Familie* f : Familie::alle())
        if (wxString(f->name) == WAHLEN[wahl])
            return f;
    return nullptr;
}

// The choice that offers the family; -1 none.
int wahl_der_Familie(int typ)
{
    for (int w = 0; w < ANZAHL_WAHLEN; ++w)
        if (const Familie* f = familie_der_Wahl(w); f && f->nummer == typ)
            return w;
    return -1;
}

// The widgets of each choice, in the order of WAHLEN.
struct Wahl
{
    wxRadioButton* radio;
    void (NeueSeiteDialog_mein::*gewaehlt)(wxCommandEvent&);
    std::vector<wxWindow*> fenster;  // shown only when the family is offered
    wxWindow* linie;                 // the separator below; null for the last
};

std::vector<Wahl> wahlen(const NeueSeiteDialog_mein& d)
{
    using D = NeueSeiteDialog_mein;
    return {{d.radio_Morsk, &D::on_Morsk_gewaehlt, {d.radio_Morsk, d.label_Morsk, d.label_Glimra, d.bitmap_Morsk},
             d.line_Morsk},
            {d.radio_Pontor, &D::on_Pontor_gewaehlt,
             {d.radio_Pontor, d.label_Aufloesung, d.text_Resolution_X, d.label_x, d.text_Resolution_Y,
              d.label_Hintergrund, d.colourPicker_Hintergrund, d.checkBox_Transparent, d.bitmap_Pontor},
             d.line_Pontor},
            {d.radio_TextFo, &D::on_TextFo_gewaehlt, {d.radio_TextFo, d.label_Tolvar, d.label_Fennic, d.bitmap_TextFo},
             d.line_TextFo},
            {d.radio_Lirvo, &D::on_Lirvo_gewaehlt, {d.radio_Lirvo, d.bitmap_Lirvo}, nullptr}};
}

// Chooses as the user would; a choice that is not shown gives way to the first shown one.
void waehle(NeueSeiteDialog_mein& d, int wahl)
{
    const std::vector<Wahl> w = wahlen(d);
    const Wahl* k = &w[size_t(wahl)];
    if (!k->radio->IsShown()) {
        k = nullptr;
        for (const Wahl& v : w)
            if (!k && v.radio->IsShown())
                k = &v;
    }
    if (!k)
        return;
    k->radio->SetValue(true);
    wxCommandEvent leer;
    (d.*(k->gewaehlt))(leer);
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
    if (!s.ToLong(&v, 10) || v < INT_MIN || v > INT_MAX)
        return false;
    wert = static_cast<int>(v);
    return true;
}
}  // namespace

void NeueSeiteDialog_mein::set_Hinweis(Hinweis h)
{
    hinweis = std::move(h);
}

bool NeueSeiteDialog_mein::wird_angeboten(int typ)
{
    return wahl_der_Familie(typ) >= 0 && Seitenverwaltung::kann_erzeugen(typ);
}

bool NeueSeiteDialog_mein::hat_Seitentypen()
{
    for (int w = 0; w < ANZAHL_WAHLEN; ++w)
        if (const Familie* f = familie_der_Wahl(w); f && wird_angeboten(f->nummer))
            return true;
    return false;
}

NeueSeiteDialog_mein::NeueSeiteDialog_mein(wxWindow* parent) : NeueSeiteDialog(parent, wxID_ANY, wxEmptyString)
{
    button_OK->SetFocus();

    bitmap_Morsk->SetBitmap(lade_Icon("dlg_morsk.ico"));
    bitmap_Pontor->SetBitmap(lade_Icon("dlg_pontor.ico"));
    bitmap_TextFo->SetBitmap(lade_Icon("dlg_fennicS.ico"));
    bitmap_Lirvo->SetBitmap(lade_Icon("dlg_lirvo.ico"));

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
    radio_Pontor->SetLabel("Pontor " + uebersetzt("Seite"));

    // Only the families whose page class is there; a separator line stays only
    // between two offered groups.
    const std::vector<Wahl> w = wahlen(*this);
    bool angeboten[ANZAHL_WAHLEN];
    for (int k = 0; k < ANZAHL_WAHLEN; ++k) {
        const Familie* f = familie_der_Wahl(k);
        angeboten[k] = f && wird_angeboten(f->nummer);
        for (wxWindow* fenster : w[size_t(k)].fenster)
            fenster->Show(angeboten[k]);
    }
    bool darunter = false;  // an offered group below
    for (int k = ANZAHL_WAHLEN - 1; k >= 0; --k) {
        if (w[size_t(k)].linie)
            w[size_t(k)].linie->Show(angeboten[k] && darunter);
        darunter = darunter || angeboten[k];
    }
    button_OK->Enable(darunter);

    // Without a stored choice the first (the controller display).
    Registry r;
    int typ = 0;
    const wxString gespeichert = r.read_string("Seitentyp");
    if (!gespeichert.empty() && als_Zahl(gespeichert, typ))
        set_Seitentyp(typ);
    else
        waehle(*this, MORSK);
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
    if (!transparent.empty() && als_Zahl(transparent, flag) && flag != 0)
        checkBox_Transparent->SetValue(true);

    GetSizer()->Layout();
    GetSizer()->Fit(this);
    Centre(wxBOTH);
}

int NeueSeiteDialog_mein::get_Seitentyp() const
{
    // The last shown choice that is set wins.
    const std::vector<Wahl> w = wahlen(*this);
    for (int k = ANZAHL_WAHLEN - 1; k >= 0; --k)
        if (w[size_t(k)].radio->IsShown() && w[size_t(k)].radio->GetValue())
            if (const Familie* f = familie_der_Wahl(k))
                return f->nummer;
    return -1;
}

// The chosen family's new-page presets; a family whose size is chosen here
// takes the field, and a field that holds no integer (only reachable when the
// check was bypassed) falls back to the preset.
int NeueSeiteDialog_mein::groesse(const wxTextCtrl* feld, bool breite) const
{
    const Familie* f = Familie::finde(get_Seitentyp());
    const Familie vorgaben = f ? *f : Familie();
    const int vorgabe = breite ? vorgaben.breite : vorgaben.hoehe;
    int wert = vorgabe;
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
    r.write_string("Pontor_Resolution_X", text_Resolution_X->GetValue());
    r.write_string("Pontor_Resolution_Y", text_Resolution_Y->GetValue());
    r.write_string("Pontor_Transparent", checkBox_Transparent->GetValue() ? "1" : "0");
    r.write_string("Pontor_background_colour", colourPicker_Hintergrund->GetColour().GetAsString(wxC2S_CSS_SYNTAX));
}

void NeueSeiteDialog_mein::set_Seitentyp(int typ)
{
    // A number no choice offers stands for the first choice (the controller display).
    const int wahl = wahl_der_Familie(typ);
    waehle(*this, wahl >= 0 ? wahl : MORSK);
}

bool NeueSeiteDialog_mein::check_Wert(wxTextCtrl* feld, int min, int max)
{
    int wert = 0;
    if (als_Zahl(feld->GetValue(), wert) && min <= wert && wert <= max)
        return true;
    zeige_Bereichshinweis(feld, min, max, hinweis);
    return false;
}

bool NeueSeiteDialog_mein::pruefe_Eingaben()
{
    return check_Wert(text_Resolution_X, Seitengroesse_min, Seitengroesse_max) &&
           check_Wert(text_Resolution_Y, Seitengroesse_min, Seitengroesse_max);
}

void NeueSeiteDialog_mein::set_Pontor_aktiv(bool an)
{
    for (wxWindow* w : std::initializer_list<wxWindow*>{label_Aufloesung, text_Resolution_X, label_x, text_Resolution_Y,
                                                        label_Hintergrund, colourPicker_Hintergrund,
                                                        checkBox_Transparent})
        w->Enable(an);
}

// A double-click confirms the type, after the same check as OK, so that an
// interface-device page never gets a size outside the bounds.
void NeueSeiteDialog_mein::bestaetigen()
{
    if (!pruefe_Eingaben())
        return;
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}

void NeueSeiteDialog_mein::on_Morsk_Doppelklick(wxMouseEvent&) { bestaetigen(); }
void NeueSeiteDialog_mein::on_Pontor_Doppelklick(wxMouseEvent&) { bestaetigen(); }
void NeueSeiteDialog_mein::on_TextFo_Doppelklick(wxMouseEvent&) { bestaetigen(); }
void NeueSeiteDialog_mein::on_Lirvo_Doppelklick(wxMouseEvent&) { bestaetigen(); }

void NeueSeiteDialog_mein::on_Morsk_gewaehlt(wxCommandEvent&) { set_Pontor_aktiv(false); }
void NeueSeiteDialog_mein::on_Pontor_gewaehlt(wxCommandEvent&) { set_Pontor_aktiv(true); }
void NeueSeiteDialog_mein::on_TextFo_gewaehlt(wxCommandEvent&) { set_Pontor_aktiv(false); }
void NeueSeiteDialog_mein::on_Lirvo_gewaehlt(wxCommandEvent&) { set_Pontor_aktiv(false); }

void NeueSeiteDialog_mein::on_Morsk_Bild_Klick(wxMouseEvent&) { waehle(*this, MORSK); }
void NeueSeiteDialog_mein::on_Pontor_Bild_Klick(wxMouseEvent&) { waehle(*this, PONTOR); }
void NeueSeiteDialog_mein::on_TextFo_Bild_Klick(wxMouseEvent&) { waehle(*this, TEXTFO); }
void NeueSeiteDialog_mein::on_Lirvo_Bild_Klick(wxMouseEvent&) { waehle(*this, LIRVO); }

void NeueSeiteDialog_mein::on_Hintergrundfarbe_geaendert(wxColourPickerEvent&) {}

void NeueSeiteDialog_mein::on_OK(wxCommandEvent& event)
{
    if (pruefe_Eingaben())
        event.Skip();
}
