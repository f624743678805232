#pragma once
#include <wx/string.h>
#include <cstddef>
#include <cstdint>
#include <vector>

// One parameter or value of a controller function. TYP: bits 0-2 the width code
// (1, 2 or 4 bytes; 0 for a live value without storage), bit 3 unsigned; higher
// bits are carried along unread.
class FKT_Parameter
{
public:
    FKT_Parameter(uint32_t id, const wxString& name, const wxString& text, uint32_t typ);
    FKT_Parameter(const FKT_Parameter&) = default;
    FKT_Parameter& operator=(const FKT_Parameter&) = default;
    ~FKT_Parameter() = default;

    // Width in bytes: 1, 2 or 4; another width code asserts and gives 0.
    int get_size_by_TYP() const;
    // The read type of DatEeprom::GetEepromData: 0/1, 2/3 or 4/5 (bit 3 set:
    // unsigned); another width code asserts and gives 0.
    int get_datatyp_by_TYP() const;

    wxString text;
    wxString name;
    bool wert_parameter;   // settable; cleared for read-only values
    bool zweites_flag;     // carried by copies, read by nothing
    bool aktiv;            // only active records become tree items
    uint32_t id;           // the bus object index
    uint32_t TYP;
    wxString zusatztext;   // enters the designation when not empty
};

// Owning array of FKT_Parameter records in insertion order.
class FKT_ParameterArray
{
public:
    FKT_ParameterArray() = default;
    FKT_ParameterArray(const FKT_ParameterArray&) = delete;
    FKT_ParameterArray& operator=(const FKT_ParameterArray&) = delete;
    ~FKT_ParameterArray();

    // Appends `anzahl` heap copies of the record; the caller keeps its own.
    void Add(const FKT_Parameter& satz, size_t anzahl = 1);
    size_t GetCount() const { return elemente.size(); }
    // Index at or beyond the count: assertion "idx < m_size" and an empty record.
    FKT_Parameter& Item(size_t idx) const;
    FKT_Parameter& operator[](size_t idx) const { return Item(idx); }
    void Clear();

private:
    std::vector<FKT_Parameter*> elemente;
};
