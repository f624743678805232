// Link areas and the link part: the password digest, the XML form with the
// digest and the legacy clear-text password, the binary drag form, the
// controller record byte for byte, handles, menus and the dialog's undo rule.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <functional>
#include <memory>
#include "Geraetedateien/AnzeigeElement.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Fenster/Linkpasswort_Dialog.h"
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Objekt/Linie_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Objekt/Objektfabrik.h"
#include "Verschlusselung/Pruefsummen.h"
#include "registry/Registry.h"
#include "objekt_testhilfen.h"
#include "support/temp_dir.h"
#include "support/wx_asserts.h"

namespace LinkObj_test {

namespace {

// The 64 digest bytes in lower-case hex, 128 digits. LEER_HEX is what hashing no bytes at all
// gives, and also what a link without a password carries.
const char* const LEER_HEX =
    "19fa61d75522a4669b44e39c1d2e1726c530232130d407f89afee0964997f7a7"
    "3e83be698b288febcf88e3e03c4f0757ea8964e59b63d93708b138cc42a66eb3";
const char* const ABC_HEX =
    "4e2448a4c6f486bb16b6562c73b4020bf3043e3a731bce721ae1b303d97e6d4c"
    "7181eebdb6c57e277d0e34957114cbd6c797fc9d95d8b582d225292076d4eef5";

// Hashes the bytes exactly as listed, with no character conversion, so a test can spell out which
// byte sequence link_password_digest has to feed to the hash.
Link_PW_Digest whirlpool(const std::vector<uint8_t>& bytes)
{
    Link_PW_Digest d{};
    calc_Whirlpool(bytes.data(), bytes.size(), d.data());
    return d;
}


// Points the settings at two files in a temporary directory, so that loading links cannot change
// the real user settings. TearDown resets the paths before the member tmp is destroyed; code
// running later must not be left with paths into a deleted directory.
class MitRegistry : public ::testing::Test
{
protected:
    hvtest::TempDir tmp;
    void SetUp() override { Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini")); }
    void TearDown() override { Registry::set_file_paths("", ""); }
};

// Loads a link the way a project file does: the factory picks the class from Objekt_Typ, which is
// added here so that the callers list just the attributes under test. The unique_ptr o owns the
// object until the cast is done; release() then hands it to the returned pointer, so it is not
// deleted twice. An attribute left out of attrs is absent from the element, which is not the same
// as being empty.
std::unique_ptr<LinkObj> lade(const std::vector<std::pair<const char*, const char*>>& attrs)
{
    auto e = objtest::element(attrs);
    e->AddAttribute("Objekt_Typ", "LinkObj");
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
    auto* l = dynamic_cast<LinkObj*>(o.get());
    EXPECT_TRUE(l);
    o.release();
    return std::unique_ptr<LinkObj>(l);
}

}  // namespace

// Pins the hash itself first and the character encoding on top of it second. Stored digests are
// compared with newly computed ones, so a change in either would lock out existing passwords.
TEST(Linkpasswort, WhirlpoolDigestsAreExact)
{
    EXPECT_EQ(digest_to_hex(whirlpool({})), LEER_HEX);
    EXPECT_EQ(digest_to_hex(whirlpool({'a', 'b', 'c'})), ABC_HEX);
    // The link digest hashes one 16-bit unit per character, low byte first.
    EXPECT_EQ(digest_to_hex(link_password_digest(wxString())), LEER_HEX);
    // The three characters become the six bytes 61 00 62 00 63 00; the counter-check below fails
    // if the zero high bytes are ever dropped.
    EXPECT_EQ(link_password_digest("abc"), whirlpool({'a', 0, 'b', 0, 'c', 0}));
    EXPECT_NE(link_password_digest("abc"), whirlpool({'a', 'b', 'c'}));
    // Outside the BMP only the low 16 bits of the code count: U+1F600 -> 00 F6.
    EXPECT_EQ(link_password_digest(wxString::FromUTF8("\xC3\xA4\xF0\x9F\x98\x80")),
              whirlpool({0xE4, 0x00, 0x00, 0xF6}));
}

// The three refused inputs have 127 digits, 128 characters with a "g" at the end, and 129 digits.
// The target must stay untouched on failure: d starts with a real digest, so even a partly written
// result would differ from vorher. Upper-case input is accepted, while output is lower case.
TEST(Linkpasswort, HexIsReadInEitherCaseAndOnlyWhole)
{
    Link_PW_Digest d = link_password_digest("x");
    const Link_PW_Digest vorher = d;
    EXPECT_FALSE(digest_from_hex(wxString(LEER_HEX).Left(127), d));
    EXPECT_FALSE(digest_from_hex(wxString(LEER_HEX).Left(127) + "g", d));
    EXPECT_FALSE(digest_from_hex(wxString(LEER_HEX) + "0", d));
    EXPECT_EQ(d, vorher);
    EXPECT_TRUE(digest_from_hex(wxString(ABC_HEX).Upper(), d));
    EXPECT_EQ(digest_to_hex(d), ABC_HEX);
}

TEST(Linkpasswort, DialogValuesTakeOneUndoStepAndAnEmptyFieldKeepsTheDigest)
{
    objtest::Testseite seite;
    Objektliste& liste = *seite.aktuell;
    int32_t level = 3;
    Link_PW_Digest d = link_password_digest("alt");
    // Same level and an empty password field: no undo step is taken, and the empty field means
    // "keep the password", not "set an empty one".
    apply_link_password(&liste, level, d, 3, wxString());
    EXPECT_EQ(liste.count_Undo(), 0);
    EXPECT_EQ(d, link_password_digest("alt"));
    // Level and digest both change here, yet the count rises by just one, so a single undo takes
    // back the whole dialog.
    apply_link_password(&liste, level, d, 0, "neu");
    EXPECT_EQ(liste.count_Undo(), 1);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(d, link_password_digest("neu"));
    // The same password again changes nothing.
    apply_link_password(&liste, level, d, 0, "neu");
    EXPECT_EQ(liste.count_Undo(), 1);
}

TEST(LinkBasis, PartRoundTripsInBothForms)
{
    Link_Basis a;
    EXPECT_EQ(a.Ziel, -1);
    a.Ziel = 4;
    // The literal is split after \xBC because a hex escape takes in all hex digits that follow;
    // the "be" of "bersicht" would otherwise become part of it.
    a.Pfad = wxString::FromUTF8("Seiten/\xC3\xBC" "bersicht");
    Objektpuffer b;
    a.scatter_all(b);
    // Four bytes for Ziel, four for the length of Pfad, then its UTF-8 bytes without a terminator.
    // The umlaut counts twice, so the path has 17 bytes and the part 25.
    EXPECT_EQ(objtest::bytes(b).size(), 4u + 4u + a.Pfad.utf8_str().length());
    Link_Basis r;
    size_t cursor = 0;
    r.gather(b, cursor);
    EXPECT_EQ(r.Ziel, 4);
    EXPECT_EQ(r.Pfad, a.Pfad);
    // The cursor has to stop exactly behind the part, since whatever a derived class stores next
    // is read from there.
    EXPECT_EQ(cursor, b.GetDataLen());

    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    Link_Basis().save_xml(e.get(), true, wxString(), nullptr);
    EXPECT_EQ(objtest::attribute_pairs(e.get()), (std::vector<std::pair<std::string, std::string>>{{"Ziel", "-1"}, {"Pfad", ""}}));
    // A target that is not a number and a missing Pfad both leave the earlier values in place
    // instead of resetting them.
    auto f = objtest::element({{"Ziel", "abc"}});
    r.load_xml(f.get(), wxString(), false, nullptr);
    EXPECT_EQ(r.Ziel, 4);
    EXPECT_EQ(r.Pfad, a.Pfad);

    // An empty buffer: both reads report and leave the fields.
    hvtest::ExpectAssert erwartet;
    Objektpuffer leer;
    cursor = 0;
    r.gather(leer, cursor);
    EXPECT_EQ(erwartet.seen(), 2);
    EXPECT_EQ(r.Ziel, 4);
}

// The last argument is the reach of a handle: 8 pixels from the corner still hit, 9 do not.
// hit_handles also stores its result in drag_mode, so both are compared.
TEST(LinkBasis, CornerHandlesAreInclusiveAndTestedInOrder)
{
    EXPECT_TRUE(Link_Basis::hit_Handle(8, 8, 0, 0, 8));
    EXPECT_FALSE(Link_Basis::hit_Handle(9, 8, 0, 0, 8));
    LinkObj l;
    // Drawing normally sets shown_x_l and shown_x_r. Nothing is drawn here, so they are set by
    // hand along with the stored edges.
    l.x_l = l.shown_x_l = 100;
    l.y_o = 50;
    l.x_r = l.shown_x_r = 200;
    l.y_u = 150;
    struct Fall { int x, y, modus; };
    // The first four points lie on or at the inner limit of a corner handle, for example 108 = 100
    // + 8 and 192 = 200 - 8. They give 3 top left, 4 top right, 5 bottom left and 6 bottom right.
    // Inside the area but off the handles gives 2, and one pixel outside gives 0.
    const Fall faelle[] = {{108, 58, 3}, {192, 50, 4}, {100, 142, 5}, {200, 150, 6}, {150, 100, 2}, {99, 100, 0}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(l.hit_handles(f.x, f.y), f.modus) << f.x << "," << f.y;
        EXPECT_EQ(l.drag_mode, f.modus);
    }
    // On a narrow area the earlier handle wins.
    l.x_r = l.shown_x_r = 110;
    EXPECT_EQ(l.hit_handles(103, 52), 3);
}

TEST_F(MitRegistry, XmlFormWritesTheDigestAndNeverThePassword)
{
    LinkObj l;
    l.Bezeichnung = "Start";
    l.Ziel = 2;
    l.Berechtigung = 3;
    l.set_PW("abc");
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    l.save_xml(e.get(), true, wxString(), nullptr);
    // The comparison covers order and completeness as well as values, so an additional PW
    // attribute would fail it.
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"x_l", "0"}, {"y_o", "0"}, {"x_r", "50"}, {"y_u", "50"}, {"Sondertype", "0"},
        {"Bezeichnung", "Start"}, {"simple_bez", ""}, {"Selectable", "1"}, {"Ziel", "2"},
        {"Pfad", ""}, {"Berechtigung", "3"},
        {"PW_Digest", digest_to_hex(link_password_digest("abc")).utf8_string()},
        {"Objekt_Typ", "LinkObj"}};
    EXPECT_EQ(objtest::attribute_pairs(e.get()), erwartet);
}

