/*
 * Reads description files whole into lists of lines and picks values out of them by item code and
 * fixed column. The hex helpers at the bottom of the chain report bad characters as false, and the
 * line readers pass that on, so a damaged line is dropped instead of giving a wrong value. A
 * search only works on what the last successful open() loaded; before that it finds nothing.
 */
#include "Trees/Definitionsdateien.h"
#include "Verschlusselung/Schluesselmaterial.h"
#include "registry/Registry.h"

bool parse_hex_digit(wxUniChar c, int* wert)
{
    const unsigned v = unsigned(c.GetValue());
    int d;
    if (v >= '0' && v <= '9')
        d = int(v - '0');
    else if (v >= 'a' && v <= 'f')
        d = int(v - 'a' + 10);
    else if (v >= 'A' && v <= 'F')
        d = int(v - 'A' + 10);
    else
        return false;
    *wert = d;
    return true;
}

bool parse_hex_byte(const wxString& text, int* wert)
{
    if (text.length() < 2)
        return false;
    int hi, lo;
    // Characters above 127 are cut to 8 bits first.
    if (!parse_hex_digit(wxUniChar(text[0].GetValue() & 0xFF), &hi) ||
        !parse_hex_digit(wxUniChar(text[1].GetValue() & 0xFF), &lo))
        return false;
    *wert = hi * 16 + lo;
    return true;
}

bool lies_Busobjektzeile(const wxString& zeile, Busobjektzeile& z)
{
    // A line of exactly 70 characters passes: column 60 exists and the text from column 70 is
    // empty.
    if (zeile.length() < 70)
        return false;
    int hi = 0, lo = 0, sperre = 0;
    if (!parse_hex_byte(zeile.Mid(7, 2), &hi) || !parse_hex_byte(zeile.Mid(9, 2), &lo) ||
        !parse_hex_digit(zeile[60], &sperre))
        return false;
    // z is written only after all columns have parsed, so a false result leaves it unchanged.
    z.index = hi * 256 + lo;
    z.sperre = sperre ? 1 : 0;
    z.text = zeile.Mid(70);
    return true;
}

bool lies_Bezeichnungstext(const wxString& zeile, const wxString& code, wxString& text)
{
    const size_t c = code.length();
    if (zeile.length() < c + 3)
        return false;
    // With a code of 4 characters and a line of 20, Mid(6, 13) takes columns 6 to 18 and leaves
    // out the last one, column 19.
    text = zeile.Mid(c + 2, zeile.length() - c - 3);
    return true;
}

bool lies_Anzahlziffer(const wxString& zeile, size_t spalte, int& anzahl)
{
    return spalte < zeile.length() && parse_hex_digit(zeile[spalte], &anzahl);
}

namespace {
std::vector<wxString> lies_Zeilen(CryptTextFile& datei)
{
    std::vector<wxString> zeilen;
    const int n = datei.get_line_count();
    if (n <= 0)
        return zeilen;
    zeilen.push_back(datei.get_first_line());
    // n counts the first line too, so n - 1 more are fetched.
    for (int i = 1; i < n; ++i)
        zeilen.push_back(datei.get_next_line());
    return zeilen;
}

}  // namespace

std::vector<wxString> lies_Definitionsdatei(const wxString& verzeichnis, const wxString& stamm)
{
    const wxString passwort = get_Definitionsdatei_Passwort();
    CryptTextFile datei;
    datei.open(verzeichnis + stamm + (passwort.empty() ? ".txt" : ".cry"), passwort, 0);
    return lies_Zeilen(datei);
}

void Definitionsdateien::open(const wxString& verzeichnis, const wxString& fkt_bez, const wxString& can_objekte)
{
    // Both files open before either is read, as the loaders always did.
    std::vector<wxString> n = lies_Definitionsdatei(verzeichnis, fkt_bez);
    objekte = lies_Definitionsdatei(verzeichnis, can_objekte);
    // Assigned last, from a local: if either file throws, both members keep their former contents.
    namen = std::move(n);
}

std::vector<Busobjektzeile> Definitionsdateien::suche(const wxString& code)
{
    std::vector<Busobjektzeile> r;
    for (size_t i = 1; i < objekte.size(); ++i) {
        Busobjektzeile z;
        if (objekte[i].Contains(code) && lies_Busobjektzeile(objekte[i], z))
            r.push_back(z);
    }
    return r;
}

bool Definitionsdateien::finde_Namenszeile(const wxString& code, wxString& zeile)
{
    for (size_t i = 1; i < namen.size(); ++i)
        if (namen[i].Contains(code)) {
            zeile = namen[i];
            return true;
        }
    return false;
}

wxString Sprachcode()
{
    const wxString lang = Registry().read_string("lang");
    // The comparison is case-sensitive, so "EN" is not found and gives "de".
    for (const char* c : {"de", "en", "fr", "it", "es", "nl", "cs", "hu", "ro"})
        if (lang == c)
            return lang;
    return "de";
}
