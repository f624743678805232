#pragma once
// The page list beside the canvas: its entries (a new-page entry first, the
// pages, and a second new-page entry at the end when the entries overflow),
// the selection, unique page names, and the list's own events: activating an
// entry shows its page or makes a new one, renaming an entry renames its page,
// and its context menu, which the page list's commands fill and carry out.
#include "Hauptfenster/Befehle/Seitenablage.h"
#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <functional>

class Anzeigeseite;
class Formatuebertragung;
class Hauptfensterdienste;
class Projekt;
class Seitenumgebung;
class wxContextMenuEvent;
class wxListCtrl;
class wxMenu;
class wxPoint;
class wxListEvent;
class wxPaintEvent;
class wxDC;
class wxRegion;
class wxTopLevelWindow;
class wxWindow;

// The window's title with a project and its current page's name.
wxString Fenstertitel(Projekt* p, const wxString& seitenname);

class Seitenliste : public wxEvtHandler
{
public:
    // What the list asks the window.
    struct Umgebung
    {
        std::function<Projekt*()> projekt;
        std::function<Anzeigeseite*()> aktuelle_Seite;
        std::function<wxWindow*()> gezeigtes_Fenster;
        std::function<void()> neue_Seite;  // the new-page command
        std::function<void()> zeige_Tree;  // the current page's tree
        // The context menu's entries for a click at a point of the list, and
        // what a chosen entry does.
        std::function<void(wxMenu& menue, const wxPoint& listenpunkt)> menue_fuellen;
        std::function<void(wxCommandEvent& event)> menue_befehl;
    };
    Seitenliste(wxListCtrl* liste, wxTopLevelWindow* rahmen, Hauptfensterdienste& dienste, Formatuebertragung& format,
                Seitenumgebung& seiten, Umgebung umgebung);
    ~Seitenliste() override;
    // Lets go of the list's events (an open label editor reports its end while the list goes).
    void trenne();

    void update(bool rerender_all, int rerender_index);
    // Gives the list the least width the toolkit would find for its entries
    // as they are placed, or takes its own least size back without entries.
    void merke_beste_Breite();
    void markiere(int eintrag);
    // Whether entry k shows a page (not a new-page entry).
    bool is_Seiteneintrag(int k) const;
    bool has_neue_Seite_am_Ende() const { return neue_Seite_am_Ende; }
    // Gives the current page a name that no other page has (entry -1: the first selected).
    void make_unique_Seitenname(int eintrag);

    // The context menu, filled for a click at a point of the list.
    wxMenu* menue() { return m_menue; }
    void fuelle_Menue(const wxPoint& listenpunkt);
    // An entry of the context menu chosen.
    void on_Menuebefehl(wxCommandEvent& event);

    // Draws the entries that touch the region (in the list's window's
    // coordinates) as the toolkit's icon view draws them.
    void zeichne(wxDC& dc, const wxRegion& bereich);

    // The pages the page list copied.
    Seitenablage& get_Seitenablage() { return ablage; }

    void on_aktiviert(wxListEvent& event);
    void on_umbenennen_beginnt(wxListEvent& event);
    void on_umbenannt(wxListEvent& event);

private:
    void fokus();
    // Whether so many entries overflow the list's window.
    bool ueberlaeuft(int eintraege) const;
    class Eintragsbild;
    // Draws the due thumbnail of page entry k into its picture if the entry is in view.
    void zeichne_Vorschau(int k, Eintragsbild& bild);
    // Fills the context menu for the event's point and pops it up (not while a
    // name is being edited).
    void on_Kontextmenue(wxContextMenuEvent& event);
    // Draws the entries the paint's region touches (the toolkit's own paint
    // draws every entry, in view or not).
    void on_Zeichnen(wxPaintEvent& event);
    void on_Rad(wxMouseEvent& event);

    wxListCtrl* liste;
    // The list's window that shows the entries (the list itself only frames it).
    wxWindow* flaeche;
    wxTopLevelWindow* rahmen;
    Hauptfensterdienste& dienste;
    Formatuebertragung& format;
    Seitenumgebung& seiten;
    Umgebung u;
    wxMenu* m_menue;
    wxSize grundmass;  // the list's own least size
    bool neue_Seite_am_Ende = false;
    Seitenablage ablage;
};
