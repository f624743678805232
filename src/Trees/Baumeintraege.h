#pragma once
// Tree item data that the lookups tell apart (the tree item classes derive from
// the interface of their kind).
// A loaded function-data file: its subtree belongs to one bus node.
class Datendatei_Eintrag
{
public:
    virtual ~Datendatei_Eintrag() = default;
    virtual int get_Datei_Knoten() const = 0;
};
// A controller function (it has bus attributes).
class Funktion_Eintrag
{
public:
    virtual ~Funktion_Eintrag() = default;
};
// A logger value: an address without a function-data set.
class Loggerwert_Eintrag
{
public:
    virtual ~Loggerwert_Eintrag() = default;
    virtual int get_can_knoten() const = 0;
    virtual int get_can_index() const = 0;
    virtual int get_can_subindex() const = 0;
};
