#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Objekt/Zusammensetzung.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/MyMorsk_canobj_prop.h"
#include <wx/choice.h>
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

using K = Qztech_Sel_File;
}  // namespace

// The text part's XML and binary forms are the controller text's own.
const Zusammensetzung<K>
    K::zusammensetzung(Objektklasse<K>("Qztech_Sel_File", 26, "Qztech_Sel_File"),
                       {
                           Teil<K>::Basis<CAN_Qztech_Text>(Ablage::nur_XML),
                           Teil<K>::nur_Puffer([](Objektpuffer& b, K& k) { k.CAN_Qztech_Text::scatter_all(b); },
                                               [](const Objektpuffer& b, K& k, size_t& c) { k.gather_Textteil(b, c); }),
                           Teil<K>(auswahl_liste).eigen(),
                       });

ZUSAMMENSETZUNG_KLASSE_FORMEN(Qztech_Sel_File)

Qztech_Sel_File::Qztech_Sel_File(int typ) : filetyp(typ)
{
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

void Qztech_Sel_File::edit_properties(Objektliste* liste)
{
    MyMorsk_canobj_prop dlg(nullptr);
    dlg.set_dialog_mode(filetyp == 0 ? 3 : 2);
    fuelle_Format(dlg);
    dlg.set_lang_dep(lang_dep);
    if (nodeMode >= 0 && nodeMode < 3)
        dlg.choice_nodeMode->SetSelection(nodeMode);
    dlg.update_node_enable();
    if (selectedNode >= 1 && selectedNode <= 62)
        dlg.choice_selectedNode->SetSelection(selectedNode - 1);
    if (dlg.ShowModal() != wxID_OK)
        return;
    bool erste = false;
    uebernimm_Format(liste, dlg, erste);
    // A flag other than 0 and 1 stays while the box shows it.
    if ((lang_dep == 1) != dlg.get_lang_dep())
        set_undoable_int(liste, lang_dep, dlg.get_lang_dep() ? 1 : 0, erste);
    // Out-of-range stored values show no item and stay.
    if (nodeMode >= 0 && nodeMode < 3)
        set_undoable_int(liste, nodeMode, dlg.choice_nodeMode->GetSelection(), erste);
    if (selectedNode >= 1 && selectedNode <= 62)
        set_undoable_int(liste, selectedNode, dlg.choice_selectedNode->GetSelection() + 1, erste);
    set_Schrift(liste, dlg.get_font_size(), erste);
}
