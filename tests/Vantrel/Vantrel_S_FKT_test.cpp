/*
 * Checks the controller functions numbered 16 to 34: their record lists, what evaluation names and
 * marks, what reaches the trees and which data files are accepted. One table of expectations
 * describes the functions and drives the broad tests, while the narrower ones pick single numbers
 * and set bytes in the data image. A fixture test first calls lade() to fill the shared data file,
 * then modell() to build a model on it, and then either creates functions through their factories
 * or lets load_Funktionen() do so. The class table outlives a single test, so the fixture
 * registers what it needs and a snapshot member restores the table afterwards. What the registrars
 * themselves entered is recorded separately, before the first test runs.
 */
#include "Vantrel/Vantrel_S_FKT_Fest.h"
#include "Vantrel/ReglerModell.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatFixture.h"
#include "support/RecordingTree.h"
#include "support/fkt_registrations.h"
#include "support/test_catalog.h"
#include "support/wx_asserts.h"
#include <gtest/gtest.h>
#include <wx/translation.h>
#include <map>
#include <memory>
#include <set>

namespace Vantrel_S_FKT_test {

namespace {

// ---- what each fixed function must be ----

struct Erwartung
{
    int nummer;
    FKT_Erzeuger erzeuger;
    const char* name;        // after evaluation, without translations
    const char* saetze;      // item labels of the parameter records, '|' between them
    // One TYP for each label in saetze, in the same order. The low three bits give the width in
    // bytes and a clear bit 8 means signed: 0x2 is two bytes signed, 0xA two bytes unsigned, 0x29
    // one byte unsigned and 0x100C four bytes unsigned.
    std::vector<uint32_t> typen;
    // Guards the layout as a whole, because the records lie back to back without padding. For
    // function 16 the widths 1 + 4 + 4 + 2 + 2 give 13.
    int bytes;               // the widths added up
    const char* ergebnisse;  // names of the result records
    bool markiert;           // the evaluation offers records in the trees
};

// The address of the static factory, so table entries can be compared with what
// FKT_Klassen::finde() returns without creating an object.
template <class T>
constexpr FKT_Erzeuger erzeuger_von = &FKT_Registrierung<T>::erzeuge;

const char* const NACHLAUF =
    "Nachlaufzeit Ausgang 1|Nachlaufzeit Ausgang 2|Nachlaufzeit Ausgang 3|Nachlaufzeit Ausgang 4|"
    "Nachlaufzeit Ausgang 5|Nachlaufzeit Ausgang 6|Nachlaufzeit Ausgang 7|Blockadezeit Ausgang 1|"
    "Blockadezeit Ausgang 2|Blockadezeit Ausgang 3|Blockadezeit Ausgang 4|Blockadezeit Ausgang 5|"
    "Blockadezeit Ausgang 6|Blockadezeit Ausgang 7";
const char* const STEUER =
    "Funktion|Ausgänge für Freigabe|Absolutwertregelung - Modus|Absolutwertregelung - Sensoreingang|"
    "Absolutwertregelung - Sollwertauswahl|Absolutwertregelung - Sollwert|Absolutwertregelung - Offset VL-Solltemp|"
    "Differenzregelung - Modus|Differenzregelung - Sensoreingang (+)|Differenzregelung - Sensoreingang (-)|"
    "Differenzregelung - Sollwert Diff.|Ereignisregelung - Modus|Ereignisregelung - Aktivierungssensor|"
    "Ereignisregelung - Regelsensor|Ereignisregelung - Sollwert Ereignis|Ereignisregelung - Sollwert Regelung|"
    "Proportionalteil|Integralteil|Differenzialteil|Ausgabemodus|Minimale Stellgröße|Maximale Stellgröße|"
    "Regelverzögerung|Mindestabschaltzeit|Test-Stellgröße|Zeitstempel";
// The position in this list fixes the byte offset of a record in the block. Records 0 and 1 take
// four bytes each, so record 2 starts at 8; the further one-byte switches, records 4, 7 and 11,
// start at 13, 18 and 29. The tests that write control output values use exactly these offsets, so
// a changed width here moves them too.
const std::vector<uint32_t> STEUER_TYPEN = {0x4C, 0x100C, 0x29, 0x4C, 0x29, 0xA, 0x2, 0x29, 0x4C, 0x4C, 0xA, 0x29, 0x4C,
                                            0x4C, 0xA,    0xA,  0xA,  0xA,  0xA, 0x29, 0xA, 0xA, 0xA, 0xA, 0x20A, 0xC};
const char* const WMZ =
    "Freigabe|Sensor Vorlauf|Sensor Rücklauf|Volumenstromsensor|Volumenstrom fix|Zugeordnete Ausgänge|"
    "Frostschutzanteil|Kalibrierwert|Kilowattstunden|Leistung|Durchfluss|Differenz inkl. Kalibrierung";
// Entries 8 to 11 are signed four-byte values. Evaluation offers 8, 9 and 10 only, so entry 11
// counts towards the 39 bytes but never shows up as active.
const std::vector<uint32_t> WMZ_TYPEN = {0x29, 0x4C, 0x4C, 0x4C, 0xA, 0x100C, 0xA, 0x2, 0x4, 0x4, 0x4, 0x4};
const char* const UEBERTEMP = "Freigabe|Kollektorsensor|Betroffene Ausgänge|Einschaltschwelle|Abschaltschwelle";
const char* const START =
    "Freigabe|Kollektorsensor|Strahlungssensor|Strahlungsschwelle|Aktivierungs- Gradient|Überwachte Ausgänge|"
    "Spülausgänge|Pumpenlaufzeit|Intervallzeit|Zähler Startversuche";
const std::vector<uint32_t> START_TYPEN = {0x29, 0x4C, 0x4C, 0xA, 0xA, 0x100C, 0x100C, 0xA, 0xA, 0xC};
// The label "Modus HK-Regler" appears twice on purpose of the check: records 6 and 7 share the
// text and differ in their TYP, 0xCC and 0x4C. Only record 6 is offered in the trees, so a lookup
// by label alone cannot tell them apart.
const char* const MISCHER =
    "Regelungsart|Raumeinfluss|Einschalt- Überhöhung|Mischerlaufzeit|MW-Zeit Außentemp.|Akt. MW Außentemp.|"
    "Modus HK-Regler|Modus HK-Regler|Raumtemperatur Normalbetrieb|Raumtemperatur Absenkbetrieb|Party bis|"
    "Urlaub/Feiertag bis|Frostschutzbed. - T.Außen Frost.|Frostschutzbed. - T.Vorlauf Ist <|"
    "Frostschutzbed. - T.Raum Frost.|Vorlauftemperatur - T.Vorlauf Min|Vorlauftemperatur - T.Vorlauf Max|"
    "Regelgeschw.|Zeitprog. Sollwerte|Heizkurve|VL-Solltemp. bei +10°C|VL-Solltemp. bei -20°C|Steilheit|"
    "Fixwertregelung - Vorlauftemp. Absenkb.|Fixwertregelung - Vorlauftemp. Normalb.|Raumsensor vorh.|"
    "Außensensor vorh.|Mindestlaufz. Kessel|Frostschutz Kessel - Aus|Frostschutz Kessel - Ein|"
    "Raumtemp. Abschaltung - Freigabe|Raumtemp. Abschaltung - Diff. Aus|Raumtemp. Abschaltung - Diff. Ein|"
    "VL-Solltemp. Abschaltung - Freigabe|VL-Solltemp. Abschaltung - Diff. Aus|"
    "VL-Solltemp. Abschaltung - Diff. Ein|AT Abschaltung - Freigabe|AT Abschaltung - Aus|AT Abschaltung - Ein|"
    "AT Abschaltung Absenkbetrieb - Freigabe|AT Abschaltung Absenkbetrieb - Aus|AT Abschaltung Absenkbetrieb - Ein|"
    "Übertemperatur- Funktion - Freigabe|Übertemperatur- Funktion - Aus|Übertemperatur- Funktion - Ein|"
    "Mischerverhalten";
// The widths put the one-byte switches 25, 30, 33, 36 and 39 at the offsets 57, 65, 70, 75 and 80,
// and the group 42 to 44 at 85, 89 and 91. The mixer test writes to these offsets by number, so
// both places must change together.
const std::vector<uint32_t> MISCHER_TYPEN = {
    0x29, 0xA, 0xA, 0xA, 0xA, 0x2,  0xCC, 0x4C, 0x4,  0x4, 0xA, 0xC, 0x2, 0x2, 0x2, 0x2,  0x2, 0xA, 0x29, 0x29, 0x2, 0x2, 0x2,
    0x2,  0x2, 0x29, 0x29, 0x2, 0x2, 0x2,  0x29, 0x2,  0x2, 0x29, 0x2, 0x2, 0x29, 0x2, 0x2, 0x29, 0x2, 0x2, 0x4C, 0x2, 0x2, 0x29};
const char* const MISCHER_ERG =
    "VL-Solltemp.|Anf. Solltemp.|Mindestemperatur HK-Pumpenfreigabe|T.Raum < Soll|T.Raum < Soll (Absenk)|"
    "T.Vorlauf Soll > Min|T.Außen < Max|T.Außen < Max (Absenk)|Restlaufzeitzähler|T.Vorlauf Min wirksam|"
    "T.Vorlauf Max wirksam|Übertemperatur- Funktion wirksam|Frostschutz|Status HK-Regler|Anforderung Warmwasser|"
    "Effektive Raumsolltemperatur";

const std::vector<Erwartung>& erwartungen()
{
    // Built on the first call, from copies of the type lists above. Those lists are
    // namespace-scope objects, so the first call has to come after their initialisation, which
    // holds when it is made from a running test.
    static const std::vector<Erwartung> e = {
        {16, erzeuger_von<Vantrel_S_FKT_Uebertemp___Begr__1>, "Übertemp.- Begr. 1", UEBERTEMP,
         {0x29, 0x4C, 0x100C, 0xA, 0xA}, 13, "", false},
        {17, erzeuger_von<Vantrel_S_FKT_Uebertemp___Begr__2>, "Übertemp.- Begr. 2", UEBERTEMP,
         {0x29, 0x4C, 0x100C, 0xA, 0xA}, 13, "", false},
        {18, erzeuger_von<Vantrel_S_FKT_Frostschutz_1>, "Frostschutz 1", UEBERTEMP, {0x29, 0x4C, 0x100C, 0x2, 0x2}, 13, "",
         false},
        {19, erzeuger_von<Vantrel_S_FKT_Frostschutz_2>, "Frostschutz 2", UEBERTEMP, {0x29, 0x4C, 0x100C, 0x2, 0x2}, 13, "",
         false},
        {20, erzeuger_von<Vantrel_S_FKT_Kuehlfunktion>, "Kühlfunktion",
         "Freigabe|Überwachter Sensor|Maximalwert|Beginn|Ende|Betroffene Ausgänge|Drehzahlstufe",
         {0x29, 0x4C, 0xA, 0xA, 0xA, 0x100C, 0xA}, 17, "", false},
        {21, erzeuger_von<Vantrel_S_FKT_Blockierschutz>, "Blockierschutz",
         "Freigabe|Intervallzeit|Startzeit|Pumpenlaufzeit|Betroffene Ausgänge|Zeitstempel",
         {0x29, 0x9, 0xA, 0x9, 0x100C, 0xC}, 13, "", false},
        {22, erzeuger_von<Vantrel_S_FKT_Startfunktion_1>, "Startfunktion 1", START, START_TYPEN, 29, "", false},
        {23, erzeuger_von<Vantrel_S_FKT_Startfunktion_2>, "Startfunktion 2", START, START_TYPEN, 29, "", false},
        {24, erzeuger_von<Vantrel_S_FKT_Solarvorrang>, "Solarvorrang",
         "Strahlungssensor|Strahlungsschwelle|Spülausgänge|Wartezeit|Pumpenlaufzeit|Spülzeit",
         {0x4C, 0xA, 0x100C, 0xA, 0xA, 0xA}, 16, "", false},
        {25, erzeuger_von<Vantrel_S_FKT_Nachlaufzeit>, "Nachlaufzeit", NACHLAUF, std::vector<uint32_t>(14, 0xA), 28, "",
         false},
        {26, erzeuger_von<Vantrel_S_FKT_Steuerausgang_1>, "Steuerausgang 1", STEUER, STEUER_TYPEN, 63, "", true},
        {27, erzeuger_von<Vantrel_S_FKT_Steuerausgang_2>, "Steuerausgang 2", STEUER, STEUER_TYPEN, 63, "", true},
        {28, erzeuger_von<Vantrel_S_FKT_Fkt_Kontrolle>, "Fkt-Kontrolle",
         "Funktionskontrolle|Zirkulationskontr.|Zirkulationsk. 1|Sensoreingang (+)|Sensoreingang (-)|Zirkulationsk. 2|"
         "Sensoreingang (+)|Sensoreingang (-)|Zirkulationsk. 3|Sensoreingang (+)|Sensoreingang (-)|Knoten 1-31|"
         "Knoten 32-62",
         {0x29, 0x29, 0x100C, 0x4C, 0x4C, 0x100C, 0x4C, 0x4C, 0x100C, 0x4C, 0x4C, 0x100C, 0x100C}, 46,
         "S1|S2|S3|S4|S5|S6|Ext. 1|Ext. 2|Ext. 3|Ext. 4|Ext. 5|Ext. 6|Ext. 7|Ext. 8|Ext. 9|Zirkulation 1|"
         "Zirkulation 2|Zirkulation 3|Übert.-Absch. 1|Übert.-Absch. 2|Legionellensch.|Drain-Back Err.|Fehler",
         false},
        {29, erzeuger_von<Vantrel_S_FKT_Waermemengenz__1>, "Wärmemengenz. 1", WMZ, WMZ_TYPEN, 39, "", true},
        {30, erzeuger_von<Vantrel_S_FKT_Waermemengenz__2>, "Wärmemengenz. 2", WMZ, WMZ_TYPEN, 39, "", true},
        {31, erzeuger_von<Vantrel_S_FKT_Waermemengenz__3>, "Wärmemengenz. 3", WMZ, WMZ_TYPEN, 39, "", true},
        {32, erzeuger_von<Vantrel_S_FKT_Legionellensch_>, "Legionellensch.",
         "Freigabe|Intervallzeit|Überwachter Sensor|Temperaturschwelle|Betroffene Ausgänge|Haltezeit|Startzeit|"
         "Zeitstempel|Anforderung Erzeuger|Sensor Erzeuger|Ausgänge Erzeuger|Erzeuger Max - Ein|Erzeuger Max - Aus",
         {0x29, 0x9, 0x4C, 0xA, 0x100C, 0x9, 0xA, 0xC, 0x29, 0x4C, 0x100C, 0x2, 0x2}, 32, "", false},
        {33, erzeuger_von<Vantrel_S_FKT_Drain_Back>, "Drain-Back",
         "Freigabe|Strahlungssensor|Strahlungsschwelle|Ausgang Füllung|Füllzeit|Stabilisierungsz.|Blockierzeit|"
         "Sensor Wassermangel|Mindestdurchfluss Wassermangel|Startversuche",
         {0x29, 0x4C, 0xA, 0x100C, 0xA, 0xA, 0xA, 0x4C, 0xA, 0xC}, 27, "", false},
        {34, erzeuger_von<Vantrel_S_FKT_Mischer>, "Mischer", MISCHER, MISCHER_TYPEN, 94, MISCHER_ERG, true},
    };
    return e;
}

std::vector<wxString> teile(const char* utf8)
{
    // Splits at '|' and keeps empty parts between two bars. An empty string gives no parts at all
    // instead of one empty part, which is what functions without result records need: their
    // expected count is 0.
    std::vector<wxString> v;
    const wxString s = wxString::FromUTF8(utf8);
    if (s.empty())
        return v;
    size_t anfang = 0;
    // Runs one step past the last character so that the final part, which has no bar after it, is
    // stored as well. For "A|B" the bar at 1 stores "A" and sets anfang to 2; at i = 3, the
    // length, "B" is stored.
    for (size_t i = 0; i <= s.length(); ++i)
        if (i == s.length() || s[i] == '|') {
            v.push_back(s.Mid(anfang, i - anfang));
            anfang = i + 1;
        }
    return v;
}

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

// Lines joined for a readable comparison.
std::string text(const std::vector<wxString>& zeilen)
{
    // Every line gets a newline, the last one too, because the result is compared as a whole with
    // the outline of a tree.
    std::string s;
    for (const wxString& z : zeilen)
        s += std::string(z.utf8_str()) + "\n";
    return s;
}

// Start of the parameters of fixed function n in the image (both fixed layouts).
int block(int n) { return 4416 + (n - 16) * 1024; }

// Which classes the library's registrars put into the table, seen before any test
// could change it.
std::map<int, FKT_Erzeuger>& registriert_beim_start()
{
    // A function-local static exists from its first use on, so access does not depend on the order
    // in which namespace-scope objects are initialised.
    static std::map<int, FKT_Erzeuger> m;
    return m;
}
class RegistrierungenMerken : public ::testing::Environment
{
public:
    // GoogleTest calls this after static initialisation and before the first test. Reading the
    // table earlier, from a static object, could miss registrars in other translation units that
    // have not run yet.
    void SetUp() override
    {
        for (int n = 16; n <= 34; ++n)
            registriert_beim_start()[n] = FKT_Klassen::finde(FKT_Klassen::FUNKTION, n);
    }
};
::testing::Environment* const merken = ::testing::AddGlobalTestEnvironment(new RegistrierungenMerken);

// A program function without records: its node leaves the trees again.
class LeeresProgramm : public Vantrel_F_FKT
{
public:
    using Vantrel_F_FKT::Vantrel_F_FKT;
};

// Members are constructed before SetUp() runs, so the snapshot is taken before the registrations
// below change the table. The trees and the data file are members as well, which keeps them alive
// for the models that point to them during a test.
class FesteFunktionen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The real fixed functions (whatever earlier tests left registered), no
        // time functions, and an empty program class for every program number.
        for (const Erwartung& e : erwartungen())
            FKT_Klassen::registriere(FKT_Klassen::FUNKTION, e.nummer, e.erzeuger);
        // Removes the time functions, so that load_Funktionen() and the expected tree outlines
        // deal with the fixed functions alone.
        hvtest::RegistrationSnapshot::remove_functions(48, 50);
        for (int p = 0; p <= 1024; p += 16)
            FKT_Klassen::registriere(FKT_Klassen::PROGRAMM, p, erzeuger_von<LeeresProgramm>);
    }

