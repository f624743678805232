#include <gtest/gtest.h>
#include "Objekt/Feldliste.h"
#include "objekt_testhilfen.h"
#include "support/wx_asserts.h"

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

}  // namespace Feldliste_test
