#pragma once
#include "Familien/Pontor/Zugang.h"
// The property dialogs of the interface-device texts, values, buttons and
// links, registered for their classes as the editor's dialogs
// (Objekt/Eigenschaftsdialog.h): the text dialog once for the texts, values
// and links, the button dialog for the buttons; filled from the object, the
// controls of stored fields through their property names, read back after OK
// through the undo-aware setters (one undo step before the first real change,
// none without one). Texts and values also remember the confirmed style for
// the next dropped objects.
class Objekt;
class Aenderung;
class Objektliste;
class Text_attributes;
class MyPontor_Obj_prop;

// The web-text rows of the interface-device dialog, filled and read as the
// shared web text's dialog does.
void fuelle_Webtext_Dialog(MyPontor_Obj_prop& dlg, const Objekt& objekt, const Text_attributes& text);
void uebernimm_Webtext_Dialog(const MyPontor_Obj_prop& dlg, Aenderung& aenderung, Text_attributes& text);
// The format rows alone (font, font colour, alignment, background,
// transparency), for the interface-device links, whose text rows differ.
void fuelle_Webtext_Format(MyPontor_Obj_prop& dlg, const Text_attributes& text);
void uebernimm_Webtext_Format(const MyPontor_Obj_prop& dlg, Aenderung& aenderung, Text_attributes& text);
