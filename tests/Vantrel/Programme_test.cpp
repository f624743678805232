#include "Vantrel/Vantrel_F_FKT_Programm.h"
#include "Vantrel/ReglerModell.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatSchreiber.h"
#include "DalvinDatDatei/Bytes.h"
#include "support/wx_asserts.h"
#include "Programmlisten_0_288.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

// ---- the classes: one row per program class ----

namespace {
struct Klasse
{
    int basis;
    const Liste& liste;        // the full list of the class
    std::vector<int> weitere;  // further program numbers (rounded to 16) that build it
};

// Lists 272 and 288 have no full list of their own: they are the lists of 64 and 128.
const Klasse KLASSEN[] = {
    {0, Programmlisten_0_288::LISTE_0, {}},     {16, Programmlisten_0_288::LISTE_0, {}},
    {32, Programmlisten_0_288::LISTE_32, {}},   {48, Programmlisten_0_288::LISTE_48, {}},
    {64, Programmlisten_0_288::LISTE_64, {}},   {80, Programmlisten_0_288::LISTE_80, {}},
    {96, Programmlisten_0_288::LISTE_80, {}},   {112, Programmlisten_0_288::LISTE_112, {}},
    {128, Programmlisten_0_288::LISTE_128, {}}, {144, Programmlisten_0_288::LISTE_112, {}},
    {160, Programmlisten_0_288::LISTE_128, {}}, {176, Programmlisten_0_288::LISTE_48, {}},
    {192, Programmlisten_0_288::LISTE_192, {}}, {208, Programmlisten_0_288::LISTE_208, {}},
    {224, Programmlisten_0_288::LISTE_224, {}}, {240, Programmlisten_0_288::LISTE_192, {}},
    {256, Programmlisten_0_288::LISTE_64, {}},  {272, Programmlisten_0_288::LISTE_64, {}},
    {288, Programmlisten_0_288::LISTE_128, {}},
};

const Klasse* klasse(int basis)
{
    for (const Klasse& k : KLASSEN)
        if (k.basis == basis)
            return &k;
    return nullptr;
}

int breite(uint32_t typ) { return static_cast<int>(typ & 7); }

// A loaded data file of a type-142 controller: program number at 256, the program's
// parameters from 320 on.
class ProgrammTest : public ::testing::Test
{
protected:
    static constexpr int PARAMETER = 320;

    void lade(int32_t programm)
    {
        DatBeschreibung b;
        b.device = 142;
        b.abbild.assign(0x8400, 0);
        le::put16(&b.abbild[32], 7);
        le::put32(&b.abbild[256], static_cast<uint32_t>(programm));
        for (auto& [adresse, wert] : schreiben)
            b.abbild[adresse] = wert;
        auto f = erzeuge_dat(b);
        ASSERT_TRUE(dat.load_dat_Puffer(f.data(), f.size(), "/x/Regler.dat"));
        modell = std::make_unique<ReglerModell_142>(&dat, nullptr, "Regler", 1);
        modell->set_FKT();
    }
    // Stores a value into entry i of a list with the width of its type.
    void speichere(const Liste& liste, int i, int32_t wert)
    {
        const int adresse = PARAMETER + liste[i].offset;
        for (int b = 0; b < breite(liste[i].typ); ++b)
            schreiben[adresse + b] = static_cast<uint8_t>(wert >> (8 * b));
    }

    DatDatei dat;
    std::map<size_t, uint8_t> schreiben;
    std::unique_ptr<ReglerModell_142> modell;
};
}

TEST(Programmtabellen, EveryRegisteredClassHasARowAndEveryRowAClass)
{
    std::set<int> registriert, zeilen;
    for (const Programmtabelle* t : Programmtabellen::alle()) {
        registriert.insert(t->basis);
        EXPECT_TRUE(t->ist_stimmig()) << t->basis;
    }
    for (const Klasse& k : KLASSEN)
        zeilen.insert(k.basis);
    EXPECT_EQ(registriert, zeilen);
}

