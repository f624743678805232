// The value-dependent texts of both families and the value-dependent link
// area, their stored forms byte for byte: the whole XML element with its entry
// list (names, values and order), and the binary form of the drag-and-drop
// and undo buffers. None of them has a format transfer of its own.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <string>
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Objekt/objekt_testhilfen.h"

namespace Toggle_Formen_test {

namespace {

using objtest::puffer_hex;

// The element and its descendants, one line per attribute as
// "path/name=value", elements without attributes as their path alone.
void baum(const wxXmlNode* e, const std::string& pfad, std::string& r)
{
    // Children are called with a prefix ending in a slash, so the names join to paths such as
    // Objekt_0/Texte/Text_0, and the root starts from an empty prefix.
    const std::string hier = pfad + e->GetName().utf8_string();
    // An element without attributes would otherwise leave no trace. This line is what makes the
    // bare list elements show up, as in "Objekt_0/Texte".
    if (!e->GetAttributes())
        r += hier + "\n";
    // Attributes are taken in the order attribute_pairs yields them and are not sorted, so the
    // expected strings pin down the order as well as the values. An empty value still gives a
    // line, such as "font=".
    for (const auto& [n, v] : objtest::attribute_pairs(e))
        r += hier + "/" + n + "=" + v + "\n";
    // Siblings are walked in document order, each subtree finished before the next, so entry 0
    // comes out complete before entry 1. Text and comment nodes are skipped and do not affect the
    // comparison.
    for (const wxXmlNode* k = e->GetChildren(); k; k = k->GetNext())
        if (k->GetType() == wxXML_ELEMENT_NODE)
            baum(k, hier + "/", r);
}

// Serialises the object and flattens the result into one string, so a single EXPECT_EQ covers
// names, values, order and nesting.
std::string xml_baum(Objekt& o)
{
    std::string r;
    // The pointer returned by to_xml is a temporary that lives until the end of this statement.
    // The tree must therefore be walked within it; keeping the raw pointer for later would leave
    // it dangling.
    baum(objtest::to_xml(o).get(), "", r);
    return r;
}

// What every value-dependent object carries alike: position, names, bus
// address, state part and thresholds.
template <class T>
void fuelle_Wertteil(T& t)
{
    // The four corners differ so that swapped fields show up. The XML has them in the order set
    // here, while the buffer has x_l, x_r, y_o, y_u, which gives 0b, 82, 0c, 28 as little-endian
    // 32-bit words at the start of PUFFERKOPF.
    t.x_l = 11;
    t.y_o = 12;
    t.x_r = 130;
    t.y_u = 40;
    t.Sondertype = 7;
    // Strings stand in the buffer as a 32-bit byte length followed by the characters without a
    // terminator: "Wert" becomes 04000000 57657274.
    t.Bezeichnung = "Wert";
    t.simple_bez = "kurz";
    t.Selectable = 0;
    // The lock value is absent from KOPF but present in PUFFERKOPF, as the word 03000000 just
    // before the length of "Wert". Only the buffer comparison checks it.
    t.Sperre = 3;
    t.can_knoten = 5;
    // The XML writes this in decimal, 8193, and the buffer as the bytes 01 20 00 00.
    t.can_index = 0x2001;
    t.can_subindex = 3;
    t.dat_numb = 4;
    t.fkt_id = 6;
    t.fkt_typ = 2;
    t.dev_id = 32;
    t.anw_sp = 1;
    t.show_unit = 0;
    t.numb_comma = 2;
    // In the XML this name closes the shared attributes, but in the buffer it is not part of the
    // common head: it follows typ, anz and preview in each type's own tail, as 06000000 and the
    // six letters.
    t.can_bez = "Kessel";
    // Three entries are declared although the loop below fills every slot, so the expected lists
    // also prove that values past the count are not written.
    t.anz = 3;
    t.typ = 1;
    // The index counts from zero, so 2 selects the last of the three entries, the one with value
    // 30.
    t.preview = 2;
    for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i)
        t.values[i] = 10 * (i + 1);
}

// Fills the entry fields that both text types share. The font is left out because only reglertext
// sets one; the entries of webtext keep theirs empty, hence the "font=" lines.
template <class T>
void fuelle_Texte(T& t)
{
    for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i) {
        t.entries[i].Text = wxString::Format("E%d", i);
        t.entries[i].VorText = "v";
        t.entries[i].NachText = "n";
        // Adding the index makes each colour unique, 63488, 63489 and 63490 for the first three
        // entries, so a mix-up between entries is noticed.
        t.entries[i].font_colour = 0xF800u + uint32_t(i);
        t.entries[i].back_colour = 0x001Fu;
        // The alignment runs through 0, 1, 2 and repeats, so the three written entries each carry
        // a different one.
        t.entries[i].align = uint32_t(i % 3);
        t.entries[i].invisible = 0;
    }
}

