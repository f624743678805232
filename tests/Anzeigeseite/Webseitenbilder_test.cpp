// The background pictures of the web pages: a picture that many pages show
// is decoded once and its bitmap made once, whether the pages are made one by
// one or come from a project file; a file written since is read anew, and a
// page that takes another picture or draws into its own leaves the others'.
#include <gtest/gtest.h>
#include "Familien/Oriel/Oriel_Mon_Seite.h"
#include "Familien/Quendel/Onlineschema_Quendel.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "support/temp_dir.h"
#include "webseiten_testhilfen.h"
#include "webseitenprojekt_testhilfen.h"
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace Webseitenbilder_test {

using namespace webtest;
using namespace webseitentest;

namespace {

// A picture of `w` x `h` whose pixels tell `n` apart.
wxImage Muster(int w, int h, int n)
{
    wxImage b(w, h, false);
    unsigned char* d = b.GetData();
    for (int i = 0; i < w * h * 3; ++i)
        d[i] = (unsigned char)(i * 7 + n * 31 + i / 5);
    return b;
}

wxString schreibe(const wxString& pfad, const wxImage& bild)
{
    wxFileName::Mkdir(wxFileName(pfad).GetPath(), 0777, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(bild.SaveFile(pfad, wxBITMAP_TYPE_PNG)) << pfad;
    return pfad;
}

std::string Pixel(const wxBitmap& b)
{
    const wxImage i = b.ConvertToImage();
    return std::string((const char*)i.GetData(), size_t(i.GetWidth()) * size_t(i.GetHeight()) * 3);
}

}  // namespace

// Pages of the same file, of files of the same bytes and of another picture,
// made one by one and loaded from a project file: the same picture shows as
// one bitmap, made by the first page that draws it; the other has its own.
TEST_F(Webseiten, PagesOfOnePictureShareItsDecodedPicture)
{
    const wxString a = schreibe(tmp.file("bild/a.png"), Muster(60, 40, 1));
    const wxString kopie = tmp.file("bild/kopie.png");
    ASSERT_TRUE(wxCopyFile(a, kopie));
    const wxString anders = schreibe(tmp.file("bild/anders.png"), Muster(60, 40, 2));
    const std::vector<wxString> dateien = {a, a, kopie, anders};

    const auto pruefe = [](const char* was, const std::vector<Webseite*>& seiten) {
        const wxBitmap& erste = seiten[0]->get_Hintergrund_Bitmap();
        for (int i : {1, 2})
            EXPECT_TRUE(seiten[size_t(i)]->get_Hintergrund_Bitmap().IsSameAs(erste)) << was << ", page " << i;
        EXPECT_FALSE(seiten[3]->get_Hintergrund_Bitmap().IsSameAs(erste)) << was;
        EXPECT_EQ(Pixel(erste), Pixel(wxBitmap(Muster(60, 40, 1)))) << was;
        EXPECT_EQ(Pixel(seiten[3]->get_Hintergrund_Bitmap()), Pixel(wxBitmap(Muster(60, 40, 2)))) << was;
    };
    std::vector<std::unique_ptr<Oriel_Mon_Seite>> einzeln;
    for (const wxString& d : dateien) {
        einzeln.emplace_back(new Oriel_Mon_Seite(wxDefaultPosition, d, nullptr));
        ASSERT_EQ(einzeln.back()->get_create_status(), 0) << d;
    }
    pruefe("made one by one", {einzeln[0].get(), einzeln[1].get(), einzeln[2].get(), einzeln[3].get()});
    einzeln.clear();  // the pictures go with their pages

    const wxString p = tmp.file("p");
    wxFileName::Mkdir(p, 0777, wxPATH_MKDIR_FULL);
    {
        Projekt projekt(hvtest::Fensterseite(rahmen), wxFileName(p, "demo"), nullptr);
        int n = 0;
        for (const wxString& d : dateien) {
            auto* m = new Oriel_Mon_Seite(wxDefaultPosition, d, &projekt);
            fuelle_Monitoring(*m);
            m->set_Name(wxString::Format("Seite%d", ++n));
            ASSERT_TRUE(projekt.get_Seitenverwaltung()->add_Seite(m, true));
        }
        ASSERT_TRUE(projekt.save_xml("", nullptr));
    }
    Projekt projekt(hvtest::Fensterseite(rahmen), wxFileName(p, "demo"), nullptr);
    projekt.load_xml(p + "/demo.xml", nullptr, false);
    std::vector<Webseite*> geladen;
    for (int i = 0; i < 4; ++i) {
        geladen.push_back(dynamic_cast<Webseite*>(projekt.get_Seitenverwaltung()->get_Seite(i)));
        ASSERT_NE(geladen.back(), nullptr);
    }
    pruefe("loaded", geladen);
    // A page made after the load shares the loaded pages' picture.
    Oriel_Mon_Seite spaeter(wxDefaultPosition, kopie, nullptr);
    EXPECT_TRUE(spaeter.get_Hintergrund_Bitmap().IsSameAs(geladen[0]->get_Hintergrund_Bitmap()));
}

// A file written again since a page read it, at once and once the change
// time of its first state lies behind it, is read anew: the page made then
// shows the new picture; the page before keeps the old one.
TEST_F(Webseiten, AFileWrittenSinceIsDecodedAgain)
{
    for (bool alt : {false, true}) {
        SCOPED_TRACE(alt ? "written long after" : "written at once");
        const wxString pfad = schreibe(tmp.file(alt ? "alt/bild.png" : "neu/bild.png"), Muster(60, 40, 1));
        if (alt)
            std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        Oriel_Mon_Seite vorher(wxDefaultPosition, pfad, nullptr);
        Oriel_Mon_Seite gleich(wxDefaultPosition, pfad, nullptr);
        ASSERT_TRUE(gleich.get_Hintergrund_Bitmap().IsSameAs(vorher.get_Hintergrund_Bitmap()));
        // The same size, other pixels.
        schreibe(pfad, Muster(60, 40, 3));
        Oriel_Mon_Seite danach(wxDefaultPosition, pfad, nullptr);
        ASSERT_EQ(danach.get_create_status(), 0);
        EXPECT_FALSE(danach.get_Hintergrund_Bitmap().IsSameAs(vorher.get_Hintergrund_Bitmap()));
        EXPECT_EQ(Pixel(danach.get_Hintergrund_Bitmap()), Pixel(wxBitmap(Muster(60, 40, 3))));
        EXPECT_EQ(Pixel(vorher.get_Hintergrund_Bitmap()), Pixel(wxBitmap(Muster(60, 40, 1))));
    }
}

// Two online schemas of one picture: one takes another picture, and the
// bitmap of the other, drawn into as a copy, changes neither.
TEST_F(Webseiten, APageThatChangesOrDrawsIntoItsPictureLeavesTheOthers)
{
    const wxString gif = schreibe_gif(tmp.file("a.gif"), 40, 30);
    const wxString png = schreibe(tmp.file("b.png"), Muster(50, 20, 4));
    auto a = std::make_unique<Onlineschema_Quendel>(wxDefaultPosition, gif, nullptr);
    auto b = std::make_unique<Onlineschema_Quendel>(wxDefaultPosition, gif, nullptr);
    auto c = std::make_unique<Onlineschema_Quendel>(wxDefaultPosition, gif, nullptr);
    ASSERT_EQ(a->get_create_status(), 0);
    const std::string bild = Pixel(a->get_Hintergrund_Bitmap());
    ASSERT_TRUE(b->get_Hintergrund_Bitmap().IsSameAs(a->get_Hintergrund_Bitmap()));

    ASSERT_TRUE(a->change_Hintergrund(png));
    EXPECT_EQ(a->get_Groesse(), wxSize(50, 20));
    EXPECT_NE(Pixel(a->get_Hintergrund_Bitmap()), bild);
    EXPECT_EQ(b->get_Hintergrund_Bitmap().GetSize(), wxSize(40, 30));
    EXPECT_EQ(b->get_Groesse(), wxSize(40, 30));
    EXPECT_EQ(Pixel(b->get_Hintergrund_Bitmap()), bild);

    wxBitmap gemalt = c->get_Hintergrund_Bitmap();
    {
        wxMemoryDC dc(gemalt);
        dc.SetBackground(*wxRED_BRUSH);
        dc.Clear();
    }
    EXPECT_NE(Pixel(gemalt), bild);
    EXPECT_EQ(Pixel(b->get_Hintergrund_Bitmap()), bild);
    EXPECT_EQ(Pixel(c->get_Hintergrund_Bitmap()), bild);
}

// A project of pages on many files of few pictures (each file a page of its
// own, as a save leaves the online schema's copies): neither its save nor
// its load decodes a picture, the pages know their sizes from the files'
// headers, and showing every page decodes each picture once.
TEST_F(Webseiten, EachPictureOfAProjectIsDecodedOnceWhenFirstShown)
{
    const wxString p = tmp.file("p");
    wxFileName::Mkdir(p, 0777, wxPATH_MKDIR_FULL);
    const wxString gif_a = schreibe_gif(tmp.file("bild/a.gif"), 40, 30), gif_b = schreibe_gif(tmp.file("bild/b.gif"), 50, 20);
    const wxString png_a = schreibe(tmp.file("bild/a.png"), Muster(60, 40, 5)),
                   png_b = schreibe(tmp.file("bild/b.png"), Muster(30, 70, 6));
    std::vector<wxString> dateien;
    for (int i = 0; i < 6; ++i) {
        const wxString& quelle = i < 3 ? (i % 2 ? gif_b : gif_a) : (i % 2 ? png_b : png_a);
        dateien.push_back(tmp.file(wxString::Format("bild/seite%d.%s", i, i < 3 ? "gif" : "png")));
        ASSERT_TRUE(wxCopyFile(quelle, dateien.back()));
    }
    const std::vector<wxSize> groessen = {{40, 30}, {50, 20}, {40, 30}, {30, 70}, {60, 40}, {30, 70}};
    const uint64_t anfang = Dateibild::Dekodierungen();
    {
        Projekt projekt(hvtest::Fensterseite(rahmen), wxFileName(p, "demo"), nullptr);
        for (int i = 0; i < 6; ++i) {
            Webseite* s;
            if (i < 3) {
                auto* q = new Onlineschema_Quendel(wxDefaultPosition, dateien[size_t(i)], &projekt);
                fuelle_Onlineschema(*q);
                s = q;
            } else {
                auto* m = new Oriel_Mon_Seite(wxDefaultPosition, dateien[size_t(i)], &projekt);
                fuelle_Monitoring(*m);
                m->set_Name(wxString::Format("Seite%d", i));
                s = m;
            }
            ASSERT_EQ(s->get_create_status(), 0) << i;
            ASSERT_TRUE(projekt.get_Seitenverwaltung()->add_Seite(s, true));
        }
        ASSERT_TRUE(projekt.save_xml("", nullptr));
    }
    EXPECT_EQ(Dateibild::Dekodierungen() - anfang, 0u) << "made and saved";

    Projekt projekt(hvtest::Fensterseite(rahmen), wxFileName(p, "demo"), nullptr);
    projekt.load_xml(p + "/demo.xml", nullptr, false);
    ASSERT_EQ(projekt.get_Seitenverwaltung()->count_Seiten(), 6);
    EXPECT_EQ(Dateibild::Dekodierungen() - anfang, 0u) << "loaded";
    std::vector<Webseite*> seiten;
    for (int i = 0; i < 6; ++i) {
        seiten.push_back(dynamic_cast<Webseite*>(projekt.get_Seitenverwaltung()->get_Seite(i)));
        ASSERT_NE(seiten.back(), nullptr);
        EXPECT_EQ(seiten.back()->get_Groesse(), groessen[size_t(i)]) << i;
    }
    for (Webseite* s : seiten)
        EXPECT_TRUE(s->get_Hintergrund_Bitmap().IsOk());
    EXPECT_EQ(Dateibild::Dekodierungen() - anfang, 4u) << "every page shown";
    EXPECT_TRUE(seiten[2]->get_Hintergrund_Bitmap().IsSameAs(seiten[0]->get_Hintergrund_Bitmap()));
    EXPECT_TRUE(seiten[5]->get_Hintergrund_Bitmap().IsSameAs(seiten[3]->get_Hintergrund_Bitmap()));
    EXPECT_EQ(Pixel(seiten[4]->get_Hintergrund_Bitmap()), Pixel(wxBitmap(Muster(60, 40, 5))));
    EXPECT_EQ(Pixel(seiten[3]->get_Hintergrund_Bitmap()), Pixel(wxBitmap(Muster(30, 70, 6))));
}

// A PNG or GIF whose header tells its size and whose blocks are all there
// waits for its first use; any other file is decoded as the page takes it,
// and one that does not decode is refused. Either way the page has the size
// and the pixels the toolkit decodes of the file.
TEST_F(Webseiten, APictureWaitsForItsFirstUseOnlyWhenItsHeaderTellsItsSize)
{
    const auto bytes_von = [&](const wxImage& b, wxBitmapType typ) {
        wxMemoryOutputStream aus;
        EXPECT_TRUE(b.SaveFile(aus, typ));
        std::string r(size_t(aus.GetLength()), '\0');
        aus.CopyTo(r.data(), r.size());
        return r;
    };
    const std::string png = bytes_von(Muster(60, 40, 7), wxBITMAP_TYPE_PNG);
    const std::string gif = hvtest::read_file(schreibe_gif(tmp.file("q.gif"), 44, 33));
    ASSERT_EQ(gif.compare(0, 6, "GIF89a"), 0);
    std::string gif_breiter = gif;  // a screen wider than its first picture
    gif_breiter[6] = char(gif[6] + 10);
    struct Fall
    {
        const char* was;
        std::string datei;
        bool wartet;
    };
    const std::vector<Fall> faelle = {
        {"the toolkit's PNG", png, true},
        {"a GIF", gif, true},
        {"a PNG cut inside its data", png.substr(0, png.size() / 2), false},
        {"a PNG without its end", png.substr(0, png.size() - 12), false},
        {"a GIF cut inside its picture", gif.substr(0, gif.size() / 2), false},
        {"a GIF whose screen is wider than its picture", gif_breiter, false},
        {"a JPEG", bytes_von(Muster(60, 40, 8), wxBITMAP_TYPE_JPEG), false},
        {"no picture", "\x89PNG und sonst nichts", false},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const wxString pfad = tmp.write(wxString::Format("faelle/%d.bild", ++n), f.datei);
        wxImage erwartet;
        bool dekodiert;
        {
            wxLogNull still;
            wxMemoryInputStream ein(f.datei.data(), f.datei.size());
            dekodiert = erwartet.LoadFile(ein, wxBITMAP_TYPE_ANY) && erwartet.IsOk();
        }
        const uint64_t vorher = Dateibild::Dekodierungen();
        auto seite = std::make_unique<Oriel_Mon_Seite>(wxDefaultPosition, pfad, nullptr);
        EXPECT_EQ(Dateibild::Dekodierungen() - vorher, f.wartet ? 0u : 1u);
        if (!dekodiert) {
            EXPECT_EQ(seite->get_create_status(), -1);
            continue;
        }
        ASSERT_EQ(seite->get_create_status(), 0);
        EXPECT_EQ(seite->get_Groesse(), erwartet.GetSize());
        EXPECT_EQ(Pixel(seite->get_Hintergrund_Bitmap()), Pixel(wxBitmap(erwartet)));
        EXPECT_EQ(Dateibild::Dekodierungen() - vorher, 1u);
    }
}

}  // namespace Webseitenbilder_test
