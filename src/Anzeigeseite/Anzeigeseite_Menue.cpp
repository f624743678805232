// The page's context menu: built for the selected object or for the empty
// page, and the commands it sends back.
#include "Anzeigeseite/Anzeigeseite.h"
#include "Basis/Meldungsbox.h"
#include "Objekt/Objektfaehigkeiten.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Anzeigeseite/Familie.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Toggle_Link.h"
#include "Basis/uebersetzt.h"
#include "Trees/Baumsuche.h"
#include "registry/Registry.h"
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

namespace {

// Both casts are needed: the object must have the text base and the bus attributes at once.
// Callers rely on this and use the bus attributes afterwards without a further null test.
bool is_Pontor_Wert(Objekt* o)
{
    return dynamic_cast<Text_Basis_Pontor*>(o) && dynamic_cast<CAN_attributes*>(o);
}

// The pages a value-dependent link area on the list's page may lead to.
std::vector<wxString> Linkseiten(Objektliste* liste)
{
    std::vector<wxString> namen;
    auto* seite = liste ? dynamic_cast<Anzeigeseite*>(liste->Seite) : nullptr;
    Seitenumgebung* u = seite ? seite->get_Umgebung() : nullptr;
    // A missing page leaves u null as well, so the loop body, which reads seite, does not run in
    // that case and the result is an empty list.
    for (Anzeigeseite* s = u ? u->get_erste_Seite() : nullptr; s; s = s->get_next_Seite())
        if (s->get_Seitentyp() == seite->get_Seitentyp())
            namen.push_back(s->get_Name());
    return namen;
}
// Runs during static initialization, which hands the function over before any page exists. The
// comma expression only serves to give the constant a value.
const bool linkseiten_bekannt = (set_Linkseiten_Namen(&Linkseiten), true);

// Whether the page family offers a link list for this object.
bool link_list_for(const Familie* familie, Objekt* o)
{
    // A family without a row in the table, or one that offers no links, gets no list. Otherwise
    // the family either accepts each kind of link or just the one kind that equals its linkliste
    // value. A true result also guarantees that both the family and the link are non-null.
    auto* l = dynamic_cast<Link_Basis*>(o);
    if (!l || !familie || familie->linkliste == Familie::KEINE_LINKS)
        return false;
    return familie->linkliste == Familie::ALLE_LINKS || l->get_Linkart() == familie->linkliste;
}

}

// The position of a text is its menu ID: show_Kontextmenu reads Menutexte by ID, so inserting or
// reordering an entry would shift labels against commands. IDs from 30 on belong to the link
// list's pages and have no text here.
void Anzeigeseite::init_Menu_texts()
{
    static const char* const texte[30] = {
        wxTRANSLATE("Selektierbar"), wxTRANSLATE("Alle Selektierbar"), wxTRANSLATE("Keine Selektierbar"),
        wxTRANSLATE("Gruppieren"), wxTRANSLATE("Gruppierung aufheben"), wxTRANSLATE("Gesperrt"),
        wxTRANSLATE("Veränderbar"), wxTRANSLATE("Gesperrt für Anwender"),
        wxTRANSLATE("Gesperrt für Anwender und Fachmann"), wxTRANSLATE("Gesperrt für alle Benutzer"),
        wxTRANSLATE("Veränderbar"), wxTRANSLATE("Gesperrt für Anwender"),
        wxTRANSLATE("Gesperrt für alle Benutzer"), wxTRANSLATE("In den Vordergrund"),
        wxTRANSLATE("In den Hintergrund"), wxTRANSLATE("Kopieren"), wxTRANSLATE("Einfügen"),
        wxTRANSLATE("Löschen"), wxTRANSLATE("Bild austauschen..."), wxTRANSLATE("90° nach rechts drehen"),
        wxTRANSLATE("90° nach links drehen"), wxTRANSLATE("Horizontal spiegeln"),
        wxTRANSLATE("Vertikal spiegeln"), wxTRANSLATE("Im Auswahlbaum suchen"), wxTRANSLATE("Dimensionen"),
        wxTRANSLATE("Eigenschaften..."), wxTRANSLATE("Passwort"), wxTRANSLATE("Rückgängig"),
        wxTRANSLATE("Wiederherstellen"), wxTRANSLATE("Link zu")
    };
    // The table holds untranslated keys and is translated on each call, so calling this again
    // after a change of language replaces all the labels.
    Menutexte.Clear();
    for (int i = 0; i < 30; ++i) {
        wxString t = uebersetzt(texte[i]);
        // The dots are added after the translation because the keys of these two entries do not
        // contain them; entries 18 and 25 have them in their keys.
        if (i == 24 || i == 26)
            t += "...";
        Menutexte.Add(t);
    }
}

