#pragma once
// The numbered message boxes of the project model ("HV-Vazarizi Message 1.0xx").
// They go through one replaceable function, so that the command line and the
// tests can answer them without a window.
#include <wx/string.h>
#include <functional>

class wxWindow;

// Shows the text under the caption with the toolkit's message-box style flags
// (wxOK, wxYES_NO, icons) and returns the toolkit's answer (wxOK, wxYES, wxNO).
using Meldungsbox = std::function<int(const wxString& text, const wxString& caption, long stil)>;
void set_Meldungsbox(Meldungsbox box);  // empty: the toolkit's message box
int zeige_Meldung(const wxString& text, const wxString& caption, long stil, wxWindow* eltern = nullptr);
// "HV-Vazarizi Message " and the number (never translated).
wxString Meldungstitel(const char* nummer);
