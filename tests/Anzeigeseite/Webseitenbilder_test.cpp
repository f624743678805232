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

}  // namespace Webseitenbilder_test
