// The object directory beside a shown text page, driven through the main
// window's page list: where it stands, its columns, rows and count, the
// selection kept in step with the page both ways, its buttons, what it shows
// when a page is shown again, and that switching pages leaves one directory.
#include <gtest/gtest.h>
#include "hauptfenster_testhilfen.h"
#include "../../Trees/zieh_testhilfen.h"
#include "Anzeigeseite/Fenster/ObjVerzCtrl.h"
#include "Anzeigeseite/Fenster/ObjVerzModel.h"
#include "Anzeigeseite/Fenster/AnzeigeseiteDropTarget.h"
#include "Anzeigeseite/Fenster/Seitenfenster.h"
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Hauptfenster/Eigene/Seitenliste.h"
#include "LirvoApp.h"
#include <wx/bmpbuttn.h>
#include <wx/listctrl.h>
#include <wx/splitter.h>
#include <wx/utils.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using hvtest::HauptfensterTest;
using V = std::vector<std::string>;

std::string utf8(const wxString& s)
{
    return std::string(s.utf8_str());
}

// A text page's XML with one text line per given text.
std::string textseite(int nr, const std::vector<std::string>& zeilen)
{
    std::string objekte;
    for (size_t i = 0; i < zeilen.size(); ++i)
        objekte += "<Objekt_" + std::to_string(i) + " Objekt_Typ=\"Text_Obj_TextFo\" Text=\"" + zeilen[i] + "\"/>";
    const std::string n = std::to_string(nr);
    return "<Seite_" + n + " Typ=\"TextFo_Seite\" Name=\"Text " + n + "\" SeitenNr=\"" + std::to_string(nr + 1) +
           "\" UID=\"" + std::to_string(nr + 1) + "\"><Objekte>" + objekte + "</Objekte></Seite_" + n + ">";
}

// The directories and page windows below a window, its own included.
void zaehle(wxWindow* w, int& verzeichnisse, int& seitenfenster)
{
    if (dynamic_cast<ObjVerzCtrl*>(w))
        ++verzeichnisse;
    if (dynamic_cast<Seitenfenster*>(w))
        ++seitenfenster;
    for (wxWindow* k : w->GetChildren())
        zaehle(k, verzeichnisse, seitenfenster);
}

void sammle_Verzeichnisse(wxWindow* w, std::vector<ObjVerzCtrl*>& aus)
{
    if (auto* v = dynamic_cast<ObjVerzCtrl*>(w))
        aus.push_back(v);
    for (wxWindow* k : w->GetChildren())
        sammle_Verzeichnisse(k, aus);
}