TEST_F(MitRegistry, LegacyPasswordIsReadAsDigestAndDroppedOnSave)
{
    auto l = lade({{"Ziel", "1"}, {"Berechtigung", "3"}, {"PW", "geheim"}});
    EXPECT_EQ(l->PW_Digest, link_password_digest("geheim"));
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    l->save_xml(e.get(), true, wxString(), nullptr);
    EXPECT_FALSE(e->HasAttribute("PW"));
    EXPECT_EQ(e->GetAttribute("PW_Digest"), digest_to_hex(link_password_digest("geheim")));
    // A digest present wins over an old password; a malformed one is ignored.
    auto d = lade({{"PW_Digest", ABC_HEX}, {"PW", "geheim"}});
    EXPECT_EQ(digest_to_hex(d->PW_Digest), ABC_HEX);
    // Four digits instead of 128: the text is refused and the new link keeps the digest it was
    // created with.
    auto kaputt = lade({{"PW_Digest", "12ab"}});
    EXPECT_EQ(digest_to_hex(kaputt->PW_Digest), LEER_HEX);
}

// Loading level 1 or 2 switches the setting to "1"; 0, 3 and a missing level leave it reading "0".
// The level itself is loaded unchanged in all five cases.
TEST_F(MitRegistry, OldAccessLevelsRaiseTheUpdateSetting)
{
    struct Fall { const char* level; int erwartet; const char* setting; };
    const Fall faelle[] = {{"2", 2, "1"}, {"1", 1, "1"}, {"0", 0, "0"}, {"3", 3, "0"}, {nullptr, 0, "0"}};
    for (const Fall& f : faelle) {
        // The setting outlives a loop pass. Without this reset the "1" raised by the first case
        // would still be there when level "0" is checked.
        Registry().write_string("update_link_berechtigung", "0");
        auto l = f.level ? lade({{"Berechtigung", f.level}}) : lade({});
        EXPECT_EQ(l->Berechtigung, f.erwartet);
        EXPECT_EQ(Registry().read_string("update_link_berechtigung"), f.setting);
    }
}

