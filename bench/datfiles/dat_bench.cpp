// Loading the largest function data file: the largest sequential layout, compressed
// and encrypted, read from disk, decrypted, inflated and checked.
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatSchreiber.h"
#include "DalvinDatDatei/Datenschluessel.h"
#include "DalvinDatDatei/EepromLayout.h"
#include "Verschlusselung/Schluesselmaterial.h"
#include "registry/Registry.h"
#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <cstdlib>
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
        dat = ordner + "/gross.dat";
        key = ordner + "/gross.key";
        if (!schreibe_Datei_sicher(dat, erzeuge_dat(b)) ||
            !schreibe_Schluesseldatei(key, get_Schluesselmaterial_Standard(), b.schluessel))
            std::abort();
    }
    ~Umgebung() { wxFileName::Rmdir(ordner, wxPATH_RMDIR_RECURSIVE); }
};

void BM_LoadLargestEncryptedCompressed(benchmark::State& state)
{
    static Umgebung u;
    for (auto _ : state) {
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
BENCHMARK(BM_LoadLargestEncryptedCompressed)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    wxInitializer init;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
