#pragma once
// The settings of the web page that the interface-device and the controller
// pages keep beside their objects: title, graphic path with its logger flag,
// refresh interval and link, picture format of the exported background,
// background colour string and transparency. Both pages edit them in the
// same page properties dialog and store them under the same attributes of
// their page element.
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxXmlNode;
class Objekt;
class Vorlagendaten;
class Pontor_GlobalEigenschaften_Mein;

class Webseiteneinstellungen
{
public:
    // The refresh index of a new page (the families differ).
    explicit Webseiteneinstellungen(int refresh_zeit) : Refresh_Zeit(refresh_zeit) {}
    virtual ~Webseiteneinstellungen() = default;

    wxString get_Titel() const { return Titel; }
    void set_Titel(const wxString& t) { Titel = t; }
    wxString get_Grafikpfad() const { return Grafikpfad; }
    void set_Grafikpfad(const wxString& p) { Grafikpfad = p; }
    int get_Grafikpfad_amQuendel() const { return Grafikpfad_amQuendel; }
    void set_Grafikpfad_amQuendel(int f) { Grafikpfad_amQuendel = f; }
    int get_Refresh_Zeit() const { return Refresh_Zeit; }
    void set_Refresh_Zeit(int z) { Refresh_Zeit = z; }
    wxString get_Refresh_Link() const { return Refresh_Link; }
    void set_Refresh_Link(const wxString& l) { Refresh_Link = l; }
    int get_Grafik_Format() const { return Grafik_Format; }
    void set_Grafik_Format(int f) { Grafik_Format = f; }
    wxString get_Hintergr_lokal() const { return Hintergr_lokal; }
    void set_Hintergr_lokal(const wxString& f) { Hintergr_lokal = f; }
    int get_Transparent() const { return Transparent; }
    void set_Transparent(int t) { Transparent = t; }

    // The settings' attributes of a page element, each when present and readable.
    void lade_Einstellungen(const wxXmlNode* element);

protected:
    // Fills the dialog with the settings and the page size.
    void in_Dialog(Pontor_GlobalEigenschaften_Mein& dlg, const wxSize& groesse) const;
    // Takes the settings of a confirmed dialog and remembers the colour for
    // the next new page ("Pontor_background_colour"). A choice the lists do
    // not offer (a bmp or gif page of older projects, an unknown interval)
    // shows no selection; the page keeps its stored value unless one is chosen.
    void aus_Dialog(const Pontor_GlobalEigenschaften_Mein& dlg);
    // The page element: "Typ", "Name", the settings, "SeitenNr", the size,
    // "Transparent", "UID" in this order, then "Objekte" with the objects.
    void schreibe_Seitenelement(wxXmlNode* element, const char* typ, const wxString& name, int seiten_nr,
                                const wxSize& aufloesung, int uid, Objekt* erstes,
                                const wxString& projektordner, Vorlagendaten* vorlage) const;

    wxString Titel = "Onlineschema";
    int Grafikpfad_amQuendel = 1;
    wxString Grafikpfad;
    int Refresh_Zeit;
    wxString Refresh_Link;
    int Grafik_Format = 0;
    wxString Hintergr_lokal;
    int Transparent = 0;
};

// A decimal attribute of a page element; `vorgabe` when it is missing or no number.
long lies_Seitenzahl(const wxXmlNode* element, const char* name, long vorgabe);
