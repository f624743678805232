#pragma once
#include "Basis/XmlKnoten.h"
#include "Basis/XmlZiel.h"
// Base class of every page object and of every prototype held by the object
// trees (hence client data, which a catalogue node holds). The fields are
// plain; the 35 virtual operations are how the page, the object list, the
// clipboard, the context menu, the exports and the translation memory handle
// any object.
#include <wx/clntdata.h>
#include <wx/colour.h>
#include <wx/string.h>
#include <cstdint>
#include <optional>
#include <vector>
#include "Objekt/Eigenschaftswert.h"
#include "Objekt/Objektpuffer.h"
#include "Objekt/Uebersetzbare_Felder.h"

class wxDC;
class Aenderung;
class wxXmlNode;
class Objektliste;
class Vorlagendaten;
class Objekt_Ladekontext;
class GlobaleEinstellungen;
class Text_Basis_Qztech;
class Text_Basis_Pontor;
struct UebersetzbarerText;
struct TextFoExportRecord;

// A coordinate on the 5-pixel grid that moves and drawing keep to with the grid
// on: integer division truncates toward zero, so -12 snaps to -10.
inline int32_t snap5(int32_t v)
{
    return v / 5 * 5;
}

// The entries of the page's context menu for an object, in the menu's order.
enum class Menuepunkt
{
    Selektierbar,
    Alle_selektierbar,
    Keine_selektierbar,
    Gruppieren,
    Gruppierung_aufheben,
    Gesperrt,
    // The lock levels of the controller's and the text pages' values.
    Stufe_veraenderbar,
    Stufe_Anwender,
    Stufe_Fachmann,
    Stufe_alle,
    // The interface device's user locks.
    Benutzer_veraenderbar,
    Benutzer_Anwender,
    Benutzer_alle,
    Vordergrund,
    Hintergrund,
    Kopieren,
    Einfuegen,
    Loeschen,
    // The picture commands.
    Bild_austauschen,
    Rechts_drehen,
    Links_drehen,
    Horizontal_spiegeln,
    Vertikal_spiegeln,
    Im_Baum_suchen,
    Dimensionen,
    Eigenschaften,
    Passwort,
    Rueckgaengig,
    Wiederherstellen,
    Link_zu
};

inline bool ist_Sperrstufe(Menuepunkt p)
{
    return p >= Menuepunkt::Stufe_veraenderbar && p <= Menuepunkt::Stufe_alle;
}
inline bool ist_Benutzersperre(Menuepunkt p)
{
    return p >= Menuepunkt::Benutzer_veraenderbar && p <= Menuepunkt::Benutzer_alle;
}
inline bool ist_Bildbefehl(Menuepunkt p)
{
    return p >= Menuepunkt::Bild_austauschen && p <= Menuepunkt::Vertikal_spiegeln;
}

class Objekt : public wxClientData
{
public:
    int32_t x_l = 0;
    int32_t y_o = 0;
    int32_t x_r = 0;
    int32_t y_u = 0;
    // Horizontal extent the object covered when last drawn.
    int32_t shown_x_l = 0;
    int32_t shown_x_r = 0;
    int32_t Sondertype = 0;
    wxString Bezeichnung;
    wxString simple_bez;
    // 0 changeable, 1 locked for the user, 2 for user and expert, 3 for all
    // users, 10 fixed.
    int32_t Sperre = 0;
    // Next object of the list this one is in; not owned.
    Objekt* next = nullptr;
    int32_t Selectable = 1;
    // 0 none, 2 move, 3..6 resize at the top-left, top-right, bottom-left,
    // bottom-right handle.
    int32_t drag_mode = 0;
    int32_t Reihenfolge = 0;
    bool drop_mark = false;
    int32_t saved_x_l = 0, saved_x_r = 0, saved_y_o = 0, saved_y_u = 0;
    // Byte length of the binary form, set only by the drag data object.
    int32_t Objektpuffer_Laenge = 0;

