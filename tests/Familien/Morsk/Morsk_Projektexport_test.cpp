// The controller export of a project: the device file that the export run
// writes into "Morsk", read back with the test decoder.
#include <gtest/gtest.h>
#include "support/projektfenster.h"
#include "Familien/Morsk/Morsk_Export.h"
#include "Familien/Morsk/Morsk_Seite.h"
#include "Basis/Exportordner.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Familien/Morsk/wiz_accept_Obj.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include "Verwaltung/Hintergrundverwaltung.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "Anzeigeseite/morsk_dekoder.h"
#include "support/ordnerinhalt.h"
#include <wx/dir.h>
#include <wx/file.h>
#include <cryptopp/filters.h>
#include <cryptopp/hex.h>
#include <cryptopp/sha.h>
#include <memory>

namespace Morsk_Projektexport_test {

namespace {

class MorskExport : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        wxFileName::Mkdir(tmp.file("Anlage"));
        p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("Anlage"), "demo"), nullptr);
    }
    void TearDown() override
    {
        Exportordner::Stoerung = nullptr;
        p.reset();
        ProjektTest::TearDown();
    }
    Morsk_Seite* neue_Seite()
    {
        Seitenverwaltung* sv = p->get_Seitenverwaltung();
        EXPECT_TRUE(sv->create_Seite(3, 430, 242, true, *wxWHITE, p->get_GlobaleEinstellungen()));
        return dynamic_cast<Morsk_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
    }
    static void add(Anzeigeseite* s, Objekt* o, int x, int y, int w, int h)
    {
        o->x_l = x, o->y_o = y, o->x_r = x + w, o->y_u = y + h;
        ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(o, false));
    }
    bool exportiere(int befehl)
    {
        return p->get_Seitenverwaltung()->export_Seiten(befehl, tmp.file("Anlage"), *p->get_GlobaleEinstellungen(),
                                                        nullptr);
    }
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

uint16_t Pixel(const std::vector<uint8_t>& bild, int x, int y)
{
    const int w = le::u16(bild.data() + 4);
    return le::u16(bild.data() + 16 + 2 * (size_t(y) * w + x));
}

// The first 16 hex digits of the SHA-256 of the bytes.
std::string Pruefsumme(const std::vector<uint8_t>& d)
{
    std::string hex;
    CryptoPP::SHA256 sha;
    CryptoPP::StringSource(d.data(), d.size(), true,
                           new CryptoPP::HashFilter(sha, new CryptoPP::HexEncoder(new CryptoPP::StringSink(hex), false)));
    return hex.substr(0, 16);
}

// A picture whose colour and alpha change over it.
wxImage Verlauf(int w, int h, bool mit_Alpha)
{
    wxImage b(w, h);
    if (mit_Alpha)
        b.InitAlpha();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            b.SetRGB(x, y, uint8_t(x * 255 / w), uint8_t(y * 255 / h), uint8_t((x * 7 + y * 3) & 255));
            if (mit_Alpha)
                b.SetAlpha(x, y, uint8_t((x + 2 * y) * 255 / (w + 2 * h)));
        }
    return b;
}

}  // namespace

