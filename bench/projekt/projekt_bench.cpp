// Loading and saving a generated project of 100 pages with 50 objects each,
// beside what the toolkit's XML document alone needs to load and save the same
// file (the floor). Needs a display: xvfb-run -a build/bench/bench_projekt
#include "../bench_wx.h"
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include "Basis/Meldungsbox.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/Backup.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include "Verwaltung/projekt_seiten.h"

namespace {

struct Umgebung
{
    hvtest::TempDir tmp;
    hvtest::Testfamilien familien;
    wxFrame* rahmen = new wxFrame(nullptr, wxID_ANY, "bench");
    Umgebung()
    {
        Registry::set_file_paths(tmp.write("cfg/user.ini", "export_on_save=0\nAnzahlBackups=0\n"),
                                 tmp.file("cfg/system.ini"));
        set_Meldungsbox([](const wxString&, const wxString&, long) { return int(wxOK); });
    }
    ~Umgebung()
    {
        rahmen->Destroy();
        Registry::set_file_paths("", "");
    }
    // A project of `seiten` pages with `objekte` objects each (every fifth a group of two), saved.
    wxString erzeuge(const wxString& name, int seiten, int objekte)
    {
        wxFileName::Mkdir(tmp.file(name));
        Projekt p(rahmen, rahmen, wxFileName(tmp.file(name), name), nullptr, nullptr);
        for (int s = 0; s < seiten; ++s) {
            auto* seite = new hvtest::Familienseite(rahmen, &p, s % 5 == 1 ? 0 : s % 5, 0, -1, 1024, 768);
            seite->set_Name(wxString::Format("Seite %d", s));
            for (int o = 0; o < objekte; ++o) {
                Objekt* obj;
                if (o % 5 == 4) {
                    auto* g = new Gruppe_Obj("");
                    g->set_IsTemp(4);
                    g->add_Child(new Objekt(o, o, o + 20, o + 10, "a", nullptr), true);
                    g->add_Child(new Objekt(o, o + 10, o + 20, o + 20, "b", nullptr), true);
                    obj = g;
                } else {
                    obj = new Objekt(o * 10, o * 5, o * 10 + 40, o * 5 + 20, wxString::Format("Objekt %d", o), nullptr);
                }
                seite->get_aktuelle_Liste()->add_Objekt(obj, false);
            }
            p.get_Seitenverwaltung()->add_Seite(seite, false);
        }
        p.save_xml("", nullptr);
        return p.get_Projektdatei();
    }
};

Umgebung* umgebung = nullptr;

void BM_Projekt_laden(benchmark::State& state)
{
    const wxString datei = umgebung->erzeuge(wxString::Format("l%d", int(state.range(0))), int(state.range(0)), 50);
    for (auto _ : state) {
        Projekt p(umgebung->rahmen, umgebung->rahmen, wxFileName(datei).GetPath() + "/" + wxFileName(datei).GetName(),
                  nullptr, nullptr);
        p.load_xml(datei, nullptr, false);
        benchmark::DoNotOptimize(p.get_Seitenverwaltung()->count_Seiten());
    }
    state.SetComplexityN(state.range(0));
}

void BM_Projekt_speichern(benchmark::State& state)
{
    const wxString datei = umgebung->erzeuge(wxString::Format("s%d", int(state.range(0))), int(state.range(0)), 50);
    Projekt p(umgebung->rahmen, umgebung->rahmen, wxFileName(datei).GetPath() + "/" + wxFileName(datei).GetName(),
              nullptr, nullptr);
    p.load_xml(datei, nullptr, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(p.save_xml("", nullptr));
    state.SetComplexityN(state.range(0));
}

// The floor: the same file through the XML document alone.
void BM_XML_laden(benchmark::State& state)
{
    const wxString datei = umgebung->erzeuge(wxString::Format("xl%d", int(state.range(0))), int(state.range(0)), 50);
    for (auto _ : state) {
        wxXmlDocument doc;
        benchmark::DoNotOptimize(doc.Load(datei, "UTF-8"));
    }
    state.SetComplexityN(state.range(0));
}

void BM_XML_speichern(benchmark::State& state)
{
    const wxString datei = umgebung->erzeuge(wxString::Format("xs%d", int(state.range(0))), int(state.range(0)), 50);
    wxXmlDocument doc(datei, "UTF-8");
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.Save(datei + ".floor", 2));
    state.SetComplexityN(state.range(0));
}

}

BENCHMARK(BM_Projekt_laden)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_XML_laden)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Projekt_speichern)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_XML_speichern)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char** argv)
{
    return hvbench::run_with_wx(argc, argv, new wxApp, [] { umgebung = new Umgebung; }, [] { delete umgebung; });
}