TEST(LinkObjekt, BinaryFormCarriesTargetAndDigestButNoLevel)
{
    LinkObj l;
    l.Ziel = 5;
    l.Pfad = "p";
    l.Berechtigung = 3;
    l.set_PW("abc");
    Objektpuffer b;
    l.scatter_all(b);
    Objektpuffer erwartet;
    // The qualified call writes just the Objekt part. The link's own fields are appended by hand,
    // which fixes their order: target, path, digest as hex text.
    l.Objekt::scatter(erwartet);
    scatter_value(erwartet, int32_t(5));
    scatter_string(erwartet, "p");
    scatter_string(erwartet, digest_to_hex(link_password_digest("abc")));
    EXPECT_EQ(objtest::bytes(b), objtest::bytes(erwartet));
    std::unique_ptr<LinkObj> r(LinkObj::create_from_binary(b));
    EXPECT_EQ(r->Ziel, 5);
    EXPECT_EQ(r->Pfad, "p");
    // The level is not in the buffer, so the copy has its default 0 although the source had 3.
    EXPECT_EQ(r->Berechtigung, 0);
    EXPECT_EQ(r->PW_Digest, l.PW_Digest);
}

TEST(LinkObjekt, ControllerRecordIsExact)
{
    LinkObj l;
    l.x_l = 10;
    l.y_o = -2;
    l.x_r = 300;
    // 70000 is 0x11170; the low 16 bits 0x1170 are stored low byte first as 70 11. In the same way
    // -2 becomes FE FF and 300 becomes 2C 01.
    l.y_u = 70000;  // cut to 16 bits
    AnzeigeElement r;
    r.set_from_LinkObj(l);
    std::array<uint8_t, 192> e{};
    e[0] = 3;
    e[4] = 10;
    e[6] = 0xFE; e[7] = 0xFF;
    e[8] = 0x2C; e[9] = 0x01;
    e[10] = 0x70; e[11] = 0x11;
    // A link without a target has Ziel -1, which fills bytes 12 to 15 with FF. The level follows
    // in byte 16, and the 64 digest bytes take up 18 to 81.
    e[12] = e[13] = e[14] = e[15] = 0xFF;
    const Link_PW_Digest leer = link_password_digest(wxString());
    std::copy(leer.begin(), leer.end(), e.begin() + 18);
    EXPECT_EQ(r.daten, e);

    struct Fall { int32_t ziel, sondertype, berechtigung; uint32_t ziel_bytes; };
    // Targets 1 and 4 are stored as 0 and 3. With Sondertype 103 the stored target is 0xFFFFFFFE
    // whether Ziel is 4 or -1.
    const Fall faelle[] = {{1, 0, 3, 0}, {4, 5, 0, 3}, {4, 103, 0, 0xFFFFFFFE}, {-1, 103, 0, 0xFFFFFFFE}};
    for (const Fall& f : faelle) {
        l.Ziel = f.ziel;
        l.Sondertype = f.sondertype;
        l.Berechtigung = f.berechtigung;
        r.set_from_LinkObj(l);
        // The top byte is widened before the shift, because 0xFF << 24 does not fit into a signed
        // int.
        const uint32_t ziel = r.daten[12] | r.daten[13] << 8 | r.daten[14] << 16 | uint32_t(r.daten[15]) << 24;
        EXPECT_EQ(ziel, f.ziel_bytes);
        EXPECT_EQ(r.daten[16], f.berechtigung);
    }
    std::array<uint8_t, 192> kopie{};
    EXPECT_EQ(r.copy_to(kopie.data()), 192u);
    EXPECT_EQ(kopie, r.daten);
}

