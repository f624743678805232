#include "Objekt/Objekt_xml.h"
#include <wx/hashmap.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>
#include <wx/xml/xml.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

bool ist_Leerraum_Objekt_xml(wchar_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The whole text must be one base-10 number (leading blanks and a sign
// allowed), read as strtoll reads it; the text ends at its first NUL. Works on
// the characters themselves: every attribute of every object comes through
// here, as the parser's UTF-8 or as the toolkit's wide string.
template <class Zeichen>
bool parse_decimal(Zeichen p, Zeichen ende, long long& out)
{
    auto zeichen = [&]() { return p == ende ? wchar_t(0) : wchar_t(*p); };
    while (ist_Leerraum_Objekt_xml(zeichen()))
        ++p;
    const bool negativ = zeichen() == '-';
    if (zeichen() == '-' || zeichen() == '+')
        ++p;
    // The magnitude, up to one more than the largest long long (its negative).
    const unsigned long long grenze =
        static_cast<unsigned long long>(std::numeric_limits<long long>::max()) + (negativ ? 1 : 0);
    unsigned long long betrag = 0;
    bool ziffer_gelesen = false;
    for (wchar_t c = zeichen(); c >= '0' && c <= '9'; ++p, c = zeichen()) {
        const unsigned ziffer = unsigned(c - '0');
        if (betrag > (grenze - ziffer) / 10)
            return false;  // out of range
        betrag = betrag * 10 + ziffer;
        ziffer_gelesen = true;
    }
    if (!ziffer_gelesen || zeichen() != 0)
        return false;
    out = negativ ? static_cast<long long>(0 - betrag) : static_cast<long long>(betrag);
    return true;
}

bool parse_decimal(const XmlWert& text, long long& out)
{
    if (const wxString* w = text.toolkit())
        return parse_decimal(w->begin(), w->end(), out);
    const std::string_view b = text.bytes();
    return parse_decimal(b.data(), b.data() + b.size(), out);
}

}  // namespace

bool read_xml_int(const XmlWert& text, int32_t& target)
{
    long long v;
    if (!text || !parse_decimal(text, v))
        return false;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return false;
    target = static_cast<int32_t>(v);
    return true;
}

bool read_xml_uint(const XmlWert& text, uint32_t& target)
{
    long long v;
    if (!text || !parse_decimal(text, v))
        return false;
    if (v < 0 || v > static_cast<long long>(std::numeric_limits<uint32_t>::max()))
        return false;
    target = static_cast<uint32_t>(v);
    return true;
}

bool read_xml_string(const XmlWert& text, wxString& target)
{
    if (!text)
        return false;
    text.text(target);
    return true;
}

namespace {

// wxColour::Set knows the colour database's names and the usual
// specifications. Parsing "rgb(r, g, b)" took the toolkit thousands of
// instructions for each of the few colours a project repeats in every object,
// so the last texts of that form are remembered with what Set made of them
// (the answer depends on the text alone; a name is always looked up, since the
// database can grow).
bool farbe_aus_Text(const XmlWert& wert, wxColour& farbe)
{
    struct Gelesen
    {
        wxString text;
        wxColour farbe;
        bool gelesen;
    };
    constexpr size_t behalten = 16;
    thread_local std::vector<Gelesen> zuletzt;
    thread_local size_t naechster = 0;
    const wxString text = wert.text();
    const bool rgb = text.length() > 4 && text[0] == 'r' && text[1] == 'g' && text[2] == 'b' && text[3] == '(';
    if (!rgb)
        return farbe.Set(text);
    for (const Gelesen& g : zuletzt)
        if (g.text == text) {
            if (g.gelesen)
                farbe = g.farbe;
            return g.gelesen;
        }
    Gelesen neu{text, wxColour(), false};
    neu.gelesen = neu.farbe.Set(text);
    if (zuletzt.size() < behalten)
        zuletzt.push_back(neu);
    else
        zuletzt[naechster++ % behalten] = neu;
    if (neu.gelesen)
        farbe = neu.farbe;
    return neu.gelesen;
}

}  // namespace

bool read_xml_colour(const XmlWert& text, wxColour& target)
{
    if (!text)
        return false;
    wxColour c;
    if (!farbe_aus_Text(text, c))
        return false;
    target = c;
    return true;
}

bool read_xml_font(const XmlWert& text, Schriftwert& font)
{
    if (wxString* desc = std::get_if<wxString>(&font))
        return read_xml_string(text, *desc);
    if (uint32_t* nr = std::get_if<uint32_t>(&font))
        return read_xml_uint(text, *nr);
    return false;
}

bool read_xml_int(XmlKnoten element, const wxString& name, int32_t& target)
{
    return read_xml_int(element.attribut(name), target);
}

bool read_xml_int(XmlKnoten element, const char* name, int32_t& target)
{
    return read_xml_int(element.attribut(name), target);
}

bool read_xml_uint(XmlKnoten element, const wxString& name, uint32_t& target)
{
    return read_xml_uint(element.attribut(name), target);
}

bool read_xml_uint(XmlKnoten element, const char* name, uint32_t& target)
{
    return read_xml_uint(element.attribut(name), target);
}

XmlWert xml_attribut(XmlKnoten element, const char* name)
{
    return element.attribut(name);
}

bool read_xml_string(XmlKnoten element, const wxString& name, wxString& target)
{
    return read_xml_string(element.attribut(name), target);
}

bool read_xml_string(XmlKnoten element, const char* name, wxString& target)
{
    return read_xml_string(element.attribut(name), target);
}

bool read_xml_colour(XmlKnoten element, const wxString& name, wxColour& target)
{
    return read_xml_colour(element.attribut(name), target);
}

bool read_xml_colour(XmlKnoten element, const char* name, wxColour& target)
{
    return read_xml_colour(element.attribut(name), target);
}

wxString dezimal(long value)
{
    char ziffern[24];
    char* const ende = ziffern + sizeof ziffern;
    const char* p = dezimal_vor(ende, value);
    // ASCII digits widened as they stand, without the locale's converter.
    wchar_t breit[24];
    const size_t n = size_t(ende - p);
    for (size_t i = 0; i < n; ++i)
        breit[i] = wchar_t(p[i]);
    return wxString(breit, n);
}

void add_xml_int(XmlZiel element, const wxString& name, long value)
{
    element.add_int(name, value);
}

void add_xml_int(XmlZiel element, const char* name, long value)
{
    element.add_int(name, value);
}

char* css_colour_vor(char* ende, const wxColour& farbe)
{
    char* p = ende;
    *--p = ')';
    p = dezimal_vor(p, farbe.Blue());
    *--p = ' ';
    *--p = ',';
    p = dezimal_vor(p, farbe.Green());
    *--p = ' ';
    *--p = ',';
    p = dezimal_vor(p, farbe.Red());
    p -= 4;
    std::memcpy(p, "rgb(", 4);
    return p;
}

wxString css_colour(const wxColour& farbe)
{
    if (farbe.Alpha() != wxALPHA_OPAQUE)
        return farbe.GetAsString(wxC2S_CSS_SYNTAX);
    char text[24];
    char* const ende = text + sizeof text;
    const char* anfang = css_colour_vor(ende, farbe);
    return wxString::FromAscii(anfang, size_t(ende - anfang));
}

bool read_xml_font(XmlKnoten element, const wxString& name, Schriftwert& font)
{
    return read_xml_font(element.attribut(name), font);
}

bool read_xml_font(XmlKnoten element, const char* name, Schriftwert& font)
{
    return read_xml_font(element.attribut(name), font);
}

bool lies_Schriftbeschreibung(const wxString& native, wxNativeFontInfo& info)
{
    if (native.empty() || !info.FromString(native))
        return false;
    // The parsed description, written again, differs from the given one only
    // in its face when the toolkit replaced that: what follows the face
    // (style, weight, size) is the same in both, so the given face is the
    // part in front of it. A face that ends like a style word carries a comma.
    const wxString ersetzt = info.GetFaceName();
    wxString rest, name;
    if (!info.ToString().StartsWith(ersetzt, &rest) || !native.EndsWith(rest, &name))
        return true;
    name.Trim();
    if (name.EndsWith(","))
        name.RemoveLast();
    if (!name.empty() && name != ersetzt)
        info.SetFaceName(name);
    return true;
}

wxString Schriftname_von(const wxString& native)
{
    wxNativeFontInfo info;
    return lies_Schriftbeschreibung(native, info) ? info.GetFaceName() : wxString();
}

namespace {
// The font conversions depend on the description alone, a project has few
// fonts and every text object converts its own: each thread remembers the
// conversions it made, a bounded number of them.
class Schriftgedaechtnis
{
public:
    template <class Umwandlung>
    wxString umgewandelt(const wxString& von, const Umwandlung& umwandlung)
    {
        const auto gefunden = gemerkt.find(von);
        if (gefunden != gemerkt.end())
            return gefunden->second;
        wxString zu = umwandlung(von);
        if (gemerkt.size() >= MAX_GEMERKTE_SCHRIFTEN)
            gemerkt.clear();
        gemerkt.emplace(von, zu);
        return zu;
    }

private:
    static constexpr size_t MAX_GEMERKTE_SCHRIFTEN = 256;
    std::unordered_map<wxString, wxString, wxStringHash, wxStringEqual> gemerkt;
};

wxString font_to_legacy(const wxString& native)
{
    wxFont font;
    if (native.empty() || !font.SetNativeFontInfo(native) || !font.IsOk())
        return wxString();
    const double points = font.GetFractionalPointSize();
    const long height = -std::lround(points * 96.0 / 72.0);
    const int italic = font.GetStyle() == wxFONTSTYLE_ITALIC ? 1 : 0;
    // FromCDouble without a precision prints like "%g" in the C locale.
    return wxString::Format("%d;%s;%ld;%d;%d;%d;%d;%d;%d;%d;%d;%d;%d;%d;%d;%s", 1, wxString::FromCDouble(points),
                            height, 0, 0, 0, font.GetNumericWeight(), italic, 0, 0, 0, 0, 0, 0, 0,
                            Schriftname_von(native));
}
}  // namespace

wxString convert_font_to_legacy(const wxString& native)
{
    thread_local Schriftgedaechtnis gedaechtnis;
    return gedaechtnis.umgewandelt(native, font_to_legacy);
}

namespace {
// The fields of a legacy string, the point size as written (a fraction such
// as 11.25 stays).
bool parse_font_legacy_punkte(const wxString& legacy, wxString& face, double& point_size, wxFontStyle& style,
                              int& weight)
{
    const wxArrayString f = wxStringTokenize(legacy, ";", wxTOKEN_RET_EMPTY_ALL);
    size_t i = 0;
    auto next_int = [&](long& v) {
        if (i >= f.size() || !f[i].ToLong(&v))
            return false;
        ++i;
        return true;
    };
    long version;
    if (!next_int(version) || (version != 0 && version != 1))
        return false;
    double points = 0;
    if (version == 1) {
        double p;
        if (i >= f.size() || !f[i].ToCDouble(&p))
            return false;
        ++i;
        // A size that rounds to 0 counts as not given, as in a version-0 string.
        if (std::lround(p) != 0)
            points = p;
    }
    long height;
    if (!next_int(height))
        return false;
    if (points == 0)
        points = static_cast<double>(std::labs(height) * 72 / 96);
    long ignored;
    for (int k = 0; k < 3; ++k)
        if (!next_int(ignored))
            return false;
    long w, italic;
    if (!next_int(w) || !next_int(italic))
        return false;
    for (int k = 0; k < 7; ++k)
        if (!next_int(ignored))
            return false;
    if (i >= f.size())
        return false;
    face = f[i];
    point_size = points;
    style = italic != 0 ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL;
    weight = static_cast<int>(w);
    return true;
}
}  // namespace

bool parse_font_legacy(const wxString& legacy, wxString& face, int& point_size, wxFontStyle& style, int& weight)
{
    double points = 0;
    if (!parse_font_legacy_punkte(legacy, face, points, style, weight))
        return false;
    point_size = static_cast<int>(std::lround(points));
    return true;
}

namespace {
wxString font_from_legacy(const wxString& font)
{
    wxString face;
    double points = 0;
    wxFontStyle style = wxFONTSTYLE_NORMAL;
    int weight = 400;
    // The font is made at the written size, fraction included, so that a
    // font read and written again keeps its size (11.25 stays 11.25).
    if (parse_font_legacy_punkte(font, face, points, style, weight)) {
        // Files may carry 0 ("don't care") or nonsense; the toolkit accepts 1..1000.
        if (weight <= 0 || weight > 1000)
            weight = wxFONTWEIGHT_NORMAL;
        wxFont f(wxFontInfo(points > 0 ? points : double(wxNORMAL_FONT->GetPointSize()))
                     .FaceName(face)
                     .Style(style)
                     .Weight(weight));
        return f.GetNativeFontInfoDesc();
    }
    wxFont fallback(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                    wxFONTWEIGHT_NORMAL, false, wxString());
    return fallback.GetNativeFontInfoDesc();
}
}  // namespace

void convert_font_from_legacy(wxString& font)
{
    // Looked for as a character: a string made of ";" for each font read went
    // through the system's converter.
    if (font.empty() || font.find(wxUniChar(';')) == wxString::npos)
        return;
    thread_local Schriftgedaechtnis gedaechtnis;
    font = gedaechtnis.umgewandelt(font, font_from_legacy);
}
