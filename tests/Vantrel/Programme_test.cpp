/*
 * Builds a data file of a type-142 controller in memory, loads it, has the model set up its
 * program function and compares that function's entries with expected lists. Two tables drive most
 * of the work: KLASSEN ties program numbers to lists, and AUSWERTUNGEN gives stored values with
 * the entries and labels they must lead to. Tests on the fixture put bytes into the shared map
 * schreiben through speichere, then call lade, which copies them into a fresh image, and only then
 * ask the model for the program. Three plain tests check the registered tables, the variant masks
 * and the table check without a controller. The last test repeats the evaluation with a message
 * catalogue installed.
 */
#include "Vantrel/Vantrel_F_FKT_Programm.h"
#include "Vantrel/ReglerModell.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatSchreiber.h"
#include "DalvinDatDatei/Bytes.h"
#include "support/wx_asserts.h"
#include "Programmlisten_0_288.h"
#include "Programmlisten_304_592.h"
#include "Programmlisten_608_1024.h"
#include <gtest/gtest.h>
#include <wx/translation.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>

namespace Programme_test {

// ---- the classes: one row per program class ----

namespace {
// Ties a block of sixteen program numbers to the list its programs must build. The lists are held
// by reference, so rows can share one: 0 and 16 both point to LISTE_0, and a change to that list
// changes what both rows expect.
struct Klasse
{
    // A multiple of 16. A program number belongs to the row of its value rounded down, so 107 is
    // looked up as 96, and the remainder 11 is its variant.
    int basis;
    const Liste& liste;        // the full list of the class
    // The row of 832 is the one that uses this, with 848, so programs 848 to 863 are checked
    // against the list of 832 as well.
    std::vector<int> weitere;  // further program numbers (rounded to 16) that build it
    // Rows that leave this out expect the default list; only the row of 976 names its own.
    const Programmlisten_608_1024::Ergebnisse& ergebnisse = Programmlisten_608_1024::KEINE_ERGEBNISSE;
};

namespace L0 = Programmlisten_0_288;
namespace L304 = Programmlisten_304_592;
namespace L608 = Programmlisten_608_1024;

// The order of the rows carries no meaning, since klasse searches them by number. Numbers without
// a row count as well: for 704 to 784, 864 and 880 the model must find no class. A class that is
// newly registered needs a row here, and a row needs a registered class, or the comparison of both
// sets fails.
const Klasse KLASSEN[] = {
    {0, L0::LISTE_0, {}},       {16, L0::LISTE_0, {}},      {32, L0::LISTE_32, {}},     {48, L0::LISTE_48, {}},
    {64, L0::LISTE_64, {}},     {80, L0::LISTE_80, {}},     {96, L0::LISTE_80, {}},     {112, L0::LISTE_112, {}},
    {128, L0::LISTE_128, {}},   {144, L0::LISTE_112, {}},   {160, L0::LISTE_128, {}},   {176, L0::LISTE_48, {}},
    {192, L0::LISTE_192, {}},   {208, L0::LISTE_208, {}},   {224, L0::LISTE_224, {}},   {240, L0::LISTE_192, {}},
    {256, L0::LISTE_64, {}},    {272, L0::LISTE_272, {}},   {288, L0::LISTE_288, {}},   {304, L0::LISTE_272, {}},
    {320, L0::LISTE_272, {}},   {336, L304::LISTE_336, {}}, {352, L0::LISTE_288, {}},   {368, L304::LISTE_368, {}},
    {384, L0::LISTE_272, {}},   {400, L304::LISTE_336, {}}, {416, L304::LISTE_416, {}}, {432, L0::LISTE_288, {}},
    {448, L0::LISTE_288, {}},   {464, L304::LISTE_336, {}}, {480, L0::LISTE_272, {}},   {496, L0::LISTE_272, {}},
    {512, L304::LISTE_368, {}}, {528, L0::LISTE_288, {}},   {544, L304::LISTE_368, {}}, {560, L304::LISTE_368, {}},
    {576, L0::LISTE_288, {}},   {592, L304::LISTE_368, {}}, {608, L0::LISTE_288, {}},   {624, L304::LISTE_336, {}},
    {640, L608::LISTE_640, {}}, {656, L608::LISTE_656, {}}, {672, L0::LISTE_288, {}},   {688, L608::LISTE_688, {}},
    {800, L608::LISTE_800, {}}, {816, L608::LISTE_816, {}}, {832, L608::LISTE_832, {848}},
    {896, L608::LISTE_896, {}}, {912, L608::LISTE_912, {}}, {928, L608::LISTE_928, {}}, {944, L608::LISTE_944, {}},
    {960, L608::LISTE_960, {}}, {976, L608::LISTE_976, {}, L608::ERGEBNISSE_976},
    {992, L608::LISTE_992, {}}, {1008, L608::LISTE_1008, {}}, {1024, L608::LISTE_1024, {}},
};

// Expects a number already rounded down to 16; an unrounded one such as 858 finds nothing, while
// 848 leads to the row of 832 through weitere. The result points into KLASSEN and must not be
// deleted.
const Klasse* klasse(int basis)
{
    // A row matches by its own number or by one of its further numbers, so callers need not know
    // which of the two it was.
    for (const Klasse& k : KLASSEN)
        if (k.basis == basis || std::find(k.weitere.begin(), k.weitere.end(), basis) != k.weitere.end())
            return &k;
    // Null is a regular answer here: the registration test compares it with the model's own
    // lookup, so numbers in a gap such as 704 must end up here.
    return nullptr;
}

// The low three bits of a type code are the number of bytes it takes: 10 is binary 1010 and gives
// 2, 41 is binary 101001 and gives 1. Bit 3 is left out here and matters only for the sign when a
// value is read back.
int breite(uint32_t typ) { return static_cast<int>(typ & 7); }

// A loaded data file of a type-142 controller: program number at 256, the program's
// parameters from 320 on.
class ProgrammTest : public ::testing::Test
{
protected:
    // Offsets in the lists count from this address, so an entry with offset 6 lies at 326 in the
    // image.
    static constexpr int PARAMETER = 320;

    // Turns the bytes gathered in schreiben into a loaded controller. What speichere stores after
    // this call reaches the model only with the next lade. It can be called again within a test;
    // the new model then replaces the old one, so a pointer from get_Programm has to be fetched
    // anew.
    void lade(int32_t programm)
    {
        // The image starts as zeros, so an entry without bytes in schreiben reads as 0. The
        // gathered bytes are laid over it last; as they start at 320, they leave the program
        // number in bytes 256 to 259 alone. The addresses index the image directly and have to
        // stay below its size of 0x8400.
        DatBeschreibung b;
        b.device = 142;
        b.abbild.assign(0x8400, 0);
        le::put16(&b.abbild[32], 7);
        le::put32(&b.abbild[256], static_cast<uint32_t>(programm));
        for (auto& [adresse, wert] : schreiben)
            b.abbild[adresse] = wert;
        auto f = erzeuge_dat(b);
        ASSERT_TRUE(dat.load_dat_Puffer(f.data(), f.size(), "/x/Regler.dat"));
        // The model is handed the address of the fixture's dat, so the file is loaded first and
        // the model made afterwards. The assignment also destroys the model of an earlier call.
        modell = std::make_unique<ReglerModell_142>(&dat, Baumfeld<ReglerBaum*>(), "Regler", 1);
        modell->set_FKT();
    }
    // Stores a value into entry i of a list with the width of its type.
    void speichere(const Liste& liste, int i, int32_t wert)
    {
        // The bytes go in lowest first, as many as the type is wide. The value 0x0102 in a
        // two-byte entry puts 2 at adresse and 1 at adresse + 1; higher bits of a value too large
        // for the type are dropped. A second call for the same entry replaces the first, which is
        // how single values override a general fill.
        const int adresse = PARAMETER + liste[i].offset;
        for (int b = 0; b < breite(liste[i].typ); ++b)
            schreiben[adresse + b] = static_cast<uint8_t>(wert >> (8 * b));
    }

