#pragma once
#include "Familien/Morsk/Zugang.h"
// The controller text: prefix, text and suffix in the controller's pixel
// fonts. Special type 100 marks the static texts of the controller tree (the
// export draws them into the page background). It is the base of the
// controller's bus value, button and file selector.
#include "Objekt/Objekt.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Textrahmen.h"
#include "Objekt/Zusammensetzung_Deklaration.h"

// The format rows of the controller text and value dialog: font colour,
// background, font number and alignment. Read back, a font or an alignment
// of -1 means no choice.
struct Controllerformat
{
    int font_colour = 0;
    int back_colour = 0;
    int font_size = 0;
    int align = 0;
};

class CAN_Qztech_Text : public Objekt, public Text_Basis_Qztech
{
public:
    // The factory's form: defaults of both parts.
    CAN_Qztech_Text();
    CAN_Qztech_Text(const CAN_Qztech_Text&) = default;
    CAN_Qztech_Text& operator=(const CAN_Qztech_Text&) = default;
    // CAN_Qztech_Text_values: a tree prototype at (0, 0)-(50, 50).
    explicit CAN_Qztech_Text(const wxString& bezeichnung);
    // CAN_Qztech_Text_rect.
    CAN_Qztech_Text(int x_l, int y_o, int x_r, int y_u, const wxString& bezeichnung, int sperre);
    ~CAN_Qztech_Text() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    // The text part is written by the stored forms alone.
    void scatter(Objektpuffer&) override {}
    void gather(const Objektpuffer&, size_t&) override {}
    Objekt* clone() override;
    int get_Position_mode() override { return 0; }
    // The text of special type 100; its prefix and suffix, without a bound, otherwise.
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;

    // What the file choice's dialog shows of the format: font colour,
    // background, font number, alignment.
    Controllerformat get_Format() const;
    // The font number into a part that holds one.
    void set_Schrift(Aenderung& aenderung, int nr);
    // The longest text the dialog takes (128 unless the text sets its own).
    int get_Dialog_Textlaenge() const { return max_Text_length == -1 ? 128 : max_Text_length; }

    // Format transfer through "CAN_Qztech_Text_prop_*".
    void save_Format();
    void apply_Format();

protected:
    // The text at (x_l, y_o); takes the drawn extent and the right and bottom
    // edges.
    void draw_Text(wxDC& dc);
    // Frame and label of a text: the label is the position readout when
    // `koordinaten`, else the name (drawn only with Shift or the readout).
    void draw_Rahmen(wxDC& dc, bool selected, bool shift, bool alt_oder_raster, bool koordinaten);
    // The whole binary form, for a subclass that keeps this class's form
    // before its own.
    void gather_Textteil(const Objektpuffer& buffer, size_t& cursor);

    // Objekt part, then the text part: in XML "back_colour", "font_colour",
    // "font_size" (the font number), "VorText", "Text", "NachText", "align",
    // and the lock level as "changeable"; at top level "Objekt_Typ"
    // "CAN_Qztech_Text".
    ZUSAMMENSETZUNG_DEKLARATIONEN(CAN_Qztech_Text);
};
