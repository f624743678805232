/*
 * Finds where a controller function's parameters are stored and turns its records into tree items.
 * Each override of get_parameter_from_dat works out where a record's parameter area begins, and
 * lese_Parameter walks from there over the widths of the preceding parameters. The order of the
 * parameters array is therefore part of the storage layout and must not change. For display,
 * add_to_Trees creates a node per tree, passes every record through add_parameter_item and
 * item_anhaengen, and removes the nodes again when nothing was attached.
 */
#include "Vantrel/Vantrel_FKT.h"
#include "Vantrel/Funktionsumgebung.h"
#include "Vantrel/ReglerEepromLayout.h"
#include "DalvinDatDatei/DatDatei.h"
#include <wx/debug.h>

Vantrel_FKT::Vantrel_FKT(Funktionsumgebung* owner_, int nummer_) : owner(owner_), nummer(nummer_), fkt_id(-1), fkt_typ(-1)
{
}

Vantrel_FKT::~Vantrel_FKT()
{
    ergebnisse.Clear();
    parameter.Clear();
    werte.Clear();
}

bool Vantrel_FKT::evaluate_parameter() { return true; }

int Vantrel_FKT::get_parameter_from_dat(unsigned n)
{
    (void)n;
    wxFAIL_MSG("get_parameter_from_dat");
    return 0;
}

bool Vantrel_FKT::check_parametercount(int n)
{
    if (static_cast<int>(parameter.GetCount()) == n)
        return true;
    wxFAIL_MSG("check_parametercount");
    return false;
}

int Vantrel_FKT::lese_Parameter(int basis, unsigned n) const
{
    // This also covers an empty array. The 0 returned here looks the same to the caller as a
    // stored 0.
    if (!owner || n >= parameter.GetCount()) {
        wxFAIL_MSG("idx < m_size");
        return 0;
    }
    int adresse = basis;
    // Inactive records count too, because they keep their place in storage. With widths 1, 1 and 2
    // in front, parameter 3 is read at basis + 4.
    for (unsigned i = 0; i < n; ++i)
        adresse += parameter[i].get_size_by_TYP();
    return owner->get_Eeprom().GetEepromData(adresse, parameter[n].get_datatyp_by_TYP());
}

int Vantrel_F_FKT::get_parameter_from_dat(unsigned n)
{
    const ReglerEepromLayout& l = owner->get_Layout();
    return lese_Parameter(l.programm_adresse + l.programm_parameter_offset, n);
}

int Vantrel_S_FKT::get_parameter_from_dat(unsigned n)
{
    const ReglerEepromLayout& l = owner->get_Layout();
    // Function 18 is the third record of its group, so its parameters start two strides after
    // s_basis, plus s_offset.
    return lese_Parameter(l.s_basis + (nummer - ERSTE_S_FKT) * l.s_groesse + l.s_offset, n);
}

int Vantrel_P_FKT::get_parameter_from_dat(unsigned n)
{
    const ReglerEepromLayout& l = owner->get_Layout();
    return lese_Parameter(l.p_basis + (nummer - ERSTE_P_FKT) * l.p_groesse + l.p_offset, n);
}

int Vantrel_IN_Basis::get_parameter_from_dat(unsigned n)
{
    const ReglerEepromLayout& l = owner->get_Layout();
    return lese_Parameter(l.ein_basis + nummer * l.ein_groesse + l.ein_offset, n);
}

int Vantrel_OUT_Basis::get_parameter_from_dat(unsigned n)
{
    const ReglerEepromLayout& l = owner->get_Layout();
    return lese_Parameter(l.aus_basis + nummer * l.aus_groesse + l.aus_offset, n);
}

bool Vantrel_OUT_Basis::evaluate_parameter_Ausgang(bool obere_gruppe)
{
    (void)obere_gruppe;
    return true;
}

int Vantrel_EXT_IN_Basis::get_parameter_from_dat(unsigned n)
{
    const ReglerEepromLayout& l = owner->get_Layout();
    return lese_Parameter(l.ext_basis + nummer * l.ext_groesse + l.ext_offset, n);
}

// ---- device trees ----

wxString Vantrel_FKT::get_Label(const FKT_Parameter& satz)
{
    return satz.text.empty() ? satz.name : satz.name + " - " + satz.text;
}

