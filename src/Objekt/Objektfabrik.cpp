#include "Objekt/Objektfabrik.h"
#include "Objekt/Objekt.h"
#include "Objekt/uebersetzt.h"
#include "Verwaltung/Meldungsbox.h"
#include <wx/debug.h>
#include <wx/log.h>
#include <wx/xml/xml.h>
#include <map>

namespace {

// Function-local so that rows registered from other files' static
// initialisers never meet an unconstructed table.
std::map<wxString, Objekt_Konstruktor>& tabelle()
{
    static std::map<wxString, Objekt_Konstruktor> t;
    return t;
}

int offene_Sammler = 0;
std::set<wxString>& gesammelt()
{
    static std::set<wxString> s;
    return s;
}

}

Objektfabrik_Eintrag::Objektfabrik_Eintrag(const char* objekt_typ, Objekt_Konstruktor konstruktor)
{
    const bool neu = tabelle().emplace(wxString::FromUTF8(objekt_typ), konstruktor).second;
    wxASSERT_MSG(neu, "Objekt_Typ registered twice");
    (void)neu;
}

Objekt* create_Objekt_from_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag,
                               Objekt_Ladekontext* kontext)
{
    if (!element)
        return nullptr;
    const wxString typ = element->GetAttribute("Objekt_Typ", wxString());
    const auto it = tabelle().find(typ);
    if (it == tabelle().end()) {
        if (offene_Sammler > 0)
            gesammelt().insert(typ);
        return nullptr;
    }
    if (!it->second)
        return nullptr;
    Objekt* obj = it->second(element);
    if (obj)
        obj->load_xml(element, wxString(basis_pfad), flag, kontext);
    return obj;
}

std::vector<wxString> get_registrierte_Objekttypen()
{
    std::vector<wxString> namen;
    for (const auto& row : tabelle())
        if (row.second)
            namen.push_back(row.first);
    return namen;
}

Unbekannte_Objekttypen::Unbekannte_Objekttypen()
{
    if (offene_Sammler++ == 0)
        gesammelt().clear();
}

Unbekannte_Objekttypen::~Unbekannte_Objekttypen()
{
    if (--offene_Sammler > 0)
        return;
    const wxString text = Meldung(gesammelt());
    gesammelt().clear();
    if (!text.empty())
        zeige_Meldung(text, Meldungstitel("3.006"), wxOK | wxICON_WARNING);
}

const std::set<wxString>& Unbekannte_Objekttypen::get_Namen() const
{
    return gesammelt();
}

wxString Unbekannte_Objekttypen::Meldung(const std::set<wxString>& namen)
{
    if (namen.empty())
        return wxString();
    wxString liste;
    for (const wxString& n : namen) {
        if (!liste.empty())
            liste += ", ";
        liste += n.empty() ? wxString("\"\"") : "\"" + n + "\"";
    }
    return uebersetzt("Objekte unbekannter Art wurden beim Laden übergangen: ") + liste;
}
