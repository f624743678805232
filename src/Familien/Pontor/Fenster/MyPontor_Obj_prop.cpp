#include "Familien/Pontor/Fenster/MyPontor_Obj_prop.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/Textzeilen.h"
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/fontdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

MyPontor_Obj_prop::MyPontor_Obj_prop(wxWindow* parent)
    : Pontor_Obj_prop(parent, wxID_ANY, uebersetzt("Eigenschaften"), wxDefaultPosition,
                      wxSize(-1, -1), wxDEFAULT_DIALOG_STYLE)
{
    button_OK->SetFocus();
    check_newTab->Hide();
}

void MyPontor_Obj_prop::focus_Text()
{
    fokus_am_Ende(text_Text);
}

void MyPontor_Obj_prop::set_font(const wxFont& f)
{
    font_data.SetInitialFont(f);
    font_data.SetChosenFont(f);
    check_underline->SetValue(f.GetUnderlined());
}

void MyPontor_Obj_prop::set_font_colour(const wxColour& c)
{
    picker_font_colour->SetColour(c);
}

void MyPontor_Obj_prop::set_align(const int& a)
{
    ausrichtung.set(a);
}

void MyPontor_Obj_prop::set_newTab(const int& v)
{
    newTab.set(v);
}

void MyPontor_Obj_prop::set_transparent(const int& v)
{
    transparent.set(v);
    picker_back_colour->Enable(v == 0);
}

void MyPontor_Obj_prop::set_back_colour(const wxColour& c)
{
    picker_back_colour->SetColour(c);
}

void MyPontor_Obj_prop::set_show_unit(const int& v)
{
    einheit.set(v);
}

void MyPontor_Obj_prop::show_unit_control(bool zeigen)
{
    check_show_unit->Show(zeigen);
}

wxString MyPontor_Obj_prop::get_Text() const
{
    return Text_oder_Leerzeichen(text_VorText, text_Text, text_NachText);
}

wxFont MyPontor_Obj_prop::get_font() const
{
    const wxFont gewaehlt = font_data.GetChosenFont();
    const wxString desc = gewaehlt.IsOk() ? gewaehlt.GetNativeFontInfoDesc() : wxString();
    wxFont f = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (!desc.empty())
        f.SetNativeFontInfo(desc);
    f.SetUnderlined(check_underline->GetValue());
    return f;
}

wxColour MyPontor_Obj_prop::get_font_colour() const
{
    return picker_font_colour->GetColour();
}

int MyPontor_Obj_prop::get_align() const
{
    return choice_align->GetSelection();
}

wxColour MyPontor_Obj_prop::get_back_colour() const
{
    return picker_back_colour->GetColour();
}

wxStaticBox* MyPontor_Obj_prop::get_Format_Gruppe() const
{
    return sizer_textformatierung->GetStaticBox();
}

// ---- modes ----

void MyPontor_Obj_prop::neu_anordnen()
{
    Layout();
    sizer_main->Fit(this);
}

void MyPontor_Obj_prop::verberge(std::initializer_list<wxWindow*> fenster)
{
    for (wxWindow* w : fenster)
        w->Hide();
}

void MyPontor_Obj_prop::set_dialog_mode_text(int text_max)
{
    verberge({label_VorText, text_VorText, label_NachText, text_NachText, check_show_unit,
              check_newTab});
    label_Text->SetLabel(uebersetzt("Text:"));
    begrenze_Textfeld(text_Text, text_max);
    neu_anordnen();
}

void MyPontor_Obj_prop::set_dialog_mode_url(int url_max)
{
    // The whole format group goes: its box and every control in it.
    sizer_main->Hide(sizer_textformatierung, true);
    sizer_textformatierung->GetStaticBox()->Hide();
    verberge({label_VorText, text_VorText, label_Text, text_Text, check_show_unit});
    label_NachText->SetLabel(uebersetzt("URL (http://... ):"));
    begrenze_Textfeld(text_NachText, url_max);
    check_newTab->Show();
    neu_anordnen();
}

void MyPontor_Obj_prop::set_dialog_mode_linktext(int text_max)
{
    verberge({label_VorText, text_VorText, label_NachText, text_NachText, check_show_unit,
              check_newTab});
    label_Text->SetLabel(uebersetzt("Linktext") + ":");
    begrenze_Textfeld(text_Text, text_max);
    neu_anordnen();
}

void MyPontor_Obj_prop::set_dialog_mode_link(int text_max, int url_max)
{
    verberge({label_VorText, text_VorText, check_show_unit});
    label_NachText->SetLabel(uebersetzt("URL (http://... ):"));
    label_Text->SetLabel(uebersetzt("Linktext") + ":");
    begrenze_Textfeld(text_NachText, url_max);
    begrenze_Textfeld(text_Text, text_max);
    check_newTab->Show();
    neu_anordnen();
}

// ---- handlers ----

void MyPontor_Obj_prop::on_font_button(wxCommandEvent&)
{
    font_data.EnableEffects(false);
    wxFontDialog dlg(nullptr, font_data);
    dlg.Layout();
    dlg.Fit();
    if (dlg.ShowModal() == wxID_OK)
        take_font_dialog_data(dlg.GetFontData());
    button_OK->SetFocus();
}

void MyPontor_Obj_prop::on_update_back_colour(wxUpdateUIEvent&)
{
    picker_back_colour->Enable(!check_transparent->GetValue());
}

void MyPontor_Obj_prop::on_transparent(wxCommandEvent& event)
{
    picker_back_colour->Enable(event.GetInt() == 0);
}

void MyPontor_Obj_prop::on_OK(wxCommandEvent& event)
{
    event.Skip();
}
