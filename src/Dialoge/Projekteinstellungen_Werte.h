#pragma once
// The values of the project settings dialog: the touch display's settings and
// the controller display's format, background and watermark. The project fills
// the record from its settings before the dialog opens and takes it back after
// OK; the dialog knows this record, never the project's settings.
#include <wx/string.h>

struct Projekteinstellungen_Werte
{
    // Touch display page.
    int CAN_Knoten = 15;            // entry index: node minus one
    int Backlight_Timeout = 2;      // entry index: (index + 1) x 0.5 minutes
    int Backlight_Brightness = 80;  // entry index: percent minus 10
    wxString Default_Startpage;
    int Sensorkorrektur = 0;        // tenths of a kelvin
    int Sprache_Lirvo = 1;          // 1 to 7
    int Colour_Wochentagszuordnung = 0xF81F;  // RGB565
    // Controller display page.
    wxString qz_background;
    wxString qz_wm;
    int qz_wm_select = 0;           // 1 none, 2 own, else built-in; a changed box gives 1 or 2
    float qz_wm_scaling = 1.0f;
    int qz_wm_alpha = 100;
    int qz_wm_xpos = 104;
    int qz_wm_ypos = 0;
    int format_FO = 0;              // a changed box gives 1 (480 x 272) or 0
    bool use_lokal_host = false;
    int lokal_host_knoten = 0;      // entry index: node minus one

    bool operator==(const Projekteinstellungen_Werte& o) const
    {
        return CAN_Knoten == o.CAN_Knoten && Backlight_Timeout == o.Backlight_Timeout &&
               Backlight_Brightness == o.Backlight_Brightness && Default_Startpage == o.Default_Startpage &&
               Sensorkorrektur == o.Sensorkorrektur && Sprache_Lirvo == o.Sprache_Lirvo &&
               Colour_Wochentagszuordnung == o.Colour_Wochentagszuordnung && qz_background == o.qz_background &&
               qz_wm == o.qz_wm && qz_wm_select == o.qz_wm_select && qz_wm_scaling == o.qz_wm_scaling &&
               qz_wm_alpha == o.qz_wm_alpha && qz_wm_xpos == o.qz_wm_xpos && qz_wm_ypos == o.qz_wm_ypos &&
               format_FO == o.format_FO && use_lokal_host == o.use_lokal_host &&
               lokal_host_knoten == o.lokal_host_knoten;
    }
};

// The weekday frame colour between its RGB565 value and 8-bit channels; the
// low bits of each channel are dropped one way and left zero the other.
inline void rgb565_zu_rgb(int v, unsigned char& r, unsigned char& g, unsigned char& b)
{
    r = (unsigned char)(((v >> 11) & 0x1F) << 3);
    g = (unsigned char)(((v >> 5) & 0x3F) << 2);
    b = (unsigned char)((v & 0x1F) << 3);
}

inline int rgb_zu_rgb565(unsigned char r, unsigned char g, unsigned char b)
{
    return ((r << 8) & 0xF800) | ((g << 3) & 0x07E0) | ((b >> 3) & 0x001F);
}
