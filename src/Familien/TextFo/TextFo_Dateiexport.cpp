// The text-page family's exporter: the text pages of the run into the device
// file in "tfo", put in place with its folder or not at all.
#include "Anzeigeseite/Familie.h"
#include "Familien/TextFo/TextFo_Seite.h"
#include "Familien/TextFo/TextFo_Seitensaetze.h"
#include "Basis/Exportordner.h"
#include "Basis/Fortschritt.h"
#include "Objekt/Objektliste.h"
#include "Familien/TextFo/TextFo_Satzhilfen.h"
#include "Anzeigeseite/Exportmeldungen.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include <wx/filename.h>
#include <algorithm>

uint8_t text_page_node(const GlobaleEinstellungen* einstellungen, int can_knoten)
{
    if (!einstellungen)
        return static_cast<uint8_t>(can_knoten);
    return export_node(can_knoten, einstellungen->use_lokal_host, einstellungen->lokal_host_knoten);
}

bool tfodatei::exportiere(const Exportlauf& lauf)
{
    using exportmeldung::Schreibfehler;
    const wxString name = wxFileName(lauf.projektordner).GetFullName() + ".tfo";
    const wxString pfad = lauf.projektordner + "/tfo/" + name;
    Exportordner tfo(lauf.projektordner + "/tfo", Exportordner::Muster(lauf.ersetzt));
    if (!tfo.beginne())
        return Schreibfehler(tfo.get_Fehler());

    Inhalt inhalt;
    const std::vector<const TextFo_Seite*> seiten = lauf.seiten_als<TextFo_Seite>();
    for (const TextFo_Seite* s : seiten) {
        if (inhalt.seiten.size() >= size_t(MAX_SEITEN))
            break;
        ++lauf.zaehler;
        if (lauf.dlg)
            lauf.dlg->Update(lauf.zaehler * 100 / std::max(lauf.gesamt, 1), s->get_Name());
        inhalt.seiten.emplace_back();
        write_Seite(*s->get_aktuelle_Liste(), s->get_max_elements(), &lauf.einstellungen, inhalt.seitendaten,
                    inhalt.seiten.back());
    }
    // The file holds no more pages than the device reads; the pages past them
    // are named, since an export that drops pages unsaid passes for a whole one.
    const size_t ausgelassen = seiten.size() - inhalt.seiten.size();
    inhalt.schluessel = reglerdatei::Schluessel();
    inhalt.iv = reglerdatei::neuer_IV();
    std::vector<uint8_t> datei;
    switch (build_Datei(inhalt, datei)) {
    case Ergebnis::ok: break;
    case Ergebnis::zu_gross: return exportmeldung::zu_gross();
    case Ergebnis::fehler: return Schreibfehler(pfad);
    }
    if (!tfo.schreibe(name, datei) || !tfo.uebernehme())
        return Schreibfehler(tfo.get_Fehler());
    exportmeldung::Seiten_ausgelassen(name, MAX_SEITEN, ausgelassen);
    return true;
}
