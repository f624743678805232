#include "Basis/XmlSchreiber.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <wx/mstream.h>

// The strings' characters are read as UTF-32 straight from their storage.
static_assert(wxUSE_UNICODE_WCHAR && sizeof(wchar_t) == 4, "wxString must hold wchar_t of 32 bits");

namespace {

// A growing byte buffer written through a pointer: room for the worst case
// of a whole string is made once, then every character is stored directly.
// The bytes stay in the vector it was given (beyond groesse: room not yet used).
class Puffer
{
public:
    explicit Puffer(std::vector<uint8_t>& daten) : daten(daten) { daten.clear(); }
    Puffer(const Puffer&) = delete;
    Puffer& operator=(const Puffer&) = delete;

    // Room for n more bytes; the pointer to write them to.
    uint8_t* platz(size_t n)
    {
        if (groesse + n > daten.size()) {
            size_t neu = daten.empty() ? 1 << 16 : daten.size() * 2;
            while (neu < groesse + n)
                neu *= 2;
            daten.resize(neu);
        }
        return daten.data() + groesse;
    }
    void fertig(uint8_t* ende) { groesse = size_t(ende - daten.data()); }

    void ascii(const char* s, size_t n)
    {
        std::memcpy(platz(n), s, n);
        groesse += n;
    }
    template <size_t N>
    void ascii(const char (&s)[N])
    {
        ascii(s, N - 1);
    }

    // Drops the room not used.
    void abschliessen() { daten.resize(groesse); }

