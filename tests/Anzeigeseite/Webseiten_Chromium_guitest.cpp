// The two web exports as a browser shows them: headless Chromium opens each
// exported page from disk inside a frame of a small measuring page, which
// writes the place and colours of every "#pos<n>" into its own document; the
// test reads that document and the browser's console. Skipped only when
// chromium is not installed (scripts/setup installs it).
#include <gtest/gtest.h>
#include "Anzeigeseite/Onlineschema_Quendel.h"
#include "Anzeigeseite/Oriel_Mon_Seite.h"
#include "Anzeigeseite/Pontor_Webexport.h"
#include "Objekt/Button_Obj_Pontor.h"
#include "Objekt/CAN_Pontor_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Objekt/Toggle_Text_Obj.h"
#include "support/temp_dir.h"
#include "webseiten_testhilfen.h"
#include <wx/filename.h>
#include <wx/frame.h>
#include <cstdlib>
#include <sstream>

using namespace webtest;

namespace {

// The measuring page: `messen` is a script body that fills the array r from
// the frame's document d; its lines become the text of #out.
std::string Messseite(const wxString& seite, const std::string& messen)
{
    return "<!DOCTYPE html><html><body><pre id=\"out\">nicht gemessen</pre>\n"
           "<iframe id=\"f\" width=\"1200\" height=\"900\" src=\"file://" +
           seite.utf8_string() +
           "\"></iframe>\n<script>\nwindow.onload = function () {\n"
           "  var d = document.getElementById(\"f\").contentDocument, r = [];\n"
           "  function stil(e) { var s = d.defaultView.getComputedStyle(e); return s.color + \" \" + "
           "s.backgroundColor; }\n"
           "  function lage(e, o) { var b = e.getBoundingClientRect(); return Math.round(b.left - o.left) + \" \" + "
           "Math.round(b.right - o.left) + \" \" + Math.round(b.top - o.top); }\n" +
           messen + "\n  document.getElementById(\"out\").textContent = r.join(\"\\n\");\n};\n</script></body></html>";
}

// Every "#pos<n>" of the frame's document: "pos<n> left right top colour background",
// measured from `bezug` (the element the positions refer to).
const char* const POSITIONEN = "  for (var i = 0; d.getElementById(\"pos\" + i); i++) {\n"
                               "    var e = d.getElementById(\"pos\" + i);\n"
                               "    r.push(\"pos\" + i + \" \" + lage(e, bezug) + \" \" + stil(e));\n"
                               "  }";

struct Ergebnis
{
    std::vector<std::string> zeilen;  // the text of #out
    std::string konsole;              // the browser's log
};

Ergebnis oeffne(const hvtest::TempDir& tmp, const wxString& messseite)
{
    const std::string aus = tmp.file("dom.txt").utf8_string(), log = tmp.file("log.txt").utf8_string();
    const std::string befehl = "chromium --headless --no-sandbox --disable-gpu --allow-file-access-from-files "
                               "--user-data-dir='" +
                               tmp.file("profil").utf8_string() +
                               "' --enable-logging=stderr --v=0 --virtual-time-budget=3000 --dump-dom 'file://" +
                               messseite.utf8_string() + "' >'" + aus + "' 2>'" + log + "'";
    EXPECT_EQ(std::system(befehl.c_str()), 0) << befehl;
    Ergebnis e;
    e.konsole = hvtest::read_file(log);
    std::string dom = hvtest::read_file(aus);
    const size_t a = dom.find("<pre id=\"out\">"), b = dom.find("</pre>");
    if (a != std::string::npos && b != std::string::npos && b > a) {
        std::istringstream zeilen(dom.substr(a + 14, b - a - 14));
        for (std::string z; std::getline(zeilen, z);)
            e.zeilen.push_back(z);
    }
    return e;
}

// Script errors of any page the browser ran.
std::vector<std::string> Skriptfehler(const std::string& konsole)
{
    std::vector<std::string> r;
    std::istringstream zeilen(konsole);
    for (std::string z; std::getline(zeilen, z);)
        if (z.find("CONSOLE") != std::string::npos && z.find("Uncaught") != std::string::npos)
            r.push_back(z);
    return r;
}

class WebseitenImBrowser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::system("command -v chromium >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "chromium is not installed: the exports are not rendered (scripts/setup installs it)";
        rahmen = new wxFrame(nullptr, wxID_ANY, "test");
        wxFileName::Mkdir(tmp.file("p"), 0777, wxPATH_MKDIR_FULL);
    }
    void TearDown() override
    {
        if (rahmen)
            rahmen->Destroy();
    }
    hvtest::TempDir tmp;
    wxFrame* rahmen = nullptr;
};

}  // namespace

