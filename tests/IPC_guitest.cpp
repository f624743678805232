// The hand-over between two real processes: a running instance and a later start.
#include <gtest/gtest.h>
#include "IPC.h"
#include "Uebersetzungsspeicher/Konfigurationsverzeichnis.h"
#include "support/temp_dir.h"
#include "IPC_fake_server.h"
#include "LirvoApp.h"
#include "Basis/Meldungsbox.h"
#include <wx/frame.h>
#include <wx/sckipc.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <wx/app.h>
#include <wx/snglinst.h>
#include <wx/utils.h>
#include <wx/filename.h>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
// service_in takes the folder of this same path, so the socket the tests expect belongs to the
// program the children run.
const wxString program = wxString(HV_BIN_DIR) + "/HV-Vazarizi";

// One started program with its own HOME; stderr goes to a file.
class Child
{
public:
    // cwd: the folder it starts in (empty: this process's).
    Child(const wxString& home, const wxString& log, const std::vector<wxString>& args,
          const wxString& cwd = wxString())
    {
        std::vector<std::string> env_store;
        for (char** e = environ; *e; ++e) {
            std::string v(*e);
            // An inherited HOME would stand beside the one added below, and XDG_CONFIG_HOME could
            // lead the child to a configuration folder outside the test's home.
            if (v.rfind("HOME=", 0) == 0 || v.rfind("XDG_CONFIG_HOME=", 0) == 0)
                continue;
            env_store.push_back(v);
        }
        env_store.push_back("HOME=" + std::string(home.utf8_str()));
        // Each opened file is then written to the log, which the tests watch.
        env_store.push_back("HV_VAZARIZI_PROTOKOLL=1");
        std::vector<std::string> arg_store{std::string(program.utf8_str())};
        for (const wxString& a : args)
            arg_store.push_back(std::string(a.utf8_str()));
        // argv and envp hold bare pointers into the two stores, so pointers are taken only once a
        // store is complete: a later push_back could move the strings. Both stores must live until
        // posix_spawn has returned.
        std::vector<char*> argv, envp;
        for (auto& s : arg_store)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        for (auto& s : env_store)
            envp.push_back(s.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        // File actions run in the child in the order they were added, so the log is opened before
        // the change of folder and a relative log name would still refer to this process's folder.
        posix_spawn_file_actions_addopen(&fa, 2, log.fn_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (!cwd.empty())
            posix_spawn_file_actions_addchdir_np(&fa, cwd.fn_str());
        // posix_spawn returns the error number itself, hence the comparison with 0. It is an
        // EXPECT because an ASSERT returns from its function, which a constructor does not allow.
        // The program is given as a path, as posix_spawn does not search PATH.
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&fa);
    }
    // Tests declare the TempDir before their children, so each process is ended before the folder
    // it works in goes away.
    ~Child() { stop(); }

    // Waits up to ms for the end, pumping this process's events; true when it ended.
    bool wait(int ms)
    {
        // Time is counted in sleeps, not by a clock, so a slow event handler makes the wait longer
        // than ms. With ms = 0 the body runs exactly once, which makes wait(0) the question "has
        // it ended by now?".
        for (int waited = 0; waited <= ms; waited += 20) {
            // Covers a repeated call after the end was seen; a waitpid with -1 would collect just
            // any child of this process.
            if (pid_ <= 0)
                return true;
            int st = 0;
            if (waitpid(pid_, &st, WNOHANG) == pid_) {
                // Death by a signal gives -1, the same as "not ended yet", so a check for status 0
                // fails in both cases.
                status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
                // The process is reaped now and the system may give its number to another one, so
                // stop() must not signal it any more.
                pid_ = -1;
                return true;
            }
            wxTheApp->Yield(true);
            wxMilliSleep(20);
        }
        return false;
    }
    // Does nothing once wait() has seen the end. Otherwise it asks the process to finish and
    // blocks until it is reaped, without serving events and without setting status().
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
        // The log is still growing, so it is read afresh each round. The needles may stand in any
        // order; a test that cares about order compares positions itself.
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

// Any entry at the path counts. It shows that the service's path exists, not that somebody answers
// there.
bool socket_exists(const wxString& path) { return access(path.fn_str(), F_OK) == 0; }

// Pumps this process's events until pred holds or ms passed.
template <class Pred> bool pump_until(Pred pred, int ms)
{
    // pred is not called again once it has returned true. The predicates built on waitpid need
    // this, since a reaped child cannot be waited for a second time.
    for (int waited = 0; waited <= ms; waited += 20) {
        if (pred())
            return true;
        wxTheApp->Yield(true);
        wxMilliSleep(20);
    }
    // One more look, so that something brought about by the last round of events still counts.
    return pred();
}

wxString service_in(const wxString& home)
{
    return get_Konfigurationsverzeichnis(wxFileName(program).GetPath(), home) + "/HvVazarizi_IPC";
}

// A list of one existing project file in dir.
wxArrayString home_list(const hvtest::TempDir& dir)
{
    // The content is no openable project; the servers that get this list only record the names.
    wxArrayString list;
    list.Add(dir.write("a.xml", "<x/>"));
    return list;
}

// A project file that opens.
const std::string projekt = "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/>"
                            "<Netzwerk_Einstellungen/><datFiles/><Seiten/></HV-Lirvo>";

std::string opened_line(const wxString& path)
{
    // The colon closes the path, so a search for "/h/a" does not match a line about "/h/a.xml".
    return "open_Projekt " + std::string(path.utf8_str()) + ":";
}
}

TEST(HandOver, SecondStartHandsItsFilesToTheRunningInstance)
{
    hvtest::TempDir home;
    // Two openable projects: a file that fails to open is reported in a box,
    // which would hold up the second one.
    const wxString a = home.write("projects/a b/a b.xml", projekt);
    const wxString b = home.write("projects/b/b.xml", projekt);
    Child first(home.path(), home.file("first.log"), {});
    const wxString service = service_in(home.path());
    // The second start must find the service in place; with the lock held but no service it would
    // open the files itself, as LockHeldButNoServiceRunsOnItsOwn shows.
    ASSERT_TRUE(pump_until([&] { return socket_exists(service); }, 10000)) << "the first instance made no service";

    Child second(home.path(), home.file("second.log"), {a, b});
    ASSERT_TRUE(second.wait(15000)) << "the second start did not end";
    EXPECT_EQ(second.status(), 0);
    // The running instance opens both, in order.
    ASSERT_TRUE(wait_for_text(home.file("first.log"), {opened_line(a), opened_line(b)}, 10000))
        << hvtest::read_file(home.file("first.log"));
    const std::string log = hvtest::read_file(home.file("first.log"));
    // wait_for_text accepts the lines in any order, so the order is checked here by their
    // positions in the log.
    EXPECT_LT(log.find(opened_line(a)), log.find(opened_line(b)));
    EXPECT_EQ(hvtest::read_file(home.file("second.log")).find("open_Projekt"), std::string::npos);
}

// A home folder of a long path (network and CI accounts): the socket's path is
// longer than a socket address holds. The instance still serves, and a later
// start hands its file over.
TEST(HandOver, AHomeOfALongPathServesAndTakesTheHandOver)
{
    hvtest::TempDir tmp;
    wxString heim = tmp.path() + "/";
    // Pads the last folder name until the whole path has at least 120 characters: a start of 20
    // characters gets 100 times "h", still a valid length for one name.
    while (heim.length() < 120)
        heim += "h";
    ASSERT_TRUE(wxFileName::Mkdir(heim, 0700, wxPATH_MKDIR_FULL));
    const wxString a = tmp.write("projects/a/a.xml", projekt);
    const wxString service = service_in(heim);
    // Makes sure the test tests what it claims: a string as long as sun_path leaves no room for
    // the closing zero. sizeof does not evaluate its operand, so no address object is made.
    ASSERT_GE(std::strlen(service.fn_str()), sizeof(sockaddr_un{}.sun_path));
    Child first(heim, tmp.file("first.log"), {});
    ASSERT_TRUE(pump_until([&] { return socket_exists(service); }, 10000)) << hvtest::read_file(tmp.file("first.log"));

    Child second(heim, tmp.file("second.log"), {a});
    ASSERT_TRUE(second.wait(15000)) << "the second start did not end";
    EXPECT_EQ(second.status(), 0);
    EXPECT_TRUE(wait_for_text(tmp.file("first.log"), {opened_line(a)}, 10000))
        << hvtest::read_file(tmp.file("first.log"));
    EXPECT_EQ(hvtest::read_file(tmp.file("second.log")).find("open_Projekt"), std::string::npos);
}

TEST(HandOver, ARelativeNameIsTheFileInTheSecondStartsFolder)
{
    // Both folders hold a "p.xml"; the running instance works in the first.
    hvtest::TempDir home;
    const wxString in_a = home.write("A/p.xml", projekt);
    const wxString in_b = home.write("B/p.xml", projekt);
    Child first(home.path(), home.file("first.log"), {}, home.file("A"));
    ASSERT_TRUE(pump_until([&] { return socket_exists(service_in(home.path())); }, 10000));

    // The bare name must be completed with folder B before it reaches the first process. Because
    // A/p.xml exists too, a name resolved over there would open the wrong file and show up in the
    // log.
    Child second(home.path(), home.file("second.log"), {"p.xml"}, home.file("B"));
    ASSERT_TRUE(second.wait(15000)) << "the second start did not end";
    EXPECT_EQ(second.status(), 0);
    EXPECT_TRUE(wait_for_text(home.file("first.log"), {opened_line(in_b)}, 10000))
        << hvtest::read_file(home.file("first.log"));
    EXPECT_EQ(hvtest::read_file(home.file("first.log")).find(opened_line(in_a)), std::string::npos);
}

TEST(HandOver, ANameWithABarArrivesWhole)
{
    hvtest::TempDir home;
    const wxString bar = home.write("projects/a|b/a|b.xml", projekt);
    // The parts a split would make exist as well, as project files.
    home.write("projects/a", projekt);
    // Split at its first bar, the name would give ".../projects/a" and "b/a|b.xml".
    home.write("b/a|b.xml", projekt);
    Child first(home.path(), home.file("first.log"), {});
    ASSERT_TRUE(pump_until([&] { return socket_exists(service_in(home.path())); }, 10000));

    Child second(home.path(), home.file("second.log"), {bar});
    ASSERT_TRUE(second.wait(15000)) << "the second start did not end";
    EXPECT_EQ(second.status(), 0);
    EXPECT_TRUE(wait_for_text(home.file("first.log"), {opened_line(bar)}, 10000))
        << hvtest::read_file(home.file("first.log"));
    // The wanted line also contains "projects/a", but followed by a bar; only the colon makes this
    // a search for the cut-off name.
    EXPECT_EQ(hvtest::read_file(home.file("first.log"))
                  .find("open_Projekt " + std::string(home.file("projects/a").utf8_str()) + ":"),
              std::string::npos);
}

TEST(HandOver, SecondStartWithoutFilesRunsOnItsOwn)
{
    hvtest::TempDir home;
    Child first(home.path(), home.file("first.log"), {});
    const wxString service = service_in(home.path());
    ASSERT_TRUE(pump_until([&] { return socket_exists(service); }, 10000));
    Child second(home.path(), home.file("second.log"), {});
    // Two seconds without an end are taken as staying open; the destructor ends the process
    // afterwards.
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
    std::vector<wxString> refused;
    bool busy;

    // The handlers capture only this and read the members when they are called. So they may be set
    // up before delivered, refused and busy are initialised, as the service is created in the
    // body, after all members.
    FakeRunningInstance(const wxString& home, bool busy_answer)
        : server(IPCHandlers{[this]() { return busy; },
                             [this](const wxArrayString& f) { delivered.assign(f.begin(), f.end()); }, nullptr,
                             [this](const wxArrayString& f) { refused.assign(f.begin(), f.end()); }}),
          busy(busy_answer)
    {
        // Name and folder must match what the program uses, or the child would not notice the
        // lock. The folder is the test's own home, so instances of the user's real home do not
        // interfere.
        EXPECT_TRUE(lock.Create("HV-Vazarizi-" + wxGetUserId(), home));
        EXPECT_TRUE(server.create(service_in(home)));
    }
};
}