// The page backgrounds keep their bytes, in both formats and over every kind
// of display picture: a page with pictures with alpha, an anti-aliased
// circle, a line, a rectangle over the edge and a fixed text drawn into it,
// and a page with nothing drawn into it.
TEST_F(MorskExport, BackgroundBytesOfStaticObjects)
{
    struct Fall
    {
        const char* name;
        bool vollbild;
        int displaybild;  // 0 the project's own, 1 none, 2 a picture with alpha
        const char* seite1;
        const char* seite2;
    };
    const Fall faelle[] = {
        {"smaller, own picture", false, 0, "740f169c40db53dd", "beb85b8e61653555"},
        {"full screen, own picture", true, 0, "7ccd108fd5d0d698", "221caba6b8950173"},
        {"smaller, no picture", false, 1, "d869e3d82e920057", "d9412d95c362b878"},
        {"full screen, no picture", true, 1, "a53ba6cb5fbd62b2", "2eb8cacc9dc7fd91"},
        {"smaller, picture with alpha", false, 2, "739cd66c4e4a53b5", "a1cf6a1f9496172d"},
        {"full screen, picture with alpha", true, 2, "2352a19929e6ecdd", "0da8430bb7cec8c8"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        p->get_GlobaleEinstellungen()->format_FO = f.vollbild ? 1 : 0;
        // Composed at the first use in a project without a window: made
        // before it is replaced.
        p->get_Hintergrundverwaltung()->bereite();
        if (f.displaybild == 1)
            p->get_Hintergrundverwaltung()->Anzeige = wxImage();
        else if (f.displaybild == 2)
            p->get_Hintergrundverwaltung()->Anzeige = Verlauf(480, 272, true);
        // The static objects loose on the page or, drawn the same, members of a group.
        const auto mit_Objekten = [this](bool gruppiert) {
            Morsk_Seite* s = neue_Seite();
            auto* gruppe = new Gruppe_Obj("G");
            gruppe->set_IsTemp(3);  // a group of the user's, which the export does not dissolve
            const auto setze = [&](Objekt* o, int x, int y, int w, int h) {
                o->x_l = x, o->y_o = y, o->x_r = x + w, o->y_u = y + h;
                if (gruppiert)
                    gruppe->add_Child(o, true);
                else
                    ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(o, false));
            };
            auto* bild = new Pic_Obj("", "b", 0);
            bild->image = Verlauf(60, 40, true);
            setze(bild, 10, 12, 60, 40);
            auto* ohne_Alpha = new Pic_Obj("", "c", 0);
            ohne_Alpha->image = Verlauf(30, 30, false);
            setze(ohne_Alpha, 400, 200, 30, 30);
            setze(new Circle_Obj(), 90, 40, 47, 33);
            setze(new Rectangle_Obj(), 410, 5, 100, 60);
            setze(new Linie_Obj(wxString()), 150, 150, 120, 37);
            auto* fest = new CAN_Qztech_Text(200, 60, 300, 80, "T", 0);
            fest->Text = "Fest 123";
            fest->Sondertype = 100;
            setze(fest, 200, 60, 100, 20);
            if (gruppiert)
                add(s, gruppe, 0, 0, 480, 272);
            else
                delete gruppe;
        };
        const auto ohne_Objekte = [this] {
            auto* link = new LinkObj();
            link->Ziel = 1;
            add(neue_Seite(), link, 20, 20, 50, 50);
        };
        mit_Objekten(false);
        ohne_Objekte();
        // More pages than are drawn at once, each kind after either kind.
        for (int i = 0; i < 30; ++i)
            i % 3 == 0 ? ohne_Objekte() : mit_Objekten(i % 3 == 2);

        ASSERT_TRUE(exportiere(1003));
        const hvtest::Morsk_Datei d = lies("Anlage.qzd");
        ASSERT_EQ(d.seiten.size(), 32u);
        EXPECT_EQ(Pruefsumme(d.seiten[0].hintergrund), f.seite1);
        EXPECT_EQ(Pruefsumme(d.seiten[1].hintergrund), f.seite2);
        for (size_t i = 2; i < d.seiten.size(); ++i)
            EXPECT_EQ(d.seiten[i].hintergrund, d.seiten[(i - 2) % 3 == 0 ? 1 : 0].hintergrund) << i;
    }
}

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
    EXPECT_EQ(int32_t(le::u32(f.seiten[0].elemente[0].data() + 12)), 1);
    EXPECT_EQ(le::u32(f.seiten[0].elemente[1].data()), 3u);
    EXPECT_EQ(int32_t(le::u32(f.seiten[0].elemente[1].data() + 12)), -2);
    EXPECT_EQ(le::u32(f.seiten[0].elemente[2].data()), 2u);
    EXPECT_EQ(f.seiten[0].elemente[2][106], 1);
    EXPECT_EQ(f.seiten[1].elemente.size(), 0u);
    for (const auto& seite : f.seiten) {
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
    p->get_GlobaleEinstellungen()->format_FO = 1;
    Morsk_Seite* s = neue_Seite();
    add(s, new wiz_accept_Obj("OK", 1), 10, 10, 40, 20);
    ASSERT_TRUE(exportiere(1003));
    const hvtest::Morsk_Datei f = lies("Anlage.qzd");
    ASSERT_EQ(f.seiten.size(), 1u);
    EXPECT_EQ(f.dateikopf[8], 1);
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
    neue_Seite();
    const auto vorher = hvtest::read_tree(tmp.file("Anlage"));
    Exportordner::Stoerung = [](Exportordner::Schritt s, const wxString&) {
        return s == Exportordner::Schritt::Datei ? EIO : 0;
    };
    EXPECT_FALSE(exportiere(1003));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 2.008");
    // The old file stays, and nothing is left beside it.
    EXPECT_EQ(hvtest::read_tree(tmp.file("Anlage")), vorher);
}

// The file holds the first 350 pages; the pages past them are named in a
// message (before, they were left out without one).
TEST_F(MorskExport, AtMost350PagesInTheFile)
{
    for (int i = 0; i < 353; ++i)
        neue_Seite();
    ASSERT_TRUE(exportiere(1003));
    const hvtest::Morsk_Datei f = lies("Anlage.qzd");
    EXPECT_EQ(f.seiten.size(), 350u);
    EXPECT_EQ(le::u16(f.dateikopf.data() + 10), 8 + 12 * 350);  // 4,208: a multiple of 16
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.075");
    EXPECT_EQ(boxen[0].text,
              wxString::FromUTF8("\"Anlage.qzd\" nimmt höchstens 350 Seiten auf: 3 Seiten wurden nicht exportiert."));
}

TEST_F(MorskExport, ExactlyThe350PagesNoMessage)
{
    for (int i = 0; i < 350; ++i)
        neue_Seite();
    ASSERT_TRUE(exportiere(1003));
    EXPECT_EQ(lies("Anlage.qzd").seiten.size(), 350u);
    EXPECT_TRUE(boxen.empty());
}

TEST_F(MorskExport, TooMuchPageDataRefusesTheFile)
{
    // Noise does not compress: 300 pages of it are more page data than the file admits.
    wxImage rauschen(480, 272);
    uint32_t z = 1;
    for (size_t i = 0; i < size_t(480) * 272 * 3; ++i) {
        z = z * 1103515245u + 12345u;
        rauschen.GetData()[i] = uint8_t(z >> 16);
    }
    p->get_Hintergrundverwaltung()->bereite();  // composed at first use in a project without a window
    p->get_Hintergrundverwaltung()->Anzeige = rauschen;
    p->get_GlobaleEinstellungen()->format_FO = 1;
    for (int i = 0; i < 300; ++i)
        neue_Seite();
    EXPECT_FALSE(exportiere(1003));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.071");
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8("Exportieren fehlgeschlagen. Die maximale Dateigröße wurde überschritten."));
    EXPECT_FALSE(wxFileName::DirExists(tmp.file("Anlage/Morsk")));
    wxArrayString rest;
    wxDir::GetAllFiles(tmp.file("Anlage"), &rest, "*.qzd");
    EXPECT_TRUE(rest.IsEmpty());
}

}  // namespace Morsk_Projektexport_test
