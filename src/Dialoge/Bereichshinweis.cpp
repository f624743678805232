#include "Dialoge/Bereichshinweis.h"
#include "Basis/uebersetzt.h"
#include <wx/richtooltip.h>

wxString zeige_Bereichshinweis(wxWindow* feld, int minimum, int maximum, const Feldhinweis& hinweis)
{
    const wxString titel = uebersetzt("Ungültige Eingabe");
    const wxString text = wxString::Format(uebersetzt("Wert muss zwischen %i und %i liegen"), minimum, maximum);
    if (hinweis) {
        hinweis(feld, titel, text);
    } else {
        wxRichToolTip tip(titel, text);
        tip.SetIcon(wxICON_WARNING);
        tip.ShowFor(feld);
    }
    return text;
}
