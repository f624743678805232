#include "Verwaltung/Projekt.h"
#include "Basis/Wartezeiger.h"
#include "Basis/Dateizugang.h"
#include "Basis/Konstanten.h"
#include "Verwaltung/Backup.h"
#include "Verwaltung/Bilderwechsel.h"
#include "Verwaltung/Hauptfensterdienste.h"
#include "Verwaltung/Hintergrundverwaltung.h"
#include "Verwaltung/Projektfenster.h"
#include "Verwaltung/Meldungen.h"
#include "Basis/Rueckfragen.h"
#include "Verwaltung/Projektdatei_Lesen.h"
#include "Anzeigeseite/Seitenformat.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/TreeVerwaltung.h"
#include "Trees/myTrees.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Objekt/Objekt_xml.h"
#include "Basis/SichereDatei.h"
#include "Basis/XmlSchreiber.h"
#include "Basis/Fortschritt.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/Xml_Teile.h"
#include <wx/file.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The file name an entry of the function data list names; only it counts.
wxString dat_Name(XmlKnoten eintrag)
{
    wxString datei = eintrag.GetAttribute("Datei", wxString());
    datei.Replace("\\", "/");
    return datei.AfterLast('/');
}

wxString hv_Ordner_Projekt(const wxString& projektordner)
{
    return projektordner + "/" + "HV-Vazarizi";
}

// "a.b" as a * 10 + b; false when either part is no decimal number.
bool lese_Version(const wxString& text, long& version)
{
    const wxString a = text.BeforeFirst('.');
    const wxString b = text.AfterFirst('.');
    long va = 0, vb = 0;
    if (!text.Contains(".") || !a.ToLong(&va) || !b.ToLong(&vb) || va < 0 || vb < 0)
        return false;
    version = va * 10 + vb;
    return true;
}

// The sections of the file, in the order they are written.
enum Abschnitt
{
    EINSTELLUNGEN,
    NETZWERK,
    FUNKTIONSDATEN,
    SEITEN,
    MELDUNGEN,
    ABSCHNITTE
};
constexpr const char* Abschnittsnamen[ABSCHNITTE] = {"globale_Einstellungen", "Netzwerk_Einstellungen", "datFiles",
                                                     "Seiten", "Meldungen"};

// "Meldung_1" to "Meldung_32": the element of each message slot.
const char* Meldungsname(int slot)
{
    static const std::vector<std::string> namen = [] {
        std::vector<std::string> n;
        for (int i = 1; i <= ANZAHL_MELDUNGEN; ++i)
            n.push_back("Meldung_" + std::to_string(i));
        return n;
    }();
    return namen[size_t(slot)].c_str();
}

// The slot an element of the messages is for; -1 when it names none. The
// elements mostly come in their order, so the slot after `vorher` is asked first.
int Meldungsslot(XmlKnoten e, int vorher)
{
    if (vorher + 1 < ANZAHL_MELDUNGEN && e->heisst(Meldungsname(vorher + 1)))
        return vorher + 1;
    for (int i = 0; i < ANZAHL_MELDUNGEN; ++i)
        if (e->heisst(Meldungsname(i)))
            return i;
    return -1;
}

std::vector<XmlKnoten> element_kinder(XmlKnoten e)
{
    std::vector<XmlKnoten> k;
    for (XmlKnoten c = e ? e->GetChildren() : nullptr; c; c = c->GetNext())
        if (c->GetType() == wxXML_ELEMENT_NODE)
            k.push_back(c);
    return k;
}

wxArrayString eine_Meldung(const wxString& text)
{
    wxArrayString a;
    a.Add(text);
    return a;
}

// What the pages that could not be built have to say, a line per reason: a
// file may hold thousands of broken page elements, and a line for each of them
// made a message box that took minutes to appear and a batch run's error
// output of as many lines. A reason given for one page stands as it is; one
// given for several names their count and the first few; after the first
// reasons the rest are counted.
class Seitenfehler
{
public:
    void add(const wxString& grund, const wxString& seite)
    {
        // Looked up, not searched: each of thousands of pages may give a reason of its own.
        const auto [stelle, neu] = nach_Text.emplace(grund, gruende.size());
        if (neu)
            gruende.push_back({grund, 0, {}});
        Grund& g = gruende[stelle->second];
        if (++g.seiten <= int(NAMEN))
            g.namen.push_back("\"" + seite + "\"");
    }

