// The function data commands of the main window: the report of pages with
// outdated or invalid objects, the exchange of a loaded file through its
// dialog (offered files, cancel, failures, a file of the same name), and a new
// project whose first function data file comes back after save and reopen.
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "Anzeigeseite/Fenster/Seiteneingabe.h"
#include "Anzeigeseite/Menue.h"
#include "support/gui_helpers.h"
#include "hauptfenster_testhilfen.h"
#include "../../Objekt/dialog_hook.h"
#include "../../Verwaltung/funktionsdaten_testhilfen.h"
#include "../../Trees/reglerdaten_bild.h"
#include "Dialoge/Myupdate_dat.h"
#include "Anzeigeseite/seitenziel.h"
#include "Objekt/Fenster/DadaDrag.h"
#include "DalvinDatDatei/EepromLayout.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Objektliste.h"
#include "Objekt/PM_Obj.h"
#include "Objekt/Pic_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Dialoge/MyToggle_Obj_prop.h"
#include "registry/Registry.h"
#include "Verwaltung/Funktionsdaten.h"
#include "Hauptfenster/Befehle/Projektfragen.h"
#include "Hauptfenster/Befehle/Funktionsdatenbefehle.h"
#include "support/temp_dir.h"
#include "support/fortschrittsaufzeichnung.h"
#include "toolkitmeldungen.h"
#include "tastentest_hilfen.h"
#include "Hauptfenster/Eigene/Mysave_template.h"
#include "Dialoge/Textfeldzeile.h"
#include "Objekt/Vorlagendaten.h"
#include "Verwaltung/Vorlagendatei.h"
#include <wx/xml/xml.h>
#include <wx/file.h>

namespace Hauptfenster_Funktionsdaten_guitest {

using hvtest::befehl;
using hvtest::HauptfensterTest;

namespace {

class Funktionsdatenbefehle : public HauptfensterTest
{
protected:
    hvtest::Test_Import import;

