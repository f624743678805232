// The controller device file without a window: the element records of the
// controller objects, the page block, the shared items and the container.
#include <gtest/gtest.h>
#include "Anzeigeseite/Morsk_Export.h"
#include "Anzeigeseite/Morsk_Seitendatei.h"
#include "DalvinDatDatei/Bytes.h"
#include "Objekt/Button_Obj_Morsk.h"
#include "Objekt/CAN_Qztech_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Qztech_Sel_File.h"
#include "Objekt/wiz_accept_Obj.h"
#include "Verschlusselung/Pruefsummen.h"
#include "morsk_dekoder.h"
#include <memory>

namespace {

using namespace reglerdatei;

// The objects chained as a flat list; the test keeps them.
struct Liste
{
    // Owns the objects. The next pointers only chain them in the order of the add calls, as
    // collect_Elemente walks them from erstes().
    std::vector<std::unique_ptr<Objekt>> objekte;
    template <class T>
    T* add(T* o)
    {
        // The last object must be linked while it is still at the back; after the next line back()
        // is the new object itself.
        if (!objekte.empty())
            objekte.back()->next = o;
        objekte.emplace_back(o);
        return o;
    }
    Objekt* erstes() { return objekte.empty() ? nullptr : objekte.front().get(); }
    // Cuts the chain before the member vector deletes the objects, so that none is destroyed while
    // its next still points to a neighbour.
    ~Liste()
    {
        for (auto& o : objekte)
            o->next = nullptr;
    }
};

// zusaetze has to stand before k: members are initialised in the order of their declaration, and
// the initialiser of k uses it.
struct Testkontext
{
    Zusaetze zusaetze;
    morskexport::Kontext k{{}, zusaetze, wxString()};
};

// A bus value on the given node with index 0x2010, subindex 3 and lock level 2, in the rectangle
// from (10, 20) to (90, 40). The caller takes ownership, normally by passing it to Liste::add.
CAN_Qztech_Obj* Wert(int knoten, int sondertype = 0)
{
    auto* w = new CAN_Qztech_Obj(knoten, 0x2010, 3, "Wert", 2, -1, 0, "Wert", -1, -1, -1);
    w->Sondertype = sondertype;
    w->x_l = 10, w->y_o = 20, w->x_r = 90, w->y_u = 40;
    return w;
}

LinkObj* Link(int ziel, int sondertype = 0)
{
    auto* l = new LinkObj();
    l->Ziel = ziel;
    l->Sondertype = sondertype;
    return l;
}

// Reads a little-endian word at a byte offset of the record. The offset is not checked, so it must
// stay at least 4 bytes before the end.
uint32_t u32(const AnzeigeElement& e, size_t at)
{
    return le::u32(e.daten.data() + at);
}

// Copies the n bytes from at on, so that a mismatch prints both byte runs. at + n may not go past
// the record.
std::vector<uint8_t> Bytes(const AnzeigeElement& e, size_t at, size_t n)
{
    return std::vector<uint8_t>(e.daten.begin() + long(at), e.daten.begin() + long(at + n));
}

}  // namespace