class Objektverzeichnis : public HauptfensterTest
{
protected:
    void oeffne(const std::vector<std::vector<std::string>>& seiten_zeilen)
    {
        std::string seiten;
        seiten += "<Seite_0 Typ=\"Lirvo_Seite\" Name=\"Start\" passwort=\"\" SeitenNr=\"1\" UID=\"100\" "
                  "Hintergrund_als_PIC=\"JA\"><Objekte/></Seite_0>";
        for (size_t i = 0; i < seiten_zeilen.size(); ++i) {
            std::string s = textseite(int(i) + 1, seiten_zeilen[i]);
            seiten += s;
        }
        const std::string projekt = "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/>"
                                    "<Netzwerk_Einstellungen/><datFiles/><Seiten>" +
                                    seiten + "</Seiten></HV-Lirvo>";
        ASSERT_TRUE(w->open_Projekt(tmp.write("p/Anlage/Anlage.xml", projekt), false));
    }
    // Shows page `index` as a double click on its page list entry does.
    void zeige(int index)
    {
        wxListEvent aktiv(wxEVT_LIST_ITEM_ACTIVATED);
        aktiv.m_itemIndex = index + 1;
        w->seitenlistenteil().on_aktiviert(aktiv);
        hvtest::pump_events();
        ASSERT_EQ(projekt()->get_current_Seite_index(), index);
    }
    Anzeigeseite* aktuelle() { return seiten()->get_Seite(projekt()->get_current_Seite_index()); }
    // The one directory on the screen, null when none is.
    ObjVerzCtrl* gezeigtes()
    {
        std::vector<ObjVerzCtrl*> alle;
        sammle_Verzeichnisse(w, alle);
        ObjVerzCtrl* gezeigt = nullptr;
        for (ObjVerzCtrl* v : alle)
            if (v->IsShownOnScreen()) {
                EXPECT_EQ(gezeigt, nullptr) << "two directories shown";
                gezeigt = v;
            }
        return gezeigt;
    }
    V spalte(ObjVerzCtrl* v, unsigned int nr)
    {
        V r;
        ObjVerzModel& m = *v->get_Model();
        for (int i = 0; i < m.count_Nodes(); ++i) {
            wxVariant wert;
            m.GetValue(wert, m.get_Item(i), nr);
            r.push_back(utf8(wert.GetString()));
        }
        return r;
    }
    V texte(Anzeigeseite* s)
    {
        V r;
        for (Objekt* o = s->get_aktuelle_Liste()->first; o; o = o->get_next())
            r.push_back(utf8(o->get_ObjVerz_Name()));
        return r;
    }
    // The view's selected row, -1 for none, -2 for the root row.
    int gewaehlte_Zeile(ObjVerzCtrl* v)
    {
        const wxDataViewItem item = v->get_View()->GetSelection();
        if (!item.IsOk())
            return -1;
        return v->get_Model()->get_Index(item) < 0 ? -2 : v->get_Model()->get_Index(item);
    }
    // Whether the button is enabled after the window's update pass.
    bool knopf_an(ObjVerzCtrl* v, wxWindowID id)
    {
        v->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        wxWindow* k = v->FindWindow(id);
        EXPECT_TRUE(dynamic_cast<wxBitmapButton*>(k)) << id;
        return k && k->IsEnabled();
    }
    // The column widths once the toolkit has laid out the expected ones: it
    // does so in its own time after a change (tried for up to two seconds).
    std::vector<int> breiten(ObjVerzCtrl* v, const std::vector<int>& erwartet)
    {
        std::vector<int> b;
        for (int i = 0; i < 100; ++i) {
            b.clear();
            for (unsigned int k = 0; k < v->get_View()->GetColumnCount(); ++k)
                b.push_back(v->get_View()->GetColumn(k)->GetWidth());
            if (b == erwartet)
                break;
            hvtest::pump_events(2);
            wxMilliSleep(20);
        }
        return b;
    }
    void klicke(ObjVerzCtrl* v, wxWindowID id)
    {
        wxCommandEvent e(wxEVT_BUTTON, id);
        e.SetEventObject(v->FindWindow(id));
        v->FindWindow(id)->GetEventHandler()->ProcessEvent(e);
    }
    void waehle_Zeile(ObjVerzCtrl* v, int zeile)
    {
        const wxDataViewItem item = v->get_Model()->get_Item(zeile);
        v->get_View()->Select(item);
        wxDataViewEvent e(wxEVT_DATAVIEW_SELECTION_CHANGED, v->get_View(), item);
        v->get_View()->GetEventHandler()->ProcessEvent(e);
        wxIdleEvent idle;
        v->on_idle(idle);
    }
};

