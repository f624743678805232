/*
 * Keeps the open projects in a singly linked list that it owns, and names them by position counted
 * from the head. Positions are not stable: removing a project moves the later ones down by one,
 * and the current index is adjusted with them. Each project's age records how recently it was
 * chosen and decides which one follows when the current one goes. Loading adds the project first,
 * fills it afterwards and takes it out again on failure.
 */
#include "Verwaltung/Projektverwaltung.h"
#include "Basis/Dateizugang.h"
#include "Basis/Kette.h"
#include "Basis/uebersetzt.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Hauptfensterdienste.h"
#include "Objekt/Objektfaehigkeiten.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include "registry/Registry.h"
#include <wx/arrstr.h>
#include <wx/debug.h>
#include <wx/filename.h>

Projektverwaltung::Projektverwaltung(const Projektfenster* fenster, Hauptfensterdienste* hauptfenster)
    : Hauptfenster(hauptfenster), Fenster(fenster)
{
}

Projektverwaltung::~Projektverwaltung()
{
    loesche_Kette(erstes_Projekt, &Projekt::get_next);
}

int Projektverwaltung::count_Projekte() const
{
    return zaehle_Kette(erstes_Projekt, &Projekt::get_next);
}

Projekt* Projektverwaltung::get_Projekt(int position) const
{
    Projekt* p = erstes_Projekt;
    for (int i = 0; p && i < position; ++i)
        p = p->get_next();
    return p;
}

Projekt* Projektverwaltung::get_current_Projekt() const
{
    // The index is tested first because get_Projekt(-1) would return the first project, not null.
    return aktueller_Index < 0 ? nullptr : get_Projekt(aktueller_Index);
}

wxString Projektverwaltung::get_Projekt_Name(int position) const
{
    Projekt* Temp_Projekt = position >= 0 ? get_Projekt(position) : nullptr;
    // With no project there, wxWidgets reports the failed check where its assertions are enabled,
    // and an empty name is returned.
    wxCHECK_MSG(Temp_Projekt != 0, wxString(), "Temp_Projekt!=0");
    return Temp_Projekt->get_Name();
}

wxString Projektverwaltung::volle_Projektdatei(const wxString& datei)
{
    wxFileName fn(datei);
    fn.MakeAbsolute();
    return fn.GetFullPath();
}

int Projektverwaltung::add_Projekt(const wxString& pfad, bool mit_Hintergrund)
{
    // The project folder is the file's folder: a bare name's is the working folder.
    wxFileName fn(volle_Projektdatei(pfad));
    if (fn.GetExt().Lower() == "xml")
        fn.ClearExt();
    // The name as given (a name with dots keeps them).
    auto* neu = new Projekt(Fenster, fn, Hauptfenster, mit_Hintergrund);
    // Counted before the append, so it is the new project's index, and position - 1 is the old
    // last one.
    const int position = count_Projekte();
    if (!erstes_Projekt)
        erstes_Projekt = neu;
    else
        get_Projekt(position - 1)->set_next(neu);
    aktueller_Index = position;
    return position;
}

Projekt* Projektverwaltung::set_current_Projekt(int position)
{
    if (position < 0 || position >= count_Projekte())
        return nullptr;
    // All projects age, the chosen one too, before its age is set to 0. The lowest age therefore
    // marks the latest choice: choosing 0, then 2, leaves ages 1 and 0 there.
    for (Projekt* p = erstes_Projekt; p; p = p->get_next())
        p->inc_Alter();
    Projekt* p = get_Projekt(position);
    p->set_Alter(0);
    aktueller_Index = position;
    return p;
}

bool Projektverwaltung::remove_Projekt(int position)
{
    const int n = count_Projekte();
    if (position < 0 || position >= n)
        return false;
    Projekt* weg = get_Projekt(position);
    // A project before the current one goes: the current project stays the same, only its index
    // drops.
    if (aktueller_Index > position) {
        --aktueller_Index;
    } else if (aktueller_Index == position) {
        // Puts the leaving project out of the running: the search takes only ages below 9998.
        weg->set_Alter(9999);
        int beste = -1, bestes_Alter = 9998;
        int i = 0;
        for (Projekt* p = erstes_Projekt; p; p = p->get_next(), ++i)
            if (p->get_Alter() < bestes_Alter) {
                bestes_Alter = p->get_Alter();
                beste = i;
            }
        // The search ran with the project still linked, so a later find moves down: removing
        // position 1 with 2 as the best gives 1, while 0 stays 0. With no candidate there is no
        // current project.
        aktueller_Index = beste < 0 ? -1 : (beste > position ? beste - 1 : beste);
    }
    if (position == 0)
        erstes_Projekt = weg->get_next();
    else
        get_Projekt(position - 1)->set_next(weg->get_next());
    weg->set_next(nullptr);
    delete weg;
    return true;
}

