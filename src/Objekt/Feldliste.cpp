#include "Objekt/Feldliste.h"
#include "Objekt/Objekt_xml.h"
#include <wx/xml/xml.h>
#include <algorithm>

int32_t begrenzt(int32_t wert, Bereich bereich)
{
    switch (bereich) {
    case Bereich::Koordinate: return std::clamp(wert, -max_Koordinate, max_Koordinate);
    case Bereich::Groesse: return std::clamp(wert, -max_Ausdehnung, max_Ausdehnung);
    case Bereich::frei: break;
    }
    return wert;
}

namespace feldliste_detail {

namespace {
wxXmlAttribute* letztes_von(wxXmlAttribute* a)
{
    while (a && a->GetNext())
        a = a->GetNext();
    return a;
}
}  // namespace

Attributkette::Attributkette(XmlZiel ziel)
    : element(ziel.toolkit()),
      erstes(element ? element->GetAttributes() : nullptr),
      letztes(letztes_von(erstes))
{
    if (element)
        element->SetAttributes(nullptr);
}

Attributkette::~Attributkette()
{
    if (!element)
        return;
    nimm_auf();
    element->SetAttributes(erstes);
}

void Attributkette::nimm_auf()
{
    if (!element)
        return;
    wxXmlAttribute* neu = element->GetAttributes();
    if (!neu)
        return;
    element->SetAttributes(nullptr);
    if (letztes)
        letztes->SetNext(neu);
    else
        erstes = neu;
    letztes = letztes_von(neu);
}

size_t ascii_Laenge(const char* name)
{
    size_t n = 0;
    for (; name[n]; ++n)
        if (static_cast<unsigned char>(name[n]) >= 0x80)
            return keine_Laenge;
    return n;
}

namespace {
void setze(XmlZiel element, const Feldname& name, const wxString& wert)
{
    if (wxXmlNode* k = element.toolkit())
        k->AddAttribute(name.wx, wert);
    else if (name.laenge != keine_Laenge)
        element.AddAttribute(Asciiname{name.ascii, name.laenge}, wert);
    else
        element.AddAttribute(name.ascii, wert);
}

// A value of ASCII characters.
void setze_ascii(XmlZiel element, const Feldname& name, const char* wert, size_t laenge)
{
    if (element.toolkit() || name.laenge == keine_Laenge)
        setze(element, name, wxString::FromAscii(wert, laenge));
    else
        element.add_utf8(Asciiname{name.ascii, name.laenge}, wert, laenge);
}

void setze_Zahl(XmlZiel element, const Feldname& name, long wert)
{
    if (element.toolkit())
        element.add_int(name.wx, wert);
    else if (name.laenge != keine_Laenge)
        element.add_int(Asciiname{name.ascii, name.laenge}, wert);
    else
        element.add_int(name.ascii, wert);
}

}  // namespace

void schreibe_xml(XmlZiel element, const Feldname& name, int32_t wert)
{
    setze_Zahl(element, name, wert);
}

void schreibe_xml(XmlZiel element, const Feldname& name, uint32_t wert)
{
    setze_Zahl(element, name, static_cast<long>(wert));
}

void schreibe_xml(XmlZiel element, const Feldname& name, const wxColour& wert)
{
    // An unset colour (a line before a format is applied) has a placeholder
    // that reads back as unset.
    if (!wert.IsOk()) {
        static constexpr char unbestimmt[] = "rgb(?\?, ?\?, ?\?)";
        setze_ascii(element, name, unbestimmt, sizeof unbestimmt - 1);
    } else if (wert.Alpha() == wxALPHA_OPAQUE) {
        char text[24];
        char* const ende = text + sizeof text;
        const char* anfang = css_colour_vor(ende, wert);
        setze_ascii(element, name, anfang, size_t(ende - anfang));
    } else {
        setze(element, name, css_colour(wert));
    }
}

void schreibe_xml(XmlZiel element, const Feldname& name, const wxString& wert)
{
    setze(element, name, wert);
}

void schreibe_xml(XmlZiel element, const Feldname& name, const Schriftwert& wert)
{
    if (const uint32_t* nr = std::get_if<uint32_t>(&wert))
        schreibe_xml(element, name, *nr);
    else if (const wxString* desc = std::get_if<wxString>(&wert))
        setze(element, name, convert_font_to_legacy(*desc));
}

void schreibe_xml(XmlZiel element, const Feldname& name, const Link_PW_Digest& wert)
{
    char hex[128];
    digest_hex_in(wert, hex);
    setze_ascii(element, name, hex, sizeof hex);
}

void lies_xml(const XmlWert& wert, int32_t& ziel)
{
    read_xml_int(wert, ziel);
}

void lies_xml(const XmlWert& wert, uint32_t& ziel)
{
    read_xml_uint(wert, ziel);
}

void lies_xml(const XmlWert& wert, wxColour& ziel)
{
    read_xml_colour(wert, ziel);
}

void lies_xml(const XmlWert& wert, wxString& ziel)
{
    read_xml_string(wert, ziel);
}

void lies_xml(const XmlWert& wert, Schriftwert& ziel)
{
    if (read_xml_font(wert, ziel))
        if (wxString* desc = std::get_if<wxString>(&ziel))
            convert_font_from_legacy(*desc);
}

void lies_xml(const XmlWert& wert, Link_PW_Digest& ziel)
{
    wxString hex;
    if (read_xml_string(wert, hex))
        digest_from_hex(hex, ziel);
}

void schreibe_Puffer(Objektpuffer& puffer, int32_t wert)
{
    scatter_value(puffer, wert);
}

void schreibe_Puffer(Objektpuffer& puffer, uint32_t wert)
{
    scatter_value(puffer, wert);
}

void schreibe_Puffer(Objektpuffer& puffer, const wxColour& wert)
{
    scatter_colour(puffer, wert);
}

void schreibe_Puffer(Objektpuffer& puffer, const wxString& wert)
{
    scatter_string(puffer, wert);
}

void schreibe_Puffer(Objektpuffer& puffer, const Schriftwert& wert)
{
    if (const wxString* desc = std::get_if<wxString>(&wert))
        scatter_string(puffer, *desc);
    else if (const uint32_t* nr = std::get_if<uint32_t>(&wert))
        scatter_value(puffer, *nr);
}

void schreibe_Puffer(Objektpuffer& puffer, const Link_PW_Digest& wert)
{
    scatter_string(puffer, digest_to_hex(wert));
}

void lies_Puffer(const Objektpuffer& puffer, int32_t& ziel, size_t& cursor)
{
    gather_value(puffer, ziel, cursor);
}

void lies_Puffer(const Objektpuffer& puffer, uint32_t& ziel, size_t& cursor)
{
    gather_value(puffer, ziel, cursor);
}

void lies_Puffer(const Objektpuffer& puffer, wxColour& ziel, size_t& cursor)
{
    gather_colour(puffer, ziel, cursor);
}

void lies_Puffer(const Objektpuffer& puffer, wxString& ziel, size_t& cursor)
{
    gather_string(puffer, ziel, cursor);
}

void lies_Puffer(const Objektpuffer& puffer, Schriftwert& ziel, size_t& cursor)
{
    if (wxString* desc = std::get_if<wxString>(&ziel))
        gather_string(puffer, *desc, cursor);
    else if (uint32_t* nr = std::get_if<uint32_t>(&ziel))
        gather_value(puffer, *nr, cursor);
}

void lies_Puffer(const Objektpuffer& puffer, Link_PW_Digest& ziel, size_t& cursor)
{
    wxString hex;
    if (gather_string(puffer, hex, cursor))
        digest_from_hex(hex, ziel);
}

}
