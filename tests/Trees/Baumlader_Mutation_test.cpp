// Damaged function data of the older devices against the loaders of the
// touch-display, logger and interface-device trees: mutants of sound images and
// description files, derived from a seed, must load what is sound, refuse
// the rest without a half-built branch, and leave the tree usable. The trees
// are their catalogues: no window (the fuzz target fuzz_baumlader runs the
// same loaders on any bytes).
//   HV_BAUMFUZZ_SEKUNDEN  run mutants for that many seconds from a random
//                         seed (printed) instead of the fixed set
//   HV_BAUMFUZZ_SEED      the seed of the run (for replaying a finding)
#include <gtest/gtest.h>
#include "../Verwaltung/verwaltung_testhilfen.h"
#include "Basis/Datenverzeichnis.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatFixture.h"
#include "Familien/Lirvo/Lirvo_Tree.h"
#include "Familien/Pontor/Pontor_Tree.h"
#include "Familien/Quendel/Quendel_Tree.h"
#include "baum_testhilfen.h"
#include "mutation_testhilfen.h"
#include "registry/Registry.h"
#include <wx/filename.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

namespace Baumlader_Mutation_test {

namespace {

using mutation::beschaedige;
using mutation::lies;
using mutation::umgebungszahl;
using mutation::verbinde;
using mutation::zeilen;

// Sound images of the older devices: the controller with its user
// designations, inputs, outputs, network inputs, functions and messages; the
// I/O modules, the bus converter and the energy meter with their optional
// groups in use.
const char* const Bilder[] = {
    "device 128\nsize 0x8400\n"
    "u8 0x1A00 0x92\n"
    "bytes 0x1900 57 80 72 6D 65 0101010101010101\n"
    "bytes 0x190D 5A 6F 6E 65 010101010101010101\n"
    "bytes 0x1B00 11 00 00 0B 00\nbytes 0x1B20 41 E0 00 0F 01\nbytes 0x1B30 11 00 00 0D 00\n"
    "bytes 0x1C00 01 00 00 01 00\nbytes 0x1C10 04 00 00 01 00\nbytes 0x1C40 03 00 00 01 00\n"
    "u8 0x1AC0 0x80\nu8 0x1AC2 0xBE\nu8 0x1AE4 0x05\n"
    "bytes 0x1D00 05 0F 00 21\nbytes 0x1D08 0B 01 00 07\nbytes 0x1D10 05 15 00 09\nbytes 0x1D20 05 01 00 01\n"
    "bytes 0x1D28 16 19 00 11\n"
    "u8 0x100 0x23\nu8 0x180 2\nu8 0x186 1\nu8 0x1C0 1\n"
    "bytes 0x188C 01 01\nbytes 0x189C 01 20\nbytes 0x18AC 0B 21\n",
    "device 130\nsize 1024\nu8 0x90 0x92\n",
    "device 131\nsize 1024\nu8 0x90 0x05\nu8 0x103 0x80\n",
    "device 132\nsize 1024\nu8 0x80 0x81\nbytes 0x284 0005\nu8 0x221 1\nu8 0x21C 7\n",
    "device 133\nsize 1024\nu8 0x30 0x92\nu8 0x40 0x85\nu8 0x42 0x3F\nu8 0x44 3\nu8 0x62 0x01\n",
};

// One damaged input: the image bytes and both description files.
struct Mutant
{
    size_t geraet = 0;  // index into Bilder
    std::vector<uint8_t> bild;
    std::string objekte, namen;
    std::string art;  // what was done, for the failure message
};

class Baumlader : public hvtest::VerwaltungsTest
{
protected:
    void SetUp() override
    {
        VerwaltungsTest::SetUp();
        Registry().write_string("DefDatei_Klartext", "1");
        alt = Datenverzeichnis;
        Datenverzeichnis = tmp.file("daten") + "/";
        wxFileName::Mkdir(tmp.file("daten"), 0777, wxPATH_MKDIR_FULL);
        objekte = zeilen(lies(HV_SOURCE_DIR "/data/Beschreibungen/Can_Objekte2_de.txt"));
        namen = zeilen(lies(HV_SOURCE_DIR "/data/Beschreibungen/Fkt_Bez_de.txt"));
        ASSERT_GT(objekte.size(), 10u);
        ASSERT_GT(namen.size(), 10u);
        for (const std::string& z : mutation::altgeraete_zeilen())
            objekte.push_back(z);
        for (const char* b : Bilder) {
            DatFixture fx;
            wxString fehler;
            ASSERT_TRUE(lese_DatFixture(b, fx, fehler)) << fehler;
            const wxString pfad = tmp.file("gesund.dat");
            ASSERT_TRUE(schreibe_DatFixture(fx, pfad, fehler)) << fehler;
            DatDatei d;
            ASSERT_TRUE(d.load_dat_File(pfad, false));
            bilder.push_back(d.get_Eeprom().get_Daten());
        }
    }
    void TearDown() override
    {
        Datenverzeichnis = alt;
        VerwaltungsTest::TearDown();
    }

