#pragma once
// The value part in the text and value dialog of the controller and text
// pages (MyMorsk_canobj_prop): texts, bus address, unit and decimals.

class MyMorsk_canobj_prop;
class Aenderung;
class Text_attributes;
class CAN_attributes;

// The value rows of the text and value dialog, shared by the value objects
// of the controller and text pages: texts, bus address, unit and decimals,
// filled from the object and read back with its undoable setters.
void fuelle_Wertfelder(MyMorsk_canobj_prop& dlg, const Text_attributes& text, const CAN_attributes& werte);
void uebernimm_Wertfelder(Aenderung& aenderung, const MyMorsk_canobj_prop& dlg, Text_attributes& text,
                          CAN_attributes& werte);
