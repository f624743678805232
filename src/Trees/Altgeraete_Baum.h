#pragma once
// The loaders of the older devices' function data (old controller, I/O
// modules, energy meters, bus converters) that the logger and the
// interface-device trees share: each adds one bold data-file item with the
// device's branches and values; the tree makes the value objects of its own
// family.
#include "Trees/myTrees.h"
#include <initializer_list>
#include <vector>

// Where the trees that share the loaders offer a device's values differently.
// The defaults are the logger tree's.
struct Altgeraete_Regeln
{
    // A bus-object line never offered: the scan's key begins with `code` and
    // the line holds this index.
    struct Ausschluss
    {
        const char* code;
        int index;
    };
    std::vector<Ausschluss> ausschluesse;
    // The old controller's input designation key carries the count key's
    // second number (the mode for quantities 3 to 5) instead of the quantity.
    bool eingang_bez_wie_anzahl = false;
    // When the setting reads exactly "1", every old controller input also
    // offers the values of the second key (null: never).
    const char* zusatz_einstellung = nullptr;
    const char* zusatz_code = nullptr;
    // The word the energy meter's performance-figure values begin with
    // (null: none, the line's text follows the colon's blank).
    const char* arbeitszahl_wort = nullptr;
    // An analog-input function offers the value, offset and sum of an input
    // only as its offset byte says, its designation first; otherwise all four
    // values of every input, its offset first.
    bool analogeingang_nach_offsetbyte = false;
    // An image too short for the bus node stops the load ("Error"); otherwise
    // the node is 0.
    bool knoten_pflicht = false;
};

class Altgeraete_Baum : public myTrees
{
public:
    using myTrees::myTrees;

    // Offers the file to the loaders of the old controller, I/O modules,
    // energy meters and bus converters in turn; true when one took it.
    bool load_Funktionsdaten(DatDatei* dat, const wxString& pfad, int* dat_numb) override;
    // The loaders: null when the file was taken and its branch added, else
    // the text they stopped with ("invalid File" for another device, "File
    // not found" for a missing description file, "Error" for unreadable
    // data). A failure after the branch was begun takes the branch back out,
    // the device stays unlisted, and the user is told.
    const char* load_Regler(DatDatei* dat, const wxString& pfad, int* dat_numb);
    const char* load_IO_Modul(DatDatei* dat, const wxString& pfad, int* dat_numb);
    const char* load_Energiezaehler(DatDatei* dat, const wxString& pfad, int* dat_numb);
    const char* load_Buskonverter(DatDatei* dat, const wxString& pfad, int* dat_numb);

protected:
    // The tree's value object of one bus value; `sperre` 0 or 10.
    virtual Objekt* neuer_Wert(int knoten, int index, int subindex, const wxString& bezeichnung, int sperre,
                               int dev_id, int dat_numb, int fkt_id, int fkt_typ) = 0;
    // The device the tree's pages belong to, as the messages name it.
    virtual wxString get_Baumname() const = 0;
    // How this tree offers the values; the base gives the defaults.
    virtual const Altgeraete_Regeln& get_Regeln() const;
    // A bold branch item without data.
    Katalogitem gruppe(const Katalogitem& eltern, const wxString& text, int bild);

private:
    struct Ladung;
    using Ladeschritt = void (Altgeraete_Baum::*)(Ladung& l);
    // The frame every loader shares: description files, device test, bus
    // node from the image line and column given, the data-file item, then
    // the device's own branches; the device id is listed once all stands.
    const char* lade(DatDatei* dat, const wxString& pfad, int* dat_numb, std::initializer_list<int> geraete,
                     int knoten_zeile, int knoten_spalte, Ladeschritt schritt);
    // The tree never offers this line of the key.
    bool ausgeschlossen(const char* code, int index) const;
    // One item per line of the bus-object file that holds `code`.
    void scan(Ladung& l, const char* code, const Katalogitem& eltern, int subindex, const wxString& label);
    // A derived value of an old controller's function: the name and the words.
    void wert(Ladung& l, const Katalogitem& eltern, int subindex, const wxString& worte, int index, int bild);
    void nw_Eingaenge(Ladung& l, const char* code_digital, const char* code_analog, int zeile_digital, int zeile_analog,
                      bool streng);
    void regler(Ladung& l);
    void regler_Funktionen(Ladung& l);
    void regler_Meldungen(Ladung& l);
    void io_Modul(Ladung& l);
    void energiezaehler(Ladung& l);
    void buskonverter(Ladung& l);
};
