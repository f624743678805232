#include "Verwaltung/TreeVerwaltung.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include "Verwaltung/Hauptfensterdienste.h"
#include "Anzeigeseite/Familie.h"
#include "Trees/myTrees.h"
#include "Trees/Baumobjekte.h"
#include "Trees/Reglerdaten_Import.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/Rueckfragen.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/EepromLayout.h"
#include "registry/Registry.h"
#include <wx/filename.h>
#include "Basis/Fortschritt.h"
#include <algorithm>
#include <memory>

namespace {
Reglerdaten_Import reglerdaten_import = nullptr;

// A family without a tree of its own yet: the control with its root only.
myTrees* leerer_Baum(TreeVerwaltung* v, const Familie& f)
{
    auto* baum = new myTrees(v);
    baum->AddRoot(wxString::FromUTF8(f.baum_wurzel ? f.baum_wurzel : f.name), 0, 0);
    return baum;
}

// The row that builds the tree of each tree index: the first of the export
// run's order that names the index.
Baumfeld<const Familie*> Baumfamilien()
{
    Baumfeld<const Familie*> r;
    for (const Familie* f : Familie::alle())
        if (f->baum >= 0 && !r[size_t(f->baum)])
            r[size_t(f->baum)] = f;
    return r;
}

// The bus node a readable image of a block layout keeps; -1 when the device has
// no such layout or the image cannot tell.
int dat_Knoten(const DatDatei& dat)
{
    const DatEeprom& e = dat.get_Eeprom();
    if (e.verschluesselt || e.komprimiert)
        return -1;
    uint8_t bloecke[EEPROM_BLOCKANZAHLEN];
    init_Eeprom_Layout(bloecke);
    const int version = int(e.get_Layoutversion());
    if (!set_Eeprom_Layout(dat.get_Device(), dat.get_Model(), version, bloecke))
        return -1;
    const int adresse = get_Eeprom_Adresse(bloecke, dat.get_Device(), dat.get_Model(), EEP_CAN_KNOTEN, 0, version);
    return adresse >= 0 && e.get_Rest(adresse) >= 1 ? int(*e.get_Eeprom_ptr(adresse)) : -1;
}

// An older device's file listed as its data-file item in the tree that lists
// the project's files, so that the project keeps it.
bool nur_Dateieintrag(myTrees* baum, DatDatei* dat, const wxString& pfad, int* dat_numb)
{
    if (!baum || !baum->GetRootItem().IsOk())
        return false;
    Wert_Vorlage v;
    v.art = Wert_Vorlage::DATEI;
    v.pfad = pfad;
    v.dat_numb = dat_numb ? *dat_numb : -1;
    v.dev_id = dat->get_Device();
    v.can_knoten = dat_Knoten(*dat);
    baum->append_Item(baum->GetRootItem(), wxFileName(pfad).GetFullName(), 26, true, &v);
    return true;
}

// The controller data import with the tree manager's description files.
const char* importiere_Reglerdaten(const Baumliste& baeume, TreeVerwaltung* v, DatDatei* dat, const wxString& pfad,
                                   int* dat_numb, int, int, wxString& hinweis)
{
    Reglerdaten_Auftrag a;
    a.baeume = baeume;
    a.verzeichnis = Datenverzeichnis;
    a.fkt_bez = wxFileName(v->get_Fkt_Bez_Morsk_cry()).GetName();
    a.can_objekte = wxFileName(v->get_Can_Objekte_Morsk_cry()).GetName();
    a.dat = dat;
    a.pfad = pfad;
    a.dat_numb = dat_numb ? *dat_numb : -1;
    if (v && v->get_Projekt())
        a.projektordner = Projektordner_von(v->get_Projekt());
    const Reglerdaten_Ergebnis e = import_Reglerdaten(a);
    hinweis = e.hinweis;
    // An empty text: the import has told the user itself.
    return e.fehler && e.gemeldet ? "" : e.fehler;
}
}

void registriere_Reglerdaten_Import(Reglerdaten_Import import) { reglerdaten_import = import; }
Reglerdaten_Import finde_Reglerdaten_Import() { return reglerdaten_import; }

