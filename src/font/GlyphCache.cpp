// Device bitmap fonts: size table, font-name table and the glyph store.
// File format of the font folder: docs/font-format.md.
#include "font/GlyphCache.h"
#include "Basis/Dateizugang.h"
#include "font/Fonttabelle.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/uebersetzt.h"
#include <wx/intl.h>
#include <algorithm>
#include <cstdio>
#include <vector>

// ---------------------------------------------------------------------------
// Size table

void get_font_pixel_size(int font_nr, int* pixel_height, bool* bold)
{
    // The fallback stays in force for negative numbers and for those from `ANZAHL` on, so the
    // table is never read outside its bounds. Either output pointer may be null.
    int h = fonttabelle::HOEHE_SONST;
    bool b = false;
    if (font_nr >= 0 && font_nr < fonttabelle::ANZAHL) {
        h = fonttabelle::SCHRIFTEN[font_nr].hoehe;
        b = fonttabelle::SCHRIFTEN[font_nr].fett;
    }
    if (pixel_height)
        *pixel_height = h;
    if (bold)
        *bold = b;
}

// ---------------------------------------------------------------------------
// Font-name table

namespace {
// Font ids of each list in position order.
const int TOUCH_LISTE[] = {3, 1, 0, 2, 4};
// Fonts 21 and 22 stand between 8 and 9 so that the list runs by height although their ids were
// given out of sequence. Changing the order changes what a position means in
// `get_controller_font_by_index`.
const int CONTROLLER_LISTE[] = {5, 6, 7, 8, 21, 22, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
const int TEXTSEITEN_LISTE[] = {23, 24};

// Inverts a list: the table is indexed by font id and holds the position, or -1 for a font that is
// not in the list. For the touch list, font 3 gets 0, font 1 gets 1 and font 0 gets 2. Ids in a
// list must be below `GLYPH_FONT_COUNT`.
template <size_t N>
void positionen(int (&tabelle)[GLYPH_FONT_COUNT], const int (&liste)[N])
{
    std::fill(std::begin(tabelle), std::end(tabelle), -1);
    for (size_t i = 0; i < N; ++i)
        tabelle[liste[i]] = (int)i;
}

// Appends without clearing `list`. If it was empty before, the row of a name is the position that
// the lookup by index expects.
void namen_anhaengen(const GlyphFontNames* names, const int (&tabelle)[GLYPH_FONT_COUNT],
                     wxArrayString& list)
{
    // For each position in turn, the font whose position it is.
    for (int pos = 0; pos < GLYPH_FONT_COUNT; ++pos)
        for (int id = 0; id < GLYPH_FONT_COUNT; ++id)
            if (tabelle[id] == pos) {
                list.Add(names->display_name[id]);
                break;
            }
}

// The way back from a position to the font id; a position past the end of the list gives `sonst`.
int font_an_position(const int (&tabelle)[GLYPH_FONT_COUNT], int position, int sonst)
{
    for (int id = 0; id < GLYPH_FONT_COUNT; ++id)
        if (tabelle[id] == position)
            return id;
    return sonst;
}
}  // namespace

void GlyphCache::init_font_names(GlyphFontNames* names)
{
    if (!names)
        return;
    // The words are translated when the table is filled, so names already made keep their language
    // until this runs again.
    const wxString groesse = uebersetzt("Größe");
    const wxString fett = uebersetzt("Fett");
    static const char* const TOUCH_SUFFIX[5] = {" 0", " -1", " +1", " -2", " +2"};
    // Kept apart from the bold flag of the size table because the two differ for font 24: fonts 23
    // and 24 are both 8 high, and only the added word tells their names apart.
    static const bool FETT_NAME[GLYPH_FONT_COUNT] = {
        false, false, false, false, false, false, true,  false, false, true,  false, true, false,
        true,  false, true,  false, true,  false, true,  true,  true,  false, false, true};
    for (int id = 0; id < GLYPH_FONT_COUNT; ++id) {
        names->folder_name[id] = fonttabelle::SCHRIFTEN[id].ordner;
        if (id < 5)
            names->display_name[id] = groesse + TOUCH_SUFFIX[id];
        else if (id == 7)
            names->display_name[id] = "15M";
        else {
            wxString n = wxString::Format("%d", fonttabelle::SCHRIFTEN[id].hoehe);
            if (FETT_NAME[id])
                n += " " + fett;
            names->display_name[id] = n;
        }
    }
    positionen(names->touch_order, TOUCH_LISTE);
    positionen(names->controller_order, CONTROLLER_LISTE);
    positionen(names->text_page_order, TEXTSEITEN_LISTE);
}

void GlyphCache::add_controller_font_names(const GlyphFontNames* names, wxArrayString& list)
{
    if (names)
        namen_anhaengen(names, names->controller_order, list);
}

int GlyphCache::get_controller_font_by_index(const GlyphFontNames* names, int position)
{
    // Without a name table the result is font 6, the same as for a position past the end.
    return names ? font_an_position(names->controller_order, position, 6) : 6;
}

void GlyphCache::add_text_page_font_names(const GlyphFontNames* names, wxArrayString& list)
{
    if (names)
        namen_anhaengen(names, names->text_page_order, list);
}

int GlyphCache::get_text_page_font_by_index(const GlyphFontNames* names, int position)
{
    // The fallback, font 0, is not itself one of the text page fonts.
    return names ? font_an_position(names->text_page_order, position, 0) : 0;
}

// ---------------------------------------------------------------------------
// Glyph store

namespace {
// One folder shared by all stores that have none of their own. As a static inside a function it is
// constructed on first use, even when called during static initialisation.
wxString& standard_ordner()
{
    static wxString ordner;
    return ordner;
}

// Limits failed loads per character and font, not per file, so a missing file is not asked for on
// every drawing of the same character.
constexpr int MAX_VERSUCHE = 4;

// Built from single bytes, so neither the byte order of the host nor the alignment of `p` matters.
// The caller must have checked that two bytes, or four for `le32`, are there.
uint16_t le16(const uint8_t* p) { return (uint16_t)(p[0] | p[1] << 8); }
uint32_t le32(const uint8_t* p) { return (uint32_t)le16(p) | (uint32_t)le16(p + 2) << 16; }

bool datei_lesen(const wxString& pfad, std::vector<uint8_t>& daten)
{
    std::string inhalt;
    const bool ok = lies_Datei(pfad, inhalt);
    daten.assign(inhalt.begin(), inhalt.end());
    return ok;
}
}  // namespace

// Characters are found through two levels, the high byte choosing a `Seite` and the low byte an
// entry: 0x20AC is entry 0xAC of `seiten[0x20]`. Pages are made on demand, so unused parts of the
// character set cost one null pointer each. Files are loaded by `Bereich`, whose limits need not
// match those pages.
struct GlyphCache::Impl
{
    enum : uint8_t { OFFEN = 0, DA = 1, FEHLT = 2 };
    struct Eintrag
    {
        // Points into `Bereich::pixel` and owns nothing; it is set only in state `DA`.
        const uint8_t* pixel = nullptr;
        uint16_t breite = 0, hoehe = 0;
        uint8_t status = OFFEN;
        uint8_t versuche = 0;  // failed tries so far
    };
    struct Seite
    {
        Eintrag e[256];
    };
    struct Bereich
    {
        // Both ends are inclusive. `groesse` is the file size announced by the index and is
        // compared with the real one on loading.
        uint16_t erster = 0, letzter = 0;
        uint32_t groesse = 0;
        bool geladen = false;
        std::vector<uint8_t> pixel;  // full cells of every glyph, never reallocated
    };
    struct Schrift
    {
        wxString ordner;
        int hoehe = 0;
        std::vector<Bereich> bereiche;
        std::unique_ptr<Seite> seiten[256];
    };