    Objekt() = default;
    Objekt(const Objekt&) = default;
    Objekt& operator=(const Objekt&) = default;
    // The rectangle constructor (Objekt_rect): edges, name and next pointer.
    Objekt(int32_t x_l, int32_t y_o, int32_t x_r, int32_t y_u, const wxString& Bezeichnung,
           Objekt* next);

    // ---- virtual operations, in slot order ----
    ~Objekt() override;
    virtual void set_Selectable(int flag);
    virtual void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster);
    virtual int hit_handles(int x, int y);
    virtual void save_Position();
    virtual void scatter_all(Objektpuffer& buffer);
    virtual void scatter(Objektpuffer& buffer);
    virtual void gather(const Objektpuffer& buffer, size_t& cursor);
    virtual bool hit_test(int x, int y);
    // A mouse press on an object with the usual handles: one of the four 8 x 8
    // corner squares (3 top left, 4 top right, 5 bottom left, 6 bottom right,
    // bounds inclusive, the first hit wins; only with `ecken`), else the body
    // (2) inside the shown rectangle, else nothing (0). Stores the
    // result as the drag mode, remembers the rectangle for the move or resize
    // that follows and returns it.
    int hit_Rechteckgriffe(int x, int y, bool ecken);
    virtual void save_xml(XmlZiel element, bool top_level, const wxString& basis_pfad,
                          Vorlagendaten* vorlage);
    virtual void load_xml(XmlKnoten element, const wxString& basis_pfad, bool flag,
                          Objekt_Ladekontext* kontext);
    virtual int get_left();
    virtual int get_right();
    virtual int get_top();
    virtual int get_bottom();
    virtual void move_by(int dx, int dy, bool snap);
    virtual void copy_to(Objekt*& tail);
    virtual void copy_to_grouped(Objekt*& tail);
    virtual Objekt* clone();
    virtual void set_rect(int x, int y, int width, int height);
    // -1 no position dialog, 0 move only, 1 all four edges, 2 through set_rect.
    virtual int get_Position_mode();
    // The position and size the dimensions dialog gave, taken over in the
    // object's position mode; one undo step at most and none when nothing
    // changed. Nothing for an object without a position mode.
    void uebernimm_Position(Objektliste* liste, int left, int top, int right, int bottom);
    // Whether the object offers the context-menu entry; the page adds its own
    // conditions (the family's lock menu, a link list) before showing it.
    virtual bool has_Menuepunkt(Menuepunkt punkt);
    // The object's translatable texts (see uebersetzbare_Felder); null when it has none.
    virtual std::vector<UebersetzbarerText>* get_translatable_texts();
    // Writes translations back into the fields that offered their texts; only
    // an object that handed over a list may get one back.
    virtual void set_translatable_texts(std::vector<UebersetzbarerText>* texte);
    // The text fields a class offers for translation with their longest
    // translations; none for the base.
    virtual Uebersetzbare_Felder uebersetzbare_Felder() { return {}; }
    virtual void fill_export_record(std::vector<TextFoExportRecord>& records,
                                    GlobaleEinstellungen* einstellungen);
    virtual wxString get_ObjVerz_Name();
    virtual wxString get_ObjVerz_ObjTypStr();
    virtual wxString get_ObjVerz_ObjInfoStr();
    virtual bool has_Editable_ObjVerz_Name();
    virtual int get_ObjVerz_NameLength();
    virtual void set_ObjVerz_Name(const wxString& name);
    // A stored field as a property, by its XML name, as the class's
    // composition describes it: its value, none when the class describes no
    // such field. The property dialogs bind their controls to these names.
    virtual std::optional<Eigenschaftswert> Eigenschaft(const char* name) const;
    // Sets the field to the value, brought into its kind and range; false
    // when there is no such field or the value is of another kind. Changes
    // through a command go through setze_Eigenschaft(Aenderung&, ...).
    virtual bool setze_Eigenschaft(const char* name, const Eigenschaftswert& wert);
    // The same as one command's change: when the value differs from the
    // field's, the change is told first (its first telling files the step).
    // Returns whether the field changed; false also for a name the class does
    // not describe and a value of another kind.
    bool aendere_Eigenschaft(Aenderung& aenderung, const char* name, Eigenschaftswert wert);

    // ---- plain operations ----
    static Objekt* create_from_binary(const Objektpuffer& buffer);
    void update_Sperre_from(const Objekt& other);
    // Name box drawn while Shift is held (not with Alt or the grid); true when drawn.
    bool draw_Bezeichnung(wxDC& dc, bool selected, bool shift, bool alt_oder_raster);
    // Frame with a position readout; true when drawn.
    bool draw_selection_frame(wxDC& dc, bool highlight, bool rahmen1, bool rahmen2);
    // After reading: the left and upper edges within max_Koordinate, the
    // extent within max_Ausdehnung (Feldliste.h), whatever the file held.
    void begrenze_Kanten();

    // Undoable setters for property dialogs: when the value changes, the
    // dialog's change is told before (its first telling files the one undo
    // step of the dialog), then the value is assigned. Return whether it changed.
    static bool set_undoable_int(Aenderung& aenderung, int32_t& feld, int32_t wert);
    static bool set_undoable_uint(Aenderung& aenderung, uint32_t& feld, uint32_t wert);
    static bool set_undoable_string(Aenderung& aenderung, wxString& feld, const wxString& wert);
    static bool set_undoable_colour(Aenderung& aenderung, wxColour& feld, const wxColour& wert);
    static bool set_undoable_Text_Basis_Qztech(Aenderung& aenderung, Text_Basis_Qztech& feld,
                                               const Text_Basis_Qztech& wert);
    static bool set_undoable_Text_Basis_Pontor(Aenderung& aenderung, Text_Basis_Pontor& feld,
                                               const Text_Basis_Pontor& wert);
    // Tells the change before a value changes (Aenderung::vorher).
    static void vor_Aenderung(Aenderung& aenderung);
    // The link part compares and copies its target page `Ziel` and path `Pfad`.
    template <class Link>
    static bool set_undoable_Link_Basis(Aenderung& aenderung, Link& feld, const Link& wert)
    {
        if (feld.Ziel == wert.Ziel && feld.Pfad == wert.Pfad)
            return false;
        vor_Aenderung(aenderung);
        feld.Ziel = wert.Ziel;
        feld.Pfad = wert.Pfad;
        return true;
    }

    // ---- accessors ----
    int32_t get_x_l() const { return x_l; }
    void set_x_l(int32_t v) { x_l = v; }
    int32_t get_y_o() const { return y_o; }
    void set_y_o(int32_t v) { y_o = v; }
    int32_t get_x_r() const { return x_r; }
    void set_x_r(int32_t v) { x_r = v; }
    int32_t get_y_u() const { return y_u; }
    void set_y_u(int32_t v) { y_u = v; }
    int32_t get_shown_x_l() const { return shown_x_l; }
    void set_shown_x_l(int32_t v) { shown_x_l = v; }
    int32_t get_shown_x_r() const { return shown_x_r; }
    void set_shown_x_r(int32_t v) { shown_x_r = v; }
    int32_t get_Sondertype() const { return Sondertype; }
    void set_Sondertype(int32_t v) { Sondertype = v; }
    wxString get_Bezeichnung() const { return Bezeichnung; }
    void set_Bezeichnung(const wxString& v) { Bezeichnung = v; }
    int32_t get_Selectable() const { return Selectable; }
    Objekt* get_next() const { return next; }
    void set_next(Objekt* n) { next = n; }
    int32_t get_drag_mode() const { return drag_mode; }
    void set_drag_mode(int32_t v) { drag_mode = v; }
    int32_t get_Reihenfolge() const { return Reihenfolge; }
    void set_Reihenfolge(int32_t v) { Reihenfolge = v; }
    bool get_drop_mark() const { return drop_mark; }
    void set_drop_mark(bool v) { drop_mark = v; }
    int32_t get_Objektpuffer_Laenge() const { return Objektpuffer_Laenge; }
    void set_Objektpuffer_Laenge(int32_t v) { Objektpuffer_Laenge = v; }
};
