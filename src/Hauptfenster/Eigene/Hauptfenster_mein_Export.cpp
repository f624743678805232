// The tools' states of the main window and the rows of the export commands,
// whose handlers are Exportbefehle.
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Befehle/Exportbefehle.h"
#include "Anzeigeseite/Familie.h"
#include "Basis/uebersetzt.h"
#include <wx/toolbar.h>

void Hauptfenster_mein::enable_Werkzeug(int werkzeug, bool an)
{
    if (m_toolBar->FindById(werkzeug))
        m_toolBar->EnableTool(werkzeug, an);
}

void Hauptfenster_mein::set_Werkzeug_an(int werkzeug, bool an)
{
    if (m_toolBar->FindById(werkzeug))
        m_toolBar->ToggleTool(werkzeug, an);
}

// ---- the export commands ----
// Their menu items and tools follow the families' export states (enable_export);
// the menu items are offered with every open project.

// ---- the export commands ----
// Their menu items and tools follow the families' export states (enable_export);
// the menu items are offered with every open project.
namespace {
const Aktion_Eintrag exportbefehle[] = {
    Aktion_Eintrag(Aktion("export", 1050)
                       .text(wxTRANSLATE("Exportieren"))
                       .frei(Freigabe::EXPORT, Freigabe::KEINE)
                       .als(Befehlsart::UNTERMENUE)),
    Aktion_Eintrag(Aktion("export.alle", Familie::EXPORT_ALLE)
                       .text(wxTRANSLATE("alle Geräte"))
                       .tipp({{wxTRANSLATE("Exportieren"), wxTRANSLATE("alle Geräte")}})
                       .bild("tool_export")
                       .frei(Freigabe::EXPORT, Freigabe::EXPORT)
                       .handler(&Exportbefehle::exportieren)),
};
// Each family's own export commands, from the family table; a command without
// a tool picture is offered in the menu only, one with a setting only while the
// setting is "1".
const Aktion_Quelle_Eintrag familienexporte([](std::vector<Aktion>& aktionen) {
    for (const Familie* f : Familie::alle())
        for (const Exportbefehl& b : f->export_befehle) {
            std::vector<const char*> tipp = {wxTRANSLATE("Exportieren")};
            tipp.insert(tipp.end(), b.menuetext.begin(), b.menuetext.end());
            aktionen.push_back(Aktion("export." + std::to_string(b.id), b.id)
                                   .text(Aktionstext(b.menuetext))
                                   .tipp(Aktionstext(tipp))
                                   .bild(b.werkzeugbild)
                                   .nur_mit(b.einstellung)
                                   .frei(Freigabe::EXPORT, b.werkzeugbild ? Freigabe::EXPORT : Freigabe::KEINE)
                                   .handler(&Exportbefehle::exportieren));
        }
});
}
