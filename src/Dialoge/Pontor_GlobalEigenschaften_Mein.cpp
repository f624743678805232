#include "Dialoge/Pontor_GlobalEigenschaften_Mein.h"
#include "Basis/Textfeldgrenze.h"
#include "Dialoge/Auswahl.h"
#include "Dialoge/Bereichshinweis.h"
#include "Basis/uebersetzt.h"
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/textctrl.h>
#include <wx/valnum.h>
#include <algorithm>
#include <climits>

namespace {

Pontor_GlobalEigenschaften_Mein::Hinweis hinweis;

// The whole text as a decimal integer, or -1.
int als_Zahl_Pontor_GlobalEigenschaften_Mein(const wxTextCtrl* feld)
{
    long n = 0;
    return feld->GetValue().ToLong(&n, 10) && n >= INT_MIN && n <= INT_MAX ? static_cast<int>(n) : -1;
}

}  // namespace

Pontor_GlobalEigenschaften_Mein::Pontor_GlobalEigenschaften_Mein(wxWindow* parent)
    : Pontor_Eigenschaften(parent, wxID_ANY, uebersetzt("Pontor Seiten-Eigenschaften"))
{
    check_Grafikpfad_amQuendel->Bind(wxEVT_CHECKBOX, &Pontor_GlobalEigenschaften_Mein::on_Grafikpfad_amQuendel, this);

    choice_Refresh_Zeit->Clear();
    const wxString sec = uebersetzt("sec"), min = uebersetzt("min");
    const wxString eintraege[] = {uebersetzt("nie"),
                                  wxString::Format(uebersetzt("30 %s"), sec),
                                  wxString::Format(uebersetzt("45 %s"), sec),
                                  wxString::Format(uebersetzt("60 %s"), sec),
                                  wxString::Format(uebersetzt("2 %s"), min),
                                  wxString::Format(uebersetzt("5 %s"), min),
                                  wxString::Format(uebersetzt("10 %s"), min),
                                  wxString::Format(uebersetzt("30 %s"), min),
                                  wxString::Format(uebersetzt("60 %s"), min)};
    for (unsigned i = 0; i < WXSIZEOF(eintraege); ++i)
        choice_Refresh_Zeit->Insert(eintraege[i], i);

    // File types read the same in every language.
    const wxString formate[] = {"png", "jpg"};
    choice_Grafik_Format->Append(WXSIZEOF(formate), formate);

    for (wxTextCtrl* feld : {text_Resolution_X, text_Resolution_Y}) {
        wxIntegerValidator<int> nur_Ziffern(nullptr, 0);
        nur_Ziffern.SetRange(Aufloesung_min, Aufloesung_max);
        feld->SetValidator(nur_Ziffern);
        feld->Bind(wxEVT_KILL_FOCUS, &Pontor_GlobalEigenschaften_Mein::on_Aufloesung_verlassen, this);
    }

    button_OK->SetFocus();
    check_alle_Seiten->SetValue(false);
    Layout();
    Fit();
}

void Pontor_GlobalEigenschaften_Mein::set_Hinweis(Hinweis h)
{
    hinweis = std::move(h);
}

wxString Pontor_GlobalEigenschaften_Mein::get_Titel() const
{
    return text_Titel->GetValue();
}

void Pontor_GlobalEigenschaften_Mein::set_Titel(const wxString& titel)
{
    text_Titel->ChangeValue(titel);
}

wxString Pontor_GlobalEigenschaften_Mein::get_Grafikpfad() const
{
    return text_Grafikpfad->GetValue();
}

void Pontor_GlobalEigenschaften_Mein::set_Grafikpfad(const wxString& pfad)
{
    text_Grafikpfad->ChangeValue(pfad);
}

int Pontor_GlobalEigenschaften_Mein::get_Grafikpfad_amQuendel() const
{
    return amQuendel.get();
}

void Pontor_GlobalEigenschaften_Mein::set_Grafikpfad_amQuendel(int flag)
{
    // Setting the box raises no click, so the path field follows here.
    amQuendel.set(flag);
    text_Grafikpfad->Enable(flag == 0);
}

