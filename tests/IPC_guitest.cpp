// The hand-over between two real processes: a running instance and a later start.
#include <gtest/gtest.h>
#include "IPC.h"
#include "Uebersetzungsspeicher/Konfigurationsverzeichnis.h"
#include "support/temp_dir.h"
#include <wx/app.h>
#include <wx/snglinst.h>
#include <wx/utils.h>
#include <wx/filename.h>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
const wxString program = wxString(HV_BIN_DIR) + "/HV-Vazarizi";

// One started program with its own HOME; stderr goes to a file.
class Child
{
public:
    Child(const wxString& home, const wxString& log, const std::vector<wxString>& args)
    {
        std::vector<std::string> env_store;
        for (char** e = environ; *e; ++e) {
            std::string v(*e);
            if (v.rfind("HOME=", 0) == 0 || v.rfind("XDG_CONFIG_HOME=", 0) == 0)
                continue;
            env_store.push_back(v);
        }
        env_store.push_back("HOME=" + std::string(home.utf8_str()));
        std::vector<std::string> arg_store{std::string(program.utf8_str())};
        for (const wxString& a : args)
            arg_store.push_back(std::string(a.utf8_str()));
        std::vector<char*> argv, envp;
        for (auto& s : arg_store)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        for (auto& s : env_store)
            envp.push_back(s.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 2, log.fn_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&fa);
    }
    ~Child() { stop(); }

    // Waits up to ms for the end, pumping this process's events; true when it ended.
    bool wait(int ms)
    {
        for (int waited = 0; waited <= ms; waited += 20) {
            if (pid_ <= 0)
                return true;
            int st = 0;
            if (waitpid(pid_, &st, WNOHANG) == pid_) {
                status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
                pid_ = -1;
                return true;
            }
            wxTheApp->Yield(true);
            wxMilliSleep(20);
        }
        return false;
    }
    void stop()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int st = 0;
            waitpid(pid_, &st, 0);
            pid_ = -1;
        }
    }
    int status() const { return status_; }

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// Waits (pumping events) until the file's content contains all needles.
bool wait_for_text(const wxString& file, const std::vector<std::string>& needles, int ms)
{
    for (int waited = 0; waited <= ms; waited += 50) {
        const std::string text = hvtest::read_file(file);
        bool all = true;
        for (const auto& n : needles)
            all = all && text.find(n) != std::string::npos;
        if (all)
            return true;
        wxTheApp->Yield(true);
        wxMilliSleep(50);
    }
    return false;
}

bool socket_exists(const wxString& path) { return access(path.fn_str(), F_OK) == 0; }

// Pumps this process's events until pred holds or ms passed.
template <class Pred> bool pump_until(Pred pred, int ms)
{
    for (int waited = 0; waited <= ms; waited += 20) {
        if (pred())
            return true;
        wxTheApp->Yield(true);
        wxMilliSleep(20);
    }
    return pred();
}

wxString service_in(const wxString& home)
{
    return get_Konfigurationsverzeichnis(wxFileName(program).GetPath(), home) + "/HvVazarizi_IPC";
}

std::string opened_line(const wxString& path)
{
    return "open_Projekt " + std::string(path.utf8_str()) + ":";
}
}

TEST(HandOver, SecondStartHandsItsFilesToTheRunningInstance)
{
    hvtest::TempDir home;
    // Two openable projects: a file that fails to open is reported in a box,
    // which would hold up the second one.
    const std::string projekt = "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/>"
                                "<Netzwerk_Einstellungen/><datFiles/><Seiten/></HV-Lirvo>";
    const wxString a = home.write("projects/a b/a b.xml", projekt);
    const wxString b = home.write("projects/b/b.xml", projekt);
    Child first(home.path(), home.file("first.log"), {});
    const wxString service = service_in(home.path());
    ASSERT_TRUE(pump_until([&] { return socket_exists(service); }, 10000)) << "the first instance made no service";

    Child second(home.path(), home.file("second.log"), {a, b});
    ASSERT_TRUE(second.wait(15000)) << "the second start did not end";
    EXPECT_EQ(second.status(), 0);
    // The running instance opens both, in order.
    ASSERT_TRUE(wait_for_text(home.file("first.log"), {opened_line(a), opened_line(b)}, 10000))
        << hvtest::read_file(home.file("first.log"));
    const std::string log = hvtest::read_file(home.file("first.log"));
    EXPECT_LT(log.find(opened_line(a)), log.find(opened_line(b)));
    EXPECT_EQ(hvtest::read_file(home.file("second.log")).find("open_Projekt"), std::string::npos);
}