// The menu is built anew for each call, since its entries, check marks and enabled states depend
// on the selection and the undo chain. The built menu is kept as a member because the command
// handlers read check marks and labels back from it.
void Anzeigeseite::show_Kontextmenu(bool for_object)
{
    clear_Menu(Kontextmenu);
    auto add = [this](int id, wxItemKind kind, bool separator) {
        // The separator is asked for before the entry and left out while the menu is empty, so the
        // menu cannot start with a line whichever entries the object takes.
        if (separator && Kontextmenu.GetMenuItemCount() > 0)
            Kontextmenu.AppendSeparator();
        Kontextmenu.Append(id, Menutexte[id], wxString(), kind);
    };
    Objektliste* L = aktuelle_Liste;
    if (!for_object) {
        add(27, wxITEM_NORMAL, false);
        Kontextmenu.Enable(27, L->Undo != nullptr);
        add(28, wxITEM_NORMAL, false);
        Kontextmenu.Enable(28, L->Redo != nullptr);
        add(16, wxITEM_NORMAL, true);
        show_page_menu(Kontextmenu);
    } else {
        Objekt* obj = L->get_Objekt(L->Auswahl);
        // Without a selected object the method ends here and no menu is shown.
        if (!obj)
            return;
        const int familie = get_Seitentyp();
        const Familie* reihe = Familie::finde(familie);
        // A page type without a family row gets none of the lock entries.
        const Familie::Sperrmenue sperren = reihe ? reihe->sperrmenue : Familie::Sperrmenue::keines;
        const bool stufen = sperren == Familie::Sperrmenue::stufen;
        const bool benutzer = sperren == Familie::Sperrmenue::benutzer;
        auto* bus = dynamic_cast<CAN_attributes*>(obj);
        // The IDs must be visited in rising order: cases 9 and 12 set the check marks of entries
        // that the earlier IDs have appended.
        for (int id = 0; id < 30; ++id) {
            if (!obj->has_Menuepunkt(id))
                continue;
            switch (id) {
            case 0:
                add(0, wxITEM_CHECK, true);
                Kontextmenu.Check(0, obj->Selectable != 0);
                break;
            case 1: case 2: case 3: case 4: case 14: case 16: case 17:
            case 19: case 20: case 21: case 22: case 27: case 28:
                add(id, wxITEM_NORMAL, false);
                break;
            case 5:
                if (sperren != Familie::Sperrmenue::gesperrt)
                    break;
                add(5, wxITEM_CHECK, true);
                // Starts as checked and disabled, which is how a Sperre other than 0 or 1 is
                // shown. For 1 the entry is merely enabled, for 0 it is enabled and unchecked.
                Kontextmenu.Enable(5, false);
                Kontextmenu.Check(5, true);
                if (obj->Sperre == 1) {
                    Kontextmenu.Enable(5, true);
                } else if (obj->Sperre == 0) {
                    Kontextmenu.Enable(5, true);
                    Kontextmenu.Check(5, false);
                }
                break;
            case 6:
                if (stufen)
                    add(6, wxITEM_CHECK, true);
                break;
            case 7: case 8:
                if (stufen)
                    add(id, wxITEM_CHECK, false);
                break;
            case 9: {
                if (!stufen || !bus)
                    break;
                add(9, wxITEM_CHECK, false);
                // The marks of the whole group are set once its last entry is there. Sperre 0 to 3
                // checks entry 6 to 9, so Sperre 2 checks entry 8. Sperre 10 checks entry 9 and
                // disables all of them, so the user cannot change that lock.
                for (int i = 6; i <= 9; ++i)
                    if (Kontextmenu.FindItem(i)) {
                        Kontextmenu.Enable(i, obj->Sperre != 10);
                        Kontextmenu.Check(i, obj->Sperre == 10 ? i == 9 : obj->Sperre == i - 6);
                    }
                break;
            }
            case 10:
                if (benutzer)
                    add(10, wxITEM_CHECK, true);
                break;
            case 11:
                if (benutzer)
                    add(11, wxITEM_CHECK, false);
                break;
            case 12: {
                // The test also proves that bus is not null, which the branch for Sperre 0 below
                // needs.
                if (!benutzer || !is_Pontor_Wert(obj))
                    break;
                add(12, wxITEM_CHECK, false);
                auto set = [this](int i, bool enable, bool check) {
                    if (Kontextmenu.FindItem(i)) {
                        Kontextmenu.Enable(i, enable);
                        Kontextmenu.Check(i, check);
                    }
                };
                // The three entries show two fields together. Sperre 10 checks entry 12 and
                // disables all three; Sperre 1 checks entry 12 and leaves them selectable; with
                // Sperre 0 the field anw_sp decides between entry 10 (zero) and entry 11 (not
                // zero).
                if (obj->Sperre == 10) {
                    set(10, false, false);
                    set(11, false, false);
                    set(12, false, true);
                } else if (obj->Sperre == 1) {
                    set(10, true, false);
                    set(11, true, false);
                    set(12, true, true);
                } else if (obj->Sperre == 0) {
                    const bool anw = bus->anw_sp != 0;
                    set(10, true, !anw);
                    set(11, true, anw);
                    set(12, true, false);
                }
                break;
            }
            case 13: case 15: case 18: case 23:
                add(id, wxITEM_NORMAL, true);
                break;
            case 24:
                // Position mode -1 marks an object that gets no entry for its dimensions.
                if (obj->get_Position_mode() != -1)
                    add(24, wxITEM_NORMAL, true);
                break;
            case 25:
                if (!is_Linkflaeche_auf_Touchseite(obj))
                    add(25, wxITEM_NORMAL, true);
                break;
            case 26:
                add(26, wxITEM_NORMAL, false);
                break;
            case 29: {
                // Past this test both reihe and the link cast below are known to be non-null.
                if (!link_list_for(reihe, obj))
                    break;
                auto* link = dynamic_cast<Link_Basis*>(obj);
                // Append passes the submenu to Kontextmenu, which then owns it; no path between
                // here and there may leave the case early, or the submenu would leak.
                auto* sub = new wxMenu;
                Seitenumgebung* u = get_Umgebung();
                int k = 0;
                for (Anzeigeseite* s = u ? u->get_erste_Seite() : nullptr; s; s = s->get_next_Seite()) {
                    // Only pages of the same family are counted by k, so an entry's ID gives the
                    // place within the family and not the page number in the project.
                    if (s->get_Seitentyp() != familie)
                        continue;
                    wxString label = s->get_Name();
                    if (reihe->linkliste_aktualisiert && s->get_SeitenNr() == SeitenNr)
                        label += " " + uebersetzt("(Seite aktualisieren)");
                    sub->AppendCheckItem(30 + k, label);
                    ++k;
                }
                // Ziel counts from 1 within the family while the IDs start at 30: the third page
                // has k = 2, ID 32 and Ziel 3, and 3 + 29 leads back to 32. The lookup guards
                // against a target beyond the pages there are, such as 5 in a family of three.
                if (link->Ziel != -1 && sub->FindItem(link->Ziel + 29))
                    sub->Check(link->Ziel + 29, true);
                if (Kontextmenu.GetMenuItemCount() > 0)
                    Kontextmenu.AppendSeparator();
                Kontextmenu.Append(29, Menutexte[29], sub);
                break;
            }
            }
        }
    }
    if (Seitenumgebung* u = get_Umgebung())
        u->show_Kontextmenu(this, Kontextmenu);
}

