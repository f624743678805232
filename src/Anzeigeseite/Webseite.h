#pragma once
#include "Basis/XmlKnoten.h"
// What the two web page families share (the logger's online schema and the
// web-monitoring page): one background picture at its own size, objects of
// the family's text classes only, a special object (type 1 to 99 or below 0)
// at most once, and a drop target that gives a dropped text the style last
// chosen in a text's property dialog.
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Seitendrop.h"
#include "Anzeigeseite/Seitentypen.h"
#include "Geraetedateien/Webexport.h"
#include <vector>

class Text_attributes;

class Webseite : public Anzeigeseite
{
public:
    Webseite(const wxPoint& pos, Projekt* projekt);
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
    // Whether the editor shows the page's own object menu
    // (Fenster/Webseiteneditor): set with the drop target, once the
    // background loaded.
    bool hat_eigenes_Objektmenue() const { return Eigenes_Objektmenue; }
    // The selected object when it has the family's text part, else null.
    Objekt* Webauswahl();

    // Lets the dropped object (owned) take the place of the marked object:
    // false when the family does not or no object is marked (the object is
    // then placed at the pointer).
    virtual bool ersetze_Markiertes(Objekt* obj) { return false; }

    // The original picture an element names ("Grafikpfad", "/" for "\\").
    static wxString Grafikpfad_von(XmlKnoten element);
    // A file an element names inside the project folder ("Filename"); empty
    // for a name that climbs out of it ("..").
    static wxString im_Projekt(const wxString& projektordner, wxString name);
    // Takes what both families keep of an element: "Name", "Titel",
    // "Grafikpfad" and "Refresh_Zeit" (a missing one leaves the page's own,
    // a missing name leaves none).
    void lies_Kopf(XmlKnoten element);

    void set_Titel(const wxString& v) { Titel = v; }
    void set_Grafikpfad(const wxString& v) { Grafikpfad = v; }
    void set_Refresh_Zeit(int v) { Refresh_Zeit = v; }
    wxString get_Titel() const { return Titel; }
    wxString get_Grafikpfad() const { return Grafikpfad; }
    int get_Refresh_Zeit() const { return Refresh_Zeit; }

    // The title and refresh time, which both families' properties dialogs
    // show: into the dialog, and back from it after OK.
    template <class Dialog>
    void zeige_Kopf(Dialog& dlg) const
    {
        dlg.set_Titel(Titel);
        dlg.set_Refresh_Zeit(Refresh_Zeit);
    }
    template <class Dialog>
    void nimm_Kopf(const Dialog& dlg)
    {
        Titel = dlg.get_Titel();
        Refresh_Zeit = dlg.get_Refresh_Zeit();
    }
    // The head of the page's export: the title, the picture's width and the
    // refresh time in seconds as the family's choice counts them.
    template <class Daten>
    void fuelle_Exportkopf(Daten& d, int (*sekunden)(int index)) const
    {
        d.titel = Titel;
        d.breite = Hintergrundbild.GetWidth();
        d.sekunden = sekunden(Refresh_Zeit);
    }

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
    // Installs the drop target and the page's own object menu.
    void installiere_Seitendrop();
    // The objects of the list (groups not entered) that have a family text
    // part, in list order.
    std::vector<Objekt*> Webobjekte() const;

    bool Eigenes_Objektmenue = false;  // set with the drop target

    int create_status = 0;
    // What the page's last export left in its web folder.
    Webstand Webexport_Stand;
    wxString Titel;
    wxString Grafikpfad;  // the original picture
    int Refresh_Zeit = 0;
};

// A web page whose texts are of the family's class `Text` (its text part, with
// a lock flag).
template <class Text>
class Webseite_mit : public Webseite
{
public:
    using Webseite::Webseite;
    Text_attributes* Webtext_von(Objekt* obj) const override { return dynamic_cast<Text*>(obj); }
    // The list's texts of the family (groups not entered), in list order.
    std::vector<Text*> Webtexte() const
    {
        std::vector<Text*> r;
        for (Objekt* o : this->Webobjekte())
            r.push_back(dynamic_cast<Text*>(o));
        return r;
    }
    bool ist_sperrbar(Objekt* obj) const override
    {
        auto* t = dynamic_cast<Text*>(obj);
        return t && t->get_lockabel() != 0;
    }
};

// A page of the class (built from position, picture path and project)
// on the picture at `pfad`; null, the page gone, when the picture does not load.
template <class Seite>
Seite* Webseite_auf_Bild(const Seitenelement& e, const wxString& pfad)
{
    auto* s = new Seite(wxDefaultPosition, pfad, e.projekt);
    if (s->get_create_status() == 0)
        return s;
    delete s;
    return nullptr;
}

// Drops onto the web pages: the dropped text takes the remembered style
// ("Quendel_Font", "Quendel_Font_Colour", "Quendel_Back_Colour",
// "Quendel_transp") and is placed at the pointer.
class Webseitendrop : public Seitendrop
{
public:
    explicit Webseitendrop(Webseite* seite);
    std::unique_ptr<Seitendrop> clone() const override;

    // Gives the text part the remembered style (defaults for missing keys).
    static void gib_Stil(Text_attributes& text, Registry& einstellungen);

protected:
    Dropergebnis drop_Objekt(Objekt* obj, int px, int py) override;

private:
    Webseite* webseite;
};