int Pontor_GlobalEigenschaften_Mein::get_Refresh_Zeit() const
{
    return choice_Refresh_Zeit->GetSelection();
}

void Pontor_GlobalEigenschaften_Mein::set_Refresh_Zeit(int index)
{
    select_or_none(choice_Refresh_Zeit, index);
}

wxString Pontor_GlobalEigenschaften_Mein::get_Refresh_Link() const
{
    return text_Refresh_Link->GetValue();
}

void Pontor_GlobalEigenschaften_Mein::set_Refresh_Link(const wxString& link)
{
    text_Refresh_Link->ChangeValue(link);
}

int Pontor_GlobalEigenschaften_Mein::get_Grafik_Format() const
{
    return choice_Grafik_Format->GetSelection();
}

void Pontor_GlobalEigenschaften_Mein::set_Grafik_Format(int index)
{
    select_or_none(choice_Grafik_Format, index);
}

wxString Pontor_GlobalEigenschaften_Mein::get_Hintergrundfarbe() const
{
    return picker_Hintergrundfarbe->GetColour().GetAsString(wxC2S_HTML_SYNTAX);
}

bool Pontor_GlobalEigenschaften_Mein::set_Hintergrundfarbe(const wxString& farbe)
{
    wxColour c;
    if (!c.Set(farbe))
        return false;
    picker_Hintergrundfarbe->SetColour(c);
    return true;
}

int Pontor_GlobalEigenschaften_Mein::get_Transparent() const
{
    return transparent.get();
}

void Pontor_GlobalEigenschaften_Mein::set_Transparent(int flag)
{
    transparent.set(flag, flag == 1);
}

void Pontor_GlobalEigenschaften_Mein::get_Resolution(int& x, int& y) const
{
    x = als_Zahl_Pontor_GlobalEigenschaften_Mein(text_Resolution_X);
    y = als_Zahl_Pontor_GlobalEigenschaften_Mein(text_Resolution_Y);
}

void Pontor_GlobalEigenschaften_Mein::set_Resolution(int x, int y)
{
    setze_Feldtext(text_Resolution_X, wxString::Format("%i", x));
    setze_Feldtext(text_Resolution_Y, wxString::Format("%i", y));
}

bool Pontor_GlobalEigenschaften_Mein::check_range(wxTextCtrl* feld, int minimum, int maximum)
{
    long n = 0;
    if (feld->GetValue().ToLong(&n, 10) && minimum <= n && n <= maximum)
        return true;
    zeige_Bereichshinweis(feld, minimum, maximum, hinweis);
    return false;
}

void Pontor_GlobalEigenschaften_Mein::on_OK(wxCommandEvent& event)
{
    if (check_range(text_Resolution_X, Aufloesung_min, Aufloesung_max) &&
        check_range(text_Resolution_Y, Aufloesung_min, Aufloesung_max))
        event.Skip();
}

void Pontor_GlobalEigenschaften_Mein::on_Grafikpfad_amQuendel(wxCommandEvent&)
{
    text_Grafikpfad->Enable(!check_Grafikpfad_amQuendel->GetValue());
}

void Pontor_GlobalEigenschaften_Mein::on_Aufloesung_verlassen(wxFocusEvent& event)
{
    event.Skip();
    auto* feld = dynamic_cast<wxTextCtrl*>(event.GetEventObject());
    if (!feld || (feld->IsEmpty() && !feld->IsModified()))
        return;
    // The validator refuses what cannot be typed; what is typed may still lie
    // outside the range, and an empty or foreign text counts as the minimum.
    long n = Aufloesung_min;
    if (!feld->GetValue().ToLong(&n, 10))
        n = Aufloesung_min;
    n = std::max<long>(Aufloesung_min, std::min<long>(Aufloesung_max, n));
    const wxString text = wxString::Format("%i", static_cast<int>(n));
    if (text != feld->GetValue())
        setze_Feldtext(feld, text);
}
