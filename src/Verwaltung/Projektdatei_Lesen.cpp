#include "Verwaltung/Projektdatei_Lesen.h"
#include "Basis/Dateizugang.h"
#include "Basis/uebersetzt.h"
#include "Basis/XmlDeklaration.h"
#include "Basis/XmlLeser.h"
#include "Objekt/Objekt_xml.h"
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace projektdatei {

namespace {

wxString zu_tief(const wxString& seite)
{
    if (seite.empty())
        return wxString::Format(uebersetzt("Die Projektdatei ist tiefer als %d Ebenen verschachtelt und wird nicht "
                                           "geladen."),
                                max_Ebenen);
    return wxString::Format(uebersetzt("Die Seite \"%s\" enthält Gruppen, die tiefer als %d Ebenen "
                                       "verschachtelt sind. Das Projekt wird nicht geladen."),
                            seite, max_Gruppentiefe);
}

wxString zu_lang()
{
    return wxString::Format(uebersetzt("Die Projektdatei enthält einen Eintrag von mehr als %d MB und wird "
                                       "nicht geladen."),
                            int(max_Eintrag >> 20));
}

// The text of an attribute value with the five predefined entities and
// character references resolved (enough for a page name in a message).
wxString entschluesselt(const char* a, const char* e)
{
    std::string s(a, e);
    wxXmlDocument doc;
    wxLogNull still;
    const std::string xml = "<a v=\"" + s + "\"/>";
    wxMemoryInputStream in(xml.data(), xml.size());
    if (s.find('"') == std::string::npos && doc.Load(in, "UTF-8") && doc.GetRoot())
        return doc.GetRoot()->GetAttribute("v");
    return wxString::FromUTF8(s.data(), s.size());
}

// What ends the byte check's runs, by byte: a blank ends every run, a tag's
// name also ends at > and /, an attribute's name at = and >. One look-up a
// byte: the check reads every byte of the file.
enum : unsigned char
{
    bytes_leer = 1,
    bytes_endet_Tagname = 2,
    bytes_endet_Attributname = 4,
};
struct Bytesklassen
{
    unsigned char klasse[256];
    constexpr Bytesklassen() : klasse{}
    {
        for (const char c : {' ', '\t', '\r', '\n'})
            klasse[static_cast<unsigned char>(c)] = bytes_leer | bytes_endet_Tagname | bytes_endet_Attributname;
        klasse[static_cast<unsigned char>('>')] = bytes_endet_Tagname | bytes_endet_Attributname;
        klasse[static_cast<unsigned char>('/')] = bytes_endet_Tagname;
        klasse[static_cast<unsigned char>('=')] = bytes_endet_Attributname;
    }
};
constexpr Bytesklassen bytesklassen;

bool hat_Byteklasse(char c, unsigned char art)
{
    return (bytesklassen.klasse[static_cast<unsigned char>(c)] & art) != 0;
}

bool ist_Leer(char c)
{
    return hat_Byteklasse(c, bytes_leer);
}

// Eight bytes as a word, and a byte in each of its eight places.
uint64_t wort(const char* p)
{
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}
constexpr uint64_t je_Byte(unsigned char b)
{
    return 0x0101010101010101ull * b;
}
// The top bit of each byte of w that is zero; above the first such byte a
// bit may be set wrongly, the lowest set bit is always right.
constexpr uint64_t nullbytes(uint64_t w)
{
    return (w - je_Byte(0x01)) & ~w & je_Byte(0x80);
}

// The end of an attribute's name at or after p (or e). A word at a time: a
// word with no byte below '!' and none of '<', '=' and '>' holds no end (the
// table decides at the first such byte).
inline const char* hinter_Attributname(const char* p, const char* e)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    while (e - p >= 8) {
        const uint64_t w = wort(p);
        const uint64_t um_gleich = w ^ je_Byte('<');  // '<', '=', '>' become 0, 1, 2
        const uint64_t kandidaten = ((w - je_Byte('!')) & ~w & je_Byte(0x80)) |
                                    ((um_gleich - je_Byte(3)) & ~um_gleich & je_Byte(0x80));
        if (kandidaten == 0) {
            p += 8;
            continue;
        }
        p += __builtin_ctzll(kandidaten) / 8;
        if (hat_Byteklasse(*p, bytes_endet_Attributname))
            return p;
        ++p;
    }
#endif
    while (p < e && !hat_Byteklasse(*p, bytes_endet_Attributname))
        ++p;
    return p;
}

// The first `zeichen` at or after p, or null: a value is mostly shorter
// than a word, which is looked at before the library is asked.
inline const char* finde_Zeichen(const char* p, const char* e, char zeichen)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    if (e - p >= 8) {
        if (const uint64_t treffer = nullbytes(wort(p) ^ je_Byte(static_cast<unsigned char>(zeichen))))
            return p + __builtin_ctzll(treffer) / 8;
        p += 8;
    }
#endif
    return static_cast<const char*>(std::memchr(p, zeichen, size_t(e - p)));
}

