#pragma once
// The text fields an object offers to the page-text translation, and the two
// ways they travel: out as a text list (trimmed, empty ones left out) and back
// with translations (each field takes the first record that holds its text).
#include "Objekt/UebersetzbarerText.h"
#include <vector>

struct Uebersetzbares_Feld
{
    wxString* feld;
    int max_laenge;
};
using Uebersetzbare_Felder = std::vector<Uebersetzbares_Feld>;

// The text with white space taken off both ends.
wxString uebersetzbar_getrimmt(const wxString& text);

// A new list with one record per field whose trimmed text is not empty; null
// when there is none. The caller owns the list.
std::vector<UebersetzbarerText>* biete_Texte(const Uebersetzbare_Felder& felder);

// Each field whose trimmed text and longest translation are those of a record
// gets every occurrence of that text replaced by the first such record's
// translation. A group hands one list to all its children, so the length
// keeps a text apart from the same wording with another bound.
void uebersetze_Felder(const Uebersetzbare_Felder& felder, const std::vector<UebersetzbarerText>& texte);
