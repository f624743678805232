#pragma once
// Lookups in an object tree: the item of a bus address, of a controller
// function and of a function data file. Each walks the children of start depth
// first in tree order and skips the subtrees of function data files that belong
// to another bus node.
#include "Trees/Baumeintraege.h"
#include "Katalog/Katalogitem.h"

class myTrees;

// The item of a value with this address; dat_numb -1 takes any function data
// file. A logger value matches by node, index and subindex alone.
Katalogitem find_Tree_Item_by_Adresse(const myTrees* tree, Katalogitem start, int knoten, int index, int subindex,
                                      int dat_numb);
// The item of a value with this address in this function data file, else in any.
Katalogitem find_Tree_Item_for_Adresse(const myTrees* tree, Katalogitem start, int knoten, int index, int subindex,
                                       int dat_numb);
// The controller function with this subindex (dat_numb -1: any file); the index is not compared.
Katalogitem find_fkt_Item(const myTrees* tree, Katalogitem start, int knoten, int index, int subindex, int dat_numb);
// The function data file item of a bus node.
Katalogitem find_dat_Item(const myTrees* tree, Katalogitem start, int knoten, int index, int subindex, int dat_numb);