TEST(MorskRecords, BusValueWithFixedTextType)
{
    Liste l;
    CAN_Qztech_Obj* w = l.add(Wert(7, 100));
    w->font_colour = 0xF800;
    w->back_colour = 0xFE7F;
    w->font = uint32_t(6);
    w->align = 2;
    // The text field holds 16 words from byte 40 to 71, and the last one stays free for the
    // closing zero. 'O' is the 15th letter, at 40 + 2 * 14; the next field starts at byte 72.
    w->VorText = "ABCDEFGHIJKLMNOPQRST";  // 20: the first 15 stay
    w->NachText = "kW";
    w->numb_comma = -1;
    w->show_unit = 1;
    Testkontext t;
    const std::vector<AnzeigeElement> e = morskexport::collect_Elemente(l.erstes(), t.k);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(u32(e[0], 0), 2u);
    // The right edge of 90 does not appear: bus values store x_l in its place. Links and buttons
    // store their real right edge.
    EXPECT_EQ(Bytes(e[0], 4, 8), (std::vector<uint8_t>{10, 0, 20, 0, 10, 0, 40, 0}));  // left edge twice
    EXPECT_EQ(u32(e[0], 12), 2u);                                                      // lock level
    // Node, subindex, then the index 0x2010 with its low byte first.
    EXPECT_EQ(Bytes(e[0], 16, 4), (std::vector<uint8_t>{7, 3, 0x10, 0x20}));
    // Red is 0xF800 in the object and 0x0000FF in the record, so the byte for red comes first.
    EXPECT_EQ(Bytes(e[0], 20, 4), (std::vector<uint8_t>{0xFF, 0, 0, 0}));
    EXPECT_EQ(u32(e[0], 24), Farbe(0xFE7F));
    EXPECT_EQ(u32(e[0], 28), 1u);  // font 6
    EXPECT_EQ(u32(e[0], 32), 2u);
    EXPECT_EQ(u32(e[0], 36), 2u);  // transparent
    EXPECT_EQ(le::u16(e[0].daten.data() + 40), 'A');
    EXPECT_EQ(le::u16(e[0].daten.data() + 40 + 2 * 14), 'O');
    EXPECT_EQ(le::u16(e[0].daten.data() + 40 + 2 * 15), 0);
    EXPECT_EQ(Bytes(e[0], 72, 6), (std::vector<uint8_t>{'k', 0, 'W', 0, 0, 0}));
    // Byte 105 is numb_comma, where -1 becomes 0xFF. Byte 106 marks the fixed text type; it is 0
    // for the plain value below although show_unit is still 1 there.
    EXPECT_EQ(Bytes(e[0], 104, 4), (std::vector<uint8_t>{1, 0xFF, 1, 0}));
    for (size_t i = 107; i < 192; ++i)
        ASSERT_EQ(e[0].daten[i], 0) << i;

    // The same object is collected again after the change. Without Sondertype 100 the record kind
    // goes from 2 to 1, and a background other than 0xFE7F is opaque.
    w->Sondertype = 0;
    w->back_colour = 0x001F;
    const std::vector<AnzeigeElement> plain = morskexport::collect_Elemente(l.erstes(), t.k);
    EXPECT_EQ(u32(plain[0], 0), 1u);
    EXPECT_EQ(plain[0].daten[106], 0);
    EXPECT_EQ(u32(plain[0], 36), 0u);
    EXPECT_EQ(Bytes(plain[0], 24, 4), (std::vector<uint8_t>{0, 0, 0xFF, 0}));
}

TEST(MorskRecords, ConversionsOfColourAndNode)
{
    EXPECT_EQ(Farbe(0xF800), 0x0000FFu);
    EXPECT_EQ(Farbe(0x07E0), 0x00FF00u);
    EXPECT_EQ(Farbe(0x001F), 0xFF0000u);
    // The channels are scaled to 255 and truncated, not shifted. 0x8410 holds 16, 32 and 16: 16 *
    // 255 / 31 = 131.6 gives 131, and 32 * 255 / 63 = 129.5 gives 129.
    EXPECT_EQ(Farbe(0x8410), uint32_t(131 | 129 << 8 | 131 << 16));
    // Only the exact value 0xFE7F means transparent; the neighbouring colour is an ordinary one.
    EXPECT_EQ(Transparenz(0xFE7F), 2u);
    EXPECT_EQ(Transparenz(0xFE7E), 0u);
    // With use_lokal_host a node is kept only if it equals the host's node, otherwise it becomes
    // 0: host 4 turns 5 into 0 and keeps 4. Without it the node passes unchanged.
    struct Fall
    {
        bool lokal;
        int host, knoten;
        uint8_t erwartet;
    } faelle[] = {{true, 4, 5, 0}, {true, 4, 4, 4}, {false, 4, 5, 5}, {true, 0, 1, 0}};
    for (const Fall& f : faelle) {
        Einstellungen e;
        e.use_lokal_host = f.lokal;
        e.lokal_host_knoten = f.host;
        EXPECT_EQ(Knoten(f.knoten, e), f.erwartet) << f.lokal << " " << f.host << " " << f.knoten;
    }
}

