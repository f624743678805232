#pragma once
// Pictures that come with the program, from the "res" folder of the data directory.
#include <wx/bitmap.h>
#include <wx/string.h>

// Loads "res/<name>" with the first of ".ico", ".bmp", ".png" that exists; an
// icon is scaled by the main window's DPI factor. A missing or unreadable
// picture gives an empty bitmap after an assertion report.
wxBitmap GetBitmapResource(const wxString& name);
