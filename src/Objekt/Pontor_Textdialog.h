#pragma once
// The property dialog of the interface-device texts and values: filled from
// the object, read back after OK through the undo-aware setters (one undo
// step before the first real change, none without one), and the confirmed
// style remembered for the next objects dropped on an interface-device page.
#include <wx/string.h>
#include <cstdint>

class Objekt;
class Objektliste;
class Text_attributes;

// `einheit` is the flag the box "Einheit automatisch anzeigen" edits (the
// text object's own flag, the value object's bus flag); `syntax` the device
// code, whose seventh character "d" or "a" hides that box. Returns whether
// the dialog ended with OK.
bool bearbeite_Pontor_Text(Objekt& objekt, Text_attributes& text, int32_t& einheit,
                           const wxString& syntax, Objektliste* liste);

// Writes the style of the four keys "Pontor_Font", "Pontor_Font_Colour",
// "Pontor_Back_Colour" and "Pontor_transp" for lock level 10, the same keys
// ending in "_locked" for every other level.
void merke_Pontor_Stil(const Text_attributes& text, int32_t sperre);