TEST(HandOver, BusyInstanceMakesTheSecondStartOpenItsFilesItself)
{
    hvtest::TempDir home;
    const wxString a = home.write("a.xml", "<x/>");
    FakeRunningInstance running(home.path(), true);
    Child second(home.path(), home.file("second.log"), {a});
    // Only the log line about opening is awaited, not a successful load, so the content "<x/>" is
    // enough.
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
    // One name of each kind: an existing project file, a missing one and an existing file with
    // another extension. Only the first may be delivered; the other two must come back as refused,
    // in the order given.
    Child second(home.path(), home.file("second.log"), {a, home.file("missing.xml"), dat});
    ASSERT_TRUE(second.wait(15000));
    EXPECT_EQ(second.status(), 0);
    EXPECT_TRUE(pump_until([&] { return !running.delivered.empty(); }, 5000));
    EXPECT_EQ(running.delivered, std::vector<wxString>{a});
    EXPECT_EQ(running.refused, (std::vector<wxString>{home.file("missing.xml"), dat}));
}

namespace {
// The program's own running instance in this process: the application's
// hand-over handlers behind the lock and the service, with a frame of its own as
// the top window, and every message box recorded.
struct ProgramInstance
{
    wxSingleInstanceChecker lock;
    IPCServer server;
    wxFrame* top;
    std::vector<wxString> messages;

