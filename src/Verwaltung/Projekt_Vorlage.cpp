// Inserting a page template into the project: the template's functions and
// values are assigned to this project's function data, the pages are added
// under unique names with new IDs and numbers, and their objects are bound to
// the chosen functions and values, their links to the new page numbers.
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Funktionsdaten.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/Vorlagendatei.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Familie.h"
#include "Anzeigeseite/Seitentypen.h"
#include "Basis/Fortschritt.h"
#include "Basis/Rueckfragen.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/Vorlagenzuordnung.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Objektfaehigkeiten.h"
#include "Objekt/Objekt_Ladekontext.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Vorlagendaten.h"
#include "Trees/Baumobjekte.h"
#include "Trees/Baumsuche.h"
#include "Trees/myTrees.h"
#include "registry/Registry.h"
#include <wx/filename.h>
#include <functional>

// The working data of one insertion; freed when it ends.
struct Vorlagenarbeit
{
    using Liste = std::vector<std::unique_ptr<Objekt>>;
    // Entry k of fkt, fkt_kandidaten and fkt_wahl belongs to the same template function, so the
    // three must grow in step; the value vectors below are tied together in the same way.
    std::vector<std::unique_ptr<fktObjekt>> fkt;  // the template's functions
    std::vector<Liste> fkt_kandidaten;            // their matches in this project
    // Null when the function has no candidates or the selected row lies outside them; objects
    // bound to that function are then reset.
    Liste fkt_wahl;                               // the chosen match, or null
    std::vector<std::unique_ptr<can_dummy>> werte;
    std::vector<Liste> wert_kandidaten;
    Liste wert_wahl;
    // One entry per page made from the template, in creation order.
    std::vector<int> alt, familie, neu;
    // Plain pointers without ownership, because the pages are handed to the project's page list. A
    // page that could not be built has no entry in any of the four vectors.
    std::vector<Anzeigeseite*> seiten;
};

namespace {

// The trees in the order in which they are asked for a device's matches:
// touch display, interface device, logger, controller, text pages.
constexpr int Baumfolge[] = {0, 2, 1, 3, 4};

// Text and comment nodes are dropped, so a caller can address the children by position. A null
// parent gives an empty list.
std::vector<XmlKnoten> Elemente(XmlKnoten eltern)
{
    std::vector<XmlKnoten> e;
    for (XmlKnoten c = eltern ? eltern->GetChildren() : nullptr; c; c = c->GetNext())
        if (c->GetType() == wxXML_ELEMENT_NODE)
            e.push_back(c);
    return e;
}

bool dezimal(const wxString& s, int& wert)
{
    // Six digits at most keep the result at 999999 or below, so neither the sum here nor a * 10 +
    // b in Vorlagenversion can overflow a 32-bit int.
    if (s.empty() || s.length() > 6)
        return false;
    wert = 0;
    for (wxUniChar c : s) {
        if (c < '0' || c > '9')
            return false;
        wert = wert * 10 + int(c.GetValue() - '0');
    }
    return true;
}

// "a.b" as a * 10 + b; -1 when the version is missing or not two decimal numbers.
int Vorlagenversion(XmlKnoten wurzel)
{
    wxString v;
    int a = 0, b = 0;
    // Only the first dot splits, so "1.0" gives 10, while "1.2.3" leaves "2.3" as the second part,
    // which fails on its dot and gives -1.
    if (!wurzel->GetAttribute("Version", &v) || !v.Contains(".") || !dezimal(v.BeforeFirst('.'), a) ||
        !dezimal(v.AfterFirst('.'), b))
        return -1;
    return a * 10 + b;
}

bool gleiches_Geraet(int a, int b)
{
    // Two different IDs also count as the same device when ist_Reglergeneration holds for both, so
    // a template made for one of them finds matches for the other.
    return a == b || (ist_Reglergeneration(a) && ist_Reglergeneration(b));
}

// Every item below and with `item`, depth first in tree order.
void durchlaufe(const myTrees* baum, const Katalogitem& item, const std::function<void(Objekt*)>& f)
{
    // An item without an object is passed over, but its children are still visited.
    if (Objekt* o = baum->get_Objekt(item))
        f(o);
    // Each recursion level has its own iteration state, so walking a subtree does not disturb the
    // loop of its parent.
    Kinderlauf lauf;
    for (Katalogitem c = baum->GetFirstChild(item, lauf); c.IsOk(); c = baum->GetNextChild(item, lauf))
        durchlaufe(baum, c, f);
}

// The group's children, in order, as a list of their own.
Vorlagenarbeit::Liste aus_Gruppe(Gruppe_Obj& gruppe)
{
    Objekt* kopf = nullptr;
    gruppe.ungroup(kopf);
    Vorlagenarbeit::Liste l;
    while (kopf) {
        // The successor has to be read before the link is cut, otherwise the rest of the chain
        // would be lost. Each object then stands alone and belongs to its unique_ptr.
        Objekt* n = kopf->get_next();
        kopf->set_next(nullptr);
        l.emplace_back(kopf);
        kopf = n;
    }
    return l;
}

std::unique_ptr<Objekt> Kopie(const Vorlagenarbeit::Liste& kandidaten, int s)
{
    // A negative or too large selection means no choice and gives null, not an error.
    if (s < 0 || size_t(s) >= kandidaten.size())
        return nullptr;
    Objekt* k = kandidaten[size_t(s)]->clone();
    k->set_next(nullptr);
    return std::unique_ptr<Objekt>(k);
}

// A chosen function or value gives the object its node, sub-index, file and
// device; the object index stays, the function type only for a plain value.
void uebernimm_Adresse(CAN_attributes* c, const CAN_attributes& wahl, bool mit_Typ)
{
    // can_index is deliberately not among the fields written here: one chosen function serves
    // objects with different indices, and each keeps its own.
    c->can_knoten = wahl.can_knoten;
    c->can_subindex = wahl.can_subindex;
    c->dat_numb = wahl.dat_numb;
    c->dev_id = wahl.dev_id;
    c->fkt_id = wahl.fkt_id;
    if (mit_Typ)
        c->fkt_typ = wahl.fkt_typ;
}

void setze_zurueck(CAN_attributes* c)
{
    // Only the address is cleared; device, function ID and function type keep the template's
    // values.
    c->can_knoten = 0;
    c->can_subindex = 0;
    c->can_index = 0;
    c->dat_numb = -1;
}


bool folgt_Projektformat(int familie)
{
    // A family that is not known counts as not following the format.
    const Familie* f = Familie::finde(familie);
    return f && f->folgt_Projektformat;
}

}

