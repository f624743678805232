/*
 * Turns stored settings text into the style of newly dropped objects. Both readers go through the
 * same two helpers: a font entry falls back to a description built from the system font, a colour
 * or flag to the number its call names, so a missing entry still yields a complete style. The link
 * defaults and the group factor read no settings.
 */
#include "Familien/Pontor/Pontor_Standardformat.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "registry/Registry.h"
#include <wx/font.h>
#include "Basis/Systemschrift.h"
#include <algorithm>

wxString Pontor_Standardschrift()
{
    const int punkte = Systemschrift().GetPointSize();
    wxFont f(punkte, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxString());
    return f.GetNativeFontInfoDesc();
}

uint32_t Pontor_Zahl(const wxString& wert, uint32_t standard)
{
    if (wert.empty())
        return standard;
    uint64_t n = 0;
    for (wxUniChar c : wert) {
        if (c < '0' || c > '9')
            break;
        // The sum is 64 bits wide and capped after each digit, so a long run of digits ends at
        // 4294967295 instead of wrapping round. "12a5" gives 12.
        n = std::min<uint64_t>(n * 10 + (c - '0'), UINT32_MAX);
    }
    return static_cast<uint32_t>(n);
}

namespace {
wxString schrift(Registry& reg, const wxString& key)
{
    const wxString v = reg.read_string(key);
    return v.empty() ? Pontor_Standardschrift() : v;
}
}  // namespace

Pontor_Textstil read_Pontor_Textstil(Registry& reg, bool sperre_10)
{
    const wxString s = sperre_10 ? "" : "_locked";
    Pontor_Textstil stil;
    stil.font = schrift(reg, "Pontor_Font" + s);
    stil.font_colour = Pontor_Zahl(reg.read_string("Pontor_Font_Colour" + s), 0);
    stil.back_colour = Pontor_Zahl(reg.read_string("Pontor_Back_Colour" + s), PONTOR_WEISS);
    stil.invisible = Pontor_Zahl(reg.read_string("Pontor_transp" + s), 1);
    return stil;
}

Pontor_Buttonstil read_Pontor_Buttonstil(Registry& reg)
{
    Pontor_Buttonstil stil;
    stil.font = schrift(reg, "Button_font");
    stil.font_colour = Pontor_Zahl(reg.read_string("Button_font_colour"), 0);
    stil.font_aktiv = schrift(reg, "Button_font_aktiv");
    stil.font_colour_aktiv = Pontor_Zahl(reg.read_string("Button_font_colour_aktiv"), 0);
    return stil;
}

void apply_Link_Standardformat(PontorLinkObj& link)
{
    if (link.has_font_desc())
        link.set_font_desc(Pontor_Standardschrift());
    link.back_colour = PONTOR_WEISS;
    link.font_colour = PONTOR_LINK_SCHRIFTFARBE;
    link.invisible = 1;
}

float Pontor_Gruppenfaktor(int seitenbreite, int seitenhoehe)
{
    // A page of 860 x 363 gives min(2.0, 1.5) = 1.5, so the group fits in both directions.
    return std::min(static_cast<float>(seitenbreite) / 430.0f, static_cast<float>(seitenhoehe) / 242.0f);
}
