// Starts stub programs (wine, xdg-open) through the launcher and checks the exact
// argument vectors they received. Child ends are reported through the toolkit's
// event loop, so these tests pump it until the stubs have ended.
#include <gtest/gtest.h>
#include "Hauptfenster/Eigene/Prozessverwaltung.h"
#include "support/temp_dir.h"
#include <wx/app.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>
#include <sys/stat.h>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Each stub writes calls/<pid> with its own name and its arguments, one per line,
// and calls/<pid>.cwd with its working folder. While the file "block" exists it
// then waits (calls/<pid>.ready) until SIGTERM, which it notes in calls/<pid>.term,
// or until "block" is removed.
const char* const kStub = R"SH(#!/bin/sh
d='@DIR@'
{ printf '%s\n' "$(basename "$0")"; for a in "$@"; do printf '%s\n' "$a"; done; } > "$d/calls/$$.tmp"
pwd > "$d/calls/$$.cwd"
mv "$d/calls/$$.tmp" "$d/calls/$$"
if [ -e "$d/block" ]; then
  trap ': > "$d/calls/$$.term"; exit 0' TERM
  : > "$d/calls/$$.ready"
  # Short sleeps only: a long-lived grandchild would keep the stub's descriptors open.
  while [ -e "$d/block" ]; do sleep 0.1; done
fi
)SH";

class Launcher : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Messages of the toolkit go to stderr here, not into a message box at exit.
        old_log = wxLog::SetActiveTarget(new wxLogStderr);
        wxMkdir(tmp.file("calls"));
        wxString stub = wxString::FromUTF8(kStub);
        stub.Replace("@DIR@", tmp.path());
        for (const char* name : {"wine", "xdg-open"}) {
            const wxString f = tmp.write(wxString("bin/") + name, std::string(stub.utf8_str()));
            chmod(f.utf8_str(), 0755);
        }
        wxGetEnv("PATH", &old_path);
        wxSetEnv("PATH", tmp.file("bin") + ":" + old_path);
    }

    void TearDown() override
    {
        if (wxFileExists(tmp.file("block")))
            wxRemoveFile(tmp.file("block"));
        // End stubs that still wait (only ours: their ids are the names of the call files).
        for (int pid : calls()) {
            if (wxProcess::Exists(pid))
                wxProcess::Kill(pid, wxSIGTERM);
        }
        wxSetEnv("PATH", old_path);
        delete wxLog::SetActiveTarget(old_log);
    }

    // Pumps the event loop until the condition holds; false when it never does.
    bool pump_until(const std::function<bool()>& cond)
    {
        for (int i = 0; i < 6000; ++i) {
            if (cond())
                return true;
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
        return cond();
    }

    // Process ids of the stubs that have recorded a call, ascending.
    std::vector<int> calls() const
    {
        std::vector<int> pids;
        wxArrayString files;
        wxDir::GetAllFiles(tmp.file("calls"), &files, wxEmptyString, wxDIR_FILES);
        for (const wxString& f : files) {
            long pid = 0;
            if (wxFileName(f).GetFullName().ToLong(&pid))
                pids.push_back(int(pid));
        }
        std::sort(pids.begin(), pids.end());
        return pids;
    }

    Argumente argv_of(int pid) const
    {
        const wxString text = wxString::FromUTF8(hvtest::read_file(tmp.file(wxString::Format("calls/%d", pid))));
        Argumente a;
        for (const wxString& line : wxSplit(text, '\n', '\0'))
            a.push_back(line);
        if (!a.empty() && a.back().empty())
            a.pop_back();
        return a;
    }

    wxString cwd_of(int pid) const
    {
        wxString s = wxString::FromUTF8(hvtest::read_file(tmp.file(wxString::Format("calls/%d.cwd", pid))));
        s.Trim();
        return s;
    }

    bool has(int pid, const char* suffix) const
    {
        return wxFileExists(tmp.file(wxString::Format("calls/%d%s", pid, suffix)));
    }

    // A simulator folder (with a blank in its name) holding the named program files.
    wxString sim_folder(std::initializer_list<const char*> programs) const
    {
        for (const char* p : programs)
            tmp.write(wxString("Sim Ordner/") + p, "MZ");
        if (!wxDirExists(tmp.file("Sim Ordner")))
            wxMkdir(tmp.file("Sim Ordner"));
        return tmp.file("Sim Ordner/");
    }

    hvtest::TempDir tmp;
    wxString old_path;
    wxLog* old_log = nullptr;
    const wxString page = wxString::FromUTF8("C:\\Pro \"jekt\" 1\\Seite Übersicht.qzp");
    const wxString data = wxString::FromUTF8("C:\\Pro \"jekt\" 1\\Funktion 2.dat");
};

