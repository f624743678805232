/*
 * Provides property grid rows for whole and decimal numbers with a range, and helpers that append,
 * step and size such rows. The range lives in the min and max attributes of the property, and a
 * missing one counts as 0. Input passes ValidateValue, which stores the accepted value in Wert and
 * raises akzeptiert; OnSetValue then writes that value back to the grid in its own type. set_Wert
 * bypasses this check and takes any value.
 */
#include "Dialoge/WertProperty.h"
#include "Basis/Dezimalzahl.h"
#include "Basis/uebersetzt.h"
#include <wx/intl.h>
#include <wx/valnum.h>
#include <wx/propgrid/propgrid.h>
#include <algorithm>
#include <climits>

WertProperty::WertProperty(const wxString& label, const wxString& name)
    : wxStringProperty(label, name, wxString())
{
}

// ---- IntProperty ----

IntProperty::IntProperty(const wxString& label, const wxString& name) : WertProperty(label, name)
{
}

int IntProperty::get_Min() const
{
    return static_cast<int>(GetAttributeAsLong(wxPG_ATTR_MIN, 0));
}

int IntProperty::get_Max() const
{
    return static_cast<int>(GetAttributeAsLong(wxPG_ATTR_MAX, 0));
}

bool IntProperty::set_Wert(int wert)
{
    Wert = wert;
    // The validator is built from the attributes as they are now, so the range has to be set
    // before the value.
    update_Validator();
    SetValue(wxVariant(static_cast<long>(wert)));
    RefreshEditor();
    return true;
}

void IntProperty::update_Validator()
{
    wxIntegerValidator<int> v;
    // Zero is always included, which leaves room for unfinished input: for a range of 10 to 50 the
    // validator takes 0 to 50, and the 2 on the way to 25 passes. ValidateValue applies the real
    // limits.
    v.SetRange(std::min(get_Min(), 0), std::max(get_Max(), 0));
    SetValidator(v);
}

bool IntProperty::check_range(int wert) const
{
    return get_Min() <= wert && wert <= get_Max();
}

bool IntProperty::parse_Wert(const wxVariant& value, int& wert)
{
    if (value.IsNull())
        return false;
    if (value.GetType() == "long") {
        wert = static_cast<int>(value.GetLong());
        return true;
    }
    const wxString text = value.GetString();
    long v;
    // ToLong fails on trailing characters, and v is read only after it succeeds. The INT limits
    // matter where long is wider than int.
    if (text.empty() || !text.ToLong(&v, 10) || v < INT_MIN || v > INT_MAX)
        return false;
    wert = static_cast<int>(v);
    return true;
}

bool IntProperty::ValidateValue(wxVariant& value, wxPGValidationInfo& info) const
{
    int wert = Wert;
    if (parse_Wert(value, wert) && check_range(wert)) {
        // A const method can write these members only because they are mutable. On failure both
        // keep their state.
        Wert = wert;
        akzeptiert = true;
        return true;
    }
    info.SetFailureMessage(
        wxString::Format(uebersetzt("Ungültige Eingabe. Wertebereich von %d bis %d."), get_Min(), get_Max()));
    return false;
}

void IntProperty::OnSetValue()
{
    if (!akzeptiert)
        return;
    // Cleared before SetValue, which calls OnSetValue again; the nested call then returns at once
    // instead of recursing.
    akzeptiert = false;
    SetValue(wxVariant(static_cast<long>(Wert)));
    RefreshEditor();
}

// The maximum comes before the minimum in the parameters. The translated label also serves as the
// property's name, by which the grid finds it, so labels should differ within a grid. The grid
// owns the returned property.
IntProperty* append_IntProperty(wxPropertyGrid* grid, const char* label, int max, int min, const char* units,
                                int wert)
{
    auto* p = new IntProperty(uebersetzt(label), uebersetzt(label));
    grid->Append(p);
    p->SetAttribute(wxPG_ATTR_MAX, static_cast<long>(max));
    p->SetAttribute(wxPG_ATTR_MIN, static_cast<long>(min));
    if (units)
        p->SetAttribute(wxPG_ATTR_UNITS, wxString::FromUTF8(units));
    p->set_Wert(wert);
    return p;
}

int fit_grid_height(wxPropertyGrid* grid)
{
    int n = 0;
    for (wxPropertyGridIterator it = grid->GetIterator(); !it.AtEnd(); ++it)
        ++n;
    const int h = n * grid->GetRowHeight() + 2;
    // Equal minimum and maximum fix the height: four rows of 20 give 82. The minimum width is
    // reset here, so fit_grid_width has to run afterwards; it keeps the height.
    grid->SetMinSize(wxSize(-1, h));
    grid->SetMaxSize(wxSize(-1, h));
    return h;
}

