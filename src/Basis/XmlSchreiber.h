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
#include <memory>
#include <vector>
#include <wx/xml/xml.h>

class XmlBaum;

// The bytes wxXmlDocument::Save(stream, einrueckung) would write (einrueckung
// as there: -1 writes no line breaks between nodes). False where that would
// fail (a character UTF-8 cannot carry, a node type it does not write) and
// for such a character in an attribute value; the output is then incomplete.
bool xml_bytes(const wxXmlDocument& doc, int einrueckung, std::vector<uint8_t>& aus);

// A document's bytes written as it comes, so that its elements need not all
// exist at once: an element is opened, its children follow one node (with its
// subtree) at a time, each free to go once written, and it is closed. The
// bytes are those xml_bytes gives for the whole document with version "1.0",
// encoding "UTF-8" and the line end eol. Every call is false once a write
// failed (as xml_bytes would: a character UTF-8 cannot carry, a node type the
// toolkit's writer refuses, and here also text marked for no conversion).
class XmlStrom
{
public:
    // Writes the declaration; einrueckung as for xml_bytes.
    explicit XmlStrom(int einrueckung, const wxString& eol = "\n");
    ~XmlStrom();
    XmlStrom(const XmlStrom&) = delete;
    XmlStrom& operator=(const XmlStrom&) = delete;

    // The element's start tag with its attributes; its children are not
    // written: what follows until schliesse is inside it.
    bool oeffne(const wxXmlNode& element);
    // The node with all it holds, as the next child of the open element (or
    // of the document).
    bool knoten(const wxXmlNode& k);
    // The same for a tree's root element with all it holds.
    bool knoten(const XmlBaum& baum);
    // Ends the element opened last.
    bool schliesse();
    // Room for about n bytes made at once (a save that knows the size of the
    // file it replaces): the bytes need not be moved as they grow.
    void reserviere(size_t n);
    // The bytes, once every element is closed; false after a failure.
    bool fertig(std::vector<uint8_t>& aus);

private:
    struct Innen;
    std::unique_ptr<Innen> innen;
};
