// A value typed into a row of a property grid is what OK takes, in every
// dialog built on the grid rows: the dialogs are opened as the editor opens
// them, the value goes into the row's open editor as typing puts it there,
// and OK is clicked without Return. The grid commits on its own only at an
// idle time after the keyboard has left it, which a quick click on OK does not
// leave; so the row must hold the typed value once OK's click has been handled.
#include <gtest/gtest.h>
#include "Dialoge/Mypm_prop.h"
#include "Dialoge/WertProperty.h"
#include "Dialoge/mypr_prop.h"
#include "Dialoge/myrechteck_prop.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Fenster/Objektdialoge.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/PM_Obj.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include "../Hauptfenster/Eigene/tastentest_hilfen.h"
#include "../Objekt/dialog_hook.h"
#include "../Objekt/objekt_testhilfen.h"
#include <wx/button.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <functional>
#include <memory>

namespace Zeileneingabe_guitest {

namespace {

struct Fall
{
    const char* name;
    std::function<Objekt*()> mache;
    // Opens the object's dialog as the page does.
    std::function<void(Objekt&, Objektliste*)> oeffne;
    std::function<wxPGProperty*(wxDialog&)> zeile;
    const char* getippt;
    // The object holds what was typed.
    std::function<bool(Objekt&)> uebernommen;
};

void Eigenschaften(Objekt& o, Objektliste* liste)
{
    bearbeite_Eigenschaften(o, liste);
}

template <class D>
D& als(wxDialog& d)
{
    return dynamic_cast<D&>(d);
}

Rectangle_Obj* rechteck(int rundung)
{
    auto* r = new Rectangle_Obj();
    r->rundung = rundung;
    r->shown_x_r = r->x_r;  // as drawn, which the position dialog reads
    return r;
}

Circle_Obj* kreis()
{
    auto* c = new Circle_Obj();
    c->rahmen = 1;
    return c;
}

std::vector<Fall> alle_Faelle()
{
    return {
        {"Dimensionen X", [] { return rechteck(0); },
         [](Objekt& o, Objektliste* l) { bearbeite_Position(o, 480, 272, l); },
         [](wxDialog& d) { return als<mypr_prop>(d).prop_x; }, "77", [](Objekt& o) { return o.x_l == 77; }},
        {"Kreis Rahmendicke", kreis, Eigenschaften, [](wxDialog& d) { return als<myrechteck_prop>(d).prop_dicke; },
         "7", [](Objekt& o) { return dynamic_cast<Circle_Obj&>(o).dicke == 7; }},
        {"Kreis Deckkraft", kreis, Eigenschaften, [](wxDialog& d) { return als<myrechteck_prop>(d).prop_deckkraft; },
         "50", [](Objekt& o) { return dynamic_cast<Circle_Obj&>(o).deckkraft == 50; }},
        {"Rechteck Radius", [] { return rechteck(1); }, Eigenschaften,
         [](wxDialog& d) { return als<myrechteck_prop>(d).prop_radius; }, "9",
         [](Objekt& o) { return dynamic_cast<Rectangle_Obj&>(o).radius == 9; }},
        // A dialog that ends itself on OK.
        {"Wertaenderung Wert", [] { return new PM_Obj(); }, Eigenschaften,
         [](wxDialog& d) { return als<Mypm_prop>(d).prop_Value; }, "12.5",
         [](Objekt& o) { return dynamic_cast<PM_Obj&>(o).Value == "12.5"; }},
    };
}

}  // namespace

TEST(Zeileneingabe, OkTakesWhatIsTypedIntoTheOpenRowAndNothingWithoutAnEdit)
{
    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.write("cfg/user.ini", ""), tmp.file("cfg/system.ini"));
    for (const Fall& f : alle_Faelle()) {
        for (const char* getippt : {f.getippt, static_cast<const char*>(nullptr)}) {
            SCOPED_TRACE(std::string(f.name) + (getippt ? " typed" : " untouched"));
            std::unique_ptr<Objekt> o(f.mache());
            objtest::Testseite seite;
            seite.aktuell->set_first(o.get());
            const std::string vorher = objtest::xml_zeilen(*o);
            bool zu_nach_OK = false;
            wxString zeile_nach_OK;
            objtest::DialogHook hook([&](wxDialog* d) {
                wxTheApp->CallAfter([&, d] {
                    ASSERT_TRUE(hvtest::warte_bis([&] { return d->IsShownOnScreen(); }));
                    wxPGProperty* p = f.zeile(*d);
                    ASSERT_TRUE(p && p->IsEnabled());
                    wxPropertyGrid* grid = p->GetGrid();
                    grid->SelectProperty(p, true);
                    auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetEditorControl());
                    ASSERT_TRUE(editor);
                    if (getippt)
                        editor->SetValue(getippt);  // as the keys put it there
                    auto* ok = dynamic_cast<wxButton*>(d->FindWindow(wxID_OK));
                    ASSERT_TRUE(ok);
                    wxCommandEvent klick(wxEVT_BUTTON, wxID_OK);
                    klick.SetEventObject(ok);
                    ok->ProcessWindowEvent(klick);
                    zu_nach_OK = !d->IsModal();
                    zeile_nach_OK = p->GetValueAsString(wxPG_FULL_VALUE);
                    if (d->IsModal())
                        d->EndModal(wxID_CANCEL);
                });
                return int(wxID_NONE);
            });
            f.oeffne(*o, seite.aktuell);
            seite.aktuell->set_first(nullptr);
            EXPECT_EQ(hook.calls, 1);
            EXPECT_TRUE(zu_nach_OK);
            if (getippt) {
                EXPECT_EQ(zeile_nach_OK, wxString(getippt));
                EXPECT_TRUE(f.uebernommen(*o));
                EXPECT_EQ(seite.aktuell->count_Undo(), 1);
            } else {
                EXPECT_EQ(objtest::xml_zeilen(*o), vorher);
                EXPECT_EQ(seite.aktuell->count_Undo(), 0);
            }
        }
    }
    Registry::set_file_paths("", "");
}

}  // namespace Zeileneingabe_guitest
