/*
 * Owns a project's pages as a linked chain and keeps an index vector, family counters and an ID
 * high-water mark in step with it. New pages come from create_Seite or are read from XML, and both
 * ways end in add_Seite, which links, identifies and numbers them. Removing takes two calls:
 * removePage unlinks and frees the page, on_Seite_removed informs the other pages of the family
 * and lowers the counter. Moving a page renumbers the counted families and then rewrites the link
 * targets, since links name a page by its number within the family.
 */
#include "Verwaltung/Seitenverwaltung.h"
#include "Basis/XmlZiel.h"
#include "Basis/Kette.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include "Verwaltung/Hauptfensterdienste.h"
#include "Basis/Fortschritt.h"
#include "Basis/XmlSchreiber.h"
#include "Verwaltung/Projektdatei_Lesen.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Xml_Teile.h"
#include "registry/Registry.h"
#include <wx/debug.h>
#include <wx/intl.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>
#include <map>

namespace {

// Counted families number their pages 1, 2, 3 ... and have a counter.
bool gezaehlt(int familie)
{
    const Familie* f = Familie::finde(familie);
    return f && f->gezaehlt;
}
}

bool Seitenverwaltung::kann_erzeugen(int familie)
{
    return finde_Seitenerzeuger(familie) != nullptr;
}

Seitenverwaltung::Seitenverwaltung(const Seitenflaeche* flaeche, Projekt* projekt, Hauptfensterdienste* hauptfenster)
    : Flaeche(flaeche), eigenes_Projekt(projekt), Hauptfenster(hauptfenster)
{
}

Seitenverwaltung::~Seitenverwaltung()
{
    // Works along the chain; Reihe holds plain pointers and frees nothing.
    loesche_Kette(erste_Seite, &Anzeigeseite::get_next_Seite);
}

int Seitenverwaltung::count_Seiten() const
{
    return int(Reihe.size());
}

Anzeigeseite* Seitenverwaltung::get_Seite(int position) const
{
    return position >= 0 && size_t(position) < Reihe.size() ? Reihe[size_t(position)] : nullptr;
}

std::vector<const Anzeigeseite*> Seitenverwaltung::get_Seiten_der_Familie(int familie) const
{
    std::vector<const Anzeigeseite*> seiten;
    for (Anzeigeseite* s : Reihe)
        if (s->get_Seitentyp() == familie)
            seiten.push_back(s);
    return seiten;
}

void Seitenverwaltung::ordne_Reihe()
{
    // Rebuilt from erste_Seite in full, so the chain must be completely linked before this runs.
    Reihe.clear();
    for (Anzeigeseite* s = erste_Seite; s; s = s->get_next_Seite())
        Reihe.push_back(s);
}

int* Seitenverwaltung::zaehler(int familie)
{
    // operator[] creates a missing counter at 0, and the pointer stays valid because map nodes do
    // not move. get_Anzahl uses find instead, as it is const.
    return gezaehlt(familie) ? &Anzahl[familie] : nullptr;
}

int Seitenverwaltung::get_Anzahl(int familie) const
{
    if (!gezaehlt(familie))
        return -1;
    const auto it = Anzahl.find(familie);
    return it == Anzahl.end() ? 0 : it->second;
}

int Seitenverwaltung::count_Seiten_of_family(Anzeigeseite* seite) const
{
    return seite ? get_Anzahl(seite->get_Seitentyp()) : -1;
}

int Seitenverwaltung::inc_Seiten_count(int familie)
{
    // An uncounted family has no counter and returns 0, which is no valid page number.
    int* z = zaehler(familie);
    if (!z)
        return 0;
    // A family's export tools follow whether it has pages: only its first page changes that.
    if (++*z == 1)
        update_export_tools();
    return *z;
}

void Seitenverwaltung::update_export_tools()
{
    if (!Hauptfenster)
        return;
    for (const Familie* f : Familie::alle())
        if (f->gezaehlt && !f->export_befehle.empty())
            Hauptfenster->enable_export(get_Anzahl(f->nummer) != 0, f->nummer);
}

int Seitenverwaltung::get_new_Seiten_ID()
{
    // A page's ID is set before it is appended, or to one handed out here, so
    // their largest is kept and taken anew only after a page went.
    if (!hoechste_UID_gilt) {
        // -1 is below any ID handed out here, so an empty chain leaves the result to letzte_ID
        // alone.
        hoechste_UID = -1;
        for (Anzeigeseite* s : Reihe)
            hoechste_UID = std::max(hoechste_UID, s->get_UID());
        hoechste_UID_gilt = true;
    }
    // With letzte_ID 7 and a loaded page of ID 9 the next ID is 10. Storing it in letzte_ID keeps
    // the number used up even if its page is deleted later.
    letzte_ID = std::max(letzte_ID, hoechste_UID) + 1;
    return letzte_ID;
}

