#include "Basis/XmlKnoten.h"
#include "Basis/Utf8.h"
#include "Basis/XmlDeklaration.h"
#include "Basis/Xml_Gliederung.h"

#include <pugixml.hpp>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// The in-place parse and the toolkit's parser (expat) read a well-formed file
// alike. Where they differ is what expat refuses and pugixml lets through: bytes
// that are no UTF-8 or a character XML does not allow, a reference to an
// entity nobody defined, an attribute given twice, a "<" in an attribute
// value, "]]>" in a text, "--" in a comment, more than one element at the top
// or text beside it, a declaration that is not the file's beginning or not
// one expat takes, a name with a character XML does not allow in names.
// And of bytes both take, they may make different trees: with a document
// type (expat adds its attribute defaults), a return in an instruction
// (expat makes it a line feed), and in the plain parse a text that begins
// with a blank (the toolkit drops blanks that come to it in a callback of
// their own).
// A file with any of these (or with "&" or "<" where they may stand, in
// comments and sections, or a name of letters beyond Latin-1) is handed to
// the toolkit, which reads or refuses it as it always did. All of this is
// found in the bytes, by the one pass before the parse that also holds a file
// to its bounds (XmlVorlauf): a "<" or "]]>" that a reference writes is no
// "<" or "]]>" there.

