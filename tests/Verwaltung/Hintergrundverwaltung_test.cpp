#include "Verwaltung/Hintergrundverwaltung.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include "registry/Registry.h"
#include "verwaltung_testhilfen.h"
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <climits>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace Hintergrundverwaltung_test {

namespace {

class Hintergrundbilder : public hvtest::VerwaltungsTest
{
protected:
    GlobaleEinstellungen e;
    wxString ordner;
    void SetUp() override
    {
        VerwaltungsTest::SetUp();
        ordner = tmp.file("p");
        wxFileName::Mkdir(ordner);
    }
    // A picture file of one colour (PNG).
    wxString bild(const wxString& name, int b, int h, unsigned char r, bool alpha = false)
    {
        wxImage i(b, h);
        i.SetRGB(wxRect(0, 0, b, h), r, 0, 0);
        if (alpha) {
            i.InitAlpha();
            memset(i.GetAlpha(), 200, size_t(b * h));
        }
        const wxString pfad = tmp.file(name);
        wxFileName::Mkdir(wxFileName(pfad).GetPath(), 0777, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(i.SaveFile(pfad, wxBITMAP_TYPE_PNG));
        return pfad;
    }
    static wxColour pixel(const wxImage& i, int x, int y)
    {
        return wxColour(i.GetRed(x, y), i.GetGreen(x, y), i.GetBlue(x, y));
    }
};

TEST_F(Hintergrundbilder, NewProjectShowsTheBuiltInPicturesWithTheWatermarkAt104)
{
    Hintergrundverwaltung h(&e);
    h.load_Bilder(ordner, false);
    ASSERT_EQ(h.get_Anzeige().GetSize(), wxSize(480, 272));
    wxImage erwartet = Hintergrundverwaltung::eingebauter_Hintergrund();
    const wxImage wm = Hintergrundverwaltung::eingebautes_Wasserzeichen();
    EXPECT_EQ(wm.GetSize(), wxSize(272, 272));
    EXPECT_TRUE(wm.HasAlpha());
    EXPECT_FALSE(erwartet.HasAlpha());
    // Left of the watermark the background is untouched; inside its ring it is lighter.
    EXPECT_EQ(pixel(h.get_Anzeige(), 50, 136), pixel(erwartet, 50, 136));
    EXPECT_NE(pixel(h.get_Anzeige(), 104 + 136 + 100, 136), pixel(erwartet, 104 + 136 + 100, 136));
}

// A manager of a project without a window composes at its first use what an
// eager one composes at once: unloaded, loaded, and loaded with the save's
// watermark from the project folder after it; with a watermark of the
// project's own, the built-in one, and a chosen background (read at once).
TEST_F(Hintergrundbilder, AManagerComposedAtFirstUseShowsWhatAnEagerOneShows)
{
    Registry().write_string("D_D_W_V", "1");
    const wxString wm = bild("wm.png", 200, 100, 255, true);
    bild("p/HV-Vazarizi/qzwatermark.png", 40, 20, 90, true);
    const wxString himmel = bild("bilder/himmel.png", 240, 136, 200);
    struct Fall
    {
        const char* name;
        bool laden, wasserzeichen_danach, eigenes_Wasserzeichen, hintergrund;
    };
    const Fall faelle[] = {
        {"new", false, false, false, false},
        {"loaded", true, false, false, false},
        {"loaded, own watermark", true, false, true, false},
        {"loaded, then saved", true, true, true, false},
        {"loaded with a background", true, true, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GlobaleEinstellungen a, b;
        for (GlobaleEinstellungen* g : {&a, &b}) {
            g->qz_wm = f.eigenes_Wasserzeichen ? wm : wxString();
            g->qz_wm_select = 2;
            g->qz_wm_scaling = 0.5f;
            g->qz_wm_alpha = 50;
            g->qz_background = f.hintergrund ? himmel : wxString();
        }
        Hintergrundverwaltung sofort(&a), spaeter(&b, true);
        for (Hintergrundverwaltung* h : {&sofort, &spaeter}) {
            if (f.laden)
                h->load_Bilder(ordner, true);
            if (f.wasserzeichen_danach)
                h->load_Wasserzeichen(ordner);
        }
        EXPECT_EQ(a.qz_background, b.qz_background);
        const wxImage anzeige = spaeter.get_Anzeige();
        ASSERT_TRUE(anzeige.IsOk());
        EXPECT_EQ(anzeige.GetSize(), sofort.Anzeige.GetSize());
        EXPECT_EQ(0, memcmp(anzeige.GetData(), sofort.Anzeige.GetData(), size_t(480) * 272 * 3));
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{300, 100}})
            EXPECT_EQ(pixel(spaeter.Hintergrund, x, y), pixel(sofort.Hintergrund, x, y));
        EXPECT_EQ(spaeter.Wasserzeichen.IsOk(), sofort.Wasserzeichen.IsOk());
        if (sofort.Wasserzeichen.IsOk()) {
            EXPECT_EQ(spaeter.Wasserzeichen.GetSize(), sofort.Wasserzeichen.GetSize());
        }
        EXPECT_EQ(spaeter.Bilddaten, sofort.Bilddaten);
    }
}

TEST_F(Hintergrundbilder, AChosenBackgroundIsScaledAndCopiedIntoTheProject)
{
    e.qz_background = bild("bilder/himmel.png", 240, 136, 200);
    Hintergrundverwaltung h(&e);
    h.load_Bilder(ordner, true);
    EXPECT_EQ(pixel(h.get_Anzeige(), 400, 200), wxColour(200, 0, 0));  // no watermark over a picture
    EXPECT_EQ(e.qz_background, ordner + "/HV-Vazarizi/qzhintergrund.png");
    // The copy does not exist yet: saving writes it (creating "HV-Vazarizi") and
    // points the setting at it.
    EXPECT_TRUE(h.save_Hintergrund(ordner));
    EXPECT_TRUE(wxFileName::FileExists(ordner + "/HV-Vazarizi/qzhintergrund.png"));
    EXPECT_EQ(hvtest::read_file(e.qz_background), hvtest::read_file(tmp.file("bilder/himmel.png")));

    // The original may go: the project keeps its copy.
    wxRemoveFile(tmp.file("bilder/himmel.png"));
    GlobaleEinstellungen e2;
    e2.qz_background = e.qz_background;
    Hintergrundverwaltung h2(&e2);
    h2.load_Bilder(ordner, true);
    EXPECT_EQ(pixel(h2.get_Anzeige(), 10, 10), wxColour(200, 0, 0));
}

TEST_F(Hintergrundbilder, AnUnreadablePictureIsForgotten)
{
    e.qz_background = tmp.write("kaputt.png", "kein Bild");
    Hintergrundverwaltung h(&e);
    h.load_Bilder(ordner, true);
    EXPECT_EQ(e.qz_background, "");
    EXPECT_TRUE(h.Bilddaten.empty());
    EXPECT_TRUE(h.save_Hintergrund(ordner));
    EXPECT_FALSE(wxFileName::DirExists(ordner + "/HV-Vazarizi"));
}

TEST_F(Hintergrundbilder, OwnWatermarkScaledWithHalfTheOpacity)
{
    Registry().write_string("D_D_W_V", "1");
    e.qz_wm = bild("wm.png", 200, 100, 255, true);
    e.qz_wm_select = 2;
    e.qz_wm_scaling = 0.5f;
    e.qz_wm_alpha = 50;
    e.qz_wm_xpos = 10;
    e.qz_wm_ypos = 20;
    Hintergrundverwaltung h(&e);
    h.load_Bilder(ordner, false);
    EXPECT_EQ(h.Wasserzeichen.GetSize(), wxSize(100, 50));
    EXPECT_EQ(h.Wasserzeichen.GetAlpha(5, 5), 100);
    const wxImage grund = Hintergrundverwaltung::eingebauter_Hintergrund();
    EXPECT_NE(pixel(h.get_Anzeige(), 15, 25), pixel(grund, 15, 25));
    EXPECT_EQ(pixel(h.get_Anzeige(), 115, 25), pixel(grund, 115, 25));
    EXPECT_EQ(pixel(h.get_Anzeige(), 15, 75), pixel(grund, 15, 75));
}

TEST_F(Hintergrundbilder, SelectionOneDrawsNoWatermark)
{
    Registry().write_string("D_D_W_V", "1");
    e.qz_wm_select = 1;
    Hintergrundverwaltung h(&e);
    h.load_Bilder(ordner, false);
    const wxImage grund = Hintergrundverwaltung::eingebauter_Hintergrund();
    EXPECT_EQ(memcmp(h.get_Anzeige().GetData(), grund.GetData(), 480 * 272 * 3), 0);
}

// The project's copies of the background and of the watermark are read only
// from inside the project folder: a link planted there (an unpacked archive can
// hold one) does not pull an outside picture into the pages and the export.
TEST_F(Hintergrundbilder, CopiesThatLinkOutOfTheProjectAreNotRead)
{
    Registry().write_string("D_D_W_V", "1");
    const wxString draussen = bild("draussen/privat.png", 480, 272, 77, true);
    wxFileName::Mkdir(ordner + "/HV-Vazarizi");
    for (const char* kopie : {"qzhintergrund.png", "qzwatermark.png"})
        ASSERT_EQ(::symlink(draussen.fn_str(), (ordner + "/HV-Vazarizi/" + kopie).fn_str()), 0);
    e.qz_background = ordner + "/HV-Vazarizi/qzhintergrund.png";
    e.qz_wm = tmp.file("verschwunden.png");  // the original is gone: the copy would be taken
    e.qz_wm_select = 2;
    e.qz_wm_alpha = 100;
    GlobaleEinstellungen ohne = e;
    Hintergrundverwaltung h(&e);
    h.load_Bilder(ordner, true);
    EXPECT_TRUE(h.Bilddaten.empty());
    EXPECT_EQ(e.qz_background, "");
    // The same settings in a project without the copies: the built-in pictures.
    const wxString leer = tmp.file("leer");
    wxFileName::Mkdir(leer);
    ohne.qz_background = leer + "/HV-Vazarizi/qzhintergrund.png";
    Hintergrundverwaltung eingebaut(&ohne);
    eingebaut.load_Bilder(leer, true);
    ASSERT_EQ(h.get_Anzeige().GetSize(), eingebaut.get_Anzeige().GetSize());
    EXPECT_EQ(memcmp(h.get_Anzeige().GetData(), eingebaut.get_Anzeige().GetData(), 480 * 272 * 3), 0);
    EXPECT_NE(pixel(h.get_Anzeige(), 10, 10), wxColour(77, 0, 0));
}

TEST_F(Hintergrundbilder, AnSvgBackgroundKeepsItsExtension)
{
    e.qz_background = tmp.write("b.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"27\">"
                                         "<rect width=\"48\" height=\"27\" fill=\"#00ff00\"/></svg>");
    Hintergrundverwaltung h(&e);
    h.load_Bilder(ordner, true);
    EXPECT_EQ(e.qz_background, ordner + "/HV-Vazarizi/qzhintergrund.svg");
    EXPECT_EQ(pixel(h.get_Anzeige(), 240, 136), wxColour(0, 255, 0));
}

}

namespace {

TEST_F(Hintergrundbilder, TheSettingPointsAtTheCopyOnlyOnceItWasWritten)
{
    const wxString original = bild("bilder/himmel.png", 48, 27, 90);
    e.qz_background = original;
    Hintergrundverwaltung h(&e);
    // As the settings dialog hands over a chosen picture: its bytes, then a rebuild.
    const std::string bytes = hvtest::read_file(original);
    h.Bilddaten.assign(bytes.begin(), bytes.end());
    h.load_Bilder(ordner, false);
    ASSERT_EQ(e.qz_background, original);
    // Where the copy would go stands a folder.
    wxFileName::Mkdir(ordner + "/HV-Vazarizi/qzhintergrund.png", 0777, wxPATH_MKDIR_FULL);
    EXPECT_FALSE(h.save_Hintergrund(ordner));
    EXPECT_EQ(e.qz_background, original);
    EXPECT_FALSE(wxFileName::FileExists(ordner + "/HV-Vazarizi/qzhintergrund.png"));
}

}

namespace {

// Watermark numbers as a project file may carry them: each is read into the
// settings, the pictures are built from them, and the value is written back.
// The picture never exceeds what the display can show; a value that can be
// kept is kept.
TEST_F(Hintergrundbilder, WatermarkNumbersFromTheFileAreCheckedBeforeDrawing)
{
    Registry().write_string("D_D_W_V", "1");
    struct Fall
    {
        const char* name;
        const char* wert;
        wxSize groesse;         // of the held watermark (built-in 272 x 272)
        const char* gespeichert;  // the attribute written back
    };
    const Fall faelle[] = {
        {"qz_wm_scaling", "0.5", {136, 136}, "0.500000"},
        {"qz_wm_scaling", "2", {544, 544}, "2.000000"},
        {"qz_wm_scaling", "100", {1920, 1920}, "100.000000"},
        {"qz_wm_scaling", "1000", {1920, 1920}, "1000.000000"},
        {"qz_wm_scaling", "1e30", {1920, 1920}, "1000000015047466219876688855040.000000"},
        {"qz_wm_scaling", "0", {0, 0}, "0.000000"},
        {"qz_wm_scaling", "-3", {0, 0}, "-3.000000"},
        {"qz_wm_scaling", "0.001", {0, 0}, "0.001000"},
        {"qz_wm_scaling", "nan", {272, 272}, "1.000000"},
        {"qz_wm_scaling", "inf", {272, 272}, "1.000000"},
        {"qz_wm_alpha", "4294967295", {272, 272}, "-1"},
        {"qz_wm_alpha", "100000", {272, 272}, "100000"},
        {"qz_wm_xpos", "2147483648", {272, 272}, "-2147483648"},
        {"qz_wm_xpos", "4294967295", {272, 272}, "-1"},
        {"qz_wm_ypos", "2147483647", {272, 272}, "2147483647"},
        {"qz_wm_ypos", "2147483648", {272, 272}, "-2147483648"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + "=" + f.wert);
        wxXmlNode gelesen(wxXML_ELEMENT_NODE, "globale_Einstellungen");
        gelesen.AddAttribute("qz_wm_select", "2");
        gelesen.AddAttribute(f.name, f.wert);
        GlobaleEinstellungen g;
        g.load_xml(&gelesen);
        Hintergrundverwaltung h(&g);
        h.load_Bilder(ordner, true);
        EXPECT_EQ(h.Wasserzeichen.IsOk() ? h.Wasserzeichen.GetSize() : wxSize(0, 0), f.groesse);
        ASSERT_EQ(h.get_Anzeige().GetSize(), wxSize(480, 272));
        wxXmlNode geschrieben(wxXML_ELEMENT_NODE, "globale_Einstellungen");
        g.save_xml(&geschrieben);
        EXPECT_EQ(geschrieben.GetAttribute(f.name), f.gespeichert);
    }
    // Nothing of a watermark that lies beyond the display reaches it.
    const wxImage grund = Hintergrundverwaltung::eingebauter_Hintergrund();
    for (int pos : {INT_MIN, -300, 480, INT_MAX}) {
        SCOPED_TRACE(pos);
        e.qz_wm_select = 2;
        e.qz_wm_xpos = pos;
        Hintergrundverwaltung h(&e);
        h.load_Bilder(ordner, false);
        EXPECT_EQ(memcmp(h.get_Anzeige().GetData(), grund.GetData(), 480 * 272 * 3), 0);
    }
}

}

}  // namespace Hintergrundverwaltung_test
