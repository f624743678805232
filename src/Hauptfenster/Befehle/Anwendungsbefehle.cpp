/*
 * Defines the application-wide menu commands and registers each as an action with an id, a text,
 * release conditions and a handler. File-scope objects hand these actions over: one is filled by a
 * loop over the language table, the others are listed one by one at the end. The handlers receive
 * the main window and reach projects, menus and dialogs through it. The language chosen by the
 * user lives in the registry value "lang", which the tick marks, the language handler and the
 * manual read afresh on each call, so no copy has to be kept in step.
 */
#include "Hauptfenster/Befehle/Anwendungsbefehle.h"
#include "Hauptfenster/Befehle/Projektbefehle.h"
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include "Basis/Meldungsbox.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "registry/Registry.h"
#include "Basis/uebersetzt.h"
#include "Basis/Konstanten.h"
#include "Dialoge/MyGrundeinstellungen.h"
#include "Hauptfenster/Eigene/C_GUI_Infodialog.h"
#include "Hauptfenster/Eigene/Prozessverwaltung.h"
#include "Hauptfenster/Eigene/Programmbilder.h"
#include "Hauptfenster/Befehle/Programmorte.h"
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherDlg.h"
#include "Verwaltung/Fenster/Projektdialoge.h"
#include <wx/menuitem.h>

namespace {
// The languages of the menu "Sprache": each row defines its item's action
// (id, the name it shows in every language, its help) and what choosing it
// does (the setting's code, the message number and the label it takes then).
struct Sprache
{
    // Ties the row together: the action's id, the id compared with the menu event, and the key
    // that finds the menu item. It must be unique, since a click on an id shared by two rows would
    // store both codes in turn and the later row would win.
    int id;
    // Stored as "lang" and also appended to "sprache." for the action's name, for example
    // "sprache.de". Changing a code orphans a setting already stored with the old one.
    const char* code;
    // Has to be listed because it does not follow from the id: 1017 goes with "1.017", but 1018
    // with "1.070".
    const char* nummer;
    const char* label;
    const char* name;   // UTF-8
    const char* hilfe;  // translated where shown
};
// German has to stay the first row, as ist_gewaehlt falls back to index 0. The rows hold just
// numbers and string literals, so the table is ready before any file-scope object with a
// constructor runs, whichever source file that object is in.
const Sprache sprachen[] = {
    {1011, "de", "1.011", "Deutsch (Program neu starten!!!)", "Deutsch", wxTRANSLATE("German")},
    {1012, "en", "1.012", "English (restart application!!!)", "English", wxTRANSLATE("English")},
    {1013, "fr", "1.013", "French (restart application!!!)", "Français", wxTRANSLATE("French")},
    {1014, "it", "1.014", "Italian (restart application!!!)", "Italiano", wxTRANSLATE("Italian")},
    {1015, "es", "1.015", "Spanish (restart application!!!)", "Español", wxTRANSLATE("Spanish")},
    {1016, "nl", "1.016", "Dutch (restart application!!!)", "Nederlands", wxTRANSLATE("Dutch")},
    {1017, "cs", "1.017", "Czech (restart application!!!)", "Čeština", wxTRANSLATE("Czech")},
    {1018, "hu", "1.070", "Hungarian (restart application!!!)", "Magyar", wxTRANSLATE("Hungarian")},
    {1019, "ro", "1.072", "Romanian (restart application!!!)", "Română", wxTRANSLATE("Romanian")},
};

// The item of the stored language is ticked; German's when "lang" names none
// of the others.
bool ist_gewaehlt(const Aktion& sprache)
{
    const wxString lang = Registry().read_string("lang");
    // With "lang" empty or unknown no row matches and this row stays, so 1011 gets the tick; with
    // "hu" the loop moves on to the row with id 1018.
    const Sprache* gewaehlt = &sprachen[0];
    for (const Sprache& s : sprachen)
        if (lang == s.code)
            gewaehlt = &s;
    return gewaehlt->id == sprache.id;
}
}

namespace Anwendungsbefehle {

// Without projects both loops are skipped and the window is closed straight away.
void quit(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    Projektverwaltung& projekte = *fenster.get_Projektverwaltung();
    fenster.formatuebertragung().stop();
    // All projects have their messages checked before the first save question is put. A refused
    // question ends the command with the window open, but does not take back what was done for the
    // projects asked before it.
    for (int i = 0; i < projekte.count_Projekte(); ++i)
        projekte.get_Projekt(i)->check_Meldungen();
    for (int i = 0; i < projekte.count_Projekte(); ++i)
        if (!Projektbefehle::frage_speichern(fenster, projekte.get_Projekt(i), "1.003", false))
            return;
    // Passing false lets the window's close handler still veto the closing.
    fenster.Close(false);
}

void waehle_Sprache(Hauptfenster_mein& fenster, wxCommandEvent& event)
{
    fenster.formatuebertragung().stop();
    Registry reg;
    // Read once before the loop, so that the comparison uses the setting from before this click
    // even after the new code is written.
    const wxString gespeichert = reg.read_string("lang");
    for (const Sprache& s : sprachen) {
        // Choosing the stored language again writes nothing and shows no message. With "de" stored
        // and event 1012, just the "en" row gets past this test. With nothing stored, even German
        // counts as a change.
        if (s.id != event.GetId() || gespeichert == s.code)
            continue;
        reg.write_string("lang", s.code);
        zeige_Meldung("Please restart the application to apply changes!", Meldungstitel(s.nummer),
                      wxOK | wxICON_EXCLAMATION, &fenster);
        fenster.teile().sprachmenue->FindChildItem(s.id)->SetItemLabel(s.label);
    }
    // Runs also when nothing was changed: a click toggles a check item by itself, so choosing the
    // stored language again would otherwise leave it without its tick. Clearing first and then
    // ticking leaves one item marked. The menu must hold an item for every row, because the found
    // pointer is used directly.
    const wxString lang = reg.read_string("lang");
    for (const Sprache& s : sprachen)
        fenster.teile().sprachmenue->FindChildItem(s.id)->Check(false);
    for (const Sprache& s : sprachen)
        if (lang == s.code)
            fenster.teile().sprachmenue->FindChildItem(s.id)->Check(true);
}

}

