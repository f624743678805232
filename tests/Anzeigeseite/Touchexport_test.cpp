// The touch export's files byte for byte: a project of pages with many objects
// of the touch classes (link areas, bus values, buttons, shapes of every style,
// lines, free and header texts, pictures with and without alpha, arrows and
// the message picture, a picture across the page's edge), a page with nothing
// drawn and an empty page. The checksums were taken from the export as it
// wrote before its pictures got their own PNG encoder and the layers a reused
// surface; every change of the export's speed must keep them.
#include <gtest/gtest.h>
#include "Familien/Lirvo/Lirvo_Export.h"
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "support/ordnerinhalt.h"
#include "support/temp_dir.h"
#include <cryptopp/hex.h>
#include <cryptopp/sha.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Touchexport_test {

namespace {

// Hashes the bytes with SHA-256 and keeps the first 16 hex digits, that is 64 of the 256 bits. The
// digits are lowercase because the encoder gets false, so the expected values below must be
// lowercase too.
std::string Pruefsumme(const std::string& d)
{
    std::string hex;
    CryptoPP::SHA256 sha;
    // The source pumps the whole string through the chain inside its constructor, because its
    // second argument is true. It also owns the filters it is given and frees them at the end of
    // the statement, so hex is complete before it is cut. sha and hex are merely referred to and
    // must outlive the statement.
    CryptoPP::StringSource(
        d, true, new CryptoPP::HashFilter(sha, new CryptoPP::HexEncoder(new CryptoPP::StringSink(hex), false)));
    return hex.substr(0, 16);
}

using Summen = std::map<std::string, std::string>;

// Turns a folder into a map from relative path to checksum. A name ending in a slash is a folder
// and gets an empty string, so comparing two maps also notices a missing or an additional folder
// or file.
Summen Pruefsummen(const wxString& ordner)
{
    Summen r;
    for (const auto& [name, bytes] : hvtest::read_tree(ordner))
        r[name] = name.back() == '/' ? "" : Pruefsumme(bytes);
    return r;
}

// A picture of w x h with colour ramps; with alpha its left half fades out.
wxImage Rampe(int w, int h, bool alpha)
{
    // The false leaves the new pixels unset. The loops below must therefore write every pixel, or
    // the checksums would depend on what the memory held before.
    wxImage b(w, h, false);
    if (alpha)
        b.InitAlpha();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Integer division keeps the ramps just below full: with w = 300 the last column gets
            // 299 * 255 / 300 = 254. Blue wraps at 256, so x + y = 37 gives 259 and is stored as
            // 3.
            b.SetRGB(x, y, static_cast<unsigned char>(x * 255 / w), static_cast<unsigned char>(y * 255 / h),
                     static_cast<unsigned char>((x + y) * 7));
            // For w = 300 the alpha runs from 0 at x = 0 to 149 * 510 / 300 = 253 at x = 149 and
            // is 255 from x = 150 on. SetAlpha needs the channel that InitAlpha made above.
            if (alpha)
                b.SetAlpha(x, y, static_cast<unsigned char>(x < w / 2 ? x * 510 / w : 255));
        }
    return b;
}

// Makes a picture object without a file on disk: the image is encoded as PNG in memory and these
// bytes go through the object's own loader. The path is a mere name here.
Pic_Obj* Bild(int type, int x, int y, const wxImage& bild)
{
    wxMemoryOutputStream aus;
    // EXPECT is used instead of ASSERT because a function with a return value cannot hold a fatal
    // assertion.
    EXPECT_TRUE(bild.SaveFile(aus, wxBITMAP_TYPE_PNG));
    std::vector<unsigned char> bytes(aus.GetLength());
    aus.CopyTo(bytes.data(), bytes.size());
    auto* p = new Pic_Obj("/nirgends/bild.png", "Bild", type);
    EXPECT_TRUE(p->load_Image_bytes(bytes, p->image, &p->is_svg, true, &p->image_data));
    // The right and lower edges follow from the picture's size, so the object is as large as its
    // picture: 200 x 120 placed at (250, 150) ends at (450, 270).
    p->x_l = x, p->y_o = y, p->x_r = x + bild.GetWidth(), p->y_u = y + bild.GetHeight();
    return p;
}

// Returns the object so that the call can stand inside add(). The result is a plain Objekt*, so
// settings of a derived class have to be made before or through another pointer, as for the circle
// below.
Objekt* platziert(Objekt* o, int x, int y, int w, int h)
{
    o->x_l = x, o->y_o = y, o->x_r = x + w, o->y_u = y + h;
    return o;
}

