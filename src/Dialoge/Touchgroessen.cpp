/*
 * Translates between list positions and size codes through two tables that are inverse to each
 * other: item 0 has code 3, and code 3 leads back to item 0. A change to one table needs the
 * matching change in the other.
 */
#include "Dialoge/Touchgroessen.h"
#include "Basis/uebersetzt.h"
#include <wx/choice.h>

namespace {
constexpr int code_of_item[5] = {3, 1, 0, 2, 4};
constexpr int item_of_code[5] = {2, 1, 3, 0, 4};
const char* const muster[5] = {"%s -2", "%s -1", "%s 0", "%s +1", "%s +2"};
}

void fuelle_Touchgroessen(wxChoice* choice)
{
    const wxString groesse = uebersetzt("Größe");
    for (int i = 0; i < 5; ++i)
        choice->Insert(wxString::Format(muster[i], groesse), i);
}

void waehle_Touchgroesse(wxChoice* choice, int code)
{
    if (code >= 0 && code <= 4)
        choice->SetSelection(item_of_code[code]);
}

int lese_Touchgroesse(const wxChoice* choice)
{
    const int s = choice->GetSelection();
    return s >= 0 && s <= 4 ? code_of_item[s] : s;
}
