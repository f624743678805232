#pragma once
// The window side of the projects a test shows in a window: their trees'
// controls are hidden children of it and their pages are made on it, as the
// main window does with its tree panel and page canvas.
class wxWindow;
class Projektfenster;

namespace hvtest {

// Made once for a window and kept until the window goes; null for no window.
const Projektfenster* Fensterseite(wxWindow* fenster);

}  // namespace hvtest
