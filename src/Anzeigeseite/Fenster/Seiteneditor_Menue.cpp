// The page's context menu: built for the selected object or for the empty
// page, and the commands it sends back.
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Fenster/ObjVerzCtrl.h"
#include "Anzeigeseite/Fenster/Fensterflaechen.h"
#include "Basis/Dateiwahl.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Fenster/Objektdialoge.h"
#include "Basis/Meldungsbox.h"
#include "Objekt/Objektfaehigkeiten.h"
#include "Objekt/Fenster/Linkpasswort_Dialog.h"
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
#include "Trees/myTrees.h"
#include <wx/utils.h>
#include <functional>
#include <stdexcept>

namespace {

// The object must have both bases; the user locks need the bus part as well as the text part. A
// null object gives false.
bool is_Pontor_Wert(Objekt* o)
{
    return dynamic_cast<Text_Basis_Pontor*>(o) && dynamic_cast<CAN_attributes*>(o);
}

// The pages a value-dependent link area on the list's page may lead to.
std::vector<wxString> Linkseiten(Objektliste* liste)
{
    // Only pages of the same type as the list's own page are named, that page included. The result
    // is empty when the list belongs to no display page or the page has no environment.
    std::vector<wxString> namen;
    auto* seite = liste ? dynamic_cast<Anzeigeseite*>(liste->Seite) : nullptr;
    Seitenumgebung* u = seite ? seite->get_Umgebung() : nullptr;
    for (Anzeigeseite* s = u ? u->get_erste_Seite() : nullptr; s; s = s->get_next_Seite())
        if (s->get_Seitentyp() == seite->get_Seitentyp())
            namen.push_back(s->get_Name());
    return namen;
}
// The variable exists only for its initialiser: the comma expression registers Linkseiten while
// static objects are set up, and then yields true.
const bool linkseiten_bekannt = (set_Linkseiten_Namen(&Linkseiten), true);

// Whether the page family offers a link list for this object.
bool link_list_for(const Familie* familie, Objekt* o)
{
    // A family offers links for no object, for every link, or only for links of the one kind
    // stored in linkliste. An unknown family or an object that is not a link gets no list.
    auto* l = dynamic_cast<Link_Basis*>(o);
    if (!l || !familie || familie->linkliste == Familie::KEINE_LINKS)
        return false;
    return familie->linkliste == Familie::ALLE_LINKS || l->get_Linkart() == familie->linkliste;
}

}

// One entry of the context menu. Its menu id is its place in the table; the
// object menu shows the entries in table order, each one the object offers
// and whose condition holds.
struct Seiteneditor::Kontextaktion
{
    enum Art
    {
        normal,
        haken,
        untermenue
    };
    // What the entry is, by name: the object offers it or not.
    Menuepunkt punkt = Menuepunkt::Selektierbar;
    // Only the pointer is stored, so the text must outlive the table; the entries use string
    // literals. wxTRANSLATE merely marks them, and the translation happens in init_Menu_texts.
    const char* text = "";  // label, translated when the page is made
    Art art = normal;
    bool trenner = false;  // a separator before it, unless it comes first
    bool dialog = false;   // the label ends in "..." (it opens a dialog)
    // Whether the object's menu shows it, beyond the object offering it.
    std::function<bool(Seiteneditor&, Objekt*)> zeigen;
    // Its enabled and checked state once shown; unset: enabled, not checked.
    std::function<void(Seiteneditor&, Objekt*, bool& an, bool& gesetzt)> zustand;
    // The submenu of an entry of that kind.
    std::function<std::vector<Menue::Eintrag>(Seiteneditor&, Objekt*)> untermenue_fuer;
    // The command on the selected object, with the entry's menu id; false
    // when nothing changed and the page needs no redraw.
    std::function<bool(Seiteneditor&, Objekt*, int id)> ausfuehren;
};