Beschreibungsdateien beschreibungsdateien_fuer(const wxString& lang)
{
    // Every language of the interface has its own files; any other code reads the German ones.
    static const char* const eigene[] = {"de", "en", "fr", "it", "es", "nl", "cs", "hu", "ro"};
    wxString code = "de";
    for (const char* c : eigene)
        if (lang == c)
            code = c;
    Beschreibungsdateien d;
    d.Fkt_Bez_txt = "Fkt_Bez_" + code + ".txt";
    d.Fkt_Bez_cry = "Fkt_Bez_" + code + ".cry";
    d.Can_Objekte_txt = "Can_Objekte2_" + code + ".txt";
    d.Can_Objekte_cry = "Can_Objekte2_" + code + ".cry";
    return d;
}

const char* const TreeVerwaltung::Symbolnamen[40] = {
    "tree_root", "tree_link", "tree_text", "tree_unlocked_extern", "tree_unlocked_intern",
    "tree_locked_extern", "tree_locked_intern", "tree_line", "tree_rechteck", "tree_kreis",
    "tree_symbole", "tree_ev", "tree_av", "tree_par", "tree_in",
    "tree_out", "tree_mirsa", "tree_fkt", "tree_fix", "tree_trell",
    "tree_can", "tree_sys", "tree_unlocked_extern_grp", "tree_locked_extern_grp", "tree_knob",
    "tree_button", "tree_dat", "tree_liste", "tree_vorlage", "tree_quendel_trell",
    "tree_pontor_intern", "tree_quendel_nw", "tree_textlink", "tree_url_link", "tree_vor",
    "tree_zurueck", "tree_animated_image", "tree_animated_text", "tree_spacer", "tree_linie",
};

TreeVerwaltung::TreeVerwaltung(Hauptfensterdienste* hauptfenster) : Hauptfenster(hauptfenster)
{
    const Beschreibungsdateien d = beschreibungsdateien_fuer(Registry().read_string("lang"));
    Fkt_Bez_txt = d.Fkt_Bez_txt;
    Can_Objekte_txt = d.Can_Objekte_txt;
    Fkt_Bez_cry = d.Fkt_Bez_cry;
    Can_Objekte_cry = d.Can_Objekte_cry;

    Familien = Baumfamilien();
    // A place for each index a row names, empty until its tree is built.
    Trees = Baumliste(size_t(Familien.size()));
    for (int i = 0; i < Familien.size() && Dateibaum < 0; ++i)
        if (Familien[size_t(i)] && Familien[size_t(i)]->baum_Dateiliste)
            Dateibaum = i;
}

myTrees* TreeVerwaltung::baue(unsigned typ) const
{
    if (Trees[typ] || !Familien[typ])
        return Trees[typ];
    const Familie& f = *Familien[typ];
    // A tree is built as the constructor built it before (nothing it reads
    // changes while a project is open); the builder's exception leaves no tree.
    std::unique_ptr<myTrees> baum(f.baum_erzeuger ? f.baum_erzeuger(const_cast<TreeVerwaltung*>(this))
                                                  : leerer_Baum(const_cast<TreeVerwaltung*>(this), f));
    baum->set_Definitionsdateien(Fkt_Bez_cry.BeforeLast('.'), Can_Objekte_cry.BeforeLast('.'));
    Trees[typ] = baum.release();
    return Trees[typ];
}

void TreeVerwaltung::baue_alle() const
{
    for (int i = 0; i < Trees.size(); ++i)
        baue(unsigned(i));
}

TreeVerwaltung::~TreeVerwaltung()
{
    // The controls show the trees: they go first.
    Anzeige.reset();
    for (int i = 0; i < Trees.size(); ++i) {
        delete Trees[size_t(i)];
        Trees[size_t(i)] = nullptr;
    }
}

myTrees* TreeVerwaltung::get_Tree(unsigned typ) const
{
        // An unsigned index cannot be negative; the message keeps the stated condition.
    wxCHECK_MSG(typ < unsigned(Trees.size()), nullptr, "(Typ>=0)&&(Typ<Anzahl_Types)");
    return baue(typ);
}

