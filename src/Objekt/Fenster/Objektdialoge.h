#pragma once
// The property dialogs of the shared page objects (shapes, line, link area,
// value-change button) and the dimensions dialog every object with a
// position mode offers. Each fills its dialog from the object, shows it and
// hands the values of an OK back to the object's undoable setters: one undo
// step at most, none when nothing changed. The classes' dialogs are
// registered for bearbeite_Eigenschaften; the rows below serve the
// families' dialogs too.
class Objekt;
class Aenderung;
class Objektliste;
class Text_attributes;
class Webtext_prop_mein;

// The dimensions dialog on a page of the size given (the largest size it
// allows). Nothing for an object without a position mode.
void bearbeite_Position(Objekt& objekt, int seite_breite, int seite_hoehe, Objektliste* liste);

// The web texts' shared rows: filled from the text part (the font only when
// the description makes one), and taken back each through the undo-aware
// setters in the order prefix, text, suffix, font colour, alignment,
// transparency, background, font (one snapshot before the first change).
void fuelle_Webtext_Dialog(Webtext_prop_mein& dlg, const Objekt& objekt, const Text_attributes& text);
void uebernimm_Webtext_Dialog(const Webtext_prop_mein& dlg, Aenderung& aenderung, Text_attributes& text);
