// The value-change button in the interface device's web pages: its rule and
// block take the number of their place in the first pass in both documents,
// and an unlocked button adds its address to "config.tas".
#include "Familien/Pontor/Pontor_Webexport.h"
#include "Objekt/Objektliste.h"
#include "Objekt/PM_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include <gtest/gtest.h>
#include "Anzeigeseite/objektkette.h"
#include <string>

namespace Pontor_PM_Obj_test {

namespace {

PM_Obj* Knopf(int x, int sperre)
{
    auto* p = new PM_Obj();
    p->x_l = x, p->x_r = x + 40;
    p->can_subindex = 2, p->can_index = 0x10, p->can_knoten = 3, p->dev_id = 0x88;
    p->Sperre = sperre;
    p->Value = "-0,5";
    return p;
}

using hvtest::Kette;

}  // namespace

TEST(Pontor_PM_Obj, NumbersInTheFirstPassInBothDocuments)
{
    auto* link = new PontorLinkObj();
    link->set_Mode(0);
    auto* text = new Pontor_Obj();
    text->Syntax.clear(), text->Syntax2.clear();
    text->set_font_desc("Sans 9");
    Kette k{link, Knopf(10, 0), text, Knopf(60, 1)};
    const std::string h = Pontor_html(Pontor_Seitendaten(), k.kopf);
    EXPECT_NE(h.find("#pos0{position:absolute; top:0px; left:10px; width:40px; height:50px; cursor:pointer;}\n"),
              std::string::npos)
        << h;
    EXPECT_NE(h.find("#pos2{position:absolute; top:0px; left:60px; width:40px; height:50px; cursor:pointer;}\n"),
              std::string::npos)
        << h;
    // The link area follows in the second pass.
    EXPECT_NE(h.find("#pos3{position:absolute; top:0px; left:0px; width:50px; height:50px; cursor:pointer;}\n"),
              std::string::npos)
        << h;
    const std::string c = Pontor_cgi(k.kopf, 1);
    const std::string block = "t <div id=\"pos0\" class=\"pm_element\"\nc P p 0F 10220100388\n"
                              "t pme_set_once=\"false\" pme_endless=\"false\" pme_werteraster=\"false\" \n"
                              "t pme_set_value=\"-0.5\"></div>\n";
    EXPECT_EQ(c.substr(0, block.size()), block) << c;
    EXPECT_NE(c.find("t <div id=\"pos2\" class=\"pm_element\"\n"), std::string::npos) << c;
    EXPECT_NE(c.find("t <div id=\"pos3\" "), std::string::npos) << c;
}

TEST(Pontor_PM_Obj, UnlockedButtonAddsItsAddressOnly)
{
    Kette k{Knopf(0, 0), Knopf(0, 1)};
    Pontor_Sammellisten l;
    l.mit_quellen = true;
    Pontor_Sammellisten_anhaengen(l, k.kopf);
    EXPECT_EQ(l.config, "02201003");
    EXPECT_EQ(l.quellen, "");
}

}  // namespace Pontor_PM_Obj_test
