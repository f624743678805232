#pragma once
#include "Familien/Pontor/Zugang.h"
// The property dialog of the interface-device texts, values and links. The
// font lives in a font-data record that the toolkit's font dialog replaces;
// underline comes from its own box. The background picker is usable only
// while "transparent" is clear. The modes hide and relabel rows for plain
// texts, link texts, URLs and links with both. The opening object fills it
// and reads it back.
#include "Familien/Pontor/Fenster/Pontor_Obj_prop.h"
#include "Dialoge/Steuerwerte.h"
#include <wx/fontdata.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <initializer_list>

class MyPontor_Obj_prop : public Pontor_Obj_prop
{
public:
    explicit MyPontor_Obj_prop(wxWindow* parent);
    ~MyPontor_Obj_prop() override = default;

    void focus_Text();
    // Initial and chosen font of the font dialog; ticks "Unterstrichen" for an underlined font.
    void set_font(const wxFont& f);
    void set_font_colour(const wxColour& c);
    // 0 left, 1 right, 2 centre; another code leaves no selection (-1).
    void set_align(const int& a);
    void set_newTab(const int& v);
    // Non-zero ticks the box and disables the background picker.
    void set_transparent(const int& v);
    void set_back_colour(const wxColour& c);
    void set_show_unit(const int& v);
    void show_unit_control(bool zeigen);

    // The text row; a single blank when prefix, text and suffix are all empty.
    wxString get_Text() const;
    // The chosen font (the GUI font when none was chosen) with the underline of the box.
    wxFont get_font() const;
    wxColour get_font_colour() const;
    int get_align() const;
    // The alignment chosen; while the list shows none, the one handed in.
    int get_Ausrichtung() const { return ausrichtung.get(); }
    // The three flags: the stored number until the user changes its box, then 1 or 0.
    int get_transparent() const { return transparent.get(); }
    int get_newTab() const { return newTab.get(); }
    wxColour get_back_colour() const;
    int get_show_unit() const { return einheit.get(); }

    // Plain text: the row "Text:" only.
    void set_dialog_mode_text(int text_max);
    // URL only: no format group, the URL row and the new-tab box.
    void set_dialog_mode_url(int url_max);
    // Link text only.
    void set_dialog_mode_linktext(int text_max);
    // Link text, URL and the new-tab box.
    void set_dialog_mode_link(int text_max, int url_max);

    // For tests.
    wxTextCtrl* get_VorText_Feld() const { return text_VorText; }
    wxTextCtrl* get_Text_Feld() const { return text_Text; }
    wxTextCtrl* get_NachText_Feld() const { return text_NachText; }
    wxStaticText* get_Text_Label() const { return label_Text; }
    wxStaticText* get_NachText_Label() const { return label_NachText; }
    wxCheckBox* get_Transparent_Box() const { return check_transparent; }
    wxCheckBox* get_Unterstrichen_Box() const { return check_underline; }
    wxCheckBox* get_Einheit_Box() const { return check_show_unit; }
    wxCheckBox* get_newTab_Box() const { return check_newTab; }
    wxColourPickerCtrl* get_Hintergrund_Wahl() const { return picker_back_colour; }
    wxStaticBox* get_Format_Gruppe() const;
    const wxFontData& get_font_data() const { return font_data; }
    // Takes the record a font dialog ended with OK on (its chosen font).
    void take_font_dialog_data(const wxFontData& daten) { font_data = daten; }

protected:
    void on_font_button(wxCommandEvent& event) override;
    void on_update_back_colour(wxUpdateUIEvent& event) override;
    void on_transparent(wxCommandEvent& event) override;
    void on_OK(wxCommandEvent& event) override;

private:
    void neu_anordnen();
    static void verberge(std::initializer_list<wxWindow*> fenster);

    wxFontData font_data;
    Ankreuzwert transparent{check_transparent}, newTab{check_newTab}, einheit{check_show_unit};
    Listenwert ausrichtung{choice_align, Listenindizes(int(choice_align->GetCount()))};
};
