#pragma once
// The object converters: what a page of one family makes of an object of
// another family's class, one converter per source class and target family.
// The converters live above the objects and the pages (Verwaltung/Konvertierung)
// and register themselves there with a static Objektkonverter_Eintrag; a page's
// check asks the table for the object's own class before it applies its own
// rules, so that no object class has to know another family's classes.
#include <typeindex>
#include <typeinfo>

class Objekt;

// A new object of the target family made from `quelle` (the caller owns it);
// null when the family refuses this object (its special type, its mode).
using Objektkonverter = Objekt* (*)(const Objekt& quelle);

// The converter of one typed function, for the registration:
// Objektkonverter_Eintrag(typeid(Quelle), familie, als_Objektkonverter<Quelle, funktion>).
template <class Quelle, Objekt* (*Funktion)(const Quelle&)>
Objekt* als_Objektkonverter(const Objekt& quelle)
{
    return Funktion(dynamic_cast<const Quelle&>(quelle));
}

// Registers the converter of exactly the class `quelle` (not its subclasses)
// into the family while it lives.
class Objektkonverter_Eintrag
{
public:
    Objektkonverter_Eintrag(const std::type_info& quelle, int zielfamilie, Objektkonverter konverter);
    ~Objektkonverter_Eintrag();
    Objektkonverter_Eintrag(const Objektkonverter_Eintrag&) = delete;
    Objektkonverter_Eintrag& operator=(const Objektkonverter_Eintrag&) = delete;

private:
    std::type_index quelle;
    int zielfamilie;
};

// The converter registered for the object's own class and the family; null when
// there is none (the page's own rules decide then).
Objektkonverter finde_Objektkonverter(const Objekt& o, int zielfamilie);
