// The function kinds 15 to 42 of the controller data import: which lines of a
// kind's list each kind offers by the bytes of its record, read from the text
// listing (the order and the numbering of the groups), and the items the
// kinds add of their own (time programs and windows, date windows, period
// groups).
#include <gtest/gtest.h>
#include "reglerdaten_testhilfen.h"
#include "support/test_catalog.h"
#include <algorithm>
#include <map>
#include <string>

namespace Reglerdaten_Arten_test {

namespace {

using namespace reglertest;

class Reglerarten : public Reglerdaten
{
protected:
    // The bus object file of the test: the given lines, one a line.
    void objekte(std::initializer_list<const char*> zeilen)
    {
        std::string t = "# Busobjekte\n";
        for (const char* z : zeilen)
            t += std::string(z) + "\n";
        beschreibung(t);
    }
    // The bus object file of the test, its lines ending in CR LF as the description files' do.
    void beschreibung(const std::string& text)
    {
        std::string t;
        for (char c : text)
            t += c == '\n' ? std::string("\r\n") : std::string(1, c);
        tmp.write("daten/Can_Objekte_Morsk.txt", t);
    }

    // One function of the kind in record 0, its designation the kind's two hex
    // digits; the record's bytes by offset.
    wxString funktion(int geraet, int version, int art, const std::map<int, int>& bytes)
    {
        Bildtext b(geraet, version);
        b.satz(EEP_FUNKTION, 0, {art}).satz(EEP_FUNKTION, 0, {0, 200, 0}, 5);
        for (const auto& [offset, wert] : bytes)
            b.satz(EEP_FUNKTION, 0, {wert}, offset);
        return b.text;
    }

