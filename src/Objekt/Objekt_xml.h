#pragma once
// The XML form of page objects: attribute readers that every class uses, the
// writer of a whole object list, and the stored form of font descriptions.
// It lies below every object class and includes none.
//
// Readers change their target only when the attribute is present and
// readable, so a missing or damaged attribute keeps the field's default.
#include <wx/colour.h>
#include <wx/string.h>
#include <wx/font.h>
#include <wx/fontutil.h>
#include <cstdint>
#include <variant>
#include "Basis/XmlKnoten.h"
#include "Basis/XmlZiel.h"
#include "Objekt/Eigenschaftswert.h"

class wxXmlNode;
class Objekt;
class Vorlagendaten;

// Base-10 integer in the target's range; leading blanks and a sign allowed,
// nothing after the digits.
// Each reader also takes the name as a literal, looked up without a wide
// string made of it.
bool read_xml_int(XmlKnoten element, const wxString& name, int32_t& target);
bool read_xml_int(XmlKnoten element, const char* name, int32_t& target);
bool read_xml_uint(XmlKnoten element, const wxString& name, uint32_t& target);
bool read_xml_uint(XmlKnoten element, const char* name, uint32_t& target);
// The value of the element's first attribute of that name, where it lies in
// the element (no copy); empty when the element has none. Every element of a
// project's pages is asked for a few names: a literal is compared as it stands.
XmlWert xml_attribut(XmlKnoten element, const char* name);
// The attribute text, also an empty one.
bool read_xml_string(XmlKnoten element, const wxString& name, wxString& target);
bool read_xml_string(XmlKnoten element, const char* name, wxString& target);
// A colour name of the toolkit's colour database, or any colour description
// the toolkit parses (#RRGGBB, rgb(r, g, b), ...).
bool read_xml_colour(XmlKnoten element, const wxString& name, wxColour& target);
bool read_xml_colour(XmlKnoten element, const char* name, wxColour& target);

// Reads a font attribute in the kind the variant holds (see Text_attributes::load_xml).
bool read_xml_font(XmlKnoten element, const wxString& name, Schriftwert& font);
bool read_xml_font(XmlKnoten element, const char* name, Schriftwert& font);

// The same readers for a value found already (an attribute of an XmlLesung):
// false, the target as it was, when the value is empty or unreadable.
bool read_xml_int(const XmlWert& text, int32_t& target);
bool read_xml_uint(const XmlWert& text, uint32_t& target);
bool read_xml_string(const XmlWert& text, wxString& target);
bool read_xml_colour(const XmlWert& text, wxColour& target);
bool read_xml_font(const XmlWert& text, Schriftwert& font);

// Writes the list from `first` along next: one element "Objekt_<n>" per object,
// n counting from 0, appended to `parent`. Defined in Objekt.cpp, beside the
// class whose save_xml it calls.
void save_Objekte_xml(Objekt* first, XmlZiel parent, const wxString& basis_pfad,
                      Vorlagendaten* vorlage);

// Adds an attribute with a decimal integer value.
void add_xml_int(XmlZiel element, const wxString& name, long value);
void add_xml_int(XmlZiel element, const char* name, long value);
// The decimal text of a number, as "%ld" writes it.
wxString dezimal(long value);
// A colour as the toolkit writes it in CSS syntax: "rgb(r, g, b)", with alpha "rgba(r, g, b, a)".
wxString css_colour(const wxColour& farbe);
// An opaque colour's "rgb(r, g, b)" put before `ende` (room for 24 bytes); where it begins.
char* css_colour_vor(char* ende, const wxColour& farbe);

// A native font description read as it is written: the toolkit puts an
// installed face in place of one this machine lacks, this keeps the face the
// description names (drawing still falls back). False when it is no description.
bool lies_Schriftbeschreibung(const wxString& native, wxNativeFontInfo& info);
// The face a native font description names (empty when it is no description).
wxString Schriftname_von(const wxString& native);

// LegacyFontDesc: "%d;%s;%d;...;%s", 16 fields (version 1) or 15 (version 0,
// without the point size). Inside the program fonts are native descriptions;
// the stored face is the one the description names, installed or not.
wxString convert_font_to_legacy(const wxString& native);
// In place: a string without ";" is already native and stays as it is.
void convert_font_from_legacy(wxString& font);
bool parse_font_legacy(const wxString& legacy, wxString& face, int& point_size,
                       wxFontStyle& style, int& weight);
