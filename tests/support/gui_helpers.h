#pragma once
// Helpers for window tests: run pending events and idle work (which also deletes
// windows closed with Destroy()).
#include <memory>
class wxWindow;
class Anzeigeseite;
class Seiteneditor;
namespace hvtest {
// The window that shows the page, null while none does.
wxWindow* fenster_von(const Anzeigeseite* seite);
// The editor of the page while a window shows it, else null.
Seiteneditor* editor_von(const Anzeigeseite* seite);
// The page's editor for a test: the window's while one shows the page, else
// one of its own (as the window would make it) for as long as this lives.
class Testeditor
{
public:
    explicit Testeditor(Anzeigeseite& seite);
    ~Testeditor();
    Seiteneditor* operator->() const { return editor; }
    Seiteneditor& operator*() const { return *editor; }

private:
    std::unique_ptr<Seiteneditor> eigener;
    Seiteneditor* editor = nullptr;
};
void pump_events(int rounds = 3);
// Gives the window the keyboard focus and waits until the toolkit reports it
// there. The window tests share one X server and run side by side, so another
// test's new window may take the focus for a moment; this tries again for up
// to two seconds and answers whether the window has the focus.
bool give_focus(wxWindow* window);
}