    std::vector<uint8_t>& daten;
    size_t groesse = 0;
};

enum class Art { roh, text, attribut };

// One character in UTF-8; false for what the toolkit's converter refuses
// (surrogates, values beyond U+10FFFF).
inline bool utf8(uint8_t*& p, uint32_t c)
{
    if (c < 0x800) {
        *p++ = uint8_t(0xC0 | (c >> 6));
        *p++ = uint8_t(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        if (c >= 0xD800 && c < 0xE000)
            return false;
        *p++ = uint8_t(0xE0 | (c >> 12));
        *p++ = uint8_t(0x80 | ((c >> 6) & 0x3F));
        *p++ = uint8_t(0x80 | (c & 0x3F));
    } else if (c < 0x110000) {
        *p++ = uint8_t(0xF0 | (c >> 18));
        *p++ = uint8_t(0x80 | ((c >> 12) & 0x3F));
        *p++ = uint8_t(0x80 | ((c >> 6) & 0x3F));
        *p++ = uint8_t(0x80 | (c & 0x3F));
    } else {
        return false;
    }
    return true;
}

// The entity that stands for an ASCII character in text (and, for the last
// three, only in attribute values); empty where the character stands for itself.
inline std::string_view Ersatz(uint32_t c, Art art)
{
    if (art == Art::roh)
        return {};
    const bool attribut = art == Art::attribut;
    switch (c) {
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '&': return "&amp;";
    case '\r': return "&#xD;";
    case '"': return attribut ? "&quot;" : std::string_view();
    case '\t': return attribut ? "&#x9;" : std::string_view();
    case '\n': return attribut ? "&#xA;" : std::string_view();
    default: return {};
    }
}

// The ASCII characters below 64 that need an entity (all that ever do are
// below 64), one bit each.
constexpr uint64_t maske(std::initializer_list<char> zeichen)
{
    uint64_t m = 0;
    for (char c : zeichen)
        m |= uint64_t(1) << unsigned(c);
    return m;
}
constexpr uint64_t ersetzt_im_Text = maske({'<', '>', '&', '\r'});
constexpr uint64_t ersetzt_im_Attribut = ersetzt_im_Text | maske({'"', '\t', '\n'});

// A string converted (and escaped for text or attribute values) to p, which
// has room for 6 bytes a character: the longest form of one is "&quot;".
template <Art art>
bool schreibe_in(uint8_t*& p, const wxString& s)
{
    constexpr uint64_t ersetzt = art == Art::roh ? 0 : art == Art::text ? ersetzt_im_Text : ersetzt_im_Attribut;
    const size_t n = s.length();
    const wchar_t* z = s.wc_str();
    for (size_t i = 0; i < n; ++i) {
        const auto c = uint32_t(z[i]);
        if (c >= 0x80) {
            if (!utf8(p, c))
                return false;
            continue;
        }
        if (c < 64 && (ersetzt >> c) & 1) {
            const std::string_view e = Ersatz(c, art);
            std::memcpy(p, e.data(), e.size());
            p += e.size();
            continue;
        }
        *p++ = uint8_t(c);
    }
    return true;
}

// The same to the end of the buffer.
template <Art art>
bool schreibe_als(Puffer& puffer, const wxString& s)
{
    const size_t n = s.length();
    if (n == 0)
        return true;
    uint8_t* p = puffer.platz(6 * n);
    if (!schreibe_in<art>(p, s))
        return false;
    puffer.fertig(p);
    return true;
}

inline bool schreibe(Puffer& puffer, const wxString& s, Art art)
{
    switch (art) {
    case Art::roh: return schreibe_als<Art::roh>(puffer, s);
    case Art::text: return schreibe_als<Art::text>(puffer, s);
    case Art::attribut: break;
    }
    return schreibe_als<Art::attribut>(puffer, s);
}

class Schreiber
{
public:
    Schreiber(Puffer& puffer, int schritt, const wxString& eol) : schritt(schritt), puffer(puffer), eol(eol) {}

    // What the toolkit's writer would not take from this writer: the document
    // goes to the toolkit instead.
    bool fremd = false;

    bool knoten(const wxXmlNode* k, int einzug)
    {
        switch (k->GetType()) {
        case wxXML_CDATA_SECTION_NODE:
            puffer.ascii("<![CDATA[");
            if (!schreibe(puffer, k->GetContent(), Art::roh))
                return false;
            puffer.ascii("]]>");
            return true;
        case wxXML_TEXT_NODE:
            if (k->GetNoConversion()) {
                fremd = true;
                return false;
            }
            return schreibe(puffer, k->GetContent(), Art::text);
        case wxXML_ELEMENT_NODE:
            return element(k, einzug);
        case wxXML_COMMENT_NODE:
            puffer.ascii("<!--");
            if (!schreibe(puffer, k->GetContent(), Art::roh))
                return false;
            puffer.ascii("-->");
            return true;
        case wxXML_PI_NODE:
            puffer.ascii("<?");
            if (!schreibe(puffer, k->GetName(), Art::roh))
                return false;
            puffer.ascii(" ");
            if (!schreibe(puffer, k->GetContent(), Art::roh))
                return false;
            puffer.ascii("?>");
            return true;
        default:
            // The toolkit's writer refuses any other node.
            return false;
        }
    }

    bool zeilenanfang(int einzug)
    {
        if (!schreibe(puffer, eol, Art::roh))
            return false;
        if (einzug > 0) {
            std::memset(puffer.platz(size_t(einzug)), ' ', size_t(einzug));
            puffer.groesse += size_t(einzug);
        }
        return true;
    }

    // "<name" and the attributes: the start tag without its end.
    bool anfang(const wxXmlNode* k)
    {
        puffer.ascii("<");
        if (!schreibe(puffer, k->GetName(), Art::roh))
            return false;
        // Room for a whole attribute at once: ` name="value"`.
        for (const wxXmlAttribute* a = k->GetAttributes(); a; a = a->GetNext()) {
            const wxString& name = a->GetName();
            const wxString& wert = a->GetValue();
            uint8_t* p = puffer.platz(6 * (name.length() + wert.length()) + 4);
            *p++ = ' ';
            if (!schreibe_in<Art::roh>(p, name))
                return false;
            *p++ = '=';
            *p++ = '"';
            if (!schreibe_in<Art::attribut>(p, wert))
                return false;
            *p++ = '"';
            puffer.fertig(p);
        }
        return true;
    }

    // An element's end after its children: a line of its own unless the last
    // child was text.
    bool ende(const wxString& name, int einzug, bool nach_text)
    {
        if (schritt >= 0 && !nach_text && !zeilenanfang(einzug))
            return false;
        puffer.ascii("</");
        if (!schreibe(puffer, name, Art::roh))
            return false;
        puffer.ascii(">");
        return true;
    }

    // Before a child that is no text: its line.
    bool vor_kind(const wxXmlNode* kind, int einzug)
    {
        return schritt < 0 || kind->GetType() == wxXML_TEXT_NODE || zeilenanfang(einzug + schritt);
    }

    const int schritt;

private:
    bool element(const wxXmlNode* k, int einzug)
    {
        if (!anfang(k))
            return false;
        const wxXmlNode* kind = k->GetChildren();
        if (!kind) {
            puffer.ascii("/>");
            return true;
        }
        puffer.ascii(">");
        const wxXmlNode* letztes = nullptr;
        for (; kind; kind = kind->GetNext()) {
            if (!vor_kind(kind, einzug) || !knoten(kind, einzug + schritt))
                return false;
            letztes = kind;
        }
        return ende(k->GetName(), einzug, letztes->GetType() == wxXML_TEXT_NODE);
    }

    Puffer& puffer;
    const wxString& eol;
};

bool ist_utf8(const wxString& kodierung)
{
    return kodierung.IsSameAs("UTF-8", false) || kodierung.IsSameAs("UTF8", false);
}

bool deklaration(Puffer& puffer, const wxString& version, const wxString& kodierung, const wxString& eol)
{
    puffer.ascii("<?xml version=\"");
    if (!schreibe(puffer, version, Art::roh))
        return false;
    puffer.ascii("\" encoding=\"");
    if (!schreibe(puffer, kodierung, Art::roh))
        return false;
    puffer.ascii("\"?>");
    return schreibe(puffer, eol, Art::roh);
}

bool mit_dem_Toolkit(const wxXmlDocument& doc, int einrueckung, std::vector<uint8_t>& aus)
{
    wxMemoryOutputStream s;
    if (!doc.Save(s, einrueckung))
        return false;
    aus.resize(size_t(s.GetLength()));
    if (!aus.empty())
        s.CopyTo(aus.data(), aus.size());
    return true;
}

}  // namespace

bool xml_bytes(const wxXmlDocument& doc, int einrueckung, std::vector<uint8_t>& aus)
{
    aus.clear();
    if (!doc.IsOk())
        return false;
    if (!ist_utf8(doc.GetFileEncoding()) || !doc.GetDoctype().GetFullString().empty())
        return mit_dem_Toolkit(doc, einrueckung, aus);

    Puffer puffer(aus);
    const wxString eol = doc.GetEOL();
    Schreiber w(puffer, einrueckung, eol);
    bool ok = deklaration(puffer, doc.GetVersion(), doc.GetFileEncoding(), eol);
    const wxXmlNode* wurzel = doc.GetDocumentNode();
    for (const wxXmlNode* k = wurzel ? wurzel->GetChildren() : nullptr; ok && k; k = k->GetNext())
        ok = w.knoten(k, 0) && schreibe(puffer, eol, Art::roh);
    if (w.fremd)
        return mit_dem_Toolkit(doc, einrueckung, aus);
    puffer.abschliessen();
    return ok;
}

// ---------------------------------------------------------------- XmlStrom

struct XmlStrom::Innen
{
    Innen(int einrueckung, const wxString& zeilenende)
        : eol(zeilenende), puffer(bytes), w(puffer, einrueckung, eol)
    {
    }