    // A project of test pages whose folder exists, as an opened one's does.
    void projekt_mit(const std::vector<const char*>& namen)
    {
        HauptfensterTest::projekt_mit(namen);
        wxFileName::Mkdir(projekt()->get_Projektordner(), 0777, wxPATH_MKDIR_FULL);
    }
    wxString quelle(const wxString& name, const wxString& text, int geraet = 135)
    {
        wxString t = text;
        t.Replace("device 135", wxString::Format("device %d", geraet));
        return hvtest::schreibe_dat_Datei(tmp.file("quelle/" + name), t);
    }
    void add(const wxString& pfad) { projekt()->add_dat(wxFileName(pfad), false, false); }
    // The next file choice answers with this path.
    void waehle_Datei(const wxString& pfad)
    {
        set_Dat_Dateiwahl([pfad](wxWindow*, const wxString&, const wxString&, wxString& p) {
            p = pfad;
            return true;
        });
    }
    static CAN_Obj* wert(Anzeigeseite* s, int knoten, int index, int subindex, int dat_numb)
    {
        auto* o = new CAN_Obj(knoten, index, subindex, "alt", 0, 135, 0, "alt", dat_numb, -1, -1);
        s->get_aktuelle_Liste()->add_Objekt(o, false);
        return o;
    }
    std::vector<std::pair<wxString, int>> dateien()
    {
        std::vector<std::pair<wxString, int>> d;
        myTrees* baum = projekt()->get_Tree_by_index(0);
        for (const Katalogitem& id : baum->get_dat_Items()) {
            auto* o = static_cast<datObjekt*>(baum->GetItemData(id));
            d.emplace_back(o->get_Bezeichnung(), o->dat_numb);
        }
        return d;
    }
    bool pruefen_gedrueckt() { return w->teile().toolbar->GetToolState(Aktion::id_von("dat.pruefen")); }
};

TEST_F(Funktionsdatenbefehle, TheCheckListsThePagesWithInvalidOrOutdatedObjects)
{
    ::Funktionsdatenbefehle::check_veraltete_Objekte(*w);  // no project: nothing
    EXPECT_TRUE(boxen.empty());

    projekt_mit({"Heizung", "Mitte", "Solar"});
    add(quelle("A.dat", hvtest::dat_Text(5, {{0x3000, 1}})));
    wert(seite(0), 5, 0x3000, 1, 7);  // found under another number: outdated
    wert(seite(1), 5, 0x3000, 1, 0);  // found as bound
    wert(seite(2), 5, 0x3001, 0, 0);  // not in the data: invalid
    w->teile().toolbar->ToggleTool(Aktion::id_von("dat.pruefen"), true);
    befehl(w, Aktion::id_von("dat.pruefen"));
    ASSERT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 2.042"});
    EXPECT_EQ(boxen[0].text,
              wxString::FromUTF8("Auf folgenden Seiten befinden sich Objekte, welche veraltet oder in den aktuell "
                                 "geladenen Funktionsdaten nicht enthalten sind:\n\nHeizung (Seite 1), Solar (Seite "
                                 "3)\n\nBetroffene Seiten und ungültige Objekte werden gekennzeichnet!"));
    EXPECT_TRUE(pruefen_gedrueckt());
    auto marken = [&](int i) {
        auto* c = dynamic_cast<CAN_attributes*>(seite(i)->get_aktuelle_Liste()->first);
        return std::make_pair(c->gueltig, c->aktuell);
    };
    EXPECT_EQ(marken(0), std::make_pair(1, 0));
    EXPECT_EQ(marken(1), std::make_pair(1, 1));
    EXPECT_EQ(marken(2), std::make_pair(0, 0));

    // Released, the marks go.
    boxen.clear();
    w->teile().toolbar->ToggleTool(Aktion::id_von("dat.pruefen"), false);
    befehl(w, Aktion::id_von("dat.pruefen"));
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(marken(2), std::make_pair(1, 1));

    // Updating the outdated objects binds the first page's object to the file;
    // the invalid one stays.
    befehl(w, Aktion::id_von("objekte.veraltet"));
    EXPECT_EQ(dynamic_cast<CAN_attributes*>(seite(0)->get_aktuelle_Liste()->first)->dat_numb, 0);
    ASSERT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 2.042"});
    EXPECT_NE(boxen[0].text.Find("\n\nSolar (Seite 3)\n\n"), wxNOT_FOUND);

    // Nothing left to report: 2.043, the tool springs back.
    seite(2)->get_aktuelle_Liste()->clear_all();
    boxen.clear();
    w->teile().toolbar->ToggleTool(Aktion::id_von("dat.pruefen"), true);
    befehl(w, Aktion::id_von("dat.pruefen"));
    ASSERT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 2.043"});
    EXPECT_EQ(boxen[0].text, "Alle Objekte befinden sich in den aktuell geladenen Funktionsdaten.");
    EXPECT_FALSE(pruefen_gedrueckt());
}

TEST_F(Funktionsdatenbefehle, PageListTextKeepsCommasInNames)
{
    wxArrayInt i;
    wxArrayString n;
    EXPECT_EQ(Seitenliste_Text(i, n), "");
    i.Add(0);
    n.Add("Kessel, alt");
    i.Add(4);
    n.Add("Solar");
    EXPECT_EQ(Seitenliste_Text(i, n), "Kessel, alt (Seite 1), Solar (Seite 5)");
}

TEST_F(Funktionsdatenbefehle, AnExchangeOffersTheFilesOfTheDeviceAndMovesTheObjects)
{
    projekt_mit({"Heizung", "Solar"});
    add(quelle("A.dat", hvtest::dat_Text(5, {{0x3000, 1}})));
    add(quelle("B.dat", hvtest::dat_Text(6, {{0x3000, 1}})));
    add(quelle("D.dat", hvtest::dat_Text(8, {{0x3000, 1}}), 136));
    wert(seite(0), 5, 0x3000, 1, 0);
    CAN_Obj* fehlt = wert(seite(1), 5, 0x3001, 0, 0);   // C lacks it: invalid after the exchange
    CAN_Obj* anders = wert(seite(1), 6, 0x3000, 1, 9);  // B holds it under another number: outdated
    // Some history on the first page: an older and a newer snapshot.
    for (int i = 0; i < 2; ++i)
        als_ein_Schritt(seite(0)->get_aktuelle_Liste(), [] {});
    seite(0)->get_aktuelle_Liste()->undo();
    ASSERT_GT(seite(0)->get_aktuelle_Liste()->count_Redo(), 0);

    waehle_Datei(quelle("C.dat", hvtest::dat_Text(7, {{0x3000, 1}})));
    std::vector<wxString> angeboten;
    wxString frage, titel;
    int auswahl = -2;
    objtest::DialogHook hook([&](wxDialog* d) {
        auto* dlg = dynamic_cast<Myupdate_dat*>(d);
        if (!dlg)
            return int(wxID_CANCEL);
        titel = dlg->GetTitle();
        frage = dlg->text_Frage->GetLabel();
        const wxArrayString eintraege = dlg->choice_Funktionsdaten->GetStrings();
        angeboten = std::vector<wxString>(eintraege.begin(), eintraege.end());
        auswahl = dlg->choice_Funktionsdaten->GetSelection();
        return int(wxID_OK);
    });
    befehl(w, Aktion::id_von("dat.austauschen"));
    EXPECT_EQ(hook.calls, 1);
    EXPECT_EQ(titel, "Funktionsdaten austauschen");
    EXPECT_EQ(frage, wxString::FromUTF8("Welche Funktionsdaten möchten Sie durch C.dat ersetzen?"));
    EXPECT_EQ(angeboten, (std::vector<wxString>{"A.dat", "B.dat"}));
    EXPECT_EQ(auswahl, 0);
    EXPECT_EQ(dateien(), (std::vector<std::pair<wxString, int>>{{"B.dat", 1}, {"D.dat", 2}, {"C.dat", 3}}));
    Objektliste* liste = seite(0)->get_aktuelle_Liste();
    auto* o = dynamic_cast<CAN_Obj*>(liste->first);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->dat_numb, 3);
    EXPECT_EQ(o->can_knoten, 7);
    EXPECT_EQ(o->get_Bezeichnung(), "Wert 3000");
    EXPECT_EQ(liste->count_Undo(), 0);
    EXPECT_EQ(liste->count_Redo(), 0);
    EXPECT_EQ(fehlt->dat_numb, 3);
    EXPECT_EQ(std::make_pair(fehlt->gueltig, fehlt->aktuell), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(anders->gueltig, anders->aktuell), std::make_pair(1, 0));
    EXPECT_EQ(std::make_pair(o->gueltig, o->aktuell), std::make_pair(1, 1));
    ASSERT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 2.042"});
    EXPECT_NE(boxen[0].text.Find(":\n\nSolar (Seite 2)\n\n"), wxNOT_FOUND);
    EXPECT_TRUE(pruefen_gedrueckt());
    EXPECT_FALSE(w->teile().shown_Tree->IsFrozen());
}

// The exchange's progress stands over the main window, one step per page.
TEST_F(Funktionsdatenbefehle, AnExchangeShowsItsProgressPageByPage)
{
    projekt_mit({"Heizung", "Solar"});
    add(quelle("A.dat", hvtest::dat_Text(5, {{0x3000, 1}})));
    waehle_Datei(quelle("C.dat", hvtest::dat_Text(7, {{0x3000, 1}})));
    objtest::DialogHook hook([](wxDialog* d) { return int(dynamic_cast<Myupdate_dat*>(d) ? wxID_OK : wxID_CANCEL); });
    hvtest::Fortschrittsaufzeichnung fortschritt;
    befehl(w, Aktion::id_von("dat.austauschen"));
    EXPECT_EQ(hook.calls, 1);
    // The new file is read first, under a progress of its own.
    const std::vector<std::string> erwartet = {"open Laden|.dat File wird analysiert",
                                               "25 .dat File wird analysiert",
                                               "50 .dat File wird analysiert",
                                               "75 .dat File wird analysiert",
                                               "95 .dat File wird analysiert",
                                               "100 Erfolgreich",
                                               "open Funktionsdaten austauschen|Heizung",
                                               "0 Heizung",
                                               "50 Solar",
                                               "100 Solar"};
    EXPECT_EQ(fortschritt.zeilen, erwartet);
}

TEST_F(Funktionsdatenbefehle, CancelledOrImpossibleExchangesLeaveTheLoadedFiles)
{
    projekt_mit({"Heizung"});
    const wxString a = quelle("A.dat", hvtest::dat_Text(5, {{0x3000, 1}}));
    add(a);
    const auto vorher = dateien();

    // The file dialog cancelled: nothing at all.
    befehl(w, Aktion::id_von("dat.austauschen"));
    EXPECT_EQ(dat_dateiwahlen, 1);
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(dateien(), vorher);

    // Only one file of the new file's device.
    waehle_Datei(quelle("E.dat", hvtest::dat_Text(9, {}), 137));
    befehl(w, Aktion::id_von("dat.austauschen"));
    ASSERT_EQ(captions(), std::vector<wxString>{"Es ist ein Fehler aufgetreten"});
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8("Keine Funktionsdaten vorhanden die für einen Austausch in Frage "
                                                "kommen."));
    EXPECT_EQ(dateien(), vorher);

