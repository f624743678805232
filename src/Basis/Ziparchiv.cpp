/*
 * Builds ZIP archives in memory and reads them back, checking what it reads. On the writing side
 * each add appends a local header, the name and the unpacked data to one buffer and remembers the
 * crc, size and offset; abschliessen then turns those remembered values into the central directory
 * and the end record. On the reading side lese finds the end record from the back, walks the
 * central directory and fetches each entry's data through its local header, handing out entries
 * only when all of them pass. Both sides share the little-endian helpers, the signatures and the
 * crc routine, and kommentar reads only the comment behind the end record.
 */
#include "Basis/Ziparchiv.h"
#include "Basis/uebersetzt.h"
#include <wx/arrstr.h>
#include <zlib.h>
#include <algorithm>
#include <cstring>
#include <limits>

namespace ziparchiv {

namespace {

constexpr uint32_t SIG_LOKAL = 0x04034b50;
constexpr uint32_t SIG_ZENTRAL = 0x02014b50;
constexpr uint32_t SIG_ENDE = 0x06054b50;
// Fixed sizes of the three records without their variable tails; put_Kopf supplies 26 bytes of the
// first two, so 4 + 26 = 30 for the local header and 4 + 2 + 26 + 14 = 46 for the central record.
constexpr size_t LOKAL = 30, ZENTRAL = 46, ENDE = 22;
constexpr uint16_t FLAG_UTF8 = 0x0800;
constexpr uint16_t VERSION = 20;  // 2.0: what stored and deflated entries need

// Low byte first, as ZIP stores numbers whatever the machine's own order: 0x4b50 goes out as 50
// 4b.
void put16(std::vector<uint8_t>& b, uint16_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void put32(std::vector<uint8_t>& b, uint32_t v)
{
    put16(b, uint16_t(v));
    put16(b, uint16_t(v >> 16));
}

// Assembled from single bytes, so p may be unaligned; the caller makes sure that two bytes are
// there.
uint16_t get16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

uint32_t get32(const uint8_t* p)
{
    return uint32_t(get16(p)) | (uint32_t(get16(p + 2)) << 16);
}

std::vector<uint8_t> utf8(const wxString& s)
{
    const wxScopedCharBuffer b = s.utf8_str();
    return std::vector<uint8_t>(b.data(), b.data() + b.length());
}

// Empty data gives zlib's start value and never touches p, so a null pointer with n = 0 is fine.
uint32_t crc_von(const uint8_t* p, size_t n)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes its lengths as uInt: feed large buffers in pieces.
    while (n > 0) {
        const uInt stueck = uInt(std::min<size_t>(n, 1u << 30));
        crc = crc32(crc, p, stueck);
        p += stueck;
        n -= stueck;
    }
    return uint32_t(crc);
}

wxString kaputt()
{
    return uebersetzt("Die Datei ist kein lesbares ZIP-Archiv.");
}

// A name that is harmless even if some later code took it for a path.
bool name_harmlos(const wxString& name)
{
    if (name.empty() || name[0] == '/' || name.Contains("\\"))
        return false;
    // Refuses a drive prefix such as "C:".
    if (name.length() >= 2 && name[1] == ':')
        return false;
    for (wxUniChar c : name)
        if (c < 0x20 || c == 0x7f)
            return false;
    // The '\0' switches off wxSplit's escape character. Whole parts are compared, so "a/../b" is
    // refused while "a..b" passes.
    for (const wxString& teil : wxSplit(name, '/', '\0'))
        if (teil == "..")
            return false;
    return true;
}

// True only if the stream ends properly and yields exactly aus.size() bytes; the caller sizes aus
// to the stated length beforehand.
bool inflate_genau(const uint8_t* ein, size_t ein_n, std::vector<uint8_t>& aus)
{
    z_stream z{};
    // Negative window bits select raw deflate data, which is what ZIP entries hold, without zlib's
    // own header and checksum.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    z.next_in = const_cast<Bytef*>(ein);
    z.avail_in = uInt(ein_n);
    z.next_out = aus.data();
    z.avail_out = uInt(aus.size());
    // One extra byte of room tells a stream that would go on past the stated size.
    uint8_t mehr = 0;
    int rc = inflate(&z, Z_FINISH);
    // A full output buffer may only mean that the end marker has not been read yet. With 5 bytes
    // expected, a proper stream now ends with total_out at 5; a longer one puts a sixth byte into
    // mehr and fails the comparison below.
    if (rc == Z_BUF_ERROR && z.avail_out == 0) {
        z.next_out = &mehr;
        z.avail_out = 1;
        rc = inflate(&z, Z_FINISH);
    }
    const bool ok = rc == Z_STREAM_END && z.total_out == aus.size();
    inflateEnd(&z);
    return ok;
}

// Offset of the end record, or SIZE_MAX when there is none.
size_t finde_Ende(const uint8_t* d, size_t n)
{
    if (n < ENDE)
        return SIZE_MAX;
    // The record's comment has at most 0xffff bytes, so the search need not go back further than
    // that.
    const size_t tiefste = n - ENDE > 0xffff ? n - ENDE - 0xffff : 0;
    // Runs from the last possible place backwards; for n = 22 it tests just i = 0. Requiring the
    // comment to reach exactly to the end of the data rejects most chance signatures.
    for (size_t i = n - ENDE + 1; i-- > tiefste;)
        if (get32(d + i) == SIG_ENDE && i + ENDE + get16(d + i + 20) == n)
            return i;
    return SIZE_MAX;
}

}  // namespace

Schreiber::Schreiber(const wxDateTime& zeit)
{
    const wxDateTime t = zeit.IsValid() ? zeit : wxDateTime::Now();
    // The DOS date counts years from 1980 in seven bits, so 2107 is the last it can hold.
    const int jahr = std::clamp(t.GetYear(), 1980, 2107);
    // Seconds are kept in steps of two: 13:45:30 becomes 13 << 11 | 45 << 5 | 15 = 0x6daf.
    dos_zeit = uint16_t((t.GetHour() << 11) | (t.GetMinute() << 5) | (t.GetSecond() / 2));
    // wxDateTime counts months from 0, DOS from 1: 5 March 2024 becomes 44 << 9 | 3 << 5 | 5 =
    // 0x5865.
    dos_datum = uint16_t(((jahr - 1980) << 9) | ((int(t.GetMonth()) + 1) << 5) | t.GetDay());
}

// The fields the local header and the central record share: from the version
// needed to the length of the (empty) extra field.
void Schreiber::put_Kopf(std::vector<uint8_t>& b, const Verzeichnis& v) const
{
    put16(b, VERSION);
    put16(b, FLAG_UTF8);
    put16(b, 0);  // stored
    put16(b, dos_zeit);
    put16(b, dos_datum);
    put32(b, v.crc);
    // Packed and unpacked size, equal because the data is stored.
    put32(b, v.groesse);
    put32(b, v.groesse);
    put16(b, uint16_t(v.name.size()));
    put16(b, 0);
}

bool Schreiber::add(const wxString& name, const void* daten, size_t laenge)
{
    Verzeichnis v;
    v.name = utf8(name);
    // Keeps every length, count and offset within its 16 or 32 bit field. A refusal clears ok for
    // good, so later calls of add and abschliessen fail too.
    if (!ok || v.name.empty() || v.name.size() > 0xffff || laenge > 0xfffffffeu ||
        eintraege.size() >= 0xffff || bytes.size() + LOKAL + v.name.size() + laenge > 0xfffffffeu) {
        ok = false;
        return false;
    }
    const auto* p = static_cast<const uint8_t*>(daten);
    v.crc = crc_von(p, laenge);
    v.groesse = uint32_t(laenge);
    // Taken before the header is appended, since the central record must point at the header's
    // signature.
    v.offset = uint32_t(bytes.size());
    put32(bytes, SIG_LOKAL);
    put_Kopf(bytes, v);
    bytes.insert(bytes.end(), v.name.begin(), v.name.end());
    if (laenge > 0)
        bytes.insert(bytes.end(), p, p + laenge);
    eintraege.push_back(std::move(v));
    return true;
}

bool Schreiber::abschliessen(const wxString& kommentar, std::vector<uint8_t>& archiv)
{
    const std::vector<uint8_t> k = utf8(kommentar);
    if (!ok || k.size() > 0xffff)
        return false;
    // Works on a copy, so the writer's own buffer stays without a directory, and archiv is left as
    // it was on failure.
    std::vector<uint8_t> b = bytes;
    const size_t anfang = b.size();
    for (const Verzeichnis& v : eintraege) {
        put32(b, SIG_ZENTRAL);
        put16(b, uint16_t((3 << 8) | VERSION));  // made on Unix
        put_Kopf(b, v);
        put16(b, 0);  // comment
        put16(b, 0);  // disk
        put16(b, 0);  // internal attributes
        // The upper half carries the Unix mode: a regular file, rw-r--r--.
        put32(b, uint32_t(0100644) << 16);
        put32(b, v.offset);
        b.insert(b.end(), v.name.begin(), v.name.end());
    }
    if (b.size() > 0xfffffffeu)
        return false;
    // Measured before the end record is appended, which does not count as part of the directory.
    const uint32_t cd_groesse = uint32_t(b.size() - anfang);
    put32(b, SIG_ENDE);
    put16(b, 0);
    put16(b, 0);
    // Entries on this disk, then entries in all; the same with a single disk.
    put16(b, uint16_t(eintraege.size()));
    put16(b, uint16_t(eintraege.size()));
    put32(b, cd_groesse);
    put32(b, uint32_t(anfang));
    put16(b, uint16_t(k.size()));
    b.insert(b.end(), k.begin(), k.end());
    archiv.swap(b);
    return true;
}

// On failure eintraege is empty and fehler holds the message; on success fehler is not touched.
bool lese(const uint8_t* d, size_t n, std::vector<Eintrag>& eintraege, wxString& fehler)
{
    eintraege.clear();
    std::vector<Eintrag> ergebnis;
    auto scheitern = [&](const wxString& warum) {
        fehler = warum;
        return false;
    };
    if (n > max_Archiv)
        return scheitern(wxString::Format(uebersetzt("Die Datei ist größer als %d MB."), int(max_Archiv >> 20)));
    const size_t ende = finde_Ende(d, n);
    if (ende == SIZE_MAX)
        return scheitern(kaputt());
    const uint8_t* e = d + ende;
    const size_t anzahl = get16(e + 10);
    const size_t cd_groesse = get32(e + 12), cd_anfang = get32(e + 16);
    // Archives over several disks and ZIP64 archives are never templates.
    if (get16(e + 4) != 0 || get16(e + 6) != 0 || get16(e + 8) != anzahl || anzahl == 0xffff ||
        cd_groesse == 0xffffffffu || cd_anfang == 0xffffffffu)
        return scheitern(kaputt());
    // Compares by subtracting from values already checked, so the sums cannot overflow. The count
    // is also held to what the directory has room for, at 46 bytes a record.
    if (cd_anfang > ende || cd_groesse > ende - cd_anfang || anzahl > cd_groesse / ZENTRAL)
        return scheitern(kaputt());
    if (anzahl > max_Eintraege)
        return scheitern(kaputt());
    size_t gesamt = 0;
    size_t pos = cd_anfang;
    const size_t cd_ende = cd_anfang + cd_groesse;
    for (size_t i = 0; i < anzahl; ++i) {
        if (cd_ende - pos < ZENTRAL || get32(d + pos) != SIG_ZENTRAL)
            return scheitern(kaputt());
        const uint8_t* z = d + pos;
        const uint16_t flags = get16(z + 8), methode = get16(z + 10);
        const uint32_t crc = get32(z + 16);
        const size_t gepackt = get32(z + 20), groesse = get32(z + 24);
        const size_t name_n = get16(z + 28), extra_n = get16(z + 30), komm_n = get16(z + 32);
        const size_t lokal = get32(z + 42);
        // Keeps pos from passing cd_ende, on which the unsigned subtractions here and in the next
        // round depend.
        if (cd_ende - pos - ZENTRAL < name_n + extra_n + komm_n)
            return scheitern(kaputt());
        const char* name_roh = reinterpret_cast<const char*>(z + ZENTRAL);
        pos += ZENTRAL + name_n + extra_n + komm_n;

        Eintrag eintrag;
        eintrag.name = (flags & FLAG_UTF8) ? wxString::FromUTF8(name_roh, name_n) : wxString(name_roh, wxConvUTF8, name_n);
        // An empty result from a name that has bytes means they were not UTF-8; Latin-1 gives
        // every byte a character.
        if (eintrag.name.empty() && name_n > 0)
            eintrag.name = wxString(name_roh, wxConvISO8859_1, name_n);
        if (!name_harmlos(eintrag.name))
            return scheitern(wxString::Format(uebersetzt("Das Archiv enthält den unzulässigen Eintrag \"%s\"."),
                                              eintrag.name.empty() ? wxString("?") : eintrag.name));
        if (flags & 0x0001)
            return scheitern(wxString::Format(uebersetzt("Der Eintrag \"%s\" ist verschlüsselt."), eintrag.name));
        if (methode != 0 && methode != 8)
            return scheitern(wxString::Format(uebersetzt("Der Eintrag \"%s\" ist mit einem unbekannten Verfahren "
                                                         "gepackt."),
                                              eintrag.name));
        // Checked before the buffer is allocated, so a stated size cannot demand more memory than
        // the limits allow. gesamt never exceeds max_Gesamt, hence the subtraction does not wrap.
        if (groesse > max_Eintrag || groesse > max_Gesamt - gesamt)
            return scheitern(wxString::Format(uebersetzt("Der Eintrag \"%s\" ist zu groß."), eintrag.name));
        if (methode == 0 && gepackt != groesse)
            return scheitern(kaputt());
        // The local header and the data lie before the central directory.
        if (lokal > cd_anfang || cd_anfang - lokal < LOKAL || get32(d + lokal) != SIG_LOKAL)
            return scheitern(kaputt());
        // The extra field may differ in length between the two headers, so the start of the data
        // is computed from the local one; sizes and crc come from the central record.
        const size_t lokal_name = get16(d + lokal + 26), lokal_extra = get16(d + lokal + 28);
        const size_t daten_ab = lokal + LOKAL + lokal_name + lokal_extra;
        if (daten_ab > cd_anfang || gepackt > cd_anfang - daten_ab || lokal_name != name_n ||
            std::memcmp(d + lokal + LOKAL, name_roh, name_n) != 0)
            return scheitern(kaputt());
        gesamt += groesse;
        eintrag.daten.resize(groesse);
        if (methode == 0) {
            if (groesse > 0)
                std::memcpy(eintrag.daten.data(), d + daten_ab, groesse);
        } else if (!inflate_genau(d + daten_ab, gepackt, eintrag.daten)) {
            return scheitern(kaputt());
        }
        // Taken over the unpacked bytes, for both methods.
        if (crc_von(eintrag.daten.data(), eintrag.daten.size()) != crc)
            return scheitern(kaputt());
        ergebnis.push_back(std::move(eintrag));
    }
    eintraege.swap(ergebnis);
    return true;
}

wxString kommentar(const uint8_t* d, size_t n)
{
    const size_t ende = finde_Ende(d, n);
    if (ende == SIZE_MAX)
        return wxString();
    // finde_Ende has already established that the comment's stated length ends exactly at n, so
    // the read stays inside the data.
    return wxString::FromUTF8(reinterpret_cast<const char*>(d + ende + ENDE), get16(d + ende + 20));
}

}  // namespace ziparchiv
