#pragma once
// The style record of a web page's text (Geraetedateien/Webexport.h), taken
// from the text's object and its font.
#include "Geraetedateien/Webexport.h"

class Objekt;
class Text_attributes;

// The style of the text part of `objekt`, in its font (Webtext_Schrift).
Webstil Webstil_von(const Objekt& objekt, const Text_attributes& text);
