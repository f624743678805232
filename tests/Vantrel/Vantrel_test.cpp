#include "Vantrel/ReglerModell.h"
#include "Vantrel/Vantrel_FKT.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatSchreiber.h"
#include "DalvinDatDatei/Bytes.h"
#include "support/wx_asserts.h"
#include "support/fkt_registrations.h"
#include "support/RecordingTree.h"
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace Vantrel_test {

// ---- records ----

TEST(FKT_Parameter, SizesAndReadTypesByTyp)
{
    struct Fall { uint32_t typ; int groesse, lesetyp; };
    const Fall faelle[] = {{0x1, 1, 0}, {0x9, 1, 1}, {0x29, 1, 1}, {0xA9, 1, 1}, {0x2, 2, 2}, {0xA, 2, 3},
                           {0x20A, 2, 3}, {0x4, 4, 4}, {0xC, 4, 5}, {0x4C, 4, 5}, {0xCC, 4, 5}, {0x100C, 4, 5}};
    for (const Fall& f : faelle) {
        FKT_Parameter p(1, "n", "", f.typ);
        EXPECT_EQ(p.get_size_by_TYP(), f.groesse) << f.typ;
        EXPECT_EQ(p.get_datatyp_by_TYP(), f.lesetyp) << f.typ;
    }
    for (uint32_t typ : {0u, 3u, 5u, 7u, 0x8u, 0x10u}) {
        FKT_Parameter p(1, "n", "", typ);
        hvtest::ExpectAssert erwartet;
        EXPECT_EQ(p.get_size_by_TYP(), 0);
        EXPECT_EQ(p.get_datatyp_by_TYP(), 0);
        EXPECT_EQ(erwartet.seen(), 2);
        EXPECT_TRUE(erwartet.last_message().Contains("get_datatyp_by_TYP"));
    }
}

TEST(FKT_Parameter, ConstructorAndArrayCopies)
{
    FKT_Parameter p(0x2810, "Name", "Text", 0x100C);
    EXPECT_TRUE(p.wert_parameter);
    EXPECT_FALSE(p.zweites_flag);
    EXPECT_FALSE(p.aktiv);
    EXPECT_EQ(p.zusatztext, "");
    FKT_ParameterArray a;
    a.Add(p, 0);
    EXPECT_EQ(a.GetCount(), 0u);
    a.Add(p, 2);
    p.name = "geaendert";
    ASSERT_EQ(a.GetCount(), 2u);
    EXPECT_EQ(a[0].name, "Name");
    EXPECT_EQ(a[1].TYP, 0x100Cu);
    EXPECT_NE(&a[0], &a[1]);
    hvtest::ExpectAssert erwartet;
    EXPECT_EQ(a[5].name, "");
    EXPECT_TRUE(erwartet.last_message().Contains("idx < m_size"));
}

// ---- the model with test classes and a recording tree ----

namespace {
using Aufzeichnung = hvtest::RecordingTree;

// A program class whose parameters are a byte, a signed word and an unsigned word;
// the parameters whose stored value is not 0 become active.
class TestProgramm : public Vantrel_F_FKT
{
public:
    TestProgramm(ReglerModell* o, int n) : Vantrel_F_FKT(o, n)
    {
        parameter.Add(FKT_Parameter(0x2810, "Freigabe", "", 0x29));
        parameter.Add(FKT_Parameter(0x2811, "Sollwert", "Heizung", 0x2));
        parameter.Add(FKT_Parameter(0x2812, "Zeit", "", 0x100C));
        ergebnisse.Add(FKT_Parameter(0x2D01, "Status", "", 0));
    }
    bool evaluate_parameter() override
    {
        for (unsigned i = 0; i < parameter.GetCount(); ++i)
            parameter[i].aktiv = get_parameter_from_dat(i) != 0;
        parameter[2].wert_parameter = false;
        ergebnisse[0].aktiv = true;
        ++ausgewertet;
        return true;
    }
    static int ausgewertet;
};
int TestProgramm::ausgewertet = 0;

template <class Basis>
class TestFkt : public Basis
{
public:
    TestFkt(ReglerModell* o, int n) : Basis(o, n)
    {
        this->parameter.Add(FKT_Parameter(0x2810, "A", "", 0x9));
        this->parameter.Add(FKT_Parameter(0x2811, "B", "", 0x2));
        this->name = wxString::Format("F%d", n);
    }
};
using TestS = TestFkt<Vantrel_S_FKT>;
using TestP = TestFkt<Vantrel_P_FKT>;
using TestIn = TestFkt<Vantrel_IN_Basis>;
using TestExt = TestFkt<Vantrel_EXT_IN_Basis>;

class TestOut : public TestFkt<Vantrel_OUT_Basis>
{
public:
    using TestFkt<Vantrel_OUT_Basis>::TestFkt;
    bool evaluate_parameter_Ausgang(bool obere) override
    {
        obere_gruppe = obere;
        return true;
    }
    bool obere_gruppe = false;
};

Vantrel_FKT* erzeuge_S(ReglerModell* o, int n) { return new TestS(o, n); }
Vantrel_FKT* erzeuge_P(ReglerModell* o, int n) { return new TestP(o, n); }
Vantrel_FKT* erzeuge_In(ReglerModell* o, int n) { return new TestIn(o, n); }
Vantrel_FKT* erzeuge_Ext(ReglerModell* o, int n) { return new TestExt(o, n); }
Vantrel_OUT_Basis* erzeuge_Out(ReglerModell* o, int n) { return new TestOut(o, n); }

class ReglerModellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int p : PROGRAMME) {
            frueher[p] = FKT_Klassen::finde(FKT_Klassen::PROGRAMM, p);
            FKT_Registrierung<TestProgramm>(FKT_Klassen::PROGRAMM, {p});
        }
        for (int n = 16; n <= 34; ++n)
            FKT_Klassen::registriere(FKT_Klassen::FUNKTION, n, &erzeuge_S);
        for (int n = 48; n <= 50; ++n)
            FKT_Klassen::registriere(FKT_Klassen::FUNKTION, n, &erzeuge_P);
        FKT_Klassen::registriere(FKT_Klassen::EINGANG, 0, &erzeuge_In);
        FKT_Klassen::registriere(FKT_Klassen::EXT_EINGANG, 0, &erzeuge_Ext);
        FKT_Klassen::registriere_Ausgang(&erzeuge_Out);
        TestProgramm::ausgewertet = 0;
    }
    void TearDown() override
    {
        // The library's own program classes come back for the tests after these.
        for (int p : PROGRAMME) {
            FKT_Klassen::entferne(FKT_Klassen::PROGRAMM, p);
            if (frueher[p])
                FKT_Klassen::registriere(FKT_Klassen::PROGRAMM, p, frueher[p]);
        }
        for (int n = 16; n <= 50; ++n)
            FKT_Klassen::entferne(FKT_Klassen::FUNKTION, n);
        FKT_Klassen::entferne(FKT_Klassen::EINGANG, 0);
        FKT_Klassen::entferne(FKT_Klassen::EXT_EINGANG, 0);
        FKT_Klassen::entferne_Ausgang();
    }
    // A loaded data file of a fixed-layout controller with the program number.
    void lade(int geraet, int32_t programm, uint16_t version = 7)
    {
        DatBeschreibung b;
        b.device = geraet;
        b.abbild.assign(0x8400, 0);
        le::put16(&b.abbild[32], version);
        le::put32(&b.abbild[256], static_cast<uint32_t>(programm));
        b.abbild[geraet == 142 ? 25264 : 25520] = 17;  // CAN node
        for (auto& [adresse, wert] : schreiben)
            b.abbild[adresse] = wert;
        auto f = erzeuge_dat(b);
        ASSERT_TRUE(dat.load_dat_Puffer(f.data(), f.size(), "/x/Regler.dat"));
    }
    // The real classes registered by the library come back after each test.
    hvtest::RegistrationSnapshot sicherung;
    Baumfeld<ReglerBaum*> baeume = {&b0, &b1, &b2, &b3, &b4};
    // Tree 2 stands for the interface device's tree: its values carry a sample text.
    Aufzeichnung b0{true}, b1{false}, b2{true, "XXX"}, b3{true}, b4{false};
    DatDatei dat;
    std::map<size_t, uint8_t> schreiben;
    static constexpr int PROGRAMME[] = {0, 48, 336, 624, 640, 688, 800, 832, 848};
    std::map<int, FKT_Erzeuger> frueher;
};
}