namespace {

using Aktion = Seiteneditor::Kontextaktion;

Familie::Sperrmenue sperrmenue_von(Seiteneditor& s)
{
    // A page type without a family counts as having no lock menu, so none of the lock entries
    // appears there.
    const Familie* reihe = Familie::finde(s.get_Seite().get_Seitentyp());
    return reihe ? reihe->sperrmenue : Familie::Sperrmenue::keines;
}

Aktion eintrag(Menuepunkt punkt, const char* text, Aktion::Art art = Aktion::normal, bool trenner = false)
{
    // The values follow the order of the fields in Kontextaktion, so a field added or moved there
    // has to be matched here. The callbacks start empty and are set by the caller where needed.
    return Aktion{punkt, text, art, trenner, false, {}, {}, {}, {}};
}

bool mit_Stufen(Seiteneditor& s, Objekt*)
{
    return sperrmenue_von(s) == Familie::Sperrmenue::stufen;
}

bool mit_Benutzern(Seiteneditor& s, Objekt*)
{
    return sperrmenue_von(s) == Familie::Sperrmenue::benutzer;
}

// The lock levels show their states only when the menu holds the last
// level, which needs a bus value.
bool stufen_vollstaendig(Seiteneditor& s, Objekt* o)
{
    // The bus value is tested here although the menu item is tested too, because the state
    // callbacks depend on both.
    return mit_Stufen(s, o) && dynamic_cast<CAN_attributes*>(o) && o->has_Menuepunkt(Menuepunkt::Stufe_alle);
}

// The entry of lock level `stufe` (0 changeable .. 3 locked for all).
Aktion sperrstufe(Menuepunkt punkt, const char* text, int stufe, bool trenner)
{
    Aktion a = eintrag(punkt, text, Aktion::haken, trenner);
    // Levels 0 to 2 appear wherever the family uses levels, level 3 only when the full set
    // applies. One branch is wrapped in std::function because a lambda and a function pointer have
    // no common type for the conditional.
    a.zeigen = stufe == 3 ? [](Seiteneditor& s, Objekt* o) { return stufen_vollstaendig(s, o); }
                          : std::function<bool(Seiteneditor&, Objekt*)>(&mit_Stufen);
    a.zustand = [stufe](Seiteneditor& s, Objekt* o, bool& an, bool& gesetzt) {
        // Returning early leaves the defaults of show_Kontextmenu: enabled and not checked.
        if (!stufen_vollstaendig(s, o))
            return;
        // A lock value of 10 disables all four levels and shows the last one as checked. Otherwise
        // the entry whose level equals the lock is checked: with Sperre at 2 that is the one for
        // level 2.
        an = o->Sperre != 10;
        gesetzt = o->Sperre == 10 ? stufe == 3 : o->Sperre == stufe;
    };
    a.ausfuehren = [stufe](Seiteneditor& s, Objekt* o, int) {
        // Choosing the level already set files no undo step.
        if (o->Sperre != stufe)
            als_ein_Schritt(s.get_Seite().get_aktuelle_Liste(), [&] { o->Sperre = stufe; });
        return true;
    };
    return a;
}

bool benutzer_vollstaendig(Seiteneditor& s, Objekt* o)
{
    return mit_Benutzern(s, o) && is_Pontor_Wert(o) && o->has_Menuepunkt(Menuepunkt::Benutzer_alle);
}

// The interface device's user locks: `sperre` the lock, `anw` the lock for
// the user alone.
Aktion benutzersperre(Menuepunkt punkt, const char* text, int sperre, int anw, bool trenner)
{
    Aktion a = eintrag(punkt, text, Aktion::haken, trenner);
    // The entry that locks for all users needs the full set; the two with lock 0 appear wherever
    // the family uses user locks.
    a.zeigen = sperre == 1 ? [](Seiteneditor& s, Objekt* o) { return benutzer_vollstaendig(s, o); }
                           : std::function<bool(Seiteneditor&, Objekt*)>(&mit_Benutzern);
    a.zustand = [sperre, anw](Seiteneditor& s, Objekt* o, bool& an, bool& gesetzt) {
        if (!benutzer_vollstaendig(s, o))
            return;
        // The three entries are told apart by the pair of lock and anw_sp. Sperre 0 with anw_sp 1
        // checks the entry made with (0, 1), and Sperre 1 checks (1, 0) whatever anw_sp holds. A
        // value of 10 disables all three and checks the last.
        if (o->Sperre == 10) {
            an = false;
            gesetzt = sperre == 1;
        } else if (o->Sperre == 1) {
            gesetzt = sperre == 1;
        } else if (o->Sperre == 0) {
            // The cast needs no null test, because benutzer_vollstaendig has already required the
            // bus part. Both sides are reduced to zero or not zero, so any other anw_sp counts
            // like 1.
            gesetzt = sperre == 0 && (dynamic_cast<CAN_attributes*>(o)->anw_sp != 0) == (anw != 0);
        }
    };
    a.ausfuehren = [sperre, anw](Seiteneditor& s, Objekt* o, int) {
        if (auto* bus = dynamic_cast<CAN_attributes*>(o)) {
            if (o->Sperre != sperre || bus->anw_sp != anw) {
                // Both values change inside one step, so a single undo restores the pair.
                als_ein_Schritt(s.get_Seite().get_aktuelle_Liste(), [&] {
                    o->Sperre = sperre;
                    bus->anw_sp = anw;
                });
            }
        }
        return true;
    };
    return a;
}

// A picture command: one undo step, then the object is fitted to the page.
Aktion bildbefehl(Menuepunkt punkt, const char* text, void (Bildobjekt::*befehl)())
{
    Aktion a = eintrag(punkt, text);
    // The member pointer is captured by value, so the four turning and mirroring entries share
    // this body. Turning can swap width and height, which is why the object is fitted again
    // afterwards.
    a.ausfuehren = [befehl](Seiteneditor& s, Objekt* o, int) {
        if (auto* bild = dynamic_cast<Bildobjekt*>(o))
            als_ein_Schritt(s.get_Seite().get_aktuelle_Liste(), [&] { (bild->*befehl)(); });
        s.get_Seite().fit_Objekt(o);
        return true;
    };
    return a;
}

const Aktion& aktion_fuer(Menuepunkt punkt)
{
    // Returns the element inside the table and not a copy, because kontextaktion_id works out the
    // id from its address. A menu item missing from the table is a programming error and throws.
    for (const Aktion& a : Seiteneditor::kontextaktionen())
        if (a.punkt == punkt)
            return a;
    throw std::logic_error("no context menu entry " + std::to_string(int(punkt)));
}

}

