#pragma once
// One line of an exported text page: a 160-byte record whose first 4 bytes
// give its type.
#include "Objekt/Exportsatz.h"

struct TextFoExportRecord : Festsatz<160>
{
};

// Position of a font number in the text-page font list: 23 gives 0, 24 gives
// 1, any other -1.
int text_page_font_position(uint32_t font_nr);