namespace {
// The languages' items, from their table; their names stand in every language
// as they are.
const Aktion_Quelle_Eintrag sprachbefehle([](std::vector<Aktion>& aktionen) {
    // The row's id set here is what ist_gewaehlt and waehle_Sprache later compare, so one
    // predicate and one handler serve all languages.
    for (const Sprache& s : sprachen)
        aktionen.push_back(Aktion(std::string("sprache.") + s.code, s.id)
                               .text(Aktionstext::unuebersetzt(s.name))
                               .hilfe(s.hilfe)
                               .haken(&ist_gewaehlt)
                               .frei(Freigabe::IMMER, Freigabe::KEINE)
                               .handler(&Anwendungsbefehle::waehle_Sprache));
});
}

namespace {
using H_Anwendungsbefehle = Hauptfenster_mein;

void zeige_Manual(H_Anwendungsbefehle& fenster, wxCommandEvent&)
{
    // Follows the stored language, which after a fresh choice may already differ from the one the
    // running program shows.
    fenster.get_Prozessverwaltung()->open_Adresse(get_Manual_URL(Registry().read_string("lang")), &fenster);
}

void zeige_Info(H_Anwendungsbefehle& fenster, wxCommandEvent&)
{
    fenster.formatuebertragung().stop();
    C_GUI_Infodialog dlg(&fenster);
    dlg.set_Versionen(Programmversion, "16.10.2012", "2.22", "1.48", "1.77");
    dlg.SetTitle(uebersetzt("Info über HV-Vazarizi..."));
    dlg.SetIcons(Programmbilder::get_Icons());
    dlg.ShowModal();
}

void bearbeite_Meldungen(H_Anwendungsbefehle& fenster, wxCommandEvent&)
{
    if (Projekt* p = fenster.get_Projektverwaltung()->get_current_Projekt())
        zeige_Meldungseditor(*p, &fenster);
}

// The translation memory's dialog, shown only when the memory could be loaded.
void uebersetze_Texte(H_Anwendungsbefehle& fenster, wxCommandEvent&)
{
    // Lives on the stack, so leaving early or closing the dialog destroys it without a Destroy
    // call.
    UebersSpeicherDlg dlg(&fenster);
    if (!dlg.is_geladen())
        return;
    dlg.set_Projekt(fenster.get_Projektverwaltung()->get_current_Projekt());
    dlg.ShowModal();
}

void bearbeite_Grundeinstellungen(H_Anwendungsbefehle&, wxCommandEvent&)
{
    // The dialog is created by edit_Grundeinstellungen, which gets this function to show it and
    // receives the result of ShowModal.
    edit_Grundeinstellungen([](MyGrundeinstellungen& dlg) { return dlg.ShowModal(); });
}

// The handlers must be declared above this table. The entry "sprache" is a submenu without a
// handler, and its choices come from sprachbefehle.
const Aktion_Eintrag anwendungsbefehle[] = {
    Aktion_Eintrag(Aktion("projekt.meldungen", 1048)
                       .text(wxTRANSLATE("Meldungen erstellen/bearbeiten"))
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&bearbeite_Meldungen)),
    Aktion_Eintrag(Aktion("grundeinstellungen", 1052)
                       .text(wxTRANSLATE("Grundeinstellungen..."))
                       .frei(Freigabe::IMMER, Freigabe::KEINE)
                       .handler(&bearbeite_Grundeinstellungen)),
    Aktion_Eintrag(Aktion("texte.uebersetzen", 1054)
                       .text(wxTRANSLATE("Texte übersetzen..."))
                       .frei(Freigabe::IMMER, Freigabe::KEINE)
                       .handler(&uebersetze_Texte)),
    Aktion_Eintrag(Aktion("beenden", 1053)
                       .text(wxTRANSLATE("Beenden"))
                       .frei(Freigabe::IMMER, Freigabe::KEINE)
                       .handler(&Anwendungsbefehle::quit)),
    Aktion_Eintrag(Aktion("hilfe.manual", 1055)
                       .text(wxTRANSLATE("Handbuch"))
                       .taste("F1")
                       .frei(Freigabe::IMMER, Freigabe::KEINE)
                       .handler(&zeige_Manual)),
    Aktion_Eintrag(Aktion("hilfe.info", 1056)
                       .text(wxTRANSLATE("Info über HV-Vazarizi..."))
                       .frei(Freigabe::IMMER, Freigabe::KEINE)
                       .handler(&zeige_Info)),
    Aktion_Eintrag(Aktion("sprache", wxID_ANY).text(wxTRANSLATE("Sprache")).als(Befehlsart::UNTERMENUE)),
};
}
