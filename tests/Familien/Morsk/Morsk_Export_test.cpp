// The element records of the controller objects, collected for the
// controller's device file without a window.
#include <gtest/gtest.h>
#include "Familien/Morsk/Morsk_Export.h"
#include "Geraetedateien/Morsk_Seitendatei.h"
#include "DalvinDatDatei/Bytes.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Objekt/LinkObj.h"
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Familien/Morsk/wiz_accept_Obj.h"
#include "Verschlusselung/Pruefsummen.h"
#include <memory>

namespace Morsk_Export_test {

namespace {

using namespace reglerdatei;

// The objects chained as a flat list; the test keeps them.
struct Liste
{
    std::vector<std::unique_ptr<Objekt>> objekte;
    template <class T>
    T* add(T* o)
    {
        if (!objekte.empty())
            objekte.back()->next = o;
        objekte.emplace_back(o);
        return o;
    }
    Objekt* erstes() { return objekte.empty() ? nullptr : objekte.front().get(); }
    ~Liste()
    {
        for (auto& o : objekte)
            o->next = nullptr;
    }
};

struct Testkontext
{
    Zusaetze zusaetze;
    morskexport::Kontext k{{}, zusaetze, wxString()};
};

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

uint32_t u32(const AnzeigeElement& e, size_t at)
{
    return le::u32(e.daten.data() + at);
}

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
    w->VorText = "ABCDEFGHIJKLMNOPQRST";  // 20: the first 15 stay
    w->NachText = "kW";
    w->numb_comma = -1;
    w->show_unit = 1;
    Testkontext t;
    const std::vector<AnzeigeElement> e = morskexport::collect_Elemente(l.erstes(), t.k);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(u32(e[0], 0), 2u);
    EXPECT_EQ(Bytes(e[0], 4, 8), (std::vector<uint8_t>{10, 0, 20, 0, 10, 0, 40, 0}));  // left edge twice
    EXPECT_EQ(u32(e[0], 12), 2u);                                                      // lock level
    EXPECT_EQ(Bytes(e[0], 16, 4), (std::vector<uint8_t>{7, 3, 0x10, 0x20}));
    EXPECT_EQ(Bytes(e[0], 20, 4), (std::vector<uint8_t>{0xFF, 0, 0, 0}));
    EXPECT_EQ(u32(e[0], 24), Farbe(0xFE7F));
    EXPECT_EQ(u32(e[0], 28), 1u);  // font 6
    EXPECT_EQ(u32(e[0], 32), 2u);
    EXPECT_EQ(u32(e[0], 36), 2u);  // transparent
    EXPECT_EQ(le::u16(e[0].daten.data() + 40), 'A');
    EXPECT_EQ(le::u16(e[0].daten.data() + 40 + 2 * 14), 'O');
    EXPECT_EQ(le::u16(e[0].daten.data() + 40 + 2 * 15), 0);
    EXPECT_EQ(Bytes(e[0], 72, 6), (std::vector<uint8_t>{'k', 0, 'W', 0, 0, 0}));
    EXPECT_EQ(Bytes(e[0], 104, 4), (std::vector<uint8_t>{1, 0xFF, 1, 0}));
    for (size_t i = 107; i < 192; ++i)
        ASSERT_EQ(e[0].daten[i], 0) << i;

    w->Sondertype = 0;
    w->back_colour = 0x001F;
    const std::vector<AnzeigeElement> plain = morskexport::collect_Elemente(l.erstes(), t.k);
    EXPECT_EQ(u32(plain[0], 0), 1u);
    EXPECT_EQ(plain[0].daten[106], 0);
    EXPECT_EQ(u32(plain[0], 36), 0u);
    EXPECT_EQ(Bytes(plain[0], 24, 4), (std::vector<uint8_t>{0, 0, 0xFF, 0}));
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
    EXPECT_EQ(int32_t(u32(e[0], 12)), -1);
    EXPECT_EQ(int32_t(u32(e[1], 12)), 2);
    EXPECT_EQ(int32_t(u32(e[2], 12)), -2);
    EXPECT_EQ(u32(e[3], 0), 3u);
    EXPECT_EQ(Bytes(e[3], 4, 8), (std::vector<uint8_t>{5, 0, 6, 0, 55, 0, 36, 0}));
    EXPECT_EQ(le::u16(e[3].daten.data() + 16), 2);
    uint8_t leer[64];
    calc_Whirlpool(nullptr, 0, leer);
    EXPECT_EQ(Bytes(e[3], 18, 64), std::vector<uint8_t>(leer, leer + 64));
}

TEST(MorskRecords, ButtonKindsAndColours)
{
    Liste l;
    const int typen[] = {1, 3, 4, 5, 6};
    for (int typ : typen) {
        auto* b = l.add(new Button_Obj_Morsk(5, 0x100, 1, "B", 1, -1, typ, -1, -1, -1));
        b->Text = "Ein";
        b->Text2 = "Aus";
        b->font = uint32_t(8);
        b->font_aktiv = 7;
        b->font_colour_aktiv = 0x07E0;
    }
    auto* eigen = dynamic_cast<Button_Obj_Morsk*>(l.objekte.back().get());
    eigen->m_farbschema = 2;
    Testkontext t;
    const std::vector<AnzeigeElement> e = morskexport::collect_Elemente(l.erstes(), t.k);
    ASSERT_EQ(e.size(), 5u);
    const uint32_t erwartet[] = {4, 5, 6, 5, 16};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(u32(e[i], 0), erwartet[i]) << i;
    EXPECT_EQ(Bytes(e[0], 8, 4), (std::vector<uint8_t>{250, 0, 30, 0}));  // the full rectangle
    EXPECT_EQ(Bytes(e[0], 16, 4), (std::vector<uint8_t>{5, 1, 0, 1}));
    EXPECT_EQ(u32(e[0], 20), 1u);
    EXPECT_EQ(u32(e[0], 28), 0x00FF00u);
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
    EXPECT_EQ(morskexport::collect_Elemente(l.erstes(), t.k).size(), 1u);
    t.k.einstellungen.assistent = true;
    const std::vector<AnzeigeElement> e = morskexport::collect_Elemente(l.erstes(), t.k);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(u32(e[0], 0), 1u);   // bus values first
    EXPECT_EQ(u32(e[1], 0), 14u);  // then accept areas
    EXPECT_EQ(e[1].daten[12], 3);
    EXPECT_EQ(le::u16(e[1].daten.data() + 8), uint16_t(ok->x_r));
    EXPECT_EQ(u32(e[2], 0), 13u);
    EXPECT_EQ(Bytes(e[2], 4, 8), (std::vector<uint8_t>{1, 0, 2, 0, 1, 0, 22, 0}));
    EXPECT_EQ(e[2].daten[32], 2);
    EXPECT_EQ(Bytes(e[2], 33, 3), (std::vector<uint8_t>{uint8_t(auswahl->lang_dep), uint8_t(auswahl->nodeMode),
                                                        uint8_t(auswahl->selectedNode)}));
}

TEST(MorskRecords, SixtyFourRecordsLatePassesLoseFirst)
{
    Liste l;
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

}  // namespace Morsk_Export_test
