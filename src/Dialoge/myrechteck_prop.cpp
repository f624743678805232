/*
 * Builds the rows of five property grids, moves a shape's values in and out of them and repaints
 * the preview after each edit. fill_from loads the controls and read_into collects them again,
 * both for the shape and for update_preview, so the preview shows what OK would hand over. A
 * checkbox handler first enables or disables the controls that depend on its box and then
 * repaints. A wheel turn goes through step_selected_property, whose change event leads to the
 * repaint.
 */
#include "Dialoge/myrechteck_prop.h"
#include "Dialoge/WertProperty.h"
#include "Basis/uebersetzt.h"
#include <wx/dcmemory.h>
#include <wx/propgrid/props.h>

namespace {
// Shared by all instances of the dialog; registering another painter replaces the former one from
// the next repaint on.
myrechteck_prop::Vorschaumaler vorschaumaler = nullptr;

// The range is passed as max before min, as append_IntProperty takes it.
IntProperty* neue_zeile(wxPropertyGrid* grid, const char* label, int max, int min, const char* einheit, int wert,
                        bool an)
{
    IntProperty* p = append_IntProperty(grid, label, max, min, einheit, wert);
    p->Enable(an);
    return p;
}
}  // namespace

myrechteck_prop::myrechteck_prop(wxWindow* parent)
    : rechteck_prop(parent, wxID_ANY, uebersetzt("Eigenschaften"))
{
    for (wxPropertyGrid* g : {grid_rahmen, grid_schatten, grid_rechteck, grid_verlauf, grid_rundung})
        g->SetSplitterLeft(false);
    check_schatten->SetValue(false);
    picker_farbe_schatten->Enable(false);
    // wxTRANSLATE only marks the text for the catalogue; append_IntProperty translates it. The
    // label doubles as the row's name, so "Deckkraft" may occur once per grid but not twice in the
    // same one.
    prop_deckkraft_schatten = neue_zeile(grid_schatten, wxTRANSLATE("Deckkraft"), 100, 0, "%", 50, false);
    prop_winkel = neue_zeile(grid_schatten, wxTRANSLATE("Winkel"), 360, -360, "\xC2\xB0", -45, false);
    prop_abstand = neue_zeile(grid_schatten, wxTRANSLATE("Abstand"), 20, 0, nullptr, 10, false);
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows: unsplit, the "e" would become part of the last escape.
    prop_groesse = neue_zeile(grid_schatten, wxTRANSLATE("Gr\xC3\xB6\xC3\x9F" "e"), 30, 1, nullptr, 20, false);
    prop_deckkraft = neue_zeile(grid_rechteck, wxTRANSLATE("Deckkraft"), 100, 0, "%", 100, true);
    check_verlauf->SetValue(false);
    picker_farbe_verlauf->Enable(false);
    label_farbe_verlauf->Enable(false);
    prop_deckkraft_verlauf = neue_zeile(grid_verlauf, wxTRANSLATE("Deckkraft"), 100, 0, "%", 100, false);
    prop_richtung = new wxEnumProperty(uebersetzt("Richtung"), uebersetzt("Richtung"));
    grid_verlauf->Append(prop_richtung);
    prop_richtung->Enable(false);
    wxPGChoices wahl;
    // The values equal the positions of the entries, so the selected index can serve directly as
    // the direction.
    wahl.Add(uebersetzt("Vertikal"), 0);
    wahl.Add(uebersetzt("Horizontal"), 1);
    prop_richtung->SetChoices(wahl);
    prop_richtung->SetChoiceSelection(0);
    check_rundung->SetValue(false);
    prop_radius = neue_zeile(grid_rundung, wxTRANSLATE("Radius"), 20, 1, nullptr, 3, false);
    check_rahmen->SetValue(false);
    picker_farbe_rahmen->Enable(false);
    prop_deckkraftrahmen = neue_zeile(grid_rahmen, wxTRANSLATE("Deckkraft"), 100, 0, "%", 100, false);
    prop_dicke = neue_zeile(grid_rahmen, wxTRANSLATE("Rahmendicke"), 20, 1, nullptr, 3, false);
    // Each grid as wide as its rows need: the section's other rows leave
    // "Richtung" too little room for "Horizontal".
    for (wxPropertyGrid* g : {grid_rahmen, grid_schatten, grid_rechteck, grid_verlauf, grid_rundung}) {
        // Measured only now, when all rows are in place, and before Layout and Fit, which work
        // with the resulting sizes.
        fit_grid_height(g);
        fit_grid_width(g);
    }
    bitmap_vorschau->SetMinSize(wxSize(200, 200));
    Layout();
    Fit();
    update_preview();
    // The first control is a colour button, which Return would open: the
    // dialog opens with the keyboard on OK, which Return presses.
    button_ok->SetFocus();
}

