#pragma once
// The button dialog of the touch-display (mode 0), controller (mode 1) and
// text-page buttons (mode 2): texts, font, alignment and font colour of the
// inactive and the active state, the auto-text flag, and the colour scheme
// with a preview of each state.
#include "Dialoge/Generiert/Morsk_button_prop.h"
#include "font/GlyphCache.h"
#include <wx/bmpbndl.h>
#include <wx/colour.h>

class wxColourData;

class MyMorsk_button_prop : public Morsk_button_prop
{
public:
    // The parent is not passed on: the dialog has none.
    explicit MyMorsk_button_prop(wxWindow* parent);
    ~MyMorsk_button_prop() override;

    // User-defined scheme: inactive background and gradient, active
    // background and gradient. Invalid until the object assigns them.
    wxColour m_button1_farbe1;
    wxColour m_button1_farbe2;
    wxColour m_button2_farbe1;
    wxColour m_button2_farbe2;
    // Colours of the preview picture being drawn.
    wxColour m_preview_farbe1;
    wxColour m_preview_farbe2;

    // 0 touch sizes, 1 controller fonts, 2 text-page fonts (no colour rows,
    // no schemes). Call once: the lists are not cleared.
    void set_dialog_mode(int mode);
    int get_dialog_mode() const { return dialog_mode; }

    void set_Text(const wxString& t);
    void set_Text2(const wxString& t);
    wxString get_Text() const;
    wxString get_Text2() const;
    void set_auto_text(int flag);
    bool get_auto_text() const;
    // 0 none, 1 standard, 2 user-defined; other codes change nothing.
    void set_farbschema(int code);
    int get_farbschema() const;
    // Font code of the mode (touch size 0..4, controller font 5..22,
    // text-page font 23/24). A code with no entry in the list leaves the
    // list without a selection (mode 0: as it was).
    void set_font_size(int code);
    void set_font_size_aktiv(int code);
    // The code of the selection; -1 while the list has none.
    int get_font_size() const;
    int get_font_size_aktiv() const;
    // 0 left, 1 right, 2 centred; other codes leave no selection.
    void set_align(int a);
    void set_align_aktiv(int a);
    // -1 without a selection.
    int get_align() const;
    int get_align_aktiv() const;
    // RGB565; 0xFE7F (transparent) disables the picker, and the getter then
    // gives 0xFE7F back, since the dialog offers no way to change it.
    void set_font_colour(int rgb565);
    void set_font_colour_aktiv(int rgb565);
    int get_font_colour() const;
    int get_font_colour_aktiv() const;
    // Limit of both text fields and the hint beside them. A text longer than
    // the limit that is already in a field is kept whole.
    void set_Text_max_length(int n);
    // One-state buttons: one text row and the inactive column only.
    void hide_aktiv_controls();

    // The preview picture, 250 x 30 logical pixels.
    wxBitmapBundle draw_preview(const wxString& text, int position, const wxColour& farbe,
                                int align);
    // Redraws both standard previews and both custom colour buttons.
    void update_preview();
    // The picture of 250 x 30 logical pixels for a content scale factor f:
    // above 1 rescaled to f times its size; marked with f in every case.
    static wxBitmap skaliere_vorschau(const wxBitmap& bild, double f);
    void save_custom_colour(int index, const wxColour& farbe, wxColourData& daten);
    void load_custom_colours(wxColourData& daten);

protected:
    void on_auto_text(wxCommandEvent& event) override;
    void on_Text(wxCommandEvent& event) override;
    void on_Text2(wxCommandEvent& event) override;
    void on_font_size(wxCommandEvent& event) override;
    void on_font_size_aktiv(wxCommandEvent& event) override;
    void on_align(wxCommandEvent& event) override;
    void on_align_aktiv(wxCommandEvent& event) override;
    void on_font_colour(wxColourPickerEvent& event) override;
    void on_font_colour_aktiv(wxColourPickerEvent& event) override;
    void on_standard_farbschema(wxCommandEvent& event) override;
    void on_benutzer_farbschema(wxCommandEvent& event) override;
    void on_custom_colour(wxCommandEvent& event) override;
    void on_custom_colour_aktiv(wxCommandEvent& event) override;
    void on_kein_farbschema(wxCommandEvent& event);

private:
    void waehle_schema(int code);
    void setze_font(wxChoice* choice, int code);
    int lese_font(const wxChoice* choice) const;
    void waehle_eigene_farben(wxColour& farbe1, wxColour& farbe2, bool aktiv);
    wxFont vorschau_font(int position) const;

    int dialog_mode = -1;
    GlyphFontNames font_names;
};
