#pragma once
#include "Familien/Pontor/Zugang.h"
// The default style of objects dropped on an interface-device page. Dropped
// objects do not keep the text style of their tree prototype: they take the
// style last confirmed in the interface-device text dialog (kept apart for
// lock level 10 and the other lock levels) and the last stored button format,
// both read from the user's settings. A dropped link object gets fixed
// defaults instead.
#include <wx/string.h>
#include <cstdint>

class Registry;
class PontorLinkObj;

// Colours are packed red | green << 8 | blue << 16.
constexpr uint32_t PONTOR_WEISS = 0xFFFFFF;
// Red in the high byte of this packing is blue: the link text colour.
constexpr uint32_t PONTOR_LINK_SCHRIFTFARBE = 0xFF0000;

struct Pontor_Textstil
{
    wxString font;  // native font description
    uint32_t font_colour = 0;
    uint32_t back_colour = PONTOR_WEISS;
    uint32_t invisible = 1;
};

struct Pontor_Buttonstil
{
    wxString font;
    uint32_t font_colour = 0;
    wxString font_aktiv;
    uint32_t font_colour_aktiv = 0;
};

// The default font: the point size of the system's GUI font, default family,
// normal style and weight, no underline, no face name; as native description.
wxString Pontor_Standardschrift();
// A stored number: empty selects the default; otherwise its leading decimal
// digits count, and a text without leading digits gives 0.
uint32_t Pontor_Zahl(const wxString& wert, uint32_t standard);
// The text style for objects of lock level 10 (keys without suffix) or of any
// other lock level (keys ending in "_locked").
Pontor_Textstil read_Pontor_Textstil(Registry& reg, bool sperre_10);
// The button format ("Button_font", "Button_font_colour", "Button_font_aktiv",
// "Button_font_colour_aktiv").
Pontor_Buttonstil read_Pontor_Buttonstil(Registry& reg);
// The fixed defaults of a dropped link object: default font (only when the
// font is held as a description), white background, link colour, invisible.
void apply_Link_Standardformat(PontorLinkObj& link);
// The factor a dropped group is fitted to the page by: the smaller of page
// width / 430 and page height / 242.
float Pontor_Gruppenfaktor(int seitenbreite, int seitenhoehe);