    wxString font_dir;
    bool index_geladen = false;
    Schrift schriften[GLYPH_FONT_COUNT];
    // Counts attempts, so failed reads are included.
    unsigned long dateizugriffe = 0;
    unsigned long aus_speicher = 0;

    // Own folder first, then the shared default, then the data directory. It is worked out anew
    // for each file, so a default set later still takes effect for files not yet read.
    wxString ordner() const
    {
        wxString d = font_dir;
        if (d.empty())
            d = standard_ordner();
        if (d.empty())
            d = Datenverzeichnis + "font";
        if (!d.EndsWith("/"))
            d += "/";
        return d;
    }

    bool index_laden();
    bool bereich_laden(int nr, Bereich& b);
};

// Reads everything into local fonts and takes them over only at the end, so a damaged index leaves
// the store as it was and can be tried again. Each length is checked before the bytes it covers
// are read.
bool GlyphCache::Impl::index_laden()
{
    std::vector<uint8_t> d;
    ++dateizugriffe;
    if (!datei_lesen(ordner() + "dic.caf", d))
        return false;
    if (d.size() < 8 || d[0] != 'H' || d[1] != 'C' || d[2] != 'A' || d[3] != 'F' || le16(&d[4]) != 1)
        return false;
    const int anzahl = le16(&d[6]);
    Schrift neu[GLYPH_FONT_COUNT];
    size_t at = 8;
    for (int nr = 0; nr < anzahl; ++nr) {
        if (at + 1 > d.size())
            return false;
        const size_t laenge = d[at++];
        // The 6 bytes after the name hold the height, two bytes that are skipped, and the number
        // of ranges, each of which takes 8 bytes.
        if (at + laenge + 6 > d.size())
            return false;
        const wxString name = wxString::FromUTF8((const char*)&d[at], laenge);
        at += laenge;
        const int hoehe = le16(&d[at]);
        const size_t bereiche = le16(&d[at + 4]);
        at += 6;
        if (at + 8 * bereiche > d.size())
            return false;
        if (nr >= GLYPH_FONT_COUNT) {  // fonts of a newer table: not used here
            at += 8 * bereiche;
            continue;
        }
        neu[nr].ordner = name;
        neu[nr].hoehe = hoehe;
        for (size_t i = 0; i < bereiche; ++i, at += 8) {
            Bereich b;
            b.erster = le16(&d[at]);
            b.letzter = le16(&d[at + 2]);
            b.groesse = le32(&d[at + 4]);
            // A reversed range would make the glyph count in `bereich_laden` wrap round to a huge
            // number.
            if (b.letzter < b.erster)
                return false;
            neu[nr].bereiche.push_back(std::move(b));
        }
        // `get_Buchstabe` searches by halving, which needs ascending starts; the file itself may
        // list ranges in any order.
        std::sort(neu[nr].bereiche.begin(), neu[nr].bereiche.end(),
                  [](const Bereich& a, const Bereich& b) { return a.erster < b.erster; });
    }
    // If the index lists fewer fonts, the remaining ones get no ranges and their characters are
    // marked `FEHLT` on first use.
    for (int nr = 0; nr < GLYPH_FONT_COUNT; ++nr) {
        schriften[nr].ordner = neu[nr].ordner;
        schriften[nr].hoehe = neu[nr].hoehe;
        schriften[nr].bereiche = std::move(neu[nr].bereiche);
    }
    index_geladen = true;
    return true;
}

// Works in two passes: the first checks every glyph and adds up the cell sizes, the second fills
// entries. Nothing is published before all checks have passed, so a bad file leaves the entries
// untouched.
bool GlyphCache::Impl::bereich_laden(int nr, Bereich& b)
{
    Schrift& s = schriften[nr];
    std::vector<uint8_t> d;
    ++dateizugriffe;
    if (!datei_lesen(ordner() + s.ordner + wxString::Format("/%04x.cgr", (unsigned)b.erster), d))
        return false;
    const size_t n = (size_t)b.letzter - b.erster + 1;
    const size_t tabelle = 12;
    // The size test must stand first, since it guarantees that header and table can be read. For
    // 0x20 to 0x7E, n is 95 and the file needs at least 12 + 16 * 95 = 1532 bytes.
    if (d.size() != b.groesse || d.size() < tabelle + 16 * n || d[0] != 'H' || d[1] != 'C' ||
        d[2] != 'G' || d[3] != 'R' || le16(&d[4]) != b.erster || le16(&d[6]) != n)
        return false;
    // Check every entry and size the cell buffer.
    size_t summe = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* e = &d[tabelle + 16 * i];
        const size_t w = le16(e), h = le16(e + 2), ix = le16(e + 4), iy = le16(e + 6),
                     iw = le16(e + 8), ih = le16(e + 10), off = le32(e + 12);
        // A cell without width or height marks a character the font lacks; its other fields are
        // not checked because they are never used.
        if (w == 0 || h == 0)
            continue;
        // The stored ink box must lie inside its cell and its pixels inside the file; the copy
        // below relies on both.
        if (ix + iw > w || iy + ih > h || off + iw * ih > d.size())
            return false;
        summe += w * h;
    }
    // Allocated once at its final size because entries keep pointers into it. The zeros form the
    // margin around the ink, which the file does not store.
    b.pixel.assign(summe, 0);
    std::vector<Eintrag*> eintraege(n);
    size_t at = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint16_t zeichen = (uint16_t)(b.erster + i);
        auto& seite = s.seiten[zeichen >> 8];
        // An existing page is kept: it may hold entries of a neighbouring range, and
        // `get_Buchstabe` holds a reference into it during this call.
        if (!seite)
            seite.reset(new Seite);
        Eintrag& ziel = seite->e[zeichen & 0xFF];
        const uint8_t* e = &d[tabelle + 16 * i];
        const size_t w = le16(e), h = le16(e + 2), ix = le16(e + 4), iy = le16(e + 6),
                     iw = le16(e + 8), ih = le16(e + 10), off = le32(e + 12);
        if (w == 0 || h == 0) {
            ziel = Eintrag();
            ziel.status = FEHLT;
            continue;
        }
        uint8_t* zelle = &b.pixel[at];
        // Rows are `iw` wide in the file but `w` apart in the cell. With w = 10, ix = 2 and iy =
        // 3, the first ink row starts at offset 32.
        for (size_t y = 0; y < ih; ++y)
            std::copy_n(&d[off + y * iw], iw, zelle + (iy + y) * w + ix);
        ziel.pixel = zelle;
        ziel.breite = (uint16_t)w;
        ziel.hoehe = (uint16_t)h;
        ziel.status = DA;
        at += w * h;
    }
    b.geladen = true;
    return true;
}

