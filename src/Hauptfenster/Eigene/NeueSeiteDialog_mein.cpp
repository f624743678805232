#include "Hauptfenster/Eigene/NeueSeiteDialog_mein.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/uebersetzt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "registry/Registry.h"
#include <wx/bmpbndl.h>
#include <wx/filefn.h>
#include <wx/iconbndl.h>
#include <wx/richtooltip.h>
#include <wx/valnum.h>

const int Seitengroesse_min = 1;
const int Seitengroesse_max = 4096;

namespace {
NeueSeiteDialog_mein::Hinweis hinweis;

// Page family numbers of the four offered types.
constexpr int Typ_Lirvo = 0;
constexpr int Typ_Pontor = 2;
constexpr int Typ_Morsk = 3;
constexpr int Typ_TextFo = 4;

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
    return (typ == Typ_Lirvo || typ == Typ_Pontor || typ == Typ_Morsk || typ == Typ_TextFo) &&
           Seitenverwaltung::kann_erzeugen(typ);
}

bool NeueSeiteDialog_mein::hat_Seitentypen()
{
    for (int typ : {Typ_Morsk, Typ_Pontor, Typ_TextFo, Typ_Lirvo})
        if (wird_angeboten(typ))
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
    const bool morsk = wird_angeboten(Typ_Morsk), pontor = wird_angeboten(Typ_Pontor),
               textfo = wird_angeboten(Typ_TextFo), lirvo = wird_angeboten(Typ_Lirvo);
    for (wxWindow* w : std::initializer_list<wxWindow*>{radio_Morsk, label_Morsk, label_Glimra, bitmap_Morsk})
        w->Show(morsk);
    for (wxWindow* w : std::initializer_list<wxWindow*>{radio_Pontor, label_Aufloesung, text_Resolution_X, label_x,
                                                        text_Resolution_Y, label_Hintergrund, colourPicker_Hintergrund,
                                                        checkBox_Transparent, bitmap_Pontor})
        w->Show(pontor);
    for (wxWindow* w : std::initializer_list<wxWindow*>{radio_TextFo, label_Tolvar, label_Fennic, bitmap_TextFo})
        w->Show(textfo);
    radio_Lirvo->Show(lirvo);
    bitmap_Lirvo->Show(lirvo);
    line_Morsk->Show(morsk && (pontor || textfo || lirvo));
    line_Pontor->Show(pontor && (textfo || lirvo));
    line_TextFo->Show(textfo && lirvo);
    button_OK->Enable(morsk || pontor || textfo || lirvo);

    Registry r;
    int typ = Typ_Morsk;
    const wxString gespeichert = r.read_string("Seitentyp");
    if (gespeichert.empty() || !als_Zahl(gespeichert, typ))
        typ = Typ_Morsk;
    set_Seitentyp(typ);
    const wxString x = r.read_string("Pontor_Resolution_X");
    text_Resolution_X->ChangeValue(x.empty() ? uebersetzt("1024") : x);
    const wxString y = r.read_string("Pontor_Resolution_Y");
    text_Resolution_Y->ChangeValue(y.empty() ? uebersetzt("768") : y);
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
    if (radio_Lirvo->IsShown() && radio_Lirvo->GetValue())
        return Typ_Lirvo;
    if (radio_TextFo->IsShown() && radio_TextFo->GetValue())
        return Typ_TextFo;
    if (radio_Pontor->IsShown() && radio_Pontor->GetValue())
        return Typ_Pontor;
    if (radio_Morsk->IsShown() && radio_Morsk->GetValue())
        return Typ_Morsk;
    return -1;
}

// An interface-device size whose field holds no integer (only reachable when
// the check was bypassed) falls back to the default size.
int NeueSeiteDialog_mein::groesse(const wxTextCtrl* feld, int morsk, int standard) const
{
    switch (get_Seitentyp()) {
    case Typ_Morsk: return morsk;
    case Typ_Pontor: {
        int wert = standard;
        return als_Zahl(feld->GetValue(), wert) ? wert : standard;
    }
    default: return standard;
    }
}

int NeueSeiteDialog_mein::get_Resolution_X() const
{
    return groesse(text_Resolution_X, 430, 1024);
}

int NeueSeiteDialog_mein::get_Resolution_Y() const
{
    return groesse(text_Resolution_Y, 242, 768);
}

bool NeueSeiteDialog_mein::get_Transparent() const
{
    switch (get_Seitentyp()) {
    case Typ_Morsk: return true;
    case Typ_Pontor: return checkBox_Transparent->GetValue();
    default: return false;
    }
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
    struct Wahl
    {
        int typ;
        wxRadioButton* radio;
        void (NeueSeiteDialog_mein::*gewaehlt)(wxCommandEvent&);
    };
    const Wahl wahl[] = {{Typ_Morsk, radio_Morsk, &NeueSeiteDialog_mein::on_Morsk_gewaehlt},
                         {Typ_Pontor, radio_Pontor, &NeueSeiteDialog_mein::on_Pontor_gewaehlt},
                         {Typ_TextFo, radio_TextFo, &NeueSeiteDialog_mein::on_TextFo_gewaehlt},
                         {Typ_Lirvo, radio_Lirvo, &NeueSeiteDialog_mein::on_Lirvo_gewaehlt}};
    // Any number but 2, 4 and 0 stands for the controller display; a type that
    // is not offered gives way to the first offered one.
    const Wahl* w = &wahl[0];
    for (const Wahl& k : wahl)
        if (k.typ == typ)
            w = &k;
    if (!w->radio->IsShown()) {
        w = nullptr;
        for (const Wahl& k : wahl)
            if (!w && k.radio->IsShown())
                w = &k;
    }
    if (!w)
        return;
    w->radio->SetValue(true);
    wxCommandEvent leer;
    (this->*(w->gewaehlt))(leer);
}

bool NeueSeiteDialog_mein::check_Wert(wxTextCtrl* feld, int min, int max)
{
    int wert = 0;
    if (als_Zahl(feld->GetValue(), wert) && min <= wert && wert <= max)
        return true;
    const wxString titel = uebersetzt("Ung\xC3\xBCltige Eingabe");
    const wxString text = wxString::Format(uebersetzt("Wert muss zwischen %i und %i liegen"), min, max);
    if (hinweis) {
        hinweis(feld, titel, text);
    } else {
        wxRichToolTip tip(titel, text);
        tip.SetIcon(wxICON_WARNING);
        tip.ShowFor(feld);
    }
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

void NeueSeiteDialog_mein::on_Morsk_Bild_Klick(wxMouseEvent&) { set_Seitentyp(Typ_Morsk); }
void NeueSeiteDialog_mein::on_Pontor_Bild_Klick(wxMouseEvent&) { set_Seitentyp(Typ_Pontor); }
void NeueSeiteDialog_mein::on_TextFo_Bild_Klick(wxMouseEvent&) { set_Seitentyp(Typ_TextFo); }
void NeueSeiteDialog_mein::on_Lirvo_Bild_Klick(wxMouseEvent&) { set_Seitentyp(Typ_Lirvo); }

void NeueSeiteDialog_mein::on_Hintergrundfarbe_geaendert(wxColourPickerEvent&) {}

void NeueSeiteDialog_mein::on_OK(wxCommandEvent& event)
{
    if (pruefe_Eingaben())
        event.Skip();
}
