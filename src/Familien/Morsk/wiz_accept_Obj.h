#pragma once
#include "Familien/Morsk/Zugang.h"
// The accept area of the controller's setup wizard: a framed rectangle whose
// condition names the step it accepts (0 finish the wizard, 1 carry out the
// function data update). It has no look on the device and no dialog.
#include "Objekt/Objekt.h"
#include "Objekt/Zusammensetzung_Deklaration.h"

class wiz_accept_Obj : public Objekt
{
public:
    int32_t condition = 0;

    // (0, 0)-(50, 50), no name.
    wiz_accept_Obj();
    wiz_accept_Obj(const wiz_accept_Obj&) = default;
    wiz_accept_Obj& operator=(const wiz_accept_Obj&) = default;
    // wiz_accept_Obj_values: a tree prototype at (0, 0)-(50, 50).
    wiz_accept_Obj(const wxString& bezeichnung, int condition);
    ~wiz_accept_Obj() override = default;

    // The frame; selected, the corner handles; with Shift or the position
    // readout on, the position and size.
    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    int hit_handles(int x, int y) override;
    int get_Position_mode() override { return 1; }

    // Objekt part, then "condition", which the own scatter and gather carry;
    // at top level "Objekt_Typ" "wiz_accept".
    ZUSAMMENSETZUNG_KLASSE(wiz_accept_Obj);
};
