#pragma once
// The two web exports of the logger's online schema and the web-monitoring
// page, split as every export is: the pages collect their texts into plain
// records (the style of a text from its font: Anzeigeseite/Webstil.h), these
// functions turn records into the XHTML text, and the pages write it into
// their folder in one step.
//
// The documents are well-formed XHTML: text content and attribute values
// are escaped; strings inside the script block, which sits inside a comment,
// escape quotes and backslashes and never contain "--" or "<".
#include "Basis/Exportordner.h"
#include "Basis/Webkodierung.h"
#include <wx/string.h>
#include <cstdint>
#include <string>
#include <vector>

// What the style rule of one text needs. The records below are what a page's
// lines are made of: a field added to them is fed to the page's fingerprint
// too (Webabdruck), or a save may leave a page whose field changed unwritten.
struct Webstil
{
    wxString schrift;  // face name
    int punkt = 0;     // point size, rounded
    bool kursiv = false, fett = false, unterstrichen = false;
    uint32_t font_colour = 0, back_colour = 0;
    bool transparent = true;
    int align = 0;  // 0 left, 1 right, other: no position
    int x = 0, y = 0;
};

// "#pos<n>{...}" for a picture `breite` pixels wide.
wxString Stilregel(const Webstil& stil, int n, int breite);

// A page name that may name files of its folder: not empty, no "/", no "..",
// no leading dot, no control characters.
bool ist_schlichter_Name(const wxString& name);

// One file of a page's web folder.
struct Webdatei
{
    wxString name;
    std::vector<uint8_t> bytes;
};

// A file's bytes from a string, copied at once (the element-wise copy
// between the two types is a loop over every byte of every page's files).
inline std::vector<uint8_t> Webbytes(const std::string& s)
{
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    return std::vector<uint8_t>(p, p + s.size());
}

// Writes a page's web folder `ordner` in one step (see Exportordner) with
// `dateien`; `ersetzt` names the old plain files that go. Every save writes
// each page's folder, mostly with the bytes it already holds: a file the old
// folder holds byte for byte is kept from it, not written and synced again,
// and a folder that already is the export is left as it is.
// False with the path that failed in `fehler`.
bool schreibe_Webordner(const wxString& ordner, const std::vector<Webdatei>& dateien,
                        const Exportordner::Auswahl& ersetzt, wxString& fehler);

// ---- a page's web folder between saves ----
// A fingerprint of what an export is made from, fed field by field (each
// text with its length, so that no two sequences of fields run together).
class Webabdruck
{
public:
    Webabdruck& operator<<(const wxString& text);
    Webabdruck& operator<<(const std::string& bytes);
    Webabdruck& operator<<(long long zahl);
    uint64_t wert() const;

private:
    void nimm(const char* p, size_t n);
    uint64_t h = 0x9E3779B97F4A7C15u;
};

// What a page's last export left in its web folder: the fingerprint of what
// it was made from and the size and a hash of the files it built. A save
// that would make the page from the same inputs again, and finds those files
// still there with those bytes, the files it has at hand (`vorhanden`: a
// picture, the program's files) there byte for byte and nothing that the
// export would remove, neither builds the page nor writes it: its folder is
// what the export would leave.
class Webstand
{
public:
    // Whether the folder `ordner` is as the export of `eingaben` left it
    // (`ersetzt` as for schreibe_Webordner).
    bool unveraendert(const wxString& ordner, uint64_t eingaben, const std::vector<Webdatei>& vorhanden,
                      const Exportordner::Auswahl& ersetzt) const;
    // After an export of `eingaben` that left the built file `gebaut` in the
    // folder beside the files it has at hand.
    void merke(uint64_t eingaben, const Webdatei& gebaut);
    // After an export that failed: the next save builds the page again.
    void vergiss() { gueltig = false; }

private:
    bool gueltig = false;
    uint64_t eingaben = 0;
    wxString name;  // the built file
    size_t groesse = 0;
    uint64_t pruefwert = 0;
};

// ---- the online schema ----
struct Onlineschema_Text
{
    Webstil stil;
    wxString inhalt;  // prefix, text of a free text, value code, suffix
};

struct Onlineschema_Daten
{
    wxString titel, grafik, link;
    int breite = 0, hoehe = 0;
    int sekunden = 0;
    std::vector<Onlineschema_Text> texte;
};

// The refresh interval of the page settings' choice (0 "nie").
int Onlineschema_Sekunden(int index);
std::string Onlineschema_html(const Onlineschema_Daten& daten);
// Feeds every field that Onlineschema_html reads.
Webabdruck& operator<<(Webabdruck& a, const Onlineschema_Daten& daten);

// ---- the monitoring page ----
struct Monitoring_Element
{
    enum class Art
    {
        text,
        abtastzeit,
        link,
        wert,
        leer
    };
    Webstil stil;
    Art art = Art::leer;
    wxString text;  // plain text and link text
    wxString ziel;  // link target
    wxString code;  // value code
    wxString vor, nach;
    bool digital = false;
};

struct Monitoring_Daten
{
    wxString titel, name, systemnr, ein, aus;
    int breite = 0;
    int sekunden = 10;
    std::vector<Monitoring_Element> elemente;
};

int Monitoring_Sekunden(int index);
std::string Monitoring_html(const Monitoring_Daten& daten);
// Feeds every field that Monitoring_html reads.
Webabdruck& operator<<(Webabdruck& a, const Monitoring_Daten& daten);
