// Function model of subsystem 23: inputs, external inputs, outputs, time program,
// timer and free-output assignment of controllers of device types 142 and 146, on
// images made with the .dat fixture maker (docs/dat-fixtures.md).
#include "Vantrel/ReglerModell.h"
#include "Vantrel/Vantrel_FKT.h"
#include "Vantrel/Vantrel_IN.h"
#include "Vantrel/Vantrel_EXT_IN.h"
#include "Vantrel/Vantrel_OUT.h"
#include "Vantrel/Vantrel_P_FKT_Zeitprogramm.h"
#include "Vantrel/Vantrel_P_FKT_Timer.h"
#include "Vantrel/Vantrel_P_FKT_Zuordn__freier_Ausg_.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatFixture.h"
#include "support/RecordingTree.h"
#include "support/fkt_registrations.h"
#include "support/test_catalog.h"
#include "support/wx_asserts.h"
#include <gtest/gtest.h>
#include <climits>
#include <vector>

namespace Vantrel_IO_test {

using hvtest::RecordingTree;

namespace {

// Literals with umlauts go through this helper, because wxString converts a plain char string with
// the current locale and could garble them. Literals that are pure ASCII are compared directly in
// the tests.
wxString U(const char* s) { return wxString::FromUTF8(s); }
// Outlines compared as UTF-8, so that a failure prints readable text.
std::string S(const wxString& s) { return std::string(s.utf8_str()); }

// ---- image addresses of the data layout, written out, not taken from the code ----
constexpr int EIN_SATZ = 23808;    // input records, 128 bytes
// Six input records of 128 bytes end exactly here: 23808 + 6 * 128 = 24576.
constexpr int AUS_SATZ = 24576;    // output records, 128 bytes
// The start of the external inputs depends on the device type. The two addresses differ by 256
// bytes, as much as the two extra output records of type 146 take (7 against 5, 128 bytes each).
constexpr int EXT_142 = 25520;     // external-input records, 80 bytes
constexpr int EXT_146 = 25776;
// Function 48 + n lies in P record n, so the time program (48) starts at 1280, the timer (49) at
// 2304 and the free-output assignment (50) at 3328.
constexpr int P_SATZ = 1280;       // P records, 1024 bytes
// Begins right behind the three P records (1280 + 3 * 1024). Function 16 is record 0 here and
// function 34 record 18; the record after that would start at 23808, where the inputs begin.
constexpr int S_SATZ = 4352;       // fixed-function records, 1024 bytes
// The bytes before it hold the record's head: the flag at 4 and the name from 6 on, which leaves
// 58 bytes or 29 UTF-16 units for the name.
constexpr int PARAM = 64;          // parameter area of every record

// "bytes ADDR ..." of the fixture maker with a pattern of `laenge` bytes whose byte k
// is muster(k): every byte differs from its neighbours and many have the top bit set.
uint8_t muster(int k) { return static_cast<uint8_t>(k * 37 + 0x91); }
// The factor 37 is odd, so the pattern repeats only after 256 bytes. The longest use here is 188
// bytes, so no byte value occurs twice in one area and a read at a wrong offset shows up.
wxString muster_Zeile(int adresse, int laenge)
{
    wxString z = wxString::Format("bytes %d", adresse);
    for (int k = 0; k < laenge; ++k)
        z += wxString::Format(" %02X", muster(k));
    // The closing newline lets callers join several fixture lines with a plain +.
    return z + "\n";
}
// The value of the pattern at offset `o` as the layout's size and signedness give it.
int aus_Muster(int o, int groesse, bool vorzeichenlos)
{
    // Builds the value with the lowest byte first. At offset 0 the pattern bytes are 0x91 and
    // 0xB6, so an unsigned 16-bit value there is 0xB691, or 46737.
    uint32_t v = 0;
    for (int i = 0; i < groesse; ++i)
        v |= static_cast<uint32_t>(muster(o + i)) << (8 * i);
    // Signed and unsigned 32-bit values give the same int here, so an unsigned one with its top
    // bit set is expected as a negative number. Sending them through the sign step below would
    // overflow the int subtraction when the top bit is set.
    if (groesse == 4 || vorzeichenlos)
        return static_cast<int>(v);
    // Sign extension without a signed type of that width: flip the sign bit, then subtract its
    // weight. For 0xB691 this gives 0x3691 - 0x8000 = -18799; for 0xFFFF it gives -1.
    const uint32_t vz = 1u << (8 * groesse - 1);
    return static_cast<int>(v ^ vz) - static_cast<int>(vz);
}

// One row of a parameter list as the layout gives it.
struct Zeile
{
    // The tree tests expect the same number as the bus index of an item's prototype;
    // "Sensorkorrektur" of an input has 8211, which is 0x2013.
    uint32_t id;
    // Not unique within a list: "R25" or "Betriebsstunden" occur several times, so the checks go
    // by index and id.
    const char* name;
    const char* text;  // null: empty
    uint32_t typ;
    // Size in bytes that TYP must yield. Rows without storage carry 0, and it is not looked at for
    // them.
    int groesse;
    bool vorzeichenlos;
    int offset;        // area offset; -1 for values without storage
};

// Checks order, ids, names, texts, TYP codes, sizes, signedness and the offsets that
// the sizes give, and the state of freshly built records.
void pruefe_Liste(const FKT_ParameterArray& a, const std::vector<Zeile>& soll)
{
    // Must be a fatal check, since the loop below indexes the list with the row numbers of the
    // table.
    ASSERT_EQ(a.GetCount(), soll.size());
    // Running sum of the sizes. It proves that the fields follow each other without gaps or
    // padding, even where a 32-bit field then starts at an odd offset.
    int offset = 0;
    for (size_t i = 0; i < soll.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "record " << i);
        const FKT_Parameter& p = a[i];
        const Zeile& z = soll[i];
        EXPECT_EQ(p.id, z.id);
        EXPECT_EQ(p.name, U(z.name));
        EXPECT_EQ(p.text, z.text ? U(z.text) : wxString());
        EXPECT_EQ(p.TYP, z.typ);
        // Still empty after construction; the time program fills it later with texts such as
        // "Zeitprogramm 2".
        EXPECT_EQ(p.zusatztext, "");
        // Values without storage end their checks here and do not move the running offset.
        if (z.offset < 0)
            continue;
        EXPECT_EQ(p.get_size_by_TYP(), z.groesse);
        // The expected read code is 0, 2 or 4 for one, two or four bytes, plus 1 when unsigned.
        // "Sensor" (1 byte, unsigned) gives 1, "Sensorkorrektur" of an input (2 bytes, signed)
        // gives 2 and "Mittelwert" (4 bytes, unsigned) gives 5.
        const int lesetyp = (z.groesse == 1 ? 0 : z.groesse == 2 ? 2 : 4) + (z.vorzeichenlos ? 1 : 0);
        EXPECT_EQ(p.get_datatyp_by_TYP(), lesetyp);
        // Compared before the size is added, so the sum is the start of this field and not its
        // end.
        EXPECT_EQ(offset, z.offset);
        offset += z.groesse;
    }
}

// Reads every parameter of a function whose parameter area holds the pattern.
void pruefe_Lesen(Vantrel_FKT& f, const std::vector<Zeile>& soll)
{
    // Table offsets count from the start of the parameter area, so the pattern must have been
    // written exactly at record + PARAM, and long enough to cover the last field.
    for (size_t i = 0; i < soll.size(); ++i) {
        if (soll[i].offset < 0)
            continue;
        SCOPED_TRACE(testing::Message() << "parameter " << i);
        EXPECT_EQ(f.get_parameter_from_dat(static_cast<unsigned>(i)),
                  aus_Muster(soll[i].offset, soll[i].groesse, soll[i].vorzeichenlos));
    }
}

// Flags of a list: which records are active and which are value parameters.
std::vector<size_t> aktive(const FKT_ParameterArray& a)
{
    // Indices come out in ascending order. Tests can therefore compare the whole vector and notice
    // an extra active record as well as a missing one.
    std::vector<size_t> v;
    for (size_t i = 0; i < a.GetCount(); ++i)
        if (a[i].aktiv)
            v.push_back(i);
    return v;
}

// ---- stand-ins for the classes of other subsystems ----

// A program function without records: its node disappears again.
class StubProgramm : public Vantrel_F_FKT
{
public:
    using Vantrel_F_FKT::Vantrel_F_FKT;
};

// The mixer's parameter list up to "Zeitprog. Sollwerte" (parameter 18) as 19 bytes,
// so that parameter 18 lies at S record 34 + 64 + 18; no record active.
class StubMischer : public Vantrel_S_FKT
{
public:
    StubMischer(ReglerModell* o, int n) : Vantrel_S_FKT(o, n)
    {
        // All 19 records have the same one-byte TYP, so the offset of a record equals its index.
        // Another size for one of them would move parameter 18 away from MISCHER_SOLLWERTE.
        for (uint32_t i = 0; i < 19; ++i)
            parameter.Add(FKT_Parameter(0x2810 + i, i == 18 ? "Zeitprog. Sollwerte" : "x", "", 0x29));
    }
};
// Works out to 4352 + 18432 + 64 + 18 = 22866. The factor 18 is function 34 counted from function
// 16; the last 18 is the offset of the parameter.
constexpr int MISCHER_SOLLWERTE = S_SATZ + 18 * 1024 + PARAM + 18;

// A mixer with too short a list: its value switch must read as 0, without reading.
class KurzerMischer : public Vantrel_S_FKT
{
public:
    // One record instead of 19, so there is no parameter 18 to ask, whatever byte the image holds
    // at MISCHER_SOLLWERTE.
    KurzerMischer(ReglerModell* o, int n) : Vantrel_S_FKT(o, n)
    {
        parameter.Add(FKT_Parameter(0x2810, "x", "", 0x29));
    }
};

// ---- the fixture ----

class IOModell : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixed functions and the program classes belong to other subsystems:
        // stand-ins keep the trees of these tests exact.
        hvtest::RegistrationSnapshot::remove_programs();
        hvtest::RegistrationSnapshot::remove_functions(16, 34);
        for (int p = 0; p <= 1024; p += 16)
            FKT_Registrierung<StubProgramm>(FKT_Klassen::PROGRAMM, {p});
        FKT_Registrierung<StubMischer>(FKT_Klassen::FUNKTION, {34});
    }

    // Loads a data file from a fixture description.
    void lade(const wxString& beschreibung)
    {
        // The ASSERT macros used here return from the function they stand in, which has to be void
        // for that. This is why the result arrives in the member dat and not as a return value.
        DatFixture fx;
        wxString fehler;
        ASSERT_TRUE(lese_DatFixture(beschreibung, fx, fehler)) << fehler.utf8_str();
        const std::vector<uint8_t> bytes = erzeuge_dat(fx.dat);
        ASSERT_FALSE(bytes.empty());
        // The data file loaded before is destroyed here. A model built on it must not be read any
        // more, so the tests build a new model after each call.
        dat = std::make_unique<DatDatei>();
        ASSERT_TRUE(dat->load_dat_Puffer(bytes.data(), bytes.size(), "/daten/Anlage.dat"));
    }
    // A controller of a device type with version 7, program number and CAN node 5.
    void lade(int geraet, int32_t programm, const wxString& mehr = wxString())
    {
        // Program number at address 256, CAN node at an address that depends on the type. The
        // extra lines come last, where they can rely on a complete header. For (146, 16) the text
        // is "device 146", "version 7", "u32 256 16" and "u8 25520 5".
        lade(wxString::Format("device %d\nversion 7\nu32 256 %d\nu8 %d 5\n", geraet, programm,
                              geraet == 142 ? 25264 : 25520) +
             mehr);
    }
    template <class M>
    std::unique_ptr<M> modell()
    {
        // Needs a loaded dat. "Anlage" becomes the text of the root node and the start of each
        // designation the tests check; 3 is the number that comes back as dat_numb in the
        // prototypes.
        return std::make_unique<M>(dat.get(), baeume, "Anlage", 3);
    }
    // Fresh, empty trees.
    void neue_Baeume()
    {
        // Assigning keeps the tree objects at their addresses, so the pointers in baeume stay
        // valid. The arguments must match those of the member declarations below.
        t0 = RecordingTree(true);
        t1 = RecordingTree(false);
        t2 = RecordingTree(true, "XXX");
        t3 = RecordingTree(true);
        t4 = RecordingTree(false);
    }
    // The node of a function under "Funktionen" in tree 0 (0 when absent).
    long funktion(const wxString& text) { return t0.find_path({"Anlage", "Funktionen", text}); }

    // Constructed together with the fixture object, so it exists before SetUp or a test body
    // changes any registration.
    hvtest::RegistrationSnapshot sicherung;
    // Tree 2 stands for the interface device's tree: its values carry a sample text.
    RecordingTree t0{true}, t1{false}, t2{true, "XXX"}, t3{true}, t4{false};
    // Position n belongs to tree n. Trees 0, 2 and 3 take the nodes of a controller; trees 1 and 4
    // are built with false and are expected to stay empty.
    Baumfeld<ReglerBaum*> baeume = {&t0, &t1, &t2, &t3, &t4};
    // Null until lade() has run, so a test calls that before modell().
    std::unique_ptr<DatDatei> dat;
};

