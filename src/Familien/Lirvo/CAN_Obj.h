#pragma once
#include "Familien/Lirvo/Zugang.h"
// The touch-display bus value: a touch text that shows a value of the field
// bus or of a controller function, with its bus address.
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/CAN_attributes.h"

class CAN_Obj : public CAN_Text, public CAN_attributes
{
public:
    // The factory's form: a 50 x 20 value "XXX".
    CAN_Obj();
    CAN_Obj(const CAN_Obj&) = default;
    CAN_Obj& operator=(const CAN_Obj&) = default;
    // CAN_Obj_values: a prototype for a device tree at (0, 0)-(50, 20),
    // both validity flags set, show_unit 1, anw_sp 0, numb_comma -1.
    CAN_Obj(int can_knoten, int can_index, int can_subindex, const wxString& bezeichnung,
            int sperre, int dev_id, int seitentyp, const wxString& simple_bez, int dat_numb,
            int fkt_id, int fkt_typ);
    ~CAN_Obj() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    // The value rows (the bus value's unit flag and decimals) only for the
    // devices whose values carry them, and never on a free text.
    Touchdialog get_Touchdialog() const override;
    // Prefix and suffix.
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;

    // The CAN_Text parts, then the CAN_attributes one; at top level
    // "Objekt_Typ" "CAN_Obj". The own scatter and gather carry the text
    // part as the text's do, through the bus attributes' slot too.
    ZUSAMMENSETZUNG_KLASSE(CAN_Obj);
};
