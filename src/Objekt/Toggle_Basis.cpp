#include "Objekt/Toggle_Basis.h"
#include "Objekt/Objekt_xml.h"
#include <wx/xml/xml.h>
#include <algorithm>

void Toggle_Basis::scatter_all(Objektpuffer& buffer)
{
    scatter(buffer);
}

void Toggle_Basis::scatter(Objektpuffer& buffer)
{
    scatter_value(buffer, typ);
    scatter_value(buffer, anz);
    scatter_value(buffer, preview);
    scatter_string(buffer, can_bez);
}

void Toggle_Basis::gather(const Objektpuffer& buffer, size_t& cursor)
{
    gather_value(buffer, typ, cursor);
    gather_value(buffer, anz, cursor);
    gather_value(buffer, preview, cursor);
    gather_string(buffer, can_bez, cursor);
    clamp_anz_preview();
}

void Toggle_Basis::save_xml(wxXmlNode* element, bool, const wxString&, Vorlagendaten*)
{
    add_xml_int(element, "anz", anz);
    add_xml_int(element, "typ", typ);
    add_xml_int(element, "preview", preview);
    element->AddAttribute("can_bez", can_bez);
}

void Toggle_Basis::load_xml(wxXmlNode* element, const wxString&, bool, Objekt_Ladekontext*)
{
    read_xml_int(element, "anz", anz);
    read_xml_int(element, "typ", typ);
    read_xml_int(element, "preview", preview);
    read_xml_string(element, "can_bez", can_bez);
    clamp_anz_preview();
}

void Toggle_Basis::clamp_anz_preview()
{
    anz = std::clamp<int32_t>(anz, 2, MAX_EINTRAEGE);
    preview = std::clamp<int32_t>(preview, 0, MAX_EINTRAEGE - 1);
}
