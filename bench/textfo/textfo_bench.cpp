// The text-page family against its floors: a project of 100 text pages of 20
// lines each (8 text lines, 5 value lines, 4 link lines and 3 buttons), its
// load and save against the XML document's own, the whole command-line run
// "-ls" of the program on it against the same floor, and its text-page
// export (1027, the ".tfo" file in "tfo") against writing the same file
// durably. The file's IV is new for every export: its SHA-256 is taken with
// the IV as zeros and the file header and page table deciphered, which leaves
// every other byte as the export wrote it. Beside the export, the share of it
// that the floor lacks: the page data's compression.
// Needs a display: xvfb-run -a build/bench/bench_textfo [runs [pages]]
#include "textfo_seiten.h"
#include "Geraetedateien/TextFo_Seitendatei.h"
#include "Anzeigeseite/tfo_dekoder.h"
#include "Verwaltung/GlobaleEinstellungen.h"

namespace {

int SEITEN = 100;  // a second argument sets it
constexpr double BODEN_LADEN_SPEICHERN = 2.0;
constexpr double BODEN_EXPORT = 3.0;

// The export's files with each ".tfo" file's IV set to zeros, its file header
// and page table deciphered and its check value zeroed: what stays the same
// from one export to the next.
hvbench::Dateien ohne_IV(hvbench::Dateien dateien)
{
    for (auto& [name, inhalt] : dateien) {
        std::vector<uint8_t> d(inhalt.begin(), inhalt.end());
        hvtest::Tfo_Datei f;
        std::string fehler;
        if (!hvtest::dekodiere_Tfo(d, reglerdatei::Schluessel(), f, fehler)) {
            std::fprintf(stderr, "bench: %s does not decode: %s\n", name.c_str(), fehler.c_str());
            continue;
        }
        std::fill(inhalt.begin(), inhalt.begin() + 4, '\0');
        std::fill(inhalt.begin() + tfodatei::IV_AN, inhalt.begin() + tfodatei::DATEIKOPF_AN, '\0');
        std::copy(f.dateikopf.begin(), f.dateikopf.end(), inhalt.begin() + tfodatei::DATEIKOPF_AN);
        std::copy(f.tabelle.begin(), f.tabelle.end(), inhalt.begin() + tfodatei::TABELLE_AN);
    }
    return dateien;
}

// The file's page data as the export compresses it (at level 9: the level
// decides the bytes), median of `laeufe` runs: a share of the export that
// writing the file does not have.
double miss_Packen(hvbench::Befund& b, const hvbench::Dateien& dateien, int laeufe)
{
    const std::string was = "the page data's compression";
    if (dateien.empty()) {
        b.fehlgeschlagen({was, hvbench::Fehlschlag::KEIN_STATUS, "no output: the export wrote no file"});
        return 0;
    }
    const std::string& inhalt = dateien.begin()->second;
    hvtest::Tfo_Datei f;
    std::string fehler;
    if (!hvtest::dekodiere_Tfo(std::vector<uint8_t>(inhalt.begin(), inhalt.end()), reglerdatei::Schluessel(), f,
                               fehler)) {
        b.fehlgeschlagen({was, hvbench::Fehlschlag::KEIN_STATUS, dateien.begin()->first + " does not decode: " + fehler});
        return 0;
    }
    std::vector<double> zeiten;
    std::vector<uint8_t> z(compressBound(uLong(f.seitendaten.size())));
    for (int i = 0; i < laeufe; ++i)
        zeiten.push_back(hvbench::miss_Schritt(b, was, [&] {
                             uLongf n = uLongf(z.size());
                             return compress2(z.data(), &n, f.seitendaten.data(), uLong(f.seitendaten.size()), 9) ==
                                    Z_OK;
                         }).wand);
    return hvbench::median(zeiten);
}

int laufe(int laeufe)
{
    hvbench::Familienprojekt u;
    const wxString datei = u.erzeuge("textfo", SEITEN, [](Projekt& p, int s) { textfobench::fuelle(p, s, SEITEN); });
    std::printf("Text pages, %d pages of 20 lines, median of %d runs\n", SEITEN, laeufe);

    const hvbench::Laden_Speichern ls = hvbench::miss_Laden_Speichern(u, datei, laeufe);
    if (hvbench::drucke_Laden_Speichern("text-page project load + save", SEITEN, ls))
        std::printf("  toolkit floor %.1fx: %s\n", BODEN_LADEN_SPEICHERN,
                    ls.beide().wand <= BODEN_LADEN_SPEICHERN * ls.xml().wand ? "reached" : "NOT reached");

    const wxString programm = HV_BIN_DIR "/HV-Vazarizi";
    if (wxFileName::FileExists(programm))
        hvbench::drucke_Kommandozeile("whole run -c --load_save", SEITEN,
                                      hvbench::miss_Kommandozeile(u, programm, "-c --load_save", datei, laeufe));

    auto p = u.neues_Projekt(datei);
    hvbench::Befund geladen;
    hvbench::Programm_laden(geladen, *p, datei);
    if (!hvbench::drucke_oder_Fehlschlag("text-page export 1027", geladen, [] {}))
        return 1;
    const wxString ordner = p->get_Projektordner();
    hvbench::Exportzeiten z = hvbench::miss_Export(u, hvbench::Exportbefehl(*p, 1027), ordner, {"tfo/"}, laeufe);
    const hvbench::Dateien ausgabe = hvbench::lies_Ausgabe(ordner, {"tfo/"});
    z.sha = hvbench::sha256(ohne_IV(ausgabe));
    if (!hvbench::drucke_Export("text-page export 1027", z))
        return 1;
    std::printf("  floor %.1fx: %s\n", BODEN_EXPORT, z.verhaeltnis() <= BODEN_EXPORT ? "reached" : "NOT reached");
    hvbench::Befund gepackt;
    const double packen = miss_Packen(gepackt, ausgabe, laeufe);
    hvbench::drucke_oder_Fehlschlag("the page data compressed alone", gepackt, [&] {
        std::printf("  of the export: the page data compressed alone %.1f ms; floor + compression %.1f ms, "
                    "ratio to that %.2fx\n",
                    packen, z.boden_ms + packen, z.export_ms / (z.boden_ms + packen));
    });
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    SEITEN = hvbench::seiten_aus(argc, argv, SEITEN);
    return hvbench::mit_wx(argc, argv, laufe);
}
