#pragma once
// The touch-display button: a touch text with a bus address, a second text
// for the active state and a colour scheme. It is not a CAN_Obj.
//
// The active state's font and text colour are the touch text part's
// font_size_a and font_colour_a (get_font_aktiv, get_font_colour_aktiv).
#include "Objekt/CAN_Text.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Buttonformat.h"
#include <wx/colour.h>

class Button_Obj_Lirvo : public CAN_Text, public CAN_attributes
{
public:
    // Button kind: 1 one state, 3 and 5 switch, 4 push button, 6 action.
    int32_t m_typ = 0;
    // 0 plain frame, 1 the fixed blue/red gradients, 2 the own colours below.
    int32_t m_farbschema = 1;
    wxColour m_button1_farbe1{156, 255, 156};
    wxColour m_button1_farbe2{25, 194, 25};
    wxColour m_button2_farbe1{255, 158, 62};
    wxColour m_button2_farbe2{155, 113, 0};
    int32_t align_aktiv = 2;
    // 1: the device takes the texts from the controller.
    int32_t auto_text = 0;
    // Text of the active state.
    wxString Text2;

    // The factory's form: a 250 x 30 button "XXX".
    Button_Obj_Lirvo();
    // Button_Obj_Lirvo_copy.
    Button_Obj_Lirvo(const Button_Obj_Lirvo&) = default;
    Button_Obj_Lirvo& operator=(const Button_Obj_Lirvo&) = default;
    // Button_Obj_Lirvo_values: a prototype for a device tree at
    // (0, 0)-(250, 30); `unbenutzt` is not read.
    Button_Obj_Lirvo(int can_knoten, int can_index, int can_subindex, const wxString& bezeichnung,
                     int sperre, int dev_id, int unbenutzt, int m_typ, int dat_numb, int fkt_id,
                     int fkt_typ);
    ~Button_Obj_Lirvo() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    void edit_properties(Objektliste* liste) override;
    int hit_handles(int x, int y) override;
    // Objekt part, text part, CAN_attributes part, own part.
    void scatter_all(Objektpuffer& buffer) override;
    // The own part: m_typ, m_farbschema, the four colours, align_aktiv,
    // auto_text, Text2.
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    // The CAN_Text attributes, the CAN_attributes ones, then "m_typ",
    // "m_farbschema", "m_button1_farbe1", "m_button1_farbe2",
    // "m_button2_farbe1", "m_button2_farbe2", "Text2", "align_aktiv",
    // "auto_text"; at top level "Objekt_Typ" "Button_Obj_Lirvo".
    void save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad,
                  Vorlagendaten* vorlage) override;
    void load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag,
                  Objekt_Ladekontext* kontext) override;
    void copy_to(Objekt*& tail) override;
    Objekt* clone() override;
    int get_Position_mode() override;
    // Both texts, none while the device supplies them.
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    bool has_Menuepunkt(int index) override;

    // Format transfer through the settings keys "Button_*" shared with the
    // controller button.
    void save_Format();
    void apply_Format();
    Buttonformat get_Buttonformat() const;

    static Button_Obj_Lirvo* create_from_binary(const Objektpuffer& buffer);

    int get_typ() const { return m_typ; }
    void set_typ(int v) { m_typ = v; }
    int get_farbschema() const { return m_farbschema; }
    void set_farbschema(int v) { m_farbschema = v; }
    int get_font_colour_aktiv() const { return static_cast<int>(font_colour_a); }
    int get_font_aktiv() const { return static_cast<int>(font_size_a); }
    int get_align_aktiv() const { return align_aktiv; }
    int get_auto_text() const { return auto_text; }
    wxString get_Text2() const { return Text2; }
    void set_Text2(const wxString& t) { Text2 = t; }

    // The gradient colours as drawn and exported: scheme 1 gives the fixed
    // (25, 154, 239), (0, 117, 239), (230, 101, 82), (222, 36, 8).
    void get_Verlaufsfarben(wxColour farben[4]) const;
};
