// The controller data import of the largest layout (device 135, layout 21,
// all 128 function records used, every kind) into the touch, controller and
// text-page trees: the time to fill all trees from the loaded data file, with
// the description files of the data directory. Needs a display:
// xvfb-run -a build/bench/bench_reglerdaten
#include "../bench_wx.h"
#include "Basis/Datenverzeichnis.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatFixture.h"
#include "Familien/Lirvo/Lirvo_Tree.h"
#include "Familien/Morsk/Morsk_Tree.h"
#include "Trees/Reglerdaten_Import.h"
#include "Familien/TextFo/TextFo_Tree.h"
#include "Trees/reglerdaten_bild.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <cstdlib>
#include <memory>
#include "Trees/baum_testhilfen.h"

namespace {

// Everything the benchmark needs once: the frame, three trees created on it and the loaded data
// file. It is built outside the timed loop, so neither writing nor loading the file counts.
struct Umgebung
{
    // Declared first and so destroyed last: the ini paths and the data file lie in this directory.
    hvtest::TempDir tmp;
    wxFrame* rahmen = nullptr;
    Lirvo_Tree* lirvo = nullptr;
    Morsk_Tree* morsk = nullptr;
    TextFo_Tree* textfo = nullptr;
    DatDatei dat;
    wxString pfad;
    Umgebung()
    {
        Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
        Datenverzeichnis = HV_DATA_DIR "/";
        rahmen = new wxFrame(nullptr, wxID_ANY, "bench");
        lirvo = baumtest::neuer_Baum<Lirvo_Tree>(rahmen);
        morsk = baumtest::neuer_Baum<Morsk_Tree>(rahmen);
        textfo = baumtest::neuer_Baum<TextFo_Tree>(rahmen);
        DatFixture fx;
        wxString fehler;
        pfad = tmp.file("Gross.dat");
        // The steps depend on each other and stop at the first failure: parse the fixture text,
        // write it to pfad, load it from there. Without loaded data there is nothing to measure,
        // hence the abort.
        if (!lese_DatFixture(reglertest::geraet_gross().text, fx, fehler) || !schreibe_DatFixture(fx, pfad, fehler) ||
            !dat.load_dat_File(pfad, false))
            std::abort();
    }
    ~Umgebung()
    {
        rahmen->Destroy();
        Registry::set_file_paths("", "");
    }
};

// A pointer, because the frame and trees can't be constructed during static initialisation; main's
// callbacks create and delete it.
Umgebung* umgebung = nullptr;

void BM_Reglerdaten_Import_Groesstes(benchmark::State& state)
{
    Umgebung& u = *umgebung;
    Reglerdaten_Auftrag a;
    a.baeume[0] = u.lirvo;
    a.baeume[3] = u.morsk;
    a.baeume[4] = u.textfo;
    a.verzeichnis = Datenverzeichnis;
    a.dat = &u.dat;
    a.pfad = u.pfad;
    a.dat_numb = 1;
    size_t items = 0;
    for (auto _ : state) {
        // Emptying the trees is kept out of the measured time. Without it, each iteration would
        // start with the items of the one before.
        state.PauseTiming();
        for (myTrees* t : std::initializer_list<myTrees*>{u.lirvo, u.morsk, u.textfo})
            t->DeleteChildren(t->GetRootItem());
        state.ResumeTiming();
        // A non-null fehler is the error text; it marks the run as failed and ends the loop.
        if (const char* f = import_Reglerdaten(a).fehler) {
            state.SkipWithError(f);
            break;
        }
        // Overwritten in every iteration, so the label shows the last successful import's count,
        // or 0 if the first one failed.
        items = u.lirvo->GetCount() + u.morsk->GetCount() + u.textfo->GetCount();
    }
    state.SetLabel(std::to_string(items) + " items");
}
BENCHMARK(BM_Reglerdaten_Import_Groesstes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return hvbench::run_with_wx(
        argc, argv, new wxApp, [] { umgebung = new Umgebung; },
        [] { delete umgebung; });
}
