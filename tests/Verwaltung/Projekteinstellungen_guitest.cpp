/*
 * Runs the project settings dialog against real projects in a temporary folder and checks that a
 * value survives the whole way: project file, settings record, dialog controls, record again and
 * file again. Most tests build a project, open the dialog with a function that plays the user and
 * returns OK or Cancel, and then compare the record before and after. The last three tests fill a
 * dialog or its panels directly, without a project, to check list entries, colour conversion,
 * picture handling and scaling. Pictures are written as one-colour PNG files, so a single pixel
 * tells which one is shown.
 */
#include "Verwaltung/Projekt.h"
#include "support/projektfenster.h"
#include "Verwaltung/Fenster/Projektdialoge.h"
#include "Verwaltung/Hintergrundverwaltung.h"
#include "Dialoge/Projekteinstellungen_mein.h"
#include "Dialoge/WertProperty.h"
#include "projekt_testhilfen.h"
#include "support/gui_helpers.h"
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <cstdlib>
#include <functional>
#include <memory>

namespace Projekteinstellungen_guitest {

namespace {

// Builds projects in two ways: `neues` gives one with default settings, `geladen` reads one back
// from its file. fixture_Projekt joins both, so its values have already been through a save and a
// load.
class Projekteinstellungen_Test : public hvtest::ProjektTest
{
protected:
    // The project's file name is demo inside `ordner`, which is why `geladen` looks for demo.xml
    // there. Nothing is written until the test saves.
    std::unique_ptr<Projekt> neues(const wxString& ordner)
    {
        wxFileName::Mkdir(ordner, 0777, wxPATH_MKDIR_FULL);
        return std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(ordner, "demo"), nullptr);
    }
    // Reads the project with a fresh object, so a comparison sees what the file holds and not what
    // an earlier project still had in memory. A demo.xml must already exist in `ordner`.
    std::unique_ptr<Projekt> geladen(const wxString& ordner)
    {
        auto p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), ordner + "/demo", nullptr);
        p->load_xml(ordner + "/demo.xml", nullptr, false);
        return p;
    }
    // A picture file of one colour.
    wxString bild(const wxString& name, int b, int h, unsigned char r, unsigned char g, unsigned char bl)
    {
        wxImage i(b, h);
        i.SetRGB(wxRect(0, 0, b, h), r, g, bl);
        const wxString pfad = tmp.file(name);
        // The folder of the picture is made first, since `name` may contain a subfolder and
        // SaveFile does not create one.
        wxFileName::Mkdir(wxFileName(pfad).GetPath(), 0777, wxPATH_MKDIR_FULL);
        // A failed write is reported here, but the path is still returned and the test goes on.
        EXPECT_TRUE(i.SaveFile(pfad, wxBITMAP_TYPE_PNG));
        return pfad;
    }
    // A project file whose settings differ from the defaults in every field
    // of the dialog, read back as a project.
    std::unique_ptr<Projekt> fixture_Projekt()
    {
        // The pictures lie beside the folder p and not in it, so the round-trip test can delete p
        // for each case without losing the pictures its cases pick.
        auto p = neues(tmp.file("p"));
        GlobaleEinstellungen& e = *p->get_GlobaleEinstellungen();
        e.CAN_Knoten = 3;
        e.Backlight_Timeout = 5;
        e.Backlight_Brightness = 40;
        e.Default_Startpage = bild("start.png", 8, 8, 0, 0, 255);
        // The sensor correction is stored in tenths: -250 stands in the list as "-25".
        e.Sensorkorrektur = -250;
        e.Sprache_Lirvo = 4;
        // In RGB565 this is full green with no red or blue. The colour control shows it as (0,
        // 252, 0), because six bits of green reach 63 * 4 = 252.
        e.Colour_Wochentagszuordnung = 0x07E0;
        e.qz_background = bild("hg.png", 480, 272, 200, 0, 0);
        // At the scaling of 0.5 set below, this picture of 960 x 272 is shown with 480 x 136
        // pixels.
        e.qz_wm = bild("wm.png", 960, 272, 0, 200, 0);
        e.qz_wm_select = 2;
        e.qz_wm_scaling = 0.5f;
        e.qz_wm_alpha = 40;
        e.qz_wm_xpos = 7;
        e.qz_wm_ypos = 9;
        e.format_FO = 1;
        e.use_lokal_host = true;
        e.lokal_host_knoten = 9;
        p->get_Hintergrundverwaltung()->load_Bilder(tmp.file("p"), true);
        EXPECT_TRUE(p->save_xml("", nullptr));
        // The saved project `p` is dropped and its file read again, so a field that the save or
        // the load loses would show up as a wrong start value in the tests.
        return geladen(tmp.file("p"));
    }
};

