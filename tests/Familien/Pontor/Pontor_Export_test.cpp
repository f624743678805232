// The interface device's export of whole pages: the background picture and
// the files of the export folder.
#include <gtest/gtest.h>
#include "support/projektfenster.h"
#include "Familien/Pontor/Pontor_Seite.h"
#include "Familien/Pontor/Pontor_Webexport.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Basis/Exportordner.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include <wx/dcmemory.h>
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <cerrno>
#include <memory>

namespace Pontor_Export_test {

namespace {

class PontorExport : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        wxFileName::Mkdir(tmp.file("p"));
        p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
        Seitenverwaltung* sv = p->get_Seitenverwaltung();
        EXPECT_TRUE(sv->create_Seite(2, 40, 20, false, *wxWHITE, p->get_GlobaleEinstellungen()));
        s = dynamic_cast<Pontor_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
        ASSERT_TRUE(s);
    }
    void TearDown() override
    {
        p.reset();
        ProjektTest::TearDown();
    }
    bool exportiere()
    {
        return p->get_Seitenverwaltung()->export_Seiten(1002, tmp.file("p"), *p->get_GlobaleEinstellungen(), nullptr);
    }
    std::unique_ptr<Projekt> p;
    Pontor_Seite* s = nullptr;
};

}  // namespace

TEST_F(PontorExport, TransparentBackgroundKeepsItsCornerAlmostTransparent)
{
    s->set_Transparent(1);
    s->set_Resolution(40, 20, 1, *wxWHITE);
    const wxImage bild = s->make_Export_Bild();
    ASSERT_TRUE(bild.HasAlpha());
    EXPECT_EQ(bild.GetWidth(), 40);
    EXPECT_EQ(bild.GetAlpha(0, 0), 254);
    EXPECT_EQ(bild.GetAlpha(1, 0), 0);
    EXPECT_EQ(bild.GetAlpha(39, 19), 0);
    // What the page leaves uncovered is white, only fully transparent.
    for (const wxPoint& p : {wxPoint(1, 0), wxPoint(39, 19), wxPoint(20, 10)})
        EXPECT_EQ(wxColour(bild.GetRed(p.x, p.y), bild.GetGreen(p.x, p.y), bild.GetBlue(p.x, p.y)), *wxWHITE)
            << p.x << "," << p.y;
    s->set_Transparent(0);
    s->set_Hintergr_lokal("#102030");
    const wxImage deckend = s->make_Export_Bild();
    EXPECT_EQ(deckend.GetRed(5, 5), 0x10);
    EXPECT_EQ(deckend.GetBlue(5, 5), 0x30);
    EXPECT_TRUE(!deckend.HasAlpha() || deckend.GetAlpha(5, 5) == 255);
}

TEST_F(PontorExport, JpegPageWritesItsPictureCopyAndTheLists)
{
    s->set_SeitenNr(4);
    s->set_Grafik_Format(1);
    auto* w = new CAN_Pontor_Obj();
    w->Sperre = 0, w->can_subindex = 1, w->can_index = 0x0123, w->can_knoten = 5, w->dev_id = 136;
    w->set_font_desc("DejaVu Sans 12");
    ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(w, false));
    ASSERT_TRUE(exportiere());
    EXPECT_TRUE(wxImage(tmp.file("p/Pontor/4.jpg")).IsOk());
    const wxImage kopie(tmp.file("p/HV-Vazarizi/Pontor_4.png"));
    ASSERT_TRUE(kopie.IsOk());
    EXPECT_EQ(kopie.GetWidth(), 40);
    EXPECT_NE(hvtest::read_file(tmp.file("p/Pontor/4.html")).find("image = \"4.jpg\";"), std::string::npos);
    EXPECT_EQ(hvtest::read_file(tmp.file("p/Pontor/4.cgi"))
                  .find("t <div id=\"pos0\" class=\"changeqz\" adresse=\"10121230588\">\n"),
              0u);
    EXPECT_EQ(hvtest::read_file(tmp.file("p/Pontor/config.tas")), "01212305");
}

