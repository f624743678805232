#pragma once
#include "Familien/Pontor/Zugang.h"
// The property dialogs of the interface-device texts, values, buttons and
// links, each registered for its classes as the editor's dialog
// (Objekt/Eigenschaftsdialog.h): filled from the object, read back after OK
// through the undo-aware setters (one undo step before the first real change,
// none without one). Texts and values also remember the confirmed style for
// the next dropped objects.
#include <cstdint>

class Objekt;
class Aenderung;
class Objektliste;
class Text_attributes;
class MyPontor_Obj_prop;
class Pontor_Obj;
class Button_Obj_Pontor;

// `einheit` is the flag the box "Einheit automatisch anzeigen" edits (the
// text object's own flag, the value object's bus flag). Returns whether the
// dialog ended with OK.
bool bearbeite_Pontor_Text(Pontor_Obj& objekt, int32_t& einheit, Objektliste* liste);
bool bearbeite_Pontor_Button(Button_Obj_Pontor& knopf, Objektliste* liste);

// The web-text rows of the interface-device dialog, filled and read as the
// shared web text's dialog does.
void fuelle_Webtext_Dialog(MyPontor_Obj_prop& dlg, const Objekt& objekt, const Text_attributes& text);
void uebernimm_Webtext_Dialog(const MyPontor_Obj_prop& dlg, Aenderung& aenderung, Text_attributes& text);
// The format rows alone (font, font colour, alignment, background,
// transparency), for the interface-device links, whose text rows differ.
void fuelle_Webtext_Format(MyPontor_Obj_prop& dlg, const Text_attributes& text);
void uebernimm_Webtext_Format(const MyPontor_Obj_prop& dlg, Aenderung& aenderung, Text_attributes& text);
