// The dialogs hold their controls in every language: shown as the editor
// shows them, each control lies inside the dialog with a margin and is as wide
// as what it shows needs.
#include <gtest/gtest.h>
#include "Dialoge/MyGrundeinstellungen.h"
#include "Dialoge/Mypaste_template.h"
#include "Dialoge/Vorlagenzuordnung.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "LirvoApp.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherExpDlg.h"
#include "Uebersetzungsspeicher/Uebersetzungsspeicher.h"
#include "registry/Registry.h"
#include "support/dialogmasse.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/textliste.h"
#include "../Objekt/dialog_hook.h"
#include "../Objekt/objekt_testhilfen.h"
#include <wx/app.h>
#include <functional>
#include <memory>

namespace Dialogmasse_guitest {

namespace {

const char* const sprachen[] = {"de", "en", "fr", "it", "es", "nl", "cs", "hu", "ro"};

// Each test gets its own registry files in a temporary folder, so stored settings of the machine
// don't influence the dialogs. TearDown clears the paths while tmp still exists, because members
// are destroyed only after it has run.
class Dialogmasse : public ::testing::Test
{
protected:
    void SetUp() override { Registry::set_file_paths(tmp.write("cfg/user.ini", ""), tmp.file("cfg/system.ini")); }
    void TearDown() override { Registry::set_file_paths("", ""); }

    // Runs `oeffne`, lets the one dialog it opens show, and gives what does not
    // fit in it; the dialog is cancelled.
    std::vector<std::string> was_nicht_passt(const std::function<void()>& oeffne)
    {
        // Filled by reference from the queued call below. That is sound only because oeffne()
        // blocks in the modal loop until EndModal, so this variable outlives the call.
        std::vector<std::string> fehler;
        objtest::DialogHook hook([&](wxDialog* d) {
            // The hook runs before the dialog is on screen, when sizes aren't final. Measuring is
            // therefore queued and happens once the modal loop is running, after pending layout
            // and paint events were pumped.
            wxTheApp->CallAfter([d, &fehler] {
                hvtest::pump_events();
                fehler = hvtest::ragt_heraus(*d, 5);
                d->EndModal(wxID_CANCEL);
            });
            // wxID_NONE lets the modal call go ahead; another value would be taken as the dialog's
            // result and nothing would be shown.
            return int(wxID_NONE);
        });
        oeffne();
        // Without this check a case that opens no dialog would pass, since fehler would simply
        // stay empty.
        EXPECT_EQ(hook.calls, 1);
        return fehler;
    }
    hvtest::TempDir tmp;
};

// The object's dialog, opened as the editor opens it.
void bearbeite(Objekt& o)
{
    objtest::Testseite seite;
    seite.aktuell->set_first(&o);
    bearbeite_Eigenschaften(o, seite.aktuell);
    // The object belongs to the caller, so it is unhooked before the page goes out of scope.
    seite.aktuell->set_first(nullptr);
}

// One dialog to measure. oeffne must open exactly one modal dialog and return when it ends; name
// only labels failures.
struct Fall
{
    const char* name;
    std::function<void(Dialogmasse&)> oeffne;
};

// Gives the font as wxWidgets' native description text, the form assigned to the objects' font
// member.
wxString webschrift()
{
    return wxFont(wxFontInfo(14).FaceName("DejaVu Sans")).GetNativeFontInfoDesc();
}

// The lambdas build their objects and dialogs only when called, so each dialog is created under
// the catalogue loaded at that moment.
std::vector<Fall> alle_Faelle()
{
    return {
        {"Zuordnen",
         [](Dialogmasse&) {
             // Eight rows here, against three entries in the next case.
             Vorlagenzuordnung z;
             for (const char* n : {"Pumpe Heizkreis 1", "Vorlauftemperatur Heizkreis 2", "Mischer", "Brenner",
                                   "Warmwasser", "Zirkulation"})
                 z.add_Auswahl_Zeile(
                     n, hvtest::Textliste({"Regler.dat - Heizkreis 1 Vorlauftemperatur Soll", "Regler.dat - F2"}));
             z.add_Text_Zeile("Heizung");
             z.add_Text_Zeile("Kessel");
             zeige_Vorlagenzuordnung(nullptr, z);
         }},
        // Few rows and a description: nothing scrolls.
        {"Zuordnen ohne Rollen",
         [](Dialogmasse&) {
             Vorlagenzuordnung z;
             z.Beschreibung = "Zwei Heizkreise mit Mischer";
             z.add_Auswahl_Zeile("Pumpe Heizkreis 1", hvtest::Textliste({"Regler.dat - F1", "Regler.dat - F2"}));
             z.add_Ueberschrift("Mischer");
             z.add_Text_Zeile("Heizung");
             zeige_Vorlagenzuordnung(nullptr, z);
         }},
        {"Monitoringwert",
         [](Dialogmasse&) {
             CAN_Oriel_Mon_Obj m;
             m.font = webschrift();
             bearbeite(m);
         }},
        {"Monitoringtext",
         [](Dialogmasse&) {
             Oriel_Mon_Obj m;
             m.font = webschrift();
             bearbeite(m);
         }},
        {"Touchwert",
         [](Dialogmasse&) {
             CAN_Obj v(1, 0x2000, 1, "Wert", 0, 140, 0, "", -1, -1, -1);
             bearbeite(v);
         }},
        {"Linkflaeche",
         [](Dialogmasse&) {
             LinkObj l;
             bearbeite(l);
         }},
        // The gradient's direction shows its longer entry.
        {"Rechteck",
         [](Dialogmasse&) {
             Rectangle_Obj r;
             r.verlauf = 1;
             r.richtung = 1;
             bearbeite(r);
         }},
        {"Grundeinstellungen",
         [](Dialogmasse&) { edit_Grundeinstellungen([](MyGrundeinstellungen& d) { return d.ShowModal(); }); }},
        // The languages to choose from are filled in before it shows.
        {"Speicherexport",
         [](Dialogmasse&) {
             Uebersetzungsspeicher speicher;
             Speicherexport(nullptr, speicher, "de");
         }},
    };
}

}  // namespace

TEST_F(Dialogmasse, EveryDialogHoldsItsControlsInEveryLanguage)
{
    for (const char* sprache : sprachen) {
        // Must stay alive for the whole inner loop: destroying a wxLocale brings back the previous
        // one. It ends with each pass, before the next language is loaded.
        std::unique_ptr<wxLocale> katalog = load_catalogs(sprache, wxString(HV_DATA_DIR) + "/");
        for (const Fall& f : alle_Faelle()) {
            SCOPED_TRACE(std::string(sprache) + " " + f.name);
            // Comparing with an empty list, instead of testing empty(), makes a failure print the
            // entries that don't fit.
            EXPECT_EQ(was_nicht_passt([&] { f.oeffne(*this); }), std::vector<std::string>());
        }
    }
}

}  // namespace Dialogmasse_guitest
