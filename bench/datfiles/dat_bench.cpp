// Loading the largest function data file: the largest sequential layout, compressed
// and encrypted, read from disk, decrypted, inflated and checked, as a project load
// does it (the key file read for the decryption and again for the lock word).
// Needs no display: build/bench/bench_datfiles
//
// Also the CRC of the image with the byte-wise table loop the loader used before
// and with zlib's routine, so that one run shows both.
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatSchreiber.h"
#include "DalvinDatDatei/Datenschluessel.h"
#include "DalvinDatDatei/EepromLayout.h"
#include "Verschlusselung/Pruefsummen.h"
#include "Verschlusselung/Schluesselmaterial.h"
#include "registry/Registry.h"
#include "../benchmarklauf.h"
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
struct Groesstes
{
    int geraet = 0, modell = 0, groesse = 0;
};

Groesstes finde_groesstes()
{
    Groesstes g;
    for (int geraet = 128; geraet <= 146; ++geraet)
        for (int modell = 0; modell <= 2; ++modell) {
            int n = get_Eeprom_Groesse(geraet, modell, 21);
            if (n > g.groesse)
                g = {geraet, modell, n};
        }
    return g;
}

struct Umgebung
{
    wxString ordner, dat, key;
    Groesstes g;
    std::vector<uint8_t> abbild;
    Umgebung()
    {
        std::string v = std::string(wxFileName::GetTempDir().utf8_str()) + "/hvbench-XXXXXX";
        if (!mkdtemp(v.data()))
            std::abort();
        ordner = wxString::FromUTF8(v.c_str());
        Registry::set_file_paths(ordner + "/settings.ini", ordner + "/system.ini");
        g = finde_groesstes();
        DatBeschreibung b;
        b.device = g.geraet;
        b.model = g.modell;
        b.abbild.assign(static_cast<size_t>(g.groesse), 0);
        // Filled records every 64 bytes, as a configured controller has them.
        for (size_t i = 0; i < b.abbild.size(); i += 64)
            for (size_t k = 0; k < 24 && i + k < b.abbild.size(); ++k)
                b.abbild[i + k] = static_cast<uint8_t>((i / 64 * 31 + k * 7) & 0xFF);
        b.abbild[32] = 21;
        b.abbild[33] = 0;
        b.komprimiert = b.verschluesselt = b.sperren = true;
        b.schluessel.assign(32, 0x5A);
        abbild = b.abbild;
        dat = ordner + "/gross.dat";
        key = ordner + "/gross.key";
        if (!schreibe_Datei_sicher(dat, erzeuge_dat(b)) ||
            !schreibe_Schluesseldatei(key, get_Schluesselmaterial_Standard(), b.schluessel))
            std::abort();
    }
    ~Umgebung() { wxFileName::Rmdir(ordner, wxPATH_RMDIR_RECURSIVE); }
};

std::unique_ptr<Umgebung> g_umgebung;

Umgebung& umgebung()
{
    if (!g_umgebung)
        g_umgebung = std::make_unique<Umgebung>();
    return *g_umgebung;
}

void lade(benchmark::State& state, bool erstes_mal)
{
    Umgebung& u = umgebung();
    for (auto _ : state) {
        if (erstes_mal)
            vergiss_Schluesselablage();
        DatDatei d;
        bool ok = d.load_dat_File(u.dat, false) && apply_Datenschluessel(1, false, &d, u.key, "") &&
                  apply_Datenschluessel(0, false, &d, u.key, "");
        if (!ok)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(d.get_Eeprom().get_Daten().data());
    }
    state.SetLabel(wxString::Format("device %d model %d, %d bytes", u.g.geraet, u.g.modell, u.g.groesse)
                       .ToStdString());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * u.g.groesse);
}

// The first load of the file in a run: the key is derived from its file.
void BM_LoadLargestEncryptedCompressed(benchmark::State& state)
{
    lade(state, true);
}
BENCHMARK(BM_LoadLargestEncryptedCompressed)->Unit(benchmark::kMillisecond);

// The file loaded again in the same run (a project opened again): the key is kept.
void BM_LoadLargestAgain(benchmark::State& state)
{
    lade(state, false);
}
BENCHMARK(BM_LoadLargestAgain)->Unit(benchmark::kMillisecond);

// The CRC as the loader computed it before: one table step per byte.
uint32_t crc_tabelle(const uint8_t* daten, size_t laenge)
{
    static const std::array<uint32_t, 256> t = [] {
        std::array<uint32_t, 256> r{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
            r[i] = c;
        }
        return r;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < laenge; ++i)
        crc = t[(crc ^ daten[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

void pruefe_CRC(benchmark::State& state, uint32_t (*crc)(const uint8_t*, size_t))
{
    const std::vector<uint8_t>& a = umgebung().abbild;
    if (crc(a.data(), a.size()) != calc_CRC32(a.data(), a.size()))
        state.SkipWithError("the two CRCs differ");
    for (auto _ : state)
        benchmark::DoNotOptimize(crc(a.data(), a.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(a.size()));
}
void BM_ImageCrcTableLoop(benchmark::State& state)
{
    pruefe_CRC(state, crc_tabelle);
}
void BM_ImageCrcZlib(benchmark::State& state)
{
    pruefe_CRC(state, calc_CRC32);
}
BENCHMARK(BM_ImageCrcTableLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImageCrcZlib)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv)
{
    // A console application object: the settings store asks it for the user's
    // folders, and no display is opened.
    wxApp::SetInstance(new wxAppConsole);
    wxInitializer init(argc, argv);
    if (!init.IsOk())
        return 2;
    benchmark::Initialize(&argc, argv);
    hvbench::laufe_Benchmarks();
    g_umgebung.reset();
    benchmark::Shutdown();
    return hvbench::ende_mit_Fehlschlaegen();
}
