#pragma once
// The part of value-dependent objects that the page reads: the name of the
// bus value that switches them, shown after the object's own name.
#include <wx/string.h>

class Toggle_Basis
{
public:
    wxString can_bez;
    virtual ~Toggle_Basis() = default;
};
