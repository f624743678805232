#pragma once
// A node of a document being read, whichever parser made it: the in-place
// parse of a project or template file (pugixml, names and values in UTF-8 in
// the file's own buffer), or a toolkit node (the clipboard, a group's drag
// document, a file that declares another encoding, a test's element). Every
// reader of the program's pages and objects takes this view, so that a
// project's tens of thousands of elements are read where they lie and no wide
// string is made of a name or value nobody asks for.
//
// The view answers like wxXmlNode where it stands in for one, also through
// "->" and as a condition, so that a reader walks its children as it always
// did. It is small and copied by value; it is valid while its document lives.
#include <wx/string.h>
#include <wx/xml/xml.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace pugi {
struct xml_node_struct;
struct xml_attribute_struct;
class xml_document;
}

// An attribute's value where it lies: its UTF-8 bytes in the parsed buffer,
// or the toolkit's wide string. Empty (false) when there is no such attribute.
class XmlWert
{
public:
    XmlWert() = default;
    explicit XmlWert(const wxString* wert) : wide(wert) {}
    explicit XmlWert(std::string_view utf8) : utf8(utf8), ist_utf8(true) {}

    explicit operator bool() const { return ist_utf8 || wide != nullptr; }
    // The value as a wide string (a copy of the toolkit's, or converted).
    wxString text() const;
    // The same, written into `ziel` (where no string is made to be copied).
    void text(wxString& ziel) const;
    // Compared as they stand; `ascii` holds no byte above 0x7F.
    bool ist(const char* ascii) const;
    // The toolkit's string, or null for a UTF-8 value.
    const wxString* toolkit() const { return wide; }
    // The UTF-8 bytes (valid only when ist_UTF8()).
    std::string_view bytes() const { return utf8; }
    bool ist_UTF8() const { return ist_utf8; }

private:
    const wxString* wide = nullptr;
    std::string_view utf8;
    bool ist_utf8 = false;
};

class XmlAttribut
{
public:
    XmlAttribut() = default;
    XmlAttribut(std::nullptr_t) {}
    XmlAttribut(const wxXmlAttribute* a) : wx(a) {}
    static XmlAttribut aus_pugi(pugi::xml_attribute_struct* a);

    explicit operator bool() const { return wx != nullptr || pugi != nullptr; }
    const XmlAttribut* operator->() const { return this; }

    wxString GetName() const;
    wxString GetValue() const;
    XmlAttribut GetNext() const;
    XmlWert wert() const;
    // The name in UTF-8 (copied for a toolkit attribute).
    std::string name_utf8() const;

private:
    const wxXmlAttribute* wx = nullptr;
    pugi::xml_attribute_struct* pugi = nullptr;
};

class XmlKnoten
{
public:
    XmlKnoten() = default;
    XmlKnoten(std::nullptr_t) {}
    XmlKnoten(const wxXmlNode* n) : wx(n) {}
    XmlKnoten(const wxXmlNode& n) : wx(&n) {}
    static XmlKnoten aus_pugi(pugi::xml_node_struct* n);

    explicit operator bool() const { return wx != nullptr || pugi != nullptr; }
    const XmlKnoten* operator->() const { return this; }
    const XmlKnoten& operator*() const { return *this; }
    bool operator==(const XmlKnoten& o) const { return wx == o.wx && pugi == o.pugi; }
    bool operator!=(const XmlKnoten& o) const { return !(*this == o); }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator!=(std::nullptr_t) const { return bool(*this); }

    wxXmlNodeType GetType() const;
    // An element's name; "text", "cdata", "comment" for those nodes, a
    // processing instruction's target, as the toolkit names them.
    wxString GetName() const;
    // Whether the name is `name`, compared as it stands.
    bool heisst(const char* name) const;
    bool heisst(const wxString& name) const;
    XmlKnoten GetChildren() const;
    XmlKnoten GetNext() const;
    XmlKnoten GetParent() const;
    // A text's, section's, comment's or instruction's text; empty for an element.
    wxString GetContent() const;
    // The content of the element's first text or section child.
    wxString GetNodeContent() const;

    XmlAttribut GetAttributes() const;
    bool HasAttribute(const wxString& name) const { return bool(attribut(name)); }
    bool HasAttribute(const char* name) const { return bool(attribut(name)); }
    wxString GetAttribute(const wxString& name, const wxString& vorgabe = wxString()) const;
    wxString GetAttribute(const char* name, const wxString& vorgabe = wxString()) const;
    bool GetAttribute(const wxString& name, wxString* wert) const;
    bool GetAttribute(const char* name, wxString* wert) const;
    // The first attribute of that name, where it lies.
    XmlWert attribut(const wxString& name) const;
    XmlWert attribut(const char* name) const;

    // A toolkit node of the same content, with every descendant (the caller
    // owns it): what the program keeps of an element it does not know.
    wxXmlNode* kopie() const;
    // The toolkit node this view shows, or null when the fast parse made it.
    const wxXmlNode* toolkit() const { return wx; }

private:
    friend class XmlDokument;
    friend class XmlLesung;
    const wxXmlNode* wx = nullptr;
    pugi::xml_node_struct* pugi = nullptr;
};

// The attribute names the descriptions of the program's objects read (their
// fields' names and older names), each numbered once as a description is
// made; any thread may number a name while others read.
namespace xml_namen {
constexpr uint32_t keiner = uint32_t(-1);
// The name's number, given it now where it has none.
uint32_t nummer(const char* name);
}