    // Declared before modell on purpose of lifetime: members are destroyed in reverse order, so
    // the file is still there while the model that got its address goes away.
    DatDatei dat;
    // Image address to byte, kept across calls of lade. Code that moves on to another class clears
    // it first, because the same addresses belong to different entries in another list.
    std::map<size_t, uint8_t> schreiben;
    // Empty until the first lade, so get_Programm can be asked for only after it.
    std::unique_ptr<ReglerModell_142> modell;
};
}

// Compares both directions: a registered table without a row and a row without a table each make
// the sets differ.
TEST(Programmtabellen, EveryRegisteredClassHasARowAndEveryRowAClass)
{
    // Sets are used because neither the order of registration nor the order of the rows matters.
    std::set<int> registriert, zeilen;
    for (const Programmtabelle* t : Programmtabellen::alle()) {
        registriert.insert(t->basis);
        EXPECT_TRUE(t->ist_stimmig()) << t->basis;
    }
    // Only the row's own number goes in. The further number 848 has no table of its own, so adding
    // it here would make the sets differ.
    for (const Klasse& k : KLASSEN)
        zeilen.insert(k.basis);
    EXPECT_EQ(registriert, zeilen);
    // The model finds a class exactly for the rows' numbers (and 848 for 832).
    for (int n = 0; n <= 1100; n += 16) {
        // The steps run to 1088, past the last row at 1024, so the loop also covers numbers beyond
        // the end and the gaps between rows, where both lookups must come back empty.
        const Klasse* k = klasse(n);
        EXPECT_EQ(FKT_Klassen::finde(FKT_Klassen::PROGRAMM, n) != nullptr, k != nullptr) << n;
    }
}

// A variant set is a 16-bit mask in which bit v stands for variant v, the program number modulo
// 16. The helpers checked here build such masks from a condition on v.
TEST(Programmtabellen, VariantSetsReadTheBitByItsValue)
{
    // Variants whose number contains the given bit: for 1 these are the odd ones 1, 3, 5 up to 15,
    // which gives 0xAAAA. For 2 they are 2, 3, 6, 7, 10, 11, 14 and 15, which gives 0xCCCC.
    EXPECT_EQ(variantenbit(1), 0xAAAA);
    EXPECT_EQ(variantenbit(2), 0xCCCC);
    EXPECT_EQ(variantenbit(4), 0xF0F0);
    EXPECT_EQ(variantenbit(8), 0xFF00);
    // The remainder by 8 is compared, so each number stands for two variants: 1 and 3 also mean 9
    // and 11, and bits 1, 3, 9 and 11 make 0x0A0A.
    EXPECT_EQ(modulo8({1, 3}), 0x0A0A);
    // Here the numbers are taken as they are, without the partner eight higher: bits 0 and 4 make
    // 0x0011.
    EXPECT_EQ(variante({0, 4}), 0x0011);
    // Strictly greater: variants 5 to 15 are in the set and 4 itself is not.
    EXPECT_EQ(variante_groesser(4), 0xFFE0);
    // Remainders 6 and 7 are greater than 5, which means variants 6, 7, 14 and 15.
    EXPECT_EQ(modulo8_groesser(5), 0xC0C0);
    // The complement stays within 16 bits: 0xCCCC turns into 0x3333, with no bits set above the
    // sixteenth.
    EXPECT_EQ(ohne(variantenbit(2)), 0x3333);
}

// Starts from a consistent table and spoils one thing at a time, so that each refusal has a single
// cause.
TEST(Programmtabellen, TablesWithGapsOrStrayIndicesAreRejected)
{
    using namespace Regeln;
    // Three entries with the indices 0 to 2. A type row gives first index, last index and type,
    // both ends included, so {0, 1, 10} covers two entries and {2, 2, 41} one. The null text of
    // the third entry is accepted.
    Programmtabelle t{4096, {{"A", "Aus"}, {"A", "Ein"}, {"A", nullptr}}, {{0, 1, 10}, {2, 2, 41}},
                      regeln(schalter(2, 0, 1))};
    // The starting table has to pass, otherwise the refusals below would prove nothing.
    EXPECT_TRUE(t.ist_stimmig());
    t.typen = {{0, 0, 10}, {2, 2, 41}};
    // Entry 1 now has no type, since the first range ends at 0 and the second begins at 2.
    EXPECT_FALSE(t.ist_stimmig());
    t.typen = {{0, 1, 10}, {2, 3, 41}};
    // The ranges join up again, but the second ends at 3 while the last entry is 2.
    EXPECT_FALSE(t.ist_stimmig());
    t.typen = {{0, 1, 10}, {2, 2, 41}};
    t.regeln = regeln(schalter(3, 0, 1));
    // The types were put back first, so the refusal comes from the rule alone: its switch is entry
    // 3 of a list that ends at 2.
    EXPECT_FALSE(t.ist_stimmig());
    t.regeln = regeln(wenn_nicht_null(5, aktiviere(0)));
    // The entry tested by the condition, 5, is outside the list although the rule inside it uses
    // the valid entry 0. The type ranges stay correct from here on, so this refusal and the next
    // come from the rules.
    EXPECT_FALSE(t.ist_stimmig());
    t.regeln = regeln(stufen(2, 1, 3));
    EXPECT_FALSE(t.ist_stimmig());
}

// Each class: list length, every entry's name, text, type and object index, and the
// place of its stored value, found by reading a distinct value at every offset.
TEST_F(ProgrammTest, EveryClassBuildsItsListAndReadsItsValuesAtTheirOffsets)
{
    // One pass per row writes a recognisable value to each entry, then loads and reads back the
    // same bytes for each program number of the row.
    for (const Klasse& k : KLASSEN) {
        SCOPED_TRACE(k.basis);
        const Liste& liste = k.liste;
        // Without this, bytes of the previous class would remain at addresses the current list
        // does not write.
        schreiben.clear();
        // The values rise by 3 per entry and change sign each time, so an entry read at its
        // neighbour's place gives a different number. Entry 0 gets 0xF0E0 and entry 1 gets
        // -0xF0E3, whose low two bytes are 0x0F1D. The large start sets the top bit of a two-byte
        // value, which makes signed and unsigned reading differ.
        for (size_t i = 0; i < liste.size(); ++i)
            speichere(liste, static_cast<int>(i), static_cast<int32_t>(0xF0E0 + 3 * i) * (i % 2 ? -1 : 1));
        // A copy, so that the row's own number can be added without changing the table. For 832
        // the list holds 848 and 832.
        std::vector<int> nummern = k.weitere;
        nummern.push_back(k.basis);
        for (int n : nummern) {
            // Adding 5 gives a number that is no multiple of 16, so the model has to round it
            // itself: 853 must build the list of 832. The name compared below must still carry the
            // unrounded number.
            lade(n + 5);
            Vantrel_FKT* p = modell->get_Programm();
            // An assertion that ends the test, because the lines after it go through p.
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->get_Name(), wxString::Format("Programm %d", n + 5));
            EXPECT_EQ(p->get_Nummer(), 0);
            EXPECT_EQ(p->werte.GetCount(), 0u);
            // Compared before the loop, which indexes the model's results by the expected count.
            ASSERT_EQ(p->ergebnisse.GetCount(), k.ergebnisse.size());
            for (size_t i = 0; i < k.ergebnisse.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "Ergebnis " << i);
                const FKT_Parameter& e = p->ergebnisse[i];
                EXPECT_EQ(e.name, wxString::FromUTF8(k.ergebnisse[i].name));
                EXPECT_EQ(e.text, wxString::FromUTF8(k.ergebnisse[i].text));
                EXPECT_EQ(e.TYP, k.ergebnisse[i].typ);
                EXPECT_EQ(e.id, k.ergebnisse[i].id);
                // Creating the function must not switch anything on; evaluate_parameter has not
                // been called yet at this point.
                EXPECT_FALSE(e.aktiv);
                EXPECT_TRUE(e.wert_parameter);
            }
            // Ends the test on a wrong length, since the loop below reads both lists by the same
            // index.
            ASSERT_EQ(p->parameter.GetCount(), liste.size());
            // Running sum of the entry sizes. The entries lie without gaps in list order, so sizes
            // of 2, 2 and 1 bytes give the offsets 0, 2 and 4.
            int offset = 0;
            for (size_t i = 0; i < liste.size(); ++i) {
                SCOPED_TRACE(i);
                const FKT_Parameter& e = p->parameter[i];
                EXPECT_EQ(e.name, wxString::FromUTF8(liste[i].name));
                EXPECT_EQ(e.text, wxString::FromUTF8(liste[i].text));
                EXPECT_EQ(e.TYP, liste[i].typ);
                // Object indices follow the position in the list, so entry 28 would have 0x282C.
                // Inserting an entry moves the index of those behind it.
                EXPECT_EQ(e.id, 0x2810u + i);
                EXPECT_FALSE(e.aktiv);
                EXPECT_TRUE(e.wert_parameter);
                // Checked before the entry's own size is added, so the sum covers just the entries
                // in front of it. This proves the offsets that speichere used against the sizes
                // the model works with.
                EXPECT_EQ(offset, liste[i].offset);
                offset += e.get_size_by_TYP();
                // The same formula as in the loop that stored the values; the two have to be
                // changed together.
                const int32_t roh = static_cast<int32_t>(0xF0E0 + 3 * i) * (i % 2 ? -1 : 1);
                int32_t erwartet = 0;
                // Cuts the stored number down to what the type can hold. The low four bits choose
                // the case: the lower three give the width, and bit 3 marks an unsigned type. For
                // entry 0 the low byte 0xE0 is expected as -32 with 0x1 and as 224 with 0x9, and
                // the low two bytes 0xF0E0 as -3872 with 0x2 and as 61664 with 0xA.
                switch (liste[i].typ & 0xF) {
                case 0x1: erwartet = static_cast<int8_t>(roh); break;
                case 0x9: erwartet = static_cast<uint8_t>(roh); break;
                case 0x2: erwartet = static_cast<int16_t>(roh); break;
                case 0xA: erwartet = static_cast<uint16_t>(roh); break;
                // Other types are expected to return the full 32-bit number, which needs a width
                // of four bytes.
                default: erwartet = roh; break;
                }
                // Reads by list index, so the function has to work out the address itself; a wrong
                // size in an earlier entry would show in the entries after it.
                EXPECT_EQ(p->get_parameter_from_dat(static_cast<unsigned>(i)), erwartet);
            }
        }
    }
}