const std::vector<Familie::Seitenmenue_Eintrag>* TreeVerwaltung::get_Menu_Eintraege(unsigned typ) const
{
    static const std::vector<Familie::Seitenmenue_Eintrag> keine;
    if (typ >= unsigned(Trees.size()))
        return nullptr;
    const Familie* f = Familien[typ];
    return f ? &f->seitenmenue : &keine;
}

void TreeVerwaltung::save_dat_Files_xml(wxXmlNode* element)
{
    if (myTrees* t = get_Dateibaum())
        t->save_dat_Files_xml(element);
}

void TreeVerwaltung::set_Austausch_erlaubt(bool erlaubt)
{
    Austausch_erlaubt = erlaubt;
    if (!erlaubt && Hauptfenster)
        Hauptfenster->check_dat_exchange(false);
}

void TreeVerwaltung::set_dat_vorhanden(bool vorhanden)
{
    dat_vorhanden = vorhanden;
    if (Hauptfenster)
        Hauptfenster->enable_dat_exchange(dat_vorhanden && Austausch_erlaubt);
}

int TreeVerwaltung::remove_dat_Datei(const wxString& pfad)
{
    int entfernt = 0;
    for (myTrees* t : Trees) {
        if (!t || !t->GetRootItem().IsOk())
            continue;
        bool weiter = true;
        while (weiter) {
            weiter = false;
            for (const Katalogitem& id : t->get_dat_Items()) {
                if (static_cast<datObjekt*>(t->GetItemData(id))->Pfad == pfad) {
                    t->Delete(id);
                    ++entfernt;
                    weiter = true;  // start again at the first child
                    break;
                }
            }
        }
    }
    pruefe_dat_vorhanden();
    return entfernt;
}

void TreeVerwaltung::verlege_dat_Dateien(const wxString& ordner)
{
    for (myTrees* t : Trees) {
        if (!t || !t->GetRootItem().IsOk())
            continue;
        for (const Katalogitem& id : t->get_dat_Items()) {
            auto* d = static_cast<datObjekt*>(t->GetItemData(id));
            wxString pfad = d->Pfad;
            pfad.Replace("\\", "/");
            d->Pfad = ordner + "/" + pfad.AfterLast('/');
        }
    }
}

void TreeVerwaltung::pruefe_dat_vorhanden()
{
    set_dat_vorhanden(get_Dateibaum() && !get_Dateibaum()->get_dat_Items().empty());
}

int TreeVerwaltung::remove_dat_Objekt(int dat_numb)
{
    int entfernt = 0;
    for (myTrees* t : Trees) {
        if (!t || !t->GetRootItem().IsOk())
            continue;
        for (const Katalogitem& id : t->get_dat_Items()) {
            if (static_cast<datObjekt*>(t->GetItemData(id))->dat_numb == dat_numb) {
                t->DeleteChildren(id);
                t->Delete(id);
                ++entfernt;
                break;
            }
        }
    }
    pruefe_dat_vorhanden();
    return entfernt;
}

