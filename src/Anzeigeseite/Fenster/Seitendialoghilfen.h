#pragma once
// What the families' page property dialogs share on the window side: the
// settings dialog of the interface-device and controller pages, and the
// choice of a page's background picture.
#include "Anzeigeseite/Fenster/Fensterflaechen.h"
#include "Anzeigeseite/Webseiteneinstellungen.h"
#include <wx/string.h>
#include <functional>

class wxWindow;

// Shows the settings in the page properties dialog; true after OK, with the
// dialog's values in `werte`.
bool zeige_Webseitendialog(Webseitenwerte& werte);
// The dialog for a page that offers its values (get_Seitenwerte) and takes
// them back (uebernimm_Seitenwerte): 1 after OK, 0 after Cancel.
template <class Seite>
int zeige_Webseitendialog(Seite& seite)
{
    Webseitenwerte werte = seite.get_Seitenwerte();
    if (!zeige_Webseitendialog(werte))
        return 0;
    seite.uebernimm_Seitenwerte(werte);
    return 1;
}

// The background picture the user chooses ("Hintergrundbild auswählen", files
// of `muster`, starting in the folder chosen last, which is remembered);
// false after Cancel.
bool waehle_Hintergrundbild(wxWindow* eltern, const wxString& muster, wxString& pfad);

// The picture command of the interface-device and controller pages: a picture
// the user chooses ("Bild auswählen", starting in the folder chosen last,
// which is remembered) placed by `einfuegen`, then the links and objects of
// the page brought up to date (nach_Bildwahl). 1, or 0 after Cancel.
int waehle_Seitenbild(Webeinstellungsseite& seite, const std::function<bool(const wxString& pfad)>& einfuegen);