// Evaluation must give up before its first rule when the number of entries does not fit. No entry
// may be active and no label changed afterwards.
TEST_F(ProgrammTest, AListOfAnotherLengthOffersNothing)
{
    // With ones stored throughout, program 52 would normally switch on many entries and rename
    // entry 23 to "Min2 S1", as its row in AUSWERTUNGEN shows. That makes an untouched list a real
    // sign that the rules did not run.
    schreiben.clear();
    for (size_t i = 0; i < Programmlisten_0_288::LISTE_48.size(); ++i)
        speichere(Programmlisten_0_288::LISTE_48, static_cast<int>(i), 1);
    lade(52);
    Vantrel_FKT* p = modell->get_Programm();
    ASSERT_NE(p, nullptr);
    // The list of this class has 28 entries, 0 to 27; this one becomes entry 28 and makes the
    // count wrong by one.
    p->parameter.Add(FKT_Parameter(0x2810 + 28, "zu viel", "", 41));
    // Has to exist before the evaluation, because it records the wxWidgets assertion raised during
    // that call.
    hvtest::ExpectAssert erwartet;
    EXPECT_FALSE(p->evaluate_parameter());
    // Exactly one assertion: the wrong count is reported once, and nothing after it raises
    // another.
    EXPECT_EQ(erwartet.seen(), 1);
    EXPECT_TRUE(erwartet.last_message().Contains("check_parametercount"));
    // Runs over the added entry too, which must stay inactive. Names are compared only below 28,
    // as the expected list ends there.
    for (size_t i = 0; i < p->parameter.GetCount(); ++i) {
        EXPECT_FALSE(p->parameter[i].aktiv) << i;
        if (i < 28) {
            EXPECT_EQ(p->parameter[i].name, wxString::FromUTF8(Programmlisten_0_288::LISTE_48[i].name)) << i;
        }
    }
}

// ---- the evaluation: representative variants per rule group ----

