#pragma once
// The touch-display plain-text dialog: fills the font list by its mode (0 the
// five touch sizes, 1 the controller fonts, else none) and exchanges RGB565
// colours, the font number, the alignment and the text with the object.
#include "Dialoge/Generiert/txt_prop.h"
#include "Dialoge/Steuerwerte.h"
#include "font/GlyphCache.h"

class Mytxt_prop : public txt_prop
{
public:
    Mytxt_prop(int font_mode, wxWindow* parent);
    ~Mytxt_prop() override;

    void set_font_colour(int rgb565);
    void set_back_colour(int rgb565);
    void set_font_size(int nr);
    void set_align(int a);
    void set_Text(const wxString& text);
    void set_Text_max_length(int n);
    void focus_Text();
    int get_font_colour() const;
    int get_back_colour() const;
    // The font number of the selection; -1 without a selection.
    int get_font_size() const;
    int get_align() const;
    // The field; a single blank when it is empty.
    wxString get_Text() const;
    int get_font_mode() const { return font_mode; }

private:
    void on_font_transparent(wxCommandEvent& event);
    void on_back_transparent(wxCommandEvent& event);

    int font_mode;
    GlyphFontNames font_names;
    // An alignment without an entry selects none and is given back until the user picks one.
    Listenwert align{choice_align, Listenindizes(int(choice_align->GetCount()))};
};