bool TreeVerwaltung::lade_in_Baeume(DatDatei& dat, const Dat_Ladeauftrag& auftrag, int* dat_numb, Fortschritt* dlg,
                                    wxString& grund)
{
    const wxString& pfad = auftrag.pfad;
    const int dev = dat.get_Device();
    if (!entschluessle_Reglerdaten(dat, auftrag.schluessel.empty() ? pfad : auftrag.schluessel, auftrag.fortschritt))
        return false;
    // Every tree is asked: each family's loader takes what is its own.
    // The progress moves in equal steps from tree to tree, never past 95.
    baue_alle();
    const int n = Trees.size();
    bool genommen = false, im_Dateibaum = false;
    for (int i = 0; i < n; ++i) {
        if (dlg && i > 0)
            dlg->Update(std::min(95, i * 100 / (n - 1)));
        myTrees* t = Trees[size_t(i)];
        const bool g = t && t->load_Funktionsdaten(&dat, pfad, dat_numb);
        im_Dateibaum = im_Dateibaum || (i == Dateibaum && g);
        genommen = g || genommen;
    }
    // The project lists its files from the tree of its file list: an older
    // device's file that only another tree took still needs its item there.
    if (genommen && (im_Dateibaum || !ist_altes_Geraet(dev))) {
        set_dat_vorhanden(true);
        return true;
    }
    const wxString name = wxFileName(pfad).GetFullName();
    if (!ist_altes_Geraet(dev)) {
        const size_t eintraege = get_Dateibaum() ? get_Dateibaum()->get_dat_Items().size() : 0;
        const Reglerdaten_Import import = reglerdaten_import ? reglerdaten_import : &importiere_Reglerdaten;
        wxString hinweis;
        if (const char* fehler = import(Trees, this, &dat, pfad, dat_numb, 0, 0, hinweis)) {
            grund = wxString::FromUTF8(fehler);
            return false;
        }
        // The function model of the devices 142 and 146 counts a file it could
        // not read (compressed, encrypted, no program) as done, with no item.
        if (get_Dateibaum() && get_Dateibaum()->get_dat_Items().size() > eintraege) {
            set_dat_vorhanden(true);
            return true;
        }
        // The function model's own reason, where it gave one, follows the message.
        wxString meldung =
            wxString::Format(_("Die Funktionsdaten \"%s\" (Gerätekennung %d) können nicht gelesen werden. Die Datei "
                               "bleibt im Projekt, ihr Inhalt kann aber nicht angezeigt werden."),
                             name, dev);
        if (!hinweis.empty())
            meldung += "\n\n" + hinweis;
        return behalte_Dateieintrag(dat, pfad, dat_numb, meldung);
    }
    return behalte_Dateieintrag(dat, pfad, dat_numb,
                                wxString::Format(_("Die Funktionsdaten \"%s\" gehören zu einem Gerät älterer Bauart "
                                                   "(Gerätekennung %d). Die Datei bleibt im Projekt, ihr Inhalt kann "
                                                   "aber noch nicht angezeigt werden."),
                                                 name, dev));
}

bool TreeVerwaltung::behalte_Dateieintrag(DatDatei& dat, const wxString& pfad, int* dat_numb, const wxString& meldung)
{
    // A file that no loader shows stays in the project as an item of its own;
    // the user is told so.
    if (!nur_Dateieintrag(get_Dateibaum(), &dat, pfad, dat_numb))
        return false;
    set_dat_vorhanden(true);
    melde(meldung, Meldungstitel("1.054"), wxOK | wxICON_WARNING);
    return true;
}

bool TreeVerwaltung::load_dat_Datei(const wxString& pfad, bool fortschritt, int* dat_numb, int dev_id)
{
    Dat_Ladeauftrag auftrag;
    auftrag.pfad = pfad;
    auftrag.fortschritt = fortschritt;
    auftrag.dev_id = dev_id;
    return load_dat_Datei(auftrag, dat_numb);
}

bool TreeVerwaltung::load_dat_Datei(const Dat_Ladeauftrag& auftrag, int* dat_numb)
{
    const std::unique_ptr<Fortschritt> dlg =
        beginne_Fortschritt(auftrag.anzeige, _("Laden"), _(".dat File wird analysiert"));
    DatDatei dat;
    // Messages name the project's copy, also while its bytes wait elsewhere.
    const bool gelesen = auftrag.inhalt
                             ? dat.load_dat_Puffer(auftrag.inhalt->data(), auftrag.inhalt->size(), auftrag.pfad, true)
                             : dat.load_dat_File(auftrag.pfad, true, auftrag.innerhalb);
    // A loader that fails partway must not leave a branch for a file the
    // project does not keep.
    std::vector<Baumstand> vorher;
    baue_alle();
    for (myTrees* t : Trees)
        if (t)
            vorher.emplace_back(*t);
    wxString grund;
    const bool ok = gelesen && lade_in_Baeume(dat, auftrag, dat_numb, dlg.get(), grund);
    if (!ok)
        for (Baumstand& s : vorher)
            s.zuruecksetzen();
    if (dlg)
        dlg->Update(100, ok ? _("Erfolgreich") : _("Fehlgeschlagen"));
    if (!ok && !grund.empty()) {
        wxArrayString probleme;
        probleme.Add(grund);
        melde(Ladefehler_Text(auftrag.pfad, probleme), Meldungstitel("1.054"), wxOK | wxICON_ERROR);
    }
    return ok;
}
