#pragma once
// A document's bytes as the toolkit's writer (wxXmlDocument::Save) makes them,
// byte for byte, without its charset converter: the toolkit converts every
// name, value and indentation through iconv, a piece at a time, which was half
// of a project's save. Escaping, indentation, line ends, the declaration and
// the cases where the toolkit's writer fails are the same. One difference: a
// character UTF-8 cannot carry (a lone surrogate, a value beyond U+10FFFF) in
// an attribute value fails here; the toolkit's writer cuts the value off,
// leaves its quote open and reports success.
//
// Documents the writer does not take on itself (an encoding other than UTF-8,
// a doctype, text marked for no conversion) go to the toolkit's writer.
#include <cstdint>
#include <vector>
#include <wx/xml/xml.h>

// The bytes wxXmlDocument::Save(stream, einrueckung) would write (einrueckung
// as there: -1 writes no line breaks between nodes). False where that would
// fail (a character UTF-8 cannot carry, a node type it does not write) and
// for such a character in an attribute value; the output is then incomplete.
bool xml_bytes(const wxXmlDocument& doc, int einrueckung, std::vector<uint8_t>& aus);
