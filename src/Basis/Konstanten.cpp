/*
 * Finds display texts by linear search; the build stops when a table's row count differs from the
 * expected one.
 */
#include "Basis/Konstanten.h"
#include <wx/intl.h>

static_assert(Symbol_Namen_Anzahl == 187, "symbol table has 187 rows");
static_assert(Sprachpaare_Anzahl == 11, "language table has 11 rows");

wxString get_Symbol_Anzeigename(const wxString& name)
{
    for (const Symbolname& row : Symbol_Namen)
        if (name == row.name)
            return wxGetTranslation(row.text);
    return name;
}
