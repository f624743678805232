#pragma once
// The size list of the touch-display dialogs: five items "Größe -2" ...
// "Größe +2", smallest first, for the touch size codes 3, 1, 0, 2, 4.
class wxChoice;

// Inserts the five items at positions 0 to 4.
void fuelle_Touchgroessen(wxChoice* choice);
// Selects the item of size code 0..4; any other code leaves the selection.
void waehle_Touchgroesse(wxChoice* choice, int code);
// The size code of the selected item; any other selection (-1 for none) as it is.
int lese_Touchgroesse(const wxChoice* choice);
