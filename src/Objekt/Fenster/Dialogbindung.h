#pragma once
// A property dialog's controls bound to the objects' property names
// (Objekt::Eigenschaft): one table per dialog says which control shows which
// stored field, and the dialog's fill before ShowModal and its take-back
// after OK follow from it, for every class whose description has the field:
//     const Dialogbindung<MyMorsk_canobj_prop> bindung{
//         {"align", &MyMorsk_canobj_prop::set_align, &MyMorsk_canobj_prop::get_align},
//         {"Text", &MyMorsk_canobj_prop::set_Text, &MyMorsk_canobj_prop::get_Text},
//     };
//     bindung.fuelle(dlg, objekt);
//     ...
//     bindung.uebernimm(aenderung, objekt, dlg);   // one step, only what differs
// A table names only properties every class it is used for describes: a
// bound name the object lacks is a fault of the table (it would drop the
// user's edit), and the dialog reports it and leaves that control alone.
#include "Objekt/Aenderung.h"
#include "Objekt/Objekt.h"
#include <wx/colour.h>
#include <wx/debug.h>
#include <wx/string.h>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace dialogbindung_detail {

// A control's value as a property value: whole numbers and flags as numbers
// of their signedness, texts and colours as they are.
template <class T>
Eigenschaftswert als_Eigenschaft(const T& wert)
{
    if constexpr (std::is_same_v<T, bool>)
        return int32_t(wert ? 1 : 0);
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        return int32_t(wert);
    else if constexpr (std::is_integral_v<T>)
        return uint32_t(wert);
    else
        return Eigenschaftswert(wert);
}

// A property value in the kind the control takes; false when it has another.
template <class T>
bool als_Steuerwert(const Eigenschaftswert& wert, T& ziel)
{
    if constexpr (std::is_integral_v<T>)
    {
        if (const int32_t* i = std::get_if<int32_t>(&wert))
            ziel = static_cast<T>(*i);
        else if (const uint32_t* u = std::get_if<uint32_t>(&wert))
            ziel = static_cast<T>(*u);
        else
            return false;
        return true;
    }
    else
    {
        const T* w = std::get_if<T>(&wert);
        if (!w)
            return false;
        ziel = *w;
        return true;
    }
}
}  // namespace dialogbindung_detail

// One control of the dialog D and the property it shows.
template <class D>
struct Steuerbindung
{
    const char* eigenschaft;
    std::function<void(D&, const Eigenschaftswert&)> zeige;
    std::function<Eigenschaftswert(D&)> lies;

    // Through the dialog's setter and getter.
    template <class S, class G>
    Steuerbindung(const char* eigenschaft_, void (D::*setze)(S), G (D::*hole)())
        : eigenschaft(eigenschaft_), zeige(durch_Setzer(setze)), lies(durch_Getter(hole))
    {
    }
    template <class S, class G>
    Steuerbindung(const char* eigenschaft_, void (D::*setze)(S), G (D::*hole)() const)
        : eigenschaft(eigenschaft_), zeige(durch_Setzer(setze)), lies(durch_Getter(hole))
    {
    }
    // Through a member of the dialog that holds the value.
    template <class T>
    Steuerbindung(const char* eigenschaft_, T D::*wert)
        : eigenschaft(eigenschaft_),
          zeige([wert](D& d, const Eigenschaftswert& w) { dialogbindung_detail::als_Steuerwert(w, d.*wert); }),
          lies([wert](D& d) { return dialogbindung_detail::als_Eigenschaft(d.*wert); })
    {
    }
    // Through any two functions.
    Steuerbindung(const char* eigenschaft_, std::function<void(D&, const Eigenschaftswert&)> zeige_,
                  std::function<Eigenschaftswert(D&)> lies_)
        : eigenschaft(eigenschaft_), zeige(std::move(zeige_)), lies(std::move(lies_))
    {
    }

private:
    template <class S>
    static std::function<void(D&, const Eigenschaftswert&)> durch_Setzer(void (D::*setze)(S))
    {
        return [setze](D& d, const Eigenschaftswert& w) {
            std::decay_t<S> v{};
            if (dialogbindung_detail::als_Steuerwert(w, v))
                (d.*setze)(v);
        };
    }
    template <class H>
    static std::function<Eigenschaftswert(D&)> durch_Getter(H hole)
    {
        return [hole](D& d) { return dialogbindung_detail::als_Eigenschaft((d.*hole)()); };
    }
};

template <class D>
class Dialogbindung
{
public:
    Dialogbindung(std::initializer_list<Steuerbindung<D>> bindungen_) : bindungen(bindungen_) {}

    // Shows every bound property in its control.
    void fuelle(D& dlg, const Objekt& objekt) const
    {
        for (const Steuerbindung<D>& b : bindungen)
            if (const auto w = objekt.Eigenschaft(b.eigenschaft))
                b.zeige(dlg, *w);
            else
                wxFAIL_MSG(wxString("no property ") + b.eigenschaft);
    }

    // After OK: every bound property takes its control's value, as part of
    // the change; what did not change files nothing.
    // Returns whether anything changed.
    bool uebernimm(Aenderung& aenderung, Objekt& objekt, D& dlg) const
    {
        bool geaendert = false;
        for (const Steuerbindung<D>& b : bindungen)
            if (objekt.Eigenschaft(b.eigenschaft))
                geaendert |= objekt.aendere_Eigenschaft(aenderung, b.eigenschaft, b.lies(dlg));
            else
                wxFAIL_MSG(wxString("no property ") + b.eigenschaft);
        return geaendert;
    }

    // Whether a control is bound to the property.
    bool bindet(const char* eigenschaft) const
    {
        for (const Steuerbindung<D>& b : bindungen)
            if (std::strcmp(b.eigenschaft, eigenschaft) == 0)
                return true;
        return false;
    }

private:
    std::vector<Steuerbindung<D>> bindungen;
};