LinkObj* Link(int x, int y, int ziel, int sondertype = 0)
{
    auto* l = new LinkObj();
    l->Ziel = ziel;
    l->Sondertype = sondertype;
    platziert(l, x, y, 60, 30);
    return l;
}

// The colours are 16-bit numbers with red in the upper five bits, unlike the wxColour values that
// the shapes and lines take.
CAN_Text* Text(const wxString& text, int sondertype, int x, int y)
{
    auto* t = new CAN_Text(text, 0);
    t->Sondertype = sondertype;
    t->Text = text;
    t->font_colour = 0xF800;  // red
    t->back_colour = 0x07E0;  // green
    platziert(t, x, y, 120, 24);
    return t;
}

Rectangle_Obj* Rechteck(int x, int y, int w, int h, const std::function<void(Rectangle_Obj&)>& stil = {})
{
    auto* r = new Rectangle_Obj();
    // Calling an empty std::function throws, so the default argument must be tested first.
    if (stil)
        stil(*r);
    // Placed after the style has run, so a style that touched the edges would be overwritten here.
    platziert(r, x, y, w, h);
    return r;
}

// Builds an angled line from three points. Linie(0, 50, 500) passes (50, 500), (250, 500) and
// (250, 580), so the corner is part of what the checksum covers.
Linie_Obj* Linie(int type, int x, int y)
{
    auto* l = new Linie_Obj(wxString());
    l->Type = type;
    l->set_first_Point(x, y);
    l->set_last_Point(x + 200, y);
    l->add_Point(x + 200, y + 80, 8);
    l->cancel_Point_edit(0);
    l->line_with = 6;
    l->boarder_with = 2;
    l->line_colour = wxColour(30, 60, 200);
    l->boarder_colour = wxColour(250, 200, 0);
    return l;
}

