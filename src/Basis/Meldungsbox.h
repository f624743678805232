#pragma once
// The numbered message boxes ("HV-Vazarizi Message 1.0xx"). They answer what the
// model asks through Basis/Rueckfragen.h.
// They go through one replaceable function, so that the command line and the
// tests can answer them without a window.
#include "Basis/Rueckfragen.h"
#include <wx/string.h>
#include <functional>

class wxWindow;

// Shows the text under the caption with the toolkit's message-box style flags
// (wxOK, wxYES_NO, icons) and returns the toolkit's answer (wxOK, wxYES, wxNO).
using Meldungsbox = std::function<int(const wxString& text, const wxString& caption, long stil)>;
void set_Meldungsbox(Meldungsbox box);  // empty: the toolkit's message box
int zeige_Meldung(const wxString& text, const wxString& caption, long stil, wxWindow* eltern = nullptr);

// A run from the command line has nobody to click. While this is on, every
// message is written to standard error as "caption: text" and returns at once;
// a question takes the answer of Antwort_ohne_Fenster, written below it as
// "caption: Beantwortet ohne Rückfrage: Ja". It holds for the installed
// Meldungsbox too. Modal dialogs that do not come through here are not shown
// either: a message dialog is answered the same way, any other dialog is
// cancelled with a line on standard error; and the toolkit's log goes to
// standard error instead of its dialog. Off restores all of that.
void set_ohne_Fenster(bool an);
// The answer a question takes without a window: the one that carries out what
// the command asked for. A few questions have a fixed answer; any other takes
// its box's default button (Yes, or No with wxNO_DEFAULT; OK, or Cancel with
// wxCANCEL_DEFAULT).
int Antwort_ohne_Fenster(const wxString& caption, long stil);
