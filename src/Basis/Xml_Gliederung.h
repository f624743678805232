#pragma once
// What both readers of the program's documents take out of a text as the
// writer's layout (Basis/XmlLeser.h, Basis/XmlKnoten.h).
#include <cstddef>

// Whether the text holds nothing but blanks, tabs and line ends.
template <class Text>
bool nur_Leerraum(const Text& s)
{
    for (const auto c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    return true;
}

// Whether the `n` characters of `s` end with what the writer puts before a
// child that is no text, at `einzug` blanks: a line break and the blanks.
template <class Zeichen>
bool endet_mit_Zeilenanfang(const Zeichen& s, size_t n, size_t einzug)
{
    if (n < einzug + 1 || s[n - einzug - 1] != '\n')
        return false;
    for (size_t i = n - einzug; i < n; ++i)
        if (s[i] != ' ')
            return false;
    return true;
}