    // The dialog cancelled: a new file of the same name as a loaded one leaves
    // the loaded file's copy as it was.
    boxen.clear();
    const std::string kopie = hvtest::read_file(projekt()->get_Projektordner() + "/HV-Vazarizi/A.dat");
    hvtest::TempDir anderswo;
    const wxString neu = hvtest::schreibe_dat_Datei(anderswo.file("A.dat"), hvtest::dat_Text(5, {{0x3000, 1}, {1, 1}}));
    waehle_Datei(neu);
    int antwort = wxID_CANCEL;
    objtest::DialogHook hook([&](wxDialog*) { return antwort; });
    befehl(w, Aktion::id_von("dat.austauschen"));
    EXPECT_EQ(hook.calls, 1);
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(dateien(), vorher);
    EXPECT_EQ(hvtest::read_file(projekt()->get_Projektordner() + "/HV-Vazarizi/A.dat"), kopie);

    // Confirmed, the new copy takes the old one's place.
    antwort = wxID_OK;
    befehl(w, Aktion::id_von("dat.austauschen"));
    EXPECT_EQ(dateien(), (std::vector<std::pair<wxString, int>>{{"A.dat", 3}}));
    EXPECT_EQ(hvtest::read_file(projekt()->get_Projektordner() + "/HV-Vazarizi/A.dat"), hvtest::read_file(neu));
}

// "Projekt speichern unter" moves the project with its function data: the
// file it writes and the trees name the copies in the new folder at once.
TEST_F(Funktionsdatenbefehle, SaveAsNamesTheFunctionDataInTheNewFolder)
{
    projekt_mit({"Heizung"});
    add(quelle("A.dat", hvtest::dat_Text(5, {{0x3000, 1}})));
    const wxString ziel = tmp.file("neu");
    Projektbefehle::set_Neues_Projekt_Dialog([&](wxWindow*, const wxString&, const wxString&, Neues_Projekt_Wahl& wahl) {
        wxFileName::Mkdir(ziel + "/Halle", 0777, wxPATH_MKDIR_FULL);
        wxFile(ziel + "/Halle/Halle.xml", wxFile::write).Close();
        wahl.ordner = ziel;
        wahl.name = "Halle";
        return true;
    });
    befehl(w, Aktion::id_von("projekt.speichern_unter"));
    const wxString kopie = ziel + "/Halle/HV-Vazarizi/A.dat";
    ASSERT_TRUE(wxFileName::FileExists(kopie));
    wxXmlDocument doc;
    ASSERT_TRUE(doc.Load(ziel + "/Halle/Halle.xml"));
    std::vector<std::string> gespeichert;
    for (wxXmlNode* c = doc.GetRoot()->GetChildren(); c; c = c->GetNext())
        if (c->GetName() == "datFiles")
            for (wxXmlNode* d = c->GetChildren(); d; d = d->GetNext())
                if (d->HasAttribute("Datei"))
                    gespeichert.push_back(d->GetAttribute("Datei").utf8_string());
    EXPECT_EQ(gespeichert, std::vector<std::string>{kopie.utf8_string()});
    for (int t = 0; t < projekt()->get_TreeVerwaltung()->get_Baumanzahl(); ++t) {
        myTrees* baum = projekt()->get_Tree_by_index(t);
        for (const Katalogitem& id : baum ? baum->get_dat_Items() : std::vector<Katalogitem>())
            EXPECT_EQ(static_cast<datObjekt*>(baum->GetItemData(id))->get_Pfad().utf8_string(), kopie.utf8_string())
                << t;
    }
}

// The real window with the program's own page classes: a new touch project.
class NeuesProjekt : public hvtest::VerwaltungsTest
{
protected:
    hvtest::Test_Import import;
    Hauptfenster_mein* w = nullptr;

    void SetUp() override
    {
        VerwaltungsTest::SetUp();
        ordner = tmp.file("Projekte");
        w = new Hauptfenster_mein(nullptr);
        wxToolBar* t = w->teile().toolbar;
        for (size_t i = 0; i < t->GetToolsCount(); ++i) {
            const wxToolBarToolBase* tool = t->GetToolByPos(int(i));
            if (!tool->IsSeparator() && !tool->IsControl() && !tool->GetNormalBitmap().IsOk())
                t->SetToolNormalBitmap(tool->GetId(), wxBitmap(16, 16));
        }
        w->Show();
    }
    void TearDown() override
    {
        Seitenlistenbefehle::set_Neue_Seite_Dialog({});
        Projektbefehle::set_Neues_Projekt_Dialog({});
        set_Dat_Dateiwahl({});
        w->Destroy();
        hvtest::pump_events();
        VerwaltungsTest::TearDown();
    }
    // A new touch project "Anlage" in `ordner` whose first function data file is `q`.
    void neues_Projekt(const wxString& q, int& gefragt)
    {
        wxFileName::Mkdir(ordner);
        Projektbefehle::set_Neues_Projekt_Dialog(
            [&](wxWindow*, const wxString&, const wxString&, Neues_Projekt_Wahl& wahl) {
                wxFileName::Mkdir(ordner + "/Anlage", 0777, wxPATH_MKDIR_FULL);
                wxFile(ordner + "/Anlage/Anlage.xml", wxFile::write).Close();
                wahl.ordner = ordner;
                wahl.name = "Anlage";
                return true;
            });
        Seitenlistenbefehle::set_Neue_Seite_Dialog([this](wxWindow*, Neue_Seite_Wahl& wahl) {
            wahl.seitentyp = seitentyp;
            wahl.breite = seitengroesse.x;
            wahl.hoehe = seitengroesse.y;
            return true;
        });
        set_Dat_Dateiwahl([&gefragt, q](wxWindow*, const wxString& titel, const wxString&, wxString& pfad) {
            ++gefragt;
            EXPECT_EQ(titel, wxString::FromUTF8(".dat-File wählen"));
            pfad = q;
            return true;
        });
        wxCommandEvent neu(wxEVT_MENU, Aktion::id_von("projekt.neu"));
        Projektbefehle::new_Projekt(*w, neu);
    }
    // Saves, closes and opens the project again.
    Projekt* speichern_und_oeffnen()
    {
        befehl(w, Aktion::id_von("projekt.speichern"));
        antworten = {wxNO};
        befehl(w, Aktion::id_von("projekt.schliessen"));
        EXPECT_FALSE(w->has_Projekt());
        EXPECT_TRUE(w->open_Projekt(ordner + "/Anlage/Anlage.xml", false));
        return w->get_Projektverwaltung()->get_current_Projekt();
    }
    wxString ordner;
    // The family and size the new-page dialog answers for the first page.
    int seitentyp = 0;
    wxSize seitengroesse{320, 240};
    std::vector<std::pair<wxString, int>> dateien()
    {
        std::vector<std::pair<wxString, int>> d;
        myTrees* baum = w->get_Projektverwaltung()->get_current_Projekt()->get_Tree_by_index(0);
        for (const Katalogitem& id : baum->get_dat_Items()) {
            auto* o = static_cast<datObjekt*>(baum->GetItemData(id));
            d.emplace_back(o->get_Bezeichnung(), o->dat_numb);
        }
        return d;
    }
};

