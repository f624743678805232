#pragma once
#include "Basis/XmlZiel.h"
#include "Familien/Lirvo/Zugang.h"
// The touch-display text: an object with the touch family's text part. The
// trees' time, date, climate and free texts are CAN_Text objects told apart
// by their special type (1 time, 2 date, 3 temperature, 4 humidity, 7 dew
// point, 100 free text).
#include "Objekt/Objekt.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Zusammensetzung_Deklaration.h"

// Which dialog a touch text shows: the free text's own, or the text and value
// dialog without or with the value rows (unit flag of the bus value,
// decimals).
enum class Touchdialog
{
    Freitext,
    Text,
    Wert,
};

class CAN_Text : public Objekt, public Text_Basis_Lirvo
{
public:
    // Unit display of the value record (written as "einheit_zeigen").
    int32_t einheit_zeigen = 1;
    // 0 an ordinary touch text; 1 a designation or parameter-group text that
    // a device tree built (the page turns it into 0 when it is placed).
    int32_t Seitentyp = 0;

    // The factory's form: a 50 x 50 text "XXX" named "Text".
    CAN_Text();
    CAN_Text(const CAN_Text&) = default;
    CAN_Text& operator=(const CAN_Text&) = default;
    // CAN_Text_values: a tree prototype at (0, 0)-(50, 50) with the touch
    // text defaults.
    CAN_Text(const wxString& bezeichnung, int seitentyp);
    ~CAN_Text() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    int get_Position_mode() override;
    // The touch text of special type 100; its prefix and suffix otherwise.
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;

    int get_Seitentyp() const { return Seitentyp; }
    void set_Seitentyp(int v) { Seitentyp = v; }
    int get_einheit_zeigen() const { return einheit_zeigen; }
    void set_einheit_zeigen(int v) { einheit_zeigen = v; }

    // The free text's dialog for special type 100, the text dialog otherwise.
    virtual Touchdialog get_Touchdialog() const;

protected:
    // The own part after the text part: "font_size_a", "back_colour_a",
    // "font_colour_a", "einheit_zeigen", "Seitentyp", and in XML only the
    // lock level as "changeable" (the Objekt part carries it in the binary
    // form).
    static const Feldliste<CAN_Text> textfelder;
    // The parts below Objekt, shared by the subclasses' forms; the own
    // scatter and gather carry them too, through every slot.
    void scatter_Textteil(Objektpuffer& buffer);
    void gather_Textteil(const Objektpuffer& buffer, size_t& cursor);
    void save_xml_Textteil(XmlZiel element, const wxString& basis_pfad, Vorlagendaten* vorlage);
    void load_xml_Textteil(XmlKnoten element, const wxString& basis_pfad, bool flag,
                           Objekt_Ladekontext* kontext);
    // Draws the text at the rectangle's anchor and takes the drawn extent
    // (shown_x_l, shown_x_r, x_r, y_u); `aktiv` draws in the active style.
    void draw_Text(wxDC& dc, bool aktiv);

    // Objekt part, text part, own part; at top level "Objekt_Typ" "CAN_Text".
    ZUSAMMENSETZUNG_KLASSE(CAN_Text);
};