    explicit ProgramInstance(const wxString& home)
        : server(wxGetApp().hand_over_handlers()), top(new wxFrame(nullptr, wxID_ANY, "running"))
    {
        EXPECT_TRUE(lock.Create("HV-Vazarizi-" + wxGetUserId(), home));
        EXPECT_TRUE(server.create(service_in(home)));
        wxGetApp().SetTopWindow(top);
        // A real box would wait for a click and hold up the test. The replacement notes "caption:
        // text" and answers wxOK at once.
        set_Meldungsbox([this](const wxString& text, const wxString& caption, long) {
            messages.push_back(caption + ": " + text);
            return wxOK;
        });
    }
    ~ProgramInstance()
    {
        // The recorder captures this and the application points to top, so both ties are cut
        // before the object goes. Destroy only marks the frame for deletion; the Yield gives the
        // event loop a turn to carry that out.
        set_Meldungsbox(nullptr);
        wxGetApp().SetTopWindow(nullptr);
        top->Destroy();
        wxTheApp->Yield(true);
    }
};

wxString not_opened(const wxString& name)
{
    // Built in the recorder's form "caption: text". FromUTF8 is needed because the sentence holds
    // an umlaut.
    return "HV-Vazarizi: " + wxString::FromUTF8("Die Datei ") + name +
           wxString::FromUTF8(" konnte nicht geöffnet werden!");
}
}

