// The text-page family (TextFo pages) as far as it exists before its page
// class: the counter, the new-page presets, the context menu of its pages and
// the old files its export command removes (in "TextFo", while the text-page
// file goes to "tfo": older files there stay) and its exporter. When
// TextFo_Seite arrives, this row moves beside it and gains the page class
// (README: "Adding a device family").
#include "Anzeigeseite/Familie.h"
#include "Anzeigeseite/TextFo_Seitendatei.h"

namespace {

Familie textfo()
{
    Familie f;
    f.nummer = 4;
    f.name = "TextFo";
    f.baum = 4;
    f.gezaehlt = true;
    f.sperrmenue = Familie::Sperrmenue::stufen;
    f.linkliste = Familie::ALLE_LINKS;
    f.zeichenseite = true;
    f.reihenfolge = 4;
    f.export_befehle = {{1027, {{"TextFo", "*.tfo"}}, "tool_export_textfo"}};
    f.exportordner = "tfo";
    f.exporter = tfodatei::exportiere;
    return f;
}

const Familien_Eintrag eintrag(textfo());

}  // namespace
