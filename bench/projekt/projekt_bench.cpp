// Loading and saving generated projects of 25, 50, 100 and 200 touch pages with
// 50 touch objects each (link areas, bus values, buttons, texts, shapes, lines
// and groups), beside the floors: pugixml's load, indented print and durable
// write of the same file, and the toolkit's XML document alone loading it and
// saving it through a buffered file stream, in the same run.
// Prints the medians, the ratio to the floor and the time per page (growth);
// with the program beside it also the whole command-line run "-ls" of the
// 100-page project against the same floors.
// Needs a display: xvfb-run -a build/bench/bench_projekt [runs]
#include "../familienbench.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"

namespace {

using hvbench::platziert;

constexpr int OBJEKTE = 50;

// The 50 objects of page s: 8 link areas, 12 bus values, 10 buttons, 6 texts,
// 6 shapes, 4 lines and 4 groups of two shapes.
void fuelle(Objektliste* liste, int s, int seiten)
{
    for (int o = 0; o < OBJEKTE; ++o) {
        const int x = (o % 8) * 120 + 10, y = (o / 8) * 110 + 10;
        Objekt* obj;
        if (o < 8) {
            auto* l = platziert(new LinkObj(), x, y, 60, 30);
            l->Ziel = (s + o) % seiten + 1;
            obj = l;
        } else if (o < 20) {
            obj = platziert(
                new CAN_Obj(o % 62 + 1, 0x2000 + o, 1, wxString::Format("Wert %d", o), 0, -1, 0, "Wert", -1, -1, -1), x,
                y, 100, 30);
        } else if (o < 30) {
            obj = platziert(new Button_Obj_Lirvo(o % 62 + 1, 0x3000 + o, 1, "Taste", 0, 140, 0, 4, -1, -1, -1), x, y,
                            100, 70);
        } else if (o < 36) {
            obj = platziert(new CAN_Text(wxString::Format("Text %d auf Seite %d", o, s), 0), x, y, 100, 20);
        } else if (o < 42) {
            obj = o % 2 ? platziert<Objekt>(new Circle_Obj(), x, y, 80, 80)
                        : platziert<Objekt>(new Rectangle_Obj(), x, y, 80, 60);
        } else if (o < 46) {
            auto* linie = platziert(new Linie_Obj("Linie"), x, y, 100, 40);
            linie->points.resize(3);
            for (int k = 0; k < 3; ++k) {
                linie->points[k].x = x + 50 * k;
                linie->points[k].y = y + (k % 2) * 40;
                linie->points[k].state = 1;
            }
            obj = linie;
        } else {
            auto* g = new Gruppe_Obj("");
            g->set_IsTemp(4);
            g->add_Child(platziert(new Rectangle_Obj(), x, y, 40, 20), true);
            g->add_Child(platziert(new Circle_Obj(), x + 50, y, 30, 30), true);
            obj = g;
        }
        liste->add_Objekt(obj, false);
    }
}

// The project of `seiten` touch pages in a folder of its own, made and saved once.
wxString erzeuge(hvbench::Familienprojekt& u, int seiten)
{
    return u.erzeuge(wxString::Format("p%d", seiten), seiten, [seiten](Projekt& p, int s) {
        p.get_Seitenverwaltung()->create_Seite(0, 1024, 768, false, *wxWHITE, nullptr);
        fuelle(hvbench::letzte_Seite(p)->get_aktuelle_Liste(), s, seiten);
    });
}

int laufe(int laeufe)
{
    hvbench::Familienprojekt u;
    std::printf("Project load and save, %d touch objects a page, median of %d runs (ms, wall / processor)\n",
                OBJEKTE, laeufe);
    std::printf("%6s %15s %15s | %15s %7s | %15s %7s | %9s\n", "pages", "load", "save", "pugixml floor", "ratio",
                "toolkit floor", "ratio", "both/page");
    double je_seite_25 = 0, je_seite_200 = 0;
    for (int seiten : {25, 50, 100, 200}) {
        const auto z = hvbench::miss_Laden_Speichern(u, erzeuge(u, seiten),
                                                     seiten >= 200 ? std::max(3, laeufe / 2) : laeufe);
        const auto paar = [](const hvbench::Zeit& t) { return wxString::Format("%.1f / %.1f", t.wand, t.prozessor); };
        if (!hvbench::drucke_oder_Fehlschlag(std::to_string(seiten) + " pages", z.befund, [&] {
                std::printf("%6d %15s %15s | %15s %6.2fx | %15s %6.2fx | %9.3f\n", seiten,
                            static_cast<const char*>(paar(z.laden).utf8_str()),
                            static_cast<const char*>(paar(z.speichern).utf8_str()),
                            static_cast<const char*>(paar(z.pugi()).utf8_str()), z.beide().wand / z.pugi().wand,
                            static_cast<const char*>(paar(z.xml()).utf8_str()), z.beide().wand / z.xml().wand,
                            z.beide().wand / seiten);
            }))
            continue;
        (seiten == 25 ? je_seite_25 : je_seite_200) = z.beide().wand / seiten;
    }
    if (je_seite_25 > 0 && je_seite_200 > 0)
        std::printf("growth: time a page at 200 pages / at 25 pages = %.2f (1.00 is linear)\n",
                    je_seite_200 / je_seite_25);

    const wxString programm = HV_BIN_DIR "/HV-Vazarizi";
    if (wxFileName::FileExists(programm))
        hvbench::drucke_Kommandozeile("whole run -ls", 100,
                                      hvbench::miss_Kommandozeile(u, programm, "-ls", u.tmp.file("p100/p100.xml"), laeufe));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    return hvbench::mit_wx(argc, argv, laufe);
}