TEST(MorskRecords, LinkTargets)
{
    Liste l;
    l.add(Link(-1));
    l.add(Link(3));
    l.add(Link(3, 103));
    LinkObj* geschuetzt = l.add(Link(1));
    geschuetzt->Berechtigung = 2;
    geschuetzt->x_l = 5, geschuetzt->y_o = 6, geschuetzt->x_r = 55, geschuetzt->y_u = 36;
    Testkontext t;
    const std::vector<AnzeigeElement> e = morskexport::collect_Elemente(l.erstes(), t.k);
    ASSERT_EQ(e.size(), 4u);
    // A target of -1 stays as it is, 3 becomes 2 because the file counts pages from 0, and
    // Sondertype 103 gives -2 although Ziel is 3 there too.
    EXPECT_EQ(int32_t(u32(e[0], 12)), -1);
    EXPECT_EQ(int32_t(u32(e[1], 12)), 2);
    EXPECT_EQ(int32_t(u32(e[2], 12)), -2);
    EXPECT_EQ(u32(e[3], 0), 3u);
    EXPECT_EQ(Bytes(e[3], 4, 8), (std::vector<uint8_t>{5, 0, 6, 0, 55, 0, 36, 0}));
    EXPECT_EQ(le::u16(e[3].daten.data() + 16), 2);
    // The 64 bytes from 18 on are not left at zero for this link: they hold the Whirlpool digest
    // of an input of length 0.
    uint8_t leer[64];
    calc_Whirlpool(nullptr, 0, leer);
    EXPECT_EQ(Bytes(e[3], 18, 64), std::vector<uint8_t>(leer, leer + 64));
}

TEST(MorskRecords, ButtonKindsAndColours)
{
    Liste l;
    // The button types do not map one to one: 1, 3, 4, 5 and 6 give the record kinds 4, 5, 6, 5
    // and 16, so types 3 and 5 share a kind.
    const int typen[] = {1, 3, 4, 5, 6};
    for (int typ : typen) {
        auto* b = l.add(new Button_Obj_Morsk(5, 0x100, 1, "B", 1, -1, typ, -1, -1, -1));
        b->Text = "Ein";
        b->Text2 = "Aus";
        b->font = uint32_t(8);
        b->font_aktiv = 7;
        b->font_colour_aktiv = 0x07E0;
    }
    // The last button, of type 6, alone gets another colour scheme. Comparing e[0] with e[4] at
    // the same offsets shows that the scheme selects the stored colours.
    auto* eigen = dynamic_cast<Button_Obj_Morsk*>(l.objekte.back().get());
    eigen->m_farbschema = 2;
    Testkontext t;
    const std::vector<AnzeigeElement> e = morskexport::collect_Elemente(l.erstes(), t.k);
    ASSERT_EQ(e.size(), 5u);
    const uint32_t erwartet[] = {4, 5, 6, 5, 16};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(u32(e[i], 0), erwartet[i]) << i;
    EXPECT_EQ(Bytes(e[0], 8, 4), (std::vector<uint8_t>{250, 0, 30, 0}));  // the full rectangle
    // Node 5, subindex 1 and index 0x100 with the low byte first, as in a bus value but at the
    // same offset only by the record's own layout.
    EXPECT_EQ(Bytes(e[0], 16, 4), (std::vector<uint8_t>{5, 1, 0, 1}));
    EXPECT_EQ(u32(e[0], 20), 1u);
    EXPECT_EQ(u32(e[0], 28), 0x00FF00u);
    // Font numbers are stored less 5: 8 gives 3 and the active font 7 gives 2, just as font 6
    // gives 1 in a bus value.
    EXPECT_EQ(Bytes(e[0], 32, 2), (std::vector<uint8_t>{3, 2}));
    EXPECT_EQ(Bytes(e[0], 36, 8), (std::vector<uint8_t>{'E', 0, 'i', 0, 'n', 0, 0, 0}));
    EXPECT_EQ(Bytes(e[0], 104, 6), (std::vector<uint8_t>{'A', 0, 'u', 0, 's', 0}));
    EXPECT_EQ(Bytes(e[0], 172, 4), (std::vector<uint8_t>{25, 154, 239, 0}));
    EXPECT_EQ(Bytes(e[0], 184, 4), (std::vector<uint8_t>{222, 36, 8, 0}));
    EXPECT_EQ(Bytes(e[4], 172, 4), (std::vector<uint8_t>{156, 255, 156, 0}));  // own colours
    EXPECT_EQ(Bytes(e[4], 184, 4), (std::vector<uint8_t>{155, 113, 0, 0}));
}

