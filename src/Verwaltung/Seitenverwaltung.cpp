#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/Hauptfensterdienste.h"
#include <wx/intl.h>
#include <wx/xml/xml.h>

Seitenverwaltung::Seitenverwaltung(wxWindow* seitenfenster, void*, Projekt* projekt, Hauptfensterdienste* hauptfenster)
    : Seitenfenster(seitenfenster), eigenes_Projekt(projekt), Hauptfenster(hauptfenster)
{
}

Seitenverwaltung::~Seitenverwaltung() = default;

int Seitenverwaltung::get_new_Seiten_ID()
{
    letzte_ID += 1;
    return letzte_ID;
}

void Seitenverwaltung::update_export_tools()
{
    if (!Hauptfenster)
        return;
    Hauptfenster->enable_export(Anzahl_Lirvo != 0, 0);
    Hauptfenster->enable_export(Anzahl_Pontor != 0, 2);
    Hauptfenster->enable_export(Anzahl_Morsk != 0, 3);
    Hauptfenster->enable_export(Anzahl_TextFo != 0, 4);
}

void Seitenverwaltung::save_xml(const wxString&, wxXmlNode*, const wxString&, wxProgressDialog*, GlobaleEinstellungen*)
{
}

void Seitenverwaltung::add_Seite_from_xml(wxXmlNode* element, const wxString&, int, const wxString&, wxProgressDialog*,
                                          int, GlobaleEinstellungen*)
{
    wxString typ;
    if (!element->GetAttribute("Typ", &typ))
        throw wxString(_("Ungültiges xml File"));
    throw wxString(_("Ungültiger Seiten Typ"));
}