TEST_F(NeuesProjekt, ItsFirstFunctionDataFileIsBackAfterSaveAndReopen)
{
    const wxString q = hvtest::schreibe_dat_Datei(tmp.file("quelle/Regler.dat"), hvtest::dat_Text(5, {{0x3000, 1}}));
    int gefragt = 0;
    neues_Projekt(q, gefragt);
    ASSERT_TRUE(w->has_Projekt());
    EXPECT_EQ(gefragt, 1);
    Projekt* p = w->get_Projektverwaltung()->get_current_Projekt();
    ASSERT_EQ(p->get_Seitenverwaltung()->count_Seiten(), 1);
    EXPECT_EQ(p->get_Seitenverwaltung()->get_Seite(0)->get_Seitentyp(), 0);
    EXPECT_EQ(dateien(), (std::vector<std::pair<wxString, int>>{{"Regler.dat", 0}}));
    EXPECT_EQ(Registry().read_string("LastDatFile"), tmp.file("quelle"));
    p = speichern_und_oeffnen();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(dateien(), (std::vector<std::pair<wxString, int>>{{"Regler.dat", 0}}));
    EXPECT_EQ(p->get_max_numb_dat(), 0);
    EXPECT_EQ(p->get_Seitenverwaltung()->count_Seiten(), 1);
    myTrees* baum = p->get_Tree_by_index(0);
    const Katalogitem datei = baum->get_dat_Items().front();
    EXPECT_EQ(static_cast<datObjekt*>(baum->GetItemData(datei))->get_Pfad(), ordner + "/Anlage/HV-Vazarizi/Regler.dat");
    EXPECT_TRUE(baum->ItemHasChildren(datei));  // the values are back in the tree
}

// A device-135 function data file with node 5 and the first input in use,
// read by the real controller data import with the shipped description files;
// with `funktion` its first function record holds a heating circuit too, which
// the trees show as a function item with its values below it.
wxString Reglerdatei(hvtest::TempDir& tmp, bool funktion = false)
{
    registriere_Reglerdaten_Import(nullptr);
    reglertest::Bildtext b(135, 16);
    b.satz(EEP_EINGANG, 0, {0, 1, 0, 1, 0});
    if (funktion)
        b.satz(EEP_FUNKTION, 0, {1}).wort(EEP_FUNKTION, 0, 1, "u32", 1001);
    return hvtest::schreibe_dat_Datei(tmp.file("quelle/Regler.dat"), b.text);
}

// The tree item below `item` reached through the item texts of `pfad`.
Katalogitem Baumpfad(myTrees* baum, Katalogitem item, const std::vector<const char*>& pfad)
{
    for (const char* text : pfad) {
        Kinderlauf c;
        Katalogitem k = baum->GetFirstChild(item, c);
        while (k.IsOk() && baum->GetItemText(k) != wxString::FromUTF8(text))
            k = baum->GetNextChild(item, c);
        if (!k.IsOk())
            ADD_FAILURE() << "no tree item " << text;
        item = k;
        if (!item.IsOk())
            break;
    }
    return item;
}

// The first item of the tree whose prototype passes the test.
Katalogitem Baumsuche(myTrees* baum, Katalogitem item, const std::function<bool(Objekt*)>& test)
{
    Kinderlauf c;
    for (Katalogitem k = baum->GetFirstChild(item, c); k.IsOk(); k = baum->GetNextChild(item, c)) {
        if (auto* o = dynamic_cast<Objekt*>(baum->GetItemData(k)); o && test(o))
            return k;
        if (Katalogitem t = Baumsuche(baum, k, test); t.IsOk())
            return t;
    }
    return Katalogitem();
}

// A tree item dragged onto the page and released at window point (x, y):
// the tree's drag start names the prototype, the page's target sees the
// pointer enter and move there, takes the drop and then the data the
// toolkit hands over. The answer of the last motion.
wxDragResult ziehe(myTrees* baum, const Katalogitem& item, Anzeigeseite* seite, int x, int y)
{
    auto ziel = seitentest::ziel_der_Seite(*seite);
    Objekt* prototyp = baum->get_Objekt(item);
    if (!ziel || !prototyp) {
        ADD_FAILURE() << "no drop target or prototype";
        return wxDragError;
    }
    DadaDrag sender(prototyp);
    const DadaDrag::Eigener_Drag eigener;
    DadaDrag::gezogenes_Objekt = prototyp;
    ziel->OnEnter(x, y, wxDragCopy);
    const wxDragResult antwort = ziel->OnDragOver(x, y, wxDragCopy);
    EXPECT_TRUE(ziel->OnDrop(x, y));
    const wxDataFormat f = sender.GetPreferredFormat();
    std::vector<char> bytes(sender.GetDataSize(f));
    EXPECT_TRUE(sender.GetDataHere(f, bytes.data()));
    EXPECT_TRUE(ziel->get_DadaDrag()->SetData(f, bytes.size(), bytes.data()));
    // The target places the object itself and answers "none", so that the tree keeps its item.
    EXPECT_EQ(ziel->drop_Daten(x, y, wxDragCopy), wxDragNone);
    DadaDrag::gezogenes_Objekt = nullptr;
    return antwort;
}

// The real controller data import with the shipped description files: a
// value of a device-135 file dragged onto the touch page stays bound to the
// file's number and the value after save and reopen.
TEST_F(NeuesProjekt, AControllerValueDraggedOntoATouchPageIsBoundAfterSaveAndReopen)
{
    const wxString q = Reglerdatei(tmp);
    int gefragt = 0;
    neues_Projekt(q, gefragt);
    ASSERT_TRUE(w->has_Projekt());
    Projekt* p = w->get_Projektverwaltung()->get_current_Projekt();
    myTrees* baum = p->get_Tree_by_index(0);
    ASSERT_EQ(baum->get_dat_Items().size(), 1u);
    const Katalogitem item =
        Baumpfad(baum, baum->get_dat_Items().front(), {"Eingänge", "1: Außentemperatur", "Außentemperatur Messwert"});
    ASSERT_TRUE(item.IsOk());
    Anzeigeseite* seite = p->get_Seitenverwaltung()->get_Seite(0);
    ziehe(baum, item, seite, 40, 40);
    ASSERT_NE(seite->get_aktuelle_Liste()->first, nullptr);

    p = speichern_und_oeffnen();
    ASSERT_NE(p, nullptr);
    const auto* wert =
        dynamic_cast<const CAN_Obj*>(p->get_Seitenverwaltung()->get_Seite(0)->get_aktuelle_Liste()->first);
    ASSERT_NE(wert, nullptr);
    EXPECT_EQ(wert->dat_numb, 0);
    EXPECT_EQ(wert->can_knoten, 5);
    EXPECT_EQ(wert->can_index, 0x2001);
    EXPECT_EQ(wert->can_subindex, 0);
    EXPECT_EQ(wert->dev_id, 135);
    EXPECT_EQ(wert->Bezeichnung, wxString::FromUTF8("Regler.dat: Außentemperatur Messwert"));
}
}

