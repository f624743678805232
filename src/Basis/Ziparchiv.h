#pragma once
// ZIP archives held in memory: a writer of stored (uncompressed) entries with
// UTF-8 names and an archive comment, and a reader that accepts ordinary
// archives with stored or deflated entries. The reader trusts nothing in the
// bytes: every size and offset is checked against the archive and against the
// limits below before anything is copied or inflated, and every entry's CRC is
// checked. Entry names stay names; nothing here touches the file system.
#include <wx/datetime.h>
#include <wx/string.h>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ziparchiv {

// A single entry's uncompressed size and the sum over all entries: pictures
// and page documents are far smaller, and a deflated bomb stops here.
constexpr size_t max_Eintrag = size_t(64) << 20;
constexpr size_t max_Gesamt = size_t(256) << 20;
constexpr size_t max_Archiv = size_t(256) << 20;
constexpr size_t max_Eintraege = 10000;

struct Eintrag
{
    wxString name;  // as stored, '/' between folders
    std::vector<uint8_t> daten;
};

class Schreiber
{
public:
    // Every entry carries this local time; the toolkit's "now" by default.
    explicit Schreiber(const wxDateTime& zeit = wxDateTime::Now());
    // Appends a stored entry; false (and every later call false) when the
    // archive would outgrow the classic ZIP limits.
    bool add(const wxString& name, const void* daten, size_t laenge);
    // The finished archive: central directory and the comment (UTF-8).
    bool abschliessen(const wxString& kommentar, std::vector<uint8_t>& archiv);

private:
    struct Verzeichnis
    {
        std::vector<uint8_t> name;
        uint32_t crc = 0, groesse = 0, offset = 0;
    };
    void put_Kopf(std::vector<uint8_t>& b, const Verzeichnis& v) const;

    std::vector<uint8_t> bytes;
    std::vector<Verzeichnis> eintraege;
    uint16_t dos_zeit = 0, dos_datum = 0;
    bool ok = true;
};

// Reads every entry in archive order (folder entries, whose name ends in '/',
// come with empty data). False with the reason in `fehler` for anything that
// is no sound archive or breaks a limit, and for an entry name that could
// leave a folder if it were ever used as a path (absolute, with "..", a
// backslash, a drive letter or a control character); `eintraege` is then empty.
bool lese(const uint8_t* daten, size_t laenge, std::vector<Eintrag>& eintraege, wxString& fehler);

// The comment of a sound archive; empty otherwise.
wxString kommentar(const uint8_t* daten, size_t laenge);

}
