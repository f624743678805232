// The logger's pages as far as they exist before their page classes: the
// online schema (Onlineschema_Quendel, family 1 with the logger tree) and the
// web-monitoring page (Oriel_Mon_Seite, the base's family -1 without a tree).
// Neither is counted nor exported; a save names them in its progress. When a
// page class arrives, its row moves beside it and gains the page class
// (README: "Adding a device family").
#include "Anzeigeseite/Familie.h"

namespace {

Familie onlineschema()
{
    Familie f;
    f.nummer = 1;
    f.name = "Quendel";
    f.baum = 1;
    f.speichertext = Familie::Speichertext::Schema;
    f.seitenablage = false;
    return f;
}

Familie monitoring()
{
    Familie f;
    f.nummer = -1;
    f.name = "Oriel";
    f.speichertext = Familie::Speichertext::Schema;
    return f;
}

const Familien_Eintrag schema_eintrag(onlineschema());
const Familien_Eintrag monitoring_eintrag(monitoring());

}  // namespace