TEST(HandOver, TheRunningInstanceReportsEveryNameItDoesNotOpen)
{
    hvtest::TempDir home;
    const wxString dat = home.write("c.dat", "x");
    ProgramInstance running(home.path());
    // The third name is relative and holds a bar. The child starts in the home folder, so the
    // message must name home/rel|ativ.xml, complete and in one piece.
    Child second(home.path(), home.file("second.log"), {home.file("missing.xml"), dat, "rel|ativ.xml"}, home.path());
    ASSERT_TRUE(second.wait(15000));
    EXPECT_EQ(second.status(), 0) << "the running instance took the list";
    // Waits for the third message; the comparison below then fixes the number, the texts and the
    // order.
    EXPECT_TRUE(pump_until([&] { return running.messages.size() >= 3; }, 5000));
    EXPECT_EQ(running.messages, (std::vector<wxString>{not_opened(home.file("missing.xml")), not_opened(dat),
                                                       not_opened(home.file("rel|ativ.xml"))}));
    EXPECT_TRUE(wxGetApp().get_pending_files().empty());
}

TEST(HandOver, LockHeldButNoServiceRunsOnItsOwn)
{
    hvtest::TempDir home;
    const wxString a = home.write("a.xml", "<x/>");
    wxSingleInstanceChecker lock;
    // Only the lock is taken and no service is created, so the later start finds a sign of an
    // instance but nobody to talk to.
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
        // size counts the closing zero: five letters of "later" and one byte more make 6. The
        // counter belongs to the server, so it survives the connection.
        ++*counter;
        *size = 6;
        return "later";
    }
    int* counter = nullptr;
};