int fit_grid_width(wxPropertyGrid* grid)
{
    // The grid measures the texts it shows now; a choice row adds what its
    // widest entry needs beyond the one shown.
    int mehr = 0;
    for (wxPropertyGridIterator it = grid->GetIterator(); !it.AtEnd(); ++it) {
        const wxPGChoices& wahl = (*it)->GetChoices();
        if (!wahl.IsOk())
            continue;
        const int gezeigt = grid->GetTextExtent((*it)->GetDisplayedString()).x;
        // A row showing 30 pixels of text whose widest entry needs 50 asks for 20 more; the
        // largest such excess over all rows counts.
        for (unsigned i = 0; i < wahl.GetCount(); ++i)
            mehr = std::max(mehr, grid->GetTextExtent(wahl.GetLabel(i)).x - gezeigt);
    }
    const int breite = grid->FitColumns().x + mehr + grid->GetWindowBorderSize().x;
    grid->SetMinSize(wxSize(breite, grid->GetMinSize().y));
    return breite;
}

void step_IntProperty(wxPropertyGrid* grid, int step)
{
    // The cast gives null both without a selection and for a row of another type.
    auto* p = dynamic_cast<IntProperty*>(grid->GetSelection());
    if (!p)
        return;
    const int current = p->get_Wert();
    const int value = current + step;
    // ChangePropertyValue validates and sends the change event like user input. A step past the
    // limit is dropped, not clamped: with a maximum of 100, 98 plus 5 stays 98.
    if (p->check_range(value))
        grid->ChangePropertyValue(p, wxVariant(static_cast<long>(value)));
    else if (p->check_range(current))
        grid->ChangePropertyValue(p, wxVariant(static_cast<long>(current)));
}

// ---- FloatProperty ----

FloatProperty::FloatProperty(const wxString& label, const wxString& name)
    : WertProperty(label, name)
{
}

double FloatProperty::get_Min() const
{
    return GetAttributeAsDouble(wxPG_ATTR_MIN, 0.0);
}

double FloatProperty::get_Max() const
{
    return GetAttributeAsDouble(wxPG_ATTR_MAX, 0.0);
}

bool FloatProperty::set_Wert(const wxString& wert)
{
    Wert = wert;
    update_Validator();
    SetValue(wxVariant(wert));
    RefreshEditor();
    return true;
}

void FloatProperty::update_Validator()
{
    // No variable is attached, so the validator only filters typing, here to five decimal places.
    // As with whole numbers, zero is always in its range.
    wxFloatingPointValidator<float> v(5, nullptr, wxNUM_VAL_NO_TRAILING_ZEROES);
    v.SetRange(static_cast<float>(std::min(get_Min(), 0.0)),
               static_cast<float>(std::max(get_Max(), 0.0)));
    SetValidator(v);
}

bool FloatProperty::check_range(float wert) const
{
    // Both sides are rounded to float. Against a maximum of 0.1 kept as double, an entered 0.1
    // would fail, because its float value is slightly larger.
    return static_cast<float>(get_Min()) <= wert && wert <= static_cast<float>(get_Max());
}

bool FloatProperty::parse_Wert(const wxVariant& value, double& wert)
{
    if (value.IsNull())
        return false;
    if (value.GetType() == "double") {
        wert = value.GetDouble();
        return true;
    }
    const wxString text = value.GetString();
    if (text.empty())
        return false;
    // A point or a comma, whatever the user's locale.
    return lies_Dezimalzahl(text, wert);
}

bool FloatProperty::ValidateValue(wxVariant& value, wxPGValidationInfo& info) const
{
    double wert = 0;
    if (parse_Wert(value, wert) && check_range(static_cast<float>(wert))) {
        // Keeps the text as entered, not the parsed number, so the user's decimal separator and
        // digits survive.
        Wert = value.GetString();
        akzeptiert = true;
        return true;
    }
    // Shows the limits after the same rounding to float that check_range uses.
    info.SetFailureMessage(wxString::Format(uebersetzt("Ungültige Eingabe. Wertebereich von %f bis %f."),
                                            static_cast<double>(static_cast<float>(get_Min())),
                                            static_cast<double>(static_cast<float>(get_Max()))));
    return false;
}

void FloatProperty::OnSetValue()
{
    if (!akzeptiert)
        return;
    // Cleared first for the same reason as in IntProperty: SetValue calls this method again.
    akzeptiert = false;
    SetValue(wxVariant(Wert));
    RefreshEditor();
}
