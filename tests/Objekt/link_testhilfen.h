#pragma once
// Objects the page tests of several families build alike: a link area with a
// fixed target and a temporary group of given children.
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/LinkObj.h"
#include <initializer_list>

namespace linktest {

// A link area at (10, 10)-(60, 40).
class Testlink : public LinkObj
{
public:
    Testlink(int ziel, const wxString& name = "Link", int sondertype = 0)
    {
        x_l = y_o = 10;
        x_r = 60;
        y_u = 40;
        Bezeichnung = name;
        Ziel = ziel;
        Sondertype = sondertype;
    }
};

inline Gruppe_Obj* gruppe(std::initializer_list<Objekt*> kinder)
{
    auto* g = new Gruppe_Obj("G");
    g->set_IsTemp(4);
    for (Objekt* k : kinder)
        g->add_Child(k, true);
    return g;
}

}  // namespace linktest