bool Seitenverwaltung::add_Seite(Anzeigeseite* seite, bool keep_id)
{
    // Cleared first, because a leftover successor would drag foreign pages into the chain behind
    // the new end.
    seite->set_next_Seite(nullptr);
    if (Reihe.empty())
        erste_Seite = seite;
    else
        Reihe.back()->set_next_Seite(seite);
    Reihe.push_back(seite);
    if (!keep_id)
        seite->set_UID(get_new_Seiten_ID());
    // Covers pages that bring their own ID, such as loaded ones, so that the next new ID lies
    // above it.
    hoechste_UID = std::max(hoechste_UID, seite->get_UID());
    const int familie = seite->get_Seitentyp();
    // The counter after the increment is the page's number: the third page of a family gets 3.
    // Uncounted pages keep the number they came with.
    if (gezaehlt(familie))
        seite->set_SeitenNr(inc_Seiten_count(familie));
    return true;
}

bool Seitenverwaltung::create_Seite(int familie, int breite, int hoehe, bool transparent, const wxColour& farbe,
                                    GlobaleEinstellungen* einstellungen)
{
    const Seitentyp* t = finde_Seitenerzeuger(familie);
    if (!t || !t->erzeuger)
        return false;
    const Familie* f = Familie::finde(familie);
    // A family with a fixed format overrides the requested size, but only while format_FO is set.
    if (f && f->format_breite > 0 && einstellungen && einstellungen->format_FO != 0) {
        breite = f->format_breite;
        hoehe = f->format_hoehe;
    }
    const bool mit_id = gezaehlt(familie);
    // A counted page is built with its final ID and with the number add_Seite will give it again.
    // An uncounted one starts with -1 and gets its ID in add_Seite, which is why mit_id is passed
    // on as keep_id. An ID drawn here stays used up when the maker returns null.
    const int id = mit_id ? get_new_Seiten_ID() : -1;
    const int nummer = mit_id ? get_Anzahl(familie) + 1 : 0;
    Anzeigeseite* s = t->erzeuger(eigenes_Projekt, nummer, id, breite, hoehe, transparent, farbe);
    if (!s)
        return false;
    return add_Seite(s, mit_id);
}

void Seitenverwaltung::removePage(int position)
{
    // The first page has no predecessor to relink, so the head moves instead. Position is 0-based;
    // one outside the list fails a check and changes nothing. The family counter is left alone
    // here.
    if (position == 0) {
        Anzeigeseite* temp = erste_Seite;
        wxCHECK_RET(temp != 0, "temp!=0");
        erste_Seite = temp->get_next_Seite();
        delete temp;
        ordne_Reihe();
        // The deleted page may have held the largest ID, so the maximum must be searched again.
        hoechste_UID_gilt = false;
        return;
    }
    Anzeigeseite* temp = get_Seite(position - 1);
    wxCHECK_RET(temp != 0, "temp!=0");
    Anzeigeseite* temp_loschen = temp->get_next_Seite();
    wxCHECK_RET(temp_loschen != 0, "temp_loschen!=0");
    temp->set_next_Seite(temp_loschen->get_next_Seite());
    delete temp_loschen;
    ordne_Reihe();
    hoechste_UID_gilt = false;
}

void Seitenverwaltung::on_Seite_removed(int seiten_nr, int familie)
{
    for (Anzeigeseite* s = erste_Seite; s; s = s->get_next_Seite())
        if (s->get_Seitentyp() == familie)
            s->on_page_deleted(seiten_nr);
    // Lowered before the export tools are updated, since they are enabled by whether the count is
    // 0.
    if (int* z = zaehler(familie))
        --*z;
    update_export_tools();
}

bool Seitenverwaltung::has_Link_to_Seite(int seiten_nr, int familie) const
{
    // Target numbers count within a family, so pages of other families are skipped: their equal
    // numbers mean other pages.
    for (Anzeigeseite* s = erste_Seite; s; s = s->get_next_Seite())
        if (s->get_Seitentyp() == familie && Anzeigeseite::has_Link_to(seiten_nr, s->get_aktuelle_Liste()->first))
            return true;
    return false;
}

