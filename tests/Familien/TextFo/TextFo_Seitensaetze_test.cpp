// The records a text page's flat object list gives, and its page block with
// its table entry, for the text pages' device file without a window.
#include <gtest/gtest.h>
#include "Familien/TextFo/TextFo_Seitensaetze.h"
#include "DalvinDatDatei/Bytes.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektliste.h"
#include "Familien/TextFo/Spacer_Obj_TextFo.h"
#include "Familien/TextFo/TextFo_Satzhilfen.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "Verschlusselung/Pruefsummen.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include <memory>

namespace TextFo_Seitensaetze_test {

namespace {

using namespace tfodatei;

// The defaults give a left-aligned line in font 23, the first font of the exported list, so tests
// name only what they check.
Text_Obj_TextFo* Zeile(const wxString& text, uint32_t font = 23, uint32_t align = 0)
{
    auto* t = new Text_Obj_TextFo();
    t->Text = text;
    t->set_font_number(font);
    t->align = align;
    return t;
}

// Chains the objects; the list owns them.
void kette(Objektliste& liste, std::initializer_list<Objekt*> objekte)
{
    // Links the objects through their next pointers and hands over just the first one. With no
    // objects the list is left untouched.
    Objekt* letztes = nullptr;
    for (Objekt* o : objekte) {
        if (letztes)
            letztes->next = o;
        else
            liste.set_first(o);
        letztes = o;
    }
}

// The 16 bytes in front of the records. The number of lines stands at byte 4, low byte first, so
// 64 is written as 64, 0.
std::vector<uint8_t> Kopf(uint16_t n)
{
    return {'t', 'f', 'o', 0, uint8_t(n & 0xFF), uint8_t(n >> 8), 160, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

}  // namespace

// Compares a whole page block byte by byte, then the table entry that says where it lies.
TEST(TextFoPageBlock, OneRightAlignedLineInTheBoldFont)
{
    Objektliste liste;
    kette(liste, {Zeile("Temperatur", 24, 1)});
    // The block has to be appended behind these 32 bytes, so the entry's offset is 32 and the
    // total 32 + 16 + 160 = 208.
    std::vector<uint8_t> daten(32, 0xAA);  // an earlier page
    Eintrag eintrag;
    write_Seite(liste, MAX_SAETZE, nullptr, daten, eintrag);

    std::vector<uint8_t> erwartet = Kopf(1);
    // Starts from zeros, so bytes that are not set below are checked to be 0.
    std::vector<uint8_t> satz(160, 0);
    satz[0] = 1;  // type: text line
    satz[4] = 1;  // font 24 is the second of the list
    satz[8] = 1;  // right-aligned
    const char* text = "Temperatur";
    // Each character takes two bytes from byte 12 on, low byte first; the high byte is 0 from the
    // fill.
    for (int i = 0; i < 10; ++i)
        satz[12 + 2 * i] = uint8_t(text[i]);
    erwartet.insert(erwartet.end(), satz.begin(), satz.end());
    ASSERT_EQ(daten.size(), 32u + 176u);
    EXPECT_EQ(std::vector<uint8_t>(daten.begin() + 32, daten.end()), erwartet);
    EXPECT_EQ(eintrag.offset, 32u);
    EXPECT_EQ(eintrag.laenge, 176u);
    // The checksum covers the header and the record of this page and not the bytes in front of it.
    EXPECT_EQ(eintrag.crc, calc_CRC32(erwartet.data(), erwartet.size()));
    // The page's own objects stay as they were.
    EXPECT_EQ(liste.count_Objekte(), 1);
}

// The text field holds 50 characters without needing a closing 0: 50 are written in full, of 51
// the last is dropped.
TEST(TextFoPageBlock, TextFieldsCutAtTheirCapacity)
{
    struct Fall
    {
        size_t laenge;
        size_t geschrieben;
    };
    for (const Fall& f : {Fall{50, 50}, Fall{51, 50}, Fall{0, 0}}) {
        std::unique_ptr<Objekt> z(Zeile(wxString('a', f.laenge)));
        const std::vector<TextFoExportRecord> r = collect_Saetze(z.get(), nullptr);
        ASSERT_EQ(r.size(), 1u);
        for (size_t i = 0; i < 50; ++i)
            EXPECT_EQ(le::u16(r[0].daten.data() + 12 + 2 * i), i < f.geschrieben ? 'a' : 0) << f.laenge << " " << i;
        // The text ends at 12 + 2 * 50 = 112, and from there to the end of the record a text line
        // writes zeros.
        for (size_t i = 112; i < 160; ++i)
            EXPECT_EQ(r[0].daten[i], 0) << i;
    }
    // Characters beyond 16 bits keep their low 16 bits; fonts outside the list give -1.
    std::unique_ptr<Objekt> z(Zeile(wxString(wxUniChar(0x1F600)), 6, 2));
    const auto r = collect_Saetze(z.get(), nullptr);
    EXPECT_EQ(le::u32(r[0].daten.data() + 4), 0xFFFFFFFFu);
    EXPECT_EQ(le::u32(r[0].daten.data() + 8), 2u);
    EXPECT_EQ(le::u16(r[0].daten.data() + 12), 0xF600);
}

// A group gives no record itself; its children take its place in the order. The cut at 64 applies
// to this flattened row.
TEST(TextFoPageBlock, GroupsFlattenedAndSixtyFourAtMost)
{
    Objektliste liste;
    auto* g = new Gruppe_Obj("Gruppe");
    g->IsTemp = 4;
    Text_Obj_TextFo* a = Zeile("a");
    // Chains the children by hand; the group needs only the first one.
    a->next = Zeile("b");
    a->next->next = Zeile("c");
    g->Childs = a;
    kette(liste, {Zeile("vor"), g, Zeile("nach")});
    std::vector<uint8_t> daten;
    Eintrag eintrag;
    write_Seite(liste, MAX_SAETZE, nullptr, daten, eintrag);
    ASSERT_EQ(daten.size(), 16u + 5 * 160u);
    EXPECT_EQ(le::u16(daten.data() + 4), 5);
    // The first letters are enough to tell the order: the three children stand between "vor" and
    // "nach".
    const char erste[] = {'v', 'a', 'b', 'c', 'n'};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(daten[16 + 160 * i + 12], erste[i]) << i;
    // Still three objects, so flattening did not take the group in the list apart.
    EXPECT_EQ(liste.count_Objekte(), 3);

    // 70 lines: the first 64 are written.
    Objektliste lang;
    Objekt* erstes = nullptr;
    // Builds the chain from the back, putting each line in front of the others, so it runs from
    // "0" to "69" without a search for its end.
    for (int i = 69; i >= 0; --i) {
        Objekt* z = Zeile(wxString::Format("%d", i));
        z->next = erstes;
        erstes = z;
    }
    lang.set_first(erstes);
    // write_Seite appends, so the bytes of the first page have to go before the size is checked.
    daten.clear();
    write_Seite(lang, MAX_SAETZE, nullptr, daten, eintrag);
    EXPECT_EQ(daten.size(), 16u + 64 * 160u);
    EXPECT_EQ(le::u16(daten.data() + 4), 64);
    EXPECT_EQ(eintrag.laenge, 16u + 64 * 160u);
    // Record 63 is the last one written and has the text "63", which shows that the cut falls at
    // the end and not at the front.
    EXPECT_EQ(daten[16 + 160 * 63 + 12], '6');
    EXPECT_EQ(daten[16 + 160 * 63 + 14], '3');
    // A block never holds more than 64, whatever it is given.
    EXPECT_EQ(Seitenblock(std::vector<TextFoExportRecord>(65)).size(), 16u + 64 * 160u);
}

// The zero record keeps its place, so the lines behind it do not move up: it fills bytes 176 to
// 335, and the third record starts with its type 1.
TEST(TextFoPageBlock, ObjectWithoutRecordIsALineOfZeros)
{
    Objektliste liste;
    kette(liste, {Zeile("a"), new Objekt(), Zeile("b")});
    std::vector<uint8_t> daten;
    Eintrag eintrag;
    write_Seite(liste, MAX_SAETZE, nullptr, daten, eintrag);
    ASSERT_EQ(daten.size(), 16u + 3 * 160u);
    EXPECT_EQ(std::vector<uint8_t>(daten.begin() + 176, daten.begin() + 336), std::vector<uint8_t>(160, 0));
    EXPECT_EQ(daten[16 + 320], 1);
}

// Only node 1 is replaced by the local host's node, and only while use_lokal_host is set. Without
// settings the node passes unchanged.
TEST(TextFoRecords, NodeRule)
{
    EXPECT_EQ(text_page_node(nullptr, 7), 7);
    GlobaleEinstellungen e;
    e.use_lokal_host = true;
    e.lokal_host_knoten = 0;
    EXPECT_EQ(text_page_node(&e, 1), 0);
    EXPECT_EQ(text_page_node(&e, 2), 2);
    e.use_lokal_host = false;
    EXPECT_EQ(text_page_node(&e, 1), 1);
}

namespace {

// The one record of an object, as bytes.
std::array<uint8_t, 160> Satz(Objekt& o, const GlobaleEinstellungen* e = nullptr)
{
    const std::vector<TextFoExportRecord> r = collect_Saetze(&o, e);
    // An EXPECT, since an ASSERT cannot be used in a function that returns a value. If there is no
    // record the result is all zeros and the comparison in the test fails.
    EXPECT_EQ(r.size(), 1u);
    return r.empty() ? std::array<uint8_t, 160>{} : r.front().daten;
}

// Writes 16-bit codes of an ASCII text into the expected record.
void codes(std::array<uint8_t, 160>& e, size_t at, const std::string& text)
{
    // Writes only the low byte of each code and relies on the high byte being 0 in the record
    // already.
    for (size_t i = 0; i < text.size(); ++i)
        e[at + 2 * i] = uint8_t(text[i]);
}

}  // namespace

// Fills a value line with settings that differ from each other, so that swapped fields show. The
// second round changes some of them and only the bytes that belong to them.
TEST(TextFoRecords, ValueLineFieldByField)
{
    Value_Obj_TextFo w;
    w.can_knoten = 5, w.can_index = 0x2A31, w.can_subindex = 7;
    w.Sperre = 2;
    w.set_font_number(24);
    w.align = 2;
    w.Text = "123.4";  // the sample is not exported
    w.VorText = "Vorlauf: ";
    w.NachText = wxString('x', 20);  // cut to 15 and a 0 slot
    w.show_unit = 0;
    w.numb_comma = -1;
    w.Sondertype = 100;
    std::array<uint8_t, 160> e{};
    e[0] = 2;
    e[4] = 2;
    // Node and subindex take one byte each, then the index with its low byte first: 0x2A31 becomes
    // 0x31, 0x2A.
    e[8] = 5, e[9] = 7, e[10] = 0x31, e[11] = 0x2A;
    e[12] = 1;
    e[16] = 2;
    codes(e, 20, "Vorlauf: ");
    // Fifteen codes from byte 52 end at 82, and the empty slot at 82 and 83 closes the text before
    // the next field at 84.
    codes(e, 52, std::string(15, 'x'));
    e[84] = 0;
    // A numb_comma of -1 is kept as the byte 0xFF.
    e[85] = 0xFF;
    e[86] = 1;
    EXPECT_EQ(Satz(w), e);

    w.Sondertype = 0;
    w.show_unit = 1;
    w.numb_comma = 2;
    w.set_font_number(7);
    // Font 7 is not in the list; the index takes four bytes here, so -1 fills all of them.
    e[12] = e[13] = e[14] = e[15] = 0xFF;
    e[84] = 1, e[85] = 2, e[86] = 0;
    EXPECT_EQ(Satz(w), e);

    // The local host's node is written as 0, others as they are.
    GlobaleEinstellungen lokal;
    lokal.use_lokal_host = true;
    lokal.lokal_host_knoten = 0;
    w.can_knoten = 1;
    EXPECT_EQ(Satz(w, &lokal)[8], 0);
    EXPECT_EQ(Satz(w)[8], 1);
    w.can_knoten = 2;
    EXPECT_EQ(Satz(w, &lokal)[8], 2);
}

// The record type depends on m_typ, and several kinds share one: 0, 1 and 2 give 3, both 3 and 5
// give 4, 4 gives 5 and 6 gives 9. The other bytes are the same for all kinds.
TEST(TextFoRecords, ButtonKindsAndFields)
{
    Button_Obj_TextFo b;
    b.can_knoten = 3, b.can_index = 0x1234, b.can_subindex = 1;
    b.Sperre = 1;
    b.set_font_number(24);
    b.font_aktiv = 23;
    b.align = 0;
    b.align_aktiv = 2;
    b.Text = wxString('a', 33);
    b.Text2 = wxString('b', 40);  // cut to 33
    b.auto_text = 1;
    for (const std::pair<int, uint8_t>& art : {std::pair<int, uint8_t>{0, 3}, {1, 3}, {2, 3}, {3, 4}, {4, 5}, {5, 4},
                                              {6, 9}}) {
        b.m_typ = art.first;
        std::array<uint8_t, 160> e{};
        e[0] = art.second;
        e[4] = 1;
        e[8] = 3, e[9] = 1, e[10] = 0x34, e[11] = 0x12;
        // One byte each for the font index, the active font's index and the two alignments. Font
        // 24 is index 1, font 23 index 0.
        e[12] = 1, e[13] = 0, e[14] = 0, e[15] = 2;
        codes(e, 16, std::string(33, 'a'));  // a 0 slot follows at 82
        codes(e, 84, std::string(33, 'b'));
        e[152] = 1;
        EXPECT_EQ(Satz(b), e) << art.first;
    }
    b.font_aktiv = 9;
    // The font index has one byte in a button record, so an unknown font gives a single 0xFF.
    EXPECT_EQ(Satz(b)[13], 0xFF);
}

// Both share one layout, with the height at byte 4, and differ only in the type: 7 for the spacer,
// 8 for the line.
TEST(TextFoRecords, SpacerAndLine)
{
    Spacer_Obj_TextFo a;
    a.ySize = 12;
    Line_Obj_TextFo l;
    l.ySize = 2;
    std::array<uint8_t, 160> e{};
    e[0] = 7, e[4] = 12;
    EXPECT_EQ(Satz(a), e);
    e[0] = 8, e[4] = 2;
    EXPECT_EQ(Satz(l), e);
}

}  // namespace TextFo_Seitensaetze_test
