#pragma once
// The handle by which the trees and the function model name a node of a
// function catalogue (Katalog/Funktionskatalog.h). A plain value: copied,
// compared and used as a key; it neither owns its node nor checks it, the
// catalogue keeps the node until it is removed. A default handle names none.
#include <cstddef>
#include <functional>

class Katalogknoten;

class Katalogitem
{
public:
    Katalogitem() = default;
    explicit Katalogitem(Katalogknoten* k) : knoten(k) {}

    bool IsOk() const { return knoten != nullptr; }
    Katalogknoten* get_Knoten() const { return knoten; }

    friend bool operator==(const Katalogitem& a, const Katalogitem& b) { return a.knoten == b.knoten; }
    friend bool operator!=(const Katalogitem& a, const Katalogitem& b) { return a.knoten != b.knoten; }

private:
    Katalogknoten* knoten = nullptr;
};

// Where a walk over an item's children stands (GetFirstChild, GetNextChild):
// the place of the child it hands out next.
struct Kinderlauf
{
    size_t platz = 0;
};

namespace std {
template <>
struct hash<Katalogitem>
{
    size_t operator()(const Katalogitem& i) const noexcept { return hash<const Katalogknoten*>()(i.get_Knoten()); }
};
}  // namespace std
