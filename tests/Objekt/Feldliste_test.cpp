/*
 * Checks that one table of field descriptions drives both the buffer form and the XML form of a
 * plain struct. The tests save a probe whose fields differ from their defaults, read it into a
 * fresh one and compare, so a field left unread shows up as a default. Reading is tried on a
 * toolkit node and on a document parsed in place; writing goes to a toolkit node and to a tree,
 * whose bytes must agree. Loading touches only the fields for which it finds a readable value.
 */
#include <gtest/gtest.h>
#include "Objekt/Feldliste.h"
#include "objekt_testhilfen.h"
#include "support/geschriebene_bytes.h"
#include "support/wx_asserts.h"
#include <cstdint>
#include <wx/xml/xml.h>

namespace Feldliste_test {

namespace {

// One field of every kind, with a field that the two forms keep at different
// places and one that only the XML form has.
struct Probe
{
    int32_t zahl = -1;
    uint32_t wort = 7;
    wxColour farbe{1, 2, 3};
    wxString text = "vorgabe";
    Schriftwert schrift = uint32_t(5);
    Link_PW_Digest digest = link_password_digest("x");
    int32_t nur_xml = 11;
};

// The order here is the order in both forms. text stands twice because the XML has it second while
// the buffer has it last, after digest.
const Feld<Probe> probe_felder[] = {
    {"zahl", &Probe::zahl},
    {"text", &Probe::text, Ablage::nur_XML},
    {"wort", &Probe::wort},
    {"farbe", &Probe::farbe},
    {"schrift", &Probe::schrift},
    {"digest", &Probe::digest},
    {"text", &Probe::text, Ablage::nur_Puffer},
    {"nur_xml", &Probe::nur_xml, Ablage::nur_XML},
};
const Feldliste<Probe> probe_liste(probe_felder);

// Every field gets a value other than its default, so a comparison tells a field that was read
// from one left alone. 4000000000 is above INT32_MAX, so wort must pass through both forms as
// unsigned.
Probe geaendert()
{
    Probe p;
    p.zahl = 42;
    p.wort = 4000000000u;
    p.farbe = wxColour(200, 100, 50);
    p.text = "neu";
    p.schrift = uint32_t(9);
    p.digest = link_password_digest("y");
    p.nur_xml = 12;
    return p;
}

// Which fields of `p` hold the values of `q`, in buffer order.
std::vector<bool> gleich(const Probe& p, const Probe& q)
{
    // text comes last, where the buffer-only entry puts it; nur_xml is left out since the buffer
    // never holds it.
    return {p.zahl == q.zahl,       p.wort == q.wort,     p.farbe == q.farbe,
            p.schrift == q.schrift, p.digest == q.digest, p.text == q.text};
}

}

TEST(Feldliste, BufferCutAnywhereKeepsTheDefaultsOfTheFieldsAfterTheCut)
{
    const Probe neu = geaendert();
    Objektpuffer voll;
    probe_liste.scatter(voll, neu);
    const auto bytes = objtest::bytes(voll);
    size_t vorher = 0;
    for (size_t n = 0; n <= bytes.size(); ++n) {
        hvtest::ExpectAssert erwartet;
        Probe p;
        size_t cursor = 0;
        probe_liste.gather(objtest::buffer_of(std::vector<unsigned char>(bytes.begin(), bytes.begin() + n)), p,
                           cursor);
        // The fields read form a prefix of the buffer's order, and grow with
        // the cut; the others keep their defaults.
        const std::vector<bool> g = gleich(p, neu);
        // No field can equal both its new value and its default, so holding the rest against the
        // defaults also rules out half-read values.
        const size_t anzahl = std::find(g.begin(), g.end(), false) - g.begin();
        const std::vector<bool> d = gleich(p, Probe());
        EXPECT_EQ(std::vector<bool>(d.begin() + anzahl, d.end()), std::vector<bool>(g.size() - anzahl, true)) << n;
        EXPECT_GE(anzahl, vorher) << n;
        vorher = anzahl;
        EXPECT_EQ(p.nur_xml, 11) << n;
        EXPECT_LE(cursor, n);
        EXPECT_EQ(erwartet.seen() > 0, n < bytes.size()) << n;
    }
    EXPECT_EQ(vorher, 6u);
}

TEST(Feldliste, XmlTakesTheListWithoutItsBufferOnlyEntriesAndKeepsDefaultsOfUnreadableOnes)
{
    const Probe neu = geaendert();
    auto e = objtest::element({});
    probe_liste.save_xml(e.get(), neu);
    const std::vector<std::string> namen = {"zahl", "text", "wort", "farbe", "schrift", "digest", "nur_xml"};
    EXPECT_EQ(objtest::attribute_names(e.get()), namen);
    Probe p;
    probe_liste.load_xml(e.get(), p);
    EXPECT_EQ(gleich(p, neu), std::vector<bool>(6, true));
    EXPECT_EQ(p.nur_xml, 12);

    // Each value is refused as a whole: 4x is not read as 4, and -1 does not wrap to a large
    // unsigned number. text and nur_xml are missing altogether, which keeps their defaults too.
    auto kaputt = objtest::element({{"zahl", "4x"}, {"wort", "-1"}, {"farbe", "keine"}, {"schrift", ""},
                                    {"digest", "12ab"}});
    Probe q;
    probe_liste.load_xml(kaputt.get(), q);
    EXPECT_EQ(gleich(q, Probe()), std::vector<bool>(6, true));
    EXPECT_EQ(q.nur_xml, 11);
}

namespace {

struct Schreibprobe
{
    wxColour farbe;
    wxString text;
    int32_t zahl = 0;
    uint32_t wort = 0;
    Link_PW_Digest digest = link_password_digest("x");
};

const Feld<Schreibprobe> schreibprobe_felder[] = {
    {"farbe", &Schreibprobe::farbe},
    {"text", &Schreibprobe::text},
    {"zahl", &Schreibprobe::zahl},
    {"wort", &Schreibprobe::wort},
    {"digest", &Schreibprobe::digest},
};
const Feldliste<Schreibprobe> schreibprobe_liste(schreibprobe_felder);

}  // namespace

TEST(Feldliste, TreeAndToolkitNodeGetTheSameBytesOfEveryKind)
{
    struct Fall
    {
        Schreibprobe probe;
        std::string erwartet;
    };
    const wxColour durchscheinend(1, 2, 3, 128);
    const Fall faelle[] = {
        {{wxColour(0, 0, 0), "", 0, 0}, " farbe=\"rgb(0, 0, 0)\" text=\"\" zahl=\"0\" wort=\"0\""},
        {{wxColour(255, 128, 7), "a<b>&\"\t\r\n'", INT32_MIN, UINT32_MAX},
         " farbe=\"rgb(255, 128, 7)\" text=\"a&lt;b&gt;&amp;&quot;&#x9;&#xD;&#xA;'\" zahl=\"-2147483648\""
         " wort=\"4294967295\""},
        {{wxColour(), wxString::FromUTF8("\xE2\x82\xAC \xC3\xA4"), -1, 1},
         " farbe=\"rgb(?\?, ?\?, ?\?)\" text=\"\xE2\x82\xAC \xC3\xA4\" zahl=\"-1\" wort=\"1\""},
        {{durchscheinend, "x", 2, 3},
         " farbe=\"" + std::string(css_colour(durchscheinend).utf8_str()) + "\" text=\"x\" zahl=\"2\" wort=\"3\""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        wxXmlNode knoten(wxXML_ELEMENT_NODE, "e");
        schreibprobe_liste.save_xml(&knoten, f.probe);
        XmlBaum baum;
        schreibprobe_liste.save_xml(baum.neue_Wurzel("e"), f.probe);
        const std::string bytes = hvtest::geschriebene_Bytes(baum);
        EXPECT_EQ(bytes, hvtest::geschriebene_Bytes(knoten));
        // Agreement alone would miss a mistake made on both ways, so the bytes are also held
        // against the written-out text.
        EXPECT_EQ(bytes, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<e" + f.erwartet + " digest=\"" +
                             std::string(digest_to_hex(f.probe.digest).utf8_str()) + "\"/>\n");
    }
}

namespace {

// A field with an older name read before it, one with two read after it.
struct Namensprobe
{
    int32_t vorn = 1;
    wxString hinten = "vorgabe";
    int32_t ohne = 3;
};

// Names given to davor are read before the current one, those given to danach after it; the last
// readable value wins.
const Feld<Namensprobe> namensprobe_felder[] = {
    {"vorn", &Namensprobe::vorn, Altnamen::davor("vorn_alt")},
    {"hinten", &Namensprobe::hinten, Altnamen::danach("hinten_alt1", "hinten_alt2")},
    {"ohne", &Namensprobe::ohne},
};
const Feldliste<Namensprobe> namensprobe_liste(namensprobe_felder);

using Attribute = std::vector<std::pair<const char*, const char*>>;

std::string als_Text(const Namensprobe& p)
{
    return std::to_string(p.vorn) + " " + std::string(p.hinten.utf8_str()) + " " + std::to_string(p.ohne);
}

// The element's attributes read through the list from a toolkit node and
// from the in-place parse.
std::string gelesen(const Attribute& attribute, bool im_Toolkit)
{
    Namensprobe p;
    if (im_Toolkit) {
        auto e = objtest::element(attribute);
        namensprobe_liste.load_xml(e.get(), p);
        return als_Text(p);
    }
    std::string xml = "<e";
    for (const auto& [name, wert] : attribute)
        xml += std::string(" ") + name + "=\"" + wert + "\"";
    xml += "/>";
    // The document is parsed in place from xml, so the string must outlive it and stay unchanged
    // until the fields are read.
    XmlDokument doc;
    EXPECT_TRUE(doc.lies(xml.data(), xml.size(), false)) << xml;
    namensprobe_liste.load_xml(doc.GetRoot(), p);
    return als_Text(p);
}

}  // namespace

TEST(Feldliste, OlderNamesGiveWayOrWinAsDeclaredThroughBothNodeKinds)
{
    struct Fall
    {
        Attribute attribute;
        const char* erwartet;
    };
    // The order of the attributes does not matter, only that of the names in the entry: hinten=n,
    // alt1=a and alt2=b are read as n, a, b and end at b. An unreadable vorn=x leaves the 7 of the
    // older name, names are case-sensitive, and an empty hinten counts as a value.
    const Fall faelle[] = {
        {{}, "1 vorgabe 3"},
        {{{"fremd", "9"}, {"vorn_alt", "7"}, {"hinten_alt2", "b"}}, "7 b 3"},
        {{{"vorn", "8"}, {"vorn_alt", "7"}}, "8 vorgabe 3"},
        {{{"vorn_alt", "7"}, {"vorn", "x"}}, "7 vorgabe 3"},
        {{{"hinten_alt1", "a"}, {"hinten", "n"}}, "1 a 3"},
        {{{"hinten_alt2", "b"}, {"hinten", "n"}, {"hinten_alt1", "a"}}, "1 b 3"},
        {{{"ohne", "5"}, {"Ohne", "6"}, {"ohne_alt", "6"}, {"hinten", ""}}, "1  5"},
    };
    for (const Fall& f : faelle)
        for (const bool im_Toolkit : {true, false}) {
            SCOPED_TRACE(testing::Message() << f.erwartet << (im_Toolkit ? " toolkit" : " in place"));
            EXPECT_EQ(gelesen(f.attribute, im_Toolkit), f.erwartet);
        }
}

TEST(Feldliste, ToolkitNodeReadsTheFirstOfANameGivenTwiceAndItsValuesAsTheyAreNow)
{
    // A parser would reject a name given twice, but a node built by hand can hold it.
    auto e = objtest::element({{"vorn", "4"}, {"hinten", "erst"}, {"vorn", "5"}, {"hinten", "dann"}, {"spaeter", "12"}});
    Namensprobe p;
    namensprobe_liste.load_xml(e.get(), p);
    EXPECT_EQ(als_Text(p), "4 erst 3");
    // The same node changed, and read again: its values as they are now.
    e->GetAttributes()->SetValue("6");
    namensprobe_liste.load_xml(e.get(), p);
    EXPECT_EQ(als_Text(p), "6 erst 3");
    // An element read inside the reading of another (a group's member) gets its own values.
    auto innen = objtest::element({{"ohne", "9"}});
    // This reading of e stays open across the reads below, so what it holds must not leak into the
    // element read within it.
    const XmlLesung aussen(e.get());
    Namensprobe q;
    namensprobe_liste.load_xml(innen.get(), q);
    EXPECT_EQ(als_Text(q), "1 vorgabe 9");
    // e has no ohne, so q keeps the 9 from the inner element: loading does not reset the fields
    // first.
    namensprobe_liste.load_xml(e.get(), q);
    EXPECT_EQ(als_Text(q), "6 erst 9");
    // A field described after the walk began: its name is looked up.
    const Feld<Namensprobe> spaeter("spaeter", &Namensprobe::ohne);
    spaeter.lies_xml(e.get(), q);
    EXPECT_EQ(q.ohne, 12);
}

}  // namespace Feldliste_test
