#pragma once
// What a page does with drops, without the toolkit's drop target (the page
// window's target, Fenster/AnzeigeseiteDropTarget, hands the toolkit's calls
// here). While a prototype from an object tree is dragged over a page, the
// page marks the topmost page object that the dragged object would update
// (the page draws its frame red) and answers "move"; elsewhere it answers
// "copy". On release it either places the dragged object at the pointer or
// merges its bus value and names into the marked object, each with one undo
// step. Files dragged from the desktop become pictures when they are pictures;
// anything else goes to the application, which opens project files.
//
// What differs between the device families is data (Dropregeln): which
// classes never land on another object, the family's button, value and text
// classes, and the objects that take only a bus value. A family page creates
// its placing object with its rules in its constructor.
#include "Objekt/Ziehvorgang.h"
#include <wx/arrstr.h>
#include <wx/string.h>
#include <functional>
#include <memory>
#include <vector>
#include "registry/Registry.h"

class Seitenbedienung;
class Objekt;
class Pic_Obj;

// The answers of a drop, one for each of the toolkit's (the page window maps
// them one to one): nothing taken, a copy, a move, a link, a cancelled drop, an error.
enum class Dropergebnis
{
    Fehler,
    Keins,
    Kopie,
    Verschieben,
    Verweis,
    Abbruch
};

struct Dropregeln
{
    using Klassentest = std::function<bool(const Objekt*)>;

    // Dragged objects of these classes are always placed, never merged (groups
    // always are, whatever this says).
    Klassentest landet_nie;
    // The family's button (B), value (V) and text (T) classes.
    Klassentest ist_Button;
    Klassentest ist_Wert;
    Klassentest ist_Text;
    // Objects that show a value by name (value-dependent objects and the
    // value-change button). When set, a dragged button or value of the current
    // controller generation marks them and takes over only its bus value; a
    // placed one loses its bus address (node, index and subindex become 0).
    Klassentest ist_Wertziel;
    // Sets the name of the value a value target shows (can_bez of a
    // value-dependent object is set without it).
    std::function<void(Objekt* ziel, const wxString& name)> set_Wertname;
    // Copies the button type of a dropped button into the marked one.
    std::function<void(Objekt* ziel, const Objekt* quelle)> set_Button_Typ;
    // A bundle (group kind 5) moves its children to the drop point and becomes
    // a selection group.
    bool Buendel_an_Dropstelle = true;
    // A bundle goes through the page's group update like any dropped group.
    // Pages whose update fits a group to the page size leave bundles out:
    // they are laid out for the page already and lie at the drop point.
    bool Buendel_abgleichen = true;
    // Pictures load their image again at the drop point and take its size.
    bool Bilder_neu_laden = true;
    // Touch-display pictures: a Type 1 prototype becomes the up and down
    // button pair "Plus" and "Minus", a Type 4 prototype the message
    // indicator "Meldung", each 80 x 80 with the program's own picture.
    bool Touch_Bildtypen = false;
};

// Whether a device id belongs to the controllers whose values the value-target
// rule accepts (135 to 146 without 138 and 144).
bool is_Wertziel_Geraet(int dev_id);

// The value targets of the controller and interface-device pages: the
// value-dependent texts, pictures and link areas and the value-change button.
bool ist_Wertzielobjekt(const Objekt* o);
// The value-change button takes the dropped value's name as the name of the
// value it changes.
void set_Wertaenderung_Name(Objekt* ziel, const wxString& name);

// What a file drop hands to the application: the count of open modal dialogs,
// the names to queue (".xml" files are queued, others reported) and the
// request to open the queue.
class Dateiabgabe
{
public:
    virtual ~Dateiabgabe() = default;
    virtual int count_modal_Dialoge() = 0;
    virtual void add_dropped_files(const wxArrayString& namen) = 0;
    virtual void open_files() = 0;
    // A drop that goes to the application: the names are queued, then opened.
    void abgeben(const wxArrayString& namen)
    {
        add_dropped_files(namen);
        open_files();
    }
};

