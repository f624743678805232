#pragma once
// The fixture of the controller page tests, with and without a window: a
// project in the temporary folder, its pages, and a link object with a fixed target.
#include "Familien/Morsk/Morsk_Seite.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "Objekt/link_testhilfen.h"
#include <wx/filename.h>
#include <memory>

namespace morskseitentest {

using linktest::Testlink;

using linktest::gruppe;

class MorskSeite : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        bereite_Demoprojekt();
        p = Demoprojekt();
    }
    void TearDown() override
    {
        p.reset();
        ProjektTest::TearDown();
    }
    Morsk_Seite* neue_Seite(const wxString& name = wxString())
    {
        Seitenverwaltung* sv = p->get_Seitenverwaltung();
        EXPECT_TRUE(sv->create_Seite(3, 430, 242, true, *wxWHITE, p->get_GlobaleEinstellungen()));
        auto* s = dynamic_cast<Morsk_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
        if (s && !name.empty())
            s->set_Name(name);
        return s;
    }
    static void add(Anzeigeseite* s, Objekt* o) { ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(o, false)); }
    std::unique_ptr<Projekt> p;
};

}  // namespace morskseitentest
