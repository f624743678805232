/*
 * Fills and reads the property dialog of a rotary knob and paints a sample picture for each of its
 * two kinds. The grid rows and colour pickers themselves hold the values: setters write to them,
 * getters and the drawing code read them back. The endless picture is drawn once in the
 * constructor, while the limited one is redrawn whenever its angles, dot or dot colour are set
 * through the dialog's methods. The rows must therefore exist before the first drawing.
 */
#include "Dialoge/Myknob_prop.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/RGB565_Farbwahl.h"
#include "Dialoge/WertProperty.h"
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/dcmemory.h>
#include <wx/propgrid/props.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <cmath>

namespace {

// MITTE has to stay half of GROESSE, as circles are placed by their margin but text, band and dot
// by the centre.
constexpr int GROESSE = 120, MITTE = 60;
constexpr int LABEL_MAX = 31;

wxFont Beispielschrift()
{
    return wxFont(10, wxFONTFAMILY_SCRIPT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString);
}

// A fresh picture filled with the background, the sample value centred.
void beginne_Bild(wxMemoryDC& dc, const wxColour& hintergrund)
{
    // The pen has the background colour as well, otherwise the rectangle would get a visible
    // border.
    dc.SetPen(wxPen(hintergrund, 1));
    dc.SetBrush(wxBrush(hintergrund));
    dc.DrawRectangle(0, 0, GROESSE, GROESSE);
}

void zeichne_Beispielwert(wxMemoryDC& dc)
{
    // The literal is split because a hex escape takes in every hex digit that follows: "\xB0C"
    // would be read as one character code.
    const wxString text = wxString::FromUTF8("20\xC2\xB0" "C");
    dc.SetFont(Beispielschrift());
    const wxSize ausdehnung = dc.GetTextExtent(text);
    dc.DrawText(text, MITTE - ausdehnung.GetWidth() / 2, MITTE - ausdehnung.GetHeight() / 2);
}

void kreis(wxMemoryDC& dc, int rand)
{
    // rand is the gap to the picture's edge, so the radius is 60 - rand: 6 gives the outer circle
    // of radius 54, 20 one of radius 40.
    dc.DrawEllipse(rand, rand, GROESSE - 2 * rand, GROESSE - 2 * rand);
}

// The point at `grad` degrees (0 at 12 o'clock, clockwise) on a circle of `radius`.
wxPoint auf_Kreis(int grad, int radius)
{
    const double rad = grad * M_PI / 180.0;
    // Sine goes to x and cosine to y, subtracted since y grows downwards: 90 degrees at radius 48
    // gives (108, 60), the 3 o'clock position. Negative angles run counter-clockwise.
    return wxPoint(MITTE + int(radius * std::sin(rad)), MITTE - int(radius * std::cos(rad)));
}

void waehle(wxPropertyGrid* grid, bool an)
{
    grid->Enable(an);
    // Besides the grid itself, each row is switched, so that the properties also carry the
    // disabled state.
    for (wxPropertyGridIterator it = grid->GetIterator(); !it.AtEnd(); ++it)
        grid->EnableProperty(*it, an);
}

}  // namespace

