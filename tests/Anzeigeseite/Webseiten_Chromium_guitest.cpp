// The two web exports as a browser shows them: headless Chromium opens each
// exported page from disk inside a frame of a small measuring page, which
// writes the place and colours of every "#pos<n>" into its own document; the
// test reads that document and the browser's console. Skipped only when
// chromium is not installed (scripts/setup installs it).
#include <gtest/gtest.h>
#include "Familien/Quendel/Onlineschema_Quendel.h"
#include "Familien/Oriel/Oriel_Mon_Seite.h"
#include "Familien/Pontor/Pontor_Seite.h"
#include "Familien/Pontor/Pontor_Webexport.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "support/temp_dir.h"
#include "webseiten_testhilfen.h"
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/xml/xml.h>
#include <cstdlib>
#include <sys/wait.h>
#include <sstream>

namespace Webseiten_Chromium_guitest {

using namespace webtest;

namespace {

// The measuring page: `messen` is a script body that fills the array r from
// the frame's document d; its lines become the text of #out.
std::string Messseite(const wxString& pfad, const std::string& messen)
{
    // A file name may hold characters that end a URL's path.
    wxString seite = pfad;
    // The percent sign must be replaced first. "#1?" becomes "%231%3F"; if it came last, the signs
    // just inserted would be encoded again and give "%25231%253F".
    seite.Replace("%", "%25");
    seite.Replace("#", "%23");
    seite.Replace("?", "%3F");
    // window.onload waits for the frame, so `messen` finds a loaded document. The text of #out is
    // replaced after `messen` has run through; if that script throws, "nicht gemessen" stays and
    // the tests fail on the number of lines. lage() gives left, right and top in whole pixels,
    // relative to the rectangle passed as o.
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

// What one run of the browser left behind. An output without the #out element gives an empty list,
// so callers check the number of lines before they index into it.
struct Ergebnis
{
    std::vector<std::string> zeilen;  // the text of #out
    std::string konsole;              // the browser's log
};

// Runs the browser to its end and takes the measured lines out of the dumped document. dom.txt and
// log.txt have fixed names, so a later call in the same test overwrites them; whatever is needed
// from a run has to be in the returned value.
Ergebnis oeffne(const hvtest::TempDir& tmp, const wxString& messseite)
{
    const std::string aus = tmp.file("dom.txt").utf8_string(), log = tmp.file("log.txt").utf8_string();
    const std::string befehl = "chromium --headless --no-sandbox --disable-gpu --allow-file-access-from-files "
                               "--user-data-dir='" +
                               tmp.file("profil").utf8_string() +
                               "' --enable-logging=stderr --v=0 --virtual-time-budget=3000 --dump-dom 'file://" +
                               messseite.utf8_string() + "' >'" + aus + "' 2>'" + log + "'";
    // Does not stop on failure, so the browser's log still reaches the caller, who prints it.
    EXPECT_EQ(std::system(befehl.c_str()), 0) << befehl;
    Ergebnis e;
    e.konsole = hvtest::read_file(log);
    std::string dom = hvtest::read_file(aus);
    // The first closing tag after the dump's start is the right one: the browser writes a "<"
    // inside the text as an entity, so measured text cannot end the element early. The 14 below is
    // the length of the opening tag.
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
    // A line counts when it holds both words: a plain console message lacks "Uncaught", and other
    // log output lacks "CONSOLE".
    std::vector<std::string> r;
    std::istringstream zeilen(konsole);
    for (std::string z; std::getline(zeilen, z);)
        if (z.find("CONSOLE") != std::string::npos && z.find("Uncaught") != std::string::npos)
            r.push_back(z);
    return r;
}

// Skips the test when there is no browser, otherwise creates a frame window and the folder "p"
// that the exports go to.
class WebseitenImBrowser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The shell returns non-zero when it cannot find the command. GTEST_SKIP leaves SetUp at
        // once and the test body does not run, but TearDown still does.
        if (std::system("command -v chromium >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "chromium is not installed: the exports are not rendered (scripts/setup installs it)";
        rahmen = new wxFrame(nullptr, wxID_ANY, "test");
        wxFileName::Mkdir(tmp.file("p"), 0777, wxPATH_MKDIR_FULL);
    }
    void TearDown() override
    {
        // Null after a skip. wxWidgets wants top-level windows closed with Destroy rather than
        // with delete.
        if (rahmen)
            rahmen->Destroy();
    }
    hvtest::TempDir tmp;
    wxFrame* rahmen = nullptr;
};

}  // namespace

// Exports a page with a picture of 200 x 100 and compares what the browser lays out with the
// objects' anchors.
TEST_F(WebseitenImBrowser, OnlineSchemaWithItsPicture)
{
    Onlineschema_Quendel* s = Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr,
                                                                 schreibe_gif(tmp.file("bild/anlage.gif"), 200, 100));
    fuelle_Onlineschema(*s);
    ASSERT_TRUE(s->export_web(tmp.file("p"), 1));
    // The page is gone before the browser starts, so the measurement rests on the written files
    // alone.
    delete s;
    const wxString ordner = tmp.file("p/Onlineschema_Quendel/Schema 1");
    // The picture is loaded once more by the measuring page, because the natural size is known
    // only after loading. Its handler fires after the main script has ended, so it appends its
    // line to the finished text instead of pushing it into r.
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
    // One line for the frame, three for the texts and one for the picture.
    ASSERT_EQ(e.zeilen.size(), 5u) << e.konsole;
    // The page's own script sized the frame on load.
    EXPECT_EQ(e.zeilen[0], "frame 200px 100px");
    // Left-aligned texts start at their anchor, the right-aligned one ends there.
    EXPECT_EQ(e.zeilen[1].substr(0, 5), "pos0 ");
    // "pos0 " is five characters long, so a hit at 5 means that the left edge is 120. The right
    // edge is left out, as it depends on the width of the text in the installed font.
    EXPECT_TRUE(e.zeilen[1].find("120 ") == 5) << e.zeilen[1];
    EXPECT_NE(e.zeilen[1].find(" 40 rgb(255, 0, 0) rgba(0, 0, 0, 0)"), std::string::npos) << e.zeilen[1];
    EXPECT_TRUE(e.zeilen[2].find("pos1 10 ") == 0) << e.zeilen[2];
    EXPECT_NE(e.zeilen[2].find(" 60 rgb(64, 128, 255) rgba(0, 0, 0, 0)"), std::string::npos) << e.zeilen[2];
    EXPECT_TRUE(e.zeilen[3].find("pos2 ") == 0) << e.zeilen[3];
    // For the right-aligned text the left edge is the open one: only right = 150 and top = 80 are
    // compared. This is also the one text with an opaque background; rgba(0, 0, 0, 0) above stands
    // for none.
    EXPECT_NE(e.zeilen[3].find(" 150 80 rgb(0, 0, 0) rgb(255, 255, 255)"), std::string::npos) << e.zeilen[3];
    // The natural size is known only if the copy beside the page was found and decoded.
    EXPECT_EQ(e.zeilen[4], "bild 200 100");
}

// Checks that the monitoring page finds its three companions on disk: the picture by its natural
// size, the style sheet by a computed property, and the script by an attribute it sets.
TEST_F(WebseitenImBrowser, MonitoringPageWithPictureStyleSheetAndScript)
{
    auto* s = new Oriel_Mon_Seite(wxDefaultPosition, schreibe_png(tmp.file("bild/h.png"), 300, 200), nullptr);
    fuelle_Monitoring(*s);
    ASSERT_TRUE(s->export_web(tmp.file("p"), 2));
    delete s;
    // Positions are measured from the picture, so they can be compared with the objects'
    // coordinates on it.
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
    // Three lines for picture, style sheet and script, then five for the objects; hence the offset
    // 3 in the loop below.
    ASSERT_EQ(e.zeilen.size(), 8u) << e.konsole;
    EXPECT_EQ(e.zeilen[0], "bild 300 200");
    EXPECT_EQ(e.zeilen[1], "css relative");
    EXPECT_EQ(e.zeilen[2], "js bereit");
    // Splits the expected line around the number that depends on the font. For left-aligned texts
    // that is the right edge, for the right-aligned pos4 the left one.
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
    // Plays the device's interpreter for the value script, line by line. "t <b>" puts out "<b>", a
    // line starting with "c o c " puts out 42, a bare "t" or "." puts out nothing, and what
    // remains becomes 12:00.
    std::string body;
    std::istringstream zeilen(cgi);
    for (std::string z; std::getline(zeilen, z);) {
        // rfind with position 0 tests for a prefix without searching the rest of the line.
        if (z.rfind("t ", 0) == 0)
            body += z.substr(2) + "\n";
        else if (z.rfind("c o c ", 0) == 0)
            body += "42\n";
        else if (z != "t" && z != ".")
            body += "12:00\n";
    }
    // The page's script may call $(...).replaceWith, which the stub answers; without it the
    // browser would log an uncaught error and the check for script errors would fail. The body has
    // no margin and #values is positioned, so the objects' coordinates count from the corner of
    // #values.
    return "<!DOCTYPE html><html><head><meta name=\"viewport\" content=\"width=1\">\n"
           "<script>function $(s) { return { replaceWith: function (m) { document.title = m; } }; }</script>\n"
           // The device's own style sheet hides the states it does not show.
           "<style>.hide { display: none; }</style>\n" +
           html + "</head><body style=\"margin:0\"><div id=\"values\" style=\"position:relative\">\n" + body +
           "</div></body></html>";
}

}  // namespace

