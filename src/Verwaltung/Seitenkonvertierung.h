#pragma once
// Converting the pages of one device family of a project into pages of another
// family in a new project: the six directions, the sizes of the new pages and
// of the scaling, the copies of the function data and the page-by-page run.
// The target pages themselves decide which objects they take (their page
// check turns objects of other families into their own classes).
#include <wx/gdicmn.h>
#include <wx/string.h>

class Projekt;
class Anzeigeseite;
class Fortschritt;
class wxWindow;

struct Konvertierung
{
    int befehl;              // menu id of the direction
    int quelle;              // family of the pages converted
    int ziel;                // family of the new pages
    const char* keine_Seiten;  // message when the project has no page of the source family
};

// The direction of a menu id; null for any other id.
const Konvertierung* finde_Konvertierung(int befehl);

// Progress of page k of n, in percent; 0 when there are no pages.
int Konvertierungsfortschritt(int k, int n);

// The sizes of one page's conversion.
struct Konvertierungsmasse
{
    wxSize neue_Seite;  // the size the new page is created with
    wxRect vorher;      // the objects' rectangle on the source page
};
Konvertierungsmasse berechne_Masse(const Konvertierung& k, Anzeigeseite* quelle);
// The rectangle the objects are scaled into on the new page.
wxRect berechne_Ziel(const Konvertierung& k, Anzeigeseite* quelle, Anzeigeseite* ziel);

// The font factor of objects converted into the interface device's pages from
// the controller's, whose pages grow threefold.
constexpr float Konvertierung_Schriftfaktor = 2.4f;

// Copies the function data files of `quelle` (with their key files) into the
// new project and loads them there, reporting to the progress (may be null).
void kopiere_Funktionsdaten(Projekt& quelle, Projekt& ziel, wxWindow* eltern, Fortschritt* dlg);
// Converts every page of the direction's source family into a new page of
// `ziel`; returns how many pages were made.
int konvertiere_Seiten(const Konvertierung& k, Projekt& quelle, Projekt& ziel, Fortschritt* dlg);
