#pragma once
// The XML declaration at the beginning of a file, read by its bytes as the
// toolkit's parser (expat) reads it, and what that parser makes of the
// encoding it names. The in-place parse finds the declaration's end at the
// first "?>" anywhere and decodes references in it; expat does neither, so
// the declaration is read here before either parser sees the file.
#include <cstddef>
#include <string>
#include <string_view>

struct XmlDeklaration
{
    enum Art
    {
        keine,       // the bytes (behind a byte-order mark) begin with none
        gelesen,     // one expat takes
        fehlerhaft,  // one expat refuses
    } art = keine;
    // Its values as they stand in the bytes; empty where one is not given.
    std::string_view version, kodierung, standalone;
};

// The declaration the bytes begin with: "<?xml", then "version", "encoding"
// and "standalone" in this order (the last two optional), each after a blank
// as name, "=" and a value in quotes of ASCII letters, digits, ".", "-" and
// "_" (an encoding's beginning with a letter, standalone "yes" or "no"), then
// blanks at most up to the first "?>".
XmlDeklaration lies_Deklaration(const char* daten, size_t laenge);

// Whether an encoding's name is one of the usual spellings of UTF-8: "UTF-8"
// or "UTF8", in any case.
bool heisst_UTF8(std::string_view kodierung);

// Whether the toolkit's parser reads every character of the bytes as the
// encoding they declare means it. It does for UTF-8 (under any usual
// spelling, see fuer_das_Toolkit) and for the encodings expat knows itself,
// which it reads or refuses. Any other it takes through the toolkit's
// converter one byte at a time: where the converter has no character for a
// single byte (an encoding of several bytes a character), the parser reads a
// wrong one without a word, and a name the converter does not know it reads
// as Latin-1. So this holds only where the converter knows the name and
// gives each byte the file holds a character of its own.
bool byteweise_lesbar(std::string_view kodierung, const char* daten, size_t laenge);

// The bytes as the toolkit's parser is to read them: where the declaration
// names UTF-8 in a spelling expat does not know ("UTF8"), a copy whose
// declaration names "UTF-8"; else empty, and the bytes are read as they are.
std::string fuer_das_Toolkit(const char* daten, size_t laenge);
