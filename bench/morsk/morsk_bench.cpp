// The controller display family: a project of 100 controller pages with 60
// objects each (4 value-dependent pictures of two entries, 16 bus values, 12
// buttons, 10 texts, 10 link areas, 8 shapes), the value-dependent pictures
// sharing two sets of picture bytes over the project, as an installer's
// project does (400 picture files). Prints its load and save against the XML
// floor, and the controller exports (1003, the page file "Morsk/<project
// folder>.qzd"; 1004, the setup-wizard file "Morsk/start.qzw") against
// writing the same files durably, each with the SHA-256 of its files.
// Needs a display: xvfb-run -a build/bench/bench_morsk [runs [pages]]
#include "../morsk/morsk_seiten.h"

namespace {

int SEITEN = 100;  // a second argument sets it
constexpr int OBJEKTE = 60;

void fuelle(Projekt& p, int s, const wxString& aus, const wxString& ein)
{
    morskbench::regler60_Seite(p, s, SEITEN, aus, ein);
}

int laufe(int laeufe)
{
    hvbench::Familienprojekt u;
    const wxString aus = u.tmp.write("bilder/aus.png", morskbench::png(0));
    const wxString ein = u.tmp.write("bilder/ein.png", morskbench::png(1));
    const wxString datei =
        u.erzeuge("morsk", SEITEN, [&](Projekt& p, int s) { fuelle(p, s, aus, ein); });
    std::printf("Controller display family, %d pages of %d objects, median of %d runs\n", SEITEN, OBJEKTE, laeufe);
    hvbench::drucke_Laden_Speichern("load + save", SEITEN, hvbench::miss_Laden_Speichern(u, datei, laeufe));

    // The first save after a load names every picture anew (the names follow
    // the objects in memory): all 800 picture files are written, made
    // durable and put in place, the old ones removed.
    hvbench::drucke_erstes_Speichern("controller display", SEITEN, hvbench::miss_erstes_Speichern(u, datei, laeufe));

    auto p = u.neues_Projekt(datei);
    hvbench::Befund geladen;
    hvbench::Programm_laden(geladen, *p, datei);
    if (!hvbench::drucke_oder_Fehlschlag("controller exports", geladen, [] {}))
        return 1;
    hvbench::drucke_Export("export 1003 (.qzd)",
                           hvbench::miss_Export(u, hvbench::Exportbefehl(*p, 1003), p->get_Projektordner(),
                                                {"Morsk/morsk.qzd"}, laeufe, morskbench::ohne_IV));
    hvbench::drucke_Export("export 1004 (start.qzw)",
                           hvbench::miss_Export(u, hvbench::Exportbefehl(*p, 1004), p->get_Projektordner(),
                                                {"Morsk/start.qzw"}, laeufe, morskbench::ohne_IV));
    // The whole command-line run "-c --load_save" of the program (start, load,
    // save, exit) in a home of its own, beside both floors (load + save);
    // last, as the program's own save changes the project the exports read.
    const wxString programm = HV_BIN_DIR "/HV-Vazarizi";
    if (wxFileName::FileExists(programm))
        hvbench::drucke_Kommandozeile("whole run -c --load_save", SEITEN,
                                      hvbench::miss_Kommandozeile(u, programm, "-c --load_save", datei, laeufe));

    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    SEITEN = hvbench::seiten_aus(argc, argv, SEITEN);
    return hvbench::mit_wx(argc, argv, laufe);
}