using Dlg = Mein_Projekteinstellungen_Dialog;

// Each case changes one thing in the dialog and names the change it expects in the record.
// Comparing the whole record also catches a side effect on a field the case did not touch.
TEST_F(Projekteinstellungen_Test, EveryFieldRoundTripsDialogRecordAndProjectFile)
{
    // These pictures are made once, outside the folder p that each case deletes, and differ from
    // the fixture's pictures in path and colour.
    const wxString neuer_start = bild("start2.png", 8, 8, 1, 2, 3);
    const wxString neuer_hg = bild("hg2.png", 480, 272, 0, 0, 200);
    const wxString neues_wm = bild("wm2.png", 600, 600, 9, 9, 9);
    // `aendern` acts on the controls, `erwartet` on a copy of the record read from the fixture.
    // The two often differ in number: language index 6 is stored as 7, and sensor index 130 as 3.
    struct Fall
    {
        const char* feld;
        std::function<void(Dlg&)> aendern;  // on the dialog's controls
        std::function<void(Projekteinstellungen_Werte&)> erwartet;  // from the loaded fixture
    } faelle[] = {
        {"unchanged", [](Dlg&) {}, [](Projekteinstellungen_Werte&) {}},
        {"CAN_Knoten", [](Dlg& d) { d.panel_Lirvo->choice_CAN_Knoten->SetSelection(61); },
         [](Projekteinstellungen_Werte& w) { w.CAN_Knoten = 61; }},
        {"Backlight_Timeout", [](Dlg& d) { d.panel_Lirvo->choice_Backlight_Timeout->SetSelection(9); },
         [](Projekteinstellungen_Werte& w) { w.Backlight_Timeout = 9; }},
        {"Backlight_Brightness", [](Dlg& d) { d.panel_Lirvo->choice_Backlight_Brightness->SetSelection(90); },
         [](Projekteinstellungen_Werte& w) { w.Backlight_Brightness = 90; }},
        {"Default_Startpage", [&](Dlg& d) { d.panel_Lirvo->file_Default_Startpage->SetPath(neuer_start); },
         [&](Projekteinstellungen_Werte& w) { w.Default_Startpage = neuer_start; }},
        {"Sensorkorrektur", [](Dlg& d) { d.panel_Lirvo->choice_Sensorkorrektur->SetSelection(130); },
         [](Projekteinstellungen_Werte& w) { w.Sensorkorrektur = 3; }},
        {"Sprache_Lirvo", [](Dlg& d) { d.panel_Lirvo->choice_Sprache->SetSelection(6); },
         [](Projekteinstellungen_Werte& w) { w.Sprache_Lirvo = 7; }},
        {"Colour_Wochentagszuordnung",
         [](Dlg& d) { d.panel_Lirvo->colour_Wochentagszuordnung->SetColour(wxColour(250, 130, 10)); },
         [](Projekteinstellungen_Werte& w) { w.Colour_Wochentagszuordnung = 0xFC01; }},
        {"qz_background", [&](Dlg& d) { d.panel_Morsk->lade_Hintergrund(neuer_hg); },
         [&](Projekteinstellungen_Werte& w) { w.qz_background = neuer_hg; }},
        {"qz_wm", [&](Dlg& d) { d.panel_Morsk->lade_Wasserzeichen(neues_wm); },
         [&](Projekteinstellungen_Werte& w) {
             w.qz_wm = neues_wm;
             // Picking a new watermark also sets its scaling to fit the 272 pixels of height: 272
             // / 600 is about 0.4533, which replaces the fixture's 0.5.
             w.qz_wm_scaling = 272.0f / 600.0f;
         }},
        {"qz_wm_select", [](Dlg& d) { d.panel_Morsk->checkBox_qz_wm_select->SetValue(false); },
         [](Projekteinstellungen_Werte& w) { w.qz_wm_select = 1; }},
        {"qz_wm_alpha", [](Dlg& d) { d.panel_Morsk->prop_Deckkraft->set_Wert(0); },
         [](Projekteinstellungen_Werte& w) { w.qz_wm_alpha = 0; }},
        {"qz_wm_xpos", [](Dlg& d) { d.panel_Morsk->prop_X_Koordinate->set_Wert(-272); },
         [](Projekteinstellungen_Werte& w) { w.qz_wm_xpos = -272; }},
        {"qz_wm_ypos", [](Dlg& d) { d.panel_Morsk->prop_Y_Koordinate->set_Wert(544); },
         [](Projekteinstellungen_Werte& w) { w.qz_wm_ypos = 544; }},
        {"format_FO", [](Dlg& d) { d.panel_Morsk->checkBox_format_FO->SetValue(false); },
         [](Projekteinstellungen_Werte& w) { w.format_FO = 0; }},
        {"use_lokal_host", [](Dlg& d) { d.panel_Morsk->checkBox_use_lokal_host->SetValue(false); },
         [](Projekteinstellungen_Werte& w) { w.use_lokal_host = false; }},
        {"lokal_host_knoten", [](Dlg& d) { d.panel_Morsk->choice_lokal_host_knoten->SetSelection(0); },
         [](Projekteinstellungen_Werte& w) { w.lokal_host_knoten = 0; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        // Each case starts from an empty folder, so copies of pictures from the case before cannot
        // make this one pass.
        wxFileName::Rmdir(tmp.file("p"), wxPATH_RMDIR_RECURSIVE);
        auto p = fixture_Projekt();
        // The expected record starts as the loaded one; the case's `erwartet` then changes just
        // the fields it is about.
        Projekteinstellungen_Werte erwartet = p->get_GlobaleEinstellungen()->get_Projekteinstellungen();
        // The fixture's values are all in the file as written.
        EXPECT_EQ(erwartet.CAN_Knoten, 3);
        EXPECT_EQ(erwartet.Sensorkorrektur, -250);
        EXPECT_EQ(erwartet.qz_wm_scaling, 0.5f);
        EXPECT_EQ(erwartet.lokal_host_knoten, 9);
        EXPECT_EQ(erwartet.Default_Startpage, tmp.file("start.png"));
        f.erwartet(erwartet);
        // Without this flag a dialog that never opened would pass the "unchanged" case.
        bool gezeigt = false;
        zeige_Projekteinstellungen(*p, rahmen, [&](Dlg& d) {
            gezeigt = true;
            f.aendern(d);
            return wxID_OK;
        });
        EXPECT_TRUE(gezeigt);
        // At this point the record is checked before any save, so an error here lies in the dialog
        // and not in the project file.
        EXPECT_TRUE(p->get_GlobaleEinstellungen()->get_Projekteinstellungen() == erwartet);
        ASSERT_TRUE(p->save_xml("", nullptr));
        const wxString kopie = tmp.file("p") + "/HV-Vazarizi/qzhintergrund.png";
        // Picture paths are compared as picked up to here. For the case with a new background the
        // save replaces the path by that of the project's copy, so the expectation has to follow.
        if (erwartet.qz_background == neuer_hg) {
            // The project file names the project's own copy of the chosen picture.
            erwartet.qz_background = kopie;
            // The copy must hold the same bytes as the picked file, not a re-encoded picture.
            EXPECT_EQ(hvtest::read_file(kopie), hvtest::read_file(neuer_hg));
        }
        const Projekteinstellungen_Werte gelesen = geladen(tmp.file("p"))->get_GlobaleEinstellungen()
                                                       ->get_Projekteinstellungen();
        // The file holds the scaling with six decimals.
        EXPECT_NEAR(gelesen.qz_wm_scaling, erwartet.qz_wm_scaling, 1e-6);
        // The record's comparison is exact, so the expected scaling goes through the same text
        // form. 272 / 600 is written as 0.453333 and read back as a slightly different float than
        // the one in memory.
        erwartet.qz_wm_scaling = std::strtof(wxString::Format("%f", erwartet.qz_wm_scaling).c_str(), nullptr);
        EXPECT_TRUE(gelesen == erwartet);
        // The comparison above can only say that the records differ. These repeat the fields one
        // by one so that a failure prints both values.
        EXPECT_EQ(gelesen.qz_wm_xpos, erwartet.qz_wm_xpos);
        EXPECT_EQ(gelesen.qz_wm_ypos, erwartet.qz_wm_ypos);
        EXPECT_EQ(gelesen.qz_background, erwartet.qz_background);
        EXPECT_EQ(gelesen.Colour_Wochentagszuordnung, erwartet.Colour_Wochentagszuordnung);
    }
    // No case may bring up a message box, neither on OK nor on saving.
    EXPECT_TRUE(boxen.empty());
}

TEST_F(Projekteinstellungen_Test, FixtureValuesShowInTheControls)
{
    auto p = fixture_Projekt();
    zeige_Projekteinstellungen(*p, rahmen, [](Dlg& d) {
        EXPECT_EQ(d.GetTitle(), "Projekteinstellungen");
        EXPECT_EQ(d.notebook->GetPageCount(), 2u);
        EXPECT_EQ(d.notebook->GetPageText(0), "Morsk");
        EXPECT_EQ(d.notebook->GetPageText(1), "Lirvo");
        const Mein_Projekteinstellungen_Panel& l = *d.panel_Lirvo;
        // Nodes are stored from 0 and shown from 1, so 3 appears as "4"; the local host's 9
        // appears as "10" in the same way.
        EXPECT_EQ(l.choice_CAN_Knoten->GetStringSelection(), "4");
        EXPECT_EQ(l.choice_Backlight_Timeout->GetSelection(), 5);
        // The brightness list begins at 10 while the stored number is its index: 40 shows "50",
        // and the last index, 90, shows "100".
        EXPECT_EQ(l.choice_Backlight_Brightness->GetStringSelection(), "50");
        EXPECT_EQ(l.choice_Sensorkorrektur->GetSelection(), 12);
        EXPECT_EQ(l.choice_Sensorkorrektur->GetStringSelection(), "-25");
        EXPECT_EQ(l.choice_Sprache->GetStringSelection(), "Italiano");
        // The five and six bit parts are shifted up without filling the low bits, so full green
        // gives 252 and not 255.
        EXPECT_EQ(l.colour_Wochentagszuordnung->GetColour(), wxColour(0, 252, 0));
        const Mein_Projekteinstellungen_Panel_Morsk& m = *d.panel_Morsk;
        EXPECT_TRUE(m.checkBox_qz_wm_select->GetValue());
        EXPECT_TRUE(m.checkBox_format_FO->GetValue());
        // The label depends on the full-screen box, which the fixture has ticked. A dialog that
        // has been given no values shows 430x242.
        EXPECT_EQ(m.label_Display->GetLabel(), "Display Morsk = 480x272");
        EXPECT_TRUE(m.checkBox_use_lokal_host->GetValue());
        EXPECT_EQ(m.choice_lokal_host_knoten->GetStringSelection(), "10");
        EXPECT_EQ(m.prop_Deckkraft->get_Wert(), 40);
        EXPECT_EQ(m.Wasserzeichen_Skalierung, 0.5f);
        // The 960 x 272 watermark shows at half size; the background is the red picture.
        EXPECT_EQ(m.Wasserzeichen_Bild.GetSize(), wxSize(480, 136));
        EXPECT_EQ(m.Hintergrund_Bild.GetRed(0, 0), 200);
        // Filling the controls from the record must not count as an edit by the user.
        EXPECT_FALSE(m.geaendert);
        return wxID_CANCEL;
    });
}

// A number that the lists cannot show must not be replaced by whatever the control happens to
// display. OK without an edit has to give back the stored number.
TEST_F(Projekteinstellungen_Test, StoredValuesWithoutAListEntryStayAfterOk)
{
    struct Fall
    {
        const char* feld;
        // The value is written into the record directly, since no entry of the dialog could
        // produce it. Sensor 105 falls between two entries, 855 lies past the last one at 850, and
        // language 8 past the last at 7.
        std::function<void(GlobaleEinstellungen&)> setzen;
    } faelle[] = {
        {"CAN_Knoten 70", [](GlobaleEinstellungen& e) { e.CAN_Knoten = 70; }},
        {"Backlight_Timeout -1", [](GlobaleEinstellungen& e) { e.Backlight_Timeout = -1; }},
        {"Backlight_Brightness 95", [](GlobaleEinstellungen& e) { e.Backlight_Brightness = 95; }},
        {"Sensorkorrektur 105", [](GlobaleEinstellungen& e) { e.Sensorkorrektur = 105; }},
        {"Sensorkorrektur 855", [](GlobaleEinstellungen& e) { e.Sensorkorrektur = 855; }},
        {"Sprache_Lirvo 8", [](GlobaleEinstellungen& e) { e.Sprache_Lirvo = 8; }},
        {"lokal_host_knoten 62", [](GlobaleEinstellungen& e) { e.lokal_host_knoten = 62; }},
        {"lokal_host_knoten -1", [](GlobaleEinstellungen& e) { e.lokal_host_knoten = -1; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        auto p = neues(tmp.file("q"));
        GlobaleEinstellungen& e = *p->get_GlobaleEinstellungen();
        f.setzen(e);
        // The record is copied before the dialog opens, as `e` is the object the dialog's OK
        // writes to.
        const Projekteinstellungen_Werte vorher = e.get_Projekteinstellungen();
        zeige_Projekteinstellungen(*p, rahmen, [](Dlg& d) {
            // a value without an entry shows "0,0" for the sensor correction
            EXPECT_EQ(d.panel_Lirvo->choice_Sensorkorrektur->GetStringSelection().empty(), false);
            return wxID_OK;
        });
        EXPECT_TRUE(e.get_Projekteinstellungen() == vorher);
    }
}

// A check box shows a stored number as ticked or not. OK without touching it
// keeps the number, also one the box cannot tell apart from another (the
// built-in watermark's 0 beside the project's own 2, a full-screen format 2);
// a box the user changed stores its own two values.
TEST_F(Projekteinstellungen_Test, CheckBoxesKeepTheStoredNumberUntilChanged)
{
    struct Fall
    {
        // The first two are the stored numbers, then the ticks they must show, then the numbers
        // stored once both boxes are switched. Watermark 1 shows no tick, while 0, 2 and 7 do;
        // format 1 and 2 show a tick, 0 and -1 do not.
        int wm_select, format_FO;
        bool wm_haken, fo_haken;
        int wm_umgeschaltet, fo_umgeschaltet;
    } faelle[] = {
        {0, 0, true, false, 1, 1}, {1, 2, false, true, 2, 0}, {2, 1, true, true, 1, 0}, {7, -1, true, false, 1, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wm_select);
        // For the case {1, 2} the untouched run must keep 1 and 2. The switched run ticks the
        // watermark box, which stores 2, and clears the format box, which stores 0.
        for (const bool umschalten : {false, true}) {
            SCOPED_TRACE(umschalten);
            auto p = neues(tmp.file("q"));
            GlobaleEinstellungen& e = *p->get_GlobaleEinstellungen();
            e.qz_wm_select = f.wm_select;
            e.format_FO = f.format_FO;
            zeige_Projekteinstellungen(*p, rahmen, [&](Dlg& d) {
                EXPECT_EQ(d.panel_Morsk->checkBox_qz_wm_select->GetValue(), f.wm_haken);
                EXPECT_EQ(d.panel_Morsk->checkBox_format_FO->GetValue(), f.fo_haken);
                if (umschalten) {
                    // SetValue on a wxCheckBox sends no event, so the change has to be recognised
                    // from the state of the box itself.
                    d.panel_Morsk->checkBox_qz_wm_select->SetValue(!f.wm_haken);
                    d.panel_Morsk->checkBox_format_FO->SetValue(!f.fo_haken);
                }
                return wxID_OK;
            });
            EXPECT_EQ(e.qz_wm_select, umschalten ? f.wm_umgeschaltet : f.wm_select);
            EXPECT_EQ(e.format_FO, umschalten ? f.fo_umgeschaltet : f.format_FO);
        }
    }
}

// The project file of a project with the built-in watermark keeps it through
// the settings dialog closed with OK: the controller export draws no other.
TEST_F(Projekteinstellungen_Test, OkWithoutAnEditKeepsTheBuiltInWatermarkInTheFile)
{
    wxFileName::Mkdir(tmp.file("p"), 0777, wxPATH_MKDIR_FULL);
    // The file is written by hand to hold 0 and 2, two numbers the check boxes never store
    // themselves. Finding them in the saved file means they were kept and not produced anew.
    tmp.write("p/demo.xml", "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen qz_wm_select=\"0\" "
                            "format_FO=\"2\"/><Netzwerk_Einstellungen/><datFiles/><Seiten/></HV-Lirvo>");
    auto p = geladen(tmp.file("p"));
    // If the load had already changed the 0, the rest of the test would prove nothing, so it stops
    // here.
    ASSERT_EQ(p->get_GlobaleEinstellungen()->qz_wm_select, 0);
    zeige_Projekteinstellungen(*p, rahmen, [](Dlg&) { return wxID_OK; });
    ASSERT_TRUE(p->save_xml("", nullptr));
    // The saved file is read with the plain XML parser, so the attributes are checked as they were
    // written, without the project's own load in between.
    wxXmlDocument d(tmp.file("p/demo.xml"));
    ASSERT_TRUE(d.IsOk());
    const wxXmlNode* e = d.GetRoot()->GetChildren();
    // The settings element is found by name, whatever its place among the root's children. The
    // loop ends with null if it is missing, which the ASSERT below catches before `e` is used.
    while (e && e->GetName() != "globale_Einstellungen")
        e = e->GetNext();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetAttribute("qz_wm_select"), "0");
    EXPECT_EQ(e->GetAttribute("format_FO"), "2");
    EXPECT_TRUE(boxen.empty());
}

TEST_F(Projekteinstellungen_Test, CancelKeepsRecordAndPicturesAfterChanges)
{
    auto p = fixture_Projekt();
    Hintergrundverwaltung& h = *p->get_Hintergrundverwaltung();
    const Projekteinstellungen_Werte vorher = p->get_GlobaleEinstellungen()->get_Projekteinstellungen();
    // This is a copy, because the picture manager's own bytes are what a wrongly applied change
    // would overwrite.
    const std::vector<uint8_t> bytes = h.Bilddaten;
    // With empty bytes the comparison at the end would hold even if pictures were never kept at
    // all.
    ASSERT_FALSE(bytes.empty());
    const wxString anderes = bild("anders.png", 10, 10, 1, 1, 1);
    zeige_Projekteinstellungen(*p, rahmen, [&](Dlg& d) {
        d.panel_Morsk->lade_Hintergrund(anderes);
        d.panel_Lirvo->choice_CAN_Knoten->SetSelection(0);
        // The dialog has noted the edits, so Cancel really has something to throw away.
        EXPECT_TRUE(d.panel_Morsk->geaendert);
        return wxID_CANCEL;
    });
    EXPECT_TRUE(p->get_GlobaleEinstellungen()->get_Projekteinstellungen() == vorher);
    EXPECT_EQ(h.Bilddaten, bytes);
}

TEST_F(Projekteinstellungen_Test, ControllerChangeRenewsTheBackgroundFromTheDialogsBytes)
{
    auto p = fixture_Projekt();
    Hintergrundverwaltung& h = *p->get_Hintergrundverwaltung();
    // The picture has half the display's width and height, so the size check below shows that it
    // was scaled up to 480 x 272.
    const wxString blau = bild("blau.png", 240, 136, 0, 0, 250);
    zeige_Projekteinstellungen(*p, rahmen, [&](Dlg& d) {
        d.panel_Morsk->lade_Hintergrund(blau);
        return wxID_OK;
    });
    EXPECT_EQ(h.Hintergrund.GetSize(), wxSize(480, 272));
    // Scaling a picture of one colour leaves the colour as it is, so any pixel will do for the
    // check.
    EXPECT_EQ(h.Hintergrund.GetBlue(10, 10), 250);
    // The manager holds the bytes of the picked PNG file as they are, not those of the scaled
    // picture; hence the comparison with the file's size.
    EXPECT_EQ(h.Bilddaten.size(), size_t(wxFileName(blau).GetSize().GetValue()));
    // The chosen watermark is kept as the project's own copy.
    EXPECT_TRUE(wxFileName::FileExists(tmp.file("p/HV-Vazarizi/qzwatermark.png")));
}

TEST_F(Projekteinstellungen_Test, BackgroundWhoseFileIsGoneDecodesFromTheHeldBytes)
{
    const wxString pfad = bild("weg.png", 480, 272, 10, 220, 30);
    // The bytes have to be read before the file is removed, since from then on they are the one
    // source for the picture.
    const std::string bytes = hvtest::read_file(pfad);
    wxRemoveFile(pfad);
    Dlg d(rahmen);
    Projekteinstellungen_Werte w;
    w.qz_background = pfad;
    // The dialog gets the path of a missing file together with its bytes. The green of 220 below
    // can therefore come from the bytes alone.
    d.set_Werte(w, std::vector<uint8_t>(bytes.begin(), bytes.end()), tmp.file("p"));
    EXPECT_EQ(d.panel_Morsk->Hintergrund_Bild.GetGreen(5, 5), 220);
    EXPECT_EQ(d.panel_Morsk->Hintergrund_Daten.size(), bytes.size());
    // The path stays in the record although the file is gone, so OK does not lose the user's
    // choice.
    EXPECT_EQ(d.get_Werte().qz_background, pfad);
    // Bytes that are no picture give the built-in background and are dropped.
    d.set_Werte(w, std::vector<uint8_t>{1, 2, 3}, tmp.file("p"));
    EXPECT_TRUE(d.panel_Morsk->Hintergrund_Daten.empty());
    const wxImage eingebaut = Hintergrundverwaltung::eingebauter_Hintergrund();
    // The built-in background is asked for its own pixel, so the test does not depend on how that
    // picture looks.
    EXPECT_EQ(d.panel_Morsk->Hintergrund_Bild.GetGreen(5, 5), eingebaut.GetGreen(5, 5));
}

TEST_F(Projekteinstellungen_Test, TouchPageListsAndColours)
{
    Dlg d(rahmen);
    Mein_Projekteinstellungen_Panel& l = *d.panel_Lirvo;
    EXPECT_EQ(l.choice_CAN_Knoten->GetCount(), 62u);
    EXPECT_EQ(l.choice_Backlight_Timeout->GetCount(), 10u);
    EXPECT_EQ(l.choice_Backlight_Brightness->GetCount(), 91u);
    // The list is symmetric around "0,0" at index 127: 127 entries below, the zero and 127 above
    // give 255.
    EXPECT_EQ(l.choice_Sensorkorrektur->GetCount(), 255u);
    EXPECT_EQ(l.choice_Sprache->GetCount(), 7u);
    EXPECT_EQ(l.choice_Sensorkorrektur->GetString(127), "0,0");
    // Steps grow away from zero. Near it each tenth has its own entry, so 3 is index 127 + 3 = 130
    // and 99 is 226; -250 and -240 are neighbours ten tenths apart, and the ends lie at -850 and
    // 850.
    const struct
    {
        int wert, index;
    } sensor[] = {{3, 130}, {-3, 124}, {-850, 0}, {850, 254}, {-250, 12}, {-240, 13}, {0, 127}, {99, 226}};
    for (const auto& s : sensor) {
        l.set_Sensorkorrektur(s.wert);
        EXPECT_EQ(l.choice_Sensorkorrektur->GetSelection(), s.index) << s.wert;
        // Reading back must give the stored number, so both directions of the mapping agree at the
        // ends and where the step width changes.
        EXPECT_EQ(l.get_Sensorkorrektur(), s.wert);
    }
    l.set_Sprache(7);
    EXPECT_EQ(l.choice_Sprache->GetStringSelection(), wxString::FromUTF8("Český"));
    EXPECT_EQ(l.get_Sprache(), 7);
    // 0xFE7F splits into red 31, green 51 and blue 31. Shifted up by 3, 2 and 3 bits this gives
    // 248, 204 and 248.
    const struct
    {
        int rgb565;
        unsigned char r, g, b;
    } farben[] = {{0xF81F, 248, 0, 248}, {0xFE7F, 248, 204, 248}, {0xFFFF, 248, 252, 248}, {0, 0, 0, 0}};
    for (const auto& f : farben) {
        l.set_Colour_Wochentagszuordnung(f.rgb565);
        EXPECT_EQ(l.colour_Wochentagszuordnung->GetColour(), wxColour(f.r, f.g, f.b)) << f.rgb565;
        EXPECT_EQ(l.get_Colour_Wochentagszuordnung(), f.rgb565);
    }
    EXPECT_EQ(rgb_zu_rgb565(255, 255, 255), 0xFFFF);
    // Red 250 / 8 = 31, green 130 / 4 = 32 and blue 10 / 8 = 1, each cut to a whole number, make
    // 0xF800 + 0x0400 + 0x0001 = 0xFC01.
    EXPECT_EQ(rgb_zu_rgb565(250, 130, 10), 0xFC01);
    // Values below 8 for red and blue and below 4 for green fall away entirely.
    EXPECT_EQ(rgb_zu_rgb565(7, 3, 7), 0);
    // The step of 0x0101 tries 256 values from 0 to exactly 0xFFFF. Each must survive the way to
    // RGB and back, since otherwise opening the settings and pressing OK could shift the stored
    // colour.
    for (int v = 0; v <= 0xFFFF; v += 0x0101) {
        unsigned char r, g, b;
        rgb565_zu_rgb(v, r, g, b);
        EXPECT_EQ(rgb_zu_rgb565(r, g, b), v);
    }
}

TEST_F(Projekteinstellungen_Test, WatermarkScalingAndWheelSteps)
{
    Dlg d(rahmen);
    Mein_Projekteinstellungen_Panel_Morsk& m = *d.panel_Morsk;
    EXPECT_EQ(m.label_Display->GetLabel(), "Display Morsk = 430x242");
    // A watermark is shrunk by the smaller of 480 / width and 272 / height, and a smaller one such
    // as 100 x 50 is not enlarged. For 1000 x 500 the factor is 0.48; the expected 479 x 239 lies
    // one pixel under the exact product, so a different rounding would fail here.
    const struct
    {
        int b, h;
        wxSize gezeigt;
    } faelle[] = {{960, 272, {480, 136}}, {600, 600, {272, 272}}, {1000, 500, {479, 239}}, {100, 50, {100, 50}}};
    for (const auto& f : faelle) {
        m.lade_Wasserzeichen(bild(wxString::Format("w%dx%d.png", f.b, f.h), f.b, f.h, 1, 2, 3));
        EXPECT_EQ(m.Wasserzeichen_Bild.GetSize(), f.gezeigt) << f.b;
        // The limits follow the shown size and not that of the file. The 600 x 600 picture is
        // shown as 272 x 272, so X goes down to -272 and Y up to 272 + 272 = 544.
        EXPECT_EQ(m.prop_X_Koordinate->get_Min(), -f.gezeigt.x);
        EXPECT_EQ(m.prop_Y_Koordinate->get_Max(), f.gezeigt.y + 272);
    }
    // A wheel step changes the property selected in the grid, so one must be selected before
    // step_Wasserzeichen is called.
    m.grid_Wasserzeichen->SelectProperty(m.prop_Deckkraft);
    m.prop_Deckkraft->set_Wert(98);
    m.step_Wasserzeichen(5);
    // 98 + 5 would pass the limit of 100. Such a step is left out as a whole and not cut to 100.
    EXPECT_EQ(m.prop_Deckkraft->get_Wert(), 98);
    m.prop_Deckkraft->set_Wert(100);
    m.step_Wasserzeichen(-5);
    EXPECT_EQ(m.prop_Deckkraft->get_Wert(), 95);
    m.prop_Deckkraft->set_Wert(50);
    // The preview is renewed by hand here so that the dimmed picture below belongs to the opacity
    // just set.
    m.update_Vorschau();
    // Opacity 50 halves every alpha: 255 becomes 127.
    EXPECT_EQ(m.Wasserzeichen_Bild.GetAlpha(0, 0), 255);
    EXPECT_EQ(m.Wasserzeichen_Deckkraft_Bild.GetAlpha(0, 0), 127);
}

}

}  // namespace Projekteinstellungen_guitest
