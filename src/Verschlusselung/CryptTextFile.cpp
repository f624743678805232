#include "Verschlusselung/CryptTextFile.h"
#include "Basis/Dateizugang.h"
#include "Verschlusselung/CryptPaket.h"
#include <wx/file.h>
#include <wx/log.h>
#include <wx/filename.h>
#include <algorithm>

wxString utf8_oder_latin1(const uint8_t* daten, size_t laenge)
{
    if (laenge == 0)
        return wxString();
    const char* p = reinterpret_cast<const char*>(daten);
    wxString s = wxString::FromUTF8(p, laenge);
    if (s.empty())
        s = wxString(p, wxConvISO8859_1, laenge);
    return s;
}

CryptTextFile::CryptTextFile() = default;
CryptTextFile::~CryptTextFile() = default;

void CryptTextFile::open(const wxString& pfad, const wxString& passwort, int /*modus*/)
{
    inhalt.clear();
    zeilen = 0;
    position = 0;
    wxLogNull still;  // reported by the exception
    wxFile f;
    if (!oeffne_Datei(f, pfad))
        throw "File not found";
    std::vector<uint8_t> roh;
    wxFileOffset n = f.Length();
    if (n > 0) {
        roh.resize(static_cast<size_t>(n));
        ssize_t gelesen = f.Read(roh.data(), roh.size());
        roh.resize(gelesen > 0 ? static_cast<size_t>(gelesen) : 0);
    }
    f.Close();
    open_Puffer(roh.data(), roh.size(), passwort);
}

void CryptTextFile::open_Puffer(const uint8_t* daten, size_t laenge, const wxString& passwort)
{
    inhalt.clear();
    zeilen = 0;
    position = 0;
    if (passwort.empty()) {
        if (laenge)
            inhalt.assign(daten, daten + laenge);
    } else {
        decrypt_CFB_HMAC(std::string(passwort.utf8_str()), daten, laenge, inhalt);
    }
    if (!inhalt.empty())
        zeilen = 1 + static_cast<int>(std::count(inhalt.begin(), inhalt.end(), uint8_t('\r')));
}

wxString CryptTextFile::get_first_line()
{
    position = 0;
    return get_next_line();
}

wxString CryptTextFile::get_next_line()
{
    if (position >= inhalt.size()) {
        position += 2;
        return wxString();
    }
    const uint8_t* start = inhalt.data() + position;
    const uint8_t* ende = inhalt.data() + inhalt.size();
    const uint8_t* cr = std::find(start, ende, uint8_t('\r'));
    wxString zeile = utf8_oder_latin1(start, static_cast<size_t>(cr - start));
    position = static_cast<size_t>(cr - inhalt.data());
    if (cr != ende) {
        ++position;  // the CR
        if (position < inhalt.size() && inhalt[position] == '\n')
            ++position;
    }
    return zeile;
}

Tabzeile::Tabzeile(const wxString& z) : zeile(z)
{
    int tab = z.Find('\t');
    if (tab != wxNOT_FOUND)
        schluessel = z.Left(static_cast<size_t>(tab));
}
