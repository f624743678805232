/*
 * Writes a text part as XML from a table that pairs each stored name with a member, such as
 * "colour" with back_colour; the list built on that table does the saving.
 */
#include "Objekt/Zustandstexte.h"
#include "Objekt/Feldliste.h"

namespace {
const Feld<Text_attributes> webeintrag_felder[] = {
    {"txt", &Text_attributes::Text},           {"font", &Text_attributes::font},
    {"align", &Text_attributes::align},        {"font_colour", &Text_attributes::font_colour},
    {"colour", &Text_attributes::back_colour}, {"invisible", &Text_attributes::invisible},
};
const Feldliste<Text_attributes> webeintrag_liste(webeintrag_felder);
}  // namespace

void save_xml_Webeintrag(XmlZiel element, const Text_attributes& text)
{
    webeintrag_liste.save_xml(element, text);
}
