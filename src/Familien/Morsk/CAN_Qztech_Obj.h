#pragma once
#include "Familien/Morsk/Zugang.h"
// The controller bus value: a controller text that stands for one value of
// the field bus or of a controller function ("XXX" in the editor), with its
// bus address. Special type 100 marks the values the export writes as type 2.
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Zusammensetzung_Deklaration.h"

class MyMorsk_canobj_prop;

class CAN_Qztech_Obj : public CAN_Qztech_Text, public CAN_attributes
{
public:
    CAN_Qztech_Obj() = default;
    CAN_Qztech_Obj(const CAN_Qztech_Obj&) = default;
    CAN_Qztech_Obj& operator=(const CAN_Qztech_Obj&) = default;
    // CAN_Qztech_Obj_values: a tree prototype at (0, 0)-(50, 20) showing
    // "XXX"; `unbenutzt` is not read.
    CAN_Qztech_Obj(int can_knoten, int can_index, int can_subindex, const wxString& bezeichnung, int sperre, int dev_id,
                   int unbenutzt, const wxString& simple_bez, int dat_numb, int fkt_id, int fkt_typ);
    ~CAN_Qztech_Obj() override = default;

    // As the text, but with Shift held the name wins over the position, and
    // with neither key a value that failed the check says so.
    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    Objekt* clone() override;
    // Prefix and suffix.
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;

    // The text's keys, then "CAN_Qztech_Obj_prop_numb_comma" and "..._show_unit".
    void save_Format();
    void apply_Format();

    // The text's parts, then the bus attributes "can_knoten" ...
    // "numb_comma"; at top level "Objekt_Typ" "CAN_Qztech_Obj".
    ZUSAMMENSETZUNG_DEKLARATIONEN(CAN_Qztech_Obj);
};

