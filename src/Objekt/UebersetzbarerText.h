#pragma once
// One text an object offers to the page-text translation: the text as it
// stands, its translation (empty when offered) and the longest translation
// the object can keep.
#include <wx/string.h>

struct UebersetzbarerText
{
    wxString quelltext;
    wxString uebersetzung;
    int max_laenge = 0;
};