    // The mutant `nr` of the seed: its own generator, so one mutant replays alone.
    Mutant mutant(uint64_t seed, uint64_t nr) const
    {
        std::mt19937 rng(uint32_t(seed * 1000003u + nr));
        auto zahl = [&](size_t n) { return size_t(std::uniform_int_distribution<size_t>(0, n - 1)(rng)); };
        Mutant m;
        m.geraet = size_t(nr % bilder.size());
        m.bild = bilder[m.geraet];
        std::vector<std::string> o = objekte, n = namen;
        const size_t art = zahl(4);
        if (art == 0 || art == 3) {
            for (size_t k = 1 + zahl(8); k > 0 && !m.bild.empty(); --k)
                m.bild[zahl(m.bild.size())] = uint8_t(zahl(256));
            m.art += " bytes flipped";
        }
        if (art == 1 || art == 3) {
            // Cut at one of the image's 32-byte lines or just beside one.
            const size_t schnitt = std::min(m.bild.size(), 32 * zahl(m.bild.size() / 32 + 1) + zahl(3));
            m.bild.resize(schnitt);
            m.art += " image cut at " + std::to_string(schnitt);
        }
        if (art >= 2 || zahl(2)) {
            for (size_t k = 1 + zahl(3); k > 0; --k)
                beschaedige(o, rng, m.art);
            for (size_t k = zahl(3); k > 0; --k)
                beschaedige(n, rng, m.art);
        }
        m.objekte = verbinde(o);
        m.namen = verbinde(n);
        return m;
    }

    // Writes the mutant's files and offers its image to every tree.
    void lade(const Mutant& m)
    {
        SCOPED_TRACE(Bilder[m.geraet]);
        tmp.write("daten/Can_Objekte2_de.txt", m.objekte);
        tmp.write("daten/Fkt_Bez_de.txt", m.namen);
        DatFixture fx;
        wxString fehler;
        ASSERT_TRUE(lese_DatFixture(Bilder[m.geraet], fx, fehler)) << fehler;
        const wxString pfad = tmp.file("kaputt.dat");
        ASSERT_TRUE(schreibe_DatFixture(fx, pfad, fehler)) << fehler;
        DatDatei dat;
        ASSERT_TRUE(dat.load_dat_File(pfad, false));
        dat.get_Eeprom().get_Daten() = m.bild;

        Lirvo_Tree lirvo(nullptr);
        pruefe(lirvo, dat, pfad);
        Quendel_Tree quendel(nullptr);
        pruefe(quendel, dat, pfad);
        Pontor_Tree pontor(nullptr);
        pruefe(pontor, dat, pfad);
    }

