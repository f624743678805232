#pragma once
#include "Familien/Pontor/Zugang.h"
// The button dialog of the interface-device buttons: texts, TrueType font,
// font colour (the colour of the font picker) and alignment of the inactive
// and the active state, the auto-text flag, and the colour scheme with a
// preview of each state drawn in the chosen fonts.
#include "Dialoge/Knopfdialog_Ablauf.h"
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
    // The preview picture of one state, 250 x 30 logical pixels.
    wxBitmapBundle draw_preview(const wxString& text, const wxFont& font, const wxColour& farbe, int align);

protected:
    void on_font(wxFontPickerEvent& event) override;
    void on_font_aktiv(wxFontPickerEvent& event) override;
    wxBitmapBundle zustand_vorschau(bool aktiv) override;
    void verberge_Schrift_aktiv() override;
};
