/*
 * Adapts one property dialog to six kinds of objects and converts between their stored numbers and
 * the controls. The constructor fills the lists that do not depend on the mode and hides the node
 * rows; set_dialog_mode then adds the fonts and shows or hides rows, and it must run before
 * set_font_size. Font codes pass through order tables, colours through RGB565, and node, index and
 * subindex through hexadecimal text, with the value last set kept as a fallback for unreadable
 * input.
 */
#include "Dialoge/MyMorsk_canobj_prop.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/RGB565_Farbwahl.h"
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

bool Textseite(int mode)
{
    return mode == 4 || mode == 5;
}

// Show(false) only hides a control; its value can still be set and read.
void zeige(std::initializer_list<wxWindow*> fenster, bool an)
{
    for (wxWindow* w : fenster)
        w->Show(an);
}

int lies_hex(const wxTextCtrl* feld, int gesetzt)
{
    // The range check matters where unsigned long has 64 bits: nine digits such as "100000000"
    // would otherwise be cut to 0. An unset -1 is written as "ffffffff", read as 0xFFFFFFFF and
    // turned back into -1 by the 32-bit cast.
    unsigned long v = 0;
    // Unreadable text must not move the object to address 0.
    if (!feld->GetValue().ToULong(&v, 16) || v > 0xFFFFFFFFul)
        return gesetzt;
    // Eight digits are how a negative number was written.
    return int(uint32_t(v));
}

}  // namespace

MyMorsk_canobj_prop::MyMorsk_canobj_prop(wxWindow*)
    : Morsk_canobj_prop(nullptr, wxID_ANY, uebersetzt("Eigenschaften"), wxDefaultPosition, wxSize(-1, -1),
                        wxDEFAULT_DIALOG_STYLE)
{
    GlyphCache::init_font_names(&font_names);
    label_numb_comma->SetLabel(label_numb_comma->GetLabel() + ":");
    check_transparent->Bind(wxEVT_CHECKBOX, &MyMorsk_canobj_prop::on_transparent, this);
    choice_nodeMode->Bind(wxEVT_CHOICE, &MyMorsk_canobj_prop::on_nodeMode, this);
    const wxString hinweis = wxString::Format(uebersetzt("Maximal %d Zeichen"), 15);
    label_NachText_max_length->SetLabel(hinweis);
    label_VorText_max_length->SetLabel(hinweis);
    // The order fixes the mapping of set_numb_comma: item 0 is automatic, and n decimals are item
    // n + 1.
    choice_numb_comma->Append(uebersetzt("Automatisch"));
    for (const char* z : {"0", "1", "2", "3", "4", "5"})
        choice_numb_comma->Append(z);
    // The node rows start hidden; set_dialog_mode brings them back for modes 2 and 3 only.
    sizer_node->ShowItems(false);
    zeige({text_can_knoten, text_can_index, text_can_subindex}, false);
    // The order counts: update_node_enable takes item 0 as the choice that needs a node from the
    // list.
    choice_nodeMode->Append(uebersetzt("Knoten auswählen"));
    choice_nodeMode->Append(uebersetzt("Knoten aus Funktionsdaten verwenden"));
    choice_nodeMode->Append(uebersetzt("Auf aktuelles Gerät laden"));
    choice_nodeMode->SetSelection(0);
    wxArrayString knoten;
    // Nodes start at 1 and positions at 0, so node 5 sits at position 4.
    for (int i = 1; i <= 62; ++i)
        knoten.Add(wxString::Format("%d", i));
    choice_selectedNode->Append(knoten);
    choice_selectedNode->SetSelection(0);
}

MyMorsk_canobj_prop::~MyMorsk_canobj_prop()
{
    // Unbind finds a handler only with the same event type, method and object as in Bind, so these
    // two lines must match the constructor.
    check_transparent->Unbind(wxEVT_CHECKBOX, &MyMorsk_canobj_prop::on_transparent, this);
    choice_nodeMode->Unbind(wxEVT_CHOICE, &MyMorsk_canobj_prop::on_nodeMode, this);
}

void MyMorsk_canobj_prop::set_dialog_mode(int mode)
{
    dialog_mode = mode;
    wxArrayString namen;
    if (Textseite(mode))
        GlyphCache::add_text_page_font_names(&font_names, namen);
    else
        GlyphCache::add_controller_font_names(&font_names, namen);
    if (!namen.empty())
        choice_font->Append(namen);
    const std::initializer_list<wxWindow*> vor = {label_VorText, text_VorText, label_VorText_max_length};
    const std::initializer_list<wxWindow*> nach = {label_NachText, text_NachText, label_NachText_max_length};
    const std::initializer_list<wxWindow*> komma = {label_numb_comma, choice_numb_comma, check_show_unit};
    const std::initializer_list<wxWindow*> farben = {label_font_colour, label_back_colour, picker_font_colour,
                                                     picker_back_colour, check_transparent};
    switch (mode) {
    // A text-page line is a controller text without colours, so mode 4 hides the colour controls
    // and then falls through to the hiding of mode 0.
    case 4: zeige(farben, false); [[fallthrough]];
    case 0:
        zeige(vor, false);
        label_Text->SetLabel(uebersetzt("Text:"));
        zeige(nach, false);
        zeige(komma, false);
        break;
    case 2:
    case 3:
        zeige(vor, false);
        zeige(nach, false);
        zeige(komma, false);
        zeige({label_Text, text_Text}, false);
        // ShowItems(true) shows every item of the sizer, so mode 2 has to hide the node choices
        // after it, not before. Mode 3 keeps them.
        sizer_node->ShowItems(true);
        if (mode == 2)
            zeige({choice_nodeMode, choice_selectedNode}, false);
        break;
    case 5: zeige(farben, false); break;
    // Mode 1 hides nothing more: it shows all rows except the node rows hidden by the constructor.
    default: break;
    }
    Layout();
    GetSizer()->Fit(this);
}