// What the directory of a shown text page shows and does, through the page list.
TEST_F(Objektverzeichnis, TheShownTextPageHasItsDirectoryBesideIt)
{
    oeffne({{"Vorlauf", "Ruecklauf", "Aussen"}, {"Kessel"}});
    wxSplitterWindow* teiler = w->teile().splitter_Seite;
    EXPECT_FALSE(teiler->IsSplit());  // the touch page has none
    EXPECT_EQ(gezeigtes(), nullptr);

    zeige(1);
    ObjVerzCtrl* v = gezeigtes();
    ASSERT_TRUE(v);
    EXPECT_TRUE(teiler->IsSplit());
    EXPECT_EQ(teiler->GetWindow1(), v);
    EXPECT_EQ(teiler->GetWindow2(), w->teile().canvas);
    EXPECT_EQ(v->get_Seite(), aktuelle());
    EXPECT_EQ(aktuelle()->get_ObjVerz_Model(), v->get_Model());

    wxDataViewCtrl* d = v->get_View();
    ASSERT_EQ(d->GetColumnCount(), 3u);
    V titel;
    for (unsigned int i = 0; i < 3; ++i)
        titel.push_back(utf8(d->GetColumn(i)->GetTitle()));
    EXPECT_EQ(titel, (V{"Text", "Typ", "Info"}));
    EXPECT_EQ(utf8(v->get_Anzahl_Label()->GetLabel()), "Anzahl: 3");
    EXPECT_EQ(utf8(v->get_Model()->get_Root()->m_label), "Elemente");
    EXPECT_TRUE(d->IsExpanded(wxDataViewItem(v->get_Model()->get_Root())));
    EXPECT_EQ(spalte(v, 0), (V{"Vorlauf", "Ruecklauf", "Aussen"}));
    V typen;
    for (Objekt* o = aktuelle()->get_aktuelle_Liste()->first; o; o = o->get_next())
        typen.push_back(utf8(o->get_ObjVerz_ObjTypStr()));
    EXPECT_EQ(spalte(v, 1), typen);

    // The page's selection reaches the view, and a row picked there the page.
    Objektliste& liste = *aktuelle()->get_aktuelle_Liste();
    liste.select_Objekt(2, false, true);
    EXPECT_EQ(gewaehlte_Zeile(v), 2);
    waehle_Zeile(v, 0);
    EXPECT_EQ(liste.Auswahl, 0);

    // Buttons: up is off on the first row, down moves it, delete removes it.
    EXPECT_FALSE(knopf_an(v, wxID_UP));
    EXPECT_TRUE(knopf_an(v, wxID_DOWN));
    EXPECT_TRUE(knopf_an(v, wxID_DELETE));
    klicke(v, wxID_DOWN);
    EXPECT_EQ(spalte(v, 0), (V{"Ruecklauf", "Vorlauf", "Aussen"}));
    EXPECT_EQ(texte(aktuelle()), (V{"Ruecklauf", "Vorlauf", "Aussen"}));
    EXPECT_EQ(gewaehlte_Zeile(v), 1);
    EXPECT_EQ(liste.Auswahl, 1);
    EXPECT_TRUE(knopf_an(v, wxID_UP));
    klicke(v, wxID_DELETE);
    EXPECT_EQ(texte(aktuelle()), (V{"Ruecklauf", "Aussen"}));
    EXPECT_EQ(spalte(v, 0), (V{"Ruecklauf", "Aussen"}));
    EXPECT_EQ(utf8(v->get_Anzahl_Label()->GetLabel()), "Anzahl: 2");
    EXPECT_EQ(liste.Auswahl, 1);
    EXPECT_EQ(gewaehlte_Zeile(v), 1);
    EXPECT_FALSE(knopf_an(v, wxID_DOWN));
    liste.select_Objekt(-1, false, true);
    EXPECT_EQ(gewaehlte_Zeile(v), -1);
    EXPECT_FALSE(knopf_an(v, wxID_DELETE));

    // The page's own edits reach the rows.
    liste.undo();
    EXPECT_EQ(spalte(v, 0), (V{"Ruecklauf", "Vorlauf", "Aussen"}));

    // Another page shows its own lines; the touch page none.
    zeige(2);
    ObjVerzCtrl* zweites = gezeigtes();
    ASSERT_TRUE(zweites);
    EXPECT_EQ(teiler->GetWindow1(), zweites);
    EXPECT_EQ(spalte(zweites, 0), (V{"Kessel"}));
    EXPECT_EQ(utf8(zweites->get_Anzahl_Label()->GetLabel()), "Anzahl: 1");
    zeige(0);
    EXPECT_FALSE(teiler->IsSplit());
    EXPECT_EQ(gezeigtes(), nullptr);
}