// The attributes every value-dependent object writes first, as fuelle_Wertteil sets them.
const std::string KOPF = "Objekt_0/x_l=11\n"
                         "Objekt_0/y_o=12\n"
                         "Objekt_0/x_r=130\n"
                         "Objekt_0/y_u=40\n"
                         "Objekt_0/Sondertype=7\n"
                         "Objekt_0/Bezeichnung=Wert\n"
                         "Objekt_0/simple_bez=kurz\n"
                         "Objekt_0/Selectable=0\n"
                         "Objekt_0/can_knoten=5\n"
                         "Objekt_0/can_index=8193\n"
                         "Objekt_0/can_subindex=3\n"
                         "Objekt_0/dat_numb=4\n"
                         "Objekt_0/fkt_id=6\n"
                         "Objekt_0/fkt_typ=2\n"
                         "Objekt_0/dev_id=32\n"
                         "Objekt_0/anw_sp=1\n"
                         "Objekt_0/show_unit=0\n"
                         "Objekt_0/numb_comma=2\n"
                         "Objekt_0/anz=3\n"
                         "Objekt_0/typ=1\n"
                         "Objekt_0/preview=2\n"
                         "Objekt_0/can_bez=Kessel\n";

// Their binary forms start alike: the Objekt part and the bus attributes.
const std::string PUFFERKOPF =
    "0b000000820000000c000000280000000000000000000000000000000700000000000000030000000400000057657274"
    "040000006b75727a05000000012000000300000004000000060000000200000020000000010000000000000002000000";

Toggle_Text_Qztech reglertext()
{
    Toggle_Text_Qztech t;
    fuelle_Wertteil(t);
    fuelle_Texte(t);
    for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i)
        t.entries[i].font = uint32_t(7 + i % 2);
    // Has to come after the entries are filled, because it takes the entry chosen by preview into
    // the object's own text. The binary form stores that shown text, so its tail begins with "E2".
    t.show_preview();
    return t;
}

Toggle_Text_Obj webtext()
{
    Toggle_Text_Obj t;
    fuelle_Wertteil(t);
    fuelle_Texte(t);
    // These four settings do not appear in the expected XML. They form the end of the binary form,
    // after can_bez, in the order lockabel, Syntax, Syntax2, Einheit.
    t.lockabel = 4;
    t.Einheit = 0;
    t.Syntax = "s1";
    t.Syntax2 = "s2";
    t.show_preview();
    return t;
}

Toggle_Link wertlink()
{
    Toggle_Link t;
    fuelle_Wertteil(t);
    // The object's own target and path differ from those of every entry. They appear only in the
    // buffer, whereas the XML lists the entries' targets 1 to 3 and paths p0 to p2.
    t.Ziel = 9;
    t.Pfad = "eigen";
    for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i) {
        t.Links[i].Ziel = i + 1;
        t.Links[i].Pfad = wxString::Format("p%d", i);
    }
    return t;
}

}  // namespace

TEST(ToggleFormen, ControllerTextForms)
{
    Toggle_Text_Qztech t = reglertext();
    EXPECT_EQ(xml_baum(t), KOPF + "Objekt_0/Objekt_Typ=Toggle_Text_Qztech\n"
                                  "Objekt_0/Texte\n"
                                  "Objekt_0/Texte/Text_0/value=10\n"
                                  "Objekt_0/Texte/Text_0/back_colour=31\n"
                                  "Objekt_0/Texte/Text_0/font_colour=63488\n"
                                  "Objekt_0/Texte/Text_0/Text=E0\n"
                                  "Objekt_0/Texte/Text_0/VorText=v\n"
                                  "Objekt_0/Texte/Text_0/NachText=n\n"
                                  "Objekt_0/Texte/Text_0/invisible=0\n"
                                  "Objekt_0/Texte/Text_0/align=0\n"
                                  "Objekt_0/Texte/Text_0/font=7\n"
                                  "Objekt_0/Texte/Text_1/value=20\n"
                                  "Objekt_0/Texte/Text_1/back_colour=31\n"
                                  "Objekt_0/Texte/Text_1/font_colour=63489\n"
                                  "Objekt_0/Texte/Text_1/Text=E1\n"
                                  "Objekt_0/Texte/Text_1/VorText=v\n"
                                  "Objekt_0/Texte/Text_1/NachText=n\n"
                                  "Objekt_0/Texte/Text_1/invisible=0\n"
                                  "Objekt_0/Texte/Text_1/align=1\n"
                                  "Objekt_0/Texte/Text_1/font=8\n"
                                  "Objekt_0/Texte/Text_2/value=30\n"
                                  "Objekt_0/Texte/Text_2/back_colour=31\n"
                                  "Objekt_0/Texte/Text_2/font_colour=63490\n"
                                  "Objekt_0/Texte/Text_2/Text=E2\n"
                                  "Objekt_0/Texte/Text_2/VorText=v\n"
                                  "Objekt_0/Texte/Text_2/NachText=n\n"
                                  "Objekt_0/Texte/Text_2/invisible=0\n"
                                  "Objekt_0/Texte/Text_2/align=2\n"
                                  "Objekt_0/Texte/Text_2/font=7\n");
    // After the common head comes the shown entry 2: its text "E2", and further on font 7, back
    // colour 1f, font colour f802 and alignment 2. The tail ends with typ 1, anz 3, preview 2 and
    // "Kessel".
    EXPECT_EQ(puffer_hex(t),
              PUFFERKOPF +
                  "0200000045320000000000000000070000001f00000002f800000200000000000000ffffffff01000000030000000200"
                  "0000060000004b657373656c");
}

