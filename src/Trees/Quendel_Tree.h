#pragma once
// The object tree of the logger's online-schema pages (tree index 1): a free
// text, the catalogue of every value the logger publishes (both Trell buses,
// the CAN data logging, the network inputs), each a prototype carrying the
// logger's two value codes, the special objects of the program's
// special-designation file, and the values of loaded function data of the
// older devices (old controller, I/O modules, energy meters, bus converters).
#include "Trees/myTrees.h"

class Quendel_Tree : public myTrees
{
public:
    // Builds its own seven-picture list, the root "Elemente", the catalogue
    // and the special objects; the root is left expanded.
    Quendel_Tree(wxWindow* parent, TreeVerwaltung* verwaltung);
    ~Quendel_Tree() override = default;

    // Offers the file to the loaders of the old controller, I/O modules,
    // energy meters and bus converters in turn; true when one took it.
    bool load_Funktionsdaten(DatDatei* dat, const wxString& pfad, int* dat_numb) override;
    // The loaders: null when the file was taken and its branch added, else
    // the text they stopped with ("invalid File" for another device, "File
    // not found" for a missing description file, "Error" for unreadable
    // data). A failure after the branch was begun takes the branch back out
    // and is shown to the user.
    const char* load_Regler(DatDatei* dat, const wxString& pfad, int* dat_numb);
    const char* load_IO_Modul(DatDatei* dat, const wxString& pfad, int* dat_numb);
    const char* load_Energiezaehler(DatDatei* dat, const wxString& pfad, int* dat_numb);
    const char* load_Buskonverter(DatDatei* dat, const wxString& pfad, int* dat_numb);
    // The logger tree keeps no list of data files in the project file.
    void save_dat_Files_xml(wxXmlNode*) override {}

    // Adds the branch "Spezialobjekte" from the special-designation file of
    // the data directory. Null when the file was read (with or without
    // special objects), else the reader's failure text.
    const char* add_Spezialobjekte();

    // The tree's pictures by position: root, free text, Trell buses, data
    // files (3 and 5 show the same picture), CAN data logging, network inputs.
    enum Bild
    {
        WURZEL = 0,
        TEXT = 1,
        TRELL = 2,
        DATEI = 3,
        CAN = 4,
        NETZWERK = 6
    };
    static const char* const Bildnamen[7];

private:
    struct Ladung;
    using Ladeschritt = void (Quendel_Tree::*)(Ladung& l);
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

    wxTreeItemId gruppe(const wxTreeItemId& eltern, const wxString& text, int bild);
    void variable(const wxTreeItemId& eltern, const wxString& text, const wxString& bezeichnung,
                  const wxString& beispiel, const wxString& syntax, const wxString& syntax2, int bild);
    void add_Trell(int bus);
    void add_CAN_Datenlogging();
    void add_Netzwerk_Eingaenge();
};