namespace {
// One evaluation: what is stored, and what must be active and renamed afterwards. A row describes
// the full outcome, because entries missing from namen and texte must still carry the words of the
// list.
struct Auswertung
{
    // The full number, which holds class and variant together: 175 is class 160 with variant 15,
    // and 52 is class 48 with variant 4.
    int programm;
    bool alle_an;                        // every entry stored as 1; otherwise all 0
    // Stored after the general fill, so these win. For program 63 the entries 24 and 27 are set to
    // 1 on top of zeros, yet neither is expected to be active: a switch the variant does not offer
    // stays hidden and opens nothing.
    std::map<int, int32_t> werte;        // stored values besides
    // Compared as a whole set, so an entry too many fails like a missing one. The order in a row
    // is free; many rows name a switch followed by the entries it opens.
    std::set<int> aktiv;
    // Names can change on entries that stay inactive. For program 81 the entries 2 and 3 are
    // renamed to "Max2 S2" although only their switch 19 is offered.
    std::map<int, const char*> namen;    // entries whose name is not the list's
    std::map<int, const char*> texte;    // entries whose text is not the list's
};

// The rows for class 48 show how to read the table. Program 48 with ones stored offers switch 19
// with entries 0 and 1, switch 20 with 2 and 3, and so on. Program 50 stores zeros, so only the
// switches appear, now with 21, because variant 2 contains bit 2. Program 52 with ones adds switch
// 23 with 9 and 8, and these three are renamed to "Min2 S1". Numbers from 848 to 863 are rows for
// the class of 832.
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
    // whole lists switched on
    {63, true, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23, 25, 26},
     {{23, "Min2 S1"}, {9, "Min2 S1"}, {8, "Min2 S1"}}, {}},
    {175, true, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 23},
     {{16, "Max1 S6"}, {0, "Max1 S6"}, {1, "Max1 S6"}, {17, "Max2 S4"}, {2, "Max2 S4"}, {3, "Max2 S4"},
      {21, "Diff2 S5 - S4"}, {13, "Diff2 S5 - S4"}, {12, "Diff2 S5 - S4"}},
     {{5, "Min3 S4"}, {4, "Max3 S4"}}},
    {191, true, {}, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                     14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27},
     {{19, "Max1 S6"}, {0, "Max1 S6"}, {1, "Max1 S6"}}, {}},
    {222, true, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 22}, {}, {{4, "Max3 S5"}}},
    // 304 to 592
    {305, true, {}, {18, 0, 1, 19, 2, 3, 21, 7, 6, 22, 9, 8, 23, 11, 10, 24, 13, 12, 25, 15, 14, 26, 17, 16},
     {{19, "Max2 S3"}, {2, "Max2 S3"}, {3, "Max2 S3"}, {23, "Min3 S4"}, {11, "Min3 S4"}, {10, "Min3 S4"},
      {25, "Diff2 S4 - S3"}, {15, "Diff2 S4 - S3"}, {14, "Diff2 S4 - S3"}}, {}},
    {304, false, {}, {18, 19, 21, 22, 23, 24, 25}, {{19, "Max2 S3"}, {23, "Min3 S4"}, {25, "Diff2 S4 - S3"}}, {}},
    {328, false, {}, {18, 19, 20, 21, 22, 23, 24, 25, 26},
     {{18, "Max1 S2"}, {20, "Max3 S3"}, {4, "Max3 S3"}, {5, "Max3 S3"}, {22, "Min2 S5"}, {23, "Min3 S6"},
      {24, "Diff1 S1 - S2"}, {26, "Diff3 S6 - S3"}, {17, "Diff3 S6 - S3"}, {16, "Diff3 S6 - S3"}}, {}},
    {320, false, {}, {18, 19, 20, 21, 22, 23, 24, 25, 26},
     {{18, "Max1 S2"}, {22, "Min2 S5"}, {23, "Min3 S6"}, {24, "Diff1 S1 - S2"}, {26, "Diff3 S6 - S2"},
      {17, "Diff3 S6 - S2"}, {16, "Diff3 S6 - S2"}}, {}},
    {336, false, {}, {19, 20, 21, 22, 24, 25, 26, 27, 18}, {{24, "Min3 S5"}}, {}},
    {340, true, {}, {19, 0, 1, 20, 2, 3, 21, 4, 5, 22, 7, 6, 23, 9, 8, 24, 11, 10, 25, 13, 12, 26, 15, 14, 27, 17, 16, 18},
     {{23, "Min2 S1"}, {9, "Min2 S1"}, {8, "Min2 S1"}, {24, "Min3 S5"}, {11, "Min3 S5"}, {10, "Min3 S5"}}, {}},
    {352, true, {}, {16, 0, 1, 17, 2, 3, 23, 5, 4, 18, 7, 6, 19, 9, 8, 20, 11, 10, 21, 13, 12},
     {{17, "Max2 S4"}, {2, "Max2 S4"}, {3, "Max2 S4"}, {21, "Diff2 S5 - S4"}, {13, "Diff2 S5 - S4"},
      {12, "Diff2 S5 - S4"}},
     {{5, "Min3 S4"}, {4, "Max3 S3"}}},
    {356, false, {{23, 1}}, {16, 17, 23, 5, 4, 18, 19, 20, 21}, {{17, "Max2 S4"}, {21, "Diff2 S5 - S4"}},
     {{5, "Min3 S4"}, {4, "Max3 S4"}}},
    {375, true, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26},
     {}, {}},
    {384, true, {}, {18, 0, 1, 19, 2, 3, 21, 7, 6, 22, 9, 8, 24, 13, 12, 25, 15, 14, 26, 17, 16},
     {{18, "Max1 S2"}, {0, "Max1 S2"}, {1, "Max1 S2"}, {22, "Min2 S5"}, {9, "Min2 S5"}, {8, "Min2 S5"},
      {24, "Diff1 S1 - S2"}, {13, "Diff1 S1 - S2"}, {12, "Diff1 S1 - S2"}, {26, "Diff3 S3 - S2"},
      {17, "Diff3 S3 - S2"}, {16, "Diff3 S3 - S2"}}, {}},
    {400, false, {}, {19, 20, 21, 22, 23, 25, 26, 27, 18},
     {{20, "Max2 S4"}, {21, "Max3 S5"}, {23, "Min2 S3"}, {26, "Diff2 S3 - S4"}, {27, "Diff3 S3 - S5"}}, {}},
    {402, false, {}, {19, 20, 21, 22, 23, 24, 25, 26, 27, 18},
     {{20, "Max2 S4"}, {21, "Max3 S5"}, {23, "Min2 S3"}, {24, "Min3 S3"}, {26, "Diff2 S3 - S4"},
      {27, "Diff3 S3 - S5"}}, {}},
    {416, true, {}, {17, 0, 1, 18, 2, 3, 5, 4, 19, 7, 6, 21, 11, 10, 22, 13, 12, 16},
     {{17, "Max1 S1"}, {0, "Max1 S1"}, {1, "Max1 S1"}, {18, "Max2 S2"}, {2, "Max2 S2"}, {3, "Max2 S2"},
      {19, "Min1 S4"}, {7, "Min1 S4"}, {6, "Min1 S4"}, {21, "Diff1 S4 - S1"}, {11, "Diff1 S4 - S1"},
      {10, "Diff1 S4 - S1"}, {22, "Diff2 S4 - S2"}, {13, "Diff2 S4 - S2"}, {12, "Diff2 S4 - S2"}},
     {{5, "Min3 S4"}, {4, "Max3 S3"}}},
    {426, false, {}, {17, 18, 19, 20, 21, 22, 23, 16},
     {{17, "Max1 S1"}, {18, "Max2 S2"}, {19, "Min1 S4"}, {20, "Min2 S4"}, {9, "Min2 S4"}, {8, "Min2 S4"},
      {21, "Diff1 S4 - S1"}, {22, "Diff2 S4 - S2"}}, {}},
    {418, false, {}, {17, 18, 19, 20, 21, 22, 23, 16},
     {{17, "Max1 S1"}, {18, "Max2 S2"}, {19, "Min1 S4"}, {20, "Min2 S5"}, {9, "Min2 S5"}, {8, "Min2 S5"},
      {21, "Diff1 S4 - S1"}, {22, "Diff2 S4 - S2"}}, {}},
    {420, false, {{18, 1}, {24, 1}}, {17, 18, 2, 3, 5, 4, 19, 21, 22, 16},
     {{17, "Max1 S1"}, {18, "Max2 S2"}, {2, "Max2 S2"}, {3, "Max2 S2"}, {19, "Min1 S4"}, {21, "Diff1 S4 - S1"},
      {22, "Diff2 S4 - S2"}},
     {{5, "Min3 S4"}, {4, "Max3 S4"}}},
    {433, true, {}, {16, 0, 1, 17, 2, 3, 23, 5, 4, 18, 7, 6, 19, 9, 8, 20, 11, 10, 21, 13, 12},
     {{17, "Max2 S2"}, {2, "Max2 S2"}, {3, "Max2 S2"}, {19, "Min2 S3"}, {9, "Min2 S3"}, {8, "Min2 S3"},
      {21, "Diff2 S3 - S2"}, {13, "Diff2 S3 - S2"}, {12, "Diff2 S3 - S2"}},
     {{5, "Min3 S5"}, {4, "Max3 S4"}}},
    {432, false, {}, {16, 17, 23, 18, 19, 20, 21},
     {{17, "Max2 S4"}, {2, "Max2 S4"}, {3, "Max2 S4"}, {19, "Min2 S3"}, {21, "Diff2 S3 - S4"},
      {13, "Diff2 S3 - S4"}, {12, "Diff2 S3 - S4"}}, {}},
    {449, true, {}, {16, 0, 1, 17, 2, 3, 23, 5, 4, 18, 7, 6, 19, 9, 8, 20, 11, 10, 21, 13, 12},
     {{16, "Max1 S4"}, {0, "Max1 S4"}, {1, "Max1 S4"}, {20, "Diff1 S1 - S4"}, {11, "Diff1 S1 - S4"},
      {10, "Diff1 S1 - S4"}, {21, "Diff2 S5 - S3"}, {13, "Diff2 S5 - S3"}, {12, "Diff2 S5 - S3"}},
     {{5, "Min3 S5"}, {4, "Max3 S4"}}},
    {462, false, {{23, 1}}, {16, 17, 23, 5, 4, 18, 19, 20, 21, 22}, {{21, "Diff2 S5 - S3"}},
     {{5, "Min3 S4"}, {4, "Max3 S5"}}},
    {464, true, {}, {19, 0, 1, 20, 2, 3, 22, 7, 6, 23, 9, 8, 25, 13, 12, 26, 15, 14, 27, 17, 16, 18},
     {{23, "Min2 S4"}, {9, "Min2 S4"}, {8, "Min2 S4"}, {25, "Diff1 S1 - S2/S3"}, {13, "Diff1 S1 - S2/S3"},
      {12, "Diff1 S1 - S2/S3"}, {26, "Diff2 S4 - S2"}, {15, "Diff2 S4 - S2"}, {14, "Diff2 S4 - S2"},
      {27, "Diff3 S4 - S3"}, {17, "Diff3 S4 - S3"}, {16, "Diff3 S4 - S3"}}, {}},
    {466, false, {}, {19, 20, 22, 23, 24, 25, 26, 27, 18},
     {{23, "Min2 S4"}, {24, "Min3 S4"}, {25, "Diff1 S1 - S2/S3"}, {26, "Diff2 S4 - S2"}, {27, "Diff3 S4 - S3"}}, {}},
    {481, true, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26},
     {{18, "Max1 S2"}, {0, "Max1 S2"}, {1, "Max1 S2"}, {19, "Max2 S2"}, {2, "Max2 S2"}, {3, "Max2 S2"},
      {20, "Max3 S4"}, {4, "Max3 S4"}, {5, "Max3 S4"}, {22, "Min2 S3"}, {9, "Min2 S3"}, {8, "Min2 S3"},
      {24, "Diff1 S1 - S2"}, {13, "Diff1 S1 - S2"}, {12, "Diff1 S1 - S2"}, {25, "Diff2 S3 - S2"},
      {15, "Diff2 S3 - S2"}, {14, "Diff2 S3 - S2"}, {26, "Diff3 S1/S3/S5 - S4"}, {17, "Diff3 S1/S3/S5 - S4"},
      {16, "Diff3 S1/S3/S5 - S4"}}, {}},
    {480, false, {}, {18, 19, 20, 21, 22, 23, 24, 25, 26},
     {{18, "Max1 S2"}, {19, "Max2 S2"}, {20, "Max3 S4"}, {22, "Min2 S3"}, {24, "Diff1 S1 - S2"},
      {25, "Diff2 S3 - S2"}, {26, "Diff3 S5 - S4"}, {17, "Diff3 S5 - S4"}, {16, "Diff3 S5 - S4"}}, {}},
    {507, false, {}, {18, 19, 20, 21, 22, 23, 24, 25, 26},
     {{18, "Max1 S2"}, {19, "Max2 S2"}, {22, "Min2 S3"}, {23, "Min3 S4"}, {24, "Diff1 S1 - S2"},
      {25, "Diff2 S3 - S2"}, {26, "Diff3 S4 - S2"}}, {}},
    {515, false, {}, {18, 19, 20, 21, 22, 23, 24, 25, 26},
     {{20, "Max3 S6"}, {22, "Min2 S3"}, {23, "Min3 S5"}, {25, "Diff2 S3 - S4"}, {26, "Diff3 S5 - S6"}}, {}},
    {529, true, {}, {16, 0, 1, 17, 2, 3, 23, 5, 4, 18, 7, 6, 19, 9, 8, 20, 11, 10, 21, 13, 12},
     {{17, "Max2 S4"}, {2, "Max2 S4"}, {3, "Max2 S4"}, {19, "Min2 S3"}, {9, "Min2 S3"}, {8, "Min2 S3"},
      {21, "Diff2 S3 - S4"}, {13, "Diff2 S3 - S4"}, {12, "Diff2 S3 - S4"}},
     {{5, "Min3 S6"}, {4, "Max3 S6"}}},
    {528, false, {{23, 1}, {22, 1}}, {16, 17, 23, 5, 4, 18, 19, 20, 21},
     {{17, "Max2 S4"}, {19, "Min2 S3"}, {21, "Diff2 S3 - S4"}}, {{5, "Min3 S6"}, {4, "Max3 S5"}}},
    {544, false, {}, {18, 19, 20, 21, 22, 23, 24, 25, 26},
     {{19, "Max2 S3"}, {20, "Max3 S4"}, {22, "Min2 S2"}, {23, "Min3 S3"}, {25, "Diff2 S2 - S3"},
      {26, "Diff3 S4 - S5"}}, {}},
    {561, false, {}, {18, 19, 20, 21, 22, 23, 24, 25, 26},
     {{20, "Max3 S5"}, {22, "Min2 S3"}, {25, "Diff2 S3 - S4"}, {26, "Diff3 S3/S4 - S5"}, {17, "Diff3 S3/S4 - S5"},
      {16, "Diff3 S3/S4 - S5"}}, {}},
    {562, true, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26},
     {{20, "Max3 S5"}, {4, "Max3 S5"}, {5, "Max3 S5"}, {22, "Min2 S3"}, {9, "Min2 S3"}, {8, "Min2 S3"},
      {25, "Diff2 S3 - S4"}, {15, "Diff2 S3 - S4"}, {14, "Diff2 S3 - S4"}, {26, "Diff3 S4 - S5"},
      {17, "Diff3 S4 - S5"}, {16, "Diff3 S4 - S5"}}, {}},
    {577, true, {}, {16, 0, 1, 17, 2, 3, 23, 5, 4, 18, 7, 6, 19, 9, 8, 20, 11, 10, 21, 13, 12},
     {{17, "Max2 S1"}, {2, "Max2 S1"}, {3, "Max2 S1"}, {19, "Min2 S4"}, {9, "Min2 S4"}, {8, "Min2 S4"},
      {21, "Diff2 S4 - S1"}, {13, "Diff2 S4 - S1"}, {12, "Diff2 S4 - S1"}},
     {{5, "Min3 S4"}, {4, "Max3 S4"}}},
    {576, false, {{23, 1}}, {16, 17, 23, 5, 4, 18, 19, 20, 21},
     {{17, "Max2 S1"}, {19, "Min2 S4"}, {21, "Diff2 S4 - S1"}}, {{5, "Min3 S4"}, {4, "Max3 S3"}}},
    {593, false, {}, {18, 19, 20, 21, 22, 23, 24, 25, 26},
     {{18, "Max1 S3"}, {20, "Max3 S6"}, {22, "Min2 S2"}, {24, "Diff1 S1 - S3/S4"}, {13, "Diff1 S1 - S3/S4"},
      {12, "Diff1 S1 - S3/S4"}, {25, "Diff2 S2 - S3/S4"}, {15, "Diff2 S2 - S3/S4"}, {14, "Diff2 S2 - S3/S4"},
      {26, "Diff3 S5 - S6"}}, {}},
    {592, false, {}, {18, 19, 20, 21, 22, 23, 24, 25, 26},
     {{18, "Max1 S3"}, {20, "Max3 S6"}, {22, "Min2 S2"}, {24, "Diff1 S1/S2 - S3"}, {13, "Diff1 S1/S2 - S3"},
      {12, "Diff1 S1/S2 - S3"}, {25, "Diff2 S1/S2 - S4"}, {15, "Diff2 S1/S2 - S4"}, {14, "Diff2 S1/S2 - S4"},
      {26, "Diff3 S5 - S6"}}, {}},
    // 304 to 592: every switch on, variant bits off and on
    {304, true, {}, {18, 0, 1, 19, 2, 3, 21, 7, 6, 22, 9, 8, 23, 11, 10, 24, 13, 12, 25, 15, 14},
     {{19, "Max2 S3"}, {2, "Max2 S3"}, {3, "Max2 S3"}, {23, "Min3 S4"}, {11, "Min3 S4"}, {10, "Min3 S4"},
      {25, "Diff2 S4 - S3"}, {15, "Diff2 S4 - S3"}, {14, "Diff2 S4 - S3"}}, {}},
    {400, true, {}, {19, 0, 1, 20, 2, 3, 21, 4, 5, 22, 7, 6, 23, 9, 8, 25, 13, 12, 26, 15, 14, 27, 17, 16, 18},
     {{20, "Max2 S4"}, {2, "Max2 S4"}, {3, "Max2 S4"}, {21, "Max3 S5"}, {4, "Max3 S5"}, {5, "Max3 S5"},
      {23, "Min2 S3"}, {9, "Min2 S3"}, {8, "Min2 S3"}, {26, "Diff2 S3 - S4"}, {15, "Diff2 S3 - S4"},
      {14, "Diff2 S3 - S4"}, {27, "Diff3 S3 - S5"}, {17, "Diff3 S3 - S5"}, {16, "Diff3 S3 - S5"}}, {}},
    {403, true, {}, {19, 0, 1, 20, 2, 3, 21, 4, 5, 22, 7, 6, 23, 9, 8, 24, 11, 10, 25, 13, 12, 26, 15, 14, 27, 17, 16, 18},
     {{20, "Max2 S4"}, {2, "Max2 S4"}, {3, "Max2 S4"}, {21, "Max3 S5"}, {4, "Max3 S5"}, {5, "Max3 S5"},
      {23, "Min2 S3"}, {9, "Min2 S3"}, {8, "Min2 S3"}, {24, "Min3 S3"}, {11, "Min3 S3"}, {10, "Min3 S3"},
      {26, "Diff2 S3 - S4"}, {15, "Diff2 S3 - S4"}, {14, "Diff2 S3 - S4"}, {27, "Diff3 S3 - S5"},
      {17, "Diff3 S3 - S5"}, {16, "Diff3 S3 - S5"}}, {}},
    {431, true, {}, {17, 0, 1, 18, 2, 3, 5, 4, 19, 7, 6, 20, 9, 8, 21, 11, 10, 22, 13, 12, 23, 15, 14, 16},
     {{17, "Max1 S1"}, {0, "Max1 S1"}, {1, "Max1 S1"}, {18, "Max2 S2"}, {2, "Max2 S2"}, {3, "Max2 S2"},
      {19, "Min1 S4"}, {7, "Min1 S4"}, {6, "Min1 S4"}, {20, "Min2 S4"}, {9, "Min2 S4"}, {8, "Min2 S4"},
      {21, "Diff1 S4 - S1"}, {11, "Diff1 S4 - S1"}, {10, "Diff1 S4 - S1"}, {22, "Diff2 S4 - S2"},
      {13, "Diff2 S4 - S2"}, {12, "Diff2 S4 - S2"}},
     {{5, "Min3 S4"}, {4, "Max3 S4"}}},
    {434, false, {{23, 1}}, {16, 17, 23, 5, 4, 18, 19, 20, 21},
     {{17, "Max2 S4"}, {2, "Max2 S4"}, {3, "Max2 S4"}, {19, "Min2 S3"}, {21, "Diff2 S3 - S4"},
      {13, "Diff2 S3 - S4"}, {12, "Diff2 S3 - S4"}},
     {{5, "Min3 S5"}, {4, "Max3 S5"}}},
    {448, true, {}, {16, 0, 1, 17, 2, 3, 23, 5, 4, 18, 7, 6, 19, 9, 8, 20, 11, 10, 21, 13, 12},
     {{21, "Diff2 S5 - S3"}, {13, "Diff2 S5 - S3"}, {12, "Diff2 S5 - S3"}}, {{5, "Min3 S5"}, {4, "Max3 S4"}}},
    {458, true, {}, {16, 0, 1, 17, 2, 3, 23, 5, 4, 18, 7, 6, 19, 9, 8, 20, 11, 10, 21, 13, 12, 22, 15, 14},
     {{21, "Diff2 S5 - S3"}, {13, "Diff2 S5 - S3"}, {12, "Diff2 S5 - S3"}}, {{5, "Min3 S4"}, {4, "Max3 S4"}}},
    {510, true, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26},
     {{18, "Max1 S2"}, {0, "Max1 S2"}, {1, "Max1 S2"}, {19, "Max2 S2"}, {2, "Max2 S2"}, {3, "Max2 S2"},
      {22, "Min2 S3"}, {8, "Min2 S3"}, {9, "Min2 S3"}, {23, "Min3 S4"}, {10, "Min3 S4"}, {11, "Min3 S4"},
      {24, "Diff1 S1 - S2"}, {12, "Diff1 S1 - S2"}, {13, "Diff1 S1 - S2"}, {25, "Diff2 S3 - S2"},
      {14, "Diff2 S3 - S2"}, {15, "Diff2 S3 - S2"}, {26, "Diff3 S4 - S2"}, {16, "Diff3 S4 - S2"},
      {17, "Diff3 S4 - S2"}}, {}},
    {527, true, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26},
     {{20, "Max3 S6"}, {4, "Max3 S6"}, {5, "Max3 S6"}, {22, "Min2 S3"}, {8, "Min2 S3"}, {9, "Min2 S3"},
      {23, "Min3 S5"}, {10, "Min3 S5"}, {11, "Min3 S5"}, {25, "Diff2 S3 - S4"}, {14, "Diff2 S3 - S4"},
      {15, "Diff2 S3 - S4"}, {26, "Diff3 S5 - S6"}, {16, "Diff3 S5 - S6"}, {17, "Diff3 S5 - S6"}}, {}},
    {553, true, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26},
     {{19, "Max2 S3"}, {2, "Max2 S3"}, {3, "Max2 S3"}, {20, "Max3 S4"}, {4, "Max3 S4"}, {5, "Max3 S4"},
      {22, "Min2 S2"}, {8, "Min2 S2"}, {9, "Min2 S2"}, {23, "Min3 S3"}, {10, "Min3 S3"}, {11, "Min3 S3"},
      {25, "Diff2 S2 - S3"}, {14, "Diff2 S2 - S3"}, {15, "Diff2 S2 - S3"}, {26, "Diff3 S4 - S5"},
      {16, "Diff3 S4 - S5"}, {17, "Diff3 S4 - S5"}}, {}},
    {607, true, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26},
     {{18, "Max1 S3"}, {0, "Max1 S3"}, {1, "Max1 S3"}, {20, "Max3 S6"}, {4, "Max3 S6"}, {5, "Max3 S6"},
      {22, "Min2 S2"}, {8, "Min2 S2"}, {9, "Min2 S2"}, {24, "Diff1 S1 - S3/S4"}, {12, "Diff1 S1 - S3/S4"},
      {13, "Diff1 S1 - S3/S4"}, {25, "Diff2 S2 - S3/S4"}, {14, "Diff2 S2 - S3/S4"}, {15, "Diff2 S2 - S3/S4"},
      {26, "Diff3 S5 - S6"}, {16, "Diff3 S5 - S6"}, {17, "Diff3 S5 - S6"}}, {}},
    // 608 to 1024
    {611, false, {{23, 1}}, {16, 17, 23, 5, 4, 18, 19, 20, 21},
     {{16, "Max1 S3"}, {17, "Max2 S4"}, {19, "Min2 S2"}, {20, "Diff1 S1/S2 - S3"}, {11, "Diff1 S1/S2 - S3"},
      {10, "Diff1 S1/S2 - S3"}, {21, "Diff2 S1/S2 - S4"}, {13, "Diff2 S1/S2 - S4"}, {12, "Diff2 S1/S2 - S4"}},
     {{5, "Min3 S2"}, {4, "Max3 S2"}}},
    {621, false, {{23, 1}}, {16, 17, 23, 5, 4, 18, 19, 20, 21},
     {{16, "Max1 S3"}, {17, "Max2 S4"}, {19, "Min2 S2"}, {20, "Diff1 S1 - S3/S4"}, {11, "Diff1 S1 - S3/S4"},
      {10, "Diff1 S1 - S3/S4"}, {21, "Diff2 S2 - S3/S4"}, {13, "Diff2 S2 - S3/S4"}, {12, "Diff2 S2 - S3/S4"}},
     {{5, "Min3 S4"}, {4, "Max3 S4"}}},
    {609, false, {{23, 1}}, {16, 17, 23, 5, 4, 18, 19, 20, 21},
     {{16, "Max1 S3"}, {17, "Max2 S4"}, {19, "Min2 S2"}, {20, "Diff1 S1/S2 - S3"}, {11, "Diff1 S1/S2 - S3"},
      {10, "Diff1 S1/S2 - S3"}, {21, "Diff2 S1/S2 - S4"}, {13, "Diff2 S1/S2 - S4"}, {12, "Diff2 S1/S2 - S4"}},
     {{5, "Min3 S6"}, {4, "Max3 S6"}}},
    {628, true, {}, {19, 0, 1, 20, 2, 3, 22, 7, 6, 23, 9, 8, 25, 13, 12, 26, 15, 14, 18},
     {{23, "Min2 S1"}, {9, "Min2 S1"}, {8, "Min2 S1"}}, {}},
    {626, false, {}, {19, 20, 21, 22, 25, 26, 18}, {}, {}},
    {640, true, {}, {18, 0, 1, 19, 2, 3, 21, 7, 6, 22, 9, 8, 24, 13, 12, 25, 15, 14, 27, 29, 28}, {}, {}},
    {656, true, {}, {16, 0, 1, 23, 5, 4, 18, 7, 6, 20, 11, 10, 24, 26, 25},
     {{16, "Max1 S4"}, {0, "Max1 S4"}, {1, "Max1 S4"}, {18, "Min1 S3"}, {7, "Min1 S3"}, {6, "Min1 S3"},
      {20, "Diff1 S3 - S4"}, {11, "Diff1 S3 - S4"}, {10, "Diff1 S3 - S4"}},
     {{5, "Min3 S3"}, {4, "Max3 S2"}}},
    {658, false, {{23, 1}}, {16, 23, 5, 4, 18, 20, 24}, {{16, "Max1 S4"}, {18, "Min1 S3"}, {20, "Diff1 S3 - S4"}},
     {{5, "Min3 S3"}, {4, "Max3 S3"}}},
    {673, true, {}, {16, 0, 1, 17, 2, 3, 23, 5, 4, 18, 7, 6, 19, 9, 8, 20, 11, 10, 21, 13, 12},
     {{17, "Max2 S5"}, {2, "Max2 S5"}, {3, "Max2 S5"}, {19, "Min2 S3"}, {9, "Min2 S3"}, {8, "Min2 S3"},
      {21, "Diff2 S1/S3/S4 - S5"}, {13, "Diff2 S1/S3/S4 - S5"}, {12, "Diff2 S1/S3/S4 - S5"}},
     {{5, "Min3 S6"}, {4, "Max3 S6"}}},
    {674, false, {{23, 1}}, {16, 17, 23, 5, 4, 18, 19, 20, 21},
     {{17, "Max2 S5"}, {19, "Min2 S3"}, {21, "Diff2 S1/S3/S4 - S5"}}, {{5, "Min3 S5"}, {4, "Max3 S5"}}},
    {688, false, {}, {16, 20}, {}, {}},
    {692, false, {}, {15, 16, 18, 20, 24}, {}, {}},
    {693, false, {}, {15, 16, 18, 19, 20, 21}, {}, {}},
    {700, true, {}, {15, 0, 1, 16, 3, 2, 17, 5, 4, 18, 7, 6, 19, 9, 8, 20, 11, 10, 21, 13, 12, 14}, {}, {}},
    {800, false, {}, {}, {}, {}},
    {800, false, {{0, 1}, {12, 1}}, {12, 2, 1}, {}, {}},
    {800, false, {{0, 2}, {12, 1}}, {}, {}, {}},
    {801, false, {{0, 2}}, {12, 13}, {}, {}},
    {806, false, {}, {5, 6, 7, 8, 9, 10, 11}, {}, {}},
    {816, false, {}, {13, 14, 15, 10}, {}, {}},
    {819, true, {}, {13, 0, 1, 14, 2, 3, 15, 5, 4, 10, 6, 7, 11, 8, 9, 12}, {}, {}},
    {834, false, {}, {14, 15, 16, 5, 4, 10}, {}, {{4, "Max3 S5"}}},
    {858, false, {}, {14, 15, 16, 5, 4, 10}, {}, {{4, "Max3 S5"}}},
    {837, false, {}, {14, 15, 16, 4, 9, 10}, {}, {}},
    {833, false, {}, {14, 15, 16, 5, 4, 10}, {}, {{5, "Min3 S5"}, {4, "Max3 S5"}}},
    {851, false, {}, {14, 15, 16, 9, 8, 10}, {}, {}},
    {836, false, {}, {14, 15, 16, 9, 8, 10}, {}, {}},
    {854, false, {}, {14, 15, 16, 4, 9, 10}, {}, {{4, "Max3 S5"}}},
    {832, false, {{10, 1}}, {14, 15, 16, 5, 4, 10, 11, 12, 13}, {}, {}},
    {832, false, {{10, 2}}, {14, 15, 16, 5, 4, 10}, {}, {}},
    {898, false, {}, {18, 19, 20, 21, 9, 8, 22, 23, 14},
     {{20, "Max1 S5"}, {4, "Max1 S5"}, {5, "Max1 S5"}, {22, "Diff1 S4 - S5"}, {11, "Diff1 S4 - S5"},
      {10, "Diff1 S4 - S5"}},
     {{8, "Max3 S5"}}},
    {906, false, {}, {18, 20, 21, 9, 8, 22, 14},
     {{20, "Max1 S5"}, {4, "Max1 S5"}, {5, "Max1 S5"}, {22, "Diff1 S4 - S5"}, {11, "Diff1 S4 - S5"},
      {10, "Diff1 S4 - S5"}},
     {{8, "Max3 S5"}}},
    {896, false, {}, {18, 19, 20, 21, 9, 8, 22, 23, 14}, {}, {}},
    {896, false, {{14, 1}}, {18, 19, 20, 21, 9, 8, 22, 23, 14, 15, 16, 17}, {}, {}},
    {896, false, {{14, 2}}, {18, 19, 20, 21, 9, 8, 22, 23, 14}, {}, {}},
    {914, false, {}, {18, 19, 20, 21, 8, 9, 22, 23, 14},
     {{19, "Min2 S6"}, {3, "Min2 S6"}, {2, "Min2 S6"}, {23, "Diff3 S6/S5 - VL.Soll"},
      {13, "Diff3 S6/S5 - VL.Soll"}, {12, "Diff3 S6/S5 - VL.Soll"}},
     {{8, "Max3 S5"}}},
    {915, false, {}, {18, 19, 20, 21, 8, 9, 22, 14}, {{19, "Min2 S6"}, {3, "Min2 S6"}, {2, "Min2 S6"}},
     {{8, "Max3 S5"}, {9, "Min3 S5"}}},
    {936, false, {}, {14, 15, 5, 4, 16, 10},
     {{14, "Min1 S6/S5"}, {1, "Min1 S6/S5"}, {0, "Min1 S6/S5"}, {16, "Diff1 S6/S5 - S4"}, {7, "Diff1 S6/S5 - S4"},
      {6, "Diff1 S6/S5 - S4"}},
     {{5, "Min3 S6/S5"}, {4, "Max3 S6/S5"}}},
    {930, false, {}, {14, 15, 5, 4, 16, 9, 8, 10}, {{9, "Diff3 S6 - VL.Soll"}, {8, "Diff3 S6 - VL.Soll"}},
     {{5, "Min3 S5"}, {4, "Max3 S5"}}},
    {938, false, {}, {14, 15, 5, 4, 16, 9, 8, 10},
     {{14, "Min1 S6/S5"}, {1, "Min1 S6/S5"}, {0, "Min1 S6/S5"}, {16, "Diff1 S6/S5 - S4"}, {7, "Diff1 S6/S5 - S4"},
      {6, "Diff1 S6/S5 - S4"}, {9, "Diff3 S5/S6 - VL.Soll"}, {8, "Diff3 S5/S6 - VL.Soll"}},
     {{5, "Min3 S5"}, {4, "Max3 S5"}}},
    {932, false, {}, {14, 15, 16, 9, 8, 10}, {{9, "Diff3 S5/S6 - VL.Soll"}, {8, "Diff3 S5/S6 - VL.Soll"}}, {}},
    {929, false, {}, {14, 15, 5, 4, 16, 10}, {}, {{4, "Max3 S5"}}},
    {946, true, {}, {16, 1, 0, 17, 3, 2, 18, 4, 5, 19, 6, 7, 20, 9, 8, 21, 11, 10, 12, 13, 14, 15},
     {{21, "Diff2 S4/S6 - S1"}, {11, "Diff2 S4/S6 - S1"}, {10, "Diff2 S4/S6 - S1"}}, {}},
    {960, false, {}, {16, 17, 18, 19, 20, 12}, {}, {}},
    {963, false, {}, {16, 17, 7, 6, 19, 12},
     {{16, "Min1 S4"}, {1, "Min1 S4"}, {0, "Min1 S4"}, {19, "Diff1 S4 - S5"}, {9, "Diff1 S4 - S5"},
      {8, "Diff1 S4 - S5"}},
     {{6, "Max3 S6"}}},
    {961, false, {}, {16, 17, 7, 6, 19, 12},
     {{16, "Min1 S4"}, {1, "Min1 S4"}, {0, "Min1 S4"}, {19, "Diff1 S4 - S5"}, {9, "Diff1 S4 - S5"},
      {8, "Diff1 S4 - S5"}}, {}},
    {976, false, {{0, 3}}, {0, 1, 2, 3, 4}, {{2, "Stufe 1"}, {3, "Stufe 2"}, {4, "Stufe 3"}}, {}},
    {976, false, {}, {0, 1}, {}, {}},
    {978, false, {}, {0, 1, 69, 70, 71}, {}, {}},
    {992, false, {}, {0}, {}, {}},
    {992, true, {}, {0, 2}, {}, {}},
    {1008, true, {}, {0, 1, 2, 3}, {}, {}},
    {1039, true, {}, {0, 1, 2, 3}, {}, {}},
    // 608 to 1024: every switch on, variant bits off and on, the remaining variants
    {608, true, {}, {16, 0, 1, 17, 2, 3, 23, 5, 4, 18, 7, 6, 19, 9, 8, 20, 11, 10, 21, 13, 12},
     {{16, "Max1 S3"}, {0, "Max1 S3"}, {1, "Max1 S3"}, {17, "Max2 S4"}, {2, "Max2 S4"}, {3, "Max2 S4"},
      {19, "Min2 S2"}, {9, "Min2 S2"}, {8, "Min2 S2"}, {20, "Diff1 S1/S2 - S3"}, {11, "Diff1 S1/S2 - S3"},
      {10, "Diff1 S1/S2 - S3"}, {21, "Diff2 S1/S2 - S4"}, {13, "Diff2 S1/S2 - S4"}, {12, "Diff2 S1/S2 - S4"}},
     {{5, "Min3 S6"}, {4, "Max3 S5"}}},
    {612, false, {{23, 1}}, {16, 17, 23, 5, 4, 18, 19, 20, 21},
     {{16, "Max1 S3"}, {17, "Max2 S4"}, {19, "Min2 S2"}, {20, "Diff1 S1/S2 - S3"}, {11, "Diff1 S1/S2 - S3"},
      {10, "Diff1 S1/S2 - S3"}, {21, "Diff2 S1/S2 - S4"}, {13, "Diff2 S1/S2 - S4"}, {12, "Diff2 S1/S2 - S4"}},
     {{5, "Min3 S4"}, {4, "Max3 S5"}}},
    {616, false, {}, {16, 17, 23, 18, 19, 20, 21},
     {{16, "Max1 S3"}, {17, "Max2 S4"}, {19, "Min2 S2"}, {20, "Diff1 S1 - S3/S4"}, {11, "Diff1 S1 - S3/S4"},
      {10, "Diff1 S1 - S3/S4"}, {21, "Diff2 S2 - S3/S4"}, {13, "Diff2 S2 - S3/S4"}, {12, "Diff2 S2 - S3/S4"}}, {}},
    {624, true, {}, {19, 0, 1, 20, 2, 3, 22, 7, 6, 25, 13, 12, 26, 15, 14, 18}, {}, {}},
    {628, false, {}, {19, 20, 22, 23, 25, 26, 18}, {{23, "Min2 S1"}}, {}},
    {630, true, {}, {19, 0, 1, 20, 2, 3, 21, 4, 5, 22, 7, 6, 23, 9, 8, 25, 13, 12, 26, 15, 14, 18},
     {{23, "Min2 S1"}, {9, "Min2 S1"}, {8, "Min2 S1"}}, {}},
    {655, false, {{27, 1}}, {18, 19, 21, 22, 24, 25, 27, 29, 28}, {}, {}},
    {672, false, {{16, 1}, {23, 1}}, {16, 0, 1, 17, 23, 5, 4, 18, 19, 20, 21},
     {{17, "Max2 S5"}, {19, "Min2 S3"}, {21, "Diff2 S1/S3/S4 - S5"}}, {{5, "Min3 S6"}, {4, "Max3 S5"}}},
    {675, false, {{23, 1}}, {16, 17, 23, 5, 4, 18, 19, 20, 21},
     {{17, "Max2 S5"}, {19, "Min2 S3"}, {21, "Diff2 S1/S3/S4 - S5"}}, {{5, "Min3 S5"}, {4, "Max3 S6"}}},
    {689, true, {}, {16, 3, 2, 18, 7, 6, 20, 11, 10}, {}, {}},
    {692, true, {}, {15, 0, 1, 16, 3, 2, 18, 7, 6, 20, 11, 10, 24, 23, 22}, {}, {}},
    {696, true, {}, {16, 3, 2, 17, 5, 4, 18, 7, 6, 19, 9, 8, 20, 11, 10, 21, 13, 12, 14}, {}, {}},
    {815, true, {}, {12, 2, 1, 13, 4, 3, 5, 6, 7, 8, 9, 10, 11}, {}, {}},
    {808, false, {{0, 1}, {12, 1}}, {12, 2, 1}, {}, {}},
    {800, false, {{0, 255}, {12, 1}}, {}, {}, {}},
    {817, false, {}, {13, 14, 15, 10, 6, 7, 11}, {}, {}},
    {818, false, {}, {13, 14, 15, 10, 8, 9, 12}, {}, {}},
    {832, true, {}, {14, 1, 0, 15, 3, 2, 16, 7, 6, 5, 4, 10, 11, 12, 13}, {}, {}},
    {863, true, {}, {14, 1, 0, 15, 3, 2, 16, 7, 6, 10, 11, 12, 13}, {}, {}},
    {849, false, {}, {14, 15, 16, 5, 4, 10}, {}, {{5, "Min3 S5"}, {4, "Max3 S5"}}},
    {898, true, {}, {18, 1, 0, 19, 3, 2, 20, 4, 5, 21, 6, 7, 9, 8, 22, 11, 10, 23, 13, 12, 14, 15, 16, 17},
     {{20, "Max1 S5"}, {4, "Max1 S5"}, {5, "Max1 S5"}, {22, "Diff1 S4 - S5"}, {11, "Diff1 S4 - S5"},
      {10, "Diff1 S4 - S5"}},
     {{8, "Max3 S5"}}},
    {912, true, {}, {18, 1, 0, 19, 3, 2, 20, 4, 5, 21, 6, 7, 9, 8, 22, 11, 10, 23, 13, 12, 14, 15, 16, 17}, {}, {}},
    {913, false, {}, {18, 19, 20, 21, 8, 9, 22, 14}, {}, {{8, "Max3 S5"}}},
    {918, false, {}, {18, 19, 20, 21, 8, 9, 22, 23, 14}, {}, {{8, "Max3 S5"}}},
    {928, false, {}, {14, 15, 5, 4, 16, 10}, {}, {}},
    {937, false, {}, {14, 15, 5, 4, 16, 10},
     {{14, "Min1 S6/S5"}, {1, "Min1 S6/S5"}, {0, "Min1 S6/S5"}, {16, "Diff1 S6/S5 - S4"}, {7, "Diff1 S6/S5 - S4"},
      {6, "Diff1 S6/S5 - S4"}},
     {{5, "Min3 S6/S5"}, {4, "Max3 S5"}}},
    {934, false, {}, {14, 15, 16, 9, 8, 10}, {{9, "Diff3 S5/S6 - VL.Soll"}, {8, "Diff3 S5/S6 - VL.Soll"}}, {}},
    {935, true, {}, {14, 1, 0, 15, 3, 2, 5, 4, 16, 7, 6, 9, 8, 10, 11, 12, 13},
     {{9, "Diff3 S5/S6 - VL.Soll"}, {8, "Diff3 S5/S6 - VL.Soll"}}, {{5, "Min3 S4"}, {4, "Max3 S4"}}},
    {944, true, {}, {16, 1, 0, 17, 3, 2, 18, 4, 5, 19, 6, 7, 20, 9, 8, 21, 11, 10, 12, 13, 14, 15}, {}, {}},
    {960, true, {}, {16, 1, 0, 17, 2, 3, 18, 4, 5, 19, 9, 8, 20, 11, 10, 12, 13, 14, 15}, {}, {}},
    {962, false, {}, {16, 17, 7, 6, 19, 12},
     {{16, "Min1 S4"}, {1, "Min1 S4"}, {0, "Min1 S4"}, {19, "Diff1 S4 - S5"}, {9, "Diff1 S4 - S5"},
      {8, "Diff1 S4 - S5"}}, {}},
    {986, false, {{0, 3}}, {0, 1, 2, 3, 4, 69, 70, 71}, {{2, "Stufe 1"}, {3, "Stufe 2"}, {4, "Stufe 3"}}, {}},
    {992, false, {{1, 1}}, {0, 2}, {}, {}},
    {1024, true, {}, {0, 1, 2, 3}, {}, {}},
};
}

