#pragma once
// Every display page of a project: the page as a document. It owns the
// page's object list with its undo chain and draws double-buffered through
// two page-size layers and one zoomed display bitmap. The device page classes
// implement the drawing of their layers, their dialogs, their part of the
// project file and the rules for what they accept. Turning the mouse and the
// keys into edits, the context menu, the clipboard's commands and the object
// directory are the editor's (Fenster/Seiteneditor), which exists for the
// shown page only; the page asks it for them while it is there
// (Seitenbearbeitung).
//
// A page is no toolkit window: a project of thousands of pages would hold as
// many hidden windows, which the toolkit walks for each one, and a run without
// a display could hold none. The one page window (`Seitenfenster`) shows the
// page the main window shows, through the page's view (`Seitenansicht`); a
// page that is not shown has no view, and what it would tell its window is
// not needed.
#include "Basis/XmlKnoten.h"
#include "Basis/XmlZiel.h"
#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include "Katalog/Katalogitem.h"
#include <functional>
#include <memory>
#include <vector>
#include "Anzeigeseite/Seitenansicht.h"
#include "Anzeigeseite/Seitenbedienung.h"
#include "Anzeigeseite/Editorzustand.h"
#include "Anzeigeseite/Seitenbearbeitung.h"
#include "Anzeigeseite/Seitenbild.h"
#include "Anzeigeseite/Seitenlisteneintrag.h"
#include "Anzeigeseite/Verzeichnisansicht.h"
#include "Trees/Baumsuche.h"

class Vorlagendaten;
class Objekt;
class Objektliste;
class Gruppe_Obj;
class CAN_attributes;
class Registry;
class Projekt;
class Objekt_Ladekontext;
class Seitenumgebung;
class wxXmlNode;
class Seitendrop;
struct UebersetzbarerText;

// The function data of one loaded device as the validity check reads it: the
// first object carries the device's node, the others the addresses it offers.
using Funktionsdatentabelle = std::vector<std::vector<Objekt*>>;

// How a page lays its background layer: the grid (while Alt is held or the
// grid tool is on) over the objects or under them, and the page picture
// drawn with or without its transparency mask.
struct Hintergrundart
{
    bool raster_unten = false;
    bool mit_Maske = false;
};

class Anzeigeseite : public Seitenbedienung
{
public:
    // The page takes no window: the window side shows it (Seitenansicht).
    Anzeigeseite(const wxPoint& pos, const wxSize& size, Projekt* projekt);
    // The same with its name given: a page read from its file takes the stored one.
    Anzeigeseite(const wxPoint& pos, const wxSize& size, Projekt* projekt, const wxString& name);
    ~Anzeigeseite() override = 0;

    // ---- the window that shows the page ----
    // The view while the page is shown, null otherwise.
    Seitenansicht* get_Ansicht() const { return Ansicht; }
    // Set by the page window when it shows the page and cleared when it shows
    // another or goes.
    void set_Ansicht(Seitenansicht* ansicht) { Ansicht = ansicht; }
    // Screen pixels per window pixel where the page is shown (1 without a window).
    double get_Skalierung() const;
    // A message of the page (Basis/Rueckfragen.h, melde): over the window that
    // shows it, else over the main window.
    void melde_Seite(const wxString& text, const wxString& caption, long stil) const;
    // What the page does with drops while it is shown (the page keeps its
    // placing object, owned; its window's drop target takes a copy of it).
    void set_Seitendrop(Seitendrop* ablage);
    Seitendrop* get_Seitendrop() const { return Drop.get(); }
    // Whether the page is shown in a window on the screen.
    bool IsShownOnScreen() const;
    // The editor while the page is shown, null otherwise; the editor sets it
    // when it is made and clears it when it ends.
    Seitenbearbeitung* get_Bearbeitung() const { return Bearbeitung; }
    void set_Bearbeitung(Seitenbearbeitung* bearbeitung) { Bearbeitung = bearbeitung; }

    // ---- Seitenschnittstelle ----
    Objektliste* get_aktuelle_Liste() const override { return aktuelle_Liste; }
    void set_aktuelle_Liste(Objektliste* liste) override { aktuelle_Liste = liste; }
    void finish_Edit() override;
    int check_element_supported(Objekt*& obj) override = 0;
    void apply_Format() override {}
    // The shown page's directory (its editor's), null otherwise.
    ObjVerzSchnittstelle* get_ObjVerz_Model() const override
    {
        return Bearbeitung ? Bearbeitung->get_ObjVerz_Model() : nullptr;
    }

