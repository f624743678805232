#pragma once
// The program's one translation lookup: a German source text written as a
// UTF-8 literal, decoded as UTF-8 whatever the C library's locale (so umlauts
// survive in every environment) and looked up in the catalogs, or in the one
// catalog named.
#include "Basis/Utf8.h"
#include <wx/intl.h>
#include <cstring>
#include <wx/string.h>

// The toolkit knows a catalog by the name of its file, and the files are named in
// lower case ("qztech.mo" holds the catalog the lookups call "Qztech"), so a named
// catalog is looked up under its lower-case name.
inline wxString katalog_domain(const char* katalog)
{
    return wxString(katalog).Lower();
}

inline wxString uebersetzt(const char* utf8, const char* katalog = nullptr)
{
    // Most source texts are short: widened here, not by the toolkit's converter.
    wxString s;
    if (!kurz_aus_UTF8(utf8, std::strlen(utf8), s))
        s = wxString::FromUTF8(utf8);
    return katalog ? wxGetTranslation(s, katalog_domain(katalog)) : wxGetTranslation(s);
}

// A label read from a controller description file, in the controller catalog.
inline wxString uebersetzt_Qztech(const wxString& label)
{
    return wxGetTranslation(label, katalog_domain("Qztech"));
}

// The same lookup under the name the function-data texts use. The catalog
// extractor collects uebersetzt() but not tr8(): these texts belong to the
// function-data catalogs (or to none yet), not to the program's catalog.
inline wxString tr8(const char* utf8, const char* katalog = nullptr)
{
    return uebersetzt(utf8, katalog);
}