// Only the names are prepared here; no font file is opened before the first lookup.
GlyphCache::GlyphCache(const wxString& font_dir) : impl(new Impl)
{
    impl->font_dir = font_dir;
    init_font_names(this);
}

GlyphCache::~GlyphCache() = default;

// Affects later loads only. An index or range already loaded stays in use and is not read again
// from the new folder.
void GlyphCache::set_font_dir(const wxString& dir) { impl->font_dir = dir; }
// Returns the folder really in effect, with a closing slash, not the text that was set.
wxString GlyphCache::get_font_dir() const { return impl->ordner(); }
void GlyphCache::set_default_font_dir(const wxString& dir) { standard_ordner() = dir; }
wxString GlyphCache::get_default_font_dir() { return standard_ordner(); }
unsigned long GlyphCache::get_file_reads() const { return impl->dateizugriffe; }
unsigned long GlyphCache::get_cached_lookups() const { return impl->aus_speicher; }

// On success the pixels are width * height bytes, row by row. They belong to the store and stay
// valid as long as it lives, because a loaded range is not loaded again. On failure the outputs
// are 0 and null. Each of the three pointers may be null.
bool GlyphCache::get_Buchstabe(uint16_t zeichen, int font_nr, uint16_t* width, uint16_t* height,
                               const uint8_t** pixels)
{
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    if (pixels)
        *pixels = nullptr;
    if (font_nr < 0 || font_nr >= GLYPH_FONT_COUNT)
        return false;
    Impl::Schrift& s = impl->schriften[font_nr];
    auto& seite = s.seiten[zeichen >> 8];
    if (!seite)
        seite.reset(new Impl::Seite);
    Impl::Eintrag& e = seite->e[zeichen & 0xFF];
    // Once the tries are used up the entry stays `OFFEN`, but this branch is skipped, so the
    // lookup fails without touching a file.
    if (e.status == Impl::OFFEN && e.versuche < MAX_VERSUCHE) {
        // First use: the index, then the glyph's range.
        if (!impl->index_geladen && !impl->index_laden()) {
            ++e.versuche;
            return false;
        }
        // Finds the first range that starts after the character; only the one before it can
        // contain it. With ranges 0x20-0x7E and 0xA0-0xFF, 0x90 leads back to the first, which
        // ends too early.
        auto it = std::upper_bound(s.bereiche.begin(), s.bereiche.end(), zeichen,
                                   [](uint16_t z, const Impl::Bereich& b) { return z < b.erster; });
        if (it == s.bereiche.begin() || zeichen > std::prev(it)->letzter) {
            e.status = Impl::FEHLT;  // in no range: no file can have it
            return false;
        }
        Impl::Bereich& b = *std::prev(it);
        if (!b.geladen && !impl->bereich_laden(font_nr, b)) {
            ++e.versuche;
            return false;
        }
        // bereich_laden has set the entry (a loaded range sets all of them).
    } else if (e.status == Impl::DA) {
        // The lookup that loads a range is not counted, nor are characters known to be missing.
        ++impl->aus_speicher;
    }
    if (e.status != Impl::DA)
        return false;
    if (width)
        *width = e.breite;
    if (height)
        *height = e.hoehe;
    if (pixels)
        *pixels = e.pixel;
    return true;
}

// ---------------------------------------------------------------------------
// The three process-wide stores: created on first use, never freed.

GlyphCache& glyph_cache_touch_metrics()
{
    // No destructor runs at program end, so pixel pointers handed out remain usable during
    // shutdown. The three stores share no glyphs: each reads its own files and keeps its own
    // counters and folder.
    static GlyphCache* cache = new GlyphCache;
    return *cache;
}

GlyphCache& glyph_cache_controller_metrics()
{
    static GlyphCache* cache = new GlyphCache;
    return *cache;
}

GlyphCache& glyph_cache_drawing()
{
    static GlyphCache* cache = new GlyphCache;
    return *cache;
}
