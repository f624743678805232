#pragma once
#include "Familien/Oriel/Zugang.h"
// The text object of the web-monitoring pages. Its special type gives its
// role: 100 a plain text, 6 the sample-time field, 101 a link (target in
// NachText); CAN_Oriel_Mon_Obj is a live value, named by its value code
// Syntax and shown with prefix and suffix, analog or digital.
#include "Objekt/Webtext_Obj.h"
#include "Objekt/Zusammensetzung_Deklaration.h"

class Oriel_Mon_Obj : public Webtext_Obj<Oriel_Mon_Obj>
{
public:
    static constexpr int32_t TEXT = 100;
    static constexpr int32_t ABTASTZEIT = 6;
    static constexpr int32_t LINK = 101;

    int32_t lockabel = 0;
    int32_t Analog_Digital = 0;  // 0 analog, 1 digital

    Oriel_Mon_Obj() = default;
    Oriel_Mon_Obj(const Oriel_Mon_Obj&) = default;
    ~Oriel_Mon_Obj() override = default;
    static Oriel_Mon_Obj* Oriel_Mon_Obj_syntax(const wxString& bezeichnung, const wxString& text,
                                               const wxString& syntax, const wxString& syntax2);

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    Objekt* clone() override;
    int get_Position_mode() override;

    // The shown text (a link shows its Text alone) with frames and label.
    virtual void draw_Text(wxDC& dc, bool selected, bool shift, const wxString& label, bool position);

    int32_t get_lockabel() const { return lockabel; }
    int32_t get_Analog_Digital() const { return Analog_Digital; }

    // The Objekt part, the text part, "lockabel", "locked", "Analog_Digital"
    // (in XML not for the sample time), "Syntax", "Syntax2"; at top level
    // "Objekt_Typ" "Oriel_Mon_Obj".
    ZUSAMMENSETZUNG_DEKLARATIONEN(Oriel_Mon_Obj);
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

    Objekt* clone() override;

    int32_t get_Oriel_Mon_Val() const { return Oriel_Mon_Val; }
    void set_Oriel_Mon_Val(int32_t v) { Oriel_Mon_Val = v; }
    int32_t get_Oriel_Mon_Val2() const { return Oriel_Mon_Val2; }
    void set_Oriel_Mon_Val2(int32_t v) { Oriel_Mon_Val2 = v; }

    // The text's parts, then "Oriel_Mon_Val" and in the binary form only the
    // second number; at top level "Objekt_Typ" "CAN_Oriel_Mon_Obj".
    ZUSAMMENSETZUNG_DEKLARATIONEN(CAN_Oriel_Mon_Obj);
};
