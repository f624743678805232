#pragma once
// A private X server with a window manager (openbox) on it, for tests that
// need what a desktop does to a new window: a frame around it, the frame's
// size told only after the window is mapped, sizes the window manager
// decides. The window tests' shared server has none. Nothing is started
// when Xvfb or openbox is missing; fehlt() then says which.
#include <string>
#include <sys/types.h>

namespace hvtest {
class Fensterverwalter
{
public:
    // The screen as Xvfb takes it ("1024x768x24").
    explicit Fensterverwalter(const std::string& bildschirm = "1024x768x24");
    ~Fensterverwalter();
    Fensterverwalter(const Fensterverwalter&) = delete;
    Fensterverwalter& operator=(const Fensterverwalter&) = delete;

    // True once the server runs and the window manager has taken the screen.
    bool bereit() const { return fehlt_.empty(); }
    const std::string& fehlt() const { return fehlt_; }
    // The server's display name (":N").
    const std::string& display() const { return display_; }

private:
    pid_t server = -1, verwalter = -1;
    std::string display_, fehlt_;
};

// Runs a shell command line with the display set to `display`; its standard
// output and error in `ausgabe`, its exit code as the result (-1 when it did
// not end by itself).
int laufe_auf_Display(const std::string& display, const std::string& befehl, std::string& ausgabe);
}  // namespace hvtest
