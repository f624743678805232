/*
 * Builds a device family from plain functions and lambdas and registers its row, its tool extra
 * and its conversion for as long as one object lives. The exporter and the extra's two callbacks
 * write what they were given into static members, which tests read after running a command. Since
 * that record is shared, each new object empties it first.
 */
#include "Testfamilie.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "../Verwaltung/projekt_seiten.h"
#include "Trees/myTrees.h"

namespace hvtest {
namespace {

bool exportiere(const Exportlauf& lauf)
{
    const int seiten = int(lauf.familienseiten.size());
    // Added to the run's counter, not assigned, so what was counted before stays in it.
    lauf.zaehler += seiten;
    Testfamilie::laeufe.push_back({lauf.befehl, seiten});
    return true;
}

// Its tree: a root and one item.
myTrees* testbaum(TreeVerwaltung* verwaltung)
{
    auto* b = new myTrees(verwaltung);
    const Katalogitem wurzel = b->AddRoot("Testelemente", 0, 0);
    b->AppendItem(wurzel, "Testwert", 3, 3);
    return b;
}

// Its pages into touch pages of 1024 x 768, the objects on the whole page.
Konvertierung in_Touchseiten()
{
    Konvertierung k;
    k.befehl = Testfamilie::KONVERTIERUNG;
    k.quelle = Testfamilie::NUMMER;
    k.ziel = familien::LIRVO;
    k.keine_Seiten = "Keine Testseiten.";
    k.flaeche = [](Anzeigeseite* s) { return s->get_Groesse(); };
    k.neue_Seite = [](const wxSize&) { return wxSize(1024, 768); };
    k.zielrechteck = [](const wxSize&, Anzeigeseite*) { return wxRect(0, 0, 1024, 768); };
    return k;
}

Familie testfamilie()
{
    Familie f;
    f.nummer = Testfamilie::NUMMER;
    f.name = "Testfamilie";
    // The plain test page of the project model's tests, under the family's number.
    f.typ = "Testseite_42";
    f.lader = &detail::lade<Testfamilie::NUMMER>;
    f.erzeuger = &detail::neu<Testfamilie::NUMMER>;
    f.seitenname = "Test %d";
    f.vorschau = "Test (%i)";
    f.gezaehlt = true;
    f.reihenfolge = 5;
    f.export_befehle = {{Testfamilie::EXPORTBEFEHL, {{"TEST", "*.tst"}}, "tool_export_touch", {"Testger\xC3\xA4t"}}};
    f.exportordner = "TEST";
    f.exporter = exportiere;
    f.dialoggruppe = {4, "", "Testseite", {"Testger\xC3\xA4t", "Zweitger\xC3\xA4t"}, "dlg_lirvo.ico"};
    f.fensterplatz = 5;
    f.baum = Testfamilie::BAUM;
    f.baum_erzeuger = testbaum;
    return f;
}

}  // namespace

Testfamilie::Testfamilie()
{
    // Cleared here and not on destruction, so the record outlives the object until the next one is
    // made.
    laeufe.clear();
    nachher.clear();
    nachher_Fenster = nullptr;
    eintrag = std::make_unique<Familien_Eintrag>(testfamilie());
    Werkzeugzusatz z;
    z.befehl = EXPORTBEFEHL;
    // Tells whether it ran before the export: with no run recorded it returns 0 + 7 = 7, after one
    // run it would be 8.
    z.vorher = [] { return int(laeufe.size()) + 7; };
    z.nachher = [](Hauptfensterdienste& fenster, int vorher) {
        nachher.push_back(vorher);
        nachher_Fenster = &fenster;
    };
    zusatz = std::make_unique<Werkzeugzusatz_Eintrag>(NUMMER, z);
    konvertierung = std::make_unique<Konvertierung_Eintrag>(in_Touchseiten());
}

// Members go in reverse order of declaration: the conversion, then the tool extra, and the
// family's row last.
Testfamilie::~Testfamilie() = default;

}  // namespace hvtest