TEST_F(PontorExport, GifPageIsWrittenWithAPalette)
{
    for (const int transparent : {0, 1}) {
        s->set_Grafik_Format(3);
        s->set_Transparent(transparent);
        s->set_Hintergr_lokal("#102030");
        s->set_Resolution(40, 20, transparent, wxColour(0x10, 0x20, 0x30));
        boxen.clear();
        ASSERT_TRUE(exportiere()) << transparent;
        EXPECT_TRUE(boxen.empty());
        const wxImage gif(tmp.file("p/Pontor/1.gif"));
        ASSERT_TRUE(gif.IsOk()) << transparent;
        EXPECT_EQ(gif.GetSize(), wxSize(40, 20));
        EXPECT_NE(hvtest::read_file(tmp.file("p/Pontor/1.html")).find("image = \"1.gif\";"), std::string::npos);
        // A transparent page keeps its uncovered pixels transparent.
        if (transparent == 1) {
            EXPECT_TRUE(gif.HasMask());
            EXPECT_TRUE(gif.IsTransparent(20, 10));
            // The nearly opaque corner is covered in the palette picture.
            EXPECT_FALSE(gif.IsTransparent(0, 0));
        }
        if (transparent == 0) {
            // The palette keeps the colour to a few steps.
            EXPECT_NEAR(gif.GetRed(5, 5), 0x10, 8);
            EXPECT_NEAR(gif.GetGreen(5, 5), 0x20, 8);
            EXPECT_NEAR(gif.GetBlue(5, 5), 0x30, 8);
        }
    }
}

TEST_F(PontorExport, FolderThatCannotBeWrittenIsReportedAsFailure)
{
    tmp.write("p/Pontor", "kein Ordner");
    boxen.clear();
    EXPECT_FALSE(exportiere());
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 4.005");
    EXPECT_NE(boxen[0].text.Find(tmp.file("p/Pontor")), wxNOT_FOUND) << boxen[0].text;
    EXPECT_EQ(hvtest::read_file(tmp.file("p/Pontor")), "kein Ordner");
}

// The page picture is drawn straight on a drawing surface: its pixels are
// those of the picture the toolkit makes of the page (drawn on a bitmap of
// the page's first picture and converted back), for opaque and transparent
// pages, with shapes and a half-transparent picture over them.
TEST_F(PontorExport, ThePagePictureIsTheToolkitsPictureOfThePage)
{
    wxImage halb(16, 16);
    halb.InitAlpha();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            halb.SetRGB(x, y, (unsigned char)(x * 16), (unsigned char)(y * 16), 200);
            halb.SetAlpha(x, y, (unsigned char)((x + y) * 8));
        }
    auto* bild = new Pic_Obj(wxBitmap(halb));
    bild->x_l = 12, bild->y_o = 2, bild->x_r = 28, bild->y_u = 18;
    auto* kreis = new Circle_Obj();
    kreis->x_l = 1, kreis->y_o = 1, kreis->x_r = 19, kreis->y_u = 17;
    ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(kreis, false));
    ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(bild, false));
    for (const int transparent : {0, 1}) {
        s->set_Transparent(transparent);
        s->set_Hintergr_lokal("#20A040");
        s->set_Resolution(40, 20, transparent, wxColour(0x20, 0xA0, 0x40));
        // The toolkit's way.
        wxImage vorlage(40, 20);
        vorlage.InitAlpha();
        const wxColour farbe = transparent ? *wxWHITE : wxColour(0x20, 0xA0, 0x40);
        vorlage.SetRGB(wxRect(0, 0, 40, 20), farbe.Red(), farbe.Green(), farbe.Blue());
        memset(vorlage.GetAlpha(), transparent ? 0 : 255, 40 * 20);
        if (transparent)
            vorlage.SetAlpha(0, 0, 254);
        wxBitmap bmp(vorlage);
        {
            wxMemoryDC dc(bmp);
            kreis->draw(dc, false, false, false);
            bild->draw(dc, false, false, false);
            dc.SelectObject(wxNullBitmap);
        }
        wxImage erwartet = bmp.ConvertToImage();
        ASSERT_TRUE(erwartet.HasAlpha());
        if (transparent)
            for (int i = 0; i < 40 * 20; ++i)
                if (erwartet.GetAlpha()[i] == 0)
                    memset(erwartet.GetData() + 3 * i, 255, 3);
        const wxImage bild_der_seite = s->make_Export_Bild();
        ASSERT_TRUE(bild_der_seite.HasAlpha());
        EXPECT_EQ(std::string((const char*)bild_der_seite.GetData(), 40 * 20 * 3),
                  std::string((const char*)erwartet.GetData(), 40 * 20 * 3))
            << transparent;
        EXPECT_EQ(std::string((const char*)bild_der_seite.GetAlpha(), 40 * 20),
                  std::string((const char*)erwartet.GetAlpha(), 40 * 20))
            << transparent;
        EXPECT_EQ(bild_der_seite.GetAlpha(0, 0), transparent ? 254 : 255);
    }
}

