/*
 * Turns an m_typ number into the button type of a text-page record, with BUTTON for values outside
 * 3 to 6.
 */
#include "Objekt/TextFoExportRecord.h"

uint32_t text_page_button_type(int m_typ)
{
    switch (m_typ) {
    case 3:
    case 5: return TextFoExportRecord::BUTTON_UMSCHALT;
    case 4: return TextFoExportRecord::BUTTON_TASTER;
    case 6: return TextFoExportRecord::BUTTON_WERT;
    default: return TextFoExportRecord::BUTTON;
    }
}