void Seitenverwaltung::update_Links()
{
    for (Anzeigeseite* s = erste_Seite; s; s = s->get_next_Seite())
        s->update_links(s->get_aktuelle_Liste()->first, count_Seiten_of_family(s));
}

void Seitenverwaltung::renumber_Link_Ziele(Objekt* first, int a, int d)
{
    // Mirrors the shift of the numbers when page a becomes d. From 4 to 2: 4 becomes 2, 2 becomes
    // 3, 3 becomes 4. From 1 to 3: 1 becomes 3, 2 becomes 1, 3 becomes 2. Targets outside that
    // range stay.
    auto neu = [a, d](int32_t& t) {
        if (t == a)
            t = d;
        else if (d < a && d <= t && t < a)
            t = t + 1;
        else if (a < d && a < t && t <= d)
            t = t - 1;
    };
    for (Objekt* o = first; o; o = o->get_next()) {
        // The else keeps an object that is both kinds from being shifted twice. Groups are tested
        // separately, so links nested at any depth are reached.
        if (auto* z = dynamic_cast<Linkziele*>(o))
            z->fuer_alle_Ziele(neu);
        else if (auto* l = dynamic_cast<Link_Basis*>(o))
            neu(l->Ziel);
        if (auto* g = dynamic_cast<Gruppe_Obj*>(o))
            renumber_Link_Ziele(g->get_Childs(), a, d);
    }
}

bool Seitenverwaltung::move_Seite(int von, int nach)
{
    const int n = count_Seiten();
    if (nach <= 0 || n == 0 || nach > n || von <= 0 || von > n)
        return false;
    Anzeigeseite* s = get_Seite(von - 1);
    const int alt = s->get_SeitenNr();
    // Take it out...
    if (von == 1)
        erste_Seite = s->get_next_Seite();
    else
        get_Seite(von - 2)->set_next_Seite(s->get_next_Seite());
    s->set_next_Seite(nullptr);
    // The index must already lack the page, because get_Seite(nach - 2) below counts in the
    // shortened list.
    ordne_Reihe();
    // ...and put it in at entry `nach`.
    if (nach == 1) {
        s->set_next_Seite(erste_Seite);
        erste_Seite = s;
    } else {
        // The predecessor in the shortened list. With A B C D, moving entry 1 to 3 leaves B C D,
        // finds C and gives B C A D; moving 4 to 2 finds A and gives A D B C.
        Anzeigeseite* vor = get_Seite(nach - 2);
        s->set_next_Seite(vor->get_next_Seite());
        vor->set_next_Seite(s);
    }
    ordne_Reihe();
    // Numbers are dealt out afresh along the chain, one running count per counted family, so
    // passing pages of another family changes no number.
    std::map<int, int> nummer;
    for (Anzeigeseite* p = erste_Seite; p; p = p->get_next_Seite()) {
        const int f = p->get_Seitentyp();
        if (gezaehlt(f))
            p->set_SeitenNr(++nummer[f]);
    }
    const int neu = s->get_SeitenNr();
    // Runs once per page with the old and the new number; a second pass would shift the targets
    // again.
    if (gezaehlt(s->get_Seitentyp()) && neu != alt)
        for (Anzeigeseite* p = erste_Seite; p; p = p->get_next_Seite())
            if (p->get_Seitentyp() == s->get_Seitentyp())
                renumber_Link_Ziele(p->get_aktuelle_Liste()->first, alt, neu);
    return true;
}

wxString Seitenverwaltung::get_unique_Seitenname(Anzeigeseite* erste, const wxString& name, int tiefe)
{
    for (;; ++tiefe) {
        // The bare name is tried first, then "Name (2)", "Name (3)" and so on. A tiefe above 0
        // skips the bare name. The loop ends because a finite chain cannot hold every candidate.
        const wxString kandidat = tiefe == 0 ? name : name + wxString::Format(" (%d)", tiefe + 1);
        bool vergeben = false;
        for (Anzeigeseite* s = erste; s && !vergeben; s = s->get_next_Seite())
            vergeben = s->get_Name() == kandidat;
        if (!vergeben)
            return kandidat;
    }
}

