// The function data files of a project: adding a chosen .dat file (with
// the key file of a locked one), replacing a file of the same name, exchanging
// one loaded file for another so that the page objects follow, updating every
// file of an older project, removing a file's items and listing the files.
#include "Verwaltung/Projekt.h"
#include "Basis/Dateizugang.h"
#include "Verwaltung/Funktionsdaten.h"
#include "Verwaltung/Hauptfensterdienste.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/TreeVerwaltung.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Familie.h"
#include "Basis/Rueckfragen.h"
#include "Basis/SichereDatei.h"
#include "Basis/uebersetzt.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/Datenschluessel.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Toggle_Basis.h"
#include "Trees/Baumobjekte.h"
#include "Trees/Baumsuche.h"
#include "Trees/myTrees.h"
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include "Basis/Fortschritt.h"
#include <wx/utils.h>
#include <sys/stat.h>
#include <memory>

namespace {

// Larger than any function data file the loader accepts.
constexpr wxFileOffset MAX_DAT_GROESSE = 32 * 1024 * 1024;

bool lese_Datei_Projekt_Funktionsdaten(const wxString& pfad, std::vector<uint8_t>& bytes)
{
    wxLogNull still;
    wxFile f;
    if (!oeffne_Datei(f, pfad))
        return false;
    const wxFileOffset n = f.Length();
    if (n < 0 || n > MAX_DAT_GROESSE)
        return false;
    bytes.resize(size_t(n));
    return n == 0 || f.Read(bytes.data(), bytes.size()) == ssize_t(bytes.size());
}

// Whether two paths name the same file (also through links or "..").
bool gleiche_Datei(const wxString& a, const wxString& b)
{
    struct stat sa, sb;
    return ::stat(a.fn_str(), &sa) == 0 && ::stat(b.fn_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

void entferne_still(const wxString& pfad)
{
    wxLogNull still;
    if (!pfad.empty() && wxFileName::FileExists(pfad))
        wxRemoveFile(pfad);
}

// The function items (with bus attributes) of one file, copied into a group
// in the pre-order of the tree below the item.
void collect_fkt_Objekte(myTrees* baum, const Katalogitem& eltern, int dat_numb, Gruppe_Obj* gruppe)
{
    Kinderlauf lauf;
    for (Katalogitem c = baum->GetFirstChild(eltern, lauf); c.IsOk(); c = baum->GetNextChild(eltern, lauf)) {
        auto* f = dynamic_cast<fktObjekt*>(baum->get_Objekt(c));
        if (f && f->dat_numb == dat_numb)
            gruppe->add_Child(f->clone(), false);
        if (baum->ItemHasChildren(c))
            collect_fkt_Objekte(baum, c, dat_numb, gruppe);
    }
}

// The tree item's name and lock level go to the page object.
void uebernimm_Eintrag(Objekt* ziel, const myTrees* baum, const Katalogitem& item)
{
    Objekt* quelle = baum->get_Objekt(item);
    if (quelle)
        uebernimm_Name_und_Sperre(ziel, *quelle);
}

// A data-file item names the same device as another when both know their bus
// node and it is the same; an item without a known node is only itself.
bool gleiches_Geraet_Projekt_Funktionsdaten(const datObjekt& a, const datObjekt& b)
{
    return a.can_knoten >= 0 ? a.can_knoten == b.can_knoten : a.Pfad == b.Pfad;
}

wxString hv_Ordner_Projekt_Funktionsdaten(const Projekt& p)
{
    return p.get_Projektordner() + "/HV-Vazarizi";
}

wxString ist_schreibgeschuetzt()
{
    return _("Laden von *.dat File nicht möglich!\nProjektverzeichnis ist (teilweise) schreibgeschützt.");
}

}  // namespace

// A copy of a function data file that is not yet at its place: the temporary
// file of the copy and of a key file written for it.
struct Projekt::Wartende_Kopie
{
    int dat_numb = -1;
    std::unique_ptr<SichereDatei> kopie;  // null: the file already is the project's copy
    wxString schluessel_neu;              // key file written under a temporary name
    wxString schluessel_quelle;           // a ".cry" beside the source, taken along
    wxString schluessel_ziel;             // the key file's place beside the copy

    ~Wartende_Kopie() { entferne_still(schluessel_neu); }

    // Puts the key file, then the copy in place; false when either failed.
    bool uebernehmen()
    {
        if (!schluessel_neu.empty()) {
            wxLogNull still;
            if (!wxRenameFile(schluessel_neu, schluessel_ziel, true))
                return false;
            schluessel_neu.clear();
        } else if (!schluessel_quelle.empty()) {
            std::vector<uint8_t> bytes;
            if (!lese_Datei_Projekt_Funktionsdaten(schluessel_quelle, bytes) ||
                !schreibe_Datei_sicher(schluessel_ziel, bytes, wxS_IRUSR | wxS_IWUSR, SichereDatei::Rechte::genau))
                return false;
        }
        if (kopie && !kopie->abschliessen())
            return false;
        kopie.reset();
        return true;
    }
};

bool Projekt::find_dat_Objekt(const wxFileName& datei, datObjekt** gefunden) const
{
    myTrees* baum = Baeume->get_Dateibaum();
    const wxString name = datei.GetFullName();
    for (const Katalogitem& id : baum->get_dat_Items()) {
        auto* d = static_cast<datObjekt*>(baum->GetItemData(id));
        if (d->get_Bezeichnung() == name) {
            if (gefunden)
                *gefunden = d;
            return true;
        }
    }
    return false;
}

bool Projekt::add_dat(const wxFileName& quelle, bool interaktiv, bool ohne_Namenspruefung,
                      Fortschrittsgeber* fortschritt)
{
    const wxString name = quelle.GetFullName();
    datObjekt* gefunden = nullptr;
    if (!ohne_Namenspruefung && find_dat_Objekt(quelle, &gefunden) &&
        rueckfrage(wxString::Format(_("Es existiert bereits eine Funktionsdatendatei mit dem Namen \"%s\" im "
                                      "Projekt.\nMöchten Sie die Datei ersetzen?"),
                                    name),
                   Meldungstitel("1.053"), wxYES_NO | wxICON_WARNING) != wxYES)
        return false;
    const bool ersetzt = gefunden != nullptr;
    const int alt_numb = ersetzt ? gefunden->dat_numb : -1;
    // Without the name check a loaded file of that name keeps its copy until
    // the exchange takes the new one.
    const bool name_geladen = ohne_Namenspruefung && find_dat_Objekt(quelle, nullptr);

    const wxString hv = hv_Ordner_Projekt_Funktionsdaten(*this);
    if (!wxFileName::DirExists(hv)) {
        wxLogNull still;
        wxFileName::Mkdir(hv, 0777);
    }
    const wxString ziel = hv + "/" + name;
    auto warten = std::make_shared<Wartende_Kopie>();
    warten->schluessel_ziel = hv + "/" + quelle.GetName() + ".cry";
    const bool eigene_Kopie = gleiche_Datei(quelle.GetFullPath(), ziel);

    // The key of a locked file: the project copy's own key file, else a ".key"
    // beside the source, else one in the user's key folder (both written into
    // the project as ".cry"), else the source's ".cry" (taken along).
    wxString schluessel;
    if (eigene_Kopie && wxFileName::FileExists(warten->schluessel_ziel)) {
        schluessel = warten->schluessel_ziel;
    } else {
        schluessel = erste_Datei(quelle.GetPath(wxPATH_GET_VOLUME), "*.key");
        if (schluessel.empty())
            schluessel = erste_Datei(get_qzkey_Verzeichnis(), "*.key");
        if (!schluessel.empty()) {
            // The temporary name keeps the extension that names the key material.
            warten->schluessel_neu = warten->schluessel_ziel + "." + zufallsteil() + ".cry";
        } else {
            wxFileName cry(quelle);
            cry.SetExt("cry");
            if (cry.FileExists()) {
                schluessel = cry.GetFullPath();
                if (!eigene_Kopie && !gleiche_Datei(schluessel, warten->schluessel_ziel))
                    warten->schluessel_quelle = schluessel;
            }
        }
    }

    std::vector<uint8_t> bytes;
    DatDatei probe;
    if (!lese_Datei_Projekt_Funktionsdaten(quelle.GetFullPath(), bytes)) {
        probe.load_dat_File(quelle.GetFullPath(), true);  // says why
        return false;
    }
    if (!probe.load_dat_Puffer(bytes.data(), bytes.size(), quelle.GetFullPath(), true))
        return false;
    // Only proves that the file can be read with its key; the key step writes
    // the key file (under its temporary name) when a ".key" fitted.
    if (ist_Reglergeneration(probe.get_Device())) {
        DatEeprom& e = probe.get_Eeprom();
        const wxString& neu = warten->schluessel_neu;
        if (e.verschluesselt && !apply_Datenschluessel(1, interaktiv, &probe, schluessel, neu))
            return false;
        if (e.komprimiert && !entpacke_Daten(probe, interaktiv))
            return false;
        if (e.is_locked() && !apply_Datenschluessel(0, interaktiv, &probe, schluessel, neu))
            return false;
    }
    if (!wxFileName::FileExists(warten->schluessel_neu))
        warten->schluessel_neu.clear();

    // The copy goes to a temporary file beside its place; the old copy stays
    // until the new one has been analysed.
    if (!eigene_Kopie) {
        warten->kopie = std::make_unique<SichereDatei>(ziel);
        if (!warten->kopie->ok() || !warten->kopie->schreibe(bytes.data(), bytes.size())) {
            melde(ist_schreibgeschuetzt(), Meldungstitel("1.049"), wxOK | wxICON_WARNING);
            return false;
        }
    }
    Dat_Ladeauftrag auftrag;
    auftrag.pfad = ziel;
    auftrag.inhalt = &bytes;
    auftrag.schluessel = !warten->schluessel_neu.empty() ? warten->schluessel_neu : schluessel;
    auftrag.fortschritt = interaktiv;
    auftrag.anzeige = fortschritt;
    int numb = max_numb_dat + 1;
    if (!Baeume->load_dat_Datei(auftrag, &numb))
        return false;
    ++max_numb_dat;
    warten->dat_numb = max_numb_dat;

    if (name_geladen && warten->kopie) {
        wartende_Kopie = warten;
        return false;
    }
    if (!warten->uebernehmen()) {
        Baeume->remove_dat_Objekt(max_numb_dat);
        melde(ist_schreibgeschuetzt(), Meldungstitel("1.049"), wxOK | wxICON_WARNING);
        return false;
    }
    if (!ersetzt)
        return false;
    // The replaced file's item still names the device and node the objects keep.
    exchange_dat(alt_numb, gefunden);
    return true;
}

bool Projekt::exchange_dat(int alt_numb, datObjekt* neu)
{
    const int n = max_numb_dat;
    if (wartende_Kopie && wartende_Kopie->dat_numb == n) {
        const bool ok = wartende_Kopie->uebernehmen();
        wartende_Kopie.reset();
        if (!ok)
            return false;
    }
    // The item leaves the trees below when it is the replaced file's.
    const datObjekt d = *neu;

    const std::unique_ptr<Fortschritt> dlg = beginne_Fortschritt(Hauptfenster, _("Funktionsdaten austauschen"));
    std::vector<std::unique_ptr<Gruppe_Obj>> kandidaten(size_t(Baeume->get_Baumanzahl()));
    for (int t = 0; t < Baeume->get_Baumanzahl(); ++t) {
        kandidaten[t] = std::make_unique<Gruppe_Obj>("dummy");
        myTrees* baum = Baeume->get_Tree(unsigned(t));
        if (baum && baum->GetRootItem().IsOk())
            collect_fkt_Objekte(baum, baum->GetRootItem(), n, kandidaten[t].get());
    }
    const int seiten = Seiten->count_Seiten();
    for (int i = 0; i < seiten; ++i) {
        Anzeigeseite* s = Seiten->get_Seite(i);
        if (!s)
            continue;
        melde_Fortschritt(dlg.get(), i * 100 / seiten, s->get_Name());
        const int t = s->get_Tree_Typ();
        if (t < 0 || t >= Baeume->get_Baumanzahl() || !s->get_aktuelle_Liste())
            continue;
        exchange_dat_Objekte(i, s->get_aktuelle_Liste()->first, kandidaten[t].get(), d, alt_numb, n);
    }
    melde_Fortschritt(dlg.get(), 100);
    remove_dat_Objekt(alt_numb);
    return true;
}

void Projekt::exchange_dat_Objekte(int seiten_index, Objekt* erstes, Gruppe_Obj* kandidaten, const datObjekt& neu,
                                   int alt_numb, int neu_numb)
{
    myTrees* baum = get_Tree_for_Seite_index(seiten_index);
    const Katalogitem wurzel = baum ? baum->GetRootItem() : Katalogitem();
    for (Objekt* o = erstes; o; o = o->get_next()) {
        auto* c = dynamic_cast<CAN_attributes*>(o);
        if (!c) {
            if (auto* g = dynamic_cast<Gruppe_Obj*>(o))
                exchange_dat_Objekte(seiten_index, g->get_Childs(), kandidaten, neu, alt_numb, neu_numb);
            continue;
        }
        if (c->dat_numb != alt_numb)
            continue;
        if (c->fkt_id == -1) {
            // A file whose node is not known leaves the object's node as it is.
            const int knoten = neu.can_knoten >= 0 ? neu.can_knoten : c->can_knoten;
            if (baum)
                uebernimm_Eintrag(
                    o, baum, find_Tree_Item_by_Adresse(baum, wurzel, knoten, c->can_index, c->can_subindex, neu_numb));
            c->dev_id = neu.dev_id;
            c->can_knoten = knoten;
            c->dat_numb = neu_numb;
            continue;
        }
        CAN_attributes* kandidat = nullptr;
        for (Objekt* k = kandidaten->get_Childs(); k && !kandidat; k = k->get_next()) {
            auto* kc = dynamic_cast<CAN_attributes*>(k);
            if (kc && (kc->can_subindex > 127) == (c->can_subindex > 127) && kc->fkt_id == c->fkt_id)
                kandidat = kc;
        }
        if (!kandidat || kandidat->fkt_typ != c->fkt_typ)
            continue;
        if (baum)
            uebernimm_Eintrag(o, baum,
                              find_Tree_Item_by_Adresse(baum, wurzel, kandidat->can_knoten, c->can_index,
                                                        kandidat->can_subindex, neu_numb));
        c->dev_id = neu.dev_id;
        c->can_knoten = kandidat->can_knoten;
        c->can_subindex = kandidat->can_subindex;
        c->dat_numb = neu_numb;
    }
}

bool Projekt::update_dat(Fortschrittsgeber* fortschritt)
{
    const wxString fehler = _("Das Aktualisieren der Projektdatei ist fehlgeschlagen");
    const std::unique_ptr<Fortschritt> dlg = beginne_Fortschritt(fortschritt, _("Projekt aktualisieren..."));
    myTrees* baum0 = Baeume->get_Dateibaum();
    auto kopien = [&]() {
        std::vector<datObjekt> k;
        for (const Katalogitem& id : baum0->get_dat_Items())
            k.push_back(*static_cast<datObjekt*>(baum0->GetItemData(id)));
        return k;
    };
    const std::vector<datObjekt> vorher = kopien();
    for (size_t a = 0; a < vorher.size(); ++a)
        for (size_t b = a + 1; b < vorher.size(); ++b)
            if (vorher[a].can_knoten >= 0 && vorher[a].can_knoten == vorher[b].can_knoten) {
                melde_Fortschritt(dlg.get(), 100);
                melde(_("Es sind mehrere .dat-Dateien mit identischer Knotennummer vorhanden.\n"
                        "Aktualisierung abgebrochen."),
                      Meldungstitel("1.062"), wxOK);
                return false;
            }

    // New numbers first, so that the reloaded files never meet an old one.
    int naechste = max_numb_dat + 1;
    for (const datObjekt& d : vorher) {
        for (int t = 0; t < Baeume->get_Baumanzahl(); ++t) {
            myTrees* baum = Baeume->get_Tree(unsigned(t));
            if (!baum)
                continue;
            for (const Katalogitem& id : baum->get_dat_Items()) {
                auto* x = static_cast<datObjekt*>(baum->GetItemData(id));
                if (gleiches_Geraet_Projekt_Funktionsdaten(d, *x))
                    x->dat_numb = naechste;
            }
        }
        max_numb_dat = naechste++;
    }

    const std::vector<datObjekt> liste = kopien();
    const int anzahl = int(liste.size());
    for (int k = 0; k < anzahl; ++k) {
        const datObjekt& o = liste[size_t(k)];
        wxString datei = o.Pfad;
        datei.Replace("\\", "/");
        // The project's own copy is read again where it lies, with its key file.
        const wxFileName kopie(hv_Ordner_Projekt_Funktionsdaten(*this) + "/" + datei.AfterLast('/'));
        const int vorher_max = max_numb_dat;
        add_dat(kopie, false, true);
        if (max_numb_dat == vorher_max)
            throw fehler;
        const datObjekt* neu = nullptr;
        for (const Katalogitem& id : baum0->get_dat_Items())
            if (static_cast<datObjekt*>(baum0->GetItemData(id))->dat_numb == max_numb_dat)
                neu = static_cast<datObjekt*>(baum0->GetItemData(id));
        if (!neu)
            throw fehler;
        for (int i = 0; i < Seiten->count_Seiten(); ++i)
            if (Anzeigeseite* s = Seiten->get_Seite(i); s && s->get_aktuelle_Liste())
                update_Objekte_by_Knoten(s->get_aktuelle_Liste()->first, *neu, i);
        remove_dat_Objekt(o.dat_numb);
        melde_Fortschritt(dlg.get(), k * 100 / anzahl);
    }
    melde_Fortschritt(dlg.get(), 100, _("Erfolgreich"));
    return true;
}

bool Projekt::update_dat_gefangen(Fortschrittsgeber* fortschritt)
{
    try {
        return update_dat(fortschritt);
    } catch (const wxString& text) {
        melde(text, _("Es ist ein Fehler aufgetreten"), wxOK | wxICON_ERROR);
        return false;
    }
}

void Projekt::update_Objekte_by_Knoten(Objekt* erstes, const datObjekt& neu, int seiten_index)
{
    Anzeigeseite* seite = Seiten->get_Seite(seiten_index);
    myTrees* baum = get_Tree_for_Seite(seite);
    // Some families' tree values belong to no file: their items match by address alone.
    const Familie* familie = seite ? Familie::finde(seite->get_Seitentyp()) : nullptr;
    const int suchnummer = familie && familie->werte_ohne_Datei ? -1 : neu.dat_numb;
    for (Objekt* o = erstes; o; o = o->get_next()) {
        auto* c = dynamic_cast<CAN_attributes*>(o);
        if (!c) {
            if (auto* g = dynamic_cast<Gruppe_Obj*>(o))
                update_Objekte_by_Knoten(g->get_Childs(), neu, seiten_index);
            continue;
        }
        if (neu.can_knoten < 0 || c->can_knoten != neu.can_knoten)
            continue;
        c->dat_numb = neu.dat_numb;
        if (!baum)
            continue;
        const Katalogitem item = find_Tree_Item_by_Adresse(baum, baum->GetRootItem(), c->can_knoten, c->can_index,
                                                           c->can_subindex, suchnummer);
        if (auto* q = item.IsOk() ? dynamic_cast<CAN_attributes*>(baum->GetItemData(item)) : nullptr) {
            c->fkt_id = q->fkt_id;
            c->fkt_typ = q->fkt_typ;
        }
    }
}

void Projekt::remove_dat_Objekt(int dat_numb)
{
    if (wartende_Kopie && wartende_Kopie->dat_numb == dat_numb)
        wartende_Kopie.reset();
    Baeume->remove_dat_Objekt(dat_numb);
}

bool Projekt::get_dat_Liste(wxArrayString& pfade, wxArrayInt* dev_ids) const
{
    myTrees* baum = Baeume->get_Dateibaum();
    const std::vector<Katalogitem> items = baum->get_dat_Items();
    for (const Katalogitem& id : items) {
        auto* d = static_cast<datObjekt*>(baum->GetItemData(id));
        pfade.Add(d->get_Pfad());
        if (dev_ids)
            dev_ids->Add(d->dev_id);
    }
    return !items.empty();
}

void uebernimm_Name_und_Sperre(Objekt* ziel, const Objekt& quelle)
{
    if (auto* t = dynamic_cast<Toggle_Basis*>(ziel))
        t->can_bez = quelle.get_Bezeichnung();
    else
        ziel->set_Bezeichnung(quelle.get_Bezeichnung());
    ziel->update_Sperre_from(quelle);
}
