#pragma once
// The text-page button: a text line in a thin frame that stands for a button
// of the device bound to one bus value. The kind (m_typ) picks its export
// record and whether it has an active state (Text2 in font_aktiv and
// align_aktiv); auto_text lets the device take both texts from the
// controller.
#include "Objekt/CAN_attributes.h"
#include "Objekt/Text_Obj_TextFo.h"

class Button_Obj_TextFo : public Text_Obj_TextFo, public CAN_attributes
{
public:
    int32_t font_aktiv = 23;
    int32_t align_aktiv = 1;
    // A button read from a form without a kind counts as kind 0.
    int32_t m_typ = 0;
    int32_t auto_text = 0;
    wxString Text2;

    Button_Obj_TextFo();
    Button_Obj_TextFo(const Button_Obj_TextFo&) = default;
    ~Button_Obj_TextFo() override = default;
    // A tree prototype, centred in both states; the two unused arguments are
    // kept for the callers' argument order.
    static Button_Obj_TextFo* Button_Obj_TextFo_values(int can_knoten, int can_index, int can_subindex,
                                                       const wxString& bezeichnung, int unbenutzt1, int dev_id,
                                                       int unbenutzt2, int m_typ, int dat_numb, int fkt_id,
                                                       int fkt_typ);

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    void edit_properties(Objektliste* liste) override;
    // Objekt part, text part, bus attributes, then the button's own part.
    void scatter_all(Objektpuffer& buffer) override;
    // The button's own part: m_typ, auto_text, align_aktiv, font_aktiv, Text2.
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    // The text line's attributes, the bus attributes, "m_typ", "font_aktiv",
    // "align_aktiv", "Text2", "auto_text", "changeable", then "Objekt_Typ".
    void save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad,
                  Vorlagendaten* vorlage) override;
    void load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag,
                  Objekt_Ladekontext* kontext) override;
    void copy_to(Objekt*& tail) override;
    Objekt* clone() override;
    // Both texts, none while the device supplies them.
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    bool has_Menuepunkt(int index) override;
    void fill_export_record(std::vector<TextFoExportRecord>& records,
                            GlobaleEinstellungen* einstellungen) override;
    wxString get_ObjVerz_ObjTypStr() override;

    // Kinds 1 and 6 have no active state.
    bool has_aktiv_state() const { return m_typ != 1 && m_typ != 6; }
    // The export record type of the kind: 3, 4, 5 or 9.
    int get_record_typ() const;

    void set_Text2(const wxString& t) { Text2 = t; }
    wxString get_Text2() const { return Text2; }
    void set_auto_text(int v) { auto_text = v; }
    int get_auto_text() const { return auto_text; }
    void set_typ(int typ) { m_typ = typ; }
    int get_typ() const { return m_typ; }
    int get_font_aktiv() const { return font_aktiv; }
    int get_align_aktiv() const { return align_aktiv; }

    static Button_Obj_TextFo* create_from_binary(const Objektpuffer& buffer);
};
