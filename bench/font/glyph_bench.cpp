// Glyph store benchmark: cached lookups per second and the first-use load of a range.
//   build/bench/hv_bench_font [--benchmark_filter=...]
#include "font/GlyphCache.h"
#include "../benchmarklauf.h"
#include <wx/init.h>
#include <wx/app.h>
#include <memory>
#include <vector>

namespace {
const wxString FONT_DIR = HV_DATA_DIR "/font";

// Lookups of glyphs already in memory: a sentence of Latin-1 text in one font.
void BM_cached_lookup(benchmark::State& state)
{
    GlyphCache cache(FONT_DIR);
    const int font = (int)state.range(0);
    const wxString text = wxString::FromUTF8("Vorlauftemperatur 21,5 °C Außen ÄÖÜ µ² ³ ");
    std::vector<uint16_t> codes;
    for (wxUniChar c : text)
        codes.push_back((uint16_t)c.GetValue());
    uint16_t w, h;
    const uint8_t* px;
    for (uint16_t c : codes)  // warm up: load the ranges
        cache.get_Buchstabe(c, font, &w, &h, &px);
    size_t i = 0;
    for (auto _ : state) {
        cache.get_Buchstabe(codes[i], font, &w, &h, &px);
        benchmark::DoNotOptimize(px);
        if (++i == codes.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_cached_lookup)->Arg(5)->Arg(20)->Arg(23);

// First use of a range: a fresh store (index included) loading the range of
// U+0020..U+007E in one font, with and without the index already read.
void BM_first_use_range(benchmark::State& state)
{
    const int font = (int)state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto cache = std::make_unique<GlyphCache>(FONT_DIR);
        uint16_t w, h;
        const uint8_t* px;
        cache->get_Buchstabe(0x00C4, font, &w, &h, &px);  // index and the Latin-1 range
        state.ResumeTiming();
        cache->get_Buchstabe('A', font, &w, &h, &px);     // timed: the Basic Latin range
        benchmark::DoNotOptimize(px);
        state.PauseTiming();
        cache.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_first_use_range)->Arg(5)->Arg(20)->Arg(23)->Unit(benchmark::kMicrosecond);

// A fresh store's first glyph: reading the index plus one range.
void BM_first_glyph_fresh_store(benchmark::State& state)
{
    const int font = (int)state.range(0);
    for (auto _ : state) {
        GlyphCache cache(FONT_DIR);
        uint16_t w, h;
        const uint8_t* px;
        cache.get_Buchstabe('A', font, &w, &h, &px);
        benchmark::DoNotOptimize(px);
    }
}
BENCHMARK(BM_first_glyph_fresh_store)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv)
{
    // A console start: the library's GUI application object (and a display) is not needed.
    wxApp::SetInitializerFunction(nullptr);
    wxInitializer init;
    benchmark::Initialize(&argc, argv);
    hvbench::laufe_Benchmarks();
    benchmark::Shutdown();
    return hvbench::ende_mit_Fehlschlaegen();
}
