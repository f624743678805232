/*
 * Keeps a table of conversion directions by menu id and runs one of them over a project.
 * Konvertierung_Eintrag objects fill the table and finde_Konvertierung looks up a row;
 * konvertiere_Seiten then makes one new page per matching source page, copies the objects, and
 * lets a temporary group scale the copies before it is dissolved again. The sizes come from the
 * row's function pointers, and kopiere_Funktionsdaten carries the data files across separately.
 */
#include "Verwaltung/Seitenkonvertierung.h"
#include "Basis/Dateizugang.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektliste.h"
#include "Basis/Fortschritt.h"
#include <wx/debug.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <map>

namespace {

// Function-local so that rows registered from other files' static
// initialisers never meet an unconstructed table.
std::map<int, Konvertierung>& richtungen()
{
    // Constructed at the latest inside the first Konvertierung_Eintrag constructor, so it outlives
    // static entries and their destructors can still erase their rows.
    static std::map<int, Konvertierung> r;
    return r;
}

int Index_von(Objektliste* liste, const Objekt* gesucht)
{
    int i = 0;
    for (Objekt* o = liste->first; o; o = o->get_next(), ++i)
        if (o == gesucht)
            return i;
    return -1;
}
}

Konvertierung_Eintrag::Konvertierung_Eintrag(const Konvertierung& k) : befehl(k.befehl)
{
    wxASSERT_MSG(!richtungen().count(k.befehl), "one direction per menu id");
    wxASSERT_MSG(k.flaeche && k.neue_Seite && k.zielrechteck, "a direction needs its sizes");
    richtungen()[k.befehl] = k;
}

Konvertierung_Eintrag::~Konvertierung_Eintrag()
{
    richtungen().erase(befehl);
}

const Konvertierung* finde_Konvertierung(int befehl)
{
    // The result points into a std::map node: further registrations leave it valid, the end of the
    // matching entry does not.
    const auto it = richtungen().find(befehl);
    return it == richtungen().end() ? nullptr : &it->second;
}

std::vector<const Konvertierung*> alle_Konvertierungen()
{
    std::vector<const Konvertierung*> r;
    // k is bound by reference, so &k is the table's own row and not a loop copy.
    for (const auto& [befehl, k] : richtungen())
        r.push_back(&k);
    return r;
}

int Konvertierungsfortschritt(int k, int n)
{
    // Also catches the -1 that get_Anzahl gives for a family without a counter, which keeps the
    // progress at 0.
    if (n <= 0 || k <= 0)
        return 0;
    // Widened before multiplying so that k * 100 cannot overflow an int; the division rounds down,
    // 1 of 3 gives 33.
    return k >= n ? 100 : int((long long)k * 100 / n);
}

Konvertierungsmasse berechne_Masse(const Konvertierung& k, Anzeigeseite* quelle)
{
    Konvertierungsmasse m;
    const wxSize a = k.flaeche(quelle);
    m.vorher = wxRect(0, 0, a.x, a.y);
    m.neue_Seite = k.neue_Seite(a);
    return m;
}

wxRect berechne_Ziel(const Konvertierung& k, Anzeigeseite* quelle, Anzeigeseite* ziel)
{
    return k.zielrechteck(k.flaeche(quelle), ziel);
}

void kopiere_Funktionsdaten(Projekt& quelle, Projekt& ziel, Fortschritt* dlg)
{
    wxArrayString pfade;
    quelle.get_dat_Liste(pfade, nullptr);
    const wxString hv = ziel.get_Projektordner() + "/HV-Vazarizi";
    const size_t n = pfade.size();
    for (size_t i = 0; i < n; ++i) {
        if (dlg)
            dlg->Update(int(100 * i / n), _("Funktionsdaten kopieren"));
        // The key file has the data file's path with another extension: x/a.dat looks for x/a.cry.
        // It is copied before add_dat, so it is in place when the data file is added. Messages of
        // a failed copy are muted, and the data file is added all the same.
        wxFileName schluessel(pfade[i]);
        schluessel.SetExt("cry");
        if (schluessel.FileExists()) {
            wxLogNull still;
            if (!ist_eigener_Ordner(hv))
                wxFileName::Mkdir(hv, 0777, wxPATH_MKDIR_FULL);
            // Never through a link: neither the new project's folder nor the key file may lead elsewhere.
            if (ist_eigener_Ordner(hv))
                kopiere_Datei(schluessel.GetFullPath(), hv + "/" + schluessel.GetFullName());
        }
        ziel.add_dat(wxFileName(pfade[i]), false, true);
    }
    if (dlg)
        dlg->Update(100, _("Erfolgreich"));
}

