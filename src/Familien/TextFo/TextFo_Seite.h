#pragma once
#include "Basis/XmlZiel.h"
#include "Familien/TextFo/Zugang.h"
// The text page: the page of the controller's text display, a column 128
// pixels wide in which the lines (text, value, button, link, spacer and
// horizontal line) are not placed freely but stacked from the top in the order
// of the object list, at most 64 of them. Clicking selects a line, a double
// click edits it, nothing is dragged; the order changes in the object
// directory beside the page (Fenster/TextFo_Editor).
#include "Anzeigeseite/Anzeigeseite.h"

class Vorlagendaten;

class TextFo_Seite : public Anzeigeseite
{
public:
    // Page number among the text pages, page ID (-1 none), and the size used
    // until the first drawing fits the page to its lines.
    TextFo_Seite(const wxPoint& pos, int seiten_nr, Projekt* projekt, int uid, int breite, int hoehe);
    ~TextFo_Seite() override;

    // ---- identity and capacity ----
    int get_Seitentyp() override;
    wxString get_Name() const override { return Name; }
    int get_max_elements() const override { return 64; }
    // Every object of the chain but groups, whose children count instead.
    void count_bus_objects(int& anzahl, Objekt* first) override;
    // Its editor shows the directory beside it (Fenster/TextFo_Editor), where
    // the page's keys belong.
    bool has_ObjVerz() override { return true; }

    // ---- drawing ----
    void redraw_all(bool shift, bool flag) override;
    void redraw_overlay(bool shift, bool flag) override;
    void draw_background_layer(bool shift) override;
    // Stacks the lines from y 0 in list order (groups take no place), fits
    // the page height to them (at least 64) and scales by the zoom.
    void draw_overlay_layer(bool shift, bool flag) override;
    // Scrolls the window the page is shown on so that the object of that
    // index is in view (nothing while the page is not shown).
    void scroll_to_Objekt(int index);
    void draw_thumbnail(bool rebuild) override;

    // ---- properties ----
    // A text page has no page dialog.
    void add_new_Seite(const wxString&) override {}
    void copy_page_properties(Anzeigeseite& andere) override;
    Anzeigeseite* create_leere_Kopie(Projekt* projekt, int uid) override;
    Seitenlisteneintraege page_menu_entries() const override;

    // ---- element rules ----
    // 1 for the text-page lines; a group loses the children the page refuses
    // (-1 then), an empty one gives 0; 0 for anything else.
    int check_element_supported(Objekt*& obj) override;
    // False after message 2.002 when the page would hold more than 64 lines.
    bool can_add_element(Objekt* obj) override;
    void delete_selected() override;
    void update_Gruppe_from_Tree(Gruppe_Obj* gruppe) override;

    // ---- links ----
    void update_links(Objekt* first, int seiten) override;
    void update_link_texts() override {}
    void on_page_deleted(int seiten_nr) override;

    // ---- format transfer ----
    void save_Format() override;
    void apply_Format() override;

    // ---- project file ----
    // "Typ", "Name", "SeitenNr", "UID" and the child "Objekte".
    void save_xml(const wxString& projektordner, XmlZiel element, int position, const wxString& text, bool flag,
                  Vorlagendaten* vorlage) override;
};

// Whether the object is a line a text page holds (text, value, button, link,
// spacer or horizontal line).
bool ist_TextFo_Zeile(const Objekt* o);
