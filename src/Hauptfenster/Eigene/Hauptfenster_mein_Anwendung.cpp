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
#include "Hauptfenster/Befehle/Projektfragen.h"
#include "Hauptfenster/Befehle/Exportbefehle.h"
#include "Hauptfenster/Befehle/Funktionsdatenbefehle.h"
#include "Hauptfenster/Eigene/LetzteProjekte.h"
#include "Hauptfenster/Eigene/Prozessverwaltung.h"
#include "Uebersetzungsspeicher/UebersSpeicherDlg.h"
#include "Basis/Meldungsbox.h"
#include "Verwaltung/Projekt.h"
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
        speichere_mit_Export(*projekte, -1, this, Exportbefehle::beim_Speichern(*this));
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
    return speichere_mit_Export(*p, "", this, Exportbefehle::beim_Speichern(*this));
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
    wxMenuItem* items[] = {m_menuDeutsch, m_menuEnglish, m_menuFrancais, m_menuItaliano, m_menuEspanol,
                           m_menuNederlands, m_menuCesky, m_menuMagyar, m_menuRomana};
    return id >= Befehl::SPRACHE_DEUTSCH && id <= Befehl::SPRACHE_ROMANA ? items[id - Befehl::SPRACHE_DEUTSCH]
                                                                        : nullptr;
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
    Funktionsdatenbefehle::load_dat(*this, event);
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
    Funktionsdatenbefehle::update_veraltete_Objekte(*this, pruefen);
    if (dlg)
        dlg->Update(100, _("Erfolgreich"));
    dlg.reset();
    LetzteProjekte().add_Projekt(pfad + ".xml", m_menuDatei);
    speichere_mit_Export(*ziel, "", this, Exportbefehle::beim_Speichern(*this));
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
    speichere_mit_Export(*p, wxFileName(pfad).GetPath(wxPATH_GET_VOLUME), this, Exportbefehle::beim_Speichern(*this));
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
        p->edit_Meldungen(&fenster);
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

const Befehl_Eintrag anwendungsbefehle[] = {
    {Befehl::NEUES_PROJEKT, &Befehl_Methode<&H::on_new_Projekt>, Freigabe::IMMER, Freigabe::IMMER},
    {Befehl::PROJEKT_LADEN, &Befehl_Methode<&H::on_open_Projekt>, Freigabe::IMMER, Freigabe::IMMER},
    {Befehl::PROJEKT_SPEICHERN, &Befehl_Methode<&H::on_save_Projekt>, Freigabe::PROJEKT, Freigabe::PROJEKT},
    {Befehl::SPEICHERN_UNTER, &Befehl_Methode<&H::on_save_as>, Freigabe::PROJEKT, Freigabe::KEINE},
    {Befehl::KONVERTIEREN, nullptr, Freigabe::PROJEKT, Freigabe::KEINE, -1, Befehlsart::UNTERMENUE},
    {Befehl::MORSK_ZU_PONTOR, &Befehl_Methode<&H::on_convert_Seiten>, Freigabe::PROJEKT, Freigabe::KEINE},
    {Befehl::MORSK_ZU_LIRVO, &Befehl_Methode<&H::on_convert_Seiten>, Freigabe::PROJEKT, Freigabe::KEINE},
    {Befehl::LIRVO_ZU_PONTOR, &Befehl_Methode<&H::on_convert_Seiten>, Freigabe::PROJEKT, Freigabe::KEINE},
    {Befehl::LIRVO_ZU_MORSK, &Befehl_Methode<&H::on_convert_Seiten>, Freigabe::PROJEKT, Freigabe::KEINE},
    {Befehl::PONTOR_ZU_MORSK, &Befehl_Methode<&H::on_convert_Seiten>, Freigabe::PROJEKT, Freigabe::KEINE},
    {Befehl::PONTOR_ZU_LIRVO, &Befehl_Methode<&H::on_convert_Seiten>, Freigabe::PROJEKT, Freigabe::KEINE},
    {Befehl::MELDUNGEN, &bearbeite_Meldungen, Freigabe::PROJEKT, Freigabe::KEINE},
    {Befehl::GRUNDEINSTELLUNGEN, &bearbeite_Grundeinstellungen, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::TEXTE_UEBERSETZEN, &uebersetze_Texte, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::BEENDEN, &Befehl_Methode<&H::on_quit>, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::MANUAL, &zeige_Manual, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::INFO, &zeige_Info, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_DEUTSCH, &Befehl_Methode<&H::on_Sprache>, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_ENGLISH, &Befehl_Methode<&H::on_Sprache>, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_FRANCAIS, &Befehl_Methode<&H::on_Sprache>, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_ITALIANO, &Befehl_Methode<&H::on_Sprache>, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_ESPANOL, &Befehl_Methode<&H::on_Sprache>, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_NEDERLANDS, &Befehl_Methode<&H::on_Sprache>, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_CESKY, &Befehl_Methode<&H::on_Sprache>, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_MAGYAR, &Befehl_Methode<&H::on_Sprache>, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_ROMANA, &Befehl_Methode<&H::on_Sprache>, Freigabe::IMMER, Freigabe::KEINE},
};
}
