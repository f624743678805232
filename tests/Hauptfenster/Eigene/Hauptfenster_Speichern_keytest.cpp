// A save by Ctrl+S or by the save tool leaves the keyboard with the page, also
// when the save asked a question in a box: the keys that follow (Delete, the
// arrows, Ctrl+Y) act on the page at once, without a click on it first.
#include "seitentastentest.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include "Objekt/Geometrie_Obj.h"
#include "Anzeigeseite/Familien_Id.h"
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "Basis/Meldungsbox.h"
#include "registry/Registry.h"
#include "../../Objekt/dialog_hook.h"
#include <functional>
#include <set>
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
    // A page of the family with two objects of its own kind, shown in the window.
    Anzeigeseite* zeige_Familienseite(int familie)
    {
        const bool text = familie == familien::TEXTFO;
        std::set<Anzeigeseite*> vorher;
        for (int k = 0; k < seiten()->count_Seiten(); ++k)
            vorher.insert(seiten()->get_Seite(k));
        // (the fixture's own pages take the touch family's number in the page maker)
        if (familie == familien::LIRVO)
            EXPECT_TRUE(seiten()->add_Seite(new Lirvo_Seite(wxDefaultPosition, 0, projekt(), -1), false));
        else
            EXPECT_TRUE(seiten()->create_Seite(familie, text ? 128 : 400, text ? 64 : 300, false, *wxWHITE,
                                               projekt()->get_GlobaleEinstellungen()));
        int i = 0;
        while (i < seiten()->count_Seiten() && vorher.count(seiten()->get_Seite(i)))
            ++i;
        Anzeigeseite* seite = seiten()->get_Seite(i);
        EXPECT_EQ(seite->get_Seitentyp(), familie);
        EXPECT_FALSE(dynamic_cast<Listenseite*>(seite));
        for (int k = 0; k < 2; ++k) {
            Objekt* o = nullptr;
            if (text) {
                auto* t = new Text_Obj_TextFo();
                t->Text = k == 0 ? "Vorlauf" : "Ruecklauf";
                o = t;
            } else {
                o = Rechteck_bei(20 + 60 * k, 20, 40, 40);
            }
            EXPECT_TRUE(seite->get_aktuelle_Liste()->add_Objekt(o, true));
        }
        seite->get_aktuelle_Liste()->select_Objekt(-1, false, true);
        projekt()->set_current_Seite_index(i);
        w->update_Ansicht();
        w->show_Tree();
        seite->redraw_all(false, false);
        pump_events();
        return seite;
    }
    // Clicks the middle of the page's first object as the toolkit hands a click to the
    // page window: the window takes the keyboard, then the button goes down and up.
    void klicke_erstes_Objekt(Anzeigeseite* seite)
    {
        Objekt* o = seite->get_aktuelle_Liste()->first;
        const double z = seite->get_Zoom();
        const wxPoint mitte(int((o->x_l + o->x_r) / 2 * z), int((o->y_o + o->y_u) / 2 * z));
        wxWindow* fenster = hvtest::fenster_von(seite);
        ASSERT_TRUE(give_focus(fenster));
        for (wxEventType art : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent maus(art);
            maus.SetPosition(mitte);
            maus.SetEventObject(fenster);
            fenster->GetEventHandler()->ProcessEvent(maus);
        }
        pump_events(3);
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

// The page's save drops the selection (a file holds none), while the page still shows it
// selected: the keys that follow found nothing to act on.
TEST_F(Speichern, TheClickedObjectStaysSelectedForTheKeysAfterASaveOnEveryFamily)
{
    const struct
    {
        const char* name;
        int familie;
        bool pfeile;  // the arrows move the object (a text page's directory takes them)
    } familien_[] = {{"touch page", familien::LIRVO, true},
                     {"interface-device page", familien::PONTOR, true},
                     {"text page", familien::TEXTFO, false}};
    for (const auto& f : familien_) {
        for (bool werkzeug : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (werkzeug ? ", the save tool" : ", Ctrl+S"));
            Anzeigeseite* seite = zeige_Familienseite(f.familie);
            Objektliste* liste = seite->get_aktuelle_Liste();
            klicke_erstes_Objekt(seite);
            ASSERT_EQ(liste->Auswahl, 0) << "the click selected nothing";
            Objekt* erstes = liste->first;
            const int links = erstes->x_l;
            const wxString datei = projekt()->get_Projektdatei();
            if (wxFileName::FileExists(datei))
                wxRemoveFile(datei);
            mit_echten_Boxen([&] {
                if (werkzeug)
                    befehl(w, Aktion::id_von("projekt.speichern"));
                else
                    druecke({'s', wxMOD_CONTROL});
            });
            ASSERT_TRUE(warte_bis([&] { return wxFileName::FileExists(datei); })) << "no save";
            pump_events(5);
            ASSERT_EQ(liste, seite->get_aktuelle_Liste());
            EXPECT_EQ(liste->get_Objekt(liste->Auswahl), erstes);
            if (f.pfeile) {
                druecke({WXK_RIGHT, wxMOD_NONE});
                EXPECT_EQ(erstes->x_l, links + 1);
            }
            druecke({WXK_DELETE, wxMOD_NONE});
            EXPECT_EQ(seite->get_aktuelle_Liste()->count_Objekte(), 1);
        }
    }
}

TEST_F(Speichern, ObjectsSelectedTogetherStaySelectedTogetherAfterASave)
{
    Anzeigeseite* seite = zeige_Familienseite(familien::LIRVO);
    Objektliste* liste = seite->get_aktuelle_Liste();
    const std::vector<Objekt*> beide = {liste->get_Objekt(0), liste->get_Objekt(1)};
    klicke_erstes_Objekt(seite);
    druecke({'a', wxMOD_CONTROL});
    ASSERT_EQ(seite->get_ausgewaehlte_Objekte(), beide);
    const wxString datei = projekt()->get_Projektdatei();
    mit_echten_Boxen([&] { druecke({'s', wxMOD_CONTROL}); });
    ASSERT_TRUE(warte_bis([&] { return wxFileName::FileExists(datei); })) << "no save";
    pump_events(5);
    EXPECT_EQ(seite->get_ausgewaehlte_Objekte(), beide);
    druecke({WXK_RIGHT, wxMOD_NONE});
    EXPECT_EQ(beide[0]->x_l, 21);
    EXPECT_EQ(beide[1]->x_l, 81);
    // Put back by the page itself (as the next save does), they keep their order on the page.
    seite->dissolve_temp_Gruppe();
    EXPECT_EQ(liste->count_Objekte(), 2);
    EXPECT_EQ(liste->get_Objekt(0), beide[0]);
    EXPECT_EQ(liste->get_Objekt(1), beide[1]);
}
