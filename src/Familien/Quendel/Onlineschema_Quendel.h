#pragma once
#include "Basis/XmlZiel.h"
#include "Familien/Quendel/Zugang.h"
// The online schema of the Quendel network logger (device family 1): one GIF
// picture with logger texts and values placed on it. Every save writes the
// page's element and then its web page, "Onlineschema_Quendel/Schema <n>/",
// which holds a copy of the picture and "Onlineschema.html" for the logger to
// serve.
#include "Anzeigeseite/Webstil.h"
#include "Anzeigeseite/Webseite.h"
#include "Familien/Quendel/Quendel_Obj.h"

class Vorlagendaten;
class Onlineschema_Quendel : public Webseite_mit<Quendel_Obj>
{
public:
    // The largest picture the logger takes, in bytes.
    static constexpr long MAX_BILDGROESSE = 0x30000;

    // A loaded page on the picture at `pfad` (create status -1 when it does not load).
    Onlineschema_Quendel(const wxPoint& pos, const wxString& pfad, Projekt* projekt);
    // A new page: asks for its picture (create status -1 cancelled or not
    // readable, -2 too large, each but a cancel with its message).
    static Onlineschema_Quendel* Onlineschema_Quendel_new(const wxPoint& pos, Projekt* projekt);
    // A new page on a chosen picture file (what the dialog's choice leads to).
    static Onlineschema_Quendel* neu_mit_Bild(const wxPoint& pos, Projekt* projekt, const wxString& pfad);
    ~Onlineschema_Quendel() override;

    int get_Seitentyp() override;
    Seitenlisteneintraege page_menu_entries() const override;
    void save_xml(const wxString& projektordner, XmlZiel element, int position, const wxString& text, bool flag,
                  Vorlagendaten* vorlage) override;
    void export_preview(const wxString&) {}

    // ---- format transfer between logger texts (the settings the property
    // dialog writes: "Quendel_Font", "Quendel_Font_Colour",
    // "Quendel_Back_Colour", "Quendel_transp", "Quendel_allign") ----
    void save_Format() override;
    void apply_Format() override;

    // Moves the object back inside the picture (its drawn extent; the left and
    // top edges win for an object larger than the picture).
    void keep_in_Hintergrund(Objekt* obj);
    // Whether a move ends where the pointer leaves the window
    // (Fenster/Onlineschema_Editor): set with the drop target, once the
    // picture loaded.
    bool hat_eigenes_Verlassen() const { return Eigenes_Verlassen; }
    // A dragged logger text marks the topmost logger text under the pointer.
    Dropregeln drop_Regeln() const override;
    // The dropped logger text takes the marked one's rectangle, text and style
    // (a dropped value also its prefix, suffix and unit flag, and a lock);
    // the marked one goes. One undo step, taken before it goes.
    bool ersetze_Markiertes(Objekt* obj) override;

    // Takes the picture file as the page's new background (messages 3.005 for
    // a file too large, and for one that does not decode: the page keeps its
    // picture). Objects beyond the new edges move onto them (message 3.004).
    bool change_Hintergrund(const wxString& pfad);

    // ---- the web page ----
    // The page's texts and settings as the export writes them.
    Onlineschema_Daten sammle_Export() const;
    // Writes "Onlineschema_Quendel/Schema <n>/" below the project folder: the
    // picture copy (other ".gif" files of the folder go) and
    // "Onlineschema.html", put in place together. Nothing without a project
    // folder. False (after a message naming what failed) when it could not be
    // written; the picture reference then stays.
    bool export_web(const wxString& projektordner, int n);

    void set_Grafikpfad_amQuendel(int v) { Grafikpfad_amQuendel = v; }
    void set_Refresh_Link(const wxString& v) { Refresh_Link = v; }
    int get_Grafikpfad_amQuendel() const { return Grafikpfad_amQuendel; }
    wxString get_Refresh_Link() const { return Refresh_Link; }
    wxString get_Hintergrund_Datei() const { return Hintergrund_Datei; }
    void set_Hintergrund_Datei(const wxString& v) { Hintergrund_Datei = v; }

protected:
    const char* Meldung_doppelt() const override { return "3.002"; }
    void draw_thumbnail_marks(wxDC& dc) override;

private:
    Onlineschema_Quendel(const wxPoint& pos, Projekt* projekt);
    // Checks size and content of a chosen picture (`meldung`: the number of
    // a refusal); a new page takes the refusal as its create status.
    bool pruefe_Bild(const wxString& pfad, const char* meldung, wxImage& bild, bool neu);
    void fertig();

    bool Eigenes_Verlassen = false;  // set with the drop target, once the picture loaded
    int Grafikpfad_amQuendel = 1;
    wxString Refresh_Link;
    wxString Hintergrund_Datei;
};