// Runs each row of AUSWERTUNGEN on a controller of its own and compares active entries, names and
// texts over the whole list.
TEST_F(ProgrammTest, EvaluationOffersWhatVariantAndSwitchesCallFor)
{
    for (const Auswertung& a : AUSWERTUNGEN) {
        // Names the row in a failure message; the number alone would not do, as some programs
        // appear more than once with different stored values.
        SCOPED_TRACE(testing::Message() << "Programm " << a.programm << (a.alle_an ? " alle an" : ""));
        // Integer division drops the variant: 858 / 16 is 53, and 53 * 16 is 848, which klasse
        // finds in the row of 832.
        const Klasse* k = klasse(a.programm / 16 * 16);
        ASSERT_NE(k, nullptr);
        // Rows follow one another with different classes, so nothing stored for the previous row
        // may remain.
        schreiben.clear();
        // The general fill comes first and the single values second; the other way round, the fill
        // would overwrite them.
        for (size_t i = 0; i < k->liste.size(); ++i)
            speichere(k->liste, static_cast<int>(i), a.alle_an ? 1 : 0);
        for (auto [i, w] : a.werte)
            speichere(k->liste, i, w);
        // Comes after both fills, since the bytes are copied into the image at this point.
        lade(a.programm);
        Vantrel_FKT* p = modell->get_Programm();
        ASSERT_NE(p, nullptr);
        // True stands for an evaluation that ran; a list of the wrong length gives false.
        EXPECT_TRUE(p->evaluate_parameter());
        // Collects the active indices over the whole list so that they can be compared in one go,
        // which shows missing and surplus entries in the same message.
        std::set<int> aktiv;
        for (size_t i = 0; i < p->parameter.GetCount(); ++i) {
            const FKT_Parameter& e = p->parameter[i];
            if (e.aktiv)
                aktiv.insert(static_cast<int>(i));
            // An entry without an expected name or text falls back to the words of the list. A
            // rule that renames one entry too many is therefore noticed as well.
            const auto n = a.namen.find(static_cast<int>(i));
            const auto t = a.texte.find(static_cast<int>(i));
            EXPECT_EQ(e.name, wxString::FromUTF8(n != a.namen.end() ? n->second : k->liste[i].name)) << i;
            EXPECT_EQ(e.text, wxString::FromUTF8(t != a.texte.end() ? t->second : k->liste[i].text)) << i;
        }
        // Placed after the loop, because the set is complete only once the last entry has been
        // seen.
        EXPECT_EQ(aktiv, a.aktiv);
        // Evaluating the parameters must leave the results switched off. This matters for class
        // 976, the one whose row names results of its own.
        for (size_t i = 0; i < p->ergebnisse.GetCount(); ++i)
            EXPECT_FALSE(p->ergebnisse[i].aktiv) << "Ergebnis " << i;
    }
}

