// The picture's stored forms byte for byte: the whole XML attribute
// sequence (with the stored name of a picture kept in memory or in the
// project folder) and the binary form of the drag-and-drop and undo buffers.
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/xml/xml.h>
#include <string>
#include "Objekt/Pic_Obj.h"
#include "support/temp_dir.h"
#include "objekt_testhilfen.h"

namespace Pic_Obj_Formen_test {

namespace {

using objtest::puffer_hex;
using objtest::xml_zeilen;

Pic_Obj bild()
{
    Pic_Obj p("/x/bild.png", "Bild", 5);
    objtest::setze_Objektteil(p, "Bild", "b");
    p.AlternativPfad = "Symb1.png";
    p.Rotation = 90;
    p.MirrorH = 1;
    p.MirrorV = 0;
    return p;
}

}  // namespace

// Without a picture to store the stored name stays empty.
TEST(PicFormen, Forms)
{
    Pic_Obj p = bild();
    // After the Objekt part.
    const std::string eigen = "Pfad=/x/bild.png\n"
                              "Type=5\n"
                              "AlternativPfad=\n"
                              "Rotation=90\n"
                              "MirrorH=1\n"
                              "MirrorV=0\n"
                              "Objekt_Typ=Pic_Obj\n";
    EXPECT_EQ(xml_zeilen(p), objtest::objektteil_zeilen("Bild", "b") + eigen);
    EXPECT_EQ(puffer_hex(p), "080000005a000000090000003c00000000000000000000000000000001000000000000000a000000"
                             "0400000042696c640100000062050000000b0000002f782f62696c642e706e67");
}

// A picture kept in memory names its in-memory file before the fields; one
// in the project folder names its file there as "AlternativPfad".
TEST(PicFormen, StoredNames)
{
    Pic_Obj p = bild();
    p.image = wxImage(2, 3, true);
    // The stored names are made of the object's address.
    const std::string n = std::to_string(reinterpret_cast<size_t>(&p));
    const std::string kopf = objtest::objektteil_zeilen("Bild", "b");
    const std::string felder = "Rotation=90\nMirrorH=1\nMirrorV=0\n";
    EXPECT_EQ(xml_zeilen(p), kopf + "memory=" + n + ".png\nPfad=/x/bild.png\nType=5\nAlternativPfad=\n" + felder +
                                 "Objekt_Typ=Pic_Obj\n");
    EXPECT_EQ(p.AlternativPfad, "Symb1.png");

    hvtest::TempDir dir;
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    p.save_xml(e.get(), false, dir.path(), nullptr);
    std::string r;
    for (const auto& [name, v] : objtest::attribute_pairs(e.get()))
        r += name + "=" + v + "\n";
    EXPECT_EQ(r, kopf + "Pfad=/x/bild.png\nType=5\nAlternativPfad=Symb" + n + ".png\n" + felder);
    // The object keeps the name it was given; only the file carries the new one.
    EXPECT_EQ(p.AlternativPfad, "Symb1.png");
    EXPECT_TRUE(wxFileName::FileExists(dir.path() + "/HV-Vazarizi/Symbols/Symb" + n + ".png"));
}

// Read back, the binary form gives the same again.
TEST(PicFormen, BinaryReadBackWhole)
{
    Pic_Obj p = bild();
    EXPECT_EQ(puffer_hex(*objtest::through_binary(p)), puffer_hex(p));
}

}  // namespace Pic_Obj_Formen_test