    // The listed groups of the function, each as the name without the
    // designation and its label (and number); with `index`, the index field
    // and "|" before it.
    std::vector<wxString> gelistet(const wxString& text, bool index = false)
    {
        std::string l;
        EXPECT_EQ(importiere(text, true, &l), nullptr);
        std::vector<wxString> r;
        const wxString liste = wxString::FromUTF8(l);
        const int anfang = liste.Find("Funktion: ");
        if (anfang == wxNOT_FOUND)
            return r;
        wxString rest = liste.Mid(size_t(anfang));
        rest = rest.Left(size_t(rest.Find("\n\n")));
        for (const wxString& z : wxSplit(rest, '\n')) {
            const int b = z.Find("Bezeichnung: ");
            if (b == wxNOT_FOUND)
                continue;
            wxString bez = z.Mid(size_t(b) + 13).AfterFirst(' ');
            if (index)
                bez = z.Mid(size_t(z.Find("Index: ")) + 7).BeforeFirst(',') + "|" + bez;
            r.push_back(bez);
        }
        return r;
    }
};

// Lines FKT_PAR_<kk>_2 to _7 labelled P2 to P7, and input lines of the flag
// digits 2 and 3 (value-group slot 1, so offered also when not connected).
std::vector<std::string> listen(const std::vector<int>& arten)
{
    std::vector<std::string> r;
    for (int a : arten) {
        for (int s = 2; s <= 7; ++s)
            r.push_back(wxString::Format("FKT_PAR_%02d_%d\t%02d%02d\t0\t0\tP%d", a, s, a, s, s).utf8_string());
        for (int d = 2; d <= 3; ++d)
            r.push_back(wxString::Format("FKT_IN_%02d_%d\t%02d9%d\t1\t1\tI%d", a, d, a, d, d).utf8_string());
    }
    return r;
}

}  // namespace

// The kinds that choose their lists by record bytes alone.
TEST_F(Reglerarten, ListsChosenByRecordBytes)
{
    std::string t = "# Busobjekte\n";
    for (const std::string& z : listen({16, 17, 20, 21, 28, 29, 33, 34, 35, 38, 39, 40}))
        t += z + "\n";
    t += "FKT_PAR_SPEZ_38_3\t3899\t0\t0\tSpez\n";
    beschreibung(t);
    struct Fall
    {
        int art, version;
        std::map<int, int> bytes;
        std::vector<const char*> erwartet;
    };
    const Fall faelle[] = {
        {16, 16, {{98, 1}, {38, 1}}, {"P6"}},
        {16, 16, {{38, 1}}, {"P5", "P3"}},
        {16, 16, {{27, 1}, {38, 1}}, {"P5", "P4"}},
        {17, 16, {{191, 0}}, {}},
        {17, 16, {{191, 1}}, {"P2", "P3 1"}},
        {17, 19, {{202, 1}}, {"P2", "P3 1"}},
        {17, 21, {{213, 1}}, {"P2", "P3 1"}},
        {17, 21, {{202, 1}}, {}},
        {20, 16, {{80, 0}}, {"P2", "P3"}},
        {20, 16, {{80, 1}}, {"P2"}},
        {20, 16, {{80, 2}}, {"P3"}},
        {20, 16, {{80, 3}}, {}},
        {20, 16, {{80, -1}}, {}},
        {21, 16, {}, {"P2 1", "P3 1"}},
        {28, 16, {{60, 5}, {71, 1}, {186, 1}}, {"P3", "P4", "P7"}},
        {28, 16, {{49, 1}, {181, 1}, {60, 1}, {197, 1}}, {"P2", "P5", "P3", "P6"}},
        {29, 16, {{71, 1}}, {"P2", "I2", "P3"}},
        {29, 16, {{38, 1}}, {"P4", "I3"}},
        {33, 16, {{152, 5}}, {}},
        {33, 16, {{152, 6}}, {"P2"}},
        {33, 16, {{152, 7}}, {"P2", "P3"}},
        {34, 16, {}, {}},
        {34, 16, {{71, 1}}, {"P6", "I2"}},
        {34, 16, {{60, 1}, {173, 1}}, {"P2", "P4", "P3", "P7"}},
        {34, 16, {{60, 1}, {174, 1}}, {"P2", "P3", "P5", "P7"}},
        {35, 16, {{115, 1}}, {"P2"}},
        {35, 16, {{115, 1}, {126, 1}}, {"P2", "P3"}},
        {38, 16, {{68, 1}}, {"P2", "P4"}},
        {38, 16, {{64, 1}, {68, 1}}, {"P3"}},
        {39, 16, {{72, 1}}, {"P2"}},
        {39, 16, {}, {}},
        {40, 5, {}, {"P2"}},
        {40, 18, {{166, 1}}, {"P2"}},
        {40, 19, {{177, 1}}, {"P2"}},
        {40, 19, {{177, 2}}, {}},
        {40, 19, {{166, 1}}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(wxString::Format("kind %d, layout %d, first byte at %d", f.art, f.version,
                                      f.bytes.empty() ? -1 : f.bytes.begin()->first));
        std::vector<wxString> erwartet;
        for (const char* e : f.erwartet)
            erwartet.push_back(e);
        EXPECT_EQ(gelistet(funktion(135, f.version, f.art, f.bytes)), erwartet);
    }
}

// With the special-items setting, kind 38 also offers the lines that name its
// special code.
TEST_F(Reglerarten, Kind38SpecialLinesWithTheSetting)
{
    objekte({"FKT_PAR_38_3\t3803\t0\t0\tP3", "FKT_PAR_38_4\t3804\t0\t0\tP4",
             "FKT_PAR_38_5\t3805\t0\t0\tFKT_PAR_SPEZ_38_3 Spez"});
    EXPECT_EQ(gelistet(funktion(135, 16, 38, {{64, 1}})), U({"P3"}));
    Registry().write_string("S_C_O", "1");
    EXPECT_EQ(gelistet(funktion(135, 16, 38, {{64, 1}})), U({"P3", "FKT_PAR_SPEZ_38_3 Spez"}));
    Registry().write_string("S_C_O", "0");
}

// Kind 15: the sets chosen by the count, the late inputs from layout 17 on
// with the fallback parameters, the option, then the time programs with their
// switches and the windows of the sets.
TEST_F(Reglerarten, Kind15SetsAndTimePrograms)
{
    objekte({
        "FKT_IN_15_1\t2150\t1\t0\tE1",     "FKT_IN_15_3\t2151\t1\t0\tE3",   "FKT_IN_15_5\t2152\t1\t1\tE5",
        "FKT_IN_15_4\t2153\t1\t0\tE4",     "FKT_IN_15_6\t2154\t1\t0\tE6",   "FKT_PAR_15_2\t2160\t0\t0\tOpt",
        "FKT_PAR_15_3\t2161\t0\t0\tS3",    "FKT_PAR_15_C0\t2162\t0\t0\tC0", "FKT_PAR_15_4\t2163\t0\t0\tS4",
        "FKT_PAR_15_C1\t2164\t0\t0\tC1",   "FKT_PAR_15_50\t2170\t0\t0\tTp1", "FKT_PAR_15_51\t2171\t0\t0\tF11",
        "FKT_PAR_15_56\t2172\t0\t0\tF11b", "FKT_PAR_15_5B\t2173\t0\t0\tF11c", "FKT_PAR_15_5F\t2174\t0\t0\tF15c",
        "FKT_PAR_15_B0\t2175\t0\t0\tTp7",  "FKT_PAR_15_B5\t2176\t0\t0\tF75", "FKT_PAR_15_BA\t2177\t0\t0\tF75b",
    });
    const char* tp1 = "Zeitprogramm 1 Tp1";
    const char* w11 = "Zeitprogramm 1 Zeitfenster 1 ";
    const char* tp7 = "Zeitprogramm 7 Tp7";
    const char* w75 = "Zeitprogramm 7 Zeitfenster 5 ";
    auto w = [](const char* fenster, const char* label) { return wxString(fenster) + label; };
    struct Fall
    {
        int version;
        std::map<int, int> bytes;
        std::vector<wxString> erwartet;
    };
    const Fall faelle[] = {
        // Count 0: no set; the option alone; windows of set 1.
        {16, {{16, 1}, {27, 1}}, {"E1", "Opt", tp1, w(w11, "F11"), tp7, w(w75, "F75")}},
        // Count 1 in layout 16: the late line is not offered, the fallback is.
        {16,
         {{16, 1}, {27, 1}, {194, 1}, {38, 2}},
         {"E1", "S3", "E3", "C0", "Opt", tp1, w(w11, "F11"), w(w11, "F11b"), tp7, w(w75, "F75"), w(w75, "F75b")}},
        // Count 1 in layout 17 with the late input connected: no fallback.
        {17,
         {{16, 1}, {27, 1}, {216, 1}, {38, 2}},
         {"E1", "S3", "E3", "E5", "Opt", tp1, w(w11, "F11"), w(w11, "F11b"), tp7, w(w75, "F75"), w(w75, "F75b")}},
        // Count 2: both sets; a late line not connected is offered by its slot digit only.
        {17,
         {{16, 1}, {216, 2}, {49, 1}},
         {"E1", "S3", "E5", "C0", "S4", "E4", "C1", tp1, w(w11, "F11"), w(w11, "F11b"), w(w11, "F11c"),
          "Zeitprogramm 1 Zeitfenster 5 F15c", tp7, w(w75, "F75"), w(w75, "F75b")}},
        // A negative count is no set.
        {17, {{16, 1}, {216, -1}}, {"E1", tp1, w(w11, "F11"), tp7, w(w75, "F75")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(wxString::Format("layout %d, %d bytes", f.version, int(f.bytes.size())));
        EXPECT_EQ(gelistet(funktion(135, f.version, 15, f.bytes)), f.erwartet);
    }
    // Seven time programs of five windows each, after the head's parameters.
    for (myTrees* t : std::initializer_list<myTrees*>{lirvo, morsk}) {
        const Katalogitem par = pfad(*t, {"Funktionen", "1: 0F", "Parameter"});
        ASSERT_TRUE(par.IsOk());
        std::vector<wxString> zp;
        for (int n = 1; n <= 7; ++n)
            zp.push_back(wxString::Format("Zeitprogramm %d", n));
        const std::vector<wxString> kinder_par = texte(*t, par);
        ASSERT_GE(kinder_par.size(), 7u);
        EXPECT_EQ(std::vector<wxString>(kinder_par.end() - 7, kinder_par.end()), zp);
        for (int n : {1, 4, 7}) {
            const std::vector<wxString> k = texte(*t, kind(*t, par, wxString::Format("Zeitprogramm %d", n)));
            // The controller tree follows a two-state switch with its switch group.
            const size_t schalter = n == 4 ? 0 : t == morsk ? 2 : 1;
            ASSERT_EQ(k.size(), 5 + schalter);
            for (size_t i = 0; i < 5; ++i)
                EXPECT_EQ(k[schalter + i], wxString::Format("Zeitfenster %d", int(i) + 1));
        }
    }
}

// Kind 23: units by their widths, named with their letter, slots of a wider
// unit numbered after it; each slot's inputs count their records from 1.
TEST_F(Reglerarten, Kind23LetteredUnits)
{
    objekte({
        "FKT_IN_23_20\t2300\t1\t0\tEin%s",
        "FKT_IN_23_20\t2301\t1\t1\tZwei%s",
        "FKT_IN_23_21\t2310\t1\t0\tEin%s",
        "FKT_PAR_23_50\t2350\t0\t0\tEinheit%s",
        "FKT_PAR_23_52\t2352\t0\t0\tEinheit%s",
        "FKT_PAR_23_20\t2320\t0\t0\tPar%s",
        "FKT_PAR_23_21\t2321\t0\t0\tPar%s 100%%",
        "FKT_OUT_23_53\t2353\t1\t0\tAus%s",
    });
    auto breiten = [](int version, std::initializer_list<int> w) {
        std::map<int, int> b{{27, 1}};
        int o = 16 + (version < 20 ? 187 : 198) + 116;
        for (int x : w)
            b[o++] = x;
        return b;
    };
    struct Fall
    {
        int version;
        std::map<int, int> bytes;
        std::vector<const char*> erwartet;
    };
    const Fall faelle[] = {
        {21,
         breiten(21, {2, 0, 1, 1, 1, 1, 1, 1}),
         {"Einheit A", "Ein A1", "Zwei A1", "Par A1", "Ein A2", "Par A2 100%", "Einheit B", "Aus C"}},
        {19,
         breiten(19, {3, 0, 0, 5, 0, 0, 0, 0}),
         {"Einheit A", "Ein A1", "Zwei A1", "Par A1", "Ein A2", "Par A2 100%", "Aus B1"}},
        // Below layout 7 every unit is one slot; widths of 0 take one slot each.
        {6, {{27, 1}}, {"Einheit A", "Ein A", "Zwei A", "Par A", "Ein B", "Par B 100%", "Einheit C", "Aus D"}},
        {21, breiten(21, {0, 0, 0, 0, 0, 0, 0, 0}),
         {"Einheit A", "Ein A", "Zwei A", "Par A", "Ein B", "Par B 100%", "Einheit C", "Aus D"}},
        {21, breiten(21, {-3, 1, 1, 1, 1, 1, 1, 1}),
         {"Einheit A", "Ein A", "Zwei A", "Par A", "Ein B", "Par B 100%", "Einheit C", "Aus D"}},
        // The first input line of a slot reads the record at 27: not connected and no slot digit.
        {6, {{38, 1}}, {"Einheit A", "Zwei A", "Par A", "Par B 100%", "Einheit C", "Aus D"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(wxString::Format("layout %d, first width %d", f.version,
                                      f.bytes.size() > 1 ? std::next(f.bytes.begin())->second : 1));
        std::vector<wxString> erwartet;
        for (const char* e : f.erwartet)
            erwartet.push_back(e);
        EXPECT_EQ(gelistet(funktion(135, f.version, 23, f.bytes)), erwartet);
    }
}

// The lettered units' labels speak the interface language: the controller
// catalog translates their patterns, and the unit's name goes into the
// translation.
TEST_F(Reglerarten, Kind23LabelsAreTranslatedAsPatterns)
{
    objekte({
        "FKT_PAR_23_50\t2350\t0\t0\tEinheit%s",
        "FKT_IN_23_20\t2300\t1\t0\tFühler%s",
        "FKT_PAR_23_21\t2321\t0\t0\tPar%s 100%%",
    });
    hvtest::TestCatalog katalog("qztech",
                                {{"Einheit%s", "Unit%s"}, {"Fühler%s", "Sensor%s"}, {"Par%s 100%%", "Share%s 100%%"}});
    ASSERT_TRUE(katalog.ok());
    EXPECT_EQ(gelistet(funktion(135, 6, 23, {{27, 1}})), U({"Unit A", "Sensor A", "Share B 100%"}));
}

// Kind 27 numbers rows, columns and the cells of its grid; kind 21 and 25
// number their lists; kind 25 adds ten date windows; kind 41 sorts its lists
// into three period groups.
TEST_F(Reglerarten, NumberedListsAndOwnGroups)
{
    std::vector<std::string> z;
    for (int i = 1; i <= 5; ++i)
        z.push_back(wxString::Format("FKT_PAR_27_2\t27%02d\t0\t0\tR%d", i, i).utf8_string());
    for (int i = 1; i <= 4; ++i)
        z.push_back(wxString::Format("FKT_PAR_27_3\t27%02d\t0\t0\tC%d", 10 + i, i).utf8_string());
    for (int i = 1; i <= 20; ++i)
        z.push_back(wxString::Format("FKT_PAR_27_4\t27%02d\t0\t0\tG%d", 20 + i, i).utf8_string());
    for (const char* s : {"FKT_PAR_25_2\t2502\t0\t0\tS", "FKT_PAR_25_2\t2503\t0\t0\tS", "FKT_PAR_25_4\t2504\t0\t0\tD1",
                          "FKT_PAR_25_A\t250A\t0\t0\tD7", "FKT_PAR_41_2\t4102\t0\t0\tTag",
                          "FKT_PAR_41_3\t4103\t0\t0\tMonat", "FKT_PAR_41_4\t4104\t0\t0\tJahr"})
        z.push_back(s);
    std::string t = "# Busobjekte\n";
    for (const std::string& s : z)
        t += s + "\n";
    beschreibung(t);

    EXPECT_EQ(gelistet(funktion(135, 16, 27, {{63, 2}, {64, 3}})),
              U({"R1 1", "R2 2", "C1 1", "C2 2", "C3 3", "G1 1", "G2 2", "G3 3", "G11 4", "G12 5", "G13 6"}));
    EXPECT_EQ(gelistet(funktion(135, 16, 27, {{63, 0}, {64, 2}})),
              U({"R1 1", "R2 2", "R3 3", "R4 4", "R5 5", "C1 1", "C2 2", "G1 1", "G2 2", "G11 3", "G12 4"}));
    EXPECT_EQ(gelistet(funktion(135, 16, 25, {})), U({"S 1", "S 2", "D1", "D7"}));
    for (myTrees* tr : std::initializer_list<myTrees*>{lirvo, morsk}) {
        std::vector<wxString> d;
        for (int i = 1; i <= 10; ++i)
            d.push_back(wxString::Format("Datumsfenster %d", i));
        const std::vector<wxString> k = texte(*tr, pfad(*tr, {"Funktionen", "1: 19", "Parameter"}));
        ASSERT_GE(k.size(), 10u);
        EXPECT_EQ(std::vector<wxString>(k.end() - 10, k.end()), d);
    }
    EXPECT_EQ(gelistet(funktion(135, 16, 41, {})), U({"Tag", "Monat", "Jahr"}));
    for (myTrees* tr : std::initializer_list<myTrees*>{lirvo, morsk}) {
        const Katalogitem par = pfad(*tr, {"Funktionen", "1: 29", "Parameter"});
        EXPECT_EQ(texte(*tr, par), U({"Tageswerte", "Monatswerte", "Jahreswerte"}));
        EXPECT_EQ(texte(*tr, kind(*tr, par, "Monatswerte")).size(), 1u);
    }
}

// Kind 42: the count stands in an input record that moves with the layout;
// an entry is offered when its input is not connected; a count of 0 walks the
// lines while the record holds input records.
TEST_F(Reglerarten, Kind42Entries)
{
    std::string t = "# Busobjekte\n";
    for (int i = 1; i <= 100; ++i)
        t += wxString::Format("FKT_PAR_42_2\t4%03d\t0\t0\tL%d\n", i, i).utf8_string();
    beschreibung(t);
    EXPECT_EQ(gelistet(funktion(135, 21, 42, {{192, 3}, {71, 7}})), U({"L1 1", "L3 3"}));
    EXPECT_EQ(gelistet(funktion(135, 17, 42, {{49, 2}, {60, 0}, {71, 7}})), U({"L1 1"}));
    // Layouts 18 to 20: the count is the first entry's own byte.
    EXPECT_EQ(gelistet(funktion(135, 19, 42, {{60, 2}})), U({"L2 2"}));
    std::vector<wxString> alle;
    for (int i = 1; i <= 88; ++i)
        alle.push_back(wxString::Format("L%d %d", i, i));
    EXPECT_EQ(gelistet(funktion(135, 21, 42, {})), alle);
}

// Kind 22: the entries by their selectors: a parameter line of its own, or
// an input line joined with the first parameter line's text.
TEST_F(Reglerarten, Kind22Entries)
{
    std::string t = "# Busobjekte\n";
    t += "FKT_PAR_22_4\t2240\t0\t0\tVier\n";
    t += "FKT_PAR_22_2\t2220\t0\t0\tWahl A\n";
    t += "FKT_PAR_22_2\t2221\t0\t0\tWahl B\n";
    for (int i = 1; i <= 10; ++i)
        t += wxString::Format("FKT_IN_22_1\t22%02d\t1\t0\tIn%d\n", i, i).utf8_string();
    beschreibung(t);
    EXPECT_EQ(gelistet(funktion(135, 16, 22, {{192, 3}, {455, 1}, {456, 0}, {457, 4}}), true),
              U({"2240|Vier", "2220|Wahl A 1", "2202 |Wahl A 2", "2209 |Wahl A 3"}));
    // A selector of -3 takes the second input line, -5 none; entry 2 (selector 1) finds no third
    // parameter line.
    EXPECT_EQ(gelistet(funktion(135, 16, 22, {{192, 3}, {455, -3}, {456, -5}, {457, 1}}), true),
              U({"2240|Vier", "2202 |Wahl A 1"}));
    EXPECT_EQ(gelistet(funktion(135, 16, 22, {{192, 2}, {455, 1}, {456, 1}}), true),
              U({"2240|Vier", "2220|Wahl A 1", "2221|Wahl B 2"}));
    EXPECT_EQ(gelistet(funktion(135, 16, 22, {{192, 0}, {455, 1}}), true), U({"2240|Vier"}));
    // The byte at 71 (an input record's source) drops the "_4" list.
    EXPECT_EQ(gelistet(funktion(135, 16, 22, {{71, 1}, {192, -1}, {455, 1}}), true), U({"2206|In6"}));
}

// The largest layout with this program's own description files: every one of
// its 128 functions, of all kinds, reaches the trees, and the import ends.
TEST_F(Reglerdaten, LargestLayoutImportsWhole)
{
    ASSERT_EQ(importiere(geraet_gross().text), nullptr);
    for (myTrees* t : std::initializer_list<myTrees*>{lirvo, morsk}) {
        const std::vector<wxString> f = texte(*t, pfad(*t, {"Funktionen"}));
        ASSERT_EQ(f.size(), 128u);
        EXPECT_EQ(f.front(), U("1: Heizkreis"));
        const std::vector<wxString> oben = texte(*t, kinder(*t, t->GetRootItem()).back());
        EXPECT_EQ(oben.back(), U("Ausgänge"));
    }
    // A kind-15 function (record 14) offers its seven time programs.
    const Katalogitem fkt = pfad(*morsk, {"Funktionen"});
    Katalogitem f15;
    for (const Katalogitem& k : kinder(*morsk, fkt))
        if (morsk->GetItemText(k).StartsWith("15: "))
            f15 = k;
    ASSERT_TRUE(f15.IsOk());
    const std::vector<wxString> par = texte(*morsk, kind(*morsk, f15, "Parameter"));
    EXPECT_EQ(std::count_if(par.begin(), par.end(), [](const wxString& s) { return s.StartsWith("Zeitprogramm "); }),
              7);
}

}  // namespace Reglerdaten_Arten_test
