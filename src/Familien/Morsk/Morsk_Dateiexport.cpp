// The controller family's exporter: the pages of the run into the device
// file in "Morsk", put in place with its folder or not at all.
#include "Anzeigeseite/Familie.h"
#include "Familien/Morsk/Morsk_Export.h"
#include "Familien/Morsk/Morsk_Seite.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include "Basis/Arbeitsgruppe.h"
#include "Basis/Exportordner.h"
#include "Basis/Fortschritt.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include "Anzeigeseite/Exportmeldungen.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include <wx/filename.h>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

morskexport::Letzter_Export letzter;

using exportmeldung::Schreibfehler;
using exportmeldung::zu_gross;

// The project's display picture; white when the project has none.
wxImage Hintergrund(const Morsk_Seite* seite)
{
    wxImage bild = Reglerbild_von(seite->get_Projekt());
    if (!bild.IsOk()) {
        bild.Create(reglerdatei::BREITE, reglerdatei::HOEHE, false);
        bild.SetRGB(wxRect(0, 0, reglerdatei::BREITE, reglerdatei::HOEHE), 255, 255, 255);
    }
    return bild;
}

}  // namespace

bool morskexport::exportiere(const Exportlauf& lauf)
{
    const bool assistent = lauf.befehl == ASSISTENT_BEFEHL;
    const wxString name = assistent ? wxString("start.qzw") : wxFileName(lauf.projektordner).GetFullName() + ".qzd";
    Exportordner morsk(lauf.projektordner + "/Morsk", Exportordner::Muster(lauf.ersetzt));
    if (!morsk.beginne())
        return Schreibfehler(morsk.get_Fehler());

    reglerdatei::Inhalt inhalt;
    inhalt.assistent = assistent;
    inhalt.format_FO = lauf.einstellungen.format_FO != 0;
    Kontext k{{inhalt.format_FO, lauf.einstellungen.use_lokal_host, lauf.einstellungen.lokal_host_knoten, assistent},
              inhalt.zusaetze,
              lauf.projektordner};
    // The pages are drawn here, on the window thread; their backgrounds are
    // converted and packed by workers meanwhile.
    std::unique_ptr<Seitenfolge> folge;
    const std::vector<const Morsk_Seite*> alle = lauf.seiten_als<Morsk_Seite>();
    const size_t seiten = std::min(alle.size(), size_t(reglerdatei::MAX_SEITEN));
    for (size_t i = 0; i < seiten; ++i) {
        const Morsk_Seite* m = alle[i];
        ++lauf.zaehler;
        if (lauf.dlg)
            lauf.dlg->Update(lauf.zaehler * 100 / std::max(lauf.gesamt, 1), m->get_Name());
        if (!folge) {
            inhalt.hintergrund = Hintergrund(m);
            folge = std::make_unique<Seitenfolge>(inhalt.hintergrund, inhalt, Arbeitsgruppe::Vorgabe());
        }
        if (!folge->nimm(m->get_aktuelle_Liste()->Objekte_ohne_Auswahl(), k))
            return Schreibfehler(lauf.projektordner + "/Morsk/" + name);
    }
    if (folge && !folge->beende())
        return Schreibfehler(lauf.projektordner + "/Morsk/" + name);
    // The file holds no more pages than the device reads; the pages past them
    // are named, since an export that drops pages unsaid passes for a whole one.
    const size_t ausgelassen = alle.size() - seiten;
    inhalt.schluessel = reglerdatei::Schluessel();
    inhalt.iv = reglerdatei::neuer_IV();
    std::vector<uint8_t> datei;
    switch (reglerdatei::build_Datei(inhalt, datei)) {
    case reglerdatei::Ergebnis::ok: break;
    case reglerdatei::Ergebnis::zu_gross: return zu_gross();
    case reglerdatei::Ergebnis::fehler: return Schreibfehler(lauf.projektordner + "/Morsk/" + name);
    }
    if (!morsk.schreibe(name, datei) || !morsk.uebernehme())
        return Schreibfehler(morsk.get_Fehler());
    exportmeldung::Seiten_ausgelassen(name, reglerdatei::MAX_SEITEN, ausgelassen);
    letzter.datei = lauf.projektordner + "/Morsk/" + name;
    ++letzter.anzahl;
    return true;
}

const morskexport::Letzter_Export& morskexport::letzter_Export()
{
    return letzter;
}