    // A data file from the fixture maker: controller type, program number, CAN node
    // 17 and the further lines.
    void lade(int geraet, long programm, const wxString& zeilen = wxString(), int version = 7)
    {
        // The CAN node byte lies at a different address for each controller type: 25264 for 142
        // and 25520 for 146. The caller's lines follow the standard ones and can therefore set
        // further bytes of the image.
        const wxString text = wxString::Format("device %d\nversion %d\nu32 256 %ld\nu8 %d 17\n", geraet, version,
                                               programm, geraet == 142 ? 25264 : 25520) +
                              zeilen;
        DatFixture f;
        wxString fehler;
        // The ASSERT macros return from the enclosing function, which is why this helper is void
        // and hands its result over in dat.
        ASSERT_TRUE(lese_DatFixture(text, f, fehler)) << fehler;
        const std::vector<uint8_t> bytes = erzeuge_dat(f.dat);
        ASSERT_TRUE(dat.load_dat_Puffer(bytes.data(), bytes.size(), "/daten/Regler.dat"));
    }
    std::unique_ptr<ReglerModell> modell(int geraet = 142)
    {
        // Only 146 selects the other model; any other number gives the 142 model. The number must
        // match the one passed to lade(), since the model is built on the shared dat. The final 3
        // is the file number that turns up again as dat_numb in the value templates.
        if (geraet == 146)
            return std::make_unique<ReglerModell_146>(&dat, baeume, "Regler", 3);
        return std::make_unique<ReglerModell_142>(&dat, baeume, "Regler", 3);
    }
    // Gives the indexes of the active records in ascending order, so the result can be compared
    // directly with a written list. An empty list means nothing is offered.
    static std::vector<int> aktive(const FKT_ParameterArray& a)
    {
        std::vector<int> v;
        for (size_t i = 0; i < a.GetCount(); ++i)
            if (a[i].aktiv)
                v.push_back(static_cast<int>(i));
        return v;
    }
    // Collects the records whose wert_parameter is false. This is independent of being active: in
    // some programs the mixer has a read-only record, number 5, that is not offered.
    static std::vector<int> nur_lesen(const FKT_ParameterArray& a)
    {
        std::vector<int> v;
        for (size_t i = 0; i < a.GetCount(); ++i)
            if (!a[i].wert_parameter)
                v.push_back(static_cast<int>(i));
        return v;
    }

