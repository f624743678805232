// The interface device's project of 100 pages of 800 x 480 with 36 objects
// each, six of every kind an installer's page has: texts, bus values,
// buttons, value-dependent texts and pictures (three each), link areas, and
// pictures and shapes (three each). Its load and save against the XML
// document's own load and save of the same file, and its web export (command
// 1002, into "Pontor") against writing the same files durably; both with
// their floors measured in turns in the same run, and the export's SHA-256.
// Then the same project with value-dependent texts in place of the
// value-dependent pictures and shapes in place of the pictures, so without any
// picture file: the project save writes every picture of the first one as a
// file of its own (900 a save here), which the second leaves out.
// Needs a display: xvfb-run -a build/bench/bench_pontor [runs [pages]]
#include "pontor_seiten.h"

namespace {

int SEITEN = 100;  // a second argument sets it

void miss(hvbench::Familienprojekt& u, const char* name, bool mit_bildern, int laeufe)
{
    const wxString datei =
        u.erzeuge(name, SEITEN, [mit_bildern](Projekt& p, int s) { pontorbench::fuelle(p, s, SEITEN, mit_bildern); });
    const char* was = mit_bildern ? "interface-device project, 36 objects a page"
                                  : "interface-device project, 36 objects a page, no picture files";
    const hvbench::Laden_Speichern ls = hvbench::miss_Laden_Speichern(u, datei, laeufe);
    if (hvbench::drucke_Laden_Speichern(was, SEITEN, ls))
        std::printf("%s: load + save toolkit floor 2.00x, ratio %.2fx\n", was, ls.beide().wand / ls.xml().wand);

    const std::string wie = std::string(mit_bildern ? "interface-device export (1002)"
                                                    : "interface-device export (1002), no picture files");
    auto p = u.neues_Projekt(datei);
    hvbench::Befund geladen;
    hvbench::Programm_laden(geladen, *p, datei);
    if (!hvbench::drucke_oder_Fehlschlag(wie, geladen, [] {}))
        return;
    const hvbench::Exportzeiten ex =
        hvbench::miss_Export(u, hvbench::Exportbefehl(*p, 1002), p->get_Projektordner(), {"Pontor/"}, laeufe);
    if (hvbench::drucke_Export(wie.c_str(), ex))
        std::printf("%s: export floor 3.00x, ratio %.2fx\n", wie.c_str(), ex.verhaeltnis());
}

}  // namespace

int main(int argc, char** argv)
{
    SEITEN = hvbench::seiten_aus(argc, argv, SEITEN);
    return hvbench::mit_wx(argc, argv, [](int laeufe) {
        hvbench::Familienprojekt u;
        miss(u, "pontor", true, laeufe);
        miss(u, "ohne", false, laeufe);
        return 0;
    });
}
