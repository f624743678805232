#pragma once
#include "Basis/XmlKnoten.h"
#include "Basis/XmlZiel.h"
// Bus address and presentation of a shown value; mixed into every object that
// shows or changes a value of the field bus or of a controller function.
#include "Objekt/Objekt.h"

class Registry;

class CAN_attributes
{
public:
    int32_t can_knoten = -1;
    int32_t can_index = -1;
    int32_t can_subindex = -1;
    int32_t dat_numb = -1;
    int32_t fkt_id = -1;
    int32_t fkt_typ = -1;
    int32_t dev_id = -1;
    // Set by the validation against the object tree; kept by copies, not stored.
    int32_t gueltig = 1;
    int32_t aktuell = 1;
    int32_t anw_sp = 0;
    int32_t show_unit = 1;
    int32_t numb_comma = -1;

    CAN_attributes() = default;
    // A function value (CAN_attributes_fkt); the bus address stays -1.
    CAN_attributes(int32_t dat_numb, int32_t fkt_id, int32_t fkt_typ, int32_t dev_id);
    // A value with its bus address as well.
    CAN_attributes(int32_t can_knoten, int32_t can_index, int32_t can_subindex, int32_t dat_numb, int32_t fkt_id,
                   int32_t fkt_typ, int32_t dev_id);
    virtual ~CAN_attributes() = default;

    virtual void scatter(Objektpuffer& buffer);
    virtual void gather(const Objektpuffer& buffer, size_t& cursor);
    virtual void save_xml(XmlZiel element, bool top_level, const wxString& basis_pfad,
                          Vorlagendaten* vorlage);
    virtual void load_xml(XmlKnoten element, const wxString& basis_pfad, bool flag,
                          Objekt_Ladekontext* kontext);
    // A field of the part as a property, by its XML name (see Objekt::Eigenschaft).
    std::optional<Eigenschaftswert> Eigenschaft(const char* name) const;
    bool setze_Eigenschaft(const char* name, const Eigenschaftswert& wert);

    // The value's presentation in a format transfer: the decimals and the unit
    // flag under `praefix` + "_numb_comma" and + "_show_unit".
    void save_Wertformat(Registry& reg, const char* praefix) const;
    void apply_Wertformat(Registry& reg, const char* praefix);

    static bool read_xml_int(XmlKnoten element, const wxString& name, int32_t& target);
    // A literal name, looked up without a wide string made of it.
    static bool read_xml_int(XmlKnoten element, const char* name, int32_t& target);
};

// An object that only carries a bus address: draws nothing, its binary form
// is the Objekt part alone.
class can_dummy : public Objekt, public CAN_attributes
{
public:
    can_dummy() = default;
    void save_xml(XmlZiel element, bool top_level, const wxString& basis_pfad,
                  Vorlagendaten* vorlage) override;
    void load_xml(XmlKnoten element, const wxString& basis_pfad, bool flag,
                  Objekt_Ladekontext* kontext) override;
    Objekt* clone() override;
};