    void in(wxArrayString& zeilen) const
    {
        for (size_t i = 0; i < gruende.size() && i < ZEILEN; ++i) {
            const Grund& g = gruende[i];
            if (g.seiten == 1) {
                zeilen.Add(g.text);
                continue;
            }
            wxString namen;
            for (const wxString& n : g.namen)
                namen += (namen.empty() ? "" : ", ") + n;
            if (g.seiten > int(NAMEN))
                namen += wxString::FromUTF8(", …");
            zeilen.Add(wxString::Format(_("%s (%d Seiten: %s)"), g.text, g.seiten, namen));
        }
        if (gruende.size() > ZEILEN)
            zeilen.Add(wxString::Format(_("… und %d weitere Gründe"), int(gruende.size() - ZEILEN)));
    }

private:
    static constexpr size_t NAMEN = 3;
    static constexpr size_t ZEILEN = 10;
    struct Grund
    {
        wxString text;
        int seiten;
        std::vector<wxString> namen;
    };
    std::vector<Grund> gruende;  // in the order the pages gave them
    std::map<wxString, size_t> nach_Text;
};

// A new element appended as the last child.
wxXmlNode* neues_Element(wxXmlNode* eltern, const wxString& name)
{
    auto* e = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    eltern->AddChild(e);
    return e;
}

// A symbolic link in the folder's place is refused (the making fails): the
// save would put, and remove, pictures where it points. `gemacht` is set
// where the folder was made here.
bool mache_Ordner_Projekt(const wxString& pfad, bool& gemacht)
{
    if (ist_eigener_Ordner(pfad))
        return true;
    wxLogNull still;
    if (!wxFileName::Mkdir(pfad, 0777))
        return false;
    gemacht = true;
    return true;
}

}

Projekt::Projekt(const Projektfenster* fenster, const wxFileName& pfad, Hauptfensterdienste* hauptfenster,
                 bool mit_Hintergrund)
    : Pfad(pfad), Hauptfenster(hauptfenster)
{
    std::unique_ptr<TreeVerwaltung> t(new TreeVerwaltung(hauptfenster));
    // A window shows the catalogues: they are built with the project, as the
    // user may change what they read later (a run without one builds those it uses).
    if (fenster) {
        t->baue_alle();
        t->set_Anzeige(fenster->mache_Baumanzeige(*t));
    }
    std::unique_ptr<Seitenverwaltung> s(
        new Seitenverwaltung(fenster ? fenster->get_Seitenflaeche() : nullptr, this, hauptfenster));
    // Without a window nothing may show the display picture: it is composed
    // when first asked for.
    std::unique_ptr<Hintergrundverwaltung> h(new Hintergrundverwaltung(&Einstellungen, fenster == nullptr));
    if (mit_Hintergrund)
        h->load_Bilder(get_Projektordner(), false);
    t->set_Projekt(this);
    Baeume = t.release();
    Seiten = s.release();
    Hintergrund = h.release();
}

Projekt::~Projekt()
{
    delete Baeume;
    delete Seiten;
    delete Hintergrund;
}

myTrees* Projekt::get_Tree_by_index(int index) const
{
    return Baeume->get_Tree(unsigned(index));
}

myTrees* Projekt::get_Tree_by_Typ(int index) const
{
    return (index >= 0 && index < Baeume->get_Baumanzahl()) ? Baeume->get_Tree(unsigned(index)) : nullptr;
}

bool Projekt::add_Seite(Anzeigeseite* seite, bool keep_id)
{
    return Seiten->add_Seite(seite, keep_id);
}

myTrees* Projekt::get_Tree_for_Seite(Anzeigeseite* seite) const
{
    return seite ? get_Tree_by_Typ(seite->get_Tree_Typ()) : nullptr;
}

myTrees* Projekt::get_Tree_for_Seite_index(int index) const
{
    return get_Tree_for_Seite(Seiten->get_Seite(index));
}

