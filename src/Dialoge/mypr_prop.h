#pragma once
// The position and size dialog: X, Y, width and height of one object as whole
// pixels, each row limited so that the object stays on its page. The dialog
// changes no object; the opener reads the four values after OK.
#include "Dialoge/Generiert/pr_prop.h"

class IntProperty;

class mypr_prop : public pr_prop
{
public:
    // Edges of the object and the size of its page, written before update_grid.
    int left = 0, right = 0, top = 0, bottom = 0;
    // 0 X and Y, 1 and 2 all four rows, 3 the height only; others as 0.
    int mode = 0;
    bool width_from_canvas = true;
    bool height_from_canvas = true;
    int width_max = 0, width_min = 0;
    int height_max = 0, height_min = 0;
    int canvas_width = 0, canvas_height = 0;
    IntProperty* prop_x = nullptr;
    IntProperty* prop_y = nullptr;
    IntProperty* prop_width = nullptr;
    IntProperty* prop_height = nullptr;

    mypr_prop(wxWindow* parent, int mode);

    void set_width_limits(int min, int max);
    void set_height_limits(int min, int max);
    void update_grid();
    void update_limits();

    int get_x() const;
    int get_y() const;
    int get_width() const;
    int get_height() const;
    wxPropertyGrid* get_Grid() const { return grid_position; }

protected:
    void on_grid_wheel(wxMouseEvent& event) override;
    void on_grid_changed(wxPropertyGridEvent& event) override;

private:
    void fit_grid_rows();
};
