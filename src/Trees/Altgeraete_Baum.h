#pragma once
// The loaders of the older devices' function data (old controller, I/O
// modules, energy meters, bus converters) that the logger and the
// interface-device trees share: each adds one bold data-file item with the
// device's branches and values; the tree makes the value objects of its own
// family.
#include "Trees/myTrees.h"
#include <initializer_list>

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
    // A bold branch item without data.
    wxTreeItemId gruppe(const wxTreeItemId& eltern, const wxString& text, int bild);

private:
    struct Ladung;
    using Ladeschritt = void (Altgeraete_Baum::*)(Ladung& l);
    // The frame every loader shares: description files, device test, bus
    // node from the image line and column given, the data-file item, then
    // the device's own branches; the device id is listed once all stands.
    const char* lade(DatDatei* dat, const wxString& pfad, int* dat_numb, std::initializer_list<int> geraete,
                     int knoten_zeile, int knoten_spalte, Ladeschritt schritt);
    // One item per line of the bus-object file that holds `code`.
    void scan(Ladung& l, const char* code, const wxTreeItemId& eltern, int subindex, const wxString& label);
    // A derived value of an old controller's function: the name and the words.
    void wert(Ladung& l, const wxTreeItemId& eltern, int subindex, const wxString& worte, int index, int bild);
    void nw_Eingaenge(Ladung& l, const char* code_digital, const char* code_analog, int zeile_digital, int zeile_analog,
                      bool streng);
    void regler(Ladung& l);
    void regler_Funktionen(Ladung& l);
    void regler_Meldungen(Ladung& l);
    void io_Modul(Ladung& l);
    void energiezaehler(Ladung& l);
    void buskonverter(Ladung& l);
};
