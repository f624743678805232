#include "Dialoge/RGB565_Farbwahl.h"
#include <wx/checkbox.h>
#include <wx/clrpicker.h>

int Farbe_zu_RGB565(const wxColour& c)
{
    return ((c.Red() << 8) & 0xF800) | ((c.Green() << 3) & 0x07E0) | (c.Blue() >> 3);
}

wxColour RGB565_zu_Farbe(int v)
{
    return wxColour((v >> 8) & 0xF8, (v >> 3) & 0xFC, (v << 3) & 0xF8);
}

void setze_RGB565(wxColourPickerCtrl* picker, wxCheckBox* box, int wert)
{
    if (wert == RGB565_TRANSPARENT) {
        box->SetValue(true);
        picker->Enable(false);
        return;
    }
    box->SetValue(false);
    picker->Enable(true);
    picker->SetColour(RGB565_zu_Farbe(wert));
}

int lese_RGB565(const wxColourPickerCtrl* picker, const wxCheckBox* box)
{
    if (box->GetValue())
        return RGB565_TRANSPARENT;
    const int v = Farbe_zu_RGB565(picker->GetColour());
    return v == RGB565_TRANSPARENT ? RGB565_TRANSPARENT + 1 : v;
}
