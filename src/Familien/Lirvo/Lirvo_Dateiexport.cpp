// The touch display's exporter: its start files, which read the project
// settings, and its page files, put in place together.
#include "Verwaltung/Seitenverwaltung.h"
#include "Anzeigeseite/Familie.h"
#include "Basis/Dateizugang.h"
#include "Anzeigeseite/Exportmeldungen.h"
#include "Familien/Lirvo/Lirvo_Export.h"
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Basis/Datenverzeichnis.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include "Basis/uebersetzt.h"
#include "Basis/Exportordner.h"
#include "Basis/Fortschritt.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include "Basis/Rueckfragen.h"
#include "Verwaltung/Touch_Einstellungen.h"
#include "registry/Registry.h"
#include <wx/filename.h>
#include <wx/log.h>

namespace {

bool lade_Bild_still(const wxString& pfad, wxImage& bild)
{
    // Keeps wxWidgets' own log messages quiet while loading, so a missing picture leads only to
    // the warning that the caller chooses.
    wxLogNull ruhe;
    return lade_Bild(bild, pfad);
}

// `zweiter_satz` arrives untranslated, marked with wxTRANSLATE at the call, and is translated
// here.
void Startbild_Warnung(const char* zweiter_satz)
{
    melde(uebersetzt("Die angegebene Benutzerdefinierte Startseite (Datei -> Einstellungen...) konnte nicht "
                             "gefunden werden!\n\n") +
                      uebersetzt(zweiter_satz),
                  Meldungstitel("1.031"), wxOK | wxICON_WARNING);
}

// wxTRANSLATE only marks the text for the catalogue; uebersetzt() looks it up at each use, before
// Format fills in the file name. A translation therefore has to keep the single %s.
const char* const SCHREIBRECHTE = wxTRANSLATE(
    "Fehler beim Speichern des Projekts!\nKeine Schreibrechte zum Erstellen der Datei \"%s\"vorhanden.\n\nBitte "
    "speichern Sie das Projekt in einem anderen Pfad(Datei -> Projekt speichern unter...).");

// Stands behind || and as a return value on failure, so its result has to be false for the export
// to stop.
bool Schreibfehler(const Exportordner& lirvo)
{
    return exportmeldung::Schreibfehler(lirvo.get_Fehler());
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
    // get_Fehler() holds the path that failed: the folder itself leads to message 1.032, any other
    // path is reported by its own name.
    if (lirvo.get_Fehler() != lirvo.get_Ordner())
        return Schreibfehler(lirvo);  // a kept file could not be taken over
    melde(uebersetzt("Fehler beim Speichern des Projekts!\nOrdner \"LIRVO\" konnte nicht erstellt werden!"),
                  Meldungstitel("1.032"), wxOK | wxICON_ERROR);
    return false;
}

bool uebernehme(Exportordner& lirvo)
{
    return lirvo.uebernehme() || Schreibfehler(lirvo);
}

// The start files into the touch export; false after the message naming the
// first file that could not be written.
bool schreibe_Startdateien(const std::vector<const Lirvo_Seite*>& seiten, Exportordner& lirvo,
                           const wxString& projektordner, GlobaleEinstellungen& e, Fortschritt* dlg)
{
    using namespace touchstart;
    Registry reg;
    // Only whether the value is empty counts, not its content.
    bool kots = !reg.read_string("K_O_T_S").empty();
    melde_Fortschritt(dlg, 0, uebersetzt("Erzeuge Datei: ") + "1.raw");
    const uint16_t kunde = touchdatei::read_Kundennummer(Datenverzeichnis);

    const wxString designer = projektordner + "/HV-Vazarizi";
    wxImage bild;
    bool mit_bild = false;
    // The chosen picture is tried first, then the backup in the project. The setting follows the
    // outcome: it points to the backup, or is cleared when neither loads. Everything below that
    // reads Default_Startpage depends on this.
    if (!e.Default_Startpage.empty()) {
        const wxString sicherung = designer + "/user_def.png";
        if (lade_Bild_still(e.Default_Startpage, bild)) {
            mit_bild = true;
        } else if (lade_Bild_still(sicherung, bild)) {
            e.set_Default_Startpage(sicherung);
            Startbild_Warnung(wxTRANSLATE("Zum Erstellen der Daten wird die Sicherungskopie verwendet!"));
            mit_bild = true;
        } else {
            Startbild_Warnung(wxTRANSLATE("Die Daten werden ohne Benutzerdefinierte Startseite erstellt!"));
            e.set_Default_Startpage(wxString());
        }
    }
    // Without a picture the built-in page has to become 1.raw; a kots still set would skip both
    // ways of writing that file.
    if (!mit_bild)
        kots = false;

    if (mit_bild) {
        const wxImage startbild = compose_Startbild(bild);
        // With kots the user's picture takes 1.raw itself and no built-in page is written;
        // otherwise it becomes 2.raw behind the built-in 1.raw.
        if (!schreibe(lirvo, kots ? "1.raw" : "2.raw", build_Startseite_benutzer(kunde, startbild, kots)))
            return false;
        melde_Fortschritt(dlg, 0, uebersetzt("Erzeuge Datei: ") + "2.raw");
        // The backup keeps the project exportable when the chosen file is gone.
        if (!lirvo.schreibe_Beilage(designer, "user_def.png", touchexport::PNG_Schreiber(startbild)))
            return Schreibfehler(lirvo);
    }
    if (!kots && !schreibe(lirvo, "1.raw", build_Startseite_intern(kunde, mit_bild ? 4 : 31)))
        return false;

    melde_Fortschritt(dlg, 0, uebersetzt("Erzeuge Datei: ") + "settings.ct");
    // Calls the folder directly instead of the helper above, because a failure here has its own
    // message and number.
    if (!lirvo.schreibe("settings.ct", build_settings_ct(e))) {
        melde(wxString::Format(uebersetzt(SCHREIBRECHTE), "settings.ct"), Meldungstitel("1.033"),
                      wxOK | wxICON_ERROR);
        return false;
    }
    melde_Fortschritt(dlg, 0, uebersetzt("Erzeuge Datei: ") + "messages.ct");
    std::vector<Meldungsziel> ziele;
    for (const Lirvo_Seite* s : seiten)
        ziele.push_back({s->get_UID(), s->get_SeitenNr()});
    // Read after the fallback above, so the flag is false when no picture could be loaded.
    if (!lirvo.schreibe("messages.ct", build_messages_ct(e, ziele, !e.Default_Startpage.empty()))) {
        melde(wxString::Format(uebersetzt(SCHREIBRECHTE), "messages.ct"), Meldungstitel("1.035"),
                      wxOK | wxICON_ERROR);
        return false;
    }
    return true;
}

}  // namespace