    // Fresh, empty trees: 0, 2 and 3 take function items, 1 and 4 do not; 2 is
    // the interface device's tree, whose values carry a sample text.
    void neue_Baeume()
    {
        // The tree objects are overwritten in place, so the pointers held in baeume stay valid.
        b0 = b3 = hvtest::RecordingTree(true);
        b2 = hvtest::RecordingTree(true, "XXX");
        b1 = b4 = hvtest::RecordingTree(false);
    }
    static std::string utf8(const wxString& s) { return std::string(s.utf8_str()); }

    hvtest::RecordingTree b0{true}, b1{false}, b2{true, "XXX"}, b3{true}, b4{false};
    Baumfeld<ReglerBaum*> baeume = {&b0, &b1, &b2, &b3, &b4};
    DatDatei dat;
    hvtest::RegistrationSnapshot sicherung;  // puts the class table back after each test
};

}  // namespace

// Compares against the table as recorded at program start. The live table would prove nothing,
// because the fixture of the other tests registers the same factories itself. A number without a
// registration shows up as a null pointer and fails the comparison.
TEST(FesteFunktionenTabelle, RegistrarsCoverNumbers16To34)
{
    for (const Erwartung& e : erwartungen())
        EXPECT_EQ(registriert_beim_start()[e.nummer], e.erzeuger) << e.nummer;
    // 34 - 16 + 1 = 19. The loop alone would not notice an expectation that was dropped from the
    // table.
    EXPECT_EQ(erwartungen().size(), 19u);
}