TEST_F(ReglerModellTest, FactoryCreatesFunctionsByProgramNumber)
{
    struct Fall { int32_t p; bool programm; std::set<int> nummern; };
    const std::set<int> basis = {16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 32, 48, 49, 50};
    auto mit = [&](std::initializer_list<int> extra) { std::set<int> s = basis; s.insert(extra); return s; };
    const Fall faelle[] = {
        {0, true, mit({33})},
        {5, true, mit({33})},            // rounded to 0
        {-7, true, mit({33})},           // toward zero
        {48, true, mit({24})},
        {336, true, mit({24})},
        {624, true, mit({24})},
        {640, true, mit({33})},
        {688, true, {25, 26, 27, 28, 48, 49, 50}},
        {799, false, mit({})},           // 784: no class here, functions all the same
        {800, true, {21, 25, 26, 27, 28, 29, 30, 31, 32, 34, 48, 50}},
        {851, true, {21, 25, 26, 27, 28, 29, 30, 31, 32, 34, 48, 50}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.p);
        lade(142, f.p);
        ReglerModell_142 m(&dat, baeume, "Regler", 3);
        {
            hvtest::ExpectAssert erlaubt;
            m.set_FKT();
            EXPECT_EQ(erlaubt.seen(), f.programm ? 0 : 1);
        }
        EXPECT_EQ(m.get_Programmnummer(), f.p);
        ASSERT_EQ(m.get_Programm() != nullptr, f.programm);
        EXPECT_EQ(m.get_Problem(),
                  f.programm ? wxString() : wxString::Format(wxString::FromUTF8("Das Programm %d wird nicht unterstützt."), f.p));
        if (f.programm) {
            EXPECT_EQ(m.get_Programm()->get_Name(), wxString::Format("Programm %d", f.p));
            EXPECT_EQ(m.get_Programm()->get_Nummer(), 0);
        }
        std::set<int> da;
        for (int n = 16; n <= 50; ++n)
            if (m.get_Funktion(n)) {
                da.insert(n);
                EXPECT_EQ(m.get_Funktion(n)->get_Nummer(), n);
            }
        EXPECT_EQ(da, f.nummern);
    }
}

