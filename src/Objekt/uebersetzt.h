#pragma once
// The translation of a German source text written as a UTF-8 literal. The
// text is decoded as UTF-8 whatever the C library's locale, so umlauts
// survive in every environment; the catalog lookup is the usual one.
#include <wx/intl.h>
#include <wx/string.h>

inline wxString uebersetzt(const char* utf8)
{
    return wxGetTranslation(wxString::FromUTF8(utf8));
}
