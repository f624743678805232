#pragma once
// What a page asks of the window that shows it. A page that is not shown has
// no view: what it would tell its window then is not needed.
class wxColour;
class wxCursor;
class Menue;
class wxString;
class Anzeigeseite;

class Seitenansicht
{
public:
    virtual ~Seitenansicht() = default;
    // The page's display bitmap changed: shows it now.
    virtual void zeige_neu() = 0;
    virtual void setze_Mauszeiger(const wxCursor& zeiger) = 0;
    // The zoomed page size in window pixels.
    virtual void setze_Groesse(int breite, int hoehe) = 0;
    // Scrolls what the window stands on so that the rows `oben` to `unten`
    // (window pixels) are in view.
    virtual void zeige_Bereich(int oben, int unten) = 0;
    virtual void fokussiere() = 0;
    // Pops the menu up at the pointer; the chosen entry's check state goes
    // back into it and its id to the menu's command.
    virtual void zeige_Menue(Menue& menue) = 0;
    // What lies under a zoomed page picture that does not fill the window.
    virtual wxColour get_Hintergrundfarbe() const = 0;
    // A message of the page over the window (Basis/Rueckfragen.h, melde).
    virtual void melde(const wxString& text, const wxString& caption, long stil) = 0;
    virtual bool is_auf_Bildschirm() const = 0;
    // The page goes: the view shows nothing from now on.
    virtual void vergiss_Seite(Anzeigeseite* seite) = 0;
};
