#pragma once
#include "Familien/Lirvo/Zugang.h"
// The frame the touch-display tree's loaders of the older devices share: the
// description files, the device's data-file item, branches, and the scans of
// the bus-object definition file that put one value object per matching line
// under a branch. Failures are thrown as C strings.
#include "Trees/Definitionsdateien.h"
#include "Familien/Lirvo/Lirvo_Tree.h"
#include <wx/filename.h>
#include <vector>

class DatEeprom;

// The byte at an image offset, read through the image's hex lines; false when
// the image holds no such byte.
bool lies_Bildbyte(const DatEeprom& e, int offset, int& wert);
// The byte, or the failure "Error" when the image does not hold it.
int Bildbyte(const DatEeprom& e, int offset);
// A network node byte names a device (low seven bits 1 to 62).
bool Netzknoten_belegt(int byte);

class Altgeraet_Lader
{
public:
    // Opens the description files of the tree (throws "File not found").
    Altgeraet_Lader(Lirvo_Tree& baum, DatDatei* dat, const wxFileName& pfad, int* dat_numb);

    // True when the data file belongs to one of the ids.
    bool ist_Geraet(std::initializer_list<int> ids) const;
    // Takes the bus node from the low seven bits of the byte at `offset` (an
    // unreadable byte gives node 0), lists the device with the tree and
    // appends the bold data-file item under the root.
    Katalogitem datei_Item(int knoten_offset);
    Katalogitem zweig(const Katalogitem& eltern, const wxString& text, bool fett);
    // One value per line of `code`: designation = file name + `kopf` + line
    // text; the item shows the designation behind the file name and its colon.
    std::vector<CAN_Obj*> scan(const wxString& code, int subindex, const wxString& kopf, const Katalogitem& eltern,
                               int fkt_id = -1, int fkt_typ = -1);
    // One value object under `eltern`, designation = file name + `kopf`.
    CAN_Obj* wert(int index, int sperre, int subindex, const wxString& kopf, const Katalogitem& eltern, int fkt_id = -1,
                  int fkt_typ = -1);
    // The branch of a network input or output ("3: NW-Eingang digital 3"),
    // `text` untranslated, with the scan of `code` under it.
    void netzwerkzweig(const Katalogitem& eltern, const char* text, int n, const wxString& code, int subindex);
    // The bold branch of the network inputs with its digital and analog
    // branches: input n is shown when its node byte (at offset + 2 x (n - 1))
    // names a device; analog inputs take subindexes 17 to 32.
    void netzwerkeingaenge(const Katalogitem& datei, int digital_offset, const wxString& digital_code,
                           int analog_offset, const wxString& analog_code);
    const wxString& get_Name() const { return name; }
    int get_dat_numb() const { return dat_numb; }
    Lirvo_Tree& get_Baum() { return baum; }

    Definitionsdateien dateien;
    const DatEeprom& bild;
    const int dev_id;
    int knoten = 0;

private:
    Lirvo_Tree& baum;
    wxString pfad, name;
    int dat_numb;
};
