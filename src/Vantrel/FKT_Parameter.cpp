#include "Vantrel/FKT_Parameter.h"
#include <wx/debug.h>

FKT_Parameter::FKT_Parameter(uint32_t id_, const wxString& name_, const wxString& text_, uint32_t typ)
    : text(text_), name(name_), wert_parameter(true), zweites_flag(false), aktiv(false), id(id_), TYP(typ)
{
}

int FKT_Parameter::get_size_by_TYP() const
{
    switch (TYP & 7) {
    case 1: return 1;
    case 2: return 2;
    case 4: return 4;
    default:
        wxFAIL_MSG("get_size_by_TYP");
        return 0;
    }
}

int FKT_Parameter::get_datatyp_by_TYP() const
{
    const bool ohne_vorzeichen = (TYP & 8) != 0;
    switch (TYP & 7) {
    case 1: return ohne_vorzeichen ? 1 : 0;
    case 2: return ohne_vorzeichen ? 3 : 2;
    case 4: return ohne_vorzeichen ? 5 : 4;
    default:
        wxFAIL_MSG("get_datatyp_by_TYP");
        return 0;
    }
}

FKT_ParameterArray::~FKT_ParameterArray() { Clear(); }

void FKT_ParameterArray::Clear()
{
    for (FKT_Parameter* p : elemente)
        delete p;
    elemente.clear();
}

void FKT_ParameterArray::Add(const FKT_Parameter& satz, size_t anzahl)
{
    if (anzahl == 0)
        return;
    // Grow by 16 slots while small, then by the current count.
    const size_t noetig = elemente.size() + anzahl;
    if (noetig > elemente.capacity()) {
        size_t neu = elemente.size() + (elemente.size() < 16 ? 16 : elemente.size());
        elemente.reserve(neu < noetig ? noetig : neu);
    }
    for (size_t i = 0; i < anzahl; ++i)
        elemente.push_back(new FKT_Parameter(satz));
}

FKT_Parameter& FKT_ParameterArray::Item(size_t idx) const
{
    if (idx >= elemente.size()) {
        wxFAIL_MSG("idx < m_size");
        // A fresh empty record, so that a faulty caller reads nothing stale.
        static FKT_Parameter leer(0, wxString(), wxString(), 0);
        leer = FKT_Parameter(0, wxString(), wxString(), 0);
        return leer;
    }
    return *elemente[idx];
}
