#pragma once
// The number of a device family: the "Typ" number its pages report
// (Anzeigeseite::get_Seitentyp) and the key of its row in the family table.
// The numbers are stored in project files and settings, so a family keeps its
// number for good. A family added later picks a number of its own where its row
// is; the family table refuses a number twice.
class Familien_Id
{
public:
    constexpr explicit Familien_Id(int n) : n(n) {}
    // The stored number; the pages and the page list still speak in numbers.
    constexpr operator int() const { return n; }

private:
    int n;
};

namespace familien {
inline constexpr Familien_Id LIRVO{0};    // touch display
inline constexpr Familien_Id QUENDEL{1};  // the logger's online schema
inline constexpr Familien_Id PONTOR{2};   // interface device
inline constexpr Familien_Id MORSK{3};    // controller display
inline constexpr Familien_Id TEXTFO{4};   // text pages
inline constexpr Familien_Id ORIEL{-1};   // web-monitoring page
// Stands for every family where the main window's export tools are switched.
inline constexpr Familien_Id ALLE{5};
}  // namespace familien
