#include "Verwaltung/Projektdatei_Lesen.h"
#include "Basis/Dateizugang.h"
#include "Basis/uebersetzt.h"
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <cstring>
#include <string>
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

wxString pruefe_Bytes(const char* daten, size_t laenge)
{
    const char* p = daten;
    const char* const e = daten + laenge;
    int tiefe = 0;
    wxString seite;  // name of the open element at the page level
    constexpr int seiten_Ebene = 3;
    while (p < e) {
        const char* lt = static_cast<const char*>(std::memchr(p, '<', size_t(e - p)));
        if (size_t((lt ? lt : e) - p) > max_Eintrag)
            return zu_lang();
        if (!lt)
            break;
        p = lt;
        // The parser reads a token again each time more of it arrives, so no
        // single token may be long: comments, instructions, sections and tag
        // names are held to the same bound as values and texts.
        auto zu_langes_Stueck = [&](const char* von, const char* bis) {
            return size_t((bis ? bis : e) - von) > max_Eintrag + 16;
        };
        const char* ende = nullptr;
        if (beginnt(p, e, "<?") || beginnt(p, e, "<!--") || beginnt(p, e, "<![CDATA[")) {
            ende = beginnt(p, e, "<?")     ? hinter(p + 2, e, "?>")
                   : beginnt(p, e, "<!--") ? hinter(p + 4, e, "-->")
                                           : hinter(p + 9, e, "]]>");
            if (zu_langes_Stueck(p, ende))
                return zu_lang();
            p = ende;
        } else if (beginnt(p, e, "<!")) {
            // A document type with its own declarations is nothing the
            // program writes; entities defined there could grow without end.
            return uebersetzt("Ungültiges XML-FILE");
        } else if (beginnt(p, e, "</")) {
            if (tiefe == seiten_Ebene)
                seite.clear();
            --tiefe;
            ende = hinter(p + 2, e, ">");
            if (zu_langes_Stueck(p, ende))
                return zu_lang();
            p = ende;
        } else {
            // A start tag: its name, then name="value" pairs, then > or />.
            const char* anfang = p++;
            while (p < e && !hat_Byteklasse(*p, bytes_endet_Tagname))
                ++p;
            if (zu_langes_Stueck(anfang, p))
                return zu_lang();
            bool leer = false;
            wxString name;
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
                const char* a = p;
                while (p < e && !hat_Byteklasse(*p, bytes_endet_Attributname))
                    ++p;
                if (zu_langes_Stueck(a, p))
                    return zu_lang();
                // Compared where it lies: a string made of every attribute's
                // name took a third of the check.
                const bool ist_Name = p - a == 4 && std::memcmp(a, "Name", 4) == 0;
                while (p < e && ist_Leer(*p))
                    ++p;
                if (p >= e || *p != '=')
                    return uebersetzt("Ungültiges XML-FILE");
                ++p;
                while (p < e && ist_Leer(*p))
                    ++p;
                if (p >= e || (*p != '"' && *p != '\''))
                    return uebersetzt("Ungültiges XML-FILE");
                const char* q = static_cast<const char*>(std::memchr(p + 1, *p, size_t(e - p - 1)));
                if (size_t((q ? q : e) - p - 1) > max_Eintrag)
                    return zu_lang();
                if (!q)
                    return wxString();  // cut off: the parser says so
                if (ist_Name && tiefe + 1 == seiten_Ebene)
                    name = entschluesselt(p + 1, q);
                p = q + 1;
            }
            if (!leer) {
                ++tiefe;
                if (tiefe == seiten_Ebene)
                    seite = name;
                if (tiefe > max_Ebenen)
                    return zu_tief(seite);
            }
        }
        if (!p)
            break;
    }
    return wxString();
}

bool lade(const char* daten, size_t laenge, wxXmlDocument& doc, wxString& fehler)
{
    if (laenge > max_Dateigroesse) {
        fehler = wxString::Format(uebersetzt("Die Projektdatei ist mit %s MB größer als jedes Projekt (höchstens "
                                             "%d MB) und wird nicht geladen."),
                                  wxString::Format("%.1f", double(laenge) / double(1 << 20)),
                                  int(max_Dateigroesse >> 20));
        return false;
    }
    fehler = pruefe_Bytes(daten, laenge);
    if (!fehler.empty())
        return false;
    wxLogNull still;
    wxMemoryInputStream in(daten, laenge);
    if (!doc.Load(in, "UTF-8") || !doc.GetRoot()) {
        fehler = uebersetzt("XML-Datei konnte nicht geöffnet werden");
        return false;
    }
    return true;
}

bool lade(const wxString& datei, wxXmlDocument& doc, wxString& fehler)
{
    fehler = uebersetzt("XML-Datei konnte nicht geöffnet werden");
    wxLogNull still;
    wxFile f;
    if (!oeffne_Datei(f, datei))
        return false;
    const wxFileOffset n = f.Length();
    if (n < 0)
        return false;
    if (size_t(n) > max_Dateigroesse)
        return lade(nullptr, size_t(n), doc, fehler);  // refused by its size, unread
    std::vector<char> bytes(static_cast<size_t>(n));
    if (n > 0 && f.Read(bytes.data(), size_t(n)) != ssize_t(n))
        return false;
    return lade(bytes.data(), bytes.size(), doc, fehler);
}

wxString pruefe_Seite(const wxXmlNode* seite)
{
    if (!seite)
        return wxString();
    const wxString name = seite->GetAttribute("Name", wxString());
    // Every element of every page is asked: the names are made wide once.
    static const wxString objekt_typ("Objekt_Typ"), gruppe("Gruppe_Obj");
    int objekte = 0;
    // Depth first without recursion: (node, groups around it).
    std::vector<std::pair<const wxXmlNode*, int>> offen;
    for (const wxXmlNode* c = seite->GetChildren(); c; c = c->GetNext())
        offen.push_back({c, 0});
    while (!offen.empty()) {
        auto [n, gruppen] = offen.back();
        offen.pop_back();
        if (n->GetType() != wxXML_ELEMENT_NODE)
            continue;
        wxString typ;
        if (n->GetAttribute(objekt_typ, &typ)) {
            if (++objekte > max_Objekte_je_Seite)
                return wxString::Format(uebersetzt("Die Seite \"%s\" enthält mehr als %d Objekte. Das Projekt "
                                                   "wird nicht geladen."),
                                        name, max_Objekte_je_Seite);
            if (typ == gruppe && ++gruppen > max_Gruppentiefe)
                return zu_tief(name.empty() ? wxString("?") : name);
        }
        for (const wxXmlNode* c = n->GetChildren(); c; c = c->GetNext())
            offen.push_back({c, gruppen});
    }
    return wxString();
}

}
