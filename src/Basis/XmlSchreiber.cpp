#include "Basis/XmlSchreiber.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <wx/mstream.h>

// The strings' characters are read as UTF-32 straight from their storage.
static_assert(wxUSE_UNICODE_WCHAR && sizeof(wchar_t) == 4, "wxString must hold wchar_t of 32 bits");

namespace {

// A growing byte buffer written through a pointer: room for the worst case
// of a whole string is made once, then every character is stored directly.
class Puffer
{
public:
    Puffer() = default;
    Puffer(const Puffer&) = delete;
    Puffer& operator=(const Puffer&) = delete;
    ~Puffer() { std::free(daten); }

    // Room for n more bytes; the pointer to write them to.
    uint8_t* platz(size_t n)
    {
        if (groesse + n > kapazitaet) {
            size_t neu = kapazitaet ? kapazitaet * 2 : 1 << 16;
            while (neu < groesse + n)
                neu *= 2;
            auto* p = static_cast<uint8_t*>(std::realloc(daten, neu));
            if (!p)
                throw std::bad_alloc();
            daten = p;
            kapazitaet = neu;
        }
        return daten + groesse;
    }
    void fertig(uint8_t* ende) { groesse = size_t(ende - daten); }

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

    uint8_t* daten = nullptr;
    size_t groesse = 0;
    size_t kapazitaet = 0;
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

// A string converted (and escaped for text or attribute values) to the end
// of the buffer. The longest form of one character is "&quot;".
bool schreibe(Puffer& puffer, const wxString& s, Art art)
{
    const size_t n = s.length();
    if (n == 0)
        return true;
    const wchar_t* z = s.wc_str();
    uint8_t* p = puffer.platz(6 * n);
    for (size_t i = 0; i < n; ++i) {
        const auto c = uint32_t(z[i]);
        if (c >= 0x80) {
            if (!utf8(p, c))
                return false;
            continue;
        }
        const std::string_view e = Ersatz(c, art);
        if (!e.empty()) {
            std::memcpy(p, e.data(), e.size());
            p += e.size();
            continue;
        }
        *p++ = uint8_t(c);
    }
    puffer.fertig(p);
    return true;
}

class Schreiber
{
public:
    Schreiber(Puffer& puffer, int schritt, const wxString& eol) : puffer(puffer), schritt(schritt), eol(eol) {}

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

private:
    bool element(const wxXmlNode* k, int einzug)
    {
        puffer.ascii("<");
        if (!schreibe(puffer, k->GetName(), Art::roh))
            return false;
        for (const wxXmlAttribute* a = k->GetAttributes(); a; a = a->GetNext()) {
            puffer.ascii(" ");
            if (!schreibe(puffer, a->GetName(), Art::roh))
                return false;
            puffer.ascii("=\"");
            if (!schreibe(puffer, a->GetValue(), Art::attribut))
                return false;
            puffer.ascii("\"");
        }
        const wxXmlNode* kind = k->GetChildren();
        if (!kind) {
            puffer.ascii("/>");
            return true;
        }
        puffer.ascii(">");
        const wxXmlNode* letztes = nullptr;
        for (; kind; kind = kind->GetNext()) {
            if (schritt >= 0 && kind->GetType() != wxXML_TEXT_NODE && !zeilenanfang(einzug + schritt))
                return false;
            if (!knoten(kind, einzug + schritt))
                return false;
            letztes = kind;
        }
        if (schritt >= 0 && letztes->GetType() != wxXML_TEXT_NODE && !zeilenanfang(einzug))
            return false;
        puffer.ascii("</");
        if (!schreibe(puffer, k->GetName(), Art::roh))
            return false;
        puffer.ascii(">");
        return true;
    }

    Puffer& puffer;
    const int schritt;
    const wxString& eol;
};

bool ist_utf8(const wxString& kodierung)
{
    return kodierung.IsSameAs("UTF-8", false) || kodierung.IsSameAs("UTF8", false);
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

    Puffer puffer;
    const wxString eol = doc.GetEOL();
    Schreiber w(puffer, einrueckung, eol);
    puffer.ascii("<?xml version=\"");
    bool ok = schreibe(puffer, doc.GetVersion(), Art::roh);
    puffer.ascii("\" encoding=\"");
    ok = ok && schreibe(puffer, doc.GetFileEncoding(), Art::roh);
    puffer.ascii("\"?>");
    ok = ok && schreibe(puffer, eol, Art::roh);
    const wxXmlNode* wurzel = doc.GetDocumentNode();
    for (const wxXmlNode* k = wurzel ? wurzel->GetChildren() : nullptr; ok && k; k = k->GetNext())
        ok = w.knoten(k, 0) && schreibe(puffer, eol, Art::roh);
    if (w.fremd)
        return mit_dem_Toolkit(doc, einrueckung, aus);
    if (!ok)
        return false;
    aus.assign(puffer.daten, puffer.daten + puffer.groesse);
    return true;
}