myTrees* Projekt::get_Tree() const
{
    Anzeigeseite* temp = Seiten->get_Seite(aktuelle_Seite > 0 ? aktuelle_Seite : 0);
    wxCHECK_MSG(temp != 0, nullptr, "temp!=0");
    return get_Tree_for_Seite(temp);
}

const std::vector<Familie::Seitenmenue_Eintrag>* Projekt::get_Menu() const
{
    Anzeigeseite* temp = Seiten->get_Seite(aktuelle_Seite > 0 ? aktuelle_Seite : 0);
    wxCHECK_MSG(temp != 0, nullptr, "temp!=0");
    const int typ = temp->get_Tree_Typ();
    return typ >= 0 ? Baeume->get_Menu_Eintraege(unsigned(typ)) : nullptr;
}

void Projekt::update_Seiten_Format(int)
{
    for (Anzeigeseite* s = Seiten->get_erste_Seite(); s; s = s->get_next_Seite()) {
        auto* f = dynamic_cast<Seitenformat*>(s);
        const Familie* familie = Familie::finde(s->get_Seitentyp());
        if (!familie || !familie->folgt_Projektformat || !f)
            continue;
        f->set_Format();
        s->redraw_all(false, false);
        f->fit_Objekte();
    }
}

int Projekt::create_Backup(const wxFileName& pfad)
{
    return ::create_Backup(pfad);
}

int Projekt::copy_Verzeichnis(const wxString& quelle, const wxString& ziel)
{
    return ::copy_Verzeichnis(quelle, ziel);
}

// ---------------------------------------------------------------- saving

