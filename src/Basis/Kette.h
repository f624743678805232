#pragma once
// The singly linked chains the program keeps its projects and pages in: each
// element gives the next through a const member function.

template <class T>
using Naechstes = T* (T::*)() const;

// Deletes every element from `erstes` on; `erstes` ends empty.
template <class T>
void loesche_Kette(T*& erstes, Naechstes<T> naechstes)
{
    while (erstes) {
        T* e = erstes;
        erstes = (e->*naechstes)();
        delete e;
    }
}

// The number of elements from `erstes` on.
template <class T>
int zaehle_Kette(T* erstes, Naechstes<T> naechstes)
{
    int n = 0;
    for (T* e = erstes; e; e = (e->*naechstes)())
        ++n;
    return n;
}
