// Commands that concern whole projects and the application: save, save as,
// new project, open, close request and quit with their save questions,
// language, manual, about box, messages, translating page texts, and the
// simulator folder.
#include "Dialoge/Dialog_Projekt_neu_mein.h"
#include "Basis/Dateizugang.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/MyGrundeinstellungen.h"
#include "Hauptfenster/Eigene/C_GUI_Infodialog.h"
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Eigene/LetzteProjekte.h"
#include "Hauptfenster/Eigene/Prozessverwaltung.h"
#include "Uebersetzungsspeicher/UebersSpeicherDlg.h"
#include "Basis/Meldungsbox.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektdialoge.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenkonvertierung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Basis/Fortschritt.h"
#include "registry/Registry.h"
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace {
bool zeige_Neues_Projekt_Dialog(wxWindow* eltern, const wxString& titel, const wxString& ordner,
                                Neues_Projekt_Wahl& wahl)
{
    Dialog_Projekt_neu_mein dlg(eltern);
    if (!titel.empty())
        dlg.set_Titel(titel);
    dlg.set_Verzeichnis(ordner);
    if (dlg.ShowModal() != wxID_OK)
        return false;
    wahl.ordner = dlg.get_Verzeichnis().GetPath(wxPATH_GET_VOLUME);
    wahl.name = dlg.get_Projektname();
    return true;
}

Neues_Projekt_Dialog& neues_Projekt_Dialog()
{
    static Neues_Projekt_Dialog dialog = zeige_Neues_Projekt_Dialog;
    return dialog;
}

// The languages of the menu "Sprache": each row defines its item's action
// (id, the name it shows in every language, its help) and what choosing it
// does (the setting's code, the message number and the label it takes then).
struct Sprache
{
    int id;
    const char* code;
    const char* nummer;
    const char* label;
    const char* name;   // UTF-8
    const char* hilfe;  // translated where shown
};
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

// The project's file name: folder ordner/name, name name (no extension).
wxString projektpfad(const Neues_Projekt_Wahl& wahl)
{
    wxFileName f = wxFileName::DirName(wahl.ordner);
    f.AppendDir(wahl.name);
    f.SetName(wahl.name);
    return f.GetFullPath();
}

wxString mit_Trenner(const wxString& ordner)
{
    return wxFileName::DirName(ordner).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
}
}

void Hauptfenster_mein::set_Neues_Projekt_Dialog(Neues_Projekt_Dialog dialog)
{
    neues_Projekt_Dialog() = dialog ? std::move(dialog) : Neues_Projekt_Dialog(zeige_Neues_Projekt_Dialog);
}

void Hauptfenster_mein::on_save_Projekt(wxCommandEvent&)
{
    stop_Format_Uebertragung();
    wxBusyCursor warten;
    if (has_Projekt())
        projekte->save_Projekt(-1, this);
}

bool Hauptfenster_mein::frage_speichern(Projekt* p, const char* nummer, bool titel_zuruecksetzen)
{
    const wxString frage =
        wxString::Format(uebersetzt("Möchten Sie Änderungen in %s speichern?"), p->get_Name());
    const int antwort = zeige_Meldung(frage, Meldungstitel(nummer), wxYES_NO | wxCANCEL | wxICON_EXCLAMATION, this);
    if (antwort == wxCANCEL)
        return false;
    if (antwort != wxYES)
        return true;
    wxBusyCursor warten;
    if (titel_zuruecksetzen)
        SetTitle("HV-Vazarizi");
    // A failed save was reported by the project; going on would lose the
    // unsaved work, so the close stops here.
    return p->save_xml("", this);
}

