#pragma once
#include "Basis/XmlZiel.h"
#include "Familien/Lirvo/Zugang.h"
// The page of the Lirvo touch display: 1024 x 768 pixels, at most 64 bus
// values, 32 link areas and 64 buttons. It draws itself on a plain white
// canvas, admits and converts objects by the display's rules, keeps its link
// targets in step with the touch pages, transfers formats, carries the page
// password and writes the device's page file and page picture.
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Seitenregeln.h"
#include "Basis/Fortschritt.h"
#include <wx/bitmap.h>

class Vorlagendaten;

class Lirvo_Seite : public Anzeigeseite
{
public:
    // Page number among the project's touch pages (from 1), page ID (-1 none).
    Lirvo_Seite(const wxPoint& pos, int seiten_nr, Projekt* projekt, int uid);
    // The same with its name given (a page read from its file).
    Lirvo_Seite(const wxPoint& pos, int seiten_nr, Projekt* projekt, int uid, const wxString& name);
    ~Lirvo_Seite() override;

    // ---- identity and capacity ----
    // The touch display's row of the family table.
    int get_Seitentyp() override;
    wxString get_Name() const override { return Name; }
    int get_max_elements() const override { return 64; }
    int get_max_links() override { return 32; }
    virtual int get_max_buttons() { return 64; }
    // Add to the counter; groups are entered at any depth.
    void count_bus_objects(int& anzahl, Objekt* first) override;
    void count_links(int& anzahl, Objekt* first) override;
    virtual void count_buttons(int& anzahl, Objekt* first);

    // ---- properties ----
    // The chosen background picture: appended, the links of every touch page
    // named again and the page drawn anew.
    void nimm_Hintergrundbild(const wxString& pfad);
    // Appends the picture file as a page-filling picture (kept inside 1024 x 768).
    bool add_Hintergrundbild(const wxString& pfad);
    void copy_page_properties(Anzeigeseite& andere) override;
    Anzeigeseite* create_leere_Kopie(Projekt* projekt, int uid) override
    {
        return new Lirvo_Seite(wxDefaultPosition, 0, projekt, uid);
    }
    void add_new_Seite(const wxString&) override {}
    void export_preview(const wxString&) {}
    wxString get_passwort() const { return passwort; }
    void set_passwort(const wxString& p);

    // ---- drawing ----
    void draw_thumbnail(bool rebuild) override;
    const wxBitmap& get_Hintergrund_Bitmap() const { return Hintergrundbild; }

    // ---- element rules, links and format transfer ----
    GERAETESEITE_REGELN;

    // ---- links ----
    void update_link_texts() override;
    void on_page_deleted(int seiten_nr) override;
    void reset_Links_to_Seite(int seiten_nr, Objekt* first);
    void renumber_Links_after_Seite(int seiten_nr, Objekt* first);

    // ---- project file ----
    void save_xml(const wxString& projektordner, XmlZiel element, int position, const wxString& text, bool flag,
                  Vorlagendaten* vorlage) override;

    // ---- touch display files ----
    // The page file "LIRVO/%d.raw" and the page picture "HV-Vazarizi/%d.png".
    // 0 written; 255 a folder could not be made; 254 the page file could not be
    // written; 253 the page picture could not be written. Failures are shown
    // (naming the file) unless `still`.
    int write_raw(const wxString& projektordner, const wxString& startseite, bool still = false);
    // The background of an older page: its page picture, else the layer of its
    // page file turned into that picture (message 2.001 when neither is there).
    void load_raw_Hintergrund(const wxString& projektordner, const wxString& startseite, Fortschritt* dlg,
                              int fortschritt);

private:
    wxString passwort;
    // Counts the chain's objects of one kind; groups go through the page's own
    // counting operation again.
    void zaehle(int& anzahl, Objekt* first, bool (*gezaehlt)(const Objekt*),
                void (Lirvo_Seite::*weiter)(int&, Objekt*));
};
