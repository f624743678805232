#pragma once
// Device bitmap fonts of the touch display, the controller and the text pages
// (subsystem 8): the fixed size table, the font-name table, the glyph store and
// the three process-wide glyph stores. File format: docs/font-format.md.
//
// This header is a stable interface used by the page object core and the
// dialogs; change it only by adding.
#include <wx/string.h>
#include <wx/arrstr.h>
#include <cstddef>
#include <cstdint>
#include <memory>

class wxImage;

// Number of device fonts; font numbers (font types, font ids) are 0 .. 24.
constexpr int GLYPH_FONT_COUNT = 25;

// Fixed size table of the device fonts: numbers 0 to 24 give
// 28, 19, 38, 16, 55, 15, 15 bold, 15, 18, 20 bold, 24, 24 bold, 31, 31 bold,
// 40, 40 bold, 50, 50 bold, 70, 70 bold, 102 bold, 18 bold, 20, 8, 8;
// any other number gives 22, not bold. Either out pointer may be null.
void get_font_pixel_size(int font_nr, int* pixel_height, bool* bold);

// The font-name part of every GlyphCache. A dialog may hold one of its own
// (new/delete, or a member), without any glyph store; fill it with
// GlyphCache::init_font_names. Callers read the position tables directly by
// font id: the position of the font in that list, -1 when it has no place there.
struct GlyphFontNames
{
    wxString folder_name[GLYPH_FONT_COUNT];   // "font0" ... "8x8" (folders below "font")
    wxString display_name[GLYPH_FONT_COUNT];  // translated: "Größe 0", "15", "15 Fett", ...
    int touch_order[GLYPH_FONT_COUNT];        // touch-display size list (ids 3, 1, 0, 2, 4)
    int controller_order[GLYPH_FONT_COUNT];   // controller font list (18 fonts)
    int text_page_order[GLYPH_FONT_COUNT];    // text-page font list (ids 23, 24)
};

// A glyph store: glyphs are loaded with their range on first use and kept for
// the life of the store. Not thread-safe (the program has one GUI thread).
class GlyphCache : public GlyphFontNames
{
public:
    // font_dir: the folder holding "dic.caf"; empty means the process default
    // (set_default_font_dir, else Datenverzeichnis + "font"), resolved at the
    // first load, not at construction.
    explicit GlyphCache(const wxString& font_dir = wxString());
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The glyph of code point `zeichen` in font `font_nr` (0..24). On success:
    // *width x *height coverage bytes at *pixels, row after row, 0 transparent,
    // 255 opaque; the pointer stays valid for the life of the store (*pixels
    // may be null for an empty glyph of width or height 0, e.g. a blank has
    // width > 0 only when the font gives it one). A glyph that cannot be had
    // gives *width = *height = 0, *pixels = nullptr and false. A glyph is tried
    // at most four times; after that it is not looked for again. Any out
    // pointer may be null.
    bool get_Buchstabe(uint16_t zeichen, int font_nr, uint16_t* width, uint16_t* height,
                       const uint8_t** pixels);

    // Font folder of this store (empty: the process default).
    void set_font_dir(const wxString& dir);
    wxString get_font_dir() const;
    // Process default for stores without a folder of their own; empty means
    // Datenverzeichnis + "font".
    static void set_default_font_dir(const wxString& dir);
    static wxString get_default_font_dir();

    // Statistics: number of font files this store has opened (the index
    // file included) and number of glyph lookups answered from memory.
    unsigned long get_file_reads() const;
    unsigned long get_cached_lookups() const;

    // ---- the font-name table; every call touches the font-name part only ----
    // Fills folder names, display names and the three list orders (cannot fail).
    static void init_font_names(GlyphFontNames* names);
    // Appends the display names of the controller list in position order (18 names).
    static void add_controller_font_names(const GlyphFontNames* names, wxArrayString& list);
    // Lowest font id whose controller position equals `position` (so -1 gives 0);
    // 6 when no font id has that position.
    static int get_controller_font_by_index(const GlyphFontNames* names, int position);
    // Appends the display names of the text-page list in position order (2 names).
    static void add_text_page_font_names(const GlyphFontNames* names, wxArrayString& list);
    // Lowest font id whose text-page position equals `position`; 0 for -1 and
    // when no font id has that position.
    static int get_text_page_font_by_index(const GlyphFontNames* names, int position);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// The three process-wide stores; created on first use, live until the end.
GlyphCache& glyph_cache_touch_metrics();       // touch-font metrics
GlyphCache& glyph_cache_controller_metrics();  // controller-font metrics
GlyphCache& glyph_cache_drawing();             // drawing

// Device pixel formats of write_image_pixels.
constexpr int PIXEL_FORMAT_RGB565 = 8;         // 2 bytes: device word, little-endian
constexpr int PIXEL_FORMAT_RGBA_BYTES = 16;    // 4 bytes: red, green, blue, 255 - alpha
constexpr int PIXEL_FORMAT_RGB565_ALPHA = 27;  // 3 bytes: 255 - alpha (0 without alpha), word high byte first

// Writes width x height pixels of `image` (from its top-left corner) into
// `buffer` from byte `offset` on, rows top to bottom without padding.
// Format 8: one little-endian device word per pixel (red bits 0-4, green 5-10,
// blue 11-15), each channel raised by the 8 x 8 ordered dither (docs/font-format.md),
// capped at 255 and cut to 5/6/5 bits. Format 27: 255 - alpha (0 when the image
// has no alpha channel), then the same word high byte first. Format 16: red,
// green, blue, 255 - alpha (0 without alpha), no dither. Pixels outside the image
// are written as opaque black. Returns the number of bytes written (0 for an
// unknown format or a null buffer).
size_t write_image_pixels(uint8_t* buffer, const wxImage& image, int format, size_t offset,
                          int width, int height);
// The same as format 8 for pixels given as native 32-bit words 0x..RRGGBB (the
// top byte is ignored, as in a cairo surface without alpha), rows `stride`
// bytes apart; writes width x height words into `buffer`.
void write_words_rgb565(uint8_t* buffer, const uint8_t* words, size_t stride, int width, int height);
