// The function data commands of the main window: the report of pages with
// outdated or invalid objects, the exchange of a loaded file through its
// dialog (offered files, cancel, failures, a file of the same name), and a new
// project whose first function data file comes back after save and reopen.
#include "hauptfenster_testhilfen.h"
#include "../../Objekt/dialog_hook.h"
#include "../../Verwaltung/funktionsdaten_testhilfen.h"
#include "Dialoge/Myupdate_dat.h"
#include "Anzeigeseite/AnzeigeseiteDropTarget.h"
#include "Objekt/DadaDrag.h"
#include "DalvinDatDatei/EepromLayout.h"
#include "Objekt/CAN_Obj.h"
#include "registry/Registry.h"
#include "Verwaltung/Funktionsdaten.h"
#include "support/temp_dir.h"
#include <wx/file.h>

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
    void add(const wxString& pfad) { projekt()->add_dat(wxFileName(pfad), false, nullptr, false); }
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
        for (const wxTreeItemId& id : baum->get_dat_Items()) {
            auto* o = static_cast<datObjekt*>(baum->GetItemData(id));
            d.emplace_back(o->get_Bezeichnung(), o->dat_numb);
        }
        return d;
    }
    bool pruefen_gedrueckt() { return w->toolbar()->GetToolState(Befehl::PRUEFEN); }
};

TEST_F(Funktionsdatenbefehle, TheCheckListsThePagesWithInvalidOrOutdatedObjects)
{
    w->check_veraltete_Objekte();  // no project: nothing
    EXPECT_TRUE(boxen.empty());

    projekt_mit({"Heizung", "Mitte", "Solar"});
    add(quelle("A.dat", hvtest::dat_Text(5, {{0x3000, 1}})));
    wert(seite(0), 5, 0x3000, 1, 7);  // found under another number: outdated
    wert(seite(1), 5, 0x3000, 1, 0);  // found as bound
    wert(seite(2), 5, 0x3001, 0, 0);  // not in the data: invalid
    w->toolbar()->ToggleTool(Befehl::PRUEFEN, true);
    befehl(w, Befehl::PRUEFEN);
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
    w->toolbar()->ToggleTool(Befehl::PRUEFEN, false);
    befehl(w, Befehl::PRUEFEN);
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(marken(2), std::make_pair(1, 1));

    // Updating the outdated objects binds the first page's object to the file;
    // the invalid one stays.
    befehl(w, Befehl::VERALTETE_OBJEKTE);
    EXPECT_EQ(dynamic_cast<CAN_attributes*>(seite(0)->get_aktuelle_Liste()->first)->dat_numb, 0);
    ASSERT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 2.042"});
    EXPECT_NE(boxen[0].text.Find("\n\nSolar (Seite 3)\n\n"), wxNOT_FOUND);

    // Nothing left to report: 2.043, the tool springs back.
    seite(2)->get_aktuelle_Liste()->clear_all();
    boxen.clear();
    w->toolbar()->ToggleTool(Befehl::PRUEFEN, true);
    befehl(w, Befehl::PRUEFEN);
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
    seite(0)->get_aktuelle_Liste()->save_Undo();
    seite(0)->get_aktuelle_Liste()->save_Undo();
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
    befehl(w, Befehl::DAT_AUSTAUSCHEN);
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
    EXPECT_FALSE(w->shown_Tree()->IsFrozen());
}

