#pragma once
// Entries of a dialog's binding table (Dialogbindung.h) for controls whose
// accessors or value members the dialog has from its layout or a common base,
// which Steuerbindung's own constructors do not take, and for lists that may
// show no selection:
//     const Dialogbindung<MyMorsk_canobj_prop> bindung{
//         bindung_ueber<MyMorsk_canobj_prop>("Text", &MyMorsk_canobj_prop::set_Text, &MyMorsk_canobj_prop::get_Text),
//         auswahl_ueber<MyMorsk_canobj_prop>("align", &MyMorsk_canobj_prop::set_align, &MyMorsk_canobj_prop::get_align),
//     };
#include "Objekt/Fenster/Dialogbindung.h"
#include <type_traits>

namespace bindungshilfen_detail {
template <class M>
struct Setzwert;
template <class C, class S>
struct Setzwert<void (C::*)(S)>
{
    using type = std::decay_t<S>;
};

// The control's value shown through the setter, when the property has a
// kind the control takes.
template <class D, class Setzer>
void zeige(D& d, Setzer setze, const Eigenschaftswert& w)
{
    typename Setzwert<Setzer>::type v{};
    if (dialogbindung_detail::als_Steuerwert(w, v))
        (d.*setze)(v);
}
}  // namespace bindungshilfen_detail

// Through a setter and a getter the dialog D has, its own or inherited.
template <class D, class Setzer, class Holer>
Steuerbindung<D> bindung_ueber(const char* eigenschaft, Setzer setze, Holer hole)
{
    return Steuerbindung<D>(
        eigenschaft, [setze](D& d, const Eigenschaftswert& w) { bindungshilfen_detail::zeige(d, setze, w); },
        [hole](D& d) { return dialogbindung_detail::als_Eigenschaft((d.*hole)()); });
}

// Through a member of D that holds the value, its own or inherited.
template <class D, class B, class T>
Steuerbindung<D> bindung_an(const char* eigenschaft, T B::*wert)
{
    static_assert(!std::is_function_v<T>, "a member function goes through bindung_ueber");
    return Steuerbindung<D>(
        eigenschaft, [wert](D& d, const Eigenschaftswert& w) { dialogbindung_detail::als_Steuerwert(w, d.*wert); },
        [wert](D& d) { return dialogbindung_detail::als_Eigenschaft(d.*wert); });
}

// What a list without a selection gives back: a value no number field takes,
// so that the property keeps what it stores and no step is filed for it.
inline Eigenschaftswert keine_Auswahl()
{
    return Schriftwert();
}

// A list bound to a number property: while the list has no selection (its
// getter gives less than `kleinste`, -1 for most lists) the property keeps
// its value.
template <class D, class Setzer, class Holer>
Steuerbindung<D> auswahl_ueber(const char* eigenschaft, Setzer setze, Holer hole, int kleinste = 0)
{
    return Steuerbindung<D>(
        eigenschaft, [setze](D& d, const Eigenschaftswert& w) { bindungshilfen_detail::zeige(d, setze, w); },
        [hole, kleinste](D& d) {
            const int wahl = (d.*hole)();
            return wahl < kleinste ? keine_Auswahl() : Eigenschaftswert(int32_t(wahl));
        });
}
