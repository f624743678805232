/*
 * Turns stored elements into page objects by way of a table from "Objekt_Typ" to constructor.
 * Objektfabrik_Eintrag fills two tables with the same rows, one keyed by wide string and one by
 * UTF-8 bytes; create_Objekt_from_xml looks in the one that fits the value, makes the object and
 * has it read the element. Names without a row go into sets that all running
 * Unbekannte_Objekttypen share, and the outermost of these reports them. Fremdobjekt carries an
 * unknown element through load and save.
 */
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objekt_xml.h"
#include "Basis/uebersetzt.h"
#include "Basis/Rueckfragen.h"
#include <wx/debug.h>
#include <wx/log.h>
#include <wx/xml/xml.h>
#include <functional>
#include <map>
#include <string>

namespace {

// Function-local so that rows registered from other files' static
// initialisers never meet an unconstructed table.
std::map<wxString, Objekt_Konstruktor>& tabelle_Objektfabrik()
{
    static std::map<wxString, Objekt_Konstruktor> t;
    return t;
}

// The same rows by the UTF-8 bytes of the name: an element read in place is
// looked up by its value where it lies, without a wide string made of it for
// every object.
std::map<std::string, Objekt_Konstruktor, std::less<>>& tabelle_UTF8()
{
    // std::less<> lets find compare the value's bytes directly, with no std::string key built for
    // the lookup.
    static std::map<std::string, Objekt_Konstruktor, std::less<>> t;
    return t;
}

// The row of a stored name; false when no row has it.
bool finde_Zeile(const XmlWert& typ, Objekt_Konstruktor& konstruktor)
{
    // True means only that the name has a row; the constructor handed out may still be null.
    if (typ.ist_UTF8()) {
        const auto it = tabelle_UTF8().find(typ.bytes());
        if (it == tabelle_UTF8().end())
            return false;
        konstruktor = it->second;
        return true;
    }
    const auto it = tabelle_Objektfabrik().find(typ.text());
    if (it == tabelle_Objektfabrik().end())
        return false;
    konstruktor = it->second;
    return true;
}

int offene_Sammler = 0;
int behaltende_Sammler = 0;
std::set<wxString>& gesammelt()
{
    static std::set<wxString> s;
    return s;
}
std::set<wxString>& behalten()
{
    static std::set<wxString> s;
    return s;
}

wxString Namensliste(const std::set<wxString>& namen)
{
    wxString liste;
    for (const wxString& n : namen) {
        if (!liste.empty())
            liste += ", ";
        // An empty name shows as a pair of quotes, so an element without a usable type still
        // appears in the warning: the names "" and "Foo" give "", "Foo".
        liste += n.empty() ? wxString("\"\"") : "\"" + n + "\"";
    }
    return liste;
}

}

Objektfabrik_Eintrag::Objektfabrik_Eintrag(const char* objekt_typ, Objekt_Konstruktor konstruktor)
{
    // emplace leaves an existing row alone, so after a duplicate name both tables still hold the
    // first constructor.
    const bool neu = tabelle_Objektfabrik().emplace(wxString::FromUTF8(objekt_typ), konstruktor).second;
    tabelle_UTF8().emplace(objekt_typ, konstruktor);
    wxASSERT_MSG(neu, "Objekt_Typ registered twice");
    (void)neu;
}

Objekt* create_Objekt_from_xml(XmlKnoten element, const wxString& basis_pfad, bool flag,
                               Objekt_Ladekontext* kontext)
{
    if (!element)
        return nullptr;
    // One walk along the element's attributes for the type, the class's
    // constructor and its fields.
    static const uint32_t objekt_typ = xml_namen::nummer("Objekt_Typ");
    const XmlLesung lesung(element);
    const XmlWert typ = lesung.wert(objekt_typ);
    Objekt_Konstruktor konstruktor = nullptr;
    if (!finde_Zeile(typ, konstruktor)) {
        // Keeping comes before skipping: a kept name enters only the kept set and is not reported
        // as skipped too.
        if (behaltende_Sammler > 0) {
            behalten().insert(typ.text());
            Objekt* fremd = new Fremdobjekt(element);
            fremd->load_xml(element, basis_pfad, flag, kontext);
            return fremd;
        }
        if (offene_Sammler > 0)
            gesammelt().insert(typ.text());
        return nullptr;
    }
    // A row with a null constructor is a known name, so it ends here without entering either set.
    if (!konstruktor)
        return nullptr;
    Objekt* obj = konstruktor(element);
    if (obj)
        obj->load_xml(element, basis_pfad, flag, kontext);
    return obj;
}

