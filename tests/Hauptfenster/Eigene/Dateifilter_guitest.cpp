// The file choosers the main window's commands open label their filter with
// the program's own text in the interface language ("Dateien (*.dat)"), not
// with the toolkit's, which has no German.
#include "hauptfenster_testhilfen.h"
#include "Basis/Dateiwahl.h"
#include "Hauptfenster/Befehle/Projektfragen.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include "LirvoApp.h"
#include "../../Objekt/dialog_hook.h"
#include <wx/filedlg.h>

using namespace hvtest;

namespace {

class Dateifilter_Test : public HauptfensterTest
{
protected:
    // The filter of the file chooser that the command opens, which is cancelled.
    wxString filter_von(const char* aktion)
    {
        wxString filter;
        objtest::DialogHook hook([&](wxDialog* d) {
            if (auto* f = dynamic_cast<wxFileDialog*>(d))
                filter = f->GetWildcard();
            return int(wxID_CANCEL);
        });
        befehl(w, Aktion::id_von(aktion));
        EXPECT_EQ(hook.calls, 1) << aktion;
        return filter;
    }
};

}  // namespace

TEST_F(Dateifilter_Test, TheCommandsFileChoosersLabelTheirFilterInTheInterfaceLanguage)
{
    set_Dat_Dateiwahl({});  // the toolkit's chooser, as in the program
    projekt_mit({"Start"});
    const struct
    {
        const char* sprache;
        const char* dateien;
    } sprachen[] = {{"de", "Dateien"}, {"en", "Files"}, {"fr", "Fichiers"}, {"hu", "Fájlok"}};
    for (const auto& s : sprachen) {
        SCOPED_TRACE(s.sprache);
        std::unique_ptr<wxLocale> katalog = load_catalogs(s.sprache, wxString(HV_DATA_DIR) + "/");
        const wxString d = wxString::FromUTF8(s.dateien);
        EXPECT_EQ(filter_von("projekt.laden"), d + " (*.xml)|*.xml");
        EXPECT_EQ(filter_von("dat.laden"), d + " (*.dat)|*.dat");
        EXPECT_EQ(filter_von("vorlage.einfuegen"), d + " (*.hlv)|*.hlv");
        // The choosers of pictures and other files the pages and dialogs ask for.
        wxString filter;
        {
            objtest::DialogHook hook([&](wxDialog* dlg) {
                if (auto* f = dynamic_cast<wxFileDialog*>(dlg))
                    filter = f->GetWildcard();
                return int(wxID_CANCEL);
            });
            Dateiwahl_Frage frage;
            frage.muster = "*.bmp;*.png";
            wxString pfad;
            EXPECT_FALSE(waehle_Datei(frage, pfad));
        }
        EXPECT_EQ(filter, d + " (*.bmp;*.png)|*.bmp;*.png");
        EXPECT_EQ(Dateifilter("CSV (*.csv)|*.csv"), "CSV (*.csv)|*.csv");
    }
}