// Gives the group's children the places from the group's own number on and moves the objects
// behind it up. With a group of two children at 3 and objects at 4 and 5, the children become 3
// and 4 and the others 5 and 6. The list has to be in ascending order for this, as the first
// object not below the base starts the renumbering.
void Anzeigeseite::ungroup_command(Gruppe_Obj* g)
{
    Objektliste* L = aktuelle_Liste;
    const int base = g->get_Reihenfolge();
    int k = 0;
    bool before = true;
    for (Objekt* o = L->first; o; o = o->get_next()) {
        if (before) {
            if (o->get_Reihenfolge() < base)
                continue;
            for (Objekt* c = g->get_Childs(); c; c = c->get_next())
                c->set_Reihenfolge(base + k++);
            before = false;
            // The group itself stands at the base number and is passed over here, since its
            // children have taken that place; an object with another number is an ordinary one and
            // takes the next free number.
            if (o->get_Reihenfolge() != base)
                o->set_Reihenfolge(base + k++);
        } else {
            o->set_Reihenfolge(base + k++);
        }
    }
    // The group object stays in the list with its children, but as a temporary selection group:
    // temp_group treats values up to 2 as temporary. Its own number is cleared because the
    // children now hold the places.
    g->set_IsTemp(2);
    g->set_Reihenfolge(0);
}

