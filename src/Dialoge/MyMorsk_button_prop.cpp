/*
 * Runs the button dialog for three kinds of buttons that differ in their font lists.
 * set_dialog_mode fills both font lists and has to come before the font setters, which translate a
 * font code into a list position; the getters translate back. Colours travel as RGB565 numbers,
 * with a disabled picker standing for transparent. Changes to a font or colour call
 * update_preview, and zustand_vorschau builds the picture of one state from what its controls show
 * at that moment.
 */
#include "Dialoge/MyMorsk_button_prop.h"
#include "Basis/Textfeldgrenze.h"
#include "Dialoge/Auswahl.h"
#include "Dialoge/Knopfvorschau.h"
#include "Dialoge/RGB565_Farbwahl.h"
#include "Dialoge/Touchgroessen.h"
#include "Basis/uebersetzt.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

MyMorsk_button_prop::MyMorsk_button_prop(wxWindow*)
    : Knopfdialog_Ablauf(nullptr, wxID_ANY, uebersetzt("Eigenschaften"), wxDefaultPosition, wxSize(-1, -1),
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    // The mode's font list and the later lookups in both directions use font_names, so it is set
    // up first.
    GlyphCache::init_font_names(&font_names);
    richte_ein();
}

void MyMorsk_button_prop::set_dialog_mode(int mode)
{
    dialog_mode = mode;
    wxArrayString namen;
    // Mode 0 fills both lists directly and leaves namen empty, which skips the common append
    // below. Modes 1 and 2 collect the names once and append them to both lists, so a position
    // means the same font in either state.
    if (mode == 0) {
        fuelle_Touchgroessen(choice_font_size);
        fuelle_Touchgroessen(choice_font_size_aktiv);
    } else if (mode == 1) {
        GlyphCache::add_controller_font_names(&font_names, namen);
    } else if (mode == 2) {
        GlyphCache::add_text_page_font_names(&font_names, namen);
        label_font_colour->Hide();
        picker_font_colour->Hide();
        picker_font_colour_aktiv->Hide();
        for (size_t i = 0; i < sizer_farbschema->GetItemCount(); ++i)
            sizer_farbschema->Show(i, false);
    }
    if (!namen.empty()) {
        choice_font_size->Append(namen);
        choice_font_size_aktiv->Append(namen);
    }
    Layout();
    // Fit comes last because the rows hidden in mode 2 change the size the dialog needs.
    sizer_main->Fit(this);
}

// ---- fonts ----

void MyMorsk_button_prop::setze_font(wxChoice* choice, int c)
{
    if (dialog_mode == 0) {
        waehle_Touchgroesse(choice, c);
        return;
    }
    if (dialog_mode != 1 && dialog_mode != 2)
        return;
    // The order tables are indexed by font code and hold list positions. A code outside 0 to
    // GLYPH_FONT_COUNT - 1 must not index them, so it keeps wxNOT_FOUND and clears the selection.
    int pos = wxNOT_FOUND;
    if (c >= 0 && c < GLYPH_FONT_COUNT)
        pos = dialog_mode == 1 ? font_names.controller_order[c] : font_names.text_page_order[c];
    select_or_none(choice, pos);
}

int MyMorsk_button_prop::lese_font(const wxChoice* choice) const
{
    const int p = choice->GetSelection();
    // No selection: the object keeps its font.
    if (p == wxNOT_FOUND)
        return -1;
    if (dialog_mode == 1)
        return GlyphCache::get_controller_font_by_index(&font_names, p);
    if (dialog_mode == 2)
        return GlyphCache::get_text_page_font_by_index(&font_names, p);
    // Before a mode is set the raw list position is returned.
    return dialog_mode == 0 ? lese_Touchgroesse(choice) : p;
}

void MyMorsk_button_prop::set_font_size(int c)
{
    setze_font(choice_font_size, c);
}

void MyMorsk_button_prop::set_font_size_aktiv(int c)
{
    setze_font(choice_font_size_aktiv, c);
}

int MyMorsk_button_prop::get_font_size() const
{
    return lese_font(choice_font_size);
}

int MyMorsk_button_prop::get_font_size_aktiv() const
{
    return lese_font(choice_font_size_aktiv);
}

// ---- font colours ----

namespace {
void setze_Schriftfarbe(wxColourPickerCtrl* picker, int v)
{
    // The disabled picker is itself the mark for transparent: lese_Schriftfarbe looks at nothing
    // else, so enabling or disabling the picker elsewhere would change the value read back. The
    // colour shown stays untouched.
    if (v == RGB565_TRANSPARENT) {
        picker->Enable(false);
        return;
    }
    picker->Enable(true);
    picker->SetColour(RGB565_zu_Farbe(v));
}

int lese_Schriftfarbe(const wxColourPickerCtrl* picker)
{
    // A transparent text has no picker to change it; it stays transparent.
    if (!picker->IsEnabled())
        return RGB565_TRANSPARENT;
    return Farbe_zu_RGB565(picker->GetColour());
}
}  // namespace

