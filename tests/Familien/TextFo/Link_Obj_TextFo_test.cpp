// The text-page link line: its 160-byte export record byte for byte, its XML
// and binary forms, menu entries and object-directory hooks; and the text
// line it builds on.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <memory>
#include "Objekt/LinkObj.h"
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Objekt/Objektfabrik.h"
#include "Familien/TextFo/TextFo_Satzhilfen.h"
#include "Objekt/Pixelglyphen.h"
#include <tuple>
#include "registry/Registry.h"
#include "Objekt/objekt_testhilfen.h"
#include "support/temp_dir.h"

namespace Link_Obj_TextFo_test {

namespace {

// Takes the line's only export record and records a test failure if there is not exactly one. With
// no record it returns 160 zero bytes, because calling front() on an empty vector would be
// undefined; the caller's comparison then fails as well.
std::array<uint8_t, 160> record_of(Objekt& o)
{
    std::vector<TextFoExportRecord> r;
    o.fill_export_record(r, nullptr);
    EXPECT_EQ(r.size(), 1u);
    return r.empty() ? std::array<uint8_t, 160>{} : r.front().daten;
}
}  // namespace

TEST(LinkTextzeile, NewLineExportsTypeSixExactly)
{
    Link_Obj_TextFo l;
    std::array<uint8_t, 160> e{};
    e[0] = 6;
    // A link without a target exports -1 here, four bytes of 0xFF. A set target is stored one
    // lower, so Ziel 3 gives 2 in the next test.
    e[4] = e[5] = e[6] = e[7] = 0xFF;
    const Link_PW_Digest leer = link_password_digest(wxString());
    // Even without a password the field is not left zero: it holds the digest of the empty string.
    std::copy(leer.begin(), leer.end(), e.begin() + 10);
    // The text starts at byte 74 with two bytes per character, low byte first, so the fresh line's
    // "XXX" lands on 74, 76 and 78 with zeros between.
    e[74] = 'X';
    e[76] = 'X';
    e[78] = 'X';
    e[142] = 0;  // font 23
    e[143] = 0;
    EXPECT_EQ(record_of(l), e);
}

TEST(LinkTextzeile, RecordFieldsFollowTheLine)
{
    Link_Obj_TextFo l;
    l.Ziel = 3;
    l.Berechtigung = 3;
    l.set_PW("abc");
    l.align = 2;
    l.set_font_number(24);
    // The two UTF-8 bytes are one character, U+00C4, so this is 1 + 39 = 40 characters, six more
    // than the record has room for. It checks the conversion to two-byte units and the cut at
    // once.
    l.Text = wxString::FromUTF8("\xC3\x84") + wxString('b', 39);  // 40 characters
    const auto r = record_of(l);
    EXPECT_EQ(r[4], 2);
    EXPECT_EQ(r[8], 3);
    EXPECT_EQ(r[9], 0);
    const Link_PW_Digest d = link_password_digest("abc");
    EXPECT_TRUE(std::equal(d.begin(), d.end(), r.begin() + 10));
    EXPECT_EQ(r[74], 0xC4);
    EXPECT_EQ(r[75], 0x00);
    // Character n (from 0) sits at 74 + 2n, so the 34th is at 74 + 66 = 140. The text field ends
    // at 141 without a terminator, and the font byte follows directly.
    EXPECT_EQ(r[140], 'b');  // the 34th character fills the last unit
    // Font 24 is stored as 1 and font 23 as 0; the next byte is the alignment as it stands.
    EXPECT_EQ(r[142], 1);
    EXPECT_EQ(r[143], 2);
    for (size_t i = 144; i < 160; ++i)
        EXPECT_EQ(r[i], 0) << i;

    // This Sondertype overrides the target: Ziel is still 3, yet byte 4 becomes 0xFE instead of 2.
    l.Sondertype = 103;
    EXPECT_EQ(record_of(l)[4], 0xFE);
    l.Sondertype = 0;
    // Only fonts 23 and 24 have a code of their own in these checks; font 5 comes out as 0xFF.
    l.set_font_number(5);
    EXPECT_EQ(record_of(l)[142], 0xFF);
}

TEST(LinkTextzeile, XmlFormAndLoading)
{
    Link_Obj_TextFo l;
    l.Bezeichnung = "Seite 2";
    l.Text = "Weiter";
    l.Ziel = 2;
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    l.save_xml(e.get(), true, wxString(), nullptr);
    // The pairs are compared as a sequence, so a moved, added or missing attribute fails. The
    // password appears only as the hex form of its digest, and the class name comes last.
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"x_l", "0"}, {"y_o", "0"}, {"x_r", "124"}, {"y_u", "0"}, {"Sondertype", "0"},
        {"Bezeichnung", "Seite 2"}, {"simple_bez", ""}, {"Selectable", "1"}, {"font_size", "23"},
        {"Text", "Weiter"}, {"align", "0"}, {"Ziel", "2"}, {"Pfad", ""}, {"Berechtigung", "0"},
        {"PW_Digest", digest_to_hex(link_password_digest(wxString())).utf8_string()},
        {"Objekt_Typ", "Link_Obj_TextFo"}};
    EXPECT_EQ(objtest::attribute_pairs(e.get()), erwartet);

    // An old file with a clear-text password and level 1: digest, level kept, no setting raised.
    hvtest::TempDir tmp;
    // Points the registry at files in the temporary directory, so that writing the setting below
    // does not touch the user's own. The empty paths at the end of the test undo this.
    Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
    // Set to "0" beforehand, so that a load which raised the setting would show in the later read.
    Registry().write_string("update_link_berechtigung", "0");
    auto alt = objtest::element({{"Objekt_Typ", "Link_Obj_TextFo"}, {"Text", "Hin"}, {"font_size", "24"},
                                 {"Ziel", "4"}, {"Berechtigung", "1"}, {"PW", "pw"}});
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(alt.get(), wxString(), false, nullptr));
    auto* r = dynamic_cast<Link_Obj_TextFo*>(o.get());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Text, "Hin");
    EXPECT_EQ(r->get_pixel_font(), 24u);
    EXPECT_EQ(r->Ziel, 4);
    EXPECT_EQ(r->Berechtigung, 1);
    // The loader hashes the old "PW" attribute itself, so the result must equal what set_PW stores
    // for the same word.
    EXPECT_EQ(r->PW_Digest, link_password_digest("pw"));
    EXPECT_EQ(Registry().read_string("update_link_berechtigung"), "0");
    // Saving the loaded line again must not bring the clear-text attribute back: an old file loses
    // it with the first save.
    auto neu = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    r->save_xml(neu.get(), true, wxString(), nullptr);
    EXPECT_FALSE(neu->HasAttribute("PW"));
    Registry::set_file_paths("", "");
}

