/*
 * Carries out the commands of the page list: creating, copying, pasting, deleting, moving and
 * renaming pages, and building the list's context menu. Handlers take the selected entries, change
 * the current project's page management and then refresh list and view. Entry k stands for the
 * page with index k - 1, and entry 0 is not a page. Copies wait in the shared page store until a
 * paste hands them to a project; a deletion in between marks their links as outdated. Menu entries
 * find their handlers through one table, which serves both for filling the menu and for running
 * the chosen command.
 */
#include "Hauptfenster/Befehle/Seitenlistenbefehle.h"
#include "Hauptfenster/Befehle/Seitenablage.h"
#include "Hauptfenster/Eigene/NeueSeiteDialog_mein.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Familie.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Basis/Meldungsbox.h"
#include "Basis/uebersetzt.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include "Hauptfenster/Eigene/Befehlszustaende.h"
#include <wx/listctrl.h>
#include <wx/utils.h>
#include <utility>

namespace {
bool zeige_Neue_Seite_Dialog(wxWindow* eltern, Neue_Seite_Wahl& wahl)
{
    // Asked before the dialog is built, as it would have nothing to offer.
    if (!NeueSeiteDialog_mein::hat_Seitentypen())
        return false;  // no page class to make a page of
    NeueSeiteDialog_mein dlg(eltern);
    dlg.Fit();
    if (dlg.ShowModal() != wxID_OK)
        return false;
    // Reached on OK only, so a cancelled dialog changes neither the remembered selection nor the
    // caller's values.
    dlg.save_Auswahl();
    wahl.seitentyp = dlg.get_Seitentyp();
    wahl.breite = dlg.get_Resolution_X();
    wahl.hoehe = dlg.get_Resolution_Y();
    wahl.transparent = dlg.get_Transparent();
    wahl.farbe = dlg.get_Hintergrundfarbe();
    return true;
}

// Hands out a reference to the one stored function, so that the setter can replace it in place. It
// is set up with the program's own dialog at the first call.
Neue_Seite_Dialog& neue_Seite_Dialog()
{
    static Neue_Seite_Dialog dialog = zeige_Neue_Seite_Dialog;
    return dialog;
}

// Freezes the page list and shows the busy cursor until it goes out of scope.
class Listensperre
{
public:
    // Freeze and Thaw must come in pairs. Tying them to the object's lifetime keeps the list from
    // staying frozen on the early returns of the commands.
    explicit Listensperre(wxWindow* liste) : liste(liste) { liste->Freeze(); }
    ~Listensperre() { liste->Thaw(); }

private:
    wxWindow* liste;
    wxBusyCursor warten;
};

// The current project and its pages; both null without a project.
std::pair<Projekt*, Seitenverwaltung*> aktuelle_Seiten(Hauptfenster_mein& fenster)
{
    Projekt* p = fenster.get_Projektverwaltung()->get_current_Projekt();
    // The second value can be non-null only with a project, so callers need to test just that one
    // before they use both.
    return {p, p ? p->get_Seitenverwaltung() : nullptr};
}
}