// A page shown again shows its lines, its selection, its column widths and
// whether its root row was open, as the user left them.
TEST_F(Objektverzeichnis, APageShownAgainShowsItsDirectoryAsLeft)
{
    oeffne({{"a", "b", "c"}, {"x", "y"}});
    zeige(1);
    ObjVerzCtrl* v = gezeigtes();
    ASSERT_TRUE(v);
    aktuelle()->get_aktuelle_Liste()->select_Objekt(1, false, true);
    v->get_View()->GetColumn(0)->SetWidth(211);
    v->get_View()->GetColumn(2)->SetWidth(77);
    const std::vector<int> gesetzt{211, 150, 77};
    ASSERT_EQ(breiten(v, gesetzt), gesetzt);
    zeige(2);
    ObjVerzCtrl* zweites = gezeigtes();
    ASSERT_TRUE(zweites);
    const std::vector<int> eigene{150, 150, 60};
    EXPECT_EQ(breiten(zweites, eigene), eigene);
    zweites->get_View()->Collapse(wxDataViewItem(zweites->get_Model()->get_Root()));
    hvtest::pump_events();

    zeige(1);
    v = gezeigtes();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->get_Seite(), aktuelle());
    EXPECT_EQ(spalte(v, 0), (V{"a", "b", "c"}));
    EXPECT_EQ(gewaehlte_Zeile(v), 1);
    EXPECT_EQ(breiten(v, gesetzt), gesetzt);
    EXPECT_TRUE(v->get_View()->IsExpanded(wxDataViewItem(v->get_Model()->get_Root())));
    // The edits of a page shown again reach its rows.
    aktuelle()->get_aktuelle_Liste()->select_Objekt(2, false, true);
    EXPECT_EQ(gewaehlte_Zeile(v), 2);

    zeige(2);
    zweites = gezeigtes();
    ASSERT_TRUE(zweites);
    EXPECT_EQ(spalte(zweites, 0), (V{"x", "y"}));
    EXPECT_FALSE(zweites->get_View()->IsExpanded(wxDataViewItem(zweites->get_Model()->get_Root())));
}

// Showing a hundred text pages one after another leaves the one page window
// and at most one directory, and only the page shown has an editor.
TEST_F(Objektverzeichnis, AHundredPagesShownLeaveAtMostTwoPageWindows)
{
    oeffne(std::vector<std::vector<std::string>>(100, V{"z"}));
    const auto mit_Editor = [this] {
        std::vector<Anzeigeseite*> r;
        for (int i = 0; i < seiten()->count_Seiten(); ++i)
            if (seiten()->get_Seite(i)->get_Bearbeitung())
                r.push_back(seiten()->get_Seite(i));
        return r;
    };
    for (int i = 1; i <= 100; ++i) {
        zeige(i);
        if (i == 1 || i == 50) {
            EXPECT_EQ(mit_Editor(), std::vector<Anzeigeseite*>{aktuelle()}) << i;
        }
    }
    EXPECT_EQ(mit_Editor(), std::vector<Anzeigeseite*>{aktuelle()});
    int verzeichnisse = 0;
    int seitenfenster = 0;
    for (wxWindow* oben : wxTopLevelWindows)
        zaehle(oben, verzeichnisse, seitenfenster);
    EXPECT_EQ(seitenfenster, 1);
    EXPECT_LE(verzeichnisse, 1);
    EXPECT_LE(verzeichnisse + seitenfenster, 2);
    ASSERT_TRUE(gezeigtes());
    EXPECT_EQ(gezeigtes()->get_Seite(), aktuelle());
}

// A shown text page that goes takes its directory along: when it is deleted
// the next page shown has the only one, and a closed project leaves none.
TEST_F(Objektverzeichnis, AShownPageThatGoesLeavesNoDirectoryOfItsOwn)
{
    oeffne({{"a"}, {"b"}, {"c"}});
    zeige(2);
    antworten = {wxYES, wxYES};
    waehle({2});
    Seitenlistenbefehle::delete_Seiten(*w);
    hvtest::pump_events();
    ASSERT_EQ(seiten()->count_Seiten(), 3);
    zeige(2);
    std::vector<ObjVerzCtrl*> alle;
    sammle_Verzeichnisse(w, alle);
    ASSERT_EQ(alle.size(), 1u);
    EXPECT_EQ(alle[0]->get_Seite(), aktuelle());
    EXPECT_EQ(spalte(alle[0], 0), (V{"c"}));

    antworten = {wxNO};
    wxCommandEvent schliessen(wxEVT_MENU);
    w->on_close_Projekt(schliessen);
    hvtest::pump_events();
    ASSERT_FALSE(w->has_Projekt());
    alle.clear();
    sammle_Verzeichnisse(w, alle);
    EXPECT_TRUE(alle.empty());
    EXPECT_FALSE(w->teile().splitter_Seite->IsSplit());
}

