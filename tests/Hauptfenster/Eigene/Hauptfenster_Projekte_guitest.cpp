#include <gtest/gtest.h>
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Eigene/LetzteProjekte.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Projekt.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "LirvoApp.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektliste.h"
#include "support/gui_helpers.h"
#include "Dialoge/Mylink_prop.h"
#include "../../Objekt/dialog_hook.h"
#include <wx/xml/xml.h>
#include "Basis/Meldungsbox.h"
#include <wx/dialog.h>
#include <wx/dnd.h>
#include "../../Verwaltung/verwaltung_testhilfen.h"
#include "../../Anzeigeseite/webseiten_testhilfen.h"
#include "support/ordnerinhalt.h"
#include <cstdlib>
#include <sys/wait.h>

namespace Hauptfenster_Projekte_guitest {

namespace {
const char* leeres_projekt = "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen CAN_Knoten=\"7\"/>"
                             "<Netzwerk_Einstellungen/><datFiles/><Seiten/></HV-Lirvo>";

// A touch page of the program's own kind, white, with no background file.
const char* touchseite(const char* name)
{
    static std::string s;
    s = std::string("<Seite_0 Typ=\"Lirvo_Seite\" Name=\"") + name +
        "\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" Hintergrund_als_PIC=\"JA\"><Objekte/></Seite_0>";
    return s.c_str();
}

std::string projekt_mit_seiten(const std::string& seiten)
{
    return "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/>"
           "<datFiles/><Seiten>" + seiten + "</Seiten></HV-Lirvo>";
}

// The colour of a pixel of what the shown page paints, as 0xBBGGRR.
unsigned angezeigt(int x, int y)
{
    wxImage bild = Anzeigeseite::get_Anzeige_Bitmap().ConvertToImage();
    return wxColour(bild.GetRed(x, y), bild.GetGreen(x, y), bild.GetBlue(x, y)).GetRGB();
}
const unsigned weiss = 0xFFFFFF;
const unsigned gruen = 0x00FF00;

class MainWindowProjects : public hvtest::VerwaltungsTest
{
protected:
    Hauptfenster_mein* w = nullptr;
    void SetUp() override
    {
        VerwaltungsTest::SetUp();
        w = new Hauptfenster_mein(nullptr);
    }
    void TearDown() override
    {
        w->Destroy();
        hvtest::pump_events();
        VerwaltungsTest::TearDown();
    }
    wxMenu* projektmenue() { return w->teile().menubar->GetMenu(2); }
};
}

TEST_F(MainWindowProjects, OpenSwitchAndCloseTwoProjects)
{
    const wxString a = tmp.write("p/Anlage/Anlage.xml", leeres_projekt);
    const wxString b = tmp.write("p/Halle/Halle.xml", leeres_projekt);
    ASSERT_TRUE(w->open_Projekt(a, false));
    ASSERT_TRUE(w->open_Projekt(b, false));
    EXPECT_FALSE(w->open_Projekt(b, false));  // already open
    ASSERT_EQ(projektmenue()->GetMenuItemCount(), 2u);
    EXPECT_EQ(projektmenue()->FindItemByPosition(0)->GetItemLabelText(), "Anlage");
    EXPECT_EQ(projektmenue()->FindItemByPosition(1)->GetItemLabelText(), "Halle");
    EXPECT_TRUE(projektmenue()->FindItemByPosition(1)->IsChecked());
    EXPECT_TRUE(w->teile().menubar->IsEnabledTop(2));
    EXPECT_FALSE(w->teile().menubar->IsEnabledTop(1));  // no current page
    EXPECT_TRUE(w->teile().toolbar->GetToolEnabled(1023));
    EXPECT_FALSE(w->teile().toolbar->GetToolEnabled(1028));
    EXPECT_EQ(w->teile().fenster_aktiv->GetName(), "panel");
    // a project without pages leaves the title
    EXPECT_EQ(w->GetTitle(), "HV-Vazarizi");
    // the page list: only the new-page entry
    ASSERT_EQ(w->teile().seitenliste->GetItemCount(), 1);
    EXPECT_EQ(w->teile().seitenliste->GetItemText(0), "Neue Seite");
    EXPECT_TRUE(w->teile().seitenliste->IsEnabled());
    EXPECT_EQ(LetzteProjekte().get_Pfad(1), b);
    EXPECT_EQ(LetzteProjekte().get_Pfad(2), a);

    wxCommandEvent wahl(wxEVT_MENU, 128);
    w->on_select_Projekt(wahl);
    EXPECT_EQ(w->get_Projektverwaltung()->get_current_index(), 0);

    antworten = {wxNO};
    wxCommandEvent schliessen(wxEVT_MENU);
    w->on_close_Projekt(schliessen);
    ASSERT_EQ(captions().back(), "HV-Vazarizi Message 1.005");
    EXPECT_EQ(boxen.back().text, wxString::FromUTF8("Möchten Sie Änderungen in Anlage speichern?"));
    ASSERT_EQ(projektmenue()->GetMenuItemCount(), 1u);
    EXPECT_EQ(projektmenue()->FindItemByPosition(0)->GetItemLabelText(), "Halle");

    antworten = {wxNO};
    w->on_close_Projekt(schliessen);
    EXPECT_FALSE(w->has_Projekt());
    EXPECT_EQ(projektmenue()->GetMenuItemCount(), 0u);
    EXPECT_FALSE(w->teile().menubar->IsEnabledTop(2));
    EXPECT_FALSE(w->teile().toolbar->GetToolEnabled(1023));
    EXPECT_EQ(w->teile().seitenliste->GetItemCount(), 0);
    EXPECT_FALSE(w->teile().seitenliste->IsEnabled());
    EXPECT_EQ(w->teile().fenster_aktiv->GetName(), "panel");
    EXPECT_EQ(w->GetTitle(), "HV-Vazarizi");
}

TEST_F(MainWindowProjects, CancelKeepsTheProjectOpen)
{
    ASSERT_TRUE(w->open_Projekt(tmp.write("p/Anlage/Anlage.xml", leeres_projekt), false));
    set_Meldungsbox([this](const wxString& text, const wxString& caption, long stil) {
        boxen.push_back({text, caption, stil});
        return int(wxCANCEL);
    });
    wxCommandEvent schliessen(wxEVT_MENU);
    w->on_close_Projekt(schliessen);
    EXPECT_TRUE(w->has_Projekt());
    EXPECT_EQ(projektmenue()->GetMenuItemCount(), 1u);
}

TEST_F(MainWindowProjects, ZoomStepsWithoutPageMoveSliderAndText)
{
    w->teile().zoom_Schieber->SetValue(93);
    w->seitenumgebung().zoom_out();
    EXPECT_EQ(w->teile().zoom_Schieber->GetValue(), 90);
    EXPECT_EQ(w->teile().zoom_Text->GetValue(), "90");
    w->seitenumgebung().zoom_out();
    EXPECT_EQ(w->teile().zoom_Text->GetValue(), "80");
    w->teile().zoom_Schieber->SetValue(95);
    w->seitenumgebung().zoom_in();
    EXPECT_EQ(w->teile().zoom_Text->GetValue(), "100");
    w->teile().zoom_Text->ChangeValue("450");
    wxCommandEvent enter(wxEVT_TEXT_ENTER);
    w->teile().zoom_Text->GetEventHandler()->ProcessEvent(enter);
    EXPECT_EQ(w->teile().zoom_Text->GetValue(), "400");
    EXPECT_EQ(w->teile().zoom_Schieber->GetValue(), 400);
    wxScrollEvent schieben(wxEVT_SCROLL_THUMBTRACK, 0, 104);
    w->teile().zoom_Schieber->GetEventHandler()->ProcessEvent(schieben);
    EXPECT_EQ(w->teile().zoom_Schieber->GetValue(), 100);
    EXPECT_EQ(w->teile().zoom_Text->GetValue(), "100");
}

TEST_F(MainWindowProjects, AProjectHandedOverThatFailsToLoadLeavesTheShownPageDrawn)
{
    // The window stays hidden: no pointer or focus event can make the page
    // draw itself again by chance.
    ASSERT_TRUE(w->open_Projekt(tmp.write("p/Anlage/Anlage.xml", projekt_mit_seiten(touchseite("Start"))), false));
    Anzeigeseite* seite = w->get_aktuelle_Seite();
    ASSERT_TRUE(seite);
    ASSERT_EQ(w->teile().fenster_aktiv, hvtest::fenster_von(seite));
    ASSERT_EQ(angezeigt(40, 40), weiss);
    // A green square the page has not drawn yet: only a page drawn again after
    // the failed load shows it (the drawing surfaces the failed load left may
    // hold any old picture, even the page's earlier one).
    ASSERT_TRUE(seite->get_aktuelle_Liste()->add_Objekt(new Rectangle_Obj(), false));
    ASSERT_EQ(angezeigt(40, 40), weiss);
    // A second start hands over a project whose first page loads and whose
    // second page does not.
    const wxString kaputt = tmp.write("p/Kaputt/Kaputt.xml",
                                      projekt_mit_seiten(std::string(touchseite("Eins")) + "<Seite_1 Typ=\"Gibtsnicht\"/>"));
    pHauptfenster = w;
    wxGetApp().set_pending_files(kaputt);
    wxCommandEvent abgabe(EVT_OPEN_PENDING, ID_OPEN_PENDING);
    wxGetApp().on_open_files(abgabe);
    pHauptfenster = nullptr;
    ASSERT_EQ(w->get_Projektverwaltung()->count_Projekte(), 1);
    EXPECT_EQ(w->get_aktuelle_Seite(), seite);
    EXPECT_EQ(w->teile().fenster_aktiv, hvtest::fenster_von(seite));
    EXPECT_EQ(angezeigt(40, 40), gruen) << "the shown page is painted black until it is clicked";
}

namespace {
// A controller page with the given objects, in a project of its own.
std::string reglerprojekt(const std::string& objekte)
{
    return projekt_mit_seiten("<Seite_0 Typ=\"Morsk_Seite\" Name=\"Kessel\" SeitenNr=\"1\" UID=\"1\" "
                              "Resolution_X=\"430\" Resolution_Y=\"242\" Hintergr_lokal=\"#FFFFFF\"><Objekte>" +
                              objekte + "</Objekte></Seite_0>");
}

// The attribute of each top-level object of the first page of a saved project file.
std::vector<wxString> gespeichert(const wxString& datei, const char* attribut)
{
    std::vector<wxString> werte;
    wxXmlDocument d(datei);
    const wxXmlNode* n = d.IsOk() ? d.GetRoot()->GetChildren() : nullptr;
    while (n && n->GetName() != "Seiten")
        n = n->GetNext();
    n = n ? n->GetChildren() : nullptr;  // Seite_0
    n = n ? n->GetChildren() : nullptr;  // Objekte
    for (n = n ? n->GetChildren() : nullptr; n; n = n->GetNext())
        werte.push_back(n->GetAttribute(attribut, "-"));
    return werte;
}
}

// A controller page of an older file with a link of a level the program no
// longer offers: opening the project asks 1.064 for that link only; No opens
// the link to everybody, Yes asks for a password through the link's dialog.
TEST_F(MainWindowProjects, OpeningAProjectAsksAboutALinkLevelNoLongerOffered)
{
    const std::string links = "<Objekt_0 Objekt_Typ=\"LinkObj\" x_l=\"1\" y_o=\"1\" x_r=\"50\" y_u=\"50\" "
                              "Berechtigung=\"2\"/>"
                              "<Objekt_1 Objekt_Typ=\"LinkObj\" x_l=\"60\" y_o=\"1\" x_r=\"110\" y_u=\"50\" "
                              "Berechtigung=\"3\"/>";
    const struct
    {
        int antwort;
        std::vector<wxString> stufen;
        int dialoge;
    } faelle[] = {{wxNO, {"0", "3"}, 0}, {wxYES, {"3", "3"}, 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.antwort);
        const wxString datei = tmp.write("p/Anlage/Anlage.xml", reglerprojekt(links));
        boxen.clear();
        antworten = {f.antwort};
        int dialoge = 0;
        objtest::DialogHook hook([&](wxDialog* d) {
            if (dynamic_cast<Mylink_prop*>(d))
                ++dialoge;
            return int(wxID_OK);
        });
        ASSERT_TRUE(w->open_Projekt(datei, false));
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.064");
        EXPECT_EQ(boxen[0].stil, wxYES_NO | wxICON_ERROR);
        EXPECT_EQ(boxen[0].text,
                  wxString::FromUTF8("Auf der Seite Kessel befindet sich mindestens ein Link mit eingeschränkter "
                                     "Benutzerberechtigung.\nAb Version 1.15 des HV-Vazarizis ist nur noch die "
                                     "Vergabe eines Passwortes möglich.\n\nSoll ein Passwort für diesen Link "
                                     "vergeben werden?"));
        EXPECT_EQ(dialoge, f.dialoge);
        ASSERT_TRUE(w->get_Projektverwaltung()->save_Projekt(0, nullptr));
        EXPECT_EQ(gespeichert(datei, "Berechtigung"), f.stufen);
        antworten = {wxNO};
        wxCommandEvent schliessen(wxEVT_MENU);
        w->on_close_Projekt(schliessen);
        ASSERT_FALSE(w->has_Projekt());
    }
}

// A project whose file holds an object where the load does not take it (in an
// element of no known name before the page's object list) opens, but neither
// the save command nor the save asked for on closing writes it: each says why,
// the close stops, and the file and its folder stay as they were.
TEST_F(MainWindowProjects, AProjectWhoseObjectsTheLoadCouldNotPlaceIsNotSavedOver)
{
    const std::string inhalt = projekt_mit_seiten(
        "<Seite_0 Typ=\"Lirvo_Seite\" Name=\"Start\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" "
        "Hintergrund_als_PIC=\"JA\"><Alt><Objekt_0 Objekt_Typ=\"Rectangle_Obj\" x_l=\"1\" y_o=\"1\" x_r=\"9\" "
        "y_u=\"9\"/></Alt><Objekte/></Seite_0>");
    const wxString datei = tmp.write("p/Anlage/Anlage.xml", inhalt);
    ASSERT_TRUE(w->open_Projekt(datei, false));
    boxen.clear();
    wxCommandEvent speichern(wxEVT_MENU, 1022);
    w->GetEventHandler()->ProcessEvent(speichern);
    antworten = {wxYES};
    wxCommandEvent schliessen(wxEVT_MENU);
    w->on_close_Projekt(schliessen);
    EXPECT_TRUE(w->has_Projekt());
    const wxString meldung =
        "HV-Vazarizi Message 1.078: " + wxString::FromUTF8("Das Projekt wird nicht gespeichert: Die Projektdatei ") +
        datei +
        wxString::FromUTF8(" enthält das Element <Alt> in <Seite_0>, das beim Laden nicht "
                           "gelesen werden konnte und Seiten oder Objekte enthalten kann. Die "
                           "Datei bleibt unverändert.");
    std::vector<wxString> gezeigt;
    for (const hvtest::Box& b : boxen)
        gezeigt.push_back(b.caption + ": " + b.text);
    ASSERT_EQ(gezeigt.size(), 3u) << ::testing::PrintToString(gezeigt);
    EXPECT_EQ(gezeigt[0], meldung);
    EXPECT_EQ(boxen[1].caption, "HV-Vazarizi Message 1.005");
    EXPECT_EQ(gezeigt[2], meldung);
    EXPECT_EQ(hvtest::read_file(datei), inhalt);
    EXPECT_FALSE(wxDirExists(tmp.file("p/Anlage/Backup")));
    EXPECT_FALSE(wxDirExists(tmp.file("p/Anlage/HV-Vazarizi")));
    antworten = {wxNO};
    w->on_close_Projekt(schliessen);
    EXPECT_FALSE(w->has_Projekt());
}

// Objects whose canvas label is their class's translated name keep the name
// stored in the file when the page is shown in another interface language.
TEST_F(MainWindowProjects, ShowingAPageInAnotherLanguageKeepsTheStoredNames)
{
    const std::string objekte =
        "<Objekt_0 Objekt_Typ=\"PM_Obj\" x_l=\"1\" y_o=\"1\" x_r=\"50\" y_u=\"50\" "
        "Bezeichnung=\"Schaltfläche Wertänderung\"/>"
        "<Objekt_1 Objekt_Typ=\"Toggle_Img_Obj\" x_l=\"60\" y_o=\"1\" x_r=\"110\" y_u=\"50\" "
        "Bezeichnung=\"animiertes Bild\"/>"
        "<Objekt_2 Objekt_Typ=\"Toggle_Text_Qztech\" x_l=\"120\" y_o=\"1\" x_r=\"170\" y_u=\"50\" "
        "Bezeichnung=\"animierter Text\"/>"
        "<Objekt_3 Objekt_Typ=\"Toggle_Link\" x_l=\"180\" y_o=\"1\" x_r=\"230\" y_u=\"50\" "
        "Bezeichnung=\"wertabhängige Link Fläche\"/>";
    const wxString datei = tmp.write("p/Anlage/Anlage.xml", reglerprojekt(objekte));
    const std::vector<wxString> namen = {wxString::FromUTF8("Schaltfläche Wertänderung"), "animiertes Bild",
                                         "animierter Text", wxString::FromUTF8("wertabhängige Link Fläche")};
    std::unique_ptr<wxLocale> englisch = load_catalogs("en", wxString(HV_DATA_DIR) + "/");
    ASSERT_EQ(wxGetTranslation(wxString::FromUTF8("Schaltfläche Wertänderung")), "Value change button");
    ASSERT_TRUE(w->open_Projekt(datei, false));
    Projekt* p = w->get_Projektverwaltung()->get_current_Projekt();
    p->set_current_Seite_index(0);
    w->update_Ansicht();
    Anzeigeseite* seite = w->get_aktuelle_Seite();
    ASSERT_TRUE(seite);
    seite->redraw_all(true, false);  // with the names shown too
    std::vector<wxString> gezeigt;
    for (Objekt* o = seite->get_aktuelle_Liste()->first; o; o = o->get_next())
        gezeigt.push_back(o->get_Bezeichnung());
    EXPECT_EQ(gezeigt, namen);
    ASSERT_TRUE(w->get_Projektverwaltung()->save_Projekt(0, nullptr));
    englisch.reset();
    EXPECT_EQ(gespeichert(datei, "Bezeichnung"), namen);
}

// The pictures a save copies into the project keep their names: a second save
// without an edit, and a save after the project was closed and opened again,
// leave the project file and its folder byte for byte as the first save left
// them, while two objects of one picture still have copies of their own.
namespace {
// The command line's load and save of `datei` in a run of its own; its status.
int lade_speichere_Kommandozeile(hvtest::TempDir& tmp, const wxString& datei)
{
    tmp.write("home/.HV-Vazarizi", "export_on_save=0\nAnzahlBackups=0\nlang=de\n");
    const std::string cmd = "HOME='" + tmp.file("home").utf8_string() + "' timeout 60 '" HV_BIN_DIR
                            "/HV-Vazarizi' -c --load_save '" + datei.utf8_string() + "' 2>/dev/null";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}
}  // namespace

// The command line draws the first page for what its objects fit to their
// texts alone, shown nowhere: it saves what the window saves after opening
// the project, for the first page of every family whose drawing fits a value
// (the value's edges change from the file's to the fitted ones).
TEST_F(MainWindowProjects, TheCommandLineSavesTheFirstPageAsTheOpenedWindowDrawsIt)
{
    const std::string wert = "Bezeichnung=\"Wert\" Text=\"XXX\" can_knoten=\"2\" can_index=\"8193\" can_subindex=\"1\" ";
    struct Fall
    {
        const char* familie;
        std::string seite;
        std::string ungefittet;  // the value's edges as the file has them; empty: none fitted
    };
    const std::vector<Fall> faelle = {
        {"touch",
         "<Seite_0 Typ=\"Lirvo_Seite\" Name=\"Start\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" "
         "Hintergrund_als_PIC=\"JA\"><Objekte><Objekt_0 x_l=\"20\" y_o=\"4\" x_r=\"90\" y_u=\"60\" " +
             wert + "font=\"0\" font_size_a=\"0\" Objekt_Typ=\"CAN_Text\"/></Objekte></Seite_0>",
         "x_l=\"20\" y_o=\"4\" x_r=\"90\" y_u=\"60\""},
        {"controller",
         "<Seite_0 Typ=\"Morsk_Seite\" Name=\"qzd 1\" SeitenNr=\"1\" UID=\"1\" Resolution_X=\"430\" "
         "Resolution_Y=\"242\"><Objekte><Objekt_0 x_l=\"4\" y_o=\"4\" x_r=\"42\" y_u=\"24\" " +
             wert + "font_size=\"6\" Objekt_Typ=\"CAN_Qztech_Obj\"/></Objekte></Seite_0>",
         "x_l=\"4\" y_o=\"4\" x_r=\"42\" y_u=\"24\""},
        {"interface device",
         "<Seite_0 Typ=\"Pontor_Seite\" Name=\"Pontor 1\" Titel=\"Onlineschema\" SeitenNr=\"1\" Resolution_X=\"800\" "
         "Resolution_Y=\"480\" Transparent=\"0\" UID=\"1\"><Objekte><Objekt_0 x_l=\"140\" y_o=\"88\" x_r=\"0\" "
         "y_u=\"0\" " +
             wert +
             "font=\"1;12;-16;0;0;0;400;0;0;0;0;0;0;0;0;DejaVu Sans\" dev_id=\"128\" "
             "Objekt_Typ=\"CAN_Pontor_Obj\"/></Objekte></Seite_0>",
         "x_l=\"140\" y_o=\"88\" x_r=\"0\" y_u=\"0\""},
        // A web page's picture is neither decoded nor drawn for the measures.
        {"schema",
         "<Seite_0 Typ=\"Onlineschema_Quendel\" Name=\"Schema 1\" Titel=\"Anlage\" Grafikpfad=\"\" "
         "Filename=\"/Onlineschema_Quendel/Schema 1/bild0.png\" Refresh_Link=\"\" Grafikpfad_amQuendel=\"0\" "
         "Refresh_Zeit=\"0\" UID=\"-1\"><Objekte><Objekt_0 x_l=\"10\" y_o=\"20\" x_r=\"100\" y_u=\"38\" " +
             wert +
             "VorText=\"T0: \" NachText=\" C\" font=\"1;9;-12;0;0;0;400;1;0;0;0;0;0;0;0;DejaVu Sans\" "
             "Objekt_Typ=\"CAN_Quendel_Obj\"/></Objekte></Seite_0>",
         ""},
    };
    webtest::schreibe_png(tmp.file("p/Anlage/Onlineschema_Quendel/Schema 1/bild0.png"), 300, 200);
    for (const Fall& f : faelle) {
        // The same file (the project file names its folder) opened in the window and on the command line.
        const std::string projekt = projekt_mit_seiten(f.seite);
        const wxString datei = tmp.write("p/Anlage/Anlage.xml", projekt);
        ASSERT_TRUE(w->open_Projekt(datei, false)) << f.familie;
        ASSERT_TRUE(w->get_Projektverwaltung()->save_Projekt(0, nullptr)) << f.familie;
        wxCommandEvent schliessen(wxEVT_MENU);
        w->on_close_Projekt(schliessen);
        const std::string im_Fenster = hvtest::read_file(datei);
        tmp.write("p/Anlage/Anlage.xml", projekt);
        ASSERT_EQ(lade_speichere_Kommandozeile(tmp, datei), 0) << f.familie;
        const std::string gespeichert = hvtest::read_file(datei);
        const size_t objekt = gespeichert.find("<Objekt_0 ");
        ASSERT_NE(objekt, std::string::npos) << f.familie << "\n" << gespeichert;
        const std::string zeile = gespeichert.substr(objekt, gespeichert.find('\n', objekt) - objekt);
        if (!f.ungefittet.empty()) {
            EXPECT_EQ(zeile.find(f.ungefittet), std::string::npos) << f.familie << ": " << zeile;
        }
        EXPECT_TRUE(gespeichert == im_Fenster) << f.familie << ": " << zeile;
    }
}

TEST_F(MainWindowProjects, ASaveWithoutAnEditLeavesTheProjectFileAndItsPicturesAsTheyWere)
{
    const wxString bild = webtest::schreibe_png(tmp.file("quelle/bild.png"), 6, 4);
    const wxString an = webtest::schreibe_png(tmp.file("quelle/an.png"), 3, 3);
    const wxString aus = webtest::schreibe_png(tmp.file("quelle/aus.png"), 4, 3);
    const std::string pic =
        std::string("Objekt_Typ=\"Pic_Obj\" Type=\"0\" AlternativPfad=\"\" Pfad=\"") + bild.utf8_string() + "\"";
    const std::string objekte =
        "<Objekt_0 x_l=\"1\" y_o=\"1\" x_r=\"7\" y_u=\"5\" " + pic +
        "/>"
        "<Objekt_1 x_l=\"20\" y_o=\"1\" x_r=\"26\" y_u=\"5\" " +
        pic +
        "/>"
        "<Objekt_2 Objekt_Typ=\"Toggle_Img_Obj\" x_l=\"40\" y_o=\"1\" x_r=\"44\" y_u=\"4\" anz=\"2\" "
        "preview=\"0\"><Images><Img_0 value=\"0\" Pfad=\"" +
        an.utf8_string() +
        "\" APfad=\"\"/>"
        "<Img_1 value=\"1\" Pfad=\"" +
        aus.utf8_string() + "\" APfad=\"\"/></Images></Objekt_2>";
    const wxString datei = tmp.write("p/Anlage/Anlage.xml", reglerprojekt(objekte));
    // The project file and its picture folders; the backups of the older files
    // beside them differ from save to save by design.
    const auto projektordner = [this] {
        std::map<std::string, std::string> inhalt = hvtest::read_tree(tmp.file("p/Anlage"));
        for (auto it = inhalt.begin(); it != inhalt.end();)
            it = it->first.rfind("Backup/", 0) == 0 ? inhalt.erase(it) : std::next(it);
        return inhalt;
    };
    const auto namen = [](const std::map<std::string, std::string>& inhalt) {
        std::vector<std::string> n;
        for (const auto& eintrag : inhalt)
            n.push_back(eintrag.first);
        return n;
    };
    ASSERT_TRUE(w->open_Projekt(datei, false));
    ASSERT_TRUE(w->get_Projektverwaltung()->save_Projekt(0, nullptr));
    const std::map<std::string, std::string> erste = projektordner();
    // The file, two folders, a symbol copy per object, "Images" and the two state pictures.
    ASSERT_EQ(erste.size(), 8u) << ::testing::PrintToString(namen(erste));

    ASSERT_TRUE(w->get_Projektverwaltung()->save_Projekt(0, nullptr));
    EXPECT_EQ(namen(projektordner()), namen(erste));
    EXPECT_TRUE(projektordner() == erste);

    wxCommandEvent schliessen(wxEVT_MENU);
    w->on_close_Projekt(schliessen);
    ASSERT_FALSE(w->has_Projekt());
    ASSERT_TRUE(w->open_Projekt(datei, false));
    ASSERT_TRUE(w->get_Projektverwaltung()->save_Projekt(0, nullptr));
    EXPECT_EQ(namen(projektordner()), namen(erste));
    EXPECT_TRUE(projektordner() == erste);
}

namespace {
wxString nicht_geoeffnet(const wxString& pfad)
{
    return wxString::FromUTF8("Die Datei ") + pfad + wxString::FromUTF8(" konnte nicht geöffnet werden!");
}
}

TEST_F(MainWindowProjects, AProjectFileDroppedOnTheWindowIsOpened)
{
    // The drop target the toolkit hands a file drop on the window to.
    auto* ziel = dynamic_cast<wxFileDropTarget*>(w->GetDropTarget());
    ASSERT_TRUE(ziel) << "the main window takes no dropped files";
    const wxString projekt = tmp.write("p/Anlage/Anlage.xml", leeres_projekt);
    const wxString notiz = tmp.write("p/notiz.txt", "x");
    const wxString fehlt = tmp.file("p/fehlt.xml");
    std::vector<wxString> meldungen;
    set_Meldungsbox([&](const wxString& text, const wxString& titel, long) {
        meldungen.push_back(titel + ": " + text);
        return wxOK;
    });
    pHauptfenster = w;
    wxArrayString namen;
    for (const wxString& n : {notiz, projekt, fehlt})
        namen.Add(n);
    EXPECT_EQ(ziel->OnEnter(20, 20, wxDragCopy), wxDragCopy);
    EXPECT_EQ(ziel->OnDragOver(20, 20, wxDragCopy), wxDragCopy);
    EXPECT_TRUE(ziel->OnDropFiles(20, 20, namen));
    // Every name that is no project file is reported at once; the project opens
    // once the drop is over.
    EXPECT_EQ(meldungen, (std::vector<wxString>{"HV-Vazarizi: " + nicht_geoeffnet(notiz),
                                                "HV-Vazarizi: " + nicht_geoeffnet(fehlt)}));
    EXPECT_EQ(wxGetApp().get_pending_files(), wxArrayString(1, &projekt));
    EXPECT_FALSE(w->has_Projekt());
    hvtest::pump_events();
    pHauptfenster = nullptr;
    set_Meldungsbox(nullptr);
    ASSERT_EQ(w->get_Projektverwaltung()->count_Projekte(), 1);
    EXPECT_EQ(w->get_Projektverwaltung()->get_current_Projekt()->get_Pfad(), tmp.file("p/Anlage/Anlage"));
    EXPECT_TRUE(wxGetApp().get_pending_files().empty());
    EXPECT_EQ(meldungen.size(), 2u);
}

TEST_F(MainWindowProjects, NoFileIsTakenWhileAModalDialogIsOpen)
{
    auto* ziel = dynamic_cast<wxFileDropTarget*>(w->GetDropTarget());
    ASSERT_TRUE(ziel) << "the main window takes no dropped files";
    const wxString projekt = tmp.write("p/Anlage/Anlage.xml", leeres_projekt);
    const wxString notiz = tmp.write("p/notiz.txt", "x");
    int meldungen = 0;
    set_Meldungsbox([&](const wxString&, const wxString&, long) {
        ++meldungen;
        return wxOK;
    });
    pHauptfenster = w;
    wxArrayString namen;
    namen.Add(projekt);
    namen.Add(notiz);
    wxDragResult eintritt = wxDragCopy, ueber = wxDragCopy;
    bool genommen = true;
    wxDialog dialog(w, wxID_ANY, "modal");
    dialog.CallAfter([&] {
        eintritt = ziel->OnEnter(20, 20, wxDragCopy);
        ueber = ziel->OnDragOver(20, 20, wxDragCopy);
        genommen = ziel->OnDropFiles(20, 20, namen);
        dialog.EndModal(wxID_OK);
    });
    dialog.ShowModal();
    hvtest::pump_events();
    pHauptfenster = nullptr;
    set_Meldungsbox(nullptr);
    EXPECT_EQ(eintritt, wxDragNone);
    EXPECT_EQ(ueber, wxDragNone);
    EXPECT_FALSE(genommen);
    EXPECT_EQ(meldungen, 0);
    EXPECT_TRUE(wxGetApp().get_pending_files().empty());
    EXPECT_FALSE(w->has_Projekt());
}

namespace {
// Counts the paints of a window; the count outlives the test's locals, as
// the window may still paint while it is destroyed.
std::shared_ptr<int> zaehle_Malen(wxWindow* fenster)
{
    auto n = std::make_shared<int>(0);
    fenster->Bind(wxEVT_PAINT, [n](wxPaintEvent& e) {
        ++*n;
        e.Skip();
    });
    return n;
}
}  // namespace

// Opening a project paints nothing while it opens: the page and the page
// list are painted once the window is idle again, showing the first page.
TEST_F(MainWindowProjects, AnOpeningProjectIsPaintedWhenTheWindowIsIdleAgain)
{
    w->SetSize(1000, 700);
    w->Show();
    ASSERT_TRUE(w->open_Projekt(tmp.write("p/Anlage/Anlage.xml", projekt_mit_seiten(touchseite("Start"))), false));
    Anzeigeseite* erste = w->get_aktuelle_Seite();
    ASSERT_TRUE(erste);
    wxWindow* seitenfenster = hvtest::fenster_von(erste);
    for (int i = 0; i < 50 && !seitenfenster->IsShownOnScreen(); ++i) {
        hvtest::pump_events();
        wxMilliSleep(10);
    }
    ASSERT_TRUE(seitenfenster->IsShownOnScreen());
    hvtest::pump_events();
    const std::shared_ptr<int> seite = zaehle_Malen(seitenfenster);
    std::vector<std::shared_ptr<int>> liste = {zaehle_Malen(w->teile().seitenliste)};
    for (wxWindow* k : w->teile().seitenliste->GetChildren())
        liste.push_back(zaehle_Malen(k));
    auto gemalt = [&] {
        int n = 0;
        for (const auto& z : liste)
            n += *z;
        return n;
    };

    ASSERT_TRUE(w->open_Projekt(tmp.write("p/Halle/Halle.xml", projekt_mit_seiten(touchseite("Halle"))), false));
    // Before, the page was painted by its forced update and the page list by
    // its entry's selection while the project opened.
    EXPECT_EQ(*seite, 0);
    EXPECT_EQ(gemalt(), 0);
    for (int i = 0; i < 100 && (*seite == 0 || gemalt() == 0); ++i) {
        hvtest::pump_events();
        wxMilliSleep(10);
    }
    EXPECT_GT(*seite, 0);
    EXPECT_GT(gemalt(), 0);
    ASSERT_TRUE(w->get_aktuelle_Seite());
    EXPECT_EQ(w->get_aktuelle_Seite()->get_Name(), "Halle");
    EXPECT_EQ(w->teile().fenster_aktiv, seitenfenster);
    EXPECT_EQ(w->teile().seitenliste->GetItemState(1, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
}

namespace {
// Touch pages of these names, numbered in this order.
std::string touchseiten(const std::vector<const char*>& namen)
{
    std::string s;
    for (size_t i = 0; i < namen.size(); ++i) {
        const std::string k = std::to_string(i), n = std::to_string(i + 1);
        s += "<Seite_" + k + " Typ=\"Lirvo_Seite\" Name=\"" + namen[i] + "\" passwort=\"\" SeitenNr=\"" + n +
             "\" UID=\"" + n + "\" Hintergrund_als_PIC=\"JA\"><Objekte/></Seite_" + k + ">";
    }
    return s;
}
}  // namespace

// Projects handed over are opened one after the other; the window shows each
// but the last in a yield between them, with every window disabled, and the
// last once the main loop has it again. The page list is then complete and
// in the pages' order, its first page's entry selected.
TEST_F(MainWindowProjects, TheLastProjectHandedOverIsShownByTheMainLoopWithTheWindowEnabled)
{
    const std::vector<const char*> seiten = {"Kessel", "Anlage", "Zentrale"};
    const wxString halle = tmp.write("p/Halle/Halle.xml", projekt_mit_seiten(touchseite("Halle")));
    const wxString anlage = tmp.write("p/Anlage/Anlage.xml", projekt_mit_seiten(touchseiten(seiten)));
    struct Fall
    {
        wxString dateien;  // as handed over
        int projekte;
        bool vorher;  // an event queued before was handled before the opening returned,
        bool frei;    // with the window enabled
    };
    const Fall faelle[] = {{anlage, 1, false, true}, {halle + "|" + anlage, 2, true, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.dateien);
        Hauptfenster_mein* fenster = new Hauptfenster_mein(nullptr);
        fenster->SetSize(1000, 700);
        fenster->Show();
        bool behandelt = false, frei = false;
        fenster->CallAfter([&] {
            behandelt = true;
            frei = fenster->IsEnabled();
        });
        pHauptfenster = fenster;
        wxGetApp().set_pending_files(f.dateien);
        wxCommandEvent abgabe(EVT_OPEN_PENDING, ID_OPEN_PENDING);
        wxGetApp().on_open_files(abgabe);
        EXPECT_EQ(behandelt, f.vorher);
        hvtest::pump_events();
        pHauptfenster = nullptr;
        EXPECT_TRUE(behandelt);
        EXPECT_EQ(frei, f.frei);
        EXPECT_TRUE(fenster->IsEnabled());
        EXPECT_EQ(fenster->get_Projektverwaltung()->count_Projekte(), f.projekte);
        Anzeigeseite* seite = fenster->get_aktuelle_Seite();
        EXPECT_EQ(seite ? seite->get_Name() : wxString(), "Kessel");
        wxListCtrl* liste = fenster->teile().seitenliste;
        std::vector<wxString> eintraege;
        for (int k = 0; k < liste->GetItemCount(); ++k)
            eintraege.push_back(liste->GetItemText(k));
        EXPECT_EQ(eintraege, (std::vector<wxString>{"Neue Seite", "Kessel", "Anlage", "Zentrale"}));
        EXPECT_EQ(liste->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 1);
        fenster->Destroy();
        hvtest::pump_events();
    }
}

namespace {
// What the window showed while a message or dialog of an opening project was up.
struct Stand
{
    wxString was;
    bool fenster_frei;   // the main window not frozen
    bool leinwand_frei;  // nor its canvas
    wxString seite;      // the current page
    int auswahl;         // the selected object of that page
    int markiert;        // the selected page-list entry
    bool gemalt;         // the page was painted while it was up
};
}  // namespace

// An opening project freezes the canvas alone: its load messages stand over
// the window as it was, and question 1.064 and the link's password dialog
// over the page of the link, shown with the link selected and painted.
TEST_F(MainWindowProjects, TheMessagesOfAnOpeningProjectStandOverAWindowThatIsDrawn)
{
    w->SetSize(1000, 700);
    w->Show();
    ASSERT_TRUE(w->open_Projekt(tmp.write("p/Halle/Halle.xml", projekt_mit_seiten(touchseite("Halle"))), false));
    for (int i = 0; i < 50 && !w->teile().canvas->IsShownOnScreen(); ++i) {
        hvtest::pump_events();
        wxMilliSleep(10);
    }
    const std::string seiten =
        "<Seite_0 Typ=\"Lirvo_Seite\" Name=\"Start\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" Hintergrund_als_PIC=\"JA\">"
        "<Objekte><Objekt_0 Objekt_Typ=\"Pic_Obj\" x_l=\"10\" y_o=\"10\" x_r=\"15\" y_u=\"13\" "
        "Pfad=\"/nirgends/bild.png\" Type=\"0\" AlternativPfad=\"bild.png\"/></Objekte></Seite_0>"
        "<Seite_1 Typ=\"Morsk_Seite\" Name=\"Kessel\" SeitenNr=\"2\" UID=\"2\" Resolution_X=\"430\" "
        "Resolution_Y=\"242\" Hintergr_lokal=\"#FFFFFF\"><Objekte>"
        "<Objekt_0 Objekt_Typ=\"LinkObj\" x_l=\"1\" y_o=\"1\" x_r=\"50\" y_u=\"50\" Berechtigung=\"1\"/>"
        "<Objekt_1 Objekt_Typ=\"LinkObj\" x_l=\"60\" y_o=\"1\" x_r=\"110\" y_u=\"50\" Berechtigung=\"2\"/>"
        "</Objekte></Seite_1>";
    const wxString datei = tmp.write("p/Anlage/Anlage.xml", projekt_mit_seiten(seiten));
    std::vector<Stand> staende;
    auto merke = [&](const wxString& was) {
        Anzeigeseite* s = w->get_aktuelle_Seite();
        std::shared_ptr<int> gemalt;
        if (s) {
            // A window that is not frozen paints what is asked of it.
            wxWindow* seitenfenster = hvtest::fenster_von(s);
            gemalt = zaehle_Malen(seitenfenster);
            seitenfenster->Refresh();
            for (int i = 0; i < 100 && *gemalt == 0; ++i) {
                hvtest::pump_events();
                wxMilliSleep(10);
            }
        }
        long markiert = w->teile().seitenliste->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        staende.push_back({was, !w->IsFrozen(), !w->teile().canvas->IsFrozen(), s ? s->get_Name() : wxString("-"),
                           s ? s->get_aktuelle_Liste()->Auswahl : -2, int(markiert), gemalt && *gemalt > 0});
    };
    std::vector<int> antworten_1064 = {wxNO, wxYES};
    set_Meldungsbox([&](const wxString&, const wxString& caption, long) {
        merke(caption.AfterLast(' '));
        if (!caption.EndsWith("1.064") || antworten_1064.empty())
            return int(wxOK);
        const int a = antworten_1064.front();
        antworten_1064.erase(antworten_1064.begin());
        return a;
    });
    objtest::DialogHook hook([&](wxDialog* d) {
        merke(dynamic_cast<Mylink_prop*>(d) ? "Mylink_prop" : "?");
        return int(wxID_OK);
    });
    ASSERT_TRUE(w->open_Projekt(datei, false));
    set_Meldungsbox(nullptr);
    // While the file loads, the canvas alone waits (before, the whole window
    // did). The question and the dialog show the link's page with the link
    // selected and painted (before, the whole window stayed frozen
    // and showed the project opened before).
    const Stand erwartet[] = {{"1.052", true, false, "-", -2, -1, false},
                              {"1.064", true, true, "Kessel", 0, 2, true},
                              {"1.064", true, true, "Kessel", 1, 2, true},
                              {"Mylink_prop", true, true, "Kessel", 1, 2, true}};
    EXPECT_EQ(staende.size(), std::size(erwartet));
    for (size_t i = 0; i < std::min(staende.size(), std::size(erwartet)); ++i) {
        SCOPED_TRACE(i);
        const Stand& e = erwartet[i];
        const Stand& a = staende[i];
        EXPECT_EQ(a.was, e.was);
        EXPECT_EQ(a.fenster_frei, e.fenster_frei);
        EXPECT_EQ(a.leinwand_frei, e.leinwand_frei);
        EXPECT_EQ(a.seite, e.seite);
        EXPECT_EQ(a.auswahl, e.auswahl);
        EXPECT_EQ(a.markiert, e.markiert);
        EXPECT_EQ(a.gemalt, e.gemalt);
    }
    // No opened the first link, and Yes gave the second a password.
    Projekt* p = w->get_Projektverwaltung()->get_current_Projekt();
    auto* link = dynamic_cast<LinkObj*>(p->get_Seitenverwaltung()->get_Seite(1)->get_aktuelle_Liste()->get_Objekt(1));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->get_Berechtigung(), 3);
    auto* oben = dynamic_cast<LinkObj*>(p->get_Seitenverwaltung()->get_Seite(1)->get_aktuelle_Liste()->first);
    ASSERT_TRUE(oben);
    EXPECT_EQ(oben->get_Berechtigung(), 0);
    EXPECT_FALSE(w->IsFrozen());
    EXPECT_FALSE(w->teile().canvas->IsFrozen());
    EXPECT_EQ(w->get_aktuelle_Seite()->get_Name(), "Start");
}

}  // namespace Hauptfenster_Projekte_guitest
