#pragma once
// The start of the controller simulator (or its manager) under wine on the
// controller file that the controller tool has just exported: the data file
// to simulate, the project folder's Windows form from winepath (remembered for
// the run of the program, only once winepath has given one), the paths in the
// form the Windows programs read, and the start through the launcher.
#include "Hauptfenster/Eigene/Prozessverwaltung.h"
#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>
#include <functional>
#include <vector>

// A data file the simulators can take, with its label in the choice.
struct Simulatorkandidat
{
    wxString pfad;
    wxString name;  // "<file>.dat (Morsk-Simulator)" or "... (Brastow-Simulator)"
    int typ;
};

// The project's data files of the controller (135) and the room module (136), in their order.
std::vector<Simulatorkandidat> Simulatorkandidaten(const wxArrayString& pfade, const wxArrayInt& typen);

// "winepath", "-w", folder.
Argumente Winepath_Argumente(const wxString& ordner);

// A path as the Windows programs read it: the project folder replaced by its
// Windows form, every slash a backslash, every backslash doubled.
wxString Windowspfad(const wxString& pfad, const wxString& projektordner, const wxString& windowsform);

// Runs a program to its end and collects its output lines; false when it
// could not be run or ended with a failure.
using Ausfuehrer = std::function<bool(const Argumente& argumente, wxArrayString& ausgabe)>;
bool fuehre_aus(const Argumente& argumente, wxArrayString& ausgabe);

// Whether a program of that name is in the search path.
bool im_Suchpfad(const wxString& programm);

// The Windows form of the last project folder winepath gave one for.
class Windowsformen
{
public:
    // The Windows form of the folder; empty when winepath failed or printed nothing.
    wxString hole(const wxString& ordner, const Ausfuehrer& ausfuehren);

private:
    wxString ordner, windowsform;
};

struct Simulatorstart
{
    wxString projektordner;
    wxString seitendatei;  // the controller file just written
    wxArrayString datendateien;
    wxArrayInt typen;
    wxString simulatorordner;  // ending with a separator; empty when no simulator is installed
    // Index of the chosen candidate among several; -1: nothing is started.
    std::function<int(const std::vector<Simulatorkandidat>&)> waehle;
    Ausfuehrer ausfuehren = fuehre_aus;
    std::function<bool(const wxString& programm)> gefunden = im_Suchpfad;
};

// Starts the simulator or its manager. False, with the message for the user
// in `fehler`, when wine or winepath is missing, winepath fails, the simulator's
// program file is missing or wine does not start; then nothing is started. True
// otherwise (also when there is nothing to start).
bool starte_Simulator(Prozessverwaltung& prozesse, const Simulatorstart& s, Windowsformen& formen, wxString& fehler);
