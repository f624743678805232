// The text-page family (TextFo pages) as far as it exists before its page
// class: the counter, the new-page presets, the context menu of its pages and
// the old files its export command removes (in "TextFo"; the text-page file
// itself will go to "tfo"). When TextFo_Seite arrives, this row moves beside
// it and gains the page class, the export folder and the exporter (README:
// "Adding a device family").
#include "Anzeigeseite/Familie.h"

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
    return f;
}

const Familien_Eintrag eintrag(textfo());

}  // namespace
