// A composed class: a base with its own stored part, a shared part record
// with its field list, own fields that the two forms keep at different places
// and an XML-only extra. The one description gives both forms in its order,
// the reader takes back what the writer wrote, and the format transfer writes
// and reads its keys.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <memory>
#include "Objekt/Zusammensetzung.h"
#include "objekt_testhilfen.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include "support/wx_asserts.h"

namespace Zusammensetzung_test {

namespace {

// A base whose functions are virtual, as an object class's are: the
// composition calls them without dispatch, so the class's overrides that run
// the composition do not call themselves.
struct Probebasis
{
    int32_t basis = 3;
    virtual ~Probebasis() = default;
    virtual void save_xml(XmlZiel e, bool top_level, const wxString& pfad, Vorlagendaten*)
    {
        e->AddAttribute("basis", wxString::Format("%d", basis));
        e->AddAttribute("pfad", pfad);
        if (top_level)
            e->AddAttribute("falsch", "1");
    }
    virtual void load_xml(XmlKnoten e, const wxString&, bool, Objekt_Ladekontext*)
    {
        long n = 0;
        if (e->GetAttribute("basis").ToLong(&n))
            basis = int32_t(n);
    }
    virtual void scatter(Objektpuffer& b) { scatter_value(b, basis); }
    virtual void gather(const Objektpuffer& b, size_t& c) { gather_value(b, basis, c); }
};

struct Probeteil
{
    int32_t zahl = 1;
    wxString text = "t";
};
const Feld<Probeteil> probeteil_felder[] = {{"zahl", &Probeteil::zahl}, {"text", &Probeteil::text}};
const Feldliste<Probeteil> probeteil_liste(probeteil_felder);

struct Probe : Probebasis, Probeteil
{
    int32_t eigen = 5;
    wxColour farbe{1, 2, 3};
    Schriftwert schrift = uint32_t(2);
    wxString extra = "x";

