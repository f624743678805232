#pragma once
// A flat chain behind a plain head object, as the web exports copy a page;
// the chain owns its objects.
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include <initializer_list>

namespace hvtest {

struct Kette
{
    Objekt* kopf = new Objekt();
    Objekt* ende = kopf;
    Kette(std::initializer_list<Objekt*> objekte)
    {
        for (Objekt* o : objekte) {
            ende->set_next(o);
            ende = o;
        }
    }
    ~Kette() { Objektliste::delete_Objekte(kopf); }
    Kette(const Kette&) = delete;
    Kette& operator=(const Kette&) = delete;
};

}  // namespace hvtest