// The stored stage count may exceed the 64 stage entries: the stages end with the last.
TEST_F(ProgrammTest, StageCountBeyondTheStageEntriesStopsAtTheLast)
{
    // Entry 0 of this list is the number of stages. The entries for the stages follow from 2 on,
    // so stage n is entry n + 1, and stage 64 is entry 65.
    const Liste& liste = Programmlisten_608_1024::LISTE_976;
    schreiben.clear();
    // Far more than the 64 stages there are. Taken at its word, 255 would lead to entry 256, long
    // past the stage entries.
    speichere(liste, 0, 255);
    lade(976);
    Vantrel_FKT* p = modell->get_Programm();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->evaluate_parameter());
    // Active are the entries 0 and 1 and the 64 stages from 2 to 65. Entries 66 to 71 must stay
    // off, which shows that the count was cut at the last stage.
    for (int i = 0; i < 72; ++i)
        EXPECT_EQ(p->parameter[i].aktiv, i < 66) << i;
    // The number in the name is the index less one, checked here at the first stage and below at
    // the last, where entry 65 is "Stufe 64".
    EXPECT_EQ(p->parameter[2].name, "Stufe 1");
    EXPECT_EQ(p->parameter[65].name, "Stufe 64");
    // The entry right behind the stages keeps its own name, so the numbering did not run on
    // either.
    EXPECT_EQ(p->parameter[66].name, "aktuelle Stufe");
}