// One element's attributes by the numbers of their names, read in one walk
// along the element: the readers of an object's described fields take their
// values from it, where a look-up by name for each field and each of its
// older names took a fifth of a project's load. While it lives, a reading of
// the same element made inside it (a base's fields, a part's list) uses its
// walk. Of names given twice (a toolkit node may hold them) the first counts,
// as for XmlKnoten::attribut; a name no description reads is passed over.
class XmlLesung
{
public:
    explicit XmlLesung(XmlKnoten element);
    ~XmlLesung();
    XmlLesung(const XmlLesung&) = delete;
    XmlLesung& operator=(const XmlLesung&) = delete;

    // The value of the attribute of that numbered name; empty when there is none.
    XmlWert wert(uint32_t nummer) const;

    struct Tafel;

private:
    Tafel* tafel;
    bool eigen;  // made the walk, rather than using one around it
};

// What a file is held to before it is parsed; no bound where a value is 0.
struct XmlGrenzen
{
    // Bytes of a text, attribute value or name; a tag, comment, instruction
    // or section as a whole may be 16 longer.
    size_t max_Lauf = 0;
    int max_Ebenen = 0;     // the nesting of elements
    int max_Attribute = 0;  // the attributes of one element
    // The nesting of the elements whose "Name" a fault of nesting reports.
    int namens_Ebene = 0;
};

// One pass over a file's bytes before the parse: it holds them to the bounds
// and, on the way, finds whether the in-place parse reads them as the
// toolkit's parser (expat) does, so that no second look at the bytes or the
// parsed tree is needed (see XmlKnoten.cpp).
class XmlVorlauf
{
public:
    enum Fehler
    {
        keiner,
        zu_lang,             // a text, value, name or token beyond its bound
        ungueltig,           // a document type, or an attribute without "=" and a quoted value
        zu_tief,             // elements nested deeper than the bound
        zu_viele_Attribute,  // an element of more attributes than the bound
    };
    // Nothing read: the in-place parse takes nothing.
    XmlVorlauf();
    XmlVorlauf(const char* daten, size_t laenge, const XmlGrenzen& grenzen = {});
    ~XmlVorlauf();
    XmlVorlauf(XmlVorlauf&&) noexcept;
    XmlVorlauf& operator=(XmlVorlauf&&) noexcept;

    // The first fault, in the order of the bytes; the pass stops there.
    Fehler fehler_art() const { return fehler; }
    // For zu_tief: the "Name" of the element open at the bounds' namens_Ebene
    // as the file writes it (no data where it has none).
    std::string_view seitenname() const { return name; }
    // Whether the blanks of some text count: the toolkit's plain parse, which
    // drops a text that is blank only, may read it otherwise than
    // the parse that keeps every blank (lies_xml_ganz, Basis/XmlLeser.h).
    bool blanks_zaehlen() const { return leerraum_zaehlt; }
    // Whether the in-place parse, keeping every blank or not, reads the bytes
    // as expat does (where it takes them at all).
    bool liest_wie_expat(bool leerraum) const;

private:
    void durchlaufe(const char* daten, size_t laenge, const XmlGrenzen& grenzen);

    Fehler fehler = keiner;
    std::string_view name;
    bool leerraum_zaehlt = false;
    bool gleich = false;      // nothing expat reads otherwise, but for what blank_vorn says
    bool blank_vorn = false;  // a text begins with a blank, which the plain parse would read otherwise
};

// A whole document as the in-place parse reads it: the bytes are the parser's
// own copy (names and values are decoded in it), together with the parse.
class XmlDokument
{
public:
    XmlDokument();
    ~XmlDokument();
    XmlDokument(const XmlDokument&) = delete;
    XmlDokument& operator=(const XmlDokument&) = delete;

    // Parses a copy of the UTF-8 bytes. `leerraum`: every blank is kept and
    // then the blanks that only lay the elements out, as the program's
    // writer puts them, are taken out (lies_xml_ganz, Basis/XmlLeser.h);
    // without it, a piece of text that is blank only is dropped. False when
    // the parser refuses the bytes, or when they hold anything this parser
    // would read otherwise than the toolkit's (see XmlVorlauf): the caller
    // then reads them through the toolkit. `tiefe` as for lies_xml_ganz.
    bool lies(const char* daten, size_t laenge, bool leerraum, int tiefe = 0);
    // The same, with the pass over these very bytes already made.
    bool lies(const char* daten, size_t laenge, const XmlVorlauf& vorlauf, bool leerraum, int tiefe = 0);
    // Takes a toolkit document instead (read by the toolkit's parser, or made).
    void nimm(std::unique_ptr<wxXmlDocument> doc);
    static std::unique_ptr<XmlDokument> aus(std::unique_ptr<wxXmlDocument> doc);
    // A toolkit document of the same content (a copy where it was read in
    // place), declared as UTF-8 1.0 as the program writes its files.
    std::unique_ptr<wxXmlDocument> als_Toolkit() const;

    // The document's element (null when none is read).
    XmlKnoten GetRoot() const;
    // Takes `knoten` (not the document's element) out of the document with
    // all it holds, and gives back its memory: a load drops each page's
    // element once the page is made. Every view of it and below goes with it.
    void gib_frei(XmlKnoten knoten);
    // The toolkit document when one was taken, else null.
    wxXmlDocument* toolkit() const { return wxdoc.get(); }
    void leere();

private:
    std::unique_ptr<pugi::xml_document> doc;
    std::unique_ptr<char[]> puffer;  // the bytes the parse decoded in place
    std::unique_ptr<wxXmlDocument> wxdoc;
};