TEST(HandOver, SecondStartWithoutFilesRunsOnItsOwn)
{
    hvtest::TempDir home;
    Child first(home.path(), home.file("first.log"), {});
    const wxString service = service_in(home.path());
    ASSERT_TRUE(pump_until([&] { return socket_exists(service); }, 10000));
    Child second(home.path(), home.file("second.log"), {});
    EXPECT_FALSE(second.wait(2000)) << "a start without files must stay open as an instance of its own";
}

namespace {
// A stand-in for the running instance inside this test process: holds the lock and
// serves the hand-over with the program's own server classes.
struct FakeRunningInstance
{
    wxSingleInstanceChecker lock;
    IPCServer server;
    std::vector<wxString> delivered;
    bool busy;

    FakeRunningInstance(const wxString& home, bool busy_answer)
        : server(IPCHandlers{[this]() { return busy; },
                             [this](const wxArrayString& f) { delivered.assign(f.begin(), f.end()); },
                             nullptr}),
          busy(busy_answer)
    {
        EXPECT_TRUE(lock.Create("HV-Vazarizi-" + wxGetUserId(), home));
        EXPECT_TRUE(server.Create(service_in(home)));
    }
};
}

TEST(HandOver, BusyInstanceMakesTheSecondStartOpenItsFilesItself)
{
    hvtest::TempDir home;
    const wxString a = home.write("a.xml", "<x/>");
    FakeRunningInstance running(home.path(), true);
    Child second(home.path(), home.file("second.log"), {a});
    EXPECT_TRUE(wait_for_text(home.file("second.log"), {opened_line(a)}, 15000))
        << hvtest::read_file(home.file("second.log"));
    EXPECT_FALSE(second.wait(0)) << "it runs as an instance of its own";
    EXPECT_TRUE(running.delivered.empty());
}

TEST(HandOver, IdleInstanceReceivesOnlyExistingProjectFiles)
{
    hvtest::TempDir home;
    const wxString a = home.write("a.xml", "<x/>");
    const wxString dat = home.write("c.dat", "x");
    FakeRunningInstance running(home.path(), false);
    Child second(home.path(), home.file("second.log"), {a, home.file("missing.xml"), dat});
    ASSERT_TRUE(second.wait(15000));
    EXPECT_EQ(second.status(), 0);
    EXPECT_TRUE(pump_until([&] { return !running.delivered.empty(); }, 5000));
    EXPECT_EQ(running.delivered, std::vector<wxString>{a});
}

TEST(HandOver, LockHeldButNoServiceRunsOnItsOwn)
{
    hvtest::TempDir home;
    const wxString a = home.write("a.xml", "<x/>");
    wxSingleInstanceChecker lock;
    ASSERT_TRUE(lock.Create("HV-Vazarizi-" + wxGetUserId(), home.path()));
    Child second(home.path(), home.file("second.log"), {a});
    EXPECT_TRUE(wait_for_text(home.file("second.log"), {opened_line(a)}, 15000));
}

namespace {
// A running instance that never says "OK" or "busy".
class MumblingConnection : public wxTCPConnection
{
public:
    const void* OnRequest(const wxString&, const wxString&, size_t* size, wxIPCFormat) override
    {
        ++*counter;
        *size = 6;
        return "later";
    }
    int* counter = nullptr;
};

class MumblingServer : public wxTCPServer
{
public:
    int requests = 0;
    wxConnectionBase* OnAcceptConnection(const wxString&) override
    {
        auto* c = new MumblingConnection;
        c->counter = &requests;
        return c;
    }
};
}

TEST(HandOver, NoClearAnswerUntilTheDeadlineRunsOnItsOwnWithItsFiles)
{
    hvtest::TempDir home;
    const wxString a = home.write("a.xml", "<x/>");
    wxSingleInstanceChecker lock;
    ASSERT_TRUE(lock.Create("HV-Vazarizi-" + wxGetUserId(), home.path()));
    MumblingServer server;
    ASSERT_TRUE(server.Create(service_in(home.path())));
    Child second(home.path(), home.file("second.log"), {a});
    // The later start keeps asking every half second for 20 s, then opens the file itself.
    EXPECT_TRUE(wait_for_text(home.file("second.log"), {opened_line(a)}, 40000))
        << hvtest::read_file(home.file("second.log"));
    EXPECT_GE(server.requests, 20);
    EXPECT_FALSE(second.wait(0)) << "it runs as an instance of its own";
}
