#pragma once
// Where a save writes an element: a toolkit node (the clipboard, the drag
// documents, templates, tests) or an element of an XmlBaum, the tree a
// project's pages are saved through. The tree holds names and values as the
// UTF-8 bytes the file gets, in one buffer: no node, attribute or wide string
// is allocated per value, and the writer copies the bytes as they stand.
//
// The writers of objects and pages take an XmlZiel and ask it what they
// asked the toolkit's node: attributes in order, child elements appended.
// Both forms write the same bytes (XmlStrom::knoten). Defined in
// XmlSchreiber.cpp, beside the writer whose escaping the tree shares.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include <wx/string.h>

class wxXmlNode;
class XmlZiel;

// An attribute name of ASCII characters with its length, as a field list
// keeps it: the tree takes its bytes as they stand.
struct Asciiname
{
    const char* text;
    size_t laenge;

    template <size_t N>
    static constexpr Asciiname literal(const char (&s)[N])
    {
        return {s, N - 1};
    }
};

class XmlBaum
{
public:
    XmlBaum() = default;
    ~XmlBaum();
    XmlBaum(const XmlBaum&) = delete;
    XmlBaum& operator=(const XmlBaum&) = delete;

    // Empties the tree and gives it a root element of that name.
    XmlZiel neue_Wurzel(const wxString& name);
    // The same for a name of ASCII characters and a number: "Seite_" and 3
    // name it "Seite_3".
    XmlZiel neue_Wurzel(const char* vorsilbe, long nummer);
    // False once a value held a character UTF-8 cannot carry (a lone
    // surrogate, beyond U+10FFFF): the toolkit's writer fails on it too.
    bool gut() const { return !fehler; }

    // A stretch of `bytes`.
    struct Stueck
    {
        uint32_t anfang = 0;
        uint32_t laenge = 0;
    };
    struct Attribut
    {
        // ` name="value"`, the value escaped; attributes written one after
        // the other share one stretch.
        Stueck text;
        int32_t naechstes = -1;
    };
    struct Knoten
    {
        Stueck name;              // an element's name
        wxXmlNode* fremd = nullptr;  // else a toolkit node with its subtree, owned here
        int32_t erstes_attribut = -1, letztes_attribut = -1;
        int32_t erstes_kind = -1, letztes_kind = -1;
        int32_t naechstes = -1;
    };

    // The bytes written are the first `belegt`; the rest is room kept from
    // earlier pages, so that no byte is cleared before it is written.
    std::string bytes;
    size_t belegt = 0;
    std::vector<Knoten> knoten;
    std::vector<Attribut> attribute;
    bool fehler = false;

    // Room for n more bytes behind those written; where they go.
    uint8_t* platz(size_t n)
    {
        if (n > bytes.size() - belegt)
            wachse(n);
        return reinterpret_cast<uint8_t*>(&bytes[0]) + belegt;
    }
    // The offset of a place in the room.
    size_t stelle(const uint8_t* p) const { return size_t(p - reinterpret_cast<const uint8_t*>(bytes.data())); }

private:
    void leere();
    void wachse(size_t n);

    friend class XmlZiel;
};

class XmlZiel
{
public:
    // The toolkit's node (implicit: every writer also takes one).
    XmlZiel(wxXmlNode* knoten) : wx(knoten) {}
    XmlZiel(XmlBaum& baum, int32_t index) : baum(&baum), index(index) {}

    // As the toolkit's node is asked: element->AddAttribute(...).
    XmlZiel* operator->() { return this; }
    explicit operator bool() const { return wx || baum; }

    // Appended behind the element's attributes. Narrow names and values are
    // taken as the toolkit takes them (through the locale's converter unless
    // ASCII).
    void AddAttribute(const wxString& name, const wxString& wert);
    void AddAttribute(const char* name, const wxString& wert);
    void AddAttribute(const char* name, const char* wert);
    void AddAttribute(Asciiname name, const wxString& wert);
    // A value of UTF-8 bytes (a colour, a number a writer formatted itself).
    void add_utf8(Asciiname name, const char* wert, size_t laenge);
    // A decimal integer, as "%ld" writes it.
    void add_int(const char* name, long wert);
    void add_int(const wxString& name, long wert);
    void add_int(Asciiname name, long wert);

    // A new child element behind the others.
    XmlZiel neues_Element(const wxString& name);
    XmlZiel neues_Element(const char* name);
    // One named by ASCII characters and a number: "Objekt_" and 3 name it "Objekt_3".
    XmlZiel neues_Element(const char* vorsilbe, long nummer);
    // A toolkit node with its subtree as the next child; the target takes it.
    void haenge_an(wxXmlNode* teilbaum);

    // The toolkit's node, or null for an element of a tree.
    wxXmlNode* toolkit() const { return wx; }

private:
    // ` name="value"` from the room's start `anfang` to `ende`, behind the
    // element's attributes.
    void schliesse_Attribut(const uint8_t* anfang, const uint8_t* ende);
    // The same for names of ASCII characters and values of ASCII characters
    // or UTF-8 bytes, escaped.
    void schreibe_Attribut(const char* name, size_t name_laenge, const char* wert, size_t wert_laenge);
    XmlZiel neues_Element(const char* name, size_t laenge, const char* nummer, size_t ziffern);

    wxXmlNode* wx = nullptr;
    XmlBaum* baum = nullptr;
    int32_t index = -1;
};

// The decimal digits of a number, as "%ld" writes them, put before `ende`
// (room for 24 bytes); where they begin.
char* dezimal_vor(char* ende, long wert);