    // ---- page operations ----
    void redraw_all(bool shift, bool flag) override;
    virtual void redraw_overlay(bool shift, bool flag);
    virtual void draw_thumbnail(bool rebuild) = 0;
    // The page list draws a thumbnail when its entry comes into view: a list
    // rebuild marks it due (with `rebuild`, its picture of the page as well),
    // and the due thumbnail is drawn when it is shown or asked for.
    void mark_thumbnail(bool rebuild)
    {
        Vorschau_faellig = true;
        Vorschau_neu = Vorschau_neu || rebuild;
    }
    bool is_thumbnail_due() const { return Vorschau_faellig; }
    void draw_due_thumbnail();
    // The entries of the page list's menu on this page, in order with their
    // separators (the canvas's menu on the empty page shows them too).
    virtual Seitenlisteneintraege page_menu_entries() const = 0;
    // The page's element of the pages section of the project file (attributes
    // and "Objekte"); position is the page's 1-based place in the list. Saved
    // into a template (`vorlage` not null) the pictures go into the template.
    virtual void save_xml(const wxString& projektordner, XmlZiel element, int position, const wxString& text,
                          bool flag, Vorlagendaten* vorlage)
    {
    }
    virtual int get_Seitentyp() { return -1; }
    // The tree of its family's row; -1 none.
    virtual int get_Tree_Typ();
    virtual wxString get_Name() const { return Name; }
    virtual void set_Name(const wxString& name);
    virtual std::vector<UebersetzbarerText>* get_translatable_name() { return nullptr; }
    virtual void set_translatable_name(std::vector<UebersetzbarerText>* texte);
    void delete_selected() override;
    virtual void draw_background_layer(bool shift);
    virtual void draw_overlay_layer(bool shift, bool flag);
    virtual void save_Format() {}
    virtual void update_links(Objekt* first, int seiten) {}
    virtual void add_new_Seite(const wxString& name) = 0;
    bool can_add_element(Objekt* obj) override { return false; }
    virtual void count_bus_objects(int& anzahl, Objekt* first) { anzahl = 0; }
    virtual int get_max_elements() const { return 0; }
    virtual void count_links(int& anzahl, Objekt* first) { anzahl = 0; }
    virtual int get_max_links() { return 0; }
    void update_Gruppe_from_Tree(Gruppe_Obj* gruppe) override {}
    virtual int get_UID() const { return UID; }
    virtual void set_UID(int uid) { UID = uid; }
    virtual void on_page_deleted(int seiten_nr) {}
    virtual void update_link_texts() {}
    // Whether the page's editor shows an object directory beside it (its
    // drops go as the page's own, get_Seitendrop).
    virtual bool has_ObjVerz() { return false; }
    // How the user left the directory (its scroll position and what was
    // open), kept while the page is not shown.
    const Verzeichnisansicht& get_ObjVerz_Ansicht() const { return ObjVerz_Ansicht; }
    void set_ObjVerz_Ansicht(const Verzeichnisansicht& ansicht) { ObjVerz_Ansicht = ansicht; }
    virtual void copy_page_properties(Anzeigeseite& andere) {}
    // An empty page of the same class for the main window's page clipboard, on
    // the canvas, with page number 0, the given project and page ID (filled
    // afterwards with copy_page_properties); null for a class that is not copied.
    virtual Anzeigeseite* create_leere_Kopie(Projekt* projekt, int uid) { return nullptr; }
    // Whether a copied page still fits its project's display format when pasted.
    virtual bool passt_zum_Projektformat() { return true; }
    // After a pasted page joined its project (a page that takes its background
    // from the project rebuilds it here).
    virtual void nach_Einfuegen() {}

    // ---- size, zoom, list ----
    wxSize get_Groesse() const override { return Groesse; }
    void set_Groesse(int breite, int hoehe);
    double get_Zoom() const override { return Zoom; }
    void set_Zoom(double zoom) { Zoom = zoom; }
    void apply_Zoom(int breite, int hoehe);
    Anzeigeseite* get_next_Seite() const { return next_Seite; }
    void set_next_Seite(Anzeigeseite* s) { next_Seite = s; }
    wxImage& get_thumbnail_image() { return Vorschau; }
    Projekt* get_Projekt() const { return projekt; }
    // A copied page pasted into another project moves there.
    void set_Projekt(Projekt* p) { projekt = p; }
    int get_SeitenNr() const { return SeitenNr; }
    void set_SeitenNr(int nr) { SeitenNr = nr; }
    // How often the objects copied from this page were pasted back onto it
    // (each paste lands 10 pixels further); a copy starts again at 0.
    int get_Einfuege_Zaehler() const { return Einfuege_Zaehler; }
    void set_Einfuege_Zaehler(int n) { Einfuege_Zaehler = n; }

