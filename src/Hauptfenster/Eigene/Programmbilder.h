#pragma once
// The main window's own pictures: the program icon and the tool pictures.
#include <wx/iconbndl.h>
#include <wx/string.h>
#include <vector>

class wxToolBar;

namespace Programmbilder {
// The program icon in the sizes 16 to 256 pixels.
wxIconBundle get_Icons();
// The PNG files of the program icon and of the tool pictures, which the
// window shows from its start (for lies_PNG_voraus).
std::vector<wxString> get_Startbilder();
// Gives every tool of the tool bar its picture from the "res" folder.
void set_Toolbar_Bitmaps(wxToolBar& werkzeuge);
}
