#pragma once
// The property dialog of the value-change button: the mode, the two step
// options, which limits apply, and the step or value with the two limits as
// texts in a property grid. A used lower limit is kept below a used upper one.
#include "Dialoge/Generiert/pm_prop.h"

class FloatProperty;

class Mypm_prop : public pm_prop
{
public:
    // Owned by the grid.
    FloatProperty* prop_Value;
    FloatProperty* prop_Min;
    FloatProperty* prop_Max;

    explicit Mypm_prop(wxWindow* parent);

    // Enables the limit rows by their boxes, applies the ranges and the mode,
    // then fits the dialog. Hides the window's own Update on purpose: the
    // opening object calls it once after filling the dialog.
    void Update() override;
    // The upper limit's minimum follows a used lower limit and the lower
    // limit's maximum a used upper limit (0.00001 apart), else +-32000.
    void update_ranges();
    // Mode "Plus oder Minus" enables the options and the limits by their
    // boxes; any other selection disables them. The step stays enabled.
    void update_mode();

    // 3 both limits, 2 upper, 1 lower, 0 none; and back into the two boxes
    // (other values leave the boxes as they are).
    int get_useMinMax() const;
    void set_useMinMax(int use);

protected:
    void on_mode_choice(wxCommandEvent& event) override;
    void on_min_check(wxCommandEvent& event) override;
    void on_max_check(wxCommandEvent& event) override;
    void on_grid_wheel(wxMouseEvent& event) override;
    void on_grid_changed(wxPropertyGridEvent& event) override;
    void on_ok(wxCommandEvent& event) override;
};