TEST_F(Launcher, RaummodulMitModulsimulator)
{
    const wxString folder = sim_folder({"Morsk-Simulator.exe", "Brastow-Simulator.exe"});
    Prozessverwaltung v(nullptr);
    wxString d = data;
    v.start_Simulator(136, page, d, folder);
    EXPECT_EQ(d, data);
    EXPECT_GT(v.get_Simulator_PID(), 0);
    ASSERT_TRUE(pump_until([&] { return v.laufende_Prozesse() == 0; }));
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(argv_of(calls()[0]), (Argumente{"wine", folder + "Brastow-Simulator.exe", "*HV-Vazarizi", page, data}));
    EXPECT_EQ(v.get_Simulator_PID(), -1);
    EXPECT_EQ(MyProcess::Anzahl(), 0);
}

TEST_F(Launcher, RaummodulNurMitReglersimulator)
{
    const wxString folder = sim_folder({"Morsk-Simulator.exe"});
    Prozessverwaltung v(nullptr);
    wxString d = data;
    v.start_Simulator(136, page, d, folder);
    EXPECT_EQ(d, "");
    ASSERT_TRUE(pump_until([&] { return v.laufende_Prozesse() == 0; }));
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(argv_of(calls()[0]), (Argumente{"wine", folder + "Morsk-Simulator.exe", "*HV-Vazarizi", page}));
}

TEST_F(Launcher, ReglerMitDatendatei)
{
    const wxString folder = sim_folder({"Morsk-Simulator.exe", "Brastow-Simulator.exe"});
    Prozessverwaltung v(nullptr);
    wxString d = data;
    v.start_Simulator(135, page, d, folder);
    ASSERT_TRUE(pump_until([&] { return v.laufende_Prozesse() == 0; }));
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(argv_of(calls()[0]), (Argumente{"wine", folder + "Morsk-Simulator.exe", "*HV-Vazarizi", page, data}));
}

TEST_F(Launcher, OhneSimulatorWirdNichtsGestartet)
{
    Prozessverwaltung v(nullptr);
    wxString d = data;
    v.start_Simulator(135, page, d, "");  // no folder
    EXPECT_EQ(v.laufende_Prozesse(), 0u);
    EXPECT_EQ(v.get_Simulator_PID(), -1);
    v.start_Simulator(135, page, d, sim_folder({}));  // folder without the program
    EXPECT_EQ(v.laufende_Prozesse(), 0u);
    EXPECT_EQ(v.get_Simulator_PID(), -1);
    EXPECT_EQ(MyProcess::Anzahl(), 0);
    EXPECT_TRUE(calls().empty());
}

TEST_F(Launcher, SimulatorverwaltungArgumenteUndOrdner)
{
    const wxString folder = sim_folder({"Kalvo-Manager.exe"});
    const wxString a = "C:\\A 1.dat", b = "C:\\B.dat", c = "C:\\\"C\".dat";
    wxArrayString files;
    files.Add(a);
    files.Add(b);
    files.Add(c);
    wxArrayInt types;
    types.Add(135);
    types.Add(138);
    types.Add(136);
    Prozessverwaltung v(nullptr);
    v.start_Simulatorverwaltung(page, files, types, folder, c);
    EXPECT_GT(v.get_Verwaltung_PID(), 0);
    ASSERT_TRUE(pump_until([&] { return v.laufende_Prozesse() == 0; }));
    ASSERT_EQ(calls().size(), 1u);
    const int pid = calls()[0];
    EXPECT_EQ(argv_of(pid), (Argumente{"wine", folder + "Kalvo-Manager.exe", a, c, "gui", page}));
    EXPECT_EQ(cwd_of(pid) + "/", folder);
    EXPECT_EQ(v.get_Verwaltung_PID(), -1);
}

