/*
 * Splits tab-separated description lines into fields, either leniently, where a missing or bad
 * field keeps its default, or strictly, where a line with too few fields or a bad index is
 * refused.
 */
#include "Trees/Beschreibungszeile.h"
#include "Basis/uebersetzt.h"
#include "Trees/myTrees.h"
#include <wx/intl.h>
#include <wx/tokenzr.h>

Beschreibungszeile lies_Beschreibungszeile(const wxString& line)
{
    Beschreibungszeile d;
    // Empty fields are kept, so two tabs in a row do not shift later columns to the left.
    const wxArrayString s = wxStringTokenize(line, "\t", wxTOKEN_RET_EMPTY_ALL);
    int hi = 0, lo = 0;
    // "01A0" gives hi 1 and lo 160, so index 1 * 256 + 160 = 416.
    if (s.size() > 1 && parse_hex_byte(s[1].Mid(0, 2), &hi) && parse_hex_byte(s[1].Mid(2, 2), &lo))
        d.index = hi * 256 + lo;
    if (s.size() > 2)
        d.spalte3 = s[2];
    if (s.size() > 3 && !s[3].empty())
        parse_hex_digit(s[3][0], &d.gruppe);
    d.name = uebersetzt_Qztech(line.AfterLast('\t'));
    return d;
}

bool lies_Definitionszeile(const wxString& line, Beschreibungszeile& d)
{
    const wxArrayString s = wxStringTokenize(line, "\t", wxTOKEN_RET_EMPTY_ALL);
    int hi = 0, lo = 0;
    if (s.size() < 4 || !parse_hex_byte(s[1].Mid(0, 2), &hi) || !parse_hex_byte(s[1].Mid(2, 2), &lo))
        return false;
    d = lies_Beschreibungszeile(line);
    return true;
}

int lies_Sperrflag(const wxString& spalte)
{
    long k = 0;
    return spalte.ToLong(&k) && k == 1 ? 1 : 0;
}

void kuerze_Schaltertexte(wxString& name, wxString& text2)
{
    for (wxString* t : {&name, &text2})
        if (t->length() > 31)
            t->Truncate(31);
}