TEST_F(FesteFunktionen, RecordListsGiveOrderWidthSignAndObjectIndex)
{
    // Every parameter block holds the bytes 0x80, 0x81, 0x82, ...: a value read from
    // it shows its offset, its width and its sign.
    wxString muster;
    for (const Erwartung& e : erwartungen()) {
        muster += wxString::Format("bytes %d", block(e.nummer));
        // The bytes run from 0x80 to 0xE3. 100 of them cover the longest block, the 94 bytes of
        // the mixer, and the top bit is set in all of them, so a signed read of one or two bytes
        // always gives a negative number and cannot be mistaken for an unsigned one.
        for (int j = 0; j < 100; ++j)
            muster += wxString::Format(" %02x", 0x80 + j);
        muster += "\n";
    }
    for (int geraet : {142, 146}) {
        lade(geraet, 0, muster);
        auto m = modell(geraet);
        for (const Erwartung& e : erwartungen()) {
            SCOPED_TRACE(wxString::Format("device %d, function %d", geraet, e.nummer).ToStdString());
            std::unique_ptr<Vantrel_FKT> f(e.erzeuger(m.get(), e.nummer));
            ASSERT_NE(dynamic_cast<Vantrel_S_FKT*>(f.get()), nullptr);
            EXPECT_EQ(f->get_Nummer(), e.nummer);
            EXPECT_EQ(f->get_Owner(), m.get());
            // Straight after creation there is no name yet; only evaluate_parameter() sets it. The
            // record lists, on the other hand, are complete from the start.
            EXPECT_EQ(f->get_Name(), "");
            EXPECT_EQ(f->fkt_id, -1);
            EXPECT_EQ(f->fkt_typ, -1);
            EXPECT_EQ(f->werte.GetCount(), 0u);

            const std::vector<wxString> labels = teile(e.saetze);
            ASSERT_EQ(f->parameter.GetCount(), labels.size());
            ASSERT_EQ(e.typen.size(), labels.size());
            int offset = 0;
            for (size_t i = 0; i < labels.size(); ++i) {
                const FKT_Parameter& p = f->parameter[i];
                // Parameter ids count up by one from 0x2810, so record 10 has 0x281A. The same
                // number is the CAN index that the value objects in the trees are bound to.
                EXPECT_EQ(p.id, 0x2810u + i) << i;
                EXPECT_EQ(Vantrel_FKT::get_Label(p), labels[i]) << i;
                EXPECT_EQ(p.TYP, e.typen[i]) << i;
                EXPECT_TRUE(p.wert_parameter) << i;
                EXPECT_FALSE(p.aktiv) << i;
                EXPECT_FALSE(p.zweites_flag) << i;
                EXPECT_EQ(p.zusatztext, "") << i;
                // Width and sign from the TYP, value from the running offset.
                const int breite = static_cast<int>(e.typen[i] & 7);
                const bool vorzeichen = (e.typen[i] & 8) == 0;
                uint32_t roh = 0;
                // Puts the bytes together with the lowest first. In function 18 the records before
                // number 3 take 1 + 4 + 4 bytes, so it reads 0x89 and 0x8A and gives 0x8A89; its
                // TYP 0x2 is signed, which makes -30071. The same bytes in function 16 have TYP
                // 0xA and give 35465.
                for (int b = 0; b < breite; ++b)
                    roh |= static_cast<uint32_t>(0x80 + offset + b) << (8 * b);
                // The getter returns a 32-bit signed number, so a four-byte record looks the same
                // here whether its TYP is signed or not. Only the narrower widths need the sign
                // extension below.
                int32_t wert = static_cast<int32_t>(roh);
                if (vorzeichen && breite == 1)
                    wert = static_cast<int8_t>(roh);
                if (vorzeichen && breite == 2)
                    wert = static_cast<int16_t>(roh);
                EXPECT_EQ(f->get_parameter_from_dat(static_cast<unsigned>(i)), wert) << i;
                offset += breite;
            }
            EXPECT_EQ(offset, e.bytes);

            const std::vector<wxString> ergebnisse = teile(e.ergebnisse);
            ASSERT_EQ(f->ergebnisse.GetCount(), ergebnisse.size());
            for (size_t k = 0; k < ergebnisse.size(); ++k) {
                const FKT_Parameter& r = f->ergebnisse[k];
                // Result ids go up in steps of two from 0x2D01, so they are all odd: the third
                // record, k = 2, has 0x2D05.
                EXPECT_EQ(r.id, 0x2D01u + 2 * k) << k;
                EXPECT_EQ(r.name, ergebnisse[k]) << k;
                EXPECT_EQ(r.text, "") << k;
                EXPECT_EQ(r.TYP, 0u) << k;
                EXPECT_TRUE(r.wert_parameter) << k;
                EXPECT_FALSE(r.aktiv) << k;
            }
            // Beyond the list: the record array's assertion and 0.
            hvtest::ExpectAssert erwartet;
            // The index equals the record count and is thus the first one past the end.
            EXPECT_EQ(f->get_parameter_from_dat(static_cast<unsigned>(labels.size())), 0);
            EXPECT_TRUE(erwartet.last_message().Contains("idx < m_size"));
        }
    }
}

