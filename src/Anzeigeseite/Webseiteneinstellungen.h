#pragma once
#include "Basis/XmlKnoten.h"
#include "Basis/XmlZiel.h"
// The settings of the web page that the interface-device and the controller
// pages keep beside their objects: title, graphic path with its logger flag,
// refresh interval and link, picture format of the exported background,
// background colour string and transparency. Both pages edit them in the
// same page properties dialog and store them under the same attributes of
// their page element.
#include "Anzeigeseite/Anzeigeseite.h"
#include <wx/gdicmn.h>
#include <functional>
#include <wx/string.h>

class wxXmlNode;
class Objekt;
class Vorlagendaten;
class Registry;

// What the page properties dialog of the interface-device and controller
// pages shows, and what it gives back after OK: a list choice of -1 is none
// chosen, a size below 1 a field that holds no number.
struct Webseitenwerte
{
    wxString titel;
    wxString grafikpfad;
    int grafikpfad_amQuendel = 1;
    int refresh_zeit = 0;
    wxString refresh_link;
    int grafik_format = 0;
    wxString hintergrundfarbe;
    int transparent = 0;
    wxSize groesse;
    // "Auf alle Seiten anwenden.": only read back, the dialog starts without it.
    bool alle_Seiten = false;
};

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
    void lade_Einstellungen(XmlKnoten element);

protected:
    // The settings and the page size for the properties dialog.
    Webseitenwerte werte(const wxSize& groesse) const;
    // Takes the settings of a confirmed dialog and remembers the colour for
    // the next new page ("Pontor_background_colour"). A choice the lists do
    // not offer (a bmp or gif page of older projects, an unknown interval)
    // shows no selection; the page keeps its stored value unless one is chosen.
    void aus_Werten(const Webseitenwerte& w);
    // The page element: "Typ", "Name", the settings, "SeitenNr", the size,
    // "Transparent", "UID" in this order, then "Objekte" with the objects.
    void schreibe_Seitenelement(XmlZiel element, const char* typ, const wxString& name, int seiten_nr,
                                const wxSize& aufloesung, int uid, Objekt* erstes, const wxString& projektordner,
                                Vorlagendaten* vorlage) const;

    wxString Titel = "Onlineschema";
    int Grafikpfad_amQuendel = 1;
    wxString Grafikpfad;
    int Refresh_Zeit;
    wxString Refresh_Link;
    int Grafik_Format = 0;
    wxString Hintergr_lokal;
    int Transparent = 0;
};

// What the controller and the interface-device pages share as pages beside
// their settings: the page element, the links of their own family, copying
// another page of the class, fitting pictures and taking the properties dialog.
class Webeinstellungsseite : public Anzeigeseite, public Webseiteneinstellungen
{
public:
    Webeinstellungsseite(const wxPoint& pos, const wxSize& groesse, Projekt* projekt, int refresh_zeit);

    const wxBitmap& get_Hintergrund_Bitmap() const { return Hintergrundbild; }
    // Moves objects that stick out back onto the page; 1 when an object moved.
    virtual int fit_Objekte() = 0;

    // What the properties dialog shows: the settings and the page size.
    Webseitenwerte get_Seitenwerte() const { return werte(Groesse); }
    // After a picture was added: the links of every page of the family named
    // again, the objects fitted and the page drawn anew.
    void nach_Bildwahl();

    void update_link_texts() override;
    void on_page_deleted(int seiten_nr) override;
    // The page element under the family's "Typ", with the background's size.
    void save_xml(const wxString& projektordner, XmlZiel element, int position, const wxString& text, bool flag,
                  Vorlagendaten* vorlage) override;

protected:
    using Linktest = bool (*)(const Objekt*);
    // The test for the family's link areas.
    virtual Linktest eigene_Links() const = 0;
    // What pictures above or left of the page become in fit_Bilder.
    enum class Bildrand
    {
        bis_Bildkante,   // cut to the page, no further than their own far edge; not counted as a move
        bis_Seitenrand,  // stretched to the page's edge; counted as a move
    };
    // Objects that stick out right or below moved back, pictures above or
    // left of the background fitted as `rand` says. 1 when an object moved.
    int fit_Bilder(Bildrand rand);
    // Takes a confirmed properties dialog's settings; true when the size
    // (into `groesse`; one below 1 keeps the page's), the colour text or the
    // transparency changed.
    bool uebernimm_Werte(const Webseitenwerte& w, wxSize& groesse);
    // The format tool's first step: the selected object's format is kept by
    // `merke` under its kind (`art`; empty: none), with its size; without a
    // selection the tool is released.
    void merke_Format(wxString (*art)(const Objekt*), const std::function<void(Objekt*, Registry&)>& merke);
    // The page becomes a copy of `andere`: size, background, name and objects.
    void uebernimm_Seite(Webeinstellungsseite& andere);
};

// A decimal attribute of a page element; `vorgabe` when it is missing or no number.
long lies_Seitenzahl(XmlKnoten element, const char* name, long vorgabe);