// Sensor type, source or similar byte of every record of a block: "u8" lines.
wxString bytes_je_Satz(int basis, int groesse, int offset, const std::vector<int>& werte)
{
    // With EIN_SATZ, 128, PARAM and the values 0 and 6 this yields "u8 23872 0" and "u8 24000 6".
    // Records beyond the list keep what the image has there.
    wxString s;
    for (size_t i = 0; i < werte.size(); ++i)
        s += wxString::Format("u8 %d %d\n", basis + static_cast<int>(i) * groesse + offset, werte[i]);
    return s;
}
// The flag byte 4 and the name of one record.
wxString name(int satz, int flag, const char* text)
{
    // Flag 0 marks a default name, which is translated, and 1 a name used as stored. The text is
    // appended through U and not put in by Format, so umlauts survive and a percent sign in it has
    // no effect.
    return wxString::Format("u8 %d %d\ntext16 %d ", satz + 4, flag, satz + 6) + U(text) + "\n";
}
// Names of records: flag byte 4 = 1 (stored name used as it is) and the name.
wxString namen_je_Satz(int basis, int groesse, const std::vector<const char*>& namen)
{
    // Position in the list is the record number, so a name cannot be left out in the middle.
    wxString s;
    for (size_t i = 0; i < namen.size(); ++i) {
        s += name(basis + static_cast<int>(i) * groesse, 1, namen[i]);
    }
    return s;
}

}  // namespace

// ---- parameter lists: order, ids, names, TYP, size, signedness, offsets, reading ----