    void save_xml(XmlZiel e, bool top_level, const wxString& pfad, Vorlagendaten* v) override;
    void load_xml(XmlKnoten e, const wxString& pfad, bool flag, Objekt_Ladekontext* k) override;
    void scatter(Objektpuffer& b) override;
};

const Zusammensetzung<Probe> probe_zusammensetzung(
    "Probe",
    {
        Teil<Probe>::Basis<Probebasis>(),
        Teil<Probe>(probeteil_liste),
        Feld<Probe>{"eigen", &Probe::eigen, Ablage::nur_XML},
        Teil<Probe>::nur_XML([](XmlZiel e, Probe& p, const Xml_Schreibort&) { e->AddAttribute("alt", p.extra); },
                             [](XmlKnoten e, Probe& p, const Xml_Leseort&) { p.extra = e->GetAttribute("alt"); }),
        Feld<Probe>{"farbe", &Probe::farbe},
        Feld<Probe>{"eigen", &Probe::eigen, Ablage::nur_Puffer},
    },
    {
        {"P_farbe", &Probe::farbe},
        {"P_zahl", &Probeteil::zahl},
        {"P_eigen", &Probe::eigen, Formatzahl::abgeschnitten},
        {"P_schrift", &Probe::schrift, Schriftart::Nummer, 6},
        {"P_text", &Probeteil::text},
    });

void Probe::save_xml(XmlZiel e, bool top_level, const wxString& pfad, Vorlagendaten* v)
{
    probe_zusammensetzung.save_xml(e, *this, top_level, pfad, v);
}
void Probe::load_xml(XmlKnoten e, const wxString& pfad, bool flag, Objekt_Ladekontext* k)
{
    probe_zusammensetzung.load_xml(e, *this, pfad, flag, k);
}
void Probe::scatter(Objektpuffer& b)
{
    probe_zusammensetzung.scatter_all(b, *this);
}

Probe geaendert()
{
    Probe p;
    p.basis = 30;
    p.zahl = -7;
    p.text = "neu";
    p.eigen = 50;
    p.farbe = wxColour(10, 20, 30);
    p.extra = "y";
    return p;
}

using Attribute = std::vector<std::pair<std::string, std::string>>;

}  // namespace

TEST(Zusammensetzung, XmlFormFollowsTheDescription)
{
    Probe p = geaendert();
    wxXmlNode e(wxXML_ELEMENT_NODE, "Objekt_0");
    p.save_xml(&e, true, "/pfad", nullptr);
    EXPECT_EQ(objtest::attribute_pairs(&e), (Attribute{{"basis", "30"},
                                                       {"pfad", "/pfad"},
                                                       {"zahl", "-7"},
                                                       {"text", "neu"},
                                                       {"eigen", "50"},
                                                       {"alt", "y"},
                                                       {"farbe", "rgb(10, 20, 30)"},
                                                       {"Objekt_Typ", "Probe"}}));
    wxXmlNode ohne(wxXML_ELEMENT_NODE, "Objekt_0");
    p.save_xml(&ohne, false, "", nullptr);
    EXPECT_FALSE(ohne.HasAttribute("Objekt_Typ"));

    Probe q;
    q.load_xml(&e, "", false, nullptr);
    EXPECT_EQ(q.basis, 30);
    EXPECT_EQ(q.zahl, -7);
    EXPECT_EQ(q.text, "neu");
    EXPECT_EQ(q.eigen, 50);
    EXPECT_EQ(q.extra, "y");
    EXPECT_EQ(q.farbe, wxColour(10, 20, 30));
}

TEST(Zusammensetzung, BinaryFormFollowsTheDescription)
{
    Probe p = geaendert();
    Objektpuffer b;
    p.scatter(b);
    // basis, zahl, text (length 3, "neu"), farbe, eigen; no XML-only part.
    const std::vector<unsigned char> erwartet = {30,  0,   0,   0,  0xF9, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0,
                                                 'n', 'e', 'u', 10, 20,   30,   0,    50,   0, 0, 0};
    EXPECT_EQ(objtest::bytes(b), erwartet);

    std::unique_ptr<Probe> q(probe_zusammensetzung.create_from_binary(b));
    EXPECT_EQ(q->basis, 30);
    EXPECT_EQ(q->zahl, -7);
    EXPECT_EQ(q->text, "neu");
    EXPECT_EQ(q->farbe, wxColour(10, 20, 30));
    EXPECT_EQ(q->eigen, 50);
    EXPECT_EQ(q->extra, "x") << "not in the binary form";

    // A buffer cut short leaves the fields after the cut at their defaults.
    Objektpuffer kurz = objtest::buffer_of({30, 0, 0, 0, 0xF9, 0xFF, 0xFF, 0xFF});
    std::unique_ptr<Probe> r;
    {
        hvtest::ExpectAssert erwartet;
        r.reset(probe_zusammensetzung.create_from_binary(kurz));
        EXPECT_EQ(erwartet.seen(), 3) << "text, colour and number read past the end";
    }
    EXPECT_EQ(r->zahl, -7);
    EXPECT_EQ(r->text, "t");
    EXPECT_EQ(r->eigen, 5);
}

TEST(Zusammensetzung, FormatTransferWritesAndReadsItsKeys)
{
    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
    Probe p = geaendert();
    p.schrift = wxString("Sans 9");
    probe_zusammensetzung.save_Format(p);
    Registry reg;
    EXPECT_EQ(reg.read_string("P_farbe"), "rgb(10, 20, 30)");
    EXPECT_EQ(reg.read_string("P_zahl"), "-7");
    EXPECT_EQ(reg.read_string("P_eigen"), "50");
    EXPECT_EQ(reg.read_string("P_schrift"), "6") << "a number entry without a number writes its stand-in";
    EXPECT_EQ(reg.read_string("P_text"), "neu");

    Probe q;
    probe_zusammensetzung.apply_Format(q);
    EXPECT_EQ(q.farbe, wxColour(10, 20, 30));
    EXPECT_EQ(q.zahl, -7);
    EXPECT_EQ(q.eigen, 50);
    EXPECT_EQ(q.schrift, Schriftwert(uint32_t(6)));
    EXPECT_EQ(q.text, "neu");

    struct Fall
    {
        const char* schluessel;
        const char* wert;
        int32_t zahl, eigen;
        wxString text;
    };
    const Fall faelle[] = {
        {"P_zahl", "5000000000", 1, 5, "t"},           // beyond 32 bits: left
        {"P_eigen", "5000000000", 1, 705032704, "t"},  // cut to 32 bits
        {"P_zahl", "0x10", 1, 5, "t"},                 // not decimal
        {"P_zahl", "", 1, 5, "t"},                     // empty
        {"P_text", "", 1, 5, "t"},                     // an empty text is no value
        {"P_zahl", "-2147483648", INT32_MIN, 5, "t"},
    };
    int nr = 0;
    for (const Fall& f : faelle) {
        const std::string datei = "user" + std::to_string(++nr) + ".ini";
        Registry::set_file_paths(tmp.file(datei), tmp.file("system.ini"));
        Registry().write_string(f.schluessel, f.wert);
        Probe r;
        probe_zusammensetzung.apply_Format(r);
        EXPECT_EQ(r.zahl, f.zahl) << f.schluessel << "=" << f.wert;
        EXPECT_EQ(r.eigen, f.eigen) << f.schluessel << "=" << f.wert;
        EXPECT_EQ(r.text, f.text) << f.schluessel << "=" << f.wert;
        EXPECT_EQ(r.farbe, wxColour(1, 2, 3));
    }
    Registry::set_file_paths("", "");
}

// The parts marked eigen() are what the class's own scatter and gather carry:
// those of them the binary form holds, in the description's order. The marks
// leave the whole forms as they are.
TEST(Zusammensetzung, OwnPartIsTheMarkedBinaryParts)
{
    const Zusammensetzung<Probe> markiert(
        "Probe", {
                     Teil<Probe>::Basis<Probebasis>(),
                     Teil<Probe>(probeteil_liste).eigen(),
                     Feld<Probe>{"eigen", &Probe::eigen, Ablage::nur_XML},
                     Teil<Probe>(Feld<Probe>{"farbe", &Probe::farbe}),
                     Teil<Probe>(Feld<Probe>{"eigen", &Probe::eigen, Ablage::nur_Puffer}).eigen(),
                     Teil<Probe>(Feld<Probe>{"alt", &Probe::extra, Ablage::nur_XML}).eigen(),
                 });
    Probe p = geaendert();
    Objektpuffer eigen;
    markiert.scatter_Eigenteil(eigen, p);
    // zahl, text (length 3, "neu"), eigen.
    const std::vector<unsigned char> erwartet = {0xF9, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 'n', 'e', 'u', 50, 0, 0, 0};
    EXPECT_EQ(objtest::bytes(eigen), erwartet);

    Probe q;
    size_t cursor = 0;
    markiert.gather_Eigenteil(eigen, q, cursor);
    EXPECT_EQ(cursor, erwartet.size());
    EXPECT_EQ(q.basis, 3);
    EXPECT_EQ(q.zahl, -7);
    EXPECT_EQ(q.text, "neu");
    EXPECT_EQ(q.eigen, 50);
    EXPECT_EQ(q.farbe, wxColour(1, 2, 3));
    EXPECT_EQ(q.extra, "x");

    Objektpuffer ganz, ungezeichnet;
    markiert.scatter_all(ganz, p);
    p.scatter(ungezeichnet);
    EXPECT_EQ(objtest::bytes(ganz), objtest::bytes(ungezeichnet));
    Objektpuffer nichts;
    probe_zusammensetzung.scatter_Eigenteil(nichts, p);
    EXPECT_EQ(nichts.GetDataLen(), 0u) << "no part marked";
}

}  // namespace Zusammensetzung_test
