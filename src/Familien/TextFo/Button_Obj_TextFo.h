#pragma once
#include "Familien/TextFo/Zugang.h"
// The text-page button: a text line in a thin frame that stands for a button
// of the device bound to one bus value. The kind (m_typ) picks its export
// record and whether it has an active state (Text2 in font_aktiv and
// align_aktiv); auto_text lets the device take both texts from the
// controller.
#include "Objekt/Buttonteil.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"

#include "Objekt/Zusammensetzung_Deklaration.h"
class Button_Obj_TextFo : public Knopfklasse<Button_Obj_TextFo, Text_Obj_TextFo>
{
public:
    int32_t font_aktiv = 23;
    int32_t align_aktiv = 1;

    Button_Obj_TextFo();
    Button_Obj_TextFo(const Button_Obj_TextFo&) = default;
    // A tree prototype, centred in both states; the two unused arguments are
    // kept for the callers' argument order.
    static Button_Obj_TextFo* Button_Obj_TextFo_values(int can_knoten, int can_index, int can_subindex,
                                                       const wxString& bezeichnung, int unbenutzt1, int dev_id,
                                                       int unbenutzt2, int m_typ, int dat_numb, int fkt_id,
                                                       int fkt_typ);

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    bool has_Menuepunkt(Menuepunkt punkt) override;
    // The font number the property dialog gives back, through the undoable setter.
    using Text_Obj_TextFo::set_Schrift;
    void fill_export_record(std::vector<TextFoExportRecord>& records, GlobaleEinstellungen* einstellungen) override;
    wxString get_ObjVerz_ObjTypStr() override;

    // Kinds 1 and 6 have no active state.
    bool has_aktiv_state() const { return m_typ != 1 && m_typ != 6; }
    // The export record type of the kind: 3, 4, 5 or 9.
    int get_record_typ() const;

    int get_font_aktiv() const { return font_aktiv; }
    int get_align_aktiv() const { return align_aktiv; }

private:
    // Its stored parts in order, once (the four form functions read it).
    // The text line's attributes, the bus attributes, "m_typ", "font_aktiv",
    // "align_aktiv", "Text2", "auto_text", "changeable", then "Objekt_Typ".
    // The binary form: Objekt part, text part, bus attributes, m_typ,
    // auto_text, align_aktiv, font_aktiv, Text2.
    ZUSAMMENSETZUNG_DEKLARATIONEN(Button_Obj_TextFo);
};