TEST_F(WebseitenImBrowser, OnlineSchemaWithItsPicture)
{
    Onlineschema_Quendel* s = Onlineschema_Quendel::neu_mit_Bild(rahmen, wxDefaultPosition, nullptr,
                                                                 schreibe_gif(tmp.file("bild/anlage.gif"), 200, 100));
    fuelle_Onlineschema(*s);
    ASSERT_TRUE(s->export_web(tmp.file("p"), 1));
    s->Destroy();
    const wxString ordner = tmp.file("p/Onlineschema_Quendel/Schema 1");
    const wxString mess =
        tmp.write("messen.html",
                  Messseite(ordner + "/Onlineschema.html",
                            "  var rahmen = d.getElementById(\"frame\"), bezug = rahmen.getBoundingClientRect();\n"
                            "  r.push(\"frame \" + rahmen.style.width + \" \" + rahmen.style.height);\n"
                            "  var bild = document.createElement(\"img\");\n" +
                                std::string(POSITIONEN) +
                                "\n  bild.onload = function () { document.getElementById(\"out\").textContent += "
                                "\"\\nbild \" + bild.naturalWidth + \" \" + bild.naturalHeight; };\n"
                                "  bild.src = \"file://" +
                                (ordner + "/anlage.gif").utf8_string() + "\";\n  document.body.appendChild(bild);"));
    const Ergebnis e = oeffne(tmp, mess);
    EXPECT_EQ(Skriptfehler(e.konsole), std::vector<std::string>{});
    ASSERT_EQ(e.zeilen.size(), 5u) << e.konsole;
    // The page's own script sized the frame on load.
    EXPECT_EQ(e.zeilen[0], "frame 200px 100px");
    // Left-aligned texts start at their anchor, the right-aligned one ends there.
    EXPECT_EQ(e.zeilen[1].substr(0, 5), "pos0 ");
    EXPECT_TRUE(e.zeilen[1].find("120 ") == 5) << e.zeilen[1];
    EXPECT_NE(e.zeilen[1].find(" 40 rgb(255, 0, 0) rgba(0, 0, 0, 0)"), std::string::npos) << e.zeilen[1];
    EXPECT_TRUE(e.zeilen[2].find("pos1 10 ") == 0) << e.zeilen[2];
    EXPECT_NE(e.zeilen[2].find(" 60 rgb(64, 128, 255) rgba(0, 0, 0, 0)"), std::string::npos) << e.zeilen[2];
    EXPECT_TRUE(e.zeilen[3].find("pos2 ") == 0) << e.zeilen[3];
    EXPECT_NE(e.zeilen[3].find(" 150 80 rgb(0, 0, 0) rgb(255, 255, 255)"), std::string::npos) << e.zeilen[3];
    EXPECT_EQ(e.zeilen[4], "bild 200 100");
}