const std::vector<Seiteneditor::Kontextaktion>& Seiteneditor::kontextaktionen()
{
    // Built once, on the first call, and constant from then on. The order here decides both the
    // order in the menu and the ids, so moving an entry changes the ids of those after it.
    static const std::vector<Aktion> aktionen = [] {
        std::vector<Aktion> v;
        auto neu = [&v](Menuepunkt punkt, const char* text, Aktion::Art art = Aktion::normal,
                        bool trenner = false) -> Aktion& {
            // The reference returned is good only until the next push_back, which may move the
            // elements. Each entry is therefore completed before the next one is added, and `a` is
            // set anew every time.
            v.push_back(eintrag(punkt, text, art, trenner));
            return v.back();
        };
        Aktion* a = &neu(Menuepunkt::Selektierbar, wxTRANSLATE("Selektierbar"), Aktion::haken, true);
        a->zustand = [](Seiteneditor&, Objekt* o, bool&, bool& gesetzt) { gesetzt = o->Selectable != 0; };
        a->ausfuehren = [](Seiteneditor& s, Objekt* o, int id) {
            // The new value comes from the menu's check mark for this id and not from toggling the
            // object, so the object ends up as the menu shows it.
            als_ein_Schritt(s.liste(), [&] { o->set_Selectable(s.get_Kontextmenu().is_gesetzt(id) ? 1 : 0); });
            return true;
        };
        neu(Menuepunkt::Alle_selektierbar, wxTRANSLATE("Alle Selektierbar")).ausfuehren = [](Seiteneditor& s, Objekt* o,
                                                                                             int) {
            als_ein_Schritt(s.liste(), [&] { o->set_Selectable(1); });
            return true;
        };
        neu(Menuepunkt::Keine_selektierbar, wxTRANSLATE("Keine Selektierbar")).ausfuehren = [](Seiteneditor& s,
                                                                                               Objekt* o, int) {
            als_ein_Schritt(s.liste(), [&] { o->set_Selectable(0); });
            return true;
        };
        neu(Menuepunkt::Gruppieren, wxTRANSLATE("Gruppieren")).ausfuehren = [](Seiteneditor& s, Objekt* o, int) {
            if (auto* gruppe = dynamic_cast<Gruppe_Obj*>(o)) {
                als_ein_Schritt(s.liste(), [&] {
                    // State 4 turns the temporary group, which has state 2 while it is only a
                    // selection, into a group that stays. The renumbering belongs to the same undo
                    // step.
                    gruppe->set_IsTemp(4);
                    s.liste()->renumber_Objekte();
                });
            }
            return true;
        };
        neu(Menuepunkt::Gruppierung_aufheben, wxTRANSLATE("Gruppierung aufheben")).ausfuehren = [](Seiteneditor& s,
                                                                                                   Objekt* o, int) {
            if (auto* gruppe = dynamic_cast<Gruppe_Obj*>(o))
                als_ein_Schritt(s.liste(), [&] { s.ungroup_command(gruppe); });
            return true;
        };
        a = &neu(Menuepunkt::Gesperrt, wxTRANSLATE("Gesperrt"), Aktion::haken, true);
        a->zeigen = [](Seiteneditor& s, Objekt*) { return sperrmenue_von(s) == Familie::Sperrmenue::gesperrt; };
        a->zustand = [](Seiteneditor&, Objekt* o, bool& an, bool& gesetzt) {
            // Only the plain values 0 and 1 can be changed here. An object with a lock of 10 is
            // shown as checked but disabled.
            an = o->Sperre == 0 || o->Sperre == 1;
            gesetzt = o->Sperre != 0;
        };
        a->ausfuehren = [](Seiteneditor& s, Objekt* o, int id) {
            als_ein_Schritt(s.liste(), [&] { o->Sperre = s.get_Kontextmenu().is_gesetzt(id) ? 1 : 0; });
            return true;
        };
        v.push_back(sperrstufe(Menuepunkt::Stufe_veraenderbar, wxTRANSLATE("Veränderbar"), 0, true));
        v.push_back(sperrstufe(Menuepunkt::Stufe_Anwender, wxTRANSLATE("Gesperrt für Anwender"), 1, false));
        v.push_back(
            sperrstufe(Menuepunkt::Stufe_Fachmann, wxTRANSLATE("Gesperrt für Anwender und Fachmann"), 2, false));
        v.push_back(sperrstufe(Menuepunkt::Stufe_alle, wxTRANSLATE("Gesperrt für alle Benutzer"), 3, false));
        // Some labels appear twice in the table, once for levels and once for user locks. A family
        // has only one kind of lock menu, so the two sets never show together.
        v.push_back(benutzersperre(Menuepunkt::Benutzer_veraenderbar, wxTRANSLATE("Veränderbar"), 0, 0, true));
        v.push_back(benutzersperre(Menuepunkt::Benutzer_Anwender, wxTRANSLATE("Gesperrt für Anwender"), 0, 1, false));
        v.push_back(benutzersperre(Menuepunkt::Benutzer_alle, wxTRANSLATE("Gesperrt für alle Benutzer"), 1, 0, false));
        neu(Menuepunkt::Vordergrund, wxTRANSLATE("In den Vordergrund"), Aktion::normal, true).ausfuehren =
            [](Seiteneditor& s, Objekt*, int) {
                // Works on the selection index, which on_menu_command has checked just before the
                // call.
                s.get_Seite().move_to_Vordergrund(s.liste()->Auswahl);
                return true;
            };
        neu(Menuepunkt::Hintergrund, wxTRANSLATE("In den Hintergrund")).ausfuehren = [](Seiteneditor& s, Objekt*, int) {
            s.get_Seite().move_to_Hintergrund(s.liste()->Auswahl);
            return true;
        };
        neu(Menuepunkt::Kopieren, wxTRANSLATE("Kopieren"), Aktion::normal, true).ausfuehren = [](Seiteneditor& s,
                                                                                                 Objekt*, int) {
            s.copy_Objekt();
            return true;
        };
        // Only the empty page offers it, beside the page's own entries: it names what it pastes.
        neu(Menuepunkt::Einfuegen, wxTRANSLATE("Objekte einfügen"));
        neu(Menuepunkt::Loeschen, wxTRANSLATE("Löschen")).ausfuehren = [](Seiteneditor& s, Objekt*, int) {
            s.get_Seite().delete_selected();
            return true;
        };
        neu(Menuepunkt::Bild_austauschen, wxTRANSLATE("Bild austauschen..."), Aktion::normal, true).ausfuehren =
            [](Seiteneditor& s, Objekt* o, int) { return !dynamic_cast<Bildobjekt*>(o) || s.exchange_picture(o); };
        v.push_back(
            bildbefehl(Menuepunkt::Rechts_drehen, wxTRANSLATE("90° nach rechts drehen"), &Bildobjekt::rotate_right));
        v.push_back(
            bildbefehl(Menuepunkt::Links_drehen, wxTRANSLATE("90° nach links drehen"), &Bildobjekt::rotate_left));
        v.push_back(bildbefehl(Menuepunkt::Horizontal_spiegeln, wxTRANSLATE("Horizontal spiegeln"),
                               &Bildobjekt::mirror_horizontal));
        v.push_back(
            bildbefehl(Menuepunkt::Vertikal_spiegeln, wxTRANSLATE("Vertikal spiegeln"), &Bildobjekt::mirror_vertical));
        neu(Menuepunkt::Im_Baum_suchen, wxTRANSLATE("Im Auswahlbaum suchen"), Aktion::normal, true).ausfuehren =
            [](Seiteneditor& s, Objekt* o, int) {
                s.search_in_Tree_for(o);
                return true;
            };
        a = &neu(Menuepunkt::Dimensionen, wxTRANSLATE("Dimensionen"), Aktion::normal, true);
        a->dialog = true;
        // A position mode of -1 means there are no dimensions to edit, so the entry is left out.
        a->zeigen = [](Seiteneditor&, Objekt* o) { return o->get_Position_mode() != -1; };
        a->ausfuehren = [](Seiteneditor& s, Objekt* o, int) {
            s.bearbeite_Dimensionen(*o);
            return true;
        };
        a = &neu(Menuepunkt::Eigenschaften, wxTRANSLATE("Eigenschaften..."), Aktion::normal, true);
        a->zeigen = [](Seiteneditor& s, Objekt* o) { return !s.is_Linkflaeche_auf_Touchseite(o); };
        a->ausfuehren = [](Seiteneditor& s, Objekt* o, int) {
            bearbeite_Eigenschaften(*o, s.liste());
            return true;
        };
        a = &neu(Menuepunkt::Passwort, wxTRANSLATE("Passwort"));
        a->dialog = true;
        a->ausfuehren = [](Seiteneditor& s, Objekt* o, int) {
            if (auto* link = dynamic_cast<Passwortlink*>(o)) {
                const Passwortlink::Felder f = link->get_Passwortfelder();
                edit_link_password(s.liste(), f.Berechtigung, f.PW_Digest);
            }
            return true;
        };
        // Undo and redo have no command here; the table only gives them a label and an id. The
        // empty page's own list, seitenaktionen, runs them.
        neu(Menuepunkt::Rueckgaengig, wxTRANSLATE("Rückgängig"));
        neu(Menuepunkt::Wiederherstellen, wxTRANSLATE("Wiederherstellen"));
        a = &neu(Menuepunkt::Link_zu, wxTRANSLATE("Link zu"), Aktion::untermenue, true);
        a->zeigen = [](Seiteneditor& s, Objekt* o) {
            return link_list_for(Familie::finde(s.get_Seite().get_Seitentyp()), o);
        };
        // The entry only opens the submenu. The pages in it have ids behind the table, and
        // set_Link_Ziel handles them.
        a->untermenue_fuer = [](Seiteneditor& s, Objekt* o) { return s.create_Linkmenue(o); };
        return v;
    }();
    return aktionen;
}

