// The web-monitoring page is edited with the web pages' editor.
#include "Anzeigeseite/Fenster/Webseiteneditor.h"
#include "Anzeigeseite/Familien_Id.h"
#include "Familien/Oriel/Oriel_Mon_Seite.h"

namespace {
const Seiteneditor_Eintrag oriel_editor(familien::ORIEL, [](Anzeigeseite& s) -> std::unique_ptr<Seiteneditor> {
    if (auto* seite = dynamic_cast<Oriel_Mon_Seite*>(&s))
        return std::make_unique<Webseiteneditor>(*seite);
    return std::make_unique<Seiteneditor>(s);
});
}
