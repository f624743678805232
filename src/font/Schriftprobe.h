#pragma once
// Sample sheet of the device fonts: every font with its number, folder and
// height, black on white; fonts up to 16 px also three times enlarged.
// Used by tools/fontsheet and the font tests.
#include <wx/image.h>
#include <vector>

class GlyphCache;

// Renders the sheet with the glyphs of `cache` for the given font numbers (all
// 25 when empty); lines longer than max_width wrap.
wxImage render_font_sheet(GlyphCache& cache, int max_width = 1400,
                          const std::vector<int>& fonts = std::vector<int>());

// Draws a string in a device font into an RGB image (coverage blended over the
// image with the colour); returns the advance. No wrapping.
int draw_device_text(wxImage& image, GlyphCache& cache, int font_nr, const wxString& text, int x,
                     int y, const wxColour& colour, int scale = 1);