    // The main window and project services; null for a page without a project
    // unless one was given with set_Umgebung.
    Seitenumgebung* get_Umgebung() const;
    void set_Umgebung(Seitenumgebung* umgebung) { Umgebung = umgebung; }
    // The one the main window installs for every page of a project.
    static void set_Standardumgebung(Seitenumgebung* umgebung);
    // The editor state the page works with: its environment's, or the page's
    // own while it has none.
    Editorzustand& get_Editorzustand() const override;

    bool fit_Objekt(Objekt* obj) override;
    // The keys go where the editor keeps them (the page's window, or its directory).
    void set_Fokus() override;
    // Gives the page's window the keyboard while it is shown.
    void fokussiere_Ansicht()
    {
        if (Ansicht)
            Ansicht->fokussiere();
    }
    void show_Status(Objekt* obj);
    void clear_Status();
    void dissolve_temp_Gruppe();
    // The objects the user has selected: the selected one, or the members of a
    // temporary selection group.
    std::vector<Objekt*> get_ausgewaehlte_Objekte() const;
    // Selects those of the objects that are still on the page again, several as
    // a temporary selection group, and redraws: a save dissolves the selection,
    // while the user goes on working with it.
    void waehle_Objekte(const std::vector<Objekt*>& objekte);
    void move_to_Vordergrund(int index);
    void move_to_Hintergrund(int index);
    // Removes the in-memory files named by "memory" attributes of the node, its
    // following siblings and all their children.
    static void remove_memory_files(wxXmlNode* node);

    // ---- drawing surfaces (process-wide) ----
    static wxBitmap& get_Hintergrund_Ebene();
    static wxBitmap& get_Auswahl_Ebene();
    static wxBitmap& get_Anzeige_Bitmap();
    // A white bitmap of that size, shared (drawing into a copy unshares it):
    // pages whose background is a plain white sheet all hold the same one.
    static wxBitmap get_weisses_Blatt(int breite, int hoehe);
    // Whether `bild` is that shared sheet (nothing to draw over white).
    static bool ist_weisses_Blatt(const wxBitmap& bild);
    // The same for a page's picture, whose white sheet need not be made for it.
    static bool ist_weisses_Blatt(const Seitenbild& bild);
    // While one lives, the drawing every page class shares is made for what
    // the objects fit to their texts alone (a run that shows no page): onto a
    // single pixel instead of the page's layers, and no display is made of it.
    // An object's draw asks its target for the texts' extents only, which do
    // not depend on the target's size.
    class Nur_Vermessen
    {
    public:
        Nur_Vermessen();
        ~Nur_Vermessen();
        Nur_Vermessen(const Nur_Vermessen&) = delete;
        Nur_Vermessen& operator=(const Nur_Vermessen&) = delete;

    private:
        bool vorher;
    };

    // ---- object trees ----
    void search_in_Tree(Katalogitem item, bool focus);
    // For a child of a group dropped from the page's tree: false when the
    // tree holds no item of its bus value (the child is then dropped); else
    // that item's prototype in `vorlage` (null for an item without one).
    bool find_Baumvorlage(const CAN_attributes& can, Objekt*& vorlage);
    // Every bus object of the chain that its page's tree holds a value for takes that
    // item's name and function numbers; true when any of them changed.
    bool update_Objekte_from_Tree(int& seiten_index, Objekt* first);
    static bool check_Adresse(Objekt* obj, const Funktionsdatentabelle& tabelle, bool markieren);
    // True when a bus object of the page (groups searched through) has no exact
    // match in the table; the names of those objects are kept, in page order.
    bool check_Objekte(int seiten_index, bool markieren, const Funktionsdatentabelle& tabelle);
    const wxArrayString& get_Fehlende_Objekte() const { return Fehlende_Objekte; }
    void reset_Gueltigkeit();
    static void get_Objekt_Status(Objekt* first, int& status);
    static bool has_Link_to(int seite, Objekt* first);

