// The controller export of a project: the device file that the export run
// writes into "Morsk", read back with the test decoder.
#include <gtest/gtest.h>
#include "Anzeigeseite/Morsk_Export.h"
#include "Anzeigeseite/Morsk_Seite.h"
#include "Basis/Exportordner.h"
#include "Objekt/CAN_Qztech_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektliste.h"
#include "Objekt/wiz_accept_Obj.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include "Verwaltung/Hintergrundverwaltung.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "morsk_dekoder.h"
#include "support/ordnerinhalt.h"
#include <wx/dir.h>
#include <wx/file.h>
#include <memory>

namespace {

// Fixture with a project in the folder "Anlage" whose own file name is "demo". The exported
// project file is named after the folder, so the tests read "Anlage.qzd".
class MorskExport : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        // The handler list of wxImage is global to the process and outlives a single test, so the
        // handler is added only when it is missing. wxImage owns it from then on.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        wxFileName::Mkdir(tmp.file("Anlage"));
        p = std::make_unique<Projekt>(rahmen, rahmen, wxFileName(tmp.file("Anlage"), "demo"), nullptr, nullptr);
    }
    void TearDown() override
    {
        // The hook is static: left set, it would disturb the exports of later tests. The project
        // goes before the base fixture is taken down because it was built on rahmen.
        Exportordner::Stoerung = nullptr;
        p.reset();
        ProjektTest::TearDown();
    }
    // Creates a page of 430 x 242 and fetches it as the last one of the page management. The cast
    // gives null if that page has another type.
    Morsk_Seite* neue_Seite()
    {
        Seitenverwaltung* sv = p->get_Seitenverwaltung();
        EXPECT_TRUE(sv->create_Seite(3, 430, 242, true, *wxWHITE, p->get_GlobaleEinstellungen()));
        return dynamic_cast<Morsk_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
    }
    // Turns position and size into edges: x = 20 and w = 60 give x_l = 20 and x_r = 80. A failing
    // ASSERT leaves only this helper, and the calling test goes on.
    static void add(Anzeigeseite* s, Objekt* o, int x, int y, int w, int h)
    {
        o->x_l = x, o->y_o = y, o->x_r = x + w, o->y_u = y + h;
        ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(o, false));
    }
    // Command 1003 writes the project file (.qzd), 1004 the wizard file (.qzw).
    bool exportiere(int befehl)
    {
        return p->get_Seitenverwaltung()->export_Seiten(befehl, tmp.file("Anlage"), *p->get_GlobaleEinstellungen(),
                                                        nullptr);
    }
    // Checks with EXPECT because ASSERT cannot be used in a function that returns a value. A file
    // that does not open gives an empty result.
    hvtest::Morsk_Datei lies(const wxString& name)
    {
        hvtest::Morsk_Datei f;
        wxFile datei(tmp.file("Anlage/Morsk/" + name));
        EXPECT_TRUE(datei.IsOpened());
        if (!datei.IsOpened())
            return f;
        std::vector<uint8_t> d(size_t(datei.Length()));
        datei.Read(d.data(), d.size());
        std::string fehler;
        EXPECT_TRUE(hvtest::dekodiere_Morsk(d, reglerdatei::Schluessel(), f, fehler)) << fehler;
        return f;
    }
    std::unique_ptr<Projekt> p;
};

// Reads one 16-bit pixel behind the 16-byte head, whose word at byte 4 is the width. At width 430
// the pixel (125, 125) lies at 16 + 2 * (125 * 430 + 125) = 107766. The position is not checked
// against the size.
uint16_t Pixel(const std::vector<uint8_t>& bild, int x, int y)
{
    const int w = le::u16(bild.data() + 4);
    return le::u16(bild.data() + 16 + 2 * (size_t(y) * w + x));
}

}  // namespace

