#pragma once
// The refusal of a number typed outside its range, as the property dialogs
// and the new-page dialog show it at the field.
#include <functional>
#include <wx/string.h>

class wxWindow;

// Who shows a field's hint in place of the tip (the window tests set one).
using Feldhinweis = std::function<void(wxWindow* feld, const wxString& titel, const wxString& text)>;

// "Wert muss zwischen <minimum> und <maximum> liegen" under "Ungültige
// Eingabe", through `hinweis` when one is set, else as a warning tip at the
// field. Gives back the text.
wxString zeige_Bereichshinweis(wxWindow* feld, int minimum, int maximum, const Feldhinweis& hinweis = {});
