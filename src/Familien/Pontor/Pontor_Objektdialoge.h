#pragma once
#include "Familien/Pontor/Zugang.h"
// The property dialogs of the interface-device texts, values and buttons:
// filled from the object, read back after OK through the undo-aware setters
// (one undo step before the first real change, none without one). Texts and
// values also remember the confirmed style for the next dropped objects.
#include <cstdint>

class Objektliste;
class Pontor_Obj;
class Button_Obj_Pontor;

// `einheit` is the flag the box "Einheit automatisch anzeigen" edits (the
// text object's own flag, the value object's bus flag). Returns whether the
// dialog ended with OK.
bool bearbeite_Pontor_Text(Pontor_Obj& objekt, int32_t& einheit, Objektliste* liste);
bool bearbeite_Pontor_Button(Button_Obj_Pontor& knopf, Objektliste* liste);
