// The terminal wiring plan of the controller (135) and of the module (136):
// the pictures' sizes, wires and terminal dots at their positions, the crop to
// the drawn content, the picture's file name, and the import's request.
#include <gtest/gtest.h>
#include "Trees/Klemmenplan.h"
#include "reglerdaten_testhilfen.h"
#include "support/temp_dir.h"
#include <wx/filename.h>
#include <cstring>

namespace Klemmenplan_test {

namespace {

using namespace reglertest;

struct Farbe
{
    int r, g, b;
};

Farbe pixel(const wxImage& b, int x, int y)
{
    return {b.GetRed(x, y), b.GetGreen(x, y), b.GetBlue(x, y)};
}

bool gleich(const Farbe& f, int r, int g, int b)
{
    return f.r == r && f.g == g && f.b == b;
}

// A dark pixel in the rectangle (a text).
bool dunkel_in(const wxImage& b, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (b.GetRed(x, y) < 80 && b.GetGreen(x, y) < 80 && b.GetBlue(x, y) < 80)
                return true;
    return false;
}

bool weisse_spalte(const wxImage& b, int x)
{
    for (int y = 0; y < b.GetHeight(); ++y)
        if (!gleich(pixel(b, x, y), 255, 255, 255))
            return false;
    return true;
}

bool gleiche_Bilder(const wxImage& a, const wxImage& b)
{
    return a.IsOk() && b.IsOk() && a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::memcmp(a.GetData(), b.GetData(), size_t(a.GetWidth()) * size_t(a.GetHeight()) * 3) == 0;
}

// Terminal positions on the controller's canvas: the terminal layer lies at
// (67, 338), its board at (1000, 0).
constexpr int RX = 67 + 1000, RY = 338;

}  // namespace

TEST(Klemmenplan, ControllerPlanWithoutLabels)
{
    WiringPlan p(135);
    ASSERT_TRUE(p.hat_Tabelle());
    const wxImage l = p.leinwand();
    ASSERT_TRUE(l.IsOk());
    EXPECT_EQ(l.GetWidth(), 3500);
    EXPECT_EQ(l.GetHeight(), 1300);  // the console picture's height
    // Supply and earth terminals: wires to the left with their dots.
    EXPECT_TRUE(gleich(pixel(l, RX + 130 - 200, RY + 48), 0, 0, 0));  // L
    EXPECT_TRUE(gleich(pixel(l, RX + 130 - 100, RY + 81), 0, 0, 0));  // N
    EXPECT_TRUE(gleich(pixel(l, RX + 23 - 200, RY + 390), 0, 0, 0));  // Schutzleiter
    EXPECT_TRUE(dunkel_in(l, RX + 23 - 600, RY + 370, RX + 23 - 230, RY + 410));
    // "Ground": a blue wire without a dot; "Globale Masse" on from x + 105.
    EXPECT_TRUE(gleich(pixel(l, RX + 652 + 50, RY + 609 - 2), 0, 0, 255));
    EXPECT_TRUE(gleich(pixel(l, RX + 652 + 105 + 200, RY + 430), 0, 0, 0));
    EXPECT_TRUE(dunkel_in(l, RX + 652 + 335, RY + 415, RX + 652 + 600, RY + 445));
    // No label: an input terminal's wire end stays light.
    EXPECT_GT(pixel(l, RX + 652 + 200, RY + 869).r, 100);

    // The crop starts 50 columns before the first drawn column and ends 50
    // columns after the last (that one excluded: 49 white columns stay).
    const wxImage b = p.zeichne();
    ASSERT_TRUE(b.IsOk());
    EXPECT_EQ(b.GetHeight(), 1300);
    ASSERT_GT(b.GetWidth(), 101);
    EXPECT_LT(b.GetWidth(), 3500);
    for (int x = 0; x < 50; ++x)
        EXPECT_TRUE(weisse_spalte(b, x)) << x;
    for (int x = 0; x < 49; ++x)
        EXPECT_TRUE(weisse_spalte(b, b.GetWidth() - 1 - x)) << x;
    EXPECT_FALSE(weisse_spalte(b, 50));
    EXPECT_FALSE(weisse_spalte(b, b.GetWidth() - 50));
    // The cropped picture is the canvas moved left by the first drawn column less 50.
    int links = 0;
    while (weisse_spalte(l, links))
        ++links;
    const int dx = links - 50;
    for (const wxPoint& q : {wxPoint(RX + 130 - 200, RY + 48), wxPoint(RX + 652 + 50, RY + 607), wxPoint(1500, 700)}) {
        const Farbe f = pixel(l, q.x, q.y);
        EXPECT_TRUE(gleich(pixel(b, q.x - dx, q.y), f.r, f.g, f.b)) << q.x << "," << q.y;
    }
}

TEST(Klemmenplan, ControllerLabels)
{
    WiringPlan p(135);
    const wxImage leer = p.leinwand();
    p.set_Eingang_Bezeichnung(16, 1, "zu weit");  // input 17: the controller has 16
    p.set_Ausgang_Bezeichnung(16, 1, "zu weit");
    p.set_Ausgang_Bezeichnung(-1, 1, "davor");
    p.set_Ausgang_Bezeichnung(1, 2, "dreipolig auf 2");  // output 2 has no three-wire form
    EXPECT_TRUE(gleiche_Bilder(p.leinwand(), leer));

    p.set_Eingang_Bezeichnung(0, 1, "Vorlauf");
    p.set_Eingang_Bezeichnung(15, 0, "Kind 0");  // not drawn
    p.set_Ausgang_Bezeichnung(0, 1, "Pumpe");
    p.set_Ausgang_Bezeichnung(2, 2, "Mischer");
    p.set_Ausgang_Bezeichnung(3, 2, "Mischer");
    p.set_Ausgang_Bezeichnung(11, 2, "Ventil");
    p.set_Ausgang_Bezeichnung(12, 2, "Ventil");
    p.set_Ausgang_Bezeichnung(13, 3, "Alarm");
    const wxImage l = p.leinwand();
    // Input 1: a wire to the right, its dot, its text.
    EXPECT_TRUE(gleich(pixel(l, RX + 652 + 100, RY + 869), 0, 0, 0));
    EXPECT_TRUE(gleich(pixel(l, RX + 652 + 200, RY + 869), 0, 0, 0));
    EXPECT_TRUE(dunkel_in(l, RX + 652 + 230, RY + 854, RX + 652 + 500, RY + 884));
    EXPECT_GT(pixel(l, RX + 652 + 200, RY + 148).r, 100);  // input 16, kind 0
    // Output 1, kind 1: wire to the left and the bridge from its second terminal.
    EXPECT_TRUE(gleich(pixel(l, RX + 130 - 200, RY + 114), 0, 0, 0));
    EXPECT_TRUE(gleich(pixel(l, RX + 130 - 85, RY + 146), 0, 0, 0));
    EXPECT_TRUE(gleich(pixel(l, RX + 130 - 170, RY + 130), 0, 0, 0));
    EXPECT_TRUE(dunkel_in(l, RX + 130 - 500, RY + 99, RX + 130 - 230, RY + 129));
    // Output 2 of kind 2 draws nothing.
    EXPECT_GT(pixel(l, RX + 130 - 200, RY + 179).r, 100);
    // Output 3, three wires: t[4], t[5], t[6] with the joining line.
    for (int y : {243, 276, 308})
        EXPECT_TRUE(gleich(pixel(l, RX + 130 - 200, RY + y), 0, 0, 0)) << y;
    EXPECT_TRUE(gleich(pixel(l, RX + 130 - 170, RY + 290), 0, 0, 0));
    // Outputs 12 and 13 of kind 2: green wires and tags; output 14 of kind 3 a black wire and dot.
    for (int y : {577, 545}) {
        EXPECT_TRUE(gleich(pixel(l, RX + 652 + 100, RY + y), 0, 128, 0)) << y;
        EXPECT_TRUE(gleich(pixel(l, RX + 652 + 203, RY + y - 1), 0, 128, 0)) << y;
    }
    EXPECT_TRUE(gleich(pixel(l, RX + 652 + 200, RY + 113), 0, 0, 0));
    EXPECT_TRUE(dunkel_in(l, RX + 652 + 230, RY + 98, RX + 652 + 500, RY + 128));
}

TEST(Klemmenplan, ModulePlan)
{
    WiringPlan p(136);
    ASSERT_TRUE(p.hat_Tabelle());
    const wxImage leer = p.leinwand();
    ASSERT_TRUE(leer.IsOk());
    EXPECT_EQ(leer.GetWidth(), 4000);
    EXPECT_EQ(leer.GetHeight(), 940);
    p.set_Eingang_Bezeichnung(6, 1, "zu weit");  // input 7: the module has 6
    p.set_Ausgang_Bezeichnung(10, 3, "zu weit");
    EXPECT_TRUE(gleiche_Bilder(p.leinwand(), leer));
    // L and N.
    EXPECT_TRUE(gleich(pixel(leer, 1000 + 78 - 200, 873), 0, 0, 0));
    EXPECT_TRUE(gleich(pixel(leer, 1000 + 78 - 200, 816), 0, 0, 0));

    p.set_Eingang_Bezeichnung(5, 1, "Fühler 6");
    p.set_Ausgang_Bezeichnung(1, 1, "Pumpe 2");
    p.set_Ausgang_Bezeichnung(4, 2, "Mischer");
    p.set_Ausgang_Bezeichnung(5, 2, "Mischer");
    p.set_Ausgang_Bezeichnung(6, 3, "Meldung");
    p.set_Ausgang_Bezeichnung(7, 1, "Kind 1 on the input side");
    const wxImage l = p.leinwand();
    EXPECT_TRUE(gleich(pixel(l, 1000 + 1660 + 200, 819), 0, 0, 0));
    // Output 2 of kind 1 at t[2], without a bridge.
    EXPECT_TRUE(gleich(pixel(l, 1000 + 78 - 200, 637), 0, 0, 0));
    EXPECT_GT(pixel(l, 1000 + 78 - 170, 610).r, 100);
    // Output 5 of kind 2 (a module's three-wire output) at t[8], t[9], t[10].
    for (int y : {342, 283, 67})
        EXPECT_TRUE(gleich(pixel(l, 1000 + 78 - 200, y), 0, 0, 0)) << y;
    EXPECT_TRUE(gleich(pixel(l, 1000 + 78 - 170, 200), 0, 0, 0));
    // Output 7 of kind 3 on the input side at t[12]; output 8 of kind 1 is not drawn there.
    EXPECT_TRUE(gleich(pixel(l, 1000 + 1660 + 200, 67), 0, 0, 0));
    EXPECT_GT(pixel(l, 1000 + 1660 + 200, 129).r, 100);

    const wxImage b = p.zeichne();
    ASSERT_TRUE(b.IsOk());
    EXPECT_EQ(b.GetHeight(), 940);
    EXPECT_TRUE(weisse_spalte(b, 0));
    EXPECT_FALSE(weisse_spalte(b, 50));
    EXPECT_FALSE(weisse_spalte(b, b.GetWidth() - 50));
}

TEST(Klemmenplan, PictureFileAndOtherDevices)
{
    hvtest::TempDir tmp;
    WiringPlan p(136);
    p.ordner = tmp.path();
    struct Fall
    {
        const char* datei;
        const char* bild;
    };
    for (const Fall& f : {Fall{"Anlage.v2.dat", "Anlage.v2.png"}, Fall{"Anlage", "Anlage.png"}}) {
        p.datei = f.datei;
        EXPECT_EQ(p.Zielpfad(), tmp.path() + "/" + f.bild);
        ASSERT_TRUE(p.draw_Plan());
        wxImage b;
        ASSERT_TRUE(b.LoadFile(tmp.file(f.bild), wxBITMAP_TYPE_PNG));
        EXPECT_TRUE(gleiche_Bilder(b, p.zeichne()));
    }
    // A folder that cannot be written: the plan says so.
    p.ordner = tmp.file("fehlt/gar");
    EXPECT_FALSE(p.draw_Plan());

    WiringPlan andere(137);
    EXPECT_FALSE(andere.hat_Tabelle());
    andere.set_Eingang_Bezeichnung(0, 1, "x");
    EXPECT_FALSE(andere.zeichne().IsOk());
    andere.ordner = tmp.path();
    andere.datei = "Andere.dat";
    EXPECT_TRUE(andere.draw_Plan());
    EXPECT_FALSE(wxFileExists(tmp.file("Andere.png")));
}

// With "d_a_p" at "1" the import of a 135 asks once after its last section and,
// answered Yes, writes the plan labelled with the inputs and outputs into the
// project folder.
TEST_F(Reglerdaten, WiringPlanRequest)
{
    Bildtext b(135, 16);
    b.satz(EEP_EINGANG, 0, {0, 1, 0, 1, 0})  // Außentemperatur
        .satz(EEP_AUSGANG, 0, {0, 1, 0, 1})  // Heizkreispumpe, kind 1
        .satz(EEP_AUSGANG, 2, {0, 1, 0, 3}); // Mischer, kind 3: outputs 3 and 4
    projektordner = tmp.file("projekt");
    wxFileName::Mkdir(projektordner, 0777, wxPATH_MKDIR_FULL);
    // The plan's pictures, beside this test's description files.
    wxFileName::Mkdir(Datenverzeichnis + "Zusatz", 0777, wxPATH_MKDIR_FULL);
    for (const char* n : {"konsole.png", "Klemmplatine.png"})
        ASSERT_TRUE(wxCopyFile(wxString(HV_DATA_DIR "/Zusatz/") + n, Datenverzeichnis + "Zusatz/" + n));
    const wxString bild = projektordner + "/Regler.png";

    struct Fall
    {
        const char* einstellung;
        bool ordner;
        int antwort;
        bool frage, datei;
    };
    const Fall faelle[] = {
        {"1", true, wxNO, true, false},   {"1", true, wxYES, true, true},   {"true", true, wxYES, false, false},
        {"01", true, wxYES, false, false}, {"", true, wxYES, false, false}, {"1", false, wxYES, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(wxString::Format("d_a_p \"%s\", folder %d, answer %d", f.einstellung, int(f.ordner), f.antwort));
        Registry().write_string("d_a_p", f.einstellung);
        projektordner = f.ordner ? tmp.file("projekt") : wxString();
        if (wxFileExists(bild))
            wxRemoveFile(bild);
        boxen.clear();
        antworten = {f.antwort};
        ASSERT_EQ(importiere(b.text), nullptr);
        std::vector<wxString> fragen;
        for (const auto& x : boxen)
            fragen.push_back(x.caption + ": " + x.text);
        EXPECT_EQ(fragen, f.frage ? std::vector<wxString>{"Debug Message: Plan zeichnen?"} : std::vector<wxString>{});
        if (f.frage) {
            EXPECT_EQ(boxen[0].stil, long(wxYES_NO | wxICON_EXCLAMATION));
        }
        EXPECT_EQ(wxFileExists(bild), f.datei);
    }
    WiringPlan erwartet(135);
    erwartet.set_Eingang_Bezeichnung(0, 1, U("Außentemperatur"));
    erwartet.set_Ausgang_Bezeichnung(0, 1, "Heizkreispumpe");
    erwartet.set_Ausgang_Bezeichnung(2, 2, "Mischer");
    erwartet.set_Ausgang_Bezeichnung(3, 2, "Mischer");
    Registry().write_string("d_a_p", "1");
    projektordner = tmp.file("projekt");
    antworten = {wxYES};
    ASSERT_EQ(importiere(b.text), nullptr);
    wxImage gelesen;
    ASSERT_TRUE(gelesen.LoadFile(bild, wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(gleiche_Bilder(gelesen, erwartet.zeichne()));

    // Another device: no labels, no question.
    boxen.clear();
    antworten = {wxYES};
    Bildtext m(137, 16);
    ASSERT_EQ(importiere(m.text), nullptr);
    EXPECT_TRUE(boxen.empty());
    Registry().write_string("d_a_p", "0");
}

}  // namespace Klemmenplan_test