bool Seitenverwaltung::export_Touch_Dateien(const wxString& projektordner, GlobaleEinstellungen& e, Fortschritt* dlg)
{
    // On their own the start files replace only themselves.
    Exportordner lirvo(projektordner + "/LIRVO", Exportordner::Keine());
    const std::vector<const Lirvo_Seite*> seiten = als_Seitenklasse<Lirvo_Seite>(get_Seiten_der_Familie(familien::LIRVO));
    // The && chain reaches uebernehme only when every start file was written.
    return beginne(lirvo) && schreibe_Startdateien(seiten, lirvo, projektordner, e, dlg) && uebernehme(lirvo);
}

bool touchexport::exportiere(const Exportlauf& lauf)
{
    // The touch display's files go into place together, or none of them.
    Exportordner lirvo(lauf.projektordner + "/LIRVO", Exportordner::Muster(lauf.ersetzt));
    const std::vector<const Lirvo_Seite*> seiten = lauf.seiten_als<Lirvo_Seite>();
    // Has to run before make_Kontext, since it may change Default_Startpage. That setting shifts
    // the page files: page 5 becomes 6.raw when it is empty and 7.raw when it is set.
    bool ok = beginne(lirvo) && schreibe_Startdateien(seiten, lirvo, lauf.projektordner, lauf.einstellungen, lauf.dlg);
    // The page files number after the start files as they were written.
    const Kontext k = make_Kontext(&lauf.seiten, lauf.projektordner, lauf.einstellungen.Default_Startpage);
    for (const Lirvo_Seite* l : seiten) {
        ++lauf.zaehler;
        // Counted before the division, which rounds down: page 3 of 8 shows 37. A failed export
        // still counts its remaining pages.
        melde_Fortschritt(lauf.dlg, lauf.zaehler * 100 / lauf.gesamt, l->get_Name());
        if (!ok)
            continue;  // one message for a failed export is enough
        Objekt* liste = new Objekt();
        l->get_aktuelle_Liste()->copy_Objekte_flat_ohne_Auswahl(liste);
        // The page is drawn and its contents are collected before this returns, so the copied list
        // can be deleted next although the files may still be in the making. A nonzero result can
        // also stem from an earlier page.
        ok = write_Seite(liste, l->get_SeitenNr(), k, lirvo) == 0;
        Objektliste::delete_Objekte(liste);
    }
    // Stands left of && so that it runs even after a failure: the writer thread may still be using
    // `lirvo`, and an error in the last pages only shows up here.
    ok = beende_Seiten(k) && ok;
    return ok && uebernehme(lirvo);
}
