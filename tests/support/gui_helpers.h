#pragma once
// Helpers for window tests: run pending events and idle work (which also deletes
// windows closed with Destroy()).
class wxWindow;
class Anzeigeseite;
namespace hvtest {
// The window that shows the page, null while none does.
wxWindow* fenster_von(const Anzeigeseite* seite);
void pump_events(int rounds = 3);
// Gives the window the keyboard focus and waits until the toolkit reports it
// there. The window tests share one X server and run side by side, so another
// test's new window may take the focus for a moment; this tries again for up
// to two seconds and answers whether the window has the focus.
bool give_focus(wxWindow* window);
}
