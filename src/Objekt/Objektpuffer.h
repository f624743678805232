#pragma once
// The binary form of one page object, as it travels through drag and drop.
//
// Every element is written field by field, little-endian, independent of the
// machine's word size: values as 4 bytes, colours as red | green << 8 |
// blue << 16 in 4 bytes, strings as a 4-byte UTF-8 byte length followed by the
// bytes. The form has no tags and no version; writer and reader of one class
// agree on the order of the fields.
//
// Readers take a cursor (a byte offset, starting at 0) and advance it past what
// they read. A read past the end of the data raises a debug report and leaves
// both the target and the cursor unchanged, so the field keeps its default.
#include <wx/buffer.h>
#include <wx/colour.h>
#include <wx/string.h>
#include <cstdint>

using Objektpuffer = wxMemoryBuffer;

void scatter_value(Objektpuffer& buffer, int32_t value);
void scatter_value(Objektpuffer& buffer, uint32_t value);
void scatter_colour(Objektpuffer& buffer, const wxColour& colour);
// A string that has no UTF-8 form is written as length 0.
void scatter_string(Objektpuffer& buffer, const wxString& text);

bool gather_value(const Objektpuffer& buffer, int32_t& target, size_t& cursor);
bool gather_value(const Objektpuffer& buffer, uint32_t& target, size_t& cursor);
// Red, green and blue from the low three bytes; alpha 255.
bool gather_colour(const Objektpuffer& buffer, wxColour& target, size_t& cursor);
// Length 0 leaves the target as it was (an object keeps its default text).
// Bytes that are not valid UTF-8 give an empty string.
bool gather_string(const Objektpuffer& buffer, wxString& target, size_t& cursor);
