/*
 * Draws the controller text with its frame and holds the stored form, format access and font
 * change its subclasses reuse. draw_Text has to run before draw_Rahmen, because it sets the right
 * and bottom edges. Special type 100 switches which strings are offered for translation.
 */
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Basis/uebersetzt.h"
#include "Familien/Morsk/Qztech_Textformat.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Werttext.h"
#include <wx/dc.h>
#include <algorithm>

const Zusammensetzung<CAN_Qztech_Text> CAN_Qztech_Text::zusammensetzung = Werttext_Zusammensetzung<CAN_Qztech_Text>(
    Objektklasse<CAN_Qztech_Text>("CAN_Qztech_Text", Dragnummer(24)), Textteil_Qztech<CAN_Qztech_Text>(),
    {Sperrstufe<CAN_Qztech_Text>("changeable")}, Qztech_Textformat<CAN_Qztech_Text>());

ZUSAMMENSETZUNG_FORMEN(CAN_Qztech_Text)
ZUSAMMENSETZUNG_FORMAT(CAN_Qztech_Text)

CAN_Qztech_Text::CAN_Qztech_Text()
{
    drop_mark = false;
}

CAN_Qztech_Text::CAN_Qztech_Text(const wxString& bezeichnung) : Objekt(0, 0, 50, 50, bezeichnung, nullptr)
{
}

CAN_Qztech_Text::CAN_Qztech_Text(int l, int o, int r, int u, const wxString& bezeichnung, int sperre)
    : Objekt(l, o, r, u, bezeichnung, nullptr)
{
    Sperre = sperre;
}

void CAN_Qztech_Text::draw_Text(wxDC& dc)
{
    zeichne_Text_am_Anker<Text_Basis_Qztech>(dc, *this, *this, &Text_Basis_Qztech::draw_pixel_text);
}

void CAN_Qztech_Text::draw_Rahmen(wxDC& dc, bool selected, bool shift, bool koord, bool koordinaten)
{
    zeichne_Textrahmen(dc, *this, selected, shift, koord, koordinaten);
}

void CAN_Qztech_Text::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    draw_Text(dc);
    // The readout follows Alt or the grid even while Shift is held, unlike in the bus value.
    draw_Rahmen(dc, selected, shift, alt_oder_raster, alt_oder_raster);
}

Controllerformat CAN_Qztech_Text::get_Format() const
{
    return {int(font_colour), int(back_colour), int(get_pixel_font()), int(align)};
}

void CAN_Qztech_Text::set_Schrift(Aenderung& aenderung, int nr)
{
    // A negative number must stop here: cast to unsigned, -1 would become font 4294967295.
    if (!has_font_number() || nr < 0)
        return;
    uint32_t f = std::get<uint32_t>(font);
    // The setter works on a plain number, so a copy goes in and returns to the variant only when
    // the call reports true.
    if (set_undoable_uint(aenderung, f, uint32_t(nr)))
        font = f;
}

void CAN_Qztech_Text::gather_Textteil(const Objektpuffer& buffer, size_t& cursor)
{
    // Names this class's own composition, so a subclass calling it reads just the base form,
    // through the caller's cursor.
    zusammensetzung.gather_all(buffer, *this, cursor);
}

Objekt* CAN_Qztech_Text::clone()
{
    // A subclass without its own clone is copied as this class; the export compares the types and
    // then takes the copy.
    return new CAN_Qztech_Text(*this);
}

bool CAN_Qztech_Text::has_Menuepunkt(Menuepunkt punkt)
{
    return punkt == Menuepunkt::Eigenschaften || Objekt::has_Menuepunkt(punkt);
}

Uebersetzbare_Felder CAN_Qztech_Text::uebersetzbare_Felder()
{
    if (get_Sondertype() == 100)
        return {{&Text, 128}};
    return {{&VorText, -1}, {&NachText, -1}};
}