bool Projekt::save_xml(const wxString& neuer_pfad, Fortschrittsgeber* fortschritt)
{
    ausgabe_fehlgeschlagen = false;
    // The file holds what the load could not place: written over, its pages
    // or objects would be gone. Nothing is touched, not even the backup.
    if (!nicht_gelesen.empty()) {
        melde(wxString::Format(_("Das Projekt wird nicht gespeichert: Die Projektdatei %s enthält das Element %s, "
                                 "das beim Laden nicht gelesen werden konnte und Seiten oder Objekte enthalten "
                                 "kann. Die Datei bleibt unverändert."),
                               get_Projektdatei(), nicht_gelesen),
              Meldungstitel("1.078"), wxOK | wxICON_ERROR);
        return false;
    }
    const std::unique_ptr<Fortschritt> dlg = beginne_Fortschritt(fortschritt, "Projekt speichern...", _("Bereit... "));
    auto abbruch = [&](const wxString& text, const char* nummer) {
        melde(text, Meldungstitel(nummer), wxOK | wxICON_ERROR);
        melde_Fortschritt(dlg.get(), 100);
        return false;
    };

    if (!neuer_pfad.empty()) {
        wxFileName ziel;
        ziel.AssignDir(neuer_pfad);
        if (!wxFileName::DirExists(neuer_pfad))
            return abbruch(_("Fehler beim Erstellen des neuen Projekts!\nPfad konnte nicht erstellt werden!"),
                           "1.029");
        const wxArrayString teile = wxFileName(neuer_pfad).GetDirs();
        wxString name = wxFileName(neuer_pfad).GetFullName();
        if (name.empty() && !teile.empty())
            name = teile.Last();
        ziel.SetFullName(name);
        Pfad = ziel;
        // The copies of the function data came along (the save-as command made
        // them): the trees and the file written name them, not the old folder's.
        Baeume->verlege_dat_Dateien(hv_Ordner_Projekt(get_Projektordner()));
    }
    const wxString ordner = get_Projektordner();

    // What an interrupted save left is finished or dropped before the backup
    // takes its copy.
    Bilderwechsel::wiederherstellen(ordner, get_Projektdatei());
    create_Backup(Pfad);

    // The file's bytes are made as its sections come: only one section's
    // elements (one page's for the pages) exist at a time. A failed write
    // shows in fertig.
    XmlStrom strom(2);
    // The file replaced is about as large as the new one (what is beyond a
    // gigabyte grows as it comes).
    if (const wxULongLong alt = wxFileName::GetSize(get_Projektdatei()); alt != wxInvalidSize)
        strom.reserviere(size_t(std::min<wxULongLong_t>(alt.GetValue() + alt.GetValue() / 8 + 4096, 1ull << 30)));
    {
        wxXmlNode root(wxXML_ELEMENT_NODE, "HV-Lirvo");
        root.AddAttribute("Version", "1.4");
        add_xml_int(&root, "Austausch", Baeume->get_Austausch_erlaubt() ? 1 : 0);
        root.AddAttribute("Pfad", get_Pfad());
        root.AddAttribute("v", Programmversion);
        strom.oeffne(root);
    }

    Hintergrund->save_Hintergrund(ordner);
    Hintergrund->load_Wasserzeichen(ordner);

    {
        wxXmlNode einstellungen(wxXML_ELEMENT_NODE, "globale_Einstellungen");
        Einstellungen.save_xml(&einstellungen);
        add_xml_int(&einstellungen, "Highest_ID", Seiten->get_letzte_ID());
        strom.knoten(einstellungen);
    }
    {
        wxXmlNode netz(wxXML_ELEMENT_NODE, "Netzwerk_Einstellungen");
        netz.AddAttribute("IP_Address", dezimal(Einstellungen.get_IP_Address()));
        netz.AddAttribute("IP_Subnet", dezimal(Einstellungen.get_IP_Subnet()));
        netz.AddAttribute("IP_Gateway", dezimal(Einstellungen.get_IP_Gateway()));
        netz.AddAttribute("IP_DNS", dezimal(Einstellungen.get_IP_DNS()));
        netz.AddAttribute("IP_DNS2", dezimal(Einstellungen.get_IP_DNS2()));
        strom.knoten(netz);
    }
    {
        wxXmlNode dat(wxXML_ELEMENT_NODE, "datFiles");
        auto* max = neues_Element(&dat, "maxdatFiles");
        add_xml_int(max, "max_numb_dat", max_numb_dat);
        Baeume->save_dat_Files_xml(&dat);
        for (const wxXmlNode& eintrag : nicht_geladene_dat)
            if (!Baeume->get_Dateibaum()->has_dat_Datei(dat_Name(eintrag)))
                dat.AddChild(new wxXmlNode(eintrag));
        strom.knoten(dat);
    }

    // The new file goes to a temporary file beside the old one; making it first
    // proves that the save can proceed before any picture is written.
    const wxString datei = get_Projektdatei();
    const wxString nicht_geschrieben = _("Die Projektdatei %s konnte nicht geschrieben werden.");
    SichereDatei f(datei, 0666);
    if (!f.ok())
        return abbruch(wxString::Format(nicht_geschrieben, datei), "1.050");

    // The old pictures stay until the new project file is in place; the pages
    // write theirs into the save's own folder (see Bilderwechsel).
    const wxString hv = hv_Ordner_Projekt(ordner);
    const wxString fehler_loeschen = _("%sKeine Schreibrechte zum Löschen des Ordners %s");
    const wxString fehler_erstellen = _("%sKeine Schreibrechte zum Erstellen des Ordners %s");
    const wxString vorspann = _("Fehler beim Speichern des Projekts!\n");
    bool ordner_neu = false;
    if (!mache_Ordner_Projekt(hv, ordner_neu))
        return abbruch(wxString::Format(fehler_erstellen, vorspann, "HV-Vazarizi"), "1.049");
    if (!mache_Ordner_Projekt(hv + "/Symbols", ordner_neu))
        return abbruch(wxString::Format(fehler_erstellen, vorspann, "Symbols"), "1.048");
    Bilderwechsel bilder(ordner, datei);
    if (!bilder.vorbereiten())
        return abbruch(wxString::Format(fehler_erstellen, vorspann, "HV-Vazarizi"), "1.049");
    if (ordner_neu)
        bilder.ordner_angelegt();

    strom.oeffne(wxXmlNode(wxXML_ELEMENT_NODE, "Seiten"));
    Seiten->save_xml(bilder.basis(), strom, Einstellungen.get_Default_Startpage(), dlg.get(), &Einstellungen);
    strom.schliesse();

    {
        wxXmlNode meldungen(wxXML_ELEMENT_NODE, "Meldungen");
        for (int i = 0; i < ANZAHL_MELDUNGEN; ++i) {
            auto* m = neues_Element(&meldungen, "Meldung_" + dezimal(i + 1));
            auto u = [&](const char* name, int v) { m->AddAttribute(name, dezimal(long(unsigned(v)))); };
            u("Meldung_AD", Einstellungen.get_Meldung_AD(i));
            u("Meldung_Knoten", Einstellungen.get_Meldung_Knoten(i));
            u("Meldung_NWAusgang", Einstellungen.get_Meldung_NWAusgang(i));
            u("Meldung_Bed", Einstellungen.get_Meldung_Bed(i));
            u("Meldung_Bed_Wert", Einstellungen.get_Meldung_Bed_Wert(i));
            u("Meldung_Aktion", Einstellungen.get_Meldung_Aktion(i));
            u("Meldung_Einheit", Einstellungen.get_Meldung_Einheit(i));
            u("Meldung_UID", Einstellungen.get_Meldung_UID(i));
            m->AddAttribute("Meldung_Seitenname", Einstellungen.get_Meldung_Seitenname(i));
        }
        strom.knoten(meldungen);
    }
    strom.schliesse();
    melde_Fortschritt(dlg.get(), 95, _("Erzeuge Datei: ") + get_Name() + ".xml");

    std::vector<uint8_t> bytes;
    if (!strom.fertig(bytes))
        return abbruch(wxString::Format(nicht_geschrieben, datei), "1.050");
    switch (bilder.einordnen(bytes)) {
    case Bilderwechsel::Ergebnis::ok:
        break;
    case Bilderwechsel::Ergebnis::symbols_gesperrt:
        return abbruch(wxString::Format(fehler_loeschen, vorspann, "Symbols"), "1.047");
    case Bilderwechsel::Ergebnis::images_gesperrt:
        return abbruch(wxString::Format(fehler_loeschen, vorspann, "Images"), "1.066");
    case Bilderwechsel::Ergebnis::fehler:
        return abbruch(wxString::Format(fehler_erstellen, vorspann, "HV-Vazarizi"), "1.049");
    }
    if (!f.schreibe(bytes.data(), bytes.size()) || !f.abschliessen())
        return abbruch(wxString::Format(nicht_geschrieben, datei), "1.050");
    bilder.abschliessen();
    int position = 1;
    for (Anzeigeseite* s = Seiten->get_erste_Seite(); s; s = s->get_next_Seite(), ++position)
        if (const Familie* f = Familie::finde(s->get_Seitentyp()); f && f->beim_Speichern)
            ausgabe_fehlgeschlagen = !f->beim_Speichern(*s, ordner, position) || ausgabe_fehlgeschlagen;
    melde_Fortschritt(dlg.get(), 100, _("Erfolgreich"));
    return true;
}

