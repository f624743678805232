#pragma once
#include "Basis/XmlKnoten.h"
#include "Basis/XmlZiel.h"
// Item data of the device trees that are not page objects: a loaded function-data
// file (the top-level item of each tree that shows it) and a controller function.
// Neither is drawn or dragged.
#include "Objekt/Objekt.h"
#include "Objekt/CAN_attributes.h"
#include "Trees/Baumeintraege.h"

class datObjekt : public Objekt, public Datendatei_Eintrag
{
public:
    wxString Pfad;       // full path of the function-data file
    int32_t dat_numb = -1;
    int32_t can_knoten = -1;  // bus node of the device whose data it holds
    int32_t dev_id = -1;

    // The factory's form (no file yet).
    datObjekt() = default;
    datObjekt(const wxString& pfad, const wxString& bezeichnung, int dat_numb, int can_knoten, int dev_id);
    static Objekt* datObjekt_default() { return new datObjekt(); }

    wxString get_Pfad() const { return Pfad; }
    int get_dat_numb() const { return dat_numb; }
    int get_can_knoten() const { return can_knoten; }
    int get_dev_id() const { return dev_id; }
    int get_Datei_Knoten() const override { return can_knoten; }

    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    void save_xml(XmlZiel element, bool top_level, const wxString& basis_pfad,
                  Vorlagendaten* vorlage) override;
    void load_xml(XmlKnoten element, const wxString& basis_pfad, bool flag,
                  Objekt_Ladekontext* kontext) override;
    Objekt* clone() override { return new datObjekt(*this); }
    // The Objekt part, then the path, read from byte 0.
    static datObjekt* create_from_binary(const Objektpuffer& buffer);
};

class fktObjekt : public Objekt, public CAN_attributes, public Funktion_Eintrag
{
public:
    wxString dat_file;   // name of the function-data file

    fktObjekt() = default;
    fktObjekt(const wxString& bezeichnung, const wxString& dat_file, int dat_numb, int fkt_id, int fkt_typ,
              int can_subindex, int can_knoten, int dev_id);

    void save_xml(XmlZiel element, bool top_level, const wxString& basis_pfad,
                  Vorlagendaten* vorlage) override;
    void load_xml(XmlKnoten element, const wxString& basis_pfad, bool flag,
                  Objekt_Ladekontext* kontext) override;
    Objekt* clone() override { return new fktObjekt(*this); }
};