// Gives each test a fresh project with ten pages. The expected tables depend on the order of the
// pages and on the values of their objects, so a change in the functions below also changes
// checksums.
class Touchexport : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        bereite_Demoprojekt();
        projekt = Demoprojekt();
        // The five pages twice, so that the export draws more pages than it
        // keeps surfaces for.
        for (int runde = 0; runde < 2; ++runde)
            fuenf_Seiten();
    }
    void fuenf_Seiten()
    {
        // The page of the benchmark: 16 each of link areas, bus values, buttons and shapes.
        Seite([](const auto& add) {
            for (int o = 0; o < 64; ++o) {
                // Column o % 8 and row o / 8 form a grid of 8 x 8 cells, each 120 x 90. The last
                // object, o = 63, starts at (850, 640) and with 100 x 70 ends at (950, 710), still
                // inside the page of 1024 x 768.
                const int x = (o % 8) * 120 + 10, y = (o / 8) * 90 + 10;
                // Eight columns are a multiple of four classes, so a column holds a single class:
                // link areas in columns 0 and 4, bus values in 1 and 5, buttons in 2 and 6, shapes
                // in 3 and 7.
                switch (o % 4) {
                case 0: add(Link(x, y, 2)); break;
                case 1:
                    // o % 62 + 1 keeps the first argument between 1 and 62: o = 61 gives 62. The
                    // second argument adds o to a base, so it differs from value to value.
                    add(platziert(new CAN_Obj(o % 62 + 1, 0x2000 + o, 1, "Wert", 0, -1, 0, "Wert", -1, -1, -1), x, y,
                                  100, 70));
                    break;
                case 2:
                    // Here the first argument wraps once: the last button has o = 62 and gets 62 %
                    // 62 + 1 = 1.
                    add(platziert(new Button_Obj_Lirvo(o % 62 + 1, 0x3000 + o, 1, "Taste", 0, 140, 0, 4, -1, -1, -1), x,
                                  y, 100, 70));
                    break;
                default:
                    // Column 3 gets circles and column 7 rectangles, eight of each. The cast gives
                    // both branches the base pointer that platziert takes.
                    add(platziert(o % 8 == 3 ? static_cast<Objekt*>(new Circle_Obj()) : new Rectangle_Obj(), x, y, 100,
                                  70));
                    break;
                }
            }
        });
        // Shapes of every style, lines, free texts and a header text.
        Seite([](const auto& add) {
            add(Rechteck(10, 10, 300, 200, [](Rectangle_Obj& r) {
                r.farbe_rechteck = wxColour(200, 40, 90);
                r.deckkraft = 40;
                r.schatten = 1;
                r.groesse = 6;
            }));
            // This rectangle spans (200, 120) to (500, 320) and overlaps the translucent one above
            // between (200, 120) and (310, 210). The checksum thus depends on the order of drawing
            // and on the blending as well.
            add(Rechteck(200, 120, 300, 200, [](Rectangle_Obj& r) {
                r.verlauf = 1;
                r.farbe_verlauf = wxColour(0, 0, 255);
                r.richtung = 1;
                r.rahmen = 1;
                r.farbe_rahmen = wxColour(90, 90, 0);
                r.dicke = 3;
                r.rundung = 1;
                r.radius = 12;
            }));
            auto* kreis = new Circle_Obj();
            kreis->deckkraft = 70;
            kreis->farbe_rechteck = wxColour(10, 200, 220);
            add(platziert(kreis, 600, 300, 250, 180));
            // Runs through the line types 0 to 2. The lines start at x = 50, 350 and 650 and are
            // 200 wide, so they stay clear of each other.
            for (int t = 0; t < 3; ++t)
                add(Linie(t, 50 + 300 * t, 500));
            add(Text("Frei", 100, 40, 700));
            add(Text("Rechts", 100, 900, 740));
            add(Text("Zeit", 1, 300, 700));
            add(Link(500, 50, -1, 102));
        });
        // Pictures: with and without alpha, arrows, the message picture, one across the page's edge.
        Seite([](const auto& add) {
            add(Bild(0, 20, 20, Rampe(300, 200, true)));
            // Starts at (250, 150), inside the first picture, which ends at (320, 220), so the
            // opaque picture and the one with alpha overlap.
            add(Bild(0, 250, 150, Rampe(200, 120, false)));
            add(Bild(2, 900, 100, Rampe(40, 40, true)));
            add(Bild(3, 900, 600, Rampe(40, 40, true)));
            add(Bild(4, 500, 500, Rampe(64, 32, false)));
            // Reaches to (1100, 850) on a page of 1024 x 768, so it is cut at the right and at the
            // lower edge.
            add(Bild(0, 900, 650, Rampe(200, 200, true)));
            add(Text("Ueber dem Bild", 100, 60, 60));
            add(platziert(new CAN_Obj(3, 0x2100, 2, "Wert", 0, 136, 0, "Wert", -1, -1, -1), 400, 400, 100, 30));
        });
        // Nothing drawn into either layer.
        Seite([](const auto& add) {
            // These three classes leave no mark in the page's picture: in the table below 5.png of
            // this page has the same checksum as 6.png of the empty one.
            add(Link(10, 10, 1));
            add(platziert(new CAN_Obj(5, 0x2200, 1, "Wert", 0, -1, 0, "Wert", -1, -1, -1), 100, 100, 100, 30));
            add(platziert(new Button_Obj_Lirvo(6, 0x3200, 1, "Taste", 0, 140, 0, 3, -1, -1, -1), 300, 300, 120, 60));
        });
        // An empty page.
        Seite([](const auto&) {});
    }
    void TearDown() override
    {
        // The project goes first, while what the base class has set up for it still exists.
        projekt.reset();
        ProjektTest::TearDown();
    }
    // A template, because the callers pass lambdas with an auto parameter, which have no single
    // function type.
    template <class F>
    void Seite(const F& fuellen)
    {
        Seitenverwaltung* sv = projekt->get_Seitenverwaltung();
        ASSERT_TRUE(sv->create_Seite(0, 1024, 768, false, *wxWHITE, nullptr));
        // The new page was appended, so it is the last one.
        Anzeigeseite* s = sv->get_Seite(sv->count_Seiten() - 1);
        // The objects go into the page's current list. An object that the list refuses ends this
        // lambda and marks the test as failed.
        fuellen([s](Objekt* o) { ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(o, false)); });
    }

    // Owns the project and with it the pages.
    std::unique_ptr<Projekt> projekt;
};

}  // namespace

