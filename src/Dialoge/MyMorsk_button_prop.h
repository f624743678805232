#pragma once
// The button dialog of the touch-display (mode 0), controller (mode 1) and
// text-page buttons (mode 2): texts, font, alignment and font colour of the
// inactive and the active state, the auto-text flag, and the colour scheme
// with a preview of each state.
#include "Dialoge/Generiert/Morsk_button_prop.h"
#include "Dialoge/Knopfdialog_Ablauf.h"
#include "font/GlyphCache.h"
#include <wx/bmpbndl.h>
#include <wx/colour.h>

class MyMorsk_button_prop : public Knopfdialog_Ablauf<Morsk_button_prop>
{
public:
    // The parent is not passed on: the dialog has none.
    explicit MyMorsk_button_prop(wxWindow* parent);

    // 0 touch sizes, 1 controller fonts, 2 text-page fonts (no colour rows,
    // no schemes). Call once: the lists are not cleared.
    void set_dialog_mode(int mode);
    int get_dialog_mode() const { return dialog_mode; }

    void set_auto_text(int flag) { Knopfdialog_Ablauf::set_auto_text(flag != 0); }
    // Font code of the mode (touch size 0..4, controller font 5..22,
    // text-page font 23/24). A code with no entry in the list leaves the
    // list without a selection (mode 0: as it was).
    void set_font_size(int code);
    void set_font_size_aktiv(int code);
    // The code of the selection; -1 while the list has none.
    int get_font_size() const;
    int get_font_size_aktiv() const;
    // RGB565; 0xFE7F (transparent) disables the picker, and the getter then
    // gives 0xFE7F back, since the dialog offers no way to change it.
    void set_font_colour(int rgb565);
    void set_font_colour_aktiv(int rgb565);
    int get_font_colour() const;
    int get_font_colour_aktiv() const;

    // The preview picture, 250 x 30 logical pixels.
    wxBitmapBundle draw_preview(const wxString& text, int position, const wxColour& farbe, int align);
    // The picture of 250 x 30 logical pixels for a content scale factor f:
    // above 1 rescaled to f times its size; marked with f in every case.
    static wxBitmap skaliere_vorschau(const wxBitmap& bild, double f);

protected:
    void on_font_size(wxCommandEvent& event) override;
    void on_font_size_aktiv(wxCommandEvent& event) override;
    void on_font_colour(wxColourPickerEvent& event) override;
    void on_font_colour_aktiv(wxColourPickerEvent& event) override;
    wxBitmapBundle zustand_vorschau(bool aktiv) override;
    void verberge_Schrift_aktiv() override;

private:
    void setze_font(wxChoice* choice, int code);
    int lese_font(const wxChoice* choice) const;
    wxFont vorschau_font(int position) const;

    int dialog_mode = -1;
    GlyphFontNames font_names;
};
