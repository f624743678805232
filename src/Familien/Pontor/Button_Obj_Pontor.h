#pragma once
#include "Familien/Pontor/Zugang.h"
// The switch button of the interface-device pages: a face in a colour scheme
// with a TrueType text, bound to one bus value. The text part holds the
// inactive state; the active state has its own text, font, colour and
// alignment, which the page previews while Shift, Alt or the grid is on
// (never for type 1).
#include "Objekt/Buttonteil.h"
#include "Objekt/Objektfaehigkeiten.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include <wx/colour.h>

#include "Objekt/Zusammensetzung_Deklaration.h"

class Button_Obj_Pontor : public Farbknopf<Button_Obj_Pontor, Pontor_Obj>, public Eckenmarke
{
public:
    // Font description, colour word and alignment of the active state.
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

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    bool has_Menuepunkt(Menuepunkt punkt) override;

    // Format transfer through the twelve keys "Button_but1_f1" ... "Button_auto_text".
    void save_Format();
    void apply_Format();

    int get_m_farbschema() const { return m_farbschema; }
    void set_m_farbschema(int v) { m_farbschema = v; }
    void set_m_typ(int v) { m_typ = v; }
    // The corner being dragged with Ctrl held (1 top left ... 4 bottom
    // right), 0 none; the next draw restores the proportion.
    void set_resize_corner(int ecke) { resize_corner = ecke; }
    void set_Eckenmarke(int ecke, bool strg) override { set_resize_corner(strg ? ecke : 0); }

    // Height of the wrapped text block in the font for the button's width.
    int measure_Texthoehe(const wxString& text, const wxFont& font) const;

private:
    int resize_corner = 0;
    void draw_Text(wxDC& dc, bool aktiv);
    // Its stored parts in order, once (the four form functions read it).
    // The text object's and bus attributes, then "m_typ", the scheme and its
    // four colours, "Text2", "ausrichtung_aktiv", "Schriftart_aktiv" (stored
    // form), "Schriftfarbe_aktiv", "auto_text"; at top level "Objekt_Typ"
    // "Button_Obj_Pontor". The binary form: Objekt part, text part, the text
    // object's own part, bus words, m_typ, auto_text, Text2 (scheme, colours
    // and the active style stay at their defaults).
    ZUSAMMENSETZUNG_DEKLARATIONEN(Button_Obj_Pontor);
};