TEST(Programmtabellen, VariantSetsReadTheBitByItsValue)
{
    EXPECT_EQ(variantenbit(1), 0xAAAA);
    EXPECT_EQ(variantenbit(2), 0xCCCC);
    EXPECT_EQ(variantenbit(4), 0xF0F0);
    EXPECT_EQ(variantenbit(8), 0xFF00);
    EXPECT_EQ(modulo8({1, 3}), 0x0A0A);
    EXPECT_EQ(variante({0, 4}), 0x0011);
    EXPECT_EQ(variante_groesser(4), 0xFFE0);
    EXPECT_EQ(modulo8_groesser(5), 0xC0C0);
    EXPECT_EQ(ohne(variantenbit(2)), 0x3333);
}

TEST(Programmtabellen, TablesWithGapsOrStrayIndicesAreRejected)
{
    using namespace Regeln;
    Programmtabelle t{4096, {{"A", "Aus"}, {"A", "Ein"}, {"A", nullptr}}, {{0, 1, 10}, {2, 2, 41}},
                      regeln(schalter(2, 0, 1))};
    EXPECT_TRUE(t.ist_stimmig());
    t.typen = {{0, 0, 10}, {2, 2, 41}};
    EXPECT_FALSE(t.ist_stimmig());
    t.typen = {{0, 1, 10}, {2, 3, 41}};
    EXPECT_FALSE(t.ist_stimmig());
    t.typen = {{0, 1, 10}, {2, 2, 41}};
    t.regeln = regeln(schalter(3, 0, 1));
    EXPECT_FALSE(t.ist_stimmig());
    t.regeln = regeln(wenn_nicht_null(5, aktiviere(0)));
    EXPECT_FALSE(t.ist_stimmig());
    t.regeln = regeln(stufen(2, 1, 3));
    EXPECT_FALSE(t.ist_stimmig());
}

// Each class: list length, every entry's name, text, type and object index, and the
// place of its stored value, found by reading a distinct value at every offset.
TEST_F(ProgrammTest, EveryClassBuildsItsListAndReadsItsValuesAtTheirOffsets)
{
    for (const Klasse& k : KLASSEN) {
        SCOPED_TRACE(k.basis);
        const Liste& liste = k.liste;
        schreiben.clear();
        for (size_t i = 0; i < liste.size(); ++i)
            speichere(liste, static_cast<int>(i), static_cast<int32_t>(0xF0E0 + 3 * i) * (i % 2 ? -1 : 1));
        std::vector<int> nummern = k.weitere;
        nummern.push_back(k.basis);
        for (int n : nummern) {
            lade(n + 5);
            Vantrel_FKT* p = modell->get_Programm();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->get_Name(), wxString::Format("Programm %d", n + 5));
            EXPECT_EQ(p->get_Nummer(), 0);
            EXPECT_EQ(p->werte.GetCount(), 0u);
            EXPECT_EQ(p->ergebnisse.GetCount(), 0u);
            ASSERT_EQ(p->parameter.GetCount(), liste.size());
            int offset = 0;
            for (size_t i = 0; i < liste.size(); ++i) {
                SCOPED_TRACE(i);
                const FKT_Parameter& e = p->parameter[i];
                EXPECT_EQ(e.name, wxString::FromUTF8(liste[i].name));
                EXPECT_EQ(e.text, wxString::FromUTF8(liste[i].text));
                EXPECT_EQ(e.TYP, liste[i].typ);
                EXPECT_EQ(e.id, 0x2810u + i);
                EXPECT_FALSE(e.aktiv);
                EXPECT_TRUE(e.wert_parameter);
                EXPECT_EQ(offset, liste[i].offset);
                offset += e.get_size_by_TYP();
                const int32_t roh = static_cast<int32_t>(0xF0E0 + 3 * i) * (i % 2 ? -1 : 1);
                int32_t erwartet = 0;
                switch (liste[i].typ & 0xF) {
                case 0x1: erwartet = static_cast<int8_t>(roh); break;
                case 0x9: erwartet = static_cast<uint8_t>(roh); break;
                case 0x2: erwartet = static_cast<int16_t>(roh); break;
                case 0xA: erwartet = static_cast<uint16_t>(roh); break;
                default: erwartet = roh; break;
                }
                EXPECT_EQ(p->get_parameter_from_dat(static_cast<unsigned>(i)), erwartet);
            }
        }
    }
}