void Seitenverwaltung::save_xml(const wxString& projektordner, XmlStrom& seiten, const wxString& startseite,
                                Fortschritt* dlg, GlobaleEinstellungen*)
{
    const int n = count_Seiten();
    int i = 0;
    XmlBaum baum;
    for (Anzeigeseite* s = erste_Seite; s; s = s->get_next_Seite(), ++i) {
        const Familie* f = Familie::finde(s->get_Seitentyp());
        const Familie::Speichertext text = f ? f->speichertext : Familie::Speichertext::keiner;
        if (dlg && text != Familie::Speichertext::keiner) {
            // A touch page names its page file, which numbers after the start files.
            const bool datei = text == Familie::Speichertext::Seitendatei;
            const bool start = !startseite.empty();
            // Integer steps: 4 pages without a start page give 97 / 5 = 19 per page, so 19, 38,
            // 57, 76. With one, page files count two further steps: 97 / 6 = 16, so 32 to 80.
            const int prozent = datei && start ? 97 / (n + 2) * (i + 2) : 97 / (n + 1) * (i + 1);
            wxString meldung;
            if (datei)
                meldung = _("Erzeuge Datei: ") + dezimal(s->get_SeitenNr() + (start ? 2 : 1)) + ".raw";
            else if (text == Familie::Speichertext::Schema)
                meldung = _("Erzeuge Dateien: ") + "Schema " + dezimal(i + 2);
            else
                meldung = _("Erzeuge Dateien: ") + s->get_Name();
            dlg->Update(std::min(prozent, 99), meldung);
        }
        // Written before the next page is made in the same tree's room.
        s->save_xml(projektordner, baum.neue_Wurzel("Seite_", i), i + 1, wxString(), false, nullptr);
        seiten.knoten(baum);
    }
}

Export_beim_Speichern lies_Export_beim_Speichern()
{
    // Unset is kept apart from a stored no: empty gives offen, "1" gives ja, and anything else,
    // including text that is no number, gives nein.
    const wxString wert = Registry().read_string("export_on_save");
    if (wert.empty())
        return Export_beim_Speichern::offen;
    long v = 0;
    return wert.ToLong(&v) && v == 1 ? Export_beim_Speichern::ja : Export_beim_Speichern::nein;
}

void Seitenverwaltung::add_Seite_from_xml(XmlKnoten element, const wxString& projektordner, int position,
                                          const wxString& startseite, Fortschritt* dlg, int fortschritt,
                                          GlobaleEinstellungen* einstellungen)
{
    Anzeigeseite* s =
        create_Seite_from_xml(element, projektordner, position, startseite, dlg, fortschritt, einstellungen, nullptr);
    // Keeps the ID from the file, so that a saved page is the same one after loading; its number
    // is given anew from the order of loading.
    if (s)
        add_Seite(s, true);
}

Anzeigeseite* Seitenverwaltung::create_Seite_from_xml(XmlKnoten element, const wxString& projektordner, int position,
                                                      const wxString& startseite, Fortschritt* dlg, int fortschritt,
                                                      GlobaleEinstellungen* einstellungen, Objekt_Ladekontext* kontext)
{
    // Every page read asks for these names: they are compared as they stand.
    if (dlg)
        dlg->Update(fortschritt, _("Lade Seite") + ": " + xml_attribut(element, "Name").text());
    const XmlWert typ = xml_attribut(element, "Typ");
    // Errors are thrown as translated wxString values, so callers must catch that type. Type and
    // size are checked before the loader builds a page.
    if (!typ)
        throw wxString(_("Ungültiges xml File"));
    const Seitentyp* t = finde_Seitentyp(typ.text());
    if (!t || !t->lader)
        throw wxString(_("Ungültiger Seiten Typ"));
    const wxString zu_gross = projektdatei::pruefe_Seite(element);
    if (!zu_gross.empty())
        throw zu_gross;
    // The count before this page, which joins the chain only in add_Seite.
    const int familienzahl = get_Anzahl(t->familie);
    Seitenelement e{element,     projektordner, position,        startseite,  dlg,
                    fortschritt, einstellungen, eigenes_Projekt, familienzahl};
    Anzeigeseite* s = t->lader(e);
    if (!s)
        throw wxString(_("Ungültiger Seiten Typ"));
    s->load_Objekte_xml(finde_Teil(element, "Objekte"), projektordner, kontext);
    // A missing or unreadable UID becomes -1, which does not raise the largest known ID. The page
    // is returned unlinked, and the caller has to take it over.
    int32_t uid = -1;
    long v;
    if (const XmlWert text = xml_attribut(element, "UID"); text && text.text().ToLong(&v))
        uid = int32_t(v);
    s->set_UID(uid);
    return s;
}