namespace {

constexpr int PONTOR = 2, MORSK = 3;

// A project whose first page is of a family with a tree of its own, the
// controller file loaded into every tree.
class Familienseite : public NeuesProjekt
{
protected:
    Projekt* p = nullptr;
    Anzeigeseite* seite = nullptr;
    myTrees* baum = nullptr;

    int projekte = 0;
    wxString datenverzeichnis_vorher;
    // The controller file of the next new project holds a function.
    bool regler_mit_Funktion = false;

    void SetUp() override
    {
        NeuesProjekt::SetUp();
        // The program's own pictures, as the application gives them.
        datenverzeichnis_vorher = Pic_Obj::get_Datenverzeichnis();
        Pic_Obj::set_Datenverzeichnis(HV_DATA_DIR);
    }
    void TearDown() override
    {
        NeuesProjekt::TearDown();
        Pic_Obj::set_Datenverzeichnis(datenverzeichnis_vorher);
    }
    // Each in a folder of its own.
    void neu(int familie, wxSize groesse = {430, 242})
    {
        ordner = tmp.file(wxString::Format("Projekte%d", ++projekte));
        seitentyp = familie;
        seitengroesse = groesse;
        int gefragt = 0;
        boxen.clear();
        neues_Projekt(Reglerdatei(tmp, regler_mit_Funktion), gefragt);
        ASSERT_TRUE(w->has_Projekt());
        p = w->get_Projektverwaltung()->get_current_Projekt();
        seite = p->get_Seitenverwaltung()->get_Seite(0);
        ASSERT_NE(seite, nullptr);
        ASSERT_EQ(seite->get_Seitentyp(), familie);
        baum = p->get_Tree();
        ASSERT_NE(baum, nullptr);
        // The new page's name is confirmed as it stands.
        if (w->teile().seitenliste->GetEditControl())
            w->teile().seitenliste->EndEditLabel(false);
        // Window pixels are page pixels.
        seite->set_Zoom(1.0);
        w->update_Ansicht();
    }
    // A mouse event of the page at page point (x, y), as the window system sends it.
    void maus(wxEventType typ, int x, int y)
    {
        wxMouseEvent e(typ);
        e.SetPosition(wxPoint(x, y));
        e.m_leftDown = typ == wxEVT_LEFT_DOWN || typ == wxEVT_LEFT_DCLICK;
        reiche_an_Editor(*hvtest::Testeditor(*seite), e);
    }
    void doppelklick(int x, int y)
    {
        maus(wxEVT_LEFT_DOWN, x, y);
        maus(wxEVT_LEFT_UP, x, y);
        maus(wxEVT_LEFT_DCLICK, x, y);
        maus(wxEVT_LEFT_UP, x, y);
    }
    Objektliste* L() { return seite->get_aktuelle_Liste(); }
    std::vector<Objekt*> objekte()
    {
        std::vector<Objekt*> o;
        for (Objekt* k = L()->first; k; k = k->get_next())
            o.push_back(k);
        return o;
    }
    void schliessen()
    {
        antworten = {wxNO};
        befehl(w, Aktion::id_von("projekt.schliessen"));
        ASSERT_FALSE(w->has_Projekt());
    }
    template <class T>
    Katalogitem element()
    {
        return Baumsuche(baum, baum->GetRootItem(), [](Objekt* o) { return typeid(*o) == typeid(T); });
    }
};

std::vector<wxRect> Rechtecke(Objekt* first)
{
    std::vector<wxRect> r;
    for (Objekt* o = first; o; o = o->get_next()) {
        if (auto* g = dynamic_cast<Gruppe_Obj*>(o)) {
            const std::vector<wxRect> k = Rechtecke(g->get_Childs());
            r.insert(r.end(), k.begin(), k.end());
        } else {
            r.emplace_back(wxPoint(o->x_l, o->y_o), wxPoint(o->x_r - 1, o->y_u - 1));
        }
    }
    return r;
}

}  // namespace

// A controller value dragged onto a placed value-dependent text, picture or
// link area binds it: the page keeps its objects, the marked one takes the
// value's bus address and name with one undo step, and the binding is
// stored.
TEST_F(Familienseite, AValueDroppedOnAValueDependentObjectBindsIt)
{
    for (int familie : {MORSK, PONTOR}) {
        SCOPED_TRACE(familie);
        neu(familie);
        const Katalogitem wert = Baumpfad(baum, baum->get_dat_Items().front(),
                                          {"Eingänge", "1: Außentemperatur", "Außentemperatur Messwert"});
        ASSERT_TRUE(wert.IsOk());
        const wxString name = baum->get_Objekt(wert)->get_Bezeichnung();
        const Katalogitem text = familie == MORSK ? element<Toggle_Text_Qztech>() : element<Toggle_Text_Obj>();
        const Katalogitem bild = element<Toggle_Img_Obj>();
        const Katalogitem link = element<Toggle_Link>();
        ASSERT_TRUE(text.IsOk() && bild.IsOk() && link.IsOk());
        ziehe(baum, text, seite, 10, 10);
        ziehe(baum, bild, seite, 150, 10);
        ziehe(baum, link, seite, 290, 10);
        ASSERT_EQ(objekte().size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            Objekt* o = objekte()[i];
            auto* bus = dynamic_cast<CAN_attributes*>(o);
            ASSERT_NE(bus, nullptr);
            EXPECT_EQ(bus->can_knoten, 0);  // placed without a value
            const int undo = L()->count_Undo();
            const int x = (o->x_l + o->x_r) / 2, y = (o->y_o + o->y_u) / 2;
            EXPECT_EQ(ziehe(baum, wert, seite, x, y), wxDragMove);
            ASSERT_EQ(objekte().size(), 3u);  // no new value on top
            EXPECT_EQ(objekte()[i], o);
            EXPECT_EQ(bus->can_knoten, 5);
            EXPECT_EQ(bus->can_index, 0x2001);
            EXPECT_EQ(bus->can_subindex, 0);
            EXPECT_EQ(bus->dev_id, 135);
            EXPECT_EQ(bus->dat_numb, 0);
            EXPECT_EQ(dynamic_cast<Toggle_Basis*>(o)->can_bez, name);
            EXPECT_FALSE(o->get_drop_mark());
            EXPECT_EQ(L()->count_Undo(), undo + 1);
        }
        p = speichern_und_oeffnen();
        ASSERT_NE(p, nullptr);
        Objektliste* wieder = p->get_Seitenverwaltung()->get_Seite(0)->get_aktuelle_Liste();
        int gebunden = 0;
        for (Objekt* o = wieder->first; o; o = o->get_next()) {
            auto* bus = dynamic_cast<CAN_attributes*>(o);
            ASSERT_NE(bus, nullptr);
            EXPECT_EQ(bus->can_knoten, 5);
            EXPECT_EQ(bus->can_index, 0x2001);
            EXPECT_EQ(dynamic_cast<Toggle_Basis*>(o)->can_bez, name);
            ++gebunden;
        }
        EXPECT_EQ(gebunden, 3);
        schliessen();
    }
}

