#pragma once
// The maximum length of a text field limits what the user types there, never a
// text the program puts there. The toolkit refuses a text longer than the limit
// (GTK leaves the field empty, and counts bytes of UTF-8 there, so a text with
// umlauts at the limit goes too) and cuts the field's text when the limit is set
// below it; either way a dialog opened and closed with OK would write back less
// than was stored. So every limited field is limited and filled through these
// two: a stored text is shown whole, and the field's limit grows to it.
class wxString;
class wxTextCtrl;

// Limits what the user types into `feld` to `grenze` characters (0: no limit);
// a longer text already in the field stays whole, and the limit holds for the
// texts put there later.
void begrenze_Textfeld(wxTextCtrl* feld, unsigned long grenze);

// Puts `text` into `feld` whole (as wxTextCtrl::SetValue does, text event
// included), however long the field's limit lets the user type.
void setze_Feldtext(wxTextCtrl* feld, const wxString& text);
