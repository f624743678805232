#pragma once
#include "Familien/Morsk/Zugang.h"
// The page of the Morsk controller's display: 430 x 242 pixels, or 480 x 272
// with the project's full-screen format, on the project's controller
// background. It admits at most 64 bus values and link areas, converts the
// texts, values and buttons of the other families into controller objects,
// keeps its link targets in step with the controller pages and transfers
// formats.
#include "Anzeigeseite/Seitenformat.h"
#include "Anzeigeseite/Seitenregeln.h"
#include "Anzeigeseite/Webseiteneinstellungen.h"
#include <wx/bitmap.h>
#include <wx/colour.h>

class Vorlagendaten;

class Morsk_Seite : public Webeinstellungsseite, public Seitenformat
{
public:
    // Page number among the controller pages, page ID (-1 none), the size
    // of the white background before the project's format applies, the
    // transparency flag and the background colour.
    Morsk_Seite(const wxPoint& pos, int seiten_nr, Projekt* projekt, int uid, int breite, int hoehe, int transparent,
                const wxColour& farbe);
    ~Morsk_Seite() override;

    // ---- identity and capacity ----
    int get_Seitentyp() override;
    wxString get_Name() const override { return Name; }
    int get_max_elements() const override { return 64; }
    // One per link area and per object with a bus address; groups entered.
    void count_bus_objects(int& anzahl, Objekt* first) override;

    // ---- format and background ----
    // 480 x 272 with the project's full-screen format, else 430 x 242; then
    // the background again.
    void set_Format() override;
    // The project's controller picture cut to the page: from its top-left
    // corner in full screen, else from row 30. Unchanged without a picture.
    void update_Hintergrund();
    // Moves objects that stick out past the background back onto it; pictures
    // above or left of it are cut to it. 1 when an object moved.
    int fit_Objekte() override;
    // Where an old project kept the page's background picture (below the
    // project folder).
    wxString get_Hintergrund_Dateiname() const;
    int get_Hintergrund_width() const { return Hintergrundbild.GetWidth(); }
    int get_Hintergrund_height() const { return Hintergrundbild.GetHeight(); }
    wxColour get_Hintergrund_Farbe() const { return wxColour(Hintergr_lokal); }

    // ---- properties ----
    // Takes the values of the confirmed properties dialog; a changed size,
    // colour or transparency sets the display's format again and moves the
    // objects that stick out back onto the page (message 5.002).
    void uebernimm_Seitenwerte(const Webseitenwerte& werte);
    // Adds the picture file as a picture object fitted to the background;
    // false when it cannot be loaded or is refused.
    bool add_Bild(const wxString& pfad);
    void copy_page_properties(Anzeigeseite& andere) override;
    Anzeigeseite* create_leere_Kopie(Projekt* projekt, int uid) override;
    void add_new_Seite(const wxString&) override {}
    void export_preview(const wxString& name);
    void nach_Einfuegen() override { set_Format(); }

    // ---- drawing ----
    // The grid goes under the objects, so that they show whole with it on.
    void draw_background_layer(bool shift) override;
    void draw_thumbnail(bool rebuild) override;

    // ---- element rules, links and format transfer ----
    GERAETESEITE_REGELN;

private:
    Linktest eigene_Links() const override;
};
