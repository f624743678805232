#pragma once
// The program's one translation lookup: a German source text written as a
// UTF-8 literal, decoded as UTF-8 whatever the C library's locale (so umlauts
// survive in every environment) and looked up in the catalogs, or in the one
// catalog named.
#include <wx/intl.h>
#include <wx/string.h>

inline wxString uebersetzt(const char* utf8, const char* katalog = nullptr)
{
    const wxString s = wxString::FromUTF8(utf8);
    return katalog ? wxGetTranslation(s, wxString(katalog)) : wxGetTranslation(s);
}

// The same lookup under the name the function-data texts use. The catalog
// extractor collects uebersetzt() but not tr8(): these texts belong to the
// function-data catalogs (or to none yet), not to the program's catalog.
inline wxString tr8(const char* utf8, const char* katalog = nullptr)
{
    return uebersetzt(utf8, katalog);
}