// Pages share the background of the same size, checkerboard and colour; each
// keeps its own, also when another page's background changes afterwards.
TEST_F(PontorExport, PagesKeepTheirOwnBackgrounds)
{
    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    struct Fall
    {
        int breite, hoehe, transparent;
        wxColour farbe;
    };
    const Fall faelle[] = {{40, 20, 0, *wxWHITE},
                           {40, 20, 0, wxColour(0x10, 0x20, 0x30)},
                           {40, 20, 1, *wxWHITE},
                           {40, 20, 1, wxColour(0x10, 0x20, 0x30)},
                           {41, 20, 0, *wxWHITE},
                           {40, 21, 0, wxColour(0x10, 0x20, 0x31)},
                           {40, 20, 0, wxColour(0x11, 0x20, 0x30)}};
    std::vector<Pontor_Seite*> seiten;
    for (const Fall& f : faelle) {
        ASSERT_TRUE(sv->create_Seite(2, 30, 30, false, *wxWHITE, p->get_GlobaleEinstellungen()));
        seiten.push_back(dynamic_cast<Pontor_Seite*>(sv->get_Seite(sv->count_Seiten() - 1)));
        seiten.back()->set_Resolution(f.breite, f.hoehe, f.transparent, f.farbe);
    }
    // One page more changes its background: the others keep theirs.
    s->set_Resolution(40, 20, 0, *wxBLACK);
    for (size_t i = 0; i < seiten.size(); ++i) {
        const Fall& f = faelle[i];
        const wxImage b = seiten[i]->get_Hintergrund_Bitmap().ConvertToImage();
        ASSERT_EQ(b.GetSize(), wxSize(f.breite, f.hoehe)) << i;
        // The checkerboard: grey at the first square, white at the second.
        const wxColour oben_links = f.transparent ? wxColour(192, 192, 192) : f.farbe;
        const wxColour daneben = f.transparent ? *wxWHITE : f.farbe;
        EXPECT_EQ(wxColour(b.GetRed(1, 1), b.GetGreen(1, 1), b.GetBlue(1, 1)), oben_links) << i;
        EXPECT_EQ(wxColour(b.GetRed(11, 1), b.GetGreen(11, 1), b.GetBlue(11, 1)), daneben) << i;
    }
    const wxImage schwarz = s->get_Hintergrund_Bitmap().ConvertToImage();
    EXPECT_EQ(wxColour(schwarz.GetRed(5, 5), schwarz.GetGreen(5, 5), schwarz.GetBlue(5, 5)), *wxBLACK);
}

