/*
 * Starts Xvfb and then openbox as child processes in the constructor and ends them in reverse
 * order in the destructor. A step that fails leaves its reason in fehlt_ and returns early, so an
 * empty fehlt_ means that every step went through. laufe_auf_Display keeps no state and needs only
 * a display name, such as the one built here from the number the server reports.
 */
#include "support/fensterverwalter.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hvtest {
namespace {
bool hat_Programm(const char* name)
{
    const std::string cmd = std::string("command -v ") + name + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

void beende(pid_t& pid)
{
    // kill() takes -1 as every process it may signal and 0 as the caller's own group, so a child
    // that was never started must not get that far.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
}
}  // namespace

Fensterverwalter::Fensterverwalter(const std::string& bildschirm)
{
    for (const char* p : {"Xvfb", "openbox", "xprop"})
        if (!hat_Programm(p)) {
            fehlt_ = std::string(p) + " is not installed";
            return;
        }
    // The server writes its display number to the pipe once it accepts clients.
    int rohr[2];
    if (pipe(rohr) != 0) {
        fehlt_ = "no pipe";
        return;
    }
    server = fork();
    if (server == 0) {
        close(rohr[0]);
        const std::string fd = std::to_string(rohr[1]);
        const int leer = open("/dev/null", O_WRONLY);
        dup2(leer, 1);
        dup2(leer, 2);
        // The write end stays open across the exec because pipe() sets no close-on-exec flag; the
        // server gets it by its number.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", bildschirm.c_str(), "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's copy closed, a server that exits early ends the read below at once instead
    // of using up the poll's 20 seconds.
    close(rohr[1]);
    std::string nummer;
    pollfd p{rohr[0], POLLIN, 0};
    char c = 0;
    // Reads up to the newline: the bytes "99\n" give nummer "99" and the display ":99".
    while (poll(&p, 1, 20000) > 0 && read(rohr[0], &c, 1) == 1 && c != '\n')
        nummer += c;
    close(rohr[0]);
    if (server < 0 || nummer.empty()) {
        fehlt_ = "Xvfb did not start";
        return;
    }
    display_ = ":" + nummer;
    verwalter = fork();
    if (verwalter == 0) {
        setenv("DISPLAY", display_.c_str(), 1);
        const int leer = open("/dev/null", O_WRONLY);
        dup2(leer, 1);
        dup2(leer, 2);
        execlp("openbox", "openbox", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The window manager has taken the screen once the root window names it.
    const std::string frage =
        "DISPLAY=" + display_ + " xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window";
    for (int i = 0; i < 200; ++i) {
        if (std::system(frage.c_str()) == 0)
            return;
        usleep(50000);
    }
    fehlt_ = "openbox did not take the screen";
}

Fensterverwalter::~Fensterverwalter()
{
    beende(verwalter);
    beende(server);
}

int laufe_auf_Display(const std::string& display, const std::string& befehl, std::string& ausgabe)
{
    const std::string cmd = "DISPLAY=" + display + " " + befehl + " 2>&1";
    ausgabe.clear();
    FILE* f = popen(cmd.c_str(), "r");
    if (!f)
        return -1;
    char puffer[4096];
    size_t n = 0;
    while ((n = fread(puffer, 1, sizeof puffer, f)) > 0)
        ausgabe.append(puffer, n);
    const int rc = pclose(f);
    // pclose() returns a wait status, not an exit code: a shell that exits with 3 gives 3, one
    // killed by a signal gives -1.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}
}  // namespace hvtest
