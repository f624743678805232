#include "Hauptfenster/Eigene/Aktion_Leisten.h"
#include "Anzeigeseite/Familie.h"
#include "Basis/uebersetzt.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include <cstring>
#include <vector>

namespace {
// A place of a plan: an action's name, "-" for a separator, or one of the
// markers below; a submenu's action lists its places.
struct Platz
{
    const char* name;
    std::vector<Platz> unter = {};
};
// Every family's own export commands, in the families' window order.
const char* const FAMILIENEXPORTE = "@familienexporte";
// The simulator switch of the tool bar.
const char* const SIMULATOR_NAME = "@simulator";

struct Menueplanung
{
    const char* titel;  // translated where shown
    std::vector<Platz> plaetze;
};

const Menueplanung Menueplan[] = {
    {wxTRANSLATE("Datei"),
     {{"projekt.neu"},
      {"projekt.laden"},
      {"projekt.schliessen"},
      {"projekt.speichern"},
      {"projekt.speichern_unter"},
      {"projekt.verzeichnis"},
      {"-"},
      {"projekt.einstellungen"},
      {"projekt.meldungen"},
      {"-"},
      {"objekte.veraltet"},
      {"dat.laden"},
      {"dat.austauschen"},
      {"-"},
      {"export", {{"export.alle"}, {FAMILIENEXPORTE}}},
      {"konvertieren",
       {{"konvertieren.morsk_pontor"},
        {"konvertieren.morsk_lirvo"},
        {"konvertieren.lirvo_pontor"},
        {"konvertieren.lirvo_morsk"},
        {"konvertieren.pontor_morsk"},
        {"konvertieren.pontor_lirvo"}}},
      {"-"},
      {"grundeinstellungen"},
      {"-"},
      {"beenden"}}},
    {wxTRANSLATE("Bearbeiten"), {}},
    {wxTRANSLATE("Projekt"), {}},
    {wxTRANSLATE("Extras"),
     {{"sprache",
       {{"sprache.de"},
        {"sprache.en"},
        {"sprache.fr"},
        {"sprache.it"},
        {"sprache.es"},
        {"sprache.nl"},
        {"sprache.cs"},
        {"sprache.hu"},
        {"sprache.ro"}}},
      {"texte.uebersetzen"}}},
    {wxTRANSLATE("Hilfe"), {{"hilfe.manual"}, {"-"}, {"hilfe.info"}}},
};

const char* const Werkzeugplan[] = {
    "projekt.neu",
    "projekt.laden",
    "projekt.speichern",
    "projekt.schliessen",
    "-",
    "dat.laden",
    "dat.austauschen",
    "dat.pruefen",
    "-",
    "export.alle",
    FAMILIENEXPORTE,
    SIMULATOR_NAME,
    "-",
    "bearbeiten.undo",
    "bearbeiten.redo",
    "-",
    "seite.kopieren",
    "seite.einfuegen",
    "seite.hintergrund",
    "-",
    "vorlage.speichern",
    // Editing a template and distributing objects are not offered on the tool
    // bar yet.
    "vorlage.einfuegen",
    "-",
    "format.uebertragen",
    "-",
    "raster",
    "-",
    "selektierbar",
    "-",
    "ausrichten.links",
    "ausrichten.rechts",
    "ausrichten.unten",
    "ausrichten.oben",
    "zentrieren.vertikal",
    "zentrieren.horizontal",
};

// The actions a place stands for (several for the families' export commands),
// without those their setting does not offer.
std::vector<const Aktion*> aktionen_von(const char* name)
{
    std::vector<const Aktion*> a;
    if (std::strcmp(name, FAMILIENEXPORTE) == 0) {
        for (const Familie* f : Familie::im_Fenster())
            for (const Exportbefehl& b : f->export_befehle)
                if (const Aktion* e = Aktion::zu_id(b.id))
                    a.push_back(e);
    } else if (const Aktion* e = Aktion::zu_name(name)) {
        a.push_back(e);
    }
    wxASSERT_MSG(!a.empty() || std::strcmp(name, FAMILIENEXPORTE) == 0, "the plan names an unknown action");
    std::vector<const Aktion*> angeboten;
    for (const Aktion* e : a)
        if (e->angeboten())
            angeboten.push_back(e);
    return angeboten;
}

void fuelle_Aktion_Leisten(wxMenu& menue, const std::vector<Platz>& plaetze)
{
    for (const Platz& p : plaetze) {
        if (std::strcmp(p.name, "-") == 0) {
            menue.AppendSeparator();
            continue;
        }
        for (const Aktion* a : aktionen_von(p.name)) {
            wxMenu* unter = nullptr;
            if (!p.unter.empty()) {
                unter = new wxMenu();
                fuelle_Aktion_Leisten(*unter, p.unter);
            }
            auto* item = new wxMenuItem(&menue, a->id, a->menuetext(), a->menuehilfe.text(),
                                        a->ankreuzbar ? wxITEM_CHECK : wxITEM_NORMAL, unter);
            menue.Append(item);
            if (a->angehakt)
                item->Check(a->angehakt(*a));
        }
    }
}
}

void baue_Menueleiste(wxMenuBar& leiste)
{
    // The export commands of families registered since an earlier window join.
    lies_Aktionsquellen();
    for (const Menueplanung& m : Menueplan) {
        auto* menue = new wxMenu();
        fuelle_Aktion_Leisten(*menue, m.plaetze);
        leiste.Append(menue, uebersetzt(m.titel));
    }
}

void baue_Werkzeugleiste(wxToolBar& leiste, wxCheckBox& simulator, const wxBitmap& leer)
{
    for (const char* name : Werkzeugplan) {
        if (std::strcmp(name, "-") == 0) {
            leiste.AddSeparator();
            continue;
        }
        if (std::strcmp(name, SIMULATOR_NAME) == 0) {
            leiste.AddControl(&simulator);
            continue;
        }
        // The bar shows pictures only; a label is what the entry of a tool shows in the bar's
        // menu of the tools that do not fit (at the window's default width some never do).
        for (const Aktion* a : aktionen_von(name))
            if (std::strcmp(name, FAMILIENEXPORTE) != 0 || a->werkzeugbild)
                leiste.AddTool(a->id, a->werkzeuglabel.leer() ? a->tooltext() : a->werkzeuglabel.text(), leer,
                               wxNullBitmap, a->ankreuzbar ? wxITEM_CHECK : wxITEM_NORMAL, a->tooltext(), wxEmptyString,
                               nullptr);
    }
}
