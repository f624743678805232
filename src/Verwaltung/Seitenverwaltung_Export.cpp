// The export run of a project: old files out, start files, then page by page.
#include "Verwaltung/Seitenverwaltung.h"
#include "Anzeigeseite/Lirvo_Export.h"
#include "Anzeigeseite/Lirvo_Seite.h"
#include "DalvinDatDatei/DatSchreiber.h"
#include "LirvoApp.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include "Objekt/uebersetzt.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include "Verwaltung/Meldungsbox.h"
#include "Verwaltung/Touch_Startdateien.h"
#include "registry/Registry.h"
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/progdlg.h>

namespace {

void fortschritt(wxProgressDialog* dlg, int wert, const wxString& text)
{
    if (dlg)
        dlg->Update(wert, text);
}

// Removes the plain files of the folder that match the pattern; sub-folders
// are not entered and files that cannot be removed stay.
void entferne_Dateien(const wxString& ordner, const wxString& muster)
{
    if (!wxDir::Exists(ordner))
        return;
    wxLogNull ruhe;
    wxArrayString dateien;
    wxDir::GetAllFiles(ordner, &dateien, muster, wxDIR_FILES);
    for (const wxString& d : dateien)
        wxRemoveFile(d);
}

bool schreibe(const wxString& pfad, const std::vector<uint8_t>& daten)
{
    if (schreibe_Datei_sicher(pfad, daten, 0666))
        return true;
    touchexport::melde_Schreibfehler(pfad);
    return false;
}

bool lade_Bild(const wxString& pfad, wxImage& bild)
{
    wxLogNull ruhe;
    return wxFileName::FileExists(pfad) && bild.LoadFile(pfad) && bild.IsOk();
}

void Startbild_Warnung(const char* zweiter_satz)
{
    zeige_Meldung(uebersetzt("Die angegebene Benutzerdefinierte Startseite (Datei -> Einstellungen...) konnte nicht "
                             "gefunden werden!\n\n") +
                      uebersetzt(zweiter_satz),
                  Meldungstitel("1.031"), wxOK | wxICON_WARNING);
}

const char* const SCHREIBRECHTE =
    wxTRANSLATE("Fehler beim Speichern des Projekts!\nKeine Schreibrechte zum Erstellen der Datei \"%s\"vorhanden.\n\nBitte "
                "speichern Sie das Projekt in einem anderen Pfad(Datei -> Projekt speichern unter...).");

}  // namespace

bool Seitenverwaltung::export_Touch_Dateien(const wxString& projektordner, GlobaleEinstellungen& e,
                                            wxProgressDialog* dlg)
{
    using namespace touchstart;
    Registry reg;
    bool kots = !reg.read_string("K_O_T_S").empty();
    const wxString lirvo = projektordner + "/LIRVO";
    if (!touchexport::make_Ordner(lirvo, true)) {
        zeige_Meldung(uebersetzt("Fehler beim Speichern des Projekts!\nOrdner \"LIRVO\" konnte nicht erstellt werden!"),
                      Meldungstitel("1.032"), wxOK | wxICON_ERROR);
        return false;
    }
    fortschritt(dlg, 0, uebersetzt("Erzeuge Datei: ") + "1.raw");
    const uint16_t kunde = touchdatei::read_Kundennummer(Datenverzeichnis);

    wxImage bild;
    bool mit_bild = false;
    if (!e.Default_Startpage.empty()) {
        const wxString sicherung = projektordner + "/HV-Vazarizi/user_def.png";
        if (lade_Bild(e.Default_Startpage, bild)) {
            mit_bild = true;
        } else if (lade_Bild(sicherung, bild)) {
            e.set_Default_Startpage(sicherung);
            Startbild_Warnung(wxTRANSLATE("Zum Erstellen der Daten wird die Sicherungskopie verwendet!"));
            mit_bild = true;
        } else {
            Startbild_Warnung(wxTRANSLATE("Die Daten werden ohne Benutzerdefinierte Startseite erstellt!"));
            e.set_Default_Startpage(wxString());
        }
    }
    if (!mit_bild)
        kots = false;

    bool ok = true;
    if (mit_bild) {
        const wxImage startbild = compose_Startbild(bild);
        ok = schreibe(lirvo + (kots ? "/1.raw" : "/2.raw"), build_Startseite_benutzer(kunde, startbild, kots));
        fortschritt(dlg, 0, uebersetzt("Erzeuge Datei: ") + "2.raw");
        // The backup keeps the project exportable when the chosen file is gone.
        const wxString designer = projektordner + "/HV-Vazarizi";
        const wxString sicherung = designer + "/user_def.png";
        bool gesichert = touchexport::make_Ordner(designer, false);
        if (gesichert && !touchexport::speichere_PNG(startbild, sicherung)) {
            touchexport::melde_Schreibfehler(sicherung);
            gesichert = false;
        }
        ok = ok && gesichert;
    }
    if (!kots && !schreibe(lirvo + "/1.raw", build_Startseite_intern(kunde, mit_bild ? 4 : 31)))
        return false;

    fortschritt(dlg, 0, uebersetzt("Erzeuge Datei: ") + "settings.ct");
    if (!schreibe_Datei_sicher(lirvo + "/settings.ct", build_settings_ct(e), 0666)) {
        zeige_Meldung(wxString::Format(uebersetzt(SCHREIBRECHTE), "settings.ct"), Meldungstitel("1.033"),
                      wxOK | wxICON_ERROR);
        return false;
    }
    fortschritt(dlg, 0, uebersetzt("Erzeuge Datei: ") + "messages.ct");
    std::vector<Meldungsziel> ziele;
    for (Anzeigeseite* s = erste_Seite; s; s = s->get_next_Seite())
        if (dynamic_cast<Lirvo_Seite*>(s))
            ziele.push_back({s->get_UID(), s->get_SeitenNr()});
    if (!schreibe_Datei_sicher(lirvo + "/messages.ct", build_messages_ct(e, ziele, !e.Default_Startpage.empty()),
                               0666)) {
        zeige_Meldung(wxString::Format(uebersetzt(SCHREIBRECHTE), "messages.ct"), Meldungstitel("1.035"),
                      wxOK | wxICON_ERROR);
        return false;
    }
    return ok;
}

