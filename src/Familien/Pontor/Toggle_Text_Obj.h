#pragma once
#include "Familien/Pontor/Zugang.h"
// The value-dependent text of the interface-device pages: up to ten texts,
// each with its own TrueType font, colours and alignment, of which the device
// shows the one whose value range holds the current bus value. The designer
// shows the preview state: the displayed text part is a copy of that entry,
// renewed before every drawing and never stored. The entries and thresholds
// travel in the XML form and in copies, not in the binary (drag) form.
#include "Objekt/CAN_attributes.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Objekt/Toggle_Basis.h"
#include "Objekt/Zusammensetzung_Deklaration.h"
#include "Objekt/Zustandstexte.h"

class Toggle_Text_Obj : public Pontor_Obj,
                        public CAN_attributes,
                        public Toggle_Basis,
                        public Zustandstexte<Text_Basis_Pontor>
{
public:
    // Named "animierter Text", every entry the text "Text", special type 100.
    Toggle_Text_Obj();
    Toggle_Text_Obj(const Toggle_Text_Obj&) = default;
    Toggle_Text_Obj& operator=(const Toggle_Text_Obj&) = default;
    ~Toggle_Text_Obj() override = default;

    // The stored forms' parts are written by the composition alone.
    void scatter(Objektpuffer& buffer) override {}
    void gather(const Objektpuffer& buffer, size_t& cursor) override {}
    Objekt* clone() override;
    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    int get_Position_mode() override { return 0; }
    // The text of each entry in use.
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;
    void show_preview() override;

    // A controller value-dependent text in TrueType fonts and 24-bit colours:
    // its Objekt part (without its list link), bus address, states and
    // thresholds; the displayed text and every entry converted. The text
    // object's own fields keep their defaults. `Quelle` is the controller's
    // class: only the conversion, which knows both families, names it.
    template <class Quelle>
    Toggle_Text_Obj& copy_from(const Quelle& quelle);

    // Binary: Objekt part, bus address, state part, the own fields of the
    // text object; entries and thresholds read back are those of a new
    // object. XML: Objekt, CAN_attributes and Toggle_Basis attributes,
    // "Objekt_Typ" at top level, then the child "Texte" with "Text_0" ...
    // for the states in use.
    ZUSAMMENSETZUNG_DEKLARATIONEN(Toggle_Text_Obj);
};

template <class Quelle>
Toggle_Text_Obj& Toggle_Text_Obj::copy_from(const Quelle& quelle)
{
    static_cast<Objekt&>(*this) = static_cast<const Objekt&>(quelle);
    // The caller puts this object in the source's place in its list.
    next = nullptr;
    static_cast<CAN_attributes&>(*this) = static_cast<const CAN_attributes&>(quelle);
    convert_from_Qztech(quelle);
    static_cast<Toggle_Basis&>(*this) = static_cast<const Toggle_Basis&>(quelle);
    for (int i = 0; i < MAX_EINTRAEGE; ++i)
        entries[i].convert_from_Qztech(quelle.entries[i]);
    return *this;
}
