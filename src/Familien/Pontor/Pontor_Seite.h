#pragma once
#include "Familien/Pontor/Zugang.h"
// The page of the Pontor interface device: a web page of free size (1 to 4096
// pixels each way) on a background colour, or a checkerboard when the
// exported background is transparent. It admits its own texts, values and
// buttons with the shared shapes, pictures and links, converts the touch and
// controller texts, values, buttons and link areas, limits its bus objects
// ("max_anz_element_Pontor_Seite", 500 when not set) and keeps its links in
// step with the interface-device pages.
#include "Anzeigeseite/Seitenregeln.h"
#include "Anzeigeseite/Webseiteneinstellungen.h"
#include "Familien/Pontor/Pontor_Webexport.h"
#include <wx/colour.h>
#include <wx/image.h>

class Vorlagendaten;
class Exportordner;
class Pontor_Seitenfolge;
struct Exportlauf;

class Pontor_Seite : public Webeinstellungsseite
{
public:
    // Page number among the interface-device pages, page ID (-1 none), size,
    // transparency flag and background colour.
    Pontor_Seite(const wxPoint& pos, int seiten_nr, Projekt* projekt, int uid, int breite, int hoehe, int transparent,
                 const wxColour& farbe);
    ~Pontor_Seite() override;

    // ---- identity and capacity ----
    int get_Seitentyp() override;
    wxString get_Name() const override { return Name; }
    // The page name is shown in the browser and translated with the page texts.
    std::vector<UebersetzbarerText>* get_translatable_name() override;
    void set_translatable_name(std::vector<UebersetzbarerText>* texte) override;
    // "max_anz_element_Pontor_Seite" as an unsigned number; 500 when it is
    // missing, empty or no number.
    int get_max_elements() const override;
    // One per object with a bus address; groups entered.
    void count_bus_objects(int& anzahl, Objekt* first) override;

    // ---- background ----
    // A new background of the size: the colour, or a grey and white
    // checkerboard of 10-pixel squares when transparent; the page takes its size.
    void set_Resolution(int breite, int hoehe, int transparent, const wxColour& farbe);
    // Brings objects that stick out right or below back onto the page;
    // pictures above or left of it take the page's width or height. 1 when
    // an object moved.
    int fit_Objekte() override;
    // Where an old project kept the page's background picture (below the
    // project folder).
    wxString get_Hintergrund_Dateiname() const;
    wxColour get_Hintergrundfarbe() const { return wxColour(Hintergr_lokal); }
    int get_Resolution_X() const { return Hintergrundbild.GetWidth(); }
    int get_Resolution_Y() const { return Hintergrundbild.GetHeight(); }

    // ---- export ----
    // The background picture: the page colour (or transparent, its top-left
    // pixel almost so) with the pictures, lines and shapes drawn on it, as
    // they are with nothing selected.
    wxImage make_Export_Bild() const;
    Pontor_Seitendaten get_Exportdaten() const;
    // Draws the background and makes the page's documents and list lines; its
    // files, "<n><ext>" (and for JPEG "HV-Vazarizi/Pontor_<n>.png"), "<n>.html"
    // and "<n>.cgi", follow in page order while the picture is encoded by a
    // worker. False after the message naming the page and the file: that of
    // this page or of an earlier one of the run. The page is not changed.
    bool export_web(Pontor_Seitenfolge& folge, const wxString& projektordner, Pontor_Sammellisten& listen) const;

    // ---- properties ----
    // Takes the values of the confirmed properties dialog, on every
    // interface-device page of the project when its box says so.
    void uebernimm_Seitenwerte(const Webseitenwerte& werte);
    // Takes a confirmed properties dialog's values: the settings, and a new
    // background with the canvas size when size, colour text or transparency
    // changed.
    void apply_Eigenschaften(const Webseitenwerte& werte);
    // The picture command's file as a picture object fitted into the page
    // (message 1.052 when it cannot be read); false when it is not placed.
    bool add_Bild(const wxString& pfad);
    void copy_page_properties(Anzeigeseite& andere) override;
    Anzeigeseite* create_leere_Kopie(Projekt* projekt, int uid) override;
    void add_new_Seite(const wxString&) override {}

    // ---- drawing ----
    void draw_thumbnail(bool rebuild) override;

    // ---- element rules, links and format transfer ----
    GERAETESEITE_REGELN;

private:
    Linktest eigene_Links() const override;
};

// The family's exporter: every interface-device page into "Pontor".
bool pontor_exportiere(const Exportlauf& lauf);

// Turns the point-sized fonts of interface-device texts, values and buttons
// (the active font too) into pixel sizes times `faktor`, in groups at any
// depth; pixel-font numbers and other objects stay as they are.
void scale_Pontor_Fonts(Pontor_Seite* seite, Objekt* erstes, float faktor);
