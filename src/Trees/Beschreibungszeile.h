#pragma once
// The fields of one line of the bus-object description files, as the touch
// and controller trees read it for the imported controller data
// (tab-separated: code, index as four hex digits, lock flag or row, group
// number, ..., name).
#include <wx/string.h>

class Gruppe_Obj;

struct Beschreibungszeile
{
    int index = 0;     // high byte x 256 + low byte; 0 when not hex
    wxString spalte3;  // lock flag or row, as it stands
    int gruppe = 0;    // the first character of the fourth field as a hex digit; 0 when none
    wxString name;     // the text after the last tab, through the "Qztech" catalog
};

Beschreibungszeile lies_Beschreibungszeile(const wxString& line);
// The same for a tree that takes only whole lines: false (d unchanged) for a
// line of fewer than four fields or whose second field does not begin with
// four hex digits.
bool lies_Definitionszeile(const wxString& line, Beschreibungszeile& d);
// The lock flag: 1 locks, anything else (also a field without digits) does not.
int lies_Sperrflag(const wxString& spalte);
// A switch's name and second text as its button shows them: the devices show
// at most 31 characters on a button.
void kuerze_Schaltertexte(wxString& name, wxString& text2);

// The outer groups a line's group digit names: 1 to AUSSENGRUPPEN. The digit
// comes from a description file, so 0 and digits past them name no group.
constexpr int AUSSENGRUPPEN = 5;
inline Gruppe_Obj* sammelgruppe(Gruppe_Obj** groups, int g)
{
    return g > 0 && g <= AUSSENGRUPPEN && groups ? groups[g - 1] : nullptr;
}