TEST(MorskRecords, WizardObjectsOnlyInTheWizardFile)
{
    Liste l;
    auto* auswahl = l.add(new Qztech_Sel_File(2));
    auswahl->x_l = 1, auswahl->y_o = 2, auswahl->x_r = 100, auswahl->y_u = 22;
    auto* ok = l.add(new wiz_accept_Obj("OK", 3));
    l.add(Wert(1));
    Testkontext t;
    // Without the wizard flag both wizard objects are passed over and only the bus value remains.
    // The flag is then set in the same context, and the same list gives three records.
    EXPECT_EQ(morskexport::collect_Elemente(l.erstes(), t.k).size(), 1u);
    t.k.einstellungen.assistent = true;
    const std::vector<AnzeigeElement> e = morskexport::collect_Elemente(l.erstes(), t.k);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(u32(e[0], 0), 1u);   // bus values first
    EXPECT_EQ(u32(e[1], 0), 14u);  // then accept areas
    EXPECT_EQ(e[1].daten[12], 3);
    EXPECT_EQ(le::u16(e[1].daten.data() + 8), uint16_t(ok->x_r));
    EXPECT_EQ(u32(e[2], 0), 13u);
    // A file selection stores the left edge twice, like a bus value: its right edge of 100 is
    // missing here, while the accept area above keeps its own.
    EXPECT_EQ(Bytes(e[2], 4, 8), (std::vector<uint8_t>{1, 0, 2, 0, 1, 0, 22, 0}));
    EXPECT_EQ(e[2].daten[32], 2);
    EXPECT_EQ(Bytes(e[2], 33, 3), (std::vector<uint8_t>{uint8_t(auswahl->lang_dep), uint8_t(auswahl->nodeMode),
                                                        uint8_t(auswahl->selectedNode)}));
}

TEST(MorskRecords, SixtyFourRecordsLatePassesLoseFirst)
{
    Liste l;
    // The buttons come first in the list but are collected after the links. The 60 links fill
    // records 0 to 59, four buttons take 60 to 63, and the other six are dropped without an error.
    for (int i = 0; i < 10; ++i)
        l.add(new Button_Obj_Morsk());
    for (int i = 0; i < 60; ++i)
        l.add(Link(1));
    Testkontext t;
    const std::vector<AnzeigeElement> e = morskexport::collect_Elemente(l.erstes(), t.k);
    ASSERT_EQ(e.size(), 64u);
    EXPECT_EQ(u32(e[59], 0), 3u);
    EXPECT_EQ(u32(e[60], 0), 4u);

    Liste werte;
    for (int i = 0; i < 70; ++i)
        werte.add(Wert(1));
    EXPECT_EQ(morskexport::collect_Elemente(werte.erstes(), t.k).size(), 64u);
}

TEST(MorskRecords, SharedItemsAreStoredOnce)
{
    Zusaetze z;
    AnzeigeElement a, b;
    a.put_u32(0, 15);
    b.put_u32(0, 3);
    // The index returned is the item's place in the shared table. Records and pictures use the
    // same numbering, so the first picture below gets 2.
    EXPECT_EQ(z.nimm_Element(a), 0);
    EXPECT_EQ(z.nimm_Element(b), 1);
    EXPECT_EQ(z.nimm_Element(a), 0);
    const std::vector<uint8_t> bild(48, 7);
    // Two equal picture files at one size are one item; at another size a second.
    int gemacht = 0;
    // Counts how often a picture is really made. A hit in the list must answer without calling
    // this, which is why four new pictures give a count of 4 after six requests.
    const auto mache = [&] {
        ++gemacht;
        return bild;
    };
    using Bytes = Speicherdatei::Bytes;
    const Bytes datei = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{'P', 'N', 'G'});
    const Bytes gleich = std::make_shared<const std::vector<uint8_t>>(*datei);
    const Bytes anders = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{'P', 'N', 'H'});
    EXPECT_EQ(z.nimm_Bild("a.png", datei, 0, 100, 0, 50, mache), 2);
    EXPECT_EQ(datei.use_count(), 2) << "the list shares the bytes, it does not copy them";
    EXPECT_EQ(z.nimm_Bild("b.png", gleich, 0, 100, 0, 50, mache), 2) << "equal bytes in another buffer";
    // What counts is the size, not the position: 130 - 30 = 100 and 120 - 70 = 50 match the first
    // request.
    EXPECT_EQ(z.nimm_Bild("a.png", datei, 30, 130, 70, 120, mache), 2) << "the same size elsewhere";
    EXPECT_EQ(z.nimm_Bild("a.png", datei, 0, 50, 0, 50, mache), 3) << "another width";
    EXPECT_EQ(z.nimm_Bild("a.png", datei, 0, 100, 0, 40, mache), 4) << "another height";
    EXPECT_EQ(z.nimm_Bild("c.png", anders, 0, 100, 0, 50, mache), 5) << "other bytes of the same length";
    EXPECT_EQ(gemacht, 4);
    struct Knoten
    {
        wxString name;
        int index, links, rechts, oben, unten;
        bool operator==(const Knoten& o) const
        {
            return name == o.name && index == o.index && links == o.links && rechts == o.rechts && oben == o.oben &&
                   unten == o.unten;
        }
    };
    // The list has one node for each picture made, in the order of making. A hit adds no node and
    // leaves name and position of the first request, so "b.png" does not appear.
    std::vector<Knoten> knoten;
    for (const Speicherdatei* d = z.bilder.get_erste(); d; d = d->get_next())
        knoten.push_back(
            {d->get_Name(), d->get_Index(), d->get_links(), d->get_rechts(), d->get_oben(), d->get_unten()});
    EXPECT_TRUE(knoten == (std::vector<Knoten>{{"a.png", 2, 0, 100, 0, 50},
                                               {"a.png", 3, 0, 50, 0, 50},
                                               {"a.png", 4, 0, 100, 0, 40},
                                               {"c.png", 5, 0, 100, 0, 50}}));
    ASSERT_EQ(z.tabelle.size(), 6u);
    EXPECT_EQ(z.daten.size(), 2 * 192u + 4 * 48u);
    EXPECT_EQ(z.tabelle[1].offset, 192u);
    EXPECT_EQ(z.tabelle[1].crc, calc_CRC32(b.daten.data(), 192));
    // Offsets run on over records and pictures: entry 3 follows two records of 192 bytes and one
    // picture of 48, at 432.
    EXPECT_EQ(z.tabelle[3].offset, 2 * 192u + 48u);
    EXPECT_EQ(z.tabelle[3].laenge, 48u);
    // This overload does not look for equal bytes. If it did, the same one-byte picture would
    // never fill the table and the loop would not end.
    while (!z.voll())
        z.nimm_Bild({1});
    EXPECT_EQ(z.tabelle.size(), MAX_ZUSAETZE + 1);
    // b is already stored as entry 1, but a full table answers -1 even for a known item.
    EXPECT_EQ(z.nimm_Element(b), -1);
    EXPECT_EQ(z.nimm_Bild("d.png", datei, 0, 10, 0, 10, mache), -1);
    // The refused picture was still made once, so the count goes from 4 to 5.
    EXPECT_EQ(gemacht, 5);
    EXPECT_EQ(z.bilder.get_erste()->get_next()->get_next()->get_next()->get_next(), nullptr)
        << "a picture the full table refused is not remembered";
}