TEST_F(ReglerModellTest, ParametersAreReadFromTheirRecords)
{
    // Program record: parameters at 320: byte, signed word, unsigned dword.
    schreiben = {{320, 5}, {321, 0xFE}, {322, 0xFF}, {323, 1}, {324, 2}, {325, 3}, {326, 4},
                 // fixed function 28: parameter 0 at 4416 + 12 x 1024, parameter 1 behind it
                 {4416 + 12 * 1024, 200}, {4417 + 12 * 1024, 0x34}, {4418 + 12 * 1024, 0x12},
                 // timer (49): 2304 + 64
                 {2368, 9},
                 // input 2, output 6 (146) and external input 8, each at record + 64
                 {0x5D00 + 2 * 128 + 64, 21}, {0x6000 + 6 * 128 + 64, 22}, {0x64B0 + 8 * 80 + 64, 23}};
    lade(146, 16);
    frueher[16] = FKT_Klassen::finde(FKT_Klassen::PROGRAMM, 16);
    FKT_Registrierung<TestProgramm>(FKT_Klassen::PROGRAMM, {16});
    ReglerModell_146 m(&dat, baeume, "Regler", 3);
    ASSERT_TRUE(m.load_Modell());
    FKT_Klassen::registriere(FKT_Klassen::PROGRAMM, 16, frueher[16]);
    Vantrel_FKT* p = m.get_Programm();
    EXPECT_EQ(p->get_parameter_from_dat(0), 5);
    EXPECT_EQ(p->get_parameter_from_dat(1), -2);
    EXPECT_EQ(p->get_parameter_from_dat(2), 0x04030201);
    EXPECT_EQ(m.get_Funktion(28)->get_parameter_from_dat(0), 200);
    EXPECT_EQ(m.get_Funktion(28)->get_parameter_from_dat(1), 0x1234);
    EXPECT_EQ(m.get_Funktion(49)->get_parameter_from_dat(0), 9);
    EXPECT_EQ(m.get_Eingang(2)->get_parameter_from_dat(0), 21);
    EXPECT_EQ(m.get_Ausgang(6)->get_parameter_from_dat(0), 22);
    EXPECT_EQ(m.get_EXT_Eingang(8)->get_parameter_from_dat(0), 23);
    EXPECT_EQ(m.get_CAN_Knoten(), 17);
    EXPECT_EQ(TestProgramm::ausgewertet, 1);
    // Outputs from index 5 on form the upper group of type 146.
    EXPECT_FALSE(static_cast<TestOut*>(m.get_Ausgang(4))->obere_gruppe);
    EXPECT_TRUE(static_cast<TestOut*>(m.get_Ausgang(5))->obere_gruppe);
    EXPECT_EQ(m.get_Ausgang(7), nullptr);
    {
        hvtest::ExpectAssert erwartet;
        Vantrel_FKT basis(&m, 0);
        EXPECT_EQ(basis.get_parameter_from_dat(0), 0);
        EXPECT_TRUE(erwartet.last_message().Contains("get_parameter_from_dat"));
    }
}

