#pragma once
#include "Familien/Morsk/Zugang.h"
// The export of controller pages into the controller's device file: each page
// becomes its element records (the interactive and live objects) and a
// background picture with everything static drawn into it. The classes that
// make records register in one table, in the order the device expects them.
#include "Geraetedateien/Morsk_Seitendatei.h"
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class Objekt;
struct Exportlauf;

namespace morskexport {

// What the fillers get besides the object.
struct Kontext
{
    reglerdatei::Einstellungen einstellungen;
    reglerdatei::Zusaetze& zusaetze;  // shared by every page of the file
    wxString projektordner;           // base of the pictures of value-dependent pictures
    // The picture files of value-dependent pictures found so far, by the
    // entry's path and copy's path: the files stay as they are while the
    // export runs, and looking for them asks the file system each time.
    std::map<std::pair<wxString, wxString>, wxString> bildpfade{};
};

// A class whose objects become element records. `rang` orders the passes:
// link areas 10, value-dependent link areas 20, bus values 30, setup-wizard
// accept areas 40, file selectors 50, buttons 60, value-change buttons 70,
// value-dependent texts 80, value-dependent pictures 90.
struct Elementklasse
{
    int rang;
    // Looks at the object's type alone: the export asks once per type.
    bool (*passt)(const Objekt* o);
    // Overwrites the whole record.
    void (*fuelle)(AnzeigeElement& e, const Objekt& o, Kontext& k);
    bool nur_Assistent = false;  // only in the setup-wizard file
};

// Registers a class where it is defined (a static object).
class Elementklasse_Eintrag
{
public:
    explicit Elementklasse_Eintrag(const Elementklasse& klasse);
};

// The records of a flat object list, pass after pass; once 64 are made the
// later objects and passes add nothing.
std::vector<AnzeigeElement> collect_Elemente(Objekt* liste, Kontext& k);

// Drawn into the page background: pictures, lines, shapes and the fixed
// controller texts (special type 100, neither value nor file selector).
bool ist_statisch(const Objekt* o);
// The page background: the project's display picture (480 x 272, from
// (0, 0) in full screen, else cut from row 30 to 430 x 242), the static
// objects of the flat list drawn onto it. The display picture comes as a
// bitmap, made once for all pages of an export.
wxImage render_Hintergrund(Objekt* liste, const wxBitmap& reglerbild, bool format_FO);

// The pages of one export on their way into the file's page data: each page's
// records and drawing on the window thread, its background turned into the
// device picture and packed by workers meanwhile, its block appended in page
// order: the blocks haenge_Seitenblock_an makes of the page's records and of
// render_Hintergrund's picture in format 8.
class Seitenfolge
{
public:
    // `reglerbild`: the project's display picture (480 x 272).
    Seitenfolge(const wxImage& reglerbild, reglerdatei::Inhalt& inhalt, int arbeiter);
    ~Seitenfolge();
    Seitenfolge(const Seitenfolge&) = delete;
    Seitenfolge& operator=(const Seitenfolge&) = delete;

    // Takes a page's own object list (groups included) as its flat copy
    // would be taken, leaving the objects as they are; false once a
    // background could not be packed (the later pages are dropped).
    bool nimm(Objekt* erstes, Kontext& k);
    // The same for a page's objects in the order given (a page's list as it
    // is with nothing selected, Objektliste::Objekte_ohne_Auswahl).
    bool nimm(const std::vector<Objekt*>& objekte, Kontext& k);
    // Waits for every page and appends it; the same result.
    bool beende();

private:
    struct Daten;
    std::unique_ptr<Daten> d;
};

// The controller family's exporter: every controller page of the run into
// "Morsk/<project folder>.qzd", or "Morsk/start.qzw" for the setup-wizard
// command. Too much data gives the message 1.071, a write that fails the
// message naming the file; the old folder then stays as it was. Defined
// beside the export run (Verwaltung/Morsk_Dateiexport.cpp): it reads the
// project settings.
bool exportiere(const Exportlauf& lauf);

// The file the last export that succeeded wrote, and how many exports of
// this run of the program succeeded (the simulator starts on a fresh file only).
struct Letzter_Export
{
    wxString datei;
    int anzahl = 0;
};
const Letzter_Export& letzter_Export();

// The command of the setup-wizard file.
constexpr int ASSISTENT_BEFEHL = 1004;

}  // namespace morskexport
