// The interface device's web page documents, byte for byte.
#include "Familien/Pontor/Pontor_Webexport.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Objekt/Objektliste.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include <gtest/gtest.h>
#include "Anzeigeseite/objektkette.h"
#include <initializer_list>

namespace Pontor_Webexport_test {

namespace {

using hvtest::Kette;

// Builds a text 50 wide and 20 high at the given corner. Both Syntax strings are cleared, so what
// the script shows for it comes down to one empty line unless a test fills a field afterwards.
Pontor_Obj* Text(int x, int y, const wxString& font, int align = 0)
{
    auto* t = new Pontor_Obj();
    t->x_l = x, t->y_o = y, t->x_r = x + 50, t->y_u = y + 20;
    t->set_font_desc(font);
    t->align = uint32_t(align);
    t->Syntax.clear(), t->Syntax2.clear();
    return t;
}

// Gives the object the bus address the expected strings are built from. After a leading digit come
// the subindex 01, the index 0123, the node 05 and the device in hex, so device 136 (0x88) reads 1
// 01 0123 05 88, that is 10101230588.
void Adresse(CAN_attributes& a, int dev)
{
    a.can_subindex = 1, a.can_index = 0x0123, a.can_knoten = 5, a.dev_id = dev;
}

// With both lock arguments left at 0 the value is changeable, and the device number decides how:
// 136 gives a div of class changeqz, 128 a loadChanger link.
CAN_Pontor_Obj* Wert(int dev, int sperre = 0, int anw_sp = 0)
{
    auto* w = new CAN_Pontor_Obj();
    Adresse(*w, dev);
    w->Sperre = sperre, w->anw_sp = anw_sp, w->show_unit = 1;
    w->set_font_desc("DejaVu Sans 12");
    return w;
}

// Type 0 yields the class buttonqz. With auto_text set, the two captions are read from the bus, at
// indexes 0x1123 and 0x1124, instead of being taken from the object's own Text.
Button_Obj_Pontor* Knopf()
{
    auto* b = new Button_Obj_Pontor();
    Adresse(*b, 136);
    b->m_typ = 0, b->m_farbschema = 1, b->auto_text = 1;
    return b;
}

// The mode decides the markup: 0 a clickable reload area, 2 a div around an anchor, 3 a bare
// anchor that carries the id itself, 4 nothing in the script.
PontorLinkObj* Link(int modus)
{
    auto* l = new PontorLinkObj();
    l->set_Mode(modus);
    return l;
}

}  // namespace

TEST(Pontor_Webexport, Pixelgroessen)
{
    // Points become pixels by the factor 4/3, rounded to the nearest whole number: 11 pt is 14.67
    // and gives 15, 10 pt is 13.33 and gives 13, and 10.125 pt lands exactly on 13.5 and gives 14.
    for (const auto& [pt, px] : std::vector<std::pair<double, int>>{
             {12, 16}, {11, 15}, {10.5, 14}, {7.5, 10}, {10.125, 14}, {10, 13}, {9, 12}})
        EXPECT_EQ(Pontor_Pixel(pt), px) << pt;
    // The fraction of a font description's size counts.
    Kette k{Text(0, 0, "DejaVu Sans 7.5"), Text(0, 0, "DejaVu Sans 10.125"), Text(0, 0, "DejaVu Sans 28px")};
    const std::string h = Pontor_html(Pontor_Seitendaten(), k.kopf);
    EXPECT_NE(h.find("#pos0, #pos0 a{font-family: DejaVu Sans; font-size: 10px;"), std::string::npos) << h;
    EXPECT_NE(h.find("#pos1, #pos1 a{font-family: DejaVu Sans; font-size: 14px;"), std::string::npos) << h;
    // A font already scaled to pixels keeps its size.
    EXPECT_NE(h.find("#pos2, #pos2 a{font-family: DejaVu Sans; font-size: 28px;"), std::string::npos) << h;
}

// More fonts than the export keeps read, twice over: each text keeps the
// size and style of its own description.
TEST(Pontor_Webexport, Viele_Schriften_nacheinander)
{
    // Forty sizes, 6 to 45, are requested in order and then all over again, so in the second round
    // a font returns after 39 others. A result kept under the wrong description would show up as a
    // wrong size or weight.
    for (int runde = 0; runde < 2; ++runde)
        for (int pt = 6; pt < 46; ++pt) {
            // Every third size is bold, so the weight changes between neighbouring requests and a
            // style carried over from the previous font fails the check.
            const bool fett = pt % 3 == 0;
            Kette k{Text(0, 0, wxString::Format("DejaVu Sans%s %d", fett ? " Bold" : "", pt))};
            const std::string h = Pontor_html(Pontor_Seitendaten(), k.kopf);
            EXPECT_NE(h.find("a{font-family: DejaVu Sans; font-size: " + std::to_string(Pontor_Pixel(pt)) + "px;"),
                      std::string::npos)
                << pt << " " << h;
            EXPECT_NE(h.find(fett ? "font-weight: bold;" : "font-weight: normal;"), std::string::npos)
                << pt << " " << h;
        }
}

TEST(Pontor_Webexport, Seitendokument_des_Beispiels)
{
    Pontor_Seitendaten d;
    d.name = "Keller \"Nord\"";
    // These codes are translated, not copied: page 2 with graphic format 1 becomes "2.jpg", and
    // refresh code 3 becomes 60. The script test below pairs format 4 with a name without
    // extension and code 9 with 0.
    d.seiten_nr = 2, d.grafik_format = 1, d.refresh_zeit = 3, d.refresh_link = "Aktualisieren";
    d.hintergrund = "#FFFFFF", d.breite = 800, d.hoehe = 480;
    auto* w = Wert(136);
    // Alignment 2 keeps left at 400px and shifts the element back by half its own width, hence
    // translateX(-50%). The plain text, with alignment 0, gets text-align: left instead.
    w->x_l = 400, w->y_o = 100, w->align = 2;
    w->set_font_desc("DejaVu Sans Bold 15");
    // Colours hold red in the lowest byte, so 0x0000FF is written as rgb(255,0,0). The background
    // is written because invisible is 0; the first text leaves that field alone and its rule has
    // no background.
    w->font_colour = 0x0000FF, w->back_colour = 0xFFFFFF, w->invisible = 0;
    Kette k{Text(20, 10, "Sans 12"), w};
    // The whole document is compared, so the order of the rules and even the two spaces after the
    // title line count.
    EXPECT_EQ(Pontor_html(d, k.kopf),
              "<script type=\"text/javascript\">\n"
              "titel =\"Keller \\\"Nord\\\"\";  \n"
              "image = \"2.jpg\";\n"
              "refreshtime = 60;\n"
              "RefreshLink =\"Aktualisieren\";\n"
              "hvPageVersion = 1;\n"
              "$('meta[name=\"viewport\"]').replaceWith('<meta name=\"viewport\" content=\"width=800\">');\n"
              "</script>\n"
              "<style type=\"text/css\">\n"
              "body{background:#FFFFFF;}\n"
              "#values{width:800px; height:480px;}\n"
              "#pos0{position:absolute; top:10px; left:20px;}\n"
              "#pos0, #pos0 a{font-family: Sans; font-size: 16px; color: rgb(0,0,0); font-style: normal; "
              "font-weight: normal; text-align: left;}\n"
              "#pos1{position:absolute; top:100px; left:400px;}\n"
              "#pos1{font-family: DejaVu Sans; font-size: 20px; color: rgb(255,0,0); background: rgb(255,255,255); "
              "font-style: normal; font-weight: bold; Transform: translateX(-50%);}\n"
              "</style>\n");
}

TEST(Pontor_Webexport, Skriptzeilen_im_Kopf_bleiben_Skripttext)
{
    Pontor_Seitendaten d;
    d.name = "a\\b\n</script>";
    d.refresh_link = "x\"y<!--<script";
    d.refresh_zeit = 9, d.grafik_format = 4, d.seiten_nr = 3;
    // A null chain is valid input: the head part is still written from the page data alone.
    const std::string s = Pontor_html(d, nullptr);
    // No "<" at all inside a script string: neither "</script" nor "<!--" can end or hide the script.
    EXPECT_NE(s.find("titel =\"a\\\\b\\n\\x3C/script>\";  \nimage = \"3\";\nrefreshtime = 0;\nRefreshLink "
                     "=\"x\\\"y\\x3C!--\\x3Cscript\";\n"),
              std::string::npos)
        << s;
}

TEST(Pontor_Webexport, Wertskript_des_Beispiels)
{
    // An unlocked value on device 136 is displayed from index 0123 but carries 2123 in its adresse
    // attribute, which is the index plus 0x2000. The same offset appears in the button's address
    // and in the address list.
    auto* w = Wert(136);
    w->VorText = "Temp";
    Kette k{Text(0, 0, ""), Text(0, 0, ""), w, Text(0, 0, ""), Knopf()};
    // The empty code of a text still takes up a line of its own, which is why this starts with a
    // line break before the closing div.
    const std::string leer = "\nt </div>\n";
    EXPECT_EQ(Pontor_cgi(k.kopf, 1), "t <div id=\"pos0\" >\n" + leer + "t <div id=\"pos1\" >\n" + leer +
                                         "t <div id=\"pos2\" class=\"changeqz\" adresse=\"10121230588\">\n"
                                         "t Temp\n"
                                         "c o c 10101230588\n"
                                         "t </div>\n"
                                         "t <div id=\"pos3\" >\n" +
                                         leer +
                                         "t <div id=\"pos4\" class=\"bord buttonqz\n"
                                         "c o c 20101230588\n"
                                         "t \" adresse=\"0500012123B100\" changefrom=\"\n"
                                         "c o c 10101230588\n"
                                         "t \">\n"
                                         "t <span class=\"v0\"><span class=\"cent\">\n"
                                         "c o c 10111230588\n"
                                         "t </span></span>\n"
                                         "t <span class=\"v1\"><span class=\"cent\">\n"
                                         "c o c 10111240588\n"
                                         "t </span></span>\n"
                                         "t </div>\n.");
}

TEST(Pontor_Webexport, Leere_Seite)
{
    Kette k{};
    // A page without output still needs a text line before the final dot.
    EXPECT_EQ(Pontor_cgi(k.kopf, 1), "t\n.");
    // A link of mode 4 writes nothing, so a page holding just that link gives the same script as
    // an empty chain.
    Kette mit_Modus4{Link(4)};
    EXPECT_EQ(Pontor_cgi(mit_Modus4.kopf, 1), "t\n.");
}

TEST(Pontor_Webexport, Gesperrt_heisst_Sperre_oder_Benutzersperre)
{
    // A value locked for users only is not changeable from the web page either.
    for (const auto& [sperre, anw_sp] : std::vector<std::pair<int, int>>{{1, 0}, {0, 1}}) {
        // Both devices are tried because they offer changing in different ways. Once either lock
        // is set, the class and adresse of 136 and the link of 128 must both be gone, leaving the
        // bare value.
        Kette k{Wert(136, sperre, anw_sp), Wert(128, sperre, anw_sp)};
        EXPECT_EQ(Pontor_cgi(k.kopf, 1), "t <div id=\"pos0\" >\nc o c 10101230588\nt </div>\n"
                                         "t <div id=\"pos1\" >\nc o c 10101230580\nt </div>\n.");
        // A locked value must also stay out of the address list, so that the list and the page
        // agree on what can be changed.
        Pontor_Sammellisten l;
        Pontor_Sammellisten_anhaengen(l, k.kopf);
        EXPECT_EQ(l.config, "");
    }
    // Counter-check without locks: the same value on device 128 is now wrapped in a loadChanger
    // link that carries its address.
    Kette k{Wert(128)};
    EXPECT_EQ(Pontor_cgi(k.kopf, 1), "t <div id=\"pos0\" >\nt <a href=\"javascript:loadChanger('10101230580');\">\n"
                                     "c o c 10101230580\nt </a>\nt </div>\n.");
}

TEST(Pontor_Webexport, Nummern_ueber_beide_Durchgaenge)
{
    // Texts first, then the button, links in the second pass; a picture takes none.
    auto* knopf = Knopf();
    knopf->set_font_desc("Sans 9"), knopf->Schriftart_aktiv = "Sans 9";
    knopf->x_r = 250, knopf->y_u = 30;
    // The link stands second in the chain yet becomes pos3, after the texts pos0 and pos1 and the
    // button pos2. The plain Objekt uses up no number.
    Kette k{Text(0, 0, "Sans 9"), Link(0), Text(0, 0, "Sans 9"), new Objekt(), knopf};
    const std::string h = Pontor_html(Pontor_Seitendaten(), k.kopf);
    EXPECT_NE(h.find("#pos2{height: 30px; width: 250px;}"), std::string::npos) << h;
    EXPECT_NE(h.find("#pos3{position:absolute; top:0px; left:0px; width:50px; height:50px; cursor:pointer;}\n"),
              std::string::npos)
        << h;
    // The style rules and the script are produced by separate calls and meet only through the pos
    // numbers. If the two counted differently, the rules would apply to the wrong elements, so the
    // same numbers are checked in both.
    const std::string c = Pontor_cgi(k.kopf, 1);
    EXPECT_NE(c.find("t <div id=\"pos2\" class=\"bord buttonqz"), std::string::npos) << c;
    EXPECT_NE(c.find("t <div id=\"pos3\" class=\"durchsichtig\" onClick=\"reload();\">\nt </div>\n."),
              std::string::npos)
        << c;
}

TEST(Pontor_Webexport, Texte_der_Zeilen_sind_maskiert)
{
    auto* t = Text(0, 0, "");
    // Sondertype 100 writes the object's own Text first, then VorText, the empty code line and
    // NachText. A line break inside the text becomes a br tag, while markup characters become
    // entities.
    t->Sondertype = 100, t->Text = "a<b\nc", t->VorText = "&", t->NachText = "\"";
    auto* b = Knopf();
    // Without auto_text the caption comes from the object and has to be masked. Type 6 gives class
    // button_do with a fixed changeto value and a single caption span.
    b->auto_text = 0, b->m_typ = 6, b->Text = "<i>";
    auto* l = Link(2);
    // A javascript: address is not written to the href; the word error takes its place.
    l->url = "javascript:alert(1)";
    Kette k{t, b, l};
    EXPECT_EQ(Pontor_cgi(k.kopf, 1),
              "t <div id=\"pos0\" >\nt a&lt;b<br>c\nt &amp;\n\nt &quot;\nt </div>\n"
              "t <div id=\"pos1\" class=\"bord button_do\" adresse=\"0500012123B100\" changeto=\"0\">\n"
              "t <span class=\"v0\"><span class=\"cent\">\nt &lt;i&gt;\nt </span></span>\nt </div>\n"
              "t <div id=\"pos2\">\nt <a href=\"\nt error\nt \">\nt </a>\nt </div>\n.");
}

TEST(Pontor_Webexport, URL_in_Stuecken_von_110)
{
    auto* l = Link(3);
    // 111 is the shortest length that needs a second piece: 110 characters go on the first line
    // and the remaining one on the next.
    l->url = wxString('u', 111);
    Kette k{l};
    EXPECT_EQ(Pontor_cgi(k.kopf, 1),
              "t <a id=\"pos0\" href=\"\nt " + std::string(110, 'u') + "\nt u\nt \">\nt </a>\n.");
}

TEST(Pontor_Webexport, Sammellisten)
{
    auto* fest = Text(0, 0, "");
    // With this setting the source list takes the line from Syntax2 as it stands. A fixed text
    // adds nothing to the address list.
    fest->Einheit = 1, fest->Syntax2 = "c i t %T";
    auto* frei = Text(0, 0, "");
    // A text of Sondertype 100 shows up in neither list, as the expected strings below have no
    // line for it.
    frei->Sondertype = 100;
    auto* w = Wert(128);
    // At this index an unlocked value on device 128 adds three address lines, 301D, 301F and 3020,
    // the index itself plus 2 and plus 3, where the value on 136 adds one.
    w->can_index = 0x301D;
    Kette leer{Text(0, 0, "")};
    Kette k{fest, Wert(136), w, frei};
    Pontor_Sammellisten l;
    l.mit_quellen = true;
    Pontor_Sammellisten_anhaengen(l, leer.kopf);  // the first page: nothing unlocked
    EXPECT_EQ(l.config, "");
    EXPECT_EQ(l.quellen, "");  // its text's empty code is one empty line, cut at the end
    // The lists grow from call to call. The second page starts with a line break although both
    // lists are still empty, so the page boundary stays visible.
    Pontor_Sammellisten_anhaengen(l, k.kopf);
    EXPECT_EQ(l.config, "\r\n01212305\r\n01301D05\r\n01301F05\r\n01302005");
    EXPECT_EQ(l.quellen, "\r\nc i t %T\r\nc o c 10101230588\r\nc o c 101301D0580");
}

namespace {

// All ten entries are filled whatever anz says, so an export that ran past the number in use would
// betray itself by a text such as Z3. The limits are 10, 20 up to 100, and the alignment cycles
// through 0 to 3.
Toggle_Text_Obj* Wechseltext(int anz, int typ)
{
    auto* t = new Toggle_Text_Obj();
    t->x_l = 30, t->y_o = 40;
    t->anz = anz, t->typ = typ;
    // In the scripts this address reads 01 002A 05 20, since index 42 is 0x2A and device 32 is
    // 0x20.
    t->can_subindex = 1, t->can_index = 42, t->can_knoten = 5, t->dev_id = 32;
    for (int i = 0; i < 10; ++i) {
        t->values[i] = 10 * (i + 1);
        t->entries[i].Text = wxString::Format("Z%d", i);
        t->entries[i].set_font_desc("Sans 12");
        t->entries[i].align = uint32_t(i % 4);
    }
    return t;
}

}  // namespace

TEST(Pontor_Webexport, Wertabhaengiger_Text_Regeln)
{
    auto* t = Wechseltext(3, 0);
    // The two colours are pure red and pure blue, so swapped bytes or swapped roles would show:
    // the text must be rgb(0,0,255) on rgb(255,0,0).
    t->entries[1].invisible = 0, t->entries[1].back_colour = 0x0000FF, t->entries[1].font_colour = 0xFF0000;
    t->entries[2].set_font_desc("Sans Bold Italic 9");
    Kette k{t};
    const std::string h = Pontor_html(Pontor_Seitendaten(), k.kopf);
    // The first entry stays in the normal flow and the later ones are positioned absolutely. Their
    // alignments come from the helper: entry 1 shifts by its full width, entry 2 by half.
    const std::string erwartet =
        "#pos0{position:absolute; top:40px; left:30px;}\n"
        "#pos0_0{font-family: Sans; font-size: 16px; color: rgb(0,0,0); font-style: normal; font-weight: normal; "
        "text-align: left;}\n"
        "#pos0_1{font-family: Sans; font-size: 16px; color: rgb(0,0,255); background: rgb(255,0,0); "
        "font-style: normal; font-weight: normal; position: absolute;Transform: translateX(-100%);}\n"
        "#pos0_2{font-family: Sans; font-size: 12px; color: rgb(0,0,0); font-style: italic; font-weight: bold; "
        "position: absolute;Transform: translateX(-50%);}\n"
        "</style>\n";
    // Must stop the test here: with a shorter document the unsigned subtraction below would wrap
    // around and substr would throw.
    ASSERT_GE(h.size(), erwartet.size());
    EXPECT_EQ(h.substr(h.size() - erwartet.size()), erwartet);
}

TEST(Pontor_Webexport, Wertabhaengiger_Text_Skript)
{
    auto* analog = Wechseltext(3, 0);
    analog->entries[1].Text = "a<b";
    // Type 1 is two-valued: in spite of anz 5 just two entries are written, and the limit of the
    // first is 0, not the 10 stored in values.
    auto* digital = Wechseltext(5, 1);
    Kette k{analog, digital};
    // An entry with a limit starts hidden and carries it in bis. The last entry has neither, so it
    // is the one visible at first and covers whatever lies above the last limit. The class of the
    // outer div is filled by a bus command with the leading digit 2.
    EXPECT_EQ(Pontor_cgi(k.kopf, 1),
              "t <div id=\"pos0\" class=\"\nc o c 201002A0520\nt \">"
              "\nt <div id=\"pos0_0\" class=\"hide\" bis=\"10\">\nt Z0\nt </div>"
              "\nt <div id=\"pos0_1\" class=\"hide\" bis=\"20\">\nt a&lt;b\nt </div>"
              "\nt <div id=\"pos0_2\" >\nt Z2\nt </div>"
              "\nt </div>\n"
              "t <div id=\"pos1\" class=\"\nc o c 201002A0520\nt \">"
              "\nt <div id=\"pos1_0\" class=\"hide\" bis=\"0\">\nt Z0\nt </div>"
              "\nt <div id=\"pos1_1\" >\nt Z1\nt </div>"
              "\nt </div>\n.");
}

TEST(Pontor_Webexport, Wertabhaengige_Objekte_in_der_Nummernfolge)
{
    // First pass: text, value-dependent text, text; second pass: link area,
    // value-dependent link area in list order: 3 and 4 in both files.
    auto* wl = new Toggle_Link();
    // The corners give a width of 60 - 10 = 50 and a height of 50 - 20 = 30. The two inner areas
    // repeat that size but start at 0,0, because they are placed relative to the outer one.
    wl->x_l = 10, wl->y_o = 20, wl->x_r = 60, wl->y_u = 50;
    Kette k{Text(0, 0, "Sans 9"), Link(0), Wechseltext(2, 0), wl, Text(0, 0, "Sans 9")};
    const std::string h = Pontor_html(Pontor_Seitendaten(), k.kopf);
    EXPECT_NE(h.find("#pos1_1{"), std::string::npos) << h;
    EXPECT_NE(h.find("#pos2{position:absolute; top:0px; left:0px;}\n#pos2, #pos2 a{"), std::string::npos) << h;
    EXPECT_NE(h.find("#pos3{position:absolute; top:0px; left:0px; width:50px; height:50px; cursor:pointer;}\n"
                     "#pos4{position:absolute; top:20px; left:10px; width:50px; height:30px; cursor:pointer;}\n"
                     "#pos4_0{position:absolute; top:0px; left:0px; width:50px; height:30px;}\n"
                     "#pos4_1{position:absolute; top:0px; left:0px; width:50px; height:30px;}\n</style>\n"),
              std::string::npos)
        << h;
    const std::string c = Pontor_cgi(k.kopf, 1);
    EXPECT_NE(c.find("t <div id=\"pos1\" class=\"\nc o c 2"), std::string::npos) << c;
    EXPECT_NE(c.find("t <div id=\"pos3\" class=\"durchsichtig\" onClick=\"reload();\">\nt </div>\n"
                     "t <div id=\"pos4\" class=\"\nc o c 2"),
              std::string::npos)
        << c;
    // The ten characters are the closing div, its line break and the final dot, so nothing follows
    // the second link area.
    EXPECT_EQ(c.substr(c.size() - 10), "t </div>\n.");
}

TEST(Pontor_Webexport, Sammellisten_mit_wertabhaengigen_Objekten)
{
    // The value-dependent text is a bus object of the family: a source line,
    // and an address line once it is unlocked; the link area adds nothing.
    auto* fest = Wechseltext(2, 0);
    auto* frei = Wechseltext(2, 0);
    frei->Sperre = 0;
    auto* wl = new Toggle_Link();
    // The link area gets the same address as the texts, so a line added for it by mistake would
    // appear as an extra entry.
    wl->can_subindex = 1, wl->can_index = 42, wl->can_knoten = 5;
    Kette k{fest, frei, wl};
    Pontor_Sammellisten l;
    l.mit_quellen = true;
    Pontor_Sammellisten_anhaengen(l, k.kopf);
    // The address is listed with its plain index 002A, without the 0x2000 offset used for device
    // 136.
    EXPECT_EQ(l.config, "01002A05");
    // Both texts read the same address and both lines stay: equal source lines are not merged. As
    // this is the first call for these lists, no line break leads.
    EXPECT_EQ(l.quellen, "c o c 101002A0520\r\nc o c 101002A0520");
}

}  // namespace Pontor_Webexport_test
