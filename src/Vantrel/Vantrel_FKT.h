#pragma once
#include "Vantrel/FKT_Parameter.h"
#include "Vantrel/ReglerBaum.h"
#include <wx/string.h>
#include "Katalog/Katalogitem.h"

class Funktionsumgebung;
class ReglerModell;

// Base of every controller function object: owner, function number (the bus
// sub-index of its values), function id and type (-1; they reach the prototype
// objects as fkt_id and fkt_typ), name and three owning record arrays.
class Vantrel_FKT
{
public:
    Vantrel_FKT(Funktionsumgebung* owner, int nummer);
    // Deletes the records of the results, the parameters and the values, then the name.
    virtual ~Vantrel_FKT();
    Vantrel_FKT(const Vantrel_FKT&) = delete;
    Vantrel_FKT& operator=(const Vantrel_FKT&) = delete;

    // Slot 0: the default evaluation does nothing and returns true.
    virtual bool evaluate_parameter();
    // Slot 1: the function's node under the given parents, with an item per active record.
    virtual bool add_to_Trees(const Baumfeld<Katalogitem>& eltern, int bild);
    // Slot 2: one value item per tree for an active record; returns the active flag.
    virtual bool add_parameter_item(FKT_Parameter& satz, const Baumfeld<Katalogitem>& knoten);
    // Slot 3: the same with a button prototype and image 25.
    virtual bool add_parameter_button(FKT_Parameter& satz, const Baumfeld<Katalogitem>& knoten, int knopfart);
    // Slot 4: the stored value of parameter n; the base asserts and gives 0.
    virtual int get_parameter_from_dat(unsigned n);

    // True when the parameters array holds exactly n records, else an assertion and false.
    bool check_parametercount(int n);
    // Accepts every size.
    bool check_parametersize(int bytes) { (void)bytes; return true; }

    // The prototype value object of a record for a tree (false for a tree that
    // takes no function items).
    bool create_Wert_Objekt(const FKT_Parameter& satz, int baum, Wert_Vorlage& vorlage) const;
    bool create_Button_Objekt(const FKT_Parameter& satz, int baum, int knopfart, Wert_Vorlage& vorlage) const;
    // The item text of a record: the name, or name " - " text.
    static wxString get_Label(const FKT_Parameter& satz);

    Funktionsumgebung* get_Owner() const { return owner; }
    int get_Nummer() const { return nummer; }
    const wxString& get_Name() const { return name; }
    void set_Name(const wxString& n) { name = n; }

    Funktionsumgebung* owner;
    int nummer;
    int fkt_id;
    int fkt_typ;
    wxString name;
    FKT_ParameterArray werte;
    FKT_ParameterArray parameter;
    FKT_ParameterArray ergebnisse;

protected:
    // The value of parameter n of the parameters array in a record whose parameters
    // begin at `basis`: the widths of parameters 0 to n-1 added, read by n's type.
    int lese_Parameter(int basis, unsigned n) const;
};

// Base of the program classes: parameters at program record + parameter offset.
class Vantrel_F_FKT : public Vantrel_FKT
{
public:
    using Vantrel_FKT::Vantrel_FKT;
    int get_parameter_from_dat(unsigned n) override;
};

// Base of the fixed functions 16 to 34: S base + (number - 16) x stride + offset.
class Vantrel_S_FKT : public Vantrel_FKT
{
public:
    using Vantrel_FKT::Vantrel_FKT;
    int get_parameter_from_dat(unsigned n) override;
};

// Base of the time functions 48 to 50: P base + (number - 48) x stride + offset.
class Vantrel_P_FKT : public Vantrel_FKT
{
public:
    using Vantrel_FKT::Vantrel_FKT;
    int get_parameter_from_dat(unsigned n) override;
};

// Bases of the input, output and external-input readers (the function number is
// the record index from 0).
class Vantrel_IN_Basis : public Vantrel_FKT
{
public:
    using Vantrel_FKT::Vantrel_FKT;
    int get_parameter_from_dat(unsigned n) override;
};

class Vantrel_OUT_Basis : public Vantrel_FKT
{
public:
    using Vantrel_FKT::Vantrel_FKT;
    int get_parameter_from_dat(unsigned n) override;
    // The outputs' own evaluation; the flag marks the outputs of the upper group.
    virtual bool evaluate_parameter_Ausgang(bool obere_gruppe);
};

class Vantrel_EXT_IN_Basis : public Vantrel_FKT
{
public:
    using Vantrel_FKT::Vantrel_FKT;
    int get_parameter_from_dat(unsigned n) override;
};
