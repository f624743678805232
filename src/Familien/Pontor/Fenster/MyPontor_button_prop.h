#pragma once
#include "Familien/Pontor/Zugang.h"
// The button dialog of the interface-device buttons: texts, TrueType font,
// font colour (the colour of the font picker) and alignment of the inactive
// and the active state, the auto-text flag, and the colour scheme with a
// preview of each state drawn in the chosen fonts.
#include "Dialoge/Knopfdialog_Ablauf.h"
#include "Dialoge/Steuerwerte.h"
#include "Familien/Pontor/Fenster/Pontor_button_prop.h"
#include <wx/bmpbndl.h>
#include <wx/colour.h>
#include <wx/font.h>

class MyPontor_button_prop : public Knopfdialog_Ablauf<Pontor_button_prop>
{
public:
    // The parent is not passed on: the dialog has none.
    explicit MyPontor_button_prop(wxWindow* parent);

    void set_font(const wxFont& f);
    void set_font_aktiv(const wxFont& f);
    wxFont get_font() const;
    wxFont get_font_aktiv() const;
    void set_font_colour(const wxColour& c);
    void set_font_colour_aktiv(const wxColour& c);
    wxColour get_font_colour() const;
    wxColour get_font_colour_aktiv() const;
    // The alignments and the auto-text flag as stored: an alignment the list
    // does not have, and a flag other than 0 and 1, are given back until the
    // user changes the control.
    void set_Ausrichtung(int a) { ausrichtung.set(a); }
    int get_Ausrichtung() const { return ausrichtung.get(); }
    void set_Ausrichtung_aktiv(int a) { ausrichtung_aktiv.set(a); }
    int get_Ausrichtung_aktiv() const { return ausrichtung_aktiv.get(); }
    void set_Autotext(int v)
    {
        set_auto_text(v != 0);
        autotext.set(v);
    }
    int get_Autotext() const { return autotext.get(); }
    // The preview picture of one state, 250 x 30 logical pixels.
    wxBitmapBundle draw_preview(const wxString& text, const wxFont& font, const wxColour& farbe, int align);

protected:
    void on_font(wxFontPickerEvent& event) override;
    void on_font_aktiv(wxFontPickerEvent& event) override;
    wxBitmapBundle zustand_vorschau(bool aktiv) override;
    void verberge_Schrift_aktiv() override;

private:
    Listenwert ausrichtung{choice_align, Listenindizes(int(choice_align->GetCount()))};
    Listenwert ausrichtung_aktiv{choice_align_aktiv, Listenindizes(int(choice_align_aktiv->GetCount()))};
    Ankreuzwert autotext{check_auto_text};
};