// Position just behind the first `ende` at or after p, or null.
const char* hinter(const char* p, const char* e, const char* ende)
{
    const size_t n = std::strlen(ende);
    for (const char* q = p; q && q + n <= e; ++q) {
        q = static_cast<const char*>(std::memchr(q, ende[0], size_t(e - q)));
        if (!q || q + n > e)
            return nullptr;
        if (std::memcmp(q, ende, n) == 0)
            return q + n;
    }
    return nullptr;
}

bool beginnt(const char* p, const char* e, const char* mit)
{
    const size_t n = std::strlen(mit);
    return size_t(e - p) >= n && std::memcmp(p, mit, n) == 0;
}

}

namespace {

// What the byte check found; the message is made by the caller.
struct Befund
{
    enum Art
    {
        gut,
        zu_lang,
        ungueltig,
        zu_tief,
        zu_viele_Attribute,
        kodierung,
    } art = gut;
    // For zu_tief: the page it lies in, empty outside pages; for kodierung:
    // the encoding the file declares.
    wxString name;
};

// The nesting of an element at the page level (a page, a function data file, a
// message): inside the document's element and its section.
constexpr int seiten_Ebene = 3;

// What the byte check finds for the parse: whether the blanks of a text
// count anywhere (see leerraum_zaehlt).
struct Aufteilung
{
    bool leerraum_zaehlt = false;
};

// Whether the toolkit's plain parse, which drops a piece of text that is
// blank only (and its reads of 1 KB and the line breaks cut a text into
// pieces), would read the text between two tags otherwise than the parse
// that keeps every blank (see lies_xml_ganz): blanks alone are kept as an
// element's whole content, and any other text is read alike only as an
// element's whole content that begins with what cannot be a blank.
bool leerraum_zaehlt(const char* a, const char* b, bool nach_Anfangstag, bool vor_Endtag)
{
    const char* q = a;
    while (q < b && ist_Leer(*q))
        ++q;
    const bool ganzer_Inhalt = nach_Anfangstag && vor_Endtag;
    if (q == b)
        return ganzer_Inhalt;
    return q != a || !ganzer_Inhalt || beginnt(a, b, "&#");
}

// Where an attribute's value stands in the file (nowhere when von is null).
struct Wertstelle
{
    const char* von = nullptr;
    const char* bis = nullptr;
};

// With `aufteilung`, also what the parse needs to know.
Befund befinde_Bytes(const char* daten, size_t laenge, Aufteilung* aufteilung = nullptr)
{
    const char* p = daten;
    const char* const e = daten + laenge;
    int tiefe = 0;
    // The name of the open element at the page level, as it stands in the
    // file: decoded only for the message that names it.
    Wertstelle seite;
    bool nach_Anfangstag = false;  // the last tag opened an element
    while (p < e) {
        const char* lt = static_cast<const char*>(std::memchr(p, '<', size_t(e - p)));
        if (size_t((lt ? lt : e) - p) > max_Eintrag)
            return {Befund::zu_lang, {}};
        if (!lt)
            break;
        // Outside the document's element the parser reports no text.
        if (aufteilung && tiefe > 0 && lt > p && !aufteilung->leerraum_zaehlt &&
            leerraum_zaehlt(p, lt, nach_Anfangstag, beginnt(lt, e, "</")))
            aufteilung->leerraum_zaehlt = true;
        nach_Anfangstag = false;
        p = lt;
        // The parser reads a token again each time more of it arrives, so no
        // single token may be long: comments, instructions, sections, tag
        // names and a start tag as a whole are held to the same bound as
        // values and texts.
        auto zu_langes_Stueck = [&](const char* von, const char* bis) {
            return size_t((bis ? bis : e) - von) > max_Eintrag + 16;
        };
        const char* ende = nullptr;
        if (beginnt(p, e, "<?") || beginnt(p, e, "<!--") || beginnt(p, e, "<![CDATA[")) {
            ende = beginnt(p, e, "<?")     ? hinter(p + 2, e, "?>")
                   : beginnt(p, e, "<!--") ? hinter(p + 4, e, "-->")
                                           : hinter(p + 9, e, "]]>");
            if (zu_langes_Stueck(p, ende))
                return {Befund::zu_lang, {}};
            p = ende;
        } else if (beginnt(p, e, "<!")) {
            // A document type with its own declarations is nothing the
            // program writes; entities defined there could grow without end.
            return {Befund::ungueltig, {}};
        } else if (beginnt(p, e, "</")) {
            if (tiefe == seiten_Ebene)
                seite = {};
            --tiefe;
            ende = hinter(p + 2, e, ">");
            if (zu_langes_Stueck(p, ende))
                return {Befund::zu_lang, {}};
            p = ende;
        } else {
            // A start tag: its name, then name="value" pairs, then > or />.
            const char* anfang = p++;
            while (p < e && !hat_Byteklasse(*p, bytes_endet_Tagname))
                ++p;
            if (zu_langes_Stueck(anfang, p))
                return {Befund::zu_lang, {}};
            bool leer = false;
            Wertstelle name;
            int attribute = 0;
            while (p < e) {
                while (p < e && ist_Leer(*p))
                    ++p;
                if (p >= e)
                    break;
                if (*p == '>') {
                    ++p;
                    break;
                }
                if (*p == '/') {
                    leer = true;
                    ++p;
                    continue;
                }
                ++attribute;
                const char* a = p;
                p = hinter_Attributname(p, e);
                if (zu_langes_Stueck(a, p))
                    return {Befund::zu_lang, {}};
                // Compared where it lies: a string made of every attribute's
                // name took a third of the check.
                const bool ist_Name = p - a == 4 && std::memcmp(a, "Name", 4) == 0;
                while (p < e && ist_Leer(*p))
                    ++p;
                if (p >= e || *p != '=')
                    return {Befund::ungueltig, {}};
                ++p;
                while (p < e && ist_Leer(*p))
                    ++p;
                if (p >= e || (*p != '"' && *p != '\''))
                    return {Befund::ungueltig, {}};
                const char* q = finde_Zeichen(p + 1, e, *p);
                if (size_t((q ? q : e) - p - 1) > max_Eintrag)
                    return {Befund::zu_lang, {}};
                if (!q)
                    return {};  // cut off: the parser says so
                if (ist_Name && tiefe + 1 == seiten_Ebene)
                    name = {p + 1, q};
                p = q + 1;
            }
            // The tag as a whole: its attributes and its length.
            const bool zu_viele = attribute > max_Attribute_je_Element;
            if (zu_viele || zu_langes_Stueck(anfang, p))
                return {zu_viele ? Befund::zu_viele_Attribute : Befund::zu_lang, {}};
            if (!leer) {
                nach_Anfangstag = true;
                ++tiefe;
                if (tiefe == seiten_Ebene)
                    seite = name;
                if (tiefe > max_Ebenen)
                    return {Befund::zu_tief, seite.von ? entschluesselt(seite.von, seite.bis) : wxString()};
            }
        }
        if (!p)
            break;
    }
    return {};
}

// The bytes' check, after the encoding's: a file declared in one the toolkit
// would read wrongly without a word is refused.
Befund befinde(const char* daten, size_t laenge, Aufteilung* aufteilung = nullptr)
{
    const XmlDeklaration deklaration = lies_Deklaration(daten, laenge);
    if (deklaration.art == XmlDeklaration::gelesen && !byteweise_lesbar(deklaration.kodierung, daten, laenge))
        return {Befund::kodierung, wxString::FromAscii(deklaration.kodierung.data(), deklaration.kodierung.size())};
    return befinde_Bytes(daten, laenge, aufteilung);
}

wxString meldung_zu(const Befund& b)
{
    switch (b.art) {
    case Befund::gut: break;
    case Befund::zu_lang: return zu_lang();
    case Befund::ungueltig: return uebersetzt("Ungültiges XML-FILE");
    case Befund::zu_tief: return zu_tief(b.name);
    case Befund::zu_viele_Attribute:
        return wxString::Format(uebersetzt("Die Projektdatei enthält ein Element mit mehr als %d Attributen und "
                                           "wird nicht geladen."),
                                max_Attribute_je_Element);
    case Befund::kodierung:
        return wxString::Format(uebersetzt("Die Projektdatei ist in der Zeichenkodierung \"%s\" geschrieben, die "
                                           "das Programm nicht lesen kann, und wird nicht geladen."),
                                b.name);
    }
    return wxString();
}

// With `leerraum_zaehlt` every blank goes to the document and the layout is
// taken out afterwards (lies_xml_ganz); else the toolkit's plain parse gives
// the same document, at less cost (the blanks of the layout never become
// nodes).
bool parse_Bytes(const char* daten, size_t laenge, wxXmlDocument& doc, bool leerraum_zaehlt)
{
    wxLogNull still;  // the caller says what went wrong
    // UTF-8 under a name the parser does not know is given to it as UTF-8.
    const std::string umbenannt = fuer_das_Toolkit(daten, laenge);
    if (!umbenannt.empty()) {
        daten = umbenannt.data();
        laenge = umbenannt.size();
    }
    if (leerraum_zaehlt)
        return lies_xml_ganz(daten, laenge, doc);
    wxMemoryInputStream in(daten, laenge);
    return doc.Load(in, "UTF-8") && doc.GetRoot();
}

}  // namespace