// ---------------------------------------------------------------- loading

bool Projekt::hat_nicht_geladene_dat(const wxString& name) const
{
    for (XmlKnoten eintrag : nicht_geladene_dat)
        if (dat_Name(eintrag) == name)
            return true;
    return false;
}

void Projekt::lade_Funktionsdaten(XmlKnoten liste, Fortschritt* dlg, wxString& fehlgeschlagen,
                                  wxArrayString& fehler)
{
    const std::vector<XmlKnoten> kinder = element_kinder(liste);
    const int n = int(kinder.size());
    int k = 0;
    for (XmlKnoten kind : kinder) {
        ++k;
        int32_t v;
        if (read_xml_int(kind, "max_numb_dat", v))
            max_numb_dat = v;
        if (!kind->HasAttribute("Datei"))
            continue;
        // Only the file name counts: the file is looked for in "HV-Vazarizi",
        // never outside it.
        const wxString name = dat_Name(*kind);
        if (Baeume->get_Dateibaum()->has_dat_Datei(name) && !name.empty())
            continue;
        const wxString pfad = hv_Ordner_Projekt(get_Projektordner()) + "/" + name;
        bool geladen = false;
        if (!name.empty() && name != "." && name != ".." && wxFileName::FileExists(pfad)) {
            melde_Fortschritt(dlg, 10 + 45 * k / (n + 1), _("Lade Datei: ") + name);
            int32_t numb = -1, dev = -1;
            read_xml_int(kind, "dat_numb", numb);
            read_xml_int(kind, "dev_id", dev);
            int nummer = numb;
            Dat_Ladeauftrag auftrag;
            auftrag.pfad = pfad;
            auftrag.dev_id = dev;
            // The project's copy is read from its folder only, never through a link.
            auftrag.innerhalb = get_Projektordner();
            try {
                geladen = Baeume->load_dat_Datei(auftrag, &nummer);
            } catch (const wxString& text) {
                fehler.Add(text);
                continue;
            }
        }
        if (!geladen) {
            if (!name.empty() && name != "." && name != ".." && !hat_nicht_geladene_dat(name)) {
                std::unique_ptr<wxXmlNode> kopie(kind.kopie());
                nicht_geladene_dat.push_back(*kopie);
                nicht_geladene_dat.back().SetName("dat_File_0");
            }
            if (!fehlgeschlagen.empty())
                fehlgeschlagen += ", ";
            fehlgeschlagen += "\"" + name + "\"";
        }
    }
}