std::vector<wxString> get_registrierte_Objekttypen()
{
    std::vector<wxString> namen;
    for (const auto& row : tabelle_Objektfabrik())
        if (row.second)
            namen.push_back(row.first);
    return namen;
}

Unbekannte_Objekttypen::Unbekannte_Objekttypen(bool behalten_) : behaltend(behalten_)
{
    // Only the outermost collector starts with empty sets; a nested one adds to the names already
    // found. The keeping count is separate, so a keeping collector also covers plain ones nested
    // in it.
    if (offene_Sammler++ == 0) {
        gesammelt().clear();
        behalten().clear();
    }
    if (behaltend)
        ++behaltende_Sammler;
}

Unbekannte_Objekttypen::~Unbekannte_Objekttypen()
{
    if (behaltend)
        --behaltende_Sammler;
    if (--offene_Sammler > 0)
        return;
    // The texts are built before the sets are emptied, and both counters and sets are back at rest
    // before melde runs, so a collector started during the message begins afresh.
    wxString text = Meldung(gesammelt());
    const wxString kept = Meldung_behalten(behalten());
    if (!kept.empty())
        text += (text.empty() ? "" : "\n") + kept;
    gesammelt().clear();
    behalten().clear();
    if (!text.empty())
        melde(text, Meldungstitel("3.006"), wxOK | wxICON_WARNING);
}

const std::set<wxString>& Unbekannte_Objekttypen::get_Namen() const
{
    // This is the shared set: it includes names found under nested collectors and is emptied when
    // the outermost ends.
    return gesammelt();
}

const std::set<wxString>& Unbekannte_Objekttypen::get_behaltene_Namen() const
{
    return behalten();
}

wxString Unbekannte_Objekttypen::Meldung(const std::set<wxString>& namen)
{
    if (namen.empty())
        return wxString();
    return uebersetzt("Objekte unbekannter Art wurden beim Laden übergangen: ") + Namensliste(namen);
}

wxString Unbekannte_Objekttypen::Meldung_behalten(const std::set<wxString>& namen)
{
    if (namen.empty())
        return wxString();
    return uebersetzt("Objekte unbekannter Art wurden unverändert übernommen: ") + Namensliste(namen);
}

// ---------------------------------------------------------------- Fremdobjekt

Fremdobjekt::Fremdobjekt(XmlKnoten element) : gelesen(element.kopie())
{
    Selectable = 0;
}

// Copying the node copies its attributes and children too, so each Fremdobjekt deletes a tree of
// its own.
Fremdobjekt::Fremdobjekt(const Fremdobjekt& other) : Objekt(other), gelesen(new wxXmlNode(*other.gelesen))
{
}

Fremdobjekt::~Fremdobjekt()
{
    delete gelesen;
}

void Fremdobjekt::set_Selectable(int)
{
    // The argument is ignored, so no caller can make the object selectable.
    Selectable = 0;
}

void Fremdobjekt::draw(wxDC&, bool, bool, bool)
{
}

int Fremdobjekt::hit_handles(int, int)
{
    drag_mode = 0;
    return 0;
}

bool Fremdobjekt::hit_test(int, int)
{
    return false;
}

void Fremdobjekt::save_xml(XmlZiel element, bool, const wxString&, Vorlagendaten*)
{
    // Written from the kept element, not from the object's fields: edges changed since loading do
    // not reach the file.
    for (const wxXmlAttribute* a = gelesen->GetAttributes(); a; a = a->GetNext())
        element->AddAttribute(a->GetName(), a->GetValue());
    for (const wxXmlNode* c = gelesen->GetChildren(); c; c = c->GetNext())
        element.haenge_an(new wxXmlNode(*c));
}

void Fremdobjekt::load_xml(XmlKnoten element, const wxString&, bool, Objekt_Ladekontext*)
{
    // Only the edges: a special type or a name could make the page or an
    // export take the element for something it knows.
    read_xml_int(element, "x_l", x_l);
    read_xml_int(element, "y_o", y_o);
    read_xml_int(element, "x_r", x_r);
    read_xml_int(element, "y_u", y_u);
    begrenze_Kanten();
    // Taken after begrenze_Kanten, so the shown edges match the final ones, not the raw
    // attributes.
    shown_x_l = x_l;
    shown_x_r = x_r;
    Selectable = 0;
}

Objekt* Fremdobjekt::clone()
{
    return new Fremdobjekt(*this);
}

int Fremdobjekt::get_Position_mode()
{
    return -1;
}

bool Fremdobjekt::has_Menuepunkt(Menuepunkt)
{
    return false;
}