int Seiteneditor::kontextaktion_id(const Kontextaktion& aktion)
{
    // The argument must be an element of the table itself; a copy would make the subtraction
    // meaningless. The first entry gets 0.
    return int(&aktion - kontextaktionen().data());
}

int Seiteneditor::erste_Link_id()
{
    // The table uses the ids from 0 to its size minus 1, so the first free id is its size. Link
    // pages are numbered from there in the order of create_Linkmenue.
    return int(kontextaktionen().size());
}

namespace {

// The empty page's entries before the page's own, in their order and with
// their separators there; the commands are the page's, not an object's.
struct Seitenaktion
{
    Menuepunkt punkt;
    bool trenner;
    std::function<bool(Objektliste*)> an;
    std::function<void(Seiteneditor&, Objektliste*)> ausfuehren;
};

const std::vector<Seitenaktion>& seitenaktionen()
{
    // Each item must also have an entry in kontextaktionen, since its label and id are taken from
    // there. Undo and redo are enabled only when the list holds a step in that direction, paste
    // only when objects have been copied.
    static const std::vector<Seitenaktion> v = {
        {Menuepunkt::Rueckgaengig, false, [](Objektliste* L) { return L->Undo != nullptr; },
         [](Seiteneditor&, Objektliste* L) { L->undo(); }},
        {Menuepunkt::Wiederherstellen, false, [](Objektliste* L) { return L->Redo != nullptr; },
         [](Seiteneditor&, Objektliste* L) { L->redo(); }},
        {Menuepunkt::Einfuegen, true, [](Objektliste*) { return Seiteneditor::has_kopierte_Objekte(); },
         [](Seiteneditor& s, Objektliste*) { s.paste_Objekte(); }},
    };
    return v;
}

}

