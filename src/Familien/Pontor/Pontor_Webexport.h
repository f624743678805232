#pragma once
#include "Familien/Pontor/Zugang.h"
// The web pages of the interface device, written without a window: for each
// page a style document "<n>.html" and a line template "<n>.cgi" whose
// elements pos0, pos1 ... the device fills with live values, and the lines
// every page adds to the shared lists "config.tas" and "sourcedata.chs".
// Both documents walk the same flat object chain in the same two passes
// (texts, values and buttons first, links second), so their element numbers
// agree.
#include "Objekt/Pic_Obj.h"
#include <wx/colour.h>
#include <wx/image.h>
#include <wx/string.h>
#include <string>
#include <utility>
#include <vector>

class Objekt;

struct Pontor_Seitendaten
{
    wxString name;  // the page name, the script's "titel"
    int seiten_nr = 1;
    int grafik_format = 0;  // 0 png, 1 jpg, 2 bmp, 3 gif
    int refresh_zeit = 0;   // the choice of the page settings
    wxString refresh_link;
    wxString hintergrund;  // the body background colour text
    int breite = 0, hoehe = 0;
};

// ".png", ".jpg", ".bmp", ".gif"; empty for any other format.
wxString Pontor_Bildendung(int grafik_format);
// Pixel size of a point size: pt * 96 / 72, halves away from zero.
int Pontor_Pixel(double punkt);
// Refresh seconds of the page settings' choice (0 for an unknown one).
int Pontor_Sekunden(int refresh_zeit);
// A font description at `faktor` times its size in pixels (pt * 96 / 72,
// rounded, then scaled and cut), as an absolute pixel size; an empty
// description scales the toolkit's default font.
wxString Pontor_Schrift_skaliert(const wxString& desc, float faktor);
// Changeable from the web page: lock level and user lock both 0.
bool Pontor_veraenderbar(const Objekt& objekt);

// The picture files of the value-dependent pictures of one export run, in
// the order they are to be written beside the pages ("<page>_pos<n>_<j><ext>",
// and "Transparent.png" for an entry without a picture). Equal bytes are
// written once, under the first name they got, also across pages.
struct Pontor_Bildexport
{
    wxString projektordner;  // where the project copies of the pictures lie
    std::vector<std::pair<wxString, Bilddaten>> dateien;
};

// `erstes`: the first object of a flat chain (groups dissolved), may be null.
std::string Pontor_html(const Pontor_Seitendaten& seite, Objekt* erstes);
// Without `bilder` the pictures of value-dependent pictures are named but
// not collected.
std::string Pontor_cgi(Objekt* erstes, int seiten_nr, Pontor_Bildexport* bilder = nullptr);

// The two lists of an export run: every page appends its lines; a page after
// the first puts a line break before its first line.
struct Pontor_Sammellisten
{
    std::string config, quellen;
    bool config_da = false, quellen_da = false;
    bool mit_quellen = false;  // "sourcedata.ini" lies in the data directory
    Pontor_Bildexport bilder;
};
void Pontor_Sammellisten_anhaengen(Pontor_Sammellisten& listen, Objekt* erstes);

// The page's background picture, w x h: `farbe`, or transparent white when
// `transparent`, with the pictures, lines and shapes of the flat chain
// `erstes` drawn on it (a value-dependent picture is an element of the
// page's script). Drawn without a window; the top-left pixel of a
// transparent picture is neither fully transparent nor fully opaque.
wxImage Pontor_Seitenbild(Objekt* erstes, int w, int h, bool transparent, const wxColour& farbe);