myTrees* Projekt::Kandidatenbaum(int dev_id) const
{
    // The first tree in Baumfolge that has the device wins and is the only one searched, so
    // matches in later trees are not offered. Null when no tree has it.
    for (int t : Baumfolge)
        if (myTrees* b = get_Tree_by_Typ(t); b && b->has_Device(dev_id, false))
            return b;
    return nullptr;
}

void Projekt::find_Fkt_Kandidaten(Gruppe_Obj* gruppe, int dev_id, int fkt_typ, int can_subindex) const
{
    const myTrees* baum = Kandidatenbaum(dev_id);
    if (!baum || !baum->GetRootItem().IsOk())
        return;
    durchlaufe(baum, baum->GetRootItem(), [&](Objekt* o) {
        auto* f = dynamic_cast<fktObjekt*>(o);
        // A match needs the same function type, an equal device and a sub-index on the same side
        // of 128: 5 goes with 100, but not with 130.
        if (!f || (f->can_subindex < 128) != (can_subindex < 128) || f->fkt_typ != fkt_typ ||
            !gleiches_Geraet(f->dev_id, dev_id))
            return;
        // The group gets a clone, so the tree keeps its own object and the candidates can be freed
        // independently of it.
        Objekt* k = f->clone();
        k->set_next(nullptr);
        gruppe->add_Child(k, false);
    });
}

void Projekt::find_Wert_Kandidaten(Gruppe_Obj* gruppe, int dev_id, int can_index) const
{
    const myTrees* baum = Kandidatenbaum(dev_id);
    if (!baum || !baum->GetRootItem().IsOk())
        return;
    durchlaufe(baum, baum->GetRootItem(), [&](Objekt* o) {
        auto* c = dynamic_cast<CAN_attributes*>(o);
        // Node and sub-index are not compared, so one value can bring in several candidates for
        // the user to choose from. Identical ones are removed afterwards by
        // remove_doppelte_Kandidaten.
        if (!c || c->can_index != can_index || !gleiches_Geraet(c->dev_id, dev_id))
            return;
        auto* d = new can_dummy();
        // The source may be of any class with CAN attributes. Only its Objekt part and its CAN
        // part are taken over, each through its own base, so that all value candidates have one
        // type.
        static_cast<Objekt&>(*d) = *o;
        static_cast<CAN_attributes&>(*d) = *c;
        d->set_next(nullptr);
        gruppe->add_Child(d, false);
    });
}

