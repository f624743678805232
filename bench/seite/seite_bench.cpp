// Frame cost of the page window with 200 objects on a 1024 x 768 page: a full
// redraw (both layers and the display bitmap, as after a selection change or
// undo; also at 1,000 and 5,000 objects, to show it grows with them) and one
// frame of a drag (a motion event: move plus overlay redraw).
// Needs a display: xvfb-run -a build/bench/bench_seite
#include "../bench_wx.h"
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dc.h>
#include <wx/frame.h>
#include <wx/init.h>
#include "Anzeigeseite/seite_testhilfen.h"
#include "Anzeigeseite/Fenster/Seitenfenster.h"

namespace {

// A value box as pages show them: the test pages' box with a text in it.
class Wertkasten : public seitentest::Kasten
{
public:
    Wertkasten(int x, int y) : Kasten(x, y, 44, 30, wxString::Format("Wert %d", x + y)) {}
    Objekt* clone() override { return new Wertkasten(*this); }
    void draw(wxDC& dc, bool selected, bool shift, bool raster) override
    {
        Kasten::draw(dc, selected, shift, raster);
        dc.DrawText("45.5 C", x_l + 2, y_o + 2);
    }
};

struct Aufbau
{
    Seitenumgebung umgebung;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1100, 850));
    seitentest::Testseite* seite = new seitentest::Testseite(&umgebung, 1024, 768);
    Seitenfenster* fenster = new Seitenfenster(frame);
    explicit Aufbau(int n)
    {
        for (int i = 0; i < n; ++i)
            seite->get_aktuelle_Liste()->add_Objekt(new Wertkasten((i % 20) * 50, (i / 20) * 38), false);
        seite->get_aktuelle_Liste()->select_Objekt(-1, false, true);
        fenster->zeige(seite);  // the shown page is drawn on its window
        fenster->Show();
        frame->Show();
    }
    ~Aufbau()
    {
        frame->Destroy();
        delete seite;
    }
};

void BM_FullRedraw(benchmark::State& state)
{
    Aufbau a(static_cast<int>(state.range(0)));
    for (auto _ : state)
        a.seite->redraw_all(false, false);
}

void BM_DragFrame(benchmark::State& state)
{
    Aufbau a(static_cast<int>(state.range(0)));
    a.seite->druecken(10, 10);
    int x = 10;
    for (auto _ : state) {
        x = x == 10 ? 30 : 10;
        a.seite->ziehen(x, 12);
    }
    a.seite->loslassen(x, 12);
}

}

BENCHMARK(BM_FullRedraw)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragFrame)->Arg(200)->Unit(benchmark::kMillisecond);

namespace {
class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};
}

int main(int argc, char** argv)
{
    return hvbench::run_with_wx(argc, argv, new BenchApp);
}
