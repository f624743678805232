#pragma once
#include "Familien/Pontor/Zugang.h"
// The button dialog of the interface-device buttons: texts, TrueType font,
// font colour (the colour of the font picker) and alignment of the inactive
// and the active state, the auto-text flag, and the colour scheme with a
// preview of each state drawn in the chosen fonts.
#include "Familien/Pontor/Pontor_button_prop.h"
#include <wx/bmpbndl.h>
#include <wx/colour.h>
#include <wx/font.h>

class wxColourData;

class MyPontor_button_prop : public Pontor_button_prop
{
public:
    // The parent is not passed on: the dialog has none.
    explicit MyPontor_button_prop(wxWindow* parent);
    ~MyPontor_button_prop() override;

    // User-defined scheme: inactive background and gradient, active
    // background and gradient. Invalid until the object assigns them.
    wxColour m_button1_farbe1;
    wxColour m_button1_farbe2;
    wxColour m_button2_farbe1;
    wxColour m_button2_farbe2;
    // Colours of the preview picture being drawn.
    wxColour m_preview_farbe1;
    wxColour m_preview_farbe2;

    void set_Text(const wxString& t);
    void set_Text2(const wxString& t);
    wxString get_Text() const;
    wxString get_Text2() const;
    void set_font(const wxFont& f);
    void set_font_aktiv(const wxFont& f);
    wxFont get_font() const;
    wxFont get_font_aktiv() const;
    void set_font_colour(const wxColour& c);
    void set_font_colour_aktiv(const wxColour& c);
    wxColour get_font_colour() const;
    wxColour get_font_colour_aktiv() const;
    // 0 left, 1 right, 2 centred; another code leaves no selection (-1).
    void set_align(int a);
    void set_align_aktiv(int a);
    int get_align() const;
    int get_align_aktiv() const;
    void set_auto_text(bool flag);
    bool get_auto_text() const;
    // 0 none, 1 standard, 2 user-defined; other codes change nothing.
    void set_farbschema(int code);
    int get_farbschema() const;
    // Limit of both text fields and the hint beside them. A text longer than
    // the limit that is already in a field is kept whole.
    void set_Text_max_length(int n);
    // One-state buttons: one text row and the inactive column only.
    void hide_aktiv_controls();
    // Redraws both standard previews and both custom colour buttons.
    void update_preview();
    // The preview picture of one state, 250 x 30 logical pixels.
    wxBitmapBundle draw_preview(const wxString& text, const wxFont& font, const wxColour& farbe,
                                int align);
    void load_custom_colours(wxColourData& daten);
    void save_custom_colour(int index, const wxColour& farbe, wxColourData& daten);

protected:
    void on_auto_text(wxCommandEvent& event) override;
    void on_Text(wxCommandEvent& event) override;
    void on_Text2(wxCommandEvent& event) override;
    void on_font(wxFontPickerEvent& event) override;
    void on_font_aktiv(wxFontPickerEvent& event) override;
    void on_align(wxCommandEvent& event) override;
    void on_align_aktiv(wxCommandEvent& event) override;
    void on_standard_farbschema(wxCommandEvent& event) override;
    void on_benutzer_farbschema(wxCommandEvent& event) override;
    void on_custom_colour(wxCommandEvent& event) override;
    void on_custom_colour_aktiv(wxCommandEvent& event) override;
    void on_kein_farbschema(wxCommandEvent& event);

private:
    void waehle_schema(int code);
    // The preview of one state in the current preview colours.
    wxBitmapBundle zustand_vorschau(bool aktiv);
    void waehle_eigene_farben(wxColour& farbe1, wxColour& farbe2, bool aktiv);
};
