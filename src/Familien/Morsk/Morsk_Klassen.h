#pragma once
#include "Familien/Morsk/Zugang.h"
// The run-time class tests of a controller page and what its own rules make of
// the objects the conversion table has no converter for, kept in one place so
// that the page's rules, its drawing and its format transfer agree on what an
// object is.
#include "Anzeigeseite/Seitendrop.h"

class Objekt;

namespace morsk {

// The controller text (CAN_Qztech_Text) with its subclasses.
bool ist_Text(const Objekt* o);
// The controller bus value (CAN_Qztech_Obj).
bool ist_Wert(const Objekt* o);
// The controller button (Button_Obj_Morsk).
bool ist_Button(const Objekt* o);
// A link area (LinkObj).
bool ist_Link(const Objekt* o);
// An object the page counts against its 64: link areas and bus objects.
bool zaehlt(const Objekt* o);

// A controller text of a template group dropped on a page: named with the
// translated "Text" unless it is a value or a button, its text (and a
// button's second text) translated. False, nothing changed, for any other
// object.
bool uebersetze_Vorlagentext(Objekt* o);

// What the page's own rules make of an object the conversion table has no
// converter for (Objekt/Objektkonvertierung.h): the object itself, a new
// object that replaces it (the caller deletes the old one), or null when the
// page refuses it. Groups are not handled here.
Objekt* umwandeln(Objekt* o);

}  // namespace morsk

// How drops from the controller tree land on a controller page.
Dropregeln Morsk_Dropregeln();