// Counts requests over all its connections, so the total is right whether the later start keeps
// one connection or makes a new one for each question.
class MumblingServer : public wxTCPServer
{
public:
    int requests = 0;
    wxConnectionBase* OnAcceptConnection(const wxString&) override
    {
        auto* c = new MumblingConnection;
        // Set before the connection is handed to the toolkit, as OnRequest follows this pointer
        // without a check.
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
    // One question every half second for 20 s makes about 40; asking for 20 leaves room for a slow
    // machine.
    EXPECT_GE(server.requests, 20);
    EXPECT_FALSE(second.wait(0)) << "it runs as an instance of its own";
}

namespace {
// The later start's side of a misbehaving instance: the lock is held and the socket
// serves a script.
struct ScriptedInstance
{
    wxSingleInstanceChecker lock;
    hvtest::ScriptedServer server;
    // The scripted server runs in a thread of its own and already listens when the lock is taken,
    // so it answers even while this process pumps no events.
    ScriptedInstance(const wxString& home, hvtest::Script script) : server(service_in(home), script)
    {
        EXPECT_TRUE(lock.Create("HV-Vazarizi-" + wxGetUserId(), home));
    }
};
}

TEST(HandOver, AListTheInstanceDidNotTakeIsOpenedByTheSecondStart)
{
    // Whatever goes wrong after the connect, the files are opened somewhere.
    for (const hvtest::Script script : {hvtest::Script::OK_THEN_CLOSE, hvtest::Script::SILENT}) {
        hvtest::TempDir home;
        const wxString a = home.write("a.xml", "<x/>");
        ScriptedInstance running(home.path(), script);
        Child second(home.path(), home.file("second.log"), {a});
        EXPECT_TRUE(wait_for_text(home.file("second.log"), {opened_line(a)}, 15000))
            << int(script) << hvtest::read_file(home.file("second.log"));
        EXPECT_FALSE(second.wait(0)) << int(script) << ": it runs as an instance of its own";
    }
}

TEST(HandOver, ASocketOfAnotherUserIsNotToldTheList)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to make a socket of another user";
    hvtest::TempDir home;
    const wxString a = home.write("a.xml", "<x/>");
    ScriptedInstance running(home.path(), hvtest::Script::PROPER);
    // The socket file exists by now, since the server's constructor binds it. The script is the
    // well-behaved one, so only the changed owner can keep the second start from handing over.
    ASSERT_EQ(chown(service_in(home.path()).fn_str(), 65534, 65534), 0);
    Child second(home.path(), home.file("second.log"), {a});
    EXPECT_TRUE(wait_for_text(home.file("second.log"), {opened_line(a)}, 15000))
        << hvtest::read_file(home.file("second.log"));
    // Empty means that not even the opening connect message was sent.
    EXPECT_EQ(running.server.received(), "");
}

// ---------------------------------------------------------------------------
// The running instance's server under load and abuse