TEST_F(ProgrammTest, AListOfAnotherLengthOffersNothing)
{
    schreiben.clear();
    for (size_t i = 0; i < Programmlisten_0_288::LISTE_48.size(); ++i)
        speichere(Programmlisten_0_288::LISTE_48, static_cast<int>(i), 1);
    lade(52);
    Vantrel_FKT* p = modell->get_Programm();
    ASSERT_NE(p, nullptr);
    p->parameter.Add(FKT_Parameter(0x2810 + 28, "zu viel", "", 41));
    hvtest::ExpectAssert erwartet;
    EXPECT_FALSE(p->evaluate_parameter());
    EXPECT_EQ(erwartet.seen(), 1);
    EXPECT_TRUE(erwartet.last_message().Contains("check_parametercount"));
    for (size_t i = 0; i < p->parameter.GetCount(); ++i) {
        EXPECT_FALSE(p->parameter[i].aktiv) << i;
        if (i < 28)
            EXPECT_EQ(p->parameter[i].name, wxString::FromUTF8(Programmlisten_0_288::LISTE_48[i].name)) << i;
    }
}

// ---- the evaluation: representative variants per rule group ----

namespace {
struct Auswertung
{
    int programm;
    bool alle_an;                        // every entry stored as 1; otherwise all 0
    std::map<int, int32_t> werte;        // stored values besides
    std::set<int> aktiv;
    std::map<int, const char*> namen;    // entries whose name is not the list's
    std::map<int, const char*> texte;    // entries whose text is not the list's
};

const Auswertung AUSWERTUNGEN[] = {
    // 0 and 16: Max2 by variant bit 1
    {0, false, {}, {8, 10, 11}, {}, {}},
    {0, false, {{8, 1}}, {8, 0, 1, 10, 11}, {}, {}},
    {0, true, {}, {8, 0, 1, 10, 6, 7, 11, 2, 3}, {}, {}},
    {1, true, {}, {8, 0, 1, 9, 4, 5, 10, 6, 7, 11, 2, 3}, {}, {}},
    {17, false, {}, {8, 9, 10, 11}, {}, {}},
    {18, true, {}, {8, 0, 1, 10, 6, 7, 11, 2, 3}, {}, {}},
    // 32: text of 0 by variant bit 1
    {33, false, {}, {0, 1}, {}, {{0, "Max3 S2"}}},
    {34, false, {}, {0, 1}, {}, {}},
    // 48: Max3 by the bit of value 2, Min2 by 4
    {48, true, {}, {19, 0, 1, 20, 2, 3, 22, 7, 6, 25, 13, 12, 26, 15, 14, 18}, {}, {}},
    {50, false, {}, {19, 20, 21, 22, 25, 26, 18}, {}, {}},
    {52, false, {}, {19, 20, 22, 23, 25, 26, 18}, {{23, "Min2 S1"}}, {}},
    {52, true, {}, {19, 0, 1, 20, 2, 3, 22, 7, 6, 23, 9, 8, 25, 13, 12, 26, 15, 14, 18},
     {{23, "Min2 S1"}, {9, "Min2 S1"}, {8, "Min2 S1"}}, {}},
    {63, false, {{24, 1}, {27, 1}}, {19, 20, 21, 22, 23, 25, 26, 18}, {{23, "Min2 S1"}}, {}},
    // 64: Max2 by 2, Diff3 by 1
    {64, true, {}, {18, 0, 1, 21, 7, 6, 22, 9, 8, 24, 13, 12}, {}, {}},
    {65, false, {}, {18, 21, 22, 24, 26}, {}, {}},
    {66, false, {}, {18, 19, 21, 22, 24}, {}, {}},
    {67, false, {}, {18, 19, 21, 22, 24, 26}, {}, {}},
    // 80: labels by 1 whether or not the switches open, Max3 by 4
    {80, false, {}, {18, 19, 21, 22, 24, 25}, {}, {}},
    {81, false, {}, {18, 19, 21, 22, 24, 25},
     {{19, "Max2 S2"}, {2, "Max2 S2"}, {3, "Max2 S2"}, {25, "Diff2 S3 - S2"}, {15, "Diff2 S3 - S2"},
      {14, "Diff2 S3 - S2"}}, {}},
    {84, true, {}, {18, 0, 1, 19, 2, 3, 20, 4, 5, 21, 7, 6, 22, 9, 8, 24, 13, 12, 25, 15, 14}, {}, {}},
    // 96: Max3, Min3 by 2; the Diff3 label by the variant modulo 8
    {96, false, {}, {18, 19, 21, 22, 24, 25}, {}, {}},
    {98, false, {}, {18, 19, 20, 21, 22, 23, 24, 25, 26},
     {{20, "Max3 S6"}, {26, "Diff3 S5 - S6"}, {17, "Diff3 S5 - S6"}, {16, "Diff3 S5 - S6"}}, {}},
    {98, true, {}, {18, 0, 1, 19, 2, 3, 20, 4, 5, 21, 7, 6, 22, 9, 8, 23, 11, 10, 24, 13, 12, 25, 15, 14, 26, 17, 16},
     {{20, "Max3 S6"}, {4, "Max3 S6"}, {5, "Max3 S6"}, {26, "Diff3 S5 - S6"}, {17, "Diff3 S5 - S6"},
      {16, "Diff3 S5 - S6"}}, {}},
    {107, false, {}, {18, 19, 20, 21, 22, 23, 24, 25, 26},
     {{20, "Max3 S6"}, {26, "Diff3 S1/S5 - S4/S6"}, {17, "Diff3 S1/S5 - S4/S6"}, {16, "Diff3 S1/S5 - S4/S6"}}, {}},
    {101, false, {}, {18, 19, 21, 22, 24, 25, 26},
     {{26, "Diff3 S1 - S4"}, {17, "Diff3 S1 - S4"}, {16, "Diff3 S1 - S4"}}, {}},
    {108, false, {}, {18, 19, 21, 22, 24, 25}, {}, {}},
    // 112 and 144: no variant
    {127, true, {}, {18, 0, 1, 19, 2, 3, 21, 7, 6, 22, 9, 8, 24, 13, 12, 25, 15, 14}, {}, {}},
    {144, false, {}, {18, 19, 21, 22, 24, 25}, {}, {}},
    // 128: the Min3/Max3 pair under switch 23, Min2 and Diff2 by 2
    {128, false, {}, {16, 23, 18, 20}, {}, {}},
    {129, true, {}, {16, 0, 1, 23, 5, 4, 18, 7, 6, 20, 11, 10}, {}, {{5, "Min3 S4"}, {4, "Max3 S4"}}},
    {130, true, {}, {16, 0, 1, 23, 5, 4, 18, 7, 6, 19, 9, 8, 20, 11, 10, 21, 13, 12},
     {{19, "Min2 S4"}, {9, "Min2 S4"}, {8, "Min2 S4"}, {21, "Diff2 S4 - S2"}, {13, "Diff2 S4 - S2"},
      {12, "Diff2 S4 - S2"}},
     {{5, "Min3 S4"}, {4, "Max3 S3"}}},
    // 160: Max1 by 8, Max2 by 4, the Diff2 label by 1 or 2
    {168, false, {}, {16, 17, 23, 18, 19, 20, 21},
     {{16, "Max1 S6"}, {0, "Max1 S6"}, {1, "Max1 S6"}, {21, "Diff2 S5 - S3"}, {13, "Diff2 S5 - S3"},
      {12, "Diff2 S5 - S3"}}, {}},
    {165, true, {}, {16, 0, 1, 17, 2, 3, 23, 5, 4, 18, 7, 6, 19, 9, 8, 20, 11, 10, 21, 13, 12},
     {{17, "Max2 S4"}, {2, "Max2 S4"}, {3, "Max2 S4"}, {21, "Diff2 S5 - S4"}, {13, "Diff2 S5 - S4"},
      {12, "Diff2 S5 - S4"}},
     {{5, "Min3 S4"}, {4, "Max3 S4"}}},
    // 176: the Max1 pair always named, the switch by 8; Min3 by 4
    {176, true, {}, {19, 0, 1, 20, 2, 3, 21, 4, 5, 22, 7, 6, 23, 9, 8, 25, 13, 12, 26, 15, 14, 27, 17, 16, 18},
     {{0, "Max1 S6"}, {1, "Max1 S6"}}, {}},
    {184, false, {}, {19, 20, 21, 22, 23, 25, 26, 27, 18}, {{19, "Max1 S6"}, {0, "Max1 S6"}, {1, "Max1 S6"}}, {}},
    {180, false, {}, {19, 20, 21, 22, 23, 24, 25, 26, 27, 18}, {}, {}},
    // 192: fixed labels, Min3 by 4
    {192, true, {}, {19, 0, 1, 20, 2, 3, 21, 4, 5, 22, 7, 6, 23, 9, 8, 25, 13, 12, 26, 15, 14, 27, 17, 16, 18},
     {{21, "Max3 S3"}, {4, "Max3 S3"}, {5, "Max3 S3"}, {23, "Min2 S4"}, {9, "Min2 S4"}, {8, "Min2 S4"},
      {27, "Diff3 S4 - S3"}, {17, "Diff3 S4 - S3"}, {16, "Diff3 S4 - S3"}}, {}},
    {196, false, {}, {19, 20, 21, 22, 23, 24, 25, 26, 27, 18},
     {{21, "Max3 S3"}, {23, "Min2 S4"}, {27, "Diff3 S4 - S3"}}, {}},
    // 208: the Min3/Max3 pair follows switch 18; Min2 by 4
    {208, true, {}, {17, 0, 1, 18, 2, 3, 5, 4, 19, 7, 6, 21, 11, 10, 22, 13, 12, 16}, {}, {{4, "Max3 S4"}}},
    {210, true, {}, {17, 0, 1, 18, 2, 3, 5, 4, 19, 7, 6, 21, 11, 10, 22, 13, 12, 16}, {}, {{4, "Max3 S5"}}},
    {212, false, {{24, 1}}, {17, 18, 19, 20, 21, 22, 16}, {}, {}},
    // 224: Min2 and Min3 by 8
    {224, true, {}, {19, 0, 1, 20, 2, 3, 21, 4, 5, 22, 7, 6, 25, 13, 12, 26, 15, 14, 27, 17, 16, 18}, {}, {}},
    {232, false, {}, {19, 20, 21, 22, 23, 24, 25, 26, 27, 18}, {}, {}},
    // 240: no variant
    {245, true, {}, {19, 0, 1, 20, 2, 3, 22, 7, 6, 23, 9, 8, 25, 13, 12, 26, 15, 14, 18},
     {{19, "Max1 S3"}, {0, "Max1 S3"}, {1, "Max1 S3"}, {20, "Max2 S4"}, {2, "Max2 S4"}, {3, "Max2 S4"},
      {23, "Min2 S2"}, {9, "Min2 S2"}, {8, "Min2 S2"}, {25, "Diff1 S1/S2 - S3"}, {13, "Diff1 S1/S2 - S3"},
      {12, "Diff1 S1/S2 - S3"}, {26, "Diff2 S1/S2 - S4"}, {15, "Diff2 S1/S2 - S4"}, {14, "Diff2 S1/S2 - S4"}},
     {}},
    {240, false, {}, {19, 20, 22, 23, 25, 26, 18},
     {{19, "Max1 S3"}, {20, "Max2 S4"}, {23, "Min2 S2"}, {25, "Diff1 S1/S2 - S3"}, {26, "Diff2 S1/S2 - S4"}}, {}},
    // 256: Max2 by 2, Diff3 by 1
    {259, true, {}, {18, 0, 1, 19, 2, 3, 21, 7, 6, 22, 9, 8, 24, 13, 12, 25, 15, 14, 26, 17, 16},
     {{24, "Diff1 S1 - S3"}, {13, "Diff1 S1 - S3"}, {12, "Diff1 S1 - S3"}, {25, "Diff2 S2 - S3"},
      {15, "Diff2 S2 - S3"}, {14, "Diff2 S2 - S3"}}, {}},
    {256, false, {}, {18, 21, 22, 24, 25}, {{24, "Diff1 S1 - S3"}, {25, "Diff2 S2 - S3"}}, {}},
    // 272: Diff3 by 1
    {273, true, {}, {18, 0, 1, 19, 2, 3, 21, 7, 6, 22, 9, 8, 23, 11, 10, 24, 13, 12, 25, 15, 14, 26, 17, 16}, {}, {}},
    {272, false, {}, {18, 19, 21, 22, 23, 24, 25}, {}, {}},
    // 288: the Min3/Max3 texts by 2, Diff3 by 1
    {290, true, {}, {16, 0, 1, 23, 5, 4, 18, 7, 6, 19, 9, 8, 20, 11, 10},
     {{16, "Max1 S3"}, {0, "Max1 S3"}, {1, "Max1 S3"}, {19, "Min2 S2"}, {9, "Min2 S2"}, {8, "Min2 S2"},
      {20, "Diff1 S1/S2 - S3"}, {11, "Diff1 S1/S2 - S3"}, {10, "Diff1 S1/S2 - S3"}},
     {{5, "Min3 S5"}, {4, "Max3 S5"}}},
    {289, false, {}, {16, 23, 18, 19, 20, 22},
     {{16, "Max1 S3"}, {19, "Min2 S2"}, {20, "Diff1 S1/S2 - S3"}, {22, "Diff3 S1 - S2"}}, {}},
    {289, true, {}, {16, 0, 1, 23, 5, 4, 18, 7, 6, 19, 9, 8, 20, 11, 10, 22, 15, 14},
     {{16, "Max1 S3"}, {0, "Max1 S3"}, {1, "Max1 S3"}, {19, "Min2 S2"}, {9, "Min2 S2"}, {8, "Min2 S2"},
      {20, "Diff1 S1/S2 - S3"}, {11, "Diff1 S1/S2 - S3"}, {10, "Diff1 S1/S2 - S3"}, {22, "Diff3 S1 - S2"},
      {15, "Diff3 S1 - S2"}, {14, "Diff3 S1 - S2"}},
     {{5, "Min3 S5"}, {4, "Max3 S4"}}},
};
}