    // ---- loading, and what the editor does while the page is shown ----
    void load_Objekte_xml(XmlKnoten objekte, const wxString& basis_pfad, Objekt_Ladekontext* kontext);
    // The identity written as "Page_ID" into the clipboard document.
    wxString get_Seitenkennung() const;
    // The editor's, while the page is shown; nothing otherwise.
    void copy_Objekt() override;
    void paste_Objekte() override;
    void show_Kontextmenu(bool for_object) override;

protected:
    // Whether a picture file that cannot be read is reported (message 1.052) or passed over.
    enum class Bildfehler
    {
        still,
        melden
    };
    // The picture file as a picture object fitted into breite x hoehe, kept
    // under the page's picture name; false when it cannot be loaded or placed.
    bool fuege_Seitenbild_ein(const wxString& pfad, int breite, int hoehe, Bildfehler fehler = Bildfehler::still);
    // The drawing that every page class shares: its draw_background_layer and
    // draw_overlay_layer call these.
    void draw_background_standard(bool shift, Hintergrundart art = {});
    void draw_overlay_standard(bool shift, bool flag);
    // The format tool for the selected object, whose kind of format ("Format_Ueb_Typ")
    // is `art` (empty: an object that takes none): enabled for a kind, and
    // for none disabled with the stored kind cleared unless it is pressed.
    // True when it is pressed and the stored format is of that kind: the
    // caller applies it.
    bool Formatwerkzeug_bereit(Seitenumgebung* u, Registry& reg, const wxString& art);
    // After a transfer: released, the stored kind cleared, unless
    // "perm_format_uebernehmen" keeps it pressed.
    void Formatwerkzeug_nach_Uebertragung(Seitenumgebung* u, Registry& reg);
    // Taking a format with nothing selected: the tool is disabled and the
    // stored kind cleared, unless it is pressed.
    static void Formatwerkzeug_ohne_Auswahl(Seitenumgebung* u, Registry& reg);
    // The size that travels with a format, for objects resized at their
    // corners (position mode 1): stored when the format is taken, and given
    // to the object when it is applied with Alt held. `gezeigte_Kante` also
    // moves the drawn right edge, which the touch and interface-device pages
    // keep beside the stored one.
    static void merke_Formatgroesse(Objekt* o, Registry& reg);
    static void uebernimm_Formatgroesse(Objekt* o, Registry& reg, bool gezeigte_Kante);
    // Moves every object that reaches past the right or bottom edge of a page
    // of `breite` x `hoehe` back onto it, keeping its size; true when one moved.
    bool ziehe_Objekte_herein(int breite, int hoehe);
    Editorzustand& zustand() const { return get_Editorzustand(); }

public:
    // Number of pages of this page's family in the project.
    int count_Seiten_of_family();
    // Whether a click may select the object (or every object may, with the
    // main window's tool for it).
    bool is_selectable(Objekt* obj);

protected:
    Anzeigeseite* next_Seite = nullptr;
    int Einfuege_Zaehler = 0;
    wxSize Groesse;
    double Zoom = 1.0;
    wxImage Vorschau_Basis;
    wxImage Vorschau;
    bool Vorschau_faellig = true;  // a page's first thumbnail is due when it is first shown
    bool Vorschau_neu = false;
    Seitenbild Hintergrundbild;
    wxString Name;
    Objektliste* aktuelle_Liste = nullptr;
    Verzeichnisansicht ObjVerz_Ansicht;
    Projekt* projekt = nullptr;
    int UID = -1;
    int SeitenNr = 0;
    Seitenansicht* Ansicht = nullptr;

private:
    void move_in_order(bool (Objektliste::*move)(int), int index);

    std::unique_ptr<Seitendrop> Drop;
    Seitenbearbeitung* Bearbeitung = nullptr;
    Seitenumgebung* Umgebung = nullptr;
    // The editor state while the page has no environment (a page on its own).
    mutable Editorzustand Eigener_Zustand;
    unsigned long Kennung = 0;
    wxArrayString Fehlende_Objekte;
};

// The temporary group the object is (a selection of several objects, or the
// rubber band while it is drawn: IsTemp up to `max_is_temp`), null otherwise.
Gruppe_Obj* temp_group(Objekt* o, int max_is_temp = 2);
// The object's place in the list's chain, -1 when it is not there.
int index_of(Objektliste* L, Objekt* obj);
// Moves the objects of the list that `nimmt` takes, in list order, into a new
// temporary selection group at its end and selects the group; with none taken
// nothing is selected.
void waehle_gemeinsam(Objektliste* L, const std::function<bool(Objekt*)>& nimmt);