    // One load: no exception, at most one new item under the root (none when
    // refused), every item readable, and the tree still takes a sound file.
    template <class Baum>
    bool pruefe(Baum& baum, DatDatei& dat, const wxString& pfad)
    {
        const size_t vorher = baumtest::kinder(baum, baum.GetRootItem()).size();
        int numb = 4;
        bool genommen = false;
        try {
            genommen = baum.load_Funktionsdaten(&dat, pfad, &numb);
        } catch (...) {
            ADD_FAILURE() << "an exception left the loader";
        }
        const size_t nachher = baumtest::kinder(baum, baum.GetRootItem()).size();
        EXPECT_EQ(nachher, vorher + (genommen ? 1 : 0));
        size_t items = 0;
        zaehle(baum, baum.GetRootItem(), items);
        EXPECT_EQ(items + 1, baum.GetCount());
        if (genommen) {
            const Katalogitem d = baumtest::kinder(baum, baum.GetRootItem()).back();
            EXPECT_EQ(baum.GetItemText(d), wxFileName(pfad).GetFullName());
            // Still usable: the taken branch goes again as a removed file's would.
            baum.Delete(d);
            EXPECT_EQ(baumtest::kinder(baum, baum.GetRootItem()).size(), vorher);
        }
        return genommen;
    }

    template <class Baum>
    void zaehle(Baum& baum, const Katalogitem& e, size_t& n)
    {
        for (const Katalogitem& k : baumtest::kinder(baum, e)) {
            ++n;
            (void)baum.GetItemText(k);
            (void)baum.get_Objekt(k);
            zaehle(baum, k, n);
        }
    }

    std::vector<std::string> objekte, namen;
    std::vector<std::vector<uint8_t>> bilder;
    wxString alt;
};

}  // namespace

// The sound inputs load into every tree: the mutants start from files that work.
TEST_F(Baumlader, SoundFixturesLoadIntoEveryTree)
{
    tmp.write("daten/Can_Objekte2_de.txt", verbinde(objekte));
    tmp.write("daten/Fkt_Bez_de.txt", verbinde(namen));
    for (size_t g = 0; g < bilder.size(); ++g) {
        SCOPED_TRACE(Bilder[g]);
        DatFixture fx;
        wxString fehler;
        ASSERT_TRUE(lese_DatFixture(Bilder[g], fx, fehler)) << fehler;
        const wxString pfad = tmp.file("gesund.dat");
        ASSERT_TRUE(schreibe_DatFixture(fx, pfad, fehler)) << fehler;
        DatDatei dat;
        ASSERT_TRUE(dat.load_dat_File(pfad, false));
        Lirvo_Tree lirvo(nullptr);
        EXPECT_TRUE(pruefe(lirvo, dat, pfad));
        Quendel_Tree quendel(nullptr);
        EXPECT_TRUE(pruefe(quendel, dat, pfad));
        Pontor_Tree pontor(nullptr);
        EXPECT_TRUE(pruefe(pontor, dat, pfad));
    }
    EXPECT_TRUE(boxen.empty());
}

// A fixed set of mutants of a fixed seed; with HV_BAUMFUZZ_SEKUNDEN, as many
// mutants of a random seed as the time allows.
TEST_F(Baumlader, MutantsCrashNothingAndLeaveNoHalfBranch)
{
    const uint64_t sekunden = umgebungszahl("HV_BAUMFUZZ_SEKUNDEN", 0);
    const uint64_t seed = umgebungszahl("HV_BAUMFUZZ_SEED", sekunden ? std::random_device()() : 20261217u);
    if (sekunden)
        std::cout << "Baumlader mutants: seed " << seed << ", " << sekunden << " s" << std::endl;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
    uint64_t nr = 0;
    for (; sekunden ? std::chrono::steady_clock::now() < ende : nr < 60; ++nr) {
        const Mutant m = mutant(seed, nr);
        SCOPED_TRACE("seed " + std::to_string(seed) + " mutant " + std::to_string(nr) + ":" + m.art);
        lade(m);
        if (HasFailure())
            break;
    }
    if (sekunden)
        std::cout << "Baumlader mutants: " << nr << " loaded" << std::endl;
}

}  // namespace Baumlader_Mutation_test
