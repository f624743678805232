#pragma once
// The editor of the shown page: it turns the mouse and the keys into edits of
// the page's objects, holds the context menu and the clipboard's commands, and
// the object directory beside the page. The page window makes one when it
// shows a page (the page's family may have its own, Seiteneditor_Eintrag) and
// ends it when it shows another; a page that is not shown has none. What a
// page is (its objects, name, size, drawing, file forms and rules) stays with
// the page; the editor reaches it through its page and leaves nothing of its
// own behind but the undo steps its edits filed.
#include "Anzeigeseite/Eingabe.h"
#include "Anzeigeseite/Menue.h"
#include "Anzeigeseite/Seitenbearbeitung.h"
#include <wx/arrstr.h>
#include <functional>
#include <memory>
#include <vector>

class Anzeigeseite;
class Seitenumgebung;
class Objekt;
class Objektliste;
class Gruppe_Obj;
class ObjVerzAnzeige;
class AnzeigeseiteDropTarget;
struct Editorzustand;

class Seiteneditor : public Seitenbearbeitung
{
public:
    // Attaches itself to the page (the page asks it for what only an editor does).
    explicit Seiteneditor(Anzeigeseite& seite);
    // Ends a running edit (its step is filed) and lets go of the page; the
    // directory's window forgets the page's rows and stays where it is shown
    // until the main window shows another page's (or none).
    ~Seiteneditor() override;
    Seiteneditor(const Seiteneditor&) = delete;
    Seiteneditor& operator=(const Seiteneditor&) = delete;

    // The editor for the page: its family's, else the general one.
    static std::unique_ptr<Seiteneditor> fuer(Anzeigeseite& seite);

    Anzeigeseite& get_Seite() const { return seite; }

    // ---- Seitenbearbeitung ----
    void finish_Edit() override;
    void show_Kontextmenu(bool for_object) override;
    void copy_Objekt() override;
    void paste_Objekte() override;
    void set_Fokus() override;
    // Null once the directory's window is gone (it belongs to the main window).
    ObjVerzSchnittstelle* get_ObjVerz_Model() const override;

    // ---- mouse and keys (the page window hands its events on) ----
    // Each answers whether the editor took the input (Eingabe.h); a family's
    // editor that handles a kind of input itself overrides its handler.
    virtual bool on_left_down(const Mauseingabe& maus);
    virtual bool on_right_down(const Mauseingabe& maus);
    virtual bool on_left_up(const Mauseingabe& maus);
    bool on_motion(const Mauseingabe& maus);
    virtual bool on_left_dclick(const Mauseingabe& maus);
    bool on_wheel(const Mauseingabe& maus);
    bool on_key_down(const Tasteneingabe& taste);
    bool on_key_up(const Tasteneingabe& taste);
    virtual bool on_leave(const Mauseingabe& maus);

    // ---- context menu ----
    // An entry of the object's context menu (its menu id is its place in the table).
    struct Kontextaktion;
    static const std::vector<Kontextaktion>& kontextaktionen();
    static int kontextaktion_id(const Kontextaktion& aktion);
    // The id of the link submenu's first page; the pages follow in order.
    static int erste_Link_id();
    // The context menu's texts, translated at first use.
    const wxArrayString& get_Menutexte() const;
    Menue& get_Kontextmenu() { return Kontextmenu; }
    void on_menu_command(int id);
    // The object's dimensions dialog, bounded by the page's size (the menu's
    // "Dimensionen..." and Ctrl+Enter).
    void bearbeite_Dimensionen(Objekt& objekt);

    // ---- clipboard ----
    // Whether an object was copied, so that pasting has something to paste.
    static bool has_kopierte_Objekte();

    // ---- object directory ----
    // The page's object directory (its window, Fenster/ObjVerzCtrl), made at
    // the first asking on a page that has one, hidden, in the main window's
    // directory area (beside the page when there is no main window), listing
    // the page's objects as the user left it; null on a page without one.
    ObjVerzAnzeige* get_ObjVerz_Fenster();
    // Gives the page its directory now, with `drop_target` (owned by the
    // directory) for its drops.
    void create_ObjVerz(AnzeigeseiteDropTarget* drop_target);
    // The directory's window goes (the main window shows none); the page keeps
    // how the user left it, and the directory is made again when asked for.
    void ende_ObjVerz();
    // Whether that window is the directory this editor shows.
    bool hat_ObjVerz_Fenster(const ObjVerzAnzeige* fenster) const
    {
        return fenster && ObjVerz_Fenster.lock().get() == fenster;
    }
    // Gives the directory's window the keyboard, when there is one (and, with
    // `nur_sichtbar`, only when it is on the screen); false when not.
    bool fokussiere_ObjVerz(bool nur_sichtbar);

protected:
    // What the edits use of the page.
    Objektliste* liste() const;
    Editorzustand& zustand() const;
    Seitenumgebung* get_Umgebung() const;
    double zoom() const;
    void redraw_all(bool shift, bool flag);
    void redraw_overlay(bool shift, bool flag);
    void draw_overlay_layer(bool shift, bool flag);
    void apply_Format();
    bool fit_Objekt(Objekt* obj);
    Objekt* validated_selection();
    int page_x(const Mauseingabe& maus) const;
    int page_y(const Mauseingabe& maus) const;
    Objektliste* take_Snapshot();
    static void discard(Objektliste*& snapshot);

    Anzeigeseite& seite;

private:
    // Whether the selected line's points differ from its copy in the snapshot.
    bool is_Linie_veraendert(Objektliste& vorher) const;
    void begin_drag_if_moved(int px, int py);
    void select_all();
    void step_through_overlapping(int px, int py);
    void resize_corner(Objekt* s, int px, int py, bool alt, bool ctrl);
    void apply_move(Objekt* s, int px, int py, bool snap);
    void finish_rubber_band_outside();
    void key_edit(Objekt* s, int modus);
    bool is_Linkflaeche_auf_Touchseite(Objekt* obj);
    void ungroup_command(Gruppe_Obj* g);
    bool exchange_picture(Objekt* obj);
    void set_Link_Ziel(Objekt* obj, int id);
    std::vector<Menue::Eintrag> create_Linkmenue(Objekt* obj);
    void search_in_Tree_for(Objekt* obj);
    int topmost_hit(int px, int py, Objekt* ausser);
    bool is_selectable(Objekt* obj);
    void init_Menu_texts() const;
    void loese_ObjVerz();

    Menue Kontextmenu;
    mutable wxArrayString Menutexte;
    // The snapshots of the edits running: a mouse drag, a key held.
    Objektliste* Maus_Undo = nullptr;
    Objektliste* Tasten_Undo = nullptr;
    ObjVerzSchnittstelle* ObjVerz_Model = nullptr;
    // Expires when the directory's window goes (it belongs to the main window).
    std::weak_ptr<ObjVerzAnzeige> ObjVerz_Fenster;
};

// Registers the editor a family's pages are edited with, beside the family's
// page class (the family's number, as its row in Familie.h).
class Seiteneditor_Eintrag
{
public:
    using Macher = std::function<std::unique_ptr<Seiteneditor>(Anzeigeseite&)>;
    Seiteneditor_Eintrag(int familie, Macher macher);
    ~Seiteneditor_Eintrag();
    Seiteneditor_Eintrag(const Seiteneditor_Eintrag&) = delete;
    Seiteneditor_Eintrag& operator=(const Seiteneditor_Eintrag&) = delete;

private:
    int familie;
};