TEST(LinkTextzeile, BinaryFormLeavesTheTextPartOut)
{
    Link_Obj_TextFo l;
    l.Text = "Anders";
    l.set_font_number(24);
    l.Ziel = 6;
    l.Berechtigung = 3;
    l.set_PW("x");
    Objektpuffer b;
    l.scatter_all(b);
    Objektpuffer erwartet;
    // The qualified call writes only the base part and bypasses the override. The link's own
    // fields are then appended by hand in the order the format needs: target, a string, digest in
    // hex.
    l.Objekt::scatter(erwartet);
    scatter_value(erwartet, int32_t(6));
    scatter_string(erwartet, wxString());
    scatter_string(erwartet, digest_to_hex(link_password_digest("x")));
    EXPECT_EQ(objtest::bytes(b), objtest::bytes(erwartet));
    std::unique_ptr<Link_Obj_TextFo> r(Link_Obj_TextFo::create_from_binary(b));
    // Text, font and level are not in the buffer, so the line read back has the values of a fresh
    // one, although "Anders", 24 and 3 were set before. Target and digest survive.
    EXPECT_EQ(r->Text, "XXX");
    EXPECT_EQ(r->get_pixel_font(), 23u);
    EXPECT_EQ(r->Ziel, 6);
    EXPECT_EQ(r->Berechtigung, 0);
    EXPECT_EQ(r->PW_Digest, link_password_digest("x"));
    // The same password gives the same digest as on a link area.
    LinkObj a;
    a.set_PW("x");
    EXPECT_EQ(a.PW_Digest, r->PW_Digest);
}

TEST(LinkTextzeile, MenuDirectoryAndCopies)
{
    Link_Obj_TextFo l;
    const int angeboten[] = {15, 17, 25, 26, 29};
    // Runs through all entries from 0 to 29, so an entry offered by mistake fails just as a
    // missing one does.
    for (int i = 0; i < 30; ++i) {
        const bool soll = std::find(std::begin(angeboten), std::end(angeboten), i) != std::end(angeboten) || i == 24;
        EXPECT_EQ(l.has_Menuepunkt(Menuepunkt(i)), soll) << i;
    }
    EXPECT_EQ(l.get_Position_mode(), -1);  // so "Dimensionen" stays out of the menu
    // With a Sondertype set the line no longer offers the password entry.
    l.Sondertype = 5;
    EXPECT_FALSE(l.has_Menuepunkt(Menuepunkt::Passwort));

    l.Bezeichnung = "Ziel";
    // Renaming in the object directory changes the displayed text and leaves Bezeichnung alone;
    // the name is read back from the text too.
    l.set_ObjVerz_Name("Neu");
    EXPECT_EQ(l.Text, "Neu");
    EXPECT_EQ(l.Bezeichnung, "Ziel");
    EXPECT_EQ(l.get_ObjVerz_Name(), "Neu");
    // Without a target the info is the fresh line's "Link", whatever its name;
    // with one it is the name the link update gives it, the target page's.
    EXPECT_EQ(l.get_ObjVerz_ObjInfoStr(), "Link");
    // The same 34 characters that fit into the export record's text field.
    EXPECT_EQ(l.get_ObjVerz_NameLength(), 34);
    EXPECT_TRUE(l.has_Editable_ObjVerz_Name());

    l.Ziel = 2;
    EXPECT_EQ(l.get_ObjVerz_ObjInfoStr(), "Ziel");
    l.Berechtigung = 3;
    // copy_to hands the new object back through the pointer, which starts as null for an empty
    // list. The unique_ptr takes it over and deletes it.
    Objekt* tail = nullptr;
    l.copy_to(tail);
    std::unique_ptr<Objekt> c(tail);
    auto* k = dynamic_cast<Link_Obj_TextFo*>(c.get());
    ASSERT_TRUE(k);
    EXPECT_EQ(k->Text, "Neu");
    EXPECT_EQ(k->Ziel, 2);
    EXPECT_EQ(k->Berechtigung, 3);
    // The cast goes sideways from Objekt to Link_Basis, which works only because the copy really
    // is a link line and not just a text line.
    EXPECT_EQ(dynamic_cast<Link_Basis*>(c.get())->get_Linkart(), Link_Basis::TEXTSEITEN_LINK);
}