// ---- labels through the catalogue "vantrel" ----

namespace {
// A message catalogue in memory: the .mo form of a few translations.
class Katalog : public wxTranslationsLoader
{
public:
    explicit Katalog(std::map<std::string, std::string> t) : texte(std::move(t)) {}
    // Lays out the catalogue as a gettext .mo file: a header of seven words, a table for the
    // originals, a table for the translations, then both blocks of text. The tables need final
    // addresses, so the texts are gathered first and their positions shifted afterwards.
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override
    {
        // wxWidgets may ask a loader for other domains too; null tells it that there is no such
        // catalogue.
        if (domain != "vantrel")
            return nullptr;
        std::string original, uebersetzung;
        // Pairs of length and position. The positions count from the start of the own text block
        // until the sizes of the tables are known.
        std::vector<std::pair<uint32_t, uint32_t>> o, u;
        for (const auto& [von, nach] : texte) {  // sorted by original, as the format wants
            // The position is taken before the text is appended. The length leaves out the closing
            // zero byte, which still takes up room: "Aus" is noted as length 3 at 0, and the next
            // original starts at 4.
            o.push_back({static_cast<uint32_t>(von.size()), static_cast<uint32_t>(original.size())});
            original += von + '\0';
            u.push_back({static_cast<uint32_t>(nach.size()), static_cast<uint32_t>(uebersetzung.size())});
            uebersetzung += nach + '\0';
        }
        const uint32_t n = static_cast<uint32_t>(texte.size());
        // The header has seven words of four bytes, which makes 28, and a table row takes 8 bytes.
        // With the five translations of the test below, the second table starts at 68 and the
        // texts at 108.
        const uint32_t tab_o = 28, tab_u = tab_o + 8 * n, daten_o = tab_u + 8 * n;
        // The translations follow directly after the originals. In the test below the originals
        // take 39 bytes, so the translations start at 147.
        const uint32_t daten_u = daten_o + static_cast<uint32_t>(original.size());
        // Magic number, format revision, number of texts and the addresses of both tables. The two
        // zeros at the end say that there is no hash table, which the format allows.
        std::vector<uint32_t> kopf = {0x950412de, 0, n, tab_o, tab_u, 0, 0};
        // The rows of the originals have to come first and in the same order as the translations,
        // because row i of one table belongs to row i of the other.
        for (auto [l, a] : o)
            kopf.insert(kopf.end(), {l, daten_o + a});
        // Same shift for the translations, from their own start address.
        for (auto [l, a] : u)
            kopf.insert(kopf.end(), {l, daten_u + a});
        // The words are copied in the byte order of the machine; a reader of the format recognises
        // that order by the magic number.
        std::string mo(reinterpret_cast<const char*>(kopf.data()), kopf.size() * 4);
        // Originals before translations, as the addresses were worked out for this order.
        mo += original + uebersetzung;
        // The buffer object made below takes the memory over and releases it with free, so it has
        // to come from malloc and not from new.
        char* puffer = static_cast<char*>(malloc(mo.size()));
        memcpy(puffer, mo.data(), mo.size());
        return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateOwned(puffer, mo.size()), domain);
    }
    // The one language on offer. It has to agree with the language the test sets, otherwise
    // wxWidgets would not pick this catalogue.
    wxArrayString GetAvailableTranslations(const wxString&) const override
    {
        wxArrayString a;
        a.Add("en");
        return a;
    }

private:
    // Original to translation. The map keeps the originals sorted, so LoadCatalog can walk through
    // it without sorting.
    std::map<std::string, std::string> texte;
};
}

