#pragma once
// The numbers a format transfer keeps in the settings, read back for every
// part alike.
#include <wx/string.h>
#include <cstdint>

class Registry;

// Takes the stored value when it is a whole decimal number (cut to the
// field's width) and says whether it was; otherwise the field keeps its value.
bool lies_Formatzahl(Registry& reg, const wxString& key, int32_t& ziel);
bool lies_Formatzahl(Registry& reg, const wxString& key, uint32_t& ziel);
