#pragma once
// The toolkit's default font of its controls, which every memory DC starts
// with and the objects fall back to, also in a process that never started the
// toolkit's display: the command line's runs and the plain tests draw pages,
// pictures and device files there with the same bytes as the window program.
#include <wx/font.h>
#include <wx/string.h>
#include <string>
#include <vector>

// The toolkit's default GUI font. Without a display it is the font the toolkit
// takes from its settings files when no desktop tells it another: the last
// "gtk-font-name" of the GTK settings files, else "Sans 10".
wxFont Systemschrift();

// The font name Systemschrift takes without a display: the last
// "gtk-font-name" of the "[Settings]" of the files, which GTK reads in this
// order, else "Sans 10"; a file that cannot be read counts as none.
wxString Systemschrift_ohne_Anzeige(const std::vector<std::string>& einstellungsdateien);
// The settings files of GTK 3 in the order it reads them.
std::vector<std::string> GTK_Einstellungsdateien();

// True when the process runs the toolkit with its display (the window
// program, the window tests); false in a console application.
bool mit_Anzeige();
