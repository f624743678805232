/*
 * Pins down which simulator program is chosen for a device type, and which argument lists are
 * built for the simulators, their manager and externally opened files. Simulator_Programm receives
 * the existence check as a callable, so the cases need no installed program, and it can change the
 * caller's data file name as well. The argument builders are compared as whole lists, so order and
 * left-out entries count as much as the text.
 */
#include <gtest/gtest.h>
#include "Hauptfenster/Eigene/Prozessverwaltung.h"

namespace {
wxArrayInt ints(std::initializer_list<int> v)
{
    wxArrayInt a;
    for (int i : v)
        a.Add(i);
    return a;
}

wxArrayString strings(std::initializer_list<const char*> v)
{
    wxArrayString a;
    for (const char* s : v)
        a.Add(wxString::FromUTF8(s));
    return a;
}

const wxString kOrdner = "/home/u/.wine/drive_c/Harvel/Sim/";
}

struct SimulatorFall
{
    // Becomes the suffix of the generated test name, so it must be unique and made of letters,
    // digits and underscores.
    const char* name;
    int typ;
    bool brastow_da;
    const char* programm;    // expected program file below kOrdner, "" for none
    const char* datei_nach;  // the caller's data file afterwards
};

class SimulatorWahl : public ::testing::TestWithParam<SimulatorFall>
{
};

TEST_P(SimulatorWahl, ProgrammUndDatendatei)
{
    const SimulatorFall& f = GetParam();
    wxString daten = "C:\\P\\Funktion.dat";
    // The callable says yes to one exact path, so a query for any other name counts as not found.
    // daten goes in and out: type 136 without the Brastow program falls back to Morsk and daten
    // ends empty, while 135 keeps it.
    const wxString programm = Simulator_Programm(f.typ, kOrdner, daten, [&](const wxString& p) {
        return f.brastow_da && p == kOrdner + "Brastow-Simulator.exe";
    });
    EXPECT_EQ(programm, kOrdner + f.programm);
    EXPECT_EQ(daten, wxString(f.datei_nach));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SimulatorWahl,
    ::testing::Values(
        SimulatorFall{"Raummodul_mit_Modulsimulator", 136, true, "Brastow-Simulator.exe", "C:\\P\\Funktion.dat"},
        SimulatorFall{"Raummodul_ohne_Modulsimulator", 136, false, "Morsk-Simulator.exe", ""},
        SimulatorFall{"Regler_mit_Modulsimulator", 135, true, "Morsk-Simulator.exe", "C:\\P\\Funktion.dat"},
        SimulatorFall{"Regler_ohne_Modulsimulator", 137, false, "Morsk-Simulator.exe", "C:\\P\\Funktion.dat"}),
    [](const ::testing::TestParamInfo<SimulatorFall>& i) { return std::string(i.param.name); });

TEST(SimulatorWahl, LeererOrdnerGibtKeinProgramm)
{
    wxString daten = "C:\\d.dat";
    int fragen = 0;
    auto exists = [&](const wxString&) { ++fragen; return true; };
    EXPECT_EQ(Simulator_Programm(135, "", daten, exists), "");
    EXPECT_EQ(daten, "C:\\d.dat");
    EXPECT_EQ(Simulator_Programm(136, "", daten, exists), "");
    // An empty folder must be settled before the callable is asked, even for 136, whose choice
    // otherwise depends on the answer.
    EXPECT_EQ(fragen, 0);
}

TEST(SimulatorArgumente, MitUndOhneDatendatei)
{
    EXPECT_EQ(Simulator_Argumente("/s/Morsk-Simulator.exe", "C:\\a b\\Seite.qzp", "C:\\a b\\x.dat"),
              (Argumente{"wine", "/s/Morsk-Simulator.exe", "*HV-Vazarizi", "C:\\a b\\Seite.qzp", "C:\\a b\\x.dat"}));
    // An empty data file drops the argument altogether; no empty string is passed in its place.
    EXPECT_EQ(Simulator_Argumente("/s/Morsk-Simulator.exe", "C:\\Seite.qzp", ""),
              (Argumente{"wine", "/s/Morsk-Simulator.exe", "*HV-Vazarizi", "C:\\Seite.qzp"}));
}

TEST(SimulatorverwaltungArgumente, GewaehlteDateiMitGui)
{
    const auto a = Simulatorverwaltung_Argumente("C:\\P\\Seite.qzp", strings({"C:\\A.dat", "C:\\B.dat", "C:\\C.dat"}),
                                                 ints({135, 138, 136}), "/m/", "C:\\C.dat");
    // Files and types pair up by index: B.dat has type 138 and is dropped, A.dat (135) and C.dat
    // (136) stay. A chosen file puts "gui" before the page.
    EXPECT_EQ(a, (Argumente{"wine", "/m/Kalvo-Manager.exe", "C:\\A.dat", "C:\\C.dat", "gui", "C:\\P\\Seite.qzp"}));
}

TEST(SimulatorverwaltungArgumente, OhneWahlDummySim)
{
    const auto a = Simulatorverwaltung_Argumente("C:\\Seite.qzp", strings({"C:\\A.dat", "C:\\B.dat", "C:\\C.dat"}),
                                                 ints({135, 138, 136}), "/m/", "");
    // Without a chosen file the order turns round: the page comes first, then "DummySim".
    EXPECT_EQ(a, (Argumente{"wine", "/m/Kalvo-Manager.exe", "C:\\A.dat", "C:\\C.dat", "C:\\Seite.qzp", "DummySim"}));
}

TEST(SimulatorverwaltungArgumente, TypenDieDerManagerKennt)
{
    for (int t = 130; t <= 150; ++t) {
        // Ten types: 135 to 146 without 138 and 144. The loop runs past both ends to catch a range
        // that is too wide.
        const bool erwartet = (t >= 135 && t <= 146 && t != 138 && t != 144);
        EXPECT_EQ(Simulatorverwaltung_kennt_Typ(t), erwartet) << t;
    }
}

TEST(SimulatorverwaltungArgumente, DateiOhneTypWirdAusgelassen)
{
    // Two files but one type: "B" has no partner at index 1 and must not lead to a read past the
    // shorter array.
    const auto a = Simulatorverwaltung_Argumente("S", strings({"A", "B"}), ints({135}), "/m/", "A");
    EXPECT_EQ(a, (Argumente{"wine", "/m/Kalvo-Manager.exe", "A", "gui", "S"}));
}

TEST(ExternArgumente, PfadBleibtEinArgument)
{
    EXPECT_EQ(Extern_Argumente("/h/mein \"Projekt\" ordner"), (Argumente{"xdg-open", "/h/mein \"Projekt\" ordner"}));
}

TEST(ArgumenteAlsText, JedesArgumentInAnfuehrungszeichen)
{
    // The first argument stays bare, the others are quoted with backslash and quote escaped:
    // C:\a"b turns into C:\\a\"b.
    EXPECT_EQ(Argumente_als_Text({"wine", "/a b/x.exe", "*HV-Vazarizi", "C:\\a\"b"}),
              "wine \"/a b/x.exe\" \"*HV-Vazarizi\" \"C:\\\\a\\\"b\"");
}

TEST(KillProzess, KeineSignaleAnUngueltigeOderFremdeIds)
{
    // For POSIX kill, 0 means the caller's own process group and negative values mean groups or
    // every reachable process, so passing these ids on could hit the test run itself.
    Prozessverwaltung v(nullptr);
    EXPECT_FALSE(v.kill_Prozess(-1));
    EXPECT_FALSE(v.kill_Prozess(0));
    EXPECT_FALSE(v.kill_Prozess(-12345));
}
