// The two web page families, each as a project of 100 pages of its own: the
// logger's online schema (a GIF of 800 x 600 per page with 24 logger values,
// 8 free texts and a refresh link) and the web-monitoring pages (a PNG of
// 1024 x 768 per page with 20 live values, 6 texts, 2 links and the sample
// time). Timed with bench/familienbench.h: load + save (the save writes every
// page's web export, as the program does) against the XML document's own load
// and save of the same file, and the web exports alone (the family's step
// after a save, run for every page) against writing the same files durably,
// unchanged and with every page given another title. Beside them the first
// save after a load, which finds nothing of the pages' web files made yet.
// Prints the figures with their floors and ratios and the SHA-256 of each
// family's web files.
// Needs a display: xvfb-run -a build/bench/bench_webseiten [runs [pages]]
#include "webseiten_seiten.h"
#include "Anzeigeseite/Familie.h"
#include "Basis/Datenverzeichnis.h"

namespace {

using namespace webseitenbench;

int SEITEN = 100;  // a second argument sets it (for a profiler's smaller run)

// The family's step after a save, run for every page as the save runs it.
std::function<bool()> Webausgabe(Projekt& p)
{
    return [&p] {
        bool ok = true;
        int position = 1;
        for (Anzeigeseite* s = p.get_Seitenverwaltung()->get_erste_Seite(); s; s = s->get_next_Seite(), ++position)
            if (const Familie* f = Familie::finde(s->get_Seitentyp()); f && f->beim_Speichern)
                ok = f->beim_Speichern(*s, p.get_Projektordner(), position) && ok;
        return ok;
    };
}

// Gives every page of the project another title, `lauf` telling which.
void neue_Titel(Projekt& p, int lauf)
{
    int n = 0;
    for (Anzeigeseite* s = p.get_Seitenverwaltung()->get_erste_Seite(); s; s = s->get_next_Seite(), ++n) {
        const wxString titel = wxString::Format("Anlage %d, Stand %d", n + 1, lauf);
        if (auto* q = dynamic_cast<Onlineschema_Quendel*>(s))
            q->set_Titel(titel);
        else if (auto* m = dynamic_cast<Oriel_Mon_Seite*>(s))
            m->set_Titel(titel);
    }
}

void miss(hvbench::Familienprojekt& u, const char* was, const char* name, const char* praefix, int laeufe,
          const std::function<void(Projekt&, int)>& seite)
{
    const wxString datei = u.erzeuge(name, SEITEN, seite);
    const hvbench::Laden_Speichern ls = hvbench::miss_Laden_Speichern(u, datei, laeufe);
    const hvbench::Laden_Speichern erstes = hvbench::miss_erstes_Speichern(u, datei, laeufe);
    auto p = u.neues_Projekt(datei);
    hvbench::Befund geladen;
    hvbench::Programm_laden(geladen, *p, datei);
    const hvbench::Exportzeiten ex = hvbench::miss_Export(u, Webausgabe(*p), p->get_Projektordner(), {praefix}, laeufe);
    // Beside it the same export after every page got another title: each
    // page's web page is written anew (the pictures stay).
    int lauf = 0;
    const std::function<bool()> alle = Webausgabe(*p);
    const hvbench::Exportzeiten neu = hvbench::miss_Export(
        u, [&] { return neue_Titel(*p, ++lauf), alle(); }, p->get_Projektordner(), {praefix}, laeufe);
    neue_Titel(*p, 0);
    if (hvbench::drucke_Laden_Speichern(was, SEITEN, ls))
        std::printf("%s load + save toolkit floor 2x: %s\n", was, ls.beide().wand <= 2 * ls.xml().wand ? "met" : "missed");
    hvbench::drucke_erstes_Speichern(was, SEITEN, erstes);
    if (!hvbench::drucke_oder_Fehlschlag(std::string(was) + ", web export", geladen, [] {}))
        return;
    if (hvbench::drucke_Export(was, ex))
        std::printf("%s web export floor 3x: %s\n", was, ex.verhaeltnis() <= 3 ? "met" : "missed");
    const std::string anders = std::string(was) + ", every page with another title";
    hvbench::drucke_oder_Fehlschlag(anders, neu.befund, [&] {
        std::printf("%s: %.1f ms; floor (the same %zu files, %zu bytes, written durably) %.1f ms; ratio %.2fx "
                    "(floor 3x: %s)\n",
                    anders.c_str(), neu.export_ms, neu.dateien, neu.bytes, neu.boden_ms, neu.verhaeltnis(),
                    neu.verhaeltnis() <= 3 ? "met" : "missed");
    });
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2)
        SEITEN = std::max(1, std::atoi(argv[2]));
    return hvbench::mit_wx(argc, argv, [](int laeufe) {
        // The monitoring export copies its style sheet and script from there.
        Datenverzeichnis = HV_DATA_DIR "/";
        hvbench::Familienprojekt u;
        const std::vector<wxString> gifs = Seitenbilder(u.tmp.file("bilder_gif"), SEITEN, 800, 600, true);
        const std::vector<wxString> pngs = Seitenbilder(u.tmp.file("bilder_png"), SEITEN, 1024, 768, false);
        miss(u, "online schema", "quendel", "Onlineschema_Quendel/", laeufe,
             [&](Projekt& p, int s) { Onlineschema(p, s, gifs[size_t(s)]); });
        miss(u, "web monitoring", "oriel", "Oriel_Monitoring/", laeufe,
             [&](Projekt& p, int s) { Monitoring(p, s, pngs[size_t(s)]); });
        return 0;
    });
}
