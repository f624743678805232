// The touch page: construction, capacity, properties, page copies, its
// element of the project file, and its share of the touch display files (its
// export and the import of an older page's background from them).
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Familien/Lirvo/Lirvo_Tree.h"
#include "Anzeigeseite/Familie.h"
#include "Familien/Lirvo/Lirvo_Export.h"
#include "Familien/Lirvo/Lirvo_Klassen.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Basis/uebersetzt.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include "Anzeigeseite/Seitentypen.h"
#include "Anzeigeseite/Seitendrop.h"
#include "Basis/Dateizugang.h"
#include "Basis/Rueckfragen.h"
#include "DalvinDatDatei/Bytes.h"
#include "font/Geraetefarben.h"
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

namespace {

Anzeigeseite* lade_Lirvo_Seite(const Seitenelement& e)
{
    wxString name, text;
    e.element->GetAttribute("Name", &name);
    long uid = -1;
    if (!(e.element->GetAttribute("UID", &text) && !text.empty() && text.ToLong(&uid)))
        uid = -1;
    auto* s = new Lirvo_Seite(wxDefaultPosition, e.familienzahl + 1, e.projekt, int(uid), name);
    unsigned long nr = 0;
    if (e.element->GetAttribute("SeitenNr", &text) && text.ToULong(&nr))
        s->set_SeitenNr(int(nr));
    s->set_passwort(e.element->GetAttribute("passwort", wxString()));
    if (!e.element->HasAttribute("Hintergrund_als_PIC"))
        s->load_raw_Hintergrund(e.projektordner, e.startseite, e.dlg, e.fortschritt);
    return s;
}

// The touch display's row of the family table.
Familie lirvo()
{
    Familie f({familien::LIRVO, "Lirvo", 0, &erzeuge_Baum<Lirvo_Tree>, "Lirvo_Seite", lade_Lirvo_Seite,
               &erzeuge_Seite<Lirvo_Seite>});
    f.baum_Dateiliste = true;
    f.seitenmenue = {{0, wxTRANSLATE("Bild laden...")}, {1, wxTRANSLATE("Passwort...")}};
    f.seitenname = "Lirvo %d";
    f.vorschau = wxTRANSLATE("Lirvo");
    f.gezaehlt = true;
    f.speichertext = Familie::Speichertext::Seitendatei;
    f.meldungsziel = true;
    f.sperrmenue = Familie::Sperrmenue::gesperrt;
    f.linkliste = Link_Basis::LINKFLAECHE;
    f.link_ohne_Eigenschaften = Link_Basis::LINKFLAECHE;
    f.seitendialog = Familie::Seitendialog::Passwort;
    f.reihenfolge = 2;
    f.export_befehle = {{1001, {{"LIRVO", "*.raw"}}, "tool_export_touch", {wxTRANSLATE("Lirvo")}}};
    f.exportordner = "LIRVO";
    f.dialoggruppe = {3, "", wxTRANSLATE("Lirvo Seite"), {}, "dlg_lirvo.ico"};
    f.fensterplatz = 1;
    f.exporter = touchexport::exportiere;
    return f;
}

const Familien_Eintrag lirvo_eintrag(lirvo());

}  // namespace

int Lirvo_Seite::get_Seitentyp()
{
    return lirvo_eintrag.familie().nummer;
}

Lirvo_Seite::Lirvo_Seite(const wxPoint& pos, int seiten_nr, Projekt* p, int uid)
    : Lirvo_Seite(pos, seiten_nr, p, uid, wxString::Format(lirvo_eintrag.familie().seitenname, seiten_nr))
{
}

