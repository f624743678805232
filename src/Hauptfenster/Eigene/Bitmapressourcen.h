#pragma once
// Pictures that come with the program, from the "res" folder of the data directory.
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>
#include <vector>

// Loads "res/<name>" with the first of ".ico", ".bmp", ".png" that exists; only
// that file is tried. An icon is scaled by the main window's DPI factor. A
// missing or unreadable picture gives an empty bitmap after an assertion report.
wxBitmap GetBitmapResource(const wxString& name);
// A PNG file as a bitmap; an empty bitmap when it does not load. A picture
// read ahead (lies_PNG_voraus) is taken from there, once.
wxBitmap lade_PNG(const wxString& pfad);
// Decodes the given PNG files on a thread of their own, so that the pictures the
// main window shows from its start are ready when it is built (the toolkit loads
// its theme meanwhile). Needs no toolkit; a file that does not decode there is
// read again by lade_PNG. A second call waits for the first one's thread.
void lies_PNG_voraus(std::vector<wxString> pfade);

// The bitmap of an icon picture on a screen with the given DPI factor: above 1
// the image is enlarged by it (sizes truncated), and the bitmap carries the
// factor, so that its logical size stays the icon's.
wxBitmap Icon_fuer_Bildschirm(wxImage bild, double faktor);