TEST_F(WebseitenImBrowser, MonitoringPageWithPictureStyleSheetAndScript)
{
    auto* s = new Oriel_Mon_Seite(rahmen, wxDefaultPosition, schreibe_png(tmp.file("bild/h.png"), 300, 200), nullptr);
    fuelle_Monitoring(*s);
    ASSERT_TRUE(s->export_web(tmp.file("p"), 2));
    s->Destroy();
    const wxString mess = tmp.write(
        "messen.html",
        Messseite(tmp.file("p/Oriel_Monitoring/Schema 2/Heizung.html"),
                  "  var bild = d.querySelector(\"#overall img\"), bezug = bild.getBoundingClientRect();\n"
                  "  r.push(\"bild \" + bild.naturalWidth + \" \" + bild.naturalHeight);\n"
                  "  r.push(\"css \" + d.defaultView.getComputedStyle(d.getElementById(\"overall\")).position);\n"
                  "  r.push(\"js \" + d.getElementById(\"values\").getAttribute(\"data-oriel\"));\n" +
                      std::string(POSITIONEN)));
    const Ergebnis e = oeffne(tmp, mess);
    EXPECT_EQ(Skriptfehler(e.konsole), std::vector<std::string>{});
    ASSERT_EQ(e.zeilen.size(), 8u) << e.konsole;
    EXPECT_EQ(e.zeilen[0], "bild 300 200");
    EXPECT_EQ(e.zeilen[1], "css relative");
    EXPECT_EQ(e.zeilen[2], "js bereit");
    struct Erwartet
    {
        const char* anfang;  // "pos<n> left "
        const char* rest;    // " top colour background"
    };
    const Erwartet erwartet[] = {
        {"pos0 20 ", " 30 rgb(255, 0, 0) rgba(0, 0, 0, 0)"},   {"pos1 20 ", " 50 rgb(0, 0, 0) rgba(0, 0, 0, 0)"},
        {"pos2 20 ", " 70 rgb(0, 0, 255) rgba(0, 0, 0, 0)"},   {"pos3 150 ", " 30 rgb(0, 0, 0) rgba(0, 0, 0, 0)"},
        {"pos4 ", " 280 100 rgb(0, 0, 0) rgb(192, 192, 192)"},
    };
    for (size_t i = 0; i < 5; ++i) {
        const std::string& z = e.zeilen[3 + i];
        EXPECT_EQ(z.find(erwartet[i].anfang), 0u) << z;
        EXPECT_NE(z.find(erwartet[i].rest), std::string::npos) << z;
    }
}

namespace {

// The device's part: the page document in the head of a frame whose body is
// the value script with its command lines replaced by sample values.
std::string Geraeterahmen(const std::string& html, const std::string& cgi)
{
    std::string body;
    std::istringstream zeilen(cgi);
    for (std::string z; std::getline(zeilen, z);) {
        if (z.rfind("t ", 0) == 0)
            body += z.substr(2) + "\n";
        else if (z.rfind("c o c ", 0) == 0)
            body += "42\n";
        else if (z != "t" && z != ".")
            body += "12:00\n";
    }
    return "<!DOCTYPE html><html><head><meta name=\"viewport\" content=\"width=1\">\n"
           "<script>function $(s) { return { replaceWith: function (m) { document.title = m; } }; }</script>\n"
           // The device's own style sheet hides the states it does not show.
           "<style>.hide { display: none; }</style>\n" +
           html + "</head><body style=\"margin:0\"><div id=\"values\" style=\"position:relative\">\n" + body +
           "</div></body></html>";
}

}  // namespace