Lirvo_Seite::Lirvo_Seite(const wxPoint& pos, int seiten_nr, Projekt* p, int uid, const wxString& name)
    : Anzeigeseite(pos, wxSize(1024, 768), p, name)
{
    set_Zoom(1.0);
    set_Groesse(1024, 768);
    Hintergrundbild.setze(1024, 768, [] { return get_weisses_Blatt(1024, 768); }, true);
    set_Seitendrop(new Seitendrop(this, Lirvo_Dropregeln()));
    SeitenNr = seiten_nr;
    passwort.clear();
    UID = uid;
}

Lirvo_Seite::~Lirvo_Seite() = default;

void Lirvo_Seite::set_passwort(const wxString& p)
{
    if (&p != &passwort)
        passwort = p;
}

// ---- capacity ----

void Lirvo_Seite::zaehle(int& anzahl, Objekt* first, bool (*gezaehlt)(const Objekt*),
                         void (Lirvo_Seite::*weiter)(int&, Objekt*))
{
    for (Objekt* o = first; o; o = o->get_next()) {
        if (gezaehlt(o))
            ++anzahl;
        if (auto* g = dynamic_cast<Gruppe_Obj*>(o))
            (this->*weiter)(anzahl, g->get_Childs());
    }
}

void Lirvo_Seite::count_bus_objects(int& anzahl, Objekt* first)
{
    zaehle(anzahl, first, lirvo::ist_Wert, &Lirvo_Seite::count_bus_objects);
}

void Lirvo_Seite::count_links(int& anzahl, Objekt* first)
{
    zaehle(anzahl, first, lirvo::ist_Link, &Lirvo_Seite::count_links);
}

void Lirvo_Seite::count_buttons(int& anzahl, Objekt* first)
{
    zaehle(anzahl, first, lirvo::ist_Button, &Lirvo_Seite::count_buttons);
}

// ---- properties ----

void Lirvo_Seite::nimm_Hintergrundbild(const wxString& pfad)
{
    add_Hintergrundbild(pfad);
    Seitenverwaltung* sv = Seitenverwaltung_von(projekt);
    for (Anzeigeseite* s = erste_Seite_von(sv); s; s = s->get_next_Seite())
        if (auto* l = dynamic_cast<Lirvo_Seite*>(s))
            l->update_links(l->get_aktuelle_Liste()->first, Seitenanzahl_von(sv, 0));
    redraw_all(zustand().Shift_gedrueckt, true);
}

bool Lirvo_Seite::add_Hintergrundbild(const wxString& pfad)
{
    auto* bild = new Pic_Obj(pfad, wxFileName(pfad).GetFullName(), 0);
    const wxString ordner = Projektordner_von(projekt);
    bool ok = false;
    if (bild->load_Image(true, ordner, nullptr) != 0) {
        delete bild;
    } else {
        bild->fit_Size(1024, 768, false, 0);
        ok = aktuelle_Liste->add_Objekt(bild, true);
        if (!ok)
            delete bild;
    }
    redraw_all(zustand().Shift_gedrueckt, true);
    return ok;
}

void Lirvo_Seite::copy_page_properties(Anzeigeseite& andere)
{
    if (!dynamic_cast<Lirvo_Seite*>(&andere))
        return;
    set_Name(andere.get_Name());
    Objekt* kopf = new Objekt();
    andere.get_aktuelle_Liste()->copy_Objekte(kopf);
    aktuelle_Liste->set_first(kopf);
}

// ---- project file ----

void Lirvo_Seite::save_xml(const wxString& projektordner, XmlZiel element, int, const wxString&, bool,
                           Vorlagendaten* vorlage)
{
    dissolve_temp_Gruppe();
    element->AddAttribute("Typ", "Lirvo_Seite");
    element->AddAttribute("Name", Name);
    element->AddAttribute("passwort", passwort);
    add_xml_int(element, "SeitenNr", SeitenNr);
    add_xml_int(element, "UID", UID);
    element->AddAttribute("Hintergrund_als_PIC", "JA");
    save_Objekte_xml(aktuelle_Liste->first, element.neues_Element("Objekte"), projektordner, vorlage);
}

// ---- touch display files ----