TEST(LinkObjekt, MenuAndCopies)
{
    LinkObj l;
    EXPECT_TRUE(l.has_Menuepunkt(Menuepunkt::Eigenschaften));
    EXPECT_TRUE(l.has_Menuepunkt(Menuepunkt::Link_zu));
    EXPECT_TRUE(l.has_Menuepunkt(Menuepunkt::Loeschen));
    EXPECT_EQ(l.get_Position_mode(), 1);
    // This Sondertype takes away the two entries for editing the link, while copying stays
    // possible.
    l.Sondertype = 102;  // "Seite vor"
    EXPECT_FALSE(l.has_Menuepunkt(Menuepunkt::Eigenschaften));
    EXPECT_FALSE(l.has_Menuepunkt(Menuepunkt::Link_zu));
    EXPECT_TRUE(l.has_Menuepunkt(Menuepunkt::Kopieren));

    l.Ziel = 3;
    l.Berechtigung = 3;
    l.set_PW("q");
    // Unlike copy_from further down, a clone also takes over level and digest.
    std::unique_ptr<Objekt> c(l.clone());
    auto* k = dynamic_cast<LinkObj*>(c.get());
    ASSERT_TRUE(k);
    EXPECT_EQ(k->Ziel, 3);
    EXPECT_EQ(k->Berechtigung, 3);
    EXPECT_EQ(k->PW_Digest, l.PW_Digest);
    EXPECT_EQ(dynamic_cast<Link_Basis*>(c.get())->get_Linkart(), Link_Basis::LINKFLAECHE);

    // copy_from takes the Objekt part and the target, keeps level and digest.
    LinkObj quelle;
    quelle.x_l = 7;
    quelle.Bezeichnung = "Q";
    quelle.Ziel = 9;
    quelle.Pfad = "fremd";
    LinkObj ziel;
    ziel.Berechtigung = 3;
    ziel.copy_from(quelle);
    EXPECT_EQ(ziel.x_l, 7);
    EXPECT_EQ(ziel.Bezeichnung, "Q");
    EXPECT_EQ(ziel.Ziel, 9);
    // Just the number of the target comes over; the source's path "fremd" does not.
    EXPECT_EQ(ziel.Pfad, "");
    EXPECT_EQ(ziel.Berechtigung, 3);
}

