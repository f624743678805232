#pragma once
// The fixture of the key tests on a page: the main window with a project of one
// page "A", the window the application's key filter passes keys to, and real keys
// pressed through the X server.
#include "hauptfenster_testhilfen.h"
#include "tastentest_hilfen.h"
#include "LirvoApp.h"
#include <wx/uiaction.h>

namespace hvtest {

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