void Projekt::lade_Seiten(XmlKnoten seiten, Fortschritt* dlg, wxArrayString& fehler, XmlDokument* doc)
{
    const std::vector<XmlKnoten> kinder = element_kinder(seiten);
    const int m = int(kinder.size());
    int k = 0;
    // One notice for the whole project about objects of unknown kinds.
    Unbekannte_Objekttypen unbekannt;
    Seitenfehler nicht_gebaut;
    std::set<wxString> erste_der_Art;
    // The folder is the same for every page: the file name's path took an
    // empty text page a tenth of its load.
    const wxString projektordner = get_Projektordner();
    for (XmlKnoten kind : kinder) {
        ++k;
        try {
            Seiten->add_Seite_from_xml(kind, projektordner, k, Einstellungen.get_Default_Startpage(), dlg,
                                       55 + 40 * k / (m + 1), &Einstellungen);
        } catch (const wxString& text) {
            nicht_gebaut.add(text, kind->GetAttribute("Name", kind->GetName()));
        }
        // The first page of each type stays: the web pages look back for it
        // to know whether theirs is the first of the file (Webseite::lade_voraus).
        if (doc && !erste_der_Art.insert(kind->GetAttribute("Typ")).second)
            doc->gib_frei(kind);
        // A page stored without its ID gets a new one; the pages before it have theirs.
        const int n = Seiten->count_Seiten();
        if (Anzeigeseite* s = n > 0 ? Seiten->get_Seite(n - 1) : nullptr; s && s->get_UID() == -1)
            s->set_UID(Seiten->get_new_Seiten_ID());
    }
    nicht_gebaut.in(fehler);
}

