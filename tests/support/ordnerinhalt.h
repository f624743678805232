#pragma once
// Everything below a folder, to compare a folder before and after an operation.
#include <wx/string.h>
#include <map>
#include <string>

namespace hvtest {

// Every file, folder and link below `ordner` by its path relative to it: a
// file's bytes, "" for a folder (its path ends in "/"), a link's target (its
// path ends in "@").
std::map<std::string, std::string> read_tree(const wxString& ordner);

}  // namespace hvtest
