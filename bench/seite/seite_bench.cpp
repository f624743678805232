// Frame cost of the page window with 200 objects on a 1024 x 768 page: a full
// redraw (both layers and the display bitmap, as after a selection change or
// undo) and one frame of a drag (a motion event: move plus overlay redraw).
// Needs a display: xvfb-run -a build/bench/bench_seite
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dc.h>
#include <wx/frame.h>
#include <wx/init.h>
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"

namespace {

// A value box as pages show them: a filled frame with a text.
class Wertkasten : public Objekt
{
public:
    Wertkasten(int x, int y) : Objekt(x, y, x + 44, y + 30, wxString::Format("Wert %d", x + y), nullptr)
    {
        shown_x_l = x_l;
        shown_x_r = x_r;
    }
    Objekt* clone() override { return new Wertkasten(*this); }
    int get_Position_mode() override { return 1; }
    void draw(wxDC& dc, bool selected, bool shift, bool raster) override
    {
        shown_x_l = x_l;
        shown_x_r = x_r;
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxLIGHT_GREY_BRUSH);
        dc.DrawRectangle(x_l, y_o, x_r - x_l, y_u - y_o);
        dc.DrawText("45.5 C", x_l + 2, y_o + 2);
        if (selected)
            draw_selection_frame(dc, true, true, false);
    }
};

class Benchseite : public Anzeigeseite
{
public:
    Benchseite(wxWindow* parent, Seitenumgebung* u) : Anzeigeseite(parent, wxDefaultPosition, wxSize(1024, 768), nullptr)
    {
        set_Umgebung(u);
        set_Groesse(1024, 768);
    }
    int check_element_supported(Objekt*&) override { return 1; }
    void redraw_all(bool s, bool f) override
    {
        draw_background_layer(s);
        draw_overlay_layer(s, f);
    }
    void redraw_overlay(bool s, bool f) override { draw_overlay_layer(s, f); }
    void draw_thumbnail(bool) override {}
    int edit_properties(int) override { return 0; }
    void show_page_menu(wxMenu&) override {}
    void draw_background_layer(bool s) override { draw_background_standard(s); }
    void draw_overlay_layer(bool s, bool f) override { draw_overlay_standard(s, f); }
    void add_new_Seite(const wxString&) override {}
};

struct Aufbau
{
    Seitenumgebung umgebung;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1100, 850));
    Benchseite* seite = new Benchseite(frame, &umgebung);
    explicit Aufbau(int n)
    {
        for (int i = 0; i < n; ++i)
            seite->get_aktuelle_Liste()->add_Objekt(new Wertkasten((i % 20) * 50, (i / 20) * 38), false);
        seite->get_aktuelle_Liste()->select_Objekt(-1, false, true);
        frame->Show();
    }
    ~Aufbau() { frame->Destroy(); }
    void maus(wxEventType t, int x, int y, bool links)
    {
        wxMouseEvent e(t);
        e.SetPosition(wxPoint(x, y));
        e.m_leftDown = links;
        seite->GetEventHandler()->ProcessEvent(e);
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
    a.maus(wxEVT_LEFT_DOWN, 10, 10, true);
    int x = 10;
    for (auto _ : state) {
        x = x == 10 ? 30 : 10;
        a.maus(wxEVT_MOTION, x, 12, true);
    }
    a.maus(wxEVT_LEFT_UP, x, 12, false);
}

}

BENCHMARK(BM_FullRedraw)->Arg(200)->Unit(benchmark::kMillisecond);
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
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new BenchApp);
    int wx_argc = 1;
    char* wx_argv[] = {argv[0], nullptr};
    if (!wxEntryStart(wx_argc, wx_argv) || !wxTheApp->CallOnInit())
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