// Exports the whole project twice into the same folder and compares everything found there with
// one table. The second pass shows that neither the files already present nor the state kept from
// the first pass changes a byte.
TEST_F(Touchexport, FilesStayByteForByte)
{
    // The second run draws on what the first one left.
    for (int lauf = 0; lauf < 2; ++lauf) {
        // Adds the number of the pass to a failure message, since both passes run the same
        // assertions.
        SCOPED_TRACE(lauf);
        ASSERT_TRUE(projekt->get_Seitenverwaltung()->export_Seiten(1001, tmp.file("p"),
                                                                   *projekt->get_GlobaleEinstellungen(), nullptr));
        EXPECT_TRUE(boxen.empty());
        // The ten pages are numbers 2 to 11. The pictures of the second round repeat those of the
        // first, for example 7.png equals 2.png, while the .raw files differ although the objects
        // are the same. An expected value can therefore not be carried over from one round to the
        // other.
        EXPECT_EQ(Pruefsummen(tmp.file("p")), Summen({
                                                  {"HV-Vazarizi/", ""},
                                                  {"HV-Vazarizi/10.png", "e1e079404fd6fe81"},
                                                  {"HV-Vazarizi/11.png", "e1e079404fd6fe81"},
                                                  {"HV-Vazarizi/2.png", "e2f0eb8cfc0ef437"},
                                                  {"HV-Vazarizi/3.png", "a49e54809e5485b4"},
                                                  {"HV-Vazarizi/4.png", "04e73462fb002191"},
                                                  {"HV-Vazarizi/5.png", "e1e079404fd6fe81"},
                                                  {"HV-Vazarizi/6.png", "e1e079404fd6fe81"},
                                                  {"HV-Vazarizi/7.png", "e2f0eb8cfc0ef437"},
                                                  {"HV-Vazarizi/8.png", "a49e54809e5485b4"},
                                                  {"HV-Vazarizi/9.png", "04e73462fb002191"},
                                                  {"LIRVO/", ""},
                                                  {"LIRVO/1.raw", "96be07cb8999b168"},
                                                  {"LIRVO/10.raw", "6c27a47024e7c866"},
                                                  {"LIRVO/11.raw", "066b7493819e966c"},
                                                  {"LIRVO/2.raw", "db1ec798b5abe20d"},
                                                  {"LIRVO/3.raw", "ad8fd17d7e165bad"},
                                                  {"LIRVO/4.raw", "cf6f38bc76d11755"},
                                                  {"LIRVO/5.raw", "368d9ee2a9c6500b"},
                                                  {"LIRVO/6.raw", "75f0d6d51949cb47"},
                                                  {"LIRVO/7.raw", "0b9afe4c39340ca3"},
                                                  {"LIRVO/8.raw", "b0e19e3d62346bac"},
                                                  {"LIRVO/9.raw", "a81ab478c0a82a8f"},
                                                  {"LIRVO/messages.ct", "5f70bf18a0860070"},
                                                  {"LIRVO/settings.ct", "832b21af45535ef6"},
                                              }));
    }
}

// One page exported on its own (as a save does) writes the same two files.
TEST_F(Touchexport, OnePageOnItsOwn)
{
    // Index 2 is the third page, the one with the pictures, and its files bear the number 4.
    // write_raw is called on the Lirvo_Seite, so a page of another class would give null and stop
    // the test.
    auto* seite = dynamic_cast<Lirvo_Seite*>(projekt->get_Seitenverwaltung()->get_Seite(2));
    ASSERT_TRUE(seite);
    ASSERT_EQ(seite->write_raw(tmp.file("p"), wxString(), true), 0);
    // Both checksums equal those of page 4 in the full export, so the result does not depend on
    // the pages drawn before it.
    EXPECT_EQ(Pruefsummen(tmp.file("p")), Summen({
                                              {"HV-Vazarizi/", ""},
                                              {"HV-Vazarizi/4.png", "04e73462fb002191"},
                                              {"LIRVO/", ""},
                                              {"LIRVO/4.raw", "cf6f38bc76d11755"},
                                          }));
}

// The picture of an older page's background (without alpha) and a small one with alpha.
TEST_F(Touchexport, PictureWithoutAlpha)
{
    ASSERT_TRUE(touchexport::speichere_PNG(Rampe(1024, 768, false), tmp.file("ohne.png")));
    // An odd width rounds the half down: w / 2 = 16, so alpha climbs from 0 to 15 * 510 / 33 = 231
    // and is 255 from x = 16 on.
    ASSERT_TRUE(touchexport::speichere_PNG(Rampe(33, 7, true), tmp.file("mit.png")));
    // The checksum covers the file, not the pixels, so another compression of the same picture
    // fails here too.
    EXPECT_EQ(Pruefsumme(hvtest::read_file(tmp.file("ohne.png"))), "55fb6b902c5db24f");
    EXPECT_EQ(Pruefsumme(hvtest::read_file(tmp.file("mit.png"))), "6cd4a8f14726f90e");
}

}  // namespace Touchexport_test
