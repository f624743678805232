#pragma once
// The style record of a web page's text (Geraetedateien/Webexport.h), taken
// from the text's object and its font.
#include "Geraetedateien/Webexport.h"

class Objekt;
class Text_attributes;

// The style of the text part of `objekt`, in its font (Webtext_Schrift),
// written into `stil`: the toolkit's strings are copied when moved, and every
// save takes the style of every text of every web page.
void setze_Webstil(Webstil& stil, const Objekt& objekt, const Text_attributes& text);
