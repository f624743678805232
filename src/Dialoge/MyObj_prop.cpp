/*
 * Connects the controls of the touch text and value dialog with the stored numbers of the object.
 * Each of the four colours pairs a picker with a "transparent" box: the setters and getters treat
 * the pair as one RGB565 value, and the box handlers keep the picker disabled while its box is
 * ticked. Alignment and decimals go through Listenwert members, which keep a value that has no
 * list entry.
 */
#include "Dialoge/MyObj_prop.h"
#include "Basis/Textfeldgrenze.h"
#include "Dialoge/Touchgroessen.h"
#include "Dialoge/RGB565_Farbwahl.h"
#include "Basis/uebersetzt.h"
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

MyObj_prop::MyObj_prop(wxWindow* parent)
    : Obj_prop(parent, wxID_ANY, uebersetzt("Eigenschaften"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    // The Listenwert members are built before this body runs, and align counts the items of
    // choice_align at that point. Items added to that list here would be unknown to it.
    label_numb_comma->SetLabel(label_numb_comma->GetLabel() + ":");
    // Clearing first leaves only the touch sizes in the list.
    choice_font_size->Clear();
    fuelle_Touchgroessen(choice_font_size);
    // The decimals row stays hidden until show_value_controls(true), so a plain text never shows
    // it.
    sizer_numb_comma->ShowItems(false);
    check_font_transparent->Bind(wxEVT_CHECKBOX, &MyObj_prop::on_transparent_font_colour, this);
    check_back_transparent->Bind(wxEVT_CHECKBOX, &MyObj_prop::on_transparent_back_colour, this);
    check_font_transparent_a->Bind(wxEVT_CHECKBOX, &MyObj_prop::on_transparent_font_colour_a, this);
    check_back_transparent_a->Bind(wxEVT_CHECKBOX, &MyObj_prop::on_transparent_back_colour_a, this);
    button_ok->SetFocus();
}

MyObj_prop::~MyObj_prop()
{
    // Each Unbind must repeat the event type, method and object of its Bind, or the handler is not
    // found.
    check_font_transparent->Unbind(wxEVT_CHECKBOX, &MyObj_prop::on_transparent_font_colour, this);
    check_back_transparent->Unbind(wxEVT_CHECKBOX, &MyObj_prop::on_transparent_back_colour, this);
    check_font_transparent_a->Unbind(wxEVT_CHECKBOX, &MyObj_prop::on_transparent_font_colour_a,
                                     this);
    check_back_transparent_a->Unbind(wxEVT_CHECKBOX, &MyObj_prop::on_transparent_back_colour_a,
                                     this);
}

void MyObj_prop::on_transparent_font_colour(wxCommandEvent& e)
{
    // A checkbox event carries 1 when ticked and 0 when cleared, so clearing the box makes the
    // picker usable again. The three handlers below do the same for their own pairs.
    picker_font_colour->Enable(e.GetInt() == 0);
}
void MyObj_prop::on_transparent_back_colour(wxCommandEvent& e)
{
    picker_back_colour->Enable(e.GetInt() == 0);
}
void MyObj_prop::on_transparent_font_colour_a(wxCommandEvent& e)
{
    picker_font_colour_a->Enable(e.GetInt() == 0);
}
void MyObj_prop::on_transparent_back_colour_a(wxCommandEvent& e)
{
    picker_back_colour_a->Enable(e.GetInt() == 0);
}

void MyObj_prop::set_font_colour(int v)
{
    setze_RGB565(picker_font_colour, check_font_transparent, v);
}
void MyObj_prop::set_back_colour(int v)
{
    // The box must be the one belonging to this picker, and get_back_colour has to name the same
    // pair, or a transparent value would not come back.
    setze_RGB565(picker_back_colour, check_back_transparent, v);
}
void MyObj_prop::set_font_colour_a(int v)
{
    setze_RGB565(picker_font_colour_a, check_font_transparent_a, v);
}
void MyObj_prop::set_back_colour_a(int v)
{
    setze_RGB565(picker_back_colour_a, check_back_transparent_a, v);
}
int MyObj_prop::get_font_colour() const
{
    return lese_RGB565(picker_font_colour, check_font_transparent);
}
int MyObj_prop::get_back_colour() const
{
    return lese_RGB565(picker_back_colour, check_back_transparent);
}
int MyObj_prop::get_font_colour_a() const
{
    return lese_RGB565(picker_font_colour_a, check_font_transparent_a);
}
int MyObj_prop::get_back_colour_a() const
{
    return lese_RGB565(picker_back_colour_a, check_back_transparent_a);
}

void MyObj_prop::set_font_size(int code)
{
    waehle_Touchgroesse(choice_font_size, code);
}

int MyObj_prop::get_font_size() const
{
    return lese_Touchgroesse(choice_font_size);
}

void MyObj_prop::set_align(int a)
{
    align.set(a);
}
int MyObj_prop::get_align() const
{
    return align.get();
}

void MyObj_prop::set_numb_comma(int stellen)
{
    // -1 shows item 0 and 2 decimals show item 3; a value such as 7 selects nothing but is still
    // returned by get_numb_comma.
    numb_comma.set(stellen);
}
int MyObj_prop::get_numb_comma() const
{
    return numb_comma.get();
}

wxString MyObj_prop::get_Text() const
{
    // The blank stands in only if all three texts are empty; with a prefix "T=" an empty test text
    // is returned as it is.
    if (text_Text->GetValue().empty() && text_VorText->GetValue().empty() &&
        text_NachText->GetValue().empty())
        return " ";
    return text_Text->GetValue();
}
void MyObj_prop::show_value_controls(bool show)
{
    // This call only reveals the row: false changes nothing and does not hide a row already shown.
    if (show)
        sizer_numb_comma->ShowItems(true);
}
