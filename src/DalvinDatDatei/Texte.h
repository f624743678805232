#pragma once
#include <wx/intl.h>
#include <wx/string.h>

// Translation of a German source text written as UTF-8 in the source file; the
// conversion does not depend on the C library's locale.
inline wxString tr8(const char* text, const char* katalog = nullptr)
{
    const wxString s = wxString::FromUTF8(text);
    return katalog ? wxGetTranslation(s, wxString(katalog)) : wxGetTranslation(s);
}