void Projektverwaltung::remove_all_Projekte()
{
    while (remove_Projekt(0)) {
    }
}

int Projektverwaltung::find_Projekt(const wxString& datei) const
{
    wxFileName gesucht(datei);
    // Both sides are made absolute and freed of "." and ".." parts, so different spellings of one
    // path compare equal.
    gesucht.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    int i = 0;
    for (Projekt* p = erstes_Projekt; p; p = p->get_next(), ++i) {
        wxFileName f(p->get_Projektdatei());
        f.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
        if (f.GetFullPath() == gesucht.GetFullPath())
            return i;
    }
    return -1;
}

bool Projektverwaltung::save_Projekt(int position, Fortschrittsgeber* fortschritt)
{
    Projekt* p = position == -1 ? get_current_Projekt() : get_Projekt(position);
    if (!p)
        return false;  // nothing to save
    p->check_Meldungen();
    // The project reports a failure itself; the caller needs the result.
    return p->save_xml("", fortschritt);
}

int Projektverwaltung::load_Projekt(const wxString& datei, Fortschrittsgeber* fortschritt, bool automatisch)
{
    // Cleared before every load, so that an earlier file's mark does not count for this one;
    // hat_alte_Linkberechtigungen reads it afterwards.
    Registry().write_string("update_link_berechtigung", "0");
    const wxString voll = volle_Projektdatei(datei);
    // No project folder is made beside a name among the system's devices and
    // processes; and a save writes <name>.xml with the project's folders beside
    // it, so a file of another name would stay as it was while a new one is made.
    wxString abgelehnt = pruefe_Dateiort(datei);
    // The comparison is case-sensitive: "a.XML" is refused here, although add_Projekt would drop
    // that ending.
    if (abgelehnt.empty() && wxFileName(voll).GetExt() != "xml")
        abgelehnt = wxString::Format(uebersetzt("Die Datei %s wird nicht als Projekt geöffnet: ein Projekt wird in "
                                                "einer Datei gespeichert, deren Name auf \".xml\" endet."),
                                     datei);
    if (!abgelehnt.empty()) {
        wxArrayString a;
        a.Add(abgelehnt);
        throw a;
    }
    // The load composes the background from the file's settings (a failed
    // load removes the project), so the default one is not composed first.
    const int position = add_Projekt(voll, false);
    try {
        get_Projekt(position)->load_xml(voll, fortschritt, automatisch);
    } catch (const wxArrayString&) {
        // The message list passes on unchanged once the half-loaded project is gone; any other
        // exception becomes a list with one general message, so callers need to catch only
        // wxArrayString.
        remove_Projekt(position);
        throw;
    } catch (...) {
        remove_Projekt(position);
        wxArrayString a;
        a.Add(_("Es ist ein unerwarteter Fehler aufgetreten..."));
        throw a;
    }
    return position;
}

std::vector<Alte_Linkberechtigung> Projektverwaltung::find_alte_Linkberechtigungen(int position) const
{
    std::vector<Alte_Linkberechtigung> links;
    Projekt* p = get_Projekt(position);
    // The negative test is needed besides the null test, as get_Projekt gives the first project
    // for a negative position.
    if (!p || position < 0)
        return links;
    int k = 0;
    for (Anzeigeseite* s = p->get_Seitenverwaltung()->get_erste_Seite(); s; s = s->get_next_Seite(), ++k) {
        // Pages skipped here still advance k, and other objects still advance j, so both stay true
        // positions in the project and the list.
        const Familie* f = Familie::finde(s->get_Seitentyp());
        if (!f || !f->prueft_Linkberechtigung)
            continue;
        Objektliste* liste = s->get_aktuelle_Liste();
        int j = 0;
        for (Objekt* o = liste->first; o; o = o->get_next(), ++j) {
            auto* link = dynamic_cast<Link_Berechtigung*>(o);
            // Levels 1 and 2, for example, are collected. The entries only point to the pages and
            // objects, so they must not outlive them.
            if (link && link->get_Berechtigung() != 0 && link->get_Berechtigung() != 3)
                links.push_back({s, k, liste, o, j, link});
        }
    }
    return links;
}

bool Projektverwaltung::hat_alte_Linkberechtigungen()
{
    long v = 0;
    // A missing or non-numeric entry fails the conversion and counts as no.
    return Registry().read_string("update_link_berechtigung").ToLong(&v) && v == 1;
}
