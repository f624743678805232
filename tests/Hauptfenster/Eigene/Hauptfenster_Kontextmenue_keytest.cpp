// Keys after an object's context menu and its properties dialog, and keys while a text
// page's directory has the keyboard: real key presses (sent through the X server) undo
// on the page without a left click on it first.
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "Anzeigeseite/Menue.h"
#include "support/gui_helpers.h"
#include "seitentastentest.h"
#include "Anzeigeseite/Fenster/ObjVerzCtrl.h"
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "Anzeigeseite/Familien_Id.h"
#include "../../Objekt/dialog_hook.h"
#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/treectrl.h>

using namespace hvtest;

namespace Hauptfenster_Kontextmenue_keytest {

namespace {

class Seitentasten : public Seitentastentest
{
protected:
    // Shows the page, after the fixture's own.
    Anzeigeseite* zeige(Anzeigeseite* seite)
    {
        EXPECT_TRUE(seiten()->add_Seite(seite, false));
        projekt()->set_current_Seite_index(seiten()->count_Seiten() - 1);
        w->update_Ansicht();
        w->show_Tree();
        seite->redraw_all(false, false);
        pump_events();
        return seite;
    }
};

}  // namespace

// A right click leaves the keyboard where it was (here the object tree): after the
// menu's "Eigenschaften..." and OK, Ctrl+Z went there and not to the page.
TEST_F(Seitentasten, CtrlZUndoesTheDialogsChangeAfterTheObjectsContextMenu)
{
    Anzeigeseite* seite = zeige(new Lirvo_Seite(wxDefaultPosition, 0, projekt(), -1));
    ASSERT_TRUE(seite->get_aktuelle_Liste()->add_Objekt(Rechteck_bei(20, 20, 40, 40), true));
    seite->get_aktuelle_Liste()->select_Objekt(-1, false, true);
    ASSERT_TRUE(give_focus(w->teile().shown_Tree));

    // The right click on the object opens its menu; Escape closes it again (the menu
    // holds the keyboard meanwhile), and its "Eigenschaften..." runs as a click on it.
    w->CallAfter([this] { tasten.Char(WXK_ESCAPE); });
    wxWindow* fenster = hvtest::fenster_von(seite);
    wxMouseEvent rechts(wxEVT_RIGHT_DOWN);
    rechts.SetPosition(wxPoint(40, 40));
    rechts.SetEventObject(fenster);
    fenster->GetEventHandler()->ProcessEvent(rechts);
    pump_events();
    ASSERT_EQ(seite->get_aktuelle_Liste()->Auswahl, 0);
    hvtest::Testeditor editor(*seite);
    Menue& menue = editor->get_Kontextmenu();
    const int eigenschaften = menue.finde_id(wxString::FromUTF8("Eigenschaften..."));
    ASSERT_NE(eigenschaften, wxNOT_FOUND);

    objtest::DialogHook hook([&](wxDialog* d) {
        w->CallAfter([this, d] {
            warte_bis([d] { return d->IsShownOnScreen(); });
            mit_Schatten_OK(d);
        });
        return int(wxID_NONE);  // shown as usual
    });
    menue.waehle(eigenschaften);
    pump_events();
    Objektliste* liste = seite->get_aktuelle_Liste();
    ASSERT_EQ(static_cast<Rectangle_Obj*>(liste->first)->schatten, 1);

    druecke({'z', wxMOD_CONTROL});
    liste = seite->get_aktuelle_Liste();
    ASSERT_TRUE(liste->first);
    EXPECT_EQ(static_cast<Rectangle_Obj*>(liste->first)->schatten, 0);
}

// A text page keeps its keys in its directory; Ctrl+Z there (on its rows or its
// buttons) did nothing, as only the page window's keys reached the page.
TEST_F(Seitentasten, CtrlZUndoesOnATextPageWhileItsDirectoryHasTheKeyboard)
{
    ASSERT_TRUE(
        seiten()->create_Seite(familien::TEXTFO, 128, 64, false, *wxWHITE, projekt()->get_GlobaleEinstellungen()));
    Anzeigeseite* seite = nullptr;
    for (int i = 0; i < seiten()->count_Seiten(); ++i)
        if (seiten()->get_Seite(i)->get_Seitentyp() == familien::TEXTFO)
            seite = seiten()->get_Seite(i);
    ASSERT_TRUE(seite);
    projekt()->set_current_Seite_index(seiten()->count_Seiten() - 1);
    ASSERT_EQ(w->get_aktuelle_Seite(), seite);
    w->update_Ansicht();
    pump_events();
    wxWindow* verzeichnis = dynamic_cast<ObjVerzCtrl*>(hvtest::Testeditor(*seite)->get_ObjVerz_Fenster());
    ASSERT_TRUE(verzeichnis && verzeichnis->IsShownOnScreen());
    // Its delete button, which is on while a row is selected (a button that is off
    // hands the keyboard to the rows).
    wxWindow* knopf = dynamic_cast<wxButton*>(verzeichnis->FindWindow(wxID_DELETE));
    wxWindow* zeilen = nullptr;
    for (wxWindow* k : verzeichnis->GetChildren())
        if (dynamic_cast<wxDataViewCtrl*>(k))
            zeilen = k;
    ASSERT_TRUE(knopf && zeilen);
    const struct
    {
        const char* name;
        wxWindow* fokus;
    } faelle[] = {{"the delete button", knopf}, {"the rows", zeilen}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Objektliste* liste = seite->get_aktuelle_Liste();
        auto* zeile = new Text_Obj_TextFo();
        zeile->Text = "Vorlauf";
        ASSERT_TRUE(liste->add_Objekt(zeile, true));
        liste = seite->get_aktuelle_Liste();
        const int objekte = liste->count_Objekte();
        ASSERT_TRUE(give_focus(f.fokus));
        druecke({'z', wxMOD_CONTROL});
        EXPECT_EQ(seite->get_aktuelle_Liste()->count_Objekte(), objekte - 1);
    }
}

}  // namespace Hauptfenster_Kontextmenue_keytest