// More pages than the workers that encode their pictures, in every picture
// format: each page's picture holds the bytes the toolkit writes of that
// page's own background, whichever page's picture was done first.
TEST_F(PontorExport, EveryPagePictureIsThatPagesOwnAsTheToolkitWritesIt)
{
    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    for (int i = 1; i < 12; ++i)
        ASSERT_TRUE(sv->create_Seite(2, 40 + i, 20, false, *wxWHITE, p->get_GlobaleEinstellungen()));
    const wxBitmapType typen[4] = {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_BMP, wxBITMAP_TYPE_GIF};
    std::vector<std::string> erwartet;
    for (int i = 0; i < 12; ++i) {
        auto* seite = dynamic_cast<Pontor_Seite*>(sv->get_Seite(i));
        ASSERT_TRUE(seite);
        seite->set_SeitenNr(i + 1);
        seite->set_Grafik_Format(i % 4 == 3 ? 0 : i % 4);  // GIF pictures are not the toolkit's own bytes
        seite->set_Hintergr_lokal(wxString::Format("#%02X3040", 16 * i));
        auto* r = new Rectangle_Obj();
        r->x_l = i, r->y_o = 2, r->x_r = i + 10, r->y_u = 12;
        ASSERT_TRUE(seite->get_aktuelle_Liste()->add_Objekt(r, false));
        wxImage bild = seite->make_Export_Bild();
        if (seite->get_Grafik_Format() == 1)
            bild.SetOption("quality", 95);
        wxMemoryOutputStream aus;
        ASSERT_TRUE(bild.SaveFile(aus, typen[seite->get_Grafik_Format()]));
        std::string bytes(aus.GetLength(), '\0');
        aus.CopyTo(bytes.data(), bytes.size());
        erwartet.push_back(bytes);
    }
    ASSERT_TRUE(exportiere());
    const char* const endungen[3] = {"png", "jpg", "bmp"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(
            hvtest::read_file(tmp.file(wxString::Format("p/Pontor/%d.%s", i + 1, endungen[i % 4 == 3 ? 0 : i % 4]))),
            erwartet[size_t(i)])
            << "page " << i + 1;
    // The JPEG page's copy in the designer folder is its PNG.
    wxImage kopie = dynamic_cast<Pontor_Seite*>(sv->get_Seite(1))->make_Export_Bild();
    wxMemoryOutputStream png;
    ASSERT_TRUE(kopie.SaveFile(png, wxBITMAP_TYPE_PNG));
    std::string bytes(png.GetLength(), '\0');
    png.CopyTo(bytes.data(), bytes.size());
    EXPECT_EQ(hvtest::read_file(tmp.file("p/HV-Vazarizi/Pontor_2.png")), bytes);
}

// Page pictures already encoded are taken again only for the same size and
// pixels: pages whose pixels are the same bytes in another shape, and a page
// changed between two exports, get pictures of their own.
TEST_F(PontorExport, APictureEncodedBeforeIsTakenOnlyForTheSamePixels)
{
    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    ASSERT_TRUE(sv->create_Seite(2, 20, 40, false, *wxWHITE, p->get_GlobaleEinstellungen()));
    sv->get_Seite(1)->set_SeitenNr(2);
    const auto toolkit_png = [](Pontor_Seite* seite) {
        wxMemoryOutputStream aus;
        EXPECT_TRUE(seite->make_Export_Bild().SaveFile(aus, wxBITMAP_TYPE_PNG));
        std::string bytes(aus.GetLength(), '\0');
        aus.CopyTo(bytes.data(), bytes.size());
        return bytes;
    };
    auto* zwei = dynamic_cast<Pontor_Seite*>(sv->get_Seite(1));
    for (const char* farbe : {"#FFFFFF", "#FFFFFF", "#336699"}) {
        s->set_Hintergr_lokal(farbe);
        ASSERT_TRUE(exportiere()) << farbe;
        EXPECT_EQ(hvtest::read_file(tmp.file("p/Pontor/1.png")), toolkit_png(s)) << farbe;
        EXPECT_EQ(hvtest::read_file(tmp.file("p/Pontor/2.png")), toolkit_png(zwei)) << farbe;
        EXPECT_EQ(wxImage(tmp.file("p/Pontor/2.png")).GetSize(), wxSize(20, 40));
    }
}

// A file of a later page that cannot be written fails the whole export once,
// naming that page, while earlier pages are still being encoded; the old
// export stays as it was.
TEST_F(PontorExport, AFileOfALaterPageThatFailsFailsTheExportOnce)
{
    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    for (int i = 1; i < 10; ++i)
        ASSERT_TRUE(sv->create_Seite(2, 40, 20, false, *wxWHITE, p->get_GlobaleEinstellungen()));
    for (int i = 0; i < 10; ++i)
        sv->get_Seite(i)->set_SeitenNr(i + 1);
    tmp.write("p/Pontor/alt.html", "alt");
    for (const char* datei : {"7.png", "7.html", "10.cgi"}) {
        const wxString ziel = tmp.file("p/Pontor") + "/" + datei;
        Exportordner::Stoerung = [ziel](Exportordner::Schritt schritt, const wxString& pfad) {
            return schritt == Exportordner::Schritt::Datei && pfad == ziel ? ENOSPC : 0;
        };
        boxen.clear();
        EXPECT_FALSE(exportiere()) << datei;
        Exportordner::Stoerung = nullptr;
        ASSERT_EQ(boxen.size(), 1u) << datei;
        EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 4.005");
        const wxString seite = wxString(datei).BeforeFirst('.');
        EXPECT_NE(boxen[0].text.Find("\"" + sv->get_Seite(std::stoi(seite.ToStdString()) - 1)->get_Name() + "\""),
                  wxNOT_FOUND)
            << boxen[0].text;
        EXPECT_NE(boxen[0].text.Find(ziel), wxNOT_FOUND) << boxen[0].text;
        EXPECT_EQ(hvtest::read_file(tmp.file("p/Pontor/alt.html")), "alt");
        EXPECT_FALSE(wxFileName::FileExists(tmp.file("p/Pontor/1.png")));
    }
}

TEST(PontorSchriften, ScaledToPixelSizes)
{
    struct Fall
    {
        const char* desc;
        float faktor;
        int px;
    };
    for (const Fall& f : {Fall{"DejaVu Sans 12", 1, 16}, Fall{"DejaVu Sans 10", 1, 13}, Fall{"DejaVu Sans 7.5", 1, 10},
                          Fall{"DejaVu Sans 10.125", 1, 14}, Fall{"DejaVu Sans 9", 2.4f, 28}}) {
        const wxString d = Pontor_Schrift_skaliert(f.desc, f.faktor);
        EXPECT_TRUE(d.EndsWith(wxString::Format(" %dpx", f.px))) << f.desc << " -> " << d;
    }
    // Texts in a group in a group are scaled once; a pixel-font number stays.
    auto* innen = new Gruppe_Obj("g");
    auto* text = new Pontor_Obj();
    text->set_font_desc("DejaVu Sans 12");
    innen->add_Child(text, true);
    auto* aussen = new Gruppe_Obj("g");
    aussen->add_Child(innen, true);
    auto* knopf = new Button_Obj_Pontor();
    knopf->set_font_desc("DejaVu Sans 9"), knopf->Schriftart_aktiv = "DejaVu Sans 12";
    aussen->set_next(knopf);
    scale_Pontor_Fonts(nullptr, aussen, 1);
    EXPECT_TRUE(text->get_font_desc().EndsWith(" 16px")) << text->get_font_desc();
    EXPECT_TRUE(knopf->get_font_desc().EndsWith(" 12px")) << knopf->get_font_desc();
    EXPECT_TRUE(knopf->Schriftart_aktiv.EndsWith(" 16px")) << knopf->Schriftart_aktiv;
    Objektliste::delete_Objekte(aussen);
}

// A face this machine does not have is the one the web page names, also when
// the export scales the page's fonts. (Reading such a description needs the
// display: the toolkit looks for its replacement face.)
TEST(Pontor_Webschrift, EineFehlendeSchriftBleibtGenannt)
{
    auto* t = new Pontor_Obj();
    t->x_r = 50, t->y_u = 20;
    t->set_font_desc("Zzyzx Grotesk Bold 9");
    t->Syntax.clear(), t->Syntax2.clear();
    const std::string h = Pontor_html(Pontor_Seitendaten(), t);
    delete t;
    EXPECT_NE(h.find("#pos0, #pos0 a{font-family: Zzyzx Grotesk; font-size: 12px; color: rgb(0,0,0); "
                     "font-style: normal; font-weight: bold;"),
              std::string::npos)
        << h;
    EXPECT_EQ(Pontor_Schrift_skaliert("Zzyzx Grotesk Bold 9", 2.0f), "Zzyzx Grotesk Bold 24px");
}

}  // namespace Pontor_Export_test
