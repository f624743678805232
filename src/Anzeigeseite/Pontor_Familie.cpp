// The interface-device family (Pontor pages) as far as it exists before its
// page class: the counter, the new-page presets, the context menu of its pages
// and the old files its export command removes. When Pontor_Seite arrives,
// this row moves beside it and gains the page class, the export folder
// "Pontor" and the exporter (README: "Adding a device family").
#include "Anzeigeseite/Familie.h"
#include "Objekt/Link_Basis.h"

namespace {

Familie pontor()
{
    Familie f;
    f.nummer = 2;
    f.name = "Pontor";
    f.baum = 2;
    f.gezaehlt = true;
    f.speichertext = Familie::Speichertext::Seitenname;
    f.groesse_waehlbar = true;
    f.sperrmenue = Familie::Sperrmenue::benutzer;
    f.linkliste = Link_Basis::PONTOR_LINK;
    f.linkliste_aktualisiert = true;
    f.seitendialog = Familie::Seitendialog::Eigenschaften;
    f.reihenfolge = 1;
    f.export_befehle = {{1002, {{"Pontor", "*.*"}}, "tool_export_Pontor"}};
    return f;
}

const Familien_Eintrag eintrag(pontor());

}  // namespace