wxString pruefe_Bytes(const char* daten, size_t laenge)
{
    return meldung_zu(befinde(daten, laenge));
}

bool parse_ganz(const char* daten, size_t laenge, wxXmlDocument& doc)
{
    return parse_Bytes(daten, laenge, doc, true);
}

namespace {

// The checks before the parse: the size, then the bytes. False with the
// message in `fehler` when the file is refused.
bool pruefe(const char* daten, size_t laenge, Aufteilung& aufteilung, wxString& fehler)
{
    if (laenge > max_Dateigroesse) {
        fehler = wxString::Format(uebersetzt("Die Projektdatei ist mit %s MB größer als jedes Projekt (höchstens "
                                             "%d MB) und wird nicht geladen."),
                                  wxString::Format("%.1f", double(laenge) / double(1 << 20)),
                                  int(max_Dateigroesse >> 20));
        return false;
    }
    fehler = meldung_zu(befinde(daten, laenge, &aufteilung));
    return fehler.empty();
}

}  // namespace

bool lade(const char* daten, size_t laenge, wxXmlDocument& doc, wxString& fehler)
{
    Aufteilung aufteilung;
    if (!pruefe(daten, laenge, aufteilung, fehler))
        return false;
    if (!parse_Bytes(daten, laenge, doc, aufteilung.leerraum_zaehlt)) {
        fehler = uebersetzt("XML-Datei konnte nicht geöffnet werden");
        return false;
    }
    return true;
}

