#pragma once
#include "Basis/XmlKnoten.h"
#include "Basis/XmlZiel.h"
// The object factory: one table from the stored class name ("Objekt_Typ") to
// a constructor. Every object class adds its row where the class is defined:
// a page object class with its drag row in one line (Objektklasse, next to
// the drag formats), a name without a drag format with a static
// Objektfabrik_Eintrag. The table's code never changes for a new class.
#include "Objekt/Objekt.h"
#include <wx/string.h>
#include <set>
#include <vector>

class wxXmlNode;
class Objekt;
class Objekt_Ladekontext;

// Makes a new default object for an element. The element is passed so that a
// row can pick a class by further attributes (a picture of "Type" 6 is a
// rectangle). May return null.
using Objekt_Konstruktor = Objekt* (*)(XmlKnoten element);

class Objektfabrik_Eintrag
{
public:
    // A null constructor marks a stored name that knowingly creates nothing
    // (placeholders and tree-only items); such elements are not reported.
    Objektfabrik_Eintrag(const char* objekt_typ, Objekt_Konstruktor konstruktor);
};

// The object of the element's "Objekt_Typ", which then reads the element
// itself (path, flag and context go to its load_xml). Null for a null element,
// for the names that knowingly create nothing, and for a missing, empty or
// unknown name; unknown names are noted in the running Unbekannte_Objekttypen,
// if any. While one that keeps them runs, an element of a name no class has
// becomes a Fremdobjekt instead of null. The caller owns the result.
Objekt* create_Objekt_from_xml(XmlKnoten element, const wxString& basis_pfad, bool flag,
                               Objekt_Ladekontext* kontext);

// The names that create an object, sorted.
std::vector<wxString> get_registrierte_Objekttypen();

// Collects the unknown "Objekt_Typ" names met while it lives and reports them
// in one warning when the outermost one ends (one report per load, however
// many pages and groups it reads). With `behalten` (a page being loaded from
// the project file) such elements are kept as Fremdobjekt, for as long as it
// lives, and reported as kept.
class Unbekannte_Objekttypen
{
public:
    explicit Unbekannte_Objekttypen(bool behalten = false);
    ~Unbekannte_Objekttypen();
    Unbekannte_Objekttypen(const Unbekannte_Objekttypen&) = delete;
    Unbekannte_Objekttypen& operator=(const Unbekannte_Objekttypen&) = delete;
    // The names skipped so far, and those kept.
    const std::set<wxString>& get_Namen() const;
    const std::set<wxString>& get_behaltene_Namen() const;
    // The warning text for a set of skipped names, and for kept ones (empty
    // when there are none).
    static wxString Meldung(const std::set<wxString>& namen);
    static wxString Meldung_behalten(const std::set<wxString>& namen);

private:
    bool behaltend;
};

// An element of the project file whose "Objekt_Typ" no class of this program
// has (a newer program's object, say). It keeps the element as it was read and
// writes it back unchanged, in its place among the page's or group's objects;
// on the page it is invisible and cannot be selected, and no export sees it.
// Of the element it reads only the edges, so that a group around it keeps its
// extent; its special type and name stay at their defaults.
class Fremdobjekt : public Objekt
{
public:
    explicit Fremdobjekt(XmlKnoten element);
    Fremdobjekt(const Fremdobjekt& other);
    Fremdobjekt& operator=(const Fremdobjekt&) = delete;
    ~Fremdobjekt() override;

    void set_Selectable(int flag) override;
    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    int hit_handles(int x, int y) override;
    bool hit_test(int x, int y) override;
    // Writes the kept attributes, in their order, and copies of the kept
    // children into the element; the element's own name is the caller's.
    void save_xml(XmlZiel element, bool top_level, const wxString& basis_pfad,
                  Vorlagendaten* vorlage) override;
    void load_xml(XmlKnoten element, const wxString& basis_pfad, bool flag,
                  Objekt_Ladekontext* kontext) override;
    Objekt* clone() override;
    int get_Position_mode() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;

    const wxXmlNode& get_Element() const { return *gelesen; }

private:
    wxXmlNode* gelesen;
};