TEST_F(Launcher, OpenExternBeendetNurDenLaufendenVorgaenger)
{
    wxFile().Create(tmp.file("block"));
    Prozessverwaltung v(nullptr);
    const wxString first = tmp.file("Projekt \"eins\"");
    v.open_extern(first);
    const int pid1 = v.get_Extern_PID();
    ASSERT_GT(pid1, 0);
    ASSERT_TRUE(pump_until([&] { return has(pid1, ".ready"); }));
    EXPECT_EQ(argv_of(pid1), (Argumente{"xdg-open", first}));

    const wxString second = tmp.file("zwei drei");
    v.open_extern(second);
    const int pid2 = v.get_Extern_PID();
    ASSERT_GT(pid2, 0);
    EXPECT_NE(pid2, pid1);
    ASSERT_TRUE(pump_until([&] { return has(pid1, ".term") && !v.is_gelistet(pid1); }));
    EXPECT_EQ(v.get_Extern_PID(), pid2);  // ending the first does not forget the second
    ASSERT_TRUE(pump_until([&] { return has(pid2, ".ready"); }));
    EXPECT_EQ(argv_of(pid2), (Argumente{"xdg-open", second}));
    EXPECT_FALSE(has(pid2, ".term"));

    EXPECT_TRUE(v.kill_Prozess(pid2));
    EXPECT_EQ(v.get_Extern_PID(), -1);
    ASSERT_TRUE(pump_until([&] { return v.laufende_Prozesse() == 0; }));
    EXPECT_TRUE(has(pid2, ".term"));
}

TEST_F(Launcher, BeendeterVorgaengerWirdNichtMehrSignalisiert)
{
    Prozessverwaltung v(nullptr);
    v.open_extern("/tmp");
    const int pid1 = v.get_Extern_PID();
    ASSERT_GT(pid1, 0);
    ASSERT_TRUE(pump_until([&] { return v.laufende_Prozesse() == 0; }));
    EXPECT_EQ(v.get_Extern_PID(), -1);
    EXPECT_FALSE(v.kill_Prozess(pid1));  // ended: its id may belong to someone else now

    v.open_extern("/tmp/x y");
    ASSERT_TRUE(pump_until([&] { return v.laufende_Prozesse() == 0; }));
    ASSERT_EQ(calls().size(), 2u);
}

TEST_F(Launcher, FremdeProzesseWerdenNichtSignalisiert)
{
    wxFile().Create(tmp.file("block"));
    // A child of this program that the launcher did not start.
    const wxCharBuffer prog = tmp.file("bin/xdg-open").utf8_str();
    const char* argv[] = {prog.data(), "fremd", nullptr};
    auto* own = new wxProcess();
    const long pid = wxExecute(argv, wxEXEC_ASYNC, own);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(pump_until([&] { return has(int(pid), ".ready"); }));

    Prozessverwaltung v(nullptr);
    EXPECT_FALSE(v.is_gelistet(int(pid)));
    EXPECT_FALSE(v.kill_Prozess(int(pid)));
    EXPECT_TRUE(wxProcess::Exists(int(pid)));
    EXPECT_FALSE(has(int(pid), ".term"));

    own->Detach();  // deletes itself when the child ends
    wxProcess::Kill(int(pid), wxSIGTERM);
    ASSERT_TRUE(pump_until([&] { return has(int(pid), ".term"); }));
}

TEST_F(Launcher, ProgrammUeberlebtDenStarter)
{
    wxFile().Create(tmp.file("block"));
    auto v = std::make_unique<Prozessverwaltung>(nullptr);
    v->open_extern("/tmp");
    const int pid = v->get_Extern_PID();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(pump_until([&] { return has(pid, ".ready"); }));
    v.reset();
    // The program keeps running; its process object waits for its end.
    EXPECT_TRUE(wxProcess::Exists(pid));
    EXPECT_EQ(MyProcess::Anzahl(), 1);
    wxProcess::Kill(pid, wxSIGTERM);
    ASSERT_TRUE(pump_until([&] { return MyProcess::Anzahl() == 0; }));
    EXPECT_TRUE(has(pid, ".term"));
}

}  // namespace