bool lade(const char* daten, size_t laenge, XmlDokument& doc, wxString& fehler)
{
    doc.leere();
    Aufteilung aufteilung;
    if (!pruefe(daten, laenge, aufteilung, fehler))
        return false;
    // The file as it lies, where the parse in place reads it as the toolkit's
    // parser would; else through the toolkit, which reads or refuses it as before.
    if (doc.lies(daten, laenge, aufteilung.leerraum_zaehlt))
        return true;
    auto wx = std::make_unique<wxXmlDocument>();
    if (!parse_Bytes(daten, laenge, *wx, aufteilung.leerraum_zaehlt)) {
        fehler = uebersetzt("XML-Datei konnte nicht geöffnet werden");
        return false;
    }
    doc.nimm(std::move(wx));
    return true;
}

bool lade(const wxString& datei, XmlDokument& doc, wxString& fehler)
{
    doc.leere();
    fehler = uebersetzt("XML-Datei konnte nicht geöffnet werden");
    wxLogNull still;
    wxFile f;
    struct stat st;
    if (!oeffne_Datei(f, datei) || ::fstat(f.fd(), &st) != 0 || st.st_size < 0)
        return false;
    if (size_t(st.st_size) > max_Dateigroesse)
        return lade(nullptr, size_t(st.st_size), doc, fehler);  // refused by its size, unread
    // Not filled before it is read: the file takes every byte.
    const size_t laenge = size_t(st.st_size);
    const std::unique_ptr<char[]> bytes(laenge > 0 ? new char[laenge] : nullptr);
    if (laenge > 0 && f.Read(bytes.get(), laenge) != ssize_t(laenge))
        return false;
    return lade(bytes.get(), laenge, doc, fehler);
}

wxString pruefe_Seite(XmlKnoten seite)
{
    if (!seite)
        return wxString();
    const wxString name = seite->GetAttribute("Name", wxString());
    // Every element of every page is asked: the name is compared as it
    // stands and the type looked at where it lies, not copied.
    int objekte = 0;
    // Depth first without recursion: (node, groups around it).
    std::vector<std::pair<XmlKnoten, int>> offen;
    for (XmlKnoten c = seite->GetChildren(); c; c = c->GetNext())
        offen.push_back({c, 0});
    while (!offen.empty()) {
        auto [n, gruppen] = offen.back();
        offen.pop_back();
        if (n->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (const XmlWert typ = xml_attribut(n, "Objekt_Typ")) {
            if (++objekte > max_Objekte_je_Seite)
                return wxString::Format(uebersetzt("Die Seite \"%s\" enthält mehr als %d Objekte. Das Projekt "
                                                   "wird nicht geladen."),
                                        name, max_Objekte_je_Seite);
            if (typ.ist("Gruppe_Obj") && ++gruppen > max_Gruppentiefe)
                return zu_tief(name.empty() ? wxString("?") : name);
        }
        for (XmlKnoten c = n->GetChildren(); c; c = c->GetNext())
            offen.push_back({c, gruppen});
    }
    return wxString();
}

}
