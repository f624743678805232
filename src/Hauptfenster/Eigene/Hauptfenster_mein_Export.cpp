// The tools' states of the main window and the rows of the export commands,
// whose handlers are Exportbefehle.
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Befehle/Exportbefehle.h"
#include "Anzeigeseite/Familie.h"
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
namespace {
const Befehl_Eintrag exportbefehle[] = {
    {Befehl::EXPORTIEREN, nullptr, Freigabe::EXPORT, Freigabe::KEINE, -1, Befehlsart::UNTERMENUE},
    {Befehl::EXPORT_ALLE, &Exportbefehle::exportieren, Freigabe::EXPORT, Freigabe::EXPORT},
};
// Each family's own export commands, from the family table; a command without
// a tool picture is offered in the menu only.
const Befehl_Quelle_Eintrag familienexporte([](std::vector<Befehl_Zeile>& zeilen) {
    for (const Familie* f : Familie::alle())
        for (const Exportbefehl& b : f->export_befehle)
            zeilen.push_back({b.id, &Exportbefehle::exportieren, Freigabe::EXPORT,
                              b.werkzeugbild ? Freigabe::EXPORT : Freigabe::KEINE, -1, Befehlsart::BEFEHL});
});
}
