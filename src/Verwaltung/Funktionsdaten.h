#pragma once
// What the project's function data operations (Projekt_Funktionsdaten.cpp)
// offer beside the members of Projekt: the page list of the outdated-objects
// report.
#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>
#include <functional>

class Objekt;

// "Heizung (Seite 1), Solar (Seite 3)": each page's name with its index + 1,
// the word "Seite" translated.
wxString Seitenliste_Text(const wxArrayInt& indizes, const wxArrayString& namen);

// A page object bound to a tree value takes its name (a value-dependent
// object its value name) and its fixed lock level.
void uebernimm_Name_und_Sperre(Objekt* ziel, const Objekt& quelle);
