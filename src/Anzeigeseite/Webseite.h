#pragma once
// What the two web page families share (the logger's online schema and the
// web-monitoring page): one background picture at its own size, objects of
// the family's text classes only, a special object (type 1 to 99 or below 0)
// at most once, and a drop target that gives a dropped text the style last
// chosen in a text's property dialog.
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/AnzeigeseiteDropTarget.h"
#include <functional>

class Text_attributes;

class Webseite : public Anzeigeseite
{
public:
    Webseite(wxWindow* parent, const wxPoint& pos, Projekt* projekt);
    ~Webseite() override;

    // 0 picture loaded; -1 not loadable (or no choice); -2 too large.
    int get_create_status() const { return create_status; }
    const wxBitmap& get_Hintergrund_Bitmap() const { return Hintergrundbild; }

    void redraw_all(bool shift, bool flag) override;
    void redraw_overlay(bool shift, bool flag) override;
    void draw_background_layer(bool shift) override;
    void draw_overlay_layer(bool shift, bool flag) override;
    void draw_thumbnail(bool rebuild) override;
    void add_new_Seite(const wxString&) override {}
    // The family's text objects; a group keeps only those (-1 when it lost any).
    int check_element_supported(Objekt*& obj) override;
    // A special object a second time: the family's message, refused.
    bool can_add_element(Objekt* obj) override;

    // The family's text part of an object; null for objects of other classes.
    virtual Text_attributes* Webtext_von(Objekt* obj) const = 0;
    // What a drag may mark: nothing, unless the family lets a dropped text take
    // a marked text's place.
    virtual Dropregeln drop_Regeln() const;
    // Whether the page's object menu offers "Gesperrt" for the object.
    virtual bool ist_sperrbar(Objekt* obj) const = 0;
    // The page's own object menu, shown on a right click instead of the
    // general one: "Gesperrt" (lockable objects), "Eigenschaften..." and the
    // family's own entries. The selection does not change.
    void on_right_down_Web(wxMouseEvent& event);
    void on_Objektmenue(wxCommandEvent& event);
    wxMenu& get_Objekt_Kontextmenu() { return Objekt_Kontextmenu; }

    // Lets the dropped object (owned) take the place of the marked object:
    // false when the family does not or no object is marked (the object is
    // then placed at the pointer).
    virtual bool ersetze_Markiertes(Objekt* obj) { return false; }

    // A project load makes its pages one after the other, and their pictures
    // take most of its time: at the first page of type `typ` among its
    // siblings, the pictures of all of them (`bildpfad` of each element of
    // that type) start decoding on threads of their own. lade_Hintergrund
    // takes a picture from there while its file is unchanged.
    static void lade_voraus(const wxXmlNode* element, const wxString& typ,
                            const std::function<wxString(const wxXmlNode&)>& bildpfad);

protected:
    // Reads the picture; false (create status -1) when it does not decode.
    bool lade_Hintergrund(const wxString& pfad);
    // What the thumbnail says of the page's objects (the online schema marks invalid values).
    virtual void draw_thumbnail_marks(wxDC&) {}
    // Whether the main window's grid tool draws the grid (and the positions);
    // otherwise only the Alt key does.
    virtual bool folgt_Raster() const { return true; }
    // The message number of a repeated special object ("3.002", "4.003").
    virtual const char* Meldung_doppelt() const = 0;
    // Installs the drop target and the page's own mouse handling.
    void installiere_DropTarget();
    // The family's entries behind "Eigenschaften..." (ids from 2).
    virtual void add_Objektmenue(wxMenu&, Objekt*) {}
    virtual void Objektmenue_Befehl(int, Objekt*) {}
    Objekt* Webauswahl();

    wxMenu Objekt_Kontextmenu;

    int create_status = 0;
};

// Drops onto the web pages: the dropped text takes the remembered style
// ("Quendel_Font", "Quendel_Font_Colour", "Quendel_Back_Colour",
// "Quendel_transp") and is placed at the pointer.
class Webseite_DropTarget : public AnzeigeseiteDropTarget
{
public:
    explicit Webseite_DropTarget(Webseite* seite);
    AnzeigeseiteDropTarget* clone() override;

    // Gives the text part the remembered style (defaults for missing keys).
    static void gib_Stil(Text_attributes& text, Registry& einstellungen);

protected:
    wxDragResult drop_Objekt(Objekt* obj, int px, int py) override;

private:
    Webseite* webseite;
};
