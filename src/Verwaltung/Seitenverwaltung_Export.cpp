// The export run of a project: old files out, start files, then page by page.
#include "Verwaltung/Seitenverwaltung.h"
#include "Anzeigeseite/Lirvo_Export.h"
#include "Anzeigeseite/Lirvo_Seite.h"
#include "Basis/Datenverzeichnis.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include "Basis/uebersetzt.h"
#include "Basis/Exportordner.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include "Basis/Meldungsbox.h"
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

// The plain files that an export command replaces, per folder, in the order
// they go.
struct Altdateien
{
    int befehl;
    const char* ordner;
    const char* muster;
};
const Altdateien ALTDATEIEN[] = {
    {1000, "Pontor", "*.*"}, {1000, "LIRVO", "*.raw"}, {1000, "Morsk", "*.qzf"}, {1000, "TextFo", "*.tfo"},
    {1001, "LIRVO", "*.raw"}, {1002, "Pontor", "*.*"},  {1003, "Morsk", "*.qzf"}, {1004, "Morsk", "*.qzw"},
    {1027, "TextFo", "*.tfo"},
};

// Removes the plain files of the folder that match the pattern; sub-folders
// are not entered and files that cannot be removed stay. For the folders that
// a run does not write: an export that writes puts its folder in place as a
// whole (Exportordner), which replaces the same files.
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

bool Schreibfehler(const Exportordner& lirvo)
{
    touchexport::melde_Schreibfehler(lirvo.get_Fehler());
    return false;
}

bool schreibe(Exportordner& lirvo, const wxString& name, const std::vector<uint8_t>& daten)
{
    return lirvo.schreibe(name, daten) || Schreibfehler(lirvo);
}

// The fresh touch export folder; false after the message when it cannot be made.
bool beginne(Exportordner& lirvo)
{
    if (lirvo.beginne())
        return true;
    if (lirvo.get_Fehler() != lirvo.get_Ordner())
        return Schreibfehler(lirvo);  // a kept file could not be taken over
    zeige_Meldung(uebersetzt("Fehler beim Speichern des Projekts!\nOrdner \"LIRVO\" konnte nicht erstellt werden!"),
                  Meldungstitel("1.032"), wxOK | wxICON_ERROR);
    return false;
}

bool uebernehme(Exportordner& lirvo)
{
    return lirvo.uebernehme() || Schreibfehler(lirvo);
}

// The start files into the touch export; false after the message naming the
// first file that could not be written.
bool schreibe_Startdateien(const Seitenverwaltung& seiten, Exportordner& lirvo, const wxString& projektordner,
                           GlobaleEinstellungen& e, wxProgressDialog* dlg)
{
    using namespace touchstart;
    Registry reg;
    bool kots = !reg.read_string("K_O_T_S").empty();
    fortschritt(dlg, 0, uebersetzt("Erzeuge Datei: ") + "1.raw");
    const uint16_t kunde = touchdatei::read_Kundennummer(Datenverzeichnis);

    const wxString designer = projektordner + "/HV-Vazarizi";
    wxImage bild;
    bool mit_bild = false;
    if (!e.Default_Startpage.empty()) {
        const wxString sicherung = designer + "/user_def.png";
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

    if (mit_bild) {
        const wxImage startbild = compose_Startbild(bild);
        if (!schreibe(lirvo, kots ? "1.raw" : "2.raw", build_Startseite_benutzer(kunde, startbild, kots)))
            return false;
        fortschritt(dlg, 0, uebersetzt("Erzeuge Datei: ") + "2.raw");
        // The backup keeps the project exportable when the chosen file is gone.
        if (!lirvo.schreibe_Beilage(designer, "user_def.png", touchexport::PNG_Schreiber(startbild)))
            return Schreibfehler(lirvo);
    }
    if (!kots && !schreibe(lirvo, "1.raw", build_Startseite_intern(kunde, mit_bild ? 4 : 31)))
        return false;

    fortschritt(dlg, 0, uebersetzt("Erzeuge Datei: ") + "settings.ct");
    if (!lirvo.schreibe("settings.ct", build_settings_ct(e))) {
        zeige_Meldung(wxString::Format(uebersetzt(SCHREIBRECHTE), "settings.ct"), Meldungstitel("1.033"),
                      wxOK | wxICON_ERROR);
        return false;
    }
    fortschritt(dlg, 0, uebersetzt("Erzeuge Datei: ") + "messages.ct");
    std::vector<Meldungsziel> ziele;
    for (Anzeigeseite* s = seiten.get_Seite(0); s; s = s->get_next_Seite())
        if (dynamic_cast<Lirvo_Seite*>(s))
            ziele.push_back({s->get_UID(), s->get_SeitenNr()});
    if (!lirvo.schreibe("messages.ct", build_messages_ct(e, ziele, !e.Default_Startpage.empty()))) {
        zeige_Meldung(wxString::Format(uebersetzt(SCHREIBRECHTE), "messages.ct"), Meldungstitel("1.035"),
                      wxOK | wxICON_ERROR);
        return false;
    }
    return true;
}

}  // namespace

bool Seitenverwaltung::export_Touch_Dateien(const wxString& projektordner, GlobaleEinstellungen& e,
                                            wxProgressDialog* dlg)
{
    // On their own the start files replace only themselves.
    Exportordner lirvo(projektordner + "/LIRVO", Exportordner::Keine());
    return beginne(lirvo) && schreibe_Startdateien(*this, lirvo, projektordner, e, dlg) && uebernehme(lirvo);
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
    const bool touch = befehl == 1000 || befehl == 1001;
    const bool touch_export = touch && gesamt != 0 && Anzahl_Lirvo != 0;
    const wxString p = projektordner + "/";
    wxString touch_muster;
    for (const Altdateien& a : ALTDATEIEN) {
        if (a.befehl != befehl)
            continue;
        if (touch_export && wxString(a.ordner) == "LIRVO")
            touch_muster = a.muster;  // replaced when the export goes into place
        else
            entferne_Dateien(p + a.ordner, a.muster);
    }
    if (gesamt == 0)
        return true;

    // The touch display's files go into place together, or none of them.
    Exportordner lirvo(p + "LIRVO", Exportordner::Muster(touch_muster));
    bool touch_ok = touch_export && beginne(lirvo) && schreibe_Startdateien(*this, lirvo, projektordner, e, dlg);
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
            continue;  // one message for a failed export is enough
        s->dissolve_temp_Gruppe();
        Objekt* liste = new Objekt();
        l->get_aktuelle_Liste()->copy_Objekte_flat(liste);
        touch_ok = touchexport::write_Seite(liste, l->get_SeitenNr(), k, lirvo) == 0;
        Objektliste::delete_Objekte(liste);
    }
    const bool ok = !touch_export || (touch_ok && uebernehme(lirvo));
    fortschritt(dlg, 97, wxString());
    return ok;
}
