#pragma once
// The object factory: one table from the stored class name ("Objekt_Typ") to
// a constructor. Every object class adds its row where the class is defined,
// with a static Objektfabrik_Eintrag; the table's code never changes for a new
// class.
#include <wx/string.h>
#include <set>
#include <vector>

class wxXmlNode;
class Objekt;
class Objekt_Ladekontext;

// Makes a new default object for an element. The element is passed so that a
// row can pick a class by further attributes (a picture of "Type" 6 is a
// rectangle). May return null.
using Objekt_Konstruktor = Objekt* (*)(const wxXmlNode* element);

class Objektfabrik_Eintrag
{
public:
    // A null constructor marks a stored name that knowingly creates nothing
    // (placeholders and tree-only items); such elements are not reported.
    Objektfabrik_Eintrag(const char* objekt_typ, Objekt_Konstruktor konstruktor);
};

// The object of the element's "Objekt_Typ", which then reads the element
// itself (path, flag and context go to its load_xml). Null for a null element
// and for a missing, empty or unknown name; unknown names are noted in the
// running Unbekannte_Objekttypen, if any. The caller owns the result.
Objekt* create_Objekt_from_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag,
                               Objekt_Ladekontext* kontext);

// The names that create an object, sorted.
std::vector<wxString> get_registrierte_Objekttypen();

// Collects the unknown "Objekt_Typ" names met while it lives and reports them
// in one warning when the outermost one ends (one report per load, however
// many pages and groups it reads).
class Unbekannte_Objekttypen
{
public:
    Unbekannte_Objekttypen();
    ~Unbekannte_Objekttypen();
    Unbekannte_Objekttypen(const Unbekannte_Objekttypen&) = delete;
    Unbekannte_Objekttypen& operator=(const Unbekannte_Objekttypen&) = delete;
    const std::set<wxString>& get_Namen() const;
    // The warning text for a set of names (empty when there are none).
    static wxString Meldung(const std::set<wxString>& namen);
};
