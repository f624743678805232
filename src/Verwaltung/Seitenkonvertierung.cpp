#include "Verwaltung/Seitenkonvertierung.h"
#include "Basis/Dateizugang.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Hintergrundverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Morsk_Seite.h"
#include "Anzeigeseite/Pontor_Seite.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Basis/Fortschritt.h"
#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace {
constexpr int TOUCH = 0, PONTOR = 2, MORSK = 3;
constexpr int TOUCH_BREITE = 1024, TOUCH_HOEHE = 768;
constexpr int MORSK_BREITE = 430, MORSK_HOEHE = 242;

const Konvertierung richtungen[] = {
    {1005, MORSK, PONTOR, wxTRANSLATE("Keine Morsk-Seiten vorhanden.")},
    {1006, MORSK, TOUCH, wxTRANSLATE("Keine Morsk-Seiten vorhanden.")},
    {1007, TOUCH, PONTOR, wxTRANSLATE("Keine Lirvo-Seiten vorhanden.")},
    {1008, TOUCH, MORSK, wxTRANSLATE("Keine Lirvo-Seiten vorhanden.")},
    {1009, PONTOR, MORSK, wxTRANSLATE("Keine Online-Schema Pontor-Seiten vorhanden.")},
    {1010, PONTOR, TOUCH, wxTRANSLATE("Keine Online-Schema Pontor-Seiten vorhanden.")},
};

// The area a page's objects use: a controller page's background, an
// interface-device page's resolution, a touch page's full screen.
wxSize Ausdehnung(Anzeigeseite* seite)
{
    if (auto* m = dynamic_cast<Morsk_Seite*>(seite))
        return wxSize(m->get_Hintergrund_width(), m->get_Hintergrund_height());
    if (auto* p = dynamic_cast<Pontor_Seite*>(seite))
        return wxSize(p->get_Resolution_X(), p->get_Resolution_Y());
    return wxSize(TOUCH_BREITE, TOUCH_HOEHE);
}

// The controller background as the first object of an interface-device page:
// the project's picture bytes as they are, else the composed background.
Objekt* Hintergrundobjekt(Projekt& quelle, const wxSize& aufloesung)
{
    Hintergrundverwaltung& h = *quelle.get_Hintergrundverwaltung();
    Pic_Obj bild;
    bild.x_l = bild.y_o = 0;
    bild.x_r = aufloesung.x;
    bild.y_u = aufloesung.y;
    bool gelesen = false;
    if (!quelle.get_GlobaleEinstellungen()->qz_background.empty() && !h.Bilddaten.empty()) {
        wxLogNull still;
        wxMemoryInputStream in(h.Bilddaten.data(), h.Bilddaten.size());
        gelesen = bild.load_Image_stream(in, bild.image, &bild.is_svg, true, &bild.image_data) && bild.image.IsOk();
    }
    Objekt* o = nullptr;
    if (gelesen) {
        o = bild.clone();
    } else {
        Pic_Obj eingebettet(wxBitmap(h.Hintergrund.IsOk() ? h.Hintergrund : Hintergrundverwaltung::eingebauter_Hintergrund(),
                                     -1, 1.0));
        o = eingebettet.clone();
    }
    o->set_Selectable(0);
    o->x_l = o->y_o = 0;
    o->x_r = aufloesung.x;
    o->y_u = aufloesung.y;
    return o;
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

const Konvertierung* finde_Konvertierung(int befehl)
{
    for (const Konvertierung& k : richtungen)
        if (k.befehl == befehl)
            return &k;
    return nullptr;
}

int Konvertierungsfortschritt(int k, int n)
{
    if (n <= 0 || k <= 0)
        return 0;
    return k >= n ? 100 : int((long long)k * 100 / n);
}

Konvertierungsmasse berechne_Masse(const Konvertierung& k, Anzeigeseite* quelle)
{
    Konvertierungsmasse m;
    const wxSize a = Ausdehnung(quelle);
    m.vorher = wxRect(0, 0, a.x, a.y);
    if (k.ziel == PONTOR && k.quelle == MORSK)
        m.neue_Seite = wxSize(3 * a.x, 3 * a.y);
    else if (k.ziel == MORSK)
        m.neue_Seite = wxSize(MORSK_BREITE, MORSK_HOEHE);
    else
        m.neue_Seite = wxSize(TOUCH_BREITE, TOUCH_HOEHE);
    return m;
}

wxRect berechne_Ziel(const Konvertierung& k, Anzeigeseite* quelle, Anzeigeseite* ziel)
{
    if (k.ziel == TOUCH && k.quelle == MORSK) {
        // The touch page keeps the controller page's aspect ratio.
        const wxSize a = Ausdehnung(quelle);
        const int hoehe = a.x > 0 ? int((long double)TOUCH_BREITE / a.x * a.y) : TOUCH_HOEHE;
        return wxRect(0, 0, TOUCH_BREITE, hoehe);
    }
    const wxSize z = Ausdehnung(ziel);
    return wxRect(0, 0, z.x, z.y);
}

void kopiere_Funktionsdaten(Projekt& quelle, Projekt& ziel, wxWindow* eltern, Fortschritt* dlg)
{
    wxArrayString pfade;
    quelle.get_dat_Liste(pfade, nullptr);
    const wxString hv = ziel.get_Projektordner() + "/HV-Vazarizi";
    const size_t n = pfade.size();
    for (size_t i = 0; i < n; ++i) {
        if (dlg)
            dlg->Update(int(100 * i / n), _("Funktionsdaten kopieren"));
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
        ziel.add_dat(wxFileName(pfade[i]), false, eltern, true);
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
        Anzeigeseite* z = zv.get_Seite(zv.count_Seiten() - 1);
        if (!z || z->get_Seitentyp() != k.ziel)
            continue;
        if (dlg)
            dlg->Update(Konvertierungsfortschritt(gemacht, gesamt), q->get_Name());
        z->set_Name(q->get_Name());
        Objektliste* ql = q->get_aktuelle_Liste();
        Objektliste* zl = z->get_aktuelle_Liste();
        const wxRect nachher = berechne_Ziel(k, q, z);
        const bool mit_Hintergrund = k.quelle == MORSK && k.ziel == PONTOR;
        if (mit_Hintergrund)
            zl->add_Objekt(Hintergrundobjekt(quelle, nachher.GetSize()), false);
        if (ql && ql->count_Objekte() > 0) {
            Objekt* kopien = new Objekt();
            ql->copy_Objekte(kopien);
            auto* gruppe = new Gruppe_Obj(wxString());
            gruppe->set_IsTemp(4);
            for (Objekt* o = kopien; o;) {
                Objekt* naechstes = o->get_next();
                gruppe->add_Child(o, true);
                o = naechstes;
            }
            gruppe->x_l = m.vorher.x;
            gruppe->y_o = m.vorher.y;
            gruppe->x_r = m.vorher.GetRight() + 1;
            gruppe->y_u = m.vorher.GetBottom() + 1;
            gruppe->set_rect(nachher.x, nachher.y, nachher.width, nachher.height);
            // The page's check converts the children it can take and drops the rest.
            if (zl->add_Objekt(gruppe, false)) {
                if (mit_Hintergrund)
                    if (auto* p = dynamic_cast<Pontor_Seite*>(z))
                        scale_Pontor_Fonts(p, zl->first, Konvertierung_Schriftfaktor);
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
