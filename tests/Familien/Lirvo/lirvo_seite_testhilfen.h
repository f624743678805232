#pragma once
// The fixture of the touch page tests, with and without a window: a project
// in the temporary folder, its pages, and link objects with fixed targets.
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "DalvinDatDatei/Bytes.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "Objekt/link_testhilfen.h"
#include "support/gui_helpers.h"
#include <wx/filename.h>
#include <functional>
#include <memory>
#include <vector>

namespace lirvoseitentest {

using linktest::Testlink;

// A value-dependent link with several targets.
class Testziele : public Objekt, public Linkziele
{
public:
    std::vector<int32_t> ziele;
    explicit Testziele(std::vector<int32_t> z) : ziele(std::move(z)) {}
    void fuer_alle_Ziele(const std::function<void(int32_t&)>& f) override
    {
        for (int32_t& z : ziele)
            f(z);
    }
    Objekt* clone() override { return new Testziele(*this); }
};

using linktest::gruppe;

class LirvoSeite : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        bereite_Demoprojekt();
    }
    std::unique_ptr<Projekt> projekt()
    {
        return Demoprojekt();
    }
    Lirvo_Seite* neue_Seite(Projekt* p, const wxString& name)
    {
        Seitenverwaltung* sv = p->get_Seitenverwaltung();
        EXPECT_TRUE(sv->create_Seite(0, 1024, 768, false, *wxWHITE, nullptr));
        auto* s = dynamic_cast<Lirvo_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
        s->set_Name(name);
        return s;
    }
    static void add(Anzeigeseite* s, Objekt* o) { ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(o, false)); }
    // Puts an object at the end of the list as a loaded page holds it, past the page's admission.
    static void anhaengen(Anzeigeseite* s, Objekt* o)
    {
        Objektliste* l = s->get_aktuelle_Liste();
        if (!l->first) {
            l->first = o;
            return;
        }
        Objekt* letztes = l->first;
        while (letztes->next)
            letztes = letztes->next;
        letztes->next = o;
    }
    std::string lies(const wxString& name) { return hvtest::read_file(tmp.file("p/" + name)); }
};

inline uint16_t u16(const std::string& d, size_t o)
{
    return le::u16(reinterpret_cast<const uint8_t*>(d.data()) + o);
}

}  // namespace lirvoseitentest
