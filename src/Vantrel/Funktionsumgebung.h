#pragma once
#include "Vantrel/ReglerBaum.h"
#include <wx/string.h>
#include "Katalog/Katalogitem.h"
#include <cstdint>

class DatEeprom;
class Vantrel_FKT;
struct ReglerEepromLayout;

// The numbers of the fixed functions and of the time functions.
constexpr int ERSTE_S_FKT = 16;
constexpr int ANZAHL_S_FKT = 19;  // 16 to 34
constexpr int ERSTE_P_FKT = 48;
constexpr int ANZAHL_P_FKT = 3;   // 48 to 50

// What a controller function sees of the model that owns it: the stored data it
// reads its records from and the trees it hangs its items in. The model
// implements it, so a function needs no knowledge of the model's own header.
class Funktionsumgebung
{
public:
    virtual ~Funktionsumgebung() = default;

    // Appends an item in each tree that exists, takes functions and has a parent.
    virtual bool add_item_to_Trees(Baumfeld<Katalogitem>& ids, const Baumfeld<Katalogitem>& eltern,
                                   const wxString& text, int bild, bool fett,
                                   const Wert_Vorlage* vorlage = nullptr) = 0;
    virtual ReglerBaum* get_Baum(int i) const = 0;
    // The trees of the run (the highest tree index + 1).
    virtual int get_Baumanzahl() const = 0;
    // True for a tree that exists and takes function items.
    virtual bool nimmt_Funktionen(int i) const = 0;
    // The sample text of that tree's value items (empty when there is no tree).
    virtual wxString get_Platzhaltertext(int i) const = 0;

    virtual const DatEeprom& get_Eeprom() const = 0;
    virtual const ReglerEepromLayout& get_Layout() const = 0;
    virtual const wxString& get_Dat_Name() const = 0;
    virtual int get_Dat_Numb() const = 0;
    virtual int get_CAN_Knoten() const = 0;
    virtual int get_Geraet() const = 0;
    virtual int32_t get_Programmnummer() const = 0;
    // Fixed function by number 16 to 34, time function by number 48 to 50.
    virtual Vantrel_FKT* get_Funktion(int nummer) const = 0;
};
