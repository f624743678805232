#pragma once
// What the model tells the user or asks while it works. The model never shows
// a window itself: it hands the numbered message ("HV-Vazarizi Message 1.0xx",
// Meldungstitel) to the answerer installed here. The program installs its
// message boxes (Basis/Meldungsbox.h), which a run without a window answers on
// standard error with the fixed answers, as every question has always been
// answered there.
#include <wx/string.h>

class wxWindow;

// Shows the text under the caption with the toolkit's message-box style flags
// (wxOK, wxYES_NO, icons) and returns the answer (wxOK, wxYES, wxNO, wxCANCEL).
using Antwortgeber = int (*)(const wxString& text, const wxString& caption, long stil, wxWindow* eltern);
void set_Antwortgeber(Antwortgeber antwort);  // null: nobody answers (see rueckfrage)

// A question: the answer of the installed answerer; without one, the box's
// default button (Standardantwort).
int rueckfrage(const wxString& text, const wxString& caption, long stil, wxWindow* eltern = nullptr);
// The default button of a box of that style: Yes, or No with wxNO_DEFAULT;
// OK, or Cancel with wxCANCEL_DEFAULT.
int Standardantwort(long stil);
// A message that only informs: nothing the caller does depends on it.
void melde(const wxString& text, const wxString& caption, long stil, wxWindow* eltern = nullptr);
// Whether the program runs without a window (a command-line run, see
// set_ohne_Fenster in Basis/Meldungsbox.h): nobody sees what is only drawn for
// the eye.
bool is_ohne_Fenster();
// "HV-Vazarizi Message " and the number (never translated).
wxString Meldungstitel(const char* nummer);