namespace {

pugi::xml_node knoten(pugi::xml_node_struct* n)
{
    return pugi::xml_node(n);
}

// A value the parser checked as UTF-8: widened at once where it is short,
// else by the toolkit's converter.
void aus_UTF8(const char* s, size_t n, wxString& ziel)
{
    if (!kurz_aus_UTF8(s, n, ziel))
        ziel = wxString::FromUTF8Unchecked(s, n);
}

wxString aus_UTF8(const char* s, size_t n)
{
    wxString text;
    aus_UTF8(s, n, text);
    return text;
}

wxString aus_UTF8(const char* s)
{
    return aus_UTF8(s, std::strlen(s));
}

bool ist_ASCII(const char* s)
{
    for (; *s; ++s)
        if (static_cast<unsigned char>(*s) >= 0x80)
            return false;
    return true;
}

// Whether the ASCII name `a` (n bytes) is the wide `w`.
bool gleich_ASCII(const wxString& w, const char* a, size_t n)
{
    if (w.length() != n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (w[i].GetValue() != wxUniChar::value_type(static_cast<unsigned char>(a[i])))
            return false;
    return true;
}

// The first attribute of that name of a toolkit element (compared as it stands).
const wxString* wx_attribut(const wxXmlNode* e, const char* name, size_t n)
{
    for (const wxXmlAttribute* a = e->GetAttributes(); a; a = a->GetNext())
        if (gleich_ASCII(a->GetName(), name, n))
            return &a->GetValue();
    return nullptr;
}

const wxString* wx_attribut(const wxXmlNode* e, const wxString& name)
{
    const size_t n = name.length();
    for (const wxXmlAttribute* a = e->GetAttributes(); a; a = a->GetNext()) {
        const wxString& s = a->GetName();
        if (s.length() == n && (n == 0 || s[0] == name[0]) && s == name)
            return &a->GetValue();
    }
    return nullptr;
}

// Where this run's hashes start: the place of this very value, which differs
// from run to run, so that no file can be made whose names all meet in a few
// slots of the tables below.
const uint64_t streusaat = uint64_t(reinterpret_cast<uintptr_t>(&streusaat)) * 0x9E3779B97F4A7C15ull;
const uint64_t streusaat_vorn = streusaat ^ 0xA0761D6478BD642Full;  // for the first factor

inline uint64_t wort8(const char* p)
{
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

inline uint64_t wort4(const char* p)
{
    uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

// A name of up to 16 bytes as two words, read over each other where they
// meet (a name of fewer than 4 bytes as its first, middle and last byte).
inline void zwei_Woerter(const char* s, size_t n, uint64_t& a, uint64_t& b)
{
    if (n >= 8) {
        a = wort8(s);
        b = wort8(s + n - 8);
    } else if (n >= 4) {
        a = wort4(s);
        b = wort4(s + n - 4);
    } else if (n > 0) {
        a = uint64_t(static_cast<unsigned char>(s[0])) << 16 | uint64_t(static_cast<unsigned char>(s[n / 2])) << 8 |
            static_cast<unsigned char>(s[n - 1]);
    }
}

// The two halves of the product folded: each bit of either factor reaches
// nearly every bit of it.
inline uint64_t falte(uint64_t a, uint64_t b)
{
    const unsigned __int128 r = static_cast<unsigned __int128>(a) * b;
    return uint64_t(r) ^ uint64_t(r >> 64);
}

// A name's hash from every one of its bytes: a name that differs from another
// in any byte (60,000 that share their length and their first, middle and
// last byte) differs from it in the hash nearly always. A name of up to 16
// bytes (nearly every one) is two words, read over each other where they meet.
inline uint32_t streuwert(const char* s, size_t n)
{
    uint64_t a = 0, b = 0, h = streusaat ^ n;
    if (n > 16) {
        const char* p = s;
        for (size_t rest = n; rest > 16; rest -= 16, p += 16)
            h = falte(wort8(p) ^ streusaat_vorn, wort8(p + 8) ^ h);
        a = wort8(s + n - 16);
        b = wort8(s + n - 8);
    } else {
        zwei_Woerter(s, n, a, b);
    }
    return uint32_t(falte(a ^ streusaat_vorn, b ^ h) >> 32);
}

// The attribute names of one element by their hash, for the check that none
// comes twice. Emptied for each element at no cost (the slots of an earlier
// round count as free), it allocates only when an element has more
// attributes than any before.
class Namenstafel
{
public:
    void leere()
    {
        if (++runde == 0) {  // the rounds wrapped: the slots are cleared once
            std::fill(plaetze.begin(), plaetze.end(), Platz{});
            runde = 1;
        }
        anzahl = 0;
    }
    // Enters the name; false, entering nothing, when it is there already.
    bool trage_ein(const char* name, size_t n)
    {
        if (anzahl == eintraege.size())
            wachse();
        size_t i = erster_Platz(name, n);
        for (; plaetze[i].runde == runde; i = (i + 1) & maske)
            if (gleich(plaetze[i].eintrag, name, n))
                return false;
        plaetze[i] = {runde, uint32_t(anzahl)};
        eintraege[anzahl++] = {name, n};
        return true;
    }
private:
    struct Eintrag
    {
        const char* name;
        size_t laenge;
    };
    struct Platz
    {
        uint32_t runde = 0;
        uint32_t eintrag = 0;
    };

    bool gleich(size_t platz, const char* name, size_t n) const
    {
        const Eintrag& e = eintraege[platz];
        return e.laenge == n && std::memcmp(e.name, name, n) == 0;
    }
    size_t erster_Platz(const char* name, size_t n) const
    {
        return size_t(streuwert(name, n) >> verschiebung);
    }
    // Twice the slots (at first 128), for as many entries as half of them.
    void wachse()
    {
        const size_t groesse = plaetze.empty() ? 128 : 2 * plaetze.size();
        plaetze.assign(groesse, Platz{});
        eintraege.resize(groesse / 2);
        maske = groesse - 1;
        verschiebung = 32;
        for (size_t g = groesse; g > 1; g /= 2)
            --verschiebung;  // the hash's top bits pick the slot
        runde = 1;
        for (uint32_t k = 0; k < anzahl; ++k) {
            size_t i = erster_Platz(eintraege[k].name, eintraege[k].laenge);
            while (plaetze[i].runde == runde)
                i = (i + 1) & maske;
            plaetze[i] = {runde, k};
        }
    }

    std::vector<Platz> plaetze;      // a power of two, at most half of them taken
    std::vector<Eintrag> eintraege;  // the first `anzahl` are entered
    size_t anzahl = 0;
    size_t maske = 0;
    uint32_t runde = 1;
    unsigned verschiebung = 32;
};

bool heisst(const char* s, const char* name, size_t n)
{
    return (n == 0 || s[0] == name[0]) && std::strncmp(s, name, n) == 0 && s[n] == '\0';
}

// An attribute of an element read in place (no two of them share a name: the
// read refuses such a file). The described fields are read from one walk
// (XmlLesung); what is asked by name is a few questions an element, the
// most frequent of them an object's type, which the writer puts last and the
// page check asks of every object: the last attribute is looked at first.
XmlWert pugi_attribut(pugi::xml_node_struct* e, const char* name, size_t n)
{
    const pugi::xml_node k = knoten(e);
    const pugi::xml_attribute letztes = k.last_attribute();
    if (!letztes)
        return XmlWert();
    if (heisst(letztes.name(), name, n))
        return XmlWert(std::string_view(letztes.value()));
    for (pugi::xml_attribute a = k.first_attribute(); a != letztes; a = a.next_attribute())
        if (heisst(a.name(), name, n))
            return XmlWert(std::string_view(a.value()));
    return XmlWert();
}

XmlWert pugi_attribut(pugi::xml_node_struct* e, const wxString& name)
{
    // An ASCII name of a few characters is copied as it stands, else converted.
    char puffer[64];
    const size_t n = name.length();
    bool ascii = n < sizeof puffer;
    for (size_t i = 0; ascii && i < n; ++i) {
        const wxUniChar::value_type c = name[i].GetValue();
        ascii = c < 0x80;
        puffer[i] = char(c);
    }
    if (ascii)
        return pugi_attribut(e, puffer, n);
    const wxScopedCharBuffer utf8 = name.utf8_str();
    return pugi_attribut(e, utf8.data(), utf8.length());
}

}  // namespace

// ---- XmlWert ----

wxString XmlWert::text() const
{
    if (ist_utf8)
        return aus_UTF8(utf8.data(), utf8.size());
    return wide ? *wide : wxString();
}

void XmlWert::text(wxString& ziel) const
{
    if (ist_utf8)
        aus_UTF8(utf8.data(), utf8.size(), ziel);
    else if (wide)
        ziel = *wide;
    else
        ziel.clear();
}

bool XmlWert::ist(const char* ascii) const
{
    if (ist_utf8)
        return utf8 == ascii;
    return wide && gleich_ASCII(*wide, ascii, std::strlen(ascii));
}

// ---- XmlAttribut ----

XmlAttribut XmlAttribut::aus_pugi(pugi::xml_attribute_struct* a)
{
    XmlAttribut x;
    x.pugi = a;
    return x;
}

wxString XmlAttribut::GetName() const
{
    if (pugi)
        return aus_UTF8(pugi::xml_attribute(pugi).name());
    return wx ? wx->GetName() : wxString();
}

wxString XmlAttribut::GetValue() const
{
    if (pugi)
        return aus_UTF8(pugi::xml_attribute(pugi).value());
    return wx ? wx->GetValue() : wxString();
}

XmlAttribut XmlAttribut::GetNext() const
{
    if (pugi)
        return aus_pugi(pugi::xml_attribute(pugi).next_attribute().internal_object());
    return wx ? XmlAttribut(wx->GetNext()) : XmlAttribut();
}

XmlWert XmlAttribut::wert() const
{
    if (pugi)
        return XmlWert(std::string_view(pugi::xml_attribute(pugi).value()));
    return wx ? XmlWert(&wx->GetValue()) : XmlWert();
}

std::string XmlAttribut::name_utf8() const
{
    if (pugi)
        return pugi::xml_attribute(pugi).name();
    return wx ? std::string(wx->GetName().utf8_str()) : std::string();
}

// ---- XmlKnoten ----

XmlKnoten XmlKnoten::aus_pugi(pugi::xml_node_struct* n)
{
    XmlKnoten k;
    k.pugi = n;
    return k;
}

wxXmlNodeType XmlKnoten::GetType() const
{
    if (wx)
        return wx->GetType();
    switch (knoten(pugi).type()) {
    case pugi::node_document: return wxXML_DOCUMENT_NODE;
    case pugi::node_element: return wxXML_ELEMENT_NODE;
    case pugi::node_pcdata: return wxXML_TEXT_NODE;
    case pugi::node_cdata: return wxXML_CDATA_SECTION_NODE;
    case pugi::node_comment: return wxXML_COMMENT_NODE;
    case pugi::node_pi: return wxXML_PI_NODE;
    case pugi::node_doctype: return wxXML_DOCUMENT_TYPE_NODE;
    default: return wxXML_ELEMENT_NODE;
    }
}

wxString XmlKnoten::GetName() const
{
    if (wx)
        return wx->GetName();
    if (!pugi)
        return wxString();
    switch (knoten(pugi).type()) {
    case pugi::node_pcdata: return "text";
    case pugi::node_cdata: return "cdata";
    case pugi::node_comment: return "comment";
    default: return aus_UTF8(knoten(pugi).name());
    }
}

bool XmlKnoten::heisst(const char* name) const
{
    if (pugi)
        return knoten(pugi).type() == pugi::node_element && std::strcmp(knoten(pugi).name(), name) == 0;
    if (!wx)
        return false;
    if (!ist_ASCII(name))
        return wx->GetName() == wxString::FromUTF8(name);
    return gleich_ASCII(wx->GetName(), name, std::strlen(name));
}

bool XmlKnoten::heisst(const wxString& name) const
{
    if (wx)
        return wx->GetName() == name;
    return pugi && knoten(pugi).type() == pugi::node_element && std::strcmp(knoten(pugi).name(), name.utf8_str()) == 0;
}

XmlKnoten XmlKnoten::GetChildren() const
{
    if (pugi)
        return aus_pugi(knoten(pugi).first_child().internal_object());
    return wx ? XmlKnoten(wx->GetChildren()) : XmlKnoten();
}

XmlKnoten XmlKnoten::GetNext() const
{
    if (pugi)
        return aus_pugi(knoten(pugi).next_sibling().internal_object());
    return wx ? XmlKnoten(wx->GetNext()) : XmlKnoten();
}

XmlKnoten XmlKnoten::GetParent() const
{
    if (pugi)
        return aus_pugi(knoten(pugi).parent().internal_object());
    return wx ? XmlKnoten(wx->GetParent()) : XmlKnoten();
}

wxString XmlKnoten::GetContent() const
{
    if (wx)
        return wx->GetContent();
    if (!pugi || knoten(pugi).type() == pugi::node_element)
        return wxString();
    return aus_UTF8(knoten(pugi).value());
}

wxString XmlKnoten::GetNodeContent() const
{
    if (wx)
        return wx->GetNodeContent();
    for (XmlKnoten c = GetChildren(); c; c = c.GetNext())
        if (c.GetType() == wxXML_TEXT_NODE || c.GetType() == wxXML_CDATA_SECTION_NODE)
            return c.GetContent();
    return wxString();
}

XmlAttribut XmlKnoten::GetAttributes() const
{
    if (pugi)
        return XmlAttribut::aus_pugi(knoten(pugi).first_attribute().internal_object());
    return wx ? XmlAttribut(wx->GetAttributes()) : XmlAttribut();
}

XmlWert XmlKnoten::attribut(const char* name) const
{
    if (!name)
        return attribut(wxString());
    if (pugi)
        return pugi_attribut(pugi, name, std::strlen(name));
    if (!wx)
        return XmlWert();
    if (!ist_ASCII(name))
        return XmlWert(wx_attribut(wx, wxString::FromUTF8(name)));
    return XmlWert(wx_attribut(wx, name, std::strlen(name)));
}

XmlWert XmlKnoten::attribut(const wxString& name) const
{
    if (pugi)
        return pugi_attribut(pugi, name);
    return wx ? XmlWert(wx_attribut(wx, name)) : XmlWert();
}

wxString XmlKnoten::GetAttribute(const wxString& name, const wxString& vorgabe) const
{
    const XmlWert w = attribut(name);
    return w ? w.text() : vorgabe;
}

wxString XmlKnoten::GetAttribute(const char* name, const wxString& vorgabe) const
{
    const XmlWert w = attribut(name);
    return w ? w.text() : vorgabe;
}

namespace {

bool nimm_Wert(const XmlWert& w, wxString* wert)
{
    if (w && wert)
        w.text(*wert);
    return bool(w);
}

}  // namespace

bool XmlKnoten::GetAttribute(const wxString& name, wxString* wert) const
{
    return nimm_Wert(attribut(name), wert);
}

bool XmlKnoten::GetAttribute(const char* name, wxString* wert) const
{
    return nimm_Wert(attribut(name), wert);
}

namespace {

wxXmlNode* neuer_Knoten(pugi::xml_node n)
{
    switch (n.type()) {
    case pugi::node_element: {
        auto* e = new wxXmlNode(wxXML_ELEMENT_NODE, aus_UTF8(n.name()));
        wxXmlAttribute* letztes = nullptr;
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
            auto* neu = new wxXmlAttribute(aus_UTF8(a.name()), aus_UTF8(a.value()));
            if (letztes)
                letztes->SetNext(neu);
            else
                e->SetAttributes(neu);
            letztes = neu;
        }
        return e;
    }
    case pugi::node_pcdata: return new wxXmlNode(wxXML_TEXT_NODE, "text", aus_UTF8(n.value()));
    case pugi::node_cdata: return new wxXmlNode(wxXML_CDATA_SECTION_NODE, "cdata", aus_UTF8(n.value()));
    case pugi::node_comment: return new wxXmlNode(wxXML_COMMENT_NODE, "comment", aus_UTF8(n.value()));
    case pugi::node_pi: return new wxXmlNode(wxXML_PI_NODE, aus_UTF8(n.name()), aus_UTF8(n.value()));
    default: return nullptr;
    }
}

}  // namespace

wxXmlNode* XmlKnoten::kopie() const
{
    if (wx)
        return new wxXmlNode(*wx);
    if (!pugi)
        return nullptr;
    wxXmlNode* const wurzel = neuer_Knoten(knoten(pugi));
    if (!wurzel)
        return nullptr;
    // Depth first without recursion: (source, its copy, the copy's last child).
    struct Offen
    {
        pugi::xml_node quelle;
        wxXmlNode* ziel;
    };
    std::vector<Offen> offen{{knoten(pugi), wurzel}};
    while (!offen.empty()) {
        const Offen o = offen.back();
        offen.pop_back();
        wxXmlNode* letztes = nullptr;
        for (pugi::xml_node c = o.quelle.first_child(); c; c = c.next_sibling()) {
            wxXmlNode* k = neuer_Knoten(c);
            if (!k)
                continue;
            k->SetParent(o.ziel);
            if (letztes)
                letztes->SetNext(k);
            else
                o.ziel->SetChildren(k);
            letztes = k;
            if (c.type() == pugi::node_element && c.first_child())
                offen.push_back({c, k});
        }
    }
    return wurzel;
}

// ---- xml_namen, XmlLesung ----

namespace {

// A name as two words, read over each other where they meet: for a name of
// up to 16 bytes (nearly every one) they hold all of it, so that two such
// names of one length are the same where their words are.
struct Namenswoerter
{
    uint64_t a = 0, b = 0;
    size_t n = 0;

    [[gnu::always_inline]] Namenswoerter(const char* s, size_t laenge) : n(laenge)
    {
        if (n > 16) {
            a = wort8(s);
            b = wort8(s + n - 8);
        } else {
            zwei_Woerter(s, n, a, b);
        }
    }
    // A fixed function: the names a file's elements are looked up by are only
    // compared with the registered ones, and a probe ends at the first free
    // slot, so no file's names lengthen it.
    uint32_t streu() const { return uint32_t(falte(a ^ 0xA0761D6478BD642Full, b ^ (0xE7037ED1A0B428DBull + n)) >> 32); }
    bool gleich(const Namenswoerter& o) const { return a == o.a && b == o.b && n == o.n; }
};

class Namensregister
{
public:
    static Namensregister& das()
    {
        static Namensregister r;
        return r;
    }

    uint32_t nummer(const char* name, size_t n)
    {
        const std::lock_guard<std::mutex> sperre(zugang);
        if (const uint32_t alt = finde(name, n); alt != xml_namen::keiner)
            return alt;
        const Namenswoerter w(name, n);
        size_t i = w.streu() & maske;
        while (plaetze[i].nummer != xml_namen::keiner)
            i = (i + 1) & maske;
        const uint32_t neu = uint32_t(namen.size());
        namen.emplace_back(name, n);
        plaetze[i] = {w, neu};
        if (2 * namen.size() > plaetze.size())
            wachse();
        return neu;
    }

    // Under the lock (see sperre): the number of a name, or keiner. Made in
    // place: a walk asks it for every attribute.
    [[gnu::always_inline]] uint32_t finde(const char* name, size_t n) const
    {
        const Namenswoerter w(name, n);
        for (size_t i = w.streu() & maske; plaetze[i].nummer != xml_namen::keiner; i = (i + 1) & maske)
            if (plaetze[i].woerter.gleich(w) && (n <= 16 || std::memcmp(namen[plaetze[i].nummer].data(), name, n) == 0))
                return plaetze[i].nummer;
        return xml_namen::keiner;
    }
    size_t anzahl() const { return namen.size(); }
    std::mutex& sperre() { return zugang; }
    // The name of a number given (it stays where it is while the program runs).
    const char* name(uint32_t nummer)
    {
        const std::lock_guard<std::mutex> sperre(zugang);
        return namen[nummer].c_str();
    }

private:
    struct Platz
    {
        Namenswoerter woerter{nullptr, 0};
        uint32_t nummer = xml_namen::keiner;
    };

    Namensregister() : plaetze(1024) {}

    void wachse()
    {
        std::vector<Platz> alt(2 * plaetze.size());
        alt.swap(plaetze);
        maske = plaetze.size() - 1;
        for (const Platz& p : alt)
            if (p.nummer != xml_namen::keiner) {
                size_t i = p.woerter.streu() & maske;
                while (plaetze[i].nummer != xml_namen::keiner)
                    i = (i + 1) & maske;
                plaetze[i] = p;
            }
    }

    std::mutex zugang;
    std::deque<std::string> namen;  // by number
    std::vector<Platz> plaetze;      // a power of two, at most half of them taken
    size_t maske = 1023;
};

}  // namespace

uint32_t xml_namen::nummer(const char* name)
{
    return Namensregister::das().nummer(name, std::strlen(name));
}

struct XmlLesung::Tafel
{
    XmlKnoten element;
    uint32_t runde = 0;
    uint32_t bekannt = 0;  // the names registered when the element was walked
    std::vector<uint32_t> runde_von;  // by the name's number: the walk that found it
    std::vector<XmlWert> wert_von;

    // The value of the attribute named `name` (n bytes), made by `wert` only
    // where a description reads that name.
    template <class Wert>
    void trage_ein(const Namensregister& r, const char* name, size_t n, Wert wert)
    {
        const uint32_t nr = r.finde(name, n);
        if (nr != xml_namen::keiner && runde_von[nr] != runde) {
            runde_von[nr] = runde;
            wert_von[nr] = wert();
        }
    }

    // `p`: the element's node of the in-place parse, where it is one.
    void lies(XmlKnoten e, pugi::xml_node_struct* p)
    {
        element = e;
        if (++runde == 0) {  // the rounds wrapped: the marks are cleared once
            std::fill(runde_von.begin(), runde_von.end(), 0);
            runde = 1;
        }
        Namensregister& r = Namensregister::das();
        const std::lock_guard<std::mutex> sperre(r.sperre());
        bekannt = uint32_t(r.anzahl());
        if (runde_von.size() < r.anzahl()) {
            runde_von.resize(r.anzahl(), 0);
            wert_von.resize(r.anzahl());
        }
        if (const wxXmlNode* wx = e.toolkit()) {
            std::string utf8;
            for (const wxXmlAttribute* a = wx->GetAttributes(); a; a = a->GetNext()) {
                const wxString& name = a->GetName();
                utf8.clear();
                bool ascii = true;
                for (size_t i = 0; ascii && i < name.length(); ++i) {
                    const wxUniChar::value_type c = name[i].GetValue();
                    ascii = c < 0x80;
                    utf8.push_back(char(c));
                }
                if (!ascii)
                    utf8 = name.utf8_str().data();
                trage_ein(r, utf8.data(), utf8.size(), [a] { return XmlWert(&a->GetValue()); });
            }
            return;
        }
        for (pugi::xml_attribute a = knoten(p).first_attribute(); a; a = a.next_attribute()) {
            const char* name = a.name();
            trage_ein(r, name, std::strlen(name), [a] { return XmlWert(std::string_view(a.value())); });
        }
    }
};

namespace {
// The walks of the elements being read, innermost last (a group's member is
// read inside the group's reading).
thread_local std::vector<std::unique_ptr<XmlLesung::Tafel>> lesungen;
thread_local size_t lesetiefe = 0;
}  // namespace

XmlLesung::XmlLesung(XmlKnoten element)
{
    if (lesetiefe > 0 && lesungen[lesetiefe - 1]->element == element) {
        tafel = lesungen[lesetiefe - 1].get();
        eigen = false;
        return;
    }
    if (lesungen.size() == lesetiefe)
        lesungen.push_back(std::make_unique<Tafel>());
    tafel = lesungen[lesetiefe].get();
    eigen = true;
    tafel->lies(element, element.pugi);
    ++lesetiefe;
}

XmlLesung::~XmlLesung()
{
    if (eigen) {
        --lesetiefe;
        tafel->element = XmlKnoten();
    }
}

XmlWert XmlLesung::wert(uint32_t nummer) const
{
    // A name numbered after the walk (a description made since) is looked up.
    if (nummer >= tafel->bekannt)
        return tafel->element.attribut(Namensregister::das().name(nummer));
    if (tafel->runde_von[nummer] == tafel->runde)
        return tafel->wert_von[nummer];
    return XmlWert();
}

// ---- XmlVorlauf ----

namespace {

bool ist_XML_Zeichen(unsigned long c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The character a reference "&#...;" names, or -1 where it is none XML
// allows (or `name`, what lies between "&" and ";", names no character).
long zeichen_des_Verweises(std::string_view name)
{
    if (name.size() < 2 || name[0] != '#')
        return -1;
    const bool hex = name[1] == 'x';
    const size_t ab = hex ? 2 : 1;
    if (name.size() <= ab)
        return -1;
    unsigned long wert = 0;
    for (size_t i = ab; i < name.size(); ++i) {
        const char c = name[i];
        unsigned ziffer;
        if (c >= '0' && c <= '9')
            ziffer = unsigned(c - '0');
        else if (hex && c >= 'a' && c <= 'f')
            ziffer = unsigned(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F')
            ziffer = unsigned(c - 'A' + 10);
        else
            return -1;
        wert = wert * (hex ? 16 : 10) + ziffer;
        if (wert > 0x10FFFF)
            return -1;
    }
    return ist_XML_Zeichen(wert) ? long(wert) : -1;
}

// The name of the reference that begins at the "&" at p, up to its ";"
// (empty where none follows within the longest name).
std::string_view verweis_bei(const char* p, const char* e)
{
    const char* q = p + 1;
    const char* s = static_cast<const char*>(std::memchr(q, ';', size_t(std::min<ptrdiff_t>(e - q, 12))));
    return s ? std::string_view(q, size_t(s - q)) : std::string_view();
}

// The "&" at p begins one of the five predefined entities or a reference to
// a character XML allows. (One in a comment or section, where it stands for
// itself, fails this too: the toolkit then reads the file.)
bool bekannter_Verweis(const char* p, const char* e)
{
    const std::string_view name = verweis_bei(p, e);
    if (name.empty())
        return false;
    return name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos" ||
           zeichen_des_Verweises(name) >= 0;
}

// A byte in each of a word's eight places.
constexpr uint64_t je_Byte(unsigned char b)
{
    return 0x0101010101010101ull * b;
}
#if !defined(__SSE2__)
// The top bit of each byte of w that is zero; above the first such byte a
// bit may be set wrongly, the lowest set bit is always right.
constexpr uint64_t nullbytes(uint64_t w)
{
    return (w - je_Byte(0x01)) & ~w & je_Byte(0x80);
}
#endif

// Bytes as XML 1.0 allows them in UTF-8: no overlong form, no surrogate,
// nothing above U+10FFFF, no control character but tab, line feed and
// return, no U+FFFE/FFFF; and every "&" begins a known reference.
// `ascii` says whether every byte was below 0x80.
bool gueltige_Bytes(const unsigned char* p, const unsigned char* e, bool& ascii)
{
    ascii = true;
    while (p < e) {
#if defined(__SSE2__)
        // Sixteen bytes at a time up to the first that is no plain ASCII: a
        // control character (a line break), a byte above 0x7F (negative as a
        // signed one), or "&".
        if (e - p >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const int sonder = _mm_movemask_epi8(
                _mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20)), _mm_cmpeq_epi8(v, _mm_set1_epi8('&'))));
            if (__builtin_expect(sonder == 0, 1)) {
                p += 16;
                continue;
            }
            p += __builtin_ctz(unsigned(sonder));
        }
#else
        // Eight bytes of ASCII at a time, none of them a control character
        // or "&" (nearly every word of a file, and so laid out as the straight way).
        if (e - p >= 8) {
            const uint64_t w = wort8(reinterpret_cast<const char*>(p));
            const uint64_t hoch = w & je_Byte(0x80);
            // A byte below 0x20: (b - 0x20) borrows into its top bit (for b < 0x80).
            const uint64_t klein = (w - je_Byte(0x20)) & ~w & je_Byte(0x80);
            const uint64_t und = nullbytes(w ^ je_Byte('&'));
            if (__builtin_expect((hoch | klein | und) == 0, 1)) {
                p += 8;
                continue;
            }
        }
#endif
        const unsigned c = *p;
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return false;
            if (c == '&' && !bekannter_Verweis(reinterpret_cast<const char*>(p), reinterpret_cast<const char*>(e)))
                return false;
            ++p;
            continue;
        }
        ascii = false;
        size_t laenge;
        uint32_t cp;
        if (c >= 0xC2 && c <= 0xDF) {
            laenge = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            laenge = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            laenge = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (size_t(e - p) < laenge)
            return false;
        for (size_t i = 1; i < laenge; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        if ((laenge == 3 && cp < 0x800) || (laenge == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF)
            return false;
        p += laenge;
    }
    return true;
}

// A name of valid UTF-8 as expat takes it. pugixml lets every byte above
// 0x7F into a name (the ASCII ones it checks as XML does); of the characters
// beyond ASCII, only the letters of Latin-1, and the middle dot after the
// first character, are taken here. A name with any other goes to the toolkit.
bool name_wie_expat(const char* s, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80)
            continue;
        const auto d = i + 1 < n ? static_cast<unsigned char>(s[i + 1]) : 0;
        if ((c == 0xC3 && d != 0x97 && d != 0xB7) || (c == 0xC2 && d == 0xB7 && i != 0)) {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

// The declaration the bytes begin with, for the in-place parse: it takes one
// expat takes (see lies_Deklaration) of version 1.0 and of UTF-8 under any
// usual spelling or no encoding named, and leaves any other to the toolkit,
// which reads or refuses it.
enum class Deklaration
{
    keine,
    genommen,
    dem_Toolkit,
};

Deklaration deklaration_am_Anfang(const char* daten, size_t laenge)
{
    const XmlDeklaration d = lies_Deklaration(daten, laenge);
    if (d.art == XmlDeklaration::keine)
        return Deklaration::keine;
    return d.art == XmlDeklaration::gelesen && d.version == "1.0" && (d.kodierung.empty() || heisst_UTF8(d.kodierung))
               ? Deklaration::genommen
               : Deklaration::dem_Toolkit;
}

bool ist_Leer(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// What ends a tag's name: a blank, ">" or "/"; an attribute's name: a blank, "=" or ">".
bool endet_Tagname(char c)
{
    return ist_Leer(c) || c == '>' || c == '/';
}

bool endet_Attributname(char c)
{
    return ist_Leer(c) || c == '=' || c == '>';
}

#if defined(__SSE2__)
inline __m128i sechzehn(const char* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline __m128i je_Byte16(char c)
{
    return _mm_set1_epi8(c);
}
#endif

// The end of an attribute's name at or after p (or e). Sixteen bytes at a
// time where the machine has it, else a word at a time: sixteen bytes (or a
// word) with none at or below a blank and no "=" or ">" hold no end
// (the byte itself decides at the first such byte). `hoch` is set where a
// byte of the name may be above 0x7F (of a word, one behind the name).
inline const char* hinter_Attributname(const char* p, const char* e, bool& hoch)
{
    uint64_t bytes = 0;
#if defined(__SSE2__)
    int hohe = 0;
    while (e - p >= 16) {
        const __m128i v = sechzehn(p);
        const __m128i blank = _mm_cmpeq_epi8(_mm_min_epu8(v, je_Byte16(' ')), v);
        const int kandidaten = _mm_movemask_epi8(
            _mm_or_si128(blank, _mm_or_si128(_mm_cmpeq_epi8(v, je_Byte16('=')), _mm_cmpeq_epi8(v, je_Byte16('>')))));
        const int oben = _mm_movemask_epi8(v);
        if (kandidaten == 0) {
            hohe |= oben;
            p += 16;
            continue;
        }
        const int i = __builtin_ctz(unsigned(kandidaten));
        hohe |= oben & ((1 << i) - 1);
        p += i;
        if (endet_Attributname(*p)) {
            hoch = hohe != 0;
            return p;
        }
        hohe |= oben & (1 << i);
        ++p;
    }
    bytes = hohe ? 0x80 : 0;
#elif defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    while (e - p >= 8) {
        const uint64_t w = wort8(p);
        bytes |= w;
        const uint64_t um_gleich = w ^ je_Byte('<');  // '<', '=', '>' become 0, 1, 2
        const uint64_t kandidaten = ((w - je_Byte('!')) & ~w & je_Byte(0x80)) |
                                    ((um_gleich - je_Byte(3)) & ~um_gleich & je_Byte(0x80));
        if (kandidaten == 0) {
            p += 8;
            continue;
        }
        p += __builtin_ctzll(kandidaten) / 8;
        if (endet_Attributname(*p)) {
            hoch = (bytes & je_Byte(0x80)) != 0;
            return p;
        }
        ++p;
    }
#endif
    for (; p < e && !endet_Attributname(*p); ++p)
        bytes |= static_cast<unsigned char>(*p);
    hoch = (bytes & je_Byte(0x80)) != 0;
    return p;
}

// The first `zeichen` at or after p, or null, and whether a "<" comes before
// it (an attribute's value, which expat refuses with one).
inline const char* finde_Wertende(const char* p, const char* e, char zeichen, bool& kleiner)
{
    for (; p < e; ++p) {
        if (*p == zeichen)
            return p;
        kleiner = kleiner || *p == '<';
    }
    return nullptr;
}

// Position just behind the first `ende` at or after p, or null.
const char* hinter(const char* p, const char* e, const char* ende)
{
    const size_t n = std::strlen(ende);
    for (const char* q = p; q && q + n <= e; ++q) {
        q = static_cast<const char*>(std::memchr(q, ende[0], size_t(e - q)));
        if (!q || q + n > e)
            return nullptr;
        if (std::memcmp(q, ende, n) == 0)
            return q + n;
    }
    return nullptr;
}

bool beginnt(const char* p, const char* e, const char* mit)
{
    const size_t n = std::strlen(mit);
    return size_t(e - p) >= n && std::memcmp(p, mit, n) == 0;
}

// Whether a text that begins at a begins with a blank written as a
// reference ("&#32;", "&#xA;"): the parse decodes it into one.
bool beginnt_mit_Blank_als_Verweis(const char* a, const char* b)
{
    if (!beginnt(a, b, "&#"))
        return false;
    const long c = zeichen_des_Verweises(verweis_bei(a, b));
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether a name comes twice among an element's attributes. The hashes of
// an element's first names (an object has up to fifty) mark bits of a
// bitmap of 256, and only a name whose
// bit is marked already is compared with those before it; an element with
// more attributes goes on in the name table.
class Doppelte
{
public:
    void leere()
    {
        anzahl = 0;
        bits[0] = bits[1] = bits[2] = bits[3] = 0;
    }
    // False when the name was there already. `h`: its streuwert.
    bool neu(const char* name, size_t n, uint32_t h)
    {
        if (anzahl >= wenige) {
            if (anzahl++ == wenige) {
                tafel.leere();
                for (size_t i = 0; i < wenige; ++i)
                    tafel.trage_ein(namen[i], laengen[i]);
            }
            return tafel.trage_ein(name, n);
        }
        uint64_t& wort = bits[h >> 30];
        const uint64_t bit = uint64_t(1) << ((h >> 24) & 63);
        if (wort & bit)
            for (size_t i = 0; i < anzahl; ++i)
                if (werte[i] == h && laengen[i] == n && std::memcmp(namen[i], name, n) == 0)
                    return false;
        wort |= bit;
        werte[anzahl] = h;
        namen[anzahl] = name;
        laengen[anzahl] = n;
        ++anzahl;
        return true;
    }

private:
    static constexpr size_t wenige = 64;
    size_t anzahl = 0;
    uint64_t bits[4] = {};
    uint32_t werte[wenige];
    const char* namen[wenige];
    size_t laengen[wenige];
    Namenstafel tafel;
};

}  // namespace

XmlVorlauf::XmlVorlauf() = default;
XmlVorlauf::~XmlVorlauf() = default;
XmlVorlauf::XmlVorlauf(XmlVorlauf&&) noexcept = default;
XmlVorlauf& XmlVorlauf::operator=(XmlVorlauf&&) noexcept = default;

XmlVorlauf::XmlVorlauf(const char* daten, size_t laenge, const XmlGrenzen& grenzen)
{
    if (daten)
        durchlaufe(daten, laenge, grenzen);
}

void XmlVorlauf::durchlaufe(const char* daten, size_t laenge, const XmlGrenzen& grenzen)
{
    gleich = true;
    const size_t max_Lauf = grenzen.max_Lauf ? grenzen.max_Lauf : size_t(-1) / 2;
    const int max_Ebenen = grenzen.max_Ebenen ? grenzen.max_Ebenen : std::numeric_limits<int>::max();
    const int max_Attribute = grenzen.max_Attribute ? grenzen.max_Attribute : std::numeric_limits<int>::max();
    const int namens_Ebene = grenzen.namens_Ebene;

    // The declaration by its bytes: the parser takes any "?>" for its end and
    // reads references in it.
    const Deklaration deklaration = deklaration_am_Anfang(daten, laenge);
    if (deklaration == Deklaration::dem_Toolkit)
        gleich = false;
    const char* const e = daten + laenge;
    // Where the document begins, behind a byte-order mark.
    const char* const vorn = beginnt(daten, e, "\xEF\xBB\xBF") ? daten + 3 : daten;
    Doppelte doppelte;
    // Up to where the bytes are checked as characters, a tag or text at a time.
    const char* geprueft = daten;
    auto pruefe_bis = [&](const char* bis) {
        bool ascii = true;
        if (gleich && !gueltige_Bytes(reinterpret_cast<const unsigned char*>(geprueft),
                                      reinterpret_cast<const unsigned char*>(bis), ascii))
            gleich = false;
        geprueft = bis;
        return ascii;
    };

    const char* p = daten;
    int tiefe = 0;
    int oben = 0;  // elements at the top
    // The name of the open element at the level of `namens_Ebene`, as it
    // stands in the file.
    std::string_view seite;
    bool nach_Anfangstag = false;  // the last tag opened an element
    // The text between two tags: outside the document's element only blanks.
    // Whether the toolkit's plain parse, which drops a run of a text that is
    // blank only (and its reads of 1 KB and the line breaks cut a text into
    // runs), would read it otherwise than the parse that keeps every blank
    // (see lies_xml_ganz): blanks alone are kept as an element's whole
    // content, and any other text is read alike only as an element's whole
    // content that begins with what cannot be a blank.
    auto text = [&](const char* a, const char* b, bool vor_Endtag) {
        const char* q = a == daten ? vorn : a;
        while (q < b && ist_Leer(*q))
            ++q;
        if (tiefe <= 0) {
            if (q != b)
                gleich = false;
            return;
        }
        const bool ganzer_Inhalt = nach_Anfangstag && vor_Endtag;
        if (q == b) {
            leerraum_zaehlt = leerraum_zaehlt || ganzer_Inhalt;
            return;
        }
        const bool blank = q != a || beginnt_mit_Blank_als_Verweis(a, b);
        blank_vorn = blank_vorn || blank;
        leerraum_zaehlt = leerraum_zaehlt || blank || !ganzer_Inhalt || beginnt(a, b, "&#");
        // "]]>" written so in a text, which expat refuses.
        if (gleich && hinter(q, b, "]]>"))
            gleich = false;
    };
    auto endet = [&](Fehler f, std::string_view name = {}) {
        fehler = f;
        this->name = name;
        gleich = false;
    };

    while (p < e) {
        const char* lt = static_cast<const char*>(std::memchr(p, '<', size_t(e - p)));
        if (size_t((lt ? lt : e) - p) > max_Lauf)
            return endet(zu_lang);
        if (!lt) {
            text(p, e, false);
            break;
        }
        // What follows the "<".
        const char art = lt + 1 < e ? lt[1] : '\0';
        if (lt > p)
            text(p, lt, art == '/');
        nach_Anfangstag = false;
        p = lt;
        // The parser reads a token again each time more of it arrives, so no
        // single token may be long: comments, instructions, sections, tag
        // names and a start tag as a whole are held to the same bound as
        // values and texts.
        auto zu_langes_Stueck = [&](const char* von, const char* bis) {
            return size_t((bis ? bis : e) - von) > max_Lauf + 16;
        };
        const char* ende = nullptr;
        std::string_view ziel;  // the target of an instruction
        if (art == '?') {
            ende = hinter(p + 2, e, "?>");
            if (zu_langes_Stueck(p, ende))
                return endet(zu_lang);
            if (ende && gleich) {
                const char* z = p + 2;
                while (z < ende - 2 && !ist_Leer(*z) && *z != '?')
                    ++z;
                ziel = std::string_view(p + 2, size_t(z - (p + 2)));
                const bool xml = ziel.size() == 3 && (ziel[0] | ' ') == 'x' && (ziel[1] | ' ') == 'm' &&
                                 (ziel[2] | ' ') == 'l';
                if (xml) {
                    // The declaration, only at the beginning and as expat takes it.
                    if (p != vorn || deklaration != Deklaration::genommen)
                        gleich = false;
                    ziel = {};
                } else {
                    // Its text, behind the target and the blanks after it: expat
                    // makes a return there a line feed.
                    while (z < ende - 2 && ist_Leer(*z))
                        ++z;
                    if (std::memchr(z, '\r', size_t(ende - 2 - z)))
                        gleich = false;
                }
            }
            p = ende;
        } else if (art == '!' && beginnt(p, e, "<!--")) {
            ende = hinter(p + 4, e, "-->");
            if (zu_langes_Stueck(p, ende))
                return endet(zu_lang);
            // "--" in a comment, or one that ends with "-", expat refuses.
            if (ende && (hinter(p + 4, ende - 3, "--") || (ende - 3 > p + 4 && ende[-4] == '-')))
                gleich = false;
            p = ende;
        } else if (art == '!' && beginnt(p, e, "<![CDATA[")) {
            ende = hinter(p + 9, e, "]]>");
            if (zu_langes_Stueck(p, ende))
                return endet(zu_lang);
            if (tiefe <= 0)
                gleich = false;
            p = ende;
        } else if (art == '!') {
            // A document type with its own declarations is nothing the
            // program writes; entities defined there could grow without end.
            return endet(ungueltig);
        } else if (art == '/') {
            if (tiefe == namens_Ebene)
                seite = {};
            --tiefe;
            ende = hinter(p + 2, e, ">");
            if (zu_langes_Stueck(p, ende))
                return endet(zu_lang);
            p = ende;
        } else {
            // A start tag: its name, then name="value" pairs, then > or />.
            const char* anfang = p++;
            unsigned bytes = 0;
            for (; p < e && !endet_Tagname(*p); ++p)
                bytes |= static_cast<unsigned char>(*p);
            if (zu_langes_Stueck(anfang, p))
                return endet(zu_lang);
            // Of names beyond ASCII, only those expat takes.
            if (gleich && (bytes & 0x80) && !name_wie_expat(anfang + 1, size_t(p - anfang - 1)))
                gleich = false;
            bool leer = false, geschlossen = false;
            std::string_view name;
            int attribute = 0;
            if (gleich)
                doppelte.leere();
            while (p < e) {
                while (p < e && ist_Leer(*p))
                    ++p;
                if (p >= e)
                    break;
                if (*p == '>') {
                    ++p;
                    geschlossen = true;
                    break;
                }
                if (*p == '/') {
                    leer = true;
                    ++p;
                    continue;
                }
                ++attribute;
                const char* a = p;
                bool hoch = false;
                p = hinter_Attributname(p, e, hoch);
                if (zu_langes_Stueck(a, p))
                    return endet(zu_lang);
                const size_t n = size_t(p - a);
                // Compared where it lies: a string made of every attribute's
                // name took a third of the check.
                const bool ist_Name = n == 4 && std::memcmp(a, "Name", 4) == 0;
                while (p < e && ist_Leer(*p))
                    ++p;
                if (p >= e || *p != '=')
                    return endet(ungueltig);
                ++p;
                while (p < e && ist_Leer(*p))
                    ++p;
                if (p >= e || (*p != '"' && *p != '\''))
                    return endet(ungueltig);
                bool kleiner = false;
                const char* q = finde_Wertende(p + 1, e, *p, kleiner);
                if (size_t((q ? q : e) - p - 1) > max_Lauf)
                    return endet(zu_lang);
                if (!q) {
                    gleich = false;
                    return;  // cut off: the parser says so
                }
                if (ist_Name && tiefe + 1 == namens_Ebene)
                    name = std::string_view(p + 1, size_t(q - p - 1));
                if (gleich) {
                    // Names are compared by their hash: an object's twenty
                    // attributes are 190 pairs, in every element of the file.
                    // An attribute given twice, or a "<" in a value, expat refuses.
                    const uint32_t streu = streuwert(a, n);
                    if (!doppelte.neu(a, n, streu) || kleiner || (hoch && !name_wie_expat(a, n)))
                        gleich = false;
                }
                p = q + 1;
            }
            // The tag as a whole: its attributes and its length.
            const bool zu_viele = attribute > max_Attribute;
            if (zu_viele || zu_langes_Stueck(anfang, p))
                return endet(zu_viele ? zu_viele_Attribute : zu_lang);
            if (!geschlossen || (tiefe == 0 && ++oben > 1))
                gleich = false;
            if (!leer) {
                nach_Anfangstag = true;
                ++tiefe;
                if (tiefe == namens_Ebene)
                    seite = name;
                if (tiefe > max_Ebenen)
                    return endet(zu_tief, seite);
            }
        }
        if (!p) {
            gleich = false;  // not closed
            break;
        }
        // The characters of the token and the text before it.
        if (!pruefe_bis(p) && gleich && !ziel.empty() && !name_wie_expat(ziel.data(), ziel.size()))
            gleich = false;
    }
    pruefe_bis(e);
    if (oben != 1)
        gleich = false;
}

bool XmlVorlauf::liest_wie_expat(bool leerraum) const
{
    return gleich && fehler == keiner && (leerraum || !blank_vorn);
}

namespace {

// The blanks of the layout taken out as lies_xml_ganz takes them. `tiefe` is
// the nesting of the document's element (0 for a whole document).
void gliedere(pugi::xml_document& doc, int tiefe)
{
    // At the top, the pass let only blanks stand as text.
    for (pugi::xml_node c = doc.first_child(); c;) {
        const pugi::xml_node naechster = c.next_sibling();
        if (c.type() == pugi::node_pcdata)
            doc.remove_child(c);
        c = naechster;
    }
    std::vector<std::pair<pugi::xml_node, int>> offen{{doc.document_element(), tiefe}};
    while (!offen.empty()) {
        auto [n, ebene] = offen.back();
        offen.pop_back();
        bool gegliedert = false, text = false;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            switch (c.type()) {
            case pugi::node_pcdata: text = text || !nur_Leerraum(std::string_view(c.value())); break;
            case pugi::node_element:
                offen.push_back({c, ebene + 1});
                gegliedert = true;
                break;
            default: gegliedert = true;
            }
        }
        if (!gegliedert)
            continue;  // text alone: as it is
        const size_t einzug = size_t(std::max(0, 2 * (ebene + 1)));
        for (pugi::xml_node c = n.first_child(); c;) {
            const pugi::xml_node naechster = c.next_sibling();
            if (c.type() == pugi::node_pcdata) {
                char* s = const_cast<char*>(c.value());
                size_t laenge = std::strlen(s);
                if (text && naechster && naechster.type() != pugi::node_pcdata &&
                    endet_mit_Zeilenanfang(s, laenge, einzug)) {
                    laenge -= einzug + 1;
                    s[laenge] = '\0';  // the value lies in the parser's own buffer
                }
                if (!text || laenge == 0) {
                    n.remove_child(c);
                    c = naechster;
                    continue;
                }
            }
            c = naechster;
        }
    }
}

}  // namespace

// ---- XmlDokument ----

XmlDokument::XmlDokument() = default;
XmlDokument::~XmlDokument()
{
    leere();
}

bool XmlDokument::lies(const char* daten, size_t laenge, bool leerraum, int tiefe)
{
    XmlVorlauf vorlauf(daten, laenge);
    return lies(daten, laenge, vorlauf, leerraum, tiefe);
}

bool XmlDokument::lies(const char* daten, size_t laenge, const XmlVorlauf& vorlauf, bool leerraum, int tiefe)
{
    leere();
    if (!daten || !vorlauf.liest_wie_expat(leerraum))
        return false;
    // The parser's own copy, which it decodes in place and which lives as long as the document.
    std::unique_ptr<char[]> kopie(new char[laenge + 1]);
    std::memcpy(kopie.get(), daten, laenge);
    kopie[laenge] = '\0';
    auto d = std::make_unique<pugi::xml_document>();
    unsigned art = pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_declaration |
                   pugi::parse_doctype | pugi::parse_fragment;
    if (leerraum)
        art |= pugi::parse_ws_pcdata;
    // With its closing NUL, as the library copies a buffer it parses: a text at the
    // very end is then read whole.
    const pugi::xml_parse_result r = d->load_buffer_inplace(kopie.get(), laenge + 1, art, pugi::encoding_utf8);
    if (!r)
        return false;
    if (leerraum)
        gliedere(*d, tiefe);
    doc = std::move(d);
    puffer = std::move(kopie);
    return true;
}

void XmlDokument::nimm(std::unique_ptr<wxXmlDocument> d)
{
    leere();
    wxdoc = std::move(d);
}

std::unique_ptr<XmlDokument> XmlDokument::aus(std::unique_ptr<wxXmlDocument> d)
{
    auto x = std::make_unique<XmlDokument>();
    if (d)
        x->nimm(std::move(d));
    return x;
}

std::unique_ptr<wxXmlDocument> XmlDokument::als_Toolkit() const
{
    auto d = std::make_unique<wxXmlDocument>();
    if (wxdoc) {
        if (wxdoc->GetDocumentNode())
            d->SetDocumentNode(new wxXmlNode(*wxdoc->GetDocumentNode()));
        d->SetVersion(wxdoc->GetVersion());
        d->SetFileEncoding(wxdoc->GetFileEncoding());
        return d;
    }
    if (wxXmlNode* wurzel = GetRoot().kopie())
        d->SetRoot(wurzel);
    d->SetFileEncoding("UTF-8");
    return d;
}

void XmlDokument::gib_frei(XmlKnoten knoten)
{
    if (knoten.pugi && doc) {
        pugi::xml_node n(knoten.pugi);
        if (n.parent() && n != doc->document_element())
            n.parent().remove_child(n);
    } else if (knoten.wx && wxdoc && knoten.wx != wxdoc->GetRoot()) {
        auto* n = const_cast<wxXmlNode*>(knoten.wx);
        if (wxXmlNode* eltern = n->GetParent(); eltern && eltern->RemoveChild(n))
            delete n;
    }
}

XmlKnoten XmlDokument::GetRoot() const
{
    if (doc)
        return XmlKnoten::aus_pugi(doc->document_element().internal_object());
    return wxdoc ? XmlKnoten(wxdoc->GetRoot()) : XmlKnoten();
}

void XmlDokument::leere()
{
    doc.reset();
    puffer.reset();
    wxdoc.reset();
}