    // An element whose start tag is written and whose end is not.
    struct Offen
    {
        wxString name;
        bool mit_kindern = false;
        bool nach_text = false;
    };

    // Before the next node: ends the open element's start tag, gives the node
    // its line.
    bool vor(const wxXmlNode& k)
    {
        if (offen.empty())
            return true;
        Offen& o = offen.back();
        if (!o.mit_kindern)
            puffer.ascii(">");
        o.mit_kindern = true;
        o.nach_text = k.GetType() == wxXML_TEXT_NODE;
        return w.vor_kind(&k, einzug(offen.size() - 1));
    }
    // After a node, beside the root: the line end.
    bool nach()
    {
        return !offen.empty() || schreibe(puffer, eol, Art::roh);
    }
    int einzug(size_t tiefe) const { return int(tiefe) * w.schritt; }

    const wxString eol;
    std::vector<uint8_t> bytes;
    Puffer puffer;
    Schreiber w;
    std::vector<Offen> offen;
    bool gut = true;
};

XmlStrom::XmlStrom(int einrueckung, const wxString& eol) : innen(std::make_unique<Innen>(einrueckung, eol))
{
    innen->gut = deklaration(innen->puffer, "1.0", "UTF-8", eol);
}

XmlStrom::~XmlStrom() = default;

bool XmlStrom::oeffne(const wxXmlNode& element)
{
    Innen& i = *innen;
    i.gut = i.gut && element.GetType() == wxXML_ELEMENT_NODE && i.vor(element) && i.w.anfang(&element);
    if (i.gut)
        i.offen.push_back({element.GetName()});
    return i.gut;
}

bool XmlStrom::knoten(const wxXmlNode& k)
{
    Innen& i = *innen;
    i.gut = i.gut && i.vor(k) && i.w.knoten(&k, i.einzug(i.offen.size())) && i.nach();
    return i.gut;
}

bool XmlStrom::schliesse()
{
    Innen& i = *innen;
    if (!i.gut || i.offen.empty())
        return i.gut = false;
    const Innen::Offen o = std::move(i.offen.back());
    i.offen.pop_back();
    if (o.mit_kindern)
        i.gut = i.w.ende(o.name, i.einzug(i.offen.size()), o.nach_text);
    else
        i.puffer.ascii("/>");
    i.gut = i.gut && i.nach();
    return i.gut;
}

bool XmlStrom::fertig(std::vector<uint8_t>& aus)
{
    Innen& i = *innen;
    aus.clear();
    if (!i.gut || !i.offen.empty())
        return false;
    i.puffer.abschliessen();
    aus = std::move(i.bytes);
    i.gut = false;
    return true;
}
