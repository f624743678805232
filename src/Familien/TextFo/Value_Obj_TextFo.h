#pragma once
#include "Familien/TextFo/Zugang.h"
// The value line of the text pages: a text line that stands for one live bus
// value (its test text "XXX" in the designer) between a prefix and a suffix,
// with the value's bus address. The lock level says whether and for whom the
// value may be changed on the device.
#include "Objekt/CAN_attributes.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"

class Value_Obj_TextFo : public Text_Obj_TextFo, public CAN_attributes
{
public:
    Value_Obj_TextFo() = default;
    Value_Obj_TextFo(const Value_Obj_TextFo&) = default;
    // A tree prototype: right-aligned "XXX" named after the value.
    Value_Obj_TextFo(const wxString& bezeichnung, const wxString& simple_bez, int sperre, const CAN_attributes& wert);
    ~Value_Obj_TextFo() override = default;
    // The same, made from the value's parts.
    static Value_Obj_TextFo* Value_Obj_TextFo_values(int can_knoten, int can_index, int can_subindex,
                                                     const wxString& bezeichnung, int sperre, int dev_id,
                                                     const wxString& simple_bez, int dat_numb, int fkt_id,
                                                     int fkt_typ);

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    // Prefix and suffix (their entries say so).
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;
    void fill_export_record(std::vector<TextFoExportRecord>& records,
                            GlobaleEinstellungen* einstellungen) override;
    wxString get_ObjVerz_ObjTypStr() override;

    // The text line's style, then "Value_Obj_TextFo_prop_numb_comma" and
    // "Value_Obj_TextFo_prop_show_unit".
    void save_Format();
    void apply_Format();

    // XML: the text line's attributes, the bus attributes, "VorText",
    // "NachText", "changeable", then "Objekt_Typ"; binary: the Objekt part,
    // the text part, the ten bus-attribute words. Through either mixin the
    // own scatter and gather carry nothing.
    ZUSAMMENSETZUNG_KLASSE(Value_Obj_TextFo);
};