TEST(ToggleFormen, InterfaceDeviceTextForms)
{
    Toggle_Text_Obj t = webtext();
    EXPECT_EQ(xml_baum(t), KOPF + "Objekt_0/Objekt_Typ=Toggle_Text_Obj\n"
                                  "Objekt_0/Texte\n"
                                  "Objekt_0/Texte/Text_0/value=10\n"
                                  "Objekt_0/Texte/Text_0/txt=E0\n"
                                  "Objekt_0/Texte/Text_0/font=\n"
                                  "Objekt_0/Texte/Text_0/align=0\n"
                                  "Objekt_0/Texte/Text_0/font_colour=63488\n"
                                  "Objekt_0/Texte/Text_0/colour=31\n"
                                  "Objekt_0/Texte/Text_0/invisible=0\n"
                                  "Objekt_0/Texte/Text_1/value=20\n"
                                  "Objekt_0/Texte/Text_1/txt=E1\n"
                                  "Objekt_0/Texte/Text_1/font=\n"
                                  "Objekt_0/Texte/Text_1/align=1\n"
                                  "Objekt_0/Texte/Text_1/font_colour=63489\n"
                                  "Objekt_0/Texte/Text_1/colour=31\n"
                                  "Objekt_0/Texte/Text_1/invisible=0\n"
                                  "Objekt_0/Texte/Text_2/value=30\n"
                                  "Objekt_0/Texte/Text_2/txt=E2\n"
                                  "Objekt_0/Texte/Text_2/font=\n"
                                  "Objekt_0/Texte/Text_2/align=2\n"
                                  "Objekt_0/Texte/Text_2/font_colour=63490\n"
                                  "Objekt_0/Texte/Text_2/colour=31\n"
                                  "Objekt_0/Texte/Text_2/invisible=0\n");
    // Unlike the controller text, the tail holds no shown text: typ, anz, preview and can_bez come
    // first, then the type's own settings.
    EXPECT_EQ(puffer_hex(t),
              PUFFERKOPF + "010000000300000002000000060000004b657373656c0400000002000000733102000000733200000000");
}

TEST(ToggleFormen, LinkAreaForms)
{
    Toggle_Link t = wertlink();
    EXPECT_EQ(xml_baum(t), KOPF + "Objekt_0/Objekt_Typ=Toggle_Link\n"
                                  "Objekt_0/Links\n"
                                  "Objekt_0/Links/Link_0/value=10\n"
                                  "Objekt_0/Links/Link_0/Ziel=1\n"
                                  "Objekt_0/Links/Link_0/Pfad=p0\n"
                                  "Objekt_0/Links/Link_1/value=20\n"
                                  "Objekt_0/Links/Link_1/Ziel=2\n"
                                  "Objekt_0/Links/Link_1/Pfad=p1\n"
                                  "Objekt_0/Links/Link_2/value=30\n"
                                  "Objekt_0/Links/Link_2/Ziel=3\n"
                                  "Objekt_0/Links/Link_2/Pfad=p2\n");
    // The tail has the same typ, anz, preview and can_bez as the interface-device text, then the
    // own Ziel 9 and "eigen" with its length 5.
    EXPECT_EQ(puffer_hex(t), PUFFERKOPF + "010000000300000002000000060000004b657373656c0900000005000000656967656e");
}