void MyMorsk_button_prop::set_font_colour(int v)
{
    setze_Schriftfarbe(picker_font_colour, v);
}

void MyMorsk_button_prop::set_font_colour_aktiv(int v)
{
    setze_Schriftfarbe(picker_font_colour_aktiv, v);
}

int MyMorsk_button_prop::get_font_colour() const
{
    return lese_Schriftfarbe(picker_font_colour);
}

int MyMorsk_button_prop::get_font_colour_aktiv() const
{
    return lese_Schriftfarbe(picker_font_colour_aktiv);
}

// ---- handlers ----

void MyMorsk_button_prop::on_font_size(wxCommandEvent&)
{
    update_preview();
}

void MyMorsk_button_prop::on_font_size_aktiv(wxCommandEvent&)
{
    update_preview();
}

void MyMorsk_button_prop::on_font_colour(wxColourPickerEvent&)
{
    update_preview();
}

void MyMorsk_button_prop::on_font_colour_aktiv(wxColourPickerEvent&)
{
    update_preview();
}

// ---- preview ----

wxFont MyMorsk_button_prop::vorschau_font(int p) const
{
    // p is a list position, not a font code. In mode 0 position 3 gives 30 points, and no
    // selection (-1) gives 22. In mode 1 position 4 gives 18 points bold, positions from 9 on give
    // p + 8 points, so 9 gives 17, and no selection gives 7. Any other mode gets wxNullFont.
    int punkte = 0;
    wxFontWeight gewicht = wxFONTWEIGHT_NORMAL;
    if (dialog_mode == 0) {
        static const int groessen[5] = {13, 16, 22, 30, 40};
        punkte = (p >= 0 && p <= 4) ? groessen[p] : 22;
    } else if (dialog_mode == 1) {
        struct Eintrag { int punkte; wxFontWeight gewicht; };
        static const Eintrag liste[9] = {
            {10, wxFONTWEIGHT_LIGHT}, {10, wxFONTWEIGHT_BOLD}, {10, wxFONTWEIGHT_NORMAL},
            {14, wxFONTWEIGHT_NORMAL}, {18, wxFONTWEIGHT_BOLD}, {20, wxFONTWEIGHT_NORMAL},
            {20, wxFONTWEIGHT_BOLD}, {30, wxFONTWEIGHT_NORMAL}, {30, wxFONTWEIGHT_BOLD}};
        if (p >= 0 && p <= 8) {
            punkte = liste[p].punkte;
            gewicht = liste[p].gewicht;
        } else if (p >= 9) {
            punkte = p + 8;
        } else {
            punkte = 7;
        }
    } else {
        return wxNullFont;
    }
    return wxFont(punkte, wxFONTFAMILY_SCRIPT, wxFONTSTYLE_NORMAL, gewicht, false, wxEmptyString,
                  wxFONTENCODING_DEFAULT);
}

wxBitmap MyMorsk_button_prop::skaliere_vorschau(const wxBitmap& bild, double f)
{
    return skaliere_Knopfvorschau(bild, f);
}

wxBitmapBundle MyMorsk_button_prop::draw_preview(const wxString& text, int position,
                                                 const wxColour& farbe, int align)
{
    return zeichne_Knopfvorschau(text, vorschau_font(position), farbe, align, m_preview_farbe1,
                                 m_preview_farbe2);
}

wxBitmapBundle MyMorsk_button_prop::zustand_vorschau(bool aktiv)
{
    // The raw selection is passed on, not get_font_size(), because vorschau_font expects
    // positions. Both states share this path, so a control added to one state needs its
    // counterpart here.
    return draw_preview((aktiv ? text_Text2 : text_Text)->GetValue(),
                        (aktiv ? choice_font_size_aktiv : choice_font_size)->GetSelection(),
                        (aktiv ? picker_font_colour_aktiv : picker_font_colour)->GetColour(),
                        (aktiv ? choice_align_aktiv : choice_align)->GetSelection());
}

// ---- one-state buttons ----

void MyMorsk_button_prop::verberge_Schrift_aktiv()
{
    // Hidden controls keep their contents, so the accessors of the active state still work and
    // return what was set.
    choice_font_size_aktiv->Hide();
    picker_font_colour_aktiv->Hide();
}