TEST_F(ReglerModellTest, LoadRefusesNewVersionsAndMissingPrograms)
{
    lade(142, 0, 8);
    ReglerModell_142 m(&dat, baeume, "Regler", 3);
    EXPECT_FALSE(m.load_Funktionen());
    EXPECT_EQ(m.get_Programm(), nullptr);
    lade(142, 784, 7);
    ReglerModell_142 n(&dat, baeume, "Regler", 3);
    hvtest::ExpectAssert erwartet;
    EXPECT_FALSE(n.load_Funktionen());
    EXPECT_EQ(TestProgramm::ausgewertet, 0);
    EXPECT_NE(n.get_Funktion(28), nullptr);
}

TEST_F(ReglerModellTest, TreesGetActiveRecordsOnly)
{
    schreiben = {{320, 1}, {321, 0}, {322, 0}, {323, 7}, {0x5D00 + 6, 'T'}, {0x5D00 + 8, 'F'}, {0x5D00 + 4, 1}};
    lade(142, 0);
    ReglerModell_142 m(&dat, baeume, "Regler", 3);
    ASSERT_TRUE(m.load_Modell());
    // Names of the inputs come from their records (UTF-16LE at offset 6); a name
    // whose flag byte at offset 4 is 0 is translated.
    EXPECT_EQ(m.get_Eingang(0)->get_Name(), "TF");
    EXPECT_EQ(m.get_Eingang(1)->get_Name(), "");
    ASSERT_TRUE(m.add_to_Trees());
    for (Aufzeichnung* b : {&b0, &b2, &b3}) {
        const long regler = b->find("Regler");
        ASSERT_NE(regler, 0);
        const auto& r = b->item(regler);
        EXPECT_EQ(r.parent, Aufzeichnung::ROOT);
        EXPECT_EQ(r.image, 26);
        EXPECT_TRUE(r.bold);
        EXPECT_EQ(r.prototype.art, Wert_Vorlage::DATEI);
        EXPECT_EQ(b->child_texts(regler), (std::vector<wxString>{wxString::FromUTF8("Eingänge"), wxString::FromUTF8("EXT-Eingänge"),
                                                             "Funktionen", wxString::FromUTF8("Ausgänge")}));
        // The inputs have no active record: their nodes are removed again.
        EXPECT_TRUE(b->child_texts(b->find(wxString::FromUTF8("Eingänge"))).empty());
        // Program function: only the active records; the fixed functions have none
        // and their nodes are gone again.
        EXPECT_EQ(b->child_texts(b->find("Funktionen")), std::vector<wxString>{"Programm 0"});
        const long prog = b->find("Programm 0");
        EXPECT_EQ(b->child_texts(prog), (std::vector<wxString>{"Freigabe", "Zeit", "Status"}));
    }
    EXPECT_TRUE(b1.items().empty());
    EXPECT_TRUE(b4.items().empty());
    const auto& zeit = b2.item(b2.find("Zeit"));
    EXPECT_EQ(zeit.image, 5);
    EXPECT_EQ(zeit.prototype.baum, 2);
    EXPECT_EQ(zeit.prototype.text, "XXX");
    EXPECT_EQ(zeit.prototype.can_knoten, 17);
    EXPECT_EQ(zeit.prototype.can_index, 0x2812);
    EXPECT_EQ(zeit.prototype.can_subindex, 0);
    EXPECT_EQ(zeit.prototype.dat_numb, 3);
    EXPECT_EQ(zeit.prototype.dev_id, 142);
    EXPECT_EQ(zeit.prototype.fkt_id, -1);
    EXPECT_EQ(zeit.prototype.sperre, 10);
    EXPECT_EQ(zeit.prototype.bezeichnung, "Regler: Programm 0 Zeit");
    const auto& freigabe = b0.item(b0.find("Freigabe"));
    EXPECT_EQ(freigabe.image, 3);
    EXPECT_EQ(freigabe.prototype.sperre, 0);
    EXPECT_EQ(freigabe.prototype.text, "");
}

