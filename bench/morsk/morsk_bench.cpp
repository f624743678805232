// The controller display family: a project of 100 controller pages with 60
// objects each (4 value-dependent pictures of two entries, 16 bus values, 12
// buttons, 10 texts, 10 link areas, 8 shapes), the value-dependent pictures
// sharing two sets of picture bytes over the project, as an installer's
// project does (400 picture files). Prints its load and save against the XML
// floor, and the controller exports (1003, the page file "Morsk/<project
// folder>.qzd"; 1004, the setup-wizard file "Morsk/start.qzw") against
// writing the same files durably, each with the SHA-256 of its files.
// Needs a display: xvfb-run -a build/bench/bench_morsk [runs]
#include "../familienbench.h"
#include <wx/mstream.h>
#include "Geraetedateien/Morsk_Seitendatei.h"
#include "Anzeigeseite/morsk_dekoder.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Toggle_Img_Obj.h"

namespace {

constexpr int SEITEN = 100;
constexpr int OBJEKTE = 60;

// A 48 x 48 picture with a pattern of its own, as PNG bytes.
std::string png(int muster)
{
    wxImage bild(48, 48);
    bild.InitAlpha();
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            bild.SetRGB(x, y, (x * 5 + muster * 70) & 255, (y * 5) & 255, ((x ^ y) * 3 + muster) & 255);
            bild.SetAlpha(x, y, (x + y) % 7 ? 255 : 128);
        }
    wxMemoryOutputStream s;
    bild.SaveFile(s, wxBITMAP_TYPE_PNG);
    std::string out(s.GetLength(), '\0');
    s.CopyTo(out.data(), out.size());
    return out;
}

// The device file with its random IV zeroed and its ciphered head and tables
// deciphered: what stays the same from one export of the same pages to the next.
void ohne_IV(hvbench::Dateien& dateien)
{
    const std::array<uint8_t, 32> schluessel = reglerdatei::Schluessel();
    for (auto& [name, inhalt] : dateien) {
        if (inhalt.size() < reglerdatei::TABELLEN_AN)
            continue;
        auto* d = reinterpret_cast<uint8_t*>(inhalt.data());
        const uint8_t* iv = d + reglerdatei::IV_AN;
        const std::vector<uint8_t> kopf = hvtest::entschluessele(d + reglerdatei::DATEIKOPF_AN, 16, iv, schluessel.data());
        const size_t dict = le::u16(kopf.data() + 10), dic2 = le::u16(kopf.data() + 12);
        if (reglerdatei::TABELLEN_AN + dict + dic2 > inhalt.size())
            continue;
        const std::vector<uint8_t> t1 = hvtest::entschluessele(d + reglerdatei::TABELLEN_AN, dict, iv, schluessel.data());
        const std::vector<uint8_t> t2 =
            hvtest::entschluessele(d + reglerdatei::TABELLEN_AN + dict, dic2, iv, schluessel.data());
        std::memcpy(d + reglerdatei::DATEIKOPF_AN, kopf.data(), kopf.size());
        std::memcpy(d + reglerdatei::TABELLEN_AN, t1.data(), t1.size());
        std::memcpy(d + reglerdatei::TABELLEN_AN + dict, t2.data(), t2.size());
        std::memset(d + reglerdatei::IV_AN, 0, 16);
    }
}

