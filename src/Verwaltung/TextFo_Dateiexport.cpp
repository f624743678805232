// The text-page family's exporter: the text pages of the run into the device
// file in "tfo", put in place with its folder or not at all.
#include "Anzeigeseite/TextFo_Seitendatei.h"
#include "Verwaltung/GlobaleEinstellungen.h"

uint8_t text_page_node(const GlobaleEinstellungen* einstellungen, int can_knoten)
{
    if (!einstellungen)
        return static_cast<uint8_t>(can_knoten);
    return export_node(can_knoten, einstellungen->use_lokal_host, einstellungen->lokal_host_knoten);
}
