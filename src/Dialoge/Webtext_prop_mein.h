#pragma once
// The property dialogs of the web texts. MyQuendel_Obj_prop serves the
// logger's online-schema texts and values (with "Einheit automatisch
// anzeigen"; a free text gets one text row of up to 128 characters);
// MyOriel_Mon_Obj_prop the web-monitoring texts and values (analog or
// digital; reduced for plain texts, long texts and links). Both keep the
// background picker usable only while "transparent" is clear, and choosing a
// font moves the focus to OK. The opening object fills them and reads them back.
#include "Dialoge/Generiert/Webtext_prop.h"
#include "Basis/Textfeldgrenze.h"
#include "Dialoge/Steuerwerte.h"

class Webtext_prop_mein : public Webtext_prop
{
public:
    Webtext_prop_mein(wxWindow* parent, Art art, const wxSize& size);
    ~Webtext_prop_mein() override;

    void set_font(const wxFont& f)
    {
        picker_font->SetSelectedFont(f);
        passe_an_Schriftnamen_an();
    }
    void set_font_colour(const wxColour& c) { picker_font->SetSelectedColour(c); }
    // An alignment without an entry selects none and is given back until the user picks one.
    void set_align(int v) { align.set(v); }
    // Ticks the box and disables the background picker for a non-zero flag.
    void set_transparent(uint32_t v);
    void set_back_colour(const wxColour& c) { picker_back_colour->SetColour(c); }

    // The test text; a single blank when prefix, text and suffix are all empty.
    wxString get_Text() const;
    wxFont get_font() const { return picker_font->GetSelectedFont(); }
    wxColour get_font_colour() const { return picker_font->GetSelectedColour(); }
    int get_align() const { return align.get(); }
    // The stored flag until the user changes the box, then 1 or 0.
    int get_transparent() const { return transparent.get(); }
    wxColour get_back_colour() const { return picker_back_colour->GetColour(); }

    // For tests.
    wxCheckBox* get_Transparent_Box() const { return check_transparent; }
    wxColourPickerCtrl* get_Hintergrund_Wahl() const { return picker_back_colour; }
    wxFontPickerCtrl* get_Schrift_Wahl() const { return picker_font; }
    wxChoice* get_Ausrichtung_Wahl() const { return choice_align; }
    wxTextCtrl* get_VorText_Feld() const { return text_VorText; }
    wxTextCtrl* get_Text_Feld() const { return text_Text; }
    wxTextCtrl* get_NachText_Feld() const { return text_NachText; }
    wxStaticText* get_Text_Label() const { return label_Text; }
    wxStaticText* get_NachText_Label() const { return label_NachText; }
    wxButton* get_OK() const { return button_OK; }

protected:
    void on_font_changed(wxFontPickerEvent& event) override;
    // Hides the prefix and suffix rows and relabels the text row "Text:".
    void nur_Text();

private:
    Ankreuzwert transparent{check_transparent};
    Listenwert align{choice_align, Listenindizes(int(choice_align->GetCount()))};
    void on_back_transparent(wxCommandEvent& event);
};

class MyQuendel_Obj_prop : public Webtext_prop_mein
{
public:
    explicit MyQuendel_Obj_prop(wxWindow* parent);

    void set_show_unit(int v) { einheit.set(v); }
    // The stored flag until the user changes the box, then 1 or 0.
    int get_show_unit() const { return einheit.get(); }
    // A free text: one row "Text:" of at most `laenge` characters, the dialog refitted.
    void set_dialog_mode_text(int laenge);
    void focus_Text();

    wxCheckBox* get_Einheit_Box() const { return check_show_unit; }

private:
    Ankreuzwert einheit{check_show_unit};
};

class MyOriel_Mon_Obj_prop : public Webtext_prop_mein
{
public:
    explicit MyOriel_Mon_Obj_prop(wxWindow* parent);

    // 0 analog, 1 digital; another kind selects none and is given back until the user picks one.
    void set_Analog_Digital(int v) { analog_digital.set(v); }
    int get_Analog_Digital() const { return analog_digital.get(); }
    // A plain text (32 characters), a long text (128) or a link (text and target).
    void set_dialog_mode_text();
    void set_dialog_mode_text128();
    void set_dialog_mode_link();

    wxChoice* get_Typ_Wahl() const { return choice_Analog_Digital; }

private:
    Listenwert analog_digital{choice_Analog_Digital, Listenindizes(int(choice_Analog_Digital->GetCount()))};
};