TEST_F(WebseitenImBrowser, InterfaceDevicePageInTheDeviceFrame)
{
    Pontor_Seitendaten d;
    d.name = "Keller";
    d.hintergrund = "#FFFFFF", d.breite = 400, d.hoehe = 200;
    auto text = [](int x, int y, int align, const char* font, uint32_t farbe) {
        auto* t = new Pontor_Obj();
        t->x_l = x, t->y_o = y, t->align = uint32_t(align), t->font_colour = farbe;
        t->set_font_desc(font);
        t->Sondertype = 100, t->Text = "Text";
        return t;
    };
    auto* wert = new CAN_Pontor_Obj();
    wert->x_l = 200, wert->y_o = 40, wert->align = 2, wert->font_colour = 0xFF0000, wert->Sperre = 10;
    wert->can_index = 0x10, wert->can_subindex = 0, wert->can_knoten = 1, wert->dev_id = 128;
    wert->set_font_desc("DejaVu Sans 15");
    auto* knopf = new Button_Obj_Pontor();
    knopf->x_l = 10, knopf->y_o = 120, knopf->x_r = 110, knopf->y_u = 150;
    knopf->set_font_desc("DejaVu Sans 9"), knopf->font_colour = 0x00FF00, knopf->Text = "An", knopf->Text2 = "Aus";
    Objekt* kopf = new Objekt();
    kopf->set_next(text(20, 10, 0, "DejaVu Sans 12", 0x0000FF));
    kopf->get_next()->set_next(wert);
    wert->set_next(text(300, 80, 1, "DejaVu Sans 7.5", 0));
    wert->get_next()->set_next(knopf);
    const wxString seite = tmp.write("Pontor/rahmen.html", Geraeterahmen(Pontor_html(d, kopf), Pontor_cgi(kopf, 1)));
    Objektliste::delete_Objekte(kopf);
    const wxString mess = tmp.write(
        "messen.html",
        Messseite(seite, "  var bezug = d.getElementById(\"values\").getBoundingClientRect();\n"
                         "  for (var i = 0; d.getElementById(\"pos\" + i); i++) {\n"
                         "    var e = d.getElementById(\"pos\" + i), s = d.defaultView.getComputedStyle(e);\n"
                         "    r.push(\"pos\" + i + \" \" + lage(e, bezug) + \" \" + s.fontSize + \" \" + s.color);\n"
                         "  }"));
    const Ergebnis e = oeffne(tmp, mess);
    EXPECT_EQ(Skriptfehler(e.konsole), std::vector<std::string>{});
    ASSERT_EQ(e.zeilen.size(), 4u) << e.konsole;
    auto zahlen = [](const std::string& z) {
        std::istringstream s(z.substr(z.find(' ') + 1));
        int l = 0, r = 0, o = 0;
        s >> l >> r >> o;
        return std::vector<int>{l, r, o};
    };
    // Left-aligned at its anchor, the value centred on it, the right-aligned
    // text ending at it, the button at its corner.
    EXPECT_EQ(zahlen(e.zeilen[0])[0], 20) << e.zeilen[0];
    EXPECT_EQ(zahlen(e.zeilen[0])[2], 10) << e.zeilen[0];
    EXPECT_NE(e.zeilen[0].find(" 16px rgb(255, 0, 0)"), std::string::npos) << e.zeilen[0];
    const std::vector<int> w = zahlen(e.zeilen[1]);
    EXPECT_NEAR((w[0] + w[1]) / 2.0, 200, 1) << e.zeilen[1];
    EXPECT_EQ(w[2], 40) << e.zeilen[1];
    EXPECT_NE(e.zeilen[1].find(" 20px rgb(0, 0, 255)"), std::string::npos) << e.zeilen[1];
    EXPECT_EQ(zahlen(e.zeilen[2])[1], 300) << e.zeilen[2];
    EXPECT_EQ(zahlen(e.zeilen[2])[2], 80) << e.zeilen[2];
    EXPECT_NE(e.zeilen[2].find(" 10px rgb(0, 0, 0)"), std::string::npos) << e.zeilen[2];
    EXPECT_EQ(zahlen(e.zeilen[3])[0], 10) << e.zeilen[3];
    EXPECT_EQ(zahlen(e.zeilen[3])[1], 110) << e.zeilen[3];
    EXPECT_EQ(zahlen(e.zeilen[3])[2], 120) << e.zeilen[3];

    // The page as the browser draws it, kept beside the test binaries.
    const wxString bilder = wxString(HV_BIN_DIR) + "/test-artifacts";
    wxFileName::Mkdir(bilder, 0777, wxPATH_MKDIR_FULL);
    const std::string bild = (bilder + "/pontor_seite.png").utf8_string();
    const std::string befehl = "chromium --headless --no-sandbox --disable-gpu --user-data-dir='" +
                               tmp.file("profil2").utf8_string() + "' --window-size=400,200 --screenshot='" + bild +
                               "' 'file://" + seite.utf8_string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(befehl.c_str()), 0);
    EXPECT_TRUE(wxFileName::FileExists(bild));
}

