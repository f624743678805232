#pragma once
#include "Basis/XmlKnoten.h"
// Reading a project file into an XML document, with the bounds that keep a
// damaged or hostile file from exhausting the program: its size, the longest
// single attribute or text, the nesting of its elements, and per page the
// nesting of groups and the number of objects. Nothing here needs a display.
#include <wx/string.h>
#include <cstddef>

class wxXmlDocument;

namespace projektdatei {

// A touch page holds at most 160 objects (64 elements, 32 links, 64 buttons)
// and the largest object element the program writes is under 2 KB, so even
// 255 full pages stay below 64 MiB; real projects are a few megabytes.
constexpr size_t max_Dateigroesse = size_t(64) << 20;
// Texts, names, paths and fonts are short; a picture never lives in the file.
constexpr size_t max_Eintrag = size_t(1) << 20;
// Document, page list, page, object list, object: five levels, then two per
// group level (the list "Childs" and the child) and a few inside an object.
constexpr int max_Gruppentiefe = 64;  // the same as Gruppe_Obj::max_Tiefe
constexpr int max_Ebenen = 1024;
// Objects of one page, group members included.
constexpr int max_Objekte_je_Seite = 10000;
// Attributes of one element: an object has some fifty. The toolkit's parser
// reads a start tag again with every piece of the file it is given, and its
// work for the tag grows with the attributes.
constexpr int max_Attribute_je_Element = 1024;

// Checks the raw bytes before anything is parsed: the nesting of elements,
// the length of every attribute value, text and tag, the number of an
// element's attributes, and that the encoding the declaration names is one
// the parser reads every byte of (Basis/XmlDeklaration.h). Empty when the
// bytes may go to the parser, else the message why not (naming the page when
// the fault lies inside one). Bytes that are no well-formed XML pass when the
// fault is not one of these; the parser refuses them afterwards.
wxString pruefe_Bytes(const char* daten, size_t laenge);
// The same, leaving the pass over the bytes in `vorlauf` for their parse
// (XmlDokument::lies), which then looks at them no more.
wxString pruefe_Bytes(const char* daten, size_t laenge, XmlVorlauf& vorlauf);

// Checks size and bytes and parses them through the toolkit. False with the
// message in `fehler` when they are refused.
bool lade(const char* daten, size_t laenge, wxXmlDocument& doc, wxString& fehler);
// Reads the file, checks size and bytes, and parses it into the document the
// program's readers take: in place, where that reads the file as the toolkit's
// parser does (XmlDokument::lies), else by the toolkit as above. False with the
// message in `fehler` when the file cannot be read or is refused; the messages
// are the same either way.
bool lade(const wxString& datei, XmlDokument& doc, wxString& fehler);
bool lade(const char* daten, size_t laenge, XmlDokument& doc, wxString& fehler);

// The parse the load makes of a whole file through the toolkit, without the
// checks before it. Every text is as the file holds it, but for the blanks
// that only lay the elements out as the program's writer puts them: those
// between elements, and in an element that mixes text and elements the line
// break and the blanks before each child that is no text (lies_xml_ganz,
// Basis/XmlLeser.h). False when the parser refuses it.
bool parse_ganz(const char* daten, size_t laenge, wxXmlDocument& doc);

// Empty when the page element's objects may be loaded; else the message
// naming the page (groups nested deeper than max_Gruppentiefe, more than
// max_Objekte_je_Seite objects).
wxString pruefe_Seite(XmlKnoten seite);

}