void Projekt::lade_Meldungen(XmlKnoten meldungen)
{
    // Each slot reads the first element of its name, wherever it stands.
    XmlKnoten element[ANZAHL_MELDUNGEN];
    int letzter = -1, vorher = -1;
    for (XmlKnoten c = meldungen->GetChildren(); c; c = c->GetNext()) {
        if (c->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const int i = Meldungsslot(c, vorher);
        if (i < 0 || element[i])
            continue;
        element[i] = c;
        vorher = i;
        letzter = std::max(letzter, i);
    }
    // The last messages' elements may be left out; one missing before a
    // message that is there was deleted by hand.
    bool fehlen = false;
    for (int i = 0; i < ANZAHL_MELDUNGEN; ++i) {
        XmlKnoten m = element[i];
        if (!m) {
            fehlen = fehlen || i < letzter;
            continue;
        }
        auto u = [&](const char* name, void (GlobaleEinstellungen::*setter)(int, int)) {
            uint32_t v;
            if (read_xml_uint(m, name, v))
                (Einstellungen.*setter)(int(v & 0xFFFF), i);
        };
        u("Meldung_AD", &GlobaleEinstellungen::set_Meldung_AD);
        u("Meldung_Knoten", &GlobaleEinstellungen::set_Meldung_Knoten);
        u("Meldung_NWAusgang", &GlobaleEinstellungen::set_Meldung_NWAusgang);
        u("Meldung_Bed", &GlobaleEinstellungen::set_Meldung_Bed);
        u("Meldung_Bed_Wert", &GlobaleEinstellungen::set_Meldung_Bed_Wert);
        u("Meldung_Aktion", &GlobaleEinstellungen::set_Meldung_Aktion);
        u("Meldung_Einheit", &GlobaleEinstellungen::set_Meldung_Einheit);
        u("Meldung_UID", &GlobaleEinstellungen::set_Meldung_UID);
        wxString name;
        if (m->GetAttribute("Meldung_Seitenname", &name))
            Einstellungen.set_Meldung_Seitenname(name, i);
    }
    if (fehlen)
        melde(_("Ein oder mehrere Meldungen wurden von Hand aus der Projektdatei gelöscht und konnten "
                "nicht geladen werden!"),
              Meldungstitel("1.036"), wxOK);
}

bool Projekt::load_xml(const wxString& datei, Fortschrittsgeber* fortschritt, bool automatisch)
{
    const wxFileName fn(datei);
    const std::unique_ptr<Fortschritt> dlg =
        beginne_Fortschritt(fortschritt, _("Projekt laden..."), _("Lade Datei: ") + fn.GetName() + "." + fn.GetExt());
    XmlDokument doc;
    bool aktualisieren = false;
    XmlKnoten teile[ABSCHNITTE];
    // What the sections' and pages' readers pass over although pages or
    // objects may lie in it: a save would lose it.
    const Uebergangene_Teile uebergangen;
    try {
        Bilderwechsel::wiederherstellen(wxFileName(datei).GetPath(), datei);
        wxString abgelehnt;
        if (!projektdatei::lade(datei, doc, abgelehnt))
            throw abgelehnt;
        XmlKnoten root = doc.GetRoot();
        long version = 0;
        if (root->GetName() != "HV-Lirvo" || !lese_Version(root->GetAttribute("Version"), version))
            throw wxString(_("Ungültiges XML-FILE"));
        if (version > Projektdatei_Version)
            throw wxString(_("Das Projektfile kann nicht geöffnet werden. Dieses wurde mit einer neueren "
                             "Softwareversion erstellt! "));
        long austausch = 0;
        aktualisieren = version < Projektdatei_Version_Austausch ||
                        !root->GetAttribute("Austausch").ToLong(&austausch) || austausch != 1;
        if (element_kinder(root).size() < 4)
            throw wxString(_("Ungültiges XML-FILE"));
        // By their names: an element a hand edit or another tool put among
        // them takes no section's place. A section that is not there reads
        // as an empty one.
        finde_Teile(root, Abschnittsnamen, ABSCHNITTE, teile);

        Einstellungen.load_xml(teile[EINSTELLUNGEN]);
        Hintergrund->load_Bilder(get_Projektordner(), true);
        // Older files keep the last page ID on the root element.
        int32_t hoechste;
        if (read_xml_int(teile[EINSTELLUNGEN], "Highest_ID", hoechste) || read_xml_int(root, "Highest_ID", hoechste))
            Seiten->set_letzte_ID(hoechste);

        const XmlKnoten netz = teile[NETZWERK];
        uint32_t ip;
        if (read_xml_uint(netz, "IP_Address", ip))
            Einstellungen.set_IP_Address(ip);
        if (read_xml_uint(netz, "IP_Subnet", ip))
            Einstellungen.set_IP_Subnet(ip);
        if (read_xml_uint(netz, "IP_Gateway", ip))
            Einstellungen.set_IP_Gateway(ip);
        if (read_xml_uint(netz, "IP_DNS", ip))
            Einstellungen.set_IP_DNS(ip);
        if (read_xml_uint(netz, "IP_DNS2", ip))
            Einstellungen.set_IP_DNS2(ip);
    } catch (const wxString& text) {
        melde_Fortschritt(dlg.get(), 100);
        throw eine_Meldung(text);
    } catch (const std::exception&) {
        melde_Fortschritt(dlg.get(), 100);
        throw eine_Meldung(_("Es ist ein unerwarteter Fehler aufgetreten..."));
    }

    wxArrayString fehler;
    wxString fehlgeschlagen;
    lade_Funktionsdaten(teile[FUNKTIONSDATEN], dlg.get(), fehlgeschlagen, fehler);
    {
        const Pic_Obj::Dekodierrunde einmal;
        const Oeffnungsrunde ordner_einmal;
        lade_Seiten(teile[SEITEN], dlg.get(), fehler, &doc);
    }
    melde_Fortschritt(dlg.get(), 95, _("Lade Meldungen"));
    if (teile[MELDUNGEN])
        lade_Meldungen(teile[MELDUNGEN]);
    nicht_gelesen = uebergangen.erstes();
    if (!fehler.empty()) {
        melde_Fortschritt(dlg.get(), 100);
        throw fehler;
    }
    if (!fehlgeschlagen.empty()) {
        melde(wxString::Format(_("Fehler beim Laden der Funktionsdaten %s."), fehlgeschlagen), Meldungstitel("1.034"),
              wxOK);
        melde_Fortschritt(dlg.get(), 100, _("Fehler"));
        return true;
    }
    Baeume->set_Austausch_erlaubt(true);
    if (aktualisieren) {
        bool ok = false;
        if (automatisch || rueckfrage(_("Funktionsdatenaustausch ist in dieser Form nicht möglich.\nSoll das Projekt "
                                        "aktualisiert werden?"),
                                      Meldungstitel("1.060"), wxYES_NO | wxICON_QUESTION) == wxYES)
            ok = update_dat_gefangen(fortschritt);
        if (!ok)
            Baeume->set_Austausch_erlaubt(false);
    }
    Seiten->update_export_tools();
    melde_Fortschritt(dlg.get(), 100, _("Erfolgreich"));
    return true;
}

// ---------------------------------------------------------------- messages

std::vector<Touchseite> Projekt::get_Touchseiten() const
{
    std::vector<Touchseite> t;
    for (Anzeigeseite* s = Seiten->get_erste_Seite(); s; s = s->get_next_Seite()) {
        const Familie* f = Familie::finde(s->get_Seitentyp());
        if (f && f->meldungsziel)
            t.push_back({s->get_Name(), s->get_UID()});
    }
    return t;
}

void Projekt::check_Meldungen()
{
    ::check_Meldungen(Einstellungen, get_Touchseiten(), get_Name());
}

void Projekt::uebernimm_Einstellungen(const Projekteinstellungen_Werte& werte,
                                      const std::vector<uint8_t>* hintergrund_daten)
{
    Einstellungen.set_Projekteinstellungen(werte);
    if (!hintergrund_daten)
        return;
    Wartezeiger warten;
    Hintergrund->Bilddaten = *hintergrund_daten;
    // The chosen watermark is kept as the project's copy first, so that the
    // pictures still find it when the file it came from is gone.
    if (!Einstellungen.qz_wm.empty() && !Hintergrund->save_Wasserzeichen(get_Projektordner()))
        melde(wxString::Format(_("Das Wasserzeichen konnte nicht in das Projekt kopiert werden:\n%s"),
                               Einstellungen.qz_wm),
              Meldungstitel("1.074"), wxOK | wxICON_WARNING);
    Hintergrund->load_Bilder(get_Projektordner(), false);
    update_Seiten_Format(Einstellungen.format_FO);
    if (Seiten->count_Seiten() > 0)
        if (Anzeigeseite* s = Seiten->get_Seite(aktuelle_Seite >= 0 ? aktuelle_Seite : 0))
            s->redraw_all(false, false);
    if (Hauptfenster)
        Hauptfenster->update_Seitenliste(true, -1);
}

void Projekt::zeige_geaenderte_Texte()
{
    if (Anzeigeseite* s = Seiten->get_Seite(aktuelle_Seite))
        s->redraw_all(false, false);
    if (Hauptfenster) {
        Hauptfenster->update_Seitenliste(true, -1);
        Hauptfenster->markiere_Seitenlisteneintrag(aktuelle_Seite + 1);
    }
}
