/*
 * Loads and swaps a project's .dat files and keeps the page objects in step with them. After a
 * change of data the handlers clear the old marks, let check_veraltete_Objekte mark and report
 * afresh, then refresh the page list and redraw the current page, so that the redraw shows the new
 * marks. The switch "dat.pruefen" in the tool bar is shared state: the check sets it from its
 * result, and validate reads it to choose between checking and clearing. The table at the end
 * binds the handlers to their ids.
 */
#include "Hauptfenster/Befehle/Funktionsdatenbefehle.h"
#include "Hauptfenster/Befehle/Projektfragen.h"
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Basis/Meldungsbox.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/Myupdate_dat.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Objektliste.h"
#include "Trees/Baumobjekte.h"
#include "Trees/myTrees.h"
#include "Verwaltung/Funktionsdaten.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/TreeVerwaltung.h"
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <memory>

namespace {

// The tree panel's tree does not redraw while the function data change; it
// thaws on every path.
class Baumsperre
{
public:
    // A null window is allowed and makes the whole object do nothing. The window must outlive the
    // lock or its auftauen().
    explicit Baumsperre(wxWindow* baum) : baum(baum)
    {
        if (baum)
            baum->Freeze();
    }
    ~Baumsperre() { auftauen(); }
    void auftauen()
    {
        // wxWindow counts its freezes, so the one Freeze() above needs exactly one Thaw().
        if (baum && baum->IsFrozen())
            baum->Thaw();
        // Forgetting the window makes a second call harmless: exchange_dat thaws early, may thaw
        // again in its catch, and the destructor follows in either case.
        baum = nullptr;
    }

private:
    wxWindow* baum;
};

// Thrown in place of an error text when the user backs out. The catch in exchange_dat tells it
// from an error by its text alone, so no error text may read the same.
const wxString ABBRUCH = "Abbruch";

// Keeps the order of the tree's items, on which exchange_dat relies when it turns a choice index
// back into a file. The cast is unchecked: what get_dat_Items() returns must carry a datObjekt.
// The objects stay with the tree; the caller frees nothing.
std::vector<datObjekt*> dat_Objekte(myTrees* baum)
{
    std::vector<datObjekt*> d;
    for (const Katalogitem& id : baum->get_dat_Items())
        d.push_back(static_cast<datObjekt*>(baum->GetItemData(id)));
    return d;
}

}  // namespace