namespace Seitenlistenbefehle {

void set_Neue_Seite_Dialog(Neue_Seite_Dialog dialog)
{
    // An empty argument is replaced by the default here, so new_Seite can call the stored function
    // without testing it.
    neue_Seite_Dialog() = dialog ? std::move(dialog) : Neue_Seite_Dialog(zeige_Neue_Seite_Dialog);
}

// The result is in ascending order, because each search begins after the last hit and -1 begins
// before the first entry. delete_Seiten and move_Seiten rely on this order.
std::vector<int> selected_Eintraege(Hauptfenster_mein& fenster)
{
    std::vector<int> eintraege;
    long k = -1;
    while ((k = fenster.teile().seitenliste->GetNextItem(k, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1)
        eintraege.push_back(int(k));
    return eintraege;
}

void new_Seite(Hauptfenster_mein& fenster)
{
    Projektverwaltung& projekte = *fenster.get_Projektverwaltung();
    fenster.reset_Gueltigkeit();
    Projekt* p = projekte.get_current_Projekt();
    if (!p || !p->get_Seitenverwaltung())
        return;
    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    // Remembered because the new page becomes the current one, and the list entry of the page
    // shown before has to be refreshed as well.
    const int vorher = p->get_current_Seite_index();
    Neue_Seite_Wahl wahl;
    bool erzeugt = false;
    if (neue_Seite_Dialog()(&fenster, wahl)) {
        erzeugt = sv->create_Seite(wahl.seitentyp, wahl.breite, wahl.hoehe, wahl.transparent, wahl.farbe,
                                   p->get_GlobaleEinstellungen());
        // The new page is the last one: with three pages before, the count is now 4, its index 3
        // and its list entry 4.
        if (erzeugt)
            p->set_current_Seite_index(sv->count_Seiten() - 1);
    }
    // The view is refreshed after a cancel too; only the list updates and the renaming below
    // depend on a new page.
    fenster.update_Ansicht();
    fenster.show_Tree();
    fenster.zoomleiste().update();
    if (erzeugt) {
        fenster.update_Seitenliste(false, vorher);
        fenster.update_Seitenliste(false, p->get_current_Seite_index());
    }
    fenster.markiere_Seitenlisteneintrag(p->get_current_Seite_index() + 1);
    fenster.teile().seitenliste->SetFocus();
    if (!erzeugt) {
        // Without a new page there is nothing to rename, so the focus goes back from the list to
        // the active window, if there is one.
        if (fenster.teile().fenster_aktiv)
            fenster.teile().fenster_aktiv->SetFocus();
        return;
    }
    // Must come before the label is set below, so that the editor opens with the final name.
    fenster.seitenlistenteil().make_unique_Seitenname(-1);
    const long erster = fenster.teile().seitenliste->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (erster >= 0 && fenster.seitenlistenteil().is_Seiteneintrag(int(erster))) {
        // The label editor starts from the entry's text, so the text is first set to the page's
        // name.
        if (Anzeigeseite* seite = fenster.get_aktuelle_Seite())
            fenster.teile().seitenliste->SetItemText(erster, seite->get_Name());
        fenster.teile().seitenliste->EditLabel(erster);
    }
}

void delete_Seiten(Hauptfenster_mein& fenster)
{
    Seitenablage& ablage = fenster.seitenlistenteil().get_Seitenablage();
    const auto [p, sv] = aktuelle_Seiten(fenster);
    if (!sv)
        return;
    Listensperre sperre(fenster.teile().seitenliste);
    const std::vector<int> eintraege = selected_Eintraege(fenster);
    // The whole selection is checked before anything is removed: if the shown page is among the
    // entries, no page is deleted at all.
    for (auto it = eintraege.rbegin(); it != eintraege.rend(); ++it)
        if (*it == p->get_current_Seite_index() + 1) {
            zeige_Meldung(
                uebersetzt("Achtung, die ausgewählte Seite kann nicht gelöscht werden, da diese angezeigt wird"),
                Meldungstitel("1.006"), wxOK | wxICON_ERROR, &fenster);
            return;
        }
    // Runs from the last entry to the first, so that a removal does not shift the entries still to
    // come. With entries 2 and 5, page index 4 goes first and entry 2 still means index 1; the
    // other way round, entry 5 would by then name the page after the intended one.
    for (auto it = eintraege.rbegin(); it != eintraege.rend(); ++it) {
        const int k = *it;
        // Skips entry 0 and, where the list ends in a new-page entry, that one too: with 4 pages
        // it is entry 5.
        if (k <= 0 || (fenster.seitenlistenteil().has_neue_Seite_am_Ende() && k > sv->count_Seiten()))
            continue;
        Anzeigeseite* seite = sv->get_Seite(k - 1);
        if (!seite)
            continue;
        // Number and family are read now because the page is gone after removePage, while the
        // links to it are found by these two values.
        const int nummer = seite->get_SeitenNr();
        const int familie = seite->get_Seitentyp();
        // The question comes only for a single selected page; several pages are deleted without
        // it. The return on cancel therefore cannot leave a half-finished deletion.
        if (eintraege.size() <= 1 && sv->has_Link_to_Seite(nummer, familie)) {
            const int antwort = zeige_Meldung(
                _("Achtung, es existieren Links auf diese Seite! Wenn Sie diese Seite löschen, werden diese "
                  "zurückgesetzt."),
                Meldungstitel("1.007"), wxOK | wxCANCEL, &fenster);
            if (antwort != wxOK)
                return;
        }
        // Copies made earlier may hold link texts from before this deletion; paste_Seiten renews
        // them when this is set.
        ablage.set_Links_veraltet(1);
        sv->on_Seite_removed(nummer, familie);
        sv->removePage(k - 1);
        // Keeps the same page shown: with index 3 shown, deleting index 1 moves that page to index
        // 2. The two can't be equal, since the shown page was refused above.
        if (k - 1 < p->get_current_Seite_index())
            p->set_current_Seite_index(p->get_current_Seite_index() - 1);
        sv->update_Links();
        fenster.update_Seitenliste(false, p->get_current_Seite_index());
        if (Anzeigeseite* aktuell = fenster.get_aktuelle_Seite())
            aktuell->redraw_all(false, true);
    }
    const int eintrag = p->get_current_Seite_index() + 1;
    fenster.markiere_Seitenlisteneintrag(eintrag);
    if (eintrag < fenster.teile().seitenliste->GetItemCount())
        fenster.teile().seitenliste->EnsureVisible(eintrag);
}

// Fills the page store with copies of the selected pages. The copies belong to the store until
// paste_Seiten takes them over or leeren destroys them.
void copy_Seiten(Hauptfenster_mein& fenster)
{
    Projektverwaltung& projekte = *fenster.get_Projektverwaltung();
    Seitenablage& ablage = fenster.seitenlistenteil().get_Seitenablage();
    fenster.teile().canvas->Freeze();
    wxBusyCursor warten;
    // Earlier copies are destroyed first, even if the selection then yields no page; the store is
    // empty in that case.
    fenster.seitenlistenteil().get_Seitenablage().leeren();
    Projekt* p = projekte.get_current_Projekt();
    Seitenverwaltung* sv = p ? p->get_Seitenverwaltung() : nullptr;
    for (int k : selected_Eintraege(fenster)) {
        if (!sv || !fenster.seitenlistenteil().is_Seiteneintrag(k))
            continue;
        Anzeigeseite* quelle = sv->get_Seite(k - 1);
        if (!quelle)
            continue;
        // The copy gets an ID of its own from the page management, so it does not share one with
        // its source.
        Anzeigeseite* kopie = quelle->create_leere_Kopie(p, sv->get_new_Seiten_ID());
        if (!kopie)
            continue;  // this page class has no copy rule
        // The copy is not yet part of a project's page chain and must not point into the one of
        // its source.
        kopie->set_next_Seite(nullptr);
        kopie->copy_page_properties(*quelle);
        ablage.kopierte_Seiten().push_back(kopie);
        // These copies are up to date. The mark is reset only when a page was really copied.
        ablage.set_Links_veraltet(0);
    }
    fenster.teile().canvas->Thaw();
    if (Anzeigeseite* seite = fenster.get_aktuelle_Seite()) {
        // Shows and redraws the current page again once the canvas is released.
        fenster.show_Seite(seite);
        seite->redraw_all(false, true);
    }
}

void copy_Seiten_Befehl(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    fenster.formatuebertragung().stop();
    copy_Seiten(fenster);
}

// Moves the stored copies into the current project instead of copying them again. The store is
// empty afterwards, so a second paste needs a new copy command.
void paste_Seiten(Hauptfenster_mein& fenster)
{
    Seitenablage& ablage = fenster.seitenlistenteil().get_Seitenablage();
    const auto [p, sv] = aktuelle_Seiten(fenster);
    if (!sv)
        return;
    // Outlives the block below, because the message is shown only after the block has released the
    // list and the busy cursor.
    bool abweichung = false;
    {
        Listensperre sperre(fenster.teile().seitenliste);
        // Only finds out whether some copy does not fit the project format. If all fit, the second
        // loop skips the test.
        for (Anzeigeseite* seite : ablage.kopierte_Seiten())
            if (!seite->passt_zum_Projektformat()) {
                abweichung = true;
                break;
            }
        for (Anzeigeseite* seite : ablage.kopierte_Seiten()) {
            if (abweichung && !seite->passt_zum_Projektformat()) {
                delete seite;  // a page that cannot be pasted is dropped with the copy
                continue;
            }
            // The copy may come from another project, which may be closed by now.
            seite->set_Projekt(p);
            // Unique among the project's pages before it joins them, so that
            // its own name does not count as taken.
            const wxString name = Seitenverwaltung::get_unique_Seitenname(sv->get_erste_Seite(), seite->get_Name());
            sv->add_Seite(seite, false);
            // Called once the page has its project and its place among the pages, and before its
            // link texts are renewed.
            seite->nach_Einfuegen();
            if (ablage.get_Links_veraltet())
                seite->update_link_texts();
            seite->set_Name(name);
            fenster.update_Seitenliste(false, sv->count_Seiten() - 1);
        }
        // Once for all pages, after the last one has joined, so that links between pasted pages
        // can find their targets.
        sv->update_Links();
        // Empties the list without deleting: the pasted pages now belong to the project, and the
        // rejected ones are already destroyed.
        ablage.kopierte_Seiten().clear();
    }
    if (abweichung)
        zeige_Meldung(_("Es konnten nicht alle Seiten eingefügt werden.") + "\n" +
                          uebersetzt("Das Format der Funktionsübersicht (Vollbild) stimmt nicht mit der "
                                     "Projekteinstellung überein."),
                      Meldungstitel("1.073"), wxOK | wxICON_WARNING, &fenster);
}

void paste_Seiten_Befehl(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    fenster.formatuebertragung().stop();
    paste_Seiten(fenster);
}

// Moves the selected pages one place towards the end or the beginning. The entry numbers are
// adjusted along the way, so the same pages are selected again afterwards.
void move_Seiten(Hauptfenster_mein& fenster, bool zum_Ende)
{
    const auto [p, sv] = aktuelle_Seiten(fenster);
    if (!sv)
        return;
    Listensperre sperre(fenster.teile().seitenliste);
    std::vector<int> eintraege = selected_Eintraege(fenster);
    const int n = sv->count_Seiten();
    if (zum_Ende) {
        // Starts with the last entry so that a block keeps its order: 2 and 3 of five pages become
        // 4 first, then 3. Starting with 2 would put that page on place 3 and then move it again.
        for (auto it = eintraege.rbegin(); it != eintraege.rend(); ++it) {
            // Ends the loop instead of skipping one entry: with 4 and 5 of five pages selected, 4
            // must not change places with 5. A selected page further up stays where it is as well.
            if (*it <= 0 || *it >= n)
                break;  // nothing moves past the last page
            if (sv->move_Seite(*it, *it + 1))
                *it += 1;
        }
    } else {
        // Ascending for the same reason: 3 and 4 become 2, then 3. With 1 and 2 selected the loop
        // ends at once and both stay.
        for (int& k : eintraege) {
            if (k <= 1 || k > n)
                break;  // the first page stays first
            // move_Seite is given entry numbers counted from 1, whereas get_Seite and removePage
            // get the index k - 1.
            if (sv->move_Seite(k, k - 1))
                k -= 1;
        }
    }
    sv->update_Links();
    fenster.update_Seitenliste(false, -1);
    fenster.teile().seitenliste->SetFocus();
    for (int k : eintraege)
        fenster.markiere_Seitenlisteneintrag(k);
    if (!eintraege.empty()) {
        // Scrolls to the end of the selection that leads the movement: the last entry on the way
        // down, the first on the way up.
        const int sichtbar = zum_Ende ? eintraege.back() : eintraege.front();
        if (sichtbar >= 0 && sichtbar < fenster.teile().seitenliste->GetItemCount())
            fenster.teile().seitenliste->EnsureVisible(sichtbar);
    }
    fenster.teile().seitenliste->Update();
}

void set_Startseite(Hauptfenster_mein& fenster)
{
    const auto [p, sv] = aktuelle_Seiten(fenster);
    if (!sv)
        return;
    const int antwort =
        zeige_Meldung(uebersetzt("Soll die gewählte Seite an den Beginn der Übersicht verschoben und als Startseite "
                                 "gekennzeichnet werden?"),
                      Meldungstitel("1.048"), wxYES_NO | wxICON_WARNING, &fenster);
    if (antwort != wxYES)
        return;
    const long e = fenster.teile().seitenliste->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // Entry 4, for example, goes to place 1 and the pages before it move down by one. Entries that
    // are not pages are left alone.
    if (e >= 0 && fenster.seitenlistenteil().is_Seiteneintrag(int(e)))
        sv->move_Seite(int(e), 1);
    sv->update_Links();
    fenster.update_Seitenliste(false, int(e) - 1);
    fenster.teile().seitenliste->SetFocus();
    fenster.markiere_Seitenlisteneintrag(1);
}

// Works on the shown page, whatever is selected in the list; the context menu's picture command
// takes the selected entry instead.
void Hintergrund(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    Projektverwaltung& projekte = *fenster.get_Projektverwaltung();
    Anzeigeseite* seite = fenster.get_aktuelle_Seite();
    if (!seite)
        return;
    fenster.formatuebertragung().stop();
    // A name is made unique only after a confirmed change; list and view are refreshed in both
    // cases.
    if (bearbeite_Seite(*seite, 0))
        fenster.seitenlistenteil().make_unique_Seitenname(-1);
    Projekt* p = projekte.get_current_Projekt();
    fenster.update_Seitenliste(false, p->get_current_Seite_index());
    fenster.update_Ansicht();
    fenster.markiere_Seitenlisteneintrag(p->get_current_Seite_index() + 1);
    if (fenster.teile().fenster_aktiv)
        fenster.teile().fenster_aktiv->SetFocus();
}

}  // namespace Seitenlistenbefehle

// ---- the list's context menu ----
namespace {
using E_Seitenlistenbefehle = Seitenlisteneintrag;

// The entry the list's selection starts with (-1: none) and its page (null on
// none and on the new-page entry).
struct Auswahl_Seitenlistenbefehle
{
    long eintrag;
    Anzeigeseite* seite;
};
Auswahl_Seitenlistenbefehle erste_Auswahl(Hauptfenster_mein& fenster)
{
    Seitenverwaltung* sv = aktuelle_Seiten(fenster).second;
    const long e = fenster.teile().seitenliste->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // Entry 3 gives the page with index 2. Entry 0 has no page, although it is reported as the
    // selected entry.
    return {e, (sv && e > 0) ? sv->get_Seite(int(e) - 1) : nullptr};
}

// After a dialog changed the page of the list's entry: its thumbnail is drawn anew
// (the page need not be the shown one), and the shown page with it.
void nach_Seitendialog(Hauptfenster_mein& fenster, const Auswahl_Seitenlistenbefehle& auswahl)
{
    // Not tested for null: callers come here only with a page, and that page was taken from the
    // current project.
    Projekt* p = aktuelle_Seiten(fenster).first;
    fenster.update_Seitenliste(false, int(auswahl.eintrag) - 1);
    fenster.update_Ansicht();
    // Puts the highlight back on the shown page, which may differ from the entry whose dialog was
    // open.
    fenster.markiere_Seitenlisteneintrag(p->get_current_Seite_index() + 1);
}

// The page's own dialog, where its family opens it from this entry.
template <Familie::Seitendialog Eintrag>
void oeffne_Seitendialog(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    const Auswahl_Seitenlistenbefehle auswahl = erste_Auswahl(fenster);
    Anzeigeseite* seite = auswahl.seite;
    const Familie* f = seite ? Familie::finde(seite->get_Seitentyp()) : nullptr;
    // Each family names the entry that opens its dialog. If the page's family names another one,
    // the command does nothing, and after a cancel nothing is redrawn.
    if (f && f->seitendialog == Eintrag && bearbeite_Seite(*seite, 1))
        nach_Seitendialog(fenster, auswahl);
}

void umbenennen_Seitenlistenbefehle(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    const long e = erste_Auswahl(fenster).eintrag;
    if (e >= 0)
        fenster.teile().seitenliste->EditLabel(e);
}

// The page's picture dialog; a new picture renames the page after it.
void lade_Bild_Seitenlistenbefehle(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    const Auswahl_Seitenlistenbefehle auswahl = erste_Auswahl(fenster);
    Anzeigeseite* seite = auswahl.seite;
    if (!seite || !bearbeite_Seite(*seite, 0))
        return;
    // Before the refresh, so that the list is updated with the final name.
    fenster.seitenlistenteil().make_unique_Seitenname(-1);
    nach_Seitendialog(fenster, auswahl);
    seite->set_Fokus();
}

// Gives a command without an event parameter the signature of a handler. The command is a template
// argument, so the result is a plain function and the table needs no wrapper object.
template <void (*Befehl)(Hauptfenster_mein&)>
void Befehl_ohne_Ereignis(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    Befehl(fenster);
}

// An entry's action: the entry's id and label (the canvas's menu shows the
// same), with its name and handler.
struct Menueaktion
{
    Seitenlisteneintrag eintrag;
    Aktion aktion;

    Menueaktion(Seitenlisteneintrag e, const char* name, Befehlshandler handler) : eintrag(e)
    {
        const seitenmenue::Punkt p = seitenmenue::punkt(e);
        aktion = Aktion(name, p.id).text(p.text).handler(handler);
    }
};

const std::vector<Menueaktion>& menueaktionen()
{
    using namespace Seitenlistenbefehle;
    // Built at the first call and kept unchanged until the program ends, so the pointers that
    // aktion_fuer_Seitenlistenbefehle returns stay valid.
    static const std::vector<Menueaktion> aktionen = {
        {E_Seitenlistenbefehle::Kopieren, "seitenliste.kopieren", &copy_Seiten_Befehl},
        {E_Seitenlistenbefehle::Einfuegen, "seitenliste.einfuegen", &paste_Seiten_Befehl},
        {E_Seitenlistenbefehle::Loeschen, "seitenliste.loeschen", &Befehl_ohne_Ereignis<&delete_Seiten>},
        {E_Seitenlistenbefehle::Eigenschaften, "seitenliste.eigenschaften",
         &oeffne_Seitendialog<Familie::Seitendialog::Eigenschaften>},
        {E_Seitenlistenbefehle::Umbenennen, "seitenliste.umbenennen", &umbenennen_Seitenlistenbefehle},
        {E_Seitenlistenbefehle::Startseite, "seitenliste.startseite", &Befehl_ohne_Ereignis<&set_Startseite>},
        {E_Seitenlistenbefehle::Passwort, "seitenliste.passwort",
         &oeffne_Seitendialog<Familie::Seitendialog::Passwort>},
        {E_Seitenlistenbefehle::Bild_laden, "seitenliste.bild_laden", &lade_Bild_Seitenlistenbefehle},
        // The same command as "Bild laden...", under the web pages' label.
        {E_Seitenlistenbefehle::Hintergrund_aendern, "seitenliste.hintergrund", &lade_Bild_Seitenlistenbefehle},
    };
    return aktionen;
}

// Null means that the entry has no command; fuelle_Menue turns that into a separator.
const Aktion* aktion_fuer_Seitenlistenbefehle(Seitenlisteneintrag e)
{
    for (const Menueaktion& m : menueaktionen())
        if (m.eintrag == e)
            return &m.aktion;
    return nullptr;
}
}  // namespace

namespace Seitenlistenbefehle {

void fuelle_Menue(Hauptfenster_mein& fenster, wxMenu& menue, const wxPoint& listenpunkt)
{
    int flags = 0;
    const long k = fenster.teile().seitenliste->HitTest(listenpunkt, flags);
    Seitenverwaltung* sv = aktuelle_Seiten(fenster).second;
    // The point must lie on the icon, label or state icon of an entry. Empty space beside or below
    // the entries does not count.
    const bool auf_eintrag =
        k != wxNOT_FOUND &&
        (flags & (wxLIST_HITTEST_ONITEMICON | wxLIST_HITTEST_ONITEMLABEL | wxLIST_HITTEST_ONITEMSTATEICON));
    // What the menu offers away from a page: pasting only. It is replaced as soon as a page is
    // found under the point.
    Seitenlisteneintraege eintraege{E_Seitenlistenbefehle::Einfuegen};
    if (auf_eintrag && sv && fenster.seitenlistenteil().is_Seiteneintrag(int(k)))
        if (Anzeigeseite* seite = sv->get_Seite(int(k) - 1))
            eintraege = seite->page_menu_entries();
    // The page decides on entries and order. A new entry kind also needs a row in menueaktionen,
    // or it shows up here as a separator line.
    for (Seitenlisteneintrag e : eintraege)
        if (const Aktion* a = aktion_fuer_Seitenlistenbefehle(e))
            menue.Append(a->id, a->menuetext());
        else
            menue.AppendSeparator();
}

// Finds the command by the id that fuelle_Menue gave the menu entry and runs the first match; an
// id outside the table has no effect.
void Menuebefehl(Hauptfenster_mein& fenster, wxCommandEvent& event)
{
    for (const Menueaktion& m : menueaktionen())
        if (m.aktion.id == event.GetId()) {
            m.aktion.ausfuehren(fenster, event);
            return;
        }
}

}  // namespace Seitenlistenbefehle

// ---- the page list's commands and the page picture ----
namespace {
// Copying and pasting use the same handlers as the context menu, so both ways behave alike and end
// a running format transfer first. The table is built before the program's start-up code runs,
// when no language is loaded yet; wxTRANSLATE therefore only marks the hints for translation and
// leaves the text as it is.
const Aktion_Eintrag seitenlistenbefehle[] = {
    Aktion_Eintrag(Aktion("seite.kopieren", 1028)
                       .tipp(wxTRANSLATE("Seite kopieren"))
                       .bild("tool_copy")
                       .frei(Freigabe::KEINE, Freigabe::SEITE)
                       .handler(&Seitenlistenbefehle::copy_Seiten_Befehl)),
    Aktion_Eintrag(Aktion("seite.einfuegen", 1029)
                       .tipp(wxTRANSLATE("Seite einfügen"))
                       .bild("tool_paste")
                       .frei(Freigabe::KEINE, Freigabe::SEITE)
                       .handler(&Seitenlistenbefehle::paste_Seiten_Befehl)),
    Aktion_Eintrag(Aktion("seite.hintergrund", 1030)
                       .tipp(wxTRANSLATE("Bild laden..."))
                       .bild("tool_change_backg")
                       .frei(Freigabe::KEINE, Freigabe::SEITE)
                       .zustand(Befehlszustaende::HINTERGRUND)
                       .handler(&Seitenlistenbefehle::Hintergrund)),
};
}