void Seiteneditor::init_Menu_texts() const
{
    // The texts are stored in table order, so an entry's id is also its index here. An entry with
    // the dialog flag gets its dots now: "Dimensionen" becomes "Dimensionen...".
    Menutexte.Clear();
    for (const Kontextaktion& a : kontextaktionen()) {
        wxString t = uebersetzt(a.text);
        if (a.dialog)
            t += "...";
        Menutexte.Add(t);
    }
}

const wxArrayString& Seiteneditor::get_Menutexte() const
{
    // Translating them for every page took a tenth of a large project's load.
    if (Menutexte.empty())
        init_Menu_texts();
    return Menutexte;
}

// The object must be a link and the page type must have a family, as neither is tested again
// before use. show_Kontextmenu ensures this by asking link_list_for first, through the entry's
// condition.
std::vector<Menue::Eintrag> Seiteneditor::create_Linkmenue(Objekt* obj)
{
    auto* link = dynamic_cast<Link_Basis*>(obj);
    const int familie = seite.get_Seitentyp();
    const Familie* reihe = Familie::finde(familie);
    Menue sub;
    Seitenumgebung* u = get_Umgebung();
    int k = 0;
    for (Anzeigeseite* s = u ? u->get_erste_Seite() : nullptr; s; s = s->get_next_Seite()) {
        // Pages of other types are passed over without using a number, so k counts only the pages
        // offered. set_Link_Ziel relies on this when it turns the id back into a target.
        if (s->get_Seitentyp() != familie)
            continue;
        wxString label = s->get_Name();
        if (reihe->linkliste_aktualisiert && s->get_SeitenNr() == seite.get_SeitenNr())
            label += " " + uebersetzt("(Seite aktualisieren)");
        sub.anhaengen(erste_Link_id() + k, label, Menue::Eintrag::haken);
        ++k;
    }
    // Link targets count pages from 1.
    if (link->Ziel != -1)
        sub.set_gesetzt(erste_Link_id() + link->Ziel - 1, true);
    return sub.get_Eintraege();
}