void myrechteck_prop::enable_schatten()
{
    const bool an = check_schatten->GetValue();
    picker_farbe_schatten->Enable(an);
    for (IntProperty* p : {prop_deckkraft_schatten, prop_winkel, prop_abstand, prop_groesse})
        p->Enable(an);
}

void myrechteck_prop::enable_verlauf()
{
    const bool an = check_verlauf->GetValue();
    label_farbe_verlauf->Enable(an);
    picker_farbe_verlauf->Enable(an);
    prop_deckkraft_verlauf->Enable(an);
    prop_richtung->Enable(an);
}

void myrechteck_prop::enable_rahmen()
{
    const bool an = check_rahmen->GetValue();
    picker_farbe_rahmen->Enable(an);
    prop_deckkraftrahmen->Enable(an);
    prop_dicke->Enable(an);
}

// The box is ticked when the low byte, read as signed, is above 0: 1 ticks it, while 0, 255 (read
// as -1) and 256 (low byte 0) do not. The whole flag is passed along so that it can be given back
// unchanged. enable_schatten reads the box and therefore comes second. The other three setters
// follow the same rule.
void myrechteck_prop::set_schatten(int flag)
{
    schatten.set(flag, static_cast<signed char>(flag) > 0);
    enable_schatten();
}

void myrechteck_prop::set_verlauf(int flag)
{
    verlauf.set(flag, static_cast<signed char>(flag) > 0);
    enable_verlauf();
}

void myrechteck_prop::set_rundung(int flag)
{
    rundung.set(flag, static_cast<signed char>(flag) > 0);
    prop_radius->Enable(check_rundung->GetValue());
}

void myrechteck_prop::set_rahmen(int flag)
{
    rahmen.set(flag, static_cast<signed char>(flag) > 0);
    enable_rahmen();
}

void myrechteck_prop::on_check_verlauf(wxCommandEvent&)
{
    enable_verlauf();
    update_preview();
}

void myrechteck_prop::on_check_rundung(wxCommandEvent&)
{
    prop_radius->Enable(check_rundung->GetValue());
    update_preview();
}

void myrechteck_prop::on_check_schatten(wxCommandEvent&)
{
    enable_schatten();
    update_preview();
}

void myrechteck_prop::on_check_rahmen(wxCommandEvent&)
{
    enable_rahmen();
    update_preview();
}

void myrechteck_prop::set_dialog_mode(int16_t mode)
{
    dialog_mode = mode;
    if (mode == 7) {
        check_rundung->Hide();
        grid_rundung->Hide();
    }
    Layout();
    GetSizer()->Fit(this);
    update_preview();
}

// A step that would leave the range is replaced by the present value: 100 in a row of 0 to 100
// stays 100 on a step up. A missing limit counts as 0. ChangePropertyValue is used because, unlike
// a plain SetValue, it validates and sends the changed event that repaints the preview.
void myrechteck_prop::step_selected_property(int step, wxPropertyGrid* grid)
{
    wxPGProperty* p = grid->GetSelection();
    if (!p)
        return;
    // The value may be held as a number or as the typed text, so both forms are read.
    const long wert = p->GetValue().GetType() == "long" ? p->GetValue().GetLong()
                                                         : wxAtol(p->GetValueAsString());
    long kandidat = wert + step;
    const long min = p->GetAttribute(wxPG_ATTR_MIN).IsNull() ? 0 : p->GetAttribute(wxPG_ATTR_MIN).GetLong();
    const long max = p->GetAttribute(wxPG_ATTR_MAX).IsNull() ? 0 : p->GetAttribute(wxPG_ATTR_MAX).GetLong();
    if (kandidat < min || kandidat > max)
        kandidat = wert;
    grid->ChangePropertyValue(p, wxVariant(kandidat));
}

