#pragma once
// The controller button: a face in a colour scheme with a text in the
// controller's pixel fonts, bound to one bus value. Two-state kinds have an
// active state with its own text, font, alignment and text colour; the page
// previews it while Shift, Alt or the grid is on.
#include "Objekt/CAN_Qztech_Text.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Objektfaehigkeiten.h"
#include "Objekt/Buttonformat.h"
#include <wx/colour.h>

class Button_Obj_Morsk : public CAN_Qztech_Text, public CAN_attributes, public Eckenmarke
{
public:
    wxColour m_button1_farbe1{156, 255, 156};
    wxColour m_button1_farbe2{25, 194, 25};
    wxColour m_button2_farbe1{255, 158, 62};
    wxColour m_button2_farbe2{155, 113, 0};
    // 0 plain frame, 1 the fixed blue/red gradients, 2 the own colours above.
    int32_t m_farbschema = 1;
    int32_t font_colour_aktiv = 0;
    int32_t font_aktiv = 6;
    int32_t align_aktiv = 2;
    // Button kind: 1 and 6 one state, 3 and 5 switch, 4 push button, 6 action.
    int32_t m_typ = 0;
    // 1: the device takes the texts from the controller.
    int32_t auto_text = 0;
    // Text of the active state.
    wxString Text2;

    // The factory's form: a 250 x 30 button.
    Button_Obj_Morsk();
    Button_Obj_Morsk(const Button_Obj_Morsk&) = default;
    Button_Obj_Morsk& operator=(const Button_Obj_Morsk&) = default;
    // Button_Obj_Morsk_values: a prototype for trees and the function model
    // at (0, 0)-(250, 30).
    Button_Obj_Morsk(int can_knoten, int can_index, int can_subindex, const wxString& bezeichnung, int sperre,
                     int dev_id, int m_typ, int dat_numb, int fkt_id, int fkt_typ);
    ~Button_Obj_Morsk() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    void edit_properties(Objektliste* liste) override;
    int hit_handles(int x, int y) override;
    // Objekt part, text part, CAN_attributes part, own part.
    void scatter_all(Objektpuffer& buffer) override;
    // The own part: m_typ, auto_text, Text2, then the scheme, the four
    // colours and the active text colour, font and alignment.
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    // The text and bus attributes, then "m_typ", "m_farbschema", the four
    // colours, "Text2", "font_aktiv", "align_aktiv", "font_colour_aktiv",
    // "auto_text"; at top level "Objekt_Typ" "Button_Obj_Morsk".
    void save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad, Vorlagendaten* vorlage) override;
    void load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag, Objekt_Ladekontext* kontext) override;
    void copy_to(Objekt*& tail) override;
    Objekt* clone() override;
    int get_Position_mode() override { return 1; }
    // Both texts, none while the device supplies them.
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    bool has_Menuepunkt(int index) override;

    // Format transfer through the "Button_*" keys shared with the touch button.
    void save_Format();
    void apply_Format();
    Buttonformat get_Buttonformat() const;

    static Button_Obj_Morsk* create_from_binary(const Objektpuffer& buffer);

    wxString get_Text2() const { return Text2; }
    void set_Text2(const wxString& t) { Text2 = t; }
    int get_farbschema() const { return m_farbschema; }
    void set_farbschema(int v) { m_farbschema = v; }
    int get_align_aktiv() const { return align_aktiv; }
    int get_font_aktiv() const { return font_aktiv; }
    int get_font_colour_aktiv() const { return font_colour_aktiv; }
    int get_auto_text() const { return auto_text; }
    int get_typ() const { return m_typ; }
    void set_typ(int v) { m_typ = v; }
    // The corner being dragged with Ctrl held (1 top left ... 4 bottom
    // right), 0 none; the next draw fits the proportions.
    void set_resize_flag(int ecke) { resize_flag = ecke; }
    // The page's corner drag: with Ctrl held the button keeps its proportions.
    void set_Eckenmarke(int ecke, bool strg) override { set_resize_flag(strg ? ecke : 0); }

    // Height of the wrapped text block in the font.
    int get_Texthoehe(const wxString& text, int font_nr) const;
    // Keeps the 250 : 30 proportions anchored at the corner opposite the
    // dragged one, at least 20 x 20.
    void fit_Proportionen(int ecke);

private:
    int resize_flag = 0;
    // The lines of the text for the available width: start and end index of
    // each (end without the breaking blank).
    std::vector<std::pair<size_t, size_t>> umbrechen(const wxString& text, int font_nr, int breite) const;
    void draw_Text(wxDC& dc, bool aktiv);
};
