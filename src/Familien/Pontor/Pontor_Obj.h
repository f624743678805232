#pragma once
#include "Familien/Pontor/Zugang.h"
// The text object of the interface-device pages: prefix, text and suffix in one
// line of a TrueType font, with its own colours, alignment and optional
// background. Special type 100 marks a plain text; otherwise the object stands
// for a device value whose codes (Syntax, Syntax2) the web export writes, and
// Text is only the test text shown in the editor. It is the base of the
// interface-device value and button.
#include "Objekt/Objekt.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Wertcodes.h"
#include "Objekt/Zusammensetzung_Deklaration.h"

class Registry;

class Pontor_Obj : public Objekt, public Text_Basis_Pontor, public Wertcodes
{
public:
    // 1: the export writes Syntax2 (with unit), 0: Syntax.
    int32_t Einheit = 1;
    // Stored and carried along; nothing reads it.
    int32_t lockabel = 0;

    // The factory's form: both parts at their defaults, a fixed text (lock level 10).
    Pontor_Obj();
    Pontor_Obj(const Pontor_Obj&) = default;
    Pontor_Obj& operator=(const Pontor_Obj&) = default;
    // Pontor_Obj_syntax: a tree prototype at (0, 0)-(50, 50) with the device
    // codes; the sample text is not kept, the object shows "XXX".
    Pontor_Obj(const wxString& bezeichnung, const wxString& beispiel, const wxString& syntax,
               const wxString& syntax2);
    // Pontor_Obj_bez: as above without codes.
    explicit Pontor_Obj(const wxString& bezeichnung);
    // Pontor_Obj_rect.
    Pontor_Obj(int x_l, int y_o, int x_r, int y_u, const wxString& bezeichnung, Objekt* next);
    ~Pontor_Obj() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    // The own part: lockabel, Syntax, Syntax2, Einheit.
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    Objekt* clone() override;
    int get_Position_mode() override { return 0; }
    // The text of special type 100; its prefix and suffix otherwise.
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;

    // Remembers the object's style as the default of newly placed objects:
    // "Pontor_Font", "Pontor_Font_Colour", "Pontor_Back_Colour",
    // "Pontor_transp" for fixed texts (lock level 10), the same keys with
    // "_locked" for every other level. The names read inverted ("_locked" for
    // the changeable values) but are the ones the settings have always used.
    void save_Standardformat(Registry& reg) const;

    // "&", '"', "<" and ">" as entities, in this order.
    static wxString escape_html(const wxString& text);
    // Longest plain text.
    static int get_max_Text_length() { return 116; }

protected:
    // The own part: "lockabel", the lock level as "locked" and "Einheit" in
    // XML only, "Syntax", "Syntax2", and in the binary form Einheit last.
    static const Feldliste<Pontor_Obj> eigene_felder;

    // The text at its anchor (takes the drawn extent, x_r and y_u), then the
    // frame; the label box when `beschriften`.
    void draw_Text(wxDC& dc);

    // Objekt part, text part, own part; at top level "Objekt_Typ" "Pontor_Obj".
    ZUSAMMENSETZUNG_DEKLARATIONEN(Pontor_Obj);
};

// A colour word of the interface-device objects (red | green << 8 | blue << 16)
// from a colour, without its alpha.
int32_t get_colour_value(const wxColour& farbe);
