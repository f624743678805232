#pragma once
// Files that a project file names relative to its project folder (a page's
// background "Filename", picture names): they are looked for inside the folder
// only.
#include <wx/string.h>

// The folder joined with the name; backslashes count as separators and a
// leading separator is allowed. Empty when the name has a ".." component, so
// that nothing outside the project folder is reached.
wxString pfad_im_Projekt(const wxString& projektordner, const wxString& name);