TEST_F(MorskExport, PagesOfTheProjectFile)
{
    Morsk_Seite* s = neue_Seite();
    auto* wert = new CAN_Qztech_Obj(5, 0x2000, 1, "W", 0, -1, 0, "W", -1, -1, -1);
    wert->Sondertype = 100;
    add(s, wert, 20, 30, 60, 20);
    auto* link = new LinkObj();
    link->Ziel = 2;
    add(s, link, 300, 200, 80, 30);
    add(s, new Rectangle_Obj(), 100, 100, 50, 50);
    // A group's children are exported like loose objects.
    auto* gruppe = new Gruppe_Obj("G");
    auto* im_Gruppe = new LinkObj();
    im_Gruppe->Sondertype = 103;
    gruppe->add_Child(im_Gruppe, true);
    add(s, gruppe, 0, 0, 50, 50);
    neue_Seite();

    ASSERT_TRUE(exportiere(1003));
    EXPECT_TRUE(boxen.empty());
    const hvtest::Morsk_Datei f = lies("Anlage.qzd");
    EXPECT_EQ(f.textkopf.substr(0, 17), "HARVEL_QZD_FILE\r\n");
    EXPECT_EQ(f.dateikopf[2], 'd');
    EXPECT_EQ(f.dateikopf[8], 0);  // the smaller format
    ASSERT_EQ(f.seiten.size(), 2u);
    // Links come before bus values.
    ASSERT_EQ(f.seiten[0].elemente.size(), 3u);
    EXPECT_EQ(le::u32(f.seiten[0].elemente[0].data()), 3u);
    // Targets count from 1 in the project and from 0 in the file, so Ziel 2 becomes 1. The -2
    // below belongs to the link in the group, whose Sondertype is 103.
    EXPECT_EQ(int32_t(le::u32(f.seiten[0].elemente[0].data() + 12)), 1);
    EXPECT_EQ(le::u32(f.seiten[0].elemente[1].data()), 3u);
    EXPECT_EQ(int32_t(le::u32(f.seiten[0].elemente[1].data() + 12)), -2);
    EXPECT_EQ(le::u32(f.seiten[0].elemente[2].data()), 2u);
    EXPECT_EQ(f.seiten[0].elemente[2][106], 1);
    EXPECT_EQ(f.seiten[1].elemente.size(), 0u);
    for (const auto& seite : f.seiten) {
        // 16 bytes of head and 242 rows of 430 * 2 = 860 bytes: 16 + 208120.
        ASSERT_EQ(seite.hintergrund.size(), 208136u);
        const uint16_t kopf[8] = {0x4D42, 8, 430, 242, 860, 16, 0, 0};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(le::u16(seite.hintergrund.data() + 2 * i), kopf[i]) << i;
    }
    // The rectangle is drawn into the first page's background (green), not the second's.
    EXPECT_EQ(Pixel(f.seiten[0].hintergrund, 125, 125), 0x07E0);
    // The smaller display shows the project's picture from its row 30 on.
    const wxImage bild = Reglerbild_von(p.get());
    ASSERT_TRUE(bild.IsOk());
    EXPECT_EQ(f.seiten[1].hintergrund,
              reglerdatei::Geraetebild(bild.GetSubImage(wxRect(0, 30, 430, 242)), 430, 242, reglerdatei::BILD_RGB565));
    EXPECT_EQ(f.bitmap, reglerdatei::Geraetebild(bild, 480, 272, reglerdatei::BILD_RGB565));
    const uint16_t bm[8] = {0x4D42, 8, 480, 272, 960, 16, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(le::u16(f.bitmap.data() + 2 * i), bm[i]) << i;
}

TEST_F(MorskExport, FullScreenFormatAndWizardFile)
{
    // The format decides the size of the exported background, not the page: neue_Seite still
    // creates 430 x 242, yet the file holds 480 x 272.
    p->get_GlobaleEinstellungen()->format_FO = 1;
    Morsk_Seite* s = neue_Seite();
    add(s, new wiz_accept_Obj("OK", 1), 10, 10, 40, 20);
    ASSERT_TRUE(exportiere(1003));
    const hvtest::Morsk_Datei f = lies("Anlage.qzd");
    ASSERT_EQ(f.seiten.size(), 1u);
    EXPECT_EQ(f.dateikopf[8], 1);
    // The accept area belongs to the wizard file, so here it gives no record. It is not drawn into
    // the background either, which equals the bare project picture below.
    EXPECT_EQ(f.seiten[0].elemente.size(), 0u);
    ASSERT_EQ(f.seiten[0].hintergrund.size(), 261136u);
    EXPECT_EQ(le::u16(f.seiten[0].hintergrund.data() + 4), 480);
    EXPECT_EQ(le::u16(f.seiten[0].hintergrund.data() + 6), 272);
    EXPECT_EQ(f.seiten[0].hintergrund, reglerdatei::Geraetebild(Reglerbild_von(p.get()), 480, 272, reglerdatei::BILD_RGB565));

    ASSERT_TRUE(exportiere(1004));
    const hvtest::Morsk_Datei w = lies("start.qzw");
    EXPECT_EQ(w.textkopf.substr(0, 15), "HARVEL_QZW_FILE");
    EXPECT_EQ(w.dateikopf[2], 'w');
    ASSERT_EQ(w.seiten.size(), 1u);
    ASSERT_EQ(w.seiten[0].elemente.size(), 1u);
    EXPECT_EQ(le::u32(w.seiten[0].elemente[0].data()), 14u);
    EXPECT_TRUE(wxFileName::FileExists(tmp.file("Anlage/Morsk/Anlage.qzd")));  // kept beside it
}

TEST_F(MorskExport, FailedWriteLeavesTheOldFile)
{
    neue_Seite();
    ASSERT_TRUE(exportiere(1003));
    // The second page makes the next export differ from the file on disk, so a replaced file would
    // show in the comparison.
    neue_Seite();
    const auto vorher = hvtest::read_tree(tmp.file("Anlage"));
    // The hook returns an error number for the step it is asked about, and 0 lets the step pass.
    // Only the step Datei fails here.
    Exportordner::Stoerung = [](Exportordner::Schritt s, const wxString&) {
        return s == Exportordner::Schritt::Datei ? EIO : 0;
    };
    EXPECT_FALSE(exportiere(1003));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 2.008");
    // The old file stays, and nothing is left beside it.
    EXPECT_EQ(hvtest::read_tree(tmp.file("Anlage")), vorher);
}

TEST_F(MorskExport, AtMost350PagesInTheFile)
{
    for (int i = 0; i < 351; ++i)
        neue_Seite();
    ASSERT_TRUE(exportiere(1003));
    const hvtest::Morsk_Datei f = lies("Anlage.qzd");
    EXPECT_EQ(f.seiten.size(), 350u);
    // The page table has 8 bytes of head and 12 per page; 4208 is 263 * 16, so no padding is
    // added.
    EXPECT_EQ(le::u16(f.dateikopf.data() + 10), 8 + 12 * 350);  // 4,208: a multiple of 16
}

TEST_F(MorskExport, TooMuchPageDataRefusesTheFile)
{
    // Noise does not compress: 300 pages of it are more page data than the file admits.
    wxImage rauschen(480, 272);
    uint32_t z = 1;
    for (size_t i = 0; i < size_t(480) * 272 * 3; ++i) {
        // The unsigned arithmetic wraps by design. The bytes come from bits 16 to 23 because the
        // low bits of such a generator repeat after short periods, and the noise would then
        // compress.
        z = z * 1103515245u + 12345u;
        rauschen.GetData()[i] = uint8_t(z >> 16);
    }
    p->get_Hintergrundverwaltung()->Anzeige = rauschen;
    p->get_GlobaleEinstellungen()->format_FO = 1;
    // 300 pages stay below the limit of 350, so it is the amount of data that refuses the file.
    // The pages share one picture, but its packed bytes count again for each page.
    for (int i = 0; i < 300; ++i)
        neue_Seite();
    EXPECT_FALSE(exportiere(1003));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.071");
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8("Exportieren fehlgeschlagen. Die maximale Dateigröße wurde überschritten."));
    // The refusal comes before anything is written: not even the export folder is made, and the
    // search through the subfolders finds no device file.
    EXPECT_FALSE(wxFileName::DirExists(tmp.file("Anlage/Morsk")));
    wxArrayString rest;
    wxDir::GetAllFiles(tmp.file("Anlage"), &rest, "*.qzd");
    EXPECT_TRUE(rest.IsEmpty());
}