void fuelle(Projekt& p, int s, const wxString& aus, const wxString& ein)
{
    Seitenverwaltung* sv = p.get_Seitenverwaltung();
    sv->create_Seite(3, 430, 242, true, *wxWHITE, p.get_GlobaleEinstellungen());
    Objektliste* liste = hvbench::letzte_Seite(p)->get_aktuelle_Liste();
    using hvbench::platziert;
    for (int o = 0; o < OBJEKTE; ++o) {
        const int x = (o % 10) * 42 + 4, y = (o / 10) * 38 + 4;
        Objekt* obj;
        if (o < 4) {
            auto* t = platziert(new Toggle_Img_Obj(), x, y, 36, 30);
            t->Pfad[0] = aus;
            t->Pfad[1] = ein;
            t->load_Images(wxString(), nullptr);
            obj = t;
        } else if (o < 20) {
            obj = platziert(new CAN_Qztech_Obj(o % 62 + 1, 0x2000 + o, 1, wxString::Format("Wert %d", o), 0, -1, 0,
                                               "Wert", -1, -1, -1),
                            x, y, 38, 20);
        } else if (o < 32) {
            obj = platziert(new Button_Obj_Morsk(o % 62 + 1, 0x3000 + o, 1, "Taste", 0, -1, 4, -1, -1, -1), x, y, 38,
                            30);
        } else if (o < 42) {
            obj = new CAN_Qztech_Text(x, y, x + 38, y + 16, wxString::Format("Text %d/%d", s, o), 0);
        } else if (o < 52) {
            auto* l = platziert(new LinkObj(), x, y, 38, 20);
            l->Ziel = (s + o) % SEITEN + 1;
            obj = l;
        } else {
            obj = o % 2 ? platziert<Objekt>(new Circle_Obj(), x, y, 30, 30)
                        : platziert<Objekt>(new Rectangle_Obj(), x, y, 38, 24);
        }
        liste->add_Objekt(obj, false);
    }
}

int laufe(int laeufe)
{
    hvbench::Familienprojekt u;
    const wxString aus = u.tmp.write("bilder/aus.png", png(0));
    const wxString ein = u.tmp.write("bilder/ein.png", png(1));
    const wxString datei =
        u.erzeuge("morsk", SEITEN, [&](Projekt& p, int s) { fuelle(p, s, aus, ein); });
    std::printf("Controller display family, %d pages of %d objects, median of %d runs\n", SEITEN, OBJEKTE, laeufe);
    hvbench::drucke_Laden_Speichern("load + save", SEITEN, hvbench::miss_Laden_Speichern(u, datei, laeufe));

    // The first save after a load names every picture anew (the names follow
    // the objects in memory): all 800 picture files are written, made
    // durable and put in place, the old ones removed.
    hvbench::drucke_erstes_Speichern("controller display", SEITEN, hvbench::miss_erstes_Speichern(u, datei, laeufe));

    auto p = u.neues_Projekt(datei);
    p->load_xml(datei, nullptr, false);
    hvbench::drucke_Export("export 1003 (.qzd)",
                           hvbench::miss_Export(u, hvbench::Exportbefehl(*p, 1003), p->get_Projektordner(),
                                                {"Morsk/morsk.qzd"}, laeufe, ohne_IV));
    hvbench::drucke_Export("export 1004 (start.qzw)",
                           hvbench::miss_Export(u, hvbench::Exportbefehl(*p, 1004), p->get_Projektordner(),
                                                {"Morsk/start.qzw"}, laeufe, ohne_IV));
    // The whole command-line run "-c --load_save" of the program (start, load,
    // save, exit) in a home of its own, beside the XML floor (load + save);
    // last, as the program's own save changes the project the exports read.
    const wxString programm = HV_BIN_DIR "/HV-Vazarizi";
    if (wxFileName::FileExists(programm)) {
        u.tmp.write("home/.HV-Vazarizi", "export_on_save=0\nAnzahlBackups=0\nlang=de\n");
        const std::string befehl(("HOME='" + u.tmp.file("home") + "' '" + programm + "' -c --load_save '" + datei +
                                  "' >/dev/null 2>&1")
                                     .utf8_str());
        std::vector<double> lauf, boden;
        for (int i = 0; i < laeufe; ++i) {
            lauf.push_back(hvbench::stoppe([&] {
                if (std::system(befehl.c_str()) != 0)
                    std::fprintf(stderr, "bench: the -c --load_save run failed\n");
            }));
            boden.push_back(hvbench::stoppe([&] {
                wxXmlDocument doc;
                doc.Load(datei, "UTF-8");
                wxFileOutputStream datei_aus(datei + ".floor");
                wxBufferedOutputStream aus(datei_aus, 1 << 16);
                doc.Save(aus, 2);
            }));
        }
        const double l = hvbench::median(lauf), b = hvbench::median(boden);
        std::printf("whole run -c --load_save, %d pages: %.1f ms; floor (XML load + save) %.1f ms; ratio %.2fx\n",
                    SEITEN, l, b, l / b);
    }

    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    return hvbench::mit_wx(argc, argv, laufe);
}