namespace touchexport {

std::map<int, wxString> Seitenpasswoerter(const Seitenverwaltung* seiten)
{
    std::map<int, wxString> passwoerter;
    for (Anzeigeseite* s = erste_Seite_von(seiten); s; s = s->get_next_Seite())
        if (auto* l = dynamic_cast<Lirvo_Seite*>(s))
            passwoerter[l->get_SeitenNr()] = l->get_passwort();
    return passwoerter;
}

}  // namespace touchexport

namespace {

// The layer buffer of the import of older pages.
std::vector<uint8_t>& Ebenenpuffer()
{
    static std::vector<uint8_t> puffer(touchdatei::EBENE);
    return puffer;
}

}  // namespace

int Lirvo_Seite::write_raw(const wxString& projektordner, const wxString& startseite, bool still)
{
    touchexport::Kontext k = touchexport::make_Kontext(Seitenverwaltung_von(projekt), projektordner, startseite);
    k.still = still;
    Objekt* liste = new Objekt();
    aktuelle_Liste->copy_Objekte_flat(liste);
    const int r = touchexport::write_Seite(liste, SeitenNr, k);
    Objektliste::delete_Objekte(liste);
    return r;
}

void Lirvo_Seite::load_raw_Hintergrund(const wxString& projektordner, const wxString& startseite, Fortschritt* dlg,
                                       int fortschritt)
{
    using namespace touchdatei;
    const int P = SeitenNr + 1;
    const int R = SeitenNr + (startseite.empty() ? 1 : 2);
    const wxString bildname = wxString::Format("%d.png", P);
    const wxString bildpfad = projektordner + "/HV-Vazarizi/" + bildname;
    auto anhaengen = [this](Pic_Obj* bild) {
        bild->set_Selectable(0);
        if (!aktuelle_Liste->add_Objekt(bild, true))
            delete bild;
    };
    try {
        if (wxFileName::FileExists(bildpfad)) {
            if (dlg)
                dlg->Update(fortschritt, uebersetzt("Lade Datei: ") + bildname);
            auto* bild = new Pic_Obj(bildpfad, bildname, 0);
            bild->load_Image(false, projektordner, nullptr);
            bild->Pfad = "XXX";
            anhaengen(bild);
            return;
        }
        if (dlg)
            dlg->Update(fortschritt, uebersetzt("Lade Datei: ") + wxString::Format("%d.raw", R));
        std::vector<uint8_t>& puffer = Ebenenpuffer();
        {
            wxLogNull ruhe;
            wxFile f;
            if (!oeffne_Datei(f, projektordner + wxString::Format("/LIRVO/%d.raw", R)) ||
                f.Seek(KOPF) != wxFileOffset(KOPF) || f.Read(puffer.data(), EBENE) != ssize_t(EBENE))
                throw 0;
        }
        wxImage bild(BREITE, HOEHE, false);
        unsigned char* rgb = bild.GetData();
        for (size_t i = 0; i < size_t(BREITE) * HOEHE; ++i) {
            const Farbe8 f = Geraetefarbe_dekodieren(le::u16(puffer.data() + 2 * i));
            rgb[3 * i] = f.r;
            rgb[3 * i + 1] = f.g;
            rgb[3 * i + 2] = f.b;
        }
        if (touchexport::make_Ordner(projektordner + "/HV-Vazarizi", true))
            touchexport::speichere_PNG(bild, bildpfad);
        auto* pic = new Pic_Obj(bildpfad, bildname, 0);
        pic->load_Image(false, projektordner, nullptr);
        pic->set_Size(BREITE, HOEHE, 0);
        anhaengen(pic);
    } catch (...) {
        melde(wxString::Format(uebersetzt("Achtung, die Datei %d.raw wurde nicht gefunden oder ist beschädigt!"), R),
              Meldungstitel("2.001"), wxOK | wxCENTRE);
    }
}
