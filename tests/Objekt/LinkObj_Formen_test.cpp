// The page link's stored forms byte for byte: the whole XML attribute
// sequence and the binary form of the drag-and-drop and undo buffers (the
// link has no format transfer).
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include "Objekt/LinkObj.h"
#include "Objekt/objekt_testhilfen.h"

namespace {

using objtest::puffer_hex;
using objtest::xml_zeilen;

LinkObj seitenlink()
{
    LinkObj l;
    l.x_l = 8;
    l.y_o = 9;
    l.x_r = 90;
    l.y_u = 60;
    l.Sondertype = 1;
    l.Bezeichnung = "Weiter";
    l.simple_bez = "w";
    l.Selectable = 0;
    l.Sperre = 10;
    l.Ziel = 3;
    l.Pfad = "seite3";
    l.Berechtigung = 2;
    l.set_PW("geheim");
    return l;
}

}  // namespace

TEST(LinkObjektFormen, Forms)
{
    LinkObj l = seitenlink();
    EXPECT_EQ(xml_zeilen(l), "x_l=8\n"
                             "y_o=9\n"
                             "x_r=90\n"
                             "y_u=60\n"
                             "Sondertype=1\n"
                             "Bezeichnung=Weiter\n"
                             "simple_bez=w\n"
                             "Selectable=0\n"
                             "Ziel=3\n"
                             "Pfad=seite3\n"
                             "Berechtigung=2\n"
                             "PW_Digest="
                             "4528d92a939d77f0bc18802a36832d0d3fd8b488e1634c9770d5d7d46e20a79669da2f5184ee084d34c9db205"
                             "1510edb371882d9e72dc5da31e6deef1a5a947a\n"
                             "Objekt_Typ=LinkObj\n");
    EXPECT_EQ(puffer_hex(l), "080000005a000000090000003c00000000000000000000000000000001000000000000000a000000"
                             "06000000576569746572010000007703000000060000007365697465338000000034353238643932"
                             "61393339643737663062633138383032613336383332643064336664386234383865313633346339"
                             "37373064356437643436653230613739363639646132663531383465653038346433346339646232"
                             "30353135313065646233373138383264396537326463356461333165366465656631613561393437"
                             "61");
}

// Read back, both forms give the same again.
TEST(LinkObjektFormen, FormsReadBackWhole)
{
    LinkObj l = seitenlink();
    EXPECT_EQ(puffer_hex(*objtest::through_binary(l)), puffer_hex(l));
    EXPECT_EQ(xml_zeilen(*objtest::through_xml(l)), xml_zeilen(l));
}

// An older element's password is read in the place of the digest it lacks.
TEST(LinkObjektFormen, OlderPasswordIsReadAfterTheFields)
{
    auto e = objtest::element({{"Objekt_Typ", "LinkObj"}, {"PW", "geheim"}});
    LinkObj l;
    l.load_xml(e.get(), wxString(), false, nullptr);
    EXPECT_TRUE(l.get_PW_Digest() == seitenlink().get_PW_Digest());
}