void Seiteneditor::bearbeite_Dimensionen(Objekt& objekt)
{
    bearbeite_Position(objekt, seite.get_Groesse().x, seite.get_Groesse().y, liste());
}

// The menu is kept as a member because the commands read it afterwards: is_gesetzt gives the new
// check marks and set_Link_Ziel takes the page label from it.
void Seiteneditor::show_Kontextmenu(bool for_object)
{
    Kontextmenu.leeren();
    auto trenner = [this](bool vor) {
        // The check keeps a separator from opening the menu. It is asked only for entries that are
        // really shown, so a hidden entry leaves no stray line.
        if (vor && Kontextmenu.anzahl() > 0)
            Kontextmenu.anhaengen_Trenner();
    };
    Objektliste* L = liste();
    if (!for_object) {
        for (const Seitenaktion& a : seitenaktionen()) {
            const int id = kontextaktion_id(aktion_fuer(a.punkt));
            trenner(a.trenner);
            Kontextmenu.anhaengen(id, get_Menutexte()[id]).an = a.an(L);
        }
        // The page's own entries follow the fixed ones. on_menu_command passes on any id it does
        // not find among the fixed ones.
        seitenmenue::fuelle_auf_der_Seite(Kontextmenu, seite.page_menu_entries());
    } else {
        Objekt* obj = L->get_Objekt(L->Auswahl);
        if (!obj)
            return;
        for (const Kontextaktion& a : kontextaktionen()) {
            const int id = kontextaktion_id(a);
            // Both tests must pass: the object offers the item, and the entry's own condition
            // holds if it has one.
            if (!obj->has_Menuepunkt(a.punkt) || (a.zeigen && !a.zeigen(*this, obj)))
                continue;
            trenner(a.trenner);
            if (a.art == Kontextaktion::untermenue) {
                Kontextmenu.anhaengen_Untermenue(id, get_Menutexte()[id], a.untermenue_fuer(*this, obj));
                continue;
            }
            Menue::Eintrag& e =
                Kontextmenu.anhaengen(id, get_Menutexte()[id],
                                      a.art == Kontextaktion::haken ? Menue::Eintrag::haken : Menue::Eintrag::normal);
            // These are the defaults for entries without a state callback and for callbacks that
            // return early.
            bool an = true, gesetzt = false;
            if (a.zustand)
                a.zustand(*this, obj, an, gesetzt);
            e.an = an;
            if (a.art == Kontextaktion::haken)
                e.gesetzt = gesetzt;
        }
    }
    // The menu is shown by the environment; a page without one builds the menu but displays
    // nothing.
    if (Seitenumgebung* u = get_Umgebung())
        u->show_Kontextmenu(&seite, Kontextmenu);
}

