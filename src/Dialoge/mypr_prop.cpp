/*
 * Fills grid rows with an object's position and size and keeps their ranges in step with one
 * another. The opener writes the edges and the page size, calls a limit setter where a size has
 * fixed bounds, and then update_grid. From then on the rows hold the values: update_limits derives
 * the ranges from them after a change in the grid, and the getters read the same rows.
 */
#include "Dialoge/mypr_prop.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/WertProperty.h"
#include <wx/intl.h>

mypr_prop::mypr_prop(wxWindow* parent, int m)
    : pr_prop(parent, wxID_ANY, _("Eigenschaften"), wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_DIALOG_STYLE),
      mode(m)
{
    SetTitle(_("Dimensionen"));
    prop_x = new IntProperty(_("X Koordinate"), "X Koordinate");
    prop_y = new IntProperty(_("Y Koordinate"), "Y Koordinate");
    prop_width = new IntProperty(_("Breite"), "Breite");
    // FromUTF8 is needed for the name, since a plain char literal would be converted by the
    // current locale, which can garble the umlaut.
    prop_height = new IntProperty(uebersetzt("Höhe"), wxString::FromUTF8("Höhe"));
    grid_position->Append(prop_x);
    grid_position->Append(prop_y);
    grid_position->Append(prop_width);
    grid_position->Append(prop_height);
    fit_grid_rows();
}

// Equal minimum and maximum fix the height, while -1 leaves the width free. With rows 20 pixels
// high, four visible rows give 82 and a single one 22, so this has to run again after rows are
// hidden.
void mypr_prop::fit_grid_rows()
{
    int count = 0;
    for (wxPropertyGridIterator it = grid_position->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd();
         ++it)
        ++count;
    const int h = count * grid_position->GetRowHeight() + 2;
    grid_position->SetMinSize(wxSize(-1, h));
    grid_position->SetMaxSize(wxSize(-1, h));
    Layout();
    GetSizer()->Fit(this);
}

void mypr_prop::set_width_limits(int min, int max)
{
    width_min = min;
    width_max = max;
    width_from_canvas = false;
}

void mypr_prop::set_height_limits(int min, int max)
{
    height_min = min;
    height_max = max;
    height_from_canvas = false;
}

// The values go in before update_limits, which computes from the rows and not from the edges.
// Hidden rows keep their values and still count in the limits.
void mypr_prop::update_grid()
{
    prop_x->set_Wert(left);
    prop_y->set_Wert(top);
    prop_width->set_Wert(right - left);
    prop_height->set_Wert(bottom - top);
    update_limits();
    if (mode == 1 || mode == 2)
        return;
    if (mode == 3) {
        prop_x->Hide(true);
        prop_y->Hide(true);
        prop_width->Hide(true);
    } else {
        prop_width->Hide(true);
        prop_height->Hide(true);
    }
    fit_grid_rows();
}

// Position and size limit each other. On a page 800 wide, an object 200 wide at X 100 gets an X
// range of 0 to 600 and, without fixed limits, a width range of 20 to 700.
void mypr_prop::update_limits()
{
    prop_x->SetAttribute(wxPG_ATTR_MAX, static_cast<long>(canvas_width - prop_width->get_Wert()));
    prop_x->SetAttribute(wxPG_ATTR_MIN, 0L);
    prop_y->SetAttribute(wxPG_ATTR_MAX, static_cast<long>(canvas_height - prop_height->get_Wert()));
    prop_y->SetAttribute(wxPG_ATTR_MIN, 0L);
    if (width_from_canvas) {
        prop_width->SetAttribute(wxPG_ATTR_MAX, static_cast<long>(canvas_width - prop_x->get_Wert()));
        prop_width->SetAttribute(wxPG_ATTR_MIN, 20L);
    } else {
        prop_width->SetAttribute(wxPG_ATTR_MAX, static_cast<long>(width_max));
        prop_width->SetAttribute(wxPG_ATTR_MIN, static_cast<long>(width_min));
    }
    if (height_from_canvas) {
        prop_height->SetAttribute(wxPG_ATTR_MAX, static_cast<long>(canvas_height - prop_y->get_Wert()));
        prop_height->SetAttribute(wxPG_ATTR_MIN, 20L);
    } else {
        prop_height->SetAttribute(wxPG_ATTR_MAX, static_cast<long>(height_max));
        prop_height->SetAttribute(wxPG_ATTR_MIN, static_cast<long>(height_min));
    }
    for (IntProperty* p : {prop_x, prop_y, prop_width, prop_height})
        p->update_Validator();
}

int mypr_prop::get_x() const
{
    return prop_x->get_Wert();
}

int mypr_prop::get_y() const
{
    return prop_y->get_Wert();
}

int mypr_prop::get_width() const
{
    return prop_width->get_Wert();
}

int mypr_prop::get_height() const
{
    return prop_height->get_Wert();
}

void mypr_prop::on_grid_wheel(wxMouseEvent& event)
{
    // Consumed, so that the grid does not scroll; a value already outside its
    // range is left alone, so a wheel turn never brings up the refusal message.
    step_IntProperty(grid_position, event.GetWheelRotation() > 0 ? 1 : -1);
}

void mypr_prop::on_grid_changed(wxPropertyGridEvent&)
{
    update_limits();
}
