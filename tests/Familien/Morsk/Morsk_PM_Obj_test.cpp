// The controller record of the value-change button (type 9): rectangle, bus
// address with the local-host node, the option bytes as stored and the three
// numbers as single-precision floats, read alike with a decimal comma or point.
#include <gtest/gtest.h>
#include "Familien/Morsk/Morsk_Export.h"
#include "Anzeigeseite/morsk_satz_testhilfen.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Objekt/PM_Obj.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include <clocale>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace morsksatz;

// Reads the four bytes at the offset as an integer and copies the bits into the float. A pointer
// cast instead of the memcpy would break the aliasing rules of the language.
float f32(const AnzeigeElement& e, size_t at)
{
    const uint32_t bits = u32(e, at);
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

}  // namespace

TEST(Morsk_PM_Obj, RecordFieldsAtTheirOffsets)
{
    Lauf l;
    PM_Obj p;
    p.x_l = 300, p.y_o = -4, p.x_r = 350, p.y_u = 46;
    p.Sperre = 3;
    p.can_knoten = 0x105, p.can_subindex = 0x1FF, p.can_index = 0x12345;
    // Mode "Wert" with both options and limits: the record carries them raw.
    p.set_add = 1, p.raster = -1, p.rotate = 0x102, p.useMinMax = 3;
    p.Value = "0,5", p.Min = "-12.25", p.Max = "1e3";
    const AnzeigeElement e = l.satz(p);
    // All 192 bytes are compared, so a stray value behind the last number at offset 32 fails as
    // well. The lock level 3 has no place in the record: the bytes 12 to 15 are expected to be
    // zero.
    std::vector<uint8_t> erwartet(192, 0);
    // Little-endian fields: 300 is 0x012C and gives 2C 01, -4 gives FC FF. From offset 16 on the
    // values are cut to their field: node 0x105 leaves 05, subindex 0x1FF leaves FF, index 0x12345
    // leaves 45 23, raster -1 leaves FF and rotate 0x102 leaves 02.
    const uint8_t kopf[] = {9, 0, 0, 0, 0x2C, 1, 0xFC, 0xFF, 0x5E, 1, 46, 0,
                            0, 0, 0, 0, 0x05, 0xFF, 0x45, 0x23, 1, 0xFF, 2, 3};
    std::memcpy(erwartet.data(), kopf, sizeof kopf);
    const std::pair<size_t, float> zahlen[] = {{24, 0.5f}, {28, -12.25f}, {32, 1000.0f}};
    for (auto [at, f] : zahlen)
        std::memcpy(erwartet.data() + at, &f, 4);
    EXPECT_EQ(std::vector<uint8_t>(e.daten.begin(), e.daten.end()), erwartet);
}

TEST(Morsk_PM_Obj, NumbersReadWithCommaOrPointUnderEveryLocale)
{
    // Reading stops at the first character that does not belong to the number, so "2x" gives 2.
    // Text without a leading number gives 0, as does an empty one.
    const struct
    {
        const char* text;
        float wert;
    } faelle[] = {{"0,5", 0.5f}, {"-0,5", -0.5f}, {"1.5", 1.5f}, {"", 0.0f}, {"abc", 0.0f}, {"2x", 2.0f},
                  {"0.1", 0.1f}};
    // A null pointer only asks for the current locale. The name is copied because a later
    // setlocale may overwrite the returned buffer.
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    std::vector<const char*> locales = {"C"};
    // The first comma locale that is installed is enough. On a machine with none of them the cases
    // run under "C" alone.
    for (const char* komma : {"de_DE.UTF-8", "de_DE.utf8", "de_AT.UTF-8"})
        if (std::setlocale(LC_NUMERIC, komma)) {
            locales.push_back(komma);
            break;
        }
    for (const char* loc : locales) {
        std::setlocale(LC_NUMERIC, loc);
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(loc) + " " + f.text);
            Lauf l;
            PM_Obj p;
            p.Value = f.text, p.Min = f.text, p.Max = f.text;
            const AnzeigeElement e = l.satz(p);
            EXPECT_EQ(f32(e, 24), f.wert);
            EXPECT_EQ(f32(e, 28), f.wert);
            EXPECT_EQ(f32(e, 32), f.wert);
        }
    }
    // The locale belongs to the whole process and would otherwise change how later tests read and
    // print numbers.
    std::setlocale(LC_NUMERIC, vorher.c_str());
}

TEST(Morsk_PM_Obj, LocalHostNodeIsZero)
{
    Lauf l;
    l.einstellungen.use_lokal_host = true;
    // The setting counts one lower than the node of the object: with 4 set, node 5 is the local
    // host and is written as 0, while node 6 stays 6. With the option off, 5 is written as 5.
    l.einstellungen.lokal_host_knoten = 4;
    PM_Obj p;
    p.can_knoten = 5;
    EXPECT_EQ(l.satz(p).daten[16], 0);
    p.can_knoten = 6;
    EXPECT_EQ(l.satz(p).daten[16], 6);
    l.einstellungen.use_lokal_host = false;
    p.can_knoten = 5;
    EXPECT_EQ(l.satz(p).daten[16], 5);
}

TEST(Morsk_PM_Obj, ButtonsPassComesAfterTheButtonsAndBeforeTheValueDependentTexts)
{
    Lauf l;
    Toggle_Text_Qztech t;
    PM_Obj p1, p2;
    Button_Obj_Morsk b;
    // The left edge tells the two buttons apart in the export: the first keeps 0, the second has 7
    // at offset 4.
    p2.x_l = 7;
    // List order: text, button 1, push button, button 2.
    t.set_next(&p1);
    p1.set_next(&b);
    b.set_next(&p2);
    p2.set_next(nullptr);
    const std::vector<AnzeigeElement> e = l.elemente(&t);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_NE(u32(e[0], 0), 9u);
    EXPECT_EQ(u32(e[1], 0), 9u);
    EXPECT_EQ(u16(e[1], 4), 0);
    EXPECT_EQ(u32(e[2], 0), 9u);
    EXPECT_EQ(u16(e[2], 4), 7);
    EXPECT_EQ(u32(e[3], 0), 10u);
}