// False means only that the user cancelled the file dialog. True covers a finished exchange, an
// object that is no picture and a file that gave no new object. After a finished exchange obj has
// been deleted, so the caller must not use it again.
bool Anzeigeseite::exchange_picture(Objekt* obj)
{
    auto* bild = dynamic_cast<Bildobjekt*>(obj);
    if (!bild)
        return true;
    Registry reg;
    wxFileDialog dlg(GetParent(), uebersetzt("Bild auswählen"), reg.read_string("lastHintergrundPfad"),
                     wxString(), "*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.svg", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dlg.ShowModal() != wxID_OK)
        return false;
    Objektliste* L = aktuelle_Liste;
    // Saved after the dialog is confirmed, so that cancelling leaves no undo step, and before the
    // chain is changed.
    L->save_Undo();
    wxBusyCursor busy;
    reg.write_string("lastHintergrundPfad", dlg.GetDirectory());
    Objekt* neu = bild->create_Austauschbild(dlg.GetPath(), wxFileName(dlg.GetPath()).GetFullName());
    if (!neu)
        return true;
    // The chain is linked in one direction only, so the predecessor has to be found by walking
    // from the start; it stays null when the picture is the first object.
    Objekt* prev = nullptr;
    for (Objekt* o = L->first; o && o != obj; o = o->get_next())
        prev = o;
    // The new object is linked in at exactly the old one's position, which keeps the order of the
    // list.
    neu->set_next(obj->get_next());
    if (prev)
        prev->set_next(neu);
    else
        L->set_first(neu);
    // Taken out of the chain before it is deleted, so the old object no longer points at the
    // objects that now follow the new one.
    obj->set_next(nullptr);
    delete obj;
    return true;
}

// Reverses the numbering of the link list: ID 30 is the family's first page and gives Ziel 1, ID
// 32 gives Ziel 3.
void Anzeigeseite::set_Link_Ziel(Objekt* obj, int id)
{
    auto* link = dynamic_cast<Link_Basis*>(obj);
    if (!link)
        return;
    // Choosing the page that is already the target adds no undo step.
    if (link->Ziel != id - 29)
        aktuelle_Liste->save_Undo();
    link->Ziel = id - 29;
    // The page's name is taken from the entry's label, so this depends on the menu still being the
    // one the command came from. GetLabelText removes the mnemonic and accelerator marks from it.
    wxMenuItem* item = Kontextmenu.FindItem(id);
    if (item)
        obj->set_Bezeichnung(wxMenuItem::GetLabelText(item->GetItemLabel()));
    if (ObjVerz_Model && ObjVerz_Fenster)
        ObjVerz_Fenster->Refresh();
}

