// Real key presses (sent through the X server) on a text page whose directory has
// the keyboard after a click on the page, and after drops on a touch page: one
// command per key press, a refused paste said once, the keys still with the page
// after a directory button went off, and after a drop that merges into an object.
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "support/gui_helpers.h"
#include "seitentastentest.h"
#include "Anzeigeseite/Familien_Id.h"
#include "Anzeigeseite/Fenster/AnzeigeseiteDropTarget.h"
#include "Anzeigeseite/Fenster/ObjVerzCtrl.h"
#include "Basis/Meldungsbox.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "../../Objekt/dialog_hook.h"
#include "../../Trees/zieh_testhilfen.h"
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
    // A click on one of the directory's buttons as the toolkit gives it: the
    // button takes the keyboard at the press, then runs its command. (The real
    // pointer is not used: on the X server the window tests share, a click that
    // follows a window's first layout was now and then lost.)
    void klicke_Knopf(wxWindowID id)
    {
        wxWindow* knopf = verz->FindWindow(id);
        ASSERT_TRUE(knopf && knopf->IsEnabled());
        ASSERT_TRUE(give_focus(knopf));
        const int schritte = TL()->count_Undo();
        wxCommandEvent klick(wxEVT_BUTTON, id);
        klick.SetEventObject(knopf);
        knopf->GetEventHandler()->ProcessEvent(klick);
        ASSERT_GT(TL()->count_Undo(), schritte) << "the click did nothing";
        // The buttons follow the rows at the idle moments after the click.
        ASSERT_TRUE(warte_bis([&] { return !knopf->IsEnabled(); })) << "the button stayed on";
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

// The button that moved the row to the end (or the start), or deleted the last row,
// goes off under the pointer; the keys that follow still reach the page.
TEST_F(Textseitentasten, TheKeysStayWithThePageWhenTheClickedButtonGoesOff)
{
    const struct
    {
        const char* name;
        int zeile;
        wxWindowID knopf;
        V danach;
    } faelle[] = {{"down to the end", 1, wxID_DOWN, {"a", "c", "b"}},
                  {"up to the start", 1, wxID_UP, {"b", "a", "c"}},
                  {"the last row deleted", 2, wxID_DELETE, {"a", "b"}}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        klicke_Zeile(f.zeile);
        klicke_Knopf(f.knopf);
        EXPECT_EQ(zeilen(), f.danach);
        druecke({'z', wxMOD_CONTROL});
        EXPECT_EQ(zeilen(), (V{"a", "b", "c"}));
    }
}

using Dropziele = Seitentastentest;

// A touch page with one bus value at (20, 20), shown, and the object tree holding
// the keyboard as at the start of a drag from it: a tree value dropped beside the
// value or onto it (merged into it), then Ctrl+Z.
TEST_F(Dropziele, AMergeDropGivesThePageTheKeysAsAPlacingDropDoes)
{
    Anzeigeseite* seite = new Lirvo_Seite(wxDefaultPosition, 0, projekt(), -1);
    ASSERT_TRUE(seiten()->add_Seite(seite, false));
    auto* wert = new CAN_Obj();
    wert->x_l = 20;
    wert->y_o = 20;
    ASSERT_TRUE(seite->get_aktuelle_Liste()->add_Objekt(wert, true));
    seite->get_aktuelle_Liste()->select_Objekt(-1, false, true);
    projekt()->set_current_Seite_index(seiten()->count_Seiten() - 1);
    w->update_Ansicht();
    w->show_Tree();
    seite->redraw_all(false, false);
    pump_events();
    auto* ziel = dynamic_cast<AnzeigeseiteDropTarget*>(fenster_von(seite)->GetDropTarget());
    ASSERT_TRUE(ziel);
    const int knoten = wert->can_knoten;
    const double z = seite->get_Zoom();
    const struct
    {
        const char* name;
        wxPoint wo;
        int objekte;  // after the drop
    } faelle[] = {{"placing", wxPoint(int(200 * z), int(200 * z)), 2},
                  {"merging", wxPoint(int((wert->x_l + wert->x_r) / 2 * z), int((wert->y_o + wert->y_u) / 2 * z)), 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        CAN_Obj prototyp(7, 0x2000, 1, "Vorlauf", 0, 140, 0, "VL", 0, 0, 0);
        ASSERT_TRUE(give_focus(w->teile().shown_Tree));
        const int schritte = seite->get_aktuelle_Liste()->count_Undo();
        // Over the page (which marks what it would merge into), then released.
        Seitendrop::dragged_Objekt = &prototyp;
        ziel->OnEnter(f.wo.x, f.wo.y, wxDragCopy);
        baumtest::lasse_fallen(*ziel, &prototyp, f.wo.x, f.wo.y);
        Seitendrop::dragged_Objekt = nullptr;
        pump_events();
        ASSERT_EQ(seite->get_aktuelle_Liste()->count_Objekte(), f.objekte);
        ASSERT_EQ(seite->get_aktuelle_Liste()->count_Undo(), schritte + 1);
        EXPECT_EQ(wxWindow::FindFocus(), fenster_von(seite));
        druecke({'z', wxMOD_CONTROL});
        Objektliste* liste = seite->get_aktuelle_Liste();
        EXPECT_EQ(liste->count_Objekte(), 1);
        EXPECT_EQ(liste->count_Undo(), schritte);
        ASSERT_TRUE(liste->first);
        EXPECT_EQ(dynamic_cast<CAN_Obj*>(liste->first)->can_knoten, knoten) << "the drop was not undone";
    }
}

}  // namespace

}  // namespace Hauptfenster_Textseitentasten_keytest
