/*
 * Binds the value-dependent controller text to its stored forms and to the shared toggle code that
 * draws, previews and names it. The composition lists the stored parts in order, and the methods
 * mostly pass this object to inherited helpers. The displayed text is derived state, taken from
 * the preview entry as soon as an object is constructed.
 */
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Toggle_Eintragsliste.h"
#include <wx/xml/xml.h>

namespace {
// The longest translation of an entry's text the page-text translation offers.
constexpr int MAX_UEBERSETZUNG = 116;
}  // namespace

// The displayed text part is buffer-only because it merely copies the preview entry; XML carries
// the entries themselves through the text list, one for each index below get_anz_index().
const Zusammensetzung<Toggle_Text_Qztech> Toggle_Text_Qztech::zusammensetzung(
    Objektklasse<Toggle_Text_Qztech>("Toggle_Text_Qztech", Dragnummer(27)),
    {
        Teil<Toggle_Text_Qztech>::Basis<Objekt>(),
        Teil<Toggle_Text_Qztech>::Basis<CAN_attributes>(),
        Teil<Toggle_Text_Qztech>::Basis<Text_attributes>(Ablage::nur_Puffer),
        Teil<Toggle_Text_Qztech>::Basis<Toggle_Basis>(),
        toggle::Textliste<Toggle_Text_Qztech>(&Toggle_Basis::get_anz_index,
                                              [](XmlZiel e, Toggle_Text_Qztech& t, int i, const Xml_Schreibort& o) {
                                                  t.entries[i].save_xml(e, false, o.basis_pfad, o.vorlage);
                                              }),
    });

ZUSAMMENSETZUNG_FORMEN(Toggle_Text_Qztech)

Toggle_Text_Qztech::Toggle_Text_Qztech() : Objekt(0, 0, 50, 50, uebersetzt("animierter Text"), nullptr)
{
    show_preview();
}

wxString Toggle_Text_Qztech::get_Name() const
{
    return toggle::Name(uebersetzt("animierter Text"), can_bez);
}

void Toggle_Text_Qztech::show_preview()
{
    zeige_Vorschau(*this, *this);
}

void Toggle_Text_Qztech::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    zeichne_Zustand(dc, *this, &Objekt::shown_x_l, selected, shift, alt_oder_raster);
}

Objekt* Toggle_Text_Qztech::clone()
{
    // The defaulted copy constructor takes entries and thresholds along, which the drag form does
    // not carry.
    return new Toggle_Text_Qztech(*this);
}

bool Toggle_Text_Qztech::has_Menuepunkt(Menuepunkt punkt)
{
    // Two items are added here; the base class decides about the others.
    return punkt == Menuepunkt::Im_Baum_suchen || punkt == Menuepunkt::Eigenschaften || Objekt::has_Menuepunkt(punkt);
}

Uebersetzbare_Felder Toggle_Text_Qztech::uebersetzbare_Felder()
{
    return uebersetzbare_Texte(get_anz_index(), MAX_UEBERSETZUNG);
}
