/*
 * Writes and reads the entry lists of value-dependent objects and builds their names, export
 * attributes and text previews. Writing and reading leave the contents of an entry to callbacks
 * and handle only the list, the position and the threshold themselves.
 */
#include "Objekt/Toggle_Eintraege.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Objekt_xml.h"
#include <wx/dcmemory.h>
#include <wx/xml/xml.h>
#include <algorithm>

namespace toggle {

wxString Name(const wxString& label, const wxString& can_bez)
{
    return can_bez.empty() ? label : label + ": " + can_bez;
}

void save_Eintraege(XmlZiel element, const char* liste, const char* praefix, const Toggle_Basis& t, int anzahl,
                    const std::function<void(XmlZiel, int)>& eintrag,
                    const std::function<void(XmlZiel, int)>& vorher)
{
    XmlZiel knoten = element.neues_Element(liste);
    // The names are ASCII: made without the locale's converter.
    const wxString name = wxString::FromAscii(praefix);
    for (int i = 0; i < anzahl; ++i) {
        XmlZiel e = knoten.neues_Element(name + dezimal(i));
        // Runs before the entry's other writer, so that one can use what this callback has worked
        // out.
        if (vorher)
            vorher(e, i);
        add_xml_int(e, "value", t.values[i]);
        eintrag(e, i);
    }
}

namespace {
// Skips text and comment nodes between elements. Null gives null, which ends the loop over the
// entries.
XmlKnoten erstes_Element(XmlKnoten knoten)
{
    while (knoten && knoten->GetType() != wxXML_ELEMENT_NODE)
        knoten = knoten->GetNext();
    return knoten;
}
}  // namespace

void load_Eintraege(XmlKnoten element, Toggle_Basis& t, const std::function<void(XmlKnoten, int)>& eintrag)
{
    XmlKnoten liste = erstes_Element(element->GetChildren());
    if (!liste)
        return;
    // Counts elements only: the third element fills entry 2 even if it is called "Img_7".
    int i = 0;
    for (XmlKnoten e = erstes_Element(liste->GetChildren()); e && i < Toggle_Basis::MAX_EINTRAEGE;
         e = erstes_Element(e->GetNext()), ++i) {
        read_xml_int(e, "value", t.values[i]);
        eintrag(e, i);
    }
}

wxString Adresscode(const CAN_attributes& a)
{
    // The widths are minimums. Subindex 1, index 0x2000, node 5 and device 0 give "0120000500".
    return wxString::Format("%02X%04X%02X%02X", unsigned(a.can_subindex), unsigned(a.can_index),
                            unsigned(a.can_knoten), unsigned(a.dev_id));
}

wxString bis_Attribut(const Toggle_Basis& t, int i)
{
    // With three analog states, 0 and 1 carry their thresholds and state 2 is open upwards.
    if (t.typ == 0 && i < t.anz - 1 && i < Toggle_Basis::MAX_EINTRAEGE)
        return wxString::Format(" bis=\"%d\"", t.values[i]);
    if (t.typ == 1 && i == 0)
        return " bis=\"0\"";
    return wxString();
}

wxBitmap Textvorschau(uint32_t align, double scale, const std::function<void(wxDC&, int x)>& zeichne)
{
    wxBitmap bmp(250, 50);
    {
        // The block destroys the DC and so releases the bitmap before it is converted.
        wxMemoryDC dc(bmp);
        dc.SetPen(*wxWHITE_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(0, 0, 250, 50);
        zeichne(dc, align == 1 ? 240 : align == 2 ? 125 : 10);
    }
    const wxImage bild = bmp.ConvertToImage().Scale(int(250 * scale), int(50 * scale), wxIMAGE_QUALITY_BOX_AVERAGE);
    wxBitmap ergebnis(bild);
    // At scale 1.5 the bitmap has 375 x 75 pixels but still counts as 250 x 50 in the layout.
    ergebnis.SetScaleFactor(scale);
    return ergebnis;
}

}  // namespace toggle
