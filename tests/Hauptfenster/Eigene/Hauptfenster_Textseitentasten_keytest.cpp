// Real key presses (sent through the X server) on a text page whose directory has
// the keyboard after a click on the page: one command per key press, and a refused
// paste said once.
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "support/gui_helpers.h"
#include "seitentastentest.h"
#include "Anzeigeseite/Familien_Id.h"
#include "Anzeigeseite/Fenster/ObjVerzCtrl.h"
#include "Basis/Meldungsbox.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "../../Objekt/dialog_hook.h"
#include <wx/dataview.h>
#include <wx/generic/msgdlgg.h>
#include <string>
#include <vector>

using namespace hvtest;

namespace Hauptfenster_Textseitentasten_keytest {

namespace {

using V = std::vector<std::string>;

class Textseitentasten : public Seitentastentest
{
protected:
    Anzeigeseite* text = nullptr;
    ObjVerzCtrl* verz = nullptr;

    // A text page with the lines "a", "b", "c" shown beside the fixture's page "A".
    void SetUp() override
    {
        Seitentastentest::SetUp();
        ASSERT_TRUE(
            seiten()->create_Seite(familien::TEXTFO, 128, 64, false, *wxWHITE, projekt()->get_GlobaleEinstellungen()));
        text = seiten()->get_Seite(seiten()->count_Seiten() - 1);
        ASSERT_EQ(text->get_Seitentyp(), familien::TEXTFO);
        for (const char* t : {"a", "b", "c"}) {
            auto* z = new Text_Obj_TextFo();
            z->Text = t;
            ASSERT_TRUE(text->get_aktuelle_Liste()->add_Objekt(z, true));
        }
        projekt()->set_current_Seite_index(seiten()->count_Seiten() - 1);
        w->update_Ansicht();
        text->redraw_all(false, false);
        pump_events();
        verz = dynamic_cast<ObjVerzCtrl*>(Testeditor(*text)->get_ObjVerz_Fenster());
        ASSERT_TRUE(verz && verz->IsShownOnScreen());
    }
    Objektliste* TL() { return text->get_aktuelle_Liste(); }
    V zeilen()
    {
        V r;
        for (Objekt* o = TL()->first; o; o = o->get_next())
            r.push_back(std::string(o->get_ObjVerz_Name().utf8_str()));
        return r;
    }
    // A left click on the line as the toolkit hands it to the page window: the
    // line is selected and the directory's rows take the keyboard.
    void klicke_Zeile(int zeile)
    {
        Objekt* o = TL()->get_Objekt(zeile);
        ASSERT_TRUE(o);
        wxWindow* f = fenster_von(text);
        for (wxEventType art : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent m(art);
            m.SetPosition(wxPoint(20, int((o->y_o + o->y_u) / 2 * text->get_Zoom())));
            m.SetEventObject(f);
            f->GetEventHandler()->ProcessEvent(m);
        }
        pump_events();
        ASSERT_EQ(TL()->Auswahl, zeile);
        ASSERT_EQ(wxWindow::FindFocus(), static_cast<wxWindow*>(verz->get_View()));
    }
};

// Two Deletes, then one Ctrl+Z, one Ctrl+Y, one Ctrl+V: each acts once.
TEST_F(Textseitentasten, OneKeyPressRunsItsCommandOnce)
{
    klicke_Zeile(0);
    druecke({'c', wxMOD_CONTROL});
    druecke({WXK_DELETE, wxMOD_NONE});
    druecke({WXK_DELETE, wxMOD_NONE});
    ASSERT_EQ(zeilen(), (V{"c"}));
    const int schritte = TL()->count_Undo();
    druecke({'z', wxMOD_CONTROL});
    EXPECT_EQ(zeilen(), (V{"b", "c"}));
    EXPECT_EQ(TL()->count_Undo(), schritte - 1);
    druecke({'y', wxMOD_CONTROL});
    EXPECT_EQ(zeilen(), (V{"c"}));
    EXPECT_EQ(TL()->count_Undo(), schritte);
    druecke({'v', wxMOD_CONTROL});
    EXPECT_EQ(zeilen(), (V{"c", "a"}));
    EXPECT_EQ(TL()->count_Undo(), schritte + 1);
}

// A line copied on a touch page cannot land on a text page: the paste says so once,
// and the Ctrl+Z after it undoes the step before it.
TEST_F(Textseitentasten, ARefusedPasteSaysSoOnceAndTheNextUndoActs)
{
    ASSERT_TRUE(L()->add_Objekt(Rechteck_bei(10, 10, 20, 20), true));
    Testeditor(*s)->copy_Objekt();
    set_Meldungsbox(nullptr);
    std::vector<wxString> gezeigt;
    objtest::DialogHook hook([&](wxDialog* d) {
        auto* box = dynamic_cast<wxGenericMessageDialog*>(d);
        if (!box)
            return int(wxID_CANCEL);
        gezeigt.push_back(d->GetTitle() + ": " + box->GetMessage());
        w->CallAfter([d] {
            warte_bis([d] { return d->IsShownOnScreen(); });
            if (d->IsModal())
                d->EndModal(wxID_OK);
        });
        return int(wxID_NONE);  // shown as usual
    });
    klicke_Zeile(2);
    const int schritte = TL()->count_Undo();
    druecke({'v', wxMOD_CONTROL});
    pump_events(5);
    EXPECT_EQ(zeilen(), (V{"a", "b", "c"}));
    EXPECT_EQ(TL()->count_Undo(), schritte);
    druecke({'z', wxMOD_CONTROL});
    pump_events(5);
    EXPECT_EQ(zeilen(), (V{"a", "b"}));
    EXPECT_EQ(gezeigt, std::vector<wxString>{wxString::FromUTF8(
                           "HV-Vazarizi Message 3.006: Achtung, es konnten nicht alle Elemente auf dieser Seite "
                           "eingefügt werden!")});
}

}  // namespace

}  // namespace Hauptfenster_Textseitentasten_keytest
