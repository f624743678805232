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
#include <cstdint>
#include <string>
#include <vector>
#include <wx/string.h>

class wxXmlNode;
class XmlZiel;

class XmlBaum
{
public:
    XmlBaum() = default;
    ~XmlBaum();
    XmlBaum(const XmlBaum&) = delete;
    XmlBaum& operator=(const XmlBaum&) = delete;

    // Empties the tree and gives it a root element of that name.
    XmlZiel neue_Wurzel(const wxString& name);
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
        Stueck text;  // ` name="value"`, the value escaped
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

    std::string bytes;
    std::vector<Knoten> knoten;
    std::vector<Attribut> attribute;
    bool fehler = false;

private:
    void leere();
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

    // Appended behind the element's attributes. A narrow name is taken as
    // the toolkit takes it (through the locale's converter unless ASCII).
    void AddAttribute(const wxString& name, const wxString& wert);
    void AddAttribute(const char* name, const wxString& wert);
    void AddAttribute(const char* name, const char* wert);
    // A decimal integer, as "%ld" writes it.
    void add_int(const char* name, long wert);
    void add_int(const wxString& name, long wert);

    // A new child element behind the others.
    XmlZiel neues_Element(const wxString& name);
    // A toolkit node with its subtree as the next child; the target takes it.
    void haenge_an(wxXmlNode* teilbaum);

    // The toolkit's node, or null for an element of a tree.
    wxXmlNode* toolkit() const { return wx; }

private:
    // ` name="` for a name already in UTF-8.
    void beginne_Attribut(const char* name, size_t laenge);
    void beginne_Attribut(const wxString& name);
    void schliesse_Attribut(size_t anfang);

    wxXmlNode* wx = nullptr;
    XmlBaum* baum = nullptr;
    int32_t index = -1;
};

// The decimal digits of a number, as "%ld" writes them, put before `ende`
// (room for 24 bytes); where they begin.
char* dezimal_vor(char* ende, long wert);