TEST_F(FesteFunktionen, EvaluationNamesEveryFunctionAndOnlyThreeKindsMark)
{
    // Whatever the records hold (all 0 or all 0xFF): the same names, and no active or
    // read-only record in the functions that mark nothing.
    for (const char* fuellung : {"", "fill 4352 20480 255\n"}) {
        lade(142, 800, fuellung);
        auto m = modell();
        m->set_FKT();
        for (const Erwartung& e : erwartungen()) {
            SCOPED_TRACE(e.nummer);
            std::unique_ptr<Vantrel_FKT> f(e.erzeuger(m.get(), e.nummer));
            EXPECT_TRUE(f->evaluate_parameter());
            EXPECT_EQ(f->get_Name(), U(e.name));
            // A second evaluation of the same object must be harmless. Names that end in a number,
            // such as "Frostschutz 1", would otherwise show a repeated suffix.
            EXPECT_TRUE(f->evaluate_parameter());
            EXPECT_EQ(f->get_Name(), U(e.name));  // replaced, not extended
            // The control outputs, heat meters and mixer are left out here because their marks
            // depend on values or program; they have tests of their own.
            if (!e.markiert) {
                EXPECT_EQ(aktive(f->parameter), std::vector<int>{});
                EXPECT_EQ(nur_lesen(f->parameter), std::vector<int>{});
                EXPECT_EQ(aktive(f->ergebnisse), std::vector<int>{});
            }
        }
    }
}

TEST_F(FesteFunktionen, WrongRecordCountFailsWithoutName)
{
    lade(142, 800);
    auto m = modell();
    m->set_FKT();
    for (const Erwartung& e : erwartungen()) {
        SCOPED_TRACE(e.nummer);
        std::unique_ptr<Vantrel_FKT> f(e.erzeuger(m.get(), e.nummer));
        // One record more than the class expects makes the count check fail. It reports one
        // assertion and stops the evaluation before a name is set or a record is marked.
        f->parameter.Add(FKT_Parameter(0x2900, "X", "", 0x9));
        hvtest::ExpectAssert erwartet;
        EXPECT_FALSE(f->evaluate_parameter());
        EXPECT_EQ(erwartet.seen(), 1);
        EXPECT_TRUE(erwartet.last_message().Contains("check_parametercount"));
        EXPECT_EQ(f->get_Name(), "");
        EXPECT_EQ(aktive(f->parameter), std::vector<int>{});
        EXPECT_EQ(aktive(f->ergebnisse), std::vector<int>{});
    }
    // Result records that went missing are not addressed.
    for (int n : {28, 34}) {
        std::unique_ptr<Vantrel_FKT> f(FKT_Klassen::finde(FKT_Klassen::FUNKTION, n)(m.get(), n));
        // With a single result record left, evaluation still succeeds and adds none. It marks that
        // record read-only in both functions, but only the mixer, 34, also makes it active.
        f->ergebnisse.Clear();
        f->ergebnisse.Add(FKT_Parameter(0x2D01, "R", "", 0));
        EXPECT_TRUE(f->evaluate_parameter());
        EXPECT_EQ(f->ergebnisse.GetCount(), 1u);
        EXPECT_EQ(f->ergebnisse[0].aktiv, n == 34);
        EXPECT_FALSE(f->ergebnisse[0].wert_parameter);
    }
}