namespace {
// files holds just the last list, as each delivery replaces it; lists tells one delivery from
// several.
struct Received
{
    std::vector<wxString> files;
    int lists = 0;
};

// The handlers keep a reference to r, so r must outlive the server they are given to.
IPCHandlers recording(Received& r)
{
    IPCHandlers h;
    h.busy = [] { return false; };
    h.deliver = [&r](const wxArrayString& f) {
        r.files.assign(f.begin(), f.end());
        ++r.lists;
    };
    return h;
}

// A server in a fresh folder that records what it is handed.
struct Served
{
    // The order of the members matters: service is built from dir and server refers to r.
    // Destruction runs the other way round, so the server goes first and the folder last.
    hvtest::TempDir dir;
    wxString service = dir.file("HvVazarizi_IPC");
    Received r;
    IPCServer server;
    explicit Served(IPCLimits limits = IPCLimits()) : server(recording(r), limits)
    {
        EXPECT_TRUE(server.create(service));
    }
};

// A raw client socket; connect() does not wait.
int raw_connect(const wxString& path)
{
    // On a local socket the connect is complete as soon as it is queued, before the server accepts
    // it. So a test can open connections without pumping events. The caller closes the descriptor;
    // -1 means the connect failed.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.fn_str(), sizeof(addr.sun_path) - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// What the server sent before it closed: pumps events until the end of the stream.
// "open" when the connection was still open after ms.
std::string until_closed(int fd, int ms)
{
    std::string got;
    bool ended = pump_until([&] {
        char buf[256];
        const ssize_t n = recv(fd, buf, sizeof(buf), MSG_DONTWAIT);
        if (n > 0)
            got.append(buf, size_t(n));
        // 0 is the orderly end of the stream. EAGAIN only means nothing has arrived yet; any other
        // error, such as a reset, counts as closed.
        return n == 0 || (n < 0 && errno != EAGAIN);
    }, ms);
    // The added word keeps a right answer on a connection left open from passing as a right answer
    // followed by a close.
    return ended ? got : got + "open";
}

// Runs a hand-over in a thread while this one serves events.
HandOver hand_over_while_serving(const wxString& service, const wxArrayString& list)
{
    HandOver result = HandOver::TIMED_OUT;
    std::atomic<bool> done{false};
    // hand_over_files waits for answers that the server can give only from this thread's event
    // loop, so calling it here directly would leave it without any. result is read only after the
    // join, hence only done is atomic.
    std::thread t([&] {
        result = hand_over_files(service, list);
        done = true;
    });
    pump_until([&] { return done.load(); }, 60000);
    t.join();
    return result;
}

// Lowest byte first, as the message lengths are sent: 7 becomes 07 00 00 00.
std::string u32(uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
// One byte of code, four of length and the seven letters of the topic, 12 bytes together.
const std::string CONNECT_MSG = std::string(1, char(IPC_CONNECT)) + u32(7) + "IPC_CMD";
}

TEST(IPCServerLimits, TheSocketIsOnlyTheUsersAndGoesWithTheServer)
{
    hvtest::TempDir dir;
    // An ordinary file already stands at the service's path; create() has to put its socket there
    // all the same.
    const wxString service = dir.write("HvVazarizi_IPC", "stale");
    {
        Received r;
        IPCServer server(recording(r));
        ASSERT_TRUE(server.create(service));
        struct stat st;
        // lstat looks at the entry itself, so a link to a socket would not pass. The mask 07777
        // below drops the file type and leaves the permission bits.
        ASSERT_EQ(lstat(service.fn_str(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_EQ(st.st_uid, geteuid());
    }
    EXPECT_FALSE(socket_exists(service));
}

TEST(IPCServerLimits, AHugeAnnouncedStringIsRefusedAtOnce)
{
    Served s;
    const wxString& service = s.service;
    // Five bytes: connect, and a topic of 4 GiB.
    const int fd = raw_connect(service);
    ASSERT_GE(fd, 0);
    // The length announces 4,294,967,295 bytes of which none follow. The refusal has to come from
    // the number alone, as the rest would never arrive.
    const std::string five = std::string(1, char(IPC_CONNECT)) + u32(0xffffffffu);
    ASSERT_EQ(send(fd, five.data(), five.size(), MSG_NOSIGNAL), 5);
    EXPECT_EQ(until_closed(fd, 10000), std::string(1, char(IPC_FAIL)));
    close(fd);
    EXPECT_TRUE(pump_until([&] { return s.server.connection_count() == 0; }, 5000));
    EXPECT_EQ(hand_over_while_serving(service, home_list(s.dir)), HandOver::DELIVERED);
}

TEST(IPCServerLimits, IdleConnectionsAreClosedAndTheServerGoesOn)
{
    IPCLimits limits;
    // Short enough for the test to see the connections run out instead of waiting for the default
    // limit.
    limits.idle_ms = 200;
    Served s(limits);
    const wxString& service = s.service;
    // Silent ones, ones that stop inside a message, and one that stops after connecting.
    std::vector<int> fds;
    for (int i = 0; i < 12; ++i) {
        fds.push_back(raw_connect(service));
        ASSERT_GE(fds.back(), 0);
        // By i % 3: 0 sends nothing, 1 sends the code and three of the four length bytes, 2 sends
        // the whole connect message.
        const std::string part = i % 3 == 0 ? "" : i % 3 == 1 ? CONNECT_MSG.substr(0, 4) : CONNECT_MSG;
        ASSERT_EQ(send(fds.back(), part.data(), part.size(), MSG_NOSIGNAL), ssize_t(part.size()));
    }
    ASSERT_TRUE(pump_until([&] { return s.server.connection_count() == fds.size(); }, 5000));
    for (size_t i = 0; i < fds.size(); ++i) {
        // Only the complete connect has been answered, with a single byte; the other eight
        // connections are closed without a word.
        EXPECT_EQ(until_closed(fds[i], 10000), i % 3 == 2 ? std::string(1, char(IPC_CONNECT)) : std::string()) << i;
        close(fds[i]);
    }
    EXPECT_TRUE(pump_until([&] { return s.server.connection_count() == 0; }, 5000));
    EXPECT_EQ(hand_over_while_serving(service, home_list(s.dir)), HandOver::DELIVERED);
    // Exactly one list, the one just handed over; none of the idle connections led to a delivery.
    EXPECT_EQ(s.r.lists, 1);
}

TEST(IPCServerLimits, FloodsOfConnectionsStayBoundedAndTheHandOverGetsThrough)
{
    // 6,000 idle connections while the server takes its turns, and a burst of 1,000
    // before it gets a single one (all of them are queued).
    for (const int turn_every : {500, 0}) {
        Served s;
        std::vector<int> fds;
        for (int i = 0; i < (turn_every ? 6000 : 1000); ++i) {
            fds.push_back(raw_connect(s.service));
            EXPECT_GE(fds.back(), 0) << i;
            if (turn_every && i % turn_every == 0)
                wxTheApp->Yield(true);
        }
        // The flood's descriptors are still open here, so the hand-over has to get through beside
        // them and not after them.
        EXPECT_EQ(hand_over_while_serving(s.service, home_list(s.dir)), HandOver::DELIVERED) << turn_every;
        EXPECT_EQ(s.r.files, std::vector<wxString>{s.dir.file("a.xml")});
        EXPECT_LE(s.server.connection_count(), IPCLimits().max_connections);
        for (int fd : fds)
            if (fd >= 0)
                close(fd);
    }
}

TEST(IPCServerLimits, APeerOfAnotherUserIsRefusedBeforeAnythingIsRead)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    Served s;
    const wxString& service = s.service;
    // Let the other user reach the socket at all: the file mode is not what is tested here.
    ASSERT_EQ(chmod(s.dir.path().fn_str(), 0711), 0);
    // With the socket open to everybody and the folder passable, the connect itself succeeds; a
    // refusal can then come only from the server looking at who is on the other end.
    ASSERT_EQ(chmod(service.fn_str(), 0777), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        // All three ids are changed, so the connection carries the other user's identity. The
        // child leaves through _exit everywhere, which keeps it from running the parent's
        // destructors and the rest of the tests; each code names the step that failed.
        if (setresuid(65534, 65534, 65534) != 0)
            _exit(10);
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, service.fn_str(), sizeof(addr.sun_path) - 1);
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0)
            _exit(11);
        if (send(fd, CONNECT_MSG.data(), CONNECT_MSG.size(), MSG_NOSIGNAL) != ssize_t(CONNECT_MSG.size()))
            _exit(0);  // already closed
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0)
            _exit(12);  // not closed
        char c;
        // An end of stream or an error counts as refused; a single received byte would mean the
        // server answered.
        _exit(recv(fd, &c, 1, 0) <= 0 ? 0 : 13);  // closed without an answer, or answered
    }
    int st = -1;
    // The server lives in this process and needs its events served while the child tries to
    // connect.
    ASSERT_TRUE(pump_until([&] { return waitpid(pid, &st, WNOHANG) == pid; }, 20000));
    EXPECT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0);
    EXPECT_EQ(s.server.connection_count(), 0u);
}

