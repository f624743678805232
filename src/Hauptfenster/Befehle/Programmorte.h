#pragma once
// Where the program finds what lies outside it: the online manual and the
// installed controller simulator.
#include <wx/string.h>

// Where the online manual lives ("Manual_Host", else the maker's help server).
wxString get_Manual_URL(const wxString& lang);
// Folder of the installed controller simulator in the user's wine prefix, or empty.
wxString get_Simulator_Ordner();
