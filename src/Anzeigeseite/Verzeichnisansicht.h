#pragma once
// How the user left a page's object directory: its window exists only while
// the page is shown, so a page shown again gets its directory back from this.
#include <vector>

struct Verzeichnisansicht
{
    std::vector<int> Spaltenbreiten;  // in column order; empty: the directory's own
    bool offen = true;                // whether the root row shows the objects
};