// The picture entries name their chosen file and the copy's name (the
// picture bytes have their own tests); the binary form ends with the shown
// picture's Type and path.
TEST(ToggleFormen, PictureForms)
{
    Toggle_Img_Obj t;
    fuelle_Wertteil(t);
    t.Type = 2;
    // The qualifier is needed because the derived class has an array of the same name, one path
    // per entry, which hides the single path of the shown picture.
    t.Pic_Obj::Pfad = "/x/transp.png";
    for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i)
        t.Pfad[i] = i == 1 ? wxString() : wxString::Format("/b/%d.png", i);
    // The copy names are asked from the object instead of being written out, since only their
    // beginning and ending are fixed here. They need the paths set above.
    const std::string kopie0 = t.Kopiename(0).utf8_string(), kopie2 = t.Kopiename(2).utf8_string();
    EXPECT_EQ(xml_baum(t), KOPF +
                               "Objekt_0/Objekt_Typ=Toggle_Img_Obj\n"
                               "Objekt_0/Images\n"
                               "Objekt_0/Images/Img_0/value=10\n"
                               "Objekt_0/Images/Img_0/Pfad=/b/0.png\n"
                               "Objekt_0/Images/Img_0/APfad=" +
                               kopie0 +
                               "\n"
                               "Objekt_0/Images/Img_1/value=20\n"
                               "Objekt_0/Images/Img_1/Pfad=\n"
                               "Objekt_0/Images/Img_1/APfad=\n"
                               "Objekt_0/Images/Img_2/value=30\n"
                               "Objekt_0/Images/Img_2/Pfad=/b/2.png\n"
                               "Objekt_0/Images/Img_2/APfad=" +
                               kopie2 + "\n");
    // Checks the fixed parts of the name: it starts with the entry index and an underscore and
    // keeps the extension. The subtraction needs a name of at least four characters, otherwise
    // substr throws.
    EXPECT_EQ(kopie0.substr(0, 2) + kopie0.substr(kopie0.size() - 4), "0_.png");
    EXPECT_EQ(puffer_hex(*objtest::through_binary(t)), puffer_hex(t));
    // The path "/x/transp.png" has 13 characters, hence the length 0d000000 after Type 2. None of
    // the entry paths are in the buffer.
    EXPECT_EQ(puffer_hex(t),
              PUFFERKOPF + "010000000300000002000000060000004b657373656c020000000d0000002f782f7472616e73702e706e67");
}

// Read back, both forms give the same again; the binary form drops the
// entries, so its reading gives a new object's.
TEST(ToggleFormen, FormsReadBackWhole)
{
    Toggle_Text_Qztech r = reglertext();
    // Comparing the flattened trees proves only what the XML carries; the binary comparison that
    // follows covers fields such as Sperre, which the XML leaves out.
    EXPECT_EQ(xml_baum(*objtest::through_xml(r)), xml_baum(r));
    EXPECT_EQ(puffer_hex(*objtest::through_binary(r)), puffer_hex(r));
    Toggle_Text_Obj w = webtext();
    EXPECT_EQ(xml_baum(*objtest::through_xml(w)), xml_baum(w));
    // Here the buffer comparison is the one that covers lockabel, Syntax, Syntax2 and Einheit,
    // which have no line in the XML.
    EXPECT_EQ(puffer_hex(*objtest::through_binary(w)), puffer_hex(w));
    Toggle_Link l = wertlink();
    EXPECT_EQ(xml_baum(*objtest::through_xml(l)), xml_baum(l));
    EXPECT_EQ(puffer_hex(*objtest::through_binary(l)), puffer_hex(l));
}

namespace {
// Counts the entries written for a given anz on an otherwise new object. T must offer anz and be
// accepted by to_xml.
template <class T>
size_t eintraege(int32_t anz)
{
    T t;
    t.anz = anz;
    auto e = objtest::to_xml(t);
    size_t n = 0;
    // The first child of the object's element is the list, and its children are the entries. The
    // list element must exist even with no entries, since its pointer is followed unchecked. The
    // variable e keeps the tree alive during the walk.
    for (const wxXmlNode* k = e->GetChildren()->GetChildren(); k; k = k->GetNext())
        ++n;
    return n;
}
}  // namespace

// The controller text writes at least two entries, the interface-device text
// and the link area the count as it stands; all at most ten.
TEST(ToggleFormen, EntryListsTakeTheCountTheirWay)
{
    // Each row gives a count and the expected entries per type. Row 0 and row 1 show the minimum
    // of two for the controller text, 4 passes through unchanged, and 12 is cut to 10 everywhere.
    const struct
    {
        int32_t anz;
        size_t regler, web, link;
    } faelle[] = {{0, 2, 0, 0}, {1, 2, 1, 1}, {4, 4, 4, 4}, {12, 10, 10, 10}};
    for (const auto& f : faelle) {
        // Adds the count to any failure message, so the failing row can be told apart.
        SCOPED_TRACE(f.anz);
        EXPECT_EQ(eintraege<Toggle_Text_Qztech>(f.anz), f.regler);
        EXPECT_EQ(eintraege<Toggle_Text_Obj>(f.anz), f.web);
        EXPECT_EQ(eintraege<Toggle_Link>(f.anz), f.link);
    }
}

}  // namespace Toggle_Formen_test