// Puts the generated head and the generated value script together as the device would, then
// measures four objects with different alignments and fonts.
TEST_F(WebseitenImBrowser, InterfaceDevicePageInTheDeviceFrame)
{
    Pontor_Seitendaten d;
    d.name = "Keller";
    d.hintergrund = "#FFFFFF", d.breite = 400, d.hoehe = 200;
    // Makes a free text at an anchor. As the checks below show, align 0 starts at the anchor, 1
    // ends there and 2 is centred on it.
    auto text = [](int x, int y, int align, const char* font, uint32_t farbe) {
        auto* t = new Pontor_Obj();
        t->x_l = x, t->y_o = y, t->align = uint32_t(align), t->font_colour = farbe;
        t->set_font_desc(font);
        t->Sondertype = 100, t->Text = "Text";
        return t;
    };
    auto* wert = new CAN_Pontor_Obj();
    // The colour number holds blue in its high byte and red in its low one: 0xFF0000 is measured
    // as rgb(0, 0, 255), and the 0x0000FF of the first text as rgb(255, 0, 0).
    wert->x_l = 200, wert->y_o = 40, wert->align = 2, wert->font_colour = 0xFF0000, wert->Sperre = 10;
    wert->can_index = 0x10, wert->can_subindex = 0, wert->can_knoten = 1, wert->dev_id = 128;
    // Sizes are in points and measured in pixels at 96 per inch, a factor of 4/3: 15 becomes 20px,
    // 12 becomes 16px and 7.5 becomes 10px.
    wert->set_font_desc("DejaVu Sans 15");
    auto* knopf = new Button_Obj_Pontor();
    knopf->x_l = 10, knopf->y_o = 120, knopf->x_r = 110, knopf->y_u = 150;
    knopf->set_font_desc("DejaVu Sans 9"), knopf->font_colour = 0x00FF00, knopf->Text = "An", knopf->Text2 = "Aus";
    // An empty object heads the list and gets no number, so the first text is pos0. The order of
    // linking gives the numbers: text, value, text, button.
    Objekt* kopf = new Objekt();
    kopf->set_next(text(20, 10, 0, "DejaVu Sans 12", 0x0000FF));
    kopf->get_next()->set_next(wert);
    wert->set_next(text(300, 80, 1, "DejaVu Sans 7.5", 0));
    wert->get_next()->set_next(knopf);
    // Both generators walk the same list, which keeps the numbering in the head and in the body
    // alike. They must run before the list is deleted in the next statement.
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
    // Skips the id and reads three numbers: "pos0 20 57 10 16px" gives {20, 57, 10}. The stream
    // stops there, so font size and colour are compared as text instead.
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
    // Left and right are rounded separately, so their mean can miss the anchor by half a pixel:
    // 183.5 and 216.5 become 184 and 217, whose mean is 200.5.
    EXPECT_NEAR((w[0] + w[1]) / 2.0, 200, 1) << e.zeilen[1];
    EXPECT_EQ(w[2], 40) << e.zeilen[1];
    EXPECT_NE(e.zeilen[1].find(" 20px rgb(0, 0, 255)"), std::string::npos) << e.zeilen[1];
    EXPECT_EQ(zahlen(e.zeilen[2])[1], 300) << e.zeilen[2];
    EXPECT_EQ(zahlen(e.zeilen[2])[2], 80) << e.zeilen[2];
    EXPECT_NE(e.zeilen[2].find(" 10px rgb(0, 0, 0)"), std::string::npos) << e.zeilen[2];
    EXPECT_EQ(zahlen(e.zeilen[3])[0], 10) << e.zeilen[3];
    // Both edges of the button are compared, as its width comes from its rectangle and not from
    // its text.
    EXPECT_EQ(zahlen(e.zeilen[3])[1], 110) << e.zeilen[3];
    EXPECT_EQ(zahlen(e.zeilen[3])[2], 120) << e.zeilen[3];

    // The page as the browser draws it, kept beside the test binaries.
    const wxString bilder = wxString(HV_BIN_DIR) + "/test-artifacts";
    wxFileName::Mkdir(bilder, 0777, wxPATH_MKDIR_FULL);
    const std::string bild = (bilder + "/pontor_seite.png").utf8_string();
    // A second run with a profile folder of its own, opening the device page directly without the
    // measuring page. The test checks that the picture exists, not what it shows.
    const std::string befehl = "chromium --headless --no-sandbox --disable-gpu --user-data-dir='" +
                               tmp.file("profil2").utf8_string() + "' --window-size=400,200 --screenshot='" + bild +
                               "' 'file://" + seite.utf8_string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(befehl.c_str()), 0);
    EXPECT_TRUE(wxFileName::FileExists(bild));
}

