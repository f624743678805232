#pragma once
// Pictures that come with the program, from the "res" folder of the data directory.
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

// Loads "res/<name>" with the first of ".ico", ".bmp", ".png" that exists; only
// that file is tried. An icon is scaled by the main window's DPI factor. A
// missing or unreadable picture gives an empty bitmap after an assertion report.
wxBitmap GetBitmapResource(const wxString& name);
// A PNG file as a bitmap; an empty bitmap when it does not load.
wxBitmap lade_PNG(const wxString& pfad);

// The bitmap of an icon picture on a screen with the given DPI factor: above 1
// the image is enlarged by it (sizes truncated), and the bitmap carries the
// factor, so that its logical size stays the icon's.
wxBitmap Icon_fuer_Bildschirm(wxImage bild, double faktor);
