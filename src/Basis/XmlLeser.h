#pragma once
// Reading a document the program's writer (XmlSchreiber) made, with every
// text as it was written. The toolkit's plain parse drops a piece of text
// that is blank only, and its reads of 1 KB cut a text into pieces anywhere:
// a text that begins with blanks loses those that fall into a piece of their
// own. Here the parser is given every blank, and afterwards only the blanks go
// that lay the elements out as the writer puts them (two blanks a level):
// in an element that holds elements, comments, instructions or sections and
// no text but blanks, every text; in one whose text is more than blanks, the
// line break and the blanks before each child that is no text. What stays is
// each text as the document holds it, and a save writes it back as it was.
//
// The clipboard and the groups' drag document are read so, and the project
// files and templates wherever a text's blanks could be lost.
#include <cstddef>

class wxInputStream;
class wxXmlDocument;

// The document in UTF-8 from `in`; false when the parser refuses it or it has
// no element. The parser's complaints are not logged. `tiefe` is the nesting
// in the whole document of the first element the bytes hold (0: they are the
// whole document), so that a part of a document has its layout taken out at
// the indentation the writer gave it there.
bool lies_xml_ganz(wxInputStream& in, wxXmlDocument& doc, int tiefe = 0);
bool lies_xml_ganz(const char* daten, size_t laenge, wxXmlDocument& doc, int tiefe = 0);