TEST(LinkObjekt, EveryCutOfABinaryFormReadsWithinTheBuffer)
{
    // Each class's full form cut at every length: the readers report and keep
    // their defaults, never reading past the end.
    LinkObj l;
    l.Bezeichnung = "Link";
    l.Pfad = "p";
    Link_Obj_TextFo t;
    t.Ziel = 2;
    PontorLinkObj p;
    p.set_Mode(2);
    p.Text = "Text";
    p.url = "u";
    Linie_Obj li{wxString()};
    // Pairs a complete binary form with the reader of its class. The readers return different
    // pointer types, so each lambda converts to Objekt* and one loop can serve them all.
    struct Form { Objektpuffer b; std::function<Objekt*(const Objektpuffer&)> lesen; };
    std::vector<Form> formen(4);
    l.scatter_all(formen[0].b);
    formen[0].lesen = [](const Objektpuffer& b) -> Objekt* { return LinkObj::create_from_binary(b); };
    t.scatter_all(formen[1].b);
    formen[1].lesen = [](const Objektpuffer& b) -> Objekt* { return Link_Obj_TextFo::create_from_binary(b); };
    p.scatter_all(formen[2].b);
    formen[2].lesen = [](const Objektpuffer& b) -> Objekt* { return PontorLinkObj::create_from_binary(b); };
    li.scatter_all(formen[3].b);
    formen[3].lesen = [](const Objektpuffer& b) -> Objekt* { return Linie_Obj::create_from_binary(b); };
    for (const Form& f : formen) {
        const auto voll = objtest::bytes(f.b);
        // n stops one short of the full size, so at least one byte is missing in every pass and at
        // least one report is due. The counter is created inside the loop and so belongs to a
        // single cut.
        for (size_t n = 0; n < voll.size(); ++n) {
            hvtest::ExpectAssert erwartet;
            std::unique_ptr<Objekt> o(f.lesen(objtest::buffer_of(std::vector<unsigned char>(voll.begin(), voll.begin() + n))));
            ASSERT_TRUE(o);
            EXPECT_GT(erwartet.seen(), 0) << n;
        }
        // The uncut form must read back and write out to the same bytes, which shows that the
        // reports above come from the cuts.
        std::unique_ptr<Objekt> ganz(f.lesen(f.b));
        Objektpuffer wieder;
        ganz->scatter_all(wieder);
        EXPECT_EQ(objtest::bytes(wieder), voll);
    }
}

}  // namespace LinkObj_test
