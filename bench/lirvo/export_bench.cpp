// The touch export of a project of 30 touch pages with 64 objects each (16
// each of link areas, bus values, buttons and shapes drawn into the picture
// layer and the page picture), start files included, against its floor: the
// same files (names and bytes) written into a fresh folder with plain writes,
// and with each file made durable (as the export makes every file).
// The export is timed until its files are in place; the replaced folder is
// removed after that on a thread of its own, and each run waits for it
// (timed apart) so that the next one starts on a quiet disk.
// The run ends with both medians and their ratio. Beside it the controller
// export of 30 controller pages with 64 objects each (16 each of link areas,
// bus values, buttons and shapes drawn into the page background) into the
// controller's device file.
// Needs a display: xvfb-run -a build/bench/bench_lirvo_export
#include "../bench_wx.h"
#include "support/projektfenster.h"
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektliste.h"
#include "Basis/Exportordner.h"
#include "Basis/Meldungsbox.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "registry/Registry.h"
#include "support/ordnerinhalt.h"
#include "support/temp_dir.h"
#include <cstdio>
#include <unistd.h>
#include <map>
#include <string>
#include <vector>

namespace {

LinkObj* Linkflaeche(int x, int y, int ziel)
{
    auto* l = new LinkObj();
    l->x_l = x, l->y_o = y, l->x_r = x + 60, l->y_u = y + 30;
    l->Ziel = ziel;
    return l;
}

struct Umgebung
{
    hvtest::TempDir tmp;
    wxFrame* rahmen = new wxFrame(nullptr, wxID_ANY, "bench");
    std::unique_ptr<Projekt> projekt;
    Umgebung()
    {
        Registry::set_file_paths(tmp.write("cfg/user.ini", "export_on_save=0\n"), tmp.file("cfg/system.ini"));
        set_Meldungsbox([](const wxString& text, const wxString& titel, long) {
            hvbench::gemeldet() += std::string((titel + ": " + text).utf8_str()) + "\n";
            return int(wxOK);
        });
        wxFileName::Mkdir(tmp.file("p"));
        projekt = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "bench"), nullptr);
        Seitenverwaltung* sv = projekt->get_Seitenverwaltung();
        for (int s = 0; s < 30; ++s) {
            sv->create_Seite(0, 1024, 768, false, *wxWHITE, nullptr);
            Anzeigeseite* seite = sv->get_Seite(s);
            for (int o = 0; o < 64; ++o) {
                const int x = (o % 8) * 120 + 10, y = (o / 8) * 90 + 10;
                Objekt* obj;
                switch (o % 4) {
                case 0: obj = Linkflaeche(x, y, (s + 1) % 30 + 1); break;
                case 1: obj = new CAN_Obj(o % 62 + 1, 0x2000 + o, 1, "Wert", 0, -1, 0, "Wert", -1, -1, -1); break;
                case 2: obj = new Button_Obj_Lirvo(o % 62 + 1, 0x3000 + o, 1, "Taste", 0, 140, 0, 4, -1, -1, -1); break;
                default: obj = o % 8 == 3 ? static_cast<Objekt*>(new Circle_Obj()) : new Rectangle_Obj(); break;
                }
                if (o % 4 != 0) {
                    obj->x_l = x, obj->y_o = y, obj->x_r = x + 100, obj->y_u = y + 70;
                }
                seite->get_aktuelle_Liste()->add_Objekt(obj, false);
            }
        }
        for (int s = 0; s < 30; ++s) {
            sv->create_Seite(3, 430, 242, true, *wxWHITE, projekt->get_GlobaleEinstellungen());
            Anzeigeseite* seite = sv->get_Seite(sv->count_Seiten() - 1);
            for (int o = 0; o < 64; ++o) {
                const int x = (o % 8) * 52 + 4, y = (o / 8) * 29 + 4;
                Objekt* obj;
                switch (o % 4) {
                case 0: obj = Linkflaeche(x, y, (s + 1) % 30 + 1); break;
                case 1: obj = new CAN_Qztech_Obj(o % 62 + 1, 0x2000 + o, 1, "Wert", 0, -1, 0, "Wert", -1, -1, -1); break;
                case 2: obj = new Button_Obj_Morsk(o % 62 + 1, 0x3000 + o, 1, "Taste", 0, -1, 4, -1, -1, -1); break;
                default: obj = o % 8 == 3 ? static_cast<Objekt*>(new Circle_Obj()) : new Rectangle_Obj(); break;
                }
                obj->x_l = x, obj->y_o = y, obj->x_r = x + 48, obj->y_u = y + 25;
                seite->get_aktuelle_Liste()->add_Objekt(obj, false);
            }
        }
    }
    ~Umgebung()
    {
        projekt.reset();
        rahmen->Destroy();
        Registry::set_file_paths("", "");
    }
};

Umgebung* umgebung = nullptr;
std::map<std::string, std::string> ausgabe;  // the export's files by their paths below the project folder
std::vector<double> zeiten_export, zeiten_abriss, zeiten_boden, zeiten_sicher, zeiten_regler;
hvbench::Befund befund_touch, befund_regler;  // what failed, for the summary

using hvbench::median;
using hvbench::stoppe;

// The export `befehl` of the project, timed into `zeiten`; a failure ends the benchmark with it.
void exportiere(benchmark::State& state, int befehl, const char* was, std::vector<double>& zeiten,
                hvbench::Befund& befund)
{
    Projekt* p = umgebung->projekt.get();
    hvbench::Befund b;
    zeiten.push_back(hvbench::miss_Schritt(b, was, [&] {
                         return p->get_Seitenverwaltung()->export_Seiten(befehl, p->get_Projektordner(),
                                                                         *p->get_GlobaleEinstellungen(), nullptr);
                     }).wand);
    if (!b.ok()) {
        state.SkipWithError(b.fehler.front().fehlertext.c_str());
        befund.add(b);
    }
}

