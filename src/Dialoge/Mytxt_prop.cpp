#include "Dialoge/Mytxt_prop.h"
#include "Basis/Textfeldgrenze.h"
#include "Dialoge/Touchgroessen.h"
#include "Dialoge/RGB565_Farbwahl.h"
#include "Basis/uebersetzt.h"
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/textctrl.h>

Mytxt_prop::Mytxt_prop(int mode, wxWindow* parent)
    : txt_prop(parent, wxID_ANY, uebersetzt("Eigenschaften"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER),
      font_mode(mode)
{
    GlyphCache::init_font_names(&font_names);
    choice_font_size->Clear();
    if (font_mode == 0) {
        fuelle_Touchgroessen(choice_font_size);
    } else if (font_mode == 1) {
        wxArrayString namen;
        GlyphCache::add_controller_font_names(&font_names, namen);
        if (!namen.empty())
            choice_font_size->Append(namen);
    }
    check_font_transparent->Bind(wxEVT_CHECKBOX, &Mytxt_prop::on_font_transparent, this);
    check_back_transparent->Bind(wxEVT_CHECKBOX, &Mytxt_prop::on_back_transparent, this);
    button_ok->SetFocus();
}

Mytxt_prop::~Mytxt_prop()
{
    check_font_transparent->Unbind(wxEVT_CHECKBOX, &Mytxt_prop::on_font_transparent, this);
    check_back_transparent->Unbind(wxEVT_CHECKBOX, &Mytxt_prop::on_back_transparent, this);
}

void Mytxt_prop::on_font_transparent(wxCommandEvent& event)
{
    picker_font_colour->Enable(event.GetInt() == 0);
}

void Mytxt_prop::on_back_transparent(wxCommandEvent& event)
{
    picker_back_colour->Enable(event.GetInt() == 0);
}

void Mytxt_prop::set_font_colour(int v)
{
    setze_RGB565(picker_font_colour, check_font_transparent, v);
}

void Mytxt_prop::set_back_colour(int v)
{
    setze_RGB565(picker_back_colour, check_back_transparent, v);
}

int Mytxt_prop::get_font_colour() const
{
    return lese_RGB565(picker_font_colour, check_font_transparent);
}

int Mytxt_prop::get_back_colour() const
{
    return lese_RGB565(picker_back_colour, check_back_transparent);
}

void Mytxt_prop::set_font_size(int c)
{
    if (font_mode == 0) {
        waehle_Touchgroesse(choice_font_size, c);
        return;
    }
    if (font_mode != 1)
        return;
    // A font without a place in the controller list (the touch sizes among
    // them) shows no selection, so OK without an edit keeps it.
    int pos = wxNOT_FOUND;
    if (c >= 0 && c < GLYPH_FONT_COUNT)
        pos = font_names.controller_order[c];
    choice_font_size->SetSelection(pos >= 0 && pos < static_cast<int>(choice_font_size->GetCount())
                                       ? pos
                                       : wxNOT_FOUND);
}

int Mytxt_prop::get_font_size() const
{
    const int s = choice_font_size->GetSelection();
    if (font_mode == 1)
        return s == wxNOT_FOUND ? -1 : GlyphCache::get_controller_font_by_index(&font_names, s);
    return lese_Touchgroesse(choice_font_size);
}

void Mytxt_prop::set_align(int a)
{
    align.set(a);
}

int Mytxt_prop::get_align() const
{
    return align.get();
}

void Mytxt_prop::set_Text(const wxString& text)
{
    setze_Feldtext(text_Text, text);
}

void Mytxt_prop::set_Text_max_length(int n)
{
    begrenze_Textfeld(text_Text, n);
}

void Mytxt_prop::focus_Text()
{
    text_Text->SetFocus();
    text_Text->SetInsertionPointEnd();
}

wxString Mytxt_prop::get_Text() const
{
    const wxString t = text_Text->GetValue();
    return t.empty() ? wxString(" ") : t;
}
