/*
 * Turns chosen pages of a project into a template and settles the name and folder it is saved
 * under. A `Vorlagenauswahl` carries the state from step to step: `sammle_Werte` appends what the
 * chosen pages show to its lists, the user may rename the entries, and `speichere` then hands it
 * to `baue_Dokument`, which only reads it. Collecting therefore has to come before saving, or the
 * lists written are empty. `Seitenpositionen` and `Seitennummern` belong together index by index.
 * Pictures take a separate path: the pages put them into the `Vorlagendaten` while the XML is
 * being built.
 */
#include "Verwaltung/Vorlagendokument.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Familie.h"
#include "Basis/Konstanten.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Vorlagendaten.h"
#include "Trees/Baumobjekte.h"
#include "Trees/Baumsuche.h"
#include "Trees/myTrees.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/Vorlagendatei.h"
#include "registry/Registry.h"
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/xml/xml.h>
#include <algorithm>
#include <map>

namespace vorlage {

namespace {

wxString zahl(int v)
{
    return wxString::Format("%d", v);
}

wxXmlNode* element(const wxString& name)
{
    return new wxXmlNode(wxXML_ELEMENT_NODE, name);
}

// Two functions count as the same when `dat_numb` and `can_subindex` agree; node and index are not
// compared. If the pair 3/7 is met first on node 1 and then on node 2, one entry remains, with the
// `dev_id` of the first.
void add_Funktion(Projekt& projekt, Anzeigeseite* seite, const CAN_attributes& c,
                  std::vector<Vorlagenfunktion>& funktionen)
{
    // Looking for a duplicate first spares the two tree searches for a function that is shown
    // repeatedly.
    for (const Vorlagenfunktion& f : funktionen)
        if (f.dat_numb == c.dat_numb && f.can_subindex == c.can_subindex)
            return;
    myTrees* tree = projekt.get_Tree_for_Seite(seite);
    if (!tree || !tree->GetRootItem().IsOk())
        return;
    const Katalogitem fkt =
        find_fkt_Item(tree, tree->GetRootItem(), c.can_knoten, c.can_index, c.can_subindex, c.dat_numb);
    const Katalogitem dat =
        find_dat_Item(tree, tree->GetRootItem(), c.can_knoten, c.can_index, c.can_subindex, c.dat_numb);
    // The label joins the texts of both items and the id and type come from the function item, so
    // without either one there is nothing complete to store.
    if (!fkt.IsOk() || !dat.IsOk())
        return;
    auto* f = dynamic_cast<fktObjekt*>(tree->GetItemData(fkt));
    if (!f || !dynamic_cast<datObjekt*>(tree->GetItemData(dat)))
        return;
    Vorlagenfunktion neu;
    neu.Beschriftung = tree->GetItemText(dat) + " " + tree->GetItemText(fkt);
    neu.Bezeichnung = tree->GetItemText(fkt);
    neu.dat_numb = c.dat_numb;
    neu.can_subindex = c.can_subindex;
    neu.fkt_id = f->fkt_id;
    neu.fkt_typ = f->fkt_typ;
    neu.dev_id = c.dev_id;
    funktionen.push_back(neu);
}

// Here the key is node, index and subindex. `dat_numb`, `dev_id` and the name are taken from the
// first object met and are not updated by later ones.
void add_Wert(const Objekt& o, const CAN_attributes& c, std::vector<Vorlagenwert>& werte)
{
    for (const Vorlagenwert& w : werte)
        if (w.can_knoten == c.can_knoten && w.can_index == c.can_index && w.can_subindex == c.can_subindex)
            return;
    Vorlagenwert neu;
    neu.Bezeichnung = o.get_Bezeichnung();
    neu.dat_numb = c.dat_numb;
    neu.can_knoten = c.can_knoten;
    neu.can_index = c.can_index;
    neu.can_subindex = c.can_subindex;
    neu.dev_id = c.dev_id;
    werte.push_back(neu);
}

}  // namespace

std::vector<int> Seitennummern(const Seitenverwaltung& seiten)
{
    std::vector<int> nummern;
    // Keyed by family number, so page types of one family share a counter. A new key starts at 0
    // and the pre-increment makes the first page 1: numbered, unnumbered, numbered of the same
    // family gives 1, 0, 2.
    std::map<int, int> zaehler;
    for (Anzeigeseite* s = seiten.get_erste_Seite(); s; s = s->get_next_Seite()) {
        const Familie* f = Familie::finde(s->get_Seitentyp());
        nummern.push_back(f && f->gezaehlt ? ++zaehler[f->nummer] : 0);
    }
    return nummern;
}

void sammle_Werte(Projekt& projekt, Anzeigeseite* seite, Objekt* erstes, std::vector<Vorlagenfunktion>& funktionen,
                  std::vector<Vorlagenwert>& werte)
{
    for (Objekt* o = erstes; o; o = o->get_next()) {
        // Groups are tested first and only descended into, so a group never becomes an entry
        // itself. The page is passed down unchanged because it selects the object tree for the
        // search.
        if (auto* g = dynamic_cast<Gruppe_Obj*>(o)) {
            sammle_Werte(projekt, seite, g->get_Childs(), funktionen, werte);
        } else if (auto* c = dynamic_cast<CAN_attributes*>(o)) {
            // Only a positive `fkt_typ` marks a controller function; zero and negative types are
            // collected as plain bus values.
            if (c->fkt_typ > 0)
                add_Funktion(projekt, seite, *c, funktionen);
            else
                add_Wert(*o, *c, werte);
        }
    }
}

void sammle_Werte(Projekt& projekt, Vorlagenauswahl& auswahl)
{
    Seitenverwaltung* seiten = projekt.get_Seitenverwaltung();
    int k = 0;
    // Walks the pages, not the positions, so `k` must also advance over pages that are not chosen.
    // Positions {4, 1, 4} visit page 1 and then page 4 once.
    for (Anzeigeseite* s = seiten->get_erste_Seite(); s; s = s->get_next_Seite(), ++k) {
        const auto& pos = auswahl.Seitenpositionen;
        if (std::find(pos.begin(), pos.end(), k) != pos.end() && s->get_aktuelle_Liste())
            sammle_Werte(projekt, s, s->get_aktuelle_Liste()->first, auswahl.Funktionen, auswahl.Werte);
    }
}

// Nodes are built detached and hung under the root at the end; from `SetRoot` on, the document
// owns the whole tree. Changes `vorlage` as a side effect, through `save_xml` of each page.
std::unique_ptr<wxXmlDocument> baue_Dokument(Projekt& projekt, const Vorlagenauswahl& auswahl,
                                             Vorlagendaten& vorlage)
{
    auto doc = std::make_unique<wxXmlDocument>();
    wxXmlNode* root = element("HV-Vazarizi_Template");
    root->AddAttribute("Version", "1.0");
    root->AddAttribute("v", Programmversion);
    wxXmlNode* einstellungen = element("globale_Einstellungen");
    projekt.get_GlobaleEinstellungen()->save_xml(einstellungen);
    wxXmlNode* fkt = element("FKT");
    wxXmlNode* werte = element("Werte");
    wxXmlNode* seiten = element("Seiten");
    for (size_t i = 0; i < auswahl.Funktionen.size(); ++i) {
        const Vorlagenfunktion& f = auswahl.Funktionen[i];
        wxXmlNode* e = element(wxString::Format("Funktion_%d", int(i)));
        e->AddAttribute("Bezeichnung", f.Bezeichnung);
        e->AddAttribute("dat_numb", zahl(f.dat_numb));
        e->AddAttribute("can_subindex", zahl(f.can_subindex));
        e->AddAttribute("fkt_id", zahl(f.fkt_id));
        e->AddAttribute("fkt_typ", zahl(f.fkt_typ));
        e->AddAttribute("dev_id", zahl(f.dev_id));
        fkt->AddChild(e);
    }
    for (size_t i = 0; i < auswahl.Werte.size(); ++i) {
        const Vorlagenwert& w = auswahl.Werte[i];
        wxXmlNode* e = element(wxString::Format("Wert_%d", int(i)));
        e->AddAttribute("Bezeichnung", w.Bezeichnung);
        e->AddAttribute("dat_numb", zahl(w.dat_numb));
        e->AddAttribute("can_knoten", zahl(w.can_knoten));
        e->AddAttribute("can_index", zahl(w.can_index));
        e->AddAttribute("can_subindex", zahl(w.can_subindex));
        e->AddAttribute("dev_id", zahl(w.dev_id));
        werte->AddChild(e);
    }
    Seitenverwaltung* verwaltung = projekt.get_Seitenverwaltung();
    for (size_t j = 0; j < auswahl.Seitenpositionen.size(); ++j) {
        Anzeigeseite* s = verwaltung->get_Seite(auswahl.Seitenpositionen[j]);
        // A position without a page is skipped but keeps its number: if the second of three is
        // missing, the elements are Seite_0 and Seite_2, and `save_xml` receives 1 and 3.
        if (!s)
            continue;
        wxXmlNode* e = element(wxString::Format("Seite_%d", int(j)));
        s->save_xml(wxString(), e, int(j) + 1, wxString(), false, &vorlage);
        // Indexed by place in the selection, not by project page as the result of
        // `Seitennummern()` is. A list that is too short yields 0, the value for an unnumbered
        // page.
        e->AddAttribute("template_link", zahl(j < auswahl.Seitennummern.size() ? auswahl.Seitennummern[j] : 0));
        seiten->AddChild(e);
    }
    root->AddChild(einstellungen);
    root->AddChild(fkt);
    root->AddChild(werte);
    root->AddChild(seiten);
    doc->SetRoot(root);
    return doc;
}

bool speichere(Projekt& projekt, const Vorlagenauswahl& auswahl, const wxString& ordner, const wxString& name,
               wxString& fehler)
{
    Vorlagendaten vorlage;
    // The same `vorlage` receives the pictures during the call and the finished document after it,
    // so both reach the file together.
    vorlage.Dokument = XmlDokument::aus(baue_Dokument(projekt, auswahl, vorlage));
    vorlage.Beschreibung = auswahl.Beschreibung;
    return write_Vorlagendatei(vorlage, ordner + "/" + Basisname(name), fehler);
}

bool name_gueltig(const wxString& name)
{
    // The test for ".." looks at the whole name, so "a..b" is refused as well.
    return !name.empty() && name.Strip(wxString::both) == name && !name.Contains("/") && !name.Contains("\\") &&
           !name.Contains("..");
}

wxString Basisname(const wxString& name)
{
    wxString basis = name;
    // The length test leaves a bare ".hlv" as it is, so the result is not empty. One ending is
    // removed, and case counts: "Haus.hlv" gives "Haus", while "Haus.HLV" stays unchanged.
    if (basis.length() > 4 && basis.EndsWith(vorlagendatei::Endung))
        basis.RemoveLast(4);
    return basis;
}

wxString Dateiname(const wxString& name)
{
    return Basisname(name) + vorlagendatei::Endung;
}

wxString Standardordner()
{
    // A stored folder is returned without testing whether it exists. The default is not written
    // back, so it follows the language setting on each call.
    const wxString gespeichert = Registry().read_string("template_path");
    if (!gespeichert.empty())
        return gespeichert;
    const wxString ordner = wxStandardPaths::Get().GetDocumentsDir() + "/" +
                            (Registry().read_string("lang") == "de" ? "HV-Vazarizi Vorlagen" : "HV-Vazarizi templates");
    // Silences the toolkit's own error message until the function returns; a failed `Mkdir` is
    // reported only by the empty result.
    wxLogNull still;
    if (!wxFileName::DirExists(ordner) && !wxFileName::Mkdir(ordner, 0777))
        return wxString();
    return ordner;
}

}  // namespace vorlage
