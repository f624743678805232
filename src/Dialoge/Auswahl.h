#pragma once
// Selecting a list item by a stored code that may lie outside the list.
#include <wx/choice.h>

// Selects item `pos`; a position outside the list leaves no selection (the
// getter then reads -1 and the object keeps its stored value).
inline void select_or_none(wxChoice* c, int pos)
{
    c->SetSelection(pos >= 0 && pos < static_cast<int>(c->GetCount()) ? pos : wxNOT_FOUND);
}
