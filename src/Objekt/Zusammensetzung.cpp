/*
 * Converts single format values to and from the text kept under a settings key, one overload per
 * member type, and appends the class name to an element. Writers turn the value into a string;
 * readers return true only when they have stored something. On false the target is unchanged,
 * which lets the caller put the key's standard there instead. Numbers of both signs are read
 * through lies_Zahl.
 */
#include "Objekt/Zusammensetzung.h"
#include <wx/xml/xml.h>
#include <cstring>

namespace zusammensetzung_detail {

namespace {

// The number a key holds, by the entry's rule; false when it holds none.
bool lies_Zahl(Registry& reg, const char* schluessel, Formatzahl zahl, int32_t& ziel)
{
    const wxString v = reg.read_string(schluessel);
    long n = 0;
    // ToLong accepts only a string that is a number as a whole, so "12 px" counts as none.
    if (v.empty() || !v.ToLong(&n, 10))
        return false;
    if (zahl == Formatzahl::geprueft && (n < INT32_MIN || n > INT32_MAX))
        return false;
    // With abgeschnitten the low 32 bits remain: where long has 64 bits, 4294967295 becomes -1.
    ziel = int32_t(n);
    return true;
}

}  // namespace

void schreibe_Format(Registry& reg, const char* schluessel, int32_t wert, Formatzahl)
{
    reg.write_string(schluessel, wxString::Format("%ld", long(wert)));
}

void schreibe_Format(Registry& reg, const char* schluessel, uint32_t wert, Formatzahl zahl)
{
    // The cut form goes out signed: 3000000000 is written as -1294967296, which the unsigned
    // reader turns back into 3000000000.
    if (zahl == Formatzahl::abgeschnitten)
        schreibe_Format(reg, schluessel, int32_t(wert), zahl);
    else
        reg.write_string(schluessel, wxString::Format("%ld", long(wert)));
}

void schreibe_Format(Registry& reg, const char* schluessel, const wxColour& wert, Formatzahl)
{
    // A colour never set (a line before a format is applied) is written as
    // the toolkit's placeholder, which no reader takes for a colour.
    reg.write_string(schluessel, wert.IsOk() ? wert.GetAsString(wxC2S_CSS_SYNTAX) : wxString("rgb(?\?, ?\?, ?\?)"));
}

void schreibe_Format(Registry& reg, const char* schluessel, const wxString& wert, Formatzahl)
{
    reg.write_string(schluessel, wert);
}

void schreibe_Format(Registry& reg, const char* schluessel, const Schriftwert& wert, Schriftart art, uint32_t ersatz,
                     Formatzahl zahl)
{
    if (art == Schriftart::Beschreibung) {
        const wxString* desc = std::get_if<wxString>(&wert);
        schreibe_Format(reg, schluessel, desc ? *desc : wxString(), zahl);
        return;
    }
    const uint32_t* nr = std::get_if<uint32_t>(&wert);
    schreibe_Format(reg, schluessel, nr ? *nr : ersatz, zahl);
}

bool lies_Format(Registry& reg, const char* schluessel, int32_t& ziel, Formatzahl zahl)
{
    return lies_Zahl(reg, schluessel, zahl, ziel);
}

bool lies_Format(Registry& reg, const char* schluessel, uint32_t& ziel, Formatzahl zahl)
{
    int32_t n = 0;
    if (!lies_Zahl(reg, schluessel, zahl, n))
        return false;
    // The conversion wraps modulo 2^32, so a stored -1 arrives as 4294967295.
    ziel = uint32_t(n);
    return true;
}

bool lies_Format(Registry& reg, const char* schluessel, wxColour& ziel, Formatzahl)
{
    const wxString v = reg.read_string(schluessel);
    // Parsed into a local colour first, so unreadable text cannot disturb the target.
    wxColour c;
    if (v.empty() || !c.Set(v))
        return false;
    ziel = c;
    return true;
}

bool lies_Format(Registry& reg, const char* schluessel, wxString& ziel, Formatzahl)
{
    const wxString v = reg.read_string(schluessel);
    // An empty text reads like a missing key, so a transfer cannot empty the member through this
    // reader.
    if (v.empty())
        return false;
    ziel = v;
    return true;
}

// The variant keeps its kind: a description is not read into one holding a number, nor a number
// into one holding a description; both give false.
bool lies_Format(Registry& reg, const char* schluessel, Schriftwert& ziel, Schriftart art, Formatzahl zahl)
{
    if (art == Schriftart::Beschreibung) {
        wxString* desc = std::get_if<wxString>(&ziel);
        return desc && lies_Format(reg, schluessel, *desc, zahl);
    }
    uint32_t* nr = std::get_if<uint32_t>(&ziel);
    return nr && lies_Format(reg, schluessel, *nr, zahl);
}

void fuege_Objekt_Typ_an(XmlZiel element, const char* objekt_typ)
{
    // The class names are ASCII: no converter needed.
    element.add_utf8(Asciiname::literal("Objekt_Typ"), objekt_typ, std::strlen(objekt_typ));
}

}