// ---- colours ----

void MyMorsk_canobj_prop::set_font_colour(int v)
{
    if (v == RGB565_TRANSPARENT) {
        picker_font_colour->Enable(false);
        return;
    }
    picker_font_colour->Enable(true);
    picker_font_colour->SetColour(RGB565_zu_Farbe(v));
}

int MyMorsk_canobj_prop::get_font_colour() const
{
    if (!picker_font_colour->IsEnabled())
        return RGB565_TRANSPARENT;
    const int v = Farbe_zu_RGB565(picker_font_colour->GetColour());
    // An enabled picker must never yield the transparent code, or the text would vanish: a colour
    // that packs to 0xFE7F becomes 0xFE80.
    return v == RGB565_TRANSPARENT ? RGB565_TRANSPARENT + 1 : v;
}

void MyMorsk_canobj_prop::set_back_colour(int v)
{
    setze_RGB565(picker_back_colour, check_transparent, v);
}

int MyMorsk_canobj_prop::get_back_colour() const
{
    return lese_RGB565(picker_back_colour, check_transparent);
}

void MyMorsk_canobj_prop::on_transparent(wxCommandEvent& event)
{
    picker_back_colour->Enable(!event.IsChecked());
}

// ---- font and alignment ----

void MyMorsk_canobj_prop::set_font_size(int id)
{
    // Two checks guard the selection: the code must lie inside the order table before it is used
    // as an index, and the position found must exist in the list. If either fails, nothing is
    // selected.
    int pos = wxNOT_FOUND;
    if (id >= 0 && id < GLYPH_FONT_COUNT)
        pos = Textseite(dialog_mode) ? font_names.text_page_order[id] : font_names.controller_order[id];
    choice_font->SetSelection(pos >= 0 && pos < int(choice_font->GetCount()) ? pos : wxNOT_FOUND);
}

int MyMorsk_canobj_prop::get_font_size() const
{
    const int p = choice_font->GetSelection();
    if (p == wxNOT_FOUND)
        return -1;
    return Textseite(dialog_mode) ? GlyphCache::get_text_page_font_by_index(&font_names, p)
                                  : GlyphCache::get_controller_font_by_index(&font_names, p);
}

void MyMorsk_canobj_prop::set_align(int a)
{
    // An alignment outside the list clears the selection, and get_align then gives wxNOT_FOUND.
    choice_align->SetSelection(a >= 0 && a < int(choice_align->GetCount()) ? a : wxNOT_FOUND);
}

int MyMorsk_canobj_prop::get_align() const
{
    return choice_align->GetSelection();
}

// ---- texts ----

wxString MyMorsk_canobj_prop::get_Text() const
{
    return text_Text->GetValue();
}

void MyMorsk_canobj_prop::focus_Text()
{
    text_Text->SetFocus();
    text_Text->SetInsertionPointEnd();
}

// ---- value and file selector ----

void MyMorsk_canobj_prop::set_numb_comma(int n)
{
    // -1 (automatic) selects item 0, and 3 decimals select item 4.
    const int pos = n + 1;
    choice_numb_comma->SetSelection(pos >= 0 && pos < int(choice_numb_comma->GetCount()) ? pos : wxNOT_FOUND);
}

int MyMorsk_canobj_prop::get_numb_comma() const
{
    return choice_numb_comma->GetSelection() - 1;
}

void MyMorsk_canobj_prop::set_show_unit(int v)
{
    einheit.set(v);
}

void MyMorsk_canobj_prop::set_lang_dep(int v)
{
    // The tick is passed apart from the stored value: a flag of 2 is kept as 2 but shows a clear
    // box.
    sprachabhaengig.set(v, v == 1);
}

void MyMorsk_canobj_prop::set_can_knoten(int v)
{
    // The number is remembered beside the text so that lies_hex can return it when the field
    // becomes unreadable. The width in the format is a minimum: 5 becomes "05" and 300 becomes
    // "12c".
    knoten_gesetzt = v;
    text_can_knoten->ChangeValue(wxString::Format("%02x", unsigned(v)));
}

void MyMorsk_canobj_prop::set_can_index(int v)
{
    index_gesetzt = v;
    text_can_index->ChangeValue(wxString::Format("%04x", unsigned(v)));
}

void MyMorsk_canobj_prop::set_can_subindex(int v)
{
    subindex_gesetzt = v;
    text_can_subindex->ChangeValue(wxString::Format("%02x", unsigned(v)));
}

int MyMorsk_canobj_prop::get_can_knoten() const
{
    return lies_hex(text_can_knoten, knoten_gesetzt);
}

int MyMorsk_canobj_prop::get_can_index() const
{
    return lies_hex(text_can_index, index_gesetzt);
}

int MyMorsk_canobj_prop::get_can_subindex() const
{
    return lies_hex(text_can_subindex, subindex_gesetzt);
}

void MyMorsk_canobj_prop::update_node_enable()
{
    // SetSelection on a wxChoice sends no event, so code that sets the node mode itself has to
    // call this method afterwards; on_nodeMode covers only choices made by the user.
    choice_selectedNode->Enable(choice_nodeMode->GetSelection() == 0);
}

void MyMorsk_canobj_prop::on_nodeMode(wxCommandEvent&)
{
    update_node_enable();
}