// The tree's ready-made value-change groups are laid out for their page:
// dropped at a point, their pictures and buttons lie there at their own
// size, on the interface device's large page as on the controller's.
TEST_F(Familienseite, AValueChangeGroupLandsAtTheDropPointInItsOwnSize)
{
    const struct
    {
        int familie;
        wxSize groesse;
        int x, y, zelle;
    } faelle[] = {{MORSK, {430, 242}, 200, 100, 50}, {PONTOR, {1024, 768}, 512, 384, 100}};
    for (const auto& f : faelle) {
        for (const char* gruppe : {"Plus/Minus", "Pfeil_auf/Pfeil_ab"}) {
            SCOPED_TRACE(gruppe);
            SCOPED_TRACE(f.familie);
            neu(f.familie, f.groesse);
            ASSERT_EQ(seite->get_Groesse(), f.groesse);
            const Katalogitem item = Baumsuche(baum, baum->GetRootItem(), [gruppe](Objekt* o) {
                auto* g = dynamic_cast<Gruppe_Obj*>(o);
                return g && g->get_IsTemp() == 5 && g->get_Bezeichnung() == gruppe;
            });
            ASSERT_TRUE(item.IsOk());
            ziehe(baum, item, seite, f.x, f.y);
            EXPECT_EQ(captions(), std::vector<wxString>{});
            const std::vector<wxRect> r = Rechtecke(L()->first);
            ASSERT_EQ(r.size(), 5u);
            // Minus picture and button, the value (as wide as its text,
            // centred on the middle of its cell), plus picture and button.
            const int links[] = {0, 0, f.zelle + f.zelle / 2, 2 * f.zelle, 2 * f.zelle};
            for (size_t i = 0; i < r.size(); ++i) {
                EXPECT_EQ(r[i].GetTopLeft(), wxPoint(f.x + links[i], f.y)) << i;
                if (i != 2) {
                    EXPECT_EQ(r[i].GetSize(), wxSize(f.zelle, f.zelle)) << i;
                }
            }
            schliessen();
        }
    }
}

// The value-dependent picture draws an empty frame of its placeholder's
// size until it has pictures; the first pictures it shows give it their
// size, in the same undo step as the pictures.
TEST_F(Familienseite, AnAnimatedPictureTakesTheSizeOfItsFirstPictures)
{
    wxImage quadrat(40, 40);
    const wxString aus = tmp.file("aus.png"), ein = tmp.file("ein.png");
    ASSERT_TRUE(quadrat.SaveFile(aus, wxBITMAP_TYPE_PNG) && quadrat.SaveFile(ein, wxBITMAP_TYPE_PNG));
    for (int familie : {MORSK, PONTOR}) {
        SCOPED_TRACE(familie);
        neu(familie);
        ziehe(baum, element<Toggle_Img_Obj>(), seite, 100, 50);
        ASSERT_EQ(objekte().size(), 1u);
        auto* t = dynamic_cast<Toggle_Img_Obj*>(objekte()[0]);
        ASSERT_NE(t, nullptr);
        const wxRect vorher(wxPoint(t->x_l, t->y_o), wxPoint(t->x_r - 1, t->y_u - 1));
        EXPECT_EQ(vorher, wxRect(100, 50, 16, 16));  // the placeholder's size
        const int undo = L()->count_Undo();
        const int dialoge = objtest::beantworte<MyToggle_Obj_prop>([&] { doppelklick(108, 58); },
                                                                   [&](MyToggle_Obj_prop& d) {
                                                                       d.image_paths[0] = aus;
                                                                       d.image_paths[1] = ein;
                                                                       d.image_changed[0] = d.image_changed[1] = true;
                                                                       return int(wxID_OK);
                                                                   });
        EXPECT_EQ(dialoge, 1);
        ASSERT_EQ(objekte().size(), 1u);
        EXPECT_EQ(t->Pfad[0], aus);
        EXPECT_EQ(wxRect(wxPoint(t->x_l, t->y_o), wxPoint(t->x_r - 1, t->y_u - 1)), wxRect(100, 50, 40, 40));
        EXPECT_EQ(L()->count_Undo(), undo + 1);
        // Pictures chosen again keep the size the user gave it.
        t->x_r = t->x_l + 60;
        objtest::beantworte<MyToggle_Obj_prop>([&] { doppelklick(108, 58); },
                                               [&](MyToggle_Obj_prop& d) {
                                                   d.image_changed[0] = true;
                                                   return int(wxID_OK);
                                               });
        EXPECT_EQ(t->x_r - t->x_l, 60);
        EXPECT_EQ(t->y_u - t->y_o, 40);
        L()->undo();
        L()->undo();
        t = dynamic_cast<Toggle_Img_Obj*>(objekte()[0]);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(wxRect(wxPoint(t->x_l, t->y_o), wxPoint(t->x_r - 1, t->y_u - 1)), vorher);
        EXPECT_TRUE(t->Pfad[0].empty());
        schliessen();
    }
}

// An object dropped so near the page's edge that it would stick out is
// pulled back onto the page, keeping its size, within the drop's undo step.
TEST_F(Familienseite, AnObjectDroppedAtThePageEdgeIsPulledOntoThePage)
{
    const struct
    {
        int familie;
        wxSize groesse;
        int x, y;
    } faelle[] = {{MORSK, {430, 242}, 382, 193}, {MORSK, {430, 242}, 429, 241}, {PONTOR, {1024, 768}, 1010, 760}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.x);
        SCOPED_TRACE(f.familie);
        neu(f.familie, f.groesse);
        const Katalogitem link = Baumsuche(baum, baum->GetRootItem(), [](Objekt* o) {
            return dynamic_cast<LinkObj*>(o) || dynamic_cast<PontorLinkObj*>(o);
        });
        ASSERT_TRUE(link.IsOk());
        Objekt* prototyp = baum->get_Objekt(link);
        const int breite = prototyp->x_r - prototyp->x_l, hoehe = prototyp->y_u - prototyp->y_o;
        ASSERT_GT(breite, 0);
        ASSERT_GT(hoehe, 0);
        const int undo = L()->count_Undo();
        ziehe(baum, link, seite, f.x, f.y);
        ASSERT_EQ(objekte().size(), 1u);
        Objekt* o = objekte()[0];
        EXPECT_EQ(o->x_r, f.groesse.x);
        EXPECT_EQ(o->x_l, f.groesse.x - breite);
        EXPECT_EQ(o->y_u, f.groesse.y);
        EXPECT_EQ(o->y_o, f.groesse.y - hoehe);
        EXPECT_EQ(L()->count_Undo(), undo + 1);
        L()->undo();
        EXPECT_TRUE(objekte().empty());
        schliessen();
    }
}