Myknob_prop::Myknob_prop(wxWindow* parent)
    : knob_prop(parent, wxID_ANY, uebersetzt("Eigenschaften"), wxDefaultPosition, wxSize(-1, -1),
                wxDEFAULT_DIALOG_STYLE)
{
    // The table has to be filled before add_controller_font_names can take names from it.
    GlyphCache::init_font_names(&font_table);
    grid_begrenzt->SetSplitterLeft(false);
    grid_endlos->SetSplitterLeft(false);
    wxArrayString fonts;
    GlyphCache::add_controller_font_names(&font_table, fonts);
    if (!fonts.empty())
        choice_wert_schriftart->Append(fonts);

    // The two directions are written as the device shows them, untranslated.
    wxPGChoices richtungen;
    richtungen.Add("im Uhrzeigersinn", 0);
    richtungen.Add("gegen den Uhrzeigersinn", 1);
    const wxString richtung = uebersetzt("Drehrichtung");
    prop_Drehrichtung = new wxEnumProperty(richtung, richtung, richtungen, 0);
    grid_endlos->Append(prop_Drehrichtung);
    // The numbers are upper limit, lower limit and, after the unit, the starting value.
    // wxTRANSLATE only marks the label for the translation catalogue and passes it on
    // untranslated.
    prop_Skalierung = append_IntProperty(grid_endlos, wxTRANSLATE("Skalierung"), 500, 1, nullptr, 10);
    prop_Startwinkel = append_IntProperty(grid_begrenzt, wxTRANSLATE("Startwinkel"), 360, -360, "\xC2\xB0", -120);
    prop_Endwinkel = append_IntProperty(grid_begrenzt, wxTRANSLATE("Endwinkel"), 360, -360, "\xC2\xB0", 120);
    prop_Punktgroesse = append_IntProperty(grid_begrenzt, wxTRANSLATE("Punktgröße"), 10, 1, nullptr, 5);
    prop_Punktposition = append_IntProperty(grid_begrenzt, wxTRANSLATE("Punktposition"), 150, 30, "%", 85);

    const int h = fit_grid_height(grid_endlos);
    // Equal minimum and maximum pin the endless grid to 250 pixels by the height of its rows.
    grid_endlos->SetMinSize(wxSize(250, h));
    grid_endlos->SetMaxSize(wxSize(250, h));
    fit_grid_height(grid_begrenzt);

    label_bez_max->SetLabel(wxString::Format(uebersetzt("Maximal %d Zeichen"), LABEL_MAX));
    // Both pictures are set before Layout and Fit, so the dialog's size takes them into account.
    bitmap_endlos->SetBitmap(draw_endless_preview());
    bitmap_begrenzt->SetBitmap(draw_limited_preview());
    Layout();
    GetSizer()->Fit(this);
}

void Myknob_prop::set_limited(bool limited)
{
    radio_endlos->SetValue(!limited);
    radio_begrenzt->SetValue(limited);
    waehle(grid_endlos, !limited);
    waehle(grid_begrenzt, limited);
    picker_punktfarbe->Enable(limited);
}

bool Myknob_prop::get_limited() const
{
    // Derived from the endless button alone: whenever that is not set, the knob counts as limited.
    return !radio_endlos->GetValue();
}

void Myknob_prop::set_dot_colour(const wxColour& farbe)
{
    picker_punktfarbe->SetColour(farbe);
    update_limited_preview();
}

wxColour Myknob_prop::get_dot_colour() const
{
    return picker_punktfarbe->GetColour();
}

void Myknob_prop::set_start_angle(int grad)
{
    prop_Startwinkel->set_Wert(grad);
    // on_grid_begrenzt_changed redraws after edits in the grid; values set from code are redrawn
    // here.
    update_limited_preview();
}

void Myknob_prop::set_end_angle(int grad)
{
    prop_Endwinkel->set_Wert(grad);
    update_limited_preview();
}

void Myknob_prop::set_dot_size(int radius)
{
    prop_Punktgroesse->set_Wert(radius);
    update_limited_preview();
}

void Myknob_prop::set_dot_position(int prozent)
{
    prop_Punktposition->set_Wert(prozent);
    update_limited_preview();
}

void Myknob_prop::set_show_value(bool an)
{
    check_wert_anzeigen->SetValue(an);
}

void Myknob_prop::set_show_label(bool an)
{
    check_bez_anzeigen->SetValue(an);
}

void Myknob_prop::set_value_font_colour(int rgb565)
{
    picker_wert_schriftfarbe->SetColour(RGB565_zu_Farbe(rgb565));
}

int Myknob_prop::get_value_font_colour() const
{
    // The word has 5, 6 and 5 bits for red, green and blue, so a freely picked colour comes back
    // slightly coarser.
    return Farbe_zu_RGB565(picker_wert_schriftfarbe->GetColour());
}

void Myknob_prop::set_label_font_colour(int rgb565)
{
    picker_bez_schriftfarbe->SetColour(RGB565_zu_Farbe(rgb565));
}

int Myknob_prop::get_label_font_colour() const
{
    return Farbe_zu_RGB565(picker_bez_schriftfarbe->GetColour());
}