// ---------------------------------------------------------------------------
// Starts and instances of older versions speak the toolkit's IPC

namespace {
class RecordingConnection : public wxTCPConnection
{
public:
    // got belongs to the server, so the record stays when the connection is gone.
    explicit RecordingConnection(std::vector<wxString>& got) : got(got) {}
    const void* OnRequest(const wxString&, const wxString&, size_t* size, wxIPCFormat) override
    {
        *size = 3;
        return "OK";
    }
    bool OnExec(const wxString&, const wxString& data) override
    {
        got.push_back(data);
        return true;
    }
    std::vector<wxString>& got;
};

class RecordingServer : public wxTCPServer
{
public:
    std::vector<wxString> got;
    wxConnectionBase* OnAcceptConnection(const wxString& topic) override
    {
        // Returning no connection is how a toolkit server refuses a topic.
        return topic == "IPC_CMD" ? new RecordingConnection(got) : nullptr;
    }
};
}

TEST(HandOverCompatibility, AnOlderRunningInstanceTakesTheList)
{
    hvtest::TempDir dir;
    const wxString service = dir.file("HvVazarizi_IPC");
    RecordingServer older;
    ASSERT_TRUE(older.Create(service));
    wxArrayString list;
    list.Add("/p/a.xml");
    list.Add(wxString::FromUTF8("/p/\xc3\xa4.xml"));
    EXPECT_EQ(hand_over_while_serving(service, list), HandOver::DELIVERED);
    // The toolkit's form of the hand-over is one Execute with the names joined by bars. The second
    // name holds an "ä", which has to arrive unchanged; the files need not exist for this.
    EXPECT_EQ(older.got, std::vector<wxString>{wxString::FromUTF8("/p/a.xml|/p/\xc3\xa4.xml")});
}