TEST(MorskFile, TextHeader)
{
    const std::string k = Textkopf(false, 0x1234);
    ASSERT_EQ(k.size(), 256u);
    const std::string anfang = "HARVEL_QZD_FILE\r\nFILE_FORMAT: 0\r\n     DEVICE: 87\r\n   FIRMWARE: 1.77\r\n"
                               "   SOFTWARE: 1.31.0\r\n  DATA_SIZE: 1234\r\n";
    // These lines take 109 characters; 139 blanks, a line end and the 6 characters of the DATA
    // line bring the head to 256.
    EXPECT_EQ(k.substr(0, anfang.size()), anfang);
    EXPECT_EQ(k.substr(anfang.size(), 250 - anfang.size()), std::string(139, ' ') + "\r\n");  // 236 - 97
    EXPECT_EQ(k.substr(250), "DATA\r\n");
    EXPECT_EQ(Textkopf(true, 0x4A).substr(0, 17), "HARVEL_QZW_FILE\r\n");
    // The size is hexadecimal with at least four digits. A longer one such as 3FE0000 takes its
    // room from the blanks, so the head keeps its 256 characters.
    EXPECT_NE(Textkopf(true, 0x4A).find("  DATA_SIZE: 004A\r\n"), std::string::npos);
    EXPECT_NE(Textkopf(true, 0x3FE0000).find("  DATA_SIZE: 3FE0000\r\n"), std::string::npos);
    EXPECT_EQ(Textkopf(true, 0x3FE0000).size(), 256u);
}

