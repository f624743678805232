#pragma once
#include "Familien/Morsk/Zugang.h"
// The value-dependent text of the controller pages: one of 2 to 10 complete
// controller texts (text, prefix, suffix, pixel font, colours, alignment),
// chosen on the device by the value of one bus value. The designer shows the
// preview entry: the displayed text part is a copy of its text and style,
// without its prefix and suffix. The entries and thresholds travel with the
// XML form and with copies, not with the binary (drag) form.
#include "Objekt/CAN_attributes.h"
#include "Objekt/Objekt.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Toggle_Basis.h"
#include "Objekt/Zusammensetzung_Deklaration.h"
#include "Objekt/Zustandstexte.h"

class Toggle_Text_Qztech : public Objekt,
                           public Text_Basis_Qztech,
                           public CAN_attributes,
                           public Toggle_Basis,
                           public Zustandstexte<Text_Basis_Qztech>
{
public:
    Toggle_Text_Qztech();
    Toggle_Text_Qztech(const Toggle_Text_Qztech&) = default;
    Toggle_Text_Qztech& operator=(const Toggle_Text_Qztech&) = default;
    ~Toggle_Text_Qztech() override = default;

    // Renames the object after its value, shows the preview entry with its
    // frame, and the name, position or check label.
    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    // The stored forms' parts are written by the composition alone.
    void scatter(Objektpuffer&) override {}
    void gather(const Objektpuffer&, size_t&) override {}
    Objekt* clone() override;
    int get_Position_mode() override { return 0; }
    bool has_Menuepunkt(Menuepunkt punkt) override;
    // The trimmed text of each entry in use, at most 116 characters.
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    // The displayed text takes the preview entry's text and style.
    void show_preview() override;

    // An interface-device value-dependent text in the controller's fonts and
    // colours: its Objekt part (without its list link), bus address, states
    // and thresholds; the displayed text and every entry converted. `Quelle`
    // is the interface device's class: only the conversion, which knows both
    // families, names it.
    template <class Quelle>
    Toggle_Text_Qztech& copy_from(const Quelle& quelle);

    // The name the object shows: "animierter Text", with ": " and the value's
    // name when it follows one.
    wxString get_Name() const;

    // Binary: Objekt part, bus attributes, displayed text part, the
    // Toggle_Basis part. XML: Objekt, bus and Toggle_Basis attributes, at top
    // level "Objekt_Typ"; then "Texte" with "Text_0".. for the entries in
    // use, each "value" (the threshold) first, then the entry's text
    // attributes.
    ZUSAMMENSETZUNG_DEKLARATIONEN(Toggle_Text_Qztech);
};

template <class Quelle>
Toggle_Text_Qztech& Toggle_Text_Qztech::copy_from(const Quelle& quelle)
{
    static_cast<Objekt&>(*this) = static_cast<const Objekt&>(quelle);
    // The caller puts this object in the source's place in its list.
    next = nullptr;
    convert_from_Pontor(quelle);
    static_cast<CAN_attributes&>(*this) = static_cast<const CAN_attributes&>(quelle);
    static_cast<Toggle_Basis&>(*this) = static_cast<const Toggle_Basis&>(quelle);
    for (int i = 0; i < MAX_EINTRAEGE; ++i)
        entries[i].convert_from_Pontor(quelle.entries[i]);
    return *this;
}