TEST_F(FesteFunktionen, FunctionCheckKeepsItsResultsOut)
{
    // 16704 is block(28): 4416 + 12 * 1024. The 48 bytes cover the whole block of 46 bytes.
    lade(146, 0, "fill 16704 48 255\n");  // its own parameter block
    auto m = modell(146);
    std::unique_ptr<Vantrel_FKT> f(FKT_Klassen::finde(FKT_Klassen::FUNKTION, 28)(m.get(), 28));
    // Set by hand to show that evaluation writes the flag for every result and does not rely on
    // the state after construction.
    f->ergebnisse[3].aktiv = true;  // cleared by the evaluation
    ASSERT_TRUE(f->evaluate_parameter());
    EXPECT_EQ(aktive(f->ergebnisse), std::vector<int>{});
    EXPECT_EQ(nur_lesen(f->ergebnisse).size(), 23u);
    EXPECT_EQ(aktive(f->parameter), std::vector<int>{});
    EXPECT_EQ(nur_lesen(f->parameter), std::vector<int>{});
    // Record 0 is one unsigned byte, so 0xFF reads as 255 and not as -1. The blocks of the
    // neighbouring functions are not filled, so the value also proves that the right block was
    // read.
    EXPECT_EQ(f->get_parameter_from_dat(0), 255);  // record of function 28 in the image
}

TEST_F(FesteFunktionen, HeatMetersOfferEnergyPowerAndFlowReadOnly)
{
    lade(142, 0);
    auto m = modell();
    for (int n : {29, 30, 31}) {
        std::unique_ptr<Vantrel_FKT> f(FKT_Klassen::finde(FKT_Klassen::FUNKTION, n)(m.get(), n));
        ASSERT_TRUE(f->evaluate_parameter());
        // Active and read-only are the same three records: the values are shown but cannot be
        // changed. Record 11, the difference, stays out although it has the same TYP.
        EXPECT_EQ(aktive(f->parameter), (std::vector<int>{8, 9, 10}));
        EXPECT_EQ(nur_lesen(f->parameter), (std::vector<int>{8, 9, 10}));
        EXPECT_EQ(f->get_Name(), wxString::Format(U("Wärmemengenz. %d"), n - 28));
    }
}

TEST_F(FesteFunktionen, ControlOutputsOfferTheSetpointsOfSwitchedOnControls)
{
    struct Fall
    {
        long funktion;
        int absolut, auswahl, differenz, ereignis;
        std::vector<int> aktiv;
    };
    // The function value must be 2 or 3, or nothing is offered. Record 4 then needs a switched-on
    // absolute control and a selection of 0; record 10 needs the difference control, and records
    // 14 and 15 the event control. A control counts as on for any value other than 0, which the
    // cases with 7, 128, 200 and 255 show.
    const Fall faelle[] = {
        {0, 1, 0, 1, 1, {}},
        {1, 1, 0, 1, 1, {}},
        {4, 1, 0, 1, 1, {}},
        {0x1000002, 1, 0, 1, 1, {}},  // compared as 32 bits
        {2, 0, 0, 0, 0, {}},
        {3, 1, 0, 0, 0, {4}},
        {3, 1, 1, 0, 0, {}},
        {3, 0, 0, 0, 0, {}},
        {2, 0, 0, 255, 0, {10}},
        {3, 0, 0, 1, 0, {10}},
        {2, 0, 0, 0, 7, {14, 15}},
        {2, 1, 0, 1, 1, {4, 10, 14, 15}},
        {3, 200, 0, 9, 128, {4, 10, 14, 15}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.funktion * 1000 + c.absolut);
        wxString zeilen;
        // Both control outputs get the same values, each in its own block, so one expected list
        // serves both.
        for (int n : {26, 27})
            zeilen += wxString::Format("u32 %d %ld\nu8 %d %d\nu8 %d %d\nu8 %d %d\nu8 %d %d\n", block(n), c.funktion,
                                       block(n) + 8, c.absolut, block(n) + 13, c.auswahl, block(n) + 18, c.differenz,
                                       block(n) + 29, c.ereignis);
        lade(142, 0, zeilen);
        auto m = modell();
        for (int n : {26, 27}) {
            std::unique_ptr<Vantrel_FKT> f(FKT_Klassen::finde(FKT_Klassen::FUNKTION, n)(m.get(), n));
            ASSERT_TRUE(f->evaluate_parameter());
            EXPECT_EQ(aktive(f->parameter), c.aktiv) << n;
            EXPECT_EQ(nur_lesen(f->parameter), std::vector<int>{}) << n;
        }
    }
}

TEST_F(FesteFunktionen, MixerOffersByProgramClassAndSwitchValues)
{
    // The list for the programs 816 to 831 and 976 to 991, tested at both ends of each range. The
    // switch values have no influence there: 816 with all of them at 1 and 976 with all of them at
    // 0 give the same list.
    const std::vector<int> reduziert = {15, 16, 20, 21, 22, 23, 24};
    const std::vector<int> voll_basis = {0, 1, 6, 8, 9, 10, 11, 15, 16, 20, 21, 22, 23, 24};
    // Adds the records a case expects on top of the basic list. The set keeps the indexes sorted,
    // as aktive() returns them.
    auto mit = [&](std::initializer_list<int> extra) {
        std::set<int> s(voll_basis.begin(), voll_basis.end());
        s.insert(extra);
        return std::vector<int>(s.begin(), s.end());
    };
    struct Fall
    {
        long programm;
        int v25, v30, v33, v36, v39;
        std::vector<int> aktiv;
    };
    // Outside the two reduced ranges, records 33, 36 and 39 are always offered, and a value other
    // than 0 in one of them adds the two records after it. Record 30 depends on record 25 being
    // exactly 1: in program 832 the value 2 hides the group 30 to 32 although switch 30 is set. In
    // program 975 record 30 appears alone, because its own value is 0.
    const Fall faelle[] = {
        {816, 1, 1, 1, 1, 1, reduziert},
        {831, 1, 1, 1, 1, 1, reduziert},
        {976, 0, 0, 0, 0, 0, reduziert},
        {991, 1, 1, 1, 1, 1, reduziert},
        {800, 1, 1, 1, 1, 1, mit({30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41})},
        {815, 0, 0, 0, 0, 0, mit({33, 36, 39})},
        {832, 2, 1, 0, 0, 0, mit({33, 36, 39})},
        {975, 1, 0, 0, 0, 0, mit({30, 33, 36, 39})},
        {992, 0, 0, 1, 0, 1, mit({33, 34, 35, 36, 39, 40, 41})},
        {1024, 0, 0, 0, 5, 0, mit({33, 36, 37, 38, 39})},
    };
    const int b = block(34);
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.programm);
        // The over-temperature group (42 to 44) holds values, but stays hidden.
        lade(142, c.programm,
             wxString::Format("u8 %d %d\nu8 %d %d\nu8 %d %d\nu8 %d %d\nu8 %d %d\nu32 %d 1\ns16 %d -3\n", b + 57, c.v25,
                              b + 65, c.v30, b + 70, c.v33, b + 75, c.v36, b + 80, c.v39, b + 85, b + 89));
        auto m = modell();
        ASSERT_TRUE(m->load_Funktionen());
        const Vantrel_FKT* f = m->get_Funktion(34);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->get_Name(), "Mischer");
        EXPECT_EQ(aktive(f->parameter), c.aktiv);
        // Record 5 is read-only in the full programs without being offered, so it is missing from
        // the active list. In the reduced programs no parameter is read-only.
        EXPECT_EQ(nur_lesen(f->parameter), c.aktiv == reduziert ? std::vector<int>{} : std::vector<int>{5});
        // The offered results do not depend on the program class. The records 2, 8, 9 and 10 stay
        // hidden, while all 16 are read-only.
        EXPECT_EQ(aktive(f->ergebnisse), (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15}));
        EXPECT_EQ(nur_lesen(f->ergebnisse).size(), 16u);
    }
}

