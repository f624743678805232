#pragma once
// The value-change button of the controller and interface-device pages: a
// touch area bound to one bus value that, on the device, adds a signed step
// to the value (mode 0) or sets it once to a fixed number (mode 1). The three
// numbers are kept as texts exactly as they were typed or read; each export
// converts them itself.
#include "Objekt/CAN_attributes.h"
#include "Objekt/Objekt.h"
#include "Objekt/Zusammensetzung_Deklaration.h"

class PM_Obj : public Objekt, public CAN_attributes
{
public:
    // The name of the bus value, shown after the object's name.
    wxString Bez_CAN_Value;
    // 0 "Plus oder Minus", 1 "Wert".
    int32_t set_add = 0;
    // "Werteraster" and "Endlosschleife"; non-zero is on.
    int32_t raster = 0;
    int32_t rotate = 0;
    // Bit 0 the lower limit applies, bit 1 the upper limit.
    int32_t useMinMax = 0;
    wxString Value;
    wxString Min;
    wxString Max;

    // 50 x 50 at (0, 0), named "Schaltfläche Wertänderung", step 0.5 and the
    // limits -1000 and 1000 in the current locale's "%g" form.
    PM_Obj();
    PM_Obj(const PM_Obj&) = default;
    PM_Obj& operator=(const PM_Obj&) = default;
    ~PM_Obj() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    // Corner handles 3 to 6 whether selected or not, then the body (2).
    int hit_handles(int x, int y) override;
    // The own fields.
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    Objekt* clone() override;
    int get_Position_mode() override { return 1; }
    bool has_Menuepunkt(Menuepunkt punkt) override;

    // Web export of interface-device pages; `n` is the element number the
    // page writers share, advanced by one. The style rule of the area:
    void write_html_css(wxString& s, int& n) const;
    // The value-script block: the element with its command line, options,
    // limits and step.
    void write_cgi(wxString& s, int& n) const;

    // Objekt part, bus address, then the own fields; at top level
    // "Objekt_Typ" "PM_Obj".
    ZUSAMMENSETZUNG_DEKLARATIONEN(PM_Obj);
};