void Hauptfenster_mein::on_close(wxCloseEvent& event)
{
    stop_Format_Uebertragung();
    for (int i = 0; i < projekte->count_Projekte(); ++i)
        projekte->get_Projekt(i)->check_Meldungen();
    for (int i = 0; i < projekte->count_Projekte(); ++i) {
        if (!frage_speichern(projekte->get_Projekt(i), "1.002", true)) {
            if (event.CanVeto())
                event.Veto();
            else
                wxLogDebug("call to Veto() ignored (can't veto this event)");
            return;
        }
    }
    store_placement();
    Destroy();
}

void Hauptfenster_mein::on_quit(wxCommandEvent&)
{
    stop_Format_Uebertragung();
    for (int i = 0; i < projekte->count_Projekte(); ++i)
        projekte->get_Projekt(i)->check_Meldungen();
    for (int i = 0; i < projekte->count_Projekte(); ++i)
        if (!frage_speichern(projekte->get_Projekt(i), "1.003", false))
            return;
    Close(false);
}

wxMenuItem* Hauptfenster_mein::get_Sprachitem(int id)
{
    return m_menuSprache ? m_menuSprache->FindChildItem(id) : nullptr;
}

void Hauptfenster_mein::on_Sprache(wxCommandEvent& event)
{
    stop_Format_Uebertragung();
    Registry reg;
    const wxString gespeichert = reg.read_string("lang");
    for (const Sprache& s : sprachen) {
        if (s.id != event.GetId() || gespeichert == s.code)
            continue;
        reg.write_string("lang", s.code);
        zeige_Meldung("Please restart the application to apply changes!", Meldungstitel(s.nummer),
                      wxOK | wxICON_EXCLAMATION, this);
        get_Sprachitem(s.id)->SetItemLabel(s.label);
    }
    const wxString lang = reg.read_string("lang");
    for (const Sprache& s : sprachen)
        get_Sprachitem(s.id)->Check(false);
    for (const Sprache& s : sprachen)
        if (lang == s.code)
            get_Sprachitem(s.id)->Check(true);
}

wxString Hauptfenster_mein::get_Manual_URL(const wxString& lang)
{
    static const char* mit_Handbuch[] = {"de", "en", "fr", "it", "es", "nl", "cs"};
    wxString ordner = "EN";
    for (const char* code : mit_Handbuch)
        if (lang == code)
            ordner = wxString(code).Upper();
    wxString host = Registry().read_string("Manual_Host");
    if (host.empty())
        host = "hilfe.harvel.example";
    return "https://" + host + "/" + ordner + "/HV_Vazarizi/index.htm#";
}

wxString Hauptfenster_mein::get_Simulator_Ordner()
{
    static const wxString kandidaten[2] = {
        wxStandardPaths::Get().GetUserConfigDir() + "/.wine/drive_c/Program Files (x86)/Harvel/QZ-Simulator/",
        wxStandardPaths::Get().GetUserConfigDir() + "/.wine/drive_c/Program Files/Harvel/QZ-Simulator/"};
    for (const wxString& ordner : kandidaten)
        if (wxFileName::DirExists(ordner))
            return ordner;
    return wxString();
}

void Hauptfenster_mein::on_new_Projekt(wxCommandEvent& event)
{
    stop_Format_Uebertragung();
    reset_Gueltigkeit();
    Registry reg;
    Neues_Projekt_Wahl wahl;
    if (!neues_Projekt_Dialog()(this, wxString(), reg.read_string("LastProjektPfad"), wahl))
        return;
    const wxString pfad = projektpfad(wahl);
    reg.write_string("LastProjektPfad", mit_Trenner(wahl.ordner));
    reg.write_string("lastXML_laden", wxFileName(pfad).GetPath(wxPATH_GET_VOLUME));
    projekte->add_Projekt(pfad);
    update_Projektmenue();
    update_Ansicht();
    show_Tree();
    LetzteProjekte().add_Projekt(pfad + ".xml", m_menuDatei);
    wxCommandEvent speichern(wxEVT_MENU);
    on_save_Projekt(speichern);
    new_Seite();
    // The new project's first function data file comes next.
    on_load_dat(event);
    event.Skip(false);
}

