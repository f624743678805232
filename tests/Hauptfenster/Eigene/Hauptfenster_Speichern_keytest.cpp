// A save by Ctrl+S or by the save tool leaves the keyboard with the page, also
// when the save asked a question in a box: the keys that follow (Delete, the
// arrows, Ctrl+Y) act on the page at once, without a click on it first.
#include "seitentastentest.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include "Objekt/Geometrie_Obj.h"
#include "Basis/Meldungsbox.h"
#include "registry/Registry.h"
#include "../../Objekt/dialog_hook.h"
#include <functional>
#include <wx/generic/msgdlgg.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

using namespace hvtest;

namespace {

class Speichern : public Seitentastentest
{
protected:
    void SetUp() override
    {
        Seitentastentest::SetUp();
        wxFileName::Mkdir(projekt()->get_Projektordner(), 0777, wxPATH_MKDIR_FULL);
    }

    // Runs `speichern` with every box the save shows on screen, answered No once shown,
    // as the user answers the first save's question whether to export with every save.
    void mit_echten_Boxen(const std::function<void()>& speichern)
    {
        set_Meldungsbox(nullptr);
        Registry().write_string("export_on_save", "");  // not answered yet: the save asks
        objtest::DialogHook hook([&](wxDialog* d) {
            if (!dynamic_cast<wxGenericMessageDialog*>(d))
                return int(wxID_CANCEL);
            ++gezeigt;
            titel.push_back(d->GetTitle() + ": " + static_cast<wxGenericMessageDialog*>(d)->GetMessage());
            w->CallAfter([this, d] {
                warte_bis([d] { return d->IsShownOnScreen(); });
                // A save that outlasts the progress dialog's delay shows it, and it disables
                // every other window while it is up, the page's among them (the toolkit then
                // drops the page's focus); the box's time stands for it here.
                if (mit_Fortschritt) {
                    wxWindowDisabler fortschritt(d);
                    pump_events(3);
                }
                if (d->IsModal())
                    d->EndModal(wxID_NO);
            });
            return int(wxID_NONE);  // shown as usual
        });
        speichern();
        Registry().write_string("export_on_save", "");
    }
    int gezeigt = 0;
    std::vector<wxString> titel;
    bool mit_Fortschritt = false;
};

}  // namespace

TEST_F(Speichern, ThePageKeepsTheKeysAfterASave)
{
    const struct
    {
        const char* weg;
        bool werkzeug;
        bool fortschritt;  // the save's progress dialog was up meanwhile
    } faelle[] = {{"Ctrl+S", false, false},
                  {"the save tool", true, false},
                  {"Ctrl+S, with progress", false, true},
                  {"the save tool, with progress", true, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.weg);
        mit_Fortschritt = f.fortschritt;
        L()->clear_all();
        ASSERT_TRUE(L()->add_Objekt(new Rectangle_Obj(), true));
        L()->select_Objekt(0, false, false);
        ASSERT_TRUE(give_focus(hvtest::fenster_von(s)));
        const wxString datei = projekt()->get_Projektdatei();
        if (wxFileName::FileExists(datei))
            wxRemoveFile(datei);
        gezeigt = 0;
        titel.clear();
        mit_echten_Boxen([&] {
            if (f.werkzeug)
                befehl(w, Aktion::id_von("projekt.speichern"));  // as the tool sends it
            else
                druecke({'s', wxMOD_CONTROL});
        });
        ASSERT_TRUE(warte_bis([&] { return wxFileName::FileExists(datei); })) << "no save";
        pump_events(5);
        // One save, which asked once whether to export with every save.
        EXPECT_EQ(gezeigt, 1);
        EXPECT_EQ(titel, std::vector<wxString>{wxString::FromUTF8(
                             "HV-Vazarizi Message 1.067: Soll beim Speichern automatisch exportiert werden?\nDiese "
                             "Einstellung kann jederzeit unter Datei -> Grundeinstellungen verändert werden")});
        EXPECT_EQ(wxWindow::FindFocus(), hvtest::fenster_von(s));
        druecke({WXK_DELETE, wxMOD_NONE});
        EXPECT_EQ(L()->count_Objekte(), 0);
    }
}
