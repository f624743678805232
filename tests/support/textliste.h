#pragma once
// A list of texts written as UTF-8 literals, for comparing with the toolkit's
// string arrays.
#include <wx/arrstr.h>
#include <initializer_list>

namespace hvtest {
inline wxArrayString Textliste(std::initializer_list<const char*> texte)
{
    wxArrayString a;
    for (const char* t : texte)
        a.push_back(wxString::FromUTF8(t));
    return a;
}
}
