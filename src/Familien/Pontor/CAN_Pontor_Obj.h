#pragma once
#include "Familien/Pontor/Zugang.h"
// The bus value of the interface-device pages: a text object that stands for
// one value of the field bus or of a controller function ("XXX" in the
// editor) with its bus address. Its lock state is the pair Sperre / anw_sp:
// 0 / 0 changeable, 0 / 1 locked for users, 1 / 0 locked for all users,
// 10 / 0 fixed.
#include "Objekt/CAN_attributes.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Objekt/Zusammensetzung_Deklaration.h"

class CAN_Pontor_Obj : public Pontor_Obj, public CAN_attributes
{
public:
    CAN_Pontor_Obj() = default;
    CAN_Pontor_Obj(const CAN_Pontor_Obj&) = default;
    CAN_Pontor_Obj& operator=(const CAN_Pontor_Obj&) = default;
    // CAN_Pontor_Obj_tree: a prototype at (0, 0)-(50, 50) showing "XXX"
    // whatever the sample text; `sperre` 0 for a changeable value, 10 for a
    // read-only one.
    CAN_Pontor_Obj(int can_knoten, int can_index, int can_subindex, const wxString& bezeichnung, int sperre,
                   int dev_id, const wxString& beispiel, const wxString& simple_bez, int dat_numb, int fkt_id,
                   int fkt_typ);
    ~CAN_Pontor_Obj() override = default;

    // As the text, but with Shift held the name wins over the position, and
    // with neither key a value that failed the check says so.
    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    // The stored forms write the parts themselves.
    void scatter(Objektpuffer&) override {}
    void gather(const Objektpuffer&, size_t&) override {}
    Objekt* clone() override;
    // Prefix and suffix.
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;

    // The text object's parts, then the bus attributes "can_knoten" ...
    // "numb_comma"; the binary form has no text part. At top level
    // "Objekt_Typ" "CAN_Pontor_Obj".
    ZUSAMMENSETZUNG_DEKLARATIONEN(CAN_Pontor_Obj);
};
