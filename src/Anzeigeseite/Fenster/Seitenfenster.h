#pragma once
// The page window: the one toolkit window that shows a page and hands its
// mouse, key and drop events to it. The main window keeps one and shows in it
// the page it shows; a page that is not shown has no window.
#include "Anzeigeseite/Seitenansicht.h"
#include <wx/window.h>

class Anzeigeseite;

class Seitenfenster : public wxWindow, public Seitenansicht
{
public:
    explicit Seitenfenster(wxWindow* eltern);
    ~Seitenfenster() override;

    // Shows the page (null: none); the page shown before loses its view.
    void zeige(Anzeigeseite* seite);
    Anzeigeseite* get_Seite() const { return Seite; }

    // ---- Seitenansicht ----
    void zeige_neu() override;
    void setze_Mauszeiger(const wxCursor& zeiger) override;
    void setze_Groesse(int breite, int hoehe) override;
    void fokussiere() override;
    void zeige_Menue(Menue& menue) override;
    wxColour get_Hintergrundfarbe() const override;
    void melde(const wxString& text, const wxString& caption, long stil) override;
    bool is_auf_Bildschirm() const override { return IsShownOnScreen(); }
    void vergiss_Seite(Anzeigeseite* seite) override;

private:
    void on_paint(wxPaintEvent& event);
    // The shown page's mouse and keys (Seiteneingabe.h).
    void on_maus(wxMouseEvent& event);
    void on_taste(wxKeyEvent& event);
    void lass_los();

    Anzeigeseite* Seite = nullptr;
};
