// The export records of the text-page lines bound to a bus value and of the
// spacer and line (the text line and the link line fill theirs beside their
// other operations). docs/textseiten-export.md lists the fields.
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Familien/TextFo/Spacer_Obj_TextFo.h"
#include "Familien/TextFo/TextFo_Satzhilfen.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"

namespace {

// A font field of one byte keeps -1 as 0xFF.
uint8_t font_byte(uint32_t font_nr)
{
    return static_cast<uint8_t>(text_page_font_position(font_nr));
}

// Spacer and line: the type and their height in pixels.
TextFoExportRecord height_record(uint32_t typ, int32_t ySize)
{
    TextFoExportRecord r;
    r.put_u32(0, typ);
    r.put_u8(4, static_cast<uint8_t>(ySize));
    return r;
}

}  // namespace

void Value_Obj_TextFo::fill_export_record(std::vector<TextFoExportRecord>& records,
                                          GlobaleEinstellungen* einstellungen)
{
    // The value line's own Text is only its sample in the designer.
    TextFoExportRecord r;
    r.put_bus_head(TextFoExportRecord::WERT, Sperre, text_page_node(einstellungen, can_knoten), can_subindex,
                   can_index);
    r.put_i32(12, text_page_font_position(get_pixel_font()));
    r.put_u32(16, align);
    r.put_text16_terminated(20, VorText, 16);
    r.put_text16_terminated(52, NachText, 16);
    r.put_u8(84, static_cast<uint8_t>(show_unit));
    r.put_u8(85, static_cast<uint8_t>(numb_comma));
    r.put_u8(86, Sondertype == 100 ? 1 : 0);
    records.push_back(r);
}

void Button_Obj_TextFo::fill_export_record(std::vector<TextFoExportRecord>& records,
                                           GlobaleEinstellungen* einstellungen)
{
    TextFoExportRecord r;
    r.put_bus_head(static_cast<uint32_t>(get_record_typ()), Sperre, text_page_node(einstellungen, can_knoten),
                   can_subindex, can_index);
    r.put_u8(12, font_byte(get_pixel_font()));
    r.put_u8(13, font_byte(static_cast<uint32_t>(font_aktiv)));
    r.put_u8(14, static_cast<uint8_t>(align));
    r.put_u8(15, static_cast<uint8_t>(align_aktiv));
    r.put_text16_terminated(16, Text, 34);
    r.put_text16_terminated(84, Text2, 34);
    r.put_u8(152, static_cast<uint8_t>(auto_text));
    records.push_back(r);
}

void Spacer_Obj_TextFo::fill_export_record(std::vector<TextFoExportRecord>& records, GlobaleEinstellungen*)
{
    records.push_back(height_record(TextFoExportRecord::ABSTAND, ySize));
}

void Line_Obj_TextFo::fill_export_record(std::vector<TextFoExportRecord>& records, GlobaleEinstellungen*)
{
    records.push_back(height_record(TextFoExportRecord::LINIE, ySize));
}
