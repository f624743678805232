#pragma once
#include "Familien/TextFo/Zugang.h"
// The two text-page objects without text: the spacer, an empty gap of ySize
// pixels between two lines, and the horizontal line, a black bar ySize pixels
// thick. Both span the whole page width; the page stacks them like lines.
#include "Objekt/Objekt.h"
#include "Objekt/Zusammensetzung_Deklaration.h"

class Spacer_Obj_TextFo : public Objekt
{
public:
    // Height of the gap (of the bar for a line), in pixels.
    int32_t ySize = 5;

    Spacer_Obj_TextFo();
    Spacer_Obj_TextFo(const Spacer_Obj_TextFo&) = default;
    ~Spacer_Obj_TextFo() override = default;

    // Sets y_u = y_o + ySize; drawn only as an outline, when selected or
    // while Shift is held.
    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    bool has_Menuepunkt(Menuepunkt punkt) override;
    void fill_export_record(std::vector<TextFoExportRecord>& records,
                            GlobaleEinstellungen* einstellungen) override;
    // No name; the type is Bezeichnung, the info the height ("%d px").
    wxString get_ObjVerz_Name() override;
    wxString get_ObjVerz_ObjTypStr() override;
    wxString get_ObjVerz_ObjInfoStr() override;
    bool has_Editable_ObjVerz_Name() override;
    void set_ObjVerz_Name(const wxString& name) override;

protected:
    // "ySize", shared with the line.
    static const Feldliste<Spacer_Obj_TextFo> spacerfelder;
    // Whether the body is drawn when neither selected nor outlined.
    virtual bool is_sichtbar() const;

    // The Objekt part, then "ySize", which the own scatter and gather carry;
    // at top level "Objekt_Typ" "Spacer_Obj_TextFo".
    ZUSAMMENSETZUNG_KLASSE(Spacer_Obj_TextFo);
};

class Line_Obj_TextFo : public Spacer_Obj_TextFo
{
public:
    Line_Obj_TextFo();
    Line_Obj_TextFo(const Line_Obj_TextFo&) = default;
    ~Line_Obj_TextFo() override = default;

    void fill_export_record(std::vector<TextFoExportRecord>& records,
                            GlobaleEinstellungen* einstellungen) override;

protected:
    bool is_sichtbar() const override;

    // As the spacer's, with "Objekt_Typ" "Line_Obj_TextFo".
    ZUSAMMENSETZUNG_KLASSE(Line_Obj_TextFo);
};
