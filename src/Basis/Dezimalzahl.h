#pragma once
// Decimal numbers typed or stored as text: "0,5" and "0.5" read alike under
// every locale, since the texts of one project travel between installations
// with a decimal point and a decimal comma.
#include <wx/string.h>

// The longest number at the start of the text (leading blanks and a sign
// allowed; a comma counts as the decimal separator as a point does); 0 when
// the text does not start with a number.
double fuehrende_Dezimalzahl(const wxString& text);
// The whole text as a number; false when anything but blanks follows it or
// when it holds no number.
bool lies_Dezimalzahl(const wxString& text, double& wert);