namespace Funktionsdatenbefehle {

// Leaves the check tool on when something was found and off when nothing was, whatever it was
// before. With marks on the pages the user's next click thus switches the tool off, and validate
// removes them. It neither clears older marks nor redraws; the callers do both around it.
void check_veraltete_Objekte(Hauptfenster_mein& fenster)
{
    Projektverwaltung& projekte = *fenster.get_Projektverwaltung();
    if (projekte.count_Projekte() <= 0 || !projekte.get_current_Projekt())
        return;
    wxArrayInt indizes;
    wxArrayString namen;
    projekte.CheckObjects(-1, &indizes, &namen, true);
    if (indizes.empty()) {
        fenster.teile().toolbar->ToggleTool(Aktion::id_von("dat.pruefen"), false);
        zeige_Meldung(uebersetzt("Alle Objekte befinden sich in den aktuell geladenen Funktionsdaten."),
                      Meldungstitel("2.043"), wxOK, &fenster);
        return;
    }
    fenster.teile().toolbar->ToggleTool(Aktion::id_von("dat.pruefen"), true);
    zeige_Meldung(wxString::Format(uebersetzt("Auf folgenden Seiten befinden sich Objekte, welche veraltet oder in "
                                              "den aktuell geladenen Funktionsdaten nicht enthalten sind:\n\n%s\n\n"
                                              "Betroffene Seiten und ungültige Objekte werden gekennzeichnet!"),
                                   Seitenliste_Text(indizes, namen)),
                  Meldungstitel("2.042"), wxOK, &fenster);
}

void load_dat(Hauptfenster_mein& fenster, wxCommandEvent& event)
{
    Projektverwaltung& projekte = *fenster.get_Projektverwaltung();
    fenster.formatuebertragung().stop();
    Projekt* p = projekte.get_current_Projekt();
    if (p) {
        // Lives to the end of this block, so the tree stays frozen through the check and the
        // redraw too.
        Baumsperre sperre(fenster.teile().shown_Tree);
        // False means that nothing has to be renewed: marks, page list and page stay as they are.
        if (waehle_dat(*p, &fenster, false)) {
            fenster.reset_Gueltigkeit();
            check_veraltete_Objekte(fenster);
            fenster.update_Seitenliste(false, -1);
            if (Anzeigeseite* s = fenster.get_aktuelle_Seite())
                s->redraw_all(false, true);
        }
    }
    // Reached without a project too, so the event goes on to further handlers in each case.
    // new_Projekt takes this back for its own event.
    event.Skip();
}

void validate(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    // The click has already flipped the switch, so this is the state the user wants: on asks for a
    // check, off for the marks to go.
    if (fenster.teile().toolbar->GetToolState(Aktion::id_von("dat.pruefen")))
        check_veraltete_Objekte(fenster);
    else
        fenster.reset_Gueltigkeit();
    fenster.update_Seitenliste(false, -1);
    if (Anzeigeseite* s = fenster.get_aktuelle_Seite())
        s->redraw_all(false, true);
}

void update_veraltete_Objekte(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    Projektverwaltung& projekte = *fenster.get_Projektverwaltung();
    Projekt* p = projekte.get_current_Projekt();
    if (!p)
        return;
    {
        wxBusyCursor warten;
        Seitenverwaltung* sv = p->get_Seitenverwaltung();
        // Goes over all pages of the project, not just the shown one; a page that is null or has
        // no current list is passed over.
        for (int i = 0; i < sv->count_Seiten(); ++i) {
            Anzeigeseite* s = sv->get_Seite(i);
            Objektliste* liste = s ? s->get_aktuelle_Liste() : nullptr;
            if (!liste)
                continue;
            // What the update changes on a page is one step, which undo takes back.
            Aenderung aenderung(liste);
            // The copy has to be taken before the update, which changes the list in place.
            auto* vorher = new Objektliste();
            liste->copy_into(vorher);
            if (s->update_Objekte_from_Tree(i, liste->first)) {
                // With a change the copy goes to the undo step as its earlier state; without one
                // it is emptied and deleted here. It must take just one of the two ways.
                aenderung.vorher(vorher);
            } else {
                vorher->clear_all();
                delete vorher;
            }
            aenderung.fertig();
        }
        fenster.reset_Gueltigkeit();
        check_veraltete_Objekte(fenster);
        fenster.update_Seitenliste(true, -1);
        if (Anzeigeseite* s = fenster.get_aktuelle_Seite())
            s->redraw_all(false, true);
    }
}

// Loads the new file first and asks afterwards which older one it replaces. From then on each way
// out other than success must remove the new file again, so the steps leave by throwing a text and
// the catch does the clean-up in one place.
void exchange_dat(Hauptfenster_mein& fenster, wxCommandEvent& event)
{
    Projektverwaltung& projekte = *fenster.get_Projektverwaltung();
    Projekt* p = projekte.get_current_Projekt();
    if (!p) {
        event.Skip();
        return;
    }
    Baumsperre sperre(fenster.teile().shown_Tree);
    const int vorher = p->get_max_numb_dat();
    fenster.formatuebertragung().stop();
    int n = -1;
    std::unique_ptr<Myupdate_dat> dlg;
    try {
        waehle_dat(*p, &fenster, true);
        // The highest file number tells whether a file came in. If it is still the same, nothing
        // was loaded, n stays -1 and the catch removes nothing. If it rose from 3 to 4, n becomes
        // 4, and a later cancel removes file 4.
        if (p->get_max_numb_dat() == vorher)
            throw ABBRUCH;
        n = p->get_max_numb_dat();
        const std::vector<datObjekt*> dateien = dat_Objekte(p->get_TreeVerwaltung()->get_Dateibaum());
        if (dateien.empty())
            throw uebersetzt("Keine Funktionsdaten vorhanden.");
        datObjekt* neu = nullptr;
        for (datObjekt* d : dateien)
            if (!neu && d->dat_numb == n)
                neu = d;
        // A number that no file carries gives -1, which passes the test for 0 below and is stopped
        // by the check of neu at the latest.
        const int geraet = neu ? neu->dev_id : -1;
        if (geraet == 0)
            throw uebersetzt("Gerätetyp der ausgewählten Funktionsdaten konnte nicht geladen werden.");
        dlg = std::make_unique<Myupdate_dat>(nullptr);
        wxArrayString namen;
        // Only files of the same device type can stand in for each other. The new file counts as
        // well, so a swap needs at least two names.
        for (datObjekt* d : dateien)
            if (d->dev_id == geraet)
                namen.Add(d->get_Bezeichnung());
        if (namen.size() < 2)
            throw uebersetzt("Keine Funktionsdaten vorhanden die für einen Austausch in Frage kommen.");
        dlg->text_Frage->SetLabel(
            wxString::Format(uebersetzt("Welche Funktionsdaten möchten Sie durch %s ersetzen?"), namen.Last()));
        // The last name is taken for the new file and leaves the choice, since it can't replace
        // itself. The remaining names keep their indexes, which the search below needs.
        namen.RemoveAt(namen.size() - 1);
        dlg->choice_Funktionsdaten->Append(namen);
        dlg->choice_Funktionsdaten->SetSelection(0);
        dlg->Fit();
        if (dlg->ShowModal() != wxID_OK)
            throw ABBRUCH;
        const int wahl = dlg->choice_Funktionsdaten->GetSelection();
        datObjekt* alt = nullptr;
        int zaehler = -1;
        // Counts only files of the device type, as the list of names did. With the types 5, 7, 5,
        // 5 and geraet 5, choice 1 is the third file, not the second.
        for (datObjekt* d : dateien)
            if (d->dev_id == geraet && ++zaehler == wahl)
                alt = d;
        if (!alt || !neu)
            throw uebersetzt("Fehler bei der Auswahl der zu ersetzenden Funktionsdaten.");
        if (!p->exchange_dat(alt->dat_numb, neu))
            throw uebersetzt("Laden von *.dat File nicht möglich!\nProjektverzeichnis ist (teilweise) "
                             "schreibgeschützt.");
        sperre.auftauen();
        // No undo step may bring back objects of the removed file.
        Seitenverwaltung* sv = p->get_Seitenverwaltung();
        for (int i = 0; i < sv->count_Seiten(); ++i)
            if (Anzeigeseite* s = sv->get_Seite(i); s && s->get_aktuelle_Liste()) {
                s->get_aktuelle_Liste()->clear_Redo();
                s->get_aktuelle_Liste()->clear_Undo();
            }
        fenster.reset_Gueltigkeit();
        check_veraltete_Objekte(fenster);
        fenster.update_Seitenliste(false, -1);
        if (Anzeigeseite* s = fenster.get_aktuelle_Seite())
            s->redraw_all(false, true);
    } catch (const wxString& text) {
        // Thaws before the removal and the message, so that the tree is live again while the box
        // is open. If the success path has thawed it already, this does nothing.
        sperre.auftauen();
        if (n != -1)
            p->remove_dat_Objekt(n);
        if (text != ABBRUCH)
            zeige_Meldung(text, uebersetzt("Es ist ein Fehler aufgetreten"), wxOK, &fenster);
    }
    event.Skip();
}

}

