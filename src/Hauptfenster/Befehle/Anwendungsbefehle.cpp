#include "Hauptfenster/Befehle/Anwendungsbefehle.h"
#include "Hauptfenster/Befehle/Projektbefehle.h"
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Basis/Meldungsbox.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "registry/Registry.h"
#include <wx/menuitem.h>

namespace {
struct Sprache
{
    int id;
    const char* code;
    const char* nummer;
    const char* label;
};
const Sprache sprachen[] = {
    {Befehl::SPRACHE_DEUTSCH, "de", "1.011", "Deutsch (Program neu starten!!!)"},
    {Befehl::SPRACHE_ENGLISH, "en", "1.012", "English (restart application!!!)"},
    {Befehl::SPRACHE_FRANCAIS, "fr", "1.013", "French (restart application!!!)"},
    {Befehl::SPRACHE_ITALIANO, "it", "1.014", "Italian (restart application!!!)"},
    {Befehl::SPRACHE_ESPANOL, "es", "1.015", "Spanish (restart application!!!)"},
    {Befehl::SPRACHE_NEDERLANDS, "nl", "1.016", "Dutch (restart application!!!)"},
    {Befehl::SPRACHE_CESKY, "cs", "1.017", "Czech (restart application!!!)"},
    {Befehl::SPRACHE_MAGYAR, "hu", "1.070", "Hungarian (restart application!!!)"},
    {Befehl::SPRACHE_ROMANA, "ro", "1.072", "Romanian (restart application!!!)"},
};

}

namespace Anwendungsbefehle {

void quit(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    Projektverwaltung& projekte = *fenster.get_Projektverwaltung();
    fenster.stop_Format_Uebertragung();
    for (int i = 0; i < projekte.count_Projekte(); ++i)
        projekte.get_Projekt(i)->check_Meldungen();
    for (int i = 0; i < projekte.count_Projekte(); ++i)
        if (!Projektbefehle::frage_speichern(fenster, projekte.get_Projekt(i), "1.003", false))
            return;
    fenster.Close(false);
}

void waehle_Sprache(Hauptfenster_mein& fenster, wxCommandEvent& event)
{
    fenster.stop_Format_Uebertragung();
    Registry reg;
    const wxString gespeichert = reg.read_string("lang");
    for (const Sprache& s : sprachen) {
        if (s.id != event.GetId() || gespeichert == s.code)
            continue;
        reg.write_string("lang", s.code);
        zeige_Meldung("Please restart the application to apply changes!", Meldungstitel(s.nummer),
                      wxOK | wxICON_EXCLAMATION, &fenster);
        fenster.get_Sprachitem(s.id)->SetItemLabel(s.label);
    }
    const wxString lang = reg.read_string("lang");
    for (const Sprache& s : sprachen)
        fenster.get_Sprachitem(s.id)->Check(false);
    for (const Sprache& s : sprachen)
        if (lang == s.code)
            fenster.get_Sprachitem(s.id)->Check(true);
}

}
