#pragma once
// Showing a button dialog of the families, window-side: the dialog is filled
// through the button parts' exchange (Buttonteil_Felder.h), shown here and
// read back through it after OK.
#include "Objekt/Buttonteil_Felder.h"
#include <wx/defs.h>

// Shows the button dialog; after OK takes what uebernimm_Buttondialog takes
// and returns true. A scheme code the dialog does not know shows a radio
// button anyway; it is kept unless the user picks another scheme.
template <class Dialog>
bool frage_Buttondialog(Aenderung& aenderung, wxString& text, Buttonteil& teil, Buttonfarben& farben, Dialog& dlg)
{
    const int schema_gezeigt = dlg.get_farbschema();
    if (dlg.ShowModal() != wxID_OK)
        return false;
    uebernimm_Buttondialog(aenderung, text, teil, farben, dlg, schema_gezeigt);
    return true;
}
