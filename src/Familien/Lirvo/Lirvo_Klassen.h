#pragma once
#include "Familien/Lirvo/Zugang.h"
// The run-time class tests of a touch page (a class test includes the classes
// derived from it) and the reading of touch objects into the records of the
// page file. Kept in one place, so that the page's rules, its drawing and its
// export agree on what an object is.
#include "Anzeigeseite/Seitendrop.h"
#include "Geraetedateien/Touchseitendatei.h"

class Objekt;

namespace lirvo {

// The touch text (CAN_Text), also a bus value or a button.
bool ist_Text(const Objekt* o);
// The touch bus value (CAN_Obj); a button is none.
bool ist_Wert(const Objekt* o);
// The touch button (Button_Obj_Lirvo).
bool ist_Button(const Objekt* o);
// A link area (LinkObj); value-dependent links are none.
bool ist_Link(const Objekt* o);
// A polyline (Linie_Obj).
bool ist_Linie(const Objekt* o);
// An interface-device text (Pontor_Obj) with its subclasses.
bool ist_Pontor_Text(const Objekt* o);

// The value-dependent picture (Toggle_Img_Obj).
bool ist_Wertbild(const Objekt* o);

// A touch text placed on a page: a tree's designation text (marker 1) becomes
// an ordinary text in pixel font 0, and a bus value loses special type 100.
void auf_Seite_setzen(Objekt* o);
// Format transfer of lines and touch buttons through their own settings keys.
void save_Format(Objekt* o);
void apply_Format(Objekt* o);

// The text part of a touch text; false for any other object.
bool lese_Text(const Objekt* o, touchdatei::Touchtext& t);
bool lese_Wert(const Objekt* o, touchdatei::Touchwert& w);
bool lese_Button(const Objekt* o, touchdatei::Touchbutton& b);

}  // namespace lirvo

// How drops from the touch tree land on a touch-display page: buttons, values and
// texts of the touch family, the up/down pair and the message indicator.
Dropregeln Lirvo_Dropregeln();
