#pragma once
// The touch-display text and value dialog: colours of both states (RGB565,
// 0xFE7F transparent), touch font size, alignment, prefix, test text and
// suffix, unit box and, for values, the decimals.
#include "Dialoge/Generiert/Obj_prop.h"
#include "Dialoge/Steuerwerte.h"

class MyObj_prop : public Obj_prop
{
public:
    explicit MyObj_prop(wxWindow* parent);
    ~MyObj_prop() override;

    void set_font_colour(int v);
    void set_back_colour(int v);
    void set_font_colour_a(int v);
    void set_back_colour_a(int v);
    int get_font_colour() const;
    int get_back_colour() const;
    int get_font_colour_a() const;
    int get_back_colour_a() const;
    // Touch size code 0..4; any other code leaves the list without a selection.
    void set_font_size(int code);
    // The code of the selection; -1 without one.
    int get_font_size() const;
    // A value without an entry (alignment or decimals) selects none and is
    // given back until the user picks an item, so that OK without an edit
    // keeps it.
    void set_align(int a);
    int get_align() const;
    // -1 automatic, 0..5: the item decimals + 1.
    void set_numb_comma(int stellen);
    int get_numb_comma() const;
    // The test text; a single blank when prefix, test text and suffix are all empty.
    wxString get_Text() const;
    void set_show_unit(int v) { einheit.set(v); }
    // The stored flag until the user changes the box, then 1 or 0.
    int get_show_unit() const { return einheit.get(); }
    void show_value_controls(bool show);

private:
    Ankreuzwert einheit{check_show_unit};
    Listenwert align{choice_align, Listenindizes(int(choice_align->GetCount()))};
    Listenwert numb_comma{choice_numb_comma, {-1, 0, 1, 2, 3, 4, 5}};
    void on_transparent_font_colour(wxCommandEvent& event);
    void on_transparent_back_colour(wxCommandEvent& event);
    void on_transparent_font_colour_a(wxCommandEvent& event);
    void on_transparent_back_colour_a(wxCommandEvent& event);
};