TEST_F(ReglerModellTest, LabelsDesignationsAndButtons)
{
    lade(142, 0);
    ReglerModell_142 m(&dat, baeume, "Regler", 4);
    Vantrel_FKT f(&m, 26);
    f.set_Name("Steuerausgang 1");
    FKT_Parameter p(0x2810, "Modus", "Sommer", 0x29);
    p.zusatztext = "HK1";
    EXPECT_EQ(Vantrel_FKT::get_Label(p), "Modus - Sommer");
    Wert_Vorlage v;
    EXPECT_FALSE(f.create_Wert_Objekt(p, 1, v));
    ASSERT_TRUE(f.create_Wert_Objekt(p, 3, v));
    EXPECT_EQ(v.bezeichnung, "Regler: Steuerausgang 1 HK1 Modus - Sommer");
    EXPECT_EQ(v.kurzbezeichnung, "Modus - Sommer");
    EXPECT_EQ(v.can_subindex, 26);
    struct Fall { int art; wxString text2; };
    const Fall faelle[] = {{3, "Regler: Steuerausgang 1 HK1 Modus - Sommer"}, {4, ""}, {1, "Sommer"}};
    for (const Fall& c : faelle) {
        ASSERT_TRUE(f.create_Button_Objekt(p, 0, c.art, v));
        EXPECT_EQ(v.art, Wert_Vorlage::KNOPF);
        EXPECT_EQ(v.knopfart, c.art);
        EXPECT_EQ(v.text, "Modus");
        EXPECT_EQ(v.text2, c.text2);
    }
    Baumfeld<Katalogitem> knoten = {b0.get_Root(), {}, b2.get_Root(), {}, b4.get_Root()};
    EXPECT_FALSE(f.add_parameter_button(p, knoten, 3));
    p.aktiv = true;
    EXPECT_TRUE(f.add_parameter_button(p, knoten, 3));
    ASSERT_EQ(b0.items().size(), 1u);
    EXPECT_EQ(b0.items()[0].image, 25);
    EXPECT_EQ(b2.items().size(), 1u);
    EXPECT_TRUE(b3.items().empty());  // no node in that tree
    EXPECT_TRUE(b4.items().empty());  // takes no functions
    EXPECT_TRUE(f.check_parametersize(12345));
    hvtest::ExpectAssert erwartet;
    EXPECT_FALSE(f.check_parametercount(1));
    EXPECT_TRUE(f.check_parametercount(0));
    EXPECT_EQ(erwartet.seen(), 1);
}

}  // namespace Vantrel_test
