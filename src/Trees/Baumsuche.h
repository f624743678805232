#pragma once
// Lookups in an object tree: the item of a bus address, of a controller
// function and of a function data file. Each walks the children of start depth
// first in tree order and skips the subtrees of function data files that belong
// to another bus node.
#include <wx/treebase.h>

class wxTreeCtrl;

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

// The item of a value with this address; dat_numb -1 takes any function data
// file. A logger value matches by node, index and subindex alone.
wxTreeItemId find_Tree_Item_by_Adresse(wxTreeCtrl* tree, wxTreeItemId start, int knoten, int index, int subindex,
                                       int dat_numb);
// The item of a value with this address in this function data file, else in any.
wxTreeItemId find_Tree_Item_for_Adresse(wxTreeCtrl* tree, wxTreeItemId start, int knoten, int index, int subindex,
                                        int dat_numb);
// The controller function with this subindex (dat_numb -1: any file); the index is not compared.
wxTreeItemId find_fkt_Item(wxTreeCtrl* tree, wxTreeItemId start, int knoten, int index, int subindex,
                           int dat_numb);
// The function data file item of a bus node.
wxTreeItemId find_dat_Item(wxTreeCtrl* tree, wxTreeItemId start, int knoten, int index, int subindex,
                           int dat_numb);