TEST_F(FesteFunktionen, TreesShowHeatMetersControlOutputsAndMixerOnly)
{
    // The number in brackets is the image of the item: 5 for a read-only value and 3 for one that
    // can be changed, as the test of the value objects confirms.
    auto waermemengen = [](std::vector<wxString>& z) {
        for (int i = 1; i <= 3; ++i)
            for (const char* s : {"  Wärmemengenz. %d [17]", "    Kilowattstunden [5]", "    Leistung [5]",
                                  "    Durchfluss [5]"})
                z.push_back(wxString::Format(U(s), i));
    };
    // Function 2 with all three controls on. The selection byte at offset 13 is not written and
    // stays 0, so record 4 is offered along with 10, 14 and 15.
    const wxString steuer1 = wxString::Format("u32 %d 2\nu8 %d 1\nu8 %d 1\nu8 %d 1\n", block(26), block(26) + 8,
                                              block(26) + 18, block(26) + 29);
    struct Fall
    {
        long programm;
        wxString zeilen;
        std::vector<wxString> erwartet;
    };
    std::vector<Fall> faelle;
    {
        // Program 0, control output 1 switched on (control output 2 reads its own
        // record, which is empty).
        std::vector<wxString> z = {"Funktionen [17] *", "  Steuerausgang 1 [17]",
                                   "    Absolutwertregelung - Sollwertauswahl [3]",
                                   "    Differenzregelung - Sollwert Diff. [3]",
                                   "    Ereignisregelung - Sollwert Ereignis [3]",
                                   "    Ereignisregelung - Sollwert Regelung [3]"};
        waermemengen(z);
        faelle.push_back({0, steuer1, z});
    }
    // Program 688: no heat meters; control outputs without a function: nothing.
    faelle.push_back({688, "", {"Funktionen [17] *"}});
    // The same range as 688, but with control output 1 set. The heat meters stay away while the
    // control output appears, so the program number rules out the one and not the other.
    faelle.push_back({703, steuer1, {"Funktionen [17] *", "  Steuerausgang 1 [17]",
                                     "    Absolutwertregelung - Sollwertauswahl [3]",
                                     "    Differenzregelung - Sollwert Diff. [3]",
                                     "    Ereignisregelung - Sollwert Ereignis [3]",
                                     "    Ereignisregelung - Sollwert Regelung [3]"}});
    {
        // All switches of the mixer are 0 here. It therefore shows the basic list and the records
        // 33, 36 and 39, followed by the twelve offered results. The control outputs have the
        // function value 0 and leave no node behind.
        std::vector<wxString> z = {"Funktionen [17] *"};
        waermemengen(z);
        for (const char* s :
             {"  Mischer [17]", "    Regelungsart [3]", "    Raumeinfluss [3]", "    Modus HK-Regler [3]",
              "    Raumtemperatur Normalbetrieb [3]", "    Raumtemperatur Absenkbetrieb [3]", "    Party bis [3]",
              "    Urlaub/Feiertag bis [3]", "    Vorlauftemperatur - T.Vorlauf Min [3]",
              "    Vorlauftemperatur - T.Vorlauf Max [3]", "    VL-Solltemp. bei +10°C [3]",
              "    VL-Solltemp. bei -20°C [3]", "    Steilheit [3]", "    Fixwertregelung - Vorlauftemp. Absenkb. [3]",
              "    Fixwertregelung - Vorlauftemp. Normalb. [3]", "    VL-Solltemp. Abschaltung - Freigabe [3]",
              "    AT Abschaltung - Freigabe [3]", "    AT Abschaltung Absenkbetrieb - Freigabe [3]",
              "    VL-Solltemp. [5]", "    Anf. Solltemp. [5]", "    T.Raum < Soll [5]", "    T.Raum < Soll (Absenk) [5]",
              "    T.Vorlauf Soll > Min [5]", "    T.Außen < Max [5]", "    T.Außen < Max (Absenk) [5]",
              "    Übertemperatur- Funktion wirksam [5]", "    Frostschutz [5]", "    Status HK-Regler [5]",
              "    Anforderung Warmwasser [5]", "    Effektive Raumsolltemperatur [5]"})
            z.push_back(U(s));
        faelle.push_back({800, "", z});
    }
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.programm);
        // The whole outline is compared, so items from the previous program must be gone before
        // the trees are filled again.
        neue_Baeume();
        lade(146, c.programm, c.zeilen);
        auto m = modell(146);
        ASSERT_TRUE(m->load_Funktionen());
        // Only the trees that take function items get a parent; the entries 1 and 4 stay empty,
        // and their trees must have no items afterwards.
        Baumfeld<Katalogitem> wurzeln;
        for (int t : {0, 2, 3})
            wurzeln[t] = hvtest::RecordingTree::id(hvtest::RecordingTree::ROOT);
        ASSERT_TRUE(m->add_Funktionen_to_Trees(wurzeln));
        for (hvtest::RecordingTree* b : {&b0, &b2, &b3})
            EXPECT_EQ(utf8(b->outline()), text(c.erwartet));
        EXPECT_TRUE(b1.items().empty());
        EXPECT_TRUE(b4.items().empty());
    }
}

