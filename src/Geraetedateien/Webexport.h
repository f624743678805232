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

// What the style rule of one text needs.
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
