#pragma once
#include "Familien/Quendel/Zugang.h"
// The text object of the logger's online-schema page: a prefix, a sample or
// fixed text and a suffix at a point of the page's picture, in a TrueType
// font. It normally stands for one logger value and carries the logger's two
// value codes (without and with unit); the export writes one of them, chosen
// by Einheit. Special type 100 is a free text. CAN_Quendel_Obj is the live
// value of a bus address.
#include "Objekt/Webtext_Obj.h"
#include "Objekt/Zusammensetzung_Deklaration.h"

class Quendel_Obj : public Webtext_Obj<Quendel_Obj>
{
public:
    static constexpr int32_t FREITEXT = 100;

    uint32_t lockabel = 0;  // the page's object menu offers "Gesperrt"
    int32_t Einheit = 1;    // the export writes Syntax2 (with unit), else Syntax

    Quendel_Obj() = default;
    Quendel_Obj(const Quendel_Obj&) = default;
    ~Quendel_Obj() override = default;
    // The logger tree's prototypes: 50 x 50 at (0, 0), a sample text and both codes.
    static Quendel_Obj* Quendel_Obj_syntax(const wxString& bezeichnung, const wxString& text, const wxString& syntax,
                                           const wxString& syntax2);

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    Objekt* clone() override;
    // The text of special type 100; its prefix and suffix otherwise.
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;

    // The label box's text: the name, or the position while the position flag is set.
    virtual wxString get_Label(bool position) const;
    // Prefix, text and suffix with frames and labels; `gueltig` false marks
    // an invalid value.
    virtual void draw_Text(wxDC& dc, bool selected, bool shift, const wxString& label, bool position, bool gueltig);

    uint32_t get_lockabel() const { return lockabel; }
    void set_lockabel(uint32_t v) { lockabel = v; }
    int32_t get_Einheit() const { return Einheit; }
    void set_Einheit(int32_t v) { Einheit = v; }

    // The Objekt part, the text part, "lockabel", "locked", "Einheit",
    // "Syntax", "Syntax2"; at top level "Objekt_Typ" "Quendel_Obj".
    ZUSAMMENSETZUNG_DEKLARATIONEN(Quendel_Obj);
};

class CAN_Quendel_Obj : public Quendel_Obj
{
public:
    int32_t can_knoten = 0;
    int32_t can_index = 0;  // high byte << 8 | low byte
    int32_t can_subindex = 0;
    int32_t gueltig = 1;  // in memory only: 0 marks the value invalid

    CAN_Quendel_Obj() = default;
    CAN_Quendel_Obj(const CAN_Quendel_Obj&) = default;
    ~CAN_Quendel_Obj() override = default;
    // The logger tree's prototypes of bus values.
    static CAN_Quendel_Obj* CAN_Quendel_Obj_tree(int knoten, int index, int subindex, const wxString& bezeichnung,
                                                 const wxString& text);

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    Objekt* clone() override;
    // Prefix and suffix.
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;

    // With the position flag and a file "Spez_PosMode_Quendel.txt" in the
    // data directory, the position label shows the value code too.
    wxString get_Label(bool position) const override;
    // "$X" (with unit) or "$x", then low and high byte of the index,
    // subindex and node as "%02X".
    wxString get_Wertcode() const;

    int32_t get_can_knoten() const { return can_knoten; }
    void set_can_knoten(int32_t v) { can_knoten = v; }
    int32_t get_can_index() const { return can_index; }
    void set_can_index(int32_t v) { can_index = v; }
    int32_t get_can_subindex() const { return can_subindex; }
    void set_can_subindex(int32_t v) { can_subindex = v; }
    int32_t get_gueltig() const { return gueltig; }
    void set_gueltig(int32_t v) { gueltig = v; }

    // The text's parts, then "can_knoten", "can_index", "can_subindex" and in
    // XML only the lock level once more as "changeable" (read after "locked",
    // so it wins); at top level "Objekt_Typ" "CAN_Quendel_Obj".
    ZUSAMMENSETZUNG_DEKLARATIONEN(CAN_Quendel_Obj);
};