TEST_F(Funktionsdatenbefehle, CancelledOrImpossibleExchangesLeaveTheLoadedFiles)
{
    projekt_mit({"Heizung"});
    const wxString a = quelle("A.dat", hvtest::dat_Text(5, {{0x3000, 1}}));
    add(a);
    const auto vorher = dateien();

    // The file dialog cancelled: nothing at all.
    befehl(w, Befehl::DAT_AUSTAUSCHEN);
    EXPECT_EQ(dat_dateiwahlen, 1);
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(dateien(), vorher);

    // Only one file of the new file's device.
    waehle_Datei(quelle("E.dat", hvtest::dat_Text(9, {}), 137));
    befehl(w, Befehl::DAT_AUSTAUSCHEN);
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
    befehl(w, Befehl::DAT_AUSTAUSCHEN);
    EXPECT_EQ(hook.calls, 1);
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(dateien(), vorher);
    EXPECT_EQ(hvtest::read_file(projekt()->get_Projektordner() + "/HV-Vazarizi/A.dat"), kopie);

    // Confirmed, the new copy takes the old one's place.
    antwort = wxID_OK;
    befehl(w, Befehl::DAT_AUSTAUSCHEN);
    EXPECT_EQ(dateien(), (std::vector<std::pair<wxString, int>>{{"A.dat", 3}}));
    EXPECT_EQ(hvtest::read_file(projekt()->get_Projektordner() + "/HV-Vazarizi/A.dat"), hvtest::read_file(neu));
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
        wxToolBar* t = w->toolbar();
        for (size_t i = 0; i < t->GetToolsCount(); ++i) {
            const wxToolBarToolBase* tool = t->GetToolByPos(int(i));
            if (!tool->IsSeparator() && !tool->IsControl() && !tool->GetNormalBitmap().IsOk())
                t->SetToolNormalBitmap(tool->GetId(), wxBitmap(16, 16));
        }
        w->Show();
    }
    void TearDown() override
    {
        Hauptfenster_mein::set_Neue_Seite_Dialog({});
        Hauptfenster_mein::set_Neues_Projekt_Dialog({});
        set_Dat_Dateiwahl({});
        w->Destroy();
        hvtest::pump_events();
        VerwaltungsTest::TearDown();
    }
    // A new touch project "Anlage" in `ordner` whose first function data file is `q`.
    void neues_Projekt(const wxString& q, int& gefragt)
    {
        wxFileName::Mkdir(ordner);
        Hauptfenster_mein::set_Neues_Projekt_Dialog(
            [&](wxWindow*, const wxString&, const wxString&, Neues_Projekt_Wahl& wahl) {
                wxFileName::Mkdir(ordner + "/Anlage", 0777, wxPATH_MKDIR_FULL);
                wxFile(ordner + "/Anlage/Anlage.xml", wxFile::write).Close();
                wahl.ordner = ordner;
                wahl.name = "Anlage";
                return true;
            });
        Hauptfenster_mein::set_Neue_Seite_Dialog([](wxWindow*, Neue_Seite_Wahl& wahl) {
            wahl.seitentyp = 0;
            wahl.breite = 320;
            wahl.hoehe = 240;
            return true;
        });
        set_Dat_Dateiwahl([&gefragt, q](wxWindow*, const wxString& titel, const wxString&, wxString& pfad) {
            ++gefragt;
            EXPECT_EQ(titel, wxString::FromUTF8(".dat-File wählen"));
            pfad = q;
            return true;
        });
        wxCommandEvent neu(wxEVT_MENU, Befehl::NEUES_PROJEKT);
        w->on_new_Projekt(neu);
    }
    // Saves, closes and opens the project again.
    Projekt* speichern_und_oeffnen()
    {
        befehl(w, Befehl::PROJEKT_SPEICHERN);
        antworten = {wxNO};
        befehl(w, Befehl::PROJEKT_SCHLIESSEN);
        EXPECT_FALSE(w->has_Projekt());
        EXPECT_TRUE(w->open_Projekt(ordner + "/Anlage/Anlage.xml", false));
        return w->get_Projektverwaltung()->get_current_Projekt();
    }
    wxString ordner;
    std::vector<std::pair<wxString, int>> dateien()
    {
        std::vector<std::pair<wxString, int>> d;
        myTrees* baum = w->get_Projektverwaltung()->get_current_Projekt()->get_Tree_by_index(0);
        for (const wxTreeItemId& id : baum->get_dat_Items()) {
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
    const wxTreeItemId datei = baum->get_dat_Items().front();
    EXPECT_EQ(static_cast<datObjekt*>(baum->GetItemData(datei))->get_Pfad(), ordner + "/Anlage/HV-Vazarizi/Regler.dat");
    EXPECT_TRUE(baum->ItemHasChildren(datei));  // the values are back in the tree
}

// The real controller data import with the shipped description files: a
// value of a device-135 file dragged onto the touch page stays bound to the
// file's number and the value after save and reopen.
TEST_F(NeuesProjekt, AControllerValueDraggedOntoATouchPageIsBoundAfterSaveAndReopen)
{
    registriere_Reglerdaten_Import(nullptr);
    uint8_t bloecke[EEPROM_BLOCKANZAHLEN];
    init_Eeprom_Layout(bloecke);
    ASSERT_TRUE(set_Eeprom_Layout(135, 0, 16, bloecke));
    const int knoten = get_Eeprom_Adresse(bloecke, 135, 0, EEP_CAN_KNOTEN, 0, 16);
    const int eingang = get_Eeprom_Adresse(bloecke, 135, 0, EEP_EINGANG, 0, 16);
    const wxString q = hvtest::schreibe_dat_Datei(
        tmp.file("quelle/Regler.dat"),
        wxString::Format("device 135\nversion 16\nu8 %d 5\nbytes %d 00 01 00 01 00\n", knoten, eingang));
    int gefragt = 0;
    neues_Projekt(q, gefragt);
    ASSERT_TRUE(w->has_Projekt());
    Projekt* p = w->get_Projektverwaltung()->get_current_Projekt();
    myTrees* baum = p->get_Tree_by_index(0);
    ASSERT_EQ(baum->get_dat_Items().size(), 1u);
    wxTreeItemId item = baum->get_dat_Items().front();
    for (const char* text : {"Eingänge", "1: Außentemperatur", "Außentemperatur Messwert"}) {
        wxTreeItemIdValue c;
        wxTreeItemId k = baum->GetFirstChild(item, c);
        while (k.IsOk() && baum->GetItemText(k) != wxString::FromUTF8(text))
            k = baum->GetNextChild(item, c);
        ASSERT_TRUE(k.IsOk()) << text;
        item = k;
    }
    Anzeigeseite* seite = p->get_Seitenverwaltung()->get_Seite(0);
    auto* ziel = dynamic_cast<AnzeigeseiteDropTarget*>(seite->GetDropTarget());
    ASSERT_NE(ziel, nullptr);
    DadaDrag sender(baum->get_Objekt(item));
    const wxDataFormat f = sender.GetPreferredFormat();
    std::vector<char> bytes(sender.GetDataSize(f));
    ASSERT_TRUE(sender.GetDataHere(f, bytes.data()));
    ASSERT_TRUE(ziel->get_DadaDrag()->SetData(f, bytes.size(), bytes.data()));
    // The target places the object itself and answers "none", so that the tree keeps its item.
    ziel->drop_Daten(40, 40, wxDragCopy);
    ASSERT_NE(seite->get_aktuelle_Liste()->first, nullptr);

    p = speichern_und_oeffnen();
    ASSERT_NE(p, nullptr);
    const auto* wert = dynamic_cast<const CAN_Obj*>(p->get_Seitenverwaltung()->get_Seite(0)->get_aktuelle_Liste()->first);
    ASSERT_NE(wert, nullptr);
    EXPECT_EQ(wert->dat_numb, 0);
    EXPECT_EQ(wert->can_knoten, 5);
    EXPECT_EQ(wert->can_index, 0x2001);
    EXPECT_EQ(wert->can_subindex, 0);
    EXPECT_EQ(wert->dev_id, 135);
    EXPECT_EQ(wert->Bezeichnung, wxString::FromUTF8("Regler.dat: Außentemperatur Messwert"));
}

}