void Projekt::remove_doppelte_Kandidaten(Gruppe_Obj* gruppe)
{
    // The first of several equal entries stays and the order is kept: A, B, A becomes A, B. Names
    // play no part; node, index, sub-index and file number decide.
    for (Objekt* a = gruppe->get_Childs(); a; a = a->get_next()) {
        auto* ca = dynamic_cast<CAN_attributes*>(a);
        if (!ca)
            continue;
        for (Objekt* b = a->get_next(); b;) {
            // Fetched before the deletion, since b may no longer exist when the loop moves on.
            Objekt* weiter = b->get_next();
            auto* cb = dynamic_cast<CAN_attributes*>(b);
            if (cb && cb->can_knoten == ca->can_knoten && cb->can_index == ca->can_index &&
                cb->can_subindex == ca->can_subindex && cb->dat_numb == ca->dat_numb)
                gruppe->delete_Child(b);
            b = weiter;
        }
    }
}

void Projekt::update_Vorlagen_Link(int32_t& ziel, Anzeigeseite* seite, const Vorlagenarbeit& a)
{
    const int familie = seite->get_Seitentyp();
    // Old numbers are compared only within the family of the page that holds the link, so the same
    // number in another family does not match.
    for (size_t i = 0; i < a.alt.size(); ++i)
        if (a.familie[i] == familie && ziel == a.alt[i]) {
            // The search must end with the first hit. With old numbers {3, 12} and new ones {12,
            // 13}, a link to 3 becomes 12 and would otherwise be taken for the old 12 and turned
            // into 13.
            ziel = a.neu[i];
            return;
        }
    // The target is not among the inserted pages, or its page could not be built. The old number
    // is dropped because it could denote an unrelated page of this project.
    ziel = -1;
}

void Projekt::update_Vorlagen_Objekte(Objekt* erstes, Anzeigeseite* seite, const Vorlagenarbeit& a)
{
    for (Objekt* o = erstes; o; o = o->get_next()) {
        // An object with several targets is handled through Linkziele alone. A Link_Basis has its
        // target translated only with special type 0; with other types it stays as it is.
        if (auto* z = dynamic_cast<Linkziele*>(o))
            z->fuer_alle_Ziele([&](int32_t& t) { update_Vorlagen_Link(t, seite, a); });
        else if (auto* l = dynamic_cast<Link_Basis*>(o); l && o->get_Sondertype() == 0)
            update_Vorlagen_Link(l->Ziel, seite, a);

        if (auto* c = dynamic_cast<CAN_attributes*>(o)) {
            // A function type of -1 marks a plain value, which is looked up by file number, index
            // and sub-index. Everything else is looked up by file number and function ID.
            if (c->fkt_typ == -1) {
                for (size_t i = 0; i < a.werte.size(); ++i) {
                    const can_dummy& t = *a.werte[i];
                    if (t.dat_numb != c->dat_numb || t.can_index != c->can_index || t.can_subindex != c->can_subindex)
                        continue;
                    const Objekt* w = a.wert_wahl[i].get();
                    if (!w) {
                        setze_zurueck(c);
                        // The search goes on with the reset address, so a later entry is taken
                        // only if it matches that one.
                        continue;
                    }
                    uebernimm_Name_und_Sperre(o, *w);
                    uebernimm_Adresse(c, dynamic_cast<const CAN_attributes&>(*w), true);
                    // The object now carries an address of this project, which could by chance
                    // equal another template value; going on might assign it a second time.
                    break;
                }
            } else {
                for (size_t j = 0; j < a.fkt.size(); ++j) {
                    const fktObjekt& t = *a.fkt[j];
                    if (t.dat_numb != c->dat_numb || t.fkt_id != c->fkt_id)
                        continue;
                    const Objekt* w = a.fkt_wahl[j].get();
                    if (!w) {
                        setze_zurueck(c);
                        continue;
                    }
                    const auto& wc = dynamic_cast<const CAN_attributes&>(*w);
                    // A choice from the other sub-index range is not applied to this object; the
                    // remaining functions are still tried.
                    if ((wc.can_subindex < 128) != (c->can_subindex < 128))
                        continue;
                    if (myTrees* baum = get_Tree_for_Seite(seite)) {
                        // The choice stands for the function as a whole, so the name for this
                        // object is looked up under its own index combined with the chosen node,
                        // sub-index and file. If nothing is found the old name stays, but the
                        // address is still taken over.
                        const Katalogitem item = find_Tree_Item_by_Adresse(baum, baum->GetRootItem(), wc.can_knoten,
                                                                           c->can_index, wc.can_subindex, wc.dat_numb);
                        if (const Objekt* q = baum->get_Objekt(item))
                            uebernimm_Name_und_Sperre(o, *q);
                    }
                    uebernimm_Adresse(c, wc, false);
                    break;
                }
            }
        }
        // Checked apart from the branches above, so a group's own link or address is handled as
        // well as its children at any depth.
        if (auto* g = dynamic_cast<Gruppe_Obj*>(o))
            update_Vorlagen_Objekte(g->get_Childs(), seite, a);
    }
}

