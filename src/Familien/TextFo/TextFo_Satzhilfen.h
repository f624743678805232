#pragma once
#include "Familien/TextFo/Zugang.h"
// What the classes a text page accepts fill their export record
// (Geraetedateien/TextFoExportRecord.h) with beside their own fields.
#include "Geraetedateien/TextFoExportRecord.h"

class GlobaleEinstellungen;

// Position of a font number in the text-page font list: 23 gives 0, 24 gives
// 1, any other -1.
int text_page_font_position(uint32_t font_nr);

// The node a text-page record carries for the project's settings (the local
// host's node becomes 0; without settings the node as it is). Defined with
// the project settings.
uint8_t text_page_node(const GlobaleEinstellungen* einstellungen, int can_knoten);