namespace {
// The area is 34 bytes long (last field 30 + 4). Two pairs share a name or nearly so: the "R25" at
// 20 belongs to another row than the "R25" at 24, and only index and id tell them apart.
const std::vector<Zeile> EINGANG_PARAMETER = {
    {8208, "Sensor", nullptr, 0xC9, 1, true, 0},
    {8209, "Sensorcheck", nullptr, 0x29, 1, true, 1},
    {8210, "Mittelwert", nullptr, 0x0C, 4, true, 2},
    {8211, "Sensorkorrektur", nullptr, 0x82, 2, false, 6},
    {8212, "Quotient", nullptr, 0x8C, 4, true, 8},
    {8213, "Fixwert", nullptr, 0x04, 4, false, 12},
    {8214, "Sensorzuordnung", nullptr, 0x4C, 4, true, 16},
    {8215, "R25", nullptr, 0x0A, 2, true, 20},
    {8216, "Beta", nullptr, 0x0A, 2, true, 22},
    {8217, "R25", nullptr, 0x0A, 2, true, 24},
    {8218, "Alpha (x10^-3)", nullptr, 0x0C, 4, true, 26},
    {8219, "Beta (x10^-6)", nullptr, 0x0C, 4, true, 30},
};
// Values have no place in the data file, hence offset -1; only their ids, names and order are
// checked. 8272 is 0x2050, the bus index expected of "Wert" in the tree test.
const std::vector<Zeile> EINGANG_WERTE = {
    {8195, "Bezeichnung", nullptr, 0, 0, false, -1},
    {8272, "Wert", nullptr, 0, 0, false, -1},
};
// Five single bytes come first, so the signed 32-bit "Sensorkorrektur" starts at offset 5 and is
// not aligned. The area ends after 12 bytes.
const std::vector<Zeile> EXT_PARAMETER = {
    {8464, "Quelle", nullptr, 0x29, 1, true, 0},
    {8465, "Trell-Bus Adresse", nullptr, 0x09, 1, true, 1},
    {8466, "Trell-Bus Index", nullptr, 0x09, 1, true, 2},
    {8467, "Knotennummer", nullptr, 0x09, 1, true, 3},
    {8468, "Ausgangsnummer", nullptr, 0x09, 1, true, 4},
    {8469, "Sensorkorrektur", nullptr, 0x84, 4, false, 5},
    {8470, "CAN-Bus Timeout", nullptr, 0x0A, 2, true, 9},
    {8471, "Sensorcheck", nullptr, 0x29, 1, true, 11},
};
// Same two names as for the inputs but with ids of their own, 0x2103 and 0x2150.
const std::vector<Zeile> EXT_WERTE = {
    {8451, "Bezeichnung", nullptr, 0, 0, false, -1},
    {8528, "Wert", nullptr, 0, 0, false, -1},
};
// The repeated counters get their texts "heute" and "Vortag" only in the evaluation, so the texts
// are null for freshly built records. The area is 37 bytes long.
const std::vector<Zeile> AUSGANG_PARAMETER = {
    {8336, "Modus", nullptr, 0xC9, 1, true, 0},
    {8337, "Wert Handbetrieb", nullptr, 0x8A, 2, true, 1},
    {8338, "Betriebsstunden", nullptr, 0x0C, 4, true, 3},
    {8339, "Impulse", nullptr, 0x0C, 4, true, 7},
    {8340, "Betriebsstunden", nullptr, 0x0C, 4, true, 11},
    {8341, "Impulse", nullptr, 0x0C, 4, true, 15},
    {8342, "Betriebsstunden", nullptr, 0x0C, 4, true, 19},
    {8343, "Impulse", nullptr, 0x0C, 4, true, 23},
    {8344, "Zählstand seit", nullptr, 0x0C, 4, true, 27},
    {8345, "Zählstand seit", nullptr, 0x0A, 2, true, 31},
    {8346, "Letzte Auschaltzeit", nullptr, 0x0C, 4, true, 33},
};
// The order of this list is the order of the items in the tree, which is why "Bezeichnung" stands
// last although its id is the lowest. Of the five "Betriebsstunden" rows the evaluation activates
// the first three.
const std::vector<Zeile> AUSGANG_WERTE = {
    {8400, "Ausgangsstatus", nullptr, 0, 0, false, -1}, {8401, "Drehzahlstufe", nullptr, 0, 0, false, -1},
    {8402, "Betriebsstunden", nullptr, 0, 0, false, -1}, {8403, "Betriebsstunden", nullptr, 0, 0, false, -1},
    {8404, "Betriebsstunden", nullptr, 0, 0, false, -1}, {8405, "Betriebsstunden", nullptr, 0, 0, false, -1},
    {8406, "Betriebsstunden", nullptr, 0, 0, false, -1}, {8407, "Impulse", nullptr, 0, 0, false, -1},
    {8408, "Impulse", nullptr, 0, 0, false, -1},         {8409, "Impulse", nullptr, 0, 0, false, -1},
    {8323, "Bezeichnung", nullptr, 0, 0, false, -1},
};
// The ids start at 10256, just like those of the other two functions here. On the bus the
// sub-index tells them apart, 49 for the timer and 48 for the time program.
const std::vector<Zeile> TIMER_PARAMETER = {
    {10256, "Verknüpfung", nullptr, 41, 1, true, 0},
    {10257, "Ausgänge", nullptr, 4105, 1, true, 1},
    {10258, "Laufzeit", nullptr, 10, 2, true, 2},
    {10259, "Pausenzeit", nullptr, 10, 2, true, 4},
};
// One name serves for all rows and the text says which output is meant. Seven single bytes are
// followed by seven signed 32-bit fields, so the first link lies at offset 7 and the area is 35
// bytes long.
const std::vector<Zeile> ZUORDNUNG_PARAMETER = {
    {10256, "Zuordn. freier Ausg.", "Ausgang 1", 41, 1, true, 0},
    {10257, "Zuordn. freier Ausg.", "Ausgang 2", 41, 1, true, 1},
    {10258, "Zuordn. freier Ausg.", "Ausgang 3", 41, 1, true, 2},
    {10259, "Zuordn. freier Ausg.", "Ausgang 4", 41, 1, true, 3},
    {10260, "Zuordn. freier Ausg.", "Ausgang 5", 41, 1, true, 4},
    {10261, "Zuordn. freier Ausg.", "Ausgang 6", 41, 1, true, 5},
    {10262, "Zuordn. freier Ausg.", "Ausgang 7", 41, 1, true, 6},
    {10263, "Zuordn. freier Ausg.", "A1 verknüpft mit", 388, 4, false, 7},
    {10264, "Zuordn. freier Ausg.", "A2 verknüpft mit", 388, 4, false, 11},
    {10265, "Zuordn. freier Ausg.", "A3 verknüpft mit", 388, 4, false, 15},
    {10266, "Zuordn. freier Ausg.", "A4 verknüpft mit", 388, 4, false, 19},
    {10267, "Zuordn. freier Ausg.", "A5 verknüpft mit", 388, 4, false, 23},
    {10268, "Zuordn. freier Ausg.", "A6 verknüpft mit", 388, 4, false, 27},
    {10269, "Zuordn. freier Ausg.", "A7 verknüpft mit", 388, 4, false, 31},
};
// The time program's 110 fields, written out group by group from the layout table.
std::vector<Zeile> zeitprogramm_Parameter()
{
    // The groups fill 35 + 30 + 30 + 60 + 15 + 15 = 185 bytes. They lie one behind the other, so a
    // program's fields are spread over all groups.
    std::vector<Zeile> z;
    const char* tage[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    // Index = 7 * program + day, both from 0 and with Sunday as day 0. Monday of program 2 is 7 +
    // 1 = 8, with id 10264.
    for (int n = 0; n < 35; ++n)
        z.push_back({uint32_t(10256 + n), tage[n % 7], nullptr, 25, 1, true, n});
    // In this and the following groups k = 3 * program + window, both from 0. Program 1, window 2
    // is k = 1: parameter 36, id 10292, offset 37.
    for (int k = 0; k < 15; ++k)
        z.push_back({uint32_t(10291 + k), "Beginn", nullptr, 26, 2, true, 35 + 2 * k});
    for (int k = 0; k < 15; ++k)
        z.push_back({uint32_t(10306 + k), "Ende", nullptr, 26, 2, true, 65 + 2 * k});
    // The first group of four-byte fields, and signed. Program 5, window 3 is k = 14: parameter
    // 79, id 10335, offset 95 + 56 = 151.
    for (int k = 0; k < 15; ++k)
        z.push_back({uint32_t(10321 + k), "Wert 1", nullptr, 148, 4, false, 95 + 4 * k});
    for (int k = 0; k < 15; ++k)
        z.push_back({uint32_t(10336 + k), "Verknüpfung", nullptr, 41, 1, true, 155 + k});
    // The last row is parameter 109 at offset 184, the final byte of the area.
    for (int k = 0; k < 15; ++k)
        z.push_back({uint32_t(10351 + k), "Ausgänge", nullptr, 4105, 1, true, 170 + k});
    return z;
}
}  // namespace

// Reads an input built by hand, so the lists are seen as the constructor leaves them, before any
// evaluation. The 40 pattern bytes cover the 34 bytes of the area.
TEST_F(IOModell, InputListAndReads)
{
    // Input 2 of a type-142 controller: the pattern over its parameter area.
    lade(142, 0, muster_Zeile(EIN_SATZ + 2 * 128 + PARAM, 40));
    auto m = modell<ReglerModell_142>();
    Vantrel_IN e(m.get(), 2);
    EXPECT_EQ(e.get_Nummer(), 2);
    // The image gives this record no name, and nothing has been evaluated yet, so the name is
    // empty here.
    EXPECT_EQ(e.get_Name(), "");
    EXPECT_EQ(e.fkt_id, -1);
    pruefe_Liste(e.parameter, EINGANG_PARAMETER);
    pruefe_Liste(e.werte, EINGANG_WERTE);
    EXPECT_EQ(e.ergebnisse.GetCount(), 0u);
    pruefe_Lesen(e, EINGANG_PARAMETER);
    // Known addresses: parameter 11 at 24158, parameter 3 signed.
    EXPECT_EQ(e.get_parameter_from_dat(11), aus_Muster(24158 - (EIN_SATZ + 2 * 128 + PARAM), 4, true));
    // Record offset 70 is parameter offset 6, the signed "Sensorkorrektur". All bits set must come
    // back as -1 and not as 65535.
    lade(142, 0, wxString::Format("u16 %d 0xFFFF\n", EIN_SATZ + 2 * 128 + 70));  // input 2, record offset 70
    auto m2 = modell<ReglerModell_142>();
    Vantrel_IN e2(m2.get(), 2);
    EXPECT_EQ(e2.get_parameter_from_dat(3), -1);
}

// The same record number lies at different addresses for the two device types, so the model's type
// must decide where a read goes.
TEST_F(IOModell, ExternalInputListAndTypeSpecificAddresses)
{
    // External input 0 of a type-146 controller and 8 of a type-142 controller.
    lade(146, 0, muster_Zeile(EXT_146 + PARAM, 16));
    auto m = modell<ReglerModell_146>();
    Vantrel_EXT_IN e(m.get(), 0);
    pruefe_Liste(e.parameter, EXT_PARAMETER);
    pruefe_Liste(e.werte, EXT_WERTE);
    pruefe_Lesen(e, EXT_PARAMETER);
    // Both addresses come from 25776 + 64 = 25840: offset 9 is the unsigned 16-bit "CAN-Bus
    // Timeout", offset 5 the signed "Sensorkorrektur".
    lade(146, 0, "u16 25849 0xBEEF\nu32 25845 0xFFFFFFFE\n");
    auto m2 = modell<ReglerModell_146>();
    Vantrel_EXT_IN e2(m2.get(), 0);
    EXPECT_EQ(e2.get_parameter_from_dat(6), 0xBEEF);
    EXPECT_EQ(e2.get_parameter_from_dat(5), -2);  // signed 32 bits at the unaligned offset 69

    // 26160 is record 8 of type 142 (25520 + 8 * 80). The second line then overwrites the first
    // pattern byte, 0x91, with 0x42, so the order of the two lines matters.
    lade(142, 0, muster_Zeile(26160 + PARAM, 16) + "u8 26224 0x42\n");
    auto m3 = modell<ReglerModell_142>();
    Vantrel_EXT_IN e3(m3.get(), 8);
    EXPECT_EQ(e3.get_parameter_from_dat(0), 0x42);  // the source byte of record 8 at 26224
    // Starts at 1, because the byte of parameter 0 no longer holds the pattern.
    for (size_t i = 1; i < EXT_PARAMETER.size(); ++i)
        EXPECT_EQ(e3.get_parameter_from_dat(static_cast<unsigned>(i)),
                  aus_Muster(EXT_PARAMETER[i].offset, EXT_PARAMETER[i].groesse, EXT_PARAMETER[i].vorzeichenlos));
    // The same external input read on a type-146 layout sees another record.
    lade(146, 0, "u8 26224 0x42\n");
    auto m4 = modell<ReglerModell_146>();
    Vantrel_EXT_IN e4(m4.get(), 8);
    // For type 146 the source byte of record 8 is at 25776 + 640 + 64 = 26480. The byte written at
    // 26224 falls into record 5 there, and the one read was left at 0.
    EXPECT_EQ(e4.get_parameter_from_dat(0), 0);
}

// Output 3 has its parameter area at 24576 + 384 + 64 = 25024; the 40 pattern bytes cover its 37.
TEST_F(IOModell, OutputListAndReads)
{
    lade(142, 0, muster_Zeile(AUS_SATZ + 3 * 128 + PARAM, 40));
    auto m = modell<ReglerModell_142>();
    Vantrel_OUT a(m.get(), 3);
    pruefe_Liste(a.parameter, AUSGANG_PARAMETER);
    pruefe_Liste(a.werte, AUSGANG_WERTE);
    pruefe_Lesen(a, AUSGANG_PARAMETER);
    // Parameter 10 of output 3: 32 bits at 25057.
    EXPECT_EQ(a.get_parameter_from_dat(10), aus_Muster(25057 - (AUS_SATZ + 3 * 128 + PARAM), 4, true));
}

TEST_F(IOModell, TimeFunctionListsAndReads)
{
    // Three separate patterns, each starting again at muster(0), because the offsets of each
    // function count from its own area. The lengths 188, 8 and 36 cover areas of 185, 6 and 35
    // bytes.
    lade(142, 0,
         muster_Zeile(P_SATZ + PARAM, 188) + muster_Zeile(P_SATZ + 1024 + PARAM, 8) +
             muster_Zeile(P_SATZ + 2048 + PARAM, 36));
    auto m = modell<ReglerModell_142>();
    Vantrel_P_FKT_Zeitprogramm z(m.get(), 48);
    Vantrel_P_FKT_Timer t(m.get(), 49);
    Vantrel_P_FKT_Zuordn__freier_Ausg_ f(m.get(), 50);
    const std::vector<Zeile> zp = zeitprogramm_Parameter();
    pruefe_Liste(z.parameter, zp);
    pruefe_Liste(t.parameter, TIMER_PARAMETER);
    pruefe_Liste(f.parameter, ZUORDNUNG_PARAMETER);
    // The casts give the loop's braced list one element type; three different pointer types would
    // not compile.
    for (Vantrel_FKT* fkt : {static_cast<Vantrel_FKT*>(&z), static_cast<Vantrel_FKT*>(&t), static_cast<Vantrel_FKT*>(&f)}) {
        EXPECT_EQ(fkt->werte.GetCount(), 0u);
        EXPECT_EQ(fkt->ergebnisse.GetCount(), 0u);
        EXPECT_EQ(fkt->get_Name(), "");  // named by the evaluation, not the constructor
    }
    pruefe_Lesen(z, zp);
    pruefe_Lesen(t, TIMER_PARAMETER);
    pruefe_Lesen(f, ZUORDNUNG_PARAMETER);
    // Known values, by image address.
    EXPECT_EQ(z.get_parameter_from_dat(8), aus_Muster(8, 1, true));         // Monday, program 2
    // 1344 is the start of the time program's parameter area (1280 + 64), so the first "Beginn"
    // lies at 1379.
    EXPECT_EQ(z.get_parameter_from_dat(35), aus_Muster(1379 - 1344, 2, true));
    // "Wert 1" of program 5, window 3, the last of the 15 values and a signed one.
    EXPECT_EQ(z.get_parameter_from_dat(79), aus_Muster(151, 4, false));
    EXPECT_EQ(z.get_parameter_from_dat(109), aus_Muster(1528 - 1344, 1, true));
    EXPECT_EQ(t.get_parameter_from_dat(3), aus_Muster(2372 - 2368, 2, true));
    EXPECT_EQ(t.get_parameter_from_dat(1), aus_Muster(2369 - 2368, 1, true));
    // 3392 is the parameter area of function 50 (3328 + 64). The first link follows the seven
    // output bytes directly and is not aligned.
    EXPECT_EQ(f.get_parameter_from_dat(7), aus_Muster(3399 - 3392, 4, false));
    EXPECT_EQ(f.get_parameter_from_dat(6), aus_Muster(3398 - 3392, 1, true));
}

// ---- names of inputs, outputs and external inputs ----

TEST_F(IOModell, NamesFromRecordsTranslatedWhenDefault)
{
    hvtest::TestCatalog katalog("vantrel", {{"Fühler 1", "Probe 1"},
                                            {"Ausgang 1", "Output 1"},
                                            {"Externer Eingang", "External input"}});
    ASSERT_TRUE(katalog.ok());
    // 34 letters take 68 bytes in UTF-16, so the text runs 10 bytes past the name field into the
    // parameter area. The name read back must stop at the 29 units that fit.
    const wxString lang(29 + 5, 'N');  // longer than the 58 name bytes of a record
    lade(146, 0,
         // inputs: default name translated; stored name kept; default name without a
         // translation kept; non-ASCII UTF-16LE; a name that runs into the parameters.
         name(EIN_SATZ, 0, "Fühler 1") + name(EIN_SATZ + 128, 1, "Fühler 1") +
             name(EIN_SATZ + 256, 0, "Kollektor Süd") + name(EIN_SATZ + 384, 1, "Größe ÄÖÜ € Ω") +
             name(EIN_SATZ + 512, 1, lang.utf8_str()) +
             // outputs 0 (default) and 6 (the last of type 146)
             name(AUS_SATZ, 0, "Ausgang 1") + name(AUS_SATZ + 6 * 128, 1, "Pumpe 7") +
             // external inputs 0 (default) and 8, at the type-146 addresses
             name(EXT_146, 0, "Externer Eingang") + name(EXT_146 + 8 * 80, 1, "Außen"));
    auto m = modell<ReglerModell_146>();
    ASSERT_TRUE(m->load_Modell());
    EXPECT_EQ(m->get_Eingang(0)->get_Name(), "Probe 1");
    // Same text as input 0 and also in the catalog, but flag 1 keeps it from being translated.
    EXPECT_EQ(m->get_Eingang(1)->get_Name(), U("Fühler 1"));
    EXPECT_EQ(m->get_Eingang(2)->get_Name(), U("Kollektor Süd"));
    EXPECT_EQ(m->get_Eingang(3)->get_Name(), U("Größe ÄÖÜ € Ω"));
    EXPECT_EQ(m->get_Eingang(4)->get_Name(), wxString(29, 'N'));  // bounded by the record's name field
    EXPECT_EQ(m->get_Eingang(5)->get_Name(), "");
    // Both device types have inputs 0 to 5; the accessor answers a number past the end with null.
    EXPECT_EQ(m->get_Eingang(6), nullptr);
    EXPECT_EQ(m->get_Ausgang(0)->get_Name(), "Output 1");
    EXPECT_EQ(m->get_Ausgang(6)->get_Name(), "Pumpe 7");
    EXPECT_EQ(m->get_Ausgang(7), nullptr);
    EXPECT_EQ(m->get_EXT_Eingang(0)->get_Name(), "External input");
    EXPECT_EQ(m->get_EXT_Eingang(8)->get_Name(), U("Außen"));
    EXPECT_EQ(m->get_EXT_Eingang(9), nullptr);
    // Type 142 has five outputs, and its external inputs lie elsewhere.
    lade(142, 0, name(EXT_142 + 8 * 80, 1, "Außen"));
    auto n = modell<ReglerModell_142>();
    ASSERT_TRUE(n->load_Modell());
    EXPECT_NE(n->get_Ausgang(4), nullptr);
    EXPECT_EQ(n->get_Ausgang(5), nullptr);
    EXPECT_EQ(n->get_EXT_Eingang(8)->get_Name(), U("Außen"));
}

// ---- evaluation and tree items of inputs, external inputs and outputs ----

TEST_F(IOModell, InputsOfferedBySensorType)
{
    // The six sensor types stand for the branches of the evaluation: 0 is not offered, 6 offers
    // "Fixwert", 7 and 8 offer no parameter, and 1 and 255 offer "Sensorkorrektur".
    lade(142, 0,
         namen_je_Satz(EIN_SATZ, 128, {"E1", "E2", "E3", "E4", "E5", "E6"}) +
             bytes_je_Satz(EIN_SATZ, 128, PARAM, {0, 6, 7, 8, 1, 255}));
    auto m = modell<ReglerModell_142>();
    ASSERT_TRUE(m->load_Modell());
    ASSERT_TRUE(m->add_to_Trees());
    // The number in brackets is the image of the node, and two spaces of indent stand for one
    // level.
    const wxString soll = U("E2 [3]\n"
                            "  Bezeichnung [5]\n"
                            "  Wert [5]\n"
                            "  Fixwert [3]\n"
                            "E3 [3]\n"
                            "  Bezeichnung [5]\n"
                            "  Wert [5]\n"
                            "E4 [3]\n"
                            "  Bezeichnung [5]\n"
                            "  Wert [5]\n"
                            "E5 [3]\n"
                            "  Bezeichnung [5]\n"
                            "  Wert [5]\n"
                            "  Sensorkorrektur [3]\n"
                            "E6 [3]\n"
                            "  Bezeichnung [5]\n"
                            "  Wert [5]\n"
                            "  Sensorkorrektur [3]\n");
    for (RecordingTree* t : {&t0, &t2, &t3}) {
        const long knoten = t->find_path({"Anlage", U("Eingänge")});
        ASSERT_NE(knoten, 0);
        EXPECT_EQ(t->item(knoten).image, 14);
        EXPECT_TRUE(t->item(knoten).bold);
        EXPECT_EQ(S(t->outline(knoten)), S(soll));
    }
    EXPECT_TRUE(t1.items().empty());
    EXPECT_TRUE(t4.items().empty());
    // Sensor type 0: the node was added and removed again.
    const long eingaenge = t0.find_path({"Anlage", U("Eingänge")});
    // The raw item list also keeps deleted nodes, which the outline leaves out. That is how the
    // test sees that E1 was added first and then taken away.
    std::vector<wxString> alle;
    for (const auto& it : t0.items())
        if (it.parent == eingaenge)
            alle.push_back(it.text + (it.deleted ? " (deleted)" : ""));
    EXPECT_EQ(alle, (std::vector<wxString>{"E1 (deleted)", "E2", "E3", "E4", "E5", "E6"}));
    // The prototypes: bus index = record id, sub-index = input index.
    const auto& wert = t3.item(t3.find_path({"Anlage", U("Eingänge"), "E5", "Wert"}));
    // 0x2050 is 8272, the id of "Wert"; the sub-index 4 is the zero-based number of E5.
    EXPECT_EQ(wert.prototype.can_index, 0x2050);
    EXPECT_EQ(wert.prototype.can_subindex, 4);
    EXPECT_EQ(wert.prototype.can_knoten, 5);
    // 10 is expected for values that are only displayed; settable ones, such as the
    // "Sensorkorrektur" below, have 0.
    EXPECT_EQ(wert.prototype.sperre, 10);
    EXPECT_EQ(wert.prototype.bezeichnung, "Anlage: E5 Wert");
    const auto& korr = t2.item(t2.find_path({"Anlage", U("Eingänge"), "E6", "Sensorkorrektur"}));
    EXPECT_EQ(korr.prototype.can_index, 0x2013);
    EXPECT_EQ(korr.prototype.can_subindex, 5);
    EXPECT_EQ(korr.prototype.sperre, 0);
    // The sample text comes from t2 itself, which was built with "XXX".
    EXPECT_EQ(korr.prototype.text, "XXX");
    // Flags: "Sensor" never active; 9 and 10 behave like the other types.
    lade(142, 0, bytes_je_Satz(EIN_SATZ, 128, PARAM, {9, 10, 6, 7, 0, 2}));
    auto n = modell<ReglerModell_142>();
    ASSERT_TRUE(n->load_Modell());
    // One entry per input, in the order of the types 9, 10, 6, 7, 0 and 2. Index 3 is
    // "Sensorkorrektur" and 5 is "Fixwert"; type 7 and type 0 both give an empty list, but for
    // type 7 the two values are still offered.
    const std::vector<std::vector<size_t>> soll_aktiv = {{3}, {3}, {5}, {}, {}, {3}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(aktive(n->get_Eingang(i)->parameter), soll_aktiv[static_cast<size_t>(i)]);
        EXPECT_EQ(aktive(n->get_Eingang(i)->werte).size(), i == 4 ? 0u : 2u);
        // Only the input with sensor type 0 keeps this flag, since the evaluation clears it where
        // it activates the values.
        EXPECT_EQ(n->get_Eingang(i)->werte[0].wert_parameter, i == 4);
    }
}

// The evaluation relies on fixed indices into the list, so it checks the count first and stops on
// a mismatch.
TEST_F(IOModell, InputWithWrongListOffersNothing)
{
    lade(142, 0, bytes_je_Satz(EIN_SATZ, 128, PARAM, {1}));
    auto m = modell<ReglerModell_142>();
    Vantrel_IN e(m.get(), 0);
    e.parameter.Clear();
    e.parameter.Add(FKT_Parameter(0x2010, "Sensor", "", 0xC9));
    // Has to exist before the call below, so that the assertion raised there is caught and
    // counted.
    hvtest::ExpectAssert erwartet;
    EXPECT_FALSE(e.evaluate_parameter());
    EXPECT_EQ(erwartet.seen(), 1);
    EXPECT_TRUE(erwartet.last_message().Contains("check_parametercount"));
    // The values stay inactive too: the count check comes before anything is activated.
    EXPECT_TRUE(aktive(e.werte).empty());
}

// Source 1 offers "Sensorkorrektur", 2 and 3 offer only the two values, and 0, 4 and 255 offer
// nothing. Unlike an input's sensor type, an unknown source is treated as unused.
TEST_F(IOModell, ExternalInputsOfferedBySource)
{
    lade(142, 0,
         namen_je_Satz(EXT_142, 80, {"X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8", "X9"}) +
             bytes_je_Satz(EXT_142, 80, PARAM, {0, 1, 2, 3, 4, 255, 3, 0, 1}));
    auto m = modell<ReglerModell_142>();
    ASSERT_TRUE(m->load_Modell());
    ASSERT_TRUE(m->add_to_Trees());
    const wxString soll = U("X2 [3]\n"
                            "  Bezeichnung [5]\n"
                            "  Wert [5]\n"
                            "  Sensorkorrektur [3]\n"
                            "X3 [3]\n"
                            "  Bezeichnung [5]\n"
                            "  Wert [5]\n"
                            "X4 [3]\n"
                            "  Bezeichnung [5]\n"
                            "  Wert [5]\n"
                            "X7 [3]\n"
                            "  Bezeichnung [5]\n"
                            "  Wert [5]\n"
                            "X9 [3]\n"
                            "  Bezeichnung [5]\n"
                            "  Wert [5]\n"
                            "  Sensorkorrektur [3]\n");
    for (RecordingTree* t : {&t0, &t2, &t3}) {
        const long knoten = t->find_path({"Anlage", U("EXT-Eingänge")});
        ASSERT_NE(knoten, 0);
        EXPECT_EQ(t->item(knoten).image, 14);
        EXPECT_EQ(S(t->outline(knoten)), S(soll));
    }
    const auto& korr = t0.item(t0.find_path({"Anlage", U("EXT-Eingänge"), "X9", "Sensorkorrektur"}));
    EXPECT_EQ(korr.prototype.can_index, 0x2115);
    EXPECT_EQ(korr.prototype.can_subindex, 8);
    EXPECT_EQ(korr.prototype.dev_id, 142);
    // The number handed over by modell(), so an item can be traced to its data file.
    EXPECT_EQ(korr.prototype.dat_numb, 3);
    for (int k = 0; k < 9; ++k)
        EXPECT_FALSE(m->get_EXT_Eingang(k)->parameter[0].aktiv);
}

TEST_F(IOModell, OutputsOfferedWithSpeedStepOnTheLastTwo)
{
    // Output texts in list order. A value with a text of its own is shown as name, " - " and text.
    const wxString einfach = U("  Ausgangsstatus [5]\n"
                               "  Betriebsstunden [5]\n"
                               "  Betriebsstunden - Vortag [5]\n"
                               "  Betriebsstunden - heute [5]\n"
                               "  Impulse [5]\n"
                               "  Impulse - Vortag [5]\n"
                               "  Impulse - heute [5]\n"
                               "  Bezeichnung [5]\n"
                               "  Modus [3]\n");
    const wxString mit_stufe = U("  Ausgangsstatus [5]\n"
                                 "  Drehzahlstufe [3]\n"
                                 "  Betriebsstunden [5]\n"
                                 "  Betriebsstunden - Vortag [5]\n"
                                 "  Betriebsstunden - heute [5]\n"
                                 "  Impulse [5]\n"
                                 "  Impulse - Vortag [5]\n"
                                 "  Impulse - heute [5]\n"
                                 "  Bezeichnung [5]\n"
                                 "  Modus [3]\n");
    // One row per device type. erste_stufe counts from 0: type 142 has the speed step on A4 and
    // A5, type 146 on A6 and A7.
    struct Fall
    {
        int geraet;
        int anzahl;
        int erste_stufe;
    };
    for (const Fall& f : {Fall{142, 5, 3}, Fall{146, 7, 5}}) {
        SCOPED_TRACE(f.geraet);
        neue_Baeume();
        std::vector<const char*> namen = {"A1", "A2", "A3", "A4", "A5", "A6", "A7"};
        // Cut to the real number of outputs, because behind the fifth record of type 142 lies
        // other data, such as the CAN node byte at 25264.
        namen.resize(static_cast<size_t>(f.anzahl));
        // Stored data make no difference to outputs.
        lade(f.geraet, 0, namen_je_Satz(AUS_SATZ, 128, namen) + muster_Zeile(AUS_SATZ + PARAM, 40));
        // Held through the common base, so one set of checks serves both device types.
        std::unique_ptr<ReglerModell_Fest> regler;
        if (f.geraet == 142)
            regler = std::make_unique<ReglerModell_142>(dat.get(), baeume, "Anlage", 3);
        else
            regler = std::make_unique<ReglerModell_146>(dat.get(), baeume, "Anlage", 3);
        ASSERT_TRUE(regler->load_Modell());
        ASSERT_TRUE(regler->add_to_Trees());
        // The expected outline is put together per output, and the first number with a speed step
        // decides which block is used.
        wxString soll;
        for (int j = 0; j < f.anzahl; ++j)
            soll += wxString::Format("A%d [3]\n", j + 1) + (j >= f.erste_stufe ? mit_stufe : einfach);
        const long knoten = t0.find_path({"Anlage", U("Ausgänge")});
        ASSERT_NE(knoten, 0);
        EXPECT_EQ(t0.item(knoten).image, 15);
        EXPECT_TRUE(t0.item(knoten).bold);
        EXPECT_EQ(S(t0.outline(knoten)), S(soll));
        // The speed step is a settable value; the others are fixed.
        const auto& stufe = t0.item(t0.find_path({"Anlage", U("Ausgänge"), wxString::Format("A%d", f.anzahl),
                                                  "Drehzahlstufe"}));
        EXPECT_EQ(stufe.prototype.sperre, 0);
        EXPECT_EQ(stufe.prototype.can_index, 0x20D1);
        // Zero-based number of the last output: 4 for type 142 and 6 for type 146.
        EXPECT_EQ(stufe.prototype.can_subindex, f.anzahl - 1);
        const auto& heute = t0.item(t0.find_path({"Anlage", U("Ausgänge"), "A1", "Impulse - heute"}));
        EXPECT_EQ(heute.prototype.can_index, 0x20D9);
        EXPECT_EQ(heute.prototype.sperre, 10);
        EXPECT_EQ(heute.prototype.bezeichnung, "Anlage: A1 Impulse - heute");
        // Parameter flags and texts: only "Modus" active; counters read-only.
        const Vantrel_FKT* a = regler->get_Ausgang(0);
        // Index 0 is "Modus". The counters are not offered as parameters; the tree shows them
        // through the values instead.
        EXPECT_EQ(aktive(a->parameter), std::vector<size_t>{0});
        EXPECT_EQ(a->parameter[4].text, "heute");
        EXPECT_EQ(a->parameter[6].text, "Vortag");
        EXPECT_FALSE(a->parameter[2].wert_parameter);
        EXPECT_TRUE(a->parameter[9].wert_parameter);  // the second "Zählstand seit" is not touched
        // Entries 5 and 6 are the fourth and fifth "Betriebsstunden" (ids 8405 and 8406), which
        // are not offered.
        EXPECT_FALSE(a->werte[5].aktiv);
        EXPECT_FALSE(a->werte[6].aktiv);
    }
}

TEST_F(IOModell, OutputTextsTranslated)
{
    // Name and text are looked up one by one and joined afterwards, so "Pulses - previous day"
    // needs no entry of its own, and a name without a translation can stand beside a translated
    // text.
    hvtest::TestCatalog katalog("vantrel", {{"Vortag", "previous day"}, {"Impulse", "Pulses"}, {"Ausgänge", "Outputs"}});
    ASSERT_TRUE(katalog.ok());
    lade(142, 0, namen_je_Satz(AUS_SATZ, 128, {"A1"}));
    auto m = modell<ReglerModell_142>();
    ASSERT_TRUE(m->load_Modell());
    ASSERT_TRUE(m->add_to_Trees());
    // "heute" has no translation in this catalog: the German word stays.
    EXPECT_EQ(t0.child_texts(t0.find_path({"Anlage", "Outputs", "A1"})),
              (std::vector<wxString>{"Ausgangsstatus", "Betriebsstunden", "Betriebsstunden - previous day",
                                     "Betriebsstunden - heute", "Pulses", "Pulses - previous day", "Pulses - heute",
                                     "Bezeichnung", "Modus"}));
}

// ---- the whole controller ----

TEST_F(IOModell, ControllerOutlineAndVersionRefusal)
{
    hvtest::TestCatalog katalog("vantrel", {{"Eingänge", "Inputs"},
                                            {"EXT-Eingänge", "External inputs"},
                                            {"Funktionen", "Functions"},
                                            {"Ausgänge", "Outputs"},
                                            {"Timer", "Timer"},
                                            {"Laufzeit", "Run time"},
                                            {"Pausenzeit", "Pause"}});
    ASSERT_TRUE(katalog.ok());
    // Only E6 gets a sensor type that is offered. The sources of the external inputs are 0, so
    // that group has no children.
    lade(146, 16,
         namen_je_Satz(EIN_SATZ, 128, {"E1", "E2", "E3", "E4", "E5", "E6"}) +
             bytes_je_Satz(EIN_SATZ, 128, PARAM, {0, 0, 0, 0, 0, 6}) + bytes_je_Satz(EXT_146, 80, PARAM, {0}));
    auto m = modell<ReglerModell_146>();
    ASSERT_TRUE(m->load_Modell());
    EXPECT_EQ(m->get_CAN_Knoten(), 5);
    ASSERT_TRUE(m->add_to_Trees());
    const long anlage = t0.find_path({"Anlage"});
    ASSERT_NE(anlage, 0);
    EXPECT_EQ(t0.item(anlage).image, 26);
    EXPECT_TRUE(t0.item(anlage).bold);
    EXPECT_EQ(t0.item(anlage).prototype.art, Wert_Vorlage::DATEI);
    // A group node stays even when nothing below it is offered, as "External inputs" shows; nodes
    // of single inputs or functions are removed when empty.
    EXPECT_EQ(t0.child_texts(anlage), (std::vector<wxString>{"Inputs", "External inputs", "Functions", "Outputs"}));
    // Program number 16: below 800, so the timer is there; the time program groups
    // under its own name; the free-output assignment shows nothing.
    const long fkt = t0.find_path({"Anlage", "Functions"});
    EXPECT_EQ(t0.item(fkt).image, 17);
    EXPECT_TRUE(t0.item(fkt).bold);
    EXPECT_EQ(t0.child_texts(fkt), (std::vector<wxString>{"Zeitprogramm", "Timer"}));
    EXPECT_EQ(S(t0.outline(t0.find_path({"Anlage", "Functions", "Timer"}))), S("Run time [3]\nPause [3]\n"));
    EXPECT_EQ(S(t0.outline(t0.find_path({"Anlage", "Inputs"}))),
              S("E6 [3]\n  Bezeichnung [5]\n  Wert [5]\n  Fixwert [3]\n"));
    // find_path skips deleted nodes, and the group itself is still found, just without children.
    EXPECT_TRUE(t0.child_texts(t0.find_path({"Anlage", "External inputs"})).empty());
    // The same in every tree that takes functions; nothing in the others.
    EXPECT_EQ(S(t2.outline()), S(t0.outline()));
    EXPECT_EQ(S(t3.outline()), S(t0.outline()));
    EXPECT_TRUE(t1.items().empty());
    EXPECT_TRUE(t4.items().empty());

    // A version word of 8 or more is refused.
    for (int version : {8, 9, 0xFFFF}) {
        SCOPED_TRACE(version);
        lade(wxString::Format("device 146\nversion %d\nu32 256 16\n", version));
        auto alt = modell<ReglerModell_146>();
        EXPECT_FALSE(alt->load_Modell());
        // A refused load must leave no half-built model: neither the program nor the functions
        // exist, and the problem text names the version.
        EXPECT_EQ(alt->get_Programm(), nullptr);
        EXPECT_EQ(alt->get_Funktion(48), nullptr);
        EXPECT_EQ(alt->get_Problem(),
                  wxString::Format(wxString::FromUTF8("Die Version %u der Funktionsdaten wird nicht unterstützt."), unsigned(version)));
    }
    // Version 7 is the highest one accepted. The image has no CAN node line, and the load succeeds
    // all the same.
    lade("device 142\nversion 7\nu32 256 16\n");
    EXPECT_TRUE(modell<ReglerModell_142>()->load_Modell());
}

// ---- time program: evaluation ----

TEST_F(IOModell, TimeProgramActiveFieldsByProgramNumber)
{
    using Z = Vantrel_P_FKT_Zeitprogramm;
    // werte is always 3 * programme_mit_wert, one for each window. Keeping both in the table
    // guards against a slip in either.
    struct Fall
    {
        int32_t n;
        int werte;              // active "Wert 1" parameters
        int programme_mit_wert; // programs 1 to x have them
    };
    // The rows sit on the edges of the ranges: 690 to 695 and 698 to 703 have values in programs 1
    // to 3, and from 800 on all five programs have them. 689, 696, 697, 704 and 799 must have
    // none.
    const Fall faelle[] = {{0, 0, 0},     {688, 0, 0},   {689, 0, 0},   {690, 9, 3},   {695, 9, 3},  {696, 0, 0},
                           {697, 0, 0},   {698, 9, 3},   {703, 9, 3},   {704, 0, 0},   {799, 0, 0},  {800, 15, 5},
                           {815, 15, 5},  {1024, 15, 5}, {687, 0, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        lade(142, f.n);
        auto m = modell<ReglerModell_142>();
        // Creates the functions without the rest of load_Modell, so the evaluation can be called
        // and its result checked here.
        m->set_FKT();
        Vantrel_FKT* z = m->get_Funktion(48);
        ASSERT_NE(z, nullptr);
        EXPECT_TRUE(z->evaluate_parameter());
        EXPECT_EQ(z->get_Name(), "Zeitprogramm");
        std::vector<size_t> soll;
        // Weekdays (35), starts (15) and ends (15) are active for each program number in the
        // table.
        for (int i = 0; i < 65; ++i)
            soll.push_back(static_cast<size_t>(i));
        // The index runs by program and then by window, which gives ascending numbers as aktive()
        // returns them. For three programs these are 65 to 73.
        for (int p = 0; p < f.programme_mit_wert; ++p)
            for (int w = 0; w < 3; ++w)
                soll.push_back(static_cast<size_t>(Z::wert(p, w)));
        EXPECT_EQ(aktive(z->parameter), soll);
        EXPECT_EQ(static_cast<int>(soll.size()), 65 + f.werte);
    }
    // The name is set even when the list check fails.
    lade(142, 0);
    auto m = modell<ReglerModell_142>();
    Vantrel_P_FKT_Zeitprogramm z(m.get(), 48);
    // An empty list fails the count check. The name must be set before that check, as the last
    // line of the test shows.
    z.parameter.Clear();
    hvtest::ExpectAssert erwartet;
    EXPECT_FALSE(z.evaluate_parameter());
    EXPECT_EQ(erwartet.seen(), 1);
    EXPECT_EQ(z.get_Name(), "Zeitprogramm");
}

// ---- time program: tree items ----

namespace {
// The expected outline of one program node (its header line and the items below it).
wxString programm_Block(int nr, bool mit_wert, int einzug)
{
    // The indent applies to the header line; days and windows get two spaces more and the fields
    // of a window four. programm_Block(4, false, 2) starts with "  Zeitprogramm 4 [17]".
    const wxString e(' ', static_cast<size_t>(einzug));
    wxString s = e + wxString::Format("Zeitprogramm %d [17]\n", nr);
    for (const char* tag : {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"})
        s += e + "  " + tag + " [25]\n";
    for (int w = 1; w <= 3; ++w) {
        s += e + wxString::Format("  Zeitfenster %d [17]\n", w);
        s += e + "    Beginn [3]\n" + e + "    Ende [3]\n";
        // The line is missing when the value switch is off or the group shows no values, even if
        // the parameter itself is active.
        if (mit_wert)
            s += e + "    Wert 1 [3]\n";
    }
    return s;
}
}  // namespace

TEST_F(IOModell, TimeProgramTreeOfOneProgram)
{
    // Written out once in full: program 1 under program number 800 with the value switch on.
    lade(142, 800, wxString::Format("u8 %d 1\n", MISCHER_SOLLWERTE));
    auto m = modell<ReglerModell_142>();
    ASSERT_TRUE(m->load_Modell());
    ASSERT_TRUE(m->add_to_Trees());
    // The group node takes the place of a plain "Zeitprogramm" node; the five programs hang below
    // it.
    const long gruppe = funktion("Zeitprogramm Heizkreis");
    ASSERT_NE(gruppe, 0);
    EXPECT_EQ(t0.item(gruppe).image, 17);
    EXPECT_FALSE(t0.item(gruppe).bold);
    EXPECT_EQ(S(t0.outline(t0.find_path({"Zeitprogramm 1"}, gruppe))),
              S("So [25]\nMo [25]\nDi [25]\nMi [25]\nDo [25]\nFr [25]\nSa [25]\n"
              "Zeitfenster 1 [17]\n  Beginn [3]\n  Ende [3]\n  Wert 1 [3]\n"
              "Zeitfenster 2 [17]\n  Beginn [3]\n  Ende [3]\n  Wert 1 [3]\n"
              "Zeitfenster 3 [17]\n  Beginn [3]\n  Ende [3]\n  Wert 1 [3]\n"));
    // Designations carry the new function name and the program and window texts.
    const auto& beginn = t2.item(t2.find_path({"Anlage", "Funktionen", "Zeitprogramm Heizkreis", "Zeitprogramm 1",
                                               "Zeitfenster 2", "Beginn"}));
    EXPECT_EQ(beginn.prototype.art, Wert_Vorlage::WERT);
    EXPECT_EQ(beginn.prototype.bezeichnung, "Anlage: Zeitprogramm Heizkreis Zeitprogramm 1 Zeitfenster 2 Beginn");
    // 10291 is the first "Beginn"; program 1, window 2 is the next one.
    EXPECT_EQ(beginn.prototype.can_index, 10292);
    EXPECT_EQ(beginn.prototype.can_subindex, 48);
    EXPECT_EQ(beginn.prototype.sperre, 0);
    const auto& wert = t0.item(t0.find_path({"Anlage", "Funktionen", "Zeitprogramm Heizkreis", "Zeitprogramm 5",
                                             "Zeitfenster 3", "Wert 1"}));
    // 10321 + 14, the value of the last window of the last program.
    EXPECT_EQ(wert.prototype.can_index, 10335);
    // Weekday switches are buttons of kind 3 whose second text is the designation.
    const auto& montag = t3.item(
        t3.find_path({"Anlage", "Funktionen", "Zeitprogramm Heizkreis", "Zeitprogramm 2", "Mo"}));
    EXPECT_EQ(montag.image, 25);
    EXPECT_EQ(montag.prototype.art, Wert_Vorlage::KNOPF);
    EXPECT_EQ(montag.prototype.knopfart, 3);
    // 10256 + 7 + 1: seven days of program 1, then Monday of program 2.
    EXPECT_EQ(montag.prototype.can_index, 10264);
    EXPECT_EQ(montag.prototype.bezeichnung, "Anlage: Zeitprogramm Heizkreis Zeitprogramm 2 Mo");
    EXPECT_EQ(montag.prototype.text2, montag.prototype.bezeichnung);
    EXPECT_EQ(montag.prototype.text, "Mo");
    // The extra texts stay on the parameters.
    const Vantrel_FKT* z = m->get_Funktion(48);
    EXPECT_EQ(z->get_Name(), "Zeitprogramm Heizkreis");
    // Filling the tree wrote this text to the parameter. A weekday gets the program only, a window
    // field the program and the window.
    EXPECT_EQ(z->parameter[8].zusatztext, "Zeitprogramm 2");
    EXPECT_EQ(z->parameter[Vantrel_P_FKT_Zeitprogramm::wert(0, 1)].zusatztext, "Zeitprogramm 1 Zeitfenster 2");
    // Link and outputs bytes are never offered.
    EXPECT_EQ(t0.find(U("Verknüpfung")), 0);
    // Searched below "Funktionen" only, because the controller's own group of outputs has the same
    // text.
    EXPECT_EQ(t0.find(U("Ausgänge"), t0.find_path({"Anlage", "Funktionen"})), 0);
}

// Shows how the program number splits the five programs into groups, and how the stored switch
// byte then decides whether a group that can show values does so.
TEST_F(IOModell, TimeProgramGroupsByProgramNumber)
{
    struct Gruppe
    {
        const char* text;
        int erster, letzter;  // shown numbers
        bool mit_wert;
    };
    struct Fall
    {
        int32_t n;
        // -1 takes the mixer function away altogether, and the value switch then counts as 0.
        int mischer;  // stored value switch; -1: no mixer function
        std::vector<Gruppe> gruppen;
        // The function takes over the group's text when one group holds all five programs. With
        // several groups it stays "Zeitprogramm".
        const char* name;  // the function's name afterwards
    };
    // A value shows only if the group allows it and the switch is not 0; 7 counts as on. At 690
    // nine value parameters are active, yet none appears even with the switch at 1. From 832 on,
    // groups for "Erzeuger", "Warmwasser" and the second "Heizkreis" show none either.
    const Fall faelle[] = {
        {0, 1, {{"Zeitprogramm", 1, 5, false}}, "Zeitprogramm"},
        {690, 1, {{"Zeitprogramm Gebäudetrockn.", 1, 5, false}}, "Zeitprogramm Gebäudetrockn."},
        {703, 0, {{"Zeitprogramm Gebäudetrockn.", 1, 5, false}}, "Zeitprogramm Gebäudetrockn."},
        {704, 1, {{"Zeitprogramm", 1, 5, false}}, "Zeitprogramm"},
        {800, 1, {{"Zeitprogramm Heizkreis", 1, 5, true}}, "Zeitprogramm Heizkreis"},
        {815, 0, {{"Zeitprogramm Heizkreis", 1, 5, false}}, "Zeitprogramm Heizkreis"},
        {816, 7, {{"Zeitprogramm", 1, 5, true}}, "Zeitprogramm"},
        {832, 1, {{"Zeitprogramm Heizkreis", 1, 3, true}, {"Zeitprogramm Erzeuger", 4, 5, false}}, "Zeitprogramm"},
        {896, 1, {{"Zeitprogramm Heizkreis", 1, 4, true}, {"Zeitprogramm Warmwasser", 5, 5, false}}, "Zeitprogramm"},
        {912,
         1,
         {{"Zeitprogramm Heizkreis", 1, 3, true},
          {"Zeitprogramm Warmwasser", 4, 4, false},
          {"Zeitprogramm Erzeuger", 5, 5, false}},
         "Zeitprogramm"},
        {943, 1, {{"Zeitprogramm Heizkreis", 1, 4, true}, {"Zeitprogramm Warmwasser", 5, 5, false}}, "Zeitprogramm"},
        {959, 1, {{"Zeitprogramm Heizkreis", 1, 4, true}, {"Zeitprogramm Warmwasser", 5, 5, false}}, "Zeitprogramm"},
        {960,
         1,
         {{"Zeitprogramm Heizkreis 1", 1, 2, true},
          {"Zeitprogramm Heizkreis 2", 3, 4, false},
          {"Zeitprogramm Warmwasser", 5, 5, false}},
         "Zeitprogramm"},
        {961,
         1,
         {{"Zeitprogramm Heizkreis 1", 1, 2, true},
          {"Zeitprogramm Heizkreis 2", 3, 4, false},
          {"Zeitprogramm Erzeuger", 5, 5, false}},
         "Zeitprogramm"},
        {975,
         -1,
         {{"Zeitprogramm Heizkreis 1", 1, 2, false},
          {"Zeitprogramm Heizkreis 2", 3, 4, false},
          {"Zeitprogramm Erzeuger", 5, 5, false}},
         "Zeitprogramm"},
        {976, 1, {{"Zeitprogramm", 1, 5, true}}, "Zeitprogramm"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        neue_Baeume();
        // Function 34 is registered again in each other round, because an earlier row may have
        // removed it, as 975 does before 976.
        if (f.mischer < 0)
            hvtest::RegistrationSnapshot::remove_functions(34, 34);
        else
            FKT_Registrierung<StubMischer>(FKT_Klassen::FUNKTION, {34});
        // Without a mixer the byte is still stored as 1, so the missing values prove that the
        // function's absence decides and not the data.
        lade(146, f.n, wxString::Format("u8 %d %d\n", MISCHER_SOLLWERTE, f.mischer < 0 ? 1 : f.mischer));
        auto m = modell<ReglerModell_146>();
        ASSERT_TRUE(m->load_Modell());
        ASSERT_TRUE(m->add_to_Trees());
        wxString soll;
        for (const Gruppe& g : f.gruppen) {
            soll += U(g.text) + " [17]\n";
            for (int p = g.erster; p <= g.letzter; ++p)
                soll += programm_Block(p, g.mit_wert, 2);
        }
        // The timer belongs to the outline up to program number 799, after the time program, as
        // functions are listed by number.
        if (f.n <= 799)
            soll += "Timer [17]\n  Laufzeit [3]\n  Pausenzeit [3]\n";
        EXPECT_EQ(S(t0.outline(t0.find_path({"Anlage", "Funktionen"}))), S(soll));
        EXPECT_EQ(m->get_Funktion(48)->get_Name(), U(f.name));
        EXPECT_EQ(S(t0.outline()), S(t2.outline()));
    }
}

TEST_F(IOModell, TimeProgramValueSwitchReadsOnlyAFullMixerList)
{
    FKT_Registrierung<KurzerMischer>(FKT_Klassen::FUNKTION, {34});
    lade(142, 800, wxString::Format("u8 %d 1\n", MISCHER_SOLLWERTE));
    auto m = modell<ReglerModell_142>();
    ASSERT_TRUE(m->load_Modell());
    auto* z = static_cast<Vantrel_P_FKT_Zeitprogramm*>(m->get_Funktion(48));
    // The stored byte is 1. A result of 0 shows that it was not read.
    EXPECT_EQ(z->get_Wertschalter(), 0);
    ASSERT_TRUE(m->add_to_Trees());
    EXPECT_EQ(t0.find("Wert 1"), 0);
    // With the stand-in of the real list, the stored byte decides.
    FKT_Registrierung<StubMischer>(FKT_Klassen::FUNKTION, {34});
    lade(142, 800, wxString::Format("u8 %d 0x80\n", MISCHER_SOLLWERTE));
    auto n = modell<ReglerModell_142>();
    ASSERT_TRUE(n->load_Modell());
    // The byte is read as unsigned: 0x80 gives 128 and not -128.
    EXPECT_EQ(static_cast<Vantrel_P_FKT_Zeitprogramm*>(n->get_Funktion(48))->get_Wertschalter(), 0x80);
}

TEST_F(IOModell, TimeProgramAddsNothingWithoutParentNodes)
{
    lade(142, 800);
    auto m = modell<ReglerModell_142>();
    ASSERT_TRUE(m->load_Modell());
    // Only tree 0 has a valid parent here. A default Katalogitem means that this tree gets
    // nothing, which the empty trees 2 and 3 confirm.
    Baumfeld<Katalogitem> eltern = {RecordingTree::id(RecordingTree::ROOT), {}, {}, {}, {}};
    ASSERT_TRUE(m->get_Funktion(48)->add_to_Trees(eltern, 17));
    EXPECT_EQ(t0.child_texts(RecordingTree::ROOT), std::vector<wxString>{"Zeitprogramm Heizkreis"});
    EXPECT_TRUE(t2.items().empty());
    EXPECT_TRUE(t3.items().empty());
    // A second call adds a second, equal set.
    ASSERT_TRUE(m->get_Funktion(48)->add_to_Trees(eltern, 17));
    // The function does not look for nodes it added before. A caller that wants a single set must
    // call it once or clear the tree first.
    EXPECT_EQ(t0.child_texts(RecordingTree::ROOT),
              (std::vector<wxString>{"Zeitprogramm Heizkreis", "Zeitprogramm Heizkreis"}));
}

TEST_F(IOModell, TimeProgramTextsTranslated)
{
    // "Zeitprogramm Heizkreis" is left out on purpose, so one group stays German beside a
    // translated one.
    hvtest::TestCatalog katalog("vantrel", {{"Zeitprogramm", "Time program"},
                                            {"Zeitfenster", "Time window"},
                                            {"Zeitprogramm Erzeuger", "Generator time program"},
                                            {"So", "Su"},
                                            {"Beginn", "Start"}});
    ASSERT_TRUE(katalog.ok());
    lade(142, 832, wxString::Format("u8 %d 1\n", MISCHER_SOLLWERTE));
    auto m = modell<ReglerModell_142>();
    ASSERT_TRUE(m->load_Modell());
    ASSERT_TRUE(m->add_to_Trees());
    EXPECT_EQ(t0.child_texts(t0.find_path({"Anlage", "Funktionen"})),
              (std::vector<wxString>{"Zeitprogramm Heizkreis", "Generator time program"}));
    // The number is appended after the translation: "Zeitprogramm" becomes "Time program" and the
    // 4 follows, so the catalog needs no entry per program.
    const long p4 = t0.find_path({"Anlage", "Funktionen", "Generator time program", "Time program 4"});
    ASSERT_NE(p4, 0);
    EXPECT_EQ(t0.child_texts(p4), (std::vector<wxString>{"Su", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "Time window 1",
                                                         "Time window 2", "Time window 3"}));
    const long start = t0.find_path({"Time window 1", "Start"}, p4);
    ASSERT_NE(start, 0);
    // Function name unchanged for 832: the evaluated "Zeitprogramm", translated.
    EXPECT_EQ(t0.item(start).prototype.bezeichnung, "Anlage: Time program Time program 4 Time window 1 Start");
}

// ---- timer and free-output assignment ----

TEST_F(IOModell, TimerOnlyBelow800)
{
    struct Fall
    {
        int32_t n;
        bool timer;
    };
    // 799 and 800 are the two sides of the limit.
    for (const Fall& f : {Fall{0, true}, Fall{799, true}, Fall{800, false}, Fall{815, false}, Fall{1024, false}}) {
        SCOPED_TRACE(f.n);
        lade(142, f.n);
        auto m = modell<ReglerModell_142>();
        ASSERT_TRUE(m->load_Modell());
        ASSERT_NE(m->get_Funktion(48), nullptr);
        ASSERT_NE(m->get_Funktion(50), nullptr);
        // From 800 on the timer is not just hidden, its object is not created. Code that asks for
        // function 49 must be ready for null.
        ASSERT_EQ(m->get_Funktion(49) != nullptr, f.timer);
        EXPECT_EQ(m->get_Funktion(50)->parameter.GetCount(), 14u);
        if (!f.timer)
            continue;
        const Vantrel_FKT* t = m->get_Funktion(49);
        EXPECT_EQ(t->get_Name(), "Timer");
        EXPECT_EQ(t->parameter.GetCount(), 4u);
        // "Laufzeit" and "Pausenzeit"; the link and outputs bytes in front of them are not
        // offered.
        EXPECT_EQ(aktive(t->parameter), (std::vector<size_t>{2, 3}));
    }
    // A program number with the top bit set is below 800 (signed comparison).
    lade("device 142\nversion 7\nu32 256 0x80000010\n");
    auto m = modell<ReglerModell_142>();
    {
        // No program class is registered for this number, and set_FKT raises an assertion over it.
        // The inner block limits the catching to that one call.
        hvtest::ExpectAssert keine_Programmklasse;
        m->set_FKT();
    }
    EXPECT_LT(m->get_Programmnummer(), 0);
    EXPECT_NE(m->get_Funktion(49), nullptr);
}

TEST_F(IOModell, TimerItemsAndPrototypes)
{
    // 2370 is the timer's parameter area (2304 + 64) plus offset 2, the unsigned 16-bit
    // "Laufzeit".
    lade(142, 48, "u16 2370 0xFFFF\n");
    auto m = modell<ReglerModell_142>();
    ASSERT_TRUE(m->load_Modell());
    ASSERT_TRUE(m->add_to_Trees());
    const long timer = funktion("Timer");
    ASSERT_NE(timer, 0);
    EXPECT_EQ(t0.item(timer).image, 17);
    EXPECT_FALSE(t0.item(timer).bold);
    EXPECT_EQ(S(t0.outline(timer, true)),
              S("Laufzeit [3] {Anlage: Timer Laufzeit}\nPausenzeit [3] {Anlage: Timer Pausenzeit}\n"));
    const auto& lauf = t0.item(t0.children(timer)[0]->id);
    // 0x2812 is 10258, the id of "Laufzeit"; the sub-index is the function number.
    EXPECT_EQ(lauf.prototype.can_index, 0x2812);
    EXPECT_EQ(lauf.prototype.can_subindex, 49);
    EXPECT_EQ(lauf.prototype.sperre, 0);
    EXPECT_EQ(m->get_Funktion(49)->get_parameter_from_dat(2), 0xFFFF);
    // The timer's list check.
    Vantrel_P_FKT_Timer t(m.get(), 49);
    // A fifth record makes the list too long. The check wants the exact count, so one too many
    // fails just like one too few.
    t.parameter.Add(FKT_Parameter(0x2814, "zu viel", "", 0x9));
    hvtest::ExpectAssert erwartet;
    EXPECT_FALSE(t.evaluate_parameter());
    EXPECT_EQ(t.get_Name(), "Timer");
    EXPECT_TRUE(aktive(t.parameter).empty());
}

// The function is created, evaluated and readable for each program number tried, yet no record
// becomes active and its node does not stay in the tree.
TEST_F(IOModell, FreeOutputAssignmentIsDeclaredButNeverOffered)
{
    hvtest::TestCatalog katalog("vantrel", {{"Zuordn. freier Ausg.", "Free outputs"}, {"Ausgang 3", "Output 3"}});
    ASSERT_TRUE(katalog.ok());
    for (int32_t n : {0, 799, 800, 1024}) {
        SCOPED_TRACE(n);
        neue_Baeume();
        lade(142, n, muster_Zeile(P_SATZ + 2048 + PARAM, 36));
        auto m = modell<ReglerModell_142>();
        ASSERT_TRUE(m->load_Modell());
        const Vantrel_FKT* f = m->get_Funktion(50);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->get_Name(), "Free outputs");
        ASSERT_EQ(f->parameter.GetCount(), 14u);
        EXPECT_TRUE(aktive(f->parameter).empty());
        EXPECT_EQ(f->parameter[2].name, "Free outputs");
        EXPECT_EQ(f->parameter[2].text, "Output 3");
        // Not in the catalog, so the German text stays while its neighbour is translated.
        EXPECT_EQ(f->parameter[3].text, "Ausgang 4");
        ASSERT_TRUE(m->add_to_Trees());
        // The node was added and removed again.
        bool gesehen = false;
        // Goes through the raw items, because find() passes over deleted nodes and could not tell
        // a removed node from one never added.
        for (const auto& it : t0.items())
            if (it.text == "Free outputs") {
                gesehen = true;
                EXPECT_TRUE(it.deleted);
            }
        EXPECT_TRUE(gesehen);
        EXPECT_EQ(t0.find("Free outputs"), 0);
        // Being inactive does not hinder reading: the last link at offset 31 still gives the
        // pattern value.
        EXPECT_EQ(m->get_Funktion(50)->get_parameter_from_dat(13), aus_Muster(31, 4, false));
    }
}

}  // namespace Vantrel_IO_test