void BM_Touchexport_30x64(benchmark::State& state)
{
    Projekt* p = umgebung->projekt.get();
    for (auto _ : state) {
        exportiere(state, 1001, "the touch export 1001", zeiten_export, befund_touch);
        // The replaced folder goes afterwards, on its own thread: each run
        // starts on a quiet disk, as an export the user starts does.
        zeiten_abriss.push_back(stoppe([] { Exportordner::warte_auf_Entfernen(); }));
        if (!befund_touch.ok())
            break;
    }
    ausgabe.clear();
    size_t bytes = 0;
    for (auto& [name, inhalt] : hvtest::read_tree(p->get_Projektordner()))
        if (name.back() != '/' && (name.rfind("LIRVO/", 0) == 0 || name.rfind("HV-Vazarizi/", 0) == 0)) {
            bytes += inhalt.size();
            ausgabe[name] = std::move(inhalt);
        }
    if (ausgabe.empty() && befund_touch.ok()) {
        befund_touch.fehlgeschlagen({"the touch export 1001", hvbench::Fehlschlag::KEIN_STATUS,
                                     "no output: no files below " + std::string(p->get_Projektordner().utf8_str())});
        state.SkipWithError("no output");
    }
    state.SetLabel(std::to_string(ausgabe.size()) + " files, " + std::to_string(bytes) + " bytes");
}

void BM_Reglerexport_30x64(benchmark::State& state)
{
    Projekt* p = umgebung->projekt.get();
    for (auto _ : state) {
        exportiere(state, 1003, "the controller export 1003", zeiten_regler, befund_regler);
        Exportordner::warte_auf_Entfernen();
        if (!befund_regler.ok())
            break;
    }
    const std::string datei = hvtest::read_file(p->get_Projektordner() + "/Morsk/p.qzd");
    state.SetLabel(std::to_string(datei.size()) + " bytes");
}

// The floor: the export's files written as they are, one plain write each;
// `sicher` also makes each file durable before it is closed, as every file of
// an export is.
void schreibe_Ausgabe(benchmark::State& state, bool sicher, std::vector<double>& zeiten)
{
    const std::string ordner = std::string(umgebung->tmp.file(sicher ? "sicher" : "boden").utf8_str());
    int lauf = 0;
    Exportordner::warte_auf_Entfernen();
    for (auto _ : state) {
        const std::string ziel = ordner + std::to_string(lauf++);
        wxFileName::Mkdir(ziel + "/LIRVO", 0777, wxPATH_MKDIR_FULL);
        wxFileName::Mkdir(ziel + "/HV-Vazarizi", 0777, wxPATH_MKDIR_FULL);
        bool ok = true;
        zeiten.push_back(stoppe([&] {
            for (const auto& [name, inhalt] : ausgabe) {
                std::FILE* f = std::fopen((ziel + "/" + name).c_str(), "wb");
                ok = f && std::fwrite(inhalt.data(), 1, inhalt.size(), f) == inhalt.size() && ok;
                if (f && sicher)
                    ok = std::fflush(f) == 0 && ::fsync(fileno(f)) == 0 && ok;
                ok = f && std::fclose(f) == 0 && ok;
            }
        }));
        if (!ok) {
            befund_touch.fehlgeschlagen({"the floor's write into " + ziel, hvbench::Fehlschlag::KEIN_STATUS,
                                         "a file was not written"});
            state.SkipWithError("write failed");
            break;
        }
    }
}

void BM_Floor_WriteTheSameBytes(benchmark::State& state)
{
    schreibe_Ausgabe(state, false, zeiten_boden);
}

void BM_Floor_WriteTheSameBytesDurably(benchmark::State& state)
{
    schreibe_Ausgabe(state, true, zeiten_sicher);
}

}  // namespace

BENCHMARK(BM_Touchexport_30x64)->Unit(benchmark::kMillisecond)->Iterations(7)->UseRealTime();
BENCHMARK(BM_Floor_WriteTheSameBytes)->Unit(benchmark::kMillisecond)->Iterations(7)->UseRealTime();
BENCHMARK(BM_Floor_WriteTheSameBytesDurably)->Unit(benchmark::kMillisecond)->Iterations(7)->UseRealTime();
BENCHMARK(BM_Reglerexport_30x64)->Unit(benchmark::kMillisecond)->Iterations(7)->UseRealTime();

int main(int argc, char** argv)
{
    return hvbench::run_with_wx(
        argc, argv, new wxApp,
        [] {
            wxInitAllImageHandlers();
            umgebung = new Umgebung;
        },
        [] {
            const double e = median(zeiten_export), b = median(zeiten_boden), d = median(zeiten_sicher);
            hvbench::drucke_oder_Fehlschlag("touch export", befund_touch, [&] {
                std::printf("touch export %.1f ms; floor (the same bytes written) %.1f ms, ratio %.1f; "
                            "each file also made durable %.1f ms, ratio %.1f; "
                            "the replaced folder gone %.1f ms after the export\n",
                            e, b, e / b, d, e / d, median(zeiten_abriss));
            });
            if (!zeiten_regler.empty() && befund_touch.ok())
                hvbench::drucke_oder_Fehlschlag("controller export", befund_regler, [&] {
                    std::printf("controller export %.1f ms beside the touch export %.1f ms\n", median(zeiten_regler),
                                e);
                });
            delete umgebung;
        });
}
