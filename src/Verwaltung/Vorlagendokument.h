#pragma once
// Saving chosen pages of a project as a page template: the page numbers the
// template records, the controller functions and bus values the pages show
// (each once, named by the user before saving), the template document and the
// checks of the template's name. The save dialog of the main window drives it.
#include <wx/string.h>
#include <memory>
#include <vector>

class Anzeigeseite;
class Objekt;
class Projekt;
class Seitenverwaltung;
class Vorlagendaten;
class wxXmlDocument;

// A controller function the chosen pages show; `Beschriftung` is the row's
// label (data file and function), `Bezeichnung` the name stored.
struct Vorlagenfunktion
{
    wxString Beschriftung, Bezeichnung;
    int dat_numb = -1, can_subindex = -1, fkt_id = -1, fkt_typ = -1, dev_id = -1;
};

// A bus value the chosen pages show.
struct Vorlagenwert
{
    wxString Bezeichnung;
    int dat_numb = -1, can_knoten = -1, can_index = -1, can_subindex = -1, dev_id = -1;
};

// Everything the template is written from.
struct Vorlagenauswahl
{
    // Positions of the chosen pages (from 0, project page order) and their page numbers.
    std::vector<int> Seitenpositionen, Seitennummern;
    std::vector<Vorlagenfunktion> Funktionen;
    std::vector<Vorlagenwert> Werte;
    wxString Beschreibung;
};

namespace vorlage {

// Per page, in project page order: its number within its family (from 1) for
// the families whose pages are numbered, else 0.
std::vector<int> Seitennummern(const Seitenverwaltung& seiten);

// Adds the functions and values of an object chain (groups to any depth) that
// are not in the lists yet, in the order they are met. A function whose item
// or data-file item is not in the page's object tree is left out.
void sammle_Werte(Projekt& projekt, Anzeigeseite* seite, Objekt* erstes, std::vector<Vorlagenfunktion>& funktionen,
                  std::vector<Vorlagenwert>& werte);
// The same over the chosen pages, in project page order.
void sammle_Werte(Projekt& projekt, Vorlagenauswahl& auswahl);

// The template document of the chosen pages; their pictures go into `vorlage`.
std::unique_ptr<wxXmlDocument> baue_Dokument(Projekt& projekt, const Vorlagenauswahl& auswahl,
                                             Vorlagendaten& vorlage);

// Builds the template and writes it as "<ordner>/<name>.hlv"; false with the
// reason in `fehler`.
bool speichere(Projekt& projekt, const Vorlagenauswahl& auswahl, const wxString& ordner, const wxString& name,
               wxString& fehler);

// A name is refused when empty, with leading or trailing blanks, or with "/",
// "\" or "..", so that it always names a file inside the chosen folder.
bool name_gueltig(const wxString& name);
// The name without a typed ".hlv" at its end, and the file name it gives.
wxString Basisname(const wxString& name);
wxString Dateiname(const wxString& name);

// The folder the save dialog offers: the stored "template_path", else the
// documents folder's "HV-Vazarizi Vorlagen" (language "de") or
// "HV-Vazarizi templates", made when missing; empty when it cannot be made.
wxString Standardordner();

}