// A link line without a target reads in the Info column what one fresh from the
// tree reads, in the window's language, whatever name its file or the page's link
// update gave it; a line with a target reads the target page's name.
TEST_F(Objektverzeichnis, ALinkLineReadsInInfoWhatAFreshOneReadsInTheWindowsLanguage)
{
    const std::string textseiten =
        "<Seite_0 Typ=\"TextFo_Seite\" Name=\"Menue\" SeitenNr=\"1\" UID=\"1\"><Objekte>"
        "<Objekt_0 Objekt_Typ=\"Link_Obj_TextFo\" Bezeichnung=\"Link Fläche\" Text=\"Weiter\" Ziel=\"-1\"/>"
        "<Objekt_1 Objekt_Typ=\"Link_Obj_TextFo\" Bezeichnung=\"Kessel\" Text=\"Zum Kessel\" Ziel=\"2\"/>"
        "</Objekte></Seite_0>"
        "<Seite_1 Typ=\"TextFo_Seite\" Name=\"Kessel\" SeitenNr=\"2\" UID=\"2\"><Objekte/></Seite_1>";
    const std::string datei = "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/>"
                              "<Netzwerk_Einstellungen/><datFiles/><Seiten>" +
                              textseiten + "</Seiten></HV-Lirvo>";
    const struct
    {
        const char* sprache;
        const char* link;  // what the tree's fresh link line reads
    } faelle[] = {{"en", "Link"}, {"es", "Enlace"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sprache);
        std::unique_ptr<wxLocale> katalog = load_catalogs(f.sprache, wxString(HV_DATA_DIR) + "/");
        w->Destroy();
        hvtest::pump_events();
        tmp.write("cfg/user.ini", std::string("lang=") + f.sprache + "\nexport_on_save=0\n");
        Registry::set_file_paths(tmp.file("cfg/user.ini"), tmp.file("cfg/system.ini"));
        neues_Fenster();
        ASSERT_TRUE(w->open_Projekt(tmp.write(std::string("p/") + f.sprache + "/Anlage.xml", datei), false));
        zeige(0);
        ObjVerzCtrl* v = gezeigtes();
        ASSERT_TRUE(v);
        EXPECT_EQ(spalte(v, 2), (V{f.link, "Kessel"}));

        // The tree's link line dropped on the page reads so at once, and still after
        // the page's link update (which names it as a line without target).
        myTrees* baum = projekt()->get_Tree_by_index(aktuelle()->get_Tree_Typ());
        ASSERT_TRUE(baum);
        Link_Obj_TextFo* prototyp = nullptr;
        Kinderlauf c;
        for (Katalogitem k = baum->GetFirstChild(baum->GetRootItem(), c); k.IsOk() && !prototyp;
             k = baum->GetNextChild(baum->GetRootItem(), c))
            prototyp = dynamic_cast<Link_Obj_TextFo*>(baum->get_Objekt(k));
        ASSERT_TRUE(prototyp);
        EXPECT_EQ(utf8(prototyp->get_Bezeichnung()), f.link);
        auto* ziel = dynamic_cast<AnzeigeseiteDropTarget*>(hvtest::fenster_von(aktuelle())->GetDropTarget());
        ASSERT_TRUE(ziel);
        baumtest::lasse_fallen(*ziel, prototyp, 10, 10);
        EXPECT_EQ(spalte(v, 2), (V{f.link, "Kessel", f.link}));
        seiten()->update_Links();
        EXPECT_EQ(spalte(v, 2), (V{f.link, "Kessel", f.link}));
    }
}

}  // namespace
