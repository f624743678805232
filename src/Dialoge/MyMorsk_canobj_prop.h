#pragma once
// The property dialog of the controller text (mode 0), bus value (1) and file
// selector (2 function overview, 3 function data), and of the text pages'
// text and link lines (4) and value lines (5). The mode picks the font list
// and the rows shown; the accessors convert the objects' stored forms.
#include "Dialoge/Generiert/Morsk_canobj_prop.h"
#include "Dialoge/Steuerwerte.h"
#include "font/GlyphCache.h"

class wxCommandEvent;

class MyMorsk_canobj_prop : public Morsk_canobj_prop
{
public:
    // The parent is not passed on: the dialog has none.
    explicit MyMorsk_canobj_prop(wxWindow* parent);
    ~MyMorsk_canobj_prop() override;

    // Call once, first: the font list is not cleared.
    void set_dialog_mode(int mode);
    int get_dialog_mode() const { return dialog_mode; }

    // RGB565; 0xFE7F (transparent) disables the font picker and is given back
    // as it was, since the dialog offers no way to change it.
    void set_font_colour(int rgb565);
    int get_font_colour() const;
    // RGB565; 0xFE7F ticks "transparent". A picked colour that packs to
    // 0xFE7F is given back as 0xFE80.
    void set_back_colour(int rgb565);
    int get_back_colour() const;
    // A font without a place in the mode's list leaves no selection; the
    // getter then gives -1 and the object keeps its font.
    void set_font_size(int font_id);
    int get_font_size() const;
    void set_align(int align);
    int get_align() const;
    wxString get_Text() const;
    // -1 automatic, 0..5 decimals.
    void set_numb_comma(int n);
    int get_numb_comma() const;
    void set_show_unit(int v);
    // The stored flag until the user changes the box, then 1 or 0.
    int get_show_unit() const { return einheit.get(); }
    // Only 1 ticks the box; the stored flag until the user changes it, then 1 or 0.
    void set_lang_dep(int v);
    int get_lang_dep() const { return sprachabhaengig.get(); }
    // Node and subindex as "%02x", index as "%04x"; an unset -1 reads back
    // as -1, and a field that does not read as hexadecimal gives back the
    // value that was set.
    void set_can_knoten(int v);
    void set_can_index(int v);
    void set_can_subindex(int v);
    int get_can_knoten() const;
    int get_can_index() const;
    int get_can_subindex() const;
    // The node choice is enabled exactly while "Knoten auswählen" is chosen.
    void update_node_enable();
    void focus_Text();

protected:
    virtual void on_transparent(wxCommandEvent& event);
    void on_nodeMode(wxCommandEvent& event);

private:
    Ankreuzwert einheit{check_show_unit}, sprachabhaengig{check_lang_dep};
    int dialog_mode = -1;
    GlyphFontNames font_names;
    int knoten_gesetzt = -1;
    int index_gesetzt = -1;
    int subindex_gesetzt = -1;
};