// Measures two objects made of several states, where each state is an element of its own with the
// id "pos<n>_<state>".
TEST_F(WebseitenImBrowser, ValueDependentTextAndLinkAreaInTheDeviceFrame)
{
    Pontor_Seitendaten d;
    d.name = "Keller";
    d.hintergrund = "#FFFFFF", d.breite = 400, d.hoehe = 200;
    auto* text = new Toggle_Text_Obj();
    text->x_l = 50, text->y_o = 30, text->anz = 3;
    text->can_knoten = 1, text->can_index = 0x10, text->dev_id = 128;
    const char* const zustaende[3] = {"kalt", "warm", "heiss"};
    // The three states get the values 10, 20 and 30. The last one differs in font size and colour,
    // so the measurement can tell which state's style is in effect.
    for (int i = 0; i < 3; ++i) {
        text->entries[i].Text = zustaende[i];
        text->entries[i].set_font_desc(i == 2 ? "DejaVu Sans 12" : "DejaVu Sans 9");
        text->entries[i].font_colour = i == 2 ? 0xFF0000 : 0;
        text->entries[i].align = 0;
        text->values[i] = 10 * (i + 1);
    }
    // Two states on one rectangle, told apart by their targets 2 and 5.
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
    // Names the ids one by one, as the state elements do not follow the plain numbering. A missing
    // element gives a line with "fehlt" instead of an exception, and runs of white space in the
    // text become "+", so each id yields exactly one line.
    const wxString mess =
        tmp.write("messen.html",
                  Messseite(seite, "  var bezug = d.getElementById(\"values\").getBoundingClientRect();\n"
                                   "  [\"pos0\", \"pos0_0\", \"pos0_1\", \"pos0_2\", \"pos1\", \"pos1_0\", "
                                   "\"pos1_1\"].forEach(function (id) {\n"
                                   "    var e = d.getElementById(id);\n"
                                   "    if (!e) { r.push(id + \" fehlt\"); return; }\n"
                                   "    var s = d.defaultView.getComputedStyle(e);\n"
                                   "    r.push(id + \" \" + lage(e, bezug) + \" \" + "
                                   "Math.round(e.getBoundingClientRect().bottom - bezug.top) +\n"
                                   "           \" \" + s.display + \" \" + s.fontSize + \" \" + s.color + \" \" +\n"
                                   "           (e.getAttribute(\"onclick\") || \"-\") + \" \" + "
                                   "e.textContent.trim().split(/\\s+/).join(\"+\"));\n"
                                   "  });"));
    const Ergebnis e = oeffne(tmp, mess);
    EXPECT_EQ(Skriptfehler(e.konsole), std::vector<std::string>{});
    // Holds even if an element is missing, so a failure shows up below with the line of the
    // element concerned.
    ASSERT_EQ(e.zeilen.size(), 7u) << e.konsole;
    // The text stands at its anchor; only its last state shows until the
    // device picks one by the value, in that state's font and colour.
    EXPECT_EQ(e.zeilen[0].rfind("pos0 50 ", 0), 0u) << e.zeilen[0];
    EXPECT_NE(e.zeilen[0].find(" 30 "), std::string::npos) << e.zeilen[0];
    EXPECT_NE(e.zeilen[1].find(" none "), std::string::npos) << e.zeilen[1];
    EXPECT_NE(e.zeilen[2].find(" none "), std::string::npos) << e.zeilen[2];
    EXPECT_EQ(e.zeilen[3].rfind("pos0_2 50 ", 0), 0u) << e.zeilen[3];
    // The "-" stands where a click handler would be: the text has none.
    EXPECT_NE(e.zeilen[3].find(" block 16px rgb(0, 0, 255) - heiss"), std::string::npos) << e.zeilen[3];
    // The link area covers its rectangle; each state's target is its own
    // page, the last state's area the one that takes the click.
    EXPECT_EQ(e.zeilen[4].rfind("pos1 200 300 100 150 block", 0), 0u) << e.zeilen[4];
    // The hidden state has no box to measure, so the check looks at its display and its handler.
    EXPECT_NE(e.zeilen[5].find(" none "), std::string::npos) << e.zeilen[5];
    EXPECT_NE(e.zeilen[5].find("location.href='schema.html#2'"), std::string::npos) << e.zeilen[5];
    // The four numbers are left, right, top and bottom, the same as those of the object's
    // rectangle.
    EXPECT_EQ(e.zeilen[6].rfind("pos1_1 200 300 100 150 block", 0), 0u) << e.zeilen[6];
    EXPECT_NE(e.zeilen[6].find("location.href='schema.html#5'"), std::string::npos) << e.zeilen[6];
}

