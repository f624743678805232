#pragma once
// What the import of the current controller generation's function data asks of
// a family's tree: the objects of its own classes for the values, designations,
// parameters and switches of a data file. A family's tree class implements it
// through Trees/Reglerdaten_Baum.h; the import runs over the trees that do, so
// it names no family.
#include <wx/string.h>
#include "Katalog/Katalogitem.h"

class Objekt;
class Gruppe_Obj;

// What every item of one import shares: the data file's node, device, number
// and name.
struct Reglerdaten_Stand
{
    int knoten = 0;
    int dev_id = 0;
    int dat_numb = -1;
    wxString voll;
};

// The designation value asked for under a function's item: the data file's
// share, the value's address, the prototype's name, the designation and its
// simple name, and the function with its kind.
struct Bezeichnungsanfrage
{
    const Reglerdaten_Stand& stand;
    int index;
    int subindex;
    const wxString& protoname;
    const wxString& bez;
    const wxString& simple;
    int fkt_id;
    int art;
};

class Reglerdaten_Ziel
{
public:
    virtual ~Reglerdaten_Ziel() = default;

    // The designation text of a function or device (the item "<bez>
    // Bezeichnung", image 2); null: the tree has no such item.
    virtual Objekt* Bezeichnungstext(const wxString& name, const wxString& bez) = 0;
    // The designation value (of `index`, the designation index) under a
    // function's item, image 5.
    virtual Objekt* Bezeichnungswert(const Bezeichnungsanfrage& a) = 0;
    // Appends the value items of a description line under `eltern`; the
    // prototype of its last value item (the tree's, not owned), or null.
    virtual Objekt* Wert_Items(const Reglerdaten_Stand& s, const wxString& zeile, const wxString& bez, int subindex,
                               const Katalogitem& eltern, bool flag) = 0;
    // Appends the parameter items of a line; `plaetze` (may be null) are the
    // function's five value groups of this tree.
    virtual void Parameter_Items(const Reglerdaten_Stand& s, const wxString& zeile, int subindex, const wxString& name,
                                 const Katalogitem& eltern, Gruppe_Obj** plaetze, int instanz, int fkt_id, int art) = 0;
    virtual void Schalter_Items(const Reglerdaten_Stand& s, const wxString& zeile, const wxString& text2, int subindex,
                                const wxString& name, const Katalogitem& eltern, Gruppe_Obj** plaetze, int typ,
                                int fkt_id, int art) = 0;
    // Gives a record's item the data its value and designation prototypes
    // make (either may be null).
    virtual void setze_Satz(const Katalogitem& item, Objekt* wert, Objekt* bezeichnung) = 0;

    // ---- the five value groups of a function ----
    // A new empty group with its label as first child; null: the tree
    // collects none.
    virtual Gruppe_Obj* Werteplatz() { return nullptr; }
    // Whether its groups decide which groups are offered (those with a value
    // besides the label); the tree of the lowest index that does decides.
    virtual bool Werteplatz_Massstab() const { return false; }
    // Names a group offered (its label).
    virtual void Werteplatz_benennen(Gruppe_Obj&, const wxString&) {}

    // ---- whole functions and devices ----
    // Whether it takes the page templates bound to a function.
    virtual bool nimmt_Seitenvorlagen() const { return false; }
    // Its own groups of a function, after the templates.
    virtual void Funktionsgruppen(const Reglerdaten_Stand&, const Katalogitem&, int, int, int) {}
    // Whether its device list says whether a device is new to the trees.
    virtual bool fuehrt_Geraeteliste() const { return false; }
    // Whether its root is opened once the inputs are in.
    virtual bool oeffnet_Wurzel() const { return false; }
};

// The label of a value group, at (10, 10), with `groesser` one pixel font
// larger than a text's default; a font description stays.
template <class Text>
Text* Werteplatz_Label(Text* t, bool groesser = true)
{
    t->set_Sondertype(100);
    t->save_Position();
    t->move_by(10, 10, false);
    if (groesser && t->has_font_number())
        t->set_font_number(t->get_pixel_font() + 3);
    return t;
}

// A new value group ("Gruppe", temporary kind 3) with `label` as its first child.
Gruppe_Obj* Werteplatz_mit(Objekt* label);
