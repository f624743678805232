#include "Dialoge/Knopfvorschau.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/uebersetzt.h"
#include "registry/Registry.h"
#include <wx/app.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

const wxColour Knopf_Standard_inaktiv_1(25, 154, 239);
const wxColour Knopf_Standard_inaktiv_2(0, 117, 239);
const wxColour Knopf_Standard_aktiv_1(230, 101, 82);
const wxColour Knopf_Standard_aktiv_2(222, 36, 8);

wxColour Knopf_deckend(const wxColour& c)
{
    return wxColour(c.Red(), c.Green(), c.Blue(), 255);
}

wxBitmap skaliere_Knopfvorschau(const wxBitmap& bild, double f)
{
    wxBitmap r = bild;
    if (f > 1) {
        wxImage img = bild.ConvertToImage();
        img.Rescale(static_cast<int>(f * 250), static_cast<int>(f * 30), wxIMAGE_QUALITY_HIGH);
        r = wxBitmap(img);
    }
    r.SetScaleFactor(f);
    return r;
}

wxBitmapBundle zeichne_Knopfvorschau(const wxString& text, const wxFont& font,
                                     const wxColour& farbe, int align, const wxColour& farbe1,
                                     const wxColour& farbe2)
{
    wxBitmap bild(250, 30);
    {
        wxMemoryDC dc(bild);
        dc.SetPen(*wxWHITE_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(0, 0, 250, 30);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(Knopf_deckend(farbe1)));
        dc.DrawRoundedRectangle(0, 0, 250, 30, 4.0);
        dc.GradientFillLinear(wxRect(1, 15, 248, 11), farbe1, farbe2, wxNORTH);
        if (font.IsOk())
            dc.SetFont(font);
        dc.SetTextForeground(farbe);
        wxCoord w = 0, h = 0;
        dc.GetTextExtent(text, &w, &h);
        int x = 5;
        if (align == 1)
            x = 245 - w;
        else if (align == 2)
            x = 125 - w / 2;
        if (!text.empty())
            dc.DrawText(text, x, 15 - h / 2);
        dc.SelectObject(wxNullBitmap);
    }
    const wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    const double f = top ? top->GetContentScaleFactor() : 1.0;
    return wxBitmapBundle(skaliere_Knopfvorschau(bild, f));
}

void waehle_Knopf_Farbschema(wxRadioButton* kein, wxRadioButton* standard,
                             wxRadioButton* benutzer, wxWindow* knopf, wxWindow* knopf_aktiv,
                             int code)
{
    kein->SetValue(code == 0);
    standard->SetValue(code == 1);
    benutzer->SetValue(code == 2);
    knopf->Enable(code == 2);
    knopf_aktiv->Enable(code == 2);
}

int lies_Knopf_Farbschema(const wxRadioButton* kein, const wxRadioButton* standard)
{
    if (kein->GetValue())
        return 0;
    if (standard->GetValue())
        return 1;
    return 2;
}

void speichere_eigene_Farbe(int index, const wxColour& farbe, wxColourData& daten)
{
    Registry().write_string(wxString::Format("Custom_Colour%d", index),
                            farbe.GetAsString(wxC2S_CSS_SYNTAX));
    daten.SetCustomColour(index, farbe);
}

void lade_eigene_Farben(wxColourData& daten)
{
    for (int i = 0; i < 16; ++i) {
        const wxString text = Registry().read_string(wxString::Format("Custom_Colour%d", i));
        wxColour c;
        if (!text.empty())
            c.Set(text);
        daten.SetCustomColour(i, c);
    }
}

bool frage_eigene_Farben(wxWindow* eltern, wxColour& farbe1, wxColour& farbe2)
{
    auto frage = [&](wxColourData& daten, const wxString& titel) {
        lade_eigene_Farben(daten);
        wxColourDialog dlg(eltern, &daten);
        dlg.SetTitle(titel);
        if (dlg.ShowModal() != wxID_OK)
            return false;
        daten = dlg.GetColourData();
        for (int i = 0; i < 16; ++i)
            speichere_eigene_Farbe(i, daten.GetCustomColour(i), daten);
        return true;
    };
    wxColourData a;
    a.SetChooseFull(true);
    a.SetColour(farbe1);
    wxColourData b;
    b.SetChooseFull(true);
    b.SetColour(farbe2);
    // The titles are shown as they stand, untranslated.
    const bool ok_a = frage(a, "Hintergrundfarbe");
    const bool ok_b = frage(b, "Farbverlauf");
    if (!ok_a && !ok_b)
        return false;
    farbe1 = a.GetColour();
    farbe2 = b.GetColour();
    return true;
}

void setze_Knopftext_Laenge(wxTextCtrl* feld, wxTextCtrl* feld2, wxStaticText* hinweis, int n)
{
    for (wxTextCtrl* f : {feld, feld2})
        begrenze_Textfeld(f, static_cast<unsigned long>(n));
    hinweis->SetLabel(wxString::Format(uebersetzt("Maximal %d Zeichen"), n));
}
