#pragma once
// One line of an exported text page: a 160-byte record whose first 4 bytes
// give its type (docs/textseiten-export.md). The classes a text page accepts
// fill their record through Objekt::fill_export_record
// (Objekt/TextFo_Exportsaetze.h).
#include "Geraetedateien/Exportsatz.h"

struct TextFoExportRecord : Festsatz<160>
{
    static constexpr uint32_t TEXT = 1, WERT = 2, LINK = 6, ABSTAND = 7, LINIE = 8;

    // A text field that keeps a 0 slot at its end: at most slots - 1
    // characters. (put_text16 fills every slot.)
    void put_text16_terminated(size_t at, const wxString& text, size_t slots) { put_text16(at, text, slots - 1); }
    // The head of the lines bound to a bus value (value line and buttons):
    // type, lock level, node, subindex, index.
    void put_bus_head(uint32_t typ, int Sperre, uint8_t knoten, int can_subindex, int can_index)
    {
        put_u32(0, typ);
        put_u32(4, static_cast<uint32_t>(Sperre));
        put_u8(8, knoten);
        put_u8(9, static_cast<uint8_t>(can_subindex));
        put_u16(10, static_cast<uint16_t>(can_index));
    }
};
