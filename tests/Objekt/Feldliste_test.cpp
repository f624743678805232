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
        EXPECT_EQ(bytes, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<e" + f.erwartet + " digest=\"" +
                             std::string(digest_to_hex(f.probe.digest).utf8_str()) + "\"/>\n");
    }
}

}  // namespace Feldliste_test