// On false the template is left untouched. Without an owner, any tree number from 0 up is
// accepted, and the fields taken from the owner become 0 or stay empty.
bool Vantrel_FKT::create_Wert_Objekt(const FKT_Parameter& satz, int baum, Wert_Vorlage& v) const
{
    // A tree that takes no function items gets no value of them either.
    if (baum < 0 || (owner && (baum >= owner->get_Baumanzahl() || !owner->nimmt_Funktionen(baum))))
        return false;
    // The reset keeps fields from an earlier use of the same template out of this one.
    v = Wert_Vorlage();
    v.art = Wert_Vorlage::WERT;
    v.baum = baum;
    v.can_knoten = owner ? owner->get_CAN_Knoten() : 0;
    v.can_index = static_cast<int>(satz.id);
    v.can_subindex = nummer;
    v.dat_numb = owner ? owner->get_Dat_Numb() : 0;
    v.dev_id = owner ? owner->get_Geraet() : 0;
    v.fkt_id = fkt_id;
    v.fkt_typ = fkt_typ;
    v.sperre = satz.wert_parameter ? 0 : 10;
    const wxString label = get_Label(satz);
    v.kurzbezeichnung = label;
    // The long form puts data name and function name in front: a record "Max1" with text "Aus"
    // gives "<data name>: <function name> Max1 - Aus", while the short form is just "Max1 - Aus".
    v.bezeichnung = (owner ? owner->get_Dat_Name() : wxString()) + ": " + name + " ";
    if (!satz.zusatztext.empty())
        v.bezeichnung += satz.zusatztext + " ";
    v.bezeichnung += label;
    if (owner)
        v.text = owner->get_Platzhaltertext(baum);
    return true;
}

bool Vantrel_FKT::create_Button_Objekt(const FKT_Parameter& satz, int baum, int knopfart, Wert_Vorlage& v) const
{
    // The value object is filled first because the button reuses its addressing and, for kind 3,
    // its finished long description.
    if (!create_Wert_Objekt(satz, baum, v))
        return false;
    v.art = Wert_Vorlage::KNOPF;
    v.knopfart = knopfart;
    v.text = satz.name;
    // Kind 4 gets no second text and keeps what the fresh template holds.
    if (knopfart == 3)
        v.text2 = v.bezeichnung;
    else if (knopfart != 4)
        v.text2 = satz.text;
    return true;
}

bool Vantrel_FKT::add_to_Trees(const Baumfeld<Katalogitem>& eltern, int bild)
{
    Baumfeld<Katalogitem> knoten;
    owner->add_item_to_Trees(knoten, eltern, name, bild, false, nullptr);
    for (FKT_ParameterArray* a : {&werte, &parameter, &ergebnisse})
        for (size_t i = 0; i < a->GetCount(); ++i)
            add_parameter_item((*a)[i], knoten);
    // The flag is shared by all trees: one child in a single tree keeps the node in every tree.
    // Only a function without any child disappears, and then everywhere.
    bool hat_kinder = false;
    for (int t = 0; t < owner->get_Baumanzahl(); ++t)
        if (owner->nimmt_Funktionen(t) && knoten[t].IsOk() && owner->get_Baum(t)->has_Children(knoten[t]))
            hat_kinder = true;
    if (!hat_kinder)
        for (int t = 0; t < owner->get_Baumanzahl(); ++t)
            if (owner->nimmt_Funktionen(t) && knoten[t].IsOk())
                owner->get_Baum(t)->delete_Item(knoten[t]);
    return true;
}

namespace {
bool item_anhaengen(Vantrel_FKT& f, FKT_Parameter& satz, const Baumfeld<Katalogitem>& knoten, bool knopf, int knopfart)
{
    // Inactive records leave before any tree is touched, so evaluate_parameter has to run before
    // the trees are built.
    if (!satz.aktiv)
        return false;
    Funktionsumgebung* o = f.get_Owner();
    const wxString label = Vantrel_FKT::get_Label(satz);
    const int bild = knopf ? 25 : (satz.wert_parameter ? 3 : 5);
    for (int t = 0; t < o->get_Baumanzahl(); ++t) {
        if (!o->nimmt_Funktionen(t) || !knoten[t].IsOk())
            continue;
        Wert_Vorlage v;
        // A refused template does not suppress the item; it is appended with a null template.
        bool hat = knopf ? f.create_Button_Objekt(satz, t, knopfart, v) : f.create_Wert_Objekt(satz, t, v);
        o->get_Baum(t)->append_Item(knoten[t], label, bild, false, hat ? &v : nullptr);
    }
    return true;
}
}

bool Vantrel_FKT::add_parameter_item(FKT_Parameter& satz, const Baumfeld<Katalogitem>& knoten)
{
    return item_anhaengen(*this, satz, knoten, false, 0);
}

bool Vantrel_FKT::add_parameter_button(FKT_Parameter& satz, const Baumfeld<Katalogitem>& knoten, int knopfart)
{
    return item_anhaengen(*this, satz, knoten, true, knopfart);
}
