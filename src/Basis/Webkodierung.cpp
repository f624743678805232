#include "Basis/Webkodierung.h"
#include "Basis/Utf8.h"

namespace {

bool ist_ascii_Buchstabe(wxUniChar::value_type c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool ist_Ziffer(wxUniChar::value_type c)
{
    return c >= '0' && c <= '9';
}

bool ist_Hexziffer(wxUniChar::value_type c)
{
    return ist_Ziffer(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The named references whose character matters for a URL's scheme: the
// delimiters and the characters the URL parser drops.
struct Name_Zeichen
{
    const char* name;
    wxUniChar::value_type zeichen;
};
const Name_Zeichen BENANNTE[] = {{"colon;", ':'},  {"sol;", '/'},      {"quest;", '?'},  {"num;", '#'},
                                 {"Tab;", '\t'},   {"NewLine;", '\n'}, {"amp;", '&'},    {"AMP;", '&'},
                                 {"lt;", '<'},     {"gt;", '>'},       {"quot;", '"'},   {"apos;", '\''},
                                 {"period;", '.'}, {"plus;", '+'},     {"hyphen;", '-'}, {"dash;", '-'}};

// The text as the browser reads an attribute value: numeric character
// references (with or without their semicolon) and the named ones above
// decoded. An "&" that starts no known reference stays.
std::u32string entschluesselt(const wxString& text)
{
    std::u32string t;
    for (const wxUniChar c : text)
        t += char32_t(c.GetValue());
    std::u32string r;
    for (size_t i = 0; i < t.size();) {
        if (t[i] != U'&') {
            r += t[i++];
            continue;
        }
        if (i + 1 < t.size() && t[i + 1] == U'#') {
            size_t j = i + 2;
            const bool hex = j < t.size() && (t[j] == U'x' || t[j] == U'X');
            if (hex)
                ++j;
            const size_t anfang = j;
            uint32_t wert = 0;
            while (j < t.size() && (hex ? ist_Hexziffer(t[j]) : ist_Ziffer(t[j]))) {
                const uint32_t z = ist_Ziffer(t[j]) ? t[j] - U'0' : (t[j] | 0x20) - U'a' + 10;
                wert = wert > 0x10FFFF ? wert : wert * (hex ? 16 : 10) + z;
                ++j;
            }
            if (j > anfang) {
                if (j < t.size() && t[j] == U';')
                    ++j;
                r += wert == 0 || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF) ? char32_t(0xFFFD)
                                                                                        : char32_t(wert);
                i = j;
                continue;
            }
        } else {
            bool gefunden = false;
            for (const Name_Zeichen& n : BENANNTE) {
                const std::string name = n.name;
                if (t.compare(i + 1, name.size(), std::u32string(name.begin(), name.end())) == 0) {
                    r += char32_t(n.zeichen);
                    i += 1 + name.size();
                    gefunden = true;
                    break;
                }
            }
            if (gefunden)
                continue;
        }
        r += t[i++];
    }
    return r;
}

}  // namespace

namespace {
// The entity html_Text writes for an ASCII character; null where it stands for itself.
const char* html_Ersatz(wxUniChar::value_type c)
{
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    default: return nullptr;
    }
}
}  // namespace

wxString html_Text(const wxString& text)
{
    // Most texts hold none of the four (every page of a web export writes
    // some hundred of them): those go out as they are.
    if (text.find_first_of(wxS("&<>\"")) == wxString::npos)
        return text;
    wxString s;
    s.reserve(text.size() + 16);
    for (const wxUniChar c : text) {
        if (const char* e = html_Ersatz(c.GetValue()))
            for (; *e; ++e)
                s += wxUniChar(*e);
        else
            s += c;
    }
    return s;
}

bool haenge_html_Text_an(std::string& aus, const wxString& text)
{
    return haenge_UTF8_an(aus, text, [](char c) { return html_Ersatz(wxUniChar::value_type(c)); });
}

wxString Skript_Text(const wxString& text, bool im_Kommentar)
{
    wxString s;
    s.reserve(text.size());
    wxUniChar vorher = 0;
    for (const wxUniChar c : text) {
        switch (c.GetValue()) {
        case '"': s += "\\\""; break;
        case '\\': s += "\\\\"; break;
        case '\n': s += "\\n"; break;
        case '\r': s += "\\r"; break;
        case '<': s += "\\x3C"; break;
        case '-': s += im_Kommentar && vorher == '-' ? wxString("\\x2D") : wxString("-"); break;
        default: s += c;
        }
        // An escaped hyphen ends a run: the next one is written plainly.
        vorher = c == '-' && vorher == '-' ? wxUniChar(0) : c;
    }
    return s;
}

bool ist_Farbtext(const wxString& text)
{
    if (text.length() == 7 && text[0] == '#') {
        for (size_t i = 1; i < 7; ++i)
            if (!ist_Hexziffer(text[i].GetValue()))
                return false;
        return true;
    }
    // "rgb(r, g, b)" and, for a colour with alpha, "rgba(r, g, b, a)": three
    // numbers of up to three digits and an alpha of 0 to 1 with at most three
    // decimals, separated by a comma and blanks.
    const bool mit_alpha = text.StartsWith("rgba(");
    if (!(mit_alpha || text.StartsWith("rgb(")) || !text.EndsWith(")"))
        return false;
    const size_t anfang = mit_alpha ? 5 : 4;
    const wxString innen = text.Mid(anfang, text.length() - anfang - 1);
    const int anzahl = mit_alpha ? 4 : 3;
    size_t i = 0;
    for (int zahl = 0; zahl < anzahl; ++zahl) {
        while (i < innen.length() && innen[i] == ' ')
            ++i;
        size_t ziffern = 0;
        int wert = 0;
        while (i < innen.length() && ist_Ziffer(innen[i].GetValue()) && ziffern < 4) {
            wert = wert * 10 + int(innen[i].GetValue() - '0');
            ++i, ++ziffern;
        }
        if (ziffern == 0 || ziffern > 3 || wert > 255)
            return false;
        if (zahl == 3) {
            if (wert > 1 || ziffern > 1)
                return false;
            if (i < innen.length() && innen[i] == '.') {
                size_t stellen = 0;
                for (++i; i < innen.length() && ist_Ziffer(innen[i].GetValue()); ++i)
                    ++stellen;
                if (stellen == 0 || stellen > 3)
                    return false;
            }
        }
        while (i < innen.length() && innen[i] == ' ')
            ++i;
        if (zahl + 1 < anzahl) {
            if (i >= innen.length() || innen[i] != ',')
                return false;
            ++i;
        }
    }
    return i == innen.length();
}

wxString CSS_Farbe(const wxString& text, const wxString& sonst)
{
    return ist_Farbtext(text) ? text : sonst;
}

namespace {
bool bleibt_im_CSS_Namen(wxUniChar::value_type v)
{
    return ist_ascii_Buchstabe(v) || ist_Ziffer(v) || v == ' ' || v == '-' || v == '_' || v == '.' || v == ',' ||
           (v >= 0xA0 && v != 0x2028 && v != 0x2029);
}
}  // namespace

wxString CSS_Name(const wxString& name)
{
    // A font's name as it mostly is, letters and blanks, goes out as it is.
    bool schlicht = true;
    for (const wxUniChar c : name)
        schlicht = schlicht && bleibt_im_CSS_Namen(c.GetValue());
    if (schlicht)
        return name;
    wxString s;
    for (const wxUniChar c : name) {
        const auto v = c.GetValue();
        if (bleibt_im_CSS_Namen(v))
            s += c;
        else
            s += wxString::Format("\\%X ", unsigned(v));
    }
    return s;
}

bool ist_erlaubtes_Linkziel(const wxString& url)
{
    std::u32string t;
    for (const char32_t c : entschluesselt(url))
        if (c != U'\t' && c != U'\n' && c != U'\r')
            t += c;
    size_t a = 0, b = t.size();
    while (a < b && t[a] <= 0x20)
        ++a;
    while (b > a && t[b - 1] <= 0x20)
        --b;
    t = t.substr(a, b - a);
    for (const char32_t c : t)
        if (c < 0x20 || c == 0x7F)
            return false;
    const size_t ende = t.find_first_of(U":/?#");
    // A reference the browser may still decode could hide the scheme's colon.
    if (t.substr(0, ende).find(U'&') != std::u32string::npos)
        return false;
    if (ende == std::u32string::npos || t[ende] != U':')
        return true;
    // Only a text of the scheme's own form names a scheme; anything else the
    // browser takes as a relative address.
    std::string schema;
    for (size_t i = 0; i < ende; ++i) {
        const char32_t c = t[i];
        const bool gueltig =
            ist_ascii_Buchstabe(c) || (i > 0 && (ist_Ziffer(c) || c == U'+' || c == U'-' || c == U'.'));
        if (!gueltig)
            return true;
        schema += char(c | 0x20);
    }
    return schema == "http" || schema == "https";
}

wxString relative_URL(const wxString& pfad)
{
    wxString s;
    const size_t n = pfad.length();
    size_t i = 0;
    for (const wxUniChar c : pfad) {
        const auto v = c.GetValue();
        const bool rand = i == 0 || i + 1 == n;
        ++i;
        if (v < 0x20 || v == 0x7F || v == '%' || v == '#' || v == '?' || v == '\\' || v == '"' || (v == ' ' && rand)) {
            const wxString zeichen(c);
            for (const unsigned char b : zeichen.utf8_string())
                s += wxString::Format("%%%02X", unsigned(b));
        } else {
            s += c;
        }
    }
    const int doppelpunkt = s.Find(':');
    if (doppelpunkt != wxNOT_FOUND && s.Left(size_t(doppelpunkt)).find('/') == wxString::npos)
        s = "./" + s;
    return s;
}