void Seiteneditor::search_in_Tree_for(Objekt* obj)
{
    auto* bus = dynamic_cast<CAN_attributes*>(obj);
    // An object without bus data has no address to look for and is passed over without a message.
    // A missing tree ends in the same message as an address that is not found, because item stays
    // invalid in both cases.
    if (!bus)
        return;
    Seitenumgebung* u = get_Umgebung();
    myTrees* tree = u ? u->get_Tree() : nullptr;
    Katalogitem item;
    if (tree)
        item = find_Tree_Item_for_Adresse(tree, tree->GetRootItem(), bus->can_knoten, bus->can_index, bus->can_subindex,
                                          bus->dat_numb);
    if (item.IsOk())
        seite.search_in_Tree(item, true);
    else
        zeige_Meldung(uebersetzt("Das gewählte Objekt befindet sich nicht in den aktuell geladenen "
                                 "Funktionsdaten."),
                      Meldungstitel("2.007"), wxOK | wxCENTRE);
}

// Gives the children the group's place in the order and moves what follows up behind them. With
// orders 1, 2, 3 (group), 4, 5 and two children, the children become 3 and 4 and the last two
// objects 5 and 6. The list must be sorted by order for this to work.
void Seiteneditor::ungroup_command(Gruppe_Obj* g)
{
    Objektliste* L = liste();
    const int base = g->get_Reihenfolge();
    int k = 0;
    bool before = true;
    for (Objekt* o = L->first; o; o = o->get_next()) {
        if (before) {
            if (o->get_Reihenfolge() < base)
                continue;
            // Runs once, at the first object whose order is not below the group's. The numbers go
            // to the children in the sequence they have inside the group.
            for (Objekt* c = g->get_Childs(); c; c = c->get_next())
                c->set_Reihenfolge(base + k++);
            before = false;
            // The group itself is skipped here, so it uses up no number. An object with a higher
            // order found at this point is numbered behind the children.
            if (o->get_Reihenfolge() != base)
                o->set_Reihenfolge(base + k++);
        } else {
            o->set_Reihenfolge(base + k++);
        }
    }
    // The group becomes a temporary one again, so its members stay selected together, and 0 takes
    // it out of the numbering.
    g->set_IsTemp(2);
    g->set_Reihenfolge(0);
}

