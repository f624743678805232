#pragma once
// Text-edited number properties of the property grids with a range taken from
// the standard attributes "Min" and "Max" (0 when absent). The editor's
// validator always admits 0 so that the first digits of a value can be typed;
// the range itself is checked when the value is committed.
#include <wx/propgrid/props.h>
#include <cstdint>

class WertProperty : public wxStringProperty
{
public:
    WertProperty(const wxString& label, const wxString& name);
protected:
    // Set by ValidateValue when it stored a value, cleared by the next OnSetValue.
    mutable bool akzeptiert = false;
};

class IntProperty : public WertProperty
{
public:
    IntProperty(const wxString& label, const wxString& name);
    bool set_Wert(int wert);
    int get_Wert() const { return Wert; }
    void update_Validator();
    bool check_range(int wert) const;
    static bool parse_Wert(const wxVariant& value, int& wert);
    bool ValidateValue(wxVariant& value, wxPGValidationInfo& info) const override;
    void OnSetValue() override;
    int get_Min() const;
    int get_Max() const;
private:
    mutable int32_t Wert = 0;
};

class FloatProperty : public WertProperty
{
public:
    FloatProperty(const wxString& label, const wxString& name);
    bool set_Wert(const wxString& wert);
    // The text as the user typed it.
    wxString get_Wert() const { return Wert; }
    void update_Validator();
    bool check_range(float wert) const;
    static bool parse_Wert(const wxVariant& value, double& wert);
    bool ValidateValue(wxVariant& value, wxPGValidationInfo& info) const override;
    void OnSetValue() override;
    double get_Min() const;
    double get_Max() const;
private:
    mutable wxString Wert;
};

// An integer row appended to the grid: the translated label is also its name,
// the range goes into "Max" and "Min", a unit (or none) into "Units".
IntProperty* append_IntProperty(wxPropertyGrid* grid, const char* label, int max, int min, const char* units,
                                int wert);
// The grid's height fixed to its rows (each row's height, 2 pixels of
// border); returns that height.
int fit_grid_height(wxPropertyGrid* grid);
// The grid's minimum width set to what its labels and values need, for a
// choice row its widest entry, which it may show later; returns that width.
// Its minimum height stays.
int fit_grid_width(wxPropertyGrid* grid);
// The mouse wheel over a grid: steps the selected integer row by `step`
// within its range. At a limit the row is set to its own value, so the
// changed event still follows; a value already outside its range, and a row
// of another kind, are left alone.
void step_IntProperty(wxPropertyGrid* grid, int step);