TEST(Textzeile, RecordXmlAndWrapping)
{
    Text_Obj_TextFo t;
    t.Text = "Hallo";
    t.align = 1;
    t.set_font_number(24);
    const auto r = record_of(t);
    std::array<uint8_t, 160> e{};
    // The plain text line has its own layout: type 1, and the text already from byte 12, since
    // there is no target or digest. "Hallo" therefore fills 12, 14, 16, 18 and 20.
    e[0] = 1;
    e[4] = 1;
    e[8] = 1;
    const char* h = "Hallo";
    for (int i = 0; i < 5; ++i)
        e[12 + 2 * i] = static_cast<uint8_t>(h[i]);
    EXPECT_EQ(r, e);

    auto x = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    t.save_xml(x.get(), true, wxString(), nullptr);
    EXPECT_EQ(objtest::attribute_names(x.get()),
              (std::vector<std::string>{"x_l", "y_o", "x_r", "y_u", "Sondertype", "Bezeichnung",
                                        "simple_bez", "Selectable", "font_size", "Text", "align",
                                        "Objekt_Typ"}));
    // The element has no "font_size", so the line must keep its default font 23 instead of ending
    // up without one.
    auto ohne = objtest::element({{"Objekt_Typ", "Text_Obj_TextFo"}, {"Text", "a"}});
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(ohne.get(), wxString(), false, nullptr));
    auto* g = dynamic_cast<Text_Obj_TextFo*>(o.get());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->get_pixel_font(), 23u);
    EXPECT_EQ(g->Text, "a");
}

namespace {
// Every character 10 pixels wide, 8 high: 11 fit into a display line of 116.
class Zehnerschrift : public Pixelschriftquelle
{
public:
    // 10 x 8 zero bytes for the one glyph. The glyph only points into this vector, so it is usable
    // only as long as the font object lives.
    std::vector<uint8_t> pixel = std::vector<uint8_t>(80, 0);
    // Registers itself as the program-wide glyph source, and the destructor clears it again. An
    // object of this class must therefore exist during each call that measures text.
    Zehnerschrift() { set_Pixelschriftquelle(this); }
    ~Zehnerschrift() override { set_Pixelschriftquelle(nullptr); }
    // Storage, character and font number are ignored, so widths follow from the character count
    // alone.
    Pixelglyphe get_Glyphe(Glyphenspeicher, uint16_t, int) override { return {10, 8, pixel.data()}; }
    void get_font_pixel_size(int, int* h, bool* bold) override
    {
        // Either output pointer may be null when the caller wants only the other value.
        if (h)
            *h = 8;
        if (bold)
            *bold = false;
    }
};

using Zeilen = std::vector<std::tuple<size_t, size_t, int>>;
// Turns the wrapped lines into comparable tuples of start, end (exclusive) and pixel width. The
// font number 23 makes no difference with the test font.
Zeilen zeilen(const char* text)
{
    Zeilen z;
    for (const auto& l : Text_Obj_TextFo::wrap_Text(text, 23))
        z.emplace_back(l.start, l.ende, l.breite);
    return z;
}
}  // namespace

TEST(Textzeile, WrapsAtBlanksAndCutsLongWords)
{
    // Must be declared before the first wrap. With 10 pixels per character, 11 take 110 of the 116
    // pixels and a 12th would need 120.
    Zehnerschrift schrift;
    EXPECT_TRUE(zeilen("").empty());
    // Blanks only: one empty line.
    EXPECT_EQ(zeilen("   "), (Zeilen{{3, 3, 0}}));
    // Seven characters need 70 pixels, so the blank inside does not break the line and is counted
    // in its width.
    EXPECT_EQ(zeilen("abc def"), (Zeilen{{0, 7, 70}}));
    // "abcde fghijk" is 12 wide: the line ends at the blank; the next starts after it.
    EXPECT_EQ(zeilen("abcde fghijk"), (Zeilen{{0, 5, 50}, {6, 12, 60}}));
    // A word of 13 characters is cut before the 12th.
    EXPECT_EQ(zeilen("abcdefghijklm"), (Zeilen{{0, 11, 110}, {11, 13, 20}}));
    // Blanks at the end count in the last line's width.
    EXPECT_EQ(zeilen("ab  "), (Zeilen{{0, 4, 40}}));
}

}  // namespace Link_Obj_TextFo_test