// Checks three routes through the catalogue: names and texts of the list, labels set by the
// evaluation, and stage names put together with a number.
TEST_F(ProgrammTest, NamesTextsAndLabelsComeThroughTheCatalogue)
{
    // The test installs a global object and leaves none behind, so it may start only when none is
    // set; otherwise it would remove a foreign one.
    ASSERT_EQ(wxTranslations::Get(), nullptr);
    auto* t = new wxTranslations;
    // The translations object takes over the loader. "Ein" and "Restlaufz. Stufe" are not in the
    // catalogue, which lets the test see that unknown words come through unchanged.
    t->SetLoader(new Katalog({{"Aus", "Off"}, {"Max1 S6", "Max1 S6 (en)"}, {"Max2", "Max2 (en)"}, {"Stufe", "Stage"},
                                 {"Restlaufz. ges.", "Remaining total"}}));
    // Set before AddCatalog, which chooses the catalogue by this language.
    t->SetLanguage("en");
    // From here on wxWidgets owns t, so the test must not delete it.
    wxTranslations::Set(t);
    // A guard object, because a failed ASSERT returns from the middle of the test. Its destructor
    // runs on that way out too.
    struct Zuruecksetzen
    {
        // Deletes the object installed above. Were it left in place, other tests in the same run
        // would see translated names where they expect the German ones.
        ~Zuruecksetzen() { wxTranslations::Set(nullptr); }
    } zuruecksetzen;
    ASSERT_TRUE(t->AddCatalog("vantrel"));
    schreiben.clear();
    // Class 176 with variant 8, where entries 19, 0 and 1 get the label "Max1 S6". Nothing is
    // stored, so the values are 0.
    lade(184);
    Vantrel_FKT* p = modell->get_Programm();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->evaluate_parameter());
    // This label comes from the evaluation and not from the list, so it shows that labels set by
    // rules are looked up as well.
    EXPECT_EQ(p->parameter[19].name, "Max1 S6 (en)");
    EXPECT_EQ(p->parameter[0].name, "Max1 S6 (en)");
    // A text the evaluation leaves alone for this program; it is translated like the names.
    EXPECT_EQ(p->parameter[0].text, "Off");
    // No translation exists for this word, so the original stays.
    EXPECT_EQ(p->parameter[1].text, "Ein");
    EXPECT_EQ(p->parameter[2].name, "Max2 (en)");
    EXPECT_EQ(p->parameter[20].text, "");
    // Two stages. The map was still empty, as the first load stored nothing, so no bytes of the
    // other class get in the way.
    speichere(Programmlisten_608_1024::LISTE_976, 0, 2);
    // Replaces the model, so p is not used any more and the program is fetched again below.
    lade(976);
    EXPECT_TRUE(modell->get_Programm()->evaluate_parameter());
    // Entry 3 is the second stage. The catalogue knows just the word "Stufe", so the word is
    // translated by itself and the number added to it.
    EXPECT_EQ(modell->get_Programm()->parameter[3].name, "Stage 2");
    // Names of results pass through the catalogue as well; the second one has no translation and
    // keeps its original.
    EXPECT_EQ(modell->get_Programm()->ergebnisse[0].name, "Remaining total");
    EXPECT_EQ(modell->get_Programm()->ergebnisse[1].name, "Restlaufz. Stufe");
}

}  // namespace Programme_test