// Returns false only when the file dialog is cancelled, which spares the redraw. After a
// successful exchange obj has been deleted, so a caller must not use it again.
bool Seiteneditor::exchange_picture(Objekt* obj)
{
    auto* bild = dynamic_cast<Bildobjekt*>(obj);
    if (!bild)
        return true;
    Registry reg;
    wxFileDialog dlg(Dialogeltern(seite), uebersetzt("Bild auswählen"), reg.read_string("lastHintergrundPfad"),
                     wxString(), Dateifilter("*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.svg"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dlg.ShowModal() != wxID_OK)
        return false;
    Objektliste* L = liste();
    Aenderung aenderung(L);
    // The state is taken before the new picture is created and put into the list, so undo brings
    // the old one back.
    aenderung.vorher();
    wxBusyCursor busy;
    reg.write_string("lastHintergrundPfad", dlg.GetDirectory());
    Objekt* neu = bild->create_Austauschbild(dlg.GetPath(), wxFileName(dlg.GetPath()).GetFullName());
    if (!neu) {
        // A picture that cannot be read leaves the step as it was taken.
        aenderung.fertig();
        return true;
    }
    // The list is linked in one direction only, so the predecessor has to be searched for from the
    // start. It stays null when obj is the first object.
    Objekt* prev = nullptr;
    for (Objekt* o = L->first; o && o != obj; o = o->get_next())
        prev = o;
    // The new object takes over the old one's place in the chain and therefore its layer on the
    // page.
    neu->set_next(obj->get_next());
    if (prev)
        prev->set_next(neu);
    else
        L->set_first(neu);
    // The old object is cut off from the rest before it is deleted, so it no longer refers to
    // objects that stay in the list.
    obj->set_next(nullptr);
    delete obj;
    aenderung.fertig();
    return true;
}

void Seiteneditor::set_Link_Ziel(Objekt* obj, int id)
{
    auto* link = dynamic_cast<Link_Basis*>(obj);
    if (!link)
        return;
    // Link targets count pages from 1.
    const int ziel = id - erste_Link_id() + 1;
    Aenderung aenderung(liste());
    // Choosing the present target again takes no snapshot, though the label below is still
    // refreshed, for instance after a page was renamed.
    if (link->Ziel != ziel)
        aenderung.vorher();
    link->Ziel = ziel;
    // The object is named after the chosen menu entry. The entry is looked up in the menu last
    // shown, so that menu must not be emptied before the command has run.
    if (const Menue::Eintrag* eintrag = Kontextmenu.finde(id))
        obj->set_Bezeichnung(Menue::Beschriftung(*eintrag));
    aenderung.fertig();
    // The object list shows the names as well and is redrawn, but only if both its model and its
    // window exist.
    if (auto* verz = dynamic_cast<wxWindow*>(ObjVerz_Fenster.lock().get()); ObjVerz_Model && verz)
        verz->Refresh();
}

void Seiteneditor::on_menu_command(int id)
{
    Objektliste* L = liste();
    // The selection is checked again because it decides how the id is read: without an object it
    // belongs to the empty page's menu, with one to the object menu.
    L->check_Auswahl(L->Auswahl, true);
    Objekt* obj = L->get_Objekt(L->Auswahl);
    const std::vector<Kontextaktion>& aktionen = kontextaktionen();
    if (!obj) {
        const Seitenaktion* gewaehlt = nullptr;
        // Compares through the same mapping that show_Kontextmenu used to give out the ids, so the
        // two cannot drift apart.
        for (const Seitenaktion& a : seitenaktionen())
            if (kontextaktion_id(aktion_fuer(a.punkt)) == id)
                gewaehlt = &a;
        if (!gewaehlt) {
            // The page's own entries, as in the page list.
            if (Seitenumgebung* u = get_Umgebung())
                u->run_Seitenbefehl(&seite, id);
            return;
        }
        gewaehlt->ausfuehren(*this, L);
        redraw_all(zustand().Shift_gedrueckt, false);
        return;
    }
    if (id >= 0 && id < int(aktionen.size())) {
        const Kontextaktion& a = aktionen[size_t(id)];
        // An entry without a command falls through to the redraw. obj is not touched after the
        // call, since deleting or exchanging a picture may have destroyed it.
        if (a.ausfuehren && !a.ausfuehren(*this, obj, id))
            return;
    } else if (id >= erste_Link_id()) {
        set_Link_Ziel(obj, id);
    }
    redraw_all(zustand().Shift_gedrueckt, false);
}