bool Seitenverwaltung::export_Seiten(int befehl, const wxString& projektordner, GlobaleEinstellungen& e,
                                     wxProgressDialog* dlg)
{
    int gesamt = 0;
    switch (befehl) {
    case 1000: gesamt = Anzahl_Lirvo + Anzahl_Pontor + Anzahl_Morsk + Anzahl_TextFo; break;
    case 1001: gesamt = Anzahl_Lirvo; break;
    case 1002: gesamt = Anzahl_Pontor; break;
    case 1003:
    case 1004: gesamt = Anzahl_Morsk; break;
    case 1027: gesamt = Anzahl_TextFo; break;
    default: return true;
    }
    const wxString p = projektordner + "/";
    switch (befehl) {
    case 1000:
        entferne_Dateien(p + "Pontor", "*.*");
        entferne_Dateien(p + "LIRVO", "*.raw");
        entferne_Dateien(p + "Morsk", "*.qzf");
        entferne_Dateien(p + "TextFo", "*.tfo");
        break;
    case 1001: entferne_Dateien(p + "LIRVO", "*.raw"); break;
    case 1002: entferne_Dateien(p + "Pontor", "*.*"); break;
    case 1003: entferne_Dateien(p + "Morsk", "*.qzf"); break;
    case 1004: entferne_Dateien(p + "Morsk", "*.qzw"); break;
    case 1027: entferne_Dateien(p + "TextFo", "*.tfo"); break;
    }
    if (gesamt == 0)
        return true;

    const bool touch = befehl == 1000 || befehl == 1001;
    bool ok = true;
    bool touch_ok = true;
    if (touch && Anzahl_Lirvo != 0)
        touch_ok = ok = export_Touch_Dateien(projektordner, e, dlg);
    // The page files number after the start files as they were written.
    const touchexport::Kontext k = touchexport::make_Kontext(this, projektordner, e.Default_Startpage);

    int zaehler = 0;
    for (Anzeigeseite* s = erste_Seite; s; s = s->get_next_Seite()) {
        auto* l = dynamic_cast<Lirvo_Seite*>(s);
        if (!l || !touch)
            continue;
        ++zaehler;
        fortschritt(dlg, zaehler * 100 / gesamt, s->get_Name());
        if (!touch_ok)
            continue;  // one message for a broken export folder is enough
        s->dissolve_temp_Gruppe();
        Objekt* liste = new Objekt();
        l->get_aktuelle_Liste()->copy_Objekte_flat(liste);
        const int r = touchexport::write_Seite(liste, l->get_SeitenNr(), k);
        Objektliste::delete_Objekte(liste);
        if (r != 0)
            touch_ok = ok = false;
    }
    fortschritt(dlg, 97, wxString());
    return ok;
}
