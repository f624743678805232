#pragma once
// The toolkit's default font of its controls, which every memory DC starts
// with and the objects fall back to, also in a process that never started the
// toolkit's display: the command line's runs and the plain tests draw pages,
// pictures and device files there with the same bytes as the window program.
#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/string.h>
#include <string>
#include <vector>

// The toolkit's default GUI font. Without a display it is the font the toolkit
// takes from its settings files when no desktop tells it another: the last
// "gtk-font-name" of the GTK settings files, else "Sans 10".
wxFont Systemschrift();

// The description of a font of the toolkit's default family and size (what
// wxFont(wxFontInfo()) describes): the font new texts start with. Without a
// display it is made without listing the system's fonts.
wxString Vorgabeschrift();

// Reads a font name into `info` as the toolkit's wxNativeFontInfo::FromString
// does, but without its check of the face against the system's font list,
// when the name is one that check cannot change (a family pango always lists,
// no attribute or size the toolkit mends first). False, and `info` untouched,
// for every other name: the toolkit's reader is then the one to take.
bool Schriftbeschreibung_ohne_Familienliste(const wxString& name, wxNativeFontInfo& info);
// The font of a name as wxFont(wxNativeFontInfo) makes it after FromString
// (a name FromString refuses gives "Sans 10"), the font list left alone where
// the name allows.
wxFont Schrift_aus_Namen(const wxString& name);

// The font name Systemschrift takes without a display: the last
// "gtk-font-name" of the "[Settings]" of the files, which GTK reads in this
// order, else "Sans 10"; a file that cannot be read counts as none.
wxString Systemschrift_ohne_Anzeige(const std::vector<std::string>& einstellungsdateien);
// The settings files of GTK 3 in the order it reads them.
std::vector<std::string> GTK_Einstellungsdateien();

// True when the process runs the toolkit with its display (the window
// program, the window tests); false in a console application.
bool mit_Anzeige();