// ---- the function data commands' rows ----
namespace {
// The id of the validation action, whose tool is a switch.
constexpr int WERKZEUG_PRUEFEN = 1026;

// The name "dat.pruefen" is also the key for Aktion::id_von above, so it must be changed in both
// places together. That row has no menu release and exists as a tool only; "objekte.veraltet" is
// the reverse, a menu item without a tool.
const Aktion_Eintrag funktionsdatenbefehle[] = {
    Aktion_Eintrag(Aktion("dat.laden", 1024)
                       .text(wxTRANSLATE("Funktionsdaten laden..."))
                       .taste("Ctrl-D")
                       .bild("tool_dat_load")
                       .tipp(wxTRANSLATE(".dat-Datei laden..."))
                       .frei(Freigabe::PROJEKT, Freigabe::SEITE)
                       .handler(&Funktionsdatenbefehle::load_dat)),
    Aktion_Eintrag(Aktion("dat.austauschen", 1025)
                       .text({{wxTRANSLATE("Funktionsdaten austauschen")}, "..."})
                       .bild("tool_dat_exchange")
                       .frei(Freigabe::DAT_AUSTAUSCH, Freigabe::DAT_AUSTAUSCH)
                       .handler(&Funktionsdatenbefehle::exchange_dat)),
    Aktion_Eintrag(Aktion("dat.pruefen", WERKZEUG_PRUEFEN)
                       .tipp(wxTRANSLATE("Überprüfen, ob Objekte in aktuell geladenen Funktionsdaten vorhanden"))
                       .bild("tool_validate")
                       .haken()
                       .frei(Freigabe::KEINE, Freigabe::SEITE)
                       .handler(&Funktionsdatenbefehle::validate)),
    Aktion_Eintrag(Aktion("objekte.veraltet", 1049)
                       .text(wxTRANSLATE("Veraltete Objekte aktualisieren"))
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Funktionsdatenbefehle::update_veraltete_Objekte)),
};
}