int konvertiere_Seiten(const Konvertierung& k, Projekt& quelle, Projekt& ziel, Fortschritt* dlg)
{
    Seitenverwaltung& qv = *quelle.get_Seitenverwaltung();
    Seitenverwaltung& zv = *ziel.get_Seitenverwaltung();
    const int gesamt = qv.get_Anzahl(k.quelle);
    int gemacht = 0;
    for (int i = 0; i < qv.count_Seiten(); ++i) {
        Anzeigeseite* q = qv.get_Seite(i);
        if (!q || q->get_Seitentyp() != k.quelle)
            continue;
        const Konvertierungsmasse m = berechne_Masse(k, q);
        if (!zv.create_Seite(k.ziel, m.neue_Seite.x, m.neue_Seite.y, true, wxColour(255, 255, 255, 255),
                             ziel.get_GlobaleEinstellungen()))
            continue;
        // create_Seite appends, so the new page is the last one.
        Anzeigeseite* z = zv.get_Seite(zv.count_Seiten() - 1);
        if (!z || z->get_Seitentyp() != k.ziel)
            continue;
        if (dlg)
            dlg->Update(Konvertierungsfortschritt(gemacht, gesamt), q->get_Name());
        z->set_Name(q->get_Name());
        Objektliste* ql = q->get_aktuelle_Liste();
        Objektliste* zl = z->get_aktuelle_Liste();
        // Computed only now because zielrechteck is given the finished page, unlike the sizes in
        // m.
        const wxRect nachher = berechne_Ziel(k, q, z);
        if (k.erstes_Objekt)
            zl->add_Objekt(k.erstes_Objekt(quelle, nachher.GetSize()), false);
        if (ql && ql->count_Objekte() > 0) {
            // The chain starts with an Objekt made here, so without the count check above an empty
            // source page would still put one object into the group.
            Objekt* kopien = new Objekt();
            ql->copy_Objekte(kopien);
            auto* gruppe = new Gruppe_Obj(wxString());
            gruppe->set_IsTemp(4);
            for (Objekt* o = kopien; o;) {
                // Read before add_Child, which may relink o.
                Objekt* naechstes = o->get_next();
                gruppe->add_Child(o, true);
                o = naechstes;
            }
            // The group spans the whole source area, not just the bounds of its children, so
            // margins scale along with the objects. The right and lower edges are exclusive: a
            // width of 480 has GetRight() 479 and gives x_r 480.
            gruppe->x_l = m.vorher.x;
            gruppe->y_o = m.vorher.y;
            gruppe->x_r = m.vorher.GetRight() + 1;
            gruppe->y_u = m.vorher.GetBottom() + 1;
            gruppe->set_rect(nachher.x, nachher.y, nachher.width, nachher.height);
            // The page's check converts the children it can take and drops the rest.
            if (zl->add_Objekt(gruppe, false)) {
                if (k.nach_dem_Einfuegen)
                    k.nach_dem_Einfuegen(z, zl->first);
                // Looked up after the callback, which may have changed the list, and before
                // ungroup puts the children into it.
                const int index = Index_von(zl, gruppe);
                gruppe->ungroup(zl->first);
                zl->remove_Objekt(index, true);
            } else {
                delete gruppe;
            }
        }
        zl->select_Objekt(-1, false, false);
        ++gemacht;
    }
    return gemacht;
}
