// The value-dependent picture in the interface device's web pages: its style
// rules, its script element and the picture files of an export run.
#include "Familien/Pontor/Pontor_Webexport.h"
#include "Objekt/Objektliste.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Anzeigeseite/objektkette.h"
#include "support/temp_dir.h"
#include <gtest/gtest.h>
#include <initializer_list>

namespace Pontor_Wertbild_test {

namespace {

using hvtest::Kette;

// Puts the string's characters into a shared, constant byte vector. Two calls with the same text
// give two separate buffers with equal contents, so a test can tell a match by content from a
// match by pointer.
Bilddaten bytes(const std::string& s)
{
    return std::make_shared<const std::vector<unsigned char>>(s.begin(), s.end());
}

// The rectangle runs from 30 to 80 across and from 40 to 80 down, which gives the 50 by 40 pixels
// of the expected style rules. The caller gets a bare pointer and puts the object into a Kette.
Toggle_Img_Obj* Wechselbild(int anz, int typ)
{
    auto* t = new Toggle_Img_Obj();
    t->x_l = 30, t->y_o = 40, t->x_r = 80, t->y_u = 80;
    t->anz = anz, t->typ = typ;
    t->can_subindex = 1, t->can_index = 42, t->can_knoten = 5, t->dev_id = 32;
    // All ten thresholds are filled whatever anz says: 10, 20 and so on up to 100. The first two
    // come back as bis="10" and bis="20" in the analog element.
    for (int i = 0; i < 10; ++i)
        t->values[i] = 10 * (i + 1);
    return t;
}

std::vector<wxString> namen(const Pontor_Bildexport& b)
{
    std::vector<wxString> n;
    for (const auto& d : b.dateien)
        n.push_back(d.first);
    return n;
}

}  // namespace

TEST(Pontor_Wertbild, StyleRulesInTheFirstPass)
{
    auto* t = Wechselbild(3, 0);
    Kette k{new Pontor_Obj(), t};
    const std::string h = Pontor_html(Pontor_Seitendaten(), k.kopf);
    const std::string erwartet = "#pos1{position:absolute; top:40px; left:30px;}\n"
                                 "#pos1 img {height:40px; width:50px; }\n"
                                 "</style>\n";
    // Must be fatal: with a shorter page the unsigned subtraction below would wrap round and
    // substr would throw.
    ASSERT_GE(h.size(), erwartet.size());
    EXPECT_EQ(h.substr(h.size() - erwartet.size()), erwartet);
}

TEST(Pontor_Wertbild, ScriptElementAndPictureFilesOfTheRun)
{
    hvtest::TempDir dir;
    auto* analog = Wechselbild(3, 0);
    analog->Pfad[0] = dir.write("ord.ner/aus.png", "AUS");
    analog->Bilder[0] = bytes("AUS");
    analog->Pfad[1] = "/weg/ein.svg";  // only the bytes are left
    analog->Bilder[1] = bytes("EIN");
    auto* digital = Wechselbild(5, 1);
    digital->Pfad[0] = "/weg/gleich.gif";
    digital->Bilder[0] = bytes("AUS");  // the same bytes as the first picture
    Kette k{analog, digital};
    Pontor_Bildexport bilder;
    bilder.projektordner = dir.path();
    // After its leading 2 the code holds subindex 01, index 002A (42), node 05 and dev_id 20 (32),
    // in hex. The last picture has no bis, and a slot without bytes shows the transparent
    // placeholder. The digital object, with typ 1, gets bis="0" instead of its threshold 10, and
    // reuses the first object's file since the bytes are equal.
    EXPECT_EQ(Pontor_cgi(k.kopf, 3, &bilder),
              "t <div id=\"pos0\" class=\"\nc o c 201002A0520\nt \">"
              "\nt <img class=\"hide\" src=\"schematic_files/3_pos0_0.png\" bis=\"10\">"
              "\nt <img class=\"hide\" src=\"schematic_files/3_pos0_1.svg\" bis=\"20\">"
              "\nt <img src=\"schematic_files/Transparent.png\">"
              "\nt </div>\n"
              "t <div id=\"pos1\" class=\"\nc o c 201002A0520\nt \">"
              "\nt <img class=\"hide\" src=\"schematic_files/3_pos0_0.png\" bis=\"0\">"
              "\nt <img src=\"schematic_files/Transparent.png\">"
              "\nt </div>\n.");
    EXPECT_EQ(namen(bilder), (std::vector<wxString>{"3_pos0_0.png", "3_pos0_1.svg", "Transparent.png"}));
    EXPECT_EQ(bilder.dateien[0].second, analog->Bilder[0]);
    EXPECT_EQ(bilder.dateien[2].second, Toggle_Img_Obj::Platzhalter_PNG());

    // A later page finds the files of the earlier one.
    auto* wieder = Wechselbild(2, 0);
    wieder->Pfad[1] = "/weg/x";
    wieder->Bilder[1] = bytes("NEU");
    Kette k2{wieder};
    Pontor_cgi(k2.kopf, 4, &bilder);
    EXPECT_EQ(namen(bilder),
              (std::vector<wxString>{"3_pos0_0.png", "3_pos0_1.svg", "Transparent.png", "4_pos0_1"}));
}

TEST(Pontor_Wertbild, TheExtensionComesFromAKnownListOrFromTheBytes)
{
    struct Fall
    {
        const char* pfad;
        std::string bytes;
        const char* name;
    };
    // The first two paths end in a known extension, which stays as written, even in capitals and
    // with bytes of no known kind. The others are decided by the leading bytes, such as GIF89a for
    // .gif; if these say nothing either, the name has no extension. Nothing else of the path
    // reaches the name, so a quote in it cannot end the src attribute.
    const Fall faelle[] = {
        {"/weg/a.PNG", "x", "1_pos0_0.PNG"},
        {"/weg/a.jpeg", "x", "1_pos0_0.jpeg"},
        {"/weg/a.png\" onerror=\"alert(1)", "\x89PNG....", "1_pos0_0.png"},
        {"/weg/a.x\"y", "GIF89a", "1_pos0_0.gif"},
        {"/weg/a:b", "\xFF\xD8\xFF", "1_pos0_0.jpg"},
        {"/weg/a.html", "BM..", "1_pos0_0.bmp"},
        {"/weg/a.html", "<html>", "1_pos0_0"},
    };
    for (const Fall& f : faelle) {
        auto* t = Wechselbild(1, 0);
        t->Pfad[0] = f.pfad;
        t->Bilder[0] = bytes(f.bytes);
        Kette k{t};
        Pontor_Bildexport bilder;
        const std::string cgi = Pontor_cgi(k.kopf, 1, &bilder);
        ASSERT_EQ(bilder.dateien.size(), 1u) << f.pfad;
        EXPECT_EQ(bilder.dateien[0].first, f.name) << f.pfad;
        EXPECT_NE(cgi.find(std::string("<img src=\"schematic_files/") + f.name + "\">"), std::string::npos) << cgi;
    }
}

}  // namespace Pontor_Wertbild_test