void Hauptfenster_mein::on_convert_Seiten(wxCommandEvent& event)
{
    stop_Format_Uebertragung();
    const Konvertierung* k = finde_Konvertierung(event.GetId());
    Projekt* quelle = projekte->get_current_Projekt();
    // Without "CCETE" four of the items are removed: their ids do nothing.
    if (!k || !quelle || !m_menuKonvertieren->FindItem(event.GetId()))
        return;
    if (quelle->get_Seitenverwaltung()->get_Anzahl(k->quelle) <= 0) {
        zeige_Meldung(uebersetzt(k->keine_Seiten), Meldungstitel("1.065"), wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    wxBusyCursor warten;
    Neues_Projekt_Wahl wahl;
    if (!neues_Projekt_Dialog()(this, wxString(), Registry().read_string("LastProjektPfad"), wahl))
        return;
    const wxString pfad = projektpfad(wahl);
    wxFileName::Mkdir(wxFileName(pfad).GetPath(wxPATH_GET_VOLUME), 0777, wxPATH_MKDIR_FULL);
    // The progress shows only with the window; a run without one has none.
    std::unique_ptr<Fortschritt> dlg;
    if (IsShown())
        dlg = std::make_unique<Fortschritt>(_("Konvertieren"), wxString(), this);
    const int index = projekte->add_Projekt(pfad);
    Projekt* ziel = projekte->get_Projekt(index);
    if (!ziel)
        return;
    update_Projektmenue();
    update_Ansicht();
    show_Tree();
    kopiere_Funktionsdaten(*quelle, *ziel, this, dlg.get());
    dlg.reset();
    if (IsShown())
        dlg = std::make_unique<Fortschritt>(_("Seiten konvertieren"), wxString(), this);
    konvertiere_Seiten(*k, *quelle, *ziel, dlg.get());
    ziel->set_current_Seite_index(0);
    wxCommandEvent pruefen(wxEVT_MENU);
    update_veraltete_Objekte(pruefen);
    if (dlg)
        dlg->Update(100, _("Erfolgreich"));
    dlg.reset();
    LetzteProjekte().add_Projekt(pfad + ".xml", m_menuDatei);
    ziel->save_xml("", this);
    ziel->set_current_Seite_index(0);
    update_Projektmenue();
    update_Ansicht();
    show_Tree();
}

void Hauptfenster_mein::on_save_as(wxCommandEvent&)
{
    stop_Format_Uebertragung();
    reset_Gueltigkeit();
    Registry reg;
    Neues_Projekt_Wahl wahl;
    if (!neues_Projekt_Dialog()(this, uebersetzt("Bitte neuen Projektname und Projektpfad wählen:"),
                                reg.read_string("LastProjektPfad"), wahl))
        return;
    Projekt* p = projekte->get_current_Projekt();
    if (!p)
        return;
    p->check_Meldungen();
    wxBusyCursor warten;
    const wxString pfad = projektpfad(wahl);
    const wxString alt = wxFileName(p->get_Pfad()).GetPath(wxPATH_GET_VOLUME) + "/HV-Vazarizi";
    const wxString neu = wxFileName(pfad).GetPath(wxPATH_GET_VOLUME) + "/HV-Vazarizi";
    if (!ist_eigener_Ordner(neu))
        wxFileName::Mkdir(neu, 0777);
    // Links on either side are neither followed nor copied: the copy takes
    // only the old project's own files into the new project's own folder.
    wxArrayString dateien;
    if (ist_eigener_Ordner(alt) && ist_eigener_Ordner(neu))
        wxDir::GetAllFiles(alt, &dateien, "*.dat", wxDIR_FILES);
    for (const wxString& dat : dateien) {
        const wxFileName quelle(dat);
        kopiere_Datei(dat, neu + "/" + quelle.GetFullName());
        wxFileName schluessel(quelle);
        schluessel.SetExt("cry");
        if (schluessel.FileExists())
            kopiere_Datei(schluessel.GetFullPath(), neu + "/" + schluessel.GetFullName());
    }
    reg.write_string("LastProjektPfad", mit_Trenner(wahl.ordner));
    reg.write_string("lastXML_laden", wxFileName(pfad).GetPath(wxPATH_GET_VOLUME));
    p->save_xml(wxFileName(pfad).GetPath(wxPATH_GET_VOLUME), this);
    update_Projektmenue();
    update_Ansicht();
    show_Tree();
    LetzteProjekte().add_Projekt(pfad + ".xml", m_menuDatei);
}

void Hauptfenster_mein::on_open_Projekt(wxCommandEvent&)
{
    stop_Format_Uebertragung();
    wxFileDialog dlg(this, uebersetzt("Projektdatei wählen"), Registry().read_string("lastXML_laden"), "",
                     "*.xml", wxFD_DEFAULT_STYLE, wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dlg.ShowModal() != wxID_CANCEL)
        open_Projekt(dlg.GetPath(), false);
    if (m_fensterAktiv)
        m_fensterAktiv->SetFocus();
}

// ---- the application and project file commands ----
namespace {
using H = Hauptfenster_mein;

void zeige_Manual(H& fenster, wxCommandEvent&)
{
    fenster.get_Prozessverwaltung()->open_extern(H::get_Manual_URL(Registry().read_string("lang")));
}

void zeige_Info(H& fenster, wxCommandEvent&)
{
    fenster.stop_Format_Uebertragung();
    C_GUI_Infodialog dlg(&fenster);
    dlg.set_Versionen("1.31.0", "16.10.2012", "2.22", "1.48", "1.77");
    dlg.SetTitle(uebersetzt("Info über HV-Vazarizi..."));
    dlg.SetIcons(H::get_Icons());
    dlg.ShowModal();
}

void bearbeite_Meldungen(H& fenster, wxCommandEvent&)
{
    if (Projekt* p = fenster.get_Projektverwaltung()->get_current_Projekt())
        zeige_Meldungseditor(*p, &fenster);
}

// The translation memory's dialog, shown only when the memory could be loaded.
void uebersetze_Texte(H& fenster, wxCommandEvent&)
{
    UebersSpeicherDlg dlg(&fenster);
    if (!dlg.is_geladen())
        return;
    dlg.set_Projekt(fenster.get_Projektverwaltung()->get_current_Projekt());
    dlg.ShowModal();
}

void bearbeite_Grundeinstellungen(H&, wxCommandEvent&)
{
    edit_Grundeinstellungen([](MyGrundeinstellungen& dlg) { return dlg.ShowModal(); });
}

// The item of the stored language is ticked; German's when "lang" names none
// of the others.
bool ist_gewaehlt(const Aktion& sprache)
{
    const wxString lang = Registry().read_string("lang");
    const Sprache* gewaehlt = &sprachen[0];
    for (const Sprache& s : sprachen)
        if (lang == s.code)
            gewaehlt = &s;
    return gewaehlt->id == sprache.id;
}

const Aktion_Eintrag anwendungsbefehle[] = {
    Aktion_Eintrag(Aktion("projekt.neu", 1020)
                       .text(wxTRANSLATE("Neues Projekt..."))
                       .taste("Ctrl-P")
                       .bild("tool_new")
                       .frei(Freigabe::IMMER, Freigabe::IMMER)
                       .handler(&Befehl_Methode<&H::on_new_Projekt>)),
    Aktion_Eintrag(Aktion("projekt.laden", 1021)
                       .text(wxTRANSLATE("Projekt laden..."))
                       .taste("Ctrl-O")
                       .bild("tool_open")
                       .frei(Freigabe::IMMER, Freigabe::IMMER)
                       .handler(&Befehl_Methode<&H::on_open_Projekt>)),
    Aktion_Eintrag(Aktion("projekt.speichern", 1022)
                       .text(wxTRANSLATE("Projekt speichern"))
                       .taste("Ctrl-S")
                       .bild("tool_save")
                       .frei(Freigabe::PROJEKT, Freigabe::PROJEKT)
                       .handler(&Befehl_Methode<&H::on_save_Projekt>)),
    Aktion_Eintrag(Aktion("projekt.speichern_unter", 1045)
                       .text(wxTRANSLATE("Projekt speichern unter..."))
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Befehl_Methode<&H::on_save_as>)),
    Aktion_Eintrag(Aktion("konvertieren", 1051)
                       .text(wxTRANSLATE("Konvertieren"))
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .als(Befehlsart::UNTERMENUE)),
    // Four conversions are offered only with the setting "CCETE".
    Aktion_Eintrag(Aktion("konvertieren.morsk_pontor", 1005)
                       .text(wxTRANSLATE("Funktionsübersicht Morsk zu Online-Schema Pontor ..."))
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Befehl_Methode<&H::on_convert_Seiten>)),
    Aktion_Eintrag(Aktion("konvertieren.morsk_lirvo", 1006)
                       .text(wxTRANSLATE("Funktionsübersicht Morsk zu Lirvo ..."))
                       .nur_mit("CCETE")
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Befehl_Methode<&H::on_convert_Seiten>)),
    Aktion_Eintrag(Aktion("konvertieren.lirvo_pontor", 1007)
                       .text(wxTRANSLATE("Lirvo zu Online-Schema Pontor ..."))
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Befehl_Methode<&H::on_convert_Seiten>)),
    Aktion_Eintrag(Aktion("konvertieren.lirvo_morsk", 1008)
                       .text(wxTRANSLATE("Lirvo zu Funktionsübersicht Morsk ..."))
                       .nur_mit("CCETE")
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Befehl_Methode<&H::on_convert_Seiten>)),
    Aktion_Eintrag(Aktion("konvertieren.pontor_morsk", 1009)
                       .text(wxTRANSLATE("Online-Schema Pontor zu Funktionsübersicht Morsk ..."))
                       .nur_mit("CCETE")
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Befehl_Methode<&H::on_convert_Seiten>)),
    Aktion_Eintrag(Aktion("konvertieren.pontor_lirvo", 1010)
                       .text(wxTRANSLATE("Online-Schema Pontor zu Lirvo ..."))
                       .nur_mit("CCETE")
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Befehl_Methode<&H::on_convert_Seiten>)),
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
                       .handler(&Befehl_Methode<&H::on_quit>)),
    Aktion_Eintrag(Aktion("hilfe.manual", 1055)
                       .text(wxTRANSLATE("Manual"))
                       .taste("F1")
                       .frei(Freigabe::IMMER, Freigabe::KEINE)
                       .handler(&zeige_Manual)),
    Aktion_Eintrag(Aktion("hilfe.info", 1056)
                       .text(wxTRANSLATE("Info über HV-Vazarizi..."))
                       .frei(Freigabe::IMMER, Freigabe::KEINE)
                       .handler(&zeige_Info)),
    Aktion_Eintrag(Aktion("sprache", wxID_ANY).text(wxTRANSLATE("Sprache")).als(Befehlsart::UNTERMENUE)),
};
// The languages' items, from their table; their names stand in every language
// as they are.
const Aktion_Quelle_Eintrag sprachbefehle([](std::vector<Aktion>& aktionen) {
    for (const Sprache& s : sprachen)
        aktionen.push_back(Aktion(std::string("sprache.") + s.code, s.id)
                               .text(Aktionstext::unuebersetzt(s.name))
                               .hilfe(s.hilfe)
                               .haken(&ist_gewaehlt)
                               .frei(Freigabe::IMMER, Freigabe::KEINE)
                               .handler(&Befehl_Methode<&H::on_Sprache>));
});
}