Vorlagenergebnis Projekt::einfuegen_Vorlage(XmlKnoten wurzel, const wxString& beschreibung,
                                            const wxString& ordner, Objekt_Ladekontext* kontext,
                                            const Vorlagenfragen& fragen, Fortschritt* dlg, wxArrayString& fehler,
                                            int* erste_neue)
{
    // Set before the first return, so the caller reads -1 whenever no page was added.
    if (erste_neue)
        *erste_neue = -1;
    if (!wurzel || wurzel->GetName() != "HV-Vazarizi_Template")
        return Vorlagenergebnis::keine_Vorlage;
    const int version = Vorlagenversion(wurzel);
    if (version < 0)
        return Vorlagenergebnis::keine_Vorlage;
    // Version "1.0" gives 10 and is accepted, "1.1" gives 11 and is refused.
    if (version >= 11)
        return Vorlagenergebnis::neuere_Version;
    // Settings, functions, values and pages, by position.
    const std::vector<XmlKnoten> teile = Elemente(wurzel);
    if (teile.size() < 4)
        return Vorlagenergebnis::keine_Vorlage;
    // Loaded into a local object so that the project's settings stay untouched; only the display
    // format is consulted below.
    GlobaleEinstellungen vorlage_Einstellungen;
    vorlage_Einstellungen.load_xml(teile[0]);

    Vorlagenarbeit a;
    for (XmlKnoten e : Elemente(teile[1])) {
        auto f = std::make_unique<fktObjekt>();
        f->load_xml(e, wxEmptyString, false, nullptr);
        Gruppe_Obj gruppe("dummy");
        find_Fkt_Kandidaten(&gruppe, f->dev_id, f->fkt_typ, f->can_subindex);
        // The children are taken out of the temporary group before it goes out of scope; the list
        // in the working data owns them from here on.
        a.fkt_kandidaten.push_back(aus_Gruppe(gruppe));
        a.fkt.push_back(std::move(f));
    }
    for (XmlKnoten e : Elemente(teile[2])) {
        auto w = std::make_unique<can_dummy>();
        w->load_xml(e, wxEmptyString, false, nullptr);
        Gruppe_Obj gruppe("dummy");
        find_Wert_Kandidaten(&gruppe, w->dev_id, w->can_index);
        remove_doppelte_Kandidaten(&gruppe);
        a.wert_kandidaten.push_back(aus_Gruppe(gruppe));
        a.werte.push_back(std::move(w));
    }

    Vorlagenzuordnung zuordnung;
    zuordnung.Beschreibung = beschreibung;
    for (size_t k = 0; k < a.fkt.size(); ++k) {
        if (a.fkt_kandidaten[k].empty()) {
            // Without candidates there is nothing to choose, so the function appears only as a
            // heading and takes up no selection row.
            zuordnung.add_Ueberschrift(a.fkt[k]->get_Bezeichnung());
            continue;
        }
        wxArrayString eintraege;
        for (const auto& c : a.fkt_kandidaten[k]) {
            const auto* f = dynamic_cast<const fktObjekt*>(c.get());
            eintraege.push_back((f ? f->dat_file : wxString()) + " - " + c->get_Bezeichnung());
        }
        zuordnung.add_Auswahl_Zeile(a.fkt[k]->get_Bezeichnung(), eintraege);
    }
    for (size_t k = 0; k < a.werte.size(); ++k) {
        if (a.wert_kandidaten[k].empty()) {
            zuordnung.add_Ueberschrift(a.werte[k]->get_Bezeichnung());
            continue;
        }
        wxArrayString eintraege;
        for (const auto& c : a.wert_kandidaten[k])
            eintraege.push_back(c->get_Bezeichnung());
        zuordnung.add_Auswahl_Zeile(a.werte[k]->get_Bezeichnung(), eintraege);
    }
    // Each named page element has its own name row; an element without a name
    // has none and keeps the name its page is made with.
    const std::vector<XmlKnoten> seiten = Elemente(teile[3]);
    std::vector<int> namenszeile(seiten.size(), -1);
    // Counts the name rows only: pages named "A", unnamed and "B" give the rows 0, -1 and 1.
    int zeilen = 0;
    for (size_t k = 0; k < seiten.size(); ++k) {
        wxString name;
        if (seiten[k]->GetAttribute("Name", &name)) {
            namenszeile[k] = zeilen++;
            zuordnung.add_Text_Zeile(name);
        }
    }
    // Without a callback the preset choices apply. Cancelling here leaves the project as it was,
    // since no page has been added and no setting changed yet.
    if (fragen.zuordnen && !fragen.zuordnen(zuordnung))
        return Vorlagenergebnis::abgebrochen;

    // The rows must be read in the order in which they were added, functions first, and the
    // counter moves only for entries with candidates. If the first function and the first value
    // have some and the second function has none, rows 0 and 1 go to the first function and the
    // value.
    unsigned zeile = 0;
    for (size_t k = 0; k < a.fkt.size(); ++k)
        a.fkt_wahl.push_back(a.fkt_kandidaten[k].empty()
                                 ? nullptr
                                 : Kopie(a.fkt_kandidaten[k], zuordnung.get_Auswahl(zeile++)));
    for (size_t k = 0; k < a.werte.size(); ++k)
        a.wert_wahl.push_back(a.wert_kandidaten[k].empty()
                                  ? nullptr
                                  : Kopie(a.wert_kandidaten[k], zuordnung.get_Auswahl(zeile++)));

    // Pages that follow the display format come in full screen: a project
    // without such pages simply switches; one with them is asked first.
    bool umformatieren = false;
    // Only a full-screen template meeting a project that is not in full screen needs a decision;
    // in all other cases the project's format stays.
    if (vorlage_Einstellungen.format_FO != 0 && Einstellungen.format_FO == 0) {
        bool vorlage_hat = false;
        for (XmlKnoten e : seiten) {
            const Seitentyp* t = finde_Seitentyp(e->GetAttribute("Typ"));
            vorlage_hat = vorlage_hat || (t && folgt_Projektformat(t->familie));
        }
        bool projekt_hat = false;
        for (Anzeigeseite* s = Seiten->get_erste_Seite(); s; s = s->get_next_Seite())
            projekt_hat = projekt_hat || folgt_Projektformat(s->get_Seitentyp());
        if (vorlage_hat && !projekt_hat) {
            // Set before the pages are created, because create_Seite_from_xml is given these
            // settings.
            Einstellungen.format_FO = 1;
            update_Seiten_Format(0);
        } else if (vorlage_hat) {
            // Declining cancels the whole insertion, not just the switch. Without a callback the
            // switch is made.
            if (fragen.Vollbild_umschalten && !fragen.Vollbild_umschalten())
                return Vorlagenergebnis::abgebrochen;
            Einstellungen.format_FO = 1;
            // The conversion is put off until the new pages are in the list, so that existing and
            // new pages are converted in one pass.
            umformatieren = true;
        }
    }

    wxArrayString namen;
    zuordnung.get_Texte(namen);
    // Taken before anything is added, so it is the position of the first new page.
    const int erste_Position = Seiten->count_Seiten();
    for (size_t k = 0; k < seiten.size(); ++k) {
        Anzeigeseite* s = nullptr;
        try {
            s = Seiten->create_Seite_from_xml(seiten[k], ordner, -1, Einstellungen.get_Default_Startpage(), dlg,
                                              int(k * 100 / seiten.size()), &Einstellungen, kontext);
        } catch (const wxString& meldung) {
            wxString name;
            // A page that fails is noted with its name, if it has one, and skipped; the others are
            // still inserted, and links to it later become -1.
            fehler.push_back(seiten[k]->GetAttribute("Name", &name) ? "\"" + name + "\": " + meldung : meldung);
            continue;
        }
        if (!s)
            continue;
        long nr = 0;
        // The old number comes from the template and has to be noted before add_Seite gives the
        // page its new one. If the attribute is missing or not a number, the number the page was
        // built with is used.
        a.alt.push_back(seiten[k]->GetAttribute("SeitenNr").ToLong(&nr) ? int(nr) : s->get_SeitenNr());
        const wxString name =
            namenszeile[k] >= 0 ? Vorlagen_Seitenname(namen, size_t(namenszeile[k]), s->get_Name()) : s->get_Name();
        // Pages inserted earlier in this loop are already in the list, so two pages of the same
        // name within the template are told apart too. The page itself is not yet in it and cannot
        // clash with its own name.
        s->set_Name(Seitenverwaltung::get_unique_Seitenname(Seiten->get_erste_Seite(), name));
        s->set_UID(-1);
        Seiten->add_Seite(s, false);
        a.familie.push_back(s->get_Seitentyp());
        // Valid only after add_Seite, which settles the page's number in this project.
        a.neu.push_back(s->get_SeitenNr());
        a.seiten.push_back(s);
    }
    if (umformatieren)
        update_Seiten_Format(0);
    // A separate pass after all pages exist: the first page may link to the third, whose new
    // number is not known while the first is being built. Only the new pages are visited, so
    // existing objects keep their bindings.
    for (Anzeigeseite* s : a.seiten)
        update_Vorlagen_Objekte(s->get_aktuelle_Liste()->first, s, a);
    Seiten->update_Links();
    if (!a.seiten.empty()) {
        // -1 means that no page was selected, so the first inserted one becomes current; an
        // existing selection is kept.
        if (aktuelle_Seite == -1)
            aktuelle_Seite = erste_Position;
        if (erste_neue)
            *erste_neue = erste_Position;
    }
    return Vorlagenergebnis::eingefuegt;
}

