#pragma once
// The switch button of the interface-device pages: a face in a colour scheme
// with a TrueType text, bound to one bus value. The text part holds the
// inactive state; the active state has its own text, font, colour and
// alignment, which the page previews while Shift, Alt or the grid is on
// (never for type 1).
#include "Objekt/CAN_attributes.h"
#include "Objekt/Objektfaehigkeiten.h"
#include "Objekt/Pontor_Obj.h"
#include <wx/colour.h>

class Button_Obj_Pontor : public Pontor_Obj, public CAN_attributes, public Eckenmarke
{
public:
    wxColour m_button1_farbe1{156, 255, 156};
    wxColour m_button1_farbe2{25, 194, 25};
    wxColour m_button2_farbe1{255, 158, 62};
    wxColour m_button2_farbe2{155, 113, 0};
    // 0 plain frame, 1 the fixed blue/red faces, 2 the own colours above.
    int32_t m_farbschema = 1;
    // Button kind from the device tree or the function model; 1 has no active state.
    int32_t m_typ = 0;
    // 1: the device takes the texts from the controller.
    int32_t auto_text = 0;
    // Text, font description, colour word and alignment of the active state.
    wxString Text2;
    wxString Schriftart_aktiv;
    int32_t Schriftfarbe_aktiv = 0;
    int32_t ausrichtung_aktiv = 2;

    // The factory's form: centred texts.
    Button_Obj_Pontor();
    Button_Obj_Pontor(const Button_Obj_Pontor&) = default;
    Button_Obj_Pontor& operator=(const Button_Obj_Pontor&) = default;
    // Button_Obj_Pontor_tree: a prototype at (0, 0)-(250, 30); the two
    // unnamed ints keep the callers' argument order and are not kept.
    Button_Obj_Pontor(int can_knoten, int can_index, int can_subindex, const wxString& bezeichnung, int, int dev_id,
                      int, int m_typ, int dat_numb, int fkt_id, int fkt_typ);
    ~Button_Obj_Pontor() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    // The button dialog; one undo step when OK changes something.
    void edit_properties(Objektliste* liste) override;
    int hit_handles(int x, int y) override;
    // Objekt part, text part, the text object's own part, bus words, own part.
    void scatter_all(Objektpuffer& buffer) override;
    // The own part: m_typ, auto_text, Text2 (scheme, colours and the active
    // style stay at their defaults in the binary form).
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    // The text object's and bus attributes, then "m_typ", "m_farbschema", the
    // four colours, "Text2", "ausrichtung_aktiv", "Schriftart_aktiv" (stored
    // form), "Schriftfarbe_aktiv", "auto_text"; at top level "Objekt_Typ"
    // "Button_Obj_Pontor".
    void save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad, Vorlagendaten* vorlage) override;
    void load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag, Objekt_Ladekontext* kontext) override;
    void copy_to(Objekt*& tail) override;
    Objekt* clone() override;
    int get_Position_mode() override { return 1; }
    // Both texts, none while the device supplies them.
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    bool has_Menuepunkt(int index) override;

    // Format transfer through the twelve keys "Button_but1_f1" ... "Button_auto_text".
    void save_Format();
    void apply_Format();

    static Button_Obj_Pontor* create_from_binary(const Objektpuffer& buffer);

    wxString get_Text2() const { return Text2; }
    void set_Text2(const wxString& t) { Text2 = t; }
    int get_m_farbschema() const { return m_farbschema; }
    void set_m_farbschema(int v) { m_farbschema = v; }
    void set_m_typ(int v) { m_typ = v; }
    int get_auto_text() const { return auto_text; }
    void set_auto_text(int v) { auto_text = v; }
    // The corner being dragged with Ctrl held (1 top left ... 4 bottom
    // right), 0 none; the next draw restores the proportion.
    void set_resize_corner(int ecke) { resize_corner = ecke; }
    void set_Eckenmarke(int ecke, bool strg) override { set_resize_corner(strg ? ecke : 0); }

    // Height of the wrapped text block in the font for the button's width.
    int measure_Texthoehe(const wxString& text, const wxFont& font) const;

private:
    int resize_corner = 0;
    void draw_Text(wxDC& dc, bool aktiv);
};