void Anzeigeseite::on_menu_command(wxCommandEvent& event)
{
    const int id = event.GetId();
    Objektliste* L = aktuelle_Liste;
    L->check_Auswahl(L->Auswahl, true);
    Objekt* obj = L->get_Objekt(L->Auswahl);
    // With nothing selected the IDs are those of the empty page's menu. Undo, redo and paste are
    // done here and redrawn; the others go to the environment and return without a redraw by this
    // method.
    if (!obj) {
        if (id == 27) {
            L->undo();
        } else if (id == 28) {
            L->redo();
        } else if (id == 16) {
            paste_Objekte();
        } else {
            // The page's own entries, as in the page list.
            if (Seitenumgebung* u = get_Umgebung())
                u->run_Seitenbefehl(this, id);
            return;
        }
        redraw_all(zustand().Shift_gedrueckt, false);
        return;
    }
    auto* gruppe = dynamic_cast<Gruppe_Obj*>(obj);
    auto* bus = dynamic_cast<CAN_attributes*>(obj);
    auto* bild = dynamic_cast<Bildobjekt*>(obj);
    switch (id) {
    case 0:
        L->save_Undo();
        // The toolkit toggles a check entry before it sends the command, so IsChecked already
        // gives the new state. FindItem comes first because the entry may not be in the menu.
        obj->set_Selectable(Kontextmenu.FindItem(0) && Kontextmenu.IsChecked(0) ? 1 : 0);
        break;
    case 1:
        L->save_Undo();
        obj->set_Selectable(1);
        break;
    case 2:
        L->save_Undo();
        obj->set_Selectable(0);
        break;
    case 3:
        if (gruppe) {
            L->save_Undo();
            // 4 lies above the values that temp_group takes for a temporary group, so the
            // selection becomes a lasting one.
            gruppe->set_IsTemp(4);
            L->renumber_Objekte();
        }
        break;
    case 4:
        if (gruppe) {
            L->save_Undo();
            ungroup_command(gruppe);
        }
        break;
    case 5:
        L->save_Undo();
        obj->Sperre = Kontextmenu.FindItem(5) && Kontextmenu.IsChecked(5) ? 1 : 0;
        break;
    case 6: case 7: case 8: case 9:
        // The same mapping as in the menu: IDs 6 to 9 stand for Sperre 0 to 3. The undo step is
        // taken only when the value changes.
        if (obj->Sperre != id - 6) {
            L->save_Undo();
            obj->Sperre = id - 6;
        }
        break;
    case 10: case 11: case 12:
        if (bus) {
            // One ID sets both fields, so the three choices exclude each other: 10 gives Sperre 0
            // and anw_sp 0, 11 gives 0 and 1, 12 gives 1 and 0.
            const int sperre = id == 12 ? 1 : 0;
            const int anw = id == 11 ? 1 : 0;
            if (obj->Sperre != sperre || bus->anw_sp != anw) {
                L->save_Undo();
                obj->Sperre = sperre;
                bus->anw_sp = anw;
            }
        }
        break;
    case 13:
        move_to_Vordergrund(L->Auswahl);
        break;
    case 14:
        move_to_Hintergrund(L->Auswahl);
        break;
    case 15:
        copy_Objekt();
        break;
    case 17:
        delete_selected();
        break;
    case 18:
        // A cancelled dialog changed nothing, so the redraw is skipped. After an exchange obj,
        // bild and bus point to a deleted object, and nothing from here to the end may use them.
        if (bild && !exchange_picture(obj))
            return;
        break;
    case 19: case 20: case 21: case 22:
        if (bild) {
            L->save_Undo();
            if (id == 19)
                bild->rotate_right();
            else if (id == 20)
                bild->rotate_left();
            else if (id == 21)
                bild->mirror_horizontal();
            else
                bild->mirror_vertical();
        }
        fit_Objekt(obj);
        break;
    case 23:
        if (bus) {
            Seitenumgebung* u = get_Umgebung();
            wxTreeCtrl* tree = u ? u->get_Tree() : nullptr;
            wxTreeItemId item;
            // A default item is not valid, so a missing tree ends in the same message as an
            // address that the tree does not hold.
            if (tree)
                item = find_Tree_Item_for_Adresse(tree, tree->GetRootItem(), bus->can_knoten, bus->can_index,
                                                  bus->can_subindex, bus->dat_numb);
            if (item.IsOk())
                search_in_Tree(item, true);
            else
                zeige_Meldung(uebersetzt("Das gewählte Objekt befindet sich nicht in den aktuell geladenen "
                                         "Funktionsdaten."),
                              Meldungstitel("2.007"), wxOK | wxCENTRE);
        }
        break;
    case 24:
        obj->edit_Position(Groesse.x, Groesse.y, aktuelle_Liste);
        break;
    case 25:
        obj->edit_properties(aktuelle_Liste);
        break;
    case 26:
        if (auto* link = dynamic_cast<Passwortlink*>(obj))
            link->edit_Password(aktuelle_Liste);
        break;
    default:
        // These IDs are entries of the link submenu, one for each page of the family; smaller IDs
        // without a case of their own change nothing.
        if (id >= 30)
            set_Link_Ziel(obj, id);
        break;
    }
    // Commands that break out of the switch share this redraw, including those that found nothing
    // to change.
    redraw_all(zustand().Shift_gedrueckt, false);
}
