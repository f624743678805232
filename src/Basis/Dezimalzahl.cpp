#include "Basis/Dezimalzahl.h"
#include <cctype>
#include <charconv>
#include <string>

namespace {

// Parses from the first non-blank character; returns the number of characters
// used (0: no number) and the value.
size_t parse(const wxString& text, double& wert)
{
    std::string s = text.utf8_string();
    for (char& c : s)
        if (c == ',')
            c = '.';
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    size_t start = i;
    // from_chars takes a minus sign but no plus sign.
    if (i < s.size() && s[i] == '+' && (i + 1 == s.size() || s[i + 1] != '-'))
        start = ++i;
    const char* anfang = s.data() + start;
    const auto [ende, fehler] = std::from_chars(anfang, s.data() + s.size(), wert, std::chars_format::general);
    if (fehler != std::errc() || ende == anfang)
        return 0;
    return size_t(ende - s.data());
}

}  // namespace

double fuehrende_Dezimalzahl(const wxString& text)
{
    double wert = 0;
    return parse(text, wert) ? wert : 0.0;
}

bool lies_Dezimalzahl(const wxString& text, double& wert)
{
    double w = 0;
    size_t n = parse(text, w);
    if (!n)
        return false;
    const std::string s = text.utf8_string();
    for (; n < s.size(); ++n)
        if (!std::isspace(static_cast<unsigned char>(s[n])))
            return false;
    wert = w;
    return true;
}
