// Commands of the page list: new page, delete, paste, reorder, start page, the
// page dialogs, the list's context menu and its keys.
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Befehle/Seitenlistenbefehle.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Anzeigeseite/Fenster/ObjVerzCtrl.h"
#include "Anzeigeseite/Fenster/Seitenfenster.h"
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "Basis/uebersetzt.h"
#include "Hauptfenster/Eigene/Befehlszustaende.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Fenster/Seiteneingabe.h"
#include "Basis/Modalzaehler.h"
#include "Hauptfenster/Eigene/NeueSeiteDialog_mein.h"
#include "Basis/Meldungsbox.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include <wx/textentry.h>
#include <wx/utils.h>

void Hauptfenster_mein::on_Tree_menu(wxCommandEvent& event)
{
    Anzeigeseite* seite = get_aktuelle_Seite();
    if (!seite)
        return;
    m_format->stop();
    const int dialog = event.GetId();
    const bool geaendert = bearbeite_Seite(*seite, dialog) != 0;
    if (dialog == 0) {
        if (geaendert)
            m_seitenliste->make_unique_Seitenname(-1);
        if (m_fensterAktiv)
            m_fensterAktiv->SetFocus();
    }
    if (!geaendert)
        return;
    Projekt* p = projekte->get_current_Projekt();
    update_Seitenliste(false, p->get_current_Seite_index());
    update_Ansicht();
    const int eintrag = p->get_current_Seite_index() + 1;
    markiere_Seitenlisteneintrag(eintrag);
    if (eintrag < m_listSeiten->GetItemCount())
        m_listSeiten->EnsureVisible(eintrag);
}

void fuelle_Seitenlistenmenue(Hauptfenster_mein& fenster, wxMenu& menue, const wxPoint& listenpunkt)
{
    Seitenlistenbefehle::fuelle_Menue(fenster, menue, listenpunkt);
}

void run_Seitenlistenbefehl(Hauptfenster_mein& fenster, wxCommandEvent& event)
{
    Seitenlistenbefehle::Menuebefehl(fenster, event);
}

void lege_neue_Seite_an(Hauptfenster_mein& fenster)
{
    Seitenlistenbefehle::new_Seite(fenster);
}

void run_Seitenbefehl(Hauptfenster_mein& fenster, Anzeigeseite* seite, int befehl)
{
    fenster.CallAfter([&fenster, seite, befehl] {
        Projekt* p = fenster.get_Projektverwaltung()->get_current_Projekt();
        Seitenverwaltung* sv = p ? p->get_Seitenverwaltung() : nullptr;
        int index = -1;
        for (int i = 0; sv && i < sv->count_Seiten(); ++i)
            if (sv->get_Seite(i) == seite)
                index = i;
        if (index < 0)
            return;
        // The page list's entries act on its selection: this page's entry
        // alone, as a right click on it leaves it.
        wxListCtrl* liste = fenster.teile().seitenliste;
        for (long k = -1; (k = liste->GetNextItem(k, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1;)
            liste->SetItemState(k, 0, wxLIST_STATE_SELECTED);
        fenster.markiere_Seitenlisteneintrag(index + 1);
        wxCommandEvent ereignis(wxEVT_MENU, befehl);
        Seitenlistenbefehle::Menuebefehl(fenster, ereignis);
    });
}

namespace {
// The shown page's editor, when the page has the keyboard focus, or a control of its
// directory beside it (a text page's rows and buttons) other than a text field, which
// keeps its own keys.
Seiteneditor* fokussiert(Seitenfenster* fenster)
{
    Seiteneditor* editor = fenster ? fenster->get_Editor() : nullptr;
    wxWindow* fokus = wxWindow::FindFocus();
    if (!editor || !fokus)
        return nullptr;
    if (fokus == fenster)
        return editor;
    wxWindow* verzeichnis = dynamic_cast<ObjVerzCtrl*>(editor->get_ObjVerz_Fenster());
    if (!verzeichnis || dynamic_cast<wxTextEntry*>(fokus))
        return nullptr;
    for (wxWindow* f = fokus; f; f = f->GetParent())
        if (f == verzeichnis)
            return editor;
    return nullptr;
}

// True while the application counts an open modal dialog: its keys are not the
// page's, whoever passes them on.
bool modaler_Dialog_offen()
{
    return ModalDialogHook::offen() > 0;
}
}

void Hauptfenster_mein::on_key_down(wxKeyEvent& event)
{
    if (modaler_Dialog_offen()) {
        event.Skip();
        return;
    }
    const int taste = event.GetKeyCode();
    const bool liste_fokus = wxWindow::FindFocus() == m_listSeiten;
    const bool strg = event.ControlDown();
    event.Skip();
    if (taste == WXK_DELETE && liste_fokus) {
        Seitenlistenbefehle::delete_Seiten(*this);
        return;
    }
    if (taste == WXK_F2) {
        const long e = m_listSeiten->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (e >= 0 && m_seitenliste->is_Seiteneintrag(int(e))) {
            m_listSeiten->EditLabel(e);
            return;
        }
    }
    const bool nach_Ende = taste == WXK_PAGEUP || taste == WXK_NUMPAD_PAGEUP || (taste == WXK_RIGHT && event.AltDown());
    const bool nach_Anfang =
        taste == WXK_PAGEDOWN || taste == WXK_NUMPAD_PAGEDOWN || (taste == WXK_LEFT && event.AltDown());
    if ((nach_Ende || nach_Anfang) && liste_fokus) {
        Seitenlistenbefehle::move_Seiten(*this, nach_Ende);
        event.Skip(false);
        return;
    }
    if (strg && taste == 'C' && liste_fokus) {
        Seitenlistenbefehle::copy_Seiten(*this);
        return;
    }
    if (strg && taste == 'V' && liste_fokus) {
        Seitenlistenbefehle::paste_Seiten(*this);
        return;
    }
    if (strg && taste == 'N') {
        wxWindow* fokus = wxWindow::FindFocus();
        if (fokus == m_listSeiten || fokus == this || fokus == m_treeDefault || (fokus && fokus == m_fensterAktiv)) {
            if (has_Projekt())
                Seitenlistenbefehle::new_Seite(*this);
            return;
        }
    }
    Seiteneditor* ziel = nullptr;
    if (strg)
        ziel = fokussiert(m_seitenfenster);
    else if (taste == WXK_ESCAPE && m_seiten->is_Werkzeug_an(Seitenumgebung::FORMAT_UEBERTRAGEN))
        m_format->stop();
    else if (taste == WXK_ESCAPE)
        ziel = editor_von(get_aktuelle_Seite());
    if (!ziel)
        return;
    // A row picked in the directory just before is the one the key acts on.
    if (auto* verzeichnis = dynamic_cast<ObjVerzCtrl*>(ziel->get_ObjVerz_Fenster()))
        verzeichnis->apply_pending();
    // The page's command is one per key press: a key the page took is not
    // handed on (the directory's own keys would run it again).
    const bool genommen = ziel->on_key_down(Tasteneingabe_aus(event));
    event.Skip(!(genommen && strg));
}

void Hauptfenster_mein::forward_key_up(wxKeyEvent& event)
{
    if (has_Projekt() && !modaler_Dialog_offen())
        if (Seiteneditor* editor = editor_von(get_aktuelle_Seite()))
            editor->on_key_up(Tasteneingabe_aus(event));
    event.Skip();
}
