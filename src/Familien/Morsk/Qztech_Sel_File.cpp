/*
 * Defines how the setup wizard's file selector is stored, drawn and presented to its dialog. It
 * builds on the controller text and adds four integers, which one field table names for the
 * composition. The dialog receives list positions instead of the stored numbers.
 */
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Zusammensetzung.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Objektfabrik.h"
#include <wx/xml/xml.h>

namespace {
const Feld<Qztech_Sel_File> auswahl_felder[] = {
    {"filetyp", &Qztech_Sel_File::filetyp},
    {"lang_dep", &Qztech_Sel_File::lang_dep},
    {"nodeMode", &Qztech_Sel_File::nodeMode},
    {"selectedNode", &Qztech_Sel_File::selectedNode},
};
const Feldliste<Qztech_Sel_File> auswahl_liste(auswahl_felder);

}  // namespace

// The text part's XML and binary forms are the controller text's own.
const Zusammensetzung<Qztech_Sel_File> Qztech_Sel_File::zusammensetzung(
    Objektklasse<Qztech_Sel_File>("Qztech_Sel_File", Dragnummer(26)),
    {
        Teil<Qztech_Sel_File>::Basis<CAN_Qztech_Text>(Ablage::nur_XML),
        Teil<Qztech_Sel_File>::nur_Puffer(
            [](Objektpuffer& b, Qztech_Sel_File& k) { k.CAN_Qztech_Text::scatter_all(b); },
            [](const Objektpuffer& b, Qztech_Sel_File& k, size_t& c) { k.gather_Textteil(b, c); }),
        Teil<Qztech_Sel_File>(auswahl_liste).eigen(),
    });

ZUSAMMENSETZUNG_KLASSE_FORMEN(Qztech_Sel_File)

Qztech_Sel_File::Qztech_Sel_File(int typ) : filetyp(typ)
{
    // A kind other than 0 and 1 keeps the name set by the base class, and the text follows it.
    if (typ == 0)
        Bezeichnung = uebersetzt("Funktionsdaten auswählen");
    else if (typ == 1)
        Bezeichnung = uebersetzt("Funktionsübersicht auswählen");
    Text = Bezeichnung;
}

void Qztech_Sel_File::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    draw_Text(dc);
    draw_Rahmen(dc, selected, shift, alt_oder_raster, alt_oder_raster && !shift);
}

Dateiauswahlwerte Qztech_Sel_File::get_Auswahlwerte() const
{
    Dateiauswahlwerte w;
    w.format = get_Format();
    w.lang_dep = lang_dep;
    // The mode is its own list position: 0 to 2 are passed on, while 3 leaves the entry at -1.
    if (nodeMode >= 0 && nodeMode < 3)
        w.nodeMode_Eintrag = nodeMode;
    // Nodes count from 1 but list items from 0, so node 1 gives entry 0 and node 62 gives entry
    // 61; 0 or 63 leaves -1.
    if (selectedNode >= 1 && selectedNode <= 62)
        w.selectedNode_Eintrag = selectedNode - 1;
    return w;
}