namespace {

// What a page holds from a project file of someone else: every value that
// reaches a web page tries to end its context or to run script, which would
// set the measuring page's "pwned".
const char* const SKRIPT = "<img src=x onerror=parent.pwned=1>";
// Ends a script element, opens a comment and starts a script. It therefore matters in a title, in
// a comment and inside a script alike.
const char* const KOMMENTAR = "</script><!--<script>parent.pwned=1</script>";
// Begins like a valid colour, then ends the declaration, the rule and the style element.
const char* const FARBE = "red;}</style><script>parent.pwned=1</script><style>";

// Clicks every link and every element with a handler of the frame's
// document after recording what the browser made of them: the scheme of
// every link, every picture's natural width and the texts shown. Whether a
// script ran is read after the clicks had their time.
const char* const ANGRIFF_MESSEN =
    "  d.querySelectorAll(\"a\").forEach(function (a) {\n"
    "    r.push(\"link \" + (a.hasAttribute(\"href\") ? a.protocol : \"-\"));\n"
    "  });\n"
    "  d.querySelectorAll(\"img\").forEach(function (b) { r.push(\"bild \" + b.naturalWidth); });\n"
    "  r.push(\"text \" + d.body.textContent.replace(/\\s+/g, \" \"));\n"
    "  d.querySelectorAll(\"a, [onclick]\").forEach(function (e) { e.click(); });\n"
    "  setTimeout(function () { document.getElementById(\"out\").textContent += \"\\npwned \" + (window.pwned ? 1 : "
    "0); }, 500);";

// The lines of one measurement sorted by their prefix, links and pictures in document order. pwned
// stays empty if the delayed line was not written, so comparing it with "0" also proves that the
// clicks were followed by the check.
struct Angriff
{
    std::vector<std::string> links, bilder;
    std::string text, pwned;
};

Angriff gelesen(const Ergebnis& e)
{
    Angriff a;
    for (const std::string& z : e.zeilen) {
        if (z.rfind("link ", 0) == 0)
            a.links.push_back(z.substr(5));
        else if (z.rfind("bild ", 0) == 0)
            a.bilder.push_back(z.substr(5));
        else if (z.rfind("text ", 0) == 0) {
            // The dumped document writes the text with entities.
            wxString t = wxString::FromUTF8(z.substr(5));
            // The ampersand must come last. A page text "&lt;" is dumped as "&amp;lt;"; replacing
            // "&amp;" first would turn it into "<" in the end.
            t.Replace("&lt;", "<");
            t.Replace("&gt;", ">");
            t.Replace("&amp;", "&");
            a.text = t.utf8_string();
        } else if (z.rfind("pwned ", 0) == 0)
            a.pwned = z.substr(6);
    }
    return a;
}

// Saves a page as a child node of the project file. Positions count from 1 and the node names from
// 0, so position 1 becomes Seite_0. The parent node takes over the new node.
void haenge_Seite_an(wxXmlNode* seiten, Anzeigeseite& s, const wxString& projektordner, int position)
{
    auto* e = new wxXmlNode(wxXML_ELEMENT_NODE, wxString::Format("Seite_%d", position - 1));
    s.save_xml(projektordner, e, position, wxString(), false, nullptr);
    seiten->AddChild(e);
}

// Lets the real program load the project and save it again. HOME points into the test's folder, so
// the program reads the settings written there, and its error output is kept in err.txt for the
// checks.
int lade_und_speichere(hvtest::TempDir& home, const wxString& datei)
{
    const std::string cmd = "HOME='" + home.path().utf8_string() +
                            "' timeout 60 '" HV_BIN_DIR "/HV-Vazarizi' -c --load_save '" + datei.utf8_string() +
                            "' 2>'" + home.file("err.txt").utf8_string() + "'";
    const int rc = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code. If the shell did not end normally the
    // result is -1, which differs from the expected 0.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

}  // namespace

// Writes a project file with such values in names, texts, colours, links and file names, has the
// program load and export it, and opens the three resulting pages in the browser. The texts must
// show up literally and the flag must stay unset.
TEST_F(WebseitenImBrowser, HostileValuesOfAProjectFileNeitherRunScriptNorBreakThePages)
{
    const wxString ordner = tmp.file("p/Anlage");
    wxXmlDocument doc;
    auto* wurzel = new wxXmlNode(wxXML_ELEMENT_NODE, "HV-Lirvo");
    wurzel->AddAttribute("Version", "1.4");
    wurzel->AddAttribute("Austausch", "1");
    doc.SetRoot(wurzel);
    auto* global = new wxXmlNode(wxXML_ELEMENT_NODE, "globale_Einstellungen");
    global->AddAttribute("Pontor_Hintergr_Farbe", FARBE);
    // AddChild and SetRoot hand the nodes to the document, which frees them, so nothing is deleted
    // here.
    wurzel->AddChild(global);
    wurzel->AddChild(new wxXmlNode(wxXML_ELEMENT_NODE, "Netzwerk_Einstellungen"));
    wurzel->AddChild(new wxXmlNode(wxXML_ELEMENT_NODE, "datFiles"));
    auto* seiten = new wxXmlNode(wxXML_ELEMENT_NODE, "Seiten");
    wurzel->AddChild(seiten);

    // The interface-device page, a GIF page, with a text, three links whose
    // targets the browser decodes to script and one plain link.
    auto* pontor = new Pontor_Seite(wxDefaultPosition, 1, nullptr, 1, 300, 200, 0, *wxWHITE);
    pontor->set_Name(KOMMENTAR);
    pontor->set_Refresh_Link(KOMMENTAR);
    // Format 3 makes the page's picture a GIF; the test relies on it when it looks for 1.gif
    // further down.
    pontor->set_Grafik_Format(3);
    // The same text stands in the project's settings as the default background, so loading has to
    // replace two colours, each with a message of its own.
    pontor->set_Hintergr_lokal(FARBE);
    auto* text = new Pontor_Obj();
    text->x_l = 10, text->y_o = 10, text->Sondertype = 100, text->Text = SKRIPT;
    text->set_font_desc(wxString("</style><script>parent.pwned=1</script> 12"));
    auto* knopf = new Button_Obj_Pontor();
    knopf->x_l = 10, knopf->y_o = 160, knopf->x_r = 110, knopf->y_u = 190;
    knopf->Text = std::string("Knopf") + SKRIPT, knopf->Text2 = KOMMENTAR;
    auto* wert = new CAN_Pontor_Obj();
    wert->x_l = 150, wert->y_o = 10, wert->Sperre = 10, wert->can_index = 0x10, wert->can_knoten = 1,
    wert->dev_id = 128;
    wert->VorText = std::string("Wert") + SKRIPT, wert->NachText = KOMMENTAR;
    auto* zustand = new Toggle_Text_Obj();
    zustand->x_l = 150, zustand->y_o = 40, zustand->anz = 2;
    zustand->entries[0].Text = KOMMENTAR;
    zustand->entries[1].Text = std::string("Zustand") + SKRIPT;
    // A value-dependent picture whose file name would end the address.
    auto* bild = new Toggle_Img_Obj();
    bild->x_l = 150, bild->y_o = 100, bild->x_r = 190, bild->y_u = 140, bild->anz = 1;
    // The file really gets this name, with the quotation mark in it, so the name reaches the
    // export unchanged.
    bild->Pfad[0] = schreibe_png(tmp.file("bild/wert.png\" onload=\"top['pwned']=1"), 40, 40);
    const std::string png = hvtest::read_file(bild->Pfad[0]);
    // The object holds the bytes of the picture as well as the path, so both are filled here.
    bild->Bilder[0] = std::make_shared<const std::vector<unsigned char>>(png.begin(), png.end());
    auto link = [](int mode, int y, const char* url, const char* beschriftung) {
        auto* l = new PontorLinkObj();
        l->x_l = 10, l->y_o = y, l->x_r = 200, l->y_u = y + 20;
        l->Mode = mode, l->url = url, l->Text = beschriftung;
        l->set_font_desc("DejaVu Sans 10");
        return l;
    };
    // The first, second and third link use character references or white space and mixed case,
    // which a browser resolves before it reads the scheme. The fourth is a plain relative address
    // with an "&" and has to survive as a link.
    std::vector<Objekt*> objekte = {text,
                                    link(2, 40, "&#106;avascript:parent.pwned=1", "Eins</a><b onclick=parent.pwned=1>"),
                                    link(3, 70, "javascript&colon;parent.pwned=1", ""),
                                    link(2, 100, " \tJaVa&#x0A;Script&#58;parent.pwned=1", "Drei"),
                                    link(2, 130, "hilfe.html?a=1&b=2", "Hilfe"),
                                    knopf,
                                    wert,
                                    zustand,
                                    bild};
    setze_Objekte(*pontor, objekte);
    haenge_Seite_an(seiten, *pontor, ordner, 1);
    delete pontor;

    // The online schema and the monitoring page with the same kind of values.
    Onlineschema_Quendel* schema = Onlineschema_Quendel::neu_mit_Bild(
        wxDefaultPosition, nullptr, schreibe_gif(tmp.file("bild/anlage.gif"), 200, 100));
    fuelle_Onlineschema(*schema);
    schema->set_Grafikpfad(tmp.file("bild/anlage.gif"));
    schema->set_Titel(KOMMENTAR);
    schema->set_Refresh_Link(KOMMENTAR);
    // Changes the free texts alone. The value texts keep their wording, which is why "T1: " can
    // still be looked for in the exported page.
    for (Objekt* o = schema->get_aktuelle_Liste()->first; o; o = o->get_next())
        if (auto* t = dynamic_cast<Quendel_Obj*>(o); t && t->Sondertype == Quendel_Obj::FREITEXT)
            t->Text = SKRIPT;
    haenge_Seite_an(seiten, *schema, ordner, 2);
    delete schema;
    auto* mon = new Oriel_Mon_Seite(wxDefaultPosition, schreibe_png(tmp.file("bild/h.png"), 300, 200), nullptr);
    fuelle_Monitoring(*mon);
    // Colon, space, "#" and "?" end up in the name of the exported file, which makes the encoding
    // in Messseite necessary for opening it.
    mon->set_Name("Heizung:A #1?");
    mon->set_Titel(SKRIPT);
    mon->set_Systemnr(KOMMENTAR);
    mon->set_String_Ein(KOMMENTAR);
    for (Objekt* o = mon->get_aktuelle_Liste()->first; o; o = o->get_next()) {
        // The cast gives null for other classes, so each branch tests t. Of the link only NachText
        // is replaced; its label "Hilfe" stays and is looked for at the end.
        auto* t = dynamic_cast<Oriel_Mon_Obj*>(o);
        if (t && t->Sondertype == Oriel_Mon_Obj::LINK)
            t->NachText = "javascript:parent.pwned=1";
        else if (t && t->Sondertype == Oriel_Mon_Obj::TEXT)
            t->Text = std::string("Kessel") + SKRIPT;
        else if (t)
            t->VorText = KOMMENTAR;
    }
    haenge_Seite_an(seiten, *mon, ordner, 3);
    delete mon;
    wxFileName::Mkdir(ordner, 0777, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(doc.Save(ordner + "/Anlage.xml"));

    // With this setting the program exports while saving; without it the folders read below would
    // not be there. It must be written before the program starts.
    tmp.write(".HV-Vazarizi", "export_on_save=1\n");
    EXPECT_EQ(lade_und_speichere(tmp, ordner + "/Anlage.xml"), 0) << hvtest::read_file(tmp.file("err.txt"));
    // Both colours were refused when the project was read.
    const std::string fehler = hvtest::read_file(tmp.file("err.txt"));
    // The message quotes the refused colour and names the one used instead. The settings fall back
    // to #FFFFFF, the page to rgb(255, 255, 255).
    EXPECT_NE(fehler.find("HV-Vazarizi Message 1.080: Die Hintergrundfarbe \"" + std::string(FARBE) +
                          "\" der Projekteinstellungen ist keine gültige Farbe; es gilt #FFFFFF."),
              std::string::npos)
        << fehler;
    EXPECT_NE(fehler.find("HV-Vazarizi Message 1.080: Die Seite \"" + std::string(KOMMENTAR) +
                          "\": Die Hintergrundfarbe \"" + FARBE +
                          "\" ist keine gültige Farbe; es gilt rgb(255, 255, 255)."),
              std::string::npos)
        << fehler;

    // The interface-device page in the device's frame, its pictures beside it.
    const std::string html = hvtest::read_file(ordner + "/Pontor/1.html");
    // The fallback colour is what arrives in the style sheet, so the refused text did not get past
    // loading.
    EXPECT_NE(html.find("body{background:rgb(255, 255, 255);}"), std::string::npos) << html;
    // The page refers to its pictures in a folder schematic_files beside it, so the exported files
    // are copied there under their bare names.
    wxFileName::Mkdir(tmp.file("geraet/schematic_files"), 0777, wxPATH_MKDIR_FULL);
    wxArrayString exportiert;
    wxDir::GetAllFiles(ordner + "/Pontor", &exportiert);
    for (const wxString& f : exportiert)
        EXPECT_TRUE(wxCopyFile(f, tmp.file("geraet/schematic_files/" + wxFileName(f).GetFullName())));
    EXPECT_TRUE(wxFileName::FileExists(tmp.file("geraet/schematic_files/1.gif")));
    std::string rahmenseite = Geraeterahmen(html, hvtest::read_file(ordner + "/Pontor/1.cgi"));
    // Added at the end of the body, so the background is the last picture in the list checked
    // below.
    rahmenseite.insert(rahmenseite.find("</body>"), "<img src=\"schematic_files/1.gif\">");
    const wxString geraet = tmp.write("geraet/rahmen.html", rahmenseite);
    {
        const Angriff a = gelesen(oeffne(tmp, tmp.write("messen1.html", Messseite(geraet, ANGRIFF_MESSEN))));
        EXPECT_EQ(a.pwned, "0");
        // A relative address takes the scheme of the page, hence "file:". A target still read as
        // script would show "javascript:", and a link without address "-".
        EXPECT_EQ(a.links, (std::vector<std::string>{"file:", "file:", "file:", "file:"}));
        // The state picture, the placeholder of the state without one, the background.
        EXPECT_EQ(a.bilder, (std::vector<std::string>{"40", "80", "300"}));
        // The markup appears as readable text, which means the browser took it for characters and
        // did not build an element from it.
        EXPECT_NE(a.text.find(SKRIPT), std::string::npos) << a.text;
        EXPECT_NE(a.text.find("Eins</a><b onclick=parent.pwned=1>"), std::string::npos) << a.text;
        for (const char* teil : {"Knopf", "Wert", "Zustand"})
            EXPECT_NE(a.text.find(teil + std::string(SKRIPT)), std::string::npos) << teil << ": " << a.text;
        EXPECT_NE(a.text.find("Hilfe"), std::string::npos) << a.text;
    }

    // The online schema: the page's texts show and its script keeps its place.
    const wxString os = ordner + "/Onlineschema_Quendel/Schema 2/Onlineschema.html";
    // The file is checked on its own first, because a browser repairs broken markup silently and
    // would hide it.
    erwarte_wohlgeformt(os);
    {
        const Angriff a = gelesen(oeffne(tmp, tmp.write("messen2.html", Messseite(os, ANGRIFF_MESSEN))));
        EXPECT_EQ(a.pwned, "0");
        EXPECT_NE(a.text.find(SKRIPT), std::string::npos) << a.text;
        EXPECT_NE(a.text.find("T1: "), std::string::npos) << a.text;
    }

    // The monitoring page: its picture found under a name with a colon, the
    // link that decodes to script left a text.
    wxArrayString dateien;
    wxDir::GetAllFiles(ordner + "/Oriel_Monitoring", &dateien, "*.html");
    // The search makes the test independent of the folder's name. Exactly one page is expected,
    // and a different number stops the test before the index is used.
    ASSERT_EQ(dateien.size(), 1u) << hvtest::read_file(tmp.file("err.txt"));
    const wxString mo = dateien[0];
    EXPECT_TRUE(mo.EndsWith("/Heizung:A #1?.html")) << mo;
    erwarte_wohlgeformt(mo);
    {
        const Angriff a = gelesen(oeffne(tmp, tmp.write("messen3.html", Messseite(mo, ANGRIFF_MESSEN))));
        EXPECT_EQ(a.pwned, "0");
        // The link has lost its address, while its label is still on the page, as the last check
        // shows.
        EXPECT_EQ(a.links, std::vector<std::string>{"-"});
        // A picture that could not be loaded has the natural width 0, so 300 shows that its
        // address was resolved.
        EXPECT_EQ(a.bilder, std::vector<std::string>{"300"});
        EXPECT_NE(a.text.find(SKRIPT), std::string::npos) << a.text;
        EXPECT_NE(a.text.find("Kessel" + std::string(SKRIPT)), std::string::npos) << a.text;
        EXPECT_NE(a.text.find("Hilfe"), std::string::npos) << a.text;
    }
}

}  // namespace Webseiten_Chromium_guitest