void Myknob_prop::set_value_back_colour(int rgb565)
{
    // Picker and check box together represent one word: the box stands for the transparent value,
    // the picker for a real colour. lese_RGB565 reads the same pair back.
    setze_RGB565(picker_wert_hintergrundfarbe, check_wert_transparent, rgb565);
}

int Myknob_prop::get_value_back_colour() const
{
    return lese_RGB565(picker_wert_hintergrundfarbe, check_wert_transparent);
}

void Myknob_prop::set_label_back_colour(int rgb565)
{
    setze_RGB565(picker_bez_hintergrundfarbe, check_bez_transparent, rgb565);
}

int Myknob_prop::get_label_back_colour() const
{
    return lese_RGB565(picker_bez_hintergrundfarbe, check_bez_transparent);
}

wxBitmap Myknob_prop::draw_endless_preview() const
{
    wxBitmap bild(GROESSE, GROESSE);
    wxMemoryDC dc(bild);
    beginne_Bild(dc, GetBackgroundColour());
    zeichne_Beispielwert(dc);
    dc.SetPen(wxPen(*wxBLACK, 1));
    // Without a fill, the circles leave the sample value drawn before them visible.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    kreis(dc, 6);
    kreis(dc, 15);
    // Releases the bitmap from the DC before it is returned.
    dc.SelectObject(wxNullBitmap);
    return bild;
}

wxBitmap Myknob_prop::draw_limited_preview() const
{
    const wxColour hintergrund = GetBackgroundColour();
    wxBitmap bild(GROESSE, GROESSE);
    wxMemoryDC dc(bild);
    beginne_Bild(dc, hintergrund);
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    kreis(dc, 6);
    // The band: a pie from the end angle counter-clockwise back to the start
    // angle (the sweep from start clockwise to end), its middle covered.
    dc.SetBrush(wxBrush(hintergrund));
    dc.DrawArc(auf_Kreis(prop_Endwinkel->get_Wert(), 48), auf_Kreis(prop_Startwinkel->get_Wert(), 48),
               wxPoint(MITTE, MITTE));
    dc.SetPen(wxPen(hintergrund, 1));
    // Radius 40 inside the pie's 48 leaves a band 8 pixels wide. The sample value has to follow,
    // as this filled circle would cover it.
    kreis(dc, 20);
    zeichne_Beispielwert(dc);
    const wxColour punkt = picker_punktfarbe->GetColour();
    dc.SetPen(wxPen(punkt, 1));
    dc.SetBrush(wxBrush(punkt));
    const int s = prop_Punktgroesse->get_Wert();
    // The position is a percentage of the outer radius 54, cut to whole pixels: 85 gives 4590 /
    // 100 = 45. With s = 5 the dot fills a 10 x 10 box from (55, 10), centred at (60, 15). It sits
    // at 12 o'clock whatever the angles are; 100 puts its centre on the outer circle.
    const int abstand = 54 * prop_Punktposition->get_Wert() / 100;
    dc.DrawEllipse(MITTE - s, MITTE - abstand - s, 2 * s, 2 * s);
    dc.SelectObject(wxNullBitmap);
    return bild;
}

void Myknob_prop::update_limited_preview()
{
    bitmap_begrenzt->SetBitmap(draw_limited_preview());
}

void Myknob_prop::on_grid_endlos_wheel(wxMouseEvent& event)
{
    // Only the direction of the wheel counts: a rotation of 240 steps by 1 just like one of 120.
    step_IntProperty(grid_endlos, event.GetWheelRotation() > 0 ? 1 : -1);
}

void Myknob_prop::on_grid_begrenzt_wheel(wxMouseEvent& event)
{
    step_IntProperty(grid_begrenzt, event.GetWheelRotation() > 0 ? 1 : -1);
}

void Myknob_prop::on_check_wert_transparent(wxCommandEvent&)
{
    // The disabled picker keeps its colour, which is there again when the tick is removed.
    picker_wert_hintergrundfarbe->Enable(!check_wert_transparent->GetValue());
}

void Myknob_prop::on_check_bez_transparent(wxCommandEvent&)
{
    picker_bez_hintergrundfarbe->Enable(!check_bez_transparent->GetValue());
}
