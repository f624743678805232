#pragma once
#include "Basis/XmlKnoten.h"
// Reading a project file into an XML document, with the bounds that keep a
// damaged or hostile file from exhausting the program: its size, the longest
// single attribute or text, the nesting of its elements, and per page the
// nesting of groups and the number of objects. Nothing here needs a display.
#include <wx/string.h>
#include <cstddef>

class wxXmlDocument;
class wxXmlNode;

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

// Checks the raw bytes before anything is parsed: the nesting of elements and
// the length of every attribute value and text. Empty when the bytes may go
// to the parser, else the message why not (naming the page when the fault lies
// inside one). Bytes that are no well-formed XML pass when the fault is not
// one of these; the parser refuses them afterwards.
wxString pruefe_Bytes(const char* daten, size_t laenge);

// Reads the file, checks size and bytes, and parses it. False with the
// message in `fehler` when the file cannot be read or is refused. A document
// read ahead for the same unchanged file is taken instead.
bool lade(const wxString& datei, wxXmlDocument& doc, wxString& fehler);
bool lade(const char* daten, size_t laenge, wxXmlDocument& doc, wxString& fehler);
// The same into the document the program's readers take: parsed in place
// where that reads the file as the toolkit's parser does (XmlDokument::lies),
// else by the toolkit as above. The messages are the same.
bool lade(const wxString& datei, XmlDokument& doc, wxString& fehler);
bool lade(const char* daten, size_t laenge, XmlDokument& doc, wxString& fehler);

// The parse the load makes of a whole file, without the checks before it.
// Every text is as the file holds it, but for the blanks that only lay the
// elements out as the program's writer puts them: those between elements,
// and in an element that mixes text and elements the line break and the
// blanks before each child that is no text (lies_xml_ganz, Basis/XmlLeser.h).
// False when the parser refuses it. (The load makes the same document at less
// cost where no text's blanks could be lost.)
bool parse_ganz(const char* daten, size_t laenge, wxXmlDocument& doc);

// A large file (1 MB and more, eight page-level elements or more) is parsed
// in parts on the processors the program may use: the file with each element
// of the page level (a page, a function data file, a message) put by a marker,
// and each of those elements on its own; then each is put in its marker's
// place. The document is the one the whole file parses to, but for the line
// numbers of those elements, which count from the element's own start. Where
// anything is unusual (an encoding other than UTF-8 declared, the marker's
// name in the file, a part the parser refuses) the file is parsed whole.
// parse_in_Teilen parses any file that passes the byte check in parts, on
// three threads (for the tests); false when it was not parsed in parts.
bool parse_in_Teilen(const char* daten, size_t laenge, wxXmlDocument& doc);

// While one exists, every file is parsed whole (a run that saves right after
// its load: see load_save).
class Nur_ganz
{
public:
    Nur_ganz();
    ~Nur_ganz();
    Nur_ganz(const Nur_ganz&) = delete;
    Nur_ganz& operator=(const Nur_ganz&) = delete;
};

// Frees the document's nodes when it goes: the parts other threads parsed
// give their memory back to the system (see speicheranlage::gib_Faeden_frei).
class Freigabe
{
public:
    explicit Freigabe(wxXmlDocument& doc) : doc(doc) {}
    ~Freigabe();
    Freigabe(const Freigabe&) = delete;
    Freigabe& operator=(const Freigabe&) = delete;

private:
    wxXmlDocument& doc;
};

// The project a start opens is read, checked and parsed on a thread of its
// own while the windows are made (the main thread only calls these). The
// thread asks for no translation and writes no message; a file it refuses or
// cannot read is read again by the load, which says why.
// - lies_voraus starts the read (dropping one not taken); before the toolkit
//   knows its main thread, or called on another thread, it starts none;
// - nimm_voraus hands over its document when `datei` is the file it read and
//   the file has not changed since, waiting for the read to end; else false,
//   and a read of another file stays;
// - verwirf_voraus stops and drops a read not taken.
void lies_voraus(const wxString& datei);
bool nimm_voraus(const wxString& datei, wxXmlDocument& doc);
void verwirf_voraus();

// Empty when the page element's objects may be loaded; else the message
// naming the page (groups nested deeper than max_Gruppentiefe, more than
// max_Objekte_je_Seite objects).
wxString pruefe_Seite(XmlKnoten seite);

}
