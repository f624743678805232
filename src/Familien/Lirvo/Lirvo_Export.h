#pragma once
#include "Familien/Lirvo/Zugang.h"
// The export of one touch page into the touch display's files, apart from the
// page window: the page, the export dispatcher and the benchmark hand it a flat
// copy of the page's objects.
#include "Geraetedateien/Touchseitendatei.h"
#include "Anzeigeseite/Seitenbild_PNG.h"
#include "Basis/Exportordner.h"
#include "Basis/PNG_Kodierer.h"
#include <wx/image.h>
#include <wx/string.h>
#include <map>
#include <memory>

class Objekt;
class Seitenverwaltung;
struct Exportlauf;

namespace touchexport {

class Seitenfolge;

struct Kontext
{
    wxString projektordner;
    wxString startseite;                  // "Default_Startpage": page files count from 3
    uint16_t kunde = 0xFFFF;
    std::map<int, wxString> passwoerter;  // page number -> password as the page holds it
    bool still = false;                   // no message boxes
    // The pages of a run: drawn one after the other, their files made by
    // worker threads meanwhile (make_Kontext sets it; without it each page is
    // written before write_Seite returns).
    std::shared_ptr<Seitenfolge> folge;
};

// The passwords of the project's touch pages (the last page of a number wins)
// and the customer number of the data directory.
Kontext make_Kontext(const Seitenverwaltung* seiten, const wxString& projektordner, const wxString& startseite);
// The passwords of the project's touch pages by page number, the last page of
// a number winning; it lies with the touch page, which holds them.
std::map<int, wxString> Seitenpasswoerter(const Seitenverwaltung* seiten);

// What the page file records of the flat object list `liste` of touch page `seiten_nr`.
touchdatei::Seiteninhalt collect_Seiteninhalt(Objekt* liste, int seiten_nr, const Kontext& k);

// Writes "<N>.raw" into the touch export and "HV-Vazarizi/<M>.png" beside it;
// the result codes of Lirvo_Seite::write_raw. A failure is shown (caption
// 2.008, naming the file) unless the context is quiet. With the run's page
// sequence the page is drawn before it returns and its files follow: a
// failure may then be that of an earlier page of the run, and beende_Seiten
// must be called before the export goes into place.
int write_Seite(Objekt* liste, int seiten_nr, const Kontext& k, Exportordner& lirvo);
// Waits for the run's pages still on their way and writes them; false when a
// page of the run could not be written (its message is shown once).
bool beende_Seiten(const Kontext& k);
// The same as an export of its own into "LIRVO" that replaces only this page's files.
int write_Seite(Objekt* liste, int seiten_nr, const Kontext& k);

// Saves a PNG through a temporary file and a rename; false (nothing left
// behind) when it could not be written.
bool speichere_PNG(wxImage bild, const wxString& pfad);
// Creates the sub-folder of the project folder when missing; false (after the
// message unless `still`) when it cannot be made.
bool make_Ordner(const wxString& ordner, bool still);

// The touch family's exporter: the start files "1.raw", "2.raw", "settings.ct"
// and "messages.ct" and every touch page of the run into "LIRVO", put in place
// together. The export run provides it (Verwaltung/Seitenverwaltung_Export.cpp):
// the start files read the project settings.
bool exportiere(const Exportlauf& lauf);

}  // namespace touchexport
