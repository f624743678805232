#pragma once
#include "Familien/Oriel/Zugang.h"
// The text object of the web-monitoring pages. Its special type gives its
// role: 100 a plain text, 6 the sample-time field, 101 a link (target in
// NachText); CAN_Oriel_Mon_Obj is a live value, named by its value code
// Syntax and shown with prefix and suffix, analog or digital.
#include "Objekt/Objekt.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Wertcodes.h"
#include <wx/font.h>

class Oriel_Mon_Obj : public Objekt, public Text_attributes, public Wertcodes
{
public:
    static constexpr int32_t TEXT = 100;
    static constexpr int32_t ABTASTZEIT = 6;
    static constexpr int32_t LINK = 101;

    int32_t lockabel = 0;
    int32_t Analog_Digital = 0;  // 0 analog, 1 digital

    Oriel_Mon_Obj();
    Oriel_Mon_Obj(const Oriel_Mon_Obj&) = default;
    ~Oriel_Mon_Obj() override = default;
    static Oriel_Mon_Obj* Oriel_Mon_Obj_syntax(const wxString& bezeichnung, const wxString& text,
                                               const wxString& syntax, const wxString& syntax2);

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    // The property dialog in the mode of the special type; on OK one undo
    // step and the style remembered for the next dropped text.
    void edit_properties(Objektliste* liste) override;
    void scatter_all(Objektpuffer& buffer) override;
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    // The attributes of Objekt and of the text part, then "lockabel",
    // "locked", "Analog_Digital" (not for the sample time), "Syntax",
    // "Syntax2" and last "Objekt_Typ".
    void save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad, Vorlagendaten* vorlage) override;
    void load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag, Objekt_Ladekontext* kontext) override;
    Objekt* clone() override;
    int get_Position_mode() override;

    // The shown text (a link shows its Text alone) with frames and label.
    virtual void draw_Text(wxDC& dc, bool selected, bool shift, const wxString& label, bool position);

    int32_t get_lockabel() const { return lockabel; }
    int32_t get_Analog_Digital() const { return Analog_Digital; }
    wxFont get_font() const;

    static Oriel_Mon_Obj* create_from_binary(const Objektpuffer& buffer);

protected:
    void save_eigene_xml(wxXmlNode* element);
    void load_eigene_xml(wxXmlNode* element);
};

class CAN_Oriel_Mon_Obj : public Oriel_Mon_Obj
{
public:
    int32_t Oriel_Mon_Val = 0;   // number of the monitored value (XML "Oriel_Mon_Val")
    int32_t Oriel_Mon_Val2 = 0;  // carried by copies and the binary form only

    CAN_Oriel_Mon_Obj() = default;
    CAN_Oriel_Mon_Obj(const CAN_Oriel_Mon_Obj&) = default;
    ~CAN_Oriel_Mon_Obj() override = default;
    static CAN_Oriel_Mon_Obj* CAN_Oriel_Mon_Obj_tree(int val, int val2, const wxString& syntax,
                                                     const wxString& bezeichnung, const wxString& text);

    void scatter_all(Objektpuffer& buffer) override;
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    void save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad, Vorlagendaten* vorlage) override;
    void load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag, Objekt_Ladekontext* kontext) override;
    Objekt* clone() override;

    int32_t get_Oriel_Mon_Val() const { return Oriel_Mon_Val; }
    void set_Oriel_Mon_Val(int32_t v) { Oriel_Mon_Val = v; }
    int32_t get_Oriel_Mon_Val2() const { return Oriel_Mon_Val2; }
    void set_Oriel_Mon_Val2(int32_t v) { Oriel_Mon_Val2 = v; }

    static CAN_Oriel_Mon_Obj* create_from_binary(const Objektpuffer& buffer);
};
