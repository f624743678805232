#pragma once
// The fixture of the key tests on a page: the main window with a project of one
// page "A", the window the application's key filter passes keys to, and real keys
// pressed through the X server.
#include "hauptfenster_testhilfen.h"
#include "tastentest_hilfen.h"
#include "LirvoApp.h"
#include "Objekt/Geometrie_Obj.h"
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/uiaction.h>

namespace hvtest {

// A rectangle at x, y of the given size, with its drawn extent, where a click hits it.
inline Rectangle_Obj* Rechteck_bei(int x, int y, int breite, int hoehe)
{
    auto* r = new Rectangle_Obj();
    r->x_l = r->shown_x_l = x;
    r->x_r = r->shown_x_r = x + breite;
    r->y_o = y;
    r->y_u = y + hoehe;
    return r;
}

// In a shape's properties dialog: ticks "Schatten anzeigen" and presses OK.
inline void mit_Schatten_OK(wxDialog* dialog)
{
    auto* schatten = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByLabel("Schatten anzeigen", dialog));
    ASSERT_TRUE(schatten);
    schatten->SetValue(true);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog);
    dialog->GetEventHandler()->ProcessEvent(ok);
}

class Seitentastentest : public HauptfensterTest
{
protected:
    Listenseite* s = nullptr;
    Tastenprotokoll protokoll;
    wxUIActionSimulator tasten;

    void SetUp() override
    {
        HauptfensterTest::SetUp();
        pHauptfenster = w;
        projekt_mit({"A"});
        s = seite(0);
    }
    void TearDown() override
    {
        pHauptfenster = nullptr;
        HauptfensterTest::TearDown();
    }
    Objektliste* L() { return s->get_aktuelle_Liste(); }
    void druecke(const Taste& t) { druecke_Taste(w, protokoll, tasten, t); }
};

}  // namespace hvtest