TEST(MorskFile, DevicePictureHead)
{
    wxImage rot(4, 2);
    rot.SetRGB(wxRect(0, 0, 4, 2), 255, 0, 0);
    const std::vector<uint8_t> b = Geraetebild(rot, 4, 2, BILD_RGB565);
    ASSERT_EQ(b.size(), 16u + 16u);
    const uint16_t kopf[8] = {0x4D42, 8, 4, 2, 8, 16, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(le::u16(b.data() + 2 * i), kopf[i]) << i;
    // With alpha a pixel takes 3 bytes instead of 2: the row grows from 8 to 12 bytes and the data
    // from 16 to 24. The head gives 24 bits and sets its last word.
    rot.InitAlpha();
    const std::vector<uint8_t> a = Geraetebild(rot, 4, 2, BILD_RGB565_ALPHA);
    ASSERT_EQ(a.size(), 16u + 24u);
    const uint16_t akopf[8] = {0x4D42, 27, 4, 2, 12, 24, 0, 1};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(le::u16(a.data() + 2 * i), akopf[i]) << i;
}

TEST(MorskFile, PageBlock)
{
    wxImage weiss(430, 242);
    weiss.SetRGB(wxRect(0, 0, 430, 242), 255, 255, 255);
    const std::vector<uint8_t> bild = Geraetebild(weiss, 430, 242, BILD_RGB565);
    ASSERT_EQ(bild.size(), 208136u);
    // With data already present, an offset counted from the block itself would show up as 0
    // instead of 32.
    std::vector<uint8_t> daten(32, 0xAA);  // an earlier page
    AnzeigeElement e;
    e.put_u32(0, 3);
    Eintrag eintrag;
    ASSERT_TRUE(haenge_Seitenblock_an({e, e}, bild, daten, eintrag));
    EXPECT_EQ(eintrag.offset, 32u);
    EXPECT_EQ(eintrag.laenge, daten.size() - 32);
    // Taken only after the block is appended, because appending can move the vector's memory.
    const uint8_t* b = daten.data() + 32;
    EXPECT_EQ(std::vector<uint8_t>(b, b + 4), (std::vector<uint8_t>{'q', 'z', 'f', 1}));
    const uint32_t gepackt = le::u32(b + 4);
    EXPECT_EQ(gepackt % 16, 0u);
    // Two records of 192 bytes each; the words are little-endian.
    EXPECT_EQ(std::vector<uint8_t>(b + 8, b + 16), (std::vector<uint8_t>{2, 0, 192, 0, 2, 0, 1, 0}));
    EXPECT_EQ(eintrag.laenge, 16 + 2 * 192 + gepackt);
    // The checksum covers the block's head and its records, not the packed background behind them.
    EXPECT_EQ(eintrag.crc, calc_CRC32(b, 16 + 2 * 192));
    EXPECT_EQ(b[16 + 2 * 192], 0x78);  // a zlib stream
    EXPECT_EQ(daten.back(), 0xFF);     // padded
    std::vector<uint8_t> zurueck(bild.size());
    uLongf n = uLongf(zurueck.size());
    // gepackt includes the padding up to a multiple of 16. uncompress stops at the end of the zlib
    // stream, so the 0xFF bytes behind it do no harm.
    ASSERT_EQ(uncompress(zurueck.data(), &n, b + 16 + 2 * 192, gepackt), Z_OK);
    EXPECT_EQ(zurueck, bild);
}

namespace {

// The smallest valid content, without pages or shared items. The IV is fixed, so that the test can
// compare it with the one read back.
Inhalt Testinhalt(bool assistent, bool format_FO)
{
    Inhalt i;
    i.assistent = assistent;
    i.format_FO = format_FO;
    i.hintergrund = wxImage(480, 272);
    i.hintergrund.SetRGB(wxRect(0, 0, 480, 272), 0, 0, 255);
    for (int n = 0; n < 16; ++n)
        i.iv[n] = uint8_t(n * 17);
    i.schluessel = Schluessel();
    return i;
}

}  // namespace

TEST(MorskFile, ContainerReadsBack)
{
    Inhalt inhalt = Testinhalt(false, true);
    wxImage weiss(480, 272);
    const std::vector<uint8_t> bild = Geraetebild(weiss, 480, 272, BILD_RGB565);
    AnzeigeElement e;
    e.put_u32(0, 3);
    inhalt.seiten.resize(2);
    ASSERT_TRUE(haenge_Seitenblock_an({}, bild, inhalt.seitendaten, inhalt.seiten[0]));
    ASSERT_TRUE(haenge_Seitenblock_an({e}, bild, inhalt.seitendaten, inhalt.seiten[1]));
    inhalt.zusaetze.nimm_Element(e);
    // Two equal pictures shown at one size: one entry.
    std::vector<uint8_t> gruen = Geraetebild(weiss.Size(wxSize(20, 10), wxPoint()), 20, 10, BILD_RGB565);
    // The picture has 16 + 20 * 10 * 2 = 416 bytes, which is 26 * 16, so nothing is added here.
    fuelle_auf(gruen);
    for (int i = 0; i < 2; ++i)
        inhalt.zusaetze.nimm_Bild("g.png", std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{1, 2, 3}),
                                  0, 20, 0, 10, [&] { return gruen; });
    std::vector<uint8_t> d;
    ASSERT_EQ(build_Datei(inhalt, d), Ergebnis::ok);

    // The key is the digest of the built-in 7 bytes.
    uint8_t digest[64];
    const uint8_t eingebaut[7] = {'h', 'v', 'q', 'z', 'd', 'k', 0};
    calc_Whirlpool(eingebaut, 7, digest);
    std::array<uint8_t, 32> schluessel;
    // The key is the first half of the 64-byte digest.
    std::memcpy(schluessel.data(), digest, 32);
    EXPECT_EQ(schluessel, inhalt.schluessel);

    hvtest::Morsk_Datei f;
    std::string fehler;
    ASSERT_TRUE(hvtest::dekodiere_Morsk(d, schluessel, f, fehler)) << fehler;
    EXPECT_EQ(f.textkopf, Textkopf(false, d.size() - 256));
    EXPECT_EQ(f.iv, inhalt.iv);
    const size_t D = 32, P = 32;  // 8 + 24 and 8 + 24, rounded up
    // Bytes 4 to 7 are the size of the device picture, 0x3FC10 = 261136. Byte 8 is the format, and
    // the words at 10 and 12 are the lengths of the page table and the item table.
    EXPECT_EQ(f.dateikopf, (std::vector<uint8_t>{'q', 'z', 'd', 3, 0x10, 0xFC, 3, 0, 1, 0, D, 0, P, 0, 0, 0}));
    const uint16_t bm[8] = {0x4D42, 8, 480, 272, 960, 16, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(le::u16(f.bitmap.data() + 2 * i), bm[i]) << i;
    EXPECT_EQ(le::u16(f.bitmap.data() + 16), 0xF800);  // blue, in the device's colour word
    ASSERT_EQ(f.seiten.size(), 2u);
    EXPECT_EQ(f.seiten_eintraege[0].offset, 0u);
    EXPECT_EQ(f.seiten_eintraege[1].offset, f.seiten_eintraege[0].laenge);
    EXPECT_EQ(f.seiten[0].elemente.size(), 0u);
    EXPECT_EQ(f.seiten[1].elemente.size(), 1u);
    EXPECT_EQ(f.seiten[1].hintergrund, bild);
    ASSERT_EQ(f.zusatz_eintraege.size(), 2u);
    // In zusaetze the offsets start at 0. In the file they are counted from the start of the page
    // data, so the length of that data is added to each.
    EXPECT_EQ(f.zusatz_eintraege[0].offset, inhalt.seitendaten.size());  // counted from the page data
    EXPECT_EQ(f.zusatz_eintraege[1].offset, inhalt.seitendaten.size() + 192);
    EXPECT_EQ(f.zusatz_eintraege[1].laenge, 16u + 400u);  // 416: a multiple of 16 already
    EXPECT_EQ(f.zusatz_eintraege[1].crc, calc_CRC32(gruen.data(), gruen.size()));
    EXPECT_EQ(std::vector<uint8_t>(f.zusatzdaten.begin() + 192, f.zusatzdaten.end()), gruen);
    // The 288 bytes are the text head of 256, the IV of 16 and the file head of 16.
    EXPECT_EQ(d.size(), 288 + BITMAPBLOCK + D + P + inhalt.seitendaten.size() + 192 + gruen.size());

    Inhalt assistent = Testinhalt(true, false);
    // d still holds the first file, and build_Datei has to replace it rather than append.
    ASSERT_EQ(build_Datei(assistent, d), Ergebnis::ok);
    hvtest::Morsk_Datei w;
    ASSERT_TRUE(hvtest::dekodiere_Morsk(d, schluessel, w, fehler)) << fehler;
    EXPECT_EQ(w.textkopf.substr(0, 15), "HARVEL_QZW_FILE");
    EXPECT_EQ(w.dateikopf[2], 'w');
    EXPECT_EQ(w.dateikopf[8], 0);
    // An empty table still has its 8 bytes of head, rounded up to 16.
    EXPECT_EQ(le::u16(w.dateikopf.data() + 10), 16);
    EXPECT_EQ(le::u16(w.dateikopf.data() + 12), 16);
}

TEST(MorskFile, LimitsRefuseTheFile)
{
    std::vector<uint8_t> d;
    Inhalt bilder = Testinhalt(false, true);
    // Runs to MAX_ZUSAETZE inclusive: the table takes one item more than the file admits, and that
    // extra entry is how build_Datei notices the excess. Removing it makes the same content
    // acceptable.
    for (size_t i = 0; i <= MAX_ZUSAETZE; ++i)
        bilder.zusaetze.nimm_Bild({uint8_t(i)});
    EXPECT_EQ(build_Datei(bilder, d), Ergebnis::zu_gross);
    bilder.zusaetze.tabelle.pop_back();
    EXPECT_EQ(build_Datei(bilder, d), Ergebnis::ok);

    Inhalt daten = Testinhalt(false, true);
    // One byte above the limit; the block contents do not matter, since the size alone refuses the
    // file.
    daten.seitendaten.resize(MAX_SEITENDATEN + 1);
    EXPECT_EQ(build_Datei(daten, d), Ergebnis::zu_gross);
}

TEST(MorskFile, FreshIVs)
{
    // The files share one built-in key, so a repeated IV would let equal beginnings show as equal
    // encrypted bytes.
    EXPECT_NE(neuer_IV(), neuer_IV());
}

namespace {

// The page block haenge_Seitenblock_an makes of the records and the background.
std::vector<uint8_t> Seitenblock(const std::vector<AnzeigeElement>& elemente, const std::vector<uint8_t>& bild)
{
    std::vector<uint8_t> daten;
    reglerdatei::Eintrag eintrag;
    EXPECT_TRUE(reglerdatei::haenge_Seitenblock_an(elemente, bild, daten, eintrag));
    return daten;
}

}  // namespace

// The export packs a run of pages at once: each stream is the one the page
// alone makes, and equal backgrounds, within a run or from an earlier run of
// the same export, share one stream.
TEST(MorskSeitendatei, PackedRunsGiveEachPageItsOwnBlockAndEqualBackgroundsOneStream)
{
    std::vector<std::vector<uint8_t>> muster;
    for (int m = 0; m < 3; ++m) {
        std::vector<uint8_t> b(4096 + 16);
        // The patterns differ from the second byte on, which is 3, 4 or 5, and have the same
        // length, so only their content tells them apart.
        for (size_t i = 0; i < b.size(); ++i)
            b[i] = uint8_t((i * (m + 3)) % 251);
        muster.push_back(b);
    }
    // Lives across both runs, because it is the packer that remembers the streams of the earlier
    // run.
    reglerdatei::Hintergrundpacker packer;
    std::vector<std::shared_ptr<const std::vector<uint8_t>>> erste;
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        // Copies, not the same vectors: equal bytes are what counts.
        std::vector<std::vector<uint8_t>> bilder;
        // As 7 % 3 is 1, the patterns go 0, 1, 2, 0 and so on in the first run and 1, 2, 0, 1 in
        // the second. Each one occurs several times in a run, and no page keeps its pattern.
        for (int s = 0; s < 10; ++s)
            bilder.push_back(muster[(s * 7 + lauf) % 3]);
        std::vector<const std::vector<uint8_t>*> zeiger;
        // The addresses are taken only once bilder is complete, since a further push_back could
        // move its elements.
        for (const auto& b : bilder)
            zeiger.push_back(&b);
        std::vector<std::shared_ptr<const std::vector<uint8_t>>> gepackt;
        ASSERT_TRUE(packer.packe(zeiger, gepackt));
        ASSERT_EQ(gepackt.size(), bilder.size());
        AnzeigeElement e;
        e.put_u32(0, 3);
        for (size_t s = 0; s < bilder.size(); ++s) {
            std::vector<uint8_t> daten;
            reglerdatei::Eintrag eintrag;
            reglerdatei::haenge_gepackten_Seitenblock_an({e}, *gepackt[s], daten, eintrag);
            EXPECT_EQ(daten, Seitenblock({e}, bilder[s])) << s;
            // Comparing the shared pointers compares addresses, so this demands one stream for
            // equal pictures and separate ones for different pictures.
            for (size_t t = 0; t < s; ++t)
                EXPECT_EQ(gepackt[s] == gepackt[t], bilder[s] == bilder[t]) << s << " " << t;
        }
        if (lauf == 0) {
            erste = gepackt;
            continue;
        }
        for (size_t s = 0; s < bilder.size(); ++s)
            for (size_t t = 0; t < erste.size(); ++t) {
                // Page t of the first run had pattern (t * 7) % 3. Page 0 of the second run has
                // pattern 1 and must get the very stream of the earlier pages 1, 4 and 7.
                if (bilder[s] == muster[(t * 7) % 3]) {
                    EXPECT_EQ(gepackt[s], erste[t]) << s << " " << t;
                }
            }
    }
}
