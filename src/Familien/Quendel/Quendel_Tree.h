#pragma once
#include "Familien/Quendel/Zugang.h"
// The object tree of the logger's online-schema pages (tree index 1): a free
// text, the catalogue of every value the logger publishes (both Trell buses,
// the CAN data logging, the network inputs), each a prototype carrying the
// logger's two value codes, the special objects of the program's
// special-designation file, and the values of loaded function data of the
// older devices (old controller, I/O modules, energy meters, bus converters).
#include "Trees/Altgeraete_Baum.h"

class Quendel_Tree : public Altgeraete_Baum
{
public:
    // Builds its own seven-picture list, the root "Elemente", the catalogue
    // and the special objects; the root is left expanded.
    explicit Quendel_Tree(TreeVerwaltung* verwaltung);
    ~Quendel_Tree() override = default;
    // Its items number the logger's own pictures.
    const char* const* get_Bildnamen(int* anzahl) const override
    {
        *anzahl = 7;
        return Bildnamen;
    }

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

protected:
    Objekt* neuer_Wert(int knoten, int index, int subindex, const wxString& bezeichnung, int sperre, int dev_id,
                       int dat_numb, int fkt_id, int fkt_typ) override;
    wxString get_Baumname() const override { return "Quendel"; }

private:
    void variable(const Katalogitem& eltern, const wxString& text, const wxString& bezeichnung,
                  const wxString& beispiel, const wxString& syntax, const wxString& syntax2, int bild);
    void add_Trell(int bus);
    void add_CAN_Datenlogging();
    void add_Netzwerk_Eingaenge();
};
