#pragma once
#include "Vantrel/Funktionsumgebung.h"
#include "Vantrel/ReglerBaum.h"
#include "Vantrel/ReglerEepromLayout.h"
#include <wx/string.h>
#include "Katalog/Katalogitem.h"
#include <cstdint>
#include <initializer_list>

class DatDatei;
class DatEeprom;
class Vantrel_FKT;
class Vantrel_OUT_Basis;
class ReglerModell;

// ---- registration of the function classes ----
// Each class registers itself where it is defined, with a static FKT_Registrierung
// object; the model looks the classes up here. (The library is linked whole, so the
// registrars survive linking.)
using FKT_Erzeuger = Vantrel_FKT* (*)(ReglerModell* owner, int nummer);
using FKT_OUT_Erzeuger = Vantrel_OUT_Basis* (*)(ReglerModell* owner, int nummer);

namespace FKT_Klassen {
enum Sorte { PROGRAMM, FUNKTION, EINGANG, EXT_EINGANG };
// PROGRAMM: by the program number rounded to 16; FUNKTION: by function number
// (16 to 34 fixed functions, 48 to 50 time functions); EINGANG, EXT_EINGANG: key 0.
void registriere(Sorte sorte, int schluessel, FKT_Erzeuger erzeuger);
void registriere_Ausgang(FKT_OUT_Erzeuger erzeuger);
void entferne(Sorte sorte, int schluessel);  // for tests
void entferne_Ausgang();
FKT_Erzeuger finde(Sorte sorte, int schluessel);
FKT_OUT_Erzeuger finde_Ausgang();
}

template <class T>
struct FKT_Registrierung
{
    static Vantrel_FKT* erzeuge(ReglerModell* o, int n) { return new T(o, n); }
    FKT_Registrierung(FKT_Klassen::Sorte sorte, std::initializer_list<int> schluessel)
    {
        for (int s : schluessel)
            FKT_Klassen::registriere(sorte, s, &erzeuge);
    }
};

// ---- the controller model ----

// The function model of one controller function data file (device types 142 and
// 146), built, loaded, added to the trees and destroyed within one import.
class ReglerModell : public Funktionsumgebung
{
public:
    // baeume: the device trees by tree index (null or past the end where absent);
    // dat_name: the data file's name (its extension is left out of the values' designations).
    ReglerModell(DatDatei* dat, const Baumfeld<ReglerBaum*>& baeume, const wxString& dat_name, int dat_numb);
    ~ReglerModell() override;
    ReglerModell(const ReglerModell&) = delete;
    ReglerModell& operator=(const ReglerModell&) = delete;

    // False when the EEPROM version word is 8 or more, or when no program function
    // exists after set_FKT; else reads the CAN node, evaluates every function and
    // returns true.
    bool load_Funktionen();
    // The factory: program function, time functions and fixed functions by program number.
    void set_FKT();
    // The node "Funktionen" and every function under it.
    bool add_Funktionen_to_Trees(const Baumfeld<Katalogitem>& eltern);
    // Appends an item in each tree that exists, takes functions and has a parent.
    bool add_item_to_Trees(Baumfeld<Katalogitem>& ids, const Baumfeld<Katalogitem>& eltern, const wxString& text,
                           int bild, bool fett, const Wert_Vorlage* vorlage = nullptr) override;

    ReglerBaum* get_Baum(int i) const override { return i >= 0 ? baeume[size_t(i)] : nullptr; }
    // The trees of the run (the highest tree index + 1).
    int get_Baumanzahl() const override { return baeume.size(); }
    // True for a tree that exists and takes function items.
    bool nimmt_Funktionen(int i) const override;
    // The sample text of that tree's value items (empty when there is no tree).
    wxString get_Platzhaltertext(int i) const override;
    DatDatei* get_Dat() const { return dat; }
    const DatEeprom& get_Eeprom() const override;
    const ReglerEepromLayout& get_Layout() const override { return layout; }
    const wxString& get_Dat_Name() const override { return dat_name; }
    int get_Dat_Numb() const override { return dat_numb; }
    int get_CAN_Knoten() const override { return can_knoten; }
    int get_Geraet() const override { return geraet; }
    int32_t get_Programmnummer() const override { return programmnummer; }
    // Why the last load_Funktionen or set_FKT built no program function ("" when it did).
    const wxString& get_Problem() const { return problem; }

    Vantrel_FKT* get_Programm() const { return programm; }
    // Fixed function by number 16 to 34, time function by number 48 to 50.
    Vantrel_FKT* get_Funktion(int nummer) const override;

protected:
    Baumfeld<ReglerBaum*> baeume;
    DatDatei* dat;
    wxString datei_name;  // the data file's name as given: the text of its item
    wxString dat_name;    // without folder and extension: what its values' designations begin with
    int dat_numb;
    int geraet;
    int can_knoten = 0;
    ReglerEepromLayout layout;
    int32_t programmnummer = 0;
    wxString problem;
    Vantrel_FKT* programm = nullptr;
    Vantrel_FKT* s_fkt[ANZAHL_S_FKT] = {};
    Vantrel_FKT* p_fkt[ANZAHL_P_FKT] = {};

private:
    void erzeuge_Funktion(int nummer);
};

// The models of device types 142 and 146: inputs, outputs and external inputs
// besides the functions.
class ReglerModell_Fest : public ReglerModell
{
public:
    using ReglerModell::ReglerModell;
    ~ReglerModell_Fest() override;
    // Reads inputs, outputs and external inputs, then load_Funktionen.
    bool load_Modell();
    // The controller node with inputs, external inputs, functions and outputs.
    bool add_to_Trees();

    Vantrel_FKT* get_Eingang(int i) const { return (i >= 0 && i < 16) ? eingaenge[i] : nullptr; }
    Vantrel_OUT_Basis* get_Ausgang(int i) const { return (i >= 0 && i < 16) ? ausgaenge[i] : nullptr; }
    Vantrel_FKT* get_EXT_Eingang(int i) const { return (i >= 0 && i < 16) ? ext_eingaenge[i] : nullptr; }

protected:
    // Index of the first output of the upper group (142: 3, 146: 5).
    virtual int get_obere_Ausgangsgruppe() const = 0;

private:
    wxString lese_Name(int satz) const;
    Vantrel_FKT* eingaenge[16] = {};
    Vantrel_OUT_Basis* ausgaenge[16] = {};
    Vantrel_FKT* ext_eingaenge[16] = {};
};

class ReglerModell_142 : public ReglerModell_Fest
{
public:
    using ReglerModell_Fest::ReglerModell_Fest;
protected:
    int get_obere_Ausgangsgruppe() const override { return 3; }
};

class ReglerModell_146 : public ReglerModell_Fest
{
public:
    using ReglerModell_Fest::ReglerModell_Fest;
protected:
    int get_obere_Ausgangsgruppe() const override { return 5; }
};