// On an interface-device page a plain text dragged onto a plain text gives
// it its text, in one undo step; a value lands beside it, and a link area
// dragged onto it is placed, never merged.
TEST_F(Familienseite, APlainTextDroppedOnAPlainTextOfTheInterfaceDeviceGivesItsText)
{
    neu(PONTOR, {1024, 768});
    const Katalogitem text = Baumpfad(baum, baum->GetRootItem(), {"Text"});
    const Katalogitem zeit = Baumpfad(baum, baum->GetRootItem(), {"Pontor Daten", "Zeit"});
    const Katalogitem wert =
        Baumpfad(baum, baum->get_dat_Items().front(), {"Eingänge", "1: Außentemperatur", "Außentemperatur Messwert"});
    const Katalogitem link =
        Baumsuche(baum, baum->GetRootItem(), [](Objekt* o) { return dynamic_cast<PontorLinkObj*>(o); });
    ASSERT_TRUE(text.IsOk() && zeit.IsOk() && wert.IsOk() && link.IsOk());
    ziehe(baum, text, seite, 10, 10);
    ASSERT_EQ(objekte().size(), 1u);
    auto* ziel = dynamic_cast<Pontor_Obj*>(objekte()[0]);
    ASSERT_NE(ziel, nullptr);
    ziel->Text = "alt";
    const int x = (ziel->x_l + ziel->x_r) / 2, y = (ziel->y_o + ziel->y_u) / 2;
    const Objekt* quelle = baum->get_Objekt(zeit);
    const int undo = L()->count_Undo();

    EXPECT_EQ(ziehe(baum, zeit, seite, x, y), wxDragMove);
    ASSERT_EQ(objekte().size(), 1u);
    EXPECT_EQ(objekte()[0], ziel);
    EXPECT_EQ(ziel->Text, dynamic_cast<const Pontor_Obj*>(quelle)->Text);
    EXPECT_EQ(ziel->get_Bezeichnung(), quelle->get_Bezeichnung());
    EXPECT_EQ(ziel->Sondertype, quelle->Sondertype);
    EXPECT_EQ(L()->count_Undo(), undo + 1);

    // A value is no plain text: it is placed on top.
    EXPECT_EQ(ziehe(baum, wert, seite, x, y), wxDragCopy);
    EXPECT_EQ(objekte().size(), 2u);
    L()->undo();
    ASSERT_EQ(objekte().size(), 1u);
    EXPECT_EQ(ziehe(baum, link, seite, x, y), wxDragCopy);
    EXPECT_EQ(objekte().size(), 2u);
    schliessen();
}

namespace {
// Every object's name with its value's name, groups entered, in page order.
void sammle_Namen(Objekt* first, std::vector<wxString>& namen)
{
    for (Objekt* o = first; o; o = o->get_next()) {
        wxString name = o->get_Bezeichnung();
        if (auto* t = dynamic_cast<Toggle_Basis*>(o))
            name += " / " + t->can_bez;
        namen.push_back(name);
        if (auto* g = dynamic_cast<Gruppe_Obj*>(o))
            sammle_Namen(g->get_Childs(), namen);
    }
}
}  // namespace

// "Veraltete Objekte aktualisieren" with objects placed from the tree without a value (a
// value-change button, a value-change group with its value) beside a value whose name
// has gone stale: the unbound objects keep their names, the value takes its item's name,
// and that change is one undo step, which the undo command takes back.
TEST_F(Familienseite, UpdatingOutdatedObjectsLeavesUnboundObjectsAndIsOneUndoStep)
{
    for (int familie : {MORSK, PONTOR}) {
        SCOPED_TRACE(familie);
        neu(familie);
        const Katalogitem knopf = element<PM_Obj>();
        ASSERT_TRUE(knopf.IsOk());
        Kinderlauf c;
        const Katalogitem gruppe = baum->GetFirstChild(knopf, c);
        ASSERT_TRUE(gruppe.IsOk());
        const Katalogitem wert = Baumpfad(baum, baum->get_dat_Items().front(),
                                          {"Eingänge", "1: Außentemperatur", "Außentemperatur Messwert"});
        ASSERT_TRUE(wert.IsOk());
        ziehe(baum, knopf, seite, 10, 10);
        ziehe(baum, gruppe, seite, 100, 60);
        ziehe(baum, wert, seite, 300, 10);
        ASSERT_GE(objekte().size(), 3u);
        Objekt* gebunden = objekte().back();
        ASSERT_NE(dynamic_cast<CAN_attributes*>(gebunden), nullptr);
        gebunden->set_Bezeichnung("alt");
        std::vector<wxString> vorher;
        sammle_Namen(L()->first, vorher);
        std::vector<wxString> erwartet = vorher;
        erwartet.back() = baum->get_Objekt(wert)->get_Bezeichnung();
        const int undo = L()->count_Undo();

        boxen.clear();
        befehl(w, Aktion::id_von("objekte.veraltet"));
        std::vector<wxString> nachher;
        sammle_Namen(L()->first, nachher);
        EXPECT_EQ(nachher, erwartet);
        EXPECT_EQ(L()->count_Undo(), undo + 1);

        befehl(w, Aktion::id_von("bearbeiten.undo"));
        std::vector<wxString> zurueck;
        sammle_Namen(L()->first, zurueck);
        EXPECT_EQ(zurueck, vorher);
        schliessen();
    }
}

namespace {
// The windows of a type shown on screen inside a box.
template <class T>
std::vector<T*> gezeigte(wxWindow* box)
{
    std::vector<T*> f;
    for (wxWindow* k : box->GetChildren())
        if (auto* t = dynamic_cast<T*>(k); t && t->IsShownOnScreen())
            f.push_back(t);
    return f;
}
}  // namespace

