#include "Basis/XmlSchreiber.h"
#include "Basis/Utf8.h"
#include "Basis/XmlZiel.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <wx/mstream.h>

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

    void reserviere(size_t n)
    {
        if (n > daten.size())
            daten.resize(n);
    }
    // Drops the room not used.
    void abschliessen() { daten.resize(groesse); }

    std::vector<uint8_t>& daten;
    size_t groesse = 0;
};

enum class Art { roh, text, attribut };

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
            if (!utf8_Zeichen(p, c))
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
    bool vor_Ende(int einzug, bool nach_text) { return schritt < 0 || nach_text || zeilenanfang(einzug); }
    bool ende(const wxString& name, int einzug, bool nach_text)
    {
        if (!vor_Ende(einzug, nach_text))
            return false;
        puffer.ascii("</");
        if (!schreibe(puffer, name, Art::roh))
            return false;
        puffer.ascii(">");
        return true;
    }

    // Before a child that is no text: its line.
    bool vor_kind(bool text, int einzug) { return schritt < 0 || text || zeilenanfang(einzug + schritt); }

    const int schritt;

    // An element of a tree with its subtree, as element() writes the same
    // element made of toolkit nodes.
    bool baum_element(const XmlBaum& b, int32_t i, int einzug)
    {
        const XmlBaum::Knoten& k = b.knoten[size_t(i)];
        if (k.fremd)
            return knoten(k.fremd, einzug);
        puffer.ascii("<");
        puffer.ascii(b.bytes.data() + k.name.anfang, k.name.laenge);
        for (int32_t a = k.erstes_attribut; a >= 0; a = b.attribute[size_t(a)].naechstes) {
            const XmlBaum::Stueck& t = b.attribute[size_t(a)].text;
            puffer.ascii(b.bytes.data() + t.anfang, t.laenge);
        }
        if (k.erstes_kind < 0) {
            puffer.ascii("/>");
            return true;
        }
        puffer.ascii(">");
        bool nach_text = false;
        for (int32_t c = k.erstes_kind; c >= 0; c = b.knoten[size_t(c)].naechstes) {
            const XmlBaum::Knoten& kind = b.knoten[size_t(c)];
            nach_text = kind.fremd && kind.fremd->GetType() == wxXML_TEXT_NODE;
            if (!vor_kind(nach_text, einzug) || !baum_element(b, c, einzug + schritt))
                return false;
        }
        if (!vor_Ende(einzug, nach_text))
            return false;
        puffer.ascii("</");
        puffer.ascii(b.bytes.data() + k.name.anfang, k.name.laenge);
        puffer.ascii(">");
        return true;
    }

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
            if (!vor_kind(kind->GetType() == wxXML_TEXT_NODE, einzug) || !knoten(kind, einzug + schritt))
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
    bool vor(const wxXmlNode& k) { return vor(k.GetType() == wxXML_TEXT_NODE); }
    bool vor(bool text)
    {
        if (offen.empty())
            return true;
        Offen& o = offen.back();
        if (!o.mit_kindern)
            puffer.ascii(">");
        o.mit_kindern = true;
        o.nach_text = text;
        return w.vor_kind(text, einzug(offen.size() - 1));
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

bool XmlStrom::knoten(const XmlBaum& baum)
{
    Innen& i = *innen;
    if (!i.gut || !baum.gut() || baum.knoten.empty())
        return i.gut = false;
    const XmlBaum::Knoten& wurzel = baum.knoten[0];
    if (wurzel.fremd)
        return knoten(*wurzel.fremd);
    i.gut = i.vor(false) && i.w.baum_element(baum, 0, i.einzug(i.offen.size())) && i.nach();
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

void XmlStrom::reserviere(size_t n)
{
    innen->puffer.reserviere(n);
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

// ---------------------------------------------------------------- XmlBaum

namespace {

// `neu` appended to a list linked through `naechstes` (an element's
// attributes, its children), of which the owner keeps the first and the last.
template <class T>
void verkette(std::vector<T>& liste, int32_t& erstes, int32_t& letztes, int32_t neu)
{
    if (letztes >= 0)
        liste[size_t(letztes)].naechstes = neu;
    else
        erstes = neu;
    letztes = neu;
}

// A string's bytes in the writer's form put into the tree's room: its
// stretch. A character UTF-8 cannot carry marks the tree as failed.
template <Art art>
XmlBaum::Stueck haenge_bytes_an(XmlBaum& baum, const wxString& s)
{
    uint8_t* const anfang = baum.platz(6 * s.length());
    uint8_t* p = anfang;
    if (!schreibe_in<art>(p, s))
        baum.fehler = true;
    baum.belegt = baum.stelle(p);
    return {uint32_t(baum.stelle(anfang)), uint32_t(p - anfang)};
}

// ASCII characters and digits as a name, put into the tree's room.
XmlBaum::Stueck haenge_bytes_an(XmlBaum& baum, const char* name, size_t laenge, const char* ziffern, size_t anzahl)
{
    uint8_t* const anfang = baum.platz(laenge + anzahl);
    if (laenge)
        std::memcpy(anfang, name, laenge);
    if (anzahl)
        std::memcpy(anfang + laenge, ziffern, anzahl);
    baum.belegt += laenge + anzahl;
    return {uint32_t(baum.stelle(anfang)), uint32_t(laenge + anzahl)};
}

bool ist_ascii(const char* s, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80)
            return false;
    return true;
}

// Bytes of UTF-8 escaped for an attribute value to p, which has room for 6
// bytes each.
inline void schreibe_Bytes_in(uint8_t*& p, const char* z, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        const auto c = static_cast<uint8_t>(z[i]);
        if (c < 64 && (ersetzt_im_Attribut >> c) & 1) {
            const std::string_view e = Ersatz(c, Art::attribut);
            std::memcpy(p, e.data(), e.size());
            p += e.size();
            continue;
        }
        *p++ = c;
    }
}

// ` name="` to p for a name of bytes, which has room for them and 3 more.
inline void beginne_Attribut(uint8_t*& p, const char* name, size_t laenge)
{
    *p++ = ' ';
    std::memcpy(p, name, laenge);
    p += laenge;
    *p++ = '=';
    *p++ = '"';
}

}  // namespace

XmlBaum::~XmlBaum()
{
    leere();
}

void XmlBaum::leere()
{
    for (const Knoten& k : knoten)
        delete k.fremd;
    belegt = 0;
    knoten.clear();
    attribute.clear();
    fehler = false;
}

void XmlBaum::wachse(size_t n)
{
    size_t neu = bytes.empty() ? size_t(1) << 12 : bytes.size() * 2;
    while (neu - belegt < n)
        neu *= 2;
    bytes.resize(neu);
}

XmlZiel XmlBaum::neue_Wurzel(const wxString& name)
{
    leere();
    Knoten k;
    k.name = haenge_bytes_an<Art::roh>(*this, name);
    knoten.push_back(k);
    return XmlZiel(*this, 0);
}

XmlZiel XmlBaum::neue_Wurzel(const char* vorsilbe, long nummer)
{
    char ziffern[24];
    char* const ende = ziffern + sizeof ziffern;
    const char* p = dezimal_vor(ende, nummer);
    const size_t n = std::strlen(vorsilbe);
    if (!ist_ascii(vorsilbe, n))
        return neue_Wurzel(wxString(vorsilbe) + wxString(p, size_t(ende - p)));
    leere();
    Knoten k;
    k.name = haenge_bytes_an(*this, vorsilbe, n, p, size_t(ende - p));
    knoten.push_back(k);
    return XmlZiel(*this, 0);
}

void XmlZiel::schliesse_Attribut(const uint8_t* anfang, const uint8_t* ende)
{
    XmlBaum& b = *baum;
    const XmlBaum::Stueck text{uint32_t(b.stelle(anfang)), uint32_t(ende - anfang)};
    b.belegt = b.stelle(ende);
    XmlBaum::Knoten& k = b.knoten[size_t(index)];
    if (k.letztes_attribut >= 0) {
        // Straight behind the element's last attribute: the same stretch.
        XmlBaum::Stueck& letztes = b.attribute[size_t(k.letztes_attribut)].text;
        if (letztes.anfang + letztes.laenge == text.anfang) {
            letztes.laenge += text.laenge;
            return;
        }
    }
    XmlBaum::Attribut a;
    a.text = text;
    const auto i = int32_t(b.attribute.size());
    b.attribute.push_back(a);
    verkette(b.attribute, k.erstes_attribut, k.letztes_attribut, i);
}

void XmlZiel::schreibe_Attribut(const char* name, size_t name_laenge, const char* wert, size_t wert_laenge)
{
    uint8_t* const anfang = baum->platz(name_laenge + 4 + 6 * wert_laenge);
    uint8_t* p = anfang;
    beginne_Attribut(p, name, name_laenge);
    schreibe_Bytes_in(p, wert, wert_laenge);
    *p++ = '"';
    schliesse_Attribut(anfang, p);
}

void XmlZiel::AddAttribute(const wxString& name, const wxString& wert)
{
    if (wx) {
        wx->AddAttribute(name, wert);
        return;
    }
    uint8_t* const anfang = baum->platz(6 * (name.length() + wert.length()) + 4);
    uint8_t* p = anfang;
    *p++ = ' ';
    bool gut = schreibe_in<Art::roh>(p, name);
    *p++ = '=';
    *p++ = '"';
    gut = schreibe_in<Art::attribut>(p, wert) && gut;
    *p++ = '"';
    if (!gut)
        baum->fehler = true;
    schliesse_Attribut(anfang, p);
}

void XmlZiel::AddAttribute(const char* name, const wxString& wert)
{
    const size_t n = std::strlen(name);
    if (wx || !ist_ascii(name, n)) {
        AddAttribute(wxString(name), wert);
        return;
    }
    AddAttribute(Asciiname{name, n}, wert);
}

void XmlZiel::AddAttribute(Asciiname name, const wxString& wert)
{
    if (wx) {
        wx->AddAttribute(wxString::FromAscii(name.text, name.laenge), wert);
        return;
    }
    uint8_t* const anfang = baum->platz(name.laenge + 4 + 6 * wert.length());
    uint8_t* p = anfang;
    beginne_Attribut(p, name.text, name.laenge);
    if (!schreibe_in<Art::attribut>(p, wert))
        baum->fehler = true;
    *p++ = '"';
    schliesse_Attribut(anfang, p);
}

void XmlZiel::AddAttribute(const char* name, const char* wert)
{
    const size_t n = std::strlen(name), w = std::strlen(wert);
    if (wx || !ist_ascii(name, n) || !ist_ascii(wert, w)) {
        AddAttribute(name, wxString(wert));
        return;
    }
    schreibe_Attribut(name, n, wert, w);
}

void XmlZiel::add_utf8(Asciiname name, const char* wert, size_t laenge)
{
    if (wx) {
        wx->AddAttribute(wxString::FromAscii(name.text, name.laenge), wxString::FromUTF8(wert, laenge));
        return;
    }
    schreibe_Attribut(name.text, name.laenge, wert, laenge);
}

char* dezimal_vor(char* ende, long wert)
{
    // Digits from the back; the magnitude in unsigned arithmetic, so that the
    // smallest long has one too.
    char* p = ende;
    unsigned long betrag = wert < 0 ? 0 - static_cast<unsigned long>(wert) : static_cast<unsigned long>(wert);
    do {
        *--p = char('0' + betrag % 10);
        betrag /= 10;
    } while (betrag);
    if (wert < 0)
        *--p = '-';
    return p;
}

void XmlZiel::add_int(const char* name, long wert)
{
    const size_t n = std::strlen(name);
    if (wx || !ist_ascii(name, n)) {
        add_int(wxString(name), wert);
        return;
    }
    add_int(Asciiname{name, n}, wert);
}

void XmlZiel::add_int(Asciiname name, long wert)
{
    // The digits (20 at most, with a minus) end in the middle of a buffer of
    // twice their room: a copy of the room's fixed size, which the compiler
    // makes in place where one of the digits' own count is a call, may start
    // at the first of them. Most attributes a project writes are numbers.
    constexpr size_t raum = 24;
    char ziffern[2 * raum] = {};
    char* const ende = ziffern + raum;
    const char* z = dezimal_vor(ende, wert);
    const size_t n = size_t(ende - z);
    if (wx) {
        wx->AddAttribute(wxString::FromAscii(name.text, name.laenge), wxString(z, n));
        return;
    }
    uint8_t* const anfang = baum->platz(name.laenge + 3 + raum);
    uint8_t* p = anfang;
    beginne_Attribut(p, name.text, name.laenge);
    // The digits and what follows them in the buffer: the closing quote and
    // the next attribute write over the rest.
    std::memcpy(p, z, raum);
    p += n;
    *p++ = '"';
    schliesse_Attribut(anfang, p);
}

void XmlZiel::add_int(const wxString& name, long wert)
{
    char ziffern[24];
    char* const ende = ziffern + sizeof ziffern;
    const char* p = dezimal_vor(ende, wert);
    AddAttribute(name, wxString(p, size_t(ende - p)));
}

namespace {

// The node as the last child of `eltern`; its index.
int32_t haenge_Kind_an(XmlBaum& baum, int32_t eltern, const XmlBaum::Knoten& kind)
{
    const auto i = int32_t(baum.knoten.size());
    baum.knoten.push_back(kind);
    XmlBaum::Knoten& e = baum.knoten[size_t(eltern)];  // after the push, which may move the nodes
    verkette(baum.knoten, e.erstes_kind, e.letztes_kind, i);
    return i;
}

}  // namespace

XmlZiel XmlZiel::neues_Element(const wxString& name)
{
    if (wx) {
        auto* k = new wxXmlNode(wxXML_ELEMENT_NODE, name);
        wx->AddChild(k);
        return XmlZiel(k);
    }
    XmlBaum::Knoten k;
    k.name = haenge_bytes_an<Art::roh>(*baum, name);
    return XmlZiel(*baum, haenge_Kind_an(*baum, index, k));
}

XmlZiel XmlZiel::neues_Element(const char* name)
{
    const size_t n = std::strlen(name);
    if (wx || !ist_ascii(name, n))
        return neues_Element(wxString(name));
    return neues_Element(name, n, nullptr, 0);
}

XmlZiel XmlZiel::neues_Element(const char* vorsilbe, long nummer)
{
    char ziffern[24];
    char* const ende = ziffern + sizeof ziffern;
    const char* p = dezimal_vor(ende, nummer);
    const size_t n = std::strlen(vorsilbe);
    if (wx || !ist_ascii(vorsilbe, n))
        return neues_Element(wxString(vorsilbe) + wxString(p, size_t(ende - p)));
    return neues_Element(vorsilbe, n, p, size_t(ende - p));
}

XmlZiel XmlZiel::neues_Element(const char* name, size_t laenge, const char* nummer, size_t ziffern)
{
    XmlBaum::Knoten k;
    k.name = haenge_bytes_an(*baum, name, laenge, nummer, ziffern);
    return XmlZiel(*baum, haenge_Kind_an(*baum, index, k));
}

void XmlZiel::haenge_an(wxXmlNode* teilbaum)
{
    if (wx) {
        wx->AddChild(teilbaum);
        return;
    }
    XmlBaum::Knoten k;
    k.fremd = teilbaum;
    haenge_Kind_an(*baum, index, k);
}