bool Projekt::paste_Vorlage(const wxString& pfad, Fortschrittsgeber* fortschritt, const Vorlagenfragen& fragen)
{
    if (!wxFileName::FileExists(pfad)) {
        melde(_("Die angegebene Datei konnte nicht gefunden werden."), Meldungstitel("6.007"), wxOK | wxCENTRE);
        return false;
    }
    // The folder is remembered as soon as the file is found, even if it then turns out not to be a
    // template.
    Registry().write_string("template_path", wxFileName(pfad).GetPath(wxPATH_GET_VOLUME));

    const wxString keine_Vorlage = _("Die gewählte Datei ist keine HV-Vazarizi Vorlage.");
    Vorlagendaten vorlage;
    wxString grund;
    if (!read_Vorlagendatei(vorlage, pfad, grund) || !vorlage.Dokument) {
        melde(grund.empty() ? keine_Vorlage : keine_Vorlage + "\n\n" + grund, Meldungstitel("6.000"), wxOK | wxCENTRE);
        return false;
    }
    const std::unique_ptr<Fortschritt> dlg = beginne_Fortschritt(fortschritt, _("Vorlage einfügen"));
    Objekt_Ladekontext kontext;
    // The context only points to the template data, so vorlage has to live until the insertion is
    // done.
    kontext.vorlage = &vorlage;
    wxArrayString fehler;
    const Vorlagenergebnis e =
        einfuegen_Vorlage(vorlage.Dokument->GetRoot(), vorlage.Beschreibung, pfad, &kontext, fragen, dlg.get(), fehler);
    // The progress is completed before any message appears, whatever the result; dlg may be null.
    if (dlg)
        dlg->Update(Fortschritt::MAXIMUM, wxEmptyString);
    switch (e) {
    case Vorlagenergebnis::keine_Vorlage:
        melde(keine_Vorlage, Meldungstitel("6.000"), wxOK | wxCENTRE);
        return false;
    case Vorlagenergebnis::neuere_Version:
        melde(_("Die Vorlage wurde mit einer neueren Version des HV-Vazarizis erstellt und kann nicht "
                "eingefügt werden."),
              Meldungstitel("6.001"), wxOK | wxCENTRE);
        return false;
    // The user cancelled, so no message is needed.
    case Vorlagenergebnis::abgebrochen:
        return false;
    case Vorlagenergebnis::eingefuegt:
        break;
    }
    // The pages that could not be built are left out; the user learns which and why.
    if (!fehler.empty())
        melde(_("Nicht alle Seiten der Vorlage konnten eingefügt werden:") + "\n\n" + wxJoin(fehler, '\n', '\0'),
              Meldungstitel("6.008"), wxOK | wxICON_WARNING | wxCENTRE);
    // Also true when some or even all pages failed; the warning above is then the only sign of it.
    return true;
}
