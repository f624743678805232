// The controller-display family (Morsk pages) as far as it exists before its
// page class: the counter, the new-page presets and the project's display
// format, the context menu of its pages, the link permission check and the
// old files its two export commands remove (1003 the page file, 1004 the
// setup-wizard file). When Morsk_Seite arrives, this row moves beside it and
// gains the page class, the export folder "Morsk" and the exporter (README:
// "Adding a device family").
#include "Anzeigeseite/Familie.h"

namespace {

Familie morsk()
{
    Familie f;
    f.nummer = 3;
    f.name = "Morsk";
    f.baum = 3;
    f.gezaehlt = true;
    f.folgt_Projektformat = true;
    f.prueft_Linkberechtigung = true;
    f.breite = 430;
    f.hoehe = 242;
    f.transparent = true;
    f.format_breite = 480;
    f.format_hoehe = 272;
    f.sperrmenue = Familie::Sperrmenue::stufen;
    f.linkliste = Familie::ALLE_LINKS;
    f.reihenfolge = 3;
    f.export_befehle = {{1003, {{"Morsk", "*.qzf"}}, "tool_export_Morsk"}, {1004, {{"Morsk", "*.qzw"}}}};
    return f;
}

const Familien_Eintrag eintrag(morsk());

}  // namespace
