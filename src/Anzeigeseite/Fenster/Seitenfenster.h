#pragma once
// The page window: the one toolkit window that shows a page, with the
// page's editor (made when it shows the page and ended when it shows another)
// to which it hands its mouse, key and drop events. The main window keeps one
// and shows in it the page it shows; a page that is not shown has no window
// and no editor.
#include "Anzeigeseite/Seitenansicht.h"
#include <wx/window.h>
#include <memory>

class Anzeigeseite;
class Seiteneditor;

class Seitenfenster : public wxWindow, public Seitenansicht
{
public:
    explicit Seitenfenster(wxWindow* eltern);
    ~Seitenfenster() override;

    // Shows the page (null: none) with an editor of its own; the page shown
    // before loses its view, and its editor ends.
    void zeige(Anzeigeseite* seite);
    Anzeigeseite* get_Seite() const { return Seite; }
    // The shown page's editor, null while none is shown.
    Seiteneditor* get_Editor() const { return Editor.get(); }

    // ---- Seitenansicht ----
    void zeige_neu() override;
    void setze_Mauszeiger(const wxCursor& zeiger) override;
    void setze_Groesse(int breite, int hoehe) override;
    void zeige_Bereich(int oben, int unten) override;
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
    std::unique_ptr<Seiteneditor> Editor;
};
