#pragma once
// The 32 touch-display alarm messages of a project: keeping them pointed at
// existing touch pages.
#include "Dialoge/Meldungswerte.h"
#include <wx/string.h>
#include <vector>

class GlobaleEinstellungen;

// Repairs messages whose page is gone: a touch page of the stored name is offered
// (1.045, Yes takes its ID, No sets the message unused); without one the message
// becomes unused (1.046). The IDs are written after all questions. Returns the
// number of messages changed.
int check_Meldungen(GlobaleEinstellungen& e, const std::vector<Touchseite>& seiten, const wxString& projektname);
