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
#include <functional>
#include <initializer_list>
#include <optional>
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

// One control of the dialog D and the property it shows. Its accessors and
// value members may be D's own or those of a base (the generated layouts
// hold most of them). What it reads back may be nothing: the control shows
// no choice, and the property keeps what it holds.
template <class D>
struct Steuerbindung
{
    const char* eigenschaft;
    std::function<void(D&, const Eigenschaftswert&)> zeige;
    std::function<std::optional<Eigenschaftswert>(D&)> lies;

    // Through the dialog's setter and getter.
    template <class B1, class S, class B2, class G>
    Steuerbindung(const char* eigenschaft_, void (B1::*setze)(S), G (B2::*hole)())
        : eigenschaft(eigenschaft_), zeige(durch_Setzer(setze)), lies(durch_Getter(hole))
    {
    }
    template <class B1, class S, class B2, class G>
    Steuerbindung(const char* eigenschaft_, void (B1::*setze)(S), G (B2::*hole)() const)
        : eigenschaft(eigenschaft_), zeige(durch_Setzer(setze)), lies(durch_Getter(hole))
    {
    }
    // Through a member of the dialog that holds the value.
    template <class B, class T, class = std::enable_if_t<!std::is_function_v<T>>>
    Steuerbindung(const char* eigenschaft_, T B::*wert)
        : eigenschaft(eigenschaft_),
          zeige([wert](D& d, const Eigenschaftswert& w) { dialogbindung_detail::als_Steuerwert(w, d.*wert); }),
          lies([wert](D& d) { return std::optional<Eigenschaftswert>(dialogbindung_detail::als_Eigenschaft(d.*wert)); })
    {
        static_assert(std::is_base_of_v<B, D>, "a member of the dialog");
    }
    // Through any two functions.
    Steuerbindung(const char* eigenschaft_, std::function<void(D&, const Eigenschaftswert&)> zeige_,
                  std::function<std::optional<Eigenschaftswert>(D&)> lies_)
        : eigenschaft(eigenschaft_), zeige(std::move(zeige_)), lies(std::move(lies_))
    {
    }

    template <class B, class S>
    static std::function<void(D&, const Eigenschaftswert&)> durch_Setzer(void (B::*setze)(S))
    {
        static_assert(std::is_base_of_v<B, D>, "a setter of the dialog");
        return [setze](D& d, const Eigenschaftswert& w) {
            std::decay_t<S> v{};
            if (dialogbindung_detail::als_Steuerwert(w, v))
                (d.*setze)(v);
        };
    }
    template <class H>
    static std::function<std::optional<Eigenschaftswert>(D&)> durch_Getter(H hole)
    {
        return [hole](D& d) { return std::optional<Eigenschaftswert>(dialogbindung_detail::als_Eigenschaft((d.*hole)())); };
    }
};

// A list bound to a number property: while the list shows no choice (its
// getter gives less than `kleinste`, -1 for most lists) the property keeps
// what it holds, as a stored value the list does not offer does.
template <class D, class Setzer, class Holer>
Steuerbindung<D> auswahl_ueber(const char* eigenschaft, Setzer setze, Holer hole, int kleinste = 0)
{
    return Steuerbindung<D>(eigenschaft, Steuerbindung<D>::durch_Setzer(setze),
                            [hole, kleinste](D& d) -> std::optional<Eigenschaftswert> {
                                const int wahl = (d.*hole)();
                                if (wahl < kleinste)
                                    return std::nullopt;
                                return Eigenschaftswert(int32_t(wahl));
                            });
}

template <class D>
class Dialogbindung
{
public:
    Dialogbindung(std::initializer_list<Steuerbindung<D>> bindungen_) : bindungen(bindungen_) {}

    // The tables one after the other as one table, in their order. A table
    // of a base B of D binds the same controls of D.
    template <class... B>
    static Dialogbindung verbunden(const Dialogbindung<B>&... teile)
    {
        Dialogbindung d{};
        (d.haenge_an(teile), ...);
        return d;
    }

    const std::vector<Steuerbindung<D>>& eintraege() const { return bindungen; }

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
    // the change; what did not change, and a control that shows no choice,
    // file nothing.
    // Returns whether anything changed.
    bool uebernimm(Aenderung& aenderung, Objekt& objekt, D& dlg) const
    {
        bool geaendert = false;
        for (const Steuerbindung<D>& b : bindungen)
            if (objekt.Eigenschaft(b.eigenschaft)) {
                if (const std::optional<Eigenschaftswert> w = b.lies(dlg))
                    geaendert |= objekt.aendere_Eigenschaft(aenderung, b.eigenschaft, *w);
            } else
                wxFAIL_MSG(wxString("no property ") + b.eigenschaft);
        return geaendert;
    }

private:
    template <class B>
    void haenge_an(const Dialogbindung<B>& teil)
    {
        static_assert(std::is_base_of_v<B, D>, "a table of the dialog or of a base");
        for (const Steuerbindung<B>& b : teil.eintraege())
            bindungen.push_back(Steuerbindung<D>(
                b.eigenschaft, [zeige = b.zeige](D& d, const Eigenschaftswert& w) { zeige(d, w); },
                [lies = b.lies](D& d) { return lies(d); }));
    }

    std::vector<Steuerbindung<D>> bindungen;
};