// Step two of "Neue Vorlage speichern" for a page with an input's values and a value of
// a controller function, the dialog on screen as the user sees it: the function box
// shows its one row and no unlabelled row, the name typed into the field shown there
// reaches the template, every row, field and the hint lie inside the visible width of
// the scrolled area, the rows below its visible part are reached through its scroll
// bar, and neither GTK nor anything else writes to standard error.
TEST_F(Familienseite, TheSaveTemplateDialogsNamingStepShowsItsRowsWhole)
{
    regler_mit_Funktion = true;
    neu(0);  // the touch display, whose tree holds the controller's functions
    // The input's values: more rows than the area shows at once.
    const Katalogitem eingang = Baumpfad(baum, baum->get_dat_Items().front(), {"Eingänge", "1: Außentemperatur"});
    ASSERT_TRUE(eingang.IsOk());
    std::vector<Katalogitem> werte;
    Kinderlauf c;
    for (Katalogitem k = baum->GetFirstChild(eingang, c); k.IsOk(); k = baum->GetNextChild(eingang, c))
        if (dynamic_cast<CAN_Obj*>(baum->get_Objekt(k)))
            werte.push_back(k);
    ASSERT_GE(werte.size(), 3u);
    const Katalogitem fkt_item =
        Baumsuche(baum, baum->GetRootItem(), [](Objekt* o) { return dynamic_cast<fktObjekt*>(o) != nullptr; });
    ASSERT_TRUE(fkt_item.IsOk()) << "the controller file brings no function";
    // A value of the function, bound to it by the function's kind.
    const Katalogitem fkt_wert = Baumsuche(baum, fkt_item, [](Objekt* o) {
        auto* c = dynamic_cast<CAN_Obj*>(o);
        return c && c->fkt_typ > 0;
    });
    ASSERT_TRUE(fkt_wert.IsOk());
    for (size_t i = 0; i < werte.size(); ++i)
        ziehe(baum, werte[i], seite, 10, 10 + 30 * int(i));
    ziehe(baum, fkt_wert, seite, 200, 10);
    ASSERT_EQ(objekte().size(), werte.size() + 1);
    ASSERT_GT(dynamic_cast<CAN_attributes*>(objekte().back())->fkt_typ, 0);
    wxFileName::Mkdir(tmp.file("vorlagen"));

    // Both steps, taken in the dialog on screen.
    auto schritte = [&](Mysave_template* dlg) {
        dlg->m_Name->SetValue("Anlage");
        dlg->m_Verzeichnis->SetPath(tmp.file("vorlagen"));
        dlg->get_Kacheln()[0]->Haken->SetValue(true);
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(dlg->m_OK);
        dlg->m_OK->GetEventHandler()->ProcessEvent(ok);
        ASSERT_EQ(dlg->get_Schritt(), 1);
        EXPECT_EQ(dlg->get_Funktionszeilen().size(), 1u);
        EXPECT_EQ(dlg->get_Wertzeilen().size(), werte.size());
        hvtest::pump_events();

        // The function box shows the function's row alone: its label and its field.
        wxWindow* box = dlg->m_Funktionsbox->GetStaticBox();
        std::vector<wxString> beschriftungen, erwartet;
        for (wxStaticText* t : gezeigte<wxStaticText>(box))
            beschriftungen.push_back(t->GetLabel());
        for (const auto& z : dlg->get_Funktionszeilen())
            erwartet.push_back(z->get_Beschriftung());
        EXPECT_EQ(beschriftungen, erwartet);
        const std::vector<wxTextCtrl*> felder = gezeigte<wxTextCtrl>(box);
        EXPECT_EQ(felder.size(), 1u);
        if (!felder.empty())
            felder.front()->SetValue("Pumpe HK1");

        // Nothing lies beyond the visible width; what lies below the visible part is
        // reached through the scroll bar. (The rows' own windows are measured: the
        // toolkit places a box's frame apart from where it reports it.)
        wxScrolledWindow* bereich = dlg->m_Namensbereich;
        auto sichtbar = [&] { return wxRect(bereich->ClientToScreen(wxPoint(0, 0)), bereich->GetClientSize()); };
        std::vector<wxWindow*> teile{dlg->m_Hinweis};
        for (const auto* zeilen : {&dlg->get_Funktionszeilen(), &dlg->get_Wertzeilen()})
            for (const auto& z : *zeilen) {
                teile.push_back(z->Beschriftung);
                teile.push_back(z->Textfeld);
                teile.push_back(z->Linie);
            }
        EXPECT_GE(dlg->m_Hinweis->GetSize().x, dlg->m_Hinweis->GetBestSize().x) << "the hint is cut";
        bool darunter = false;
        for (wxWindow* t : teile) {
            const wxRect r = t->GetScreenRect();
            EXPECT_LE(r.GetRight(), sichtbar().GetRight()) << t->GetName() << " " << t->GetLabel();
            EXPECT_GE(t->GetSize().x, t->GetBestSize().x) << t->GetName() << " " << t->GetLabel();
            darunter = darunter || r.GetBottom() > sichtbar().GetBottom();
        }
        EXPECT_TRUE(darunter) << "every row fits: the scroll bar is not put to the test";
        if (darunter) {
            EXPECT_GT(bereich->GetScrollRange(wxVERTICAL), bereich->GetScrollThumb(wxVERTICAL)) << "no scroll bar";
            bereich->Scroll(0, bereich->GetScrollRange(wxVERTICAL));
            hvtest::pump_events();
            const wxRect r = teile.back()->GetScreenRect();
            EXPECT_LE(r.GetBottom(), sichtbar().GetBottom()) << "the last row is out of reach";
            EXPECT_GE(r.GetTop(), sichtbar().GetTop());
        }
        dlg->m_OK->GetEventHandler()->ProcessEvent(ok);
    };

    hvtest::Toolkitmeldungen gtk;
    ASSERT_TRUE(gtk.bereit());
    hvtest::Toolkitmeldungen::melde_selbst("Probe");
    ASSERT_EQ(gtk.meldungen, std::vector<std::string>{"Gtk: Probe"});
    gtk.meldungen.clear();
    int gezeigt = 0;
    std::string fehlerausgabe;
    {
        hvtest::Fehlerausgabe ausgabe;
        ASSERT_TRUE(ausgabe.bereit());
        objtest::DialogHook hook([&](wxDialog* d) {
            auto* dlg = dynamic_cast<Mysave_template*>(d);
            if (!dlg)
                return int(wxID_CANCEL);
            ++gezeigt;
            w->CallAfter([&, dlg] {
                EXPECT_TRUE(hvtest::warte_bis([dlg] { return dlg->IsShownOnScreen(); }));
                schritte(dlg);
                if (dlg->IsModal())
                    dlg->EndModal(wxID_CANCEL);  // the second OK did not end it
            });
            return int(wxID_NONE);  // shown as usual
        });
        befehl(w, Aktion::id_von("vorlage.speichern"));
        fehlerausgabe = ausgabe.text();
    }
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(gtk.meldungen, std::vector<std::string>{});
    EXPECT_EQ(fehlerausgabe, "");
    Vorlagendaten r;
    wxString fehler;
    ASSERT_TRUE(read_Vorlagendatei(r, tmp.file("vorlagen/Anlage.hlv"), fehler)) << fehler;
    ASSERT_TRUE(r.Dokument);
    XmlKnoten funktionen = r.Dokument->GetRoot()->GetChildren()->GetNext();
    ASSERT_EQ(funktionen->GetName(), "FKT");
    ASSERT_TRUE(funktionen->GetChildren());
    EXPECT_EQ(funktionen->GetChildren()->GetAttribute("Bezeichnung"), "Pumpe HK1");
    schliessen();
}

}  // namespace Hauptfenster_Funktionsdaten_guitest