TEST_F(WebseitenImBrowser, ValueDependentTextAndLinkAreaInTheDeviceFrame)
{
    Pontor_Seitendaten d;
    d.name = "Keller";
    d.hintergrund = "#FFFFFF", d.breite = 400, d.hoehe = 200;
    auto* text = new Toggle_Text_Obj();
    text->x_l = 50, text->y_o = 30, text->anz = 3;
    text->can_knoten = 1, text->can_index = 0x10, text->dev_id = 128;
    const char* const zustaende[3] = {"kalt", "warm", "heiss"};
    for (int i = 0; i < 3; ++i) {
        text->entries[i].Text = zustaende[i];
        text->entries[i].set_font_desc(i == 2 ? "DejaVu Sans 12" : "DejaVu Sans 9");
        text->entries[i].font_colour = i == 2 ? 0xFF0000 : 0;
        text->entries[i].align = 0;
        text->values[i] = 10 * (i + 1);
    }
    auto* flaeche = new Toggle_Link();
    flaeche->x_l = 200, flaeche->y_o = 100, flaeche->x_r = 300, flaeche->y_u = 150, flaeche->anz = 2;
    flaeche->can_knoten = 1, flaeche->can_index = 0x11, flaeche->dev_id = 128;
    flaeche->Links[0].Ziel = 2;
    flaeche->Links[1].Ziel = 5;
    Objekt* kopf = new Objekt();
    kopf->set_next(text);
    text->set_next(flaeche);
    const wxString seite = tmp.write("Pontor/wechsel.html", Geraeterahmen(Pontor_html(d, kopf), Pontor_cgi(kopf, 1)));
    Objektliste::delete_Objekte(kopf);
    const wxString mess = tmp.write(
        "messen.html",
        Messseite(seite, "  var bezug = d.getElementById(\"values\").getBoundingClientRect();\n"
                         "  [\"pos0\", \"pos0_0\", \"pos0_1\", \"pos0_2\", \"pos1\", \"pos1_0\", \"pos1_1\"].forEach(function (id) {\n"
                         "    var e = d.getElementById(id);\n"
                         "    if (!e) { r.push(id + \" fehlt\"); return; }\n"
                         "    var s = d.defaultView.getComputedStyle(e);\n"
                         "    r.push(id + \" \" + lage(e, bezug) + \" \" + Math.round(e.getBoundingClientRect().bottom - bezug.top) +\n"
                         "           \" \" + s.display + \" \" + s.fontSize + \" \" + s.color + \" \" +\n"
                         "           (e.getAttribute(\"onclick\") || \"-\") + \" \" + e.textContent.trim().split(/\\s+/).join(\"+\"));\n"
                         "  });"));
    const Ergebnis e = oeffne(tmp, mess);
    EXPECT_EQ(Skriptfehler(e.konsole), std::vector<std::string>{});
    ASSERT_EQ(e.zeilen.size(), 7u) << e.konsole;
    // The text stands at its anchor; only its last state shows until the
    // device picks one by the value, in that state's font and colour.
    EXPECT_EQ(e.zeilen[0].rfind("pos0 50 ", 0), 0u) << e.zeilen[0];
    EXPECT_NE(e.zeilen[0].find(" 30 "), std::string::npos) << e.zeilen[0];
    EXPECT_NE(e.zeilen[1].find(" none "), std::string::npos) << e.zeilen[1];
    EXPECT_NE(e.zeilen[2].find(" none "), std::string::npos) << e.zeilen[2];
    EXPECT_EQ(e.zeilen[3].rfind("pos0_2 50 ", 0), 0u) << e.zeilen[3];
    EXPECT_NE(e.zeilen[3].find(" block 16px rgb(0, 0, 255) - heiss"), std::string::npos) << e.zeilen[3];
    // The link area covers its rectangle; each state's target is its own
    // page, the last state's area the one that takes the click.
    EXPECT_EQ(e.zeilen[4].rfind("pos1 200 300 100 150 block", 0), 0u) << e.zeilen[4];
    EXPECT_NE(e.zeilen[5].find(" none "), std::string::npos) << e.zeilen[5];
    EXPECT_NE(e.zeilen[5].find("location.href='schema.html#2'"), std::string::npos) << e.zeilen[5];
    EXPECT_EQ(e.zeilen[6].rfind("pos1_1 200 300 100 150 block", 0), 0u) << e.zeilen[6];
    EXPECT_NE(e.zeilen[6].find("location.href='schema.html#5'"), std::string::npos) << e.zeilen[6];
}