TEST(HandOverCompatibility, AnOlderStartHandsItsListToThisServer)
{
    Served s;
    const wxString& service = s.service;
    const wxString a = home_list(s.dir)[0];
    // The older start is a process of its own: the toolkit's client waits for each
    // answer without serving this process's events.
    const pid_t pid = fork();
    if (pid == 0) {
        // The first connect is meant to fail, and the toolkit would otherwise log an error about
        // it.
        wxLogNull quiet;
        wxTCPClient older;
        if (older.MakeConnection("localhost", service, "OTHER"))
            _exit(1);  // a wrong topic is refused
        wxConnectionBase* conn = older.MakeConnection("localhost", service, "IPC_CMD");
        if (!conn)
            _exit(2);
        size_t size = 0;
        const void* answer = conn->Request(a, &size, wxIPC_TEXT);
        // The answer is compared with its closing zero: std::string("OK", 3) holds three
        // characters.
        if (!answer || std::string(static_cast<const char*>(answer), size) != std::string("OK", 3))
            _exit(3);
        if (!conn->Execute(a) || !conn->Disconnect())
            _exit(4);
        _exit(0);
    }
    int st = -1;
    ASSERT_TRUE(pump_until([&] { return waitpid(pid, &st, WNOHANG) == pid; }, 20000));
    EXPECT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0);
    // The child may be gone before its list has been handled here, so events are served on until
    // the delivery shows.
    EXPECT_TRUE(pump_until([&] { return s.r.lists == 1; }, 10000));
    EXPECT_EQ(s.r.files, std::vector<wxString>{a});
}
