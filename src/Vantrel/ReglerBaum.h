#pragma once
#include <wx/string.h>
#include "Katalog/Katalogitem.h"
#include <cstddef>
#include <initializer_list>
#include <deque>

class DatDatei;

// What the function model hands to a device tree for one item: the prototype object
// that the tree builds for its family (a value object, a button, or the data file's
// own item).
struct Wert_Vorlage
{
    enum Art { WERT, KNOPF, DATEI };
    Art art = WERT;
    int baum = 0;            // index of the device tree it is built for
    int knopfart = 0;        // buttons: the kind handed to the button's constructor
    int can_knoten = 0;
    int can_index = 0;
    int can_subindex = 0;
    int dat_numb = 0;
    int fkt_id = -1;
    int fkt_typ = -1;
    int dev_id = 0;
    int sperre = 0;          // lock level: 0 settable, 10 fixed
    wxString bezeichnung;    // designation
    wxString kurzbezeichnung;
    wxString text;           // sample or button text
    wxString text2;          // button: second (active-state) text
    const DatDatei* datei = nullptr;  // DATEI items
    wxString pfad;                     // DATEI items: the data file's full path
};

// The function model's view of one device tree, its items named by the handles
// of the tree's catalogue. The tree subsystem implements it over the catalogue
// and builds the real prototype objects from Wert_Vorlage.
class ReglerBaum
{
public:
    virtual ~ReglerBaum() = default;
    // True for the trees that take function items.
    virtual bool takes_Funktionen() const = 0;
    // The sample text a value item of this tree carries until the page gives it one;
    // empty for the trees whose values show no sample.
    virtual wxString Platzhaltertext() const { return {}; }
    virtual Katalogitem get_Root() const = 0;
    // Appends an item (the image for both states); a null prototype adds no item data.
    virtual Katalogitem append_Item(const Katalogitem& eltern, const wxString& text, int bild, bool fett,
                                    const Wert_Vorlage* vorlage) = 0;
    virtual bool has_Children(const Katalogitem& item) const = 0;
    virtual void delete_Item(const Katalogitem& item) = 0;
};

// One value per device tree, by tree index, for as many trees as the program
// has: a place past the last one written reads as empty (no tree, no item) and
// comes into being when written, so a family without a tree needs no place and
// the count of trees is nowhere fixed.
template <class T>
class Baumfeld
{
public:
    Baumfeld() = default;
    Baumfeld(std::initializer_list<T> w) : werte(w) {}
    explicit Baumfeld(size_t anzahl) : werte(anzahl) {}

    // The places written so far (the trees of the run: its last tree's index + 1).
    int size() const { return int(werte.size()); }
    const T& operator[](size_t i) const { return i < werte.size() ? werte[i] : leer(); }
    T& operator[](size_t i)
    {
        if (i >= werte.size())
            werte.resize(i + 1);
        return werte[i];
    }
    auto begin() const { return werte.begin(); }
    auto end() const { return werte.end(); }

private:
    static const T& leer()
    {
        static const T l{};
        return l;
    }
    // A deque: a place written keeps its address while later places come.
    std::deque<T> werte;
};