TEST_F(FesteFunktionen, ValueObjectsAreBoundToIdAndFunctionNumber)
{
    // Offset 18 is the switch of the difference control, record 7. With function 3 and the value 4
    // there, control output 2 offers record 10 only.
    lade(142, 0, wxString::Format("u32 %d 3\nu8 %d 4\n", block(27), block(27) + 18));
    auto m = modell(142);
    ASSERT_TRUE(m->load_Funktionen());
    const Katalogitem wurzel = hvtest::RecordingTree::id(hvtest::RecordingTree::ROOT);
    // Tree 3 would accept function items, but its parent entry is left empty, so nothing may be
    // added to it.
    Baumfeld<Katalogitem> wurzeln = {wurzel, {}, wurzel};
    ASSERT_TRUE(m->add_Funktionen_to_Trees(wurzeln));
    struct Fall
    {
        const char* funktion;
        const char* item;
        int index, subindex, sperre;
    };
    // The index is 0x2810 plus the record number and the subindex is the function number: record 8
    // of function 29 gives 0x2818 and 29. The lock value is 10 for read-only records and 0 for
    // those that can be changed.
    const Fall faelle[] = {
        {"Wärmemengenz. 1", "Kilowattstunden", 0x2818, 29, 10},
        {"Wärmemengenz. 3", "Leistung", 0x2819, 31, 10},
        {"Steuerausgang 2", "Differenzregelung - Sollwert Diff.", 0x281A, 27, 0},
    };
    for (const Fall& c : faelle) {
        for (hvtest::RecordingTree* b : {&b0, &b2}) {
            // A result of 0 means the path was not found, so it has to be ruled out before item()
            // is asked for the entry.
            const long n = b->find_path({"Funktionen", U(c.funktion), U(c.item)});
            ASSERT_NE(n, 0) << c.item;
            const auto& it = b->item(n);
            EXPECT_EQ(it.image, c.sperre ? 5 : 3);
            EXPECT_FALSE(it.bold);
            ASSERT_TRUE(it.has_prototype) << c.item;
            const Wert_Vorlage& v = it.prototype;
            EXPECT_EQ(v.art, Wert_Vorlage::WERT);
            EXPECT_EQ(v.baum, b == &b0 ? 0 : 2);
            EXPECT_EQ(v.can_knoten, 17);
            EXPECT_EQ(v.can_index, c.index);
            EXPECT_EQ(v.can_subindex, c.subindex);
            EXPECT_EQ(v.dat_numb, 3);
            EXPECT_EQ(v.dev_id, 142);
            EXPECT_EQ(v.fkt_id, -1);
            EXPECT_EQ(v.fkt_typ, -1);
            EXPECT_EQ(v.sperre, c.sperre);
            EXPECT_EQ(v.bezeichnung, U("Regler: ") + U(c.funktion) + " " + U(c.item));
            EXPECT_EQ(v.text, b == &b2 ? "XXX" : "");
        }
    }
    EXPECT_TRUE(b3.items().empty());  // no parent given there
}

TEST_F(FesteFunktionen, ImagesFromVersion8OnAreRefused)
{
    struct Fall
    {
        int geraet, version;
        bool geladen;
    };
    // Version 7 is the last one accepted and 8 the first one refused. 0xFFFF makes sure that the
    // version is compared as an unsigned number; as a signed 16-bit value it would be -1 and pass.
    const Fall faelle[] = {{142, 7, true}, {146, 0, true}, {142, 8, false}, {146, 8, false}, {146, 0xFFFF, false}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.version);
        lade(c.geraet, 800, "", c.version);
        auto m = modell(c.geraet);
        EXPECT_EQ(m->load_Funktionen(), c.geladen);
        // Once loaded, program 800 has the functions 21, 25 to 32 and 34; the others give null
        // although their classes are registered. After a refused file there is no function at all.
        for (int n = 16; n <= 34; ++n)
            EXPECT_EQ(m->get_Funktion(n) != nullptr, c.geladen && (n == 21 || n >= 25) && n != 33) << n;
        if (c.geladen) {
            EXPECT_EQ(m->get_Funktion(34)->get_Name(), "Mischer");
        }
    }
}

TEST_F(FesteFunktionen, LabelsComeFromTheVantrelCatalogue)
{
    // Holds parts of labels and not whole ones: the number of a function and the " - " between two
    // parts are added outside the translation. The catalogue is in place before the functions are
    // created and evaluated below.
    hvtest::TestCatalog katalog("vantrel", {{"Übertemp.- Begr.", "Limitation"},
                                            {"Wärmemengenz.", "Compteur"},
                                            {"Kilowattstunden", "kWh"},
                                            {"Differenzregelung", "Régulation diff."},
                                            {"Sollwert Diff.", "Consigne"},
                                            {"Erzeuger Max", "Générateur max"},
                                            {"Ein", "Marche"}});
    ASSERT_TRUE(katalog.ok());

    lade(142, 0);
    auto m = modell();
    auto erzeuge = [&](int n) {
        return std::unique_ptr<Vantrel_FKT>(FKT_Klassen::finde(FKT_Klassen::FUNKTION, n)(m.get(), n));
    };
    auto ueber2 = erzeuge(17), wmz2 = erzeuge(30), steuer = erzeuge(26), legio = erzeuge(32);
    for (auto* f : {ueber2.get(), wmz2.get(), steuer.get(), legio.get()})
        ASSERT_TRUE(f->evaluate_parameter());
    // "Übertemp.- Begr." is looked up without its number, and the 2 is appended to the translated
    // text.
    EXPECT_EQ(ueber2->get_Name(), "Limitation 2");
    EXPECT_EQ(ueber2->parameter[0].name, "Freigabe");  // no translation
    EXPECT_EQ(wmz2->get_Name(), "Compteur 2");
    EXPECT_EQ(wmz2->parameter[8].name, "kWh");
    EXPECT_EQ(Vantrel_FKT::get_Label(steuer->parameter[10]), U("Régulation diff. - Consigne"));
    EXPECT_EQ(steuer->get_Name(), "Steuerausgang 1");
    EXPECT_EQ(Vantrel_FKT::get_Label(legio->parameter[11]), U("Générateur max - Marche"));
    // "Aus" has no entry in the catalogue, so this part stays as it is while the part before it is
    // translated. Each part is looked up on its own.
    EXPECT_EQ(Vantrel_FKT::get_Label(legio->parameter[12]), U("Générateur max - Aus"));
}

}  // namespace Vantrel_S_FKT_test
