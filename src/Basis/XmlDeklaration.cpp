/*
 * Splits an XML declaration into views of its values and decides from them how the bytes can be
 * parsed. lies_Deklaration skips a byte-order mark, cuts out the span up to the first "?>" and
 * steps an Angaben cursor through it; it copies nothing, so its result is valid only as long as
 * the caller's buffer. fuer_das_Toolkit relies on this, turning the encoding's view back into an
 * offset, while byteweise_lesbar takes an encoding's name and tests the bytes against a converter.
 */
#include "Basis/XmlDeklaration.h"

#include <wx/strconv.h>
#include <wx/string.h>

namespace {

bool ist_Leer(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool ist_Buchstabe(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Only `a` is folded, and only in A to Z, so `b` must be passed in lower case.
bool gleich_ohne_Fall(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i];
        if (x != b[i])
            return false;
    }
    return true;
}

// The pseudo-attributes of a declaration, one after the other, as expat
// reads them.
class Angaben
{
public:
    explicit Angaben(std::string_view s) : rest(s) {}

    enum Ergebnis
    {
        eine,
        keine_mehr,
        fehler,
    };
    // Reads one pair off the front of `rest`, which moves on only with `eine`; after `fehler` or
    // `keine_mehr` a further call gives the same answer.
    Ergebnis naechste(std::string_view& name, std::string_view& wert)
    {
        if (rest.empty())
            return keine_mehr;
        // The last pair ended right behind its quote, so version="1.0"encoding="x" fails here.
        if (!ist_Leer(rest[0]))
            return fehler;
        size_t i = 0;
        while (i < rest.size() && ist_Leer(rest[i]))
            ++i;
        if (i == rest.size())
            return keine_mehr;
        const size_t name_ab = i;
        while (i < rest.size() && rest[i] != '=' && !ist_Leer(rest[i]))
            ++i;
        name = rest.substr(name_ab, i - name_ab);
        while (i < rest.size() && ist_Leer(rest[i]))
            ++i;
        if (name.empty() || i == rest.size() || rest[i] != '=')
            return fehler;
        ++i;
        while (i < rest.size() && ist_Leer(rest[i]))
            ++i;
        if (i == rest.size() || (rest[i] != '"' && rest[i] != '\''))
            return fehler;
        const char anfuehrung = rest[i++];
        const size_t wert_ab = i;
        for (; i < rest.size() && rest[i] != anfuehrung; ++i) {
            const char c = rest[i];
            if (!ist_Buchstabe(c) && !(c >= '0' && c <= '9') && c != '.' && c != '-' && c != '_')
                return fehler;
        }
        if (i == rest.size())
            return fehler;
        wert = rest.substr(wert_ab, i - wert_ab);
        rest.remove_prefix(i + 1);
        return eine;
    }

private:
    std::string_view rest;
};

}  // namespace

XmlDeklaration lies_Deklaration(const char* daten, size_t laenge)
{
    XmlDeklaration d;
    std::string_view s(daten ? daten : "", daten ? laenge : 0);
    if (s.substr(0, 3) == "\xEF\xBB\xBF")
        s.remove_prefix(3);
    // "<?xml-stylesheet" and the like are instructions of other names.
    if (s.size() < 6 || s.substr(0, 5) != "<?xml" || !(ist_Leer(s[5]) || s[5] == '?'))
        return d;
    // From here each early return means a refused declaration; only reaching the end of the pairs
    // turns it into `gelesen`.
    d.art = XmlDeklaration::fehlerhaft;
    const size_t ende = s.find("?>", 5);
    if (ende == std::string_view::npos)
        return d;
    // For <?xml version="1.0"?> the end is at 19, and the 14 bytes from 5 begin with the blank
    // naechste asks for.
    Angaben angaben(s.substr(5, ende - 5));
    std::string_view name, wert;
    if (angaben.naechste(name, wert) != Angaben::eine || name != "version")
        return d;
    d.version = wert;
    Angaben::Ergebnis e = angaben.naechste(name, wert);
    if (e == Angaben::eine && name == "encoding") {
        if (wert.empty() || !ist_Buchstabe(wert[0]))
            return d;
        d.kodierung = wert;
        e = angaben.naechste(name, wert);
    }
    // A `fehler` from the step before skips this block and leaves `art` at `fehlerhaft`.
    if (e == Angaben::eine) {
        if (name != "standalone" || (wert != "yes" && wert != "no"))
            return d;
        d.standalone = wert;
        e = angaben.naechste(name, wert);
    }
    if (e == Angaben::keine_mehr)
        d.art = XmlDeklaration::gelesen;
    return d;
}

bool heisst_UTF8(std::string_view kodierung)
{
    return gleich_ohne_Fall(kodierung, "utf-8") || gleich_ohne_Fall(kodierung, "utf8");
}

bool byteweise_lesbar(std::string_view kodierung, const char* daten, size_t laenge)
{
    if (kodierung.empty() || heisst_UTF8(kodierung))
        return true;
    for (const char* eigene : {"iso-8859-1", "us-ascii", "utf-16", "utf-16be", "utf-16le"})
        if (gleich_ohne_Fall(kodierung, eigene))
            return true;
    const wxCSConv wandler(wxString::FromAscii(kodierung.data(), kodierung.size()));
    if (!wandler.IsOk())
        return false;  // the converter would take the bytes as Latin-1
    // Marks the byte values that occur, so each is converted once however long the file is.
    bool da[256] = {};
    for (size_t i = 0; i < laenge; ++i)
        da[static_cast<unsigned char>(daten[i])] = true;
    for (unsigned b = 1; b < 256; ++b) {
        if (!da[b])
            continue;
        const char byte = char(b);
        wchar_t zeichen[4];
        // A failed conversion, such as a lead byte standing alone, counts as unreadable like any
        // count other than one.
        if (wandler.ToWChar(zeichen, 4, &byte, 1) != 1)
            return false;
    }
    return true;
}

std::string fuer_das_Toolkit(const char* daten, size_t laenge)
{
    const XmlDeklaration d = lies_Deklaration(daten, laenge);
    if (d.art != XmlDeklaration::gelesen || !heisst_UTF8(d.kodierung) || gleich_ohne_Fall(d.kodierung, "utf-8"))
        return std::string();
    const size_t ab = size_t(d.kodierung.data() - daten);
    std::string kopie;
    kopie.reserve(laenge + 1);
    // "UTF8" has 4 bytes and its replacement 5, hence the one extra byte reserved.
    kopie.append(daten, ab).append("UTF-8").append(daten + ab + d.kodierung.size(), laenge - ab - d.kodierung.size());
    return kopie;
}