TEST_F(ProgrammTest, EvaluationOffersWhatVariantAndSwitchesCallFor)
{
    for (const Auswertung& a : AUSWERTUNGEN) {
        SCOPED_TRACE(testing::Message() << "Programm " << a.programm << (a.alle_an ? " alle an" : ""));
        const Klasse* k = klasse(a.programm / 16 * 16);
        ASSERT_NE(k, nullptr);
        schreiben.clear();
        for (size_t i = 0; i < k->liste.size(); ++i)
            speichere(k->liste, static_cast<int>(i), a.alle_an ? 1 : 0);
        for (auto [i, w] : a.werte)
            speichere(k->liste, i, w);
        lade(a.programm);
        Vantrel_FKT* p = modell->get_Programm();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->evaluate_parameter());
        std::set<int> aktiv;
        for (size_t i = 0; i < p->parameter.GetCount(); ++i) {
            const FKT_Parameter& e = p->parameter[i];
            if (e.aktiv)
                aktiv.insert(static_cast<int>(i));
            const auto n = a.namen.find(static_cast<int>(i));
            const auto t = a.texte.find(static_cast<int>(i));
            EXPECT_EQ(e.name, wxString::FromUTF8(n != a.namen.end() ? n->second : k->liste[i].name)) << i;
            EXPECT_EQ(e.text, wxString::FromUTF8(t != a.texte.end() ? t->second : k->liste[i].text)) << i;
        }
        EXPECT_EQ(aktiv, a.aktiv);
    }
}