class Seitendrop
{
public:
    // ---- drag state of the process (one drag at a time) ----
    // The tree prototype being dragged; null while files are dragged (the
    // trees set it where the drag data lives).
    static inline Objekt*& dragged_Objekt = Ziehvorgang::gezogenes_Objekt;
    // Snapshot index of the marked object, -1 for none.
    static int marked_Ziel;
    // The mark came from the value-target rule.
    static bool marked_Ziel_Wert;

    Seitendrop(Seitenbedienung* seite, const Dropregeln& regeln);
    virtual ~Seitendrop();
    Seitendrop(const Seitendrop&) = delete;
    Seitendrop& operator=(const Seitendrop&) = delete;

    // A new placing object of the same kind for the same page.
    virtual std::unique_ptr<Seitendrop> clone() const;

    // x, y in window pixels; `def` is what the toolkit suggests.
    // A drag enters the page: the page's objects are taken as they lie now.
    Dropergebnis enter(int x, int y, Dropergebnis def);
    // The pointer moves over the page: the mark follows it.
    virtual Dropergebnis drag_over(int x, int y, Dropergebnis def);
    void leave();
    // A released drag whose data the toolkit has delivered: the dropped
    // object (owned; null when files were dragged) or the file names.
    Dropergebnis drop_Daten(int x, int y, Dropergebnis def, Objekt* obj, const wxArrayString& namen);

    // x and y in page pixels. False (and nothing done) while a modal dialog is
    // open; otherwise pictures are added, or, when none of the files is one,
    // all names go to the application.
    bool drop_Dateien(int x, int y, const wxArrayString& namen);
    // Adds every name that loads as a picture, top-left corner at (x, y), each
    // with an undo step; true when at least one was added.
    bool add_Bilder(int x, int y, const wxArrayString& namen);

    // One marking step for snapshot entry i at page point (x, y); sets
    // `geaendert` when a mark moved.
    void mark_Ziel(Objekt* obj, int x, int y, int i, bool wert_regel, bool& geaendert);

    // The application that receives dropped files; null restores the program's own.
    static void set_Dateiabgabe(Dateiabgabe* abgabe);
    // The receiver in use (the main window's drop target hands its files there too).
    static Dateiabgabe& get_Dateiabgabe();
    // The program's own receiver, which the application registers when it is
    // linked in (LirvoApp_Dateiabgabe); without one dropped files go nowhere.
    static void set_Programm_Dateiabgabe(Dateiabgabe& (*programm)());

    // A page pixel from a window pixel: divided by the zoom, toward zero.
    static int to_Seite(int fenster, double zoom) { return int(fenster / zoom); }

    Seitenbedienung* get_Seite() const { return seite; }
    const Dropregeln& get_Regeln() const { return regeln; }

protected:
    // Places or merges a dropped object (owned) at the page point.
    virtual Dropergebnis drop_Objekt(Objekt* obj, int px, int py);
    // Which rule lets the dragged object land on the page object: 0 none,
    // 1 a plain rule, 2 the value-target rule.
    int find_Regel(const Objekt* gezogen, const Objekt* ziel) const;
    // Places the dropped object (owned) at the page point.
    Dropergebnis place(Objekt* obj, int px, int py);
    // Merges the dropped object (owned) into the marked one at list index.
    Dropergebnis merge(Objekt* obj, Objekt* ziel, int index);
    void redraw_and_focus();
    void prepare_Touch_Bild(Pic_Obj* bild, int px, int py);

    Seitenbedienung* seite;
    Registry einstellungen;
    std::vector<Objekt*> snapshot;
    Dropregeln regeln;
};

// Text pages lay their lines out themselves: nothing is marked, nothing is
// placed at the pointer. A dropped group adds copies of its children (one undo
// step for all), any other object is added as a new line.
class TextFo_Seitendrop : public Seitendrop
{
public:
    explicit TextFo_Seitendrop(Seitenbedienung* seite);
    std::unique_ptr<Seitendrop> clone() const override;
    Dropergebnis drag_over(int x, int y, Dropergebnis def) override;

protected:
    Dropergebnis drop_Objekt(Objekt* obj, int px, int py) override;
};