// It does not call update_preview itself; the caller does so, or calls set_dialog_mode, which also
// repaints.
void myrechteck_prop::fill_from(const Rechteckwerte& o)
{
    picker_farbe_rechteck->SetColour(o.farbe_rechteck);
    prop_deckkraft->set_Wert(o.deckkraft);
    set_schatten(o.schatten);
    picker_farbe_schatten->SetColour(o.farbe_schatten);
    prop_deckkraft_schatten->set_Wert(o.deckkraft_schatten);
    prop_winkel->set_Wert(o.winkel);
    prop_abstand->set_Wert(o.abstand);
    prop_groesse->set_Wert(o.groesse);
    set_verlauf(o.verlauf);
    picker_farbe_verlauf->SetColour(o.farbe_verlauf);
    // The shape draws every direction but 0 horizontal, so that is what the row shows.
    richtung_gesetzt = o.richtung;
    richtung_gezeigt = o.richtung != 0 ? 1 : 0;
    prop_richtung->SetChoiceSelection(richtung_gezeigt);
    prop_deckkraft_verlauf->set_Wert(o.deckkraft_verlauf);
    if (o.mit_rundung) {
        set_rundung(o.rundung);
        prop_radius->set_Wert(o.radius);
    }
    set_rahmen(o.rahmen);
    picker_farbe_rahmen->SetColour(o.farbe_rahmen);
    prop_deckkraftrahmen->set_Wert(o.deckkraftrahmen);
    prop_dicke->set_Wert(o.dicke);
}

// Rows that are disabled are read as well, so the settings of a switched-off effect are kept.
void myrechteck_prop::read_into(Rechteckwerte& o) const
{
    o.farbe_rechteck = picker_farbe_rechteck->GetColour();
    o.deckkraft = prop_deckkraft->get_Wert();
    o.schatten = schatten.get();
    o.farbe_schatten = picker_farbe_schatten->GetColour();
    o.deckkraft_schatten = prop_deckkraft_schatten->get_Wert();
    o.winkel = prop_winkel->get_Wert();
    o.abstand = prop_abstand->get_Wert();
    o.groesse = prop_groesse->get_Wert();
    o.verlauf = verlauf.get();
    o.farbe_verlauf = picker_farbe_verlauf->GetColour();
    const int richtung = prop_richtung->GetChoiceSelection() != 0 ? 1 : 0;
    // A stored direction of 5 is shown as entry 1. While entry 1 is selected, 5 is returned; with
    // entry 0 selected the result is 0, and going back to entry 1 gives 5 again.
    o.richtung = richtung == richtung_gezeigt ? richtung_gesetzt : richtung;
    o.deckkraft_verlauf = prop_deckkraft_verlauf->get_Wert();
    if (o.mit_rundung) {
        o.rundung = rundung.get();
        o.radius = prop_radius->get_Wert();
    }
    o.rahmen = rahmen.get();
    o.farbe_rahmen = picker_farbe_rahmen->GetColour();
    o.deckkraftrahmen = prop_deckkraftrahmen->get_Wert();
    o.dicke = prop_dicke->get_Wert();
}

void myrechteck_prop::set_Vorschaumaler(Vorschaumaler maler) { vorschaumaler = maler; }

void myrechteck_prop::update_preview()
{
    // The shape as it stands in the dialog, 100 x 100 in the middle of 200 x 200,
    // painted by the shape's own drawing.
    wxBitmap bmp(200, 200);
    {
        // The inner block ends the DC's life before the bitmap goes to the control, since a bitmap
        // should not be used elsewhere while it is selected into a DC.
        wxMemoryDC dc(bmp);
        const wxColour grund = GetBackgroundColour();
        dc.SetPen(wxPen(grund, 1, wxPENSTYLE_SOLID));
        dc.SetBrush(wxBrush(grund));
        dc.DrawRectangle(0, 0, 200, 200);
        Rechteckwerte werte;
        // Has to be set before read_into, which decides by it whether the rounding values are
        // copied.
        werte.mit_rundung = dialog_mode != 7;
        read_into(werte);
        if (vorschaumaler)
            vorschaumaler(dc, werte, dialog_mode);
        dc.SelectObject(wxNullBitmap);
    }
    bitmap_vorschau->SetBitmap(bmp);
}
